/*
 * Reads a beta invite's state from JSON in one of two ways: straight from the text, or from a
 * value parsed whole first. Both take a plain string or a one-key object and match the name
 * against the same choices, but they differ in what may stand under the key and in their error
 * messages. The codec at the end picks the way by a per-thread flag, which a
 * BufferedBetaInviteStates object turns on for as long as it lives.
 */
#include "morvane-api/types/beta_invites.h"

#include <string>

namespace morvane_api::types {

namespace {

// One flag per thread, so a guard held on one thread does not change how another reads.
thread_local bool buffered_states = false;

// How the reader describes a value it found, for a value already parsed.
std::string describe_value(const json::Json& v) {
    switch (v.type()) {
    case json::Json::value_t::null: return "null";
    case json::Json::value_t::boolean: return v.get<bool>() ? "boolean `true`" : "boolean `false`";
    case json::Json::value_t::string: return json::describe_string(v.get_ref<const std::string&>());
    case json::Json::value_t::number_float: return "floating point `" + v.dump() + "`";
    case json::Json::value_t::number_integer:
    case json::Json::value_t::number_unsigned: return "integer `" + v.dump() + "`";
    case json::Json::value_t::array: return "sequence";
    default: return "map";
    }
}

// The plain form "name" or the tagged form {"name": null}, straight from the text.
bool read_plain_state(json::Reader& r, BetaInviteState& out) {
    const int c = r.peek();
    if (c == '"') {
        std::string name;
        return r.read_string(name) && json::match_choice(r, name, out);
    }
    if (c != '{') return r.fail_at_peek(c == -1 ? "EOF while parsing a value" : "expected value");
    if (!r.begin_object()) return false;
    bool first = true, done = false;
    std::string_view key;
    if (!r.next_key(first, done, key)) return false;
    // An empty object names no state, so {} fails here.
    if (done) return r.fail_here("expected value");
    if (!json::match_choice(r, key, out) || !r.colon()) return false;
    // Only null may follow the key: {"joined": {}} fails here but passes the buffered way.
    if (r.peek() != 'n') return r.fail_invalid_type("unit");
    if (!r.read_null()) return false;
    const int after = r.peek();
    // A second key is refused too: in {"joined": null, "x": 1} the comma is found where the brace
    // must be.
    if (after != '}') return r.fail_at_peek(after == -1 ? "EOF while parsing an object" : "expected value");
    r.take('}');
    r.leave();
    return true;
}

}  // namespace

// The earlier value is kept and put back, so guards can nest: an inner one saves true, and its end
// leaves the flag on for the outer one.
BufferedBetaInviteStates::BufferedBetaInviteStates() : outer_(buffered_states) { buffered_states = true; }
BufferedBetaInviteStates::~BufferedBetaInviteStates() { buffered_states = outer_; }
bool BufferedBetaInviteStates::active() { return buffered_states; }

bool read_buffered_beta_invite_state(json::Reader& r, BetaInviteState& out) {
    const int c = r.peek();
    if (c == '"') {
        std::string name;
        return r.read_string(name) && json::match_choice(r, name, out);
    }
    if (c != '{') return r.fail_invalid_type("string or map");
    // The whole value first: the count of keys is judged before the key and its value.
    json::Json value;
    if (!r.read_json(value)) return false;
    // Both {} and an object with two keys fail here, before any name is matched.
    if (value.size() != 1) return r.fail_here("invalid value: map, expected map with a single key");
    const auto member = value.begin();
    if (!json::match_choice(r, member.key(), out)) return false;
    const json::Json& unit = member.value();
    if (unit.is_null() || (unit.is_object() && unit.empty())) return true;
    return r.fail_here("invalid type: " + describe_value(unit) + ", expected unit");
}

}  // namespace morvane_api::types

bool morvane_api::json::Codec<morvane_api::types::BetaInviteState>::read(Reader& r,
                                                                       morvane_api::types::BetaInviteState& out) {
    if (morvane_api::types::BufferedBetaInviteStates::active())
        return morvane_api::types::read_buffered_beta_invite_state(r, out);
    return morvane_api::types::read_plain_state(r, out);
}
