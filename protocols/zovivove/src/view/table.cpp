/*
 * Keeps one game table in step with the server and turns input into moves. show() reads a position
 * into view_ and moves_, and the text methods answer from whatever shown_view() gives, which is
 * the past step in replayed_ while looking back. Clicks, drags, action buttons and play_choice all
 * check their move against moves_ and leave through send(), which empties that list, so a second
 * move finds nothing legal until show() fills it again. Drags and clicked places are looked up by
 * name in board_, the last drawn frame.
 */
#include "protocols/zovivove/src/view/table.h"

#include <algorithm>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/definitions.h"
#include "protocols/zovivove/src/lib/rules.h"
#include "protocols/zovivove/src/lib/texts.h"

namespace zovivove::view {

namespace {

using Value = morvane_kit::text::Value;

QString say(std::string_view key, std::initializer_list<Value> values = {}) {
    return QString::fromStdString(text_now(key, values));
}

std::string plain(const QString& text) { return text.toStdString(); }

std::string number(std::uint64_t n) { return std::to_string(n); }

}  // namespace

// The table keeps references to the context and the clock, so both must outlive it.
ZovivoVeTable::ZovivoVeTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock), appear_(clock.now()), now_(clock.now()) {
    namespace drag = morvane_kit::drag;
    carrier_ = drag::carry_held<Lifted>(this, [](ZovivoVeTable& t, const Lifted& lifted, QPointF) {
                   t.lift(lifted.spot, lifted.slot);
               })->on_dropped_nowhere([](ZovivoVeTable& t, const Lifted&) { t.carry_ended(); });
    // Shared by both drop receivers. A place offers its spot as the card's own only when movable,
    // and let_go_on takes spot and target by value, so a redraw that replaces the board cannot
    // disturb them.
    const auto dropped = [](ZovivoVeTable& t, const Lifted& lifted, const QString& name) {
        if (const Place* at = t.board_.find(name))
            t.let_go_on(lifted.spot, at->movable ? at->spot : std::nullopt, at->target);
        // Does nothing when let_go_on has already cleared carried_, by a sent move or a drop on
        // the card's own spot; otherwise the card goes back here.
        t.carry_ended();
    };
    // The piles light only for a card that may go there, as drawn.
    landing_ = drag::landing<Lifted, QString>(
        this,
        [this](const Lifted&, const QString& name) {
            // This answer only decides the light. The drop itself is checked again against moves_
            // in let_go_on.
            const Place* at = board_.find(name);
            return at && at->legal;
        },
        dropped);
    taker_ = drag::takes<Lifted, QString>(this, dropped);
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

const View* ZovivoVeTable::shown_view() const {
    if (replayed_) return &replayed_->view;
    if (view_) return &*view_;
    return nullptr;
}

QString ZovivoVeTable::name(std::uint64_t seat) const {
    if (position_ && seat < position_->names.size()) return QString::fromStdString(position_->names[seat]);
    return say("zovivove.unknown_player");
}

// A building pile gives one key holding its size, so laying a third card turns {0, 0, i, 2} into
// {0, 0, i, 3}, which counts as a new card. Discard cards each keep a key with their zero-based
// position. Empty piles give none.
std::vector<CardKey> ZovivoVeTable::placed(const View& view) {
    std::vector<CardKey> out;
    for (std::uint64_t i = 0; i < 4; ++i)
        if (!view.building[i].empty()) out.push_back({0, 0, i, view.building[i].size()});
    for (std::uint64_t s = 0; s < view.discards.size(); ++s)
        for (std::uint64_t p = 0; p < 4; ++p)
            for (std::uint64_t n = 0; n < view.discards[s][p].size(); ++n) out.push_back({1, s, p, n});
    return out;
}

protocol::Shown ZovivoVeTable::show(protocol::Position position) {
    // Asked for before anything can fail, so the error return below gets its redraw too.
    notify();
    // The state and the moves are read before position is moved into position_ further down.
    auto read = read_view(position.state);
    moves_ = legal_moves(position.moves);
    // A pick survives into the new position only while its spot still has somewhere to go.
    if (picked_ && targets(moves_, *picked_).empty()) picked_.reset();
    position_ = std::move(position);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    view_ = std::move(*read);
    appear_.follow(placed(*view_), morvane_kit::settings::moving(context_) && !replayed_, clock_.now());
    return {};
}

// The move must not refer into moves_, because that list is emptied before the move is written
// out. Clearing before emitting also means a receiver that calls back in finds no legal move.
void ZovivoVeTable::send(const Move& move) {
    moves_.clear();
    picked_.reset();
    carried_.reset();
    emit_played(write_move(move), false);
    notify();
}

void ZovivoVeTable::play_choice(const protocol::Choice& choice) {
    // The handle passes only a current legal move; it still leaves once per position.
    auto move = read_move(choice.value);
    if (!move || replayed_ || !has(*move)) return;
    send(*move);
}

bool ZovivoVeTable::settled() const { return appear_.left(clock_.now()) == morvane_kit::Duration::zero(); }

std::optional<float> ZovivoVeTable::wide() const { return board_width(unit_for(size_.first, size_.second)); }

// ---- answers

bool ZovivoVeTable::mine() const {
    const View* view = shown_view();
    return !replayed_ && position_ && position_->me && view && *position_->me == view->turn_seat;
}

// Empty when nobody resigned. A winner takes precedence over the turn, and a replay names the
// player to move even when that is the viewer, since "your turn" would be untrue of a past step.
std::optional<QString> ZovivoVeTable::resigned(const View& view) const {
    if (!view.resigned_seat) return std::nullopt;
    const std::string who = plain(name(*view.resigned_seat));
    const auto me = position_ ? position_->me : std::nullopt;
    if (view.winner_seat) {
        if (me && *me == *view.winner_seat) return say("zovivove.resigned_you_won", {{"name", who}});
        return say("zovivove.resigned_won", {{"name", who}, {"winner", plain(name(*view.winner_seat))}});
    }
    if (!replayed_ && me && *me == view.turn_seat) return say("zovivove.resigned_your_turn", {{"name", who}});
    return say("zovivove.resigned_turn", {{"name", who}, {"player", plain(name(view.turn_seat))}});
}

QString ZovivoVeTable::headline() const {
    const View* view = shown_view();
    if (!view) return {};
    const auto me = position_ ? position_->me : std::nullopt;
    if (!view->over()) {
        const auto r = resigned(*view);
        // The resignation sentence gives way while the viewer holds a pick, so that the hint on
        // where to lay the card shows.
        if (r && !(mine() && picked_)) return *r;
        if (mine()) {
            if (picked_) return say("zovivove.picked");
            if (has(Pass{})) return say("zovivove.empty_hand");
            return say("zovivove.your_turn");
        }
        return say("zovivove.other_turn", {{"name", plain(name(view->turn_seat))}});
    }
    if (auto r = resigned(*view)) return *r;
    if (view->winner_seat) {
        if (me && *me == *view->winner_seat) return say("zovivove.you_won");
        return say("zovivove.won", {{"name", plain(name(*view->winner_seat))}});
    }
    // A single seat with the fewest cards is announced as a winner; [1, 2] instead names both as
    // sharing.
    if (view->fewest.size() == 1) {
        if (me && *me == view->fewest.front()) return say("zovivove.fewest_you_won");
        return say("zovivove.fewest_won", {{"name", plain(name(view->fewest.front()))}});
    }
    if (view->fewest.size() > 1) {
        QStringList names;
        for (const auto seat : view->fewest) names << name(seat);
        return say("zovivove.fewest_shared", {{"names", plain(names.join(", "))}});
    }
    // Reached only with no resignation, no winner and nobody in fewest.
    if (view->drawn) return say("zovivove.drawn");
    return {};
}

std::vector<protocol::Tag> ZovivoVeTable::tags() const {
    const View* view = shown_view();
    if (!view) return {};
    return {{say("zovivove.stock_size", {{"count", number(view->stock_size)}}), protocol::Tone::Plain}};
}

std::optional<morvane_kit::MarkLook> ZovivoVeTable::player_mark(protocol::Seat seat) const {
    return morvane_kit::seat::mark(seat, 18);
}

std::optional<QString> ZovivoVeTable::player_detail(protocol::Seat seat) const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    if (view->resigned(seat)) return say("zovivove.detail_out");
    return say("zovivove.detail", {{"stock", number(view->stock(seat))}, {"hand", number(view->in_hand(seat))}});
}

// The second field of each action is the id that act() compares, so the two must change together.
std::vector<protocol::Action> ZovivoVeTable::actions() const {
    std::vector<protocol::Action> out;
    if (replayed_) return out;
    if (has(Pass{})) out.push_back({say("zovivove.pass"), "pass", protocol::Weight::Main});
    if (picked_) out.push_back({say("zovivove.cancel"), "cancel", protocol::Weight::Normal});
    if (has(Resign{})) out.push_back({say("zovivove.resign"), "resign", protocol::Weight::Quiet});
    return out;
}

void ZovivoVeTable::act(std::string_view action) {
    if (action == "resign") {
        // A button drawn before the last move may still be pressed; after send() the list is empty
        // and has() turns it down.
        if (!replayed_ && has(Resign{})) send(Resign{});
    } else if (action == "pass") {
        if (!replayed_ && has(Pass{})) send(Pass{});
    } else if (action == "cancel") {
        picked_.reset();
    }
    notify();
}

std::optional<protocol::Standings> ZovivoVeTable::standings() const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    protocol::Standings out;
    // Capped before the cast, since a count above INT64_MAX would come out negative.
    for (const auto left : view->stocks) out.totals.push_back(static_cast<std::int64_t>(std::min<std::uint64_t>(left, INT64_MAX)));
    out.total_label = say("zovivove.standings.stock");
    out.plain = true;
    return out;
}

// ---- looking back and the last player's cards

std::vector<Target> ZovivoVeTable::laid_last(const std::vector<protocol::Past>& pasts, std::uint64_t seat) {
    // Walks back from the newest step. With movers 0, 1, 1 and seat 1 it takes the last two,
    // newest first.
    std::vector<Target> out;
    for (auto step = pasts.rbegin(); step != pasts.rend(); ++step) {
        // A step without a seat ends the run just as another player's step does.
        if (!step->seat || *step->seat != seat) break;
        const auto move = read_move(step->moved);
        // An unreadable move is passed over without ending the run.
        if (!move) continue;
        if (const auto* build = std::get_if<Build>(&*move)) out.push_back(Target::pile(build->pile));
        else if (const auto* discard = std::get_if<Discard>(&*move)) out.push_back(Target::discard(discard->discard));
    }
    return out;
}

void ZovivoVeTable::recent(const std::vector<protocol::Past>& pasts) {
    std::optional<Laid> candidate;
    if (!pasts.empty()) {
        const auto& last = pasts.back();
        // The viewer's own moves are not marked. An onlooker has no seat, so every seated mover
        // counts as someone else.
        if (last.seat && (!last.me || *last.me != *last.seat)) {
            if (auto read = read_view(last.state)) {
                auto laid = laid_last(pasts, *last.seat);
                if (!laid.empty()) candidate = Laid{std::move(laid), read->building, read->discards, *last.seat};
            }
        }
    }
    // An unchanged result asks for no redraw.
    if (candidate == laid_) return;
    laid_ = std::move(candidate);
    notify();
}

std::optional<QString> ZovivoVeTable::laid_by(std::optional<std::uint64_t> seat, const Target& target) const {
    if (!laid_on(seat, target)) return std::nullopt;
    return name(laid_->seat);
}

bool ZovivoVeTable::laid_on(std::optional<std::uint64_t> seat, const Target& target) const {
    if (!laid_ || !view_ || replayed_) return false;
    // Compares every pile, not just the target's, so a single card laid anywhere since then hides
    // all the marks.
    if (!(view_->building == laid_->building) || view_->discards != laid_->discards) return false;
    // A discard target holds the pile but not whose it is, so the caller passes the seat to keep
    // pile 2 of one player apart from pile 2 of another.
    if (seat && *seat != laid_->seat) return false;
    return std::ranges::find(laid_->targets, target) != laid_->targets.end();
}

protocol::Shown ZovivoVeTable::replay(std::optional<protocol::Past> past) {
    notify();
    return look_back(std::move(past));
}

protocol::Shown ZovivoVeTable::look_back(std::optional<protocol::Past> past) {
    if (!past) {
        replayed_.reset();
        return {};
    }
    auto read = read_view(past->state);
    // On failure the step shown before stays in place.
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    // The names come from the past step itself, not from the live position.
    const std::string who = past->seat && *past->seat < past->names.size()
                                ? past->names[*past->seat]
                                : plain(say("zovivove.unknown_player"));
    QString caption;
    const auto move = read_move(past->moved);
    if (!move) {
        caption = say("zovivove.replay.unknown", {{"name", who}});
    } else if (const auto* build = std::get_if<Build>(&*move)) {
        // Piles count from 0 in moves and from 1 in captions, so pile 0 reads as 1.
        const std::string pile = number(build->pile + 1);
        switch (build->from) {
            case Source::Hand:
                caption = say("zovivove.replay.built_hand",
                              {{"name", who}, {"card", card_name(build->card.value_or(JOKER))}, {"pile", pile}});
                break;
            case Source::Stock: caption = say("zovivove.replay.built_stock", {{"name", who}, {"pile", pile}}); break;
            case Source::Discard:
                caption = say("zovivove.replay.built_discard",
                              {{"name", who}, {"discard", number(build->discard.value_or(0) + 1)}, {"pile", pile}});
                break;
        }
    } else if (const auto* discard = std::get_if<Discard>(&*move)) {
        caption = say("zovivove.replay.discarded", {{"name", who}, {"card", card_name(discard->card)}});
    } else if (std::holds_alternative<Pass>(*move)) {
        caption = say("zovivove.replay.passed", {{"name", who}});
    } else {
        caption = say("zovivove.replay.resigned", {{"name", who}});
    }
    replayed_ = Replayed{std::move(*read), caption};
    picked_.reset();
    return {};
}

// ---- placing cards

void ZovivoVeTable::click(std::optional<std::size_t> slot, std::optional<Spot> spot, std::optional<Target> to) {
    // The slot is recorded even when the click picks nothing, also while looking back.
    if (spot) picked_slot_ = slot;
    // The target is tried before the spot, because a discard pile can be both: with an 11 picked,
    // a click on pile 3 lays it there instead of picking that pile's top.
    if (to && picked_ && !replayed_) {
        if (auto move = chosen(moves_, *picked_, *to)) {
            send(*move);
            return;
        }
    }
    // Equal hand cards share one spot, so clicking the second 7 while the first is picked puts the
    // pick back.
    if (!spot || spot == picked_) {
        picked_.reset();
    } else if (!replayed_ && !targets(moves_, *spot).empty()) {
        // A spot with no legal target never gets here, and an earlier pick then stays as it was.
        picked_ = spot;
    }
    notify();
}

void ZovivoVeTable::lift(const Spot& spot, std::optional<std::size_t> slot) {
    // No legality check is made here; let_go_on makes it at the drop.
    carried_ = spot;
    picked_ = spot;
    picked_slot_ = slot;
    notify();
}

void ZovivoVeTable::let_go_on(const Spot& dropped, std::optional<Spot> own, std::optional<Target> to) {
    // Only the carry ends and the pick stays, so a drag back onto the card's own spot works like a
    // click.
    if (own && *own == dropped && carried_ == dropped) {
        carried_.reset();
        notify();
        return;
    }
    // The card still counts as carried here, so the carry_ended that follows in the drop handler
    // puts it back.
    if (!to) return;
    if (!replayed_)
        if (auto move = chosen(moves_, dropped, *to)) {
            send(*move);
            return;
        }
    notify();
}

void ZovivoVeTable::carry_ended() {
    // Clears and tests in one step, so a repeated call, or one after a sent move, changes nothing.
    if (!std::exchange(carried_, std::nullopt)) return;
    picked_.reset();
    notify();
}

void ZovivoVeTable::clickPlace(const QString& name) {
    const Place* at = board_.find(name);
    if (!at) return;
    // Copied because click may lead to a redraw that replaces the board this pointer looks into.
    const Place copy = *at;
    click(copy.slot, copy.spot, copy.target);
}

std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<ZovivoVeTable>(context));
}

}  // namespace zovivove::view
