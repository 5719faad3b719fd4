#pragma once

// Where everything of the board stands, in pixels from the frame's top-left corner,
// worked out from the board scale and the view direction alone. The board view binds
// to these same rectangles, so every place's spot is known as soon as the table has a
// size, and nothing is read back from the drawing.

#include <array>
#include <cstdint>
#include <optional>

#include "morvane-kit/motion/glide.h"
#include "protocols/backgammon/src/lib/records.h"

namespace backgammon::view {

struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    bool operator==(const Rect&) const = default;
};

// A place of the board that has a rectangle.
struct Place {
    enum class Kind : std::uint8_t { Frame = 0, Point = 1, Bar = 2, Off = 3 };
    Kind kind = Kind::Frame;
    std::uint8_t point = 0;      // Point: 1 to 24
    Color colour = Color::White;  // Bar and Off: whose checkers
    bool operator==(const Place&) const = default;

    static Place frame() { return {}; }
    static Place at(std::uint8_t n) { return {Kind::Point, n, Color::White}; }
    static Place bar(Color c) { return {Kind::Bar, 0, c}; }
    static Place off(Color c) { return {Kind::Off, 0, c}; }
};

// Sizes of the board at scale 1, and the fixed allowances around it.
inline constexpr float POINT_WIDTH = 56;
inline constexpr float POINT_HEIGHT = 205;
inline constexpr float STRIP = 58;
inline constexpr float CHECKER = 41;
inline constexpr float DIE = 48;
inline constexpr float CUBE = 40;
inline constexpr float SLAB = 9;
inline constexpr float PADDING = 12;    // the frame's, 0.75 rem
inline constexpr float LABEL_ROW = 28;  // a row of point numbers with its padding
inline constexpr float TRAY_GAP = 12;   // between the field and the tray column
inline constexpr float TRAY_EXTRA = 22; // the tray column beyond a checker's width
inline constexpr float BOARD_WIDTH = 769;   // 12 points, the bar, a tray
inline constexpr float BOARD_HEIGHT = 468;  // two rows and the strip
inline constexpr float MARGIN_WIDTH = 62;
inline constexpr float MARGIN_HEIGHT = 84;
inline constexpr float LEAST_SCALE = 242.0f / 769.0f;
inline constexpr float MOST_SCALE = 1.6f;

// The scale for the room the game screen gives; a height that says nothing leaves the
// width alone to decide.
float fitted_scale(float width, float height);

class Layout {
public:
    // from_black: the board is drawn from black's side (the viewer plays black).
    Layout(float scale, bool from_black, bool flipped);

    float scale() const { return s_; }
    bool from_black() const { return from_black_; }
    bool flipped() const { return flipped_; }

    Rect frame() const;
    Rect field() const;      // inside its border
    Rect tray_column() const;
    Rect strip_left() const;   // the opening dice
    Rect strip_right() const;  // the dice
    Rect cube() const;

    // The points of a row, left to right.
    std::array<std::uint8_t, 12> row(bool top) const;
    bool in_top_row(std::uint8_t point) const;
    // Whose bar checkers sit in the row, and whose tray is at the top or the bottom.
    Color bar_colour(bool top) const;
    Color tray_colour(bool top) const;

    // A place's rectangle; none for a point off the board.
    std::optional<Rect> rect(const Place& place) const;
    Rect label(std::uint8_t point) const;
    // The top-left corner of a checker's square in slot k of the place.
    std::optional<morvane_kit::glide::At> spot_at(const Place& place, std::size_t slot) const;

private:
    float s_;
    bool from_black_;
    bool flipped_;
};

}  // namespace backgammon::view
