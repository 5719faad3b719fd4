#pragma once

// The texts the invites section writes from the invite tree: the chain of inviters,
// the joining date, where players with no inviter came from, the active share below a
// player, and the section's figures. Pure; the page turns them into rows (invites.cpp).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/types/invite_summary.h"
#include "morvane-api/types/invite_tree.h"
#include "morvane-api/types/invite_tree_records.h"
#include "morvane/admin/tiles.h"

namespace morvane::admin::invites {

using morvane_api::invites::InviteNode;

// A place lists this many invited players until the operator asks for all.
inline constexpr std::size_t SHOWN_INVITED = 30;

// The names joined with " › "; empty for an empty list.
std::string chain(std::span<const InviteNode> path);

// "3 December 2026" from a joining time; the text itself when it holds no date.
std::string joined(std::string_view joined_at);

// The label of a way of coming: "Direct", "Asked on morvane", "Inviter deleted", or
// the text itself.
std::string origin(std::string_view came_from);

// active_below of total as a whole percent; the dash when nobody is below.
std::string active_share(const InviteNode& node);

// The three figures over the tree: players, players with no inviter, the deepest
// generation.
std::vector<Tile> tiles(const morvane_api::invites::InviteSummary& summary);

// One bar of the generations card.
struct GenerationBar {
    std::string label;  // "Generation 2"
    float width = 2;    // px of the 420 px track
    std::string players;
};
inline constexpr float GENERATION_TRACK = 420;
std::vector<GenerationBar> generation_bars(const morvane_api::invites::InviteSummary& summary);

// The seven labelled facts of the open place's player.
struct Fact {
    std::string value;
    std::string label;
};
std::vector<Fact> facts(const InviteNode& player);

}  // namespace morvane::admin::invites
