#pragma once

// The table's words and figurines: texts by key in the current language, the glyphs
// of the pieces, notation with figurines, the summary of taken pieces, piece names,
// the status line of the side to move and the squares a past move touched.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "morvane-kit/protocol/position.h"
#include "morvane-kit/text/text.h"
#include "protocols/chess/src/lib/records.h"

namespace chess::view {

// One "chess." text in the current language, placeholders filled; the key itself when
// no language has it.
QString text(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {});

// The figurine of a piece letter (either case): the chess symbol and U+FE0E; empty for
// any other character.
std::string glyph(char32_t letter);
// An upper-case ASCII letter is a white piece.
bool is_white(char32_t letter);
// "king", "queen", … for the six letters; empty for anything else.
std::string_view kind_name(char32_t letter);

// The notation with K, Q, R, B and N turned into figurines.
std::string figured(std::string_view notation);
// Queens, rooks, bishops, knights and pawns of one colour among the captured letters:
// a glyph for one, the glyph and the count for more.
std::string taken(std::string_view captured, bool black);
// The translated name of the piece; a pawn for any letter but k, q, r, b, n.
QString piece_name(char32_t letter);
// The key of the status line for the side to move.
std::string_view moving(const View& view);
// The from and to squares of a past step's played move, read from its state's last
// move; empty for anything else.
std::vector<std::string> moved(const morvane_kit::protocol::Past& past);

}  // namespace chess::view
