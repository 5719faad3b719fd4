#pragma once

// A fetch-once cache for things the shell loads one key at a time (game logos,
// player pictures, rules texts, change notes): per key whether it was asked for,
// arrived, or came back without a value. Pages drawn many times ask for each key
// once, and again only for keys that came back empty. UI thread only.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace morvane::logos {

template <class T>
struct Logo {
    struct Asked {};
    struct Got {
        T value;
    };
    struct Absent {};
    std::variant<Asked, Got, Absent> state;

    bool asked() const { return std::holds_alternative<Asked>(state); }
    bool absent() const { return std::holds_alternative<Absent>(state); }
    const T* value() const {
        const auto* got = std::get_if<Got>(&state);
        return got ? &got->value : nullptr;
    }
};

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class T>
class Logos {
public:
    // The keys still to fetch, in input order: not empty, and without an entry or
    // marked absent. Each is marked asked as it is taken, so a key twice in the input,
    // or in a second call before any answer, is taken once.
    template <class Keys>
    std::vector<std::string> missing(const Keys& keys) {
        std::vector<std::string> out;
        for (const auto& key : keys) {
            const std::string_view k(key);
            if (k.empty()) continue;
            auto it = entries_.find(k);
            if (it != entries_.end() && !it->second.absent()) continue;
            if (it == entries_.end())
                entries_.emplace(std::string(k), Logo<T>{typename Logo<T>::Asked{}});
            else
                it->second.state = typename Logo<T>::Asked{};
            out.emplace_back(k);
        }
        return out;
    }

    // The answer for the key: got with a value, absent without one. Whatever was there
    // before is replaced.
    void fetched(std::string_view key, std::optional<T> value) {
        Logo<T> logo{typename Logo<T>::Absent{}};
        if (value) logo.state = typename Logo<T>::Got{std::move(*value)};
        auto it = entries_.find(key);
        if (it == entries_.end())
            entries_.emplace(std::string(key), std::move(logo));
        else
            it->second = std::move(logo);
    }

    // The value of an arrived key; null while asked, when absent, or without an entry.
    const T* get(std::string_view key) const {
        auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : it->second.value();
    }

    // The entry of a key, for readers that tell asked from absent.
    const Logo<T>* entry(std::string_view key) const {
        auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : &it->second;
    }

    std::size_t size() const { return entries_.size(); }

    // Whether some key was asked for and has no answer yet.
    bool loading() const {
        for (const auto& [key, logo] : entries_)
            if (logo.asked()) return true;
        return false;
    }

private:
    std::unordered_map<std::string, Logo<T>, TextHash, std::equal_to<>> entries_;
};

}  // namespace morvane::logos
