#pragma once

// What the board view draws, worked out in C++ so that tests read it without a
// window: the 64 squares in display order (colour, marks, labels, castling hints,
// glow, description), the pieces above them at rest or gliding, and the promotion
// picker. Also the questions the input asks of the legal moves.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "morvane-kit/marks/looks.h"
#include "morvane-kit/marks/since.h"
#include "morvane-kit/motion/glide.h"
#include "morvane-kit/protocol/position.h"
#include "morvane-kit/ui/highlight_marks.h"
#include "protocols/chess/src/lib/records.h"
#include "protocols/chess/src/settings/design.h"

namespace chess::view {

using morvane_kit::lit::Lit;
using Pieces = morvane_kit::glide::Glide<morvane_kit::glide::Placed<char32_t>>;
using Squares = std::pair<std::string, std::string>;  // from, to

// One legal move as read, with the entry of the server's list it was read from.
struct Legal {
    Move move;
    Json value;
};

// A castling the legal moves offer: the king's two-file move, and its rook.
struct Castling {
    std::string king_square;
    std::string king_target;
    std::string rook_square;
    bool operator==(const Castling&) const = default;
};

// The squares the legal moves from `from` go to, in list order, adjacent repeats once.
std::vector<std::string> targets(std::span<const Legal> moves, std::string_view from);
// The squares legal moves to `to` start from, the same way.
std::vector<std::string> sources(std::span<const Legal> moves, std::string_view to);
std::vector<Castling> castlings(std::span<const Legal> moves, const View& view);

// The square side: the smaller room less the frame, an eighth, 28 to 96 px.
float square_side(std::pair<float, float> space);

// The display cell of a square: column from the left, row from the top.
morvane_kit::glide::At display_cell(Square square, bool flipped);
// The pieces of a view with their display cells, a1, b1, … h8.
morvane_kit::glide::Layout<char32_t> placed(const View& view, bool flipped);

enum class Hint : std::uint8_t { None, Dot, Ring, Ghost };

struct SquareLook {
    std::string name;
    Square square;
    int x = 0;  // the display cell
    int y = 0;
    bool light = false;
    std::uint32_t from = 0;  // the fill: one colour when equal, else a gradient
    std::uint32_t to = 0;
    Lit lit = Lit::Plain;    // the guide's value
    Lit mark = Lit::Plain;   // what the guide marker draws (nothing under a castling hint)
    bool occupied = false;
    bool pointer = false;    // the pointing hand
    bool glow = false;       // changed by another player since the player's turn
    Hint hint = Hint::None;
    QString rank;            // the label down the left edge, else empty
    QString file;            // the label along the bottom edge, else empty
    std::uint32_t label = 0;
    bool covered = false;    // under the open promotion picker
    std::optional<morvane_kit::TooltipLook> tooltip;
    bool operator==(const SquareLook&) const = default;
};

struct PieceLook {
    std::string key;     // the square it rests on; "gone-…" for a taken piece fading out
    std::string square;
    char32_t letter = 0;
    std::string glyph;
    bool white = false;
    float x = 0;         // in squares from the top left
    float y = 0;
    float opacity = 1;
    bool draggable = false;
    bool operator==(const PieceLook&) const = default;
};

struct Option {
    std::string_view name;  // the action it calls: "promote_q", …
    std::string glyph;
    int row = 0;            // in squares from the picker's top
    bool operator==(const Option&) const = default;
};

struct Picker {
    int x = 0;    // display column
    int top = 0;  // display row of its top
    bool white = false;
    std::uint32_t fill = 0;
    std::uint32_t ink = 0;
    std::vector<Option> options;
    bool operator==(const Picker&) const = default;
};

struct Board {
    float side = 0;
    bool flipped = false;
    std::vector<SquareLook> squares;  // display order: row by row from the top left
    std::vector<PieceLook> pieces;
    std::optional<Picker> picker;
    bool operator==(const Board&) const = default;

    const SquareLook* at(std::string_view name) const;
    const PieceLook* piece(std::string_view square) const;
};

// Everything a frame reads.
struct Frame {
    const View& view;                  // the displayed view
    const View* live = nullptr;        // the current view, even while replaying
    bool replaying = false;
    bool flipped = false;
    std::span<const Legal> moves;
    const std::optional<std::string>& lifted;
    const std::optional<Squares>& lit;
    const std::optional<Squares>& picking;
    const morvane_kit::since::Since<std::string>& recent;
    const Pieces& glide;
    morvane_kit::Instant now;
    const design::Colours& colours;
    bool highlight = true;
    float side = 0;
};

Board draw(const Frame& frame);

// The promotion picker while a choice is open and its target is a square.
std::optional<Picker> picker_for(const std::optional<Squares>& picking, const View& view, bool flipped,
                                 const design::Colours& colours);

// The promotion pieces, in the picker's order: the action name and the letter sent.
inline constexpr std::pair<std::string_view, std::string_view> PROMOTION_CHOICES[] = {
    {"promote_q", "q"}, {"promote_r", "r"}, {"promote_b", "b"}, {"promote_n", "n"}};

}  // namespace chess::view
