/*
 * Reads JSON text with a single cursor, p_, that moves forward through the caller's input. Typed
 * readers check the next byte, then hand strings and numbers to scan_string() and scan_number();
 * containers are walked with begin_object() or begin_array() followed by next_key() and colon(),
 * or next_element(), until `done`. The same steps build a whole Json tree, while skip_value()
 * passes over a value without storing it. The first failure is kept with its line and column, and
 * a false result means the caller must stop, as the cursor may stand in the middle of a token.
 */
#include "morvane-api/json/reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>

#include <simdjson.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace morvane_api::json {

std::string Error::text() const {
    if (line == 0) return message;  // writing errors have no position
    return message + " at line " + std::to_string(line) + " column " + std::to_string(column);
}

// Keeps pointers into `input` and copies nothing, so the text must outlive the reader and the
// views it hands out.
Reader::Reader(std::string_view input) noexcept
    : begin_(input.data()), p_(input.data()), end_(input.data() + input.size()) {}

// `where` is one past the offending byte, so the distance from the line's start is already a
// column counted from 1: in "[x]" the x is at offset 1, `where` is 2 and the column is 2. Later
// failures are ignored, which lets callers up the chain report their own without hiding the cause.
// Lines are counted only here, so successful reading pays nothing for positions.
bool Reader::fail_at(const char* where, std::string_view message) {
    if (failed_) return false;
    failed_ = true;
    std::uint32_t line = 1;
    const char* line_start = begin_;
    for (const char* q = begin_; q < where; ++q) {
        if (*q == '\n') {
            ++line;
            line_start = q + 1;
        }
    }
    error_.message.assign(message);
    error_.line = line;
    // The distance is 0 when the last byte before `where` is a newline, because line_start then
    // equals `where`; the column still starts at 1.
    error_.column = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(where - line_start));
    return false;
}

// For a byte that was looked at but not consumed: it is counted as if it had been, without moving
// the cursor. fail_here() is for bytes already passed.
bool Reader::fail_at_peek(std::string_view message) { return fail_at(p_ < end_ ? p_ + 1 : end_, message); }

bool Reader::fail_here(std::string_view message) { return fail_at(p_, message); }

bool Reader::fail_invalid_value(std::string_view found, std::string_view expected) {
    std::string m = "invalid value: ";
    m.append(found).append(", expected ").append(expected);
    return fail_here(m);
}

bool Reader::fail_in_struct(char closing, std::string_view message) {
    take(closing);
    return fail_here(message);
}

// Reads a misplaced scalar to its end, so that the message can show it and the position falls
// behind it: 42 where a string is due gives "invalid type: integer `42`, expected a string" at
// column 2. If the scalar is itself malformed, its own syntax error stands instead. Arrays and
// objects are only named, not read.
bool Reader::fail_invalid_type(std::string_view expected) {
    std::string found;
    switch (peek()) {
    case 'n':
        // Cannot loop back here: read_null() and read_bool() call this method only when the next
        // byte does not start their literal, and the switch has settled that.
        if (!read_null()) return false;
        found = "null";
        break;
    case 't':
    case 'f': {
        bool b = false;
        if (!read_bool(b)) return false;
        found = b ? "boolean `true`" : "boolean `false`";
        break;
    }
    case '"': {
        std::string s;
        if (!scan_string(&s, nullptr)) return false;
        found = describe_string(s);
        break;
    }
    case '[':
        found = "sequence";
        break;
    case '{':
        found = "map";
        break;
    case -1:
        return fail_at_peek("EOF while parsing a value");
    default: {
        const int c = static_cast<unsigned char>(*p_);
        if (c != '-' && (c < '0' || c > '9')) return fail_at_peek("expected value");
        Number n;
        if (!scan_number(n)) return false;
        found = describe_number(n);
    }
    }
    std::string m = "invalid type: ";
    m.append(found).append(", expected ").append(expected);
    return fail_here(m);
}

// To be called after the outermost value; anything but the end of input behind it is an error.
bool Reader::finish() {
    if (failed_) return false;
    if (peek() != -1) return fail_at_peek("trailing characters");
    return true;
}

// The caller has already consumed the first letter. Each byte is consumed before it is compared,
// so the error counts the wrong one: "nul1" fails at column 4. What follows the literal is left to
// the next structural check.
bool Reader::expect_ident(std::string_view rest) {
    for (const char c : rest) {
        if (p_ >= end_) return fail_here("EOF while parsing a value");
        if (*p_++ != c) return fail_here("expected ident");
    }
    return true;
}

bool Reader::read_null() {
    if (peek() != 'n') return fail_invalid_type("null");
    ++p_;
    return expect_ident("ull");
}

bool Reader::read_bool(bool& out) {
    switch (peek()) {
    case 't':
        ++p_;
        // Set before the rest of the word is checked, so `out` means something only when the
        // result is true.
        out = true;
        return expect_ident("rue");
    case 'f':
        ++p_;
        out = false;
        return expect_ident("alse");
    default:
        return fail_invalid_type("a boolean");
    }
}

bool Reader::read_string(std::string& out) {
    if (peek() != '"') return fail_invalid_type("a string");
    // scan_string() appends, so old text has to go first. On a type mismatch `out` is left as it
    // was, but a failure inside the string can leave part of it there.
    out.clear();
    return scan_string(&out, nullptr);
}

// The view points into the input or, if the string has escapes, into key_scratch_, which the next
// escaped string read this way overwrites. Copy it before reading on if it must last.
bool Reader::read_string_view(std::string_view& out) {
    if (peek() != '"') return fail_invalid_type("a string");
    return scan_string(nullptr, &out);
}

// Takes exactly four digits in either case, most significant first: "00e9" gives 14 * 16 + 9 =
// 233.
bool Reader::read_hex4(std::uint32_t& out) {
    out = 0;
    for (int k = 0; k < 4; ++k) {
        if (p_ >= end_) return fail_here("EOF while parsing a string");
        const char c = *p_++;
        std::uint32_t v;
        if (c >= '0' && c <= '9') v = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f') v = static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') v = static_cast<std::uint32_t>(c - 'A' + 10);
        else return fail_here("invalid escape");
        out = out * 16 + v;
    }
    return true;
}

namespace {

// Expects a code point up to 0x10FFFF that is no surrogate; scan_string() has sorted those out.
// For 0xE9 the two-byte form gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
void append_utf8(std::string& s, std::uint32_t cp) {
    if (cp < 0x80) {
        s.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        s.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Advances q to the first quote, backslash or control byte; `high` collects whether
// any byte at or above 0x80 was passed.
inline const char* scan_plain(const char* q, const char* end, bool& high) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i slash = _mm_set1_epi8('\\');
    // Whole blocks only, so that no load reaches past `end`. The byte loop below handles the
    // remainder, and everything where SSE2 is not available.
    while (end - q >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        // bytes below 0x20 (unsigned): min(v, 0x1F) == v
        const __m128i ctrl = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x1F)), v);
        const __m128i stop = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, slash)), ctrl);
        const int mask = _mm_movemask_epi8(stop);
        // The mask takes the top bit of each byte, which is set exactly for 0x80 and above.
        const int hi = _mm_movemask_epi8(v);
        if (mask != 0) {
            // The lowest set bit is the first stopping byte. Only bytes before it may set `high`:
            // with n = 3 the test keeps bits 0 to 2, since what follows the stop is not part of
            // this run.
            const int n = __builtin_ctz(static_cast<unsigned>(mask));
            if (hi & ((1 << n) - 1)) high = true;
            return q + n;
        }
        if (hi) high = true;
        q += 16;
    }
#endif
    while (q < end) {
        const unsigned char c = static_cast<unsigned char>(*q);
        if (c == '"' || c == '\\' || c < 0x20) return q;
        if (c >= 0x80) high = true;
        ++q;
    }
    return q;
}

// The power of ten of a number token's first significant digit: 0 for "1.5", -3 for
// "0.0012", 2 for "1e2". Tells an underflow from an overflow.
long order_of_magnitude(const char* p, const char* end) {
    if (*p == '-') ++p;
    long order = 0;
    bool significant = false;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        // The first significant digit does not count itself: in "150" the 1 sets the flag, then 5
        // and 0 raise the order to 2.
        if (significant) ++order;
        else if (*p != '0') significant = true;
    }
    if (p < end && *p == '.') {
        for (++p; p < end && *p >= '0' && *p <= '9'; ++p) {
            // Goes on rather than stopping, because p must still reach the exponent. In "0.0012"
            // the order falls to -3 at the 1 and stays there.
            if (significant) continue;
            --order;
            if (*p != '0') significant = true;
        }
    }
    // Zero has no significant digit, so its exponent is of no account.
    if (!significant) return 0;
    long exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool minus = p < end && *p == '-';
        if (p < end && (*p == '+' || *p == '-')) ++p;
        // The cap stops the growth at a value far beyond the range of a double, so a very long
        // exponent still gives an order with the right sign.
        for (; p < end; ++p) exponent = std::min(exponent * 10 + (*p - '0'), 1'000'000'000L);
        if (minus) exponent = -exponent;
    }
    return order + exponent;
}

}  // namespace

// p_ stands at the opening quote. `out` receives the decoded text; with `view` set and
// no escapes in the string, the view points into the input instead (keys). Both null:
// the string is only checked (skipped values).
bool Reader::scan_string(std::string* out, std::string_view* view) {
    ++p_;
    // From here on p_ marks the start of the run not yet copied, while `start` stays at the
    // string's first byte for the view.
    const char* start = p_;
    bool decoding = false;  // out holds the text so far
    for (;;) {
        bool high = false;
        const char* q = scan_plain(p_, end_, high);
        // Each run is checked on its own. That splits no character, because a run ends at an ASCII
        // byte or at the end of input, and multi-byte sequences hold only bytes from 0x80 up. Pure
        // ASCII runs need no check, and skipped strings do not get one.
        if ((out || view) && high && !simdjson::validate_utf8(p_, static_cast<std::size_t>(q - p_))) {
            p_ = q;
            return fail_here("invalid unicode code point");
        }
        if (q >= end_) {
            p_ = end_;
            return fail_here("EOF while parsing a string");
        }
        const char c = *q;
        if (c == '"') {
            // No escape was met, so the input between the quotes is the text itself. Otherwise the
            // last run is added to what has been decoded so far.
            if (view && !decoding) {
                *view = std::string_view(start, static_cast<std::size_t>(q - start));
            } else if (out || view) {
                std::string& s = out ? *out : key_scratch_;
                s.append(p_, static_cast<std::size_t>(q - p_));
                if (view) *view = s;
            }
            p_ = q + 1;
            return true;
        }
        if (c != '\\') {
            p_ = q + 1;
            return fail_here("control character (\\u0000-\\u001F) found while parsing a string");
        }
        std::string* s = out ? out : (view ? &key_scratch_ : nullptr);
        if (s) {
            if (!decoding && !out) s->clear();
            decoding = true;
            s->append(p_, static_cast<std::size_t>(q - p_));
        }
        p_ = q + 1;
        if (p_ >= end_) return fail_here("EOF while parsing a string");
        const char e = *p_++;
        char plain = 0;
        switch (e) {
        case '"': plain = '"'; break;
        case '\\': plain = '\\'; break;
        case '/': plain = '/'; break;
        case 'b': plain = '\b'; break;
        case 'f': plain = '\f'; break;
        case 'n': plain = '\n'; break;
        case 'r': plain = '\r'; break;
        case 't': plain = '\t'; break;
        case 'u': {
            std::uint32_t cp;
            if (!read_hex4(cp)) return false;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') {
                    // Tells input that ends here, possibly after a single backslash, from input
                    // that goes on with something other than a second escape.
                    if (p_ >= end_ || (p_[0] == '\\' && end_ - p_ < 2)) return fail_here("unexpected end of hex escape");
                    return fail_here("lone leading surrogate in hex escape");
                }
                p_ += 2;
                std::uint32_t low;
                if (!read_hex4(low)) return false;
                if (low < 0xDC00 || low > 0xDFFF) return fail_here("lone leading surrogate in hex escape");
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                // A trailing surrogate with no leading one before it stands for no character.
                return fail_here("invalid unicode code point");
            }
            if (s) append_utf8(*s, cp);
            // The character is already appended; falling through would add `plain`, which is still
            // a zero byte.
            continue;
        }
        default:
            return fail_here("invalid escape");
        }
        if (s) s->push_back(plain);
    }
}

// The cursor must stand at a minus sign or a digit, which the callers check. Without `convert`
// only the grammar is checked and only `text` is filled in.
bool Reader::scan_number(Number& out, bool convert) {
    const char* start = p_;
    bool negative = false;
    if (*p_ == '-') {
        negative = true;
        ++p_;
        if (p_ >= end_) return fail_here("EOF while parsing a value");
    }
    if (*p_ < '0' || *p_ > '9') {
        ++p_;
        return fail_here("invalid number");
    }
    std::uint64_t value = 0;
    bool overflow = false;
    if (*p_ == '0') {
        ++p_;
        // JSON allows no leading zeros: "0" and "0.5" pass, "01" does not.
        if (p_ < end_ && *p_ >= '0' && *p_ <= '9') {
            ++p_;
            return fail_here("invalid number");
        }
    } else {
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9') {
            const auto d = static_cast<std::uint64_t>(*p_ - '0');
            // Tests before multiplying, so that nothing wraps. With value 1844674407370955161 a
            // further 5 just fits, giving the largest 64-bit number, while a 6 sets the flag. The
            // digits are still passed over, because the token must be read to its end.
            if (value > (UINT64_MAX - d) / 10) overflow = true;
            else value = value * 10 + d;
            ++p_;
        }
    }
    bool floating = false;
    if (p_ < end_ && *p_ == '.') {
        floating = true;
        ++p_;
        if (p_ >= end_) return fail_here("EOF while parsing a value");
        if (*p_ < '0' || *p_ > '9') {
            ++p_;
            return fail_here("invalid number");
        }
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
        floating = true;
        ++p_;
        if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
        if (p_ >= end_) return fail_here("EOF while parsing a value");
        if (*p_ < '0' || *p_ > '9') {
            ++p_;
            return fail_here("invalid number");
        }
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
    }
    // The token exactly as written, sign included, viewed in the input; describe_number() shows it
    // in messages.
    out.text = std::string_view(start, static_cast<std::size_t>(p_ - start));
    if (!convert) return true;
    if (!floating && !overflow) {
        if (!negative) {
            out.kind = Number::Kind::unsigned_integer;
            out.u = value;
            return true;
        }
        // "-0" is a float, as it is for the server's own JSON writer.
        if (value != 0 && value <= static_cast<std::uint64_t>(INT64_MAX) + 1) {
            out.kind = Number::Kind::negative_integer;
            // The magnitude 9223372036854775808 has no positive int64_t form to negate, so the
            // smallest value is named directly.
            out.i = value == static_cast<std::uint64_t>(INT64_MAX) + 1 ? INT64_MIN : -static_cast<std::int64_t>(value);
            return true;
        }
    }
    // Reached by numbers with a fraction or exponent, by integers beyond 64 bits and by "-0". All
    // of them carry their value in `f`, so readers must take it from there for both kinds.
    if (!floating) out.kind = Number::Kind::big_integer;
    else out.kind = Number::Kind::floating;
    double d = 0;
    const auto [ptr, ec] = std::from_chars(start, p_, d);
    (void)ptr;
    // from_chars reports both directions with the same code and leaves d alone. "1e-400" has order
    // -400 and becomes zero with its sign kept; "1e400" has order 400 and fails.
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero, however the number is written; overflow is an error.
        if (order_of_magnitude(start, p_) < 0) d = negative ? -0.0 : 0.0;
        else return fail_here("number out of range");
    } else if (ec != std::errc{}) {
        return fail_here("invalid number");
    }
    out.f = d;
    return true;
}

bool Reader::read_number(Number& out) {
    const int c = peek();
    if (c != '-' && (c < '0' || c > '9')) return fail_invalid_type("a number");
    return scan_number(out);
}

bool Reader::read_double(double& out) {
    const int c = peek();
    if (c != '-' && (c < '0' || c > '9')) return fail_invalid_type("f64");
    Number n;
    if (!scan_number(n)) return false;
    switch (n.kind) {
    // Integers beyond 2^53 are rounded to the nearest double: 9007199254740993 becomes
    // 9007199254740992.
    case Number::Kind::unsigned_integer: out = static_cast<double>(n.u); break;
    case Number::Kind::negative_integer: out = static_cast<double>(n.i); break;
    default: out = n.f; break;
    }
    return true;
}

// Each open container takes one from the budget, and leave() is called at its closing bracket. The
// test for zero comes after the subtraction, so a budget of 3 allows two levels and fails at the
// third.
bool Reader::enter() {
    if (--depth_budget_ == 0) return fail_here("recursion limit exceeded");
    return true;
}

// Steps over the opening bracket without looking at it; the caller must have seen it with peek().
bool Reader::begin_object() {
    ++p_;
    return enter();
}

bool Reader::begin_array() {
    ++p_;
    return enter();
}

// Start with `first` true and pass the same variable each time. True with `done` set means that
// the closing brace has been consumed; true without it means `key` is set, and colon() and the
// value must be read before the next call. The key is a view with the same short life as in
// read_string_view().
bool Reader::next_key(bool& first, bool& done, std::string_view& key) {
    int c = peek();
    if (c == '}') {
        ++p_;
        leave();
        done = true;
        return true;
    }
    if (c == -1) return fail_at_peek("EOF while parsing an object");
    if (!first) {
        if (c != ',') return fail_at_peek("expected `,` or `}`");
        ++p_;
        c = peek();
        // Has to be caught here: the test at the top accepts a closing brace, as "{}" needs, and
        // would let one through after a comma too.
        if (c == '}') return fail_at_peek("trailing comma");
        if (c == -1) return fail_at_peek("EOF while parsing an object");
    }
    first = false;
    done = false;
    if (c != '"') return fail_at_peek("key must be a string");
    return scan_string(nullptr, &key);
}

bool Reader::colon() {
    const int c = peek();
    if (c == ':') {
        ++p_;
        return true;
    }
    if (c == -1) return fail_at_peek("EOF while parsing an object");
    return fail_at_peek("expected `:`");
}

// Works like next_key() for arrays: true without `done` means the cursor is ready for a value,
// which the caller must read before calling again. Input that ends after a comma is left for that
// value's reader to report.
bool Reader::next_element(bool& first, bool& done) {
    int c = peek();
    if (c == ']') {
        ++p_;
        leave();
        done = true;
        return true;
    }
    if (c == -1) return fail_at_peek("EOF while parsing a list");
    if (!first) {
        if (c != ',') return fail_at_peek("expected `,` or `]`");
        ++p_;
        if (peek() == ']') return fail_at_peek("trailing comma");
    }
    first = false;
    done = false;
    return true;
}

// Closes an array whose elements the caller has read by a fixed count. If two were wanted,
// "[1,2,3]" fails with trailing characters at the 3, and "[1,2,]" with a trailing comma.
bool Reader::end_fixed_array() {
    const int c = peek();
    if (c == ']') {
        ++p_;
        leave();
        return true;
    }
    if (c == -1) return fail_at_peek("EOF while parsing a list");
    if (c == ',') {
        ++p_;
        if (peek() == ']') return fail_at_peek("trailing comma");
    }
    return fail_at_peek("trailing characters");
}

// Iterative, so that deep input cannot exhaust the stack; skipped values do not count
// against the nesting limit.
bool Reader::skip_value(bool counted) {
    // One byte for each open container, so depth costs heap memory rather than stack. The outer
    // loop stands before a value and the inner one behind a value. For "[1,{}]": the bracket is
    // pushed, 1 is passed, the comma leads back to the outer loop, "{}" is complete at once, and
    // the last bracket empties the list and ends the skip.
    std::string open;  // the brackets we are inside
    for (;;) {
        // a value
        int c = peek();
        switch (c) {
        case '{':
            ++p_;
            // With `counted` set, skipped containers draw on the same nesting budget as those that
            // are read, and each must give its share back on closing.
            if (counted && !enter()) return false;
            c = peek();
            if (c == '}') {
                ++p_;
                if (counted) leave();
                break;
            }
            if (c == -1) return fail_at_peek("EOF while parsing an object");
            if (c != '"') return fail_at_peek("key must be a string");
            if (!scan_string(nullptr, nullptr) || !colon()) return false;
            open.push_back('{');
            // Goes straight to the first member's value. A `break` from the switch means instead
            // that a value is complete.
            continue;
        case '[':
            ++p_;
            if (counted && !enter()) return false;
            c = peek();
            if (c == ']') {
                ++p_;
                if (counted) leave();
                break;
            }
            if (c == -1) return fail_at_peek("EOF while parsing a list");
            open.push_back('[');
            continue;
        case '"':
            if (!scan_string(nullptr, nullptr)) return false;
            break;
        case 'n':
            ++p_;
            if (!expect_ident("ull")) return false;
            break;
        case 't':
            ++p_;
            if (!expect_ident("rue")) return false;
            break;
        case 'f':
            ++p_;
            if (!expect_ident("alse")) return false;
            break;
        case -1:
            return fail_at_peek("EOF while parsing a value");
        default: {
            if (c != '-' && (c < '0' || c > '9')) return fail_at_peek("expected value");
            Number n;
            // Without conversion the size does not matter, so a skipped 1e400 passes where reading
            // it would fail.
            if (!scan_number(n, false)) return false;
        }
        }
        // after a value: close what is complete, or go on to the next member
        for (;;) {
            if (open.empty()) return true;
            c = peek();
            if (open.back() == '[') {
                if (c == ']') {
                    ++p_;
                    open.pop_back();
                    if (counted) leave();
                    // The container just closed is itself a complete value, so its parent is
                    // looked at next.
                    continue;
                }
                if (c == -1) return fail_at_peek("EOF while parsing a list");
                if (c != ',') return fail_at_peek("expected `,` or `]`");
                ++p_;
                if (peek() == ']') return fail_at_peek("trailing comma");
                break;
            }
            if (c == '}') {
                ++p_;
                open.pop_back();
                if (counted) leave();
                continue;
            }
            if (c == -1) return fail_at_peek("EOF while parsing an object");
            if (c != ',') return fail_at_peek("expected `,` or `}`");
            ++p_;
            c = peek();
            if (c == '}') return fail_at_peek("trailing comma");
            if (c == -1) return fail_at_peek("EOF while parsing an object");
            if (c != '"') return fail_at_peek("key must be a string");
            if (!scan_string(nullptr, nullptr) || !colon()) return false;
            break;
        }
    }
}

bool Reader::read_json(Json& out) {
    if (failed_) return false;
    return read_json_at(out);
}

// For callers that need an object at the top; values inside it may be of whatever type.
bool Reader::read_json_object(Json& out) {
    if (peek() != '{') return fail_invalid_type("a map");
    return read_json_at(out);
}

// Calls itself once for each nesting level. Every level goes through begin_object() or
// begin_array(), so the budget bounds the stack. On failure `out` may hold the part read so far.
bool Reader::read_json_at(Json& out) {
    const int c = peek();
    switch (c) {
    case '{': {
        begin_object();
        if (failed_) return false;
        out = Json::object();
        std::unique_ptr<std::unordered_map<std::string, std::size_t>> index;
        bool first = true;
        for (;;) {
            bool done = false;
            std::string_view key;
            if (!next_key(first, done, key)) return false;
            if (done) return true;
            // Copied at once, because reading the value can overwrite the scratch text that the
            // key may point into.
            std::string name(key);
            if (!colon()) return false;
            Json value;
            if (!read_json_at(value)) return false;
            // A repeated name keeps its first place and takes the later value. Large
            // objects get an index so that reading them stays linear.
            auto& members = out.get_ref<Json::object_t&>();
            // Its keys are const, so a growing member list copies them: start with room.
            if (members.empty()) members.reserve(8);
            // Up to 32 members a plain search is used: {"a":1,"b":2,"a":3} gives a = 3, then b =
            // 2. The next member after that builds the index once, from names that are already
            // unique, and later ones go through it.
            if (!index && members.size() < 32) {
                auto it = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == name; });
                if (it != members.end()) it->second = std::move(value);
                else members.emplace_back(std::move(name), std::move(value));
                continue;
            }
            if (!index) {
                index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
                for (std::size_t i = 0; i < members.size(); ++i) index->emplace(members.begin()[static_cast<std::ptrdiff_t>(i)].first, i);
            }
            // The member count is the place a new entry will take, so it has to be read before the
            // append. The name is copied into the index here, which leaves the original free to be
            // moved into the list.
            const auto [it, added] = index->try_emplace(name, members.size());
            if (added) members.emplace_back(std::move(name), std::move(value));
            else members.begin()[static_cast<std::ptrdiff_t>(it->second)].second = std::move(value);
        }
    }
    case '[': {
        begin_array();
        if (failed_) return false;
        out = Json::array();
        bool first = true;
        for (;;) {
            bool done = false;
            if (!next_element(first, done)) return false;
            if (done) return true;
            Json value;
            if (!read_json_at(value)) return false;
            out.push_back(std::move(value));
        }
    }
    case '"': {
        std::string s;
        if (!scan_string(&s, nullptr)) return false;
        out = std::move(s);
        return true;
    }
    case 'n':
        ++p_;
        out = nullptr;
        return expect_ident("ull");
    case 't':
    case 'f': {
        bool b = false;
        if (!read_bool(b)) return false;
        out = b;
        return true;
    }
    case -1:
        return fail_at_peek("EOF while parsing a value");
    default: {
        if (c != '-' && (c < '0' || c > '9')) return fail_at_peek("expected value");
        Number n;
        if (!scan_number(n)) return false;
        switch (n.kind) {
        case Number::Kind::unsigned_integer: out = n.u; break;
        case Number::Kind::negative_integer: out = n.i; break;
        // Integers too large for 64 bits end up here as well and are stored as the nearest double.
        default: out = n.f; break;
        }
        return true;
    }
    }
}

// Quotes the number as it was written, so 1.50 stays "1.50" in the message.
std::string describe_number(const Number& n) {
    std::string s = n.kind == Number::Kind::floating ? "floating point `" : "integer `";
    s.append(n.text).push_back('`');
    return s;
}

// Makes text printable for error messages: quotes, backslashes and control bytes are escaped,
// while bytes from 0x80 up pass unchanged, so UTF-8 text stays readable.
std::string describe_string(std::string_view text) {
    std::string s = "string \"";
    for (const char c : text) {
        switch (c) {
        case '"': s += "\\\""; break;
        case '\\': s += "\\\\"; break;
        case '\n': s += "\\n"; break;
        case '\r': s += "\\r"; break;
        case '\t': s += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char hex[] = "0123456789abcdef";
                s += "\\u{";
                if (c >= 0x10) s.push_back('1');
                s.push_back(hex[c & 0xF]);
                s.push_back('}');
            } else {
                s.push_back(c);
            }
        }
    }
    s.push_back('"');
    return s;
}

}  // namespace morvane_api::json
