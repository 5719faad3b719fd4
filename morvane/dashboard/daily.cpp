#include "morvane/dashboard/daily.h"

#include <sstream>

#include <date/date.h>

#include "morvane/chats/chat.h"
#include "morvane/texts/app_texts.h"

namespace morvane::daily {

namespace {

std::optional<date::year_month_day> parse(std::string_view day) {
    std::istringstream in{std::string(day)};
    date::year_month_day ymd{};
    in >> date::parse("%Y-%m-%d", ymd);
    if (in.fail() || in.peek() != std::char_traits<char>::eof() || !ymd.ok()) return std::nullopt;
    return ymd;
}

std::string format(date::year_month_day ymd) { return date::format("%Y-%m-%d", ymd); }

}  // namespace

std::string today(const morvane_api::json::Timestamp& now) {
    return format(date::year_month_day{date::floor<date::days>(now.seconds)});
}

std::optional<std::string> step(std::string_view day, std::int64_t days) {
    const auto ymd = parse(day);
    // Only the fixed-width form: "2026-1-5" would not order with the others as text.
    if (!ymd || day.size() != 10) return std::nullopt;
    // Years 0 to 9999 are the ones the four-digit form can write.
    constexpr std::int64_t first = -719468;  // 0000-01-01 in days since 1970-01-01
    constexpr std::int64_t last = 2932896;   // 9999-12-31
    const std::int64_t from = date::sys_days{*ymd}.time_since_epoch().count();
    if ((days > 0 && days > last - from) || (days < 0 && days < first - from)) return std::nullopt;
    return format(date::year_month_day{date::sys_days{date::days{from + days}}});
}

std::string label(std::string_view day) {
    const auto ymd = parse(day);
    if (!ymd) return std::string(day);
    // Noon UTC, so that the day reads the same in every zone.
    const morvane_api::json::Timestamp noon{date::sys_days{*ymd} + std::chrono::hours{12}, 0};
    return chat::day_in(noon, chat::Zone::utc());
}

std::string game_words(std::string_view day) { return texts::translate("daily.game", {{"day", label(day)}}); }

std::string today_button(std::string_view day) { return texts::translate("daily.today", {{"day", label(day)}}); }

}  // namespace morvane::daily
