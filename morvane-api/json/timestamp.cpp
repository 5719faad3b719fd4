/*
 * Turns time stamp text into a UTC instant and writes it back. The parser moves one cursor from
 * left to right; each step either advances it or records a fault and returns false, and the parser
 * then stops and turns that fault into its message. Range checks sit between the steps, so the
 * order of the code decides which fault is reported. The writer derives date and time of day from
 * the stored seconds alone and adds the nanoseconds as a fraction.
 */
#include "morvane-api/json/timestamp.h"

#include <array>

// Hand-written scanner: this runs for every time stamp of every response, so no
// streams, no locale and no allocation unless the text is refused.

namespace morvane_api::json {

namespace {

enum class Fault { out_of_range, impossible, not_enough, invalid, too_short, too_long };

std::unexpected<std::string> refuse(Fault fault) {
    switch (fault) {
    case Fault::out_of_range: return std::unexpected<std::string>("input is out of range");
    case Fault::impossible:
        return std::unexpected<std::string>("no possible date and time matching input");
    case Fault::not_enough:
        return std::unexpected<std::string>("input is not enough for unique date and time");
    case Fault::invalid: return std::unexpected<std::string>("input contains invalid characters");
    case Fault::too_short: return std::unexpected<std::string>("premature end of input");
    case Fault::too_long: break;
    }
    return std::unexpected<std::string>("trailing input");
}

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// A cursor over text it does not own, so the text must outlive it. After a step returns false,
// fault() holds the reason, except for take, which records none.
class Scanner {
public:
    explicit Scanner(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    Fault fault() const { return fault_; }
    bool at_end() const { return p_ == end_; }
    // Neither peek nor advance checks the end; callers must have ruled out at_end() first.
    char peek() const { return *p_; }
    void advance() { ++p_; }

    bool fail(Fault f) {
        fault_ = f;
        return false;
    }

    // Exactly `width` digits.
    bool number(int width, int& out) {
        // Signs and spaces are refused, since each character must be a digit. The widths used here
        // are 2 and 4, so the int cannot overflow.
        out = 0;
        for (int i = 0; i < width; ++i) {
            if (at_end()) return fail(Fault::too_short);
            if (!is_digit(*p_)) return fail(Fault::invalid);
            out = out * 10 + (*p_++ - '0');
        }
        return true;
    }

    // The next byte, compared without letter case.
    bool expect(char wanted) {
        if (at_end()) return fail(Fault::too_short);
        // Only the text is lowered, so `wanted` must be given in lower case; an upper-case letter
        // would match nothing.
        if (lower(*p_) != wanted) return fail(Fault::invalid);
        ++p_;
        return true;
    }

    bool take(char wanted) {
        // For optional characters: a mismatch leaves the cursor where it was and sets no fault.
        if (at_end() || *p_ != wanted) return false;
        ++p_;
        return true;
    }

    void skip_space() {
        while (p_ != end_ && is_space(*p_)) ++p_;
    }

    // Digits after the decimal point: at least one, any number, kept to nanoseconds.
    bool fraction(std::uint32_t& nanos) {
        // Indexed by the number of digits kept: ".5" keeps one digit, and 5 * 100'000'000 gives
        // 500'000'000 nanoseconds.
        static constexpr std::array<std::uint32_t, 10> scale{
            1'000'000'000, 100'000'000, 10'000'000, 1'000'000, 100'000, 10'000, 1'000, 100, 10, 1};
        if (at_end()) return fail(Fault::too_short);
        if (!is_digit(*p_)) return fail(Fault::invalid);
        std::uint32_t value = 0;
        int kept = 0;
        for (; p_ != end_ && is_digit(*p_); ++p_) {
            // Digits after the ninth are passed over without rounding, which also keeps `value`
            // within 32 bits.
            if (kept < 9) {
                value = value * 10 + static_cast<std::uint32_t>(*p_ - '0');
                ++kept;
            }
        }
        nanos = value * scale[kept];
        return true;
    }

private:
    const char* p_;
    const char* end_;
    Fault fault_ = Fault::invalid;
};

char* put_digits(char* p, unsigned value, int width) {
    // Filled from the right and padded with zeros: 7 at width 2 gives "07". Digits that do not fit
    // the width are lost, so the caller must choose it wide enough.
    for (int i = width - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return p + width;
}

}  // namespace

Timestamp Timestamp::from_sys_time(std::chrono::sys_time<std::chrono::nanoseconds> t) {
    // Rounding down keeps the remainder from going negative before 1970: one nanosecond before the
    // epoch becomes second -1 with 999'999'999 nanoseconds.
    const auto whole = std::chrono::floor<std::chrono::seconds>(t);
    return {whole, static_cast<std::uint32_t>((t - whole).count())};
}

std::expected<Timestamp, std::string> parse_timestamp(std::string_view text) {
    Scanner s{text};
    int year = 0, month = 0, day = 0;
    if (!s.number(4, year) || !s.expect('-') || !s.number(2, month)) return refuse(s.fault());
    // Checked before the next separator is read, so "2023-13" is out of range and not a premature
    // end.
    if (month < 1 || month > 12) return refuse(Fault::out_of_range);
    if (!s.expect('-') || !s.number(2, day)) return refuse(s.fault());
    if (day < 1 || day > 31) return refuse(Fault::out_of_range);
    const date::year_month_day ymd{date::year{year}, date::month{static_cast<unsigned>(month)},
                                   date::day{static_cast<unsigned>(day)}};
    // Needs all three parts together: day 31 passes the range check, but 2023-04-31 fails here.
    if (!ymd.ok()) return refuse(Fault::impossible);

    if (s.at_end()) return refuse(Fault::too_short);
    if (const char sep = s.peek(); sep != 'T' && sep != 't' && sep != ' ')
        return refuse(Fault::invalid);
    s.advance();

    int hour = 0, minute = 0, second = 0;
    if (!s.number(2, hour)) return refuse(s.fault());
    if (hour > 23) return refuse(Fault::out_of_range);
    if (!s.expect(':') || !s.number(2, minute)) return refuse(s.fault());
    if (minute > 59) return refuse(Fault::out_of_range);
    if (!s.expect(':') || !s.number(2, second)) return refuse(s.fault());
    if (second > 60) return refuse(Fault::out_of_range);
    std::uint32_t nanos = 0;
    // Without a point the nanoseconds stay 0; with one, at least one digit must follow.
    if (s.take('.') && !s.fraction(nanos)) return refuse(s.fault());

    s.skip_space();
    if (s.at_end()) return refuse(Fault::not_enough);
    std::chrono::minutes offset{0};
    switch (s.peek()) {
    case 'Z':
    case 'z': s.advance(); break;
    case 'U':
    case 'u':
        s.advance();
        if (!s.expect('t') || !s.expect('c')) return refuse(s.fault());
        break;
    case '+':
    case '-': {
        // The sign has to be noted before the cursor leaves it.
        const bool behind = s.peek() == '-';
        s.advance();
        int oh = 0, om = 0;
        if (!s.number(2, oh)) return refuse(s.fault());
        if (oh > 23) return refuse(Fault::out_of_range);
        // The result is ignored because the colon is optional: "+05:30" and "+0530" read alike.
        s.take(':');
        if (!s.number(2, om)) return refuse(s.fault());
        if (om > 59) return refuse(Fault::out_of_range);
        offset = std::chrono::hours{oh} + std::chrono::minutes{om};
        // Negated only once hours and minutes are joined, so "-05:30" is -330 minutes and not
        // -270.
        if (behind) offset = -offset;
        break;
    }
    default: return refuse(Fault::invalid);
    }
    s.skip_space();
    if (!s.at_end()) return refuse(Fault::too_long);

    // There is no room for a 61st second: a leap second becomes the last instant
    // of its minute, so it still sorts after everything in second 59.
    if (second == 60) {
        second = 59;
        nanos = 999'999'999;
    }
    // Subtracting the offset gives UTC: 10:00 at +02:00 becomes 08:00. The sum is a count of
    // seconds, so crossing midnight or a year needs no special case.
    const auto local = date::sys_days{ymd} + std::chrono::hours{hour} +
                       std::chrono::minutes{minute} + std::chrono::seconds{second};
    return Timestamp{local - offset, nanos};
}

std::string format_timestamp(const Timestamp& t) {
    // Rounded down so that the time of day is never negative: second -1 gives 1969-12-31 and
    // 86399, written as 23:59:59.
    const auto days = std::chrono::floor<date::days>(t.seconds);
    const date::year_month_day ymd{days};
    const auto in_day = (t.seconds - days).count();  // 0..86399

    // The longest text has 32 characters: a sign, a five-digit year, and 26 for the rest with nine
    // fraction digits.
    char buf[40];
    char* p = buf;
    int year = static_cast<int>(ymd.year());
    if (year < 0) {
        *p++ = '-';
        year = -year;
    } else if (year > 9999) {
        *p++ = '+';
    }
    int width = 4;
    // Widens the field by one for each digit past the fourth: 10000 gets width 5, while 33 stays
    // at 4 and is written "0033".
    for (int y = year; y >= 10000; y /= 10) ++width;
    p = put_digits(p, static_cast<unsigned>(year), width);
    *p++ = '-';
    p = put_digits(p, static_cast<unsigned>(ymd.month()), 2);
    *p++ = '-';
    p = put_digits(p, static_cast<unsigned>(ymd.day()), 2);
    *p++ = 'T';
    p = put_digits(p, static_cast<unsigned>(in_day / 3600), 2);
    *p++ = ':';
    p = put_digits(p, static_cast<unsigned>(in_day / 60 % 60), 2);
    *p++ = ':';
    p = put_digits(p, static_cast<unsigned>(in_day % 60), 2);
    if (t.nanos != 0) {
        *p++ = '.';
        // Tried from the shortest form up: 500'000'000 is written ".500", 1'000 as ".000001" and
        // 1'500 as ".000001500".
        if (t.nanos % 1'000'000 == 0)
            p = put_digits(p, t.nanos / 1'000'000, 3);
        else if (t.nanos % 1'000 == 0)
            p = put_digits(p, t.nanos / 1'000, 6);
        else
            p = put_digits(p, t.nanos, 9);
    }
    *p++ = 'Z';
    return std::string(buf, p);
}

}  // namespace morvane_api::json
