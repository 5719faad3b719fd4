#pragma once

// The Reversi table: what the game screen drives through the table handle, and what
// the board view draws. It keeps the viewer's legal moves and lets no other move out;
// after one move leaves, nothing else does until the next position.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/motion/appear.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/marks/since.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "protocols/reversi/src/lib/records.h"
#include "protocols/reversi/src/settings/design.h"
#include "protocols/reversi/src/view/board.h"

namespace morvane_kit {
class Context;
}

namespace reversi::view {

namespace protocol = morvane_kit::protocol;

// The past step on screen while the game screen replays.
struct Replayed {
    View view;
    QString text;  // the replayed move in words
    bool operator==(const Replayed&) const = default;
};

// One legal move as read, with the entry of the server's list it was read from.
struct Legal {
    Move move;
    Json value;
};

class ReversiTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_board NOTIFY changed)
    Q_PROPERTY(double cellSize READ cell_size NOTIFY changed)
    Q_PROPERTY(double boardSide READ board_side NOTIFY changed)
    Q_PROPERTY(double side READ side NOTIFY changed)
    Q_PROPERTY(QColor boardFrom READ board_from NOTIFY changed)
    Q_PROPERTY(QColor boardTo READ board_to NOTIFY changed)
    Q_PROPERTY(QColor frameFrom READ frame_from NOTIFY changed)
    Q_PROPERTY(QColor frameTo READ frame_to NOTIFY changed)
    Q_PROPERTY(QColor lines READ lines NOTIFY changed)
    Q_PROPERTY(QColor edge READ edge NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* squares READ squares CONSTANT)
public:
    explicit ReversiTable(morvane_kit::Context& context,
                          const morvane_kit::Clock& clock = morvane_kit::steady_clock(), QObject* parent = nullptr);

    // The table protocol.
    protocol::Shown show(protocol::Position position) override;
    QString headline() const override;
    std::vector<protocol::Action> actions() const override;
    void act(std::string_view name) override;
    std::vector<protocol::Tag> tags() const override { return {}; }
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
    // The board is drawn in its own green, whatever the table theme.
    bool table_look() const override { return false; }

    // The one way a move leaves the table: only a legal one, and then no other until
    // the next position.
    void send(const Move& move);

    // A drawing: reads the clock and the settings, then lays out the squares.
    void render();
    const Board& board() const { return board_; }

    // A click on a square: lays a disc there when that is a legal move.
    Q_INVOKABLE void press(int row, int column);
    // One animation frame.
    Q_INVOKABLE void frame() { notify(); }

    // The state that the board and the tests read.
    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::optional<Move>& lit() const { return lit_; }
    std::vector<Move> moves() const;
    const morvane_kit::since::Since<Cell>& since() const { return since_; }
    const morvane_kit::appear::Appear<Disc>& appear() const { return appear_; }
    morvane_kit::Instant now() const { return now_; }
    std::pair<float, float> size() const { return size_; }
    const design::Palette& palette() const { return palette_; }
    bool highlight() const { return highlight_; }
    // The view on screen: the replayed step's, else the live one.
    const View* shown_view() const;
    // No replay, and the viewer has a seat: the board takes clicks.
    bool interactive() const;

    bool has_board() const { return shown_view() != nullptr; }
    double cell_size() const { return board_.cell; }
    double board_side() const { return board_.board_side(); }
    double side() const { return board_.side(); }
    QColor board_from() const;
    QColor board_to() const;
    QColor frame_from() const;
    QColor frame_to() const;
    QColor lines() const;
    QColor edge() const;
    bool animating() const { return animating_; }
    morvane_kit::ui::KeyedListModel* squares() { return &squares_; }

protected:
    // The board is drawn before changed() goes out: bindings read during the emission,
    // ahead of any connection, so a board drawn on changed() would be a frame late.
    void settle() override { render(); }

private:
    const Legal* find(const Move& move) const;

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<protocol::Position> position_;
    std::optional<Move> lit_;
    std::vector<Legal> moves_;
    morvane_kit::since::Since<Cell> since_;
    morvane_kit::appear::Appear<Disc> appear_;
    std::optional<View> view_;
    std::optional<Replayed> replayed_;
    morvane_kit::Instant now_;
    std::pair<float, float> size_{1088, 686};
    design::Palette palette_ = design::WOOD;
    bool highlight_ = true;
    Board board_;
    bool animating_ = false;
    morvane_kit::ui::KeyedListModel squares_;
};

// The name of the player in a seat, or "A player" beyond the list.
QString name(const std::vector<std::string>& names, protocol::Seat seat);

// A board larger than the table draws: the error text that refuses it; none when it fits.
std::optional<QString> too_large(const View& view);

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace reversi::view
