/*
 * Reads a day's JSON object member by member: `day` goes straight to its field, and the others are
 * gathered as text, from which the totals are read once the object ends.
 */
#include "morvane-api/types/ai_usage_days.h"

namespace morvane_api::json {

bool Codec<types::AIUsageDay>::read(Reader& r, types::AIUsageDay& out) {
    if (r.peek() != '{') return r.fail_invalid_type(struct_expected("AIUsageDay"));
    if (!r.begin_object()) return false;
    bool seen_day = false, first = true;
    std::string held;  // the other members, as JSON text, for the totals
    for (;;) {
        bool done = false;
        std::string_view key;
        if (!r.next_key(first, done, key)) return false;
        if (done) break;
        if (key == "day") {
            if (seen_day) return r.fail_in_struct('}', "duplicate field `day`");
            if (!r.colon() || !Codec<std::string>::read(r, out.day)) return false;
            seen_day = true;
            continue;
        }
        const std::string name = quoted_key(key);
        if (!r.colon()) return false;
        r.peek();
        const std::size_t start = r.offset();
        Json value;
        if (!r.read_json(value)) return false;  // unlike a skipped value, this one counts
        // Gives text such as "a":1,"b":2, without braces or a leading comma.
        if (!held.empty()) held.push_back(',');
        held.append(name).push_back(':');
        // Copies the input's own characters, so a number's spelling reaches the totals unchanged.
        held.append(r.input().substr(start, r.offset() - start));
    }
    return read_flattened(r, out.totals, held);
}

}  // namespace morvane_api::json
