#pragma once

// The table's sentences: move notation, replay captions, the opening roll told from
// where the viewer sits, and the lines of a finished round.

#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "protocols/backgammon/src/lib/records.h"
#include "protocols/backgammon/src/lib/rules.h"

namespace backgammon::view {

// "bar" for 0, "off" for 25, else the number.
QString place(std::uint8_t number);
// "13/7, 8/7"; empty for no moves.
QString played(const Play& moves);
// The caption of a replayed step: by its kind, with the step board's dice for rolls.
QString caption(const std::optional<Move>& move, const Board& board, const QString& name);

// The name of a colour's player (seat 0 white, seat 1 black), else "Unknown".
QString name_of(const std::vector<std::string>& names, Color colour);

// Who rolled what in the opening and who starts, told to the winner, the loser or a
// watcher (no viewer colour). The board's opening winner must be 1 or 2.
QString opening_rolls(const Board& board, const std::vector<std::string>& names, std::optional<Color> viewer);
// Whether the opening line is being told: no round result, a winner, both dice, not done.
bool opening_told(const Board& board);

// What decides the result lines besides the board.
struct ResultFacts {
    std::optional<Color> viewer;  // none when watching
    std::vector<std::string> names;
    bool to_act = false;  // the position's flag
    bool over = false;
};

// The round and match result lines, 0 to 5, in showing order.
std::vector<QString> result_lines(const Board& board, const ResultFacts& facts);

}  // namespace backgammon::view
