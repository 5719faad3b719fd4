#pragma once

class QQmlApplicationEngine;

namespace morvane {

// Loads the main window into the engine; false when the QML could not be loaded.
bool open_main_window(QQmlApplicationEngine& engine);

// The whole program: runs the event loop until the last window closes.
int run(int argc, char** argv);

}  // namespace morvane
