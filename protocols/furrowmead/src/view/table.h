#pragma once

// The Furrowmead table: what the game screen drives through the table handle, and what
// the board draws. The viewer's choice (option, crop, turns, mirror, placement) stays
// on the table; a drawing leaves only when it equals one of the position's legal
// moves, and then no other until the next position.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QVariantList>
#include <QVariantMap>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/marks/looks.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "protocols/furrowmead/src/lib/records.h"
#include "protocols/furrowmead/src/settings/settings.h"

namespace morvane_kit {
class Context;
}

namespace furrowmead::view {

namespace protocol = morvane_kit::protocol;

// The past step on screen while the game screen replays.
struct Replayed {
    View view;
    QString caption;
    bool operator==(const Replayed&) const = default;
};

// What the explanation pane explains.
struct Focus {
    enum class Kind : std::uint8_t { wish, card, crop, season, bracken, coins };
    Kind kind = Kind::card;
    std::uint64_t index = 0;  // a wish's or a season's
    std::string crop;         // a crop's name

    static Focus wish(std::uint64_t i) { return {Kind::wish, i, {}}; }
    static Focus card() { return {Kind::card, 0, {}}; }
    static Focus crop_named(std::string name) { return {Kind::crop, 0, std::move(name)}; }
    static Focus season(std::uint64_t i) { return {Kind::season, i, {}}; }
    static Focus bracken() { return {Kind::bracken, 0, {}}; }
    static Focus coins() { return {Kind::coins, 0, {}}; }

    // Kinds alike, and for a wish or season the index, for a crop the name.
    bool operator==(const Focus& other) const;
};

// A square that a drag aims at, in signed numbers: the pointer may lie left of or above
// the shape's held cell.
using Target = std::pair<std::int32_t, std::int32_t>;

// The anchor nearest to the target: least squared distance, then smaller row, then
// smaller column. None for no anchors.
std::optional<Cell> nearest(const Cells& anchors, Target target);

// The quarter of the room the board takes at this room: whole pixels, 22 to 52.
float unit_for(std::pair<float, float> space);

// Display texts: a seat's name, a season's, a crop's, a wish's; a wish's letter.
QString name(const std::vector<std::string>& names, std::uint64_t seat);
QString joined(const QStringList& names);
QString season_name(std::uint64_t season);
QString crop_name(std::string_view crop);
QString wish_name(std::string_view key);
QString wish_letter(std::uint64_t wish);

// One seat's line of the latest scored season.
struct ScoredLine {
    std::uint64_t seat = 0;
    QString name;
    QString text;
    bool operator==(const ScoredLine&) const = default;
};

struct Breakdown {
    std::uint64_t season = 0;
    QString heading;
    std::vector<ScoredLine> lines;
    bool operator==(const Breakdown&) const = default;
};

// How a square of the large croft stands out, in order of precedence.
enum class Highlight : std::uint8_t { none, preview, lit, ringed, fresh };

struct Square {
    std::uint8_t code = 0;  // the preview's crop on a preview square
    Highlight highlight = Highlight::none;
    bool steading = false;
    bool ringed = false;  // a click places the shape here
    bool operator==(const Square&) const = default;
};

struct SeasonBox {
    std::uint64_t index = 0;
    QString name;
    QString letters;  // "A + B"
    QString status;
    double fill = 0;  // of the bar, 0 to 1
    bool running = false;
    bool finished = false;
    bool operator==(const SeasonBox&) const = default;
};

struct OtherCroft {
    std::uint64_t seat = 0;
    QString name;
    bool done = false;  // the ✓ after the name
    bool out = false;
    std::array<std::uint8_t, SIDE * SIDE> codes{};
    bool operator==(const OtherCroft&) const = default;
};

struct Chip {
    QString key;  // "option-1", "crop-0", "turn", "mirror"
    QString label;
    bool selected = false;
    bool coin = false;
    bool operator==(const Chip&) const = default;
};

struct CardPanel {
    bool in_play = false;
    QString message;  // while not in play
    QString title;
    QString time;
    QString steading;  // empty: not a steading card
    Cells shape;
    double cell = 0;  // the card's square size
    std::uint8_t crop = 0;
    std::vector<Chip> chips;  // options, crops, then Turn and Mirror when the shape has several cells
    bool operator==(const CardPanel&) const = default;
};

struct WishChip {
    std::uint64_t index = 0;
    QString letter;
    QString name;
    std::uint32_t accent = 0;
    QString points;        // "+4" for a seated viewer of the live game
    bool focused = false;  // the pane explains it
    bool operator==(const WishChip&) const = default;
};

struct Total {
    QString name;  // "coins", "bracken"
    QString label;
    QString value;
    std::uint32_t colour = 0;
    bool operator==(const Total&) const = default;
};

// One line of the explanation pane; a scored line has its seat and a right-hand text.
struct PaneLine {
    QString text;
    QString right;
    std::optional<std::uint64_t> seat;
    bool bold = false;
    double rem = 0.75;
    std::uint32_t colour = 0x2b2418;
    bool operator==(const PaneLine&) const = default;
};

// The board as a frame draws it, in pixels from the board's top-left corner.
struct Board {
    double unit = 0;  // the square size
    double width = 0;
    double height = 0;
    std::size_t croft = 0;  // the croft drawn large
    bool target = false;    // the drawing turn: the croft takes clicks and the dragged shape
    QRectF croft_rect;
    QPointF side;       // the side column's top-left
    double others = 0;  // the others row's top
    std::vector<SeasonBox> seasons;
    std::array<Square, SIDE * SIDE> squares{};
    std::vector<OtherCroft> crofts;
    CardPanel card;
    std::vector<WishChip> wishes;
    std::vector<Total> totals;
    std::vector<PaneLine> pane;
    bool operator==(const Board&) const = default;

    const Square& at(std::size_t row, std::size_t column) const { return squares[row * SIDE + column]; }
};

// The squares the shape covers over all anchors that keep it on the croft, sorted,
// each once.
Cells covered(const Cells& anchors, const Cells& shape);

// The square under the pointer for a grid at (x0, y0) of size (w, h) and pitch p; none
// off the grid.
std::optional<Target> square_under(double x, double y, double x0, double y0, double w, double h, double p);

// The fill of a crop code; 0 stands for the palette's empty fill.
std::uint32_t crop_fill(std::uint8_t code);

// The single-square crops, in the order offered.
inline constexpr std::string_view SINGLE_CROPS[] = {"pasture", "barley", "kale", "woodlot", "water"};

class FurrowmeadTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_board NOTIFY changed)
    Q_PROPERTY(double boardWidth READ board_width NOTIFY changed)
    Q_PROPERTY(double boardHeight READ board_height NOTIFY changed)
    Q_PROPERTY(QColor frameTop READ frame_top NOTIFY changed)
    Q_PROPERTY(QColor frameBottom READ frame_bottom NOTIFY changed)
    Q_PROPERTY(QColor frameEdge READ frame_edge NOTIFY changed)
    Q_PROPERTY(QColor boardColour READ board_colour NOTIFY changed)
    Q_PROPERTY(QColor emptyColour READ empty_colour NOTIFY changed)
    Q_PROPERTY(QColor edgeColour READ edge_colour NOTIFY changed)
    Q_PROPERTY(double unit READ unit NOTIFY changed)
    Q_PROPERTY(bool target READ target NOTIFY changed)
    Q_PROPERTY(QVariantMap card READ card_look NOTIFY changed)
    Q_PROPERTY(QVariantList lifted READ lifted_look NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* seasons READ seasons_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* others READ others_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* chips READ chips_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* wishes READ wishes_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* totals READ totals_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* pane READ pane_model CONSTANT)
public:
    explicit FurrowmeadTable(morvane_kit::Context& context,
                             const morvane_kit::Clock& clock = morvane_kit::steady_clock(), QObject* parent = nullptr);

    // The table protocol.
    protocol::Shown show(protocol::Position position) override;
    QString headline() const override;
    std::optional<protocol::Standings> standings() const override;
    std::vector<protocol::Action> actions() const override;
    void act(std::string_view name) override;
    std::vector<protocol::Tag> tags() const override;
    std::optional<QString> player_detail(protocol::Seat seat) const override;
    std::optional<morvane_kit::MarkLook> player_mark(protocol::Seat seat) const override;
    std::optional<QString> table_covered() const override;
    void fit(float width, float height) override;
    std::optional<float> wide() const override;
    protocol::Shown replay(std::optional<protocol::Past> past) override;
    QString caption() const override;
    void recent(const std::vector<protocol::Past>&) override {}
    bool key(const protocol::KeyStroke& stroke) override;
    void stage(std::string_view text) override;

    // The one way a move leaves the table: only a listed one, and then no other until
    // the next position.
    void send(const Move& move);

    // The viewer's choice. Every change of option, crop, turns or mirror keeps the
    // placement only while it is still an anchor.
    bool single() const;
    std::vector<std::string> crops() const;
    std::optional<std::string> chosen_crop() const;
    std::optional<std::uint64_t> chosen_option() const;
    Cells shape() const;
    std::vector<Cells> drawings() const;
    Cells anchors() const;
    std::optional<Move> wanted() const;
    void clicked(Cell square);
    void carried(std::optional<Target> square);
    void turned();
    void mirrored();
    void choose_option(std::uint64_t index);
    void choose_crop(std::uint64_t index);
    void hold(std::optional<Cell> cell) { grip_ = cell; }

    // Pointer over (entered) or off an element that stands for `target`; leaving puts
    // back the fallback only while the focus is still the target's.
    void hovering(const Focus& target, const std::optional<Focus>& fallback, bool entered);
    // The pane's lines for the focus; none for no focus or one out of range.
    QStringList explanation() const;
    // The viewer's squares lit for the focus.
    Cells lit() const;
    // The latest scored season, seat by seat; none before the first scoring.
    std::optional<Breakdown> breakdown() const;

    // A frame: reads the settings, then lays out the board.
    void render();
    const Board& board() const { return board_; }

    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::vector<Move>& legal() const { return legal_; }
    const std::optional<Focus>& focus() const { return focus_; }
    std::uint64_t turns() const { return turns_; }
    bool mirror() const { return mirror_; }
    const settings::Palette& palette() const { return palette_; }
    std::pair<float, float> space() const { return space_; }
    std::uint64_t crop_index() const { return crop_index_; }
    std::uint64_t option_index() const { return option_index_; }
    const std::optional<Cell>& placed() const { return placed_; }
    const std::optional<Cell>& grip() const { return grip_; }
    const View* shown_view() const;
    // The live view's card, while it is in play: no replay shown.
    const Card* card() const;

    bool has_board() const { return shown_view() != nullptr; }
    double board_width() const;
    double board_height() const;
    QColor frame_top() const;
    QColor frame_bottom() const;
    QColor frame_edge() const;
    QColor board_colour() const;
    QColor empty_colour() const;
    QColor edge_colour() const;
    double unit() const { return board_.unit; }
    bool target() const { return board_.target; }
    // A square of the large croft, row by row: its colours, highlight, steading mark
    // and whether a click places the shape there.
    Q_INVOKABLE QVariantMap square(int index) const;
    QVariantMap card_look() const;
    // While the shape is dragged: its cells as offsets in squares from the held cell.
    QVariantList lifted_look() const;
    morvane_kit::ui::KeyedListModel* seasons_model() { return &seasons_; }
    morvane_kit::ui::KeyedListModel* others_model() { return &others_; }
    morvane_kit::ui::KeyedListModel* chips_model() { return &chips_; }
    morvane_kit::ui::KeyedListModel* wishes_model() { return &wishes_; }
    morvane_kit::ui::KeyedListModel* totals_model() { return &totals_; }
    morvane_kit::ui::KeyedListModel* pane_model() { return &pane_; }

    // The board view's input; each redraws. Stale input (no drawing turn, a square
    // that is not ringed, a chip that is not shown) changes nothing.
    Q_INVOKABLE void click_square(int row, int column);
    Q_INVOKABLE void click_chip(const QString& key);
    // The card's shape lifted by its cell; moved over the croft grid at (x0, y0) of
    // size (w, h), the pointer at (x, y); let go over the croft.
    Q_INVOKABLE void lift(int row, int column);
    Q_INVOKABLE void drag_over(double x, double y, double x0, double y0, double w, double h);
    Q_INVOKABLE void drop();
    // The pointer entering or leaving an element: "card", "crop-<i>", "wish-<i>",
    // "season-<i>", "coins", "bracken".
    Q_INVOKABLE void hover(const QString& element, bool entered);

private:
    // Draws just before each changed(): bindings read during the emission, before any
    // connection would run.
    void settle() override { render(); }
    bool is_legal(const Move& move) const;
    const std::vector<std::string>& names() const;
    void keep_placement();
    Board draw() const;
    CardPanel draw_card(const View& shown, double s) const;
    std::vector<PaneLine> draw_pane(const View& shown) const;
    void publish();
    QString wish_label(const View& view, std::uint64_t wish) const;

    morvane_kit::Context& context_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::optional<Replayed> replayed_;
    std::vector<Move> legal_;
    std::optional<Focus> focus_;
    std::uint64_t turns_ = 0;
    bool mirror_ = false;
    settings::Palette palette_ = settings::FIRST_PALETTE;
    std::pair<float, float> space_{1088, 686};
    std::uint64_t crop_index_ = 0;
    std::uint64_t option_index_ = 0;
    std::optional<Cell> placed_;
    std::optional<Cell> grip_;
    Board board_;
    morvane_kit::ui::KeyedListModel seasons_;
    morvane_kit::ui::KeyedListModel others_;
    morvane_kit::ui::KeyedListModel chips_;
    morvane_kit::ui::KeyedListModel wishes_;
    morvane_kit::ui::KeyedListModel totals_;
    morvane_kit::ui::KeyedListModel pane_;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace furrowmead::view
