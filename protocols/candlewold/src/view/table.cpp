/*
 * Keeps the state of one table and turns it into the headline, buttons, standings and board that a
 * player sees. A new position or a replayed move is read into a view and announced with notify(),
 * and render() lays the board out from it. What is shown goes through shown_view(), where a
 * replayed move covers the live game without replacing it. Buttons and clicked chips both end in
 * send(), which lets a move out only if it is legal in the live position, then drops the legal
 * moves until show() brings new ones.
 */
#include "protocols/candlewold/src/view/table.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/board_theme.h"
#include "protocols/candlewold/src/lib/texts.h"

namespace candlewold::view {

namespace {

QString said(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {}) {
    return QString::fromStdString(text_now(key, values));
}

std::string number(std::int64_t n) { return std::to_string(n); }

// The bid names of the action buttons: they must outlive every Action.
constexpr std::string_view BID_NAMES[] = {"bid-1", "bid-2",  "bid-3",  "bid-4",  "bid-5",  "bid-6",  "bid-7", "bid-8",
                                          "bid-9", "bid-10", "bid-11", "bid-12", "bid-13", "bid-14", "bid-15"};

// "bid-" and a decimal weight, one leading "+" allowed.
std::optional<std::uint32_t> bid_weight(std::string_view name) {
    if (!name.starts_with("bid-")) return std::nullopt;
    std::string_view digits = name.substr(4);
    // Takes off one sign at most, so "bid-+7" gives 7, while "bid-++7" fails at the digit check,
    // as do "bid-" and "bid-3x".
    if (digits.starts_with('+')) digits.remove_prefix(1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The characters are known to be digits by now, so what can still fail is a number too large
    // for 32 bits, such as 4294967296.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

// The board's height in units: 3.8 above the first strip and 0.3 below the last make 4.1, each
// seat adds 1.37, and the last strip needs no gap of 0.12 after it. Four seats give 5.48 + 4.1 -
// 0.12 = 9.46.
float rows_for(std::size_t seats) { return static_cast<float>(seats) * 1.37f + 4.1f - 0.12f; }

// Finds the largest whole unit at which the board fits both ways, after taking 22 px off each side
// length; wide() adds the same 22 back. A space of 1000 by 700 with four seats gives 49.9 across
// and 71.7 down, so the unit is 49.
float unit_for(std::pair<float, float> space, std::size_t seats) {
    const float across = (space.first - 22) / 19.6f;
    const float down = (space.second - 22) / rows_for(seats);
    // A side that is not a number gives way to the other one.
    const float fits = std::isnan(down) ? across : std::isnan(across) ? down : std::min(across, down);
    const float u = std::floor(fits);
    // Written as a negation so that NaN, which fails each comparison, also ends at the minimum. A
    // space too small for 28 still gets 28, so the board can be larger than the space.
    if (!(u >= 28)) return 28;
    return std::min(56.0f, u);
}

// The key is built from the good's own name, so a new good needs a text under that same name.
QString good_name(std::string_view good) { return said("candlewold.good." + std::string(good)); }

QString name(const std::vector<std::string>& names, std::uint64_t seat) {
    if (seat < names.size()) return QString::fromStdString(names[seat]);
    return said("candlewold.unknown_player");
}

// Puts together what the latest event has to tell, in a fixed order: the sale or failed sale,
// goods discarded, the evening's end. A winner is only looked at when there is an auctioneer, and
// a missing lot or price counts as 0.
std::optional<QString> last_line(const Last& last, const std::vector<std::string>& names) {
    QStringList parts;
    if (last.auctioneer) {
        const std::string seller = name(names, *last.auctioneer).toStdString();
        if (last.winner) {
            const std::size_t count = last.lot ? last.lot->size() : 0;
            const std::string key = morvane_kit::text::counted("candlewold.sold", count);
            parts << said(key, {{"winner", name(names, *last.winner).toStdString()},
                                {"count", number(static_cast<std::int64_t>(count))},
                                {"seller", seller},
                                {"weight", number(last.price.value_or(0))}});
        } else {
            parts << said("candlewold.unsold", {{"seller", seller}});
        }
    }
    if (last.discarded && !last.discarded->empty()) {
        const std::size_t count = last.discarded->size();
        parts << said(morvane_kit::text::counted("candlewold.discarded", count),
                      {{"count", number(static_cast<std::int64_t>(count))}});
    }
    if (last.ended) parts << said("candlewold.ended");
    // Returns nothing instead of an empty text, so that callers add neither an empty part nor a
    // separator.
    if (parts.isEmpty()) return std::nullopt;
    return parts.join(QStringLiteral(" \u00b7 "));
}

// Tells the sources counted in the closing round from those of a single evening: "red-cloth" and
// "weights" belong to the former, "wool" to the latter.
bool final_source(std::string_view source) { return source == "weights" || source.ends_with("cloth"); }

// Gives the first chip of that value in the seat's strip, or null. The pointer leads into this
// board's own lists, so it must not be kept once the board is laid out again.
const Chip* Board::chip(std::uint64_t seat, std::uint32_t value) const {
    for (const auto& strip : strips)
        if (strip.seat == seat)
            for (const auto& chip : strip.chips)
                if (chip.value == value) return &chip;
    return nullptr;
}

// The painting receives the table while it is still under construction, so its constructor may
// store the reference but must not read from it yet.
CandlewoldTable::CandlewoldTable(morvane_kit::Context& context, const morvane_kit::Clock&, QObject* parent)
    : protocol::Table(parent), context_(context), painting_(*this) {
    // Settings and appearance reach the board at the next frame.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// A replayed move goes before the live view, and the result is null until a position has been
// read. The pointer leads into a member, so it holds only until the next show() or replay().
const View* CandlewoldTable::shown_view() const {
    if (replayed_) return &replayed_->view;
    if (view_) return &*view_;
    return nullptr;
}

const std::vector<std::string>& CandlewoldTable::names() const {
    // A lasting empty list, so that a reference can be returned even before the first position.
    static const std::vector<std::string> none;
    return position_ ? position_->names : none;
}

bool CandlewoldTable::is_legal(const Move& move) const {
    return std::find(legal_.begin(), legal_.end(), move) != legal_.end();
}

protocol::Shown CandlewoldTable::show(protocol::Position position) {
    notify();
    auto read = read_view(position.state);
    // State and moves have to be read before the position is moved into its member. Filling the
    // legal moves here is also what lets send() work again after the last move emptied them.
    legal_ = legal_moves(position.moves);
    position_ = std::move(position);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    view_ = std::move(*read);
    return {};
}

protocol::Shown CandlewoldTable::replay(std::optional<protocol::Past> past) {
    notify();
    if (!past) {
        // Dropping the replay is enough to return to the live game, whose view was kept all along.
        replayed_.reset();
        return {};
    }
    auto read = read_view(past->state);
    // A state that cannot be read leaves the earlier replay as it was, since the member is only
    // assigned at the end.
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    const std::string who =
        past->seat ? name(past->names, *past->seat).toStdString() : text_now("candlewold.unknown_player");
    QString caption;
    // A move that cannot be read costs only the caption; the position is still shown.
    if (const auto move = read_move(past->moved)) {
        if (std::holds_alternative<Add>(*move)) {
            // The move itself is not asked which good was added; the name comes from the last
            // event of the state reached, and stays empty if that has none.
            const std::string good =
                read->last && read->last->good ? good_name(*read->last->good).toStdString() : std::string();
            caption = said("candlewold.replay.add", {{"name", who}, {"good", good}});
        } else if (std::holds_alternative<Ring>(*move)) {
            caption = said("candlewold.replay.ring", {{"name", who}});
        } else if (const auto* bid = std::get_if<Bidding>(&*move)) {
            caption = said("candlewold.replay.bid", {{"name", who}, {"weight", number(bid->weight)}});
        } else if (std::holds_alternative<Pass>(*move)) {
            caption = said("candlewold.replay.pass", {{"name", who}});
        } else {
            caption = said("candlewold.replay.resigned", {{"name", who}});
        }
        if (read->last)
            if (const auto line = last_line(*read->last, past->names))
                caption += QStringLiteral(" \u00b7 ") + *line;
    }
    // Comes last because the caption above still reads from the view that is moved away here.
    replayed_ = Replayed{std::move(*read), caption};
    return {};
}

QString CandlewoldTable::caption() const { return replayed_ ? replayed_->caption : QString(); }

void CandlewoldTable::send(const Move& move) {
    if (replayed_ || legal_.empty() || !is_legal(move)) return;
    // Cleared before the move goes out, so a second click cannot send another, and so new moves
    // that arrive during the call are not wiped afterwards. The move passed in must not be an
    // element of this list, as it is still read after the clearing.
    legal_.clear();
    emit_played(write_move(move), false);
    notify();
}

std::vector<protocol::Action> CandlewoldTable::actions() const {
    std::vector<protocol::Action> out;
    if (replayed_) return out;
    // Known before the loop because it decides the ring button's weight: ringing is the main
    // action only when nothing can be added.
    const bool can_add = is_legal(Add{});
    for (const auto& move : legal_) {
        if (std::holds_alternative<Add>(move)) {
            out.push_back({said("candlewold.add"), "add", protocol::Weight::Main});
        } else if (std::holds_alternative<Ring>(move)) {
            out.push_back({said("candlewold.ring"), "ring", can_add ? protocol::Weight::Normal : protocol::Weight::Main});
        } else if (const auto* bid = std::get_if<Bidding>(&move)) {
            // Only weights 1 to 15 have a lasting name, at index weight - 1, so others get no
            // button. Such a bid can still be made by clicking its chip.
            if (bid->weight < 1 || bid->weight > 15) continue;
            out.push_back({said("candlewold.bid", {{"weight", number(bid->weight)}}), BID_NAMES[bid->weight - 1],
                           protocol::Weight::Normal});
        } else if (std::holds_alternative<Pass>(move)) {
            out.push_back({said("candlewold.pass"), "pass", protocol::Weight::Normal});
        } else {
            out.push_back({said("candlewold.resign"), "resign", protocol::Weight::Quiet});
        }
    }
    return out;
}

// Unknown names fall through without effect, and a button that is out of date does no harm because
// send() checks the move again.
void CandlewoldTable::act(std::string_view action) {
    if (action == "add") send(Add{});
    else if (action == "ring") send(Ring{});
    else if (action == "pass") send(Pass{});
    else if (action == "resign") send(Resign{});
    else if (const auto weight = bid_weight(action)) send(Bidding{*weight});
    notify();
}

QString CandlewoldTable::headline() const {
    const View* view = shown_view();
    if (!view) return said("candlewold.title");
    const auto& seats = names();
    if (view->over) {
        if (view->winner_seats.empty()) return said("candlewold.over");
        // Only the first winning seat is named, even if several share the win.
        const std::uint64_t w = view->winner_seats.front();
        const std::int32_t score = w < view->scores.size() ? view->scores[w] : 0;
        return said("candlewold.wins", {{"name", name(seats, w).toStdString()}, {"score", number(score)}});
    }
    // Never true during a replay, so past positions use the wording for another player's turn,
    // even where the viewer was to move.
    const bool mine = !replayed_ && position_ && position_->me && *position_->me == view->turn_seat;
    const std::string turn = name(seats, view->turn_seat).toStdString();
    if (view->auction) {
        const std::string seller = name(seats, view->auction->auctioneer).toStdString();
        if (!mine) return said("candlewold.their_bid", {{"seller", seller}, {"name", turn}});
        if (!view->auction->bids.empty())
            return said("candlewold.your_bid_over",
                        {{"seller", seller}, {"weight", number(view->auction->bids.back().weight)}});
        return said("candlewold.your_bid", {{"seller", seller}});
    }
    if (!mine) return said("candlewold.their_turn", {{"name", turn}});
    const bool add = is_legal(Add{});
    const bool ring = is_legal(Ring{});
    // The special wordings are for a single choice; with both moves legal, or neither, the general
    // text at the end is used.
    if (ring && !add) return said("candlewold.must_ring");
    if (add && !ring)
        return said(morvane_kit::text::counted("candlewold.your_turn_add", view->smallest_lot),
                    {{"count", std::to_string(view->smallest_lot)}});
    return said("candlewold.your_turn");
}

std::vector<protocol::Tag> CandlewoldTable::tags() const {
    const View* view = shown_view();
    if (!view) return {};
    using protocol::Tone;
    return {{said("candlewold.evening", {{"evening", number(view->evening)}, {"evenings", number(view->evenings)}}),
             Tone::Plain},
            {said("candlewold.candle", {{"left", number(view->candle)}, {"length", number(view->candle_length)}}),
             view->candle <= 3 && !view->over ? Tone::Alert : Tone::Plain},
            {said("candlewold.bag", {{"count", std::to_string(view->bag)}}), Tone::Plain}};
}

std::optional<protocol::Standings> CandlewoldTable::standings() const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    protocol::Standings out;
    for (const auto score : view->scores) out.totals.push_back(score);
    std::uint32_t last = 0;
    bool finals = false;
    for (const auto& entry : view->ledger) {
        // Closing entries do not count towards the latest evening, so they cannot create an
        // evening's round of their own. With wool in evening 1 and weights in evening 2, there is
        // one evening round and then the final one.
        if (final_source(entry.source)) finals = true;
        else last = std::max(last, entry.evening);
    }
    const std::size_t seats = view->scores.size();
    // Runs through each number up to the latest, so an evening without points still gets its row
    // of zeros. The 64-bit counter can pass the largest 32-bit evening without wrapping.
    for (std::uint64_t e = 1; e <= last; ++e) {
        protocol::Round round;
        round.label = said("candlewold.standings.evening", {{"evening", std::to_string(e)}});
        round.values.assign(seats, 0);
        for (const auto& entry : view->ledger)
            if (entry.evening == e && !final_source(entry.source) && entry.seat < seats)
                round.values[entry.seat] += entry.points;
        out.rounds.push_back(std::move(round));
    }
    if (finals) {
        protocol::Round round;
        round.label = said("candlewold.final");
        round.values.assign(seats, 0);
        for (const auto& entry : view->ledger)
            if (final_source(entry.source) && entry.seat < seats) round.values[entry.seat] += entry.points;
        out.rounds.push_back(std::move(round));
    }
    return out;
}

std::optional<QString> CandlewoldTable::player_detail(protocol::Seat seat) const {
    const View* view = shown_view();
    // Seats outside the list are told apart from seats with nothing to report, and resigning is
    // checked before the score because it replaces it.
    if (!view || seat >= view->out.size()) return std::nullopt;
    if (view->out[seat]) return said("candlewold.detail_resigned");
    if (seat >= view->scores.size()) return std::nullopt;
    const std::int32_t score = view->scores[seat];
    return said(morvane_kit::text::counted("candlewold.points", score), {{"count", number(score)}});
}

std::optional<morvane_kit::MarkLook> CandlewoldTable::player_mark(protocol::Seat seat) const {
    return morvane_kit::seat::mark(seat, 18);
}

// Only stores the space; draw() and wide() each work the unit out from it.
void CandlewoldTable::fit(float width, float height) { space_ = {width, height}; }

std::optional<float> CandlewoldTable::wide() const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    // The width the board really takes at its whole-number unit: 49 gives 960.4 + 22 = 982.4, a
    // little less than the 1000 offered.
    return unit_for(space_, view->seats()) * 19.6f + 22;
}

void CandlewoldTable::click(int seat, int value) {
    // Negative numbers are turned away before the casts, which would make large unsigned values of
    // them.
    if (seat < 0 || value < 0) return;
    const Chip* chip = board_.chip(static_cast<std::uint64_t>(seat), static_cast<std::uint32_t>(value));
    if (!chip || !chip->clickable) return;
    // The chip comes from the board last laid out, so send() compares the bid once more with the
    // moves legal now.
    send(Bidding{chip->value});
}

QColor CandlewoldTable::frame_top() const { return morvane_kit::color(palette_[3]); }
QColor CandlewoldTable::frame_bottom() const { return morvane_kit::color(palette_[4]); }
QColor CandlewoldTable::frame_edge() const { return morvane_kit::color(palette_[5]); }

std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<CandlewoldTable>(context));
}

}  // namespace candlewold::view
