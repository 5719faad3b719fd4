#pragma once

// The Go table: what the game screen drives through the table handle, and what the
// board view draws. It keeps the viewer's legal moves and lets no other move out; a
// stone is placed in two clicks (the first previews it), and after one move leaves
// nothing else does until the next position.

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
#include "morvane-kit/ui/grid_cells.h"
#include "protocols/go/src/lib/records.h"
#include "protocols/go/src/settings/design.h"

namespace morvane_kit {
class Context;
}

namespace gogame::view {

namespace protocol = morvane_kit::protocol;
namespace glide = morvane_kit::glide;
// A stone is known by its letter and its point: stones never move.
using Placed = glide::Placed<char32_t>;

// The most lines a board may have to be drawn.
inline constexpr std::uint64_t MOST_LINES = 25;
// The frame round the cells: 8 px of padding and a 1 px border on each side.
inline constexpr float FRAME = 18;
// The newest stone, the ko mark and the glow.
inline constexpr std::uint32_t RED = 0xd0432f;

// The past step on screen while the game screen replays.
struct Replayed {
    View view;
    QString caption;  // who did what, translated
    bool operator==(const Replayed&) const = default;
};

// A stone of the running glide as it stands in one frame.
struct ShownStone {
    char32_t stone = U'b';
    float x = 0;
    float y = 0;
    float opacity = 1;
    bool operator==(const ShownStone&) const = default;
};

// The side of a cell for a board of this many lines (0 counts as 1) in the room given:
// the smaller side of the room less the frame, over the lines and a label cell on each
// side; at least floor(286 / cells) and at most 64 px. The cap wins where the two cross
// (boards of fewer than three lines).
float cell_size(std::uint64_t size, std::pair<float, float> room);

// The star points of a board: for 9, 13 and 19 lines, none for any other size.
std::vector<Point> stars(std::uint64_t size);

// One intersection as drawn, worked out at every drawing.
struct PointLook {
    Point at;
    std::uint64_t number = 0;  // y × size + x
    QString name;              // "D4"
    // Which halves of the grid lines reach the cell's edges.
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool star = false;
    std::optional<bool> territory;  // counted for Black (true) or White (false)
    std::optional<char32_t> stone;  // on the board, or fading in or out
    float opacity = 1;              // the stone's, as its glide has it
    bool glow = false;              // placed by another player since the player's turn
    bool newest = false;
    bool pending = false;           // the previewed stone
    bool pending_black = false;     // its colour
    bool ko = false;
    bool playable = false;          // a legal place: a click previews, a second places
    std::optional<morvane_kit::TooltipLook> tooltip;
    bool operator==(const PointLook&) const = default;
};

struct Board {
    std::uint64_t lines = 0;  // n, at least 1
    float cell = 0;
    std::vector<QString> letters;   // the column labels, left to right
    std::vector<PointLook> points;  // rows from the top, columns from the left
    bool operator==(const Board&) const = default;

    const PointLook* at(std::uint64_t x, std::uint64_t y) const;
    std::uint64_t cells() const { return lines + 2; }
    // The frame's side: the cells, its padding and its border.
    float side() const { return cell * static_cast<float>(cells()) + FRAME; }
    float star_side() const;
    float territory_side() const;
    float stone_side() const { return 0.92f * cell; }
    float newest_side() const { return 0.3f * cell; }
    float ko_side() const { return 0.4f * cell; }
    float label_size() const;
};

class GoTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_board NOTIFY changed)
    Q_PROPERTY(int cellCount READ cell_count NOTIFY changed)
    Q_PROPERTY(double cellSize READ cell_size NOTIFY changed)
    Q_PROPERTY(double side READ side NOTIFY changed)
    Q_PROPERTY(double starSize READ star_size NOTIFY changed)
    Q_PROPERTY(double territorySize READ territory_size NOTIFY changed)
    Q_PROPERTY(double stoneSize READ stone_size NOTIFY changed)
    Q_PROPERTY(double newestSize READ newest_size NOTIFY changed)
    Q_PROPERTY(double koSize READ ko_size NOTIFY changed)
    Q_PROPERTY(double labelSize READ label_size NOTIFY changed)
    Q_PROPERTY(QColor boardFrom READ board_from NOTIFY changed)
    Q_PROPERTY(QColor boardTo READ board_to NOTIFY changed)
    Q_PROPERTY(QColor line READ line NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(morvane_kit::grid::GridCells* cells READ cells CONSTANT)
public:
    explicit GoTable(morvane_kit::Context& context, const morvane_kit::Clock& clock = morvane_kit::steady_clock(),
                     QObject* parent = nullptr);

    // The table protocol.
    protocol::Shown show(protocol::Position position) override;
    QString headline() const override;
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
    bool key(const protocol::KeyStroke& stroke) override;
    std::vector<protocol::Choice> described_moves() const override;
    void light(const protocol::Choice* choice) override;
    void play_choice(const protocol::Choice& choice) override;
    // The board fills the table area.
    bool table_look() const override { return false; }

    // The one way a move leaves the table: only a listed one, and then no other until
    // the next position.
    void send(const Move& move);
    // A click on a point: previews a legal stone, places it on a second click, clears
    // the preview anywhere else.
    void clicked(Point point);

    // A frame of the board: reads the clock and the settings, then draws.
    void render();
    const Board& board() const { return board_; }

    // The board view, in board points.
    Q_INVOKABLE void click(int x, int y);
    // One animation frame.
    Q_INVOKABLE void frame() { render(); }

    // The state that the board and the tests read.
    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::vector<Move>& moves() const { return legal_; }
    const std::optional<Point>& pending() const { return pending_; }
    const std::optional<protocol::Seat>& black_seat() const { return black_seat_; }
    const morvane_kit::since::Since<Point>& since() const { return marks_; }
    const glide::Glide<Placed>& glide() const { return glide_; }
    const std::vector<ShownStone>& shown_stones() const { return shown_; }
    std::pair<float, float> room() const { return room_; }
    const design::BoardLook& look() const { return look_; }
    // The view on screen: the replayed step's, else the live one.
    const View* shown_view() const;

    bool has_board() const { return shown_view() != nullptr; }
    int cell_count() const { return has_board() ? static_cast<int>(board_.cells()) : 0; }
    double cell_size() const { return board_.cell; }
    double side() const { return board_.side(); }
    double star_size() const { return board_.star_side(); }
    double territory_size() const { return board_.territory_side(); }
    double stone_size() const { return board_.stone_side(); }
    double newest_size() const { return board_.newest_side(); }
    double ko_size() const { return board_.ko_side(); }
    double label_size() const { return board_.label_size(); }
    QColor board_from() const;
    QColor board_to() const;
    QColor line() const;
    bool animating() const { return animating_; }
    morvane_kit::grid::GridCells* cells() { return &cells_; }

private:
    // Draws just before each changed(): bindings read during the emission, before any
    // connection would run.
    void settle() override { render(); }
    const Move* find(const Move& move) const;
    // Starts the stones' glide from the view drawn before to the one drawn now.
    void animate(const std::optional<View>& old, bool moving, morvane_kit::Instant now);
    Board draw() const;
    void publish();

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<Point> pending_;
    std::optional<protocol::Seat> black_seat_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::optional<Replayed> replayed_;
    std::vector<Move> legal_;
    std::vector<Json> legal_values_;  // the entries of the server's list they were read from
    glide::Glide<Placed> glide_;
    std::vector<ShownStone> shown_;
    morvane_kit::since::Since<Point> marks_;
    std::pair<float, float> room_{1088, 686};
    design::BoardLook look_ = design::KAYA;
    Board board_;
    bool animating_ = false;
    morvane_kit::grid::GridCells cells_{{"isPoint", "label", "lineLeft", "lineRight", "lineUp", "lineDown", "star",
                                         "hasTerritory", "territory", "hasStone", "stoneFrom", "stoneTo", "newest",
                                         "pending", "pendingColor", "ko", "playable", "spoken", "px", "py"}};
};

// The stones of a view with their points, rows then columns from the top left.
glide::Layout<Placed> stones(const View& view);

// The point a past step placed a stone on, from the state's last move; none for a
// pass, a resignation or a step that does not read.
std::optional<Point> placed(const protocol::Past& past);

// A board larger than the table draws: the error text that refuses it; none when it fits.
std::optional<QString> too_large(const View& view);

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace gogame::view
