/*
 * Works out names, notices and choices for a group from its arguments alone, keeping no state
 * between calls. Membership lines are merged into the held ones first and worded afterwards, from
 * player names the caller has already looked up. Adding and renaming use addable and new_name on
 * their own.
 */
#include "morvane/chat_panes/groups.h"

#include <algorithm>
#include <tuple>

#include "morvane/chats/unicode.h"
#include "morvane/texts/app_texts.h"

namespace morvane::groups {

namespace types = morvane_api::types;

std::string name_of(const Group& group, const Friends& friends, std::string_view id) {
    // An empty id is a deleted account, even where a member's id is empty too.
    if (id.empty()) return texts::translate("players.deleted");
    // Members are searched before friends, so the group's own record wins when both hold the id; a
    // friend who has left the group still gets a name.
    for (const auto& m : group.members)
        if (m.id == id) return m.name;
    for (const auto& [friend_id, name] : friends)
        if (friend_id == id) return name;
    return texts::translate("groups.someone");
}

std::vector<ChatLine> merged_lines(std::vector<ChatLine> held, const std::vector<ChatLine>& fresh) {
    // The search covers lines added earlier in this loop, so one that occurs twice in fresh is
    // added once.
    for (const auto& line : fresh)
        if (std::ranges::find(held, line) == held.end()) held.push_back(line);
    std::ranges::stable_sort(held, [](const ChatLine& a, const ChatLine& b) {
        return std::tie(a.after, a.at) < std::tie(b.after, b.at);
    });
    return held;
}

std::optional<std::string> line_text_with(const ChatLine& line, std::string by, std::string player) {
    switch (line.kind) {
        case types::ChatLineKind::Added:
            return texts::translate("groups.line.added", {{"by", by}, {"name", player}});
        case types::ChatLineKind::Left:
            return texts::translate("groups.line.left", {{"name", by}});
        case types::ChatLineKind::Renamed:
            // An empty name is a rename too, worded apart because the usual sentence would end in
            // nothing.
            if (line.name.empty()) return texts::translate("groups.line.unnamed", {{"by", by}});
            return texts::translate("groups.line.renamed", {{"by", by}, {"name", line.name}});
        case types::ChatLineKind::Other:
            break;
    }
    return std::nullopt;
}

Friends addable(const Friends& friends, const Group& group) {
    Friends out;
    for (const auto& f : friends)
        if (std::ranges::none_of(group.members, [&](const auto& m) { return m.id == f.first; })) out.push_back(f);
    return out;
}

std::string new_name(std::string_view typed) {
    const std::string_view name = chat::unicode::trimmed(typed);
    std::size_t at = 0;
    // Each round takes one byte and runs on to the next boundary, so a two-byte "é" counts once
    // and is not split.
    for (std::size_t n = 0; at < name.size() && n < MOST_NAME_CHARACTERS; ++n) {
        ++at;
        while (at < name.size() && !chat::unicode::boundary(name, at)) ++at;
    }
    return std::string(name.substr(0, at));
}

}  // namespace morvane::groups
