#pragma once

// Values of which the application holds exactly one each, found by their type.
// Writing queues one notice per type for the end of the current turn of the event
// loop; the observers of that type then run once, also when nothing was altered.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QObject>

#include "morvane-kit/base/view_model.h"

namespace morvane_kit {

// A global names itself, so that a missing one can be reported by its C++ name
// (typeid names are mangled).
template <class T>
concept Global = requires {
    { T::global_name } -> std::convertible_to<std::string_view>;
};

class Globals : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    template <Global T>
    class Write {
    public:
        Write(Globals& globals, T& value) : globals_(&globals), value_(&value) {}
        Write(Write&& other) noexcept
            : globals_(std::exchange(other.globals_, nullptr)), value_(other.value_) {}
        Write(const Write&) = delete;
        Write& operator=(const Write&) = delete;
        Write& operator=(Write&&) = delete;
        ~Write() {
            if (globals_) globals_->queue_change(typeid(T));
        }
        T* operator->() const { return value_; }
        T& operator*() const { return *value_; }

    private:
        Globals* globals_;
        T* value_;
    };

    // Puts the value in place of any earlier one of its type. Installing is not a change.
    template <Global T>
    void install(T value) {
        values_[typeid(T)] = std::make_shared<T>(std::move(value));
    }

    // The presence test: null when no value of the type was installed.
    template <Global T>
    const T* find() const {
        auto it = values_.find(typeid(T));
        return it == values_.end() ? nullptr : static_cast<const T*>(it->second.get());
    }

    // Read access. A missing global is a programming error and stops the program.
    template <Global T>
    const T& get() const {
        if (const T* value = find<T>()) return *value;
        missing(T::global_name);
    }

    // Read access to a global that is made, as T{}, on first use.
    template <Global T>
    const T& get_or_default() {
        if (!find<T>()) install(T{});
        return get<T>();
    }

    // Write access: the notice is queued when the guard goes, whatever was done with it.
    template <Global T>
    Write<T> write() {
        auto it = values_.find(typeid(T));
        if (it == values_.end()) missing(T::global_name);
        return Write<T>(*this, *static_cast<T*>(it->second.get()));
    }

    // Runs f after each turn of the event loop in which the global of type T was
    // written, while the receiver lives and the subscription is held.
    template <Global T>
    Subscription observe(QObject* receiver, std::function<void()> f) {
        const std::size_t id = std::type_index(typeid(T)).hash_code();
        return Subscription(connect(this, &Globals::changed, receiver, [id, f = std::move(f)](std::size_t type) {
            if (type == id) f();
        }));
    }

signals:
    // The hash code of the type whose global was written.
    void changed(std::size_t type);

private:
    [[noreturn]] static void missing(std::string_view name);
    void queue_change(std::type_index type);

    std::unordered_map<std::type_index, std::shared_ptr<void>> values_;
    std::vector<std::type_index> pending_;
};

}  // namespace morvane_kit
