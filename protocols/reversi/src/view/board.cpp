/*
 * Works out one drawing of the board as plain values, without painting. draw takes the cell size
 * from the room given, then goes through the 64 squares row by row. For each it settles the flags
 * first, since the disc's ring or rim and the tooltip depend on them. Board::at relies on that row
 * order to find a square again. placed lists the discs in the same form that draw uses to ask the
 * appear animation for an opacity.
 */
#include "protocols/reversi/src/view/board.h"

#include <algorithm>
#include <cmath>

#include "morvane-kit/marks/explain.h"
#include "morvane-kit/ui/box_item.h"
#include "protocols/reversi/src/view/wording.h"

namespace reversi::view {

namespace {

bool is_disc(char32_t c) { return c == U'd' || c == U'l'; }

bool lists(std::span<const Move> moves, const Move& move) {
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

}  // namespace

float cell_size(std::pair<float, float> space) {
    const float room = std::isnan(space.second) ? space.first : std::min(space.first, space.second);
    // A room of 400 by 346 gives (346 − 26) × 0.125 = 40. Rounding down keeps the table within the
    // room, except at the lower limit of 34, where it takes 34 × 8 + 26 = 298 px even if there is
    // less.
    const float cell = std::floor((room - FRAME) * 0.125f);
    // Also what a width that is not a number gives.
    if (!(cell >= 34)) return 34;
    return std::min(cell, 84.0f);
}

std::vector<Disc> placed(const View& view) {
    std::vector<Disc> discs;
    for (std::uint64_t row = 0; row < SIDE; ++row)
        for (std::uint64_t column = 0; column < SIDE; ++column)
            if (const char32_t c = view.at(row, column); is_disc(c)) discs.push_back({row, column, c});
    return discs;
}

DiscLook disc(const design::Palette& palette, char32_t colour, float size) {
    const bool dark = colour == U'd';
    DiscLook look;
    // Stored as one of two letters whatever came in, so discs that look the same also compare
    // equal.
    look.colour = dark ? U'd' : U'l';
    look.size = size;
    look.from = dark ? palette.dark_from : palette.light_from;
    look.to = dark ? palette.dark_to : palette.light_to;
    look.border = palette.edge;
    look.border_width = 2;
    look.shadows = morvane_kit::ui::medium_shadow();
    return look;
}

const SquareLook* Board::at(std::uint64_t row, std::uint64_t column) const {
    // The size test covers a Board that has not been filled by draw.
    if (row >= SIDE || column >= SIDE || squares.size() != SIDE * SIDE) return nullptr;
    // Row 2, column 3 is entry 2 × 8 + 3 = 19. The pointer holds only until squares is changed.
    return &squares[row * SIDE + column];
}

std::optional<QString> explained(char32_t colour, bool laid_last, bool turned, bool layable) {
    if (!is_disc(colour)) {
        if (layable) return text("reversi.explain.lay");
        return std::nullopt;
    }
    QString said = text(colour == U'd' ? "reversi.explain.dark" : "reversi.explain.light");
    // At most one sentence is added, and being laid last goes before being turned: "A dark disc.
    // Laid last."
    if (laid_last) said += QLatin1Char(' ') + text("reversi.explain.latest");
    else if (turned) said += QLatin1Char(' ') + text("reversi.explain.turned");
    return said;
}

Board draw(const Frame& frame) {
    const View& view = frame.view;
    Board board;
    board.cell = cell_size(frame.space);
    board.palette = frame.palette;

    morvane_kit::lit::Guide<Cell> guide;
    if (frame.lit)
        if (const Place* place = frame.lit->as_place()) guide.held = Cell{place->row, place->column};
    if (frame.interactive)
        for (const auto& move : frame.moves)
            if (const Place* place = move.as_place()) guide.targets.push_back({place->row, place->column});
    // The setting reaches only the guide. layable does not read it, so a legal square still takes
    // a click when highlighting is off.
    guide.shown = frame.highlight;

    // A named empty vector lets flipped be a reference in both cases; a temporary in its place
    // would make the other case copy the list.
    const std::vector<Cell> none;
    const std::vector<Cell>& flipped = view.last ? view.last->flipped : none;

    board.squares.reserve(SIDE * SIDE);
    for (std::uint64_t row = 0; row < SIDE; ++row) {
        for (std::uint64_t column = 0; column < SIDE; ++column) {
            const Cell at{row, column};
            const char32_t c = view.at(row, column);
            SquareLook square;
            square.at = at;
            square.number = row * SIDE + column;
            square.laid_last = view.last && view.last->cell == at;
            square.turned = std::find(flipped.begin(), flipped.end(), at) != flipped.end();
            square.layable = frame.interactive && lists(frame.moves, Move::place(row, column));
            // The square by the name the moves give it.
            square.spoken = text(c == U'd' ? "reversi.square.dark" : c == U'l' ? "reversi.square.light"
                                                                         : "reversi.square.empty",
                                 {{"square", square_name(row, column)}});
            // Change marks belong to the live board.
            const auto* mark = frame.replaying ? nullptr : frame.since.find(at);

            if (is_disc(c)) {
                DiscLook look = disc(frame.palette, c, 0.8f * board.cell);
                // In a replay discs are drawn at full opacity, without asking the animation.
                look.opacity = frame.replaying ? 1.0f : frame.appear.opacity(Disc{row, column, c}, frame.now);
                if (mark) {
                    look = morvane_kit::since::glow(std::move(look), AMBER);
                    square.glow = true;
                }
                // Comes after the glow so that the ring or rim has the last word on the border. A
                // square that is both laid last and turned gets the ring.
                if (square.laid_last) {
                    look.border = AMBER;
                    look.border_width = 4;
                } else if (square.turned) {
                    look.border = 0xffffff;
                }
                square.disc = std::move(look);
            } else {
                square.lit = guide.lit(at, false);
                square.mark = morvane_kit::lit::mark(square.lit, false, board.cell);
            }

            // A step without a known mover glows without naming anyone.
            std::optional<QString> mover;
            if (mark && !mark->by.isEmpty()) mover = mark->by;
            // Has to come before the next statement, which moves square away while its flags are
            // still needed here.
            auto explanation = explained(c, square.laid_last, square.turned, square.layable);
            square = morvane_kit::explain::told(std::move(square), std::move(explanation), std::move(mover));
            board.squares.push_back(std::move(square));
        }
    }
    return board;
}

}  // namespace reversi::view
