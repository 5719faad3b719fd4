#include "morvane/admin/social.h"

#include "morvane/admin/loaded_rows.h"
#include "morvane/admin/numbers.h"
#include "morvane/admin/section_parts.h"

namespace morvane::admin::social {

namespace {
using Day = morvane_api::activity::SocialDay;
std::string say(std::string_view key, std::initializer_list<texts::Named> values = {}) {
    return texts::translate(key, values);
}
std::uint64_t chat(const Day& d) { return parts::add(parts::add(d.game_chat, d.friend_chat), d.group_chat); }
}  // namespace

Blocks section(const std::optional<morvane_api::activity::SocialActivity>& record) {
    if (!record || record->days.empty()) return {};
    const auto& s = *record;
    const auto& today = s.days.back();
    const auto in_30 = [&](auto pick) { return counted_text("admin.social.in_30_days", parts::sum(s.days, pick)); };
    const auto friends = [](const Day& d) { return d.friends; };
    const auto reactions = [](const Day& d) { return d.reactions; };
    const std::string size = s.now.median_group_size ? decimal_text(*s.now.median_group_size) : std::string(DASH);

    Blocks out;
    out.push_back(parts::title("admin.social.title"));
    out.push_back(TilesBlock{{
        sourced_tile("admin-social-friendships", "admin.social.friendships.source",
                     tile(count_text(s.now.friendships), say("admin.social.friendships"),
                          say("admin.social.friend_share", {{"share", percent(s.now.friend_share)}}))),
        sourced_tile("admin-social-friends-today", "admin.social.friends.source",
                     tile(count_text(today.friends), say("admin.social.friends_today"), in_30(friends))),
        sourced_tile("admin-social-groups", "admin.social.groups.source",
                     tile(count_text(s.now.groups), say("admin.social.groups"),
                          say("admin.social.group_size", {{"size", size}}))),
        sourced_tile("admin-social-chat-today", "admin.social.chat.source",
                     tile(count_text(chat(today)), say("admin.social.chat_today"), in_30(chat))),
        sourced_tile("admin-social-reactions-today", "admin.social.reactions.source",
                     tile(count_text(today.reactions), say("admin.social.reactions_today"), in_30(reactions))),
    }});
    std::vector<Chart> list;
    list.push_back(parts::day_chart("admin.social.chart.friends", say("admin.social.friends.source"), s.days, friends));
    list.push_back(parts::day_chart("admin.social.chart.game_chat", say("admin.social.game_chat.source"), s.days,
                                    [](const Day& d) { return d.game_chat; }));
    list.push_back(parts::day_chart("admin.social.chart.friend_group_chat", say("admin.social.friend_group_chat.source"),
                                    s.days, [](const Day& d) { return parts::add(d.friend_chat, d.group_chat); }));
    list.push_back(parts::day_chart("admin.social.chart.reactions", say("admin.social.reactions.source"), s.days,
                                    reactions));
    out.push_back(ChartsBlock{charts(std::move(list), day_labels(s.days), DAY_PLOT)});
    return out;
}

}  // namespace morvane::admin::social
