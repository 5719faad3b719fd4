/*
 * Reads the JSON text of a live message into a Hint, whose variant says which kind of message it
 * is. An object is read twice, first to find "type" and check the text, then to fill the fields;
 * an array starts with its kind and needs one pass. Both forms use the same table of fields for
 * each kind. Errors stay in the Reader until finish or take_error collects them.
 */
#include "morvane-api/client/live/hint.h"

#include <array>
#include <span>
#include <utility>

#include "morvane-api/log/log.h"

namespace morvane_api::live {
namespace {

using json::Reader;

// The order must be that of the alternatives in Hint::Kind, because a name's position here becomes
// the variant index. An extra name does not compile, but a forgotten one leaves an empty entry and
// swapped ones go unnoticed.
constexpr std::array<std::string_view, std::variant_size_v<Hint::Kind>> kind_names{
    "game", "game_deleted", "online", "here", "typing", "chat", "reaction", "draft",
    "settings", "release", "friends", "groups", "players", "open_games", "waiting_game"};

// Same order as above; these names appear in the length error of the array form.
constexpr std::array<std::string_view, std::variant_size_v<Hint::Kind>> struct_names{
    "Game", "GameDeleted", "Online", "Here", "Typing", "Chat", "Reaction", "Draft",
    "Settings", "Release", "Friends", "Groups", "Players", "OpenGames", "WaitingGame"};

// The readers test for required alone. A missing field of the other two sorts keeps the value its
// struct was built with.
enum class Presence : std::uint8_t { required, optional, defaulted };

// One row of a kind's table. The plain function pointer lets members of different types share one
// array.
template <class K>
struct Field {
    std::string_view key;
    Presence presence;
    bool (*read)(Reader&, K&);
};

bool read_text(Reader& r, std::string& out) { return r.read_string(out); }

bool read_u64(Reader& r, std::uint64_t& out) { return r.read_integer(out, "u64"); }

bool read_flag(Reader& r, bool& out) {
    const int c = r.peek();
    if (c != 't' && c != 'f') return r.fail_invalid_type("a boolean");
    return r.read_bool(out);
}

// Null clears the value. A string goes through a local, so a failed read leaves the old value in
// place.
bool read_optional_text(Reader& r, std::optional<std::string>& out) {
    if (r.peek() == 'n') {
        out.reset();
        return r.read_null();
    }
    std::string s;
    if (!r.read_string(s)) return false;
    out = std::move(s);
    return true;
}

// An unknown word gives Other and no error, so a new reason does not make the whole message
// unreadable.
InvitationEnd invitation_end(std::string_view text) {
    if (text == "declined" || text == "refused") return InvitationEnd::Declined;
    if (text == "withdrawn") return InvitationEnd::Withdrawn;
    if (text == "ran_out") return InvitationEnd::RanOut;
    return InvitationEnd::Other;
}

// A string, or an object whose one key names the end and whose value is null or {}.
bool read_reason(Reader& r, std::optional<InvitationEnd>& out) {
    constexpr std::string_view expected = "enum InvitationEnd";
    const int c = r.peek();
    if (c == 'n') {
        out.reset();
        return r.read_null();
    }
    if (c == '"') {
        std::string_view text;
        if (!r.read_string_view(text)) return false;
        out = invitation_end(text);
        return true;
    }
    if (c != '{') return r.fail_invalid_type(expected);
    if (!r.begin_object()) return false;
    bool first = true, done = false;
    std::string_view key;
    if (!r.next_key(first, done, key)) return false;
    if (done) return r.fail_here("invalid type: map without a key, expected enum InvitationEnd");
    // Converted now, because the next_key call further down reuses key.
    const InvitationEnd end = invitation_end(key);
    if (!r.colon()) return false;
    const int v = r.peek();
    if (v == 'n') {
        if (!r.read_null()) return false;
    } else if (v == '{') {
        if (!r.begin_object()) return false;
        bool f2 = true, d2 = false;
        std::string_view k2;
        if (!r.next_key(f2, d2, k2)) return false;
        // Only an empty object passes: {"declined": {}} gives Declined, while {"declined": {"a":
        // 1}} ends here.
        if (!d2) return r.fail_here("invalid type: non-empty map, expected unit variant InvitationEnd");
    } else {
        return r.fail_invalid_type("unit variant InvitationEnd");
    }
    if (!r.next_key(first, done, key)) return false;
    if (!done) return r.fail_here("invalid type: map with more than one key, expected enum InvitationEnd");
    out = end;
    return true;
}

// Fixes a member and its read function at compile time, which gives every row the one signature
// that Field stores.
template <class K, auto Member, auto Fn>
constexpr bool member(Reader& r, K& k) {
    return Fn(r, k.*Member);
}

// The JSON key is the member's own name, so renaming a member in a Hint struct changes the key
// that is read.
#define MV_FIELD(K, name, presence, fn) \
    Field<Hint::K>{#name, Presence::presence, &member<Hint::K, &Hint::K::name, fn>}

// Left undefined on purpose of use: a kind without a specialization has no fields. A new kind with
// members but no table would compile, and its members would not be read.
template <class K>
struct Fields;
template <>
struct Fields<Hint::Game> {
    // Row order is also the element order of the array form: ["game", "g1", 7] sets game_id to g1
    // and sequence to 7.
    static constexpr std::array list{MV_FIELD(Game, game_id, required, read_text),
                                     MV_FIELD(Game, sequence, required, read_u64)};
};
template <>
struct Fields<Hint::GameDeleted> {
    static constexpr std::array list{MV_FIELD(GameDeleted, game_id, required, read_text),
                                     MV_FIELD(GameDeleted, reason, optional, read_reason),
                                     MV_FIELD(GameDeleted, player_id, optional, read_optional_text)};
};
template <>
struct Fields<Hint::Online> {
    static constexpr std::array list{MV_FIELD(Online, player_id, required, read_text),
                                     MV_FIELD(Online, online, required, read_flag)};
};
template <>
struct Fields<Hint::Here> {
    static constexpr std::array list{MV_FIELD(Here, game_id, required, read_text),
                                     MV_FIELD(Here, player_id, required, read_text),
                                     MV_FIELD(Here, here, required, read_flag)};
};
template <>
struct Fields<Hint::Typing> {
    // Either id may be left out without an error; only the player must be named.
    static constexpr std::array list{MV_FIELD(Typing, game_id, defaulted, read_text),
                                     MV_FIELD(Typing, chat_id, defaulted, read_text),
                                     MV_FIELD(Typing, player_id, required, read_text)};
};
template <>
struct Fields<Hint::Chat> {
    static constexpr std::array list{MV_FIELD(Chat, chat_id, required, read_text),
                                     MV_FIELD(Chat, sequence, required, read_u64)};
};
template <>
struct Fields<Hint::Reaction> {
    static constexpr std::array list{MV_FIELD(Reaction, game_id, defaulted, read_text),
                                     MV_FIELD(Reaction, chat_id, defaulted, read_text),
                                     MV_FIELD(Reaction, sequence, required, read_u64)};
};
bool read_any(Reader& r, json::Json& out) { return r.read_json(out); }
template <>
struct Fields<Hint::Draft> {
    static constexpr std::array list{MV_FIELD(Draft, game_id, required, read_text),
                                     MV_FIELD(Draft, player_id, required, read_text),
                                     MV_FIELD(Draft, draft, defaulted, read_any)};
};
template <>
struct Fields<Hint::Settings> {
    static constexpr std::array list{MV_FIELD(Settings, revision, required, read_u64)};
};
template <>
struct Fields<Hint::Release> {
    static constexpr std::array list{MV_FIELD(Release, version, required, read_text)};
};
template <>
struct Fields<Hint::OpenGames> {
    static constexpr std::array list{MV_FIELD(OpenGames, game_type, defaulted, read_text)};
};
template <>
struct Fields<Hint::WaitingGame> {
    static constexpr std::array list{MV_FIELD(WaitingGame, game_id, required, read_text)};
};
#undef MV_FIELD

template <class K>
constexpr std::span<const Field<K>> fields_of() {
    // For a kind without a table the requires test is false and the span is empty, so both field
    // readers work without a special case.
    if constexpr (requires { Fields<K>::list; }) return Fields<K>::list;
    else return {};
}

std::string ticked(std::string_view s) {
    std::string out = "`";
    out.append(s).push_back('`');
    return out;
}

// The kind's fields from an object; "type" was taken by the first pass and is skipped.
template <class K>
bool read_object_fields(Reader& r, K& k) {
    const auto fields = fields_of<K>();
    // Three slots fit the longest tables, such as Here and Draft. A kind with a fourth field needs
    // a larger array.
    std::array<bool, 3> seen{};
    if (!r.begin_object()) return false;
    bool first = true, done = false;
    std::string_view key;
    while (r.next_key(first, done, key)) {
        if (done) break;
        if (!r.colon()) return false;
        bool known = false;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].key != key) continue;
            known = true;
            if (seen[i]) return r.fail_here("duplicate field " + ticked(key));
            seen[i] = true;
            if (!fields[i].read(r, k)) return false;
            break;
        }
        // Unknown keys are passed over, so a message with additional fields can still be read.
        if (!known && !r.skip_value(true)) return false;
    }
    // The loop also ends when next_key fails. That error must not be followed by a report of
    // missing fields.
    if (r.failed()) return false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!seen[i] && fields[i].presence == Presence::required)
            return r.fail_here("missing field " + ticked(fields[i].key));
    }
    return true;
}

// The kind's fields as the array's further elements, in table order.
template <class K>
bool read_array_fields(Reader& r, K& k, std::size_t index) {
    const auto fields = fields_of<K>();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // first starts as false because the kind's name was already taken as the first element.
        bool first = false, done = false;
        if (!r.next_element(first, done)) return false;
        if (!done) {
            if (!fields[i].read(r, k)) return false;
            continue;
        }
        // The array ended before field i, which is fine unless a required field remains.
        // ["online", "p1"] ends at i = 1 with online still required, giving "invalid length 1" and
        // "2 elements"; neither number counts the kind's name.
        for (std::size_t j = i; j < fields.size(); ++j) {
            if (fields[j].presence != Presence::required) continue;
            std::string msg = "invalid length " + std::to_string(i) + ", expected struct variant Hint::";
            msg.append(struct_names[index]).append(" with ").append(std::to_string(fields.size()));
            msg.append(fields.size() == 1 ? " element" : " elements");
            return r.fail_here(msg);
        }
        return true;
    }
    // Reached when every field was read, or at once for a kind without fields. The end of the
    // array is still to be checked here, whereas the early return above has already met it.
    return r.end_fixed_array();
}

template <std::size_t I = 0>
Hint::Kind make_kind(std::size_t index) {
    if constexpr (I + 1 < std::variant_size_v<Hint::Kind>) {
        if (index != I) return make_kind<I + 1>(index);
    }
    return Hint::Kind(std::in_place_index<I>);
}

std::string unknown_kind(std::string_view name) {
    std::string msg = "unknown variant " + ticked(name) + ", expected one of ";
    for (std::size_t i = 0; i < kind_names.size(); ++i) {
        if (i) msg += ", ";
        msg += ticked(kind_names[i]);
    }
    return msg;
}

// The value of "type": a string naming one of the kinds.
bool read_kind(Reader& r, std::size_t& index) {
    if (r.peek() != '"') return r.fail_invalid_type("variant identifier");
    std::string name;
    if (!r.read_string(name)) return false;
    for (std::size_t i = 0; i < kind_names.size(); ++i) {
        if (kind_names[i] == name) {
            index = i;
            return true;
        }
    }
    return r.fail_here(unknown_kind(name));
}

// The kind may be named after its fields, so a first pass finds "type" and checks the
// whole text; a second reads the fields straight into the kind.
std::expected<Hint, json::Error> read_object(std::string_view text) {
    Reader scan(text);
    std::optional<std::size_t> index;
    // The result needs no check, since read_hint comes here only after seeing the opening brace.
    scan.begin_object();
    bool first = true, done = false;
    std::string_view key;
    while (scan.next_key(first, done, key)) {
        if (done) break;
        if (!scan.colon()) break;
        if (key == "type") {
            if (index) {
                scan.fail_here("duplicate field `type`");
                break;
            }
            std::size_t i = 0;
            if (!read_kind(scan, i)) break;
            index = i;
        } else if (!scan.skip_value(true)) {
            break;
        }
    }
    // A scan that has already failed keeps its own error. Marking the missing type as a failure
    // makes finish fail too, so *index below is read only when it holds a value.
    if (!scan.failed() && !index) scan.fail_here("missing field `type`");
    if (!scan.finish()) return std::unexpected(scan.take_error());

    Hint hint{make_kind(*index)};
    Reader r(text);
    // The returned flag can be dropped: a failure stays in r, and finish reports it.
    std::visit([&](auto& k) { read_object_fields(r, k); }, hint.kind);
    if (!r.finish()) return std::unexpected(r.take_error());
    return hint;
}

// Goes on with the caller's reader. The kind comes first, so its table is known before any field
// is read and no second pass is needed.
std::expected<Hint, json::Error> read_array(Reader& r) {
    if (!r.begin_array()) return std::unexpected(r.take_error());
    bool first = true, done = false;
    if (!r.next_element(first, done)) return std::unexpected(r.take_error());
    std::size_t index = 0;
    if (done) {
        r.fail_here("missing field `type`");
        return std::unexpected(r.take_error());
    }
    if (!read_kind(r, index)) return std::unexpected(r.take_error());
    Hint hint{make_kind(index)};
    std::visit([&](auto& k) { read_array_fields(r, k, index); }, hint.kind);
    if (!r.finish()) return std::unexpected(r.take_error());
    return hint;
}

}  // namespace

std::string_view kind_name(const Hint& hint) { return kind_names[hint.kind.index()]; }

std::expected<Hint, json::Error> read_hint(std::string_view text) {
    Reader r(text);
    const int c = r.peek();
    // The object form gets the text instead of r, because it makes a reader for each of its two
    // passes.
    if (c == '{') return read_object(text);
    if (c == '[') return read_array(r);
    // Here -1 stands for the end of the input, so an empty text gets its own error and not one
    // about a wrong type.
    if (c == -1) r.fail_at_peek("EOF while parsing a value");
    else r.fail_invalid_type("internally tagged enum Hint");
    return std::unexpected(r.take_error());
}

// Turns a read error into none, so the caller sees only that there is no hint; the reason goes to
// the log as a warning.
std::optional<Hint> hint(std::string_view text) {
    auto read = read_hint(text);
    if (read) {
        // The level is asked first, so the text is copied only for a record that is wanted.
        if (log::enabled(log::Level::info)) {
            log::write({log::Level::info, "morvane_api::live", "live message", {{"message", std::string(text)}},
                        __FILE__});
        }
        return std::move(*read);
    }
    if (log::enabled(log::Level::warn)) {
        log::write({log::Level::warn,
                    "morvane_api::live",
                    "live message not read",
                    {{"message", std::string(text)}, {"error", read.error().text()}},
                    __FILE__});
    }
    return std::nullopt;
}

}  // namespace morvane_api::live
