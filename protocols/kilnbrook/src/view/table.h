#pragma once

// The Kilnbrook table: what the game screen drives through the table handle, and what
// the board view lays out. Clicks on furnaces, fuels and towns only record choices; the
// action buttons build a move from them, and a move leaves only when it is one of the
// position's legal moves, once per position.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QColor>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/marks/since.h"
#include "morvane-kit/motion/appear.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane-kit/ui/painted.h"
#include "protocols/kilnbrook/src/lib/analysis.h"
#include "protocols/kilnbrook/src/lib/records.h"
#include "protocols/kilnbrook/src/view/layout.h"

namespace morvane_kit {
class Context;
}

namespace kilnbrook::view {

namespace protocol = morvane_kit::protocol;
namespace ui = morvane_kit::ui;

// What the player has picked on the way to a move.
struct Chosen {
    std::optional<std::string> fuel;
    std::optional<std::string> town;
    std::optional<std::uint32_t> furnace;
    std::optional<std::uint32_t> bid;
    std::optional<std::uint32_t> amount;
    std::size_t firing = 0;  // into the fire options; past their end fires nothing
    bool operator==(const Chosen&) const = default;
};

// The past step on screen while the game screen replays.
struct Replayed {
    View view;
    QString line;
    bool operator==(const Replayed&) const = default;
};

// A thing a past move changed: a town built in or a fuel bought.
struct Changed {
    enum class Kind : std::uint8_t { Town, Fuel };
    Kind kind = Kind::Town;
    std::string text;
    bool operator==(const Changed&) const = default;
};

using Placed = std::pair<std::string, std::size_t>;  // town id, houses

// What one log step changed.
std::vector<Changed> changed(const protocol::Past& past);
// Each town with houses, with their count, in the towns' order.
std::vector<Placed> placed(const View& view);
// Values compared as the server means them: objects whatever their order, an integer
// never equal to a number with a fraction.
bool same_json(const Json& a, const Json& b);

// ---- what a frame draws

struct MapTown {
    std::string id;
    QString name;
    QPointF centre;
    Rect label;
    bool buildable = false;
    bool chosen = false;
    bool ring = false;  // the viewer has a house here
    std::optional<std::uint32_t> price;
    float opacity = 1;  // of the wedges, fading in
    std::vector<std::uint64_t> houses;
    std::optional<QString> by;  // changed since the viewer's turn, by this mover
    bool operator==(const MapTown&) const = default;
};

struct Segment {
    QPointF a, b;
    std::uint32_t cost = 0;
    QPointF spot;       // the badge's centre
    bool free = true;   // false: no room was found, the badge sits above the towns
    bool operator==(const Segment&) const = default;
};

struct MapDrawing {
    Frame frame;
    ui::Palette colours{};
    std::vector<Segment> pipes;
    std::vector<MapTown> towns;
    bool operator==(const MapDrawing&) const = default;
};

struct Card {
    Furnace furnace;
    QString badge;  // what one firing burns
    QString warms;
    std::optional<QString> caption;
    bool selected = false;
    bool clickable = false;
    float opacity = 1;
    float width = 64;
    std::uint32_t border = 0;  // accent when selected or clickable, else the line
    float border_alpha = 1;    // 0.45 for a clickable card not selected
    bool operator==(const Card&) const = default;
};

struct FuelRow {
    std::string kind;
    QString chip;
    QString stock;
    QString price;
    std::uint32_t border = 0;
    float border_alpha = 1;
    bool buyable = false;
    bool chosen = false;
    std::optional<QString> by;
    bool operator==(const FuelRow&) const = default;
};

struct CompanyEntry {
    std::size_t index = 0;
    bool chip = false;   // compact: a chip that opens the panel
    bool open = false;   // a chip showing its panel
    QString name;
    std::optional<QString> order;
    std::optional<QString> warmed;
    QString fuel;
    std::vector<Card> furnaces;
    std::pair<float, float> estimate;
    std::size_t line = 0;  // the row of the companies strip it wraps into
    bool operator==(const CompanyEntry&) const = default;
};

struct Drawing {
    std::pair<float, float> budget{};
    float strip = STRIP_MIN;
    bool compact = false;
    std::optional<MapDrawing> map;  // none without towns
    QString pile;
    std::vector<Card> offered;
    std::vector<Card> later;
    std::vector<FuelRow> fuels;
    std::vector<CompanyEntry> companies;
    std::size_t lines = 0;  // rows of the companies strip
    bool operator==(const Drawing&) const = default;
};

class KilnbrookTable;

// The map's painted layers: box, pipes, free cost badges, town circles with their
// wedges, rings and names, price badges, then the badges that found no room.
class MapPainting : public ui::Painting {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table")
public:
    MapPainting(const KilnbrookTable& table, QObject* parent = nullptr);
    void paint(QPainter& painter, QSizeF size) const override;

private:
    const KilnbrookTable& table_;
};

class KilnbrookTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_view NOTIFY changed)
    Q_PROPERTY(bool hasMap READ has_map NOTIFY changed)
    Q_PROPERTY(double mapWidth READ map_width NOTIFY changed)
    Q_PROPERTY(double mapHeight READ map_height NOTIFY changed)
    Q_PROPERTY(bool compactRow READ compact_row NOTIFY changed)
    Q_PROPERTY(int companyLines READ company_lines NOTIFY changed)
    Q_PROPERTY(QString pileText READ pile_text NOTIFY changed)
    Q_PROPERTY(bool hasLater READ has_later NOTIFY changed)
    Q_PROPERTY(QString furnacesTitle READ furnaces_title NOTIFY changed)
    Q_PROPERTY(QString laterTitle READ later_title NOTIFY changed)
    Q_PROPERTY(QString fuelTitle READ fuel_title NOTIFY changed)
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor line READ line NOTIFY changed)
    Q_PROPERTY(QColor ink READ ink NOTIFY changed)
    Q_PROPERTY(QColor muted READ muted NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(QColor green READ green NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::Painting* map READ map_painting CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* towns READ towns_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* offered READ offered_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* later READ later_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* fuels READ fuels_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* companies READ companies_model CONSTANT)
public:
    explicit KilnbrookTable(morvane_kit::Context& context,
                            const morvane_kit::Clock& clock = morvane_kit::steady_clock(), QObject* parent = nullptr);

    // The table protocol.
    protocol::Shown show(protocol::Position position) override;
    QString headline() const override;
    std::optional<protocol::Standings> standings() const override;
    std::vector<protocol::Action> actions() const override;
    void act(std::string_view name) override;
    std::optional<protocol::Ask> ask(std::string_view name) const override;
    std::vector<protocol::Tag> tags() const override;
    std::optional<QString> player_detail(protocol::Seat seat) const override;
    std::optional<morvane_kit::MarkLook> player_mark(protocol::Seat seat) const override;
    void fit(float width, float height) override;
    protocol::Shown replay(std::optional<protocol::Past> past) override;
    QString caption() const override;
    void recent(const std::vector<protocol::Past>& pasts) override;
    bool settled() const override;
    bool table_look() const override { return false; }

    // The winners' text of a finished game.
    QString ended(const View& view) const;

    // Choices a click records; none sends a move.
    void pick_furnace(std::uint32_t number);
    void pick_fuel(std::string_view kind);
    void pick_town(std::string_view id);
    // The chips' pointer: entering or leaving chip i, and a click that opens or closes it.
    void hover_chip(std::size_t index, bool inside);
    void open_chip(std::size_t index);

    // The current choices with their defaults, within what the legal moves allow.
    std::vector<std::uint32_t> bids() const;
    std::optional<std::uint32_t> bid() const;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> amount() const;
    std::optional<std::pair<std::string, std::uint32_t>> town() const;
    Firings fired() const;
    // The moves offered now: the position's while no past step is shown.
    const std::vector<Move>& live() const;
    bool my_turn() const;

    // Names and texts as the table writes them.
    std::string name(std::uint64_t seat) const;
    static std::string fuel_name(std::string_view kind);
    static std::string fuels_name(const Fuels& fuels);
    static std::string burns(const Furnace& furnace);
    static std::string numbers(const Firings& firings);

    // The company entries' size estimates, and whether chips stand in for them.
    std::vector<std::pair<float, float>> strip(const std::vector<Company>& companies, bool compact) const;
    bool compact(const View& view) const;

    // A frame: reads the clock and the settings, then draws.
    void render();
    const Drawing& drawing() const { return drawing_; }
    const Drawing& board() const { return drawing_; }

    // The state the board and the tests read.
    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::vector<Move>& moves() const { return moves_; }
    const Chosen& chosen() const { return chosen_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const morvane_kit::since::Since<Changed>& since() const { return since_; }
    const morvane_kit::appear::Appear<Placed>& appear() const { return appear_; }
    std::optional<std::size_t> hovered_chip() const { return hovered_chip_; }
    std::optional<std::size_t> opened_chip() const { return opened_chip_; }
    std::pair<float, float> size() const { return size_; }
    // The view on screen: the replayed step's, else the live one.
    const View* shown_view() const;

    // The board view.
    Q_INVOKABLE void clickOffered(int number);
    Q_INVOKABLE void clickHeld(int company, int number);
    Q_INVOKABLE void clickFuel(const QString& kind);
    Q_INVOKABLE void clickTown(const QString& id);
    Q_INVOKABLE void hoverChip(int index, bool inside);
    Q_INVOKABLE void clickChip(int index);
    // An action button of the game screen, by its name.
    Q_INVOKABLE void perform(const QString& name) { act(name.toStdString()); }
    Q_INVOKABLE void frame() { render(); }

    bool has_view() const { return shown_view() != nullptr; }
    bool has_map() const { return drawing_.map.has_value(); }
    double map_width() const { return drawing_.map ? drawing_.map->frame.box_width() : 0; }
    double map_height() const { return drawing_.map ? drawing_.map->frame.box_height() : 0; }
    bool compact_row() const { return drawing_.compact; }
    int company_lines() const { return static_cast<int>(drawing_.lines); }
    QString pile_text() const { return drawing_.pile; }
    bool has_later() const { return !drawing_.later.empty(); }
    QString furnaces_title() const;
    QString later_title() const;
    QString fuel_title() const;
    QString explanation() const;
    QColor surface() const { return colour(theme_.surface); }
    QColor line() const { return colour(theme_.line); }
    QColor ink() const { return colour(theme_.ink); }
    QColor muted() const { return colour(theme_.muted); }
    QColor accent() const { return colour(theme_.amber); }
    QColor green() const { return colour(theme_.green); }
    bool animating() const { return animating_; }
    ui::Painting* map_painting() { return &map_; }
    ui::KeyedListModel* towns_model() { return &towns_; }
    ui::KeyedListModel* offered_model() { return &offered_; }
    ui::KeyedListModel* later_model() { return &later_; }
    ui::KeyedListModel* fuels_model() { return &fuels_; }
    ui::KeyedListModel* companies_model() { return &companies_; }

private:
    // Draws just before each changed(): bindings read during the emission, before any
    // connection would run.
    void settle() override { render(); }
    static QColor colour(std::uint32_t rgb) { return QColor(QRgb(0xff000000u | rgb)); }
    void send(const Move& move);
    bool dark() const;
    Card card(const Furnace& furnace) const;
    void edge(Card& card) const;
    Drawing draw() const;
    MapDrawing draw_map(const View& view, std::pair<float, float> budget) const;
    CompanyEntry company_entry(const View& view, std::size_t index, bool chip) const;
    void publish();

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::vector<Move> moves_;
    Chosen chosen_;
    std::optional<Replayed> replayed_;
    morvane_kit::since::Since<Changed> since_;
    morvane_kit::appear::Appear<Placed> appear_;
    std::optional<std::size_t> hovered_chip_;
    std::optional<std::size_t> opened_chip_;
    morvane_kit::Instant now_;
    std::pair<float, float> size_{1100, 640};
    ui::Palette theme_ = ui::LIGHT;
    Drawing drawing_;
    bool animating_ = false;
    MapPainting map_;
    ui::KeyedListModel towns_;
    ui::KeyedListModel offered_;
    ui::KeyedListModel later_;
    ui::KeyedListModel fuels_;
    ui::KeyedListModel companies_;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace kilnbrook::view
