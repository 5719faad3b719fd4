/*
 * Turns a game position into a drawn table and turns clicks, drops, keys and named actions into
 * moves. show() and replay() replace the state; click(), act() and play_choice() end in send(),
 * which empties the list of legal moves that the next show() fills again. The text methods, such
 * as headline() and tags(), compute from the current state when called, while most QML getters
 * read drawing_, which render() builds in one pass. shown_view() decides for both whether the live
 * view or a replayed step is on screen.
 */
#include "protocols/augurin/src/view/table.h"

#include <algorithm>

#include "cards/faces.h"
#include "cards/hand.h"
#include "cards/trick.h"
#include "cards/trick_table.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/explain.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/board_theme.h"
#include "morvane-kit/ui/colours.h"
#include "protocols/augurin/src/lib/texts.h"
#include "protocols/augurin/src/settings/settings.h"

namespace augurin::view {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string u8(const QString& s) { return s.toStdString(); }

QString said(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {}) {
    return q(text_now(key, values));
}

// Null for a move of another kind, so it doubles as a test. The pointer leads into the given move
// and lives no longer than it.
const Play* as_play(const Move& move) { return std::get_if<Play>(&move); }

// Numbered cards share the wording of the common trick code; the others take this game's own card
// name.
QString spoken(const Card& card) {
    if (card.is_numbered()) return cards::trick::spoken(card.plain());
    return q(card_name(card));
}

// A card's key in the hand's model: unique per card of a well-formed hand.
QString key_of(const Card& card) {
    // Kind 0, suit index 2 and number 11 give "0-2-11". render() lengthens a key that comes up
    // twice.
    return QStringLiteral("%1-%2-%3").arg(static_cast<int>(card.kind)).arg(cards::index(card.suit)).arg(card.number);
}

}  // namespace

// Context and clock are kept by reference, so both must outlive the table.
AugurinTable::AugurinTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock), appear_(clock.now()), drawn_at_(clock.now()) {
    // A drop anywhere on the middle row, the ring within it included, counts as a double
    // click on the carried card.
    const auto drops = cards::table::drops<Card>(
        this, [](AugurinTable& t, const Card& card) { t.click(card, 2); }, true, cards::table::Areas::RowAndBox);
    carrier_ = drops.carrier;
    middle_ = drops.row;
    trick_box_ = drops.box;
    // The drawing has theme, card design and hints from the context baked in, so a change
    // announced there needs a new drawing.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// Null as long as there is nothing to show, which callers test for. Treat the pointer as good only
// until the next show() or replay().
const View* AugurinTable::shown_view() const { return cards::table::shown(replayed_, view_); }

std::vector<Card> AugurinTable::placed(const View& view) { return cards::table::placed(view); }

QString AugurinTable::name(Seat seat) const {
    if (position_ && seat < position_->names.size()) return q(position_->names[seat]);
    return said("augurin.unknown_player");
}

QString AugurinTable::names(const std::vector<Seat>& seats) const {
    QStringList out;
    for (const Seat s : seats) out << name(s);
    return out.join(QStringLiteral(", "));
}

// ---- the table protocol

protocol::Shown AugurinTable::show(protocol::Position position) {
    // Placed first, this also covers the early return on an unreadable state, by which time moves,
    // selection and position have already changed.
    notify();
    // Copied out because position is moved from below, before the id is used.
    const std::string game = position.game_id;
    auto read = read_view(position.state);
    // Refills the list that send() emptied, which lets the player move again.
    moves_ = legal_moves(position.moves);
    selected_.reset();
    ++sheet_turn_;
    position_ = std::move(position);
    if (!read) return std::unexpected(q(read.error()));
    view_ = std::move(*read);
    // New cards fade in only when the motion setting is on and no past step covers the live table.
    appear_.follow(placed(*view_), morvane_kit::settings::moving(context_) && !replayed_, clock_.now());
    finished_ = finished_.see(game, view_->last_trick, settings::FINISHED_TRICK, context_);
    return {};
}

// True when at least one legal move plays a card. While the legal moves are bids or a choice of
// trump it is false, and so is a replay.
bool AugurinTable::playing_now() const {
    return !replayed_ && std::any_of(moves_.begin(), moves_.end(), [](const Move& m) { return as_play(m); });
}

// With hints on, a card must itself be among the legal plays. With hints off, one legal play is
// enough to let through whatever card is clicked: if A and B are legal, a double click on C is
// refused with hints and sent without them.
bool AugurinTable::may_play(const Card& card) const {
    if (replayed_) return false;
    if (cards::hinted(context_)) return is_legal(moves_, Play{card});
    return playing_now();
}

// The list is emptied before the signal goes out, so a second click or a slot that calls back
// finds no legal move. For the same reason the argument must not refer to an element of moves_:
// clear() would destroy it before write_move() reads it.
void AugurinTable::send(const Move& move) {
    moves_.clear();
    selected_.reset();
    emit_played(write_move(move), false);
}

// A click while a finished trick is held puts that trick away and still counts for the card.
// lift() then updates selected_ and tells whether the card is to be played.
void AugurinTable::click(const Card& card, int count) {
    if (!replayed_ && finished_.put_away(context_)) notify();
    // Without hints the server judges the card; nothing else is checked here.
    if (cards::table::lift(selected_, card, may_play(card), count)) send(Play{card});
    notify();
}

void AugurinTable::press_felt() {
    if (cards::table::press_felt(finished_, replayed_.has_value(), selected_, context_)) notify();
}

void AugurinTable::act(std::string_view name) {
    // actions() also offers a button for the held trick, which is no move. before_action()
    // therefore sees the name first, and a false from it ends the call with just a redraw.
    if (!cards::table::before_action(finished_, replayed_.has_value(), name, context_)) {
        notify();
        return;
    }
    // Resigning goes by the fixed name that actions() gives it, not through offer().
    if (name == "resign") {
        if (is_legal(moves_, Resign{})) send(Resign{});
    } else {
        // Finds the move by the same offer() name that actions() put on the button. A name that
        // matches no current move sends nothing.
        const auto found = std::find_if(moves_.begin(), moves_.end(), [&](const Move& m) {
            const auto o = offer(m);
            return o && o->name == name;
        });
        // The copy is needed: found points into moves_, which send() clears before it writes the
        // move.
        if (found != moves_.end()) send(Move(*found));
    }
    notify();
}

void AugurinTable::play_choice(const protocol::Choice& choice) {
    // The handle passes only current legal moves; the list empties as any move leaves.
    auto move = read_move(choice.value);
    // Legality is tested here even with hints off, unlike for a clicked card. A choice that cannot
    // be read, or one made during a replay, is dropped without a redraw.
    if (replayed_ || !move || !is_legal(moves_, *move)) return;
    send(*move);
    notify();
}

// The result tells the caller whether the key was used here, which is the case only when it
// changed something about the held trick.
bool AugurinTable::key(const protocol::KeyStroke& stroke) {
    const bool changed = cards::table::put_away_key(finished_, replayed_.has_value(), stroke, context_);
    if (changed) notify();
    return changed;
}

// Asks the clock afresh, so it can turn true before the next frame is drawn; animating_ holds the
// answer of the last frame.
bool AugurinTable::settled() const { return appear_.left(clock_.now()) == morvane_kit::Duration::zero(); }

// Just stores the size; wide() and the next render() read it.
void AugurinTable::fit(float width, float height) { size_ = {width, height}; }

// Takes the sheet and 44 px off the fitted width, holds the rest between 360 and 1000, and adds
// them back. With a sheet of 280 px, a width of 1088 leaves 764 and returns 1088; 1600 is held to
// 1000 and returns 1324; 600 is raised to 360 and returns 684.
std::optional<float> AugurinTable::wide() const {
    const View* shown = shown_view();
    if (!shown) return std::nullopt;
    const float s = sheet_width(shown->seat_count());
    return std::clamp(size_.first - s - 12 - 32, 360.0f, 1000.0f) + 32 + 12 + s;
}

QString AugurinTable::caption() const { return replayed_ ? replayed_->caption : QString(); }

protocol::Shown AugurinTable::replay(std::optional<protocol::Past> past) {
    notify();
    auto opened = cards::table::step(
        replayed_, past, [](const Json& state) { return read_view(state); }, u8(said("augurin.unknown_player")));
    // A step that cannot be opened returns its error before the caption, selection or sheet turn
    // is touched.
    if (!opened) return std::unexpected(opened.error());
    // No step to open counts as success, and there is nothing to caption. The code below relies on
    // an opened step meaning that past holds a value.
    if (!*opened) return {};
    // Refers into opened, which outlives it; the next line moves the view out but leaves the mover
    // alone.
    const std::string& mover = (*opened)->mover;
    Replayed step{std::move((*opened)->view), {}, std::nullopt};
    // A move that cannot be read still shows its step, with an empty caption and no played card.
    if (auto move = read_move(past->moved)) {
        // The last branch takes each kind of move not named before it, so a new kind needs its own
        // branch or it will be captioned as a resignation.
        std::visit(
            [&]<class K>(const K& m) {
                if constexpr (std::is_same_v<K, Bid>) {
                    step.caption = said("augurin.replay.bid", {{"name", mover}, {"tricks", std::to_string(m.tricks)}});
                } else if constexpr (std::is_same_v<K, Play>) {
                    step.played = m.card;
                    step.caption = said("augurin.replay.played", {{"name", mover}, {"card", card_name(m.card)}});
                } else if constexpr (std::is_same_v<K, Trump>) {
                    step.caption = said("augurin.replay.trump",
                                        {{"name", mover}, {"trump", trump_name(cards::json_name(m.suit))}});
                } else {
                    step.caption = said("augurin.replay.resigned", {{"name", mover}});
                }
            },
            *move);
    }
    // headline() looks at selected_ without asking whether a replay is on, so a card left lifted
    // would put its confirm text over the past step.
    selected_.reset();
    replayed_ = std::move(step);
    ++sheet_turn_;
    return {};
}

// Remembers which cards were played recently and by whom; render() uses this for the glow and the
// tip in the ring.
void AugurinTable::recent(const std::vector<protocol::Past>& pasts) {
    since_ = cards::table::recent_plays<Play>(pasts, [](const Json& moved) { return read_move(moved); });
    notify();
}

// The position's own flag speaks for the live game. It is ignored in a replay, or each past step
// of a finished game would read as over.
bool AugurinTable::over(const View& view) const {
    return view.phase == "over" || (!replayed_ && position_ && position_->over);
}

// The first case that fits wins: resignation, end of game, held trick, lifted card, then the
// phase.
QString AugurinTable::headline() const {
    const View* shown = shown_view();
    if (!shown) return said("augurin.title");
    const View& v = *shown;
    const bool live = !replayed_;
    // Comes before over(), which may hold as well and would give the plain text about the winners.
    if (v.resigned_seat)
        return said("augurin.resigned", {{"name", u8(name(*v.resigned_seat))},
                                         {"number", std::to_string(v.round)},
                                         {"names", u8(names(v.winners))}});
    if (over(v)) {
        if (v.winners.empty()) return said("augurin.over");
        // A shared win falls through to the line that names the winners, even when the player is
        // one of them.
        if (live && position_ && position_->outcome == morvane_api::types::Outcome::Won && v.winners.size() == 1)
            return said("augurin.you_won");
        return said("augurin.won", {{"names", u8(names(v.winners))}});
    }
    if (live && v.last_trick && finished_.held)
        return cards::finished::headline(name(v.last_trick->winner), v.trick.size(), v.own() && *v.own() == v.turn_seat);
    if (selected_) return cards::trick::confirm();
    // own() can be empty, for a viewer without a seat; mine is then false and the texts name the
    // player to move.
    const bool mine = live && v.own() && *v.own() == v.turn_seat;
    const std::string who = u8(name(v.turn_seat));
    if (v.phase == "bid") return mine ? said("augurin.bid_mine") : said("augurin.bid_other", {{"name", who}});
    if (v.phase == "trump") return mine ? said("augurin.trump_mine") : said("augurin.trump_other", {{"name", who}});
    return mine ? said("augurin.your_turn") : said("augurin.turn", {{"name", who}});
}

std::vector<protocol::Tag> AugurinTable::tags() const {
    const View* shown = shown_view();
    if (!shown) return {};
    const View& v = *shown;
    std::vector<protocol::Tag> out{
        {said("augurin.round", {{"number", std::to_string(v.round)}, {"rounds", std::to_string(v.rounds)}}),
         protocol::Tone::Plain}};
    // Three cases: trump not settled yet, a trump suit, and a trump that is set but has no suit,
    // which shows its name alone.
    if (!v.trump) out.push_back({said("augurin.trump_waiting"), protocol::Tone::Plain});
    else if (v.trump_suit()) out.push_back({said("augurin.trump", {{"trump", trump_name(*v.trump)}}), protocol::Tone::Plain});
    else out.push_back({q(trump_name(*v.trump)), protocol::Tone::Plain});
    std::uint64_t sum = 0;
    // Kept apart from the sum because a bid of 0 is a bid: one bid of 0 shows the tag with a sum
    // of 0, no bids at all show none.
    bool any = false;
    for (const auto& bid : v.bids)
        if (bid) sum += *bid, any = true;
    if (any) {
        const std::string key = morvane_kit::text::counted("augurin.bids", v.round);
        // The sum is held against the round number, which also serves as the count. In round 5,
        // bids of 2, 2 and 1 match it and stay plain; 2, 1 and 1 make 4 and get the other tone.
        out.push_back({said(key, {{"bids", std::to_string(sum)}, {"count", std::to_string(v.round)}}),
                       sum == v.round ? protocol::Tone::Plain : protocol::Tone::Good});
    }
    return out;
}

std::optional<morvane_kit::MarkLook> AugurinTable::player_mark(protocol::Seat player) const {
    return morvane_kit::seat::mark(player, 18);
}

std::optional<QString> AugurinTable::player_detail(protocol::Seat player) const {
    const View* shown = shown_view();
    if (!shown) return std::nullopt;
    const std::string total = signed_score(shown->total(player));
    // A bid of 0 still takes the long form; only a seat that has not bid gets the short one.
    if (const auto bid = shown->bid(player))
        return said("augurin.detail", {{"total", total},
                                       {"bid", std::to_string(*bid)},
                                       {"tricks", std::to_string(shown->took(player))}});
    return said("augurin.detail_waiting", {{"total", total}});
}

std::vector<protocol::Action> AugurinTable::actions() const {
    if (replayed_) return {};
    std::vector<protocol::Action> out;
    // The button for the held trick is dropped once the game is over, whether the view's phase or
    // the position says so.
    if (finished_.held && !(view_ && view_->phase == "over") && !(position_ && position_->over))
        out.push_back(cards::finished::action());
    // Moves without an offer get no button. The name passed on here is what act() later searches
    // for, so both must take it from offer().
    for (const auto& move : moves_) {
        const auto o = offer(move);
        if (!o) continue;
        out.push_back({o->label, o->name,
                       std::holds_alternative<Bid>(move) ? protocol::Weight::Urgent : protocol::Weight::Normal});
    }
    if (is_legal(moves_, Resign{})) out.push_back({said("augurin.resign"), "resign", protocol::Weight::Quiet});
    return out;
}

std::optional<protocol::Standings> AugurinTable::standings() const {
    const View* shown = shown_view();
    if (!shown) return std::nullopt;
    protocol::Standings out;
    out.totals = shown->totals;
    for (const auto& row : shown->sheet)
        out.rounds.push_back({row.scores, said("augurin.standings.round", {{"round", std::to_string(row.round)}})});
    return out;
}

// ---- drawing

Sheet AugurinTable::render_sheet(const View& v) const {
    // Each line gets exactly one cell per seat, so the columns stay in step with names and totals.
    Sheet s;
    s.palette = morvane_kit::ui::palette(context_);
    s.seats = v.seat_count();
    s.column = sheet_column(s.seats);
    s.wide = s.column >= 72;
    s.width = sheet_width(s.seats);
    s.height = size_.second;
    for (Seat i = 0; i < s.seats; ++i) s.names.push_back(name(i));
    for (const auto& row : v.sheet) {
        SheetLine line{QString::number(row.round), {}};
        for (Seat i = 0; i < s.seats; ++i) {
            // A row may hold fewer entries than there are seats; a missing one counts as 0.
            const std::uint32_t bid = i < row.bids.size() ? row.bids[i] : 0;
            const std::uint32_t took = i < row.tricks.size() ? row.tricks[i] : 0;
            const std::int64_t score = i < row.scores.size() ? row.scores[i] : 0;
            line.cells.push_back({mark(bid, took, s.palette), q(signed_score(score))});
        }
        s.lines.push_back(std::move(line));
    }
    for (Seat i = 0; i < s.seats; ++i) s.totals.push_back(q(signed_score(v.total(i))));
    s.total = said("augurin.total");
    // Samples for the key: a bid of 2 met with 2 tricks, and a bid of 2 with 1 taken. The text for
    // the miss quotes the same 2 and 1, so change them together.
    s.made = mark(2, 2, s.palette);
    s.missed = mark(2, 1, s.palette);
    s.made_text = said("augurin.sheet_made");
    s.missed_text = said("augurin.sheet_missed", {{"bid", "2"}, {"took", "1"}});
    return s;
}

cards::trick::SeatLabel AugurinTable::label_lines(const View& v, Seat seat) const {
    // Winning outranks the other notes: a winner who also deals gets the winner's label alone.
    if (std::find(v.winners.begin(), v.winners.end(), seat) != v.winners.end())
        return cards::trick::winner_label(seat, name(seat), INK);
    std::optional<QString> note;
    if (seat == v.dealer_seat) note = said("augurin.dealer");
    // turn_seat still holds a seat after the end, so the phase has to be tested too.
    const bool to_play = seat == v.turn_seat && v.phase != "over";
    return cards::trick::seat_label(seat, name(seat), note, to_play, INK);
}

SeatBlock AugurinTable::seat_block(const View& v, Seat seat, const cards::trick::Spot& spot, float room,
                                   bool vertical, float w, cards::Design back) const {
    SeatBlock b;
    b.seat = seat;
    b.spot = spot;
    b.label = label_lines(v, seat);
    b.room = room;
    b.count = v.count(seat);
    b.hidden = cards::trick::hidden(b.count, back, vertical, w);
    return b;
}

void AugurinTable::render() {
    // The time is read once, so that the cards' opacities and animating_ belong to the same
    // instant.
    drawn_at_ = clock_.now();
    // With motion off, fades under way are dropped and the cards stand at full strength at once.
    if (!morvane_kit::settings::moving(context_)) appear_.clear();
    const bool was = animating_;
    animating_ = appear_.left(drawn_at_) != morvane_kit::Duration::zero();
    // Built from scratch each time. Without a view it stays at its defaults, and the empty list
    // below clears the hand model.
    Drawing d;
    std::vector<morvane_kit::ui::KeyedListModel::Item> keyed;
    if (const View* shown = shown_view()) {
        const View v = *shown;
        d.shown = true;
        const auto& row =
            morvane_kit::ui::table_row(morvane_kit::settings::choice(morvane_kit::settings::BOARD_THEME, context_));
        d.felt = row[0];
        d.edge = row[5];
        const cards::Design back = cards::chosen(context_);
        d.back = back;
        d.sizes = measure(v, size_.first, size_.second, back);
        // Card width is the unit for what follows; a card is 1.4 times as high as it is wide.
        const float w = d.sizes.card;
        const auto trump = v.trump_suit();
        // A trump that named() does not know leaves the sign empty, and hasTrump is then false.
        if (v.trump)
            if (const auto named = cards::trick::Trump::named(*v.trump))
                d.trump = cards::trick::trump(*named, INK, std::nullopt, w);
        if (v.trump_card) d.turned = face(*v.trump_card, 0.5f * w, trump);
        if (v.last_trick) {
            LastBox box;
            box.caption = said("augurin.last_trick", {{"name", u8(name(v.last_trick->winner))}});
            constexpr float gap = 4;
            // The width of a small card, despite the letter. With w = 100 it is 50. Five cards
            // make rows of 3 and 2; the wider row takes 3 * 50 + 2 * 4 = 158, and two rows are 2 *
            // 70 + 4 = 144 high.
            const float h = 0.5f * w;
            const std::size_t per = 3, count = v.last_trick->cards.size();
            const std::size_t rows = (count + per - 1) / per;
            for (std::size_t r = 0; r < rows; ++r)
                box.width = std::max(box.width, h * static_cast<float>(std::min(per, count - r * per)) +
                                                    static_cast<float>(std::min(per, count - r * per) - 1) * gap);
            // Rows are set flush right, which needs the final box width and so a second loop. In
            // the example the row of 2 spans 104 and starts at 158 - 104 = 54.
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t r = i / per, k = i % per, in_row = std::min(per, count - r * per);
                const float span = h * static_cast<float>(in_row) + static_cast<float>(in_row - 1) * gap;
                box.cards.push_back(face(v.last_trick->cards[i].card, h, trump));
                box.at.emplace_back(box.width - span + static_cast<float>(k) * (h + gap),
                                    static_cast<float>(r) * (1.4f * h + gap));
            }
            // Without the test for 0, rows - 1 would wrap round to a huge unsigned number.
            box.height = rows == 0 ? 0 : static_cast<float>(rows) * 1.4f * h + static_cast<float>(rows - 1) * gap;
            d.last = std::move(box);
        }
        // The ring.
        const std::size_t n = d.sizes.n;
        d.ring_width = d.sizes.ring * w;
        d.ring_height = 2.2f * 1.4f * w;
        const std::optional<Card> played = replayed_ ? replayed_->played : std::nullopt;
        const auto middle = centre(v, finished_.held, replayed_.has_value(), played);
        for (const auto& m : middle) {
            TrickCard c;
            c.card = m.card;
            c.seat = m.seat;
            c.face = face(m.card, w, trump);
            std::tie(c.x, c.y) = cards::trick::ring_place(place_of(m.seat, n, v.own()), n, w);
            c.marked = m.marked;
            c.opacity = appear_.opacity(m.card, drawn_at_);
            c.badge = cards::trick::laid_by(static_cast<std::size_t>(m.seat), w);
            std::optional<QString> mover;
            // The marks of recent plays belong to the live position, so a replay shows neither
            // glow nor mover.
            if (!replayed_)
                if (const auto* mark = since_.find(m.card)) mover = mark->by;
            if (mover) c.glow = morvane_kit::since::halo(morvane_kit::since::AMBER);
            // The suit is compared only for a numbered card, so no other card is explained as a
            // trump on the strength of its suit field.
            c.tip = morvane_kit::explain::tip(
                cards::trick::explained(m.marked, m.card.is_numbered() && trump && *trump == m.card.suit), mover);
            d.trick.push_back(std::move(c));
        }
        // The seats round the table.
        for (const auto& [seat, spot] : places(n, v.own())) {
            // Several seats may share the top, so it is a list; the left, the right and the
            // player's own place hold one each.
            switch (spot.side) {
            case cards::trick::Side::Bottom: d.own = label_lines(v, seat); break;
            case cards::trick::Side::Top:
                d.top.push_back(seat_block(v, seat, spot, d.sizes.top_label, false, w, back));
                break;
            case cards::trick::Side::Left: d.left = seat_block(v, seat, spot, d.sizes.side, true, w, back); break;
            case cards::trick::Side::Right: d.right = seat_block(v, seat, spot, d.sizes.side, true, w, back); break;
            }
        }
        // With no seats the loop sets no label, so seat 0 stands in.
        if (n == 0) d.own = label_lines(v, 0);
        // The hand.
        const float a = d.sizes.play;
        // The hand is drawn in the order of the player's setting, and drawing_.hand keeps that
        // order. clickHand() and keyHand() take indices into it, not into the view's hand.
        const auto order = arranged(v.hand, trump, cards::hand::way(settings::HAND, context_));
        const bool now = playing_now();
        const bool hints = cards::hinted(context_);
        // Follows the rule of may_play(): legal cards with hints, the whole hand without, nothing
        // when no play is due. Keep the two alike, or the lighting will disagree with what a
        // double click does.
        std::vector<Card> playable;
        if (now)
            for (const auto& c : order)
                if (!hints || is_legal(moves_, Play{c})) playable.push_back(c);
        morvane_kit::lit::Guide<Card> guide{selected_, playable, {}, hints};
        const auto xs = cards::trick::fan(order.size(), w, a);
        d.hand_width = a;
        d.hand_height = 1.14f * 1.4f * w;
        QStringList used;
        for (std::size_t i = 0; i < order.size(); ++i) {
            HandCard c;
            c.card = order[i];
            c.lit = guide.lit(order[i], true);
            c.face = face(order[i], w, trump);
            c.x = xs[i];
            c.y = cards::trick::hand_top(c.lit, w);
            c.styled = cards::trick::styled(c.lit);
            c.backed = cards::trick::backed(c.lit, d.felt, w);
            // Being draggable does not settle that the card may be played: a drop ends in click()
            // with a count of 2, which asks may_play() again.
            c.draggable = c.lit == Lit::Movable || c.lit == Lit::Held || c.lit == Lit::Target;
            c.spoken = spoken(order[i]);
            // Equal cards must not share a key in the model. A second "0-2-11" becomes "0-2-11+",
            // a third "0-2-11++".
            QString k = key_of(order[i]);
            while (used.contains(k)) k += QLatin1Char('+');
            used << k;
            QVariantMap row{{"index", static_cast<int>(i)},
                            {"face", c.face.map()},
                            {"x", c.x},
                            {"y", c.y},
                            {"lit", static_cast<int>(c.lit)},
                            {"spoken", c.spoken},
                            {"draggable", c.draggable},
                            {"card", QVariant::fromValue(c.card)}};
            keyed.push_back({k, row});
            d.hand.push_back(std::move(c));
        }
        d.sheet = render_sheet(v);
    }
    // Drawing and model are both stored before the signal below, since bindings read them while it
    // is emitted.
    drawing_ = std::move(d);
    hand_model_.set(std::move(keyed));
    // Announces only a start or end of the animation, not each frame.
    if (was != animating_) emit changed();
}

void AugurinTable::clickHand(int index, int count) {
    // The sign is tested before the cast, which would turn -1 into a huge index. An index beyond
    // the hand as last drawn is ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= drawing_.hand.size()) return;
    click(drawing_.hand[static_cast<std::size_t>(index)].card, count);
}

void AugurinTable::keyHand(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= drawing_.hand.size()) return;
    const Card& card = drawing_.hand[static_cast<std::size_t>(index)].card;
    // The count depends on whether this card is the one already lifted, so the same key first
    // lifts and then plays.
    click(card, cards::table::key_clicks(selected_, card));
}

// ---- what QML reads

QVariantMap AugurinTable::sizes_map() const {
    // The panel is the play area plus the same 32 px that wide() allows for.
    const Sizes& s = drawing_.sizes;
    return {{"card", s.card},     {"play", s.play},   {"panel", s.play + 32}, {"sheet", s.sheet},
            {"corner", s.corner}, {"top", s.top},     {"topLabel", s.top_label}, {"side", s.side},
            {"seats", static_cast<int>(s.n)}};
}

QColor AugurinTable::felt() const { return morvane_kit::color(drawing_.felt); }
QColor AugurinTable::edge() const { return morvane_kit::color(drawing_.edge); }
QColor AugurinTable::ink() const { return morvane_kit::color(INK); }

// An invalid variant, which QML sees as undefined, stands for no trump; turned(), last(), left()
// and right() do likewise.
QVariant AugurinTable::trump() const { return drawing_.trump ? QVariant::fromValue(*drawing_.trump) : QVariant(); }
QVariant AugurinTable::turned() const { return drawing_.turned ? QVariant(drawing_.turned->map()) : QVariant(); }
QString AugurinTable::turned_caption() const { return said("augurin.turned"); }

QVariant AugurinTable::last() const {
    if (!drawing_.last) return {};
    const auto& box = *drawing_.last;
    QVariantList list;
    // cards and at run in parallel; render() appends to both in the same step.
    for (std::size_t i = 0; i < box.cards.size(); ++i)
        list.push_back(QVariantMap{{"face", box.cards[i].map()}, {"x", box.at[i].first}, {"y", box.at[i].second}});
    return QVariantMap{{"caption", box.caption}, {"cards", list}, {"width", box.width}, {"height", box.height}};
}

QVariantMap AugurinTable::ring() const {
    QVariantList list;
    for (const auto& c : drawing_.trick) {
        QVariantList glow;
        for (const auto& s : c.glow) glow.push_back(QVariant::fromValue(s));
        // A card without a tip still carries a default one, so QML has to go by hasTip.
        list.push_back(QVariantMap{{"face", c.face.map()},
                                   {"x", c.x},
                                   {"y", c.y},
                                   {"marked", c.marked},
                                   {"opacity", c.opacity},
                                   {"seat", QVariant::fromValue(c.badge)},
                                   {"glow", glow},
                                   {"hasTip", c.tip.has_value()},
                                   {"tip", QVariant::fromValue(c.tip.value_or(morvane_kit::TooltipLook{}))},
                                   {"spoken", spoken(c.card)}});
    }
    return {{"width", drawing_.ring_width}, {"height", drawing_.ring_height}, {"cards", list}};
}

namespace {
// The count is capped at 99 before it is narrowed to int: 120 cards are reported as 99.
QVariantMap block_map(const SeatBlock& b) {
    return {{"seat", static_cast<int>(b.seat)},
            {"label", QVariant::fromValue(b.label)},
            {"room", b.room},
            {"count", static_cast<int>(std::min<std::uint64_t>(b.count, 99))},
            {"vertical", b.spot.side != cards::trick::Side::Top}};
}
}  // namespace

QVariantList AugurinTable::top() const {
    QVariantList out;
    for (const auto& b : drawing_.top) out.push_back(block_map(b));
    return out;
}
QVariant AugurinTable::left() const { return drawing_.left ? QVariant(block_map(*drawing_.left)) : QVariant(); }
QVariant AugurinTable::right() const { return drawing_.right ? QVariant(block_map(*drawing_.right)) : QVariant(); }

QVariantMap AugurinTable::hand() const { return {{"width", drawing_.hand_width}, {"height", drawing_.hand_height}}; }

// The handle takes ownership of the table, while the context stays the caller's and must outlive
// both. The clock is the default steady one.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<AugurinTable>(context));
}

}  // namespace augurin::view
