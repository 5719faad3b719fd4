#pragma once

// Compact JSON writing (no whitespace between tokens), members in the order written.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/reader.h"
#include "morvane-api/json/timestamp.h"

namespace morvane_api::json {

class Writer {
public:
    Writer() = default;
    // Room for `bytes` up front, for writers that know their usual size.
    explicit Writer(std::size_t bytes) { out_.reserve(bytes); }

    Writer& begin_object();
    Writer& end_object();
    Writer& begin_array();
    Writer& end_array();
    Writer& key(std::string_view name);
    Writer& string(std::string_view text);  // fails on text that is not UTF-8
    Writer& boolean(bool value);
    Writer& number(std::uint64_t value);
    Writer& number(std::int64_t value);
    Writer& number(double value);           // integral values keep a ".0"
    Writer& null();
    Writer& json(const Json& value);

    bool failed() const { return error_.has_value(); }
    // The written bytes, or the first error.
    std::expected<std::string, Error> finish() &&;

private:
    void separate();
    void escape(std::string_view text);
    std::string out_;
    bool need_comma_ = false;
    std::optional<Error> error_;
};

// Appends `text` as a JSON string with the standard escapes; false on invalid UTF-8.
bool append_quoted(std::string& out, std::string_view text);

// ---- values

inline void write_json(Writer& w, std::string_view v) { w.string(v); }
inline void write_json(Writer& w, const std::string& v) { w.string(v); }
inline void write_json(Writer& w, const char* v) { w.string(v); }
inline void write_json(Writer& w, bool v) { w.boolean(v); }
inline void write_json(Writer& w, double v) { w.number(v); }
inline void write_json(Writer& w, const Json& v) { w.json(v); }
inline void write_json(Writer& w, const Timestamp& v) { w.string(format_timestamp(v)); }
template <class Int>
    requires(std::is_integral_v<Int> && !std::is_same_v<Int, bool> && !std::is_same_v<Int, char>)
void write_json(Writer& w, Int v) {
    if constexpr (std::is_signed_v<Int>) w.number(static_cast<std::int64_t>(v));
    else w.number(static_cast<std::uint64_t>(v));
}
template <class T>
void write_json(Writer& w, const std::vector<T>& list) {
    w.begin_array();
    for (const auto& v : list) write_json(w, v);
    w.end_array();
}

// A key and its value.
template <class T>
void write_field(Writer& w, std::string_view key, const T& value) {
    w.key(key);
    write_json(w, value);
}

// An optional member is left out when it holds nothing; it is never written as null.
template <class T>
void write_field(Writer& w, std::string_view key, const std::optional<T>& value) {
    if (value) write_field(w, key, *value);
}

// The whole JSON text of a value.
template <class T>
std::expected<std::string, Error> to_json(const T& value) {
    Writer w;
    write_json(w, value);
    return std::move(w).finish();
}

}  // namespace morvane_api::json
