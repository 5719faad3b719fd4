#pragma once

// What the board view draws, worked out in C++ so that tests read it without a
// window: the points with their marks and explanations, every checker disc (stacked,
// on the bar, as a ghost, gliding), the trays, the dice, the opening roll, the cube,
// the point numbers and the round result.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "morvane-kit/marks/looks.h"
#include "protocols/backgammon/src/lib/records.h"
#include "protocols/backgammon/src/view/layout.h"

namespace backgammon::view {

class BackgammonTable;

struct Ghosts {
    std::uint32_t arrived = 0;  // drawn at 0.55
    std::uint32_t left = 0;     // drawn at 0.28
    bool operator==(const Ghosts&) const = default;
};

// Marker colours of the discs and slabs of a side.
struct Scheme {
    std::uint32_t from = 0;   // the disc gradient
    std::uint32_t to = 0;
    std::uint32_t border = 0;
    std::uint32_t ring = 0;   // the inner ring
    std::uint32_t label = 0;  // the count
};
const Scheme& scheme(Color colour);

// One disc: on a point, on the bar, a ghost, or gliding between spots.
struct CheckerLook {
    enum class Kind : std::uint8_t { Stack, Bar, Ghost, Flying };
    std::string key;
    Kind kind = Kind::Stack;
    Color colour = Color::White;
    float x = 0;  // the square's top-left corner, from the frame's
    float y = 0;
    float size = 0;
    std::optional<std::uint32_t> label;
    bool selected = false;  // the selection ring
    bool glow = false;      // a recent landing of the other player
    float opacity = 1;
    bool draggable = false;
    std::uint8_t from = 0;  // the place a drag of it leaves
    // The disc being dragged, kept hidden in its place so that its drag goes on.
    bool lifted = false;
    bool operator==(const CheckerLook&) const = default;
};

struct PointLook {
    std::uint8_t number = 0;
    Rect rect;
    bool bottom = false;  // the lower row: the triangle points up, the stack rises
    std::uint32_t colour = 0;
    bool origin = false;  // a checker left here in the replayed or lit play
    bool target = false;
    bool source = false;  // a checker may leave from here
    std::uint32_t shown = 0;  // discs drawn
    std::optional<morvane_kit::TooltipLook> tooltip;
    QString spoken;  // what a screen reader says
    bool operator==(const PointLook&) const = default;
};

struct DieLook {
    float x = 0;
    float y = 0;
    float size = 0;
    std::uint8_t value = 0;
    bool used = false;
    bool dark = false;
    // The cells of the 3 × 3 grid that hold a pip, as row * 3 + column.
    std::vector<int> pips;
    bool operator==(const DieLook&) const = default;
};

struct TrayLook {
    Color colour = Color::White;
    Rect rect;
    bool top = false;
    std::uint32_t slabs = 0;
    QString count;  // the label before its first space
    QString rest;   // and the rest, kept on one line
    bool operator==(const TrayLook&) const = default;
};

struct BarLook {
    Color colour = Color::White;
    Rect rect;
    bool top = false;
    bool source = false;
    bool operator==(const BarLook&) const = default;
};

struct OpeningLook {
    float white_dot_x = 0;  // 22 px side dots, then the die
    float black_dot_x = 0;
    float dot_y = 0;
    DieLook white;
    DieLook black;
    bool operator==(const OpeningLook&) const = default;
};

struct Drawing {
    bool shown = false;
    Layout layout{1, false, false};
    std::vector<PointLook> points;     // in number order, 1 to 24
    std::vector<CheckerLook> checkers; // stacks and bars, then ghosts, then the gliding ones
    std::vector<DieLook> dice;
    std::vector<std::pair<std::uint8_t, Rect>> labels;
    std::vector<TrayLook> trays;  // top, bottom
    std::vector<BarLook> bars;    // top, bottom
    std::optional<OpeningLook> opening;
    std::optional<QString> cube;
    bool tray_target = false;  // 25 is a target: the column's border takes the accent
    std::vector<QString> result;
    bool operator==(const Drawing&) const = default;

    const PointLook* point(std::uint8_t n) const;
    std::vector<const CheckerLook*> on(std::uint8_t point) const;  // stack discs and ghosts
};

// The pip cells of a die face; any value but 1 to 5 shows six.
std::vector<int> pip_cells(std::uint8_t value);

Drawing draw(const BackgammonTable& table);

}  // namespace backgammon::view
