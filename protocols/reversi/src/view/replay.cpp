// The table's words around the board: the headline, each seat's detail line and mark,
// the legal moves as choices, and the replayed past step with its caption.

#include "protocols/reversi/src/view/table.h"

#include "protocols/reversi/src/view/wording.h"

namespace reversi::view {

namespace {

using morvane_kit::text::counted;

// Only seats 0 and 1 come out of this: a dark_seat of 0 gives 1, and whatever else it holds gives
// 0.
protocol::Seat light_seat(const View& view) { return view.dark_seat == 0 ? 1 : 0; }
// Anything but "d" in next counts as light to move.
protocol::Seat mover(const View& view) { return view.next == "d" ? view.dark_seat : light_seat(view); }
// Compares with the dark seat alone, so a seat that is neither of the two gets the dark seat back.
protocol::Seat other(const View& view, protocol::Seat seat) {
    return seat == view.dark_seat ? light_seat(view) : view.dark_seat;
}

std::string count_text(std::uint64_t n) { return std::to_string(n); }

// Empty when the move can't be read, or when a disc was laid but the state tells of no last one. A
// resignation is worded before last is looked at, so it needs none. A step without a seat still
// gets a sentence, with the unknown player's text for the name.
QString caption_of(const protocol::Past& past, const View& view) {
    const QString who = past.seat ? name(past.names, *past.seat) : text("reversi.unknown_player");
    const std::string who_text = who.toStdString();
    auto move = decode_move(past.moved);
    if (!move) return {};
    if (move->resigns()) return text("reversi.replay.resigned", {{"name", who_text}});
    if (!view.last) return {};
    // The number turned is used twice: counted picks the key by it, and the sentence shows it.
    const auto turned = view.last->flipped.size();
    const std::string key = counted(view.last->skipped ? "reversi.replay.skipped" : "reversi.replay.turned", turned);
    return text(key, {{"name", who_text}, {"count", count_text(turned)}});
}

}  // namespace

protocol::Shown ReversiTable::replay(std::optional<protocol::Past> past) {
    // Stands ahead of the checks so that the refusing returns below have asked for a drawing too.
    notify();
    if (!past) {
        replayed_.reset();
        return {};
    }
    // A step that can't be read, or is too large, returns its error before replayed_ is touched,
    // so whatever was on screen stays.
    auto read = decode_view(past->state);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    if (auto refused = too_large(*read)) return std::unexpected(*refused);
    // Worded before the next line moves the view out of read, as caption_of still needs its last
    // disc.
    QString caption = caption_of(*past, *read);
    replayed_ = Replayed{std::move(*read), std::move(caption)};
    return {};
}

QString ReversiTable::caption() const { return replayed_ ? replayed_->text : QString(); }

// Empty during a replay and for a viewer without a seat. A resignation has no place and is left
// out here; actions() offers it instead.
std::vector<protocol::Choice> ReversiTable::described_moves() const {
    if (!interactive()) return {};
    std::vector<protocol::Choice> choices;
    for (const auto& legal : moves_) {
        const Place* place = legal.move.as_place();
        if (!place) continue;
        // The server's own entry, so that the game screen finds it among the legal moves.
        choices.push_back({text("reversi.move.place", {{"square", square_name(place->row, place->column)}}),
                           std::nullopt, legal.value});
    }
    return choices;
}

QString ReversiTable::headline() const {
    const View* view = shown_view();
    if (!view) return text("reversi.title");
    // Gives names something to refer to while there is no position, so both arms are lasting lists
    // and nothing is copied. With it, name() falls back to the unknown player's text.
    static const std::vector<std::string> nobody;
    const auto& names = position_ ? position_->names : nobody;
    const auto named = [&](protocol::Seat seat) { return name(names, seat).toStdString(); };

    if (!view->result) {
        const protocol::Seat to_move = mover(*view);
        const bool skipped = view->last && view->last->skipped;
        // False during a replay, so a past step is told in the third person even to the player
        // whose turn it shows.
        const bool seated = !replayed_ && position_ && position_->me;
        if (seated && *position_->me == to_move) {
            // The name here is the seat that was passed over, not the one to move; when the viewer
            // is the one waiting, the text below names the mover.
            if (skipped) return text("reversi.again", {{"name", named(other(*view, to_move))}});
            // The key ends in the colour: with next "d" it is "reversi.your_turn.d".
            return text("reversi.your_turn." + view->next);
        }
        if (seated && skipped) return text("reversi.their_again", {{"name", named(to_move)}});
        return text("reversi.their_turn", {{"name", named(to_move)}});
    }

    const Outcome& result = *view->result;
    // One count is enough for a draw, as both colours then have the same number.
    if (result.winner.empty()) return text("reversi.drawn", {{"discs", count_text(result.dark)}});
    const bool dark_won = result.winner == "d";
    const std::string winner = named(dark_won ? view->dark_seat : light_seat(*view));
    if (result.resigned) return text("reversi.wins_resigned", {{"name", winner}});
    // Won and lost follow the winner, not the colour: light winning 44 to 20 gives won 44 from
    // result.light and lost 20 from result.dark.
    return text("reversi.wins", {{"name", winner},
                                 {"won", count_text(dark_won ? result.dark : result.light)},
                                 {"lost", count_text(dark_won ? result.light : result.dark)}});
}

std::optional<QString> ReversiTable::player_detail(protocol::Seat seat) const {
    const View* view = shown_view();
    // Without the check on the seat, seat 2 would be given light's count.
    if (!view || seat > 1) return std::nullopt;
    const bool dark = seat == view->dark_seat;
    const std::uint64_t discs = dark ? view->counts.dark : view->counts.light;
    return text(counted("reversi.detail", discs),
                {{"colour", text(dark ? "reversi.dark" : "reversi.light").toStdString()}, {"count", count_text(discs)}});
}

// Borrows the look of a board disc at size 18, but takes the rim's colour from SEAT_EDGE instead
// of the palette. The palette is the one the last render() read, so a changed design reaches the
// mark after the next drawing.
std::optional<morvane_kit::MarkLook> ReversiTable::player_mark(protocol::Seat seat) const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    const DiscLook look = disc(palette_, seat == view->dark_seat ? U'd' : U'l', 18);
    morvane_kit::MarkLook mark;
    mark.kind = morvane_kit::MarkLook::Kind::Side;
    mark.size = look.size;
    // A mark is filled with one colour: the disc's gradient starts there.
    mark.fill = morvane_kit::color(look.from);
    mark.border = morvane_kit::color(SEAT_EDGE);
    mark.border_width = look.border_width;
    return mark;
}

}  // namespace reversi::view
