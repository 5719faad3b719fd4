/*
 * Holds one player's view of a game: the position received, a working draft of table and rack, and
 * the layouts remembered in the settings. show() takes a position in and decides whether the draft
 * survives it; arrange() swaps in a new draft and returns the play it would make, request() emits
 * that candidate, and checked() brings back the verdict on it. render() has draw() compute a board
 * from this state and publish() turn it into list models, whose place strings come back through
 * drop_tile_on() and drop_set_on(). While past_ is set a replayed position is shown and the turn's
 * moves are held back. Members that change what is shown call notify().
 */
#include "protocols/tilerummy/src/view/table.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/explain.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/settings/change.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/ui/colours.h"
#include "protocols/tilerummy/src/lib/texts.h"

namespace tilerummy::view {

namespace ks = morvane_kit::settings;

namespace {

using morvane_kit::text::Value;

QString said(std::string_view key, std::initializer_list<Value> values = {}) {
    return QString::fromStdString(text_now(key, values));
}

QString counted(std::string_view key, std::int64_t count, std::initializer_list<Value> values = {}) {
    return QString::fromStdString(counted_now(key, count, values));
}

std::string number(std::uint64_t n) { return std::to_string(n); }

// Float to count: no number and negatives give 0, too large the largest count.
std::uint64_t count_of(double value) {
    // The test is negated so that a value that is not a number, which fails each comparison, ends
    // here too; casting it to an integer would be undefined.
    if (!(value > 0)) return 0;
    // As a double this constant is rounded to 2 to the power of 64, one more than the type can
    // hold, so the test has to include equality.
    if (value >= 18446744073709551615.0) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(value);
}

// Matters where std::size_t is narrower than 64 bits: a large count becomes the largest size there
// instead of losing its upper bits.
std::size_t size_of(std::uint64_t n) {
    return static_cast<std::size_t>(std::min<std::uint64_t>(n, std::numeric_limits<std::size_t>::max()));
}

bool is_play(const Move& m) { return std::holds_alternative<Play>(m); }

bool has(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Tells which of the given tiles lie together, whatever the order of the sets, the order inside
// them or the other tiles added. Sets 7 3 9 and 4 with the ids 3, 4, 7 give 3 7 and 4. Both sorts
// are needed for two tables to compare equal, which is how request() uses it.
std::vector<std::vector<std::uint32_t>> groups(const std::vector<Set>& sets, const std::vector<std::uint32_t>& ids) {
    std::vector<std::vector<std::uint32_t>> out;
    for (const auto& set : sets) {
        std::vector<std::uint32_t> in;
        for (const auto& t : set)
            if (has(ids, t.id)) in.push_back(t.id);
        std::sort(in.begin(), in.end());
        if (!in.empty()) out.push_back(std::move(in));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The rack is not drawn with smaller tiles than this, even where those on the table shrink
// further. rack_rows(), sizes() and draw() all apply it, so that the measured height is the drawn
// one.
constexpr float RACK_FLOOR = 23.363636f;
// Indexed by the seat modulo 4, so a fifth seat gets the first colour again.
constexpr std::uint32_t SEAT_COLOURS[] = {0x6A00FF, 0xFF2970, 0xAAFF00, 0x39C1EF};

// Takes the side margins off and keeps the rest between 240 and 1400: a width of 1000 gives 968,
// 200 gives 240. wide() holds the same limits and has to change with it.
float felt_width(float w) { return std::clamp(w - 32.0f, 240.0f, 1400.0f); }

}  // namespace

std::vector<std::vector<std::uint32_t>> Draft::ids() const {
    std::vector<std::vector<std::uint32_t>> out;
    for (const auto& set : sets) out.push_back(ids_of(set));
    return out;
}

// No refusal gives the default verdict. A refusal counts the wrong sets from 1 while the draft
// counts from 0, so a list of 2, 0, -1 becomes the single index 1. Details of an unexpected type
// are passed over, so the refusal itself still counts.
Verdict verdict_of(const std::optional<protocol::Refusal>& refusal) {
    Verdict out;
    if (!refusal) return out;
    out.refused = true;
    const Json& details = refusal->data;
    if (details.is_object()) {
        const auto sets = details.find("sets");
        if (sets != details.end() && sets->is_array())
            for (const auto& e : *sets) {
                // The number may be held as signed or unsigned, so both are tried. Testing for
                // more than 0 before subtracting keeps a 0 from wrapping round to a huge index.
                if (e.is_number_unsigned() && e.get<std::uint64_t>() > 0) out.wrong_sets.push_back(e.get<std::uint64_t>() - 1);
                else if (e.is_number_integer() && e.get<std::int64_t>() > 0)
                    out.wrong_sets.push_back(static_cast<std::uint64_t>(e.get<std::int64_t>()) - 1);
            }
        const auto opening = details.find("opening");
        if (opening != details.end()) {
            if (opening->is_number_unsigned()) out.opening = opening->get<std::uint64_t>();
            else if (opening->is_number_integer() && opening->get<std::int64_t>() >= 0)
                out.opening = static_cast<std::uint64_t>(opening->get<std::int64_t>());
        }
    }
    // The text is kept back when there are sets to point at, because draw() marks those on the
    // table itself.
    if (out.wrong_sets.empty() && !refusal->error.empty()) out.reason = QString::fromStdString(refusal->error);
    out.too_low = refusal->code.ends_with("first_play_too_low");
    return out;
}

// A past position that cannot be read, or that has no last move, is left out, so the result may be
// shorter than the input and its indexes are not those of pasts.
std::vector<Step> steps(const std::vector<protocol::Past>& pasts) {
    std::vector<Step> out;
    for (const auto& past : pasts) {
        const auto view = read_view(past.state);
        if (!view || !view->last) continue;
        out.push_back({*view->last, ids_of(view->sets)});
    }
    return out;
}

std::optional<QString> explained(bool joker, const std::optional<QString>& laid_by) {
    QStringList parts;
    if (joker) parts << said("tile_rummy.explain.joker");
    if (laid_by) parts << *laid_by;
    if (parts.isEmpty()) return std::nullopt;
    return parts.join(' ');
}

TileRummyTable::TileRummyTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock), appear_(clock.now()) {
    namespace drag = morvane_kit::drag;
    // The carry brings just an id, so the tile is looked up in the draft as it stands when the
    // carry starts. If the draft no longer has it, nothing is started.
    tile_carrier_ = drag::carry_held<CarriedTile>(this, [](TileRummyTable& t, const CarriedTile& c, QPointF) {
                        const auto id = static_cast<std::uint32_t>(c.id);
                        std::optional<Tile> found;
                        for (const auto& set : t.draft_.sets)
                            for (const auto& tile : set)
                                if (!found && tile.id == id) found = tile;
                        for (const auto& tile : t.draft_.rack)
                            if (!found && tile.id == id) found = tile;
                        if (!found) return;
                        auto [payload, ids] = t.dragged(*found, t.board_.tile);
                        t.carry_start(payload, std::move(ids));
                    })->on_dropped_nowhere([](TileRummyTable& t, const CarriedTile&) { t.carry_ended(); });
    set_carrier_ = drag::carry_held<CarriedSet>(this, [](TileRummyTable& t, const CarriedSet&, QPointF grab) {
                       const double pitch = t.board_.cell_width;
                       // Remembers which tile of the set was taken hold of: with a pitch of 44, a
                       // grab at x = 100 gives 2. The drop and the follower both read it later. A
                       // pitch of 0 is caught before the division.
                       t.set_grab_ = pitch > 0 ? count_of(std::floor(grab.x() / pitch)) : 0;
                   })->on_dropped_nowhere([](TileRummyTable& t, const CarriedSet&) { t.carry_ended(); });
    tile_landing_ = drag::landing<CarriedTile, QString>(
        this, [this](const CarriedTile&, const QString& place) { return takes_tile(place); },
        [](TileRummyTable& t, const CarriedTile& c, const QString& place) {
            t.drop_tile_on(static_cast<std::uint32_t>(c.id), place);
        });
    set_landing_ = drag::landing<CarriedSet, QString>(
        this, [this](const CarriedSet&, const QString&) { return tiles_movable(); },
        [](TileRummyTable& t, const CarriedSet& c, const QString& place) {
            // The carried index is a signed number; a negative one is raised to 0, since the cast
            // would make a huge index of it.
            t.drop_set_on(static_cast<std::uint64_t>(std::max(0, c.set)), t.set_grab_, place);
        });
    // The zoom frame follows every move of a carry, inside it or not.
    tile_follower_ = drag::follow<CarriedTile>(this, [](TileRummyTable& t, const CarriedTile&, QPointF at, QSizeF size, bool) {
        t.carry(float(at.x()), float(at.y()), Bounds{0, 0, float(size.width()), float(size.height())});
    });
    set_follower_ = drag::follow<CarriedSet>(this, [](TileRummyTable& t, const CarriedSet& c, QPointF at, QSizeF size, bool) {
        t.hold(float(at.x()), float(at.y()), Bounds{0, 0, float(size.width()), float(size.height())},
               static_cast<std::uint64_t>(std::max(0, c.set)), t.set_grab_);
    });
    // Drawing reads settings such as the palette and the rack order through the context, so its
    // invalidation has to reach this view model as a change.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

QStringList TileRummyTable::summary_heads() const {
    return {said("tile_rummy.summary.player"), said("tile_rummy.summary.game"), said("tile_rummy.summary.rack"),
            said("tile_rummy.summary.match")};
}

namespace {

// Reads the numbers after the head: "in:2:1" with the head "in" gives 2 and 1. Another head or a
// part that is no number gives an empty list, so callers tell a good place by the count of
// numbers.
std::vector<std::uint64_t> place_numbers(const QString& place, const QString& head) {
    std::vector<std::uint64_t> out;
    const auto parts = place.split(':');
    if (parts.isEmpty() || parts[0] != head) return out;
    for (qsizetype k = 1; k < parts.size(); ++k) {
        bool ok = false;
        const auto n = parts[k].toULongLong(&ok);
        if (!ok) return {};
        out.push_back(n);
    }
    return out;
}

}  // namespace

// The rack and the table have rules of their own: a place on the rack asks rack_movable() and is
// closed during a replay, while other places ask tiles_movable().
bool TileRummyTable::takes_tile(const QString& place) const {
    if (place.startsWith("rack:")) return rack_movable() && !past_;
    return tiles_movable();
}

// Takes apart the place strings that publish() writes. The count of numbers is checked for each
// form, so a string that fits none of them does nothing.
void TileRummyTable::drop_tile_on(std::uint32_t tile, const QString& place) {
    if (const auto n = place_numbers(place, "in"); n.size() == 2) drop_tile(tile, InSet{n[0], n[1]});
    else if (const auto e = place_numbers(place, "end"); e.size() == 1) drop_tile(tile, EndOfSet{e[0]});
    else if (const auto r = place_numbers(place, "rack"); r.size() == 2) {
        if (!past_) drop_on_rack(tile, r[0], r[1]);
    } else if (const auto c = place_numbers(place, "cell"); c.size() == 2) {
        // The cell is looked up on the board drawn last, as that is what the player aimed at. A
        // set starting just right of the cell comes first, then a set that ended_before() names,
        // and failing both the tile gets the cell itself.
        const auto cell = std::find_if(board_.cells.begin(), board_.cells.end(),
                                       [&](const CellLook& x) { return x.column == c[0] && x.row == c[1]; });
        if (cell != board_.cells.end() && cell->joins) join_from_the_left(tile, *cell->joins, c[0], c[1]);
        else if (const auto set = ended_before(c[0], c[1])) drop_tile(tile, EndOfSet{*set});
        else drop_tile_at(tile, c[0], c[1]);
    }
}

void TileRummyTable::drop_set_on(std::uint64_t set, std::uint64_t grab, const QString& place) {
    const auto c = place_numbers(place, "cell");
    if (c.size() != 2) return;
    // drop_set() is passed the set alone, so the target cell and the grabbed tile have to be in
    // set_drag_ before the call.
    set_drag_ = SetDrag{0, set, c[0], c[1], grab};
    drop_set(set);
}

// ---- the entity's questions

std::vector<std::uint32_t> TileRummyTable::own() const { return view_ ? ids_of(view_->rack) : std::vector<std::uint32_t>{}; }

// Falls back to a general text before the first position and for a seat beyond the list of names.
QString TileRummyTable::name(std::uint64_t seat) const {
    if (position_ && seat < position_->names.size()) return QString::fromStdString(position_->names[size_of(seat)]);
    return said("tile_rummy.unknown_player");
}

bool TileRummyTable::changed_draft() const {
    if (!view_) return false;
    return draft_.sets != view_->sets || draft_.rack != view_->rack;
}

// The tiles on the working table that were on the player's rack when the position came, which
// makes them the ones laid this turn. An empty list together with a changed draft means that tiles
// were moved about but none laid.
std::vector<std::uint32_t> TileRummyTable::fresh() const {
    std::vector<std::uint32_t> out;
    if (!view_) return out;
    const auto mine = ids_of(view_->rack);
    for (const auto& set : draft_.sets)
        for (const auto& t : set)
            if (has(mine, t.id)) out.push_back(t.id);
    return out;
}

std::optional<QString> TileRummyTable::reason() const { return verdict_ ? verdict_->reason : std::nullopt; }

// During a turn with tiles laid, just these are ringed; before that, and in a replay, the ones the
// position names as placed. publish() recognises new tiles by this very colour, so the value has
// to be the same in both.
std::optional<std::uint32_t> TileRummyTable::ring(std::uint32_t id, const View& view, bool laying) const {
    const auto now = laying ? laying_now(view.sets) : std::vector<std::uint32_t>{};
    const auto& ringed = laying && !now.empty() ? now : view.placed;
    if (has(ringed, id)) return 0xF0A13A;
    return std::nullopt;
}

void TileRummyTable::remember(std::uint64_t game) {
    if (!game_id_) return;
    const std::int64_t now = rack::now_ms();
    // Entries of other games that rack::stale() names are cleared before the new one is written,
    // which keeps the stored list from growing with each game played.
    if (const auto all = ks::stored({"games", settings::GAME, "seen"}, context_))
        for (const auto& id : rack::stale(*all, *game_id_)) ks::set_stored({"games", settings::GAME, "seen", id}, std::nullopt, context_);
    Json entry = Json::object();
    entry["game"] = game;
    entry["at"] = now;
    ks::set_stored({"games", settings::GAME, "seen", *game_id_}, std::move(entry), context_);
}

// Works as remember() does, for the other kinds of record. A value of none is passed on the same
// way as for the stale entries above it. Without a game id there is no key to write under, so
// nothing happens.
void TileRummyTable::store(std::string_view kind, std::optional<Json> value) {
    if (!game_id_) return;
    if (const auto all = ks::stored({"games", settings::GAME, kind}, context_))
        for (const auto& id : rack::stale(*all, *game_id_)) ks::set_stored({"games", settings::GAME, kind, id}, std::nullopt, context_);
    ks::set_stored({"games", settings::GAME, kind, *game_id_}, std::move(value), context_);
}

// The replayed position wins over the live one; null until the first position has been shown. The
// pointer leads into past_ or view_ and must not be kept beyond the next show() or replay().
const View* TileRummyTable::described() const {
    if (past_) return &past_->view;
    if (view_) return &*view_;
    return nullptr;
}

std::optional<Summary> TileRummyTable::summary(const View& view) const {
    if (!view.real_match() || past_ || !view.match->last_game) return std::nullopt;
    const LastGame& last = *view.match->last_game;
    // Shown once the match is won, or while the last game is newer than the one the player has
    // clicked away: with 2 seen and game 3 ended it appears, and after "next_game" has set 3 it is
    // gone.
    if (!(!view.winners.empty() || !seen_game_ || *seen_game_ < last.game)) return std::nullopt;
    return Summary{last.gains, last.winners, last.rack_values, last.game};
}

bool TileRummyTable::play_possible() const { return std::any_of(moves_.begin(), moves_.end(), is_play); }

// ---- showing a position

protocol::Shown TileRummyTable::show(protocol::Position position) {
    notify();
    // What was remembered about a game is loaded once, when its id first appears. Later positions
    // of the same game go by the values in memory, which store() and remember() keep written.
    if (!game_id_ || *game_id_ != position.game_id) {
        game_id_ = position.game_id;
        const auto record = [&](std::string_view kind) {
            return ks::stored({"games", settings::GAME, kind, *game_id_}, context_);
        };
        const auto racks = record("racks");
        rack_cells_ = racks ? rack::read(*racks) : std::nullopt;
        seen_game_.reset();
        if (const auto seen = record("seen"); seen && seen->is_object()) {
            const auto game = seen->find("game");
            if (game != seen->end() && game->is_number_unsigned()) seen_game_ = game->get<std::uint64_t>();
            else if (game != seen->end() && game->is_number_integer() && game->get<std::int64_t>() >= 0)
                seen_game_ = static_cast<std::uint64_t>(game->get<std::int64_t>());
        }
        const auto drawn = record("drawn");
        drawn_ = drawn ? rack::read_drawn(*drawn) : std::vector<std::uint32_t>{};
        if (const auto tables = record("tables")) {
            table_layout_ = layout::read(*tables).value_or(layout::Layout{});
            // The shared layout that the player's own one was based on is kept beside it, so that
            // a change made meanwhile is noticed further down.
            base_layout_ = layout::read_on(*tables);
        } else {
            table_layout_.clear();
            base_layout_.reset();
        }
    }
    // Taken from the draft rather than the view, so tiles the player laid and already saw on the
    // table do not fade in when the position confirms them.
    const auto before = ids_of(draft_.sets);
    const bool had_view = view_.has_value();
    std::optional<View> previous;
    // A view of another game is no basis for telling which tiles were drawn, so it is left out.
    if (position_ && position_->game_id == position.game_id && view_) previous = *view_;

    auto read = read_view(position.state);
    // Both refusals come before the moves, draft, position and view are touched; these four stay
    // as they were after a failure.
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    if (read->table_grid && (read->table_grid->columns > MOST_GRID || read->table_grid->rows > MOST_GRID))
        return std::unexpected(said("tile_rummy.too_large"));
    View next = std::move(*read);

    moves_ = legal_moves(position.moves);
    // A half-built play survives a new position if table and rack are the same as before and a
    // play is still possible. This has to be worked out while view_ still holds the old view.
    const bool keep = view_ && next.sets == view_->sets && next.rack == view_->rack && !past_ &&
                      std::any_of(moves_.begin(), moves_.end(), is_play);
    if (!keep) {
        // The verdict, the split pairs and the sent touch all belong to the draft that is being
        // thrown away, so they go with it.
        draft_ = Draft{next.sets, next.rack};
        split_pairs_.clear();
        touch_sent_ = false;
        verdict_.reset();
        answered_ = false;
    }
    // Marks narrow to what may be marked now.
    {
        std::vector<std::uint32_t> markable_now;
        if (!past_ && std::any_of(moves_.begin(), moves_.end(), is_play)) markable_now = ids_of(draft_.sets);
        for (const auto& t : draft_.rack) markable_now.push_back(t.id);
        marks_ = marks_.within(markable_now);
    }
    if (next.table_grid && next.cells.size() == next.sets.size()) {
        auto shared = layout::shared(next.sets, next.cells);
        // The player's own layout is replaced just when the shared one differs from that it was
        // based on. Repeated positions with unchanged cells thus leave sets where the player put
        // them.
        if (!base_layout_ || *base_layout_ != shared) {
            table_layout_ = shared;
            base_layout_ = std::move(shared);
        }
    }
    position_ = std::move(position);
    view_ = std::move(next);

    const auto now = clock_.now();
    // The first position comes all at once; later ones fade in what is new.
    if (had_view) appear_.see(before);
    appear_.follow(ids_of(view_->sets), ks::moving(context_) && !past_, now);

    auto drawn = rack::drawn(previous ? &*previous : nullptr, *view_, drawn_);
    if (drawn != drawn_) {
        store("drawn", rack::stored_drawn(drawn, rack::now_ms()));
        drawn_ = std::move(drawn);
    }

    const auto order = settings::rack_order(context_);
    // In a sorted order the rack is laid out again for its new tiles, and written just when the
    // cells differ. In the player's own order the kept cells are left alone.
    if (order != settings::RackOrder::own && !past_ && view_->seated()) {
        auto cells = rack::sorted_rows(rack_cells_, view_->rack, order == settings::RackOrder::colour);
        if (!rack_cells_ || cells != *rack_cells_) keep_cells(std::move(cells));
    }

    const auto candidate = play();
    // A draft that was kept along with its verdict is not sent for a check again. The call is made
    // without a candidate too, because request() also sends the touch.
    request(candidate && !verdict_ ? candidate : std::nullopt);
    return {};
}

// ---- the turn

Move TileRummyTable::turn_play() const { return Play{draft_.ids(), places()}; }

// The candidate is built from the current state each time and not stored. checked() and
// keep_table() compare such values to find out whether the play is still the same one.
std::optional<protocol::Json> TileRummyTable::play() const {
    if (past_ || !play_possible() || !changed_draft()) return std::nullopt;
    return write_move(turn_play());
}

// Emits nothing itself: the result is meant for request(). An unchanged draft gives its candidate
// again as long as there is no verdict; a changed one drops the verdict, the failed-check mark and
// an open penalty question, which spoke of the old draft.
std::optional<protocol::Json> TileRummyTable::arrange(Draft next) {
    if (next == draft_) return verdict_ ? std::nullopt : play();
    draft_ = std::move(next);
    verdict_.reset();
    answered_ = false;
    penalty_asked_ = false;
    return play();
}

void TileRummyTable::request(std::optional<protocol::Json> candidate) {
    if (!past_ && play_possible() && contains(moves_, Touch{}) && !touch_sent_ && view_) {
        const auto start = ids_of(view_->sets);
        // A touch is due when tiles that began on the table are grouped differently. Cutting 3 4 5
        // 6 into 3 4 and 5 6 counts, while adding a rack tile to the set does not, since groups()
        // looks at the starting tiles alone.
        if (groups(draft_.sets, start) != groups(view_->sets, start)) {
            // Set before emitting, so that a call coming back from the receiver does not send a
            // second touch.
            touch_sent_ = true;
            emit_played(write_move(Touch{}), true);
        }
    }
    if (candidate) emit_draft(std::move(*candidate));
}

void TileRummyTable::send(const Move& move) {
    if (!has_kind(moves_, move)) return;
    // With the list empty play_possible() is false and has_kind() finds nothing, so a second press
    // cannot send another move until show() brings new ones.
    moves_.clear();
    penalty_asked_ = false;
    emit_played(write_move(move), false);
}

void TileRummyTable::act(std::string_view name) {
    notify();
    // A changed table without a tile from the rack is not sent at once. actions() then offers yes
    // and no instead of the play, and "penalty_yes" sends the same draft.
    if (name == "play" && changed_draft() && fresh().empty() && !penalty_asked_) {
        penalty_asked_ = true;
        return;
    }
    if (name == "play") {
        if (!past_ && changed_draft()) send(turn_play());
    } else if (name == "penalty_yes") {
        if (!past_ && penalty_asked_ && changed_draft()) send(turn_play());
    } else if (name == "penalty_no") {
        penalty_asked_ = false;
    } else if (name == "draw") {
        // Drawing and passing need an untouched draft, as these moves carry no sets and the
        // rearranged table would be lost. Shifted places do not count as a change of the draft and
        // go along with the move.
        if (!past_ && !changed_draft()) send(Draw{moved_places()});
    } else if (name == "pass") {
        if (!past_ && !changed_draft()) send(Pass{moved_places()});
    } else if (name == "resign") {
        if (!past_ && contains(moves_, Resign{})) send(Resign{});
    } else if (name == "reset") {
        // The result is dropped on purpose: a draft equal to the view is no change, so play() has
        // no candidate to give.
        if (view_) (void)arrange(Draft{view_->sets, view_->rack});
        split_pairs_.clear();
    } else if (name == "zoom_in" || name == "zoom_out") {
        const Bounds frame = frame_bounds_.value_or(Bounds{});
        const float w = frame.width, h = frame.height;
        // Zooms about the middle of the frame. The factors undo each other, as 1.25 times 0.8 is
        // 1, so one step in and one out lead back to the same scale.
        zoom_ = zoom_.by(name == "zoom_in" ? 1.25f : 0.8f, w / 2, h / 2, w, h);
    } else if (name == "zoom_fit") {
        zoom_ = {};
    } else if (name == "next_game") {
        if (view_)
            if (const auto s = summary(*view_)) {
                // Set in memory and in the settings, so that the summary stays away now and also
                // after the table is opened again.
                seen_game_ = s->game;
                remember(s->game);
            }
    } else if (name == "sort_next") {
        // Goes round from number to colour to the player's own order and back to number, by
        // calling the button of the next order.
        switch (settings::rack_order(context_)) {
        case settings::RackOrder::number: act("sort_colour"); break;
        case settings::RackOrder::colour: act("own_order"); break;
        case settings::RackOrder::own: act("sort_number"); break;
        }
    } else if (name == "sort_number" || name == "sort_colour") {
        const bool colour = name == "sort_colour";
        settings::set_rack_order(colour ? settings::RackOrder::colour : settings::RackOrder::number, context_);
        if (view_) keep_cells(rack::sorted_rows(rack_cells_, view_->rack, colour));
    } else if (name == "own_order") {
        if (view_) {
            // Read before the order is switched, because cells_for() goes by the setting. The
            // sorted rack on screen thus becomes the starting point of the own order instead of
            // jumping back to older cells.
            auto cells = shown_cells();
            settings::set_rack_order(settings::RackOrder::own, context_);
            keep_cells(std::move(cells));
        }
    } else if (name == "table_as_list" || name == "table_as_grid") {
        ks::set_choice(settings::TABLE_VIEW, name == "table_as_grid" ? 1 : 0, context_);
    }
}

void TileRummyTable::play_choice(const protocol::Choice& choice) {
    // The handle passes only a listed move; it leaves by the same road as a button's.
    const auto move = read_move(choice.value);
    // This path does not go through send(), so it empties the moves itself to keep a second choice
    // from going out.
    if (!move || !contains(moves_, *move)) return;
    moves_.clear();
    penalty_asked_ = false;
    emit_played(write_move(*move), false);
    notify();
}

std::optional<protocol::Ask> TileRummyTable::ask(std::string_view name) const {
    if (name == "resign") return protocol::Ask::resign_saying(said("tile_rummy.resign_confirm"));
    return std::nullopt;
}

morvane_kit::Subscription TileRummyTable::on_draft(QObject* receiver, protocol::DraftCallback callback) {
    return subscribe_drafts(receiver, std::move(callback));
}

void TileRummyTable::checked(std::optional<protocol::Checked> answer) {
    notify();
    const auto current = play();
    if (!answer) {
        // The check failed: the candidate is answered, without a verdict.
        if (current) answered_ = true;
        return;
    }
    // An answer counts just when it is about the present candidate. If the player moved another
    // tile while the check ran, the values differ and the late answer is dropped.
    if (current && *current == answer->value) verdict_ = verdict_of(answer->refusal);
}

// Not settled while a candidate waits for its answer or a tile is still fading in. A failed check
// counts as answered; without that the table would wait for good.
bool TileRummyTable::settled() const {
    if (play() && !verdict_ && !answered_) return false;
    return appear_.left(clock_.now()) == morvane_kit::Duration::zero();
}

// ---- tools, actions, watching

std::vector<protocol::Action> TileRummyTable::tools() const {
    // The first sign is the real minus character, which pairs with the plus better than a hyphen
    // would.
    std::vector<protocol::Action> out{{QString::fromUtf8("\u2212"), "zoom_out", protocol::Weight::Quiet},
                                      {QStringLiteral("+"), "zoom_in", protocol::Weight::Quiet}};
    if (zoom_.scale > 1.0f) out.push_back({said("tile_rummy.zoom_fit"), "zoom_fit", protocol::Weight::Quiet});
    return out;
}

std::vector<protocol::Action> TileRummyTable::actions() const {
    using protocol::Weight;
    std::vector<protocol::Action> out;
    if (past_) return out;
    if (penalty_asked_)
        return {{said("tile_rummy.penalty_yes"), "penalty_yes", Weight::Main},
                {said("tile_rummy.penalty_no"), "penalty_no", Weight::Normal}};
    // The question about the next game stands alone, as the penalty question does. Once the match
    // has winners there is no next game to go to, so the usual buttons follow.
    if (view_ && summary(*view_) && view_->winners.empty())
        return {{said("tile_rummy.next_game"), "next_game", Weight::Main}};
    const bool changed = changed_draft();
    // The two branches mirror act(): a changed draft can be played or reset, and drawing or
    // passing is offered for an unchanged one. After a move has been sent the moves are empty and
    // neither applies.
    if (play_possible() && changed) {
        out.push_back({said("tile_rummy.play"), "play", Weight::Main});
        out.push_back({said("tile_rummy.reset"), "reset", Weight::Normal});
    } else if (!changed && !moves_.empty()) {
        if (has_kind(moves_, Draw{}))
            out.push_back({said(view_ && view_->touched ? "tile_rummy.draw_three" : "tile_rummy.draw"), "draw", Weight::Main});
        if (has_kind(moves_, Pass{})) out.push_back({said("tile_rummy.pass"), "pass", Weight::Main});
    }
    if (contains(moves_, Resign{})) out.push_back({said("tile_rummy.resign"), "resign", Weight::Quiet});
    return out;
}

// Gives the draft in a form others can watch while it is being built. Without a grid there are no
// common cells to speak of, so nothing is shared.
std::optional<protocol::Json> TileRummyTable::shared() const {
    if (!view_ || !view_->table_grid || past_ || !play_possible()) return std::nullopt;
    const grid::Grid g{size_of(view_->table_grid->columns), size_of(view_->table_grid->rows)};
    const auto placed = layout::placed(g, draft_.sets, table_layout_);
    Arranging out;
    out.sets = layout::arranging(draft_.sets);
    for (const auto& at : layout::sent(placed, draft_.sets.size())) out.at.push_back({{at.col, at.row}});
    return write_arranging(out);
}

void TileRummyTable::watch(std::optional<protocol::Seat> seat, std::optional<protocol::Json> value) {
    std::optional<Watched> next;
    // Just the seat whose turn it is can be watched. A value from another seat, a missing one or
    // one that cannot be read leaves next empty and so clears what was watched before.
    if (seat && view_ && *seat == view_->turn_seat && value)
        if (const auto read = read_arranging(*value)) {
            auto [sets, places] = layout::watched(*read);
            next = Watched{std::move(sets), std::move(places)};
        }
    // An equal arrangement is ignored, which spares a redraw each time the same value arrives.
    if (next == watched_) return;
    watched_ = std::move(next);
    notify();
}

// ---- headline, tags, details

QString TileRummyTable::headline() const {
    const bool live = !past_;
    if (live && !view_) return said("tile_rummy.title");
    const View& v = *described();
    const std::uint64_t seats = v.racks.size();
    const auto viewer = v.seated();
    const auto is_viewer = [&](std::uint64_t s) { return viewer && *viewer == s; };
    const bool resigned = v.last && v.last->kind == "resign";
    const bool unchanged = !changed_draft();
    const auto names = [&](const std::vector<std::uint64_t>& list) {
        std::vector<std::string> parts;
        for (auto s : list) parts.push_back(name(s).toStdString());
        return joined(parts, ", ");
    };
    const auto one = [&](std::uint64_t s) { return name(s).toStdString(); };

    if (live && v.real_match()) {
        if (!v.winners.empty() && !resigned) {
            if (v.winners.size() == 1 && is_viewer(v.winners[0])) return said("tile_rummy.match_won_you");
            return said("tile_rummy.match_won", {{"names", names(v.winners)}});
        }
        if (const auto s = summary(v); s && v.winners.empty()) {
            const std::string game = number(s->game), games = number(v.match->games);
            if (s->winners.size() == 1 && is_viewer(s->winners[0]))
                return said("tile_rummy.game_won_you", {{"game", game}, {"games", games}});
            return said("tile_rummy.game_won", {{"names", names(s->winners)}, {"game", game}, {"games", games}});
        }
    }
    if (resigned && !v.winners.empty())
        return said("tile_rummy.resigned", {{"name", one(v.last->seat)}, {"names", names(v.winners)}});
    if (v.winners.size() == 1) {
        const std::uint64_t w = v.winners[0];
        // A single winner may have emptied the rack or merely held the lowest value, and the texts
        // differ. The seat is checked against the list before it is used as an index.
        const bool emptied = w < seats && v.racks[size_of(w)] == 0;
        if (live && viewer) {
            if (emptied) return is_viewer(w) ? said("tile_rummy.you_won") : said("tile_rummy.won", {{"names", one(w)}});
            return is_viewer(w) ? said("tile_rummy.you_won_lowest") : said("tile_rummy.won_lowest", {{"names", one(w)}});
        }
        return said(emptied ? "tile_rummy.won" : "tile_rummy.won_lowest", {{"names", one(w)}});
    }
    if (v.winners.size() >= 2) return said("tile_rummy.won_lowest", {{"names", names(v.winners)}});
    if (live && penalty_asked_) {
        if (v.pool == 0) return said("tile_rummy.penalty_confirm_empty");
        // No more tiles can be drawn than are left: a pool of 2 gives 2, a pool of 50 gives 3.
        return said("tile_rummy.penalty_confirm", {{"count", number(std::min<std::uint64_t>(v.pool, 3))}});
    }
    if (live && viewer) {
        if (resigned && unchanged) {
            if (is_viewer(v.turn_seat)) return said("tile_rummy.resigned_your_turn", {{"name", one(v.last->seat)}});
            return said("tile_rummy.resigned_turn", {{"name", one(v.last->seat)}, {"player", one(v.turn_seat)}});
        }
        if (!is_viewer(v.turn_seat)) return said("tile_rummy.turn", {{"name", one(v.turn_seat)}});
        if (v.touched && unchanged) return said("tile_rummy.touched");
        // Until the viewer has opened, the texts are about the value needed. Marked tiles come
        // first and show what they are worth together, so the player can try a combination before
        // laying it.
        if (*viewer < v.opened.size() && !v.opened[size_of(*viewer)]) {
            if (!marks_.ids.empty()) {
                const auto value = opening_value(draft_.sets, draft_.rack, own(), marks_.ids);
                return said("tile_rummy.marked_value", {{"value", number(value)}, {"needed", number(v.opening)}});
            }
            if (unchanged) {
                // An empty pool leaves passing instead of drawing, and any_means picks the wording
                // of the rule; the two together give four texts.
                const std::string_view key = v.pool != 0 ? (v.any_means ? "tile_rummy.first_play_any" : "tile_rummy.first_play")
                                                         : (v.any_means ? "tile_rummy.first_play_any_or_pass"
                                                                        : "tile_rummy.first_play_or_pass");
                return said(key, {{"value", number(v.opening)}});
            }
            return opening(v.opening);
        }
        if (unchanged) return said(v.pool == 0 ? "tile_rummy.play_or_pass" : "tile_rummy.play_or_draw");
        if (const auto r = reason()) return *r;
        return said("tile_rummy.drafting");
    }
    if (resigned && unchanged)
        return said("tile_rummy.resigned_turn", {{"name", one(v.last->seat)}, {"player", one(v.turn_seat)}});
    return said("tile_rummy.turn", {{"name", one(v.turn_seat)}});
}

// A refusal that has nothing to do with the value is shown by its own reason. One that is too low
// shows the count instead, such as 22 of 30, where the verdict has it; with wrong sets as well,
// the text that mentions the marks is used.
QString TileRummyTable::opening(std::uint32_t needed) const {
    if (!verdict_) return said("tile_rummy.drafting");
    if (verdict_->reason && !verdict_->too_low) return *verdict_->reason;
    if (verdict_->refused) {
        if (verdict_->opening)
            return said(verdict_->wrong_sets.empty() ? "tile_rummy.opening_count" : "tile_rummy.opening_count_marked",
                        {{"value", number(*verdict_->opening)}, {"needed", number(needed)}});
        if (verdict_->reason) return *verdict_->reason;
        return said("tile_rummy.drafting");
    }
    return said("tile_rummy.opening_done", {{"needed", number(needed)}});
}

std::vector<Last> TileRummyTable::plays_since(const View& view) const {
    std::vector<Last> list;
    if (recent_.empty()) {
        if (view.last) list.push_back(*view.last);
    } else if (view.last) {
        // The recent steps are used if they end with the move the view knows as the last.
        // Otherwise they belong to another position, and the view's own last move is listed alone.
        if (recent_.back().last == *view.last)
            for (const auto& step : recent_) list.push_back(step.last);
        else
            list.push_back(*view.last);
    }
    // The viewer's own moves are no news to them and are taken out, which may leave the list
    // empty.
    if (const auto viewer = view.seated()) std::erase_if(list, [&](const Last& l) { return l.seat == *viewer; });
    return list;
}

std::vector<protocol::Tag> TileRummyTable::tags() const {
    using protocol::Tone;
    const View* d = described();
    if (!d) return {};
    const View& v = *d;
    // The summary takes the place of the tags while it waits to be clicked away.
    if (summary(v) && v.winners.empty()) return {};
    std::vector<protocol::Tag> out;
    if (v.real_match() && v.winners.empty())
        out.push_back({said("tile_rummy.match_game", {{"game", number(v.match->game)}, {"games", number(v.match->games)}}),
                       Tone::Plain});
    if (!past_) {
        std::vector<std::string> texts;
        for (const auto& l : plays_since(v)) {
            const std::string who = name(l.seat).toStdString();
            if (l.kind == "play")
                texts.push_back(counted_now("tile_rummy.replay.played", morvane_kit::text::widened(l.tiles), {{"name", who}}));
            else if (l.kind == "draw") texts.push_back(text_now("tile_rummy.replay.drew", {{"name", who}}));
            else if (l.kind == "pass") texts.push_back(text_now("tile_rummy.replay.passed", {{"name", who}}));
            else if (l.kind == "penalty")
                texts.push_back(text_now("tile_rummy.replay.penalty", {{"name", who}, {"count", number(l.tiles)}}));
        }
        if (!texts.empty()) out.push_back({QString::fromStdString(joined(texts, " \u00b7 ")), Tone::News});
        // Tells that another player is trying something out, as long as layout::trying() finds
        // something between the real table and the watched one.
        if (watched_ && !play_possible() && !layout::trying(v.sets, watched_->sets).empty())
            out.push_back({said("tile_rummy.trying", {{"name", name(v.turn_seat).toStdString()}}), Tone::News});
    }
    out.push_back({said("tile_rummy.pool", {{"count", number(v.pool)}}), Tone::Plain});
    if (v.seat && *v.seat >= 0) {
        const auto s = static_cast<std::uint64_t>(*v.seat);
        // The value needed to open is left out on the viewer's own turn with an unchanged draft,
        // where the headline already deals with opening. The seat is known not to be negative
        // here, so the cast above keeps its value.
        if (s < v.racks.size() && s < v.opened.size() && !v.opened[size_of(s)] &&
            (past_ || s != v.turn_seat || changed_draft()))
            out.push_back({said("tile_rummy.opening", {{"value", number(v.opening)}}), Tone::Plain});
    }
    if (!past_) {
        const auto laid = fresh();
        if (!laid.empty()) out.push_back({counted("tile_rummy.laid", morvane_kit::text::widened(laid.size())), Tone::Good});
    }
    return out;
}

std::optional<QString> TileRummyTable::player_detail(protocol::Seat seat) const {
    const View* d = described();
    if (!d) return std::nullopt;
    const View& v = *d;
    // Scores are there once the game is over, and then replace the other details. A seat without a
    // rack value is shown with 0.
    if (seat < v.scores.size()) {
        const std::int64_t value = seat < v.rack_values.size() ? v.rack_values[seat] : 0;
        return said("tile_rummy.detail_over", {{"score", signed_number(v.scores[seat])}, {"value", std::to_string(value)}});
    }
    std::optional<std::string> points;
    if (v.real_match() && seat < v.match->points.size())
        points = counted_now("tile_rummy.match_points", v.match->points[seat]);
    std::vector<std::string> parts;
    // Someone who is out gets no line about opening or the last move, just the match points and
    // the fact itself.
    if (seat < v.out.size() && v.out[seat]) {
        if (points) parts.push_back(*points);
        parts.push_back(text_now("tile_rummy.detail_out"));
        return QString::fromStdString(joined(parts, " \u00b7 "));
    }
    if (seat < v.opened.size() && v.opened[seat]) parts.push_back(text_now("tile_rummy.detail_opened"));
    if (points) parts.push_back(*points);
    if (v.last && v.last->seat == seat) {
        const Last& l = *v.last;
        if (l.kind == "penalty") parts.push_back(text_now("tile_rummy.last.penalty", {{"count", number(l.tiles)}}));
        else if (l.kind == "draw") parts.push_back(text_now("tile_rummy.last.drew"));
        else if (l.kind == "play") parts.push_back(counted_now("tile_rummy.last.played", morvane_kit::text::widened(l.tiles)));
        else if (l.kind == "pass") parts.push_back(text_now("tile_rummy.last.passed"));
    }
    if (parts.empty()) return std::nullopt;
    return QString::fromStdString(joined(parts, " \u00b7 "));
}

std::optional<protocol::Standings> TileRummyTable::standings() const {
    const View* d = described();
    if (!d) return std::nullopt;
    protocol::Standings out;
    if (!d->real_match()) {
        out.totals = d->scores;
        return out;
    }
    const Match& m = *d->match;
    out.totals = m.points;
    std::vector<LastGame> games = m.played;
    // A match may come without its list of games played; the last game then stands in as the
    // single round.
    if (games.empty() && m.last_game) games.push_back(*m.last_game);
    for (const auto& g : games)
        out.rounds.push_back({g.gains, said("tile_rummy.match_game", {{"game", number(g.game)}, {"games", number(m.games)}})});
    return out;
}

std::optional<std::uint32_t> TileRummyTable::player_ring(protocol::Seat seat) const {
    // With two players it is clear who laid a tile, so the colours start at three.
    if (!position_ || position_->names.size() < 3) return std::nullopt;
    return SEAT_COLOURS[seat % 4];
}

void TileRummyTable::fit(float width, float height) { fit_ = {width, height}; }

std::optional<float> TileRummyTable::wide() const {
    // Has to agree with felt_width(): the clamped felt plus the 32 of margin, so a width of 2000
    // gives 1432 and 100 gives 272.
    return std::min(1400.0f, std::max(240.0f, fit_.first - 32)) + 32;
}

// ---- history

void TileRummyTable::recent(const std::vector<protocol::Past>& pasts) {
    recent_ = steps(pasts);
    notify();
}

protocol::Shown TileRummyTable::replay(std::optional<protocol::Past> past) {
    notify();
    if (!past) {
        past_.reset();
        return {};
    }
    auto read = read_view(past->state);
    // A replay that cannot be read leaves the former one standing, and the carry is stopped just
    // after the reading has worked.
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    carrying_.reset();
    const bool known = past->seat && *past->seat < past->names.size();
    const std::string who = known ? past->names[*past->seat] : text_now("tile_rummy.unknown_player");
    const View& v = *read;
    const auto last_is = [&](std::string_view kind) {
        return past->seat && v.last && v.last->kind == kind && v.last->seat == *past->seat;
    };
    const std::string count = v.last ? number(v.last->tiles) : "0";
    QString caption;
    if (const auto move = read_move(past->moved)) {
        if (std::holds_alternative<Draw>(*move) || std::holds_alternative<Pass>(*move)) {
            // The move sent and its outcome can differ: a draw or pass may have ended as a
            // penalty, which the position after it tells. The last move is trusted for this just
            // when it belongs to the same seat.
            if (last_is("penalty")) caption = said("tile_rummy.replay.penalty", {{"name", who}, {"count", count}});
            else caption = said(std::holds_alternative<Draw>(*move) ? "tile_rummy.replay.drew" : "tile_rummy.replay.passed",
                                {{"name", who}});
        } else if (std::holds_alternative<Touch>(*move)) {
            caption = said("tile_rummy.replay.touched", {{"name", who}});
        } else if (std::holds_alternative<Resign>(*move)) {
            caption = said("tile_rummy.replay.resigned", {{"name", who}});
        } else if (last_is("play")) {
            caption = counted("tile_rummy.replay.played", morvane_kit::text::widened(v.last->tiles), {{"name", who}});
        } else if (last_is("penalty")) {
            caption = said("tile_rummy.replay.penalty", {{"name", who}, {"count", count}});
        } else {
            // Reached when the position does not tell this seat's last move as a play or penalty,
            // so the text gives no number of tiles.
            caption = said("tile_rummy.replay.played_some", {{"name", who}});
        }
    }
    // v refers to the view that is moved away here, so the caption has to be finished before this
    // line.
    past_ = Replayed{std::move(*read), caption};
    return {};
}

QString TileRummyTable::caption() const { return past_ ? past_->caption : QString(); }

// ---- the rack

rack::Arrangement TileRummyTable::cells_for(const std::vector<Tile>& tiles) const {
    const auto order = settings::rack_order(context_);
    if (order == settings::RackOrder::own)
        return rack_cells_ ? rack::kept(*rack_cells_, tiles, false) : rack::sorted_cells(tiles, false);
    return rack::sorted_rows(rack_cells_, tiles, order == settings::RackOrder::colour);
}

rack::Arrangement TileRummyTable::shown_cells() const { return cells_for(draft_.rack); }

void TileRummyTable::keep_cells(rack::Arrangement cells) {
    // Written before the move in the next line empties cells.
    store("racks", rack::stored(cells, rack::now_ms()));
    rack_cells_ = std::move(cells);
}

// ---- sizing

std::uint64_t TileRummyTable::rack_rows(const rack::Arrangement& cells, float width, float size) const {
    const float w = 1.1f * std::max(size, RACK_FLOOR);
    // Columns of the rack, between 1 and 20. A width of 500 leaves 468 of felt; 442 divided by 44
    // gives 10 columns at size 40. draw() repeats this sum and has to stay in step, or the height
    // reserved would not fit the rack drawn.
    const std::uint64_t per_row = std::clamp<std::uint64_t>(count_of((felt_width(width) - 26) / w), 1, 20);
    const auto placed = rack::laid_out(grid::Grid{size_of(per_row), 2}, cells);
    std::uint64_t rows = 0;
    for (const auto& p : placed) rows = std::max<std::uint64_t>(rows, p.cell.row + 1);
    // Two rows are reserved even for a short rack, so that the layout does not jump as tiles leave
    // it.
    return rows < 3 ? 2 : rows;
}

// Finds the tile size and the height left for the table. Size and rack height depend on each
// other, as smaller tiles put more on a row, so whole sizes are tried from large to small instead
// of solving for one.
std::pair<float, float> TileRummyTable::sizes(const View& view, bool working) const {
    const auto [W, H] = fit_;
    const float wf = felt_width(W);
    const float t0 = std::clamp(wf / 24, 26.0f, 44.0f);
    float summary_height = 0;
    if (summary(view)) {
        const float n = static_cast<float>(view.racks.size());
        // Room for the summary: four seats give 20 * 6 + 8 * 5 + 48 = 208.
        summary_height = 20 * (n + 2) + 8 * (n + 1) + 48;
    }
    const bool has_rack = view.seated().has_value();
    const rack::Arrangement cells = has_rack ? cells_for(working ? draft_.rack : view.rack) : rack::Arrangement{};
    const float chrome = wf >= 540 ? 54 : 90;
    const auto rack_height = [&](float c) {
        return 1.46f * std::max(c, RACK_FLOOR) * static_cast<float>(rack_rows(cells, W, c)) + chrome;
    };
    float s = t0;
    if (has_rack) {
        float s1 = 18;
        // Takes the largest size at which the rack, the summary and a little of the table fit the
        // height. The loop ends at 19; if even that is too large, s1 stays at 18.
        for (int c = static_cast<int>(std::floor(t0)); c >= 19; --c)
            if (H >= (2.0f * c + 44) + rack_height(float(c)) + summary_height) {
                s1 = float(c);
                break;
            }
        const auto table_rows = [&](float c) {
            return std::max<std::uint64_t>(1, count_of(std::max(H - 32 - 12 - rack_height(c), 2 * c) / (1.7f * c)));
        };
        const std::uint64_t k = table_rows(s1);
        s = s1;
        // Gives up some size for one more row of the table: the first size from s1 downwards that
        // yields at least k + 1 rows is taken. If none down to 18 does, s1 stands.
        for (int c = static_cast<int>(std::floor(t0)); c >= 18; --c) {
            if (float(c) > s1) continue;
            if (table_rows(float(c)) >= k + 1) {
                s = float(c);
                break;
            }
        }
    }
    if (view.table_grid) {
        // A fixed grid has to fit the width with all its columns: 968 of felt and 30 columns allow
        // 968 / 33, about 29.3. This may go below 18.
        const float cut = wf / (1.1f * static_cast<float>(std::max<std::uint64_t>(view.table_grid->columns, 1)));
        if (!std::isnan(cut)) s = std::min(s, cut);
    }
    const float rack_block = has_rack ? rack_height(s) + 12 : 0;
    // The table keeps a height of two tiles even if the window has no room for it.
    return {s, std::max(H - 32 - rack_block - summary_height, 2 * s)};
}

// On the player's turn the draft, on another's the arrangement being watched if there is one, else
// the position itself. Returns a reference on purpose: table_fit() and draw() compare its address
// with that of the watched sets to choose the layout, which a copy would break.
const std::vector<Set>& TileRummyTable::shown_sets(const View& view, bool working) const {
    if (!working || past_) return view.sets;
    if (play_possible()) return draft_.sets;
    if (watched_) return watched_->sets;
    return view.sets;
}

namespace {

std::uint64_t columns_for(const View& view, float wf, float s) {
    if (view.table_grid) return view.table_grid->columns;
    return std::max<std::uint64_t>(1, count_of(wf / (1.1f * s)));
}

}  // namespace

TableFit TileRummyTable::table_fit(const View& view, bool working) const {
    const auto [s, h] = sizes(view, working);
    TableFit out;
    out.columns = columns_for(view, felt_width(fit_.first), s);
    out.rows = std::max<std::uint64_t>(1, count_of(h / (1.7f * s)));
    const auto& sets = shown_sets(view, working);
    layout::Layout kept;
    // draw() chooses its layout by the same three cases; a difference between the two would
    // measure one table and draw another.
    if (working) kept = watched_ && &sets == &watched_->sets ? watched_->places : table_layout_;
    else if (view.table_grid && view.cells.size() == view.sets.size()) kept = layout::shared(view.sets, view.cells);
    else kept = table_layout_;
    const auto placed = layout::placed(grid::Grid{size_of(out.columns), size_of(out.rows)}, sets, kept);
    std::uint64_t used = 0;
    for (const auto& p : placed) used = std::max<std::uint64_t>(used, p.cell.row + 1);
    const std::uint64_t need = std::max(used, out.rows);
    // If the sets take more rows than planned, the tiles shrink to fit, though not below 18 unless
    // s is smaller already. A height of 400 and 8 rows give about 29.4; 16 rows would give 14.7
    // and are held at 18. The columns stay as counted for s, so sets do not wrap anew.
    const float q = h / (1.7f * static_cast<float>(need));
    out.tile = std::isnan(q) ? s : std::min(s, std::max(18.0f, std::min(s, q)));
    out.height = h;
    return out;
}

std::optional<TablePlacement> TileRummyTable::table_placed() const {
    if (!view_) return std::nullopt;
    TablePlacement out;
    out.sets = shown_sets(*view_, true);
    const auto [s, h] = sizes(*view_, true);
    out.columns = columns_for(*view_, felt_width(fit_.first), s);
    out.rows = std::max<std::uint64_t>(1, count_of(h / (1.7f * s)));
    out.placed = layout::placed(grid::Grid{size_of(out.columns), size_of(out.rows)}, out.sets, table_layout_);
    return out;
}

std::vector<At> TileRummyTable::places() const {
    if (!view_ || !view_->table_grid) return {};
    const grid::Grid g{size_of(view_->table_grid->columns), size_of(view_->table_grid->rows)};
    return layout::sent(layout::placed(g, draft_.sets, table_layout_), draft_.sets.size());
}

std::vector<At> TileRummyTable::moved_places() const {
    auto out = places();
    // Empty when no set has moved since the position came, so that a draw or pass carries places
    // just when there is something to tell.
    if (view_ && view_->cells == out) return {};
    return out;
}

void TileRummyTable::hold_table(layout::Layout next) {
    // Stored with the shared layout it is based on, which show() reads back to see whether that
    // has changed since.
    store("tables", layout::stored(next, rack::now_ms(), base_layout_));
    table_layout_ = std::move(next);
}

// In a grid game the places are part of the play, so moving a set makes another candidate and the
// old verdict is void. Without a grid both candidates are equal and the verdict stays.
void TileRummyTable::keep_table(layout::Layout next) {
    const auto before = play();
    hold_table(std::move(next));
    const auto after = play();
    if (before == after) return;
    verdict_.reset();
    answered_ = false;
    request(play());
}

// ---- marking

std::vector<std::uint32_t> TileRummyTable::markable() const {
    std::vector<std::uint32_t> out;
    if (!past_ && play_possible()) out = ids_of(draft_.sets);
    for (const auto& t : draft_.rack) out.push_back(t.id);
    return out;
}

// The order in which a range of marks runs: the table set by set, then the rack by row and column
// as shown. The rack has to be sorted, since its cells need not come in reading order.
std::vector<std::uint32_t> TileRummyTable::mark_order() const {
    auto out = ids_of(draft_.sets);
    if (!view_) return out;
    auto cells = shown_cells();
    std::stable_sort(cells.begin(), cells.end(), [](const rack::TilePlace& a, const rack::TilePlace& b) {
        return std::pair(a.cell.row, a.cell.column) < std::pair(b.cell.row, b.cell.column);
    });
    for (const auto& p : cells) out.push_back(p.id);
    return out;
}

// On the player's own turn these are the tiles laid from the rack. When watching, they are the
// tiles of the watched sets that the real table does not have yet.
std::vector<std::uint32_t> TileRummyTable::laying_now(const std::vector<Set>& sets) const {
    if (!watched_ || past_ || play_possible()) return fresh();
    const auto on_table = ids_of(sets);
    std::vector<std::uint32_t> out;
    for (const auto& set : watched_->sets)
        for (const auto& t : set)
            if (!has(on_table, t.id)) out.push_back(t.id);
    return out;
}

// Names the seat of the first recent play after which the tile was on the table. Nothing is named
// once somebody is laying tiles, because the rings then belong to those instead of the earlier
// ones.
std::optional<std::uint64_t> TileRummyTable::layer(std::uint32_t tile, const View& view, bool live) const {
    if (!live || past_ || !laying_now(view.sets).empty() || !has(view.placed, tile)) return std::nullopt;
    for (const auto& step : recent_)
        if (step.last.kind == "play" && has(step.table, tile)) return step.last.seat;
    return std::nullopt;
}

void TileRummyTable::mark(int id, bool extend) {
    if (id < 0) return;
    const auto tile = static_cast<std::uint32_t>(id);
    // Tiles that may not be marked now are ignored, so marks_ keeps to what show() would leave in
    // it.
    if (!has(markable(), tile)) return;
    marks_ = marks_.clicked(tile, extend, mark_order());
    notify();
}

// ---- drawing

double TileRummyTable::rack_width() const {
    return board_.rack_cell_width * static_cast<double>(board_.rack_columns);
}
double TileRummyTable::rack_height() const {
    return board_.rack_cell_height * static_cast<double>(board_.rack_rows);
}

QString TileRummyTable::empty_text() const {
    if (!described()) return {};
    const bool any = std::any_of(board_.tiles.begin(), board_.tiles.end(), [](const TileLook& t) { return !t.on_rack; });
    return any ? QString() : said("tile_rummy.empty_table");
}

QString TileRummyTable::new_set_label() const { return said("tile_rummy.new_set"); }

// Computes positions and looks from the present state and changes none of it. The instant is
// passed in so that the opacities belong to one and the same moment.
Board TileRummyTable::draw(morvane_kit::Instant now) const {
    Board out;
    out.palette = settings::palette(context_);
    const View* d = described();
    if (!d) return out;
    const bool live = !past_;
    const TableFit fit = table_fit(*d, live);
    // The zoom enlarges the table alone; the rack below uses fit.tile without it.
    const float s = fit.tile * zoom_.scale;
    out.tile = s;
    out.columns = fit.columns;
    out.rows = fit.rows;
    out.cell_width = 1.1f * s;
    out.cell_height = 1.7f * s;
    out.table_width = out.cell_width * static_cast<float>(fit.columns);
    out.table_height = std::max(fit.height, out.cell_height * static_cast<float>(fit.rows));
    const auto look_of = [&](const Tile& t) {
        TileLook look;
        look.id = t.id;
        look.joker = t.joker;
        // A tile lacking its number or colour gets an empty text, which publish() takes as the
        // sign to draw a joker. Mark 4 is the empty entry of the list there.
        look.number = !t.number || !t.colour ? QString() : QString::number(*t.number);
        look.ink = settings::ink(t.joker ? 3 : static_cast<std::size_t>(colour_rank(t.colour)));
        look.mark = t.number && t.colour ? static_cast<std::size_t>(colour_rank(t.colour)) : 4;
        look.opacity = appear_.opacity(t.id, now);
        return look;
    };
    const auto& sets = shown_sets(*d, live);
    layout::Layout kept;
    if (live) kept = watched_ && &sets == &watched_->sets ? watched_->places : table_layout_;
    else if (d->table_grid && d->cells.size() == d->sets.size()) kept = layout::shared(d->sets, d->cells);
    else kept = table_layout_;
    const auto placed = layout::placed(grid::Grid{size_of(fit.columns), size_of(fit.rows)}, sets, kept);
    std::uint64_t used = 0;
    for (const auto& p : placed) {
        used = std::max<std::uint64_t>(used, p.cell.row + 1);
        if (p.key >= sets.size()) continue;
        const Set& set = sets[p.key];
        for (std::size_t k = 0; k < set.size(); ++k) {
            TileLook look = look_of(set[k]);
            // A cell is 1.1 tiles wide and 1.7 high, and the tile is set in by 0.05 and 0.1. At
            // size 40 that is a cell of 44 with a margin of 2 on either side, so neighbours stand
            // 4 apart.
            look.x = static_cast<float>(p.cell.column + k) * out.cell_width + 0.05f * s;
            look.y = static_cast<float>(p.cell.row) * out.cell_height + 0.1f * s;
            look.size = s;
            // A mark hides the ring. Since publish() goes by the outline, a marked tile also loses
            // the body colour of a new one.
            if (marks_.marked(set[k].id)) look.outline = 0x2F80ED;
            else look.outline = ring(set[k].id, *d, live);
            look.seat = layer(set[k].id, *d, live);
            std::optional<QString> laid_by;
            if (look.seat) laid_by = said("tile_rummy.laid_by", {{"name", name(*look.seat).toStdString()}});
            look.hint = explained(set[k].joker, laid_by);
            out.tiles.push_back(std::move(look));
        }
    }
    // Placements can reach below the planned rows; the table grows with them so that the lowest
    // sets are not cut off.
    out.table_height = std::max(out.table_height, out.cell_height * static_cast<float>(used));
    out.live = live;
    for (const auto& p : placed) {
        if (p.key >= sets.size()) continue;
        const std::size_t n = sets[p.key].size();
        SetLook look;
        look.set = p.key;
        look.ids = ids_of(sets[p.key]);
        look.x = static_cast<float>(p.cell.column) * out.cell_width;
        look.y = static_cast<float>(p.cell.row) * out.cell_height;
        look.width = static_cast<float>(n) * out.cell_width;
        look.height = out.cell_height;
        // A set of n tiles has n + 1 places, one before each tile and one after the last.
        look.places = drop_places(0, n, out.cell_width, look.width, s);
        // The verdict speaks of the draft by index, so it means nothing for the sets of a replay.
        look.wrong = live && verdict_ &&
                     std::find(verdict_->wrong_sets.begin(), verdict_->wrong_sets.end(), p.key) != verdict_->wrong_sets.end();
        out.sets.push_back(std::move(look));
    }
    // The cells no set's tiles cover; one that a set starts right of joins it.
    const std::uint64_t drawn_rows = std::max<std::uint64_t>(fit.rows, used);
    // The limit on both loops keeps the number of cells bounded whatever the counts are.
    for (std::uint64_t r = 0; r < drawn_rows && r < MOST_GRID * 4; ++r)
        for (std::uint64_t c = 0; c < fit.columns && c < MOST_GRID * 4; ++c) {
            bool covered = false;
            std::optional<std::uint64_t> joins;
            for (const auto& p : placed) {
                if (p.cell.row != r || p.key >= sets.size()) continue;
                // An empty set still covers its own cell. Each set is compared with each cell: one
                // starting at column 3 makes cell 2 of its row a joining one, unless another set
                // covers that cell.
                const std::size_t n = std::max<std::size_t>(1, sets[p.key].size());
                if (p.cell.column <= c && c < p.cell.column + n) covered = true;
                if (p.cell.column == c + 1) joins = p.key;
            }
            if (covered) continue;
            out.cells.push_back({c, r, static_cast<float>(c) * out.cell_width, static_cast<float>(r) * out.cell_height,
                                 out.cell_width, out.cell_height, joins});
        }
    if (d->seated()) {
        out.rack = true;
        const auto& tiles = live ? draft_.rack : d->rack;
        const auto cells = cells_for(tiles);
        const float rs = std::max(fit.tile, RACK_FLOOR);
        out.rack_tile = rs;
        out.rack_cell_width = 1.1f * rs;
        out.rack_cell_height = 1.46f * rs;
        const std::uint64_t per_row =
            std::clamp<std::uint64_t>(count_of((felt_width(fit_.first) - 26) / out.rack_cell_width), 1, 20);
        out.rack_columns = per_row;
        const auto laid = rack::laid_out(grid::Grid{size_of(per_row), 2}, cells);
        std::uint64_t rows = 0;
        for (const auto& p : laid) {
            rows = std::max<std::uint64_t>(rows, p.cell.row + 1);
            const auto tile = std::find_if(tiles.begin(), tiles.end(), [&](const Tile& t) { return t.id == p.key; });
            if (tile == tiles.end()) continue;
            TileLook look = look_of(*tile);
            look.on_rack = true;
            look.x = static_cast<float>(p.cell.column) * out.rack_cell_width + 0.05f * rs;
            look.y = static_cast<float>(p.cell.row) * out.rack_cell_height + 0.1f * rs;
            look.size = rs;
            // Fading in is for the table; on the rack the opacity from look_of() is replaced.
            look.opacity = 1;
            if (marks_.marked(tile->id)) look.outline = 0x2F80ED;
            else if (live && has(drawn_, tile->id)) look.outline = 0xF0A13A;
            out.tiles.push_back(std::move(look));
        }
        out.rack_rows = std::max<std::uint64_t>(2, rows);
        for (std::uint64_t r = 0; r < out.rack_rows; ++r)
            for (std::uint64_t c = 0; c < per_row; ++c) out.rack_cells.emplace_back(c, r);
        out.rack_caption = counted("tile_rummy.your_rack", morvane_kit::text::widened(tiles.size()));
    }
    return out;
}

void TileRummyTable::render() {
    const auto now = clock_.now();
    // The fades are cleared before drawing, because draw() asks for opacities; with motion
    // switched off the tiles then stand there at once.
    if (!ks::moving(context_)) appear_.clear();
    board_ = draw(now);
    animating_ = appear_.left(now) != morvane_kit::Duration::zero();
    publish();
}

void TileRummyTable::publish() {
    std::vector<morvane_kit::ui::KeyedListModel::Item> table, rack;
    const auto colour = [](std::uint32_t rgb) { return morvane_kit::ui::color(rgb).qcolor(); };
    static const char* MARKS[] = {"\u25CF", "\u25A0", "\u25B2", "\u25C6", ""};
    for (const auto& t : board_.tiles) {
        const auto& p = board_.palette;
        // A tile without a number is drawn as a joker; a new one takes the new colour.
        const bool joker = t.number.isEmpty();
        // A new tile is known by its ring colour alone, which ring() and the rack part of draw()
        // set.
        const bool fresh = t.outline == 0xF0A13Au && !joker;
        const std::uint32_t body = joker ? 0x23263A : fresh ? p.fresh : p.body;
        const std::uint32_t rim = t.outline ? *t.outline : joker ? 0x000000 : p.rim;
        QVariantMap row{{"id", t.id},
                        {"x", t.x},
                        {"y", t.y - (marks_.marked(t.id) ? 0.12f * t.size : 0.0f)},
                        {"size", t.size},
                        {"number", t.number},
                        {"mark", QString::fromUtf8(MARKS[std::min<std::size_t>(t.mark, 4)])},
                        {"ink", colour(joker ? 0xF2B632 : t.ink)},
                        {"joker", joker},
                        {"outlined", t.outline.has_value()},
                        {"outline", colour(rim)},
                        {"opacity", t.opacity},
                        {"body", colour(body)},
                        {"inset", colour(fresh ? p.fresh : p.inset)},
                        {"rim", colour(rim)},
                        {"spoken", t.hint.value_or(t.joker ? said("tile_rummy.explain.joker") : t.number)},
                        {"tipped", t.hint.has_value()},
                        {"tooltip", QVariant::fromValue(
                                        morvane_kit::explain::tip(t.hint, std::nullopt).value_or(morvane_kit::TooltipLook{}))},
                        {"dotted", t.seat.has_value()},
                        {"dot", colour(t.seat ? SEAT_COLOURS[*t.seat % 4] : 0)},
                        {"movable", t.on_rack ? rack_movable() : board_.live && tiles_movable()}};
        (t.on_rack ? rack : table).push_back({QString::number(t.id), std::move(row)});
    }
    // The faces a dragged set shows under the pointer.
    std::map<std::uint32_t, QVariantMap> faces;
    // Copied before the list is moved into its model, as the sets need the faces further down.
    // Taken before the groups are added, so a face does not carry a group inside it.
    for (const auto& item : table) faces[item.key.toUInt()] = item.values;
    // A marked tile carries its whole group, in the order it is laid.
    if (!marks_.ids.empty()) {
        std::map<std::uint32_t, QVariantMap> all = faces;
        for (const auto& item : rack) all[item.key.toUInt()] = item.values;
        std::vector<Tile> ordered;
        std::vector<Tile> pool;
        for (const auto& set : draft_.sets) pool.insert(pool.end(), set.begin(), set.end());
        pool.insert(pool.end(), draft_.rack.begin(), draft_.rack.end());
        // Brings the draft's tiles into the order of marking, from which laid_order() works out
        // how the marked ones are laid.
        for (auto id : mark_order())
            for (const auto& t : pool)
                if (t.id == id) {
                    ordered.push_back(t);
                    break;
                }
        QVariantList group;
        for (auto id : laid_order(marks_.ids, ordered))
            if (const auto face = all.find(id); face != all.end()) {
                QVariantMap plain = face->second;
                plain["outlined"] = true;
                plain["outline"] = colour(0x2F80ED);
                plain["rim"] = colour(0x2F80ED);
                group.push_back(plain);
            }
        // A single marked tile is carried like an unmarked one, so it gets no group.
        if (group.size() > 1)
            for (auto* list : {&table, &rack})
                for (auto& item : *list)
                    if (marks_.marked(item.key.toUInt())) item.values["group"] = group;
    }
    table_tiles_.set(std::move(table));
    rack_tiles_.set(std::move(rack));

    std::vector<morvane_kit::ui::KeyedListModel::Item> sets, cells, rack_cells, sorts;
    const auto spoken = [&](std::uint32_t id) {
        const auto face = faces.find(id);
        return face == faces.end() ? std::string() : face->second.value("spoken").toString().toStdString();
    };
    for (const auto& set : board_.sets) {
        QVariantList places;
        for (const auto& p : set.places) {
            const bool end = p.position == set.ids.size();
            // Named for the keys, which lay the marked tiles there.
            QString label;
            // The end place of an empty set has no tile to name and keeps an empty label; asking
            // for its last id would be undefined.
            if (end && !set.ids.empty()) label = said("tile_rummy.lay_after", {{"tile", spoken(set.ids.back())}});
            else if (!end) label = said("tile_rummy.lay_before", {{"tile", spoken(set.ids[p.position])}});
            places.push_back(QVariantMap{{"left", p.left},
                                         {"width", p.width},
                                         {"marker", p.marker},
                                         {"label", label},
                                         {"place", end ? QString("end:%1").arg(set.set)
                                                       : QString("in:%1:%2").arg(set.set).arg(p.position)}});
        }
        QVariantList set_faces;
        for (auto id : set.ids)
            if (const auto face = faces.find(id); face != faces.end()) set_faces.push_back(face->second);
        // Keyed by its first tile, which survives most changes of the set.
        sets.push_back({QString("set-%1").arg(set.ids.empty() ? 0 : set.ids.front()),
                        QVariantMap{{"set", int(set.set)},
                                    {"x", set.x},
                                    {"y", set.y},
                                    {"width", set.width},
                                    {"height", set.height},
                                    {"places", places},
                                    {"wrong", set.wrong},
                                    {"faces", set_faces},
                                    {"movable", board_.live && tiles_movable()}}});
    }
    // Passes on just whether the cell joins a set. Which one is looked up in board_ when the drop
    // arrives.
    for (const auto& c : board_.cells)
        cells.push_back({QString("cell-%1-%2").arg(c.column).arg(c.row),
                         QVariantMap{{"x", c.x},
                                     {"y", c.y},
                                     {"width", c.width},
                                     {"height", c.height},
                                     {"joins", c.joins.has_value()},
                                     {"place", QString("cell:%1:%2").arg(c.column).arg(c.row)},
                                     {"hover", hover_cell_ && hover_cell_->column == c.column && hover_cell_->row == c.row}}});
    for (const auto& [c, r] : board_.rack_cells)
        rack_cells.push_back({QString("rack-%1-%2").arg(c).arg(r),
                              QVariantMap{{"x", double(c) * board_.rack_cell_width},
                                          {"y", double(r) * board_.rack_cell_height},
                                          {"place", QString("rack:%1:%2").arg(c).arg(r)}}});
    if (board_.rack) {
        const auto order = settings::rack_order(context_);
        const std::pair<const char*, settings::RackOrder> buttons[] = {{"own_order", settings::RackOrder::own},
                                                                      {"sort_number", settings::RackOrder::number},
                                                                      {"sort_colour", settings::RackOrder::colour}};
        // Runs parallel to the buttons above, entry by entry. The names are those act()
        // understands, so a change there has to be made here too.
        const char* labels[] = {"tile_rummy.own_order", "tile_rummy.sort_by_number", "tile_rummy.sort_by_colour"};
        for (std::size_t k = 0; k < 3; ++k)
            sorts.push_back({QString(buttons[k].first),
                             QVariantMap{{"name", QString(buttons[k].first)},
                                         {"label", said(labels[k])},
                                         {"selected", order == buttons[k].second}}});
    }
    // The summary of the match game that ended last, one row per seat.
    std::vector<morvane_kit::ui::KeyedListModel::Item> summed;
    // Emptied first, so that the title goes away together with the summary.
    summary_title_.clear();
    if (const View* d = described())
        if (const auto s = summary(*d)) {
            summary_title_ = said("tile_rummy.summary.title", {{"game", number(s->game)}, {"games", number(d->match->games)}});
            for (std::uint64_t seat = 0; seat < d->racks.size(); ++seat) {
                // A list shorter than the number of seats gives 0 for the missing ones instead of
                // reading past its end.
                const auto at = [&](const std::vector<std::int64_t>& list) {
                    return seat < list.size() ? list[size_of(seat)] : std::int64_t{0};
                };
                const bool won = std::find(s->winners.begin(), s->winners.end(), seat) != s->winners.end();
                summed.push_back({QString("seat-%1").arg(seat),
                                   QVariantMap{{"name", name(seat)},
                                               {"gain", QString::fromStdString(signed_number(at(s->gains)))},
                                               {"rack", QString::number(at(s->rack_values))},
                                               {"points", QString::number(at(d->match->points))},
                                               {"won", won}}});
            }
        }
    summary_rows_.set(std::move(summed));
    table_sets_.set(std::move(sets));
    empty_cells_.set(std::move(cells));
    rack_cell_model_.set(std::move(rack_cells));
    sort_buttons_.set(std::move(sorts));
}

std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    // The handle takes over the table, while the context is held by reference and has to outlive
    // both.
    return std::make_unique<protocol::TableHandle>(std::make_unique<TileRummyTable>(context));
}

}  // namespace tilerummy::view
