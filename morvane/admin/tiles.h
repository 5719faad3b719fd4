#pragma once

// Small shared pieces of the admin page: the day label, the count with its dash, the
// figure tile, the stacked bar of game outcomes and the game-type pills. The bar
// column and the table line are pure layout (AdminBar.qml, AdminLine.qml).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/types/service_statistics_records.h"
#include "morvane-kit/ui/colours.h"

namespace morvane::admin {

struct Known;

// "5 December" for 2026-12-05 (Portuguese "5 de dezembro"); any text that is not
// exactly three numbers with a month of 1 to 12 comes back unchanged.
std::string day(std::string_view text);

// The count, or the dash when hidden.
std::string count(std::uint64_t count, bool hidden);

// A figure card: the value large, the label muted, and an optional note under it. A
// figure is the same without card or note.
struct Tile {
    std::string value;
    std::string label;
    std::optional<std::string> note;
};
Tile tile(std::string value, std::string label, std::optional<std::string> note = std::nullopt);

// A segment of the stacked bar: its share of the width and its colour.
struct Segment {
    float width = 0;  // fraction of the bar
    std::uint32_t rgb = 0;
    bool operator==(const Segment&) const = default;
};
struct Stack {
    std::vector<Segment> segments;  // finished, claimed, stalled, still going; empty ones left out
    std::uint32_t track = 0;
    float height = 10;
    float radius = 5;
};
Stack stack(const morvane_api::types::GamesStarted& games, const std::array<std::uint32_t, 4>& colours,
            std::uint32_t track, float height);

// A pill: its text and colour.
struct Tag {
    std::string text;
    std::uint32_t rgb = 0;
    bool operator==(const Tag&) const = default;
};
// Beta first, then single-player.
std::vector<Tag> tags(const Known& known, const morvane_kit::ui::Palette& palette);

}  // namespace morvane::admin
