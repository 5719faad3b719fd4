// What the King table says in words: the headline, the tags, replay steps and their
// captions, seat labels, and the score sheet's lines.

#include <algorithm>

#include "cards/finished.h"
#include "cards/pieces.h"
#include "cards/trick_table.h"
#include "morvane-kit/text/text.h"
#include "protocols/king/src/lib/texts.h"
#include "protocols/king/src/view/table.h"

namespace king::view {

namespace {

// Turns the table's state into the words and rows the board shows, looking phrases up by key
// through text_now and filling their named slots. Slot values are std::string while the results
// are QString, so text crosses between the two types throughout. headline and tags fetch
// shown_view() themselves, whereas labels and the score sheet work on the view passed in. replay
// is the method here that changes state: it sets replayed_, and mine then answers false, which
// moves the headlines into the third person.
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

// An absent bid gives an empty string, because headline and tags call this before they know
// whether the phase needs a bid. A bid without a trick count is named as 0 tricks.
std::string bid_of(const std::optional<Bid>& bid) {
    if (!bid) return {};
    return bid_name(bid->tricks.value_or(0), bid->down);
}

}  // namespace

// Picks the phrase by the type the variant holds. No move gives an empty caption, which is how
// replay shows a step whose move did not read. The last branch takes whatever was not tested above
// it, so a new kind of move needs its own branch or it would be captioned as a resignation.
QString caption(const std::optional<Move>& move, const QString& who) {
    if (!move) return {};
    const std::string name = s(who);
    return std::visit(
        [&](const auto& m) -> QString {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, Play>) {
                const std::string card = card_name(m.card);
                return q(text_now("king.replay.played", {{"name", name}, {"card", card}}));
            } else if constexpr (std::is_same_v<M, Choose>) {
                // A Choose without a trump is worded as opening the auction. This has to come
                // first, since the lines below dereference the trump.
                if (!m.trump) return q(text_now("king.replay.opened", {{"name", name}}));
                const std::string trump = trump_name(*m.trump);
                // The direction is folded into the key: spades without down reads "Ann plays up:
                // ♠", while no trump with down reads "Ann plays down: No trump".
                return q(text_now(m.down ? "king.replay.chose_down" : "king.replay.chose_up",
                                  {{"name", name}, {"trump", trump}}));
            } else if constexpr (std::is_same_v<M, BidMove>) {
                const std::string bid = bid_name(m.tricks, m.down);
                return q(text_now("king.replay.bid", {{"name", name}, {"bid", bid}}));
            } else if constexpr (std::is_same_v<M, Pass>) {
                return q(text_now("king.replay.passed", {{"name", name}}));
            } else if constexpr (std::is_same_v<M, Accept>) {
                return q(text_now("king.replay.accepted", {{"name", name}}));
            } else if constexpr (std::is_same_v<M, Refuse>) {
                return q(text_now("king.replay.refused", {{"name", name}}));
            } else if constexpr (std::is_same_v<M, Ultimatum>) {
                return q(text_now("king.replay.called", {{"name", name}}));
            } else if constexpr (std::is_same_v<M, Decline>) {
                return q(text_now("king.replay.declined", {{"name", name}}));
            } else if constexpr (std::is_same_v<M, Trump>) {
                const std::string trump = trump_name(m.trump);
                return q(text_now("king.replay.chose", {{"name", name}, {"trump", trump}}));
            } else {
                return q(text_now("king.replay.resigned", {{"name", name}}));
            }
        },
        *move);
}

// Falls back to the unknown-player text when there is no position or the seat lies past the end of
// the names, so a short name list is never indexed out of range.
QString KingTable::name(std::size_t seat) const {
    if (position_ && seat < position_->names.size()) return q(position_->names[seat]);
    return q(text_now("king.unknown_player"));
}

// False for a whole replay and for a view without a seat, so only a seated player looking at the
// live game is addressed as "you".
bool KingTable::mine(const View& view) const { return !replayed_ && view.seat && *view.seat == view.turn_seat; }

QString KingTable::end_text(const View& view) const {
    if (view.winners.empty()) return q(text_now("king.over"));
    // The second person needs a live table and exactly one winner who is the viewer. A shared win
    // lists the names, the viewer's own among them.
    if (!replayed_ && view.winners.size() == 1 && view.seat && view.winners[0] == *view.seat)
        return q(text_now("king.you_won"));
    QStringList names;
    for (const auto seat : view.winners) names << name(seat);
    const std::string joined = s(names.join(", "));
    return q(text_now("king.won", {{"names", joined}}));
}

// The order of the tests is their precedence, since the first match returns: no view, a
// resignation, the end of the game, a finished trick still held, a lifted card, and only then the
// phase.
QString KingTable::headline() const {
    const View* view = shown_view();
    if (!view) return q(text_now("king.title"));
    // Tested ahead of the "over" phase, so a game ended by resignation says who resigned and in
    // which hand instead of giving the plain result.
    if (view->resigned_seat) {
        QStringList names;
        for (const auto seat : view->winners) names << name(seat);
        const std::string who = s(name(*view->resigned_seat)), number = std::to_string(view->hand_number),
                          joined = s(names.join(", "));
        return q(text_now("king.resigned", {{"name", who}, {"number", number}, {"names", joined}}));
    }
    if (view->phase == "over") return end_text(*view);
    if (!replayed_) {
        // The live position can be over while the view's phase says otherwise. A replayed step
        // skips this test and the held trick, because both describe the live table and not the
        // step on display.
        if (position_ && position_->over) return end_text(*view);
        if (view->last_trick && finished_.held)
            return cards::finished::headline(name(view->last_trick->winner), view->trick.size(), mine(*view));
    }
    // A lifted card replaces the phase's text with the confirm prompt. replay clears picked_ when
    // a step opens.
    if (picked_) return cards::trick::confirm();
    const bool me = mine(*view);
    const std::string who = s(name(view->turn_seat));
    const std::string bid = bid_of(view->best_bid);
    const std::string call(CALL);
    const auto& phase = view->phase;
    if (phase == "trump") return q(me ? text_now("king.trump_mine") : text_now("king.trump_other", {{"name", who}}));
    if (phase == "choose") {
        if (!me) return q(text_now("king.choose_other", {{"name", who}}));
        // An ultimatum leaves the chooser only the downward direction, so it is tested first. Once
        // effective() yields a direction, only the trump is still to be picked and the trump
        // phase's text is reused.
        if (view->ultimatum) return q(text_now("king.choose_down_mine"));
        if (effective() != Direction::None) return q(text_now("king.trump_mine"));
        // The headline mentions opening the auction only when a legal move is a Choose with no
        // trump and auction set to true. An absent auction counts as false, so a bare choose does
        // not qualify.
        const bool opens = std::any_of(legal_.begin(), legal_.end(), [](const Move& m) {
            const auto* choose = std::get_if<Choose>(&m);
            return choose && !choose->trump && choose->auction.value_or(false);
        });
        return q(text_now(opens ? "king.choose_mine" : "king.choose_kept_mine"));
    }
    if (phase == "answer")
        return q(me ? text_now("king.answer_mine", {{"bid", bid}}) : text_now("king.answer_other", {{"name", who}}));
    if (phase == "auction")
        return q(me ? text_now("king.auction_mine") : text_now("king.auction_other", {{"name", who}}));
    if (phase == "ultimatum") {
        // With Portuguese names the call itself is put into the sentence; otherwise a text without
        // that slot is used. replay makes the same split for its caption.
        if (portuguese_)
            return q(me ? text_now("king.ultimatum_mine_named", {{"call", call}})
                        : text_now("king.ultimatum_other_named", {{"name", who}, {"call", call}}));
        return q(me ? text_now("king.ultimatum_mine") : text_now("king.ultimatum_other", {{"name", who}}));
    }
    // Reached by each phase not named above, "play" among them.
    return q(me ? text_now("king.your_turn") : text_now("king.turn", {{"name", who}}));
}

// The tags come out in a fixed order: hand number, hand name, the upward mark, then the bid.
// Without a view there are none.
std::vector<protocol::Tag> KingTable::tags() const {
    const View* view = shown_view();
    if (!view) return {};
    std::vector<protocol::Tag> out;
    const std::string number = std::to_string(view->hand_number);
    out.push_back({q(text_now("king.hand", {{"number", number}})), protocol::Tone::Plain});
    const auto hand = hand_name(view->rule, view->down, portuguese_, morvane_kit::text::language());
    out.push_back({q(hand.translated ? hand.name + " · " + *hand.translated : hand.name), protocol::Tone::Plain});
    // down is also false in a view that never set it, so a trump or a buyer must be present before
    // false is shown as "played up".
    if (view->rule == "positive" && !view->down && (view->trump || view->buyer_seat))
        out.push_back({q(text_now("king.played_up")), protocol::Tone::Good});
    const std::string bid = bid_of(view->best_bid);
    // A buyer together with a best bid means the sale is settled, and the buyer is named.
    // Otherwise the best bid is shown with its bidder, and only during the three bargaining
    // phases, so it disappears once they are past.
    if (view->buyer_seat && view->best_bid) {
        const std::string who = s(name(*view->buyer_seat));
        out.push_back({q(text_now("king.bought", {{"name", who}, {"bid", bid}})), protocol::Tone::Plain});
    } else if (view->best_bid && (view->phase == "auction" || view->phase == "answer" || view->phase == "ultimatum")) {
        const std::string who = s(name(view->best_bid->seat));
        out.push_back({q(text_now("king.best_bid", {{"bid", bid}, {"name", who}})), protocol::Tone::Plain});
    }
    return out;
}

// Opens a past step, or returns to the live table when given none. If the state does not read, the
// error is returned and the step already shown stays. Both of those cases leave before picked_ is
// reset.
protocol::Shown KingTable::replay(std::optional<protocol::Past> past) {
    notify();
    auto opened = cards::table::step(
        replayed_, past, [](const Json& state) { return read_view(state); }, text_now("king.unknown_player"));
    if (!opened) return std::unexpected(opened.error());
    if (!*opened) return {};
    const QString who = q((*opened)->mover);
    std::optional<Move> move;
    // The move is read apart from the state, so one that does not read still lets the step open,
    // with an empty caption and no played card.
    if (auto m = read_move(past->moved)) move = std::move(*m);
    picked_.reset();
    Replayed step{std::move((*opened)->view), {}, std::nullopt};
    // Handled here because the free function caption does not know portuguese_ and would give the
    // wording without the call's name.
    if (move && std::holds_alternative<Ultimatum>(*move) && portuguese_) {
        const std::string name = s(who), call(CALL);
        step.caption = q(text_now("king.replay.called_named", {{"name", name}, {"call", call}}));
    } else {
        step.caption = view::caption(move, who);
    }
    if (move)
        if (const auto* play = std::get_if<Play>(&*move)) step.played = play->card;
    // Stored last, once the caption and the played card are filled in, so replayed_ never holds a
    // half-built step.
    replayed_ = std::move(step);
    return {};
}

// Joins the dealer mark and the seat's latest bid with a comma, and gives nullopt when the seat
// has neither.
std::optional<QString> KingTable::label_detail(const View& view, std::size_t seat) const {
    QStringList parts;
    if (seat == view.dealer_seat) parts << q(text_now("king.dealer"));
    if (view.phase != "play" && view.phase != "over") {
        // Walks from the newest bid back and stops at the seat's first match: a seat that bid 3
        // and later passed is shown as passed.
        for (auto it = view.bids.rbegin(); it != view.bids.rend(); ++it) {
            if (it->seat != seat) continue;
            parts << (it->pass ? q(text_now("king.passed")) : q(bid_name(it->tricks.value_or(0), it->down)));
            break;
        }
    }
    if (parts.isEmpty()) return std::nullopt;
    return parts.join(", ");
}

cards::trick::SeatLabel KingTable::label(const View& view, std::size_t seat) const {
    constexpr std::uint32_t INK = 0xF4F1EA;
    if (std::find(view.winners.begin(), view.winners.end(), seat) != view.winners.end())
        return cards::trick::winner_label(seat, name(seat), INK);
    // turn_seat holds a seat even after the game ends, so the phase is checked to keep the turn
    // mark off a finished table.
    const bool in_turn = seat == view.turn_seat && view.phase != "over";
    return cards::trick::seat_label(seat, name(seat), label_detail(view, seat), in_turn, INK);
}

// The row's bid and down are read only when there is a buyer; without one the dealer is said to
// have kept the hand.
QString KingTable::owner(const Row& row) const {
    const std::string dealer = s(name(row.dealer_seat));
    if (row.buyer_seat) {
        const std::string buyer = s(name(*row.buyer_seat)), bid = bid_name(row.bid, row.down);
        return q(text_now("king.sheet.bought", {{"dealer", dealer}, {"buyer", buyer}, {"bid", bid}}));
    }
    return q(text_now("king.sheet.kept", {{"dealer", dealer}}));
}

// Splits the rows into a negative and a positive block, each with a header and a total. The
// pointers refer into view.sheet and are used only within this call; the returned sheet holds its
// own text.
Sheet KingTable::sheet(const View& view) const {
    using Kind = SheetRow::Kind;
    Sheet out;
    Scores sums{};
    std::vector<const Row*> positive, negative;
    for (const auto& row : view.sheet) {
        if (row.rule == "positive") {
            positive.push_back(&row);
        } else {
            negative.push_back(&row);
            // Only negative hands are summed. Rows of -20 and -40 for seat 0 give -60, which
            // appears as the negative total and again as the carried row above the positive hands.
            for (std::size_t i = 0; i < 4; ++i) sums[i] += row.scores[i];
        }
    }
    const auto numbers = [](const Scores& scores) {
        std::array<QString, 4> cells;
        for (std::size_t i = 0; i < 4; ++i) cells[i] = q(signed_text(scores[i]));
        return cells;
    };
    const auto header = [&](const char* key, const char* title) {
        SheetRow row{Kind::Header, key, q(text_now(title)), {}, {}, {}};
        for (std::size_t i = 0; i < 4; ++i) row.cells[i] = name(i);
        return row;
    };
    // The row key is the prefix plus the index within its own block, such as n0, n1 and p0, so the
    // two blocks cannot collide. The visible number is row.hand instead.
    const auto hand_row = [&](const Row& row, std::size_t i, const char* prefix) {
        const auto named = hand_name(row.rule, row.down, portuguese_, morvane_kit::text::language());
        SheetRow out{Kind::Hand, QString::fromLatin1(prefix) + QString::number(i),
                     q(std::to_string(row.hand) + ". " + named.name), {}, {}, numbers(row.scores)};
        if (named.translated) out.second = q(*named.translated);
        if (row.rule == "positive") out.third = owner(row);
        return out;
    };
    out.negative.push_back(header("negative", "king.sheet.negative"));
    for (std::size_t i = 0; i < negative.size(); ++i) out.negative.push_back(hand_row(*negative[i], i, "n"));
    out.negative.push_back({Kind::Total, "negative-total", q(text_now("king.total")), {}, {}, numbers(sums)});
    // The positive block already appears while the first positive hand is being played, before any
    // such row exists, and then holds just the header, the carried sums and the total.
    if (view.rule == "positive" || !positive.empty()) {
        out.positive.push_back(header("positive", "king.sheet.positive"));
        out.positive.push_back({Kind::Carried, "carried", q(text_now("king.carried")), {}, {}, numbers(sums)});
        for (std::size_t i = 0; i < positive.size(); ++i) out.positive.push_back(hand_row(*positive[i], i, "p"));
        // This total is taken from the view, unlike the negative one, which is added up above.
        out.positive.push_back(
            {Kind::Total, "positive-total", q(text_now("king.total")), {}, {}, numbers(view.totals)});
    }
    return out;
}

}  // namespace king::view
