#pragma once

// The chess table: what the game screen drives through the table handle, and what
// the board view draws. It lets out only a move the server listed, at most one per
// position; it picks pieces up, opens the promotion picker, asks before offering a
// draw, and makes the pieces glide from one shown position to the next.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QColor>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/marks/since.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/carried_drag.h"
#include "morvane-kit/ui/grid_cells.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "protocols/chess/src/lib/records.h"
#include "protocols/chess/src/settings/design.h"
#include "protocols/chess/src/view/board.h"

namespace morvane_kit {
class Context;
}

namespace chess::view {

namespace protocol = morvane_kit::protocol;

// What a drag carries: the square the piece was lifted from.
struct CarriedSquare {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
public:
    QString name;
    bool operator==(const CarriedSquare&) const = default;
};

// The past step on screen while the game screen replays.
struct Replayed {
    View view;
    QString text;  // the replayed move in words
    bool operator==(const Replayed&) const = default;
};

// What `wanted` finds among the legal moves from one square to another.
struct Wanted {
    std::size_t count = 0;   // 0, 1, or more for a promotion listed once per piece
    std::optional<Move> move;  // the one move when there is exactly one
};

class ChessTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_board NOTIFY changed)
    Q_PROPERTY(double side READ side NOTIFY changed)
    Q_PROPERTY(double boardSide READ board_side NOTIFY changed)
    // Not `frame`: a property of that name hides the frame() the glide steps the board by.
    Q_PROPERTY(QColor frameColour READ frame_colour NOTIFY changed)
    Q_PROPERTY(QColor frameEdge READ frame_edge NOTIFY changed)
    Q_PROPERTY(bool outline READ outline NOTIFY changed)
    Q_PROPERTY(QColor outlineColour READ outline_colour NOTIFY changed)
    Q_PROPERTY(bool picking READ has_picker NOTIFY changed)
    Q_PROPERTY(QVariantMap picker READ picker NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(morvane_kit::grid::GridCells* cells READ cells CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* pieces READ pieces CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Carrier* carrier READ carrier CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* landing READ landing CONSTANT)
public:
    explicit ChessTable(morvane_kit::Context& context,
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
    bool key(const protocol::KeyStroke& stroke) override;
    std::vector<protocol::Choice> described_moves() const override;
    void light(const protocol::Choice* choice) override;
    void play_choice(const protocol::Choice& choice) override;
    void stage(std::string_view text) override;
    bool table_look() const override { return false; }

    // The one way a move leaves the table: only a listed one, and then no other until
    // the next position.
    void send(const Move& move);

    // Input: picking a piece up for a drag, a click on a square, a drop.
    void lift(const std::string& square);
    void click(const std::string& square);
    void dropped(const std::string& from, const std::string& to);
    // What the player means aiming from one square at another: the king aimed at its
    // own rook castles.
    std::string aimed(const std::string& from, const std::string& to) const;
    Wanted wanted(const std::string& from, const std::string& to) const;
    std::vector<Castling> castlings() const;
    // The squares whose piece may land on this square, for lighting a drop.
    std::vector<std::string> accepted(const std::string& square) const;

    // A frame of the board: reads the clock and the settings, then lays everything out.
    void render();
    const Board& board() const { return board_; }

    // The board view.
    Q_INVOKABLE void press(const QString& square) { click(square.toStdString()); }
    Q_INVOKABLE void pick(const QString& name) { act(name.toStdString()); }
    Q_INVOKABLE bool escape() { return key(protocol::KeyStroke{"escape"}); }
    Q_INVOKABLE QVariant square(const QString& name) const { return QVariant::fromValue(CarriedSquare{name}); }
    Q_INVOKABLE void frame() { render(); }

    // The state that the board and the tests read.
    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::vector<Legal>& moves() const { return moves_; }
    const std::optional<std::string>& lifted() const { return lifted_; }
    const std::optional<Squares>& lit() const { return lit_; }
    const std::optional<Squares>& picking() const { return picking_; }
    bool offering() const { return offering_; }
    bool skip_glide() const { return skip_glide_; }
    const morvane_kit::since::Since<std::string>& since() const { return recent_; }
    const Pieces& glide() const { return glide_; }
    const design::Colours& colours() const { return *colours_; }
    bool highlight() const { return highlight_; }
    std::pair<float, float> space() const { return space_; }
    // The view on screen: the replayed step's, else the live one.
    const View* shown_view() const;
    // The board is seen from black's side.
    bool flipped() const;

    bool has_board() const { return shown_view() != nullptr; }
    double side() const { return square_side(space_); }
    double board_side() const { return 8 * side() + 34; }
    QColor frame_colour() const;
    QColor frame_edge() const;
    bool outline() const;
    QColor outline_colour() const;
    bool has_picker() const;
    QVariantMap picker() const;
    bool animating() const { return animating_; }
    morvane_kit::grid::GridCells* cells() { return &cells_; }
    morvane_kit::ui::KeyedListModel* pieces() { return &pieces_; }
    morvane_kit::drag::Carrier* carrier() const { return carrier_; }
    morvane_kit::drag::Landing* landing() const { return landing_; }

private:
    // Draws just before each changed(): bindings read during the emission, before any
    // connection would run.
    void settle() override { render(); }
    const Legal* find(const Move& move) const;
    const design::Colours& colours_now() const;
    std::optional<Picker> picker_now() const;
    // Starts the glide from the view shown before to the one shown now.
    void animate(const std::optional<View>& before);

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<protocol::Position> position_;
    std::vector<Legal> moves_;
    Pieces glide_;
    morvane_kit::since::Since<std::string> recent_;
    std::optional<View> view_;
    std::optional<std::string> lifted_;
    std::optional<Squares> lit_;
    std::optional<Squares> picking_;
    std::optional<Replayed> replayed_;
    const design::Colours* colours_ = &design::TOURNAMENT;
    morvane_kit::Instant now_;
    std::pair<float, float> space_{1088, 686};
    bool offering_ = false;
    bool highlight_ = true;
    bool skip_glide_ = false;
    Board board_;
    bool animating_ = false;
    morvane_kit::grid::GridCells cells_{{"square", "gradient", "from", "to", "occupied", "pointer", "hint", "rank",
                                         "file", "label", "covered"}};
    morvane_kit::ui::KeyedListModel pieces_;
    morvane_kit::drag::Carrier* carrier_ = nullptr;
    morvane_kit::drag::Landing* landing_ = nullptr;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace chess::view

Q_DECLARE_METATYPE(chess::view::CarriedSquare)
