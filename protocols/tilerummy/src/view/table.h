#pragma once

// The tile rummy table: what the game screen drives through the table handle, and what
// the board view draws. It shows the server's positions, keeps the turn the player is
// building (the working table and rack), the marks, the zoom and the per-game
// arrangements, and lets a move out only when a listed move of its kind allows it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/motion/appear.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/motion/timers.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/board_grid.h"
#include "morvane-kit/ui/carried_drag.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "protocols/tilerummy/src/lib/layout.h"
#include "protocols/tilerummy/src/lib/marks.h"
#include "protocols/tilerummy/src/lib/rack.h"
#include "protocols/tilerummy/src/lib/records.h"
#include "protocols/tilerummy/src/settings/settings.h"
#include "protocols/tilerummy/src/view/moves.h"

namespace morvane_kit {
class Context;
}

namespace tilerummy::view {

namespace protocol = morvane_kit::protocol;
namespace grid = morvane_kit::grid;

// The turn as the player has built it: the working table and the working rack.
struct Draft {
    std::vector<Set> sets;
    std::vector<Tile> rack;
    bool operator==(const Draft&) const = default;
    std::vector<std::vector<std::uint32_t>> ids() const;
};

// The past step on screen while the player looks back.
struct Replayed {
    View view;
    QString caption;
    bool operator==(const Replayed&) const = default;
};

// The server's check of the current draft.
struct Verdict {
    std::optional<std::uint64_t> opening;
    std::vector<std::uint64_t> wrong_sets;
    std::optional<QString> reason;
    bool too_low = false;
    bool refused = false;
    bool operator==(const Verdict&) const = default;
};

Verdict verdict_of(const std::optional<protocol::Refusal>& refusal);

// One step of the history: its last turn and the tiles then on the table.
struct Step {
    Last last;
    std::vector<std::uint32_t> table;
    bool operator==(const Step&) const = default;
};

std::vector<Step> steps(const std::vector<protocol::Past>& pasts);

// Another player's trial table.
struct Watched {
    std::vector<Set> sets;
    layout::Layout places;
    bool operator==(const Watched&) const = default;
};

// The summary of the game of a match that finished last.
struct Summary {
    std::vector<std::int64_t> gains;
    std::vector<std::uint64_t> winners;
    std::vector<std::int64_t> rack_values;
    std::uint64_t game = 0;
    bool operator==(const Summary&) const = default;
};

struct TableFit {
    std::uint64_t columns = 1;
    std::uint64_t rows = 1;
    float tile = 0;
    float height = 0;
    bool operator==(const TableFit&) const = default;
};

struct TablePlacement {
    std::vector<Set> sets;
    std::uint64_t columns = 1;
    std::uint64_t rows = 1;
    std::vector<layout::Placed> placed;
};

// The explanation of a table tile: the joker's, then who laid it.
std::optional<QString> explained(bool joker, const std::optional<QString>& laid_by);

// The largest table grid drawn; beyond it a state is refused.
inline constexpr std::uint64_t MOST_GRID = 64;

// What the board's drags carry: one tile (with the marked group it stands for), or a
// whole set of the working table.
struct CarriedTile {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
public:
    int id = 0;
    bool operator==(const CarriedTile&) const = default;
};

struct CarriedSet {
    Q_GADGET
    Q_PROPERTY(int set MEMBER set)
public:
    int set = 0;
    bool operator==(const CarriedSet&) const = default;
};

// A set as the board draws it: its box on the table and its insertion places.
struct SetLook {
    std::uint64_t set = 0;
    std::vector<std::uint32_t> ids;
    float x = 0, y = 0, width = 0, height = 0;
    std::vector<Place> places;
    bool wrong = false;  // the check refused it
    bool operator==(const SetLook&) const = default;
};

// An empty table cell: joins the set to its right when a set starts there.
struct CellLook {
    std::uint64_t column = 0, row = 0;
    float x = 0, y = 0, width = 0, height = 0;
    std::optional<std::uint64_t> joins;
    bool operator==(const CellLook&) const = default;
};

// One tile as the board draws it, in pixels of the table area or the rack.
struct TileLook {
    std::uint32_t id = 0;
    bool on_rack = false;
    float x = 0, y = 0, size = 0;
    QString number;  // empty for a joker
    std::size_t mark = 4;  // the colour's shape: 0 ● red, 1 ■ blue, 2 ▲ green, 3 ◆ black, 4 none
    std::uint32_t ink = 0;
    bool joker = false;
    std::optional<std::uint32_t> outline;
    std::optional<std::uint64_t> seat;  // who laid it in the play shown
    std::optional<QString> hint;        // the joker's explanation and who laid it
    float opacity = 1;
    bool operator==(const TileLook&) const = default;
};

struct Board {
    float tile = 0;           // the table's tile size
    float rack_tile = 0;      // the rack's
    float table_width = 0, table_height = 0;
    float cell_width = 0, cell_height = 0;
    float rack_cell_width = 0, rack_cell_height = 0;
    std::uint64_t columns = 0, rows = 0;
    std::uint64_t rack_columns = 0, rack_rows = 0;
    bool rack = false;
    QString rack_caption;
    settings::Palette palette;
    std::vector<TileLook> tiles;
    std::vector<SetLook> sets;
    std::vector<CellLook> cells;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> rack_cells;  // every rack cell
    bool live = false;
    bool operator==(const Board&) const = default;
};

// The zoom frame's last laid-out bounds, in window pixels.
struct Bounds {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Bounds&) const = default;
    bool holds(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// A whole set dragged over the table: 0 over a cell, 1 staged, 2 none.
struct SetDrag {
    std::uint8_t state = 2;
    std::uint64_t set = 0, column = 0, row = 0, grab = 0;
    bool operator==(const SetDrag&) const = default;
};

// What a carry of one tile or a marked group takes along.
struct DragTile {
    Tile tile;
    std::vector<Tile> rest;
    settings::Palette palette;
    float size = 0;
    bool operator==(const DragTile&) const = default;
};

class TileRummyTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_view NOTIFY changed)
    Q_PROPERTY(bool hasRack READ has_rack NOTIFY changed)
    Q_PROPERTY(double tableWidth READ table_width NOTIFY changed)
    Q_PROPERTY(double tableHeight READ table_height NOTIFY changed)
    Q_PROPERTY(double rackWidth READ rack_width NOTIFY changed)
    Q_PROPERTY(double rackHeight READ rack_height NOTIFY changed)
    Q_PROPERTY(QString rackCaption READ rack_caption NOTIFY changed)
    Q_PROPERTY(QString emptyText READ empty_text NOTIFY changed)
    // Marked tiles the keys may lay: the "+ new set" stop and the sets' ends take them.
    Q_PROPERTY(bool layable READ layable NOTIFY changed)
    Q_PROPERTY(QString newSetLabel READ new_set_label NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* tableTiles READ table_tiles CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* rackTiles READ rack_tiles CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* tableSets READ table_sets CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* emptyCells READ empty_cells CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* rackCells READ rack_cell_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* sortButtons READ sort_buttons CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Carrier* tileCarrier READ tile_carrier CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Carrier* setCarrier READ set_carrier CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* tileLanding READ tile_landing CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* setLanding READ set_landing CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Follower* tileFollower READ tile_follower CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Follower* setFollower READ set_follower CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* summaryRows READ summary_rows CONSTANT)
    Q_PROPERTY(QString summaryTitle READ summary_title NOTIFY changed)
    Q_PROPERTY(QStringList summaryHeads READ summary_heads NOTIFY changed)
    Q_PROPERTY(double zoomX READ zoom_x NOTIFY changed)
    Q_PROPERTY(double zoomY READ zoom_y NOTIFY changed)
    Q_PROPERTY(double rackCellWidth READ rack_cell_width NOTIFY changed)
    Q_PROPERTY(double rackCellHeight READ rack_cell_height NOTIFY changed)
    Q_PROPERTY(QColor felt READ felt CONSTANT)
    Q_PROPERTY(double frameWidth READ frame_width NOTIFY changed)
    Q_PROPERTY(double frameHeight READ frame_height NOTIFY changed)
    Q_PROPERTY(double tileSize READ tile_size NOTIFY changed)
    Q_PROPERTY(double zoomScale READ zoom_scale NOTIFY changed)
    Q_PROPERTY(int carrying READ carrying_id NOTIFY changed)
public:
    explicit TileRummyTable(morvane_kit::Context& context,
                            const morvane_kit::Clock& clock = morvane_kit::steady_clock(), QObject* parent = nullptr);

    // The table protocol.
    protocol::Shown show(protocol::Position position) override;
    QString headline() const override;
    std::optional<protocol::Standings> standings() const override;
    std::vector<protocol::Action> actions() const override;
    void act(std::string_view name) override;
    std::optional<protocol::Ask> ask(std::string_view name) const override;
    std::vector<protocol::Tag> tags() const override;
    std::vector<protocol::Action> tools() const override;
    std::optional<QString> player_detail(protocol::Seat seat) const override;
    std::optional<std::uint32_t> player_ring(protocol::Seat seat) const override;
    void fit(float width, float height) override;
    std::optional<float> wide() const override;
    protocol::Shown replay(std::optional<protocol::Past> past) override;
    QString caption() const override;
    void recent(const std::vector<protocol::Past>& pasts) override;
    std::optional<protocol::Json> shared() const override;
    void watch(std::optional<protocol::Seat> seat, std::optional<protocol::Json> value) override;
    morvane_kit::Subscription on_draft(QObject* receiver, protocol::DraftCallback callback) override;
    void checked(std::optional<protocol::Checked> answer) override;
    void play_choice(const protocol::Choice& choice) override;
    bool settled() const override;

    // The entity's own questions.
    std::vector<std::uint32_t> own() const;
    QString name(std::uint64_t seat) const;
    bool changed_draft() const;
    std::vector<std::uint32_t> fresh() const;
    std::optional<QString> reason() const;
    std::optional<std::uint32_t> ring(std::uint32_t id, const View& view, bool laying) const;
    void remember(std::uint64_t game);
    std::optional<Summary> summary(const View& view) const;
    QString opening(std::uint32_t needed) const;
    std::vector<Last> plays_since(const View& view) const;
    // The view the headline, tags and details describe.
    const View* described() const;

    // The turn.
    std::optional<protocol::Json> play() const;
    std::optional<protocol::Json> arrange(Draft next);
    void request(std::optional<protocol::Json> candidate);

    // The rack.
    rack::Arrangement shown_cells() const;
    rack::Arrangement cells_for(const std::vector<Tile>& tiles) const;
    void keep_cells(rack::Arrangement cells);

    // Sizing.
    std::pair<float, float> sizes(const View& view, bool working) const;
    std::uint64_t rack_rows(const rack::Arrangement& cells, float width, float size) const;
    TableFit table_fit(const View& view, bool working) const;
    std::optional<TablePlacement> table_placed() const;
    std::vector<At> places() const;
    std::vector<At> moved_places() const;
    void keep_table(layout::Layout next);
    void hold_table(layout::Layout next);
    const std::vector<Set>& shown_sets(const View& view, bool working) const;

    // Marking.
    std::vector<std::uint32_t> markable() const;
    std::vector<std::uint32_t> mark_order() const;
    std::vector<std::uint32_t> laying_now(const std::vector<Set>& sets) const;
    // The seat that laid a tile of the play shown, from the recent plays.
    std::optional<std::uint64_t> layer(std::uint32_t tile, const View& view, bool live) const;
    Q_INVOKABLE void mark(int id, bool extend);

    // Dropping.
    void drop_tile(std::uint32_t tile, const Spot& spot);
    void drop_tile_at(std::uint32_t tile, std::uint64_t column, std::uint64_t row);
    void join_from_the_left(std::uint32_t tile, std::uint64_t set, std::uint64_t column, std::uint64_t row);
    void drop_on_rack(std::uint32_t tile, std::uint64_t column, std::uint64_t row);
    std::optional<std::pair<float, float>> frame_pointer(float x, float y) const;
    // The table cell under a point of the frame, zoom and scroll counted.
    grid::Cell cell_under(float x, float y) const;
    bool on_felt(float x, float y) const;
    // The set whose last tile stands just left of the cell, if any.
    std::optional<std::uint64_t> ended_before(std::uint64_t column, std::uint64_t row) const;
    bool drop_on_table(std::uint32_t tile, float x, float y);
    void drop_set(std::uint64_t set);
    void move_set(std::uint64_t set, std::uint64_t column, std::uint64_t row);

    // Dragging.
    bool tiles_movable() const;
    bool rack_movable() const;
    std::pair<DragTile, std::vector<std::uint32_t>> dragged(const Tile& tile, float size) const;
    void carry_start(const DragTile& payload, std::vector<std::uint32_t> ids);
    void carry(float x, float y, Bounds area);
    void hold(float x, float y, Bounds area, std::uint64_t set, std::uint64_t grab);
    // A carry that ended without a drop.
    void carry_ended();
    void set_frame_bounds(Bounds bounds) { frame_bounds_ = bounds; }
    // Scrolls a zoomed table while a carried tile or set rests near its edge.
    void keep_edging(float width, float height);
    bool edging() const { return edging_on_; }
    void set_timers(morvane_kit::Timers& timers) { timers_ = &timers; }

    // Gestures of the zoom frame: the wheel pans, Control with the wheel and the pinch
    // zoom about the pointer, a drag on empty felt pans.
    Q_INVOKABLE void wheel(double dx, double dy, bool control, double x, double y);
    Q_INVOKABLE void pinch(double factor, double x, double y);
    Q_INVOKABLE void pan(double dx, double dy);
    Q_INVOKABLE bool felt_at(double x, double y) const { return on_felt(float(x), float(y)); }

    void stage(std::string_view text) override;

    // The board's wiring: what its drags carry and where drops go. A tile's place is
    // "in:set:position", "end:set", "rack:column:row" or "cell:column:row"; a set's
    // "cell:column:row".
    Q_INVOKABLE QVariant tile(int id) const { return QVariant::fromValue(CarriedTile{id}); }
    Q_INVOKABLE QVariant carried_set(int set) const { return QVariant::fromValue(CarriedSet{set}); }
    Q_INVOKABLE void act_on(const QString& name) { act(name.toStdString()); }
    Q_INVOKABLE void click(int id, bool shift) { mark(id, shift); }
    // Lays the marked tiles as a drop of them would: "new" makes a new set of them, any
    // other place is a landing's ("end:1", "in:1:0", "cell:3:2").
    Q_INVOKABLE void lay_marked(const QString& place);
    bool layable() const;
    QString new_set_label() const;
    bool takes_tile(const QString& place) const;
    void drop_tile_on(std::uint32_t tile, const QString& place);
    void drop_set_on(std::uint64_t set, std::uint64_t grab, const QString& place);
    morvane_kit::drag::Carrier* tile_carrier() const { return tile_carrier_; }
    morvane_kit::drag::Carrier* set_carrier() const { return set_carrier_; }
    morvane_kit::drag::Landing* tile_landing() const { return tile_landing_; }
    morvane_kit::drag::Landing* set_landing() const { return set_landing_; }
    morvane_kit::drag::Follower* tile_follower() const { return tile_follower_; }
    morvane_kit::drag::Follower* set_follower() const { return set_follower_; }
    morvane_kit::ui::KeyedListModel* summary_rows() { return &summary_rows_; }
    // Empty while no game of the match waits to be summed up.
    QString summary_title() const { return summary_title_; }
    QStringList summary_heads() const;

    // A frame of the board.
    void render();
    Q_INVOKABLE void frame() { render(); }
    const Board& board() const { return board_; }

    // The state the board and the tests read.
    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::vector<Move>& moves() const { return moves_; }
    const Draft& draft() const { return draft_; }
    const std::optional<Verdict>& verdict() const { return verdict_; }
    const std::optional<Replayed>& past() const { return past_; }
    const Marks& marks() const { return marks_; }
    const std::optional<std::string>& game_id() const { return game_id_; }
    const std::vector<std::uint32_t>& drawn() const { return drawn_; }
    const layout::Layout& table_layout() const { return table_layout_; }
    const std::optional<layout::Layout>& base_layout() const { return base_layout_; }
    const std::optional<rack::Arrangement>& rack_cells() const { return rack_cells_; }
    const std::optional<std::uint64_t>& seen_game() const { return seen_game_; }
    const std::optional<Watched>& watched() const { return watched_; }
    const std::vector<Step>& history() const { return recent_; }
    const zoom::Zoom& zoom() const { return zoom_; }
    const morvane_kit::appear::Appear<std::uint32_t>& appear() const { return appear_; }
    bool penalty_asked() const { return penalty_asked_; }
    bool touch_sent() const { return touch_sent_; }
    std::pair<float, float> area() const { return fit_; }
    // The zoom frame's last laid-out size, which the zoom actions scale about.
    void set_frame(float width, float height) { frame_bounds_ = Bounds{0, 0, width, height}; }
    const std::optional<Bounds>& frame_bounds() const { return frame_bounds_; }
    const std::vector<SplitPair>& split_pairs() const { return split_pairs_; }
    const std::optional<std::uint32_t>& carrying() const { return carrying_; }
    const std::vector<std::uint32_t>& carried_ids() const { return carried_ids_; }
    const SetDrag& set_drag() const { return set_drag_; }
    bool pointer_inside() const { return pointer_inside_; }
    std::pair<float, float> pointer() const { return pointer_; }
    bool lift_held() const { return lift_held_; }
    const std::optional<grid::Cell>& hover_cell() const { return hover_cell_; }

    bool has_view() const { return view_.has_value() || past_.has_value(); }
    bool has_rack() const { return board_.rack; }
    double table_width() const { return board_.table_width; }
    double table_height() const { return board_.table_height; }
    double rack_width() const;
    double rack_height() const;
    QString rack_caption() const { return board_.rack_caption; }
    QString empty_text() const;
    bool animating() const { return animating_; }
    morvane_kit::ui::KeyedListModel* table_tiles() { return &table_tiles_; }
    morvane_kit::ui::KeyedListModel* rack_tiles() { return &rack_tiles_; }
    morvane_kit::ui::KeyedListModel* table_sets() { return &table_sets_; }
    morvane_kit::ui::KeyedListModel* empty_cells() { return &empty_cells_; }
    morvane_kit::ui::KeyedListModel* rack_cell_model() { return &rack_cell_model_; }
    morvane_kit::ui::KeyedListModel* sort_buttons() { return &sort_buttons_; }
    double zoom_x() const { return zoom_.x; }
    double zoom_y() const { return zoom_.y; }
    double rack_cell_width() const { return board_.rack_cell_width; }
    double rack_cell_height() const { return board_.rack_cell_height; }
    QColor felt() const { return QColor(0x1f, 0x55, 0x40); }
    // The zoom frame keeps the unzoomed size; its content grows with the zoom.
    double frame_width() const { return board_.table_width / std::max(1.0f, zoom_.scale); }
    double frame_height() const { return board_.table_height / std::max(1.0f, zoom_.scale); }
    double tile_size() const { return board_.tile; }
    double zoom_scale() const { return zoom_.scale; }
    // The first carried tile, -1 while none is carried.
    int carrying_id() const { return carrying_ ? int(std::min<std::uint32_t>(*carrying_, INT32_MAX)) : -1; }
    // The frame's bounds in window pixels, as the board lays it out.
    Q_INVOKABLE void frame_at(double x, double y, double width, double height) {
        set_frame_bounds(Bounds{float(x), float(y), float(width), float(height)});
    }

private:
    void settle() override { render(); }
    bool play_possible() const;
    void send(const Move& move);
    Move turn_play() const;
    Board draw(morvane_kit::Instant now) const;
    void publish();
    void store(std::string_view kind, std::optional<Json> value);
    void stage_one(std::string_view command);
    void edge_tick(float width, float height);
    void stop_edging();
    // The frame's size: the pan and zoom bounds.
    std::pair<float, float> frame_size() const;
    void lay_first_rack_tiles();

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::vector<Move> moves_;
    Draft draft_;
    std::optional<Verdict> verdict_;
    std::optional<Replayed> past_;
    morvane_kit::appear::Appear<std::uint32_t> appear_;
    std::optional<std::uint64_t> seen_game_;
    std::optional<std::string> game_id_;
    std::vector<std::uint32_t> drawn_;
    layout::Layout table_layout_;
    std::optional<layout::Layout> base_layout_;
    std::vector<SplitPair> split_pairs_;
    std::vector<Step> recent_;
    Marks marks_;
    std::optional<Watched> watched_;
    std::optional<rack::Arrangement> rack_cells_;
    std::pair<float, float> fit_{1088, 686};
    std::optional<Bounds> frame_bounds_;
    std::optional<std::uint32_t> carrying_;
    std::vector<std::uint32_t> carried_ids_;
    SetDrag set_drag_;
    bool pointer_inside_ = false;
    std::pair<float, float> pointer_{0, 0};
    bool lift_held_ = false;
    bool edge_armed_ = false;
    std::optional<std::uint32_t> staged_tile_;
    std::optional<grid::Cell> hover_cell_;
    std::uint64_t set_grab_ = 0;
    morvane_kit::Timers* timers_ = &morvane_kit::qt_timers();
    morvane_kit::Timer edging_;
    bool edging_on_ = false;
    zoom::Zoom zoom_;
    bool touch_sent_ = false;
    bool penalty_asked_ = false;
    // A check that failed answers the candidate without a verdict.
    bool answered_ = false;
    bool animating_ = false;
    Board board_;
    morvane_kit::ui::KeyedListModel table_tiles_;
    morvane_kit::ui::KeyedListModel rack_tiles_;
    morvane_kit::ui::KeyedListModel table_sets_;
    morvane_kit::ui::KeyedListModel empty_cells_;
    morvane_kit::ui::KeyedListModel rack_cell_model_;
    morvane_kit::ui::KeyedListModel sort_buttons_;
    morvane_kit::drag::Carrier* tile_carrier_ = nullptr;
    morvane_kit::drag::Carrier* set_carrier_ = nullptr;
    morvane_kit::drag::Landing* tile_landing_ = nullptr;
    morvane_kit::drag::Landing* set_landing_ = nullptr;
    morvane_kit::drag::Follower* tile_follower_ = nullptr;
    morvane_kit::drag::Follower* set_follower_ = nullptr;
    morvane_kit::ui::KeyedListModel summary_rows_;
    QString summary_title_;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace tilerummy::view
