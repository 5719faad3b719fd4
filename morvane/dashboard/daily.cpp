#include "morvane/dashboard/daily.h"

#include <sstream>

#include <date/date.h>

#include "morvane/chats/chat.h"
#include "morvane/texts/app_texts.h"

namespace morvane::daily {

std::string label(std::string_view day) {
    std::istringstream in{std::string(day)};
    date::year_month_day ymd{};
    in >> date::parse("%Y-%m-%d", ymd);
    if (in.fail() || in.peek() != std::char_traits<char>::eof() || !ymd.ok()) return std::string(day);
    // Noon UTC, so that the day reads the same in every zone.
    const morvane_api::json::Timestamp noon{date::sys_days{ymd} + std::chrono::hours{12}, 0};
    return chat::day_in(noon, chat::Zone::utc());
}

std::string game_words(std::string_view day) { return texts::translate("daily.game", {{"day", label(day)}}); }

}  // namespace morvane::daily
