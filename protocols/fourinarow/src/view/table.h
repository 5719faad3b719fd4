#pragma once

// The Four in a row table: what the game screen drives through the table handle, and
// what the board view draws. It keeps the local player's legal moves and lets no
// other move out; after one move leaves, nothing else does until the next position.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/motion/appear.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/marks/since.h"
#include "morvane-kit/ui/grid_cells.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "protocols/fourinarow/src/lib/records.h"
#include "protocols/fourinarow/src/settings/design.h"
#include "protocols/fourinarow/src/view/board.h"
#include "protocols/fourinarow/src/view/wording.h"

namespace morvane_kit {
class Context;
}

namespace fourinarow::view {

namespace protocol = morvane_kit::protocol;

// The largest board the table draws, in columns and in rows.
inline constexpr std::uint64_t MOST_CELLS_ACROSS = 64;

// The past step on screen while the game screen replays.
struct Replayed {
    View view;
    QString caption;
    bool operator==(const Replayed&) const = default;
};

class InARowTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_board NOTIFY changed)
    Q_PROPERTY(bool drops READ drops NOTIFY changed)
    Q_PROPERTY(int columns READ columns NOTIFY changed)
    Q_PROPERTY(int rows READ rows NOTIFY changed)
    Q_PROPERTY(double cellSize READ cell_size NOTIFY changed)
    Q_PROPERTY(QColor frameLight READ frame_light NOTIFY changed)
    Q_PROPERTY(QColor frameDark READ frame_dark NOTIFY changed)
    Q_PROPERTY(QColor frameEdge READ frame_edge NOTIFY changed)
    Q_PROPERTY(QColor grid READ grid NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(morvane_kit::grid::GridCells* cells READ cells CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* targets READ targets CONSTANT)
public:
    explicit InARowTable(morvane_kit::Context& context,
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
    bool settled() const override;
    bool table_look() const override { return true; }
    std::optional<QString> table_covered() const override;

    // The one way a move leaves the table: only a legal one, and then no other until
    // the next position.
    void send(const Move& move);

    // A frame of the board: reads the clock and the settings, then draws the cells.
    void render();
    // What the last render drew.
    const Board& board() const { return board_; }

    // The board view: a press on a cell, and the pointer entering or leaving one.
    Q_INVOKABLE void press(int column, int row);
    Q_INVOKABLE void hover(int column, int row);
    Q_INVOKABLE void unhover();
    // One animation frame.
    Q_INVOKABLE void frame() { render(); }

    // The state that the board and the tests read.
    const std::optional<protocol::Seat>& x_seat() const { return x_seat_; }
    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::optional<Move>& lit() const { return lit_; }
    const std::vector<Move>& legal() const { return legal_; }
    const morvane_kit::since::Since<Cell>& since() const { return since_; }
    const morvane_kit::appear::Appear<Cell>& glide() const { return glide_; }
    morvane_kit::Instant now() const { return now_; }
    const design::Look& look() const { return look_; }
    bool highlight() const { return highlight_; }
    std::pair<float, float> space() const { return space_; }
    // The view on screen: the replayed step's, else the live one.
    const View* shown_view() const;

    bool has_board() const { return shown_view() != nullptr; }
    bool drops() const { return shown_view() && shown_view()->drops(); }
    int columns() const { return board_.columns; }
    int rows() const { return board_.rows; }
    double cell_size() const { return board_.cell; }
    QColor frame_light() const;
    QColor frame_dark() const;
    QColor frame_edge() const;
    QColor grid() const;
    bool animating() const { return animating_; }
    morvane_kit::grid::GridCells* cells() { return &cells_; }
    morvane_kit::ui::KeyedListModel* targets() { return &targets_; }

protected:
    // The board is drawn before changed() goes out: bindings read during the emission,
    // ahead of any connection, so a board drawn on changed() would be a frame late.
    void settle() override { render(); }

private:
    bool is_legal(const Move& move) const;
    QString to_play(const View& view) const;

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<protocol::Seat> x_seat_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::optional<Replayed> replayed_;
    std::optional<Move> lit_;
    std::vector<Move> legal_;
    morvane_kit::since::Since<Cell> since_;
    morvane_kit::appear::Appear<Cell> glide_;
    morvane_kit::Instant now_;
    design::Look look_ = design::felt(0);
    std::pair<float, float> space_{1088, 686};
    bool highlight_ = true;
    std::optional<Cell> hovered_;  // the cell under the pointer
    Board board_;
    bool animating_ = false;
    // The board's cells with what each shows; the game's own roles beside the kit's.
    morvane_kit::grid::GridCells cells_{{"disc", "edge", "ring", "hasDot", "dot", "hasPreview", "preview", "group", "spoken"}};
    morvane_kit::ui::KeyedListModel targets_;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace fourinarow::view
