#pragma once

// Whether two records read from the server say the same: by their == where they have
// one, else field by field as their descriptions read them. Lists, maps and optional
// values compare element by element.

#include <concepts>
#include <map>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"

namespace morvane::dashboard {

template <class T>
bool same(const T& a, const T& b);

namespace same_detail {

template <class T>
struct Vector : std::false_type {};
template <class T, class A>
struct Vector<std::vector<T, A>> : std::true_type {};
template <class T>
struct Optional : std::false_type {};
template <class T>
struct Optional<std::optional<T>> : std::true_type {};
template <class T>
struct Map : std::false_type {};
template <class K, class T, class C, class A>
struct Map<std::map<K, T, C, A>> : std::true_type {};

}  // namespace same_detail

template <class T>
bool same(const T& a, const T& b) {
    if constexpr (same_detail::Vector<T>::value) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same(a[i], b[i])) return false;
        return true;
    } else if constexpr (same_detail::Optional<T>::value) {
        if (a.has_value() != b.has_value()) return false;
        return !a || same(*a, *b);
    } else if constexpr (same_detail::Map<T>::value) {
        if (a.size() != b.size()) return false;
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if (!(i->first == j->first) || !same(i->second, j->second)) return false;
        return true;
    } else if constexpr (std::equality_comparable<T>) {
        return a == b;
    } else {
        static_assert(morvane_api::json::Described<T>, "a record compares by its description or its ==");
        return std::apply([&](const auto&... f) { return (same(a.*(f.member), b.*(f.member)) && ...); },
                          describe(std::type_identity<T>{}).fields);
    }
}

}  // namespace morvane::dashboard
