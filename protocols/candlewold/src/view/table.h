#pragma once

// The Candlewold table: what the game screen drives through the table handle, and what
// the board draws. It offers exactly the position's legal moves (as actions, and as
// clicks on the viewer's lit weight chips) and lets one move out per position.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QColor>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/marks/looks.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/board_theme.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane-kit/ui/painted.h"
#include "protocols/candlewold/src/lib/records.h"
#include "protocols/candlewold/src/settings/settings.h"

namespace morvane_kit {
class Context;
}

namespace candlewold::view {

namespace protocol = morvane_kit::protocol;

// The past step on screen while the game screen replays.
struct Replayed {
    View view;
    QString caption;
    bool operator==(const Replayed&) const = default;
};

// The layout unit for the room and the number of seats: whole pixels, 28 to 56.
float unit_for(std::pair<float, float> space, std::size_t seats);
// The board's height in units for this many seats.
float rows_for(std::size_t seats);

// A good's display name; a seat's display name.
QString good_name(std::string_view good);
QString name(const std::vector<std::string>& names, std::uint64_t seat);
// What the last move settled, in one line; none when it settled nothing.
std::optional<QString> last_line(const Last& last, const std::vector<std::string>& names);
// Whether a ledger entry counts in the final scoring rather than in its evening.
bool final_source(std::string_view source);

// The board as a frame draws it, in pixels from the board's top-left corner.
struct Slot {
    QRectF rect;
    std::optional<std::string> good;  // none: an empty place
    std::uint32_t flames = 0;
    QString caption;
    bool operator==(const Slot&) const = default;
};

struct Chip {
    std::uint64_t seat = 0;
    std::uint32_t value = 0;
    bool up = false;
    bool clickable = false;
    QRectF rect;
    QString tip;
    bool operator==(const Chip&) const = default;
};

struct Held {
    std::string good;
    std::uint32_t count = 0;
    QRectF rect;
    bool operator==(const Held&) const = default;
};

struct Strip {
    std::uint64_t seat = 0;
    QRectF rect;
    bool own = false;
    bool turn = false;
    bool out = false;
    QString name;
    QString detail;
    std::vector<Chip> chips;
    std::vector<Held> goods;
    double chip = 0;  // the chips' height
    bool operator==(const Strip&) const = default;
};

// One piece of the line under the candle: a text, or a bidder's name and chip.
struct LinePart {
    QString text;
    bool bold = false;
    double opacity = 1;
    std::optional<std::uint64_t> seat;     // a name with its seat mark
    std::optional<std::uint32_t> weight;   // a chip after the name
    bool operator==(const LinePart&) const = default;
};

struct TallyRow {
    std::uint64_t seat = 0;
    QString name;
    std::vector<QString> cells;  // one per column
    bool operator==(const TallyRow&) const = default;
};

struct Board {
    double unit = 0;
    double width = 0;
    double height = 0;
    std::size_t seats = 0;
    // The candle stand.
    QRectF candle_outline;
    std::optional<QRectF> flame;
    QRectF candle_body;
    QString candle_count;
    std::vector<Slot> places;
    QString tally_title;
    std::vector<TallyRow> tally;
    std::vector<LinePart> line;
    std::vector<Strip> strips;
    bool operator==(const Board&) const = default;

    const Chip* chip(std::uint64_t seat, std::uint32_t value) const;
};

// The seven sources the tally shows, in column order.
inline constexpr std::string_view COLUMNS[] = {"spices", "wool", "lanterns", "silver", "tolls", "cloth", "weights"};

class CandlewoldTable;

// Everything on the board but the hit areas of the chips.
class BoardPainting : public morvane_kit::ui::Painting {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table")
public:
    explicit BoardPainting(const CandlewoldTable& table, QObject* parent = nullptr);
    void paint(QPainter& painter, QSizeF size) const override;

private:
    const CandlewoldTable& table_;
};

class CandlewoldTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_board NOTIFY changed)
    Q_PROPERTY(double boardWidth READ board_width NOTIFY changed)
    Q_PROPERTY(double boardHeight READ board_height NOTIFY changed)
    Q_PROPERTY(QColor frameTop READ frame_top NOTIFY changed)
    Q_PROPERTY(QColor frameBottom READ frame_bottom NOTIFY changed)
    Q_PROPERTY(QColor frameEdge READ frame_edge NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::Painting* painting READ painting CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* chips READ chips_model CONSTANT)
public:
    // Nothing on this table moves; it takes a clock as every table does.
    explicit CandlewoldTable(morvane_kit::Context& context,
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
    void fit(float width, float height) override;
    std::optional<float> wide() const override;
    protocol::Shown replay(std::optional<protocol::Past> past) override;
    QString caption() const override;
    void recent(const std::vector<protocol::Past>&) override {}

    // The one way a move leaves the table: only a listed one, never while replaying,
    // and then no other until the next position.
    void send(const Move& move);

    // A frame of the board: reads the settings, then draws.
    void render();
    const Board& board() const { return board_; }

    // The board view: a click on the chip of that seat and weight.
    Q_INVOKABLE void click(int seat, int value);

    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::vector<Move>& legal() const { return legal_; }
    const morvane_kit::ui::TableRow& palette() const { return palette_; }
    const settings::Wax& wax() const { return wax_; }
    std::pair<float, float> space() const { return space_; }
    const View* shown_view() const;

    bool has_board() const { return shown_view() != nullptr; }
    double board_width() const { return board_.width; }
    double board_height() const { return board_.height; }
    QColor frame_top() const;
    QColor frame_bottom() const;
    QColor frame_edge() const;
    morvane_kit::ui::Painting* painting() { return &painting_; }
    morvane_kit::ui::KeyedListModel* chips_model() { return &chips_; }

private:
    // Draws just before each changed(): bindings read during the emission, before any
    // connection would run.
    void settle() override { render(); }
    bool is_legal(const Move& move) const;
    const std::vector<std::string>& names() const;
    Board draw() const;
    void publish();

    morvane_kit::Context& context_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::optional<Replayed> replayed_;
    std::vector<Move> legal_;
    morvane_kit::ui::TableRow palette_ = morvane_kit::ui::TABLE_ROWS[0];
    settings::Wax wax_ = settings::wax_of("tallow");
    std::pair<float, float> space_{1088, 686};
    Board board_;
    BoardPainting painting_;
    morvane_kit::ui::KeyedListModel chips_;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace candlewold::view
