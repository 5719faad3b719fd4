/*
 * Compares two JSON trees by recursion, so the rule for numbers holds at every depth. Numbers are
 * settled before the types are compared, because the same integer may be held as signed in one
 * tree and unsigned in the other.
 */
#include "morvane-api/json/value.h"

namespace morvane_api::json {

namespace {

bool is_integer(const Json& v) { return v.is_number_integer(); }  // signed or unsigned

}  // namespace

bool same_json(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) {
        if (is_integer(a) != is_integer(b)) return false;
        if (!is_integer(a)) return a.get<double>() == b.get<double>();
        // Both integers: compare across the signed and unsigned forms.
        if (a.is_number_unsigned() && b.is_number_unsigned()) return a.get<std::uint64_t>() == b.get<std::uint64_t>();
        if (!a.is_number_unsigned() && !b.is_number_unsigned()) return a.get<std::int64_t>() == b.get<std::int64_t>();
        const Json& u = a.is_number_unsigned() ? a : b;
        const Json& s = a.is_number_unsigned() ? b : a;
        // The sign is tested before the cast, since -1 would otherwise turn into the largest
        // unsigned value and could equal it.
        const auto sv = s.get<std::int64_t>();
        return sv >= 0 && static_cast<std::uint64_t>(sv) == u.get<std::uint64_t>();
    }
    if (a.type() != b.type()) return false;
    switch (a.type()) {
    case Json::value_t::object: {
        // With equal sizes and unique keys, finding each member of `a` in `b` is enough; no second
        // pass is needed.
        if (a.size() != b.size()) return false;
        for (const auto& [k, v] : a.items()) {
            const auto it = b.find(k);
            if (it == b.end() || !same_json(v, *it)) return false;
        }
        return true;
    }
    case Json::value_t::array: {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same_json(a[i], b[i])) return false;
        return true;
    }
    default:
        return a == b;
    }
}

}  // namespace morvane_api::json
