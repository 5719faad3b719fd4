#pragma once

// The Velthorn table: what the game screen drives through the table handle, and what
// the board view draws. It offers exactly the position's legal moves: squares to lay
// the drawn tile on, in the turns the server lists, and rings to post a ranger on;
// each choice is confirmed by a second click, and one move leaves per position.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/marks/since.h"
#include "morvane-kit/motion/appear.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane-kit/ui/painted.h"
#include "protocols/velthorn/src/lib/records.h"
#include "protocols/velthorn/src/motion/motion.h"
#include "protocols/velthorn/src/settings/settings.h"
#include "protocols/velthorn/src/view/board.h"
#include "protocols/velthorn/src/view/camera.h"

namespace morvane_kit {
class Context;
}

namespace velthorn::view {

namespace protocol = morvane_kit::protocol;
using motion::Spot;
using settings::Mode;

// The past step on screen while the game screen replays.
struct Replayed {
    View view;
    QString narration;
    bool operator==(const Replayed&) const = default;
};

// The name of a feature kind: "trail", "lake" or "lodge" in the current language.
std::string feature_name(Kind kind);

// Two JSON values alike as the server means them: objects whatever their key order,
// integers and fractions never equal.
bool same_json(const Json& a, const Json& b);

// Readings of texts that stand for numbers: an unsigned 8-bit number with an
// optional "+", and a signed 32-bit number with an optional sign.
std::optional<std::uint8_t> read_u8(std::string_view text);
std::optional<std::int32_t> read_i32(std::string_view text);

class VelthornTable;

// The painted landscape of the map, in painted mode; nothing in the other modes.
class MapPainting : public morvane_kit::ui::Painting {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table")
public:
    explicit MapPainting(const VelthornTable& table, QObject* parent = nullptr);
    void paint(QPainter& painter, QSizeF size) const override;

private:
    const VelthornTable& table_;
};

class VelthornTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(bool shown READ has_view NOTIFY changed)
    Q_PROPERTY(double tableWidth READ table_width NOTIFY changed)
    Q_PROPERTY(double tableHeight READ table_height NOTIFY changed)
    Q_PROPERTY(double areaWidth READ area_width NOTIFY changed)
    Q_PROPERTY(double areaHeight READ area_height NOTIFY changed)
    Q_PROPERTY(bool wideTable READ wide_table NOTIFY changed)
    Q_PROPERTY(QColor background READ background NOTIFY changed)
    Q_PROPERTY(QColor panel READ panel NOTIFY changed)
    Q_PROPERTY(QVariantMap highlight READ highlight NOTIFY changed)
    Q_PROPERTY(QVariantMap drawnPanel READ drawn_panel NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::Painting* map READ map CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* tiles READ tiles_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* changes READ changes_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* rangers READ rangers_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* leaving READ leaving_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* squares READ squares_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* rings READ rings_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* options READ options_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* keyItems READ key_model CONSTANT)
public:
    explicit VelthornTable(morvane_kit::Context& context,
                           const morvane_kit::Clock& clock = morvane_kit::steady_clock(), QObject* parent = nullptr);

    // The table protocol.
    protocol::Shown show(protocol::Position position) override;
    QString headline() const override;
    std::vector<protocol::Action> actions() const override;
    void act(std::string_view name) override;
    std::vector<protocol::Tag> tags() const override;
    std::optional<QString> player_detail(protocol::Seat seat) const override;
    std::optional<morvane_kit::MarkLook> player_mark(protocol::Seat seat) const override;
    void fit(float width, float height) override { size_ = {width, height}; }
    std::optional<float> wide() const override { return size_.first; }
    protocol::Shown replay(std::optional<protocol::Past> past) override;
    QString caption() const override { return replayed_ ? replayed_->narration : QString(); }
    void recent(const std::vector<protocol::Past>& pasts) override;
    bool key(const protocol::KeyStroke& stroke) override;
    void stage(std::string_view text) override;
    bool settled() const override;
    bool table_look() const override { return false; }

    // Placing: a first click picks a square and turns the tile to fit there, a second
    // one lays it; the same for the rings of a ranger.
    Q_INVOKABLE void click_square(int x, int y);
    Q_INVOKABLE void click_ring(int spot);
    void choose_turn(std::uint8_t turn);
    void rotate();
    // The one way a move leaves the table: only a listed one, and then no other until
    // the next position.
    void send(const Move& move);

    // The camera.
    Framed sight(const View& view) const;
    void slide(Point from, float dx, float dy);
    void zoom_at(float factor, float px, float py);
    void remember() const;
    // The board area's pointer: a press may become a pan past 4 pixels of travel.
    void press(float x, float y);
    void move(float x, float y, bool held);
    void release() { drag_.reset(); }
    // The viewport the camera frames: the table less its border and bottom bar.
    std::pair<float, float> viewport() const;

    // The name of a seat's player, or "A player".
    std::string name(std::uint64_t seat) const;

    // A frame: reads the clock and the settings, then draws.
    void render();
    Q_INVOKABLE void frame() { render(); }
    const Board& board() const { return board_; }
    // The board at this instant, from the table as it stands.
    Board draw(morvane_kit::Instant now) const;

    // The board's input. Positions are the board area's pixels.
    Q_INVOKABLE void hover(int x, int y, bool over);
    Q_INVOKABLE void pick_turn(int turn);
    Q_INVOKABLE void turn_tile();
    Q_INVOKABLE void zoom_button(const QString& name);
    Q_INVOKABLE void pointer_press(double x, double y) { press(float(x), float(y)); }
    Q_INVOKABLE void pointer_move(double x, double y) { move(float(x), float(y), true); }
    Q_INVOKABLE void pointer_release() { release(); }
    // A wheel (lines: always zooms) or a touchpad (pixels: pans, or zooms with Control).
    Q_INVOKABLE void scroll(double dx, double dy, bool lines, bool control, double x, double y);
    Q_INVOKABLE void pinch(double delta, double x, double y);

    // The state the board and the tests read.
    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::vector<Move>& moves() const { return moves_; }
    // The moves the player may make now: none while a replay step is shown.
    const std::vector<Move>& playable() const;
    // The view on screen: the replayed step's, else the live one.
    const View* shown_view() const;
    const morvane_kit::since::Since<Square>& since() const { return since_; }
    const morvane_kit::appear::Appear<Spot>& appear() const { return appear_; }
    const motion::Motion& motions() const { return motion_; }
    morvane_kit::Instant drawn_at() const { return drawn_at_; }
    const settings::Palette& palette() const { return palette_; }
    Mode mode() const { return mode_; }
    std::uint8_t turn() const { return turn_; }
    const std::optional<Square>& picked() const { return picked_; }
    const std::optional<Square>& hovered() const { return hovered_; }
    const std::optional<std::size_t>& pending() const { return pending_; }
    Sight camera() const { return {center_, zoom_, fitting_}; }
    const std::optional<Sight>& saved() const { return saved_; }
    bool dragged() const { return dragged_; }
    bool animating() const { return animating_; }

    bool has_view() const { return shown_view() != nullptr; }
    double table_width() const { return board_.width; }
    double table_height() const { return board_.height; }
    double area_width() const { return board_.w; }
    double area_height() const { return board_.h; }
    bool wide_table() const { return board_.wide; }
    QColor background() const;
    QColor panel() const;
    QVariantMap highlight() const;
    QVariantMap drawn_panel() const;
    morvane_kit::ui::Painting* map() { return &map_; }
    morvane_kit::ui::KeyedListModel* tiles_model() { return &tiles_; }
    morvane_kit::ui::KeyedListModel* changes_model() { return &changes_; }
    morvane_kit::ui::KeyedListModel* rangers_model() { return &rangers_; }
    morvane_kit::ui::KeyedListModel* leaving_model() { return &leaving_; }
    morvane_kit::ui::KeyedListModel* squares_model() { return &squares_; }
    morvane_kit::ui::KeyedListModel* rings_model() { return &rings_; }
    morvane_kit::ui::KeyedListModel* options_model() { return &options_; }
    morvane_kit::ui::KeyedListModel* key_model() { return &key_; }

private:
    // Draws just before each changed(): bindings read during the emission, before any
    // connection would run.
    void settle() override { render(); }
    void restore(const Sight& sight);
    // The distinct squares of the playable place moves, in order of first occurrence.
    std::vector<Square> open_squares() const;
    bool placing() const { return !rotations(playable()).empty(); }
    OpenSquare open_square(std::size_t index, Square at, const Shape* drawn, float size) const;
    void publish();
    bool deciding() const;

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::vector<Move> moves_;
    std::optional<Replayed> replayed_;
    morvane_kit::since::Since<Square> since_;
    morvane_kit::appear::Appear<Spot> appear_;
    motion::Motion motion_;
    morvane_kit::Instant drawn_at_;
    std::pair<float, float> size_{1088, 686};
    settings::Palette palette_ = settings::palette_of("summer");
    std::optional<Square> picked_;
    std::optional<Square> hovered_;
    std::optional<std::size_t> pending_;
    std::optional<Point> center_;
    std::optional<std::pair<Point, Point>> drag_;  // press position, centre at the press
    std::optional<Sight> saved_;
    float zoom_ = 72;
    bool fitting_ = true;
    bool dragged_ = false;
    Mode mode_ = Mode::Painted;
    std::uint8_t turn_ = 0;
    bool animating_ = false;
    Board board_;
    MapPainting map_;
    morvane_kit::ui::KeyedListModel tiles_;
    morvane_kit::ui::KeyedListModel changes_;
    morvane_kit::ui::KeyedListModel rangers_;
    morvane_kit::ui::KeyedListModel leaving_;
    morvane_kit::ui::KeyedListModel squares_;
    morvane_kit::ui::KeyedListModel rings_;
    morvane_kit::ui::KeyedListModel options_;
    morvane_kit::ui::KeyedListModel key_;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace velthorn::view
