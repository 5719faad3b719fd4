/*
 * Runs the Klondike table: takes in positions and replay steps, turns clicks, buttons and drags
 * into moves, and fills the models for the screen. show() stores the live view with its legal
 * moves, while replay() lays another view over it until the replay ends. Moves go out through
 * send(), which passes only listed ones and then empties the list until show() brings a new one.
 * render() rebuilds targets, guide, board and models from this state, and clicks and drops are
 * judged by what it last produced.
 */
#include "protocols/klondike/src/view/table.h"

#include <algorithm>
#include <chrono>

#include "cards/faces.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/board_theme.h"
#include "morvane-kit/marks/looks.h"
#include "protocols/klondike/src/lib/texts.h"

namespace klondike::view {

namespace {

QString said(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {}) {
    return QString::fromStdString(text_now(key, values));
}

// The buttons of the bar, in their order.
struct Offer {
    Move move;
    std::string_view label;
    protocol::Weight weight;
};
// Both actions() and act() walk this table, so a new button needs only a row here. The order is
// the order on the bar.
const Offer OFFERS[] = {
    {Finish{}, "klondike.finish", protocol::Weight::Main},
    {Undo{}, "klondike.undo", protocol::Weight::Normal},
    {GiveUp{}, "klondike.give_up", protocol::Weight::Quiet},
};

QVariantMap picture_row(const cards::Picture& p) {
    return {{"kind", p.kind_index()}, {"suit", p.suit_index()}, {"rank", p.rank_index()},
            {"design", p.design_index()}, {"label", p.label}};
}

// Flattens a drawn card into plain values. A missing handle becomes -1 and a missing run an empty
// list with step 0, so each row has the same fields.
QVariantMap card_row(const Drawn& d, const Board& board, int z) {
    QVariantMap row = picture_row(d.picture);
    row["x"] = d.x;
    row["y"] = d.y;
    row["z"] = z;
    row["width"] = board.card;
    row["lit"] = static_cast<int>(d.lit);
    row["border"] = d.border;
    row["held"] = d.held;
    row["handle"] = d.handle.value_or(-1);
    QVariantList run;
    float step = 0;
    if (d.run) {
        for (const Card& card : d.run->cards)
            run.push_back(QVariantMap{{"suit", int(cards::index(card.suit))}, {"rank", int(card.rank)}});
        step = d.run->step;
    }
    row["run"] = run;
    row["step"] = step;
    // Only a face gets a name; backs and empty slots leave it empty, so a face-down card gives
    // nothing away.
    row["name"] = d.picture.kind == cards::Picture::Kind::Face
                      ? QString::fromStdString(cards::rank(d.picture.rank)) +
                            QString::fromUtf8(cards::symbol(d.picture.suit).data(), cards::symbol(d.picture.suit).size())
                      : QString();
    return row;
}

}  // namespace

// The waste leaves the switch and is answered by the last line, so there is a result for each kind
// of pile.
QString pile_name(const Pile& pile) {
    switch (pile.kind) {
        case Pile::Kind::Tableau: return said("klondike.pile.column", {{"number", std::to_string(pile.column)}});
        case Pile::Kind::Foundation: return said("klondike.pile.foundation", {{"suit", cards::symbol(pile.suit)}});
        case Pile::Kind::Waste: break;
    }
    return said("klondike.pile.waste");
}

KlondikeTable::KlondikeTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock) {
    namespace drag = morvane_kit::drag;
    carrier_ = drag::carry_held<DragRun>(this, [](KlondikeTable& t, const DragRun& run, QPointF grab) {
                   t.lift(run, grab);
               })->on_dropped_nowhere([](KlondikeTable& t, const DragRun& run) { t.drop_anywhere(run); });
    // A pile accepts a run only while it is among targets_, which render() refills. Names that
    // read_pile cannot read are refused here, and the drop handler still sends such a run back.
    landing_ = drag::landing<DragRun, QString>(
        this,
        [this](const DragRun&, const QString& name) {
            const auto pile = read_pile(name.toStdString());
            return pile && std::find(targets_.begin(), targets_.end(), *pile) != targets_.end();
        },
        [](KlondikeTable& t, const DragRun& run, const QString& name) {
            if (auto pile = read_pile(name.toStdString())) t.drop_run(run, *pile);
            else t.drop_anywhere(run);
        });
    anywhere_ = drag::takes<DragRun, int>(this, [](KlondikeTable& t, const DragRun& run, const int&) {
        t.drop_anywhere(run);
    });
    follower_ = drag::follow<DragRun>(this, [](KlondikeTable& t, const DragRun&, QPointF at, QSizeF, bool) {
        t.point(at);
    });
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

bool KlondikeTable::moving() const { return morvane_kit::settings::moving(context_); }

// The replayed step hides the live view. The result is null before the first position and points
// into a member, so it must not be kept across show() or replay().
const View* KlondikeTable::shown_view() const {
    if (replayed_) return &*replayed_;
    if (view_) return &*view_;
    return nullptr;
}

// Takes in a new live position. The legal moves and the position are replaced even if the state
// cannot be read; the old view then stays on screen and the error is returned.
protocol::Shown KlondikeTable::show(protocol::Position position) {
    notify();
    const bool glides = moving();
    const Instant now = clock_.now();
    auto read = read_view(position.state);
    // The state and the moves are both read before position is moved away on the next line.
    legal_ = legal_moves(position.moves);
    position_ = std::move(position);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    // A glide over a replayed step would move cards that are not on screen.
    if (!replayed_ && (dropped_ || !view_ || !(*read == *view_)))
        motion_ = moved(view_, *read, glides, now, motion_, dropped_, Room::of(size_));
    dropped_.reset();
    view_ = std::move(*read);
    return {};
}

// Shows a past step, or returns to the live view when there is none. The live view and its moves
// stay untouched, so leaving the replay needs no new position.
protocol::Shown KlondikeTable::replay(std::optional<protocol::Past> past) {
    notify();
    const bool glides = moving();
    const Instant now = clock_.now();
    dropped_.reset();
    if (!past) {
        replayed_.reset();
        replayed_move_.reset();
        motion_ = {};
        return {};
    }
    auto read = read_view(past->state);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    // Only a step forward glides; a step back jumps. The first step jumps too, because replayed_
    // is still empty and moved() then returns no motion.
    motion_ = glides && past->forward ? moved(replayed_, *read, true, now, motion_, std::nullopt, Room::of(size_))
                                      : Motion{};
    held_.reset();
    auto move = read_move(past->moved);
    // A move that cannot be read does not fail the step: the view is shown without a caption or a
    // marked target.
    replayed_move_ = move ? std::optional<Move>(*move) : std::nullopt;
    replayed_ = std::move(*read);
    return {};
}

// Drops the move silently while replaying or when it is not listed. The argument must not refer to
// an element of legal_, which is cleared before the move is written out.
void KlondikeTable::send(const Move& move) {
    if (replayed_ || legal_.empty() || !contains(legal_, move)) return;
    motion_ = {};
    // Emptying the list blocks a second click or button until show() delivers the next position.
    legal_.clear();
    emit_played(write_move(move), false);
    notify();
}

void KlondikeTable::play_choice(const protocol::Choice& choice) {
    if (auto move = read_move(choice.value)) send(*move);
}

bool KlondikeTable::won() const {
    return over() && position_->outcome == morvane_api::types::Outcome::Won;
}

// A finished game that was not won counts as lost, whatever its exact outcome.
QString KlondikeTable::headline() const {
    if (!over()) return said("klondike.title");
    return said(won() ? "klondike.won" : "klondike.lost");
}

std::optional<QString> KlondikeTable::result() const {
    if (!won()) return std::nullopt;
    return said("klondike.solved");
}

std::vector<protocol::Action> KlondikeTable::actions() const {
    std::vector<protocol::Action> out;
    if (replayed_) return out;
    for (const auto& offer : OFFERS)
        if (contains(legal_, offer.move)) out.push_back({said(offer.label), move_name(offer.move), offer.weight});
    return out;
}

// Names that match no offer do nothing, and a button that is out of date is stopped by the check
// in send().
void KlondikeTable::act(std::string_view name) {
    for (const auto& offer : OFFERS)
        if (name == move_name(offer.move)) send(offer.move);
}

std::vector<protocol::Tag> KlondikeTable::tags() const {
    std::vector<protocol::Tag> out;
    // The draw count comes from the live view and so stays during a replay, while the question
    // about finishing is left out then.
    if (view_) out.push_back({said("klondike.draw", {{"count", std::to_string(view_->draw_count)}}), protocol::Tone::Plain});
    if (!replayed_ && contains(legal_, Finish{})) out.push_back({said("klondike.finish_ask"), protocol::Tone::Alert});
    return out;
}

// Only stores the size; card width and spots are worked out from it at each use, so nothing else
// has to be refreshed here.
void KlondikeTable::fit(float width, float height) {
    size_ = {width, height};
}

std::optional<float> KlondikeTable::wide() const {
    const float c = card_width(size_.first, size_.second);
    return 7 * c + 6 * GAP * c + 2 * PADDING + 2;
}

QString KlondikeTable::caption() const {
    if (!replayed_ || !replayed_move_) return {};
    // The last branch takes whatever is not named above it and needs from, to and count. A new
    // kind of move without these fails to compile until it gets its own branch.
    return std::visit(
        [](const auto& move) -> QString {
            using M = std::decay_t<decltype(move)>;
            if constexpr (std::is_same_v<M, Draw>) return said("klondike.replay.drew");
            else if constexpr (std::is_same_v<M, Finish>) return said("klondike.replay.finished");
            else if constexpr (std::is_same_v<M, Undo>) return said("klondike.replay.undid");
            else if constexpr (std::is_same_v<M, GiveUp>) return said("klondike.replay.gave_up");
            else {
                const std::string key = morvane_kit::text::counted("klondike.replay.moved", move.count);
                const std::string from = pile_name(move.from).toStdString(), to = pile_name(move.to).toStdString();
                return said(key, {{"count", std::to_string(move.count)}, {"from", from}, {"to", to}});
            }
        },
        *replayed_move_);
}

void KlondikeTable::stage(std::string_view text) {
    if (text != "deepest") return;
    view_ = deepest();
    // The listed moves belong to another position: none is offered on this one.
    legal_.clear();
    motion_ = {};
    notify();
}

bool KlondikeTable::settled() const { return !dropped_ && !motion_.running(clock_.now()); }

// Matches the exact number of cards, so a run of 3 finds only plays listed with a count of 3, not
// those that move part of it.
std::vector<Pile> KlondikeTable::destinations(const Pile& from, std::size_t n) const {
    std::vector<Pile> out;
    for (const Move& move : legal_)
        if (const Play* play = std::get_if<Play>(&move); play && play->from == from && play->count == n)
            out.push_back(play->to);
    return out;
}

// Picking up cards ends any glide and any waiting drop, so that the carried run is not also shown
// in the air. The grab offset is kept to work out the drop spots later.
void KlondikeTable::lift(const DragRun& run, QPointF grab) {
    motion_ = {};
    dropped_.reset();
    grab_ = {float(grab.x()), float(grab.y())};
    held_ = Key{run.from, run.cards.size()};
    notify();
}

// The legality is tested here as well as in send(), because send() does not report whether it sent
// anything and a refused run has to glide back.
void KlondikeTable::drop_run(const DragRun& run, const Pile& pile) {
    held_.reset();
    const Instant now = clock_.now();
    auto spots = release_spots(run, pointer_, origin_, grab_);
    const Move move = Play{run.from, pile, run.cards.size()};
    if (!replayed_ && contains(legal_, move)) {
        send(move);
        // Keeps the cards where they were let go until the answer comes. Without motion there is
        // nothing to bridge, and the old view shows until the next position.
        if (moving()) dropped_ = Dropped{std::move(spots), now};
        else dropped_.reset();
        return;
    }
    glide_back(spots, now);
    notify();
}

void KlondikeTable::drop_anywhere(const DragRun& run) {
    // The carry is over whatever follows.
    held_.reset();
    notify();
    const Instant now = clock_.now();
    // A waiting drop or a running glide already looks after the cards. Starting another here would
    // pull an accepted run back to its old pile.
    if (dropped_ || motion_.running(now)) return;
    glide_back(release_spots(run, pointer_, origin_, grab_), now);
}

// Sends the given cards from their spots to their rest places in the view on screen. With motion
// switched off they are simply back in place.
void KlondikeTable::glide_back(const std::vector<Placement>& from, Instant now) {
    const View* view = shown_view();
    if (!view) return;
    if (!moving()) {
        motion_ = {};
        return;
    }
    const auto to = spots(*view, Room::of(size_));
    motion_ = Motion(cards::motion::flights(from, to, 0), now);
}

// A single click plays a run with exactly one destination. With several, a click does nothing and
// a double click takes the first foundation among them, if there is one.
void KlondikeTable::click(int handle, int taps) {
    const Drawn* drawn = board_.handle(handle);
    // Held cards are ignored, so a click cannot play a run that is being carried.
    if (!drawn || !drawn->run || drawn->held) return;
    const Pile from = drawn->run->from;
    const std::size_t n = drawn->run->cards.size();
    const auto to = destinations(from, n);
    if (to.size() == 1) {
        send(Play{from, to.front(), n});
    } else if (to.size() > 1 && taps >= 2) {
        const auto foundation = std::find_if(to.begin(), to.end(), [](const Pile& p) { return p.is_foundation(); });
        if (foundation != to.end()) send(Play{from, *foundation, n});
    }
}

void KlondikeTable::draw() {
    if (board_.shown && board_.stock.clicks) send(Draw{});
}

QVariant KlondikeTable::run(int handle) const {
    const Drawn* drawn = board_.handle(handle);
    if (!drawn || !drawn->run) return {};
    return QVariant::fromValue(*drawn->run);
}

// Rebuilds everything shown, and the order matters: targets and guide feed the board, and the
// board feeds the models. It also ends drops that waited too long.
void KlondikeTable::render() {
    const Instant now = clock_.now();
    // The piles a held run may go to; while replaying only the replayed move's.
    targets_.clear();
    if (!replayed_) {
        if (held_) targets_ = destinations(held_->first, held_->second);
    } else {
        // A replay ends a carry, since the live moves it was based on cannot be played now.
        held_.reset();
        if (replayed_move_)
            if (const Play* play = std::get_if<Play>(&*replayed_move_)) targets_.push_back(play->to);
    }
    const View* view = shown_view();
    const bool was = animating_;
    if (!view) {
        board_ = {};
        flying_.clear();
        animating_ = false;
        cards_.set({});
        zones_.set({});
        flights_.set({});
        if (was) emit changed();
        return;
    }
    // A drop the server has not answered within a second goes back.
    if (dropped_ && now - dropped_->at > std::chrono::seconds(1)) {
        // The spots are moved out first because the reset destroys the object that holds them.
        const auto spots = std::move(dropped_->spots);
        dropped_.reset();
        glide_back(spots, now);
    }
    std::vector<std::pair<Card, cards::motion::Shown>> air;
    // Waiting cards count as being in the air, so the board leaves them out of their old pile and
    // animating_ stays true until they are answered or time out.
    if (dropped_)
        for (const auto& [card, spot] : dropped_->spots) air.push_back({card, {spot.x, spot.y, 1, spot.up}});
    for (auto& shown : motion_.shown(now)) air.push_back(std::move(shown));
    flying_.clear();
    for (const auto& [card, shown] : air) flying_.push_back(card);
    animating_ = !air.empty();

    const auto& row = morvane_kit::ui::table_row(context_);
    felt_ = row[0];
    guide_ = {};
    guide_.shown = cards::hinted(context_);
    if (!replayed_) {
        for (const Move& move : legal_) {
            const Play* play = std::get_if<Play>(&move);
            if (!play) continue;
            // A play of 3 cards marks depths 1, 2 and 3, so the whole run is lit and not just its
            // first card. The bound of 52, a full deck, limits the loop whatever count a move
            // carries.
            for (std::size_t k = 1; k <= play->count && k <= 52; ++k) {
                const Key key{play->from, k};
                if (std::find(guide_.movable.begin(), guide_.movable.end(), key) == guide_.movable.end())
                    guide_.movable.push_back(key);
            }
        }
    }
    const cards::Design look = cards::chosen(context_);
    // The qualified name is needed because the member draw() hides the free function. Frame holds
    // references to air, targets_ and guide_, so it is used only within this call.
    board_ = view::draw(Frame{*view, over(), held_, targets_, guide_, air, size_, look, felt_, row[5],
                              QString::fromStdString(cards::rank(cards::KING))});

    std::vector<morvane_kit::ui::KeyedListModel::Item> drawn;
    drawn.reserve(board_.cards.size());
    int z = 0;
    // z follows the board's drawing order, which puts later cards of a pile above earlier ones.
    for (const auto& card : board_.cards)
        drawn.push_back({QString::fromStdString(card.key), card_row(card, board_, z++)});
    cards_.set(std::move(drawn));
    std::vector<morvane_kit::ui::KeyedListModel::Item> zones;
    for (const auto& zone : board_.zones)
        zones.push_back({QString::fromStdString(zone.name),
                         {{"pile", QString::fromStdString(pile_text(zone.pile))},
                          {"x", zone.x},
                          {"y", zone.y},
                          {"width", zone.width},
                          {"height", zone.height},
                          {"target", zone.target},
                          {"own", zone.own},
                          {"name", pile_name(zone.pile)}}});
    zones_.set(std::move(zones));
    std::vector<morvane_kit::ui::KeyedListModel::Item> flights;
    int n = 0;
    for (const auto& [card, shown] : board_.flying) {
        const auto f = cards::motion::flying(card, shown, look, board_.card);
        QVariantMap values = picture_row(f.picture);
        values["left"] = f.left;
        values["top"] = f.top;
        values["cardLeft"] = f.card_left;
        values["scale"] = f.scale;
        values["width"] = board_.card;
        // The running number keeps keys apart when the same card is in the air twice.
        flights.push_back({QStringLiteral("air-%1-%2-%3").arg(cards::index(card.suit)).arg(card.rank).arg(n++), values});
    }
    flights_.set(std::move(flights));
    // Signals only when animation starts or stops, not on each frame in between.
    if (was != animating_) emit changed();
}

QColor KlondikeTable::felt_colour() const { return morvane_kit::color(board_.felt); }
QColor KlondikeTable::rim_colour() const { return morvane_kit::color(board_.rim); }

QVariantMap KlondikeTable::stock() const {
    const Stock& s = board_.stock;
    QVariantMap out = picture_row(s.picture);
    out["clicks"] = s.clicks;
    out["pointer"] = s.pointer;
    out["passes"] = s.passes.value_or(QString());
    out["count"] = s.count.value_or(QString());
    // An absent text and an empty one look the same in the fields above, so these flags tell them
    // apart.
    out["hasPasses"] = s.passes.has_value();
    out["hasCount"] = s.count.has_value();
    return out;
}

std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<KlondikeTable>(context));
}

}  // namespace klondike::view
