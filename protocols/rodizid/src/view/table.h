#pragma once

// The Ludo table: what the game screen drives through the table handle, and what the
// board view draws. It offers exactly the position's legal moves (Throw and Resign as
// actions, piece moves as clicks on the pieces) and lets one move out per position.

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

#include "morvane-kit/marks/looks.h"
#include "morvane-kit/marks/since.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/motion/glide.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/board_theme.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane-kit/ui/painted.h"
#include "protocols/rodizid/src/lib/records.h"
#include "protocols/rodizid/src/settings/design.h"

namespace morvane_kit {
class Context;
}

namespace rodizid::view {

namespace protocol = morvane_kit::protocol;
namespace glide = morvane_kit::glide;

// One piece of one seat: what glides and what since marks name.
struct Piece {
    std::uint64_t seat = 0;
    std::uint64_t piece = 0;
    bool operator==(const Piece&) const = default;
};

// The past step on screen while the game screen replays.
struct Replayed {
    View view;
    QString caption;
    bool operator==(const Replayed&) const = default;
};

// The side of a cell for the room given: (smaller side − 22) / 11, whole pixels, held
// between 25 and 64; a height that is no number leaves the width to decide.
float cell_size(std::pair<float, float> area);

// The pieces a past step touched: the moved piece, then those it knocked home; none
// for a step that moved no piece or does not read.
std::vector<Piece> touched(const protocol::Past& past);

// What glides from one view's seats to the next: a moved piece along its route, the
// pieces of a seat that just resigned fading where they stood.
std::vector<glide::Change<Piece>> changes(const std::vector<Seat>& before, const std::vector<Seat>& after);

// The board as one frame draws it, in pixels from the board's top-left corner.
struct Label {
    double x = 0, y = 0, width = 0, height = 0;
    QString text;
    std::uint32_t fill = 0;
    double fill_opacity = 1;
    std::uint32_t ink = 0;
    double opacity = 1;  // 0.6 for a seat that resigned
    bool operator==(const Label&) const = default;
};

struct Ring {
    double x = 0, y = 0, size = 0, radius = 0;  // a circle when radius is 9999
    bool operator==(const Ring&) const = default;
};

struct Die {
    Cell cell;
    std::uint8_t value = 0;
    double opacity = 1;
    bool operator==(const Die&) const = default;
};

struct Counter {
    std::uint64_t colour = 0;
    double x = 0, y = 0, size = 0;
    std::uint64_t count = 0;
    bool operator==(const Counter&) const = default;
};

struct Dot {
    Cell cell;
    std::uint32_t colour = 0;
    bool operator==(const Dot&) const = default;
};

// One occupied cell: the first piece found there stands for all on it.
struct Entry {
    Cell cell;
    std::uint64_t seat = 0;
    std::uint64_t piece = 0;
    std::uint64_t count = 1;
    std::uint64_t colour = 0;
    bool mine = false;
    bool playable = false;
    bool moved = false;
    double opacity = 1;  // 0.55 for the viewer's pieces this throw cannot move
    bool glow = false;   // changed by someone else since the viewer's turn
    QString hint;        // the explanation and any since note, as the tooltip shows it
    QString spoken;      // the explanation alone, for assistive technology
    bool operator==(const Entry&) const = default;
};

struct Flying {
    Piece key;
    std::uint64_t colour = 0;
    double x = 0, y = 0;  // in cells
    double opacity = 1;
    bool operator==(const Flying&) const = default;
};

struct Board {
    double cell = 0;
    design::Palette palette;
    std::vector<Label> labels;
    std::optional<Ring> ring;
    std::optional<Die> die;
    std::vector<Counter> counters;
    std::optional<Dot> dot;
    std::vector<Entry> entries;  // in drawing order: by row, then column
    std::vector<Flying> flying;
    bool operator==(const Board&) const = default;

    const Entry* at(Cell cell) const;
};

class RodizidTable;

// The painted layers: under the yard labels the background, corner fields, yards, the
// surface, goal counters and the own-yard ring; over them, under the pieces, the die
// and the last-move dot.
class BoardPainting : public morvane_kit::ui::Painting {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table")
public:
    BoardPainting(const RodizidTable& table, bool over, QObject* parent = nullptr);
    void paint(QPainter& painter, QSizeF size) const override;

private:
    const RodizidTable& table_;
    bool over_;
};

class RodizidTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_board NOTIFY changed)
    Q_PROPERTY(double cellSize READ cell NOTIFY changed)
    Q_PROPERTY(QColor frameTop READ frame_top NOTIFY changed)
    Q_PROPERTY(QColor frameBottom READ frame_bottom NOTIFY changed)
    Q_PROPERTY(QColor frameEdge READ frame_edge NOTIFY changed)
    Q_PROPERTY(QColor backgroundTop READ background_top NOTIFY changed)
    Q_PROPERTY(QColor backgroundBottom READ background_bottom NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::Painting* painting READ painting CONSTANT)
    Q_PROPERTY(morvane_kit::ui::Painting* marks READ marks CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* labels READ labels_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* pieces READ pieces_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* flying READ flying_model CONSTANT)
public:
    explicit RodizidTable(morvane_kit::Context& context,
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
    std::optional<float> wide() const override;
    protocol::Shown replay(std::optional<protocol::Past> past) override;
    QString caption() const override;
    void recent(const std::vector<protocol::Past>& pasts) override;
    std::optional<std::string_view> shortcut(std::string_view name) const override;

    // The one way a move leaves the table: only a listed one, and then no other until
    // the next position.
    void send(const Move& move);

    // The viewer's pieces that a listed move names; none while replaying or watching.
    std::vector<Piece> playable() const;

    // A frame of the board: reads the clock and the settings, then draws.
    void render();
    const Board& board() const { return board_; }

    // The board view: a click on the piece shown at (seat, piece).
    Q_INVOKABLE void click(int seat, int piece);
    // One animation frame.
    Q_INVOKABLE void frame() { render(); }

    // The state the board and the tests read.
    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::vector<Move>& legal() const { return legal_; }
    const morvane_kit::since::Since<Piece>& since() const { return since_; }
    const glide::Glide<Piece>& glide() const { return glide_; }
    const design::Palette& palette() const { return palette_; }
    const morvane_kit::ui::TableRow& theme() const { return *theme_; }
    bool highlight() const { return highlight_; }
    std::pair<float, float> area() const { return area_; }
    // The view on screen: the replayed step's, else the live one.
    const View* shown_view() const;

    bool has_board() const { return shown_view() != nullptr; }
    double cell() const { return board_.cell; }
    QColor frame_top() const;
    QColor frame_bottom() const;
    QColor frame_edge() const;
    QColor background_top() const;
    QColor background_bottom() const;
    bool animating() const { return animating_; }
    morvane_kit::ui::Painting* painting() { return &painting_; }
    morvane_kit::ui::Painting* marks() { return &marks_; }
    morvane_kit::ui::KeyedListModel* labels_model() { return &labels_; }
    morvane_kit::ui::KeyedListModel* pieces_model() { return &pieces_; }
    morvane_kit::ui::KeyedListModel* flying_model() { return &flying_; }

private:
    // Draws just before each changed(): bindings read during the emission, before any
    // connection would run.
    void settle() override { render(); }
    bool is_legal(const Move& move) const;
    const std::vector<std::string>& names() const;
    // Starts the glide from the view shown before to the one shown now.
    void animate(const std::optional<View>& before, bool moving, morvane_kit::Instant now);
    Board draw(morvane_kit::Instant now) const;
    void publish();

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::optional<Replayed> replayed_;
    std::vector<Move> legal_;
    glide::Glide<Piece> glide_;
    morvane_kit::since::Since<Piece> since_;
    design::Palette palette_ = design::palette_of("classic");
    const morvane_kit::ui::TableRow* theme_ = &morvane_kit::ui::TABLE_ROWS[0];
    std::pair<float, float> area_{1088, 686};
    bool highlight_ = true;
    Board board_;
    bool animating_ = false;
    BoardPainting painting_;
    BoardPainting marks_;
    morvane_kit::ui::KeyedListModel labels_;
    morvane_kit::ui::KeyedListModel pieces_;
    morvane_kit::ui::KeyedListModel flying_;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace rodizid::view
