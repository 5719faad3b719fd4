#pragma once

// Timers the shell waits on, given to it so that tests step them. Dropping a timer's
// handle cancels it.

#include <chrono>
#include <functional>
#include <memory>

#include <QObject>
#include <QTimer>

namespace morvane::shell {

class Timer {
public:
    virtual ~Timer() = default;
};

class TimerSource {
public:
    virtual ~TimerSource() = default;
    virtual std::unique_ptr<Timer> single_shot(std::chrono::milliseconds after, std::function<void()> fire) = 0;
};

// Qt's timers on the event loop.
class QtTimers final : public TimerSource {
public:
    std::unique_ptr<Timer> single_shot(std::chrono::milliseconds after, std::function<void()> fire) override {
        struct Held : Timer {
            QTimer timer;
        };
        auto held = std::make_unique<Held>();
        held->timer.setSingleShot(true);
        QObject::connect(&held->timer, &QTimer::timeout, std::move(fire));
        held->timer.start(after);
        return held;
    }
};

}  // namespace morvane::shell
