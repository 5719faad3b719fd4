/*
 * Turns boards and moves into translated sentences, each call looking its texts up by key and
 * keeping no state between calls. The text lookups take std::string while the view wants QString,
 * so values are converted on the way in and on the way out. A replay caption builds its move list
 * from the same bar, off and number notation, and the opening and result lines share one name
 * lookup, so a missing player reads the same in both.
 */
#include "protocols/backgammon/src/view/wording.h"

#include "protocols/backgammon/src/lib/texts.h"

namespace backgammon::view {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

std::string u(const QString& s) { return s.toStdString(); }

std::string die(std::uint8_t value) { return std::to_string(value); }

}  // namespace

QString place(std::uint8_t number) {
    if (number == 0) return q(text_now("replay.bar"));
    if (number == 25) return q(text_now("replay.off"));
    // The uint8_t is promoted to int here, so 6 comes out as the digit and not as a character
    // code.
    return QString::number(number);
}

// Keeps the order in which the checkers moved. An entry from the bar such as 0 to 20 reads
// "bar/20", and a last step to 25 ends in "/off".
QString played(const Play& moves) {
    QStringList parts;
    for (const auto& move : moves) parts << place(move.from) + "/" + place(move.to);
    return parts.join(", ");
}

QString caption(const std::optional<Move>& move, const Board& board, const QString& name) {
    const std::string who = u(name);
    const std::string dice = die(board.dice[0]) + "-" + die(board.dice[1]);
    // Must stay ahead of the switch, which dereferences the move.
    if (!move) return q(text_now("replay.unknown", {{"name", who}}));
    switch (move->kind) {
    case Kind::Keep: return q(text_now("replay.kept", {{"name", who}}));
    case Kind::Reroll: return q(text_now("replay.rerolled", {{"name", who}, {"dice", dice}}));
    case Kind::Roll: return q(text_now("replay.rolled", {{"name", who}, {"dice", dice}}));
    case Kind::Move: {
        // An empty play is a pass. Without this test the "played" sentence would be filled with an
        // empty move list.
        if (move->moves.empty()) return q(text_now("replay.passed", {{"name", who}}));
        const std::string moves = u(played(move->moves));
        return q(text_now("replay.played", {{"name", who}, {"moves", moves}}));
    }
    case Kind::Double: return q(text_now("replay.doubled", {{"name", who}}));
    case Kind::Accept: return q(text_now("replay.accepted", {{"name", who}}));
    case Kind::Decline: return q(text_now("replay.declined", {{"name", who}}));
    case Kind::NextRound: return q(text_now("replay.next_round", {{"name", who}}));
    case Kind::ResignMatch: return q(text_now("replay.resigned_match", {{"name", who}}));
    case Kind::Resign: return q(text_now("replay.resigned", {{"name", who}}));
    }
    return q(text_now("replay.unknown", {{"name", who}}));
}

QString name_of(const std::vector<std::string>& names, Color colour) {
    const std::size_t seat = colour == Color::White ? 0 : 1;
    if (seat < names.size()) return q(names[seat]);
    return q(text_now("board.unknown_player"));
}

// The winner test also keeps the precondition of opening_rolls, which would otherwise name White
// as the winner.
bool opening_told(const Board& board) {
    return board.round_winner == 0 && colour_of_player(board.opening_winner) && board.opening_dice[0] != 0 &&
           board.opening_dice[1] != 0 && board.opening_step != OpeningStep::Done;
}

// "high" and "low" follow the winner, not a comparison of the dice. With White winning on
// opening_dice {5, 2}, White reads mine 5 and theirs 2, Black reads theirs 5 and mine 2, and a
// watcher reads both names.
QString opening_rolls(const Board& board, const std::vector<std::string>& names, std::optional<Color> viewer) {
    const Color winner = colour_of_player(board.opening_winner).value_or(Color::White);
    const Color loser = other(winner);
    const auto die_of = [&](Color c) { return die(board.opening_dice[c == Color::White ? 0 : 1]); };
    const std::string high = die_of(winner), low = die_of(loser);
    const std::string winner_name = u(name_of(names, winner)), loser_name = u(name_of(names, loser));
    if (!viewer)
        return q(text_now("board.opening.watched",
                          {{"winner", winner_name}, {"high", high}, {"loser", loser_name}, {"low", low}}));
    if (*viewer == winner)
        return q(text_now("board.opening.you_start", {{"mine", high}, {"name", loser_name}, {"theirs", low}}));
    return q(text_now("board.opening.other_starts", {{"name", winner_name}, {"theirs", high}, {"mine", low}}));
}

std::vector<QString> result_lines(const Board& b, const ResultFacts& facts) {
    std::vector<QString> lines;
    const auto round_winner = colour_of_player(b.round_winner);
    const auto resigned = colour_of_player(b.resigned_by);
    const auto winner = colour_of_player(b.winner);
    if (round_winner) {
        lines.push_back(q(text_now("board.round.won", {{"name", u(name_of(facts.names, *round_winner))}})));
        // Any result other than the two named ones, an empty one included, reads as a single win.
        QString kind = q(text_now(b.round_result == "backgammon" ? "board.round.backgammon"
                                  : b.round_result == "gammon"   ? "board.round.gammon"
                                                                 : "board.round.single"));
        if (b.match()) {
            // A cube of 0 is shown as 1, so the line never speaks of a stake of zero.
            const std::string cube = std::to_string(b.doubling_cube == 0 ? 1 : b.doubling_cube);
            const std::string points = counting("board.match_points", b.round_points);
            kind += QStringLiteral(" \u00B7 ") + q(text_now("board.round.gained", {{"cube", cube}, {"points", points}}));
        }
        lines.push_back(kind);
    }
    if (resigned) lines.push_back(q(text_now("board.round.resigned", {{"name", u(name_of(facts.names, *resigned))}})));
    if (b.match() && (round_winner || resigned || winner)) {
        // A watcher has no colour and gets White's points first. At White 3, Black 5, the viewer
        // playing Black reads mine 5, theirs 3, and a watcher reads 3, then 5.
        const bool black = facts.viewer == Color::Black;
        const std::string mine = std::to_string(black ? b.black_match_points : b.white_match_points);
        const std::string theirs = std::to_string(black ? b.white_match_points : b.black_match_points);
        lines.push_back(q(text_now("board.round.score",
                                   {{"mine", mine}, {"theirs", theirs}, {"target", std::to_string(b.match_length)}})));
    }
    if (winner) {
        // This line needs a resignation or a match. With a winner set, the waiting line below is
        // skipped in either case.
        if (resigned || b.match())
            lines.push_back(q(text_now("board.round.won_match", {{"name", u(name_of(facts.names, *winner))}})));
    } else if (round_winner && !facts.to_act && !facts.over) {
        // The wait is for the round's loser, and is told only while the viewer has nothing to do
        // and the game goes on.
        lines.push_back(
            q(text_now("board.headline.waiting_next", {{"name", u(name_of(facts.names, other(*round_winner)))}})));
    }
    return lines;
}

}  // namespace backgammon::view
