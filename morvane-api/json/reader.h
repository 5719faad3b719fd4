#pragma once

// A strict single-pass JSON pull reader. Record readers drive it token by token and
// read straight into their fields; no tree is built. Its errors carry the message and
// the line and column at which reading stopped, and the first error ends the reading.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace morvane_api::json {

// JSON values kept as they were sent: member order, integer and fraction forms.
using Json = nlohmann::ordered_json;

struct Error {
    std::string message;
    std::uint32_t line = 0;
    std::uint32_t column = 0;

    // "message at line L column C"
    std::string text() const;
    bool operator==(const Error&) const = default;
};

// A number token as it stands in the input.
struct Number {
    enum class Kind { unsigned_integer, negative_integer, big_integer, floating };
    Kind kind = Kind::unsigned_integer;
    std::uint64_t u = 0;   // unsigned_integer
    std::int64_t i = 0;    // negative_integer
    double f = 0;          // floating
    std::string_view text; // the token itself
};

class Reader {
public:
    explicit Reader(std::string_view input) noexcept;

    // The byte after whitespace, or -1 at the end of the input.
    int peek() noexcept {
        skip_ws();
        return p_ < end_ ? static_cast<unsigned char>(*p_) : -1;
    }
    bool failed() const noexcept { return failed_; }
    const Error& error() const noexcept { return error_; }
    Error take_error() noexcept { return std::move(error_); }
    std::size_t offset() const noexcept { return static_cast<std::size_t>(p_ - begin_); }
    std::string_view input() const noexcept { return {begin_, static_cast<std::size_t>(end_ - begin_)}; }

    // Errors. Each returns false so that readers can return it directly; the first one stays.
    bool fail_at_peek(std::string_view message);   // at the byte being looked at
    bool fail_here(std::string_view message);      // after what has been consumed
    // Describes the value at hand ("integer `5`", "a map", ...) and fails with
    // "invalid type: <found>, expected <expected>"; malformed JSON gives its own error.
    bool fail_invalid_type(std::string_view expected);
    bool fail_invalid_value(std::string_view found, std::string_view expected);
    // Struct-level errors (missing or duplicate field, short array): the reader first
    // tries to take the closing bracket, then the error takes the position reached.
    bool fail_in_struct(char closing, std::string_view message);

    // The whole document has been read: only whitespace may follow.
    bool finish();

    // Scalars. Each expects the value at hand (whitespace is skipped first).
    bool read_null();                       // the literal null
    bool read_bool(bool& out);
    bool read_string(std::string& out);     // escapes decoded, UTF-8 checked
    // The same, as a view into the input (or, for a string with escapes, into a buffer
    // of the reader's); valid until the next string is read.
    bool read_string_view(std::string_view& out);
    bool read_number(Number& out);          // any number token, caller checks the kind
    template <class Int>
    bool read_integer(Int& out, std::string_view type_name);
    bool read_double(double& out);
    bool skip_value(bool counted = false);  // any well-formed value; counted: against the nesting limit too
    bool read_json(Json& out);              // any value as a tree, counted against nesting
    // Reads the value at hand, which must be a JSON object, as a tree.
    bool read_json_object(Json& out);

    // Containers. begin_* consume the opening bracket (caller has peeked it) and take a
    // nesting level; next_* set done when the container closes (consuming the bracket).
    bool begin_object();
    bool next_key(bool& first, bool& done, std::string_view& key);  // key valid until the next key
    bool colon();
    bool begin_array();
    bool next_element(bool& first, bool& done);
    // After the last element a fixed-length form wants: the array must close here.
    bool end_fixed_array();
    void leave() noexcept { ++depth_budget_; }

    // Skips whitespace and consumes `c` when it is the next byte.
    bool take(char c) noexcept {
        if (peek() != static_cast<unsigned char>(c)) return false;
        ++p_;
        return true;
    }

private:
    bool fail_at(const char* where, std::string_view message);
    void skip_ws() noexcept {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\t' || *p_ == '\r')) ++p_;
    }
    bool expect_ident(std::string_view rest);  // after the first letter of null/true/false
    bool scan_string(std::string* out, std::string_view* view);
    bool read_hex4(std::uint32_t& out);
    bool scan_number(Number& out, bool convert = true);  // convert: false only checks the syntax
    bool enter();
    bool read_json_at(Json& out);

    const char* begin_;
    const char* p_;
    const char* end_;
    int depth_budget_ = 128;
    bool failed_ = false;
    Error error_;
    std::string key_scratch_;
};

std::string describe_number(const Number& n);
std::string describe_string(std::string_view s);

template <class Int>
bool Reader::read_integer(Int& out, std::string_view type_name) {
    const int c = peek();
    if (c != '-' && (c < '0' || c > '9')) return fail_invalid_type(type_name);
    Number n;
    if (!scan_number(n)) return false;
    switch (n.kind) {
    case Number::Kind::unsigned_integer:
        if (n.u <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
            out = static_cast<Int>(n.u);
            return true;
        }
        break;
    case Number::Kind::negative_integer:
        if constexpr (std::is_signed_v<Int>) {
            if (n.i >= static_cast<std::int64_t>(std::numeric_limits<Int>::min())) {
                out = static_cast<Int>(n.i);
                return true;
            }
        }
        break;
    case Number::Kind::big_integer:
        break;
    case Number::Kind::floating:
        return fail_here("invalid type: " + describe_number(n) + ", expected " + std::string(type_name));
    }
    return fail_invalid_value(describe_number(n), type_name);
}

}  // namespace morvane_api::json
