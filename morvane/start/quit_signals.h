#pragma once

// The desktop's requests to end the program (SIGTERM at log-out or shut-down, SIGINT
// from a terminal, SIGHUP when the terminal goes) quit the event loop as the window's
// close would, so that everything the normal end does still happens: the start
// settles, settings are written, the instance's door is taken down.

namespace morvane::quit_signals {

// Installs the handlers for the three signals; the application must exist. A signal
// is handed to the event loop through a pipe, which then quits. After the first, the
// signals are back to their default: a second one ends a program stuck on its way out.
// False when the pipe or a handler could not be set up; the defaults stay then.
bool install();

}  // namespace morvane::quit_signals
