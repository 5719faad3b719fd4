#pragma once

// The Chinese checkers table: what the game screen drives through the table handle,
// and what the star board draws. It keeps the local player's legal moves and lets no
// other move out; a peg is picked by its start hole and sent by its end hole, and after
// one move leaves nothing else does until the next position.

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
#include "morvane-kit/ui/carried_drag.h"
#include "morvane-kit/ui/highlight_marks.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "protocols/chinesecheckers/src/lib/records.h"
#include "protocols/chinesecheckers/src/settings/design.h"
#include "protocols/chinesecheckers/src/view/wording.h"

namespace morvane_kit {
class Context;
}

namespace chinesecheckers::view {

namespace protocol = morvane_kit::protocol;
namespace glide = morvane_kit::glide;
using morvane_kit::lit::Lit;
// A gliding peg is known by its seat and the point it glides to.
using Placed = glide::Placed<std::size_t>;

// The frame round the board: 10 px of padding and a 1 px border on each side.
inline constexpr float FRAME = 22;

// The past step on screen while the game screen replays.
struct Replayed {
    View view;
    std::vector<std::string> names;
    QString caption;
    bool operator==(const Replayed&) const = default;
};

// Pixels per board unit for the room given: as large as the room allows less the
// frame, whole pixels, at least 21 and at most 56.
float pitch(std::pair<float, float> room);

// The sixths the board is turned so that the viewer's home corner is at the bottom:
// (8 − point) mod 6 for a seat of the view, else 0.
std::uint64_t turn_of(const std::optional<protocol::Seat>& me, const View* view);

// One hole as drawn, worked out at every drawing; places in pixels on the board surface.
struct HoleLook {
    Hole hole;
    std::size_t number = 0;  // the element is "hole-" + number
    float x = 0;             // the centre
    float y = 0;
    std::uint32_t dot = 0;  // the hole's fill, at dot_alpha
    float dot_alpha = 0;
    std::optional<std::uint32_t> dot_edge;  // a 2 px border at edge_alpha, in home corners
    float edge_alpha = 0;
    bool ring = false;                  // on the last move's path
    std::optional<std::size_t> peg;     // the seat of the peg standing here
    bool glow = false;                  // the peg moved here since the player's turn
    Lit lit = Lit::Plain;
    bool marked = false;                // the guide mark is drawn
    std::uint32_t target_edge = 0;      // the target dot's border: the colour of the seat to move
    bool clickable = false;
    bool draggable = false;
    std::optional<morvane_kit::TooltipLook> tooltip;
    QString label;  // the name assistive technology reads
    bool operator==(const HoleLook&) const = default;
};

// A target-corner disc: the square's top-left corner and side, in pixels.
struct DiscLook {
    Hole hole;
    bool inner = false;
    float x = 0;
    float y = 0;
    float size = 0;
    std::uint32_t colour = 0;
    bool operator==(const DiscLook&) const = default;
};

// A peg in flight above the holes: its top-left corner, in pixels.
struct PegLook {
    std::size_t seat = 0;
    float x = 0;
    float y = 0;
    float opacity = 1;
    bool operator==(const PegLook&) const = default;
};

struct Board {
    std::uint64_t turn = 0;  // sixths
    float pitch = 0;
    float edge = 0;          // the width of the amber borders
    std::vector<DiscLook> discs;  // all outer discs, then all inner ones
    std::vector<HoleLook> holes;  // in board order
    std::vector<PegLook> flying;
    bool operator==(const Board&) const = default;

    const HoleLook* at(Hole hole) const;
};

class StarTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_board NOTIFY changed)
    Q_PROPERTY(double pitch READ pitch_px NOTIFY changed)
    Q_PROPERTY(double edge READ edge NOTIFY changed)
    Q_PROPERTY(QColor cloth READ cloth NOTIFY changed)
    Q_PROPERTY(QColor frameFrom READ frame_from NOTIFY changed)
    Q_PROPERTY(QColor frameTo READ frame_to NOTIFY changed)
    Q_PROPERTY(QColor frameEdge READ frame_edge NOTIFY changed)
    Q_PROPERTY(QColor ringColour READ ring_colour NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* holes READ holes_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* discs READ discs_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* flying READ flying_model CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Carrier* carrier READ carrier CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* landing READ landing CONSTANT)
public:
    explicit StarTable(morvane_kit::Context& context, const morvane_kit::Clock& clock = morvane_kit::steady_clock(),
                       QObject* parent = nullptr);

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
    void play_choice(const protocol::Choice& choice) override;
    std::optional<QString> table_covered() const override;

    // The one way a move leaves the table: only a listed one, and then no other until
    // the next position.
    void send(const Move& move);

    // Input, in holes: a click, the start of a carry, a drop of the peg carried from a.
    void clicked(Hole hole);
    void drag_start(Hole hole);
    void dropped(Hole a, Hole b);

    // The listed steps from the hole, each with its end hole, in the moves' order.
    std::vector<std::pair<Hole, Step>> ends(Hole from) const { return chinesecheckers::ends(moves_, from); }
    // What the board lights in this frame.
    morvane_kit::lit::Guide<Hole> guide() const;

    // A frame of the board: reads the clock and the settings, then draws.
    void render();
    const Board& board() const { return board_; }

    // The board view: a press on the hole with this board number.
    Q_INVOKABLE void click(int number);
    // One animation frame.
    Q_INVOKABLE void frame() { render(); }

    // The state that the board and the tests read.
    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::vector<Move>& moves() const { return moves_; }
    const std::optional<Hole>& selected() const { return selected_; }
    const morvane_kit::since::Since<Hole>& since() const { return since_; }
    const glide::Glide<Placed>& glide() const { return glide_; }
    morvane_kit::Instant now() const { return now_; }
    std::pair<float, float> room() const { return room_; }
    const design::StarLook& look() const { return look_; }
    bool highlight() const { return highlight_; }
    // The view on screen: the replayed step's, else the live one.
    const View* shown_view() const;
    // The names of the seats on screen.
    const std::vector<std::string>& shown_names() const;
    std::uint64_t turn() const { return turn_of(position_ ? position_->me : std::nullopt, shown_view()); }

    bool has_board() const { return shown_view() != nullptr; }
    double pitch_px() const { return board_.pitch; }
    double edge() const { return board_.edge; }
    QColor cloth() const { return morvane_kit::color(look_.cloth); }
    QColor frame_from() const { return morvane_kit::color(look_.frame_from); }
    QColor frame_to() const { return morvane_kit::color(look_.frame_to); }
    QColor frame_edge() const { return morvane_kit::color(look_.frame_edge); }
    QColor ring_colour() const { return morvane_kit::color(look_.ring, 0.35); }
    bool animating() const { return animating_; }
    morvane_kit::ui::KeyedListModel* holes_model() { return &holes_; }
    morvane_kit::ui::KeyedListModel* discs_model() { return &discs_; }
    morvane_kit::ui::KeyedListModel* flying_model() { return &flying_; }
    morvane_kit::drag::Carrier* carrier() const { return carrier_; }
    morvane_kit::drag::Landing* landing() const { return landing_; }

private:
    // Draws just before each changed(): bindings read during the emission, before any
    // connection would run.
    void settle() override { render(); }
    bool is_legal(const Move& move) const;
    bool starts(Hole hole) const;
    // Starts the pegs' glide from the view drawn before to the one drawn now.
    void animate(std::optional<View> old, bool moving, morvane_kit::Instant now);
    Board draw() const;
    void publish();

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::optional<Replayed> replayed_;
    std::vector<Move> moves_;
    glide::Glide<Placed> glide_;
    morvane_kit::since::Since<Hole> since_;
    morvane_kit::Instant now_;
    std::pair<float, float> room_{1088, 686};
    std::optional<Hole> selected_;
    design::StarLook look_ = design::felt(morvane_kit::ui::TABLE_ROWS[0]);
    bool highlight_ = true;
    Board board_;
    bool animating_ = false;
    morvane_kit::ui::KeyedListModel holes_;
    morvane_kit::ui::KeyedListModel discs_;
    morvane_kit::ui::KeyedListModel flying_;
    morvane_kit::drag::Carrier* carrier_ = nullptr;
    morvane_kit::drag::Landing* landing_ = nullptr;
};

// The pegs of a view with their board points turned k sixths, seat by seat.
glide::Layout<std::size_t> pegs(const View& view, std::uint64_t k);

// The hole a past step's peg came to rest in: the end of the state's last move, for a
// step that is a move; nothing otherwise.
std::optional<Hole> rested(const protocol::Past& past);

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace chinesecheckers::view
