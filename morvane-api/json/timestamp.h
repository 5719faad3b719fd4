#pragma once

// Time stamps as the server sends them: RFC 3339 text with a UTC offset, held as an
// instant in UTC. Seconds and nanoseconds are kept apart because int64 nanoseconds
// since the epoch do not reach the year 9999.

#include <chrono>
#include <compare>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include <date/date.h>

namespace morvane_api::json {

// An instant in UTC.
struct Timestamp {
    date::sys_seconds seconds{};   // whole seconds since the epoch
    std::uint32_t nanos = 0;       // 0..999'999'999, always forward from `seconds`

    auto operator<=>(const Timestamp&) const = default;

    static Timestamp from_sys_time(std::chrono::sys_time<std::chrono::nanoseconds> t);
};

// Reads "YYYY-MM-DD", one of "T", "t" or " ", "hh:mm:ss" with an optional fraction
// of any length (digits past nanoseconds are dropped), optional whitespace, then "Z",
// "z", "+hh:mm", "-hh:mm", "+hhmm", "-hhmm" or "UTC" in any case, then optional
// whitespace. A leap second ":60" reads as the last nanosecond of its minute.
//
// The error is the message alone; the first fault from the left decides it:
//   "premature end of input"        the text stops inside the date, time or offset
//   "input contains invalid characters"  something else stands where a digit,
//                                    separator or offset belongs
//   "input is out of range"         a field beyond its limits: month 13, day 32,
//                                    hour 24, minute 60, second 61, offset hours >= 24
//                                    or offset minutes >= 60
//   "no possible date and time matching input"  a day the month lacks (2023-02-29)
//   "input is not enough for unique date and time"  no offset
//   "trailing input"                anything but whitespace after the offset
std::expected<Timestamp, std::string> parse_timestamp(std::string_view text);

// RFC 3339 in UTC: "2026-01-02T03:04:05Z"; a fraction of 3, 6 or 9 digits (the
// shortest that is exact) only when nanos != 0. Years outside 0000..9999, which an
// offset can reach from the edges, are written signed ("+10000", "-0001").
std::string format_timestamp(const Timestamp& t);

}  // namespace morvane_api::json
