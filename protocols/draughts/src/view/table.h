#pragma once

// The checkers table: what the game screen drives through the table handle, and what
// the board view draws. It keeps the local player's legal moves and lets no other
// move out; a capture of several pieces is built landing by landing as the start of
// a listed path, and after one move leaves nothing else does until the next position.

#include <cstdint>
#include <memory>
#include <optional>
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
#include "morvane-kit/ui/carried_drag.h"
#include "morvane-kit/ui/grid_cells.h"
#include "morvane-kit/ui/highlight_marks.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "protocols/draughts/src/lib/records.h"
#include "protocols/draughts/src/settings/design.h"

namespace morvane_kit {
class Context;
}

namespace draughts::view {

namespace protocol = morvane_kit::protocol;
namespace glide = morvane_kit::glide;
using morvane_kit::lit::Lit;
using Placed = glide::Placed<Piece>;

// The largest board the table draws, in rows (and so in columns).
inline constexpr std::uint64_t MOST_ROWS = 20;
// The frame round the board: 10 px of padding and a 1 px border on each side.
inline constexpr float FRAME = 22;

// The past step on screen while the game screen replays.
struct Replayed {
    View view;
    QString text;  // the replayed move in words
    bool operator==(const Replayed&) const = default;
};

// The side of a square for a board of n rows in the room given: as large as the room
// allows less the frame, at least floor(282 / n) and at most 88 px. The cap wins where
// the two cross (three rows or fewer).
float square_side(std::uint64_t rows, std::pair<float, float> room);

// How board squares sit on screen: turned half a circle for seat 1.
struct Orientation {
    std::uint64_t size = 0;
    bool turned = false;
    // The display cell: x across, y down, (0, 0) the top-left square.
    glide::At at(Cell cell) const;
    // The board square shown at display column x, display row y.
    Cell cell(std::uint64_t x, std::uint64_t y) const;
};

// One square as drawn, worked out at every drawing.
struct SquareLook {
    Cell cell;
    std::uint64_t number = 0;  // row × n + column: the element is "square-" + number
    QString name;              // "c3"
    bool dark = false;         // only dark squares carry pieces, marks and input
    std::uint32_t from = 0;    // the square's gradient
    std::uint32_t to = 0;
    bool glow = false;         // changed since the player's turn: the inner halo
    bool tint = false;         // on the last move
    bool ring = false;         // a piece that must take, while nothing is picked
    bool taken = false;        // a piece was taken here by the last move
    bool dot = false;          // a landing square already chosen in a capture
    bool occupied = false;
    bool landing = false;      // the picked piece can land here next
    bool draggable = false;    // the piece here can be carried
    bool pointing = false;     // the pointing hand
    Lit lit = Lit::Plain;
    std::optional<morvane_kit::TooltipLook> tooltip;
    bool operator==(const SquareLook&) const = default;
};

// One piece drawn above the squares, at rest or gliding; x and y in display cells.
struct PieceLook {
    QString key;  // at rest and gliding in, "at-x-y" of its square; fading out, "gone-x-y"
    Piece piece;
    float x = 0;
    float y = 0;
    float opacity = 1;
    bool operator==(const PieceLook&) const = default;
};

struct Board {
    std::uint64_t size = 0;
    float side = 0;
    bool turned = false;
    std::vector<SquareLook> squares;  // display rows from the top, display columns from the left
    std::vector<PieceLook> pieces;
    bool operator==(const Board&) const = default;

    const SquareLook* at(Cell cell) const;
    const PieceLook* piece_at(float x, float y) const;
};

class DraughtsTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_board NOTIFY changed)
    Q_PROPERTY(int rows READ rows NOTIFY changed)
    Q_PROPERTY(double side READ side NOTIFY changed)
    Q_PROPERTY(QColor frameFrom READ frame_from NOTIFY changed)
    Q_PROPERTY(QColor frameTo READ frame_to NOTIFY changed)
    Q_PROPERTY(QColor frameEdge READ frame_edge NOTIFY changed)
    Q_PROPERTY(QColor rim READ rim NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(morvane_kit::grid::GridCells* cells READ cells CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* pieces READ pieces_model CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Carrier* carrier READ carrier CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* landing READ landing CONSTANT)
public:
    explicit DraughtsTable(morvane_kit::Context& context,
                           const morvane_kit::Clock& clock = morvane_kit::steady_clock(), QObject* parent = nullptr);

    // The table protocol.
    protocol::Shown show(protocol::Position position) override;
    QString headline() const override;
    std::vector<protocol::Action> actions() const override;
    void act(std::string_view name) override;
    std::vector<protocol::Tag> tags() const override;
    std::optional<QString> player_detail(protocol::Seat seat) const override;
    std::optional<morvane_kit::MarkLook> player_mark(protocol::Seat seat) const override;
    void fit(float width, float height) override;
    std::optional<float> wide() const override;
    protocol::Shown replay(std::optional<protocol::Past> past) override;
    QString caption() const override;
    void recent(const std::vector<protocol::Past>& pasts) override;
    std::vector<protocol::Choice> described_moves() const override;
    void light(const protocol::Choice* choice) override;
    void play_choice(const protocol::Choice& choice) override;
    void stage(std::string_view text) override;

    // The one way a move leaves the table: only a listed one, and then no other until
    // the next position.
    void send(const Move& move);

    // Input, in board squares: a click, the start of a carry, a drop, a carry that
    // ended over nothing.
    void clicked(Cell cell);
    void drag_start(Cell cell);
    void dropped(Cell from, Cell to);
    void let_go();

    // What the legal paths allow, read from the listed moves only.
    std::vector<Cell> starts() const;
    std::vector<Cell> landings() const;
    bool must_capture() const;
    std::vector<Cell> capturers() const;

    // A frame of the board: reads the clock and the settings, then draws.
    void render();
    const Board& board() const { return board_; }

    // The board view, in board squares.
    Q_INVOKABLE void click(int row, int col);
    // One animation frame.
    Q_INVOKABLE void frame() { render(); }

    // The state that the board and the tests read.
    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::vector<Move>& moves() const { return moves_; }
    const std::vector<Cell>& path() const { return path_; }
    const std::optional<Cell>& dragged() const { return dragged_; }
    const std::optional<std::vector<Cell>>& lit() const { return lit_; }
    const morvane_kit::since::Since<Cell>& since() const { return since_; }
    const glide::Glide<Placed>& glide() const { return glide_; }
    morvane_kit::Instant now() const { return now_; }
    std::pair<float, float> size() const { return size_; }
    const morvane_kit::ui::TableRow& theme() const { return theme_; }
    const design::Palette& palette() const { return palette_; }
    bool highlight() const { return highlight_; }
    // The view on screen: the replayed step's, else the live one.
    const View* shown_view() const;
    Orientation orientation() const;

    bool has_board() const { return shown_view() != nullptr; }
    int rows() const { return static_cast<int>(board_.size); }
    double side() const { return board_.side; }
    QColor frame_from() const { return morvane_kit::color(theme_[3]); }
    QColor frame_to() const { return morvane_kit::color(theme_[4]); }
    QColor frame_edge() const { return morvane_kit::color(theme_[5]); }
    QColor rim() const { return morvane_kit::color(palette_.rim); }
    bool animating() const { return animating_; }
    morvane_kit::grid::GridCells* cells() { return &cells_; }
    morvane_kit::ui::KeyedListModel* pieces_model() { return &pieces_; }
    morvane_kit::drag::Carrier* carrier() const { return carrier_; }
    morvane_kit::drag::Landing* landing() const { return landing_; }

private:
    // Draws just before each changed(): bindings read during the emission, before any
    // connection would run.
    void settle() override { render(); }
    bool is_legal(const Move& move) const;
    std::vector<std::vector<Cell>> legal_paths() const;
    // Starts the pieces' glide from the view drawn before to the one drawn now.
    void animate(const std::optional<View>& previous, bool moving, morvane_kit::Instant now);
    Board draw() const;
    void publish();

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<Cell> dragged_;
    std::optional<protocol::Position> position_;
    std::vector<Move> moves_;
    std::vector<Cell> path_;
    glide::Glide<Placed> glide_;
    morvane_kit::since::Since<Cell> since_;
    std::optional<View> view_;
    std::optional<std::vector<Cell>> lit_;
    std::optional<Replayed> replayed_;
    morvane_kit::Instant now_;
    std::pair<float, float> size_{1088, 686};
    morvane_kit::ui::TableRow theme_ = morvane_kit::ui::TABLE_ROWS[0];
    design::Palette palette_ = design::tournament(morvane_kit::ui::TABLE_ROWS[0]);
    bool highlight_ = true;
    bool dropping_ = false;
    bool dropped_move_ = false;
    Board board_;
    bool animating_ = false;
    morvane_kit::grid::GridCells cells_{{"dark", "from", "to", "tint", "ring", "taken", "dot", "occupied", "landing",
                                         "draggable", "pointing", "cell", "squareNumber", "label", "darkPiece", "king"}};
    morvane_kit::ui::KeyedListModel pieces_;
    morvane_kit::drag::Carrier* carrier_ = nullptr;
    morvane_kit::drag::Landing* landing_ = nullptr;
};

// The pieces of a view with their display cells, rows then columns from the top left.
glide::Layout<Piece> pieces(const View& view, bool turned);

// The squares one past step touched, from the state's last move: its path, then the
// squares taken. Nothing for a step that is not a move or a state without one.
std::vector<Cell> moved(const protocol::Past& past);

// A board larger than the table draws: the error text that refuses it; none when it fits.
std::optional<QString> too_large(const View& view);

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace draughts::view
