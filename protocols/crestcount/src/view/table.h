#pragma once

// The Crestcount table: what the game screen drives through the table handle, and what
// the board view draws. The board takes no input: every move is an action button, and
// only a listed move leaves the table, then no other until the next position. The first
// roll of the viewer's turn can happen by itself, half a second after it is wanted.

#include <array>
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
#include "morvane-kit/motion/appear.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/motion/timers.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "protocols/crestcount/src/lib/records.h"
#include "protocols/crestcount/src/settings/design.h"
#include "protocols/crestcount/src/view/history.h"

namespace morvane_kit {
class Context;
}

namespace crestcount::view {

// The wait before the automatic roll.
inline constexpr morvane_kit::Duration AUTO_ROLL_DELAY = std::chrono::milliseconds(500);
// The most splits offered as buttons.
inline constexpr std::size_t MOST_SPLITS = 6;
// The climber's disc.
inline constexpr std::uint32_t CLIMBER = 0xfaf6ee;

// The past step on screen while the game screen replays.
struct Replayed {
    View view;
    QString caption;
    bool operator==(const Replayed&) const = default;
};

// The unit of the peaks and dice for the table's room: 11 columns of 1.2 units across
// with 96 px to spare, 13 squares of 0.86 units high with 230 px to spare, held between
// 18 and 56 px.
float unit_for(std::pair<float, float> room);
// The frame's width: 13 units and 60 px, at least 760 px, at most the room's width.
float frame_width(std::pair<float, float> room);

// A camp marker in a square.
struct MarkerLook {
    std::size_t seat = 0;
    morvane_kit::MarkLook mark;
    float opacity = 1;  // while it fades in
    bool glow = false;  // made since the viewer's last turn
    bool operator==(const MarkerLook&) const = default;
};

struct SquareLook {
    std::uint8_t number = 0;  // from the foot, 1 first
    QColor fill;
    std::optional<morvane_kit::MarkLook> climber;  // this turn's climber, with its seat's shape
    std::vector<MarkerLook> markers;               // in seat order
    bool operator==(const SquareLook&) const = default;
};

struct PeakLook {
    std::size_t index = 0;
    int number = 2;
    std::optional<std::size_t> owner;
    std::vector<SquareLook> squares;  // from the top square down to the foot
    morvane_kit::TooltipLook tooltip;
    bool operator==(const PeakLook&) const = default;
};

struct DieLook {
    std::uint8_t face = 0;
    bool faded = false;               // the previous turn's last roll
    std::array<bool, 9> pips{};       // a 3 × 3 grid, rows from the top
    bool operator==(const DieLook&) const = default;
};

// What one frame draws.
struct Board {
    float unit = 0;
    float width = 0;
    design::BoardLook look;
    std::vector<PeakLook> peaks;
    std::vector<DieLook> dice;
    bool operator==(const Board&) const = default;
};

// The pips of a face: 1 to 5 as on a die, anything else six.
std::array<bool, 9> pips(std::uint8_t face);

class CrestcountTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_board NOTIFY changed)
    Q_PROPERTY(double unit READ unit NOTIFY changed)
    Q_PROPERTY(double frameWidth READ frame_width NOTIFY changed)
    Q_PROPERTY(QColor frameTop READ frame_top NOTIFY changed)
    Q_PROPERTY(QColor frameBottom READ frame_bottom NOTIFY changed)
    Q_PROPERTY(QColor panel READ panel NOTIFY changed)
    Q_PROPERTY(QColor outline READ outline NOTIFY changed)
    Q_PROPERTY(QColor squareEdge READ square_edge NOTIFY changed)
    Q_PROPERTY(QColor numbers READ numbers NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* peaks READ peaks CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* dice READ dice CONSTANT)
public:
    explicit CrestcountTable(morvane_kit::Context& context,
                             const morvane_kit::Clock& clock = morvane_kit::steady_clock(),
                             morvane_kit::Timers& timers = morvane_kit::qt_timers(), QObject* parent = nullptr);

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
    void leave() override;
    void fit(float width, float height) override;
    std::optional<float> wide() const override;
    protocol::Shown replay(std::optional<protocol::Past> past) override;
    QString caption() const override;
    std::vector<protocol::Turn> turns(const std::vector<protocol::Past>& pasts) const override;
    void recent(const std::vector<protocol::Past>& pasts) override;
    void play_choice(const protocol::Choice& choice) override;
    bool settled() const override;
    std::optional<QString> table_covered() const override;

    // The one way a move leaves the table: only a listed one, and then no other until
    // the next position.
    void send(const Move& move, bool automatic = false);
    // The move the automation would play now: the first roll of the viewer's turn.
    std::optional<Move> wanted() const;
    // The first six listed splits, the ones the buttons offer.
    std::vector<Split> splits() const;
    // A seat's name, "A Player" past the names.
    QString name(protocol::Seat seat) const;

    // A frame of the board: reads the clock and the settings, then draws.
    void render();
    const Board& board() const { return board_; }
    // One animation frame.
    Q_INVOKABLE void frame() { render(); }

    // The state that the board and the tests read.
    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::vector<Move>& legal() const { return legal_; }
    const morvane_kit::since::Since<Camp>& since() const { return since_; }
    const morvane_kit::appear::Appear<Placed>& appear() const { return appear_; }
    bool rolling() const { return task_.has_value(); }
    std::pair<float, float> room() const { return room_; }
    // The view on screen: the replayed step's, else the live one.
    const View* shown_view() const;

    bool has_board() const { return shown_view() != nullptr; }
    double unit() const { return board_.unit; }
    double frame_width() const { return board_.width; }
    QColor frame_top() const;
    QColor frame_bottom() const;
    QColor panel() const;
    QColor outline() const;
    QColor square_edge() const;
    QColor numbers() const;
    bool animating() const { return animating_; }
    morvane_kit::ui::KeyedListModel* peaks() { return &peaks_; }
    morvane_kit::ui::KeyedListModel* dice() { return &dice_; }

private:
    // Draws just before each changed(): bindings read during the emission, before any
    // connection would run.
    void settle() override { render(); }
    bool holds(const Move& move) const;
    template <class Kind>
    const Move* first() const;
    std::optional<protocol::Seat> me() const;
    // Starts the automatic roll's timer when it is wanted and none waits.
    void automate_later();
    void automate();
    Board draw(const View& view) const;
    QString explanation(const View& view, std::size_t peak) const;
    void publish();

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    morvane_kit::Timers& timers_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::optional<Replayed> replayed_;
    std::vector<Move> legal_;
    morvane_kit::since::Since<Camp> since_;
    morvane_kit::appear::Appear<Placed> appear_;
    std::optional<Json> asked_;  // the state the automatic roll went out for
    std::optional<morvane_kit::Timer> task_;
    morvane_kit::Instant now_;
    std::pair<float, float> room_{1088, 686};
    Board board_;
    bool animating_ = false;
    morvane_kit::ui::KeyedListModel peaks_;
    morvane_kit::ui::KeyedListModel dice_;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace crestcount::view
