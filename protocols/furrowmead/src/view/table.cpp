/*
 * Turns the game's positions into what the Furrowmead screen shows and turns the viewer's choices
 * back into moves. show() reads a position, stores its legal moves and sets the starting choice of
 * shape and crop; replay() lays a past step over the live view. The choice then flows through
 * shape() and drawings() to anchors(), which say where the shape may lie, and wanted() builds the
 * move that send() lets out. The texts, standings and explanations read shown_view(), so they
 * follow a replay, while placing and drawing depend on the live card.
 */
#include "protocols/furrowmead/src/view/table.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/colours.h"
#include "protocols/furrowmead/src/lib/texts.h"

namespace furrowmead::view {

namespace {

QString said(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {}) {
    return QString::fromStdString(text_now(key, values));
}

template <class N>
std::string number(N n) {
    return std::to_string(n);
}

QColor colour(std::uint32_t rgb) { return morvane_kit::ui::color(rgb).qcolor(); }

// Unsigned decimal, one leading "+" allowed; none when empty or not a number.
std::optional<std::uint64_t> unsigned_of(std::string_view digits) {
    // from_chars takes no plus sign, so one is stripped here; in "++5" the second plus remains and
    // fails the digit check.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A number too large for 64 bits ends here: 18446744073709551616, one above the largest value,
    // gives none rather than a wrapped number.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The cells moved by the square; none when one of them leaves the croft.
std::optional<Cells> moved(const Cells& cells, Cell by) {
    Cells out;
    out.reserve(cells.size());
    for (const auto& cell : cells) {
        // The shift is bounded first so that SIDE - 1 - by.row on the next line cannot wrap below
        // zero. Comparing this way round also avoids adding two large numbers.
        if (by.row > SIDE - 1 || by.column > SIDE - 1) return std::nullopt;
        if (cell.row > SIDE - 1 - by.row || cell.column > SIDE - 1 - by.column) return std::nullopt;
        out.push_back({cell.row + by.row, cell.column + by.column});
    }
    // The cells keep their order. anchors() and wanted() compare whole lists with the legal moves,
    // so a reordering here would make matches fail.
    return out;
}

QString capitalised(QString text) {
    if (text.isEmpty()) return text;
    // A character outside the basic plane takes two UTF-16 units, and both must go to toUpper()
    // together; half a pair has no upper case.
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text.left(first).toUpper() + text.mid(first);
}

}  // namespace

bool Focus::operator==(const Focus& other) const {
    if (kind != other.kind) return false;
    if (kind == Kind::wish || kind == Kind::season) return index == other.index;
    if (kind == Kind::crop) return crop == other.crop;
    // A card, the bracken and the coins carry no detail, so the same kind is already the same
    // focus.
    return true;
}

std::optional<Cell> nearest(const Cells& anchors, Target target) {
    std::optional<Cell> best;
    std::int64_t least = 0;
    for (const auto& anchor : anchors) {
        // Widened to signed 64 bits before subtracting, so a target left of or above the anchor
        // gives a negative difference instead of a huge unsigned one.
        const std::int64_t dr = static_cast<std::int64_t>(anchor.row) - target.first;
        const std::int64_t dc = static_cast<std::int64_t>(anchor.column) - target.second;
        // The squared distance orders anchors just as the true one would, without a root. For the
        // target (0,1), the anchors (0,0) and (0,2) both give 1, and (0,0) wins.
        const std::int64_t distance = dr * dr + dc * dc;
        // Anchors come in row-major order, so the first of equals has the smaller row,
        // then the smaller column.
        if (!best || distance < least || (distance == least && *best > anchor)) {
            best = anchor;
            least = distance;
        }
    }
    return best;
}

float unit_for(std::pair<float, float> space) {
    // The board is 20.5 units wide and 16.7 high, plus 22 pixels each way. A room of 1088 by 686
    // gives 52 across and about 39.8 down, so the unit becomes 39.
    const float across = (space.first - 22) / 20.5f;
    const float down = (space.second - 22) / 16.7f;
    // std::min with a NaN depends on the order of its arguments, so a side that is not a number is
    // left out and the other decides alone.
    const float fits = std::isnan(down) ? across : std::isnan(across) ? down : std::min(across, down);
    const float u = std::floor(fits);
    // Written as a negation so that NaN, for which every comparison is false, also ends at the
    // smallest unit.
    if (!(u >= 22)) return 22;
    return std::min(52.0f, u);
}

QString name(const std::vector<std::string>& names, std::uint64_t seat) {
    // A seat beyond the list gets the text for an unknown player, so callers may pass a seat
    // without checking it.
    if (seat < names.size()) return QString::fromStdString(names[seat]);
    return said("furrowmead.unknown_player");
}

QString joined(const QStringList& names) { return names.join(said("furrowmead.list_and")); }

QString season_name(std::uint64_t season) {
    // Seasons past index 3 share its text: season 7 looks up "furrowmead.season.3".
    return said("furrowmead.season." + number(std::min<std::uint64_t>(season, 3)));
}

QString crop_name(std::string_view crop) { return said("furrowmead.crop." + std::string(crop)); }

QString wish_name(std::string_view key) { return said("furrowmead.wish." + std::string(key)); }

// The letters repeat after four wishes, so index 5 gives "B" and no index reads past the literal.
QString wish_letter(std::uint64_t wish) { return QString(QChar(u"ABCD"[wish % 4])); }

FurrowmeadTable::FurrowmeadTable(morvane_kit::Context& context, const morvane_kit::Clock&, QObject* parent)
    : protocol::Table(parent), context_(context) {
    // Settings and appearance reach the board at the next frame.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// A replayed step hides the live view. The pointer leads into this table's own members, so it must
// not be kept across show() or replay().
const View* FurrowmeadTable::shown_view() const {
    if (replayed_) return &replayed_->view;
    if (view_) return &*view_;
    return nullptr;
}

const Card* FurrowmeadTable::card() const {
    // Being null during a replay is what makes wanted() empty and key() refuse keystrokes then,
    // without checks of their own.
    if (replayed_ || !view_ || !view_->card) return nullptr;
    return &*view_->card;
}

const std::vector<std::string>& FurrowmeadTable::names() const {
    // The function returns a reference, so the empty list must outlive the call.
    static const std::vector<std::string> none;
    return position_ ? position_->names : none;
}

bool FurrowmeadTable::is_legal(const Move& move) const { return std::ranges::find(legal_, move) != legal_.end(); }

// ---- the protocol

protocol::Shown FurrowmeadTable::show(protocol::Position position) {
    // Placed ahead of the reading, so the early return for an unreadable state has notified too.
    notify();
    auto read = read_view(position.state);
    auto offered = legal_moves(position.moves);
    // Compared before legal_ is overwritten below; afterwards the old list would be gone.
    const bool offered_anew = offered != legal_;
    legal_ = std::move(offered);
    position_ = std::move(position);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    // Points into view_, which is why view_ is replaced only at the end of this method.
    const Card* before = view_ && view_->card ? &*view_->card : nullptr;
    const auto& now = read->card;
    // Cards are compared by value, so the same card sent again keeps the viewer's turns, mirror,
    // option and crop.
    const bool new_card = now && (!before || !(*before == *now));
    if (new_card) {
        turns_ = 0;
        mirror_ = false;
        crop_index_ = 0;
        // The choice starts at the first shape without a coin: with a coin shape at 0 and a plain
        // one at 1 it is 1. If every shape has a coin, it is 0.
        const auto plain = std::ranges::find_if(now->options, [](const Shape& s) { return !s.coin; });
        option_index_ = plain == now->options.end() ? 0 : static_cast<std::uint64_t>(plain - now->options.begin());
    }
    // The shape and crop shown are ones some legal draw uses (the plain shape first), so
    // the board rings a place at once where the rules leave any: on a new card, and when
    // the card was first shown without the moves (a walk through missed moves).
    if (now && (new_card || offered_anew)) {
        // Finds the first legal draw of this card with the given option. A draw without an option
        // never equals a number, so when only single squares may be drawn this finds nothing and
        // both indices stay as they are.
        const auto drawn = [&](std::uint64_t option) {
            return std::ranges::find_if(legal_, [&](const Move& m) {
                const auto* d = std::get_if<Draw>(&m);
                return d && d->card == now->index && d->option == option;
            });
        };
        // The option moves only when no legal draw uses it, and then to the lowest index that has
        // one. If none has, it stays.
        if (drawn(option_index_) == legal_.end())
            for (std::uint64_t i = 0; i < now->options.size(); ++i)
                if (drawn(i) != legal_.end()) {
                    option_index_ = i;
                    break;
                }
        if (const auto first = drawn(option_index_); first != legal_.end() && !now->crops.empty()) {
            const auto& crop = std::get<Draw>(*first).crop;
            // The stored index is not checked when it is set, so it is clamped to the last crop
            // before use.
            const auto& held = now->crops[std::min<std::size_t>(crop_index_, now->crops.size() - 1)];
            // A crop that is legal with the chosen option stays, so new moves for the same card do
            // not undo the viewer's pick without need.
            const bool kept = std::ranges::any_of(legal_, [&](const Move& m) {
                const auto* d = std::get_if<Draw>(&m);
                return d && d->card == now->index && d->option == option_index_ && d->crop == held;
            });
            // Otherwise the crop of the first matching draw is taken: with kale at 0 held, water
            // at 1 and only water legal, the index becomes 1.
            if (const auto at = std::ranges::find(now->crops, crop); !kept && at != now->crops.end())
                crop_index_ = static_cast<std::uint64_t>(at - now->crops.begin());
        }
    } else if (!now && before) {
        // The card has gone, so the choice returns to its defaults and does not carry over to a
        // later one.
        turns_ = 0;
        mirror_ = false;
        crop_index_ = 0;
        option_index_ = 0;
    }
    // Both belong to the old position's moves. They are dropped on every new position, even when
    // the card is the same.
    placed_.reset();
    grip_.reset();
    // Must come after the last use of `before` and `now`: the one points into the old view, the
    // other into the value moved from here.
    view_ = std::move(*read);
    return {};
}

protocol::Shown FurrowmeadTable::replay(std::optional<protocol::Past> past) {
    notify();
    // The placement goes both on entering and on leaving a replay; option, crop, turns and mirror
    // stay for the return to the live view.
    placed_.reset();
    if (!past) {
        replayed_.reset();
        return {};
    }
    auto read = read_view(past->state);
    // Returns before replayed_ is touched, so a step that cannot be read leaves the screen's view
    // as it was.
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    const std::string who = (past->seat ? name(past->names, *past->seat) : said("furrowmead.unknown_player")).toStdString();
    QString caption;
    // A move that cannot be read leaves the caption empty, and the step is still shown.
    if (const auto move = read_move(past->moved)) {
        if (const auto* draw = std::get_if<Draw>(&*move)) {
            // The crop is named only when the viewer's own seat made the move; in other cases,
            // also when either seat is absent, the caption gives the player alone.
            if (past->me && past->seat && *past->me == *past->seat)
                caption = said("furrowmead.replay.drew", {{"name", who}, {"crop", crop_name(draw->crop).toStdString()}});
            else
                caption = said("furrowmead.replay.drew_other", {{"name", who}});
        } else if (std::holds_alternative<Pass>(*move)) {
            caption = said("furrowmead.replay.passed", {{"name", who}});
        } else {
            caption = said("furrowmead.replay.resigned", {{"name", who}});
        }
    }
    replayed_ = Replayed{std::move(*read), caption};
    return {};
}

QString FurrowmeadTable::caption() const { return replayed_ ? replayed_->caption : QString(); }

QString FurrowmeadTable::headline() const {
    const View* view = shown_view();
    if (!view) return said("furrowmead.title");
    // The cases go from the most specific to the least: game over, a card to draw, waiting for
    // others, then watching. In a replay card() is null, so a running game falls through to the
    // last two.
    if (view->over) {
        if (view->winner_seats.empty()) return said("furrowmead.over");
        const std::uint64_t first = view->winner_seats.front();
        // Winners share one score, so the first one's stands for all; a seat without a score shows
        // 0.
        const std::string score = number(first < view->scores.size() ? view->scores[first] : 0);
        if (view->winner_seats.size() == 1)
            return said("furrowmead.wins", {{"name", name(names(), first).toStdString()}, {"score", score}});
        QStringList winners;
        for (const auto seat : view->winner_seats) winners << name(names(), seat);
        return said("furrowmead.share",
                    {{"names", winners.join(said("furrowmead.and")).toStdString()}, {"score", score}});
    }
    const std::string season = season_name(view->season).toStdString();
    if (card()) {
        if (placed_) return said("furrowmead.your_placed", {{"season", season}});
        // view_ is read without a check because card() is non-null only when view_ holds a value.
        const std::uint64_t threshold = view_->season < view_->seasons.size() ? view_->seasons[view_->season].threshold : 0;
        return said("furrowmead.your_card",
                    {{"season", season}, {"time", number(view_->time)}, {"threshold", number(threshold)}});
    }
    const auto own = view->own();
    std::vector<std::uint64_t> waiting;
    // Collects the seats that are not done, apart from the viewer's own. A seat with no entry in
    // `done` is not counted as waiting.
    for (std::size_t s = 0; s < view->seats(); ++s)
        if (s < view->done.size() && !view->done[s] && s != own) waiting.push_back(s);
    if (own && waiting.size() == 1)
        return said("furrowmead.waiting_one", {{"season", season}, {"name", name(names(), waiting[0]).toStdString()}});
    // Only the first waiting seat is named; the text for several players covers the rest.
    if (own && waiting.size() > 1)
        return said("furrowmead.waiting_more", {{"season", season}, {"name", name(names(), waiting[0]).toStdString()}});
    // Reached by a viewer without a seat, and by a seated one when nobody else is waiting.
    return said("furrowmead.watching", {{"season", season}});
}

std::vector<protocol::Tag> FurrowmeadTable::tags() const {
    const View* view = shown_view();
    if (!view || view->over) return {};
    return {{season_name(view->season), protocol::Tone::Plain}};
}

std::optional<protocol::Standings> FurrowmeadTable::standings() const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    protocol::Standings out;
    std::size_t seasons = 0;
    // Seats may have scored different numbers of seasons, so the longest list sets the number of
    // rounds.
    for (const auto& list : view->scored) seasons = std::max(seasons, list.size());
    for (std::size_t i = 0; i < seasons; ++i) {
        protocol::Round round;
        round.label = season_name(i);
        // Each round needs a value for each seat, so a missing one becomes 0: with lists of 2 and
        // 1 seasons, the second round holds 0 for the second seat.
        for (const auto& list : view->scored) round.values.push_back(i < list.size() ? list[i].total() : 0);
        out.rounds.push_back(std::move(round));
    }
    // The totals come from the view's own scores and are not summed from the rounds.
    for (const auto score : view->scores) out.totals.push_back(score);
    return out;
}

std::optional<QString> FurrowmeadTable::player_detail(protocol::Seat seat) const {
    const View* view = shown_view();
    if (!view || seat >= view->out.size()) return std::nullopt;
    if (view->out[seat]) return said("furrowmead.detail_resigned");
    if (seat >= view->scores.size()) return std::nullopt;
    const std::int32_t n = view->scores[seat];
    // A seat without an entry in `done` counts as done here, as does every seat once the game is
    // over.
    const bool done = view->over || seat >= view->done.size() || view->done[seat];
    const std::string key = morvane_kit::text::counted(done ? "furrowmead.detail_done" : "furrowmead.detail", n);
    return said(key, {{"count", number(n)}});
}

std::optional<morvane_kit::MarkLook> FurrowmeadTable::player_mark(protocol::Seat seat) const {
    return morvane_kit::seat::mark(seat, 18);
}

std::optional<QString> FurrowmeadTable::table_covered() const {
    const auto design = settings::ks::chosen(settings::BOARD, context_);
    if (design != "moorland" && design != "drystone") return std::nullopt;
    return said("furrowmead.board." + std::string(design));
}

void FurrowmeadTable::fit(float width, float height) { space_ = {width, height}; }

std::optional<float> FurrowmeadTable::wide() const {
    if (!shown_view()) return std::nullopt;
    // The reverse of the width formula in unit_for(), so 20.5 and 22 must change in both places.
    // In a room of 1088 by 686 the unit 39 gives 821.5 pixels.
    return unit_for(space_) * 20.5f + 22;
}

std::vector<protocol::Action> FurrowmeadTable::actions() const {
    std::vector<protocol::Action> out;
    if (replayed_) return out;
    // The draw button appears only once the shape lies on a legal place, since wanted() is empty
    // before that.
    if (wanted()) out.push_back({said("furrowmead.draw"), "draw", protocol::Weight::Main});
    if (std::ranges::any_of(legal_, [](const Move& m) { return std::holds_alternative<Pass>(m); }))
        out.push_back({said("furrowmead.pass"), "pass", protocol::Weight::Main});
    if (is_legal(Resign{})) out.push_back({said("furrowmead.resign"), "resign", protocol::Weight::Quiet});
    return out;
}

void FurrowmeadTable::act(std::string_view action) {
    if (action == "resign") {
        send(Resign{});
    } else if (action == "draw") {
        // wanted() is worked out again at the press, so a button from an older frame cannot send a
        // choice that has changed since.
        if (const auto move = wanted()) send(*move);
    } else if (action == "pass" && !replayed_) {
        const auto pass = std::ranges::find_if(legal_, [](const Move& m) { return std::holds_alternative<Pass>(m); });
        // The copy matters: send() takes a reference and clears legal_ before writing the move, so
        // an element of legal_ itself would be gone by then.
        if (pass != legal_.end()) send(Move(*pass));
    }
    notify();
}

bool FurrowmeadTable::key(const protocol::KeyStroke& stroke) {
    if (!card()) return false;
    if (stroke.key == "enter") {
        const auto move = wanted();
        // False tells the caller that the key was not used, so Enter without a placed shape is
        // left to others.
        if (!move) return false;
        send(*move);
    } else if (stroke.key == "r") {
        turned();
    } else if (stroke.key == "f") {
        mirrored();
    } else {
        return false;
    }
    notify();
    return true;
}

void FurrowmeadTable::stage(std::string_view text) {
    std::size_t from = 0;
    // Runs steps joined by "+", in order. In "turn+at-2-3" the first step ends at 4, and the
    // second runs to the end at 11; `from` then becomes 12 and the loop stops. Order counts, as a
    // turn after "at-" may drop the placement.
    while (from <= text.size()) {
        const std::size_t plus = std::min(text.find('+', from), text.size());
        const std::string_view step = text.substr(from, plus - from);
        from = plus + 1;
        if (step == "turn") {
            turned();
        } else if (step == "mirror") {
            mirrored();
        } else if (step == "card") {
            focus_ = Focus::card();
        } else if (step == "bracken") {
            focus_ = Focus::bracken();
        } else if (step.starts_with("hint-crop-")) {
            focus_ = Focus::crop_named(std::string(step.substr(10)));
        } else if (step.starts_with("crop-")) {
            if (const auto n = unsigned_of(step.substr(5))) choose_crop(*n);
        } else if (step.starts_with("option-")) {
            if (const auto n = unsigned_of(step.substr(7))) choose_option(*n);
        } else if (step.starts_with("wish-")) {
            if (const auto n = unsigned_of(step.substr(5))) focus_ = Focus::wish(*n);
        } else if (step.starts_with("season-")) {
            if (const auto n = unsigned_of(step.substr(7))) focus_ = Focus::season(*n);
        } else if (step.starts_with("at-")) {
            const std::string_view rest = step.substr(3);
            // Splits at the first dash, so "at-2-3" is row 2, column 3. In "at-2-3-4" the column
            // part "3-4" is not a number and the step does nothing.
            const auto dash = rest.find('-');
            if (dash == std::string_view::npos) continue;
            const auto row = unsigned_of(rest.substr(0, dash));
            const auto column = unsigned_of(rest.substr(dash + 1));
            if (row && column) clicked({*row, *column});
        }
    }
    notify();
}

void FurrowmeadTable::send(const Move& move) {
    if (!is_legal(move)) return;
    // Cleared before the move goes out, so a second send finds nothing listed until show() brings
    // new moves. The argument must therefore not refer to an element of legal_.
    legal_.clear();
    placed_.reset();
    emit_played(write_move(move));
    notify();
}

// ---- the viewer's choice

bool FurrowmeadTable::single() const {
    bool any = false;
    for (const auto& move : legal_) {
        const auto* draw = std::get_if<Draw>(&move);
        if (!draw) continue;
        // Tests whether an option is present, not its value: option 0 also means that a shape of
        // the card can be drawn.
        if (draw->option) return false;
        any = true;
    }
    return any;
}

std::vector<std::string> FurrowmeadTable::crops() const {
    // When only single squares may be drawn, the fixed list replaces the card's crops, so
    // crop_index_ counts in a different list.
    if (single()) return {std::begin(SINGLE_CROPS), std::end(SINGLE_CROPS)};
    if (const Card* c = card()) return c->crops;
    return {};
}

std::optional<std::string> FurrowmeadTable::chosen_crop() const {
    auto all = crops();
    if (all.empty()) return std::nullopt;
    // An index past the end picks the last crop: 4 among two crops gives the second. crop_index_
    // itself is not changed.
    return std::move(all[std::min<std::uint64_t>(crop_index_, all.size() - 1)]);
}

std::optional<std::uint64_t> FurrowmeadTable::chosen_option() const {
    // Stays empty to match the legal single-square draws, which carry no option; a number here
    // would make drawings() find none.
    if (single()) return std::nullopt;
    const Card* c = card();
    const std::uint64_t last = c && !c->options.empty() ? c->options.size() - 1 : 0;
    return std::min(option_index_, last);
}

Cells FurrowmeadTable::shape() const {
    // One cell at the origin, so each anchor is the square itself, and turning or mirroring has no
    // effect.
    if (single()) return {Cell{0, 0}};
    const Card* c = card();
    const auto option = chosen_option();
    if (!c || !option || *option >= c->options.size()) return {};
    return oriented(c->options[*option].cells, turns_, mirror_);
}

std::vector<Cells> FurrowmeadTable::drawings() const {
    std::vector<Cells> out;
    const auto crop = chosen_crop();
    if (!crop) return out;
    const auto option = chosen_option();
    // Keeps the draws with the chosen crop and option. Two empty options compare equal, which is
    // how single-square draws are found.
    for (const auto& move : legal_)
        if (const auto* draw = std::get_if<Draw>(&move))
            if (draw->crop == *crop && draw->option == option) out.push_back(draw->cells);
    return out;
}

Cells FurrowmeadTable::anchors() const {
    Cells out;
    const Cells cells = shape();
    if (cells.empty()) return out;
    const auto drawn = drawings();
    if (drawn.empty()) return out;
    // Tries every square as the shift of the shape and keeps those whose moved cells equal a legal
    // drawing. The row-by-row scan gives the sorted order that nearest() and clicked() build on.
    for (std::uint64_t row = 0; row < SIDE; ++row)
        for (std::uint64_t column = 0; column < SIDE; ++column)
            if (const auto at = moved(cells, {row, column}))
                if (std::ranges::find(drawn, *at) != drawn.end()) out.push_back({row, column});
    return out;
}

std::optional<Move> FurrowmeadTable::wanted() const {
    const Card* c = card();
    if (!placed_ || !c) return std::nullopt;
    auto cells = moved(shape(), *placed_);
    if (!cells) return std::nullopt;
    auto crop = chosen_crop();
    if (!crop) return std::nullopt;
    // Built afresh from the current choice and then looked up among the legal moves, so a
    // placement left from an earlier choice yields no move.
    Move move = Draw{c->index, chosen_option(), std::move(*cells), std::move(*crop)};
    if (!is_legal(move)) return std::nullopt;
    return move;
}

void FurrowmeadTable::clicked(Cell square) {
    const Cells all = anchors();
    const Cells cells = shape();
    const Cell first = cells.empty() ? Cell{} : cells.front();
    // The click is first read as the place of the shape's first cell: with that cell at (0,1), a
    // click on (2,3) means anchor (2,2). The comparison keeps the subtraction from wrapping below
    // zero.
    if (square.row >= first.row && square.column >= first.column) {
        const Cell at{square.row - first.row, square.column - first.column};
        if (std::ranges::find(all, at) != all.end()) {
            placed_ = at;
            return;
        }
    }
    // Otherwise the first anchor whose shape covers the clicked square is taken, so a click on any
    // square the shape can reach places it.
    for (const auto& anchor : all) {
        const auto at = moved(cells, anchor);
        if (at && std::ranges::find(*at, square) != at->end()) {
            placed_ = anchor;
            return;
        }
    }
    // A click that no legal placement covers takes the shape off the croft.
    placed_.reset();
}

void FurrowmeadTable::carried(std::optional<Target> square) {
    const Cells all = anchors();
    if (!square || all.empty()) {
        placed_.reset();
        return;
    }
    Target target = *square;
    // The pointer is over the held cell, not the anchor, so the grip is subtracted: holding cell
    // (1,0) over (4,5) aims at (3,5). The result may be negative, hence the signed target.
    if (grip_) {
        target.first = static_cast<std::int32_t>(static_cast<std::int64_t>(target.first) - static_cast<std::int64_t>(grip_->row));
        target.second =
            static_cast<std::int32_t>(static_cast<std::int64_t>(target.second) - static_cast<std::int64_t>(grip_->column));
    }
    // Snaps to the closest legal anchor however far it is, so over the grid a dragged shape always
    // has a placement as long as one exists.
    placed_ = nearest(all, target);
}

void FurrowmeadTable::keep_placement() {
    if (!placed_) return;
    const Cells all = anchors();
    // The anchor itself must still be legal; a changed shape that would fit one square further on
    // is not moved there.
    if (std::ranges::find(all, *placed_) == all.end()) placed_.reset();
}

void FurrowmeadTable::turned() {
    turns_ = (turns_ + 1) % 4;
    keep_placement();
}

void FurrowmeadTable::mirrored() {
    mirror_ = !mirror_;
    keep_placement();
}

void FurrowmeadTable::choose_option(std::uint64_t index) {
    // Stored unchecked, since chosen_option() clamps it when it is read. The placement is tested
    // after the change, against the new shape.
    option_index_ = index;
    keep_placement();
}

void FurrowmeadTable::choose_crop(std::uint64_t index) {
    crop_index_ = index;
    keep_placement();
}

// ---- the explanation pane

void FurrowmeadTable::hovering(const Focus& target, const std::optional<Focus>& fallback, bool entered) {
    // If entering a new element is reported before leaving the old one, the focus is already the
    // new one, and the late leave does not overwrite it.
    if (entered) focus_ = target;
    else if (focus_ && *focus_ == target) focus_ = fallback;
    notify();
}

// The index must be below the number of wishes; callers check it first.
QString FurrowmeadTable::wish_label(const View& view, std::uint64_t wish) const {
    return wish_letter(wish) + ' ' + wish_name(view.wishes[wish].key);
}

QStringList FurrowmeadTable::explanation() const {
    QStringList lines;
    const View* view = shown_view();
    if (!view || !focus_) return lines;
    const Focus& focus = *focus_;
    switch (focus.kind) {
    case Focus::Kind::wish: {
        if (focus.index >= view->wishes.size()) break;
        const Wish& wish = view->wishes[focus.index];
        QStringList seasons;
        for (const auto s : view->seasons_of(focus.index)) seasons << season_name(s);
        lines << wish_label(*view, focus.index) + QStringLiteral(" \u00b7 ") + joined(seasons);
        lines << said("furrowmead.rule." + wish.key);
        // The points are a seated viewer's own, so a viewer without a seat gets only the name and
        // the rule.
        if (view->own())
            lines << said(morvane_kit::text::counted("furrowmead.explain.wish_now", wish.points),
                          {{"count", number(wish.points)}});
        break;
    }
    case Focus::Kind::card: {
        const Card* c = card();
        if (!c) break;
        const bool one = single();
        lines << (one ? said("furrowmead.explain.card_single")
                      : said("furrowmead.explain.card_shape", {{"time", number(c->time)}}));
        // The coin line needs a choice of shapes, so it is left out when only single squares may
        // be drawn.
        if (!one && std::ranges::any_of(c->options, [](const Shape& s) { return s.coin; }))
            lines << said("furrowmead.explain.card_coin");
        break;
    }
    case Focus::Kind::crop: {
        QStringList wishes;
        for (std::size_t i = 0; i < view->wishes.size(); ++i)
            if (std::ranges::find(view->wishes[i].crops, focus.crop) != view->wishes[i].crops.end())
                wishes << wish_label(*view, i);
        const std::string crop = crop_name(focus.crop).toStdString();
        lines << capitalised(wishes.isEmpty()
                                 ? said("furrowmead.explain.crop_none", {{"crop", crop}})
                                 : said("furrowmead.explain.crop_counts",
                                        {{"crop", crop}, {"wishes", joined(wishes).toStdString()}}));
        break;
    }
    case Focus::Kind::season: {
        if (focus.index >= view->seasons.size()) break;
        const Season& season = view->seasons[focus.index];
        QStringList wishes;
        // Indices with no wish in the view are skipped, which also keeps wish_label() within
        // range.
        for (const auto w : season.wishes)
            if (w < view->wishes.size()) wishes << wish_label(*view, w);
        lines << said("furrowmead.explain.season", {{"season", season_name(focus.index).toStdString()},
                                                    {"wishes", joined(wishes).toStdString()},
                                                    {"threshold", number(season.threshold)}});
        break;
    }
    case Focus::Kind::bracken: {
        const std::size_t n = view->bracken.size();
        lines << said(morvane_kit::text::counted("furrowmead.explain.bracken", n), {{"count", number(n)}});
        break;
    }
    case Focus::Kind::coins:
        lines << said(morvane_kit::text::counted("furrowmead.explain.coins", view->coins),
                      {{"count", number(view->coins)}});
        break;
    }
    return lines;
}

Cells FurrowmeadTable::lit() const {
    Cells out;
    const View* view = shown_view();
    // Squares are lit only on the live croft of a seated viewer, never in a replay.
    if (replayed_ || !view || !view->own() || !focus_) return out;
    switch (focus_->kind) {
    case Focus::Kind::wish:
        if (focus_->index < view->wishes.size()) out = view->wishes[focus_->index].cells;
        break;
    case Focus::Kind::season:
        // Joins the squares of the season's wishes; a square that counts for two of them appears
        // twice.
        if (focus_->index < view->seasons.size())
            for (const auto w : view->seasons[focus_->index].wishes)
                if (w < view->wishes.size())
                    out.insert(out.end(), view->wishes[w].cells.begin(), view->wishes[w].cells.end());
        break;
    case Focus::Kind::bracken: out = view->bracken; break;
    default: break;
    }
    return out;
}

std::optional<Breakdown> FurrowmeadTable::breakdown() const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    std::size_t longest = 0;
    for (const auto& list : view->scored) longest = std::max(longest, list.size());
    if (longest == 0) return std::nullopt;
    Breakdown out;
    // The latest season is the last index of the longest list, so three scored seasons give 2.
    out.season = longest - 1;
    out.heading = said("furrowmead.scored_heading", {{"season", season_name(out.season).toStdString()}});
    for (std::size_t seat = 0; seat < view->scored.size(); ++seat) {
        const auto& list = view->scored[seat];
        // A seat not scored that far has no line: with lists of 3, 3 and 2, only the first two
        // seats appear.
        if (list.size() <= out.season) continue;
        const Scored& entry = list[out.season];
        QStringList points;
        for (const auto w : entry.wishes) points << QString::number(w);
        out.lines.push_back({seat, name(names(), seat),
                             said("furrowmead.scored_line", {{"wishes", points.join(QStringLiteral(" + ")).toStdString()},
                                                             {"coins", number(entry.coins)},
                                                             {"bracken", number(entry.bracken)},
                                                             {"total", number(entry.total())}})});
    }
    return out;
}

// ---- drawing

void FurrowmeadTable::render() {
    // Read anew for each frame, since the colour getters below take their values from palette_.
    palette_ = settings::palette(context_);
    board_ = draw();
    publish();
}

double FurrowmeadTable::board_width() const { return board_.width; }

double FurrowmeadTable::board_height() const { return board_.height; }

// The palette's slots do not follow the order of these getters: 2 is the board and 3 the frame's
// edge.
QColor FurrowmeadTable::frame_top() const { return colour(palette_[0]); }
QColor FurrowmeadTable::frame_bottom() const { return colour(palette_[1]); }
QColor FurrowmeadTable::frame_edge() const { return colour(palette_[3]); }
QColor FurrowmeadTable::board_colour() const { return colour(palette_[2]); }
QColor FurrowmeadTable::empty_colour() const { return colour(palette_[4]); }
QColor FurrowmeadTable::edge_colour() const { return colour(palette_[5]); }

std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    // The handle takes ownership of the table; the context is held by reference and must outlive
    // both.
    return std::make_unique<protocol::TableHandle>(std::make_unique<FurrowmeadTable>(context));
}

}  // namespace furrowmead::view
