/*
 * Builds JSON text by appending to one string, with a single flag, need_comma_, deciding where
 * commas go. Values, keys and opening brackets first call separate(), and each finished value sets
 * the flag for whatever follows it. Strings pass through append_quoted; a failure there is kept in
 * error_ while writing goes on, so callers can chain calls and check once in finish(). Pairing the
 * brackets and giving each object member a key is left to the caller.
 */
#include "morvane-api/json/writer.h"

#include <charconv>
#include <cmath>

#include <simdjson.h>

namespace morvane_api::json {

// The whole text is checked before `out` is touched, so a false result leaves it unchanged. Plain
// bytes are copied in runs: for a, newline, b the loop copies a, adds the escape and sets `plain`
// to 2; b is copied after the loop.
bool append_quoted(std::string& out, std::string_view text) {
    if (!simdjson::validate_utf8(text.data(), text.size())) return false;
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const char* esc = nullptr;
        switch (c) {
        case '"': esc = "\\\""; break;
        case '\\': esc = "\\\\"; break;
        case '\b': esc = "\\b"; break;
        case '\f': esc = "\\f"; break;
        case '\n': esc = "\\n"; break;
        case '\r': esc = "\\r"; break;
        case '\t': esc = "\\t"; break;
        default:
            // Continues the for loop, not the switch: the byte joins the current run. Bytes from
            // 0x80 up belong to checked UTF-8 and are copied as they are.
            if (c >= 0x20) continue;
        }
        out.append(text.substr(plain, i - plain));
        plain = i + 1;
        if (esc) {
            out.append(esc);
        } else {
            const char u[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
            out.append(u, sizeof u);
        }
    }
    out.append(text.substr(plain));
    out.push_back('"');
    return true;
}

void Writer::separate() {
    if (need_comma_) out_.push_back(',');
    need_comma_ = false;
}

Writer& Writer::begin_object() {
    separate();
    out_.push_back('{');
    return *this;
}

// No separate() here, so a last member is not followed by a comma.
Writer& Writer::end_object() {
    out_.push_back('}');
    need_comma_ = true;
    return *this;
}

Writer& Writer::begin_array() {
    separate();
    out_.push_back('[');
    return *this;
}

Writer& Writer::end_array() {
    out_.push_back(']');
    need_comma_ = true;
    return *this;
}

void Writer::escape(std::string_view text) {
    if (!append_quoted(out_, text) && !error_) error_ = Error{"invalid UTF-8 in a string", 0, 0};
}

// need_comma_ is still false after the colon, so the value follows it directly.
Writer& Writer::key(std::string_view name) {
    separate();
    escape(name);
    out_.push_back(':');
    return *this;
}

Writer& Writer::string(std::string_view text) {
    separate();
    escape(text);
    need_comma_ = true;
    return *this;
}

Writer& Writer::boolean(bool value) {
    separate();
    out_.append(value ? "true" : "false");
    need_comma_ = true;
    return *this;
}

Writer& Writer::number(std::uint64_t value) {
    separate();
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    out_.append(buf, r.ptr);
    need_comma_ = true;
    return *this;
}

Writer& Writer::number(std::int64_t value) {
    separate();
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    out_.append(buf, r.ptr);
    need_comma_ = true;
    return *this;
}

Writer& Writer::number(double value) {
    separate();
    // JSON has no NaN or infinity.
    if (!std::isfinite(value)) {
        out_.append("null");
    } else {
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, value);
        const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
        out_.append(s);
        // to_chars gives the shortest form, so 3.0 comes out as 3 and would read back as an
        // integer; 1e+30 has an e and is left alone.
        if (s.find_first_of(".e") == std::string_view::npos) out_.append(".0");
    }
    need_comma_ = true;
    return *this;
}

Writer& Writer::null() {
    separate();
    out_.append("null");
    need_comma_ = true;
    return *this;
}

Writer& Writer::json(const Json& value) {
    switch (value.type()) {
    case Json::value_t::object:
        begin_object();
        for (const auto& [k, v] : value.items()) {
            key(k);
            json(v);
        }
        return end_object();
    case Json::value_t::array:
        begin_array();
        for (const auto& v : value) json(v);
        return end_array();
    case Json::value_t::string:
        return string(value.get_ref<const std::string&>());
    case Json::value_t::boolean:
        return boolean(value.get<bool>());
    case Json::value_t::number_integer:
        return number(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return number(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        return number(value.get<double>());
    // Null and the types not listed above.
    default:
        return null();
    }
}

// Moves the text out, so the writer is spent afterwards. After an error the incomplete text is not
// handed out.
std::expected<std::string, Error> Writer::finish() && {
    if (error_) return std::unexpected(std::move(*error_));
    return std::move(out_);
}

}  // namespace morvane_api::json
