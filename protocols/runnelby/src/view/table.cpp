/*
 * Turns positions, past steps and clicks into what the game screen and the board view show, and
 * sends the chosen moves out. A new position replaces the legal moves and drops the pick; a click
 * then goes from its target key to a pick or a placement, and a finished move leaves through one
 * gate. Each redraw builds a fresh scene from the current state and copies it into the keyed
 * models the view binds to. Clicks are looked up in that same scene, so only what was last drawn
 * can be pressed. During a replay the live view stays stored underneath, and picks are refused.
 */
#include "protocols/runnelby/src/view/table.h"

#include <algorithm>
#include <charconv>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/definitions.h"
#include "protocols/runnelby/src/lib/texts.h"

namespace runnelby::view {

namespace {

using morvane_kit::ui::KeyedListModel;

QString q(const std::string& s) { return QString::fromStdString(s); }

QColor colour(std::uint32_t rgb, double alpha = 1.0) { return morvane_kit::color(rgb, alpha); }

// A number of a stage text: decimal digits, after at most one plus sign.
std::optional<std::uint64_t> number(std::string_view word) {
    // from_chars takes no plus sign, so one is dropped here: "+3" reads as 3, while "++3" fails
    // the digit check.
    if (word.starts_with('+')) word.remove_prefix(1);
    if (word.empty() || !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t out = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    // A number too large for 64 bits makes from_chars report an error, so the word is refused
    // rather than cut short.
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return out;
}

// The pieces point into the text passed in and are valid only as long as it is. Empty pieces are
// kept: "pool--1" gives "pool", "" and "1".
std::vector<std::string_view> split(std::string_view text, char at) {
    std::vector<std::string_view> out;
    for (;;) {
        const auto found = text.find(at);
        // When no separator is left, found is npos and substr takes the whole rest, so an empty
        // text still gives one empty piece.
        out.push_back(text.substr(0, found));
        if (found == std::string_view::npos) return out;
        text.remove_prefix(found + 1);
    }
}

}  // namespace

// The context and the clock are held by reference, so both must outlive the table.
RunnelbyTable::RunnelbyTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock), appearing_(clock.now()), now_(clock.now()) {
    // Settings and appearance reach the board at the next frame.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// The pointer leads into replayed_ or view_, so it holds only until show or replay changes them.
// It is null until a state has been read.
const View* RunnelbyTable::shown_view() const {
    if (replayed_) return &replayed_->view;
    if (view_) return &*view_;
    return nullptr;
}

const std::vector<std::string>& RunnelbyTable::names() const {
    // Static, so that a reference can be returned before any position has come.
    static const std::vector<std::string> none;
    return position_ ? position_->names : none;
}

std::optional<std::size_t> RunnelbyTable::viewer() const { return position_ ? position_->me : std::nullopt; }

protocol::Shown RunnelbyTable::show(protocol::Position position) {
    // Asked for ahead of the early return, so a state that cannot be read brings a redraw too.
    notify();
    auto read = read_view(position.state);
    legal_ = legal_moves(position.moves);
    // The state and the moves are read above, before the position is moved away.
    position_ = std::move(position);
    picked_.reset();
    // By now the position and its moves are the new ones, while view_ keeps the last state that
    // could be read.
    if (!read) return std::unexpected(q(read.error()));
    view_ = std::move(*read);
    // The flag is false with motion off or while a past step covers the board; the places are
    // handed over either way.
    appearing_.follow(placed(*view_), morvane_kit::settings::moving(context_) && !replayed_, clock_.now());
    return {};
}

void RunnelbyTable::pick(const Taking& taking) {
    if (replayed_ || legal_.empty()) return;
    // A pick must start at least one legal move, so stones that could go nowhere are never held.
    if (std::none_of(legal_.begin(), legal_.end(), [&](const Move& m) { return taking.starts(m); })) return;
    if (picked_ == taking) picked_.reset();
    else picked_ = taking;
    notify();
}

void RunnelbyTable::choose_row(std::uint64_t row) {
    if (!picked_) return;
    for (const Take* take : placing(legal_, *picked_)) {
        if (take->into == Target::Row && take->row == row) {
            // The takes point into legal_, which send empties; returning at once keeps the loop
            // from following pointers that no longer lead anywhere.
            send(*take);
            return;
        }
    }
}

// Serves both the click on the ballast area and the ballast action, and does nothing when the pick
// has no legal take there.
void RunnelbyTable::choose_ballast() {
    if (!picked_) return;
    for (const Take* take : placing(legal_, *picked_)) {
        if (take->into == Target::Ballast) {
            send(*take);
            return;
        }
    }
}

void RunnelbyTable::send(const Move& move) {
    if (!contains(legal_, move)) return;
    // Copied first: the move may be one of the legal list's own.
    const Json value = write_move(move);
    // Emptying the list is the lock: a second click or choice finds no legal move until show fills
    // it again.
    legal_.clear();
    picked_.reset();
    // Emitted after the clearing, so if a receiver shows the next position at once, its moves are
    // not wiped here.
    emit_played(value, false);
    notify();
}

QString RunnelbyTable::headline() const {
    const View* v = shown_view();
    if (!v) return text("runnelby.title");
    if (v->over) {
        if (v->winner_seats.empty()) return text("runnelby.over");
        const std::uint64_t first = v->winner_seats.front();
        // One score is printed for however many winners there are, taken from the first; a seat
        // beyond the scores reads as 0.
        const std::string score = std::to_string(first < v->scores.size() ? v->scores[first] : 0);
        if (v->winner_seats.size() == 1) {
            const std::string who = name(names(), first);
            return text("runnelby.wins", {{"name", who}, {"score", score}});
        }
        std::string all;
        const std::string between = text_now("runnelby.and");
        for (std::size_t i = 0; i < v->winner_seats.size(); ++i) {
            if (i > 0) all += between;
            all += name(names(), v->winner_seats[i]);
        }
        return text("runnelby.share", {{"names", all}, {"score", score}});
    }
    const auto me = viewer();
    // A past step, or a viewer without a seat, falls through to the line that names the player,
    // even when the turn on show is the viewer's own.
    if (!replayed_ && me && *me == v->turn_seat) {
        if (!picked_) return text("runnelby.your_turn");
        std::size_t count = 0;
        if (picked_->pool) {
            // A pool index beyond the view leaves the count at 0 instead of reading past the list.
            if (*picked_->pool < v->pools.size()) {
                const auto& pool = v->pools[*picked_->pool];
                count = static_cast<std::size_t>(std::count(pool.begin(), pool.end(), picked_->colour));
            }
        } else {
            count = static_cast<std::size_t>(std::count(v->basin.begin(), v->basin.end(), picked_->colour));
        }
        const std::string n = std::to_string(count);
        const std::string c = colour_name(picked_->colour);
        return text("runnelby.pick_row", {{"count", n}, {"colour", c}});
    }
    const std::string who = name(names(), v->turn_seat);
    return text("runnelby.their_turn", {{"name", who}});
}

std::optional<protocol::Standings> RunnelbyTable::standings() const {
    const View* v = shown_view();
    if (!v) return std::nullopt;
    protocol::Standings out;
    for (const auto score : v->scores) out.totals.push_back(score);
    for (std::size_t i = 0; i < v->round_gains.size(); ++i) {
        protocol::Round round;
        for (const auto gain : v->round_gains[i]) round.values.push_back(gain);
        const std::string number = std::to_string(i + 1);
        round.label = text("runnelby.standings.round", {{"round", number}});
        out.rounds.push_back(std::move(round));
    }
    if (!v->bonuses.empty()) {
        // The field is a pointer to a member of Bonus, so b.*field reads the same figure from each
        // bonus, and one lambda builds all four kinds of row.
        const auto row = [&](std::string_view key, auto field) {
            protocol::Round round;
            for (const Bonus& b : v->bonuses) round.values.push_back(static_cast<std::int64_t>(b.*field));
            round.label = text(key);
            out.rounds.push_back(std::move(round));
        };
        // The rounds total gets its own row only when no single rounds are listed above it.
        if (v->round_gains.empty()) row("runnelby.standings.rounds", &Bonus::rounds);
        row("runnelby.standings.rows", &Bonus::row_points);
        row("runnelby.standings.columns", &Bonus::column_points);
        row("runnelby.standings.colours", &Bonus::colour_points);
    }
    return out;
}

std::vector<protocol::Action> RunnelbyTable::actions() const {
    if (replayed_) return {};
    std::vector<protocol::Action> out;
    if (picked_) {
        const auto takes = placing(legal_, *picked_);
        // The button appears only if the picked stones have a legal take to the ballast, the same
        // test that choose_ballast makes.
        if (std::any_of(takes.begin(), takes.end(), [](const Take* t) { return t->into == Target::Ballast; }))
            out.push_back({text("runnelby.ballast"), "ballast", protocol::Weight::Main});
        out.push_back({text("runnelby.put_back"), "put_back", protocol::Weight::Quiet});
    }
    // send empties the legal list, so this button goes away with the first move and returns with a
    // position that allows it.
    if (contains(legal_, Resign{})) out.push_back({text("runnelby.resign"), "resign", protocol::Weight::Quiet});
    return out;
}

void RunnelbyTable::act(std::string_view name) {
    // send checks the move against the legal list again, so a resign from an outdated button has
    // no effect.
    if (name == "resign") send(Resign{});
    else if (name == "put_back") picked_.reset();
    else if (name == "ballast") choose_ballast();
    // Putting back only resets the pick, so the redraw has to be asked for here.
    notify();
}

std::vector<protocol::Tag> RunnelbyTable::tags() const {
    const View* v = shown_view();
    if (!v) return {};
    const std::string round = std::to_string(v->round);
    const std::string bag = std::to_string(v->bag);
    return {protocol::Tag{text("runnelby.round", {{"round", round}}), protocol::Tone::Plain},
            protocol::Tag{text("runnelby.bag", {{"count", bag}}), protocol::Tone::Plain}};
}

std::optional<QString> RunnelbyTable::player_detail(protocol::Seat seat) const {
    const View* v = shown_view();
    if (!v || seat >= v->out.size()) return std::nullopt;
    // Checked before the score, which a resigned seat does not show.
    if (v->out[seat]) return text("runnelby.detail_resigned");
    if (seat >= v->scores.size() || seat >= v->penalties.size()) return std::nullopt;
    const std::string score = std::to_string(v->scores[seat]);
    const std::int32_t penalty = v->penalties[seat];
    // The penalty is held without a sign and shown as a loss: 3 becomes "−3", with the true minus
    // sign, and 0 stays bare.
    const std::string ballast = penalty == 0 ? "0" : "\u2212" + std::to_string(penalty);
    return text("runnelby.detail", {{"score", score}, {"ballast", ballast}});
}

std::optional<morvane_kit::MarkLook> RunnelbyTable::player_mark(protocol::Seat seat) const {
    return morvane_kit::seat::mark(seat, 18);
}

// Only stores the room: the scene takes the new size at the next render, while wide uses it at
// once.
void RunnelbyTable::fit(float width, float height) { room_ = {width, height}; }

std::optional<float> RunnelbyTable::wide() const {
    if (!view_ && !replayed_) return std::nullopt;
    // A unit of 50 gives 19 * 50 + 22 = 972 pixels.
    return 19 * unit_of(room_.first, room_.second) + 22;
}

protocol::Shown RunnelbyTable::replay(std::optional<protocol::Past> past) {
    notify();
    picked_.reset();
    if (!past) {
        // The live view was never overwritten, so dropping the step is enough to bring it back,
        // along with any position shown meanwhile.
        replayed_.reset();
        return {};
    }
    auto read = read_view(past->state);
    // A step that cannot be read leaves the one already on show in place.
    if (!read) return std::unexpected(q(read.error()));
    // The narration reads the view, so it must be made before the next line moves the view out.
    QString line = q(narration(*past, *read));
    replayed_ = Replayed{std::move(*read), std::move(line)};
    return {};
}

QString RunnelbyTable::caption() const { return replayed_ ? replayed_->caption : QString(); }

void RunnelbyTable::recent(const std::vector<protocol::Past>& pasts) {
    recent_ = takes(pasts);
    notify();
}

void RunnelbyTable::play_choice(const protocol::Choice& choice) {
    // The same road as a click: a legal move, once per position.
    if (auto move = read_move(choice.value)) send(*move);
}

void RunnelbyTable::stage(std::string_view text) {
    // "basin-3" picks colour 3 in the basin and "pool-2-1" picks colour 1 in pool 2; other shapes
    // are ignored. Since pick toggles, staging the same text twice puts the stones back.
    const auto words = split(text, '-');
    if (words.size() == 2 && words[0] == "basin") {
        if (const auto c = number(words[1])) pick(Taking{Source::Basin, std::nullopt, *c});
    } else if (words.size() == 3 && words[0] == "pool") {
        const auto n = number(words[1]);
        const auto c = number(words[2]);
        if (n && c) pick(Taking{Source::Pool, *n, *c});
    }
}

// Asks the clock afresh instead of using now_, which stands still between renders.
bool RunnelbyTable::settled() const { return appearing_.left(clock_.now()) == morvane_kit::Duration::zero(); }

std::optional<QString> RunnelbyTable::table_covered() const {
    const auto board = morvane_kit::settings::chosen(settings::BOARD, context_);
    if (board != "slate" && board != "sandstone") return std::nullopt;
    return q(runnelby::text(morvane_kit::settings::chosen_label(settings::BOARD, context_),
                            morvane_kit::text::language()));
}

void RunnelbyTable::press(const QString& key) {
    const std::string wanted = key.toStdString();
    // The basin's colours are laid out by the view; they play by colour.
    if (wanted.starts_with("pick-basin-")) {
        for (const auto& g : scene_.basin) {
            // Only groups of the last drawn scene count, so a key for a colour that has gone, or
            // that cannot be clicked, does nothing.
            if (g.clickable && wanted == "pick-basin-" + std::to_string(g.colour)) {
                pick(Taking{Source::Basin, std::nullopt, g.colour});
                return;
            }
        }
        return;
    }
    const auto found = std::find_if(scene_.targets.begin(), scene_.targets.end(),
                                    [&](const Area& t) { return t.key == wanted; });
    if (found == scene_.targets.end()) return;
    // Copied because acting on it asks for a redraw, and a redraw replaces the list that found
    // points into.
    const Area target = *found;
    switch (target.kind) {
    case Area::Kind::Pick: pick(target.taking); break;
    case Area::Kind::Row: choose_row(target.row); break;
    case Area::Kind::Ballast: choose_ballast(); break;
    }
}

void RunnelbyTable::dismiss() {
    if (scene_.summary.empty()) return;
    // A summary is remembered by its first line, which render hands to draw.
    dismissed_ = scene_.summary.front();
    notify();
}

void RunnelbyTable::render() {
    // One instant serves the whole frame, so the fades and the animating flag agree.
    now_ = clock_.now();
    // Done before the time left is read below, so switching motion off counts in this same frame.
    if (!morvane_kit::settings::moving(context_)) appearing_.clear();
    const bool was = animating_;
    animating_ = appearing_.left(now_) != morvane_kit::Duration::zero();
    const View* v = shown_view();
    if (!v) {
        // An empty scene makes the code below empty the models too.
        scene_ = {};
    } else {
        // Renewed before draw, which reads it through the frame. The frame holds references to
        // this table's members and must not outlive the call.
        palette_ = settings::palette(context_);
        scene_ = draw(Frame{*v, replayed_.has_value(), viewer(), names(), picked_, legal_, recent_, appearing_, now_,
                            palette_, room_.first, room_.second, settings::round_summary(context_), dismissed_});
    }

    std::vector<KeyedListModel::Item> items;
    for (const auto& d : scene_.discs)
        items.push_back({q(d.key), {{"x", d.x}, {"y", d.y}, {"size", d.size}, {"basin", d.basin}}});
    // The exchange hands the rows over and leaves an empty list for the next model.
    discs_.set(std::exchange(items, {}));

    // A square without a mark still fills in a colour; hasMark tells the view whether it counts.
    for (const auto& s : scene_.squares) {
        QVariantMap row{{"x", s.x}, {"y", s.y}, {"size", s.size}, {"fill", colour(s.fill)}, {"rim", colour(s.rim)},
                        {"opacity", s.opacity}, {"hasMark", s.mark.has_value()},
                        {"mark", colour(s.mark.value_or(0), 0.35)}, {"markSize", s.mark_size}, {"badge", s.badge},
                        {"badgeSize", s.badge_size}};
        items.push_back({q(s.key), std::move(row)});
    }
    squares_.set(std::exchange(items, {}));

    for (const auto& s : scene_.stones) {
        // A stone without a colour is the token: it takes the two fixed shades, and the index 0
        // below goes unused.
        const bool token = !s.colour;
        const std::size_t c = s.colour.value_or(0);
        QVariantMap row{{"x", s.x}, {"y", s.y}, {"size", s.size}, {"token", token},
                        {"light", token ? colour(CREAM) : colour(STONE_LIGHT[c])},
                        {"dark", token ? colour(BADGE) : colour(STONE_DARK[c])}, {"ring", s.ring},
                        {"glow", s.glow}, {"shadow", s.shadow}, {"opacity", s.opacity}};
        items.push_back({q(s.key), std::move(row)});
    }
    stones_.set(std::exchange(items, {}));

    for (const auto& l : scene_.labels)
        items.push_back({q(l.key), {{"x", l.x}, {"y", l.y}, {"width", l.width}, {"height", l.height}, {"text", l.text},
                                    {"size", l.size}, {"bold", l.bold}, {"opacity", l.opacity}}});
    labels_.set(std::exchange(items, {}));

    // The scene places frames on the felt, but the model gives them relative to their area: an
    // area at 100 with its frame at 96 gets frameX -4.
    for (const auto& t : scene_.targets)
        items.push_back({q(t.key), {{"x", t.x}, {"y", t.y}, {"width", t.width}, {"height", t.height},
                                    {"framed", t.framed}, {"frameX", t.frame_x - t.x}, {"frameY", t.frame_y - t.y},
                                    {"frameWidth", t.frame_width}, {"frameHeight", t.frame_height},
                                    {"label", t.label}, {"name", q(t.key)}}});
    targets_.set(std::exchange(items, {}));

    for (const auto& h : scene_.headers)
        items.push_back({q(h.key), {{"x", h.x}, {"y", h.y}, {"width", h.width}, {"height", h.height},
                                    {"mark", QVariant::fromValue(h.mark)}, {"name", h.name}, {"score", h.score},
                                    {"opacity", h.opacity}}});
    headers_.set(std::exchange(items, {}));

    for (const auto& g : scene_.basin) {
        // There are five shades, so the remainder keeps the index in range: colour 7 would take
        // shade 2.
        const std::size_t c = g.colour % 5;
        items.push_back({QStringLiteral("basin-%1").arg(g.colour),
                         {{"colour", static_cast<qulonglong>(g.colour)}, {"count", QStringLiteral("\u00D7%1").arg(g.count)},
                          {"stone", g.stone}, {"light", colour(STONE_LIGHT[c])}, {"dark", colour(STONE_DARK[c])},
                          {"ring", g.ring}, {"clickable", g.clickable}, {"label", g.label},
                          {"name", QStringLiteral("basin-%1").arg(g.colour)}}});
    }
    basin_groups_.set(std::exchange(items, {}));

    for (std::size_t i = 0; i < scene_.summary.size(); ++i)
        items.push_back({QStringLiteral("line-%1").arg(i), {{"text", scene_.summary[i]}, {"heading", i == 0}}});
    lines_.set(std::exchange(items, {}));

    // The view stops asking for frames once the fades are over.
    if (was != animating_) emit changed();
}

// The colour getters read the palette stored by the last render, so they change together with the
// scene; before that they give FIRST_PALETTE.
QColor RunnelbyTable::frame_start() const { return colour(palette_[0]); }
QColor RunnelbyTable::frame_end() const { return colour(palette_[1]); }
QColor RunnelbyTable::frame_edge() const { return colour(palette_[9]); }
QColor RunnelbyTable::felt() const { return colour(palette_[8]); }
QColor RunnelbyTable::water_light() const { return colour(palette_[6]); }
QColor RunnelbyTable::water_dark() const { return colour(palette_[7]); }

QVariantMap RunnelbyTable::basin() const {
    // The longest count, which every colour's cell makes room for.
    std::size_t most = 0;
    for (const auto& g : scene_.basin) most = std::max(most, g.count);
    // Counts of 3 and 12 give "×12"; an empty basin gives no text and so reserves no width.
    const QString widest = scene_.basin.empty() ? QString() : QStringLiteral("\u00D7%1").arg(most);
    return {{"x", scene_.basin_x}, {"y", scene_.basin_y}, {"size", scene_.basin_size}, {"box", scene_.basin_box},
            {"stone", scene_.basin_stone}, {"countSize", scene_.basin_count_size}, {"token", scene_.basin_token},
            {"label", text("runnelby.basin")}, {"widest", widest}};
}

QVariantMap RunnelbyTable::summary() const {
    return {{"shown", !scene_.summary.empty()}, {"x", scene_.summary_x}, {"y", scene_.summary_y},
            {"width", scene_.summary_width}, {"height", scene_.summary_height}, {"font", scene_.summary_font}};
}

// The handle takes ownership of the table, which runs on the default steady clock; the context is
// only borrowed.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<RunnelbyTable>(context));
}

}  // namespace runnelby::view
