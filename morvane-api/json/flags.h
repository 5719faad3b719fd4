#pragma once

// Lists of JSON booleans read into std::vector<bool>, which hands out proxies rather
// than bool& and so cannot take the general list reader. Include it where a described
// record holds such a list.

#include <vector>

#include "morvane-api/json/record.h"

namespace morvane_api::json {

// Flags: std::vector<bool> hands out proxies, not bool&, so it reads on its own.
template <>
struct Codec<std::vector<bool>> {
    static bool read(Reader& r, std::vector<bool>& out) {
        if (r.peek() != '[') return r.fail_invalid_type("a sequence");
        out.clear();
        if (!r.begin_array()) return false;
        bool first = true;
        for (;;) {
            bool done = false;
            if (!r.next_element(first, done)) return false;
            if (done) return true;
            bool flag = false;
            if (!r.read_bool(flag)) return false;
            out.push_back(flag);
        }
    }
};

}  // namespace morvane_api::json
