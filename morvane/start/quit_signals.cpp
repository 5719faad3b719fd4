/*
 * Turns a signal into a normal end of the event loop by way of a pipe. The handler writes one
 * byte; a socket notifier owned by the application reads it, restores the default actions and asks
 * for the quit. The pipe and its notifier are set up before the handlers, so that a signal always
 * finds an end to write to.
 */
#include "morvane/start/quit_signals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include <QCoreApplication>
#include <QSocketNotifier>

#include "morvane-api/log/log.h"

namespace morvane::quit_signals {

namespace {

namespace log = morvane_api::log;

constexpr std::string_view target = "morvane";
constexpr int handled[] = {SIGTERM, SIGINT, SIGHUP};

// Written by the handler, read on the UI thread.
int pipe_ends[2] = {-1, -1};

// Only what is safe in a signal handler: one write of the signal's number.
void on_signal(int number) {
    // The write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(number);
    (void)!::write(pipe_ends[1], &byte, 1);
    errno = saved;
}

std::string name_of(int number) {
    switch (number) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return std::to_string(number);
    }
}

void restore_defaults() {
    for (const int number : handled) std::signal(number, SIG_DFL);
}

}  // namespace

bool install() {
    if (pipe_ends[0] >= 0) return true;
    // Non-blocking, so that the handler cannot hang on a full pipe and the read loop below ends
    // once the pipe is empty.
    if (::pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipe_ends[0] = pipe_ends[1] = -1;
        return false;
    }
    auto* notifier = new QSocketNotifier(pipe_ends[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        unsigned char byte = 0;
        int first = 0;
        // Drains the pipe but keeps the first signal for the log; zero can mean "none" because no
        // signal has that number.
        while (::read(pipe_ends[0], &byte, 1) == 1)
            if (first == 0) first = byte;
        if (first == 0) return;
        notifier->setEnabled(false);
        restore_defaults();
        log::write({log::Level::info, target, "quitting on a signal", {{"signal", name_of(first)}}, __FILE__});
        QCoreApplication::quit();
    });

    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : handled) {
        if (::sigaction(number, &action, nullptr) != 0) {
            restore_defaults();
            return false;
        }
    }
    return true;
}

}  // namespace morvane::quit_signals
