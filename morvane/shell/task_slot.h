#pragma once

// Where the shell keeps one running background exchange or timer. The client cannot
// abort a request: it runs to its end and only its continuation is dropped once the
// context it was bound to is gone. So a slot owns that context: putting a new task in
// deletes the old context (its result never arrives), and a released shell drops
// every late result with its slots.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QObject>
#include <QPointer>

namespace morvane::shell {

// The object a task's continuations and timers are bound to. What it keeps lives as
// long as the task; `on_end` runs once when the task ends, fails or is dropped.
class TaskContext : public QObject {
    Q_OBJECT
public:
    explicit TaskContext(std::function<void()> on_end = {}) : on_end_(std::move(on_end)) {}
    ~TaskContext() override { end(); }

    // Keeps a value (a timer handle, a guard) for as long as the task runs.
    template <class T>
    T* keep(std::unique_ptr<T> value) {
        T* raw = value.get();
        kept_.push_back(std::shared_ptr<void>(std::move(value)));
        return raw;
    }
    void end() {
        if (auto f = std::exchange(on_end_, {})) f();
    }

private:
    std::function<void()> on_end_;
    std::vector<std::shared_ptr<void>> kept_;
};

class TaskSlot {
public:
    TaskSlot() = default;
    TaskSlot(TaskSlot&& other) noexcept
        : context_(std::exchange(other.context_, nullptr)), again_(std::exchange(other.again_, false)) {}
    TaskSlot& operator=(TaskSlot&& other) noexcept {
        if (this != &other) {
            clear();
            context_ = std::exchange(other.context_, nullptr);
            again_ = std::exchange(other.again_, false);
        }
        return *this;
    }
    TaskSlot(const TaskSlot&) = delete;
    TaskSlot& operator=(const TaskSlot&) = delete;
    ~TaskSlot() { clear(); }

    // A fresh context for a new task, in place of the old task, which is dropped.
    TaskContext* start(std::function<void()> on_end = {}) {
        clear();
        context_ = new TaskContext(std::move(on_end));
        return context_;
    }

    // Called first by a result handler: true when `context` is this slot's task, which
    // then ends and leaves the slot empty. A task that was replaced answers false.
    bool finish(QObject* context) {
        if (!context_ || context_ != context) return false;
        TaskContext* done = std::exchange(context_, nullptr);
        done->end();
        done->deleteLater();  // its own continuation is running now
        return true;
    }

    // Drops the task: its result never arrives.
    void clear() {
        again_ = false;  // a new task covers whatever was asked before it
        delete std::exchange(context_, nullptr);
    }

    // A task asked for while this one runs: any number of asks make one more task,
    // started by whoever takes the ask once this one is done.
    void ask_again() {
        if (running()) again_ = true;
    }
    bool take_again() { return std::exchange(again_, false); }

    bool running() const { return context_ != nullptr; }
    TaskContext* context() const { return context_; }

private:
    TaskContext* context_ = nullptr;
    bool again_ = false;
};

}  // namespace morvane::shell
