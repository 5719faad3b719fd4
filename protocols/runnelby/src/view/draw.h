#pragma once

// The drawing of a whole table as plain values: every square, stone, label and click
// area with its place on the felt in pixels, computed from the state on show, the
// player's half-made take, the legal moves, the fades and the room. The board view
// only lays these out; what a click means is decided here.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "morvane-kit/marks/looks.h"
#include "morvane-kit/motion/appear.h"
#include "morvane-kit/motion/clock.h"
#include "protocols/runnelby/src/lib/records.h"
#include "protocols/runnelby/src/settings/settings.h"
#include "protocols/runnelby/src/view/spots.h"
#include "protocols/runnelby/src/view/wording.h"

namespace runnelby::view {

// The first half of a take: the stones of one colour in a pool or in the basin.
struct Taking {
    Source from = Source::Pool;
    std::optional<std::uint64_t> pool;
    std::uint64_t colour = 0;
    bool operator==(const Taking&) const = default;

    bool starts(const Move& move) const;
};

// The legal takes that start with the taking, in list order.
std::vector<const Take*> placing(const std::vector<Move>& legal, const Taking& taking);

inline constexpr std::uint32_t CREAM = 0xF4ECD8;
inline constexpr std::uint32_t AMBER = 0xF0A13A;
inline constexpr std::uint32_t BADGE = 0x2B2418;
// The light and dark shade of each stone colour.
inline constexpr std::uint32_t STONE_LIGHT[] = {0x5B6B7F, 0xD9A441, 0x6E9A4B, 0xB5523B, 0xEDE6D6};
inline constexpr std::uint32_t STONE_DARK[] = {0x2F3946, 0x7D5A17, 0x3A5726, 0x6B2A1C, 0x9C917C};

// The unit from the room: the whole felt is 19 by 11 units, the frame adds 22 px.
float unit_of(float width, float height);

// A square of a board: a loading slot, a quay cell or a ballast place.
struct Square {
    std::string key;
    float x = 0, y = 0, size = 0;
    std::uint32_t fill = 0;
    std::uint32_t rim = 0;
    float opacity = 1;
    std::optional<std::uint32_t> mark;  // the faint colour of an empty quay square
    float mark_size = 0;
    QString badge;  // the points of a stone the last tally set, at the lower right
    float badge_size = 0;
    bool operator==(const Square&) const = default;
};

// A stone (with a colour) or the first-stone token (without).
struct Stone {
    std::string key;
    float x = 0, y = 0, size = 0;
    std::optional<std::uint64_t> colour;
    bool ring = false;    // part of the picked stones
    bool glow = false;    // arrived with a recent take
    bool shadow = false;  // the stones of the pools
    float opacity = 1;
    bool operator==(const Stone&) const = default;
};

// A pool's water, or the basin's.
struct Disc {
    std::string key;
    float x = 0, y = 0, size = 0;
    bool basin = false;
    bool operator==(const Disc&) const = default;
};

struct Label {
    std::string key;
    float x = 0, y = 0, width = 0, height = 0;
    QString text;
    float size = 12;
    bool bold = false;
    float opacity = 1;
    bool operator==(const Label&) const = default;
};

// Where a click plays: stones to pick, or a loading row or the ballast that takes the
// pick, framed in amber.
struct Area {
    enum class Kind : std::uint8_t { Pick, Row, Ballast };
    std::string key;
    Kind kind = Kind::Pick;
    float x = 0, y = 0, width = 0, height = 0;
    Taking taking;        // Pick
    std::size_t row = 0;  // Row
    bool framed = false;
    float frame_x = 0, frame_y = 0, frame_width = 0, frame_height = 0;
    QString label;  // what assistive technology says
    bool operator==(const Area&) const = default;
};

// The header of a small board: the seat's mark and name, and the score.
struct Header {
    std::string key;
    std::size_t seat = 0;
    float x = 0, y = 0, width = 0, height = 0;
    morvane_kit::MarkLook mark;
    QString name;
    QString score;
    float opacity = 1;
    bool operator==(const Header&) const = default;
};

// A colour in the basin, with its count.
struct BasinGroup {
    std::uint64_t colour = 0;
    std::size_t count = 0;
    float stone = 0;
    bool ring = false;
    bool clickable = false;
    QString label;
    bool operator==(const BasinGroup&) const = default;
};

struct Scene {
    bool shown = false;
    float unit = 0;
    float width = 0, height = 0;  // the felt
    std::size_t shown_seat = 0;
    bool interactive = false;
    std::vector<Disc> discs;
    std::vector<Square> squares;
    std::vector<Stone> stones;
    std::vector<Label> labels;
    std::vector<Area> targets;
    std::vector<Header> headers;
    // The basin: its disc, its label row and the box of its colours.
    float basin_x = 0, basin_y = 0, basin_size = 0, basin_box = 0, basin_stone = 0;
    float basin_count_size = 10;
    bool basin_token = false;
    std::vector<BasinGroup> basin;
    // The round summary; no lines: none shown.
    float summary_x = 0, summary_y = 0, summary_width = 0, summary_height = 0, summary_font = 9;
    std::vector<QString> summary;
    bool operator==(const Scene&) const = default;
};

// Everything one drawing reads.
struct Frame {
    const View& view;
    bool replaying = false;
    std::optional<std::size_t> viewer;  // the viewer's seat in the position
    const std::vector<std::string>& names;
    const std::optional<Taking>& picked;
    const std::vector<Move>& legal;
    const std::vector<Recent>& recent;
    const morvane_kit::appear::Appear<Spot>& appearing;
    morvane_kit::Instant now;
    const settings::Palette& palette;
    float width = 1088, height = 686;
    bool round_summary = true;
    const std::optional<QString>& dismissed;
};

Scene draw(const Frame& frame);

// The stones a pool shows, by their place in the pool's list: up to four; from five on
// three (a stone of each colour first, so that every colour can be clicked where the
// room allows) and a count of the rest in the fourth place.
std::vector<std::size_t> pool_shown(const std::vector<std::uint64_t>& pool);

}  // namespace runnelby::view
