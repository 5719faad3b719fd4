/*
 * Fills records from a pull reader, guided by a table of field entries instead of code per record.
 * read_described picks the object or array form from the first byte, and the entries' read
 * functions store values through the untyped record pointer. Members that cannot be placed yet are
 * kept as JSON text, for flattened fields or for a tagged enum's later reading. Failure travels up
 * as false with the error held in the Reader, and outputs may be partly filled by then.
 */
#include "morvane-api/json/record.h"

#include <algorithm>

#include "morvane-api/json/writer.h"
#include "morvane-api/text/utf8.h"

namespace morvane_api::json {

std::string struct_expected(std::string_view name) {
    std::string s = "struct ";
    s.append(name);
    return s;
}

std::string invalid_length(std::size_t n, std::string_view name, std::size_t count) {
    std::string s = "invalid length " + std::to_string(n) + ", expected struct ";
    s.append(name).append(" with ").append(std::to_string(count)).append(count == 1 ? " element" : " elements");
    return s;
}

std::string fixed_length(std::size_t found, std::size_t wanted) {
    return "invalid length " + std::to_string(found) + ", expected an array of length " + std::to_string(wanted);
}

namespace {

// The length applies to the decoded text, after escapes are resolved, and too long a string is not
// an error here.
bool read_cut(Reader& r, std::string& out, std::size_t length) {
    if (!r.read_string(out)) return false;
    utf8::cut(out, length);
    return true;
}

}  // namespace

bool read_name(Reader& r, std::string& out) { return read_cut(r, out, name_length); }
bool read_line(Reader& r, std::string& out) { return read_cut(r, out, line_length); }
bool read_note(Reader& r, std::string& out) { return read_cut(r, out, note_length); }

bool read_optional_note(Reader& r, std::optional<std::string>& out) {
    if (r.peek() == 'n') {
        out.reset();
        return r.read_null();
    }
    // A string already held is reused; a failed read leaves the optional engaged.
    if (!out) out.emplace();
    return read_note(r, *out);
}

std::string quoted_key(std::string_view key) {
    std::string s;
    append_quoted(s, key);
    return s;
}

namespace {

// The member at hand, after its key, appended to `members` as JSON text for a later
// read_flattened; it counts against nesting as read.
bool set_aside(Reader& r, std::string_view key, std::string& members) {
    // Copied before the value is skipped, because key is a view that nested keys inside the value
    // may invalidate.
    const std::string name = quoted_key(key);
    if (!r.colon()) return false;
    // Moves past whitespace so that the copied text starts at the value's first byte.
    r.peek();
    const std::size_t start = r.offset();
    if (!r.skip_value(true)) return false;
    if (!members.empty()) members.push_back(',');
    members.append(name).push_back(':');
    members.append(r.input().substr(start, r.offset() - start));
    return true;
}

}  // namespace

bool read_variant_tag(Reader& r, std::string& tag) {
    if (r.peek() != '"') return r.fail_invalid_type("variant identifier");
    return r.read_string(tag);
}

// The tag may stand anywhere among the members, so the others are set aside until the end: `{"a":
// 1,"type":"x","b":[2]}` gives tag `x` and members `"a":1,"b":[2]`, without braces.
bool read_tagged(Reader& r, std::string_view name, Tagged& out) {
    if (r.peek() != '{') return r.fail_invalid_type("internally tagged enum " + std::string(name));
    if (!r.begin_object()) return false;
    bool tagged = false;
    out.members.clear();
    bool first = true;
    for (;;) {
        bool done = false;
        std::string_view key;
        if (!r.next_key(first, done, key)) return false;
        if (done) break;
        if (key == "type") {
            if (tagged) return r.fail_in_struct('}', "duplicate field `type`");
            if (!r.colon() || !read_variant_tag(r, out.tag)) return false;
            tagged = true;
            continue;
        }
        if (!set_aside(r, key, out.members)) return false;
    }
    if (!tagged) return r.fail_here("missing field `type`");
    return true;
}

std::string unknown_variant(std::string_view found, std::span<const std::string_view> names) {
    std::string s = "unknown variant `";
    s.append(found).append("`, ");
    if (names.empty()) return s + "there are no variants";
    // Two names read "expected `a` or `b`", three read "expected one of `a`, `b`, `c`".
    s.append(names.size() > 2 ? "expected one of " : "expected ");
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) s.append(names.size() == 2 ? " or " : ", ");
        s.append("`").append(names[i]).append("`");
    }
    return s;
}

}  // namespace morvane_api::json

namespace morvane_api::json {

namespace {

bool read_object_form(Reader& r, void* record, const RecordEntry& e) {
    if (!r.begin_object()) return false;
    // Indexed by field position, so e.count must not exceed 256; only the first e.count flags are
    // set and read.
    bool seen[256];
    std::fill_n(seen, e.count, false);
    std::string aside;  // members for a flattened record, as JSON text
    bool first = true;
    std::size_t next = 0;  // keys mostly come in declaration order: look there first
    for (;;) {
        bool done = false;
        std::string_view key;
        if (!r.next_key(first, done, key)) return false;
        if (done) break;
        std::size_t index = e.count;
        for (std::size_t k = 0; k < e.count; ++k) {
            // Wraps round so that each field is tried once: with count 4 and next 3 the order is
            // 3, 0, 1, 2.
            const std::size_t i = next + k < e.count ? next + k : next + k - e.count;
            // A flattened entry has no key of its own to match, so a member of that name counts as
            // unknown.
            if (e.fields[i].presence != Presence::flatten && e.fields[i].key == key) {
                index = i;
                break;
            }
        }
        if (index == e.count) {
            if (!e.flattens) {
                if (!r.colon() || !r.skip_value()) return false;
                continue;
            }
            if (!set_aside(r, key, aside)) return false;
            continue;
        }
        // Only declared fields are checked; repeated unknown members pass through.
        if (seen[index]) {
            std::string m = "duplicate field `";
            m.append(key).push_back('`');
            return r.fail_in_struct('}', m);
        }
        if (!r.colon() || !e.fields[index].read(r, record)) return false;
        seen[index] = true;
        next = index + 1 < e.count ? index + 1 : 0;
    }
    // Settle what was not given, in declaration order.
    for (std::size_t i = 0; i < e.count; ++i) {
        const FieldEntry& f = e.fields[i];
        if (f.presence == Presence::flatten) {
            // Runs even when aside is empty, and every flattened field gets the same text.
            if (!f.read_flat(r, record, aside)) return false;
        } else if (!seen[i] && f.presence == Presence::required) {
            std::string m = "missing field `";
            m.append(f.key).push_back('`');
            return r.fail_here(m);
        }
    }
    return true;
}

bool read_array_form(Reader& r, void* record, const RecordEntry& e) {
    if (!r.begin_array()) return false;
    bool first = true, ended = false;
    for (std::size_t i = 0; i < e.count; ++i) {
        const FieldEntry& f = e.fields[i];
        if (!ended) {
            bool done = false;
            if (!r.next_element(first, done)) return false;
            ended = done;
        }
        if (ended) {
            // Optional fields may be absent from an object but not from an array: with three
            // required fields, `[1,2]` fails with length 2.
            if (f.presence == Presence::required || f.presence == Presence::optional)
                return r.fail_here(invalid_length(i, e.name, e.count));
            continue;
        }
        if (!f.read(r, record)) return false;
    }
    // If the array ended early its bracket is already consumed; otherwise it must close now, so
    // extra elements fail.
    return ended || r.end_fixed_array();
}

}  // namespace

bool read_described(Reader& r, void* record, const RecordEntry& e) {
    const int c = r.peek();
    if (c == '{') return read_object_form(r, record, e);
    // Flattened fields need member names, which an array lacks, so such records accept only an
    // object.
    if (c == '[' && !e.flattens) return read_array_form(r, record, e);
    return r.fail_invalid_type(struct_expected(e.name));
}

}  // namespace morvane_api::json
