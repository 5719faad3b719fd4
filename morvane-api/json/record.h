#pragma once

// Typed reading of records. A record describes its fields once, with
// `describe(std::type_identity<R>)` found by argument-dependent lookup:
//
//   constexpr auto describe(std::type_identity<DailyStanding>) {
//       return json::record<DailyStanding>("DailyStanding",
//           json::required("rank", &DailyStanding::rank),
//           json::required("score", &DailyStanding::score));
//   }
//
// and is then read in object form (keys in any order, unknown keys skipped, each known
// key once) and in array form (the fields in declaration order). Defaults are the
// record's own member initialisers.

#include <array>
#include <expected>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "morvane-api/json/reader.h"
#include "morvane-api/json/timestamp.h"

namespace morvane_api::json {

enum class Presence : std::uint8_t {
    required,            // absent: missing field / invalid length
    defaulted,           // absent: the member keeps its initial value; null fails
    optional,            // null: none; absent: none in object form, invalid length in array form
    optional_or_absent,  // null or absent: none, in both forms
    null_as_empty,       // null or absent: the empty value of the kind
    flatten,             // the member is a record whose keys stand at this record's level
};

template <class R, class M>
struct Field {
    std::string_view key;
    M R::*member;
    Presence presence;
    bool (*reader)(Reader&, M&) = nullptr;  // a value rule of the field's own
};

template <class R, class M>
constexpr Field<R, M> required(std::string_view key, M R::*m) { return {key, m, Presence::required}; }
template <class R, class M>
constexpr Field<R, M> defaulted(std::string_view key, M R::*m) { return {key, m, Presence::defaulted}; }
template <class R, class M>
constexpr Field<R, M> optional(std::string_view key, M R::*m) { return {key, m, Presence::optional}; }
template <class R, class M>
constexpr Field<R, M> optional_or_absent(std::string_view key, M R::*m) {
    return {key, m, Presence::optional_or_absent};
}
template <class R, class M>
constexpr Field<R, M> null_as_empty(std::string_view key, M R::*m) { return {key, m, Presence::null_as_empty}; }
template <class R, class M>
constexpr Field<R, M> flatten(M R::*m) { return {{}, m, Presence::flatten}; }
template <class R, class M>
constexpr Field<R, M> with_reader(Field<R, M> f, bool (*reader)(Reader&, M&)) {
    f.reader = reader;
    return f;
}

template <class R, class... F>
struct RecordDesc {
    std::string_view name;
    std::tuple<F...> fields;
};

template <class R, class... F>
constexpr RecordDesc<R, F...> record(std::string_view name, F... fields) {
    return {name, std::tuple<F...>{fields...}};
}

template <class T>
concept Described = requires { describe(std::type_identity<T>{}); };

// Choices without data: a fixed list of wire names, optionally with a catch-all value
// that every other name reads as.
template <class E, std::size_t N>
struct ChoiceDesc {
    std::array<std::pair<E, std::string_view>, N> values;
    std::optional<E> catch_all;
};

template <class E, std::size_t N>
constexpr ChoiceDesc<E, N> choice(const std::pair<E, std::string_view> (&values)[N],
                                  std::optional<E> catch_all = std::nullopt) {
    ChoiceDesc<E, N> d{{}, catch_all};
    for (std::size_t i = 0; i < N; ++i) d.values[i] = values[i];
    return d;
}

template <class T>
concept Choice = requires { describe_choice(std::type_identity<T>{}); };

// The wire name of a choice value; empty for a catch-all value.
template <Choice E>
constexpr std::string_view wire_name(E value) {
    for (const auto& [v, name] : describe_choice(std::type_identity<E>{}).values)
        if (v == value) return name;
    return {};
}

template <class T, class = void>
struct Codec;

// ---- scalars

template <>
struct Codec<bool> {
    static bool read(Reader& r, bool& out) { return r.read_bool(out); }
};

template <class Int>
    requires(std::is_integral_v<Int> && !std::is_same_v<Int, bool> && !std::is_same_v<Int, char>)
struct Codec<Int> {
    static constexpr std::string_view type_name() {
        if constexpr (std::is_signed_v<Int>) {
            if constexpr (sizeof(Int) == 1) return "i8";
            else if constexpr (sizeof(Int) == 2) return "i16";
            else if constexpr (sizeof(Int) == 4) return "i32";
            else return "i64";
        } else {
            if constexpr (sizeof(Int) == 1) return "u8";
            else if constexpr (sizeof(Int) == 2) return "u16";
            else if constexpr (sizeof(Int) == 4) return "u32";
            else return "u64";
        }
    }
    static bool read(Reader& r, Int& out) { return r.read_integer(out, type_name()); }
};

template <>
struct Codec<double> {
    static bool read(Reader& r, double& out) { return r.read_double(out); }
};

template <>
struct Codec<std::string> {
    static bool read(Reader& r, std::string& out) { return r.read_string(out); }
};

template <>
struct Codec<Json> {
    static bool read(Reader& r, Json& out) { return r.read_json(out); }
};

// Texts that the views draw, from the server or other players, are cut well above
// what the service itself allows, so that a hostile or broken server's megabyte name
// cannot stall a page's layout: after so many characters, ending in "…". For fields
// through with_reader.
inline constexpr std::size_t name_length = 256;    // names, titles, labels
inline constexpr std::size_t line_length = 4000;   // a chat line, a short message
inline constexpr std::size_t note_length = 32000;  // rules, descriptions, notes
bool read_name(Reader& r, std::string& out);
bool read_line(Reader& r, std::string& out);
bool read_note(Reader& r, std::string& out);
bool read_optional_note(Reader& r, std::optional<std::string>& out);

// A field whose value must be a JSON object, kept as a tree.
inline bool read_object(Reader& r, Json& out) { return r.read_json_object(out); }

inline constexpr std::string_view timestamp_expected = "an RFC 3339 formatted date and time string";

template <>
struct Codec<Timestamp> {
    static bool read(Reader& r, Timestamp& out) {
        if (r.peek() != '"') return r.fail_invalid_type(timestamp_expected);
        std::string_view text;
        if (!r.read_string_view(text)) return false;
        auto t = parse_timestamp(text);
        if (!t) return r.fail_here(t.error());
        out = *t;
        return true;
    }
};

// ---- containers

template <class T>
struct Codec<std::optional<T>> {
    static bool read(Reader& r, std::optional<T>& out) {
        if (r.peek() == 'n') {
            out.reset();
            return r.read_null();
        }
        if (!out) out.emplace();
        return Codec<T>::read(r, *out);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static bool read(Reader& r, std::vector<T>& out) {
        if (r.peek() != '[') return r.fail_invalid_type("a sequence");
        out.clear();
        if (!r.begin_array()) return false;
        bool first = true;
        for (;;) {
            bool done = false;
            if (!r.next_element(first, done)) return false;
            if (done) return true;
            if (!Codec<T>::read(r, out.emplace_back())) return false;
        }
    }
};

// An array of exactly N values on the wire; any other length is unreadable.
template <class T, std::size_t N>
struct Fixed : std::array<T, N> {};

std::string fixed_length(std::size_t found, std::size_t wanted);

template <class T, std::size_t N>
struct Codec<Fixed<T, N>> {
    static bool read(Reader& r, Fixed<T, N>& out) {
        if (r.peek() != '[') return r.fail_invalid_type("an array of length " + std::to_string(N));
        if (!r.begin_array()) return false;
        bool first = true;
        for (std::size_t i = 0;; ++i) {
            bool done = false;
            if (!r.next_element(first, done)) return false;
            if (done) {
                if (i == N) return true;
                return r.fail_here(fixed_length(i, N));
            }
            if (i >= N) {
                // Counted to the end, so that the message names the length found.
                std::size_t n = i;
                for (;;) {
                    if (!r.skip_value()) return false;
                    ++n;
                    if (!r.next_element(first, done)) return false;
                    if (done) return r.fail_here(fixed_length(n, N));
                }
            }
            if (!Codec<T>::read(r, out[i])) return false;
        }
    }
};

// Maps keep no order of their own; a repeated key takes the later value.
template <class T>
struct Codec<std::map<std::string, T, std::less<>>> {
    static bool read(Reader& r, std::map<std::string, T, std::less<>>& out) {
        if (r.peek() != '{') return r.fail_invalid_type("a map");
        out.clear();
        if (!r.begin_object()) return false;
        bool first = true;
        for (;;) {
            bool done = false;
            std::string_view key;
            if (!r.next_key(first, done, key)) return false;
            if (done) return true;
            std::string name(key);
            if (!r.colon()) return false;
            T value{};
            if (!Codec<T>::read(r, value)) return false;
            out.insert_or_assign(std::move(name), std::move(value));
        }
    }
};

template <class T>
using TextMap = std::map<std::string, T, std::less<>>;

// ---- choices

std::string unknown_variant(std::string_view found, std::span<const std::string_view> names);

// A variant's tag: a JSON string.
bool read_variant_tag(Reader& r, std::string& tag);

// The object form of an internally tagged enum such as a game's moves: "type" may stand
// anywhere, so the other members are kept as JSON text, for read_flattened once the
// tag says what they are.
struct Tagged {
    std::string tag;
    std::string members;
};
bool read_tagged(Reader& r, std::string_view name, Tagged& out);

template <Choice E>
bool match_choice(Reader& r, std::string_view name, E& out) {
    constexpr auto d = describe_choice(std::type_identity<E>{});
    for (const auto& [v, wire] : d.values) {
        if (wire == name) {
            out = v;
            return true;
        }
    }
    if (d.catch_all) {
        out = *d.catch_all;
        return true;
    }
    std::array<std::string_view, d.values.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = d.values[i].second;
    return r.fail_here(unknown_variant(name, names));
}

template <Choice E>
struct Codec<E> {
    // The plain form "name", or the tagged form {"name": null}.
    static bool read(Reader& r, E& out) {
        const int c = r.peek();
        if (c == '"') {
            std::string_view name;
            return r.read_string_view(name) && match_choice(r, name, out);
        }
        if (c != '{') return r.fail_at_peek(c == -1 ? "EOF while parsing a value" : "expected value");
        if (!r.begin_object()) return false;
        bool first = true, done = false;
        std::string_view key;
        if (!r.next_key(first, done, key)) return false;
        if (done) return r.fail_here("expected value");
        if (!match_choice(r, key, out) || !r.colon()) return false;
        if (r.peek() != 'n') return r.fail_invalid_type("unit");
        if (!r.read_null()) return false;
        const int after = r.peek();
        if (after != '}') return r.fail_at_peek(after == -1 ? "EOF while parsing an object" : "expected value");
        r.take('}');
        r.leave();
        return true;
    }
};

// ---- records
//
// Each record's field list becomes one constant table of plain entries (key, presence,
// a reader for the member); one shared routine walks any record's table. Only the
// small per-field readers are generated per record, which keeps builds light.

template <class R, class... F>
constexpr bool has_flatten(const RecordDesc<R, F...>& d) {
    return std::apply([](const auto&... f) { return ((f.presence == Presence::flatten) || ... || false); }, d.fields);
}

template <class M>
void make_empty(M& m) {
    if constexpr (std::is_same_v<M, Json>) m = Json::object();
    else m = M{};
}

template <class R, class M>
bool read_field(Reader& r, R& rec, const Field<R, M>& f) {
    M& m = rec.*(f.member);
    if (f.presence == Presence::null_as_empty && r.peek() == 'n') {
        if (!r.read_null()) return false;
        make_empty(m);
        return true;
    }
    if (f.reader) return f.reader(r, m);
    return Codec<M>::read(r, m);
}

std::string struct_expected(std::string_view name);
std::string invalid_length(std::size_t n, std::string_view name, std::size_t count);
std::string quoted_key(std::string_view key);  // the key as a JSON string

template <class T>
bool read_flattened(Reader& r, T& out, const std::string& members);

struct FieldEntry {
    std::string_view key;
    Presence presence;
    bool (*read)(Reader&, void* record);                             // all but flattened fields
    bool (*read_flat)(Reader&, void* record, const std::string&);    // flattened fields
};

struct RecordEntry {
    std::string_view name;
    const FieldEntry* fields;
    std::size_t count;
    bool flattens;
};

// Reads the value at hand into `record` by its table: object form, or array form
// when the record has no flattened member.
bool read_described(Reader& r, void* record, const RecordEntry& entry);

template <class R>
struct RecordTable {
    static constexpr auto desc = describe(std::type_identity<R>{});
    static constexpr std::size_t count = std::tuple_size_v<std::remove_cvref_t<decltype(desc.fields)>>;
    static_assert(count <= 256, "a record of more than 256 fields");

    template <std::size_t I>
    static bool read(Reader& r, void* record) {
        return read_field(r, *static_cast<R*>(record), std::get<I>(desc.fields));
    }
    template <std::size_t I>
    static bool read_flat(Reader& r, void* record, const std::string& members) {
        return read_flattened(r, static_cast<R*>(record)->*(std::get<I>(desc.fields).member), members);
    }
    template <std::size_t I>
    static constexpr FieldEntry entry() {
        constexpr auto& f = std::get<I>(desc.fields);
        if constexpr (f.presence == Presence::flatten) return {f.key, f.presence, nullptr, &read_flat<I>};
        else return {f.key, f.presence, &read<I>, nullptr};
    }
    static constexpr auto fields = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<FieldEntry, count>{entry<I>()...};
    }(std::make_index_sequence<count>{});
    static constexpr RecordEntry table{desc.name, fields.data(), count, has_flatten(desc)};
};

template <Described R>
bool read_record(Reader& r, R& out) {
    return read_described(r, &out, RecordTable<R>::table);
}

template <Described R>
struct Codec<R> {
    static bool read(Reader& r, R& out) { return read_record(r, out); }
};

// A flattened record is read from the members that its holder did not take; its
// errors take the holder's position.
template <class T>
bool read_flattened(Reader& r, T& out, const std::string& members) {
    const std::string text = "{" + members + "}";
    Reader inner(text);
    if (Codec<T>::read(inner, out)) return true;
    return r.fail_here(inner.error().message);
}

// ---- documents

// Reads one whole document: the value, then only whitespace.
template <class T>
std::expected<T, Error> read(std::string_view bytes) {
    Reader r(bytes);
    T value{};
    if (!Codec<T>::read(r, value) || !r.finish()) return std::unexpected(r.take_error());
    return value;
}

}  // namespace morvane_api::json
