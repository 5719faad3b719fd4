#pragma once

// A request not yet started: `then` starts it and later hands its result to a
// continuation on the caller's thread. Dropping a Call that was never started sends
// nothing; dropping the context while the request runs only drops the continuation,
// the request itself runs to its end.

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace morvane_api::client {

template <class T>
class Call {
public:
    using Continuation = std::move_only_function<void(T)>;
    using Start = std::move_only_function<void(QObject* context, Continuation done)>;

    explicit Call(Start start) : start_(std::move(start)) {}

    // A result known without asking anyone; still delivered later, like any other.
    static Call ready(T value) {
        return Call([v = std::move(value)](QObject* context, Continuation done) mutable {
            deliver_later(context, std::move(done), std::move(v));
        });
    }

    // Starts the request now and calls `done(result)` once, on `context`'s thread (the
    // calling thread, where `context` must live), never before this returns and never
    // if `context` is destroyed first.
    void then(QObject* context, Continuation done) && { start_(context, std::move(done)); }

    // The same request with its result passed through `f` on the caller's thread.
    template <class F>
    auto map(F f) && -> Call<std::invoke_result_t<F, T>> {
        using U = std::invoke_result_t<F, T>;
        return Call<U>([start = std::move(start_), f = std::move(f)](QObject* context,
                                                                     std::move_only_function<void(U)> done) mutable {
            start(context, [f = std::move(f), done = std::move(done)](T value) mutable { done(f(std::move(value))); });
        });
    }

    static void deliver_later(QObject* context, Continuation done, T value) {
        auto pending = std::make_shared<std::pair<Continuation, T>>(std::move(done), std::move(value));
        QMetaObject::invokeMethod(context, [pending] { pending->first(std::move(pending->second)); },
                                  Qt::QueuedConnection);
    }

private:
    Start start_;
};

}  // namespace morvane_api::client
