#pragma once

// The backgammon table: what the game screen drives through the table handle, and
// what the board view draws. It holds no rules: the player builds a turn from the
// server's legal plays one checker at a time (`picked`), and only a move equal to a
// listed one leaves, once per position. The checkers glide between their spots, the
// other player's turn in progress shows as ghosts, and it can roll and play a forced
// move by itself when the player has asked for that.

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
#include "morvane-kit/motion/glide.h"
#include "morvane-kit/motion/timers.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/carried_drag.h"
#include "morvane-kit/ui/highlight_marks.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane-kit/ui/painted.h"
#include "protocols/backgammon/src/lib/records.h"
#include "protocols/backgammon/src/lib/rules.h"
#include "protocols/backgammon/src/settings/design.h"
#include "protocols/backgammon/src/view/board.h"
#include "protocols/backgammon/src/view/layout.h"

namespace morvane_kit {
class Context;
}

namespace backgammon::view {

namespace protocol = morvane_kit::protocol;

using Checkers = morvane_kit::glide::Glide<morvane_kit::glide::Placed<Color>>;

// What a drag carries: the checker's size, the place it left and its colour.
struct DragChecker {
    Q_GADGET
    Q_PROPERTY(float size MEMBER size)
    Q_PROPERTY(int from READ from_place)
    Q_PROPERTY(bool dark READ dark)
public:
    float size = 0;
    std::uint8_t from = 0;
    Color colour = Color::White;
    int from_place() const { return from; }
    bool dark() const { return colour == Color::Black; }
    bool operator==(const DragChecker&) const = default;
};

// The past step on screen while the game screen replays.
struct Replayed {
    Board board;
    QString mover;                   // the name, else "Unknown"
    std::vector<std::string> names;  // by seat, as the step gives them
    std::optional<Move> move;        // none when the step's move does not read
    std::optional<Color> mover_colour;
    std::optional<Color> viewer_colour;
    bool operator==(const Replayed&) const = default;
};

class BoardPainting;

class BackgammonTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_board NOTIFY changed)
    Q_PROPERTY(QVariantMap look READ look NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(QStringList resultLines READ result_list NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* points READ points CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* checkers READ checkers CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* dice READ dice CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* labels READ labels CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* places READ places CONSTANT)
    Q_PROPERTY(morvane_kit::ui::Painting* triangles READ triangles CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Carrier* carrier READ carrier CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* landing READ landing CONSTANT)
public:
    explicit BackgammonTable(morvane_kit::Context& context,
                             const morvane_kit::Clock& clock = morvane_kit::steady_clock(),
                             morvane_kit::Timers& timers = morvane_kit::qt_timers(), QObject* parent = nullptr);
    ~BackgammonTable() override;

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
    std::optional<QString> start_caption() const override;
    void recent(const std::vector<protocol::Past>& pasts) override;
    std::optional<Json> shared() const override;
    void watch(std::optional<protocol::Seat> seat, std::optional<Json> value) override;
    bool key(const protocol::KeyStroke& stroke) override;
    std::vector<protocol::Choice> described_moves() const override;
    void light(const protocol::Choice* choice) override;
    void play_choice(const protocol::Choice& choice) override;
    std::optional<std::string_view> shortcut(std::string_view name) const override;

    // Who sits where.
    bool plays() const { return position_ && position_->me.has_value(); }
    std::optional<Color> viewer() const;
    // The viewer plays, no step is replayed and the position says it is their turn.
    bool to_act() const;

    // The board on screen: the replayed step's, else the position's with the picks.
    std::optional<Board> shown_board() const;
    // Where a checker at the place may go now, with the chains that take it there.
    std::vector<Destination> destinations(std::uint8_t from) const;
    // The places a checker may be picked from, and where the selected one may go.
    morvane_kit::lit::Guide<std::uint8_t> clicking() const;
    // The highlighted destinations of this moment.
    std::vector<std::uint8_t> targets() const;
    // Whether the picks make up a whole legal play.
    bool complete() const;

    // Input: a click on a place (a point, 0 the bar, 25 the tray column), a drag
    // starting from a place, a drop, a drag let go over nothing.
    void click_point(std::uint8_t place);
    void lift(std::uint8_t from);
    void drop_checker(std::uint8_t from, std::uint8_t to);
    void let_go();

    // The one way a move leaves the table: only a listed one, and then no other until
    // the next position.
    void send(const Move& move, bool automatic = false);

    // The move the automation would make now.
    std::optional<Move> wanted() const;
    bool automation_pending() const { return automation_.has_value(); }

    // The round result lines now, and putting them away (true when there were some).
    std::vector<QString> result_lines() const;
    bool put_result_away();

    // What another player's turn in progress left from and arrived on at the place.
    std::pair<std::uint32_t, std::uint32_t> watched_at(Color colour, std::uint8_t place) const;
    // The ghosts of a place for the colour: arrived, then left, at most `room`.
    Ghosts ghosts(std::uint8_t place, Color colour, std::uint32_t room) const;

    // Every checker of the board at its spot; empty before the first layout.
    morvane_kit::glide::Layout<Color> placed(const Board& board) const;
    Layout layout() const;
    bool measured() const { return measured_; }
    std::optional<morvane_kit::glide::At> spot_at(const Place& place, std::size_t slot) const;

    // A frame: reads the clock and the settings, plays what waited for the layout,
    // then draws.
    void render();
    const Drawing& drawing() const { return drawing_; }

    // The board view.
    Q_INVOKABLE void press(int place) { click_point(static_cast<std::uint8_t>(std::clamp(place, 0, 255))); }
    Q_INVOKABLE void pressResult();
    Q_INVOKABLE bool escape() { return key(protocol::KeyStroke{"escape"}); }
    // A button of the game screen, pressed.
    Q_INVOKABLE void perform(const QString& name) { act(name.toStdString()); }
    Q_INVOKABLE QVariant checker(int from) const;
    Q_INVOKABLE void frame() { render(); }

    // The state that the board and the tests read.
    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<Board>& board() const { return board_; }
    const std::vector<Move>& legal() const { return legal_; }
    const Play& picked() const { return picked_; }
    const std::optional<Play>& lit() const { return lit_; }
    const std::optional<std::uint8_t>& selected() const { return selected_; }
    const std::optional<std::uint8_t>& dragging() const { return dragging_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::optional<std::pair<Color, Counted>>& last_play() const { return last_play_; }
    const std::optional<std::pair<Color, Play>>& watched() const { return watched_; }
    const morvane_kit::since::Since<std::uint8_t>& landed_marks() const { return landed_; }
    const std::optional<std::vector<QString>>& put_away() const { return put_away_; }
    const std::optional<Json>& automated() const { return automated_; }
    const Checkers& glide() const { return glide_; }
    const std::vector<std::pair<Board, Board>>& pending() const { return pending_; }
    float scale() const { return scale_; }
    morvane_kit::Instant now() const { return now_; }
    bool flipped() const { return flipped_; }
    bool highlight() const { return highlight_; }
    const design::Theme& theme() const { return theme_; }
    const design::Colours& design() const { return design_; }

    bool has_board() const { return shown_board().has_value(); }
    QVariantMap look() const;
    bool animating() const { return animating_; }
    QStringList result_list() const;
    morvane_kit::ui::KeyedListModel* points() { return &points_; }
    morvane_kit::ui::KeyedListModel* checkers() { return &checkers_; }
    morvane_kit::ui::KeyedListModel* dice() { return &dice_; }
    morvane_kit::ui::KeyedListModel* labels() { return &labels_; }
    morvane_kit::ui::KeyedListModel* places() { return &places_; }
    morvane_kit::ui::Painting* triangles() const;
    morvane_kit::drag::Carrier* carrier() const { return carrier_; }
    morvane_kit::drag::Landing* landing() const { return landing_; }

private:
    // Draws just before each changed(): bindings read during the emission, before any
    // connection would run.
    void settle() override { render(); }
    std::vector<Play> legal_plays() const;
    // Starts the glide from the board shown before to the one shown now.
    void animate(const std::optional<Board>& previous);
    void glide_between(const Board& from, const Board& to, morvane_kit::Instant now);
    // Starts the automation's timer when it has something to do and none waits.
    void automate_later();
    void automate();
    bool same_position(const protocol::Position& position) const;
    void read_settings();
    void publish();

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    morvane_kit::Timers& timers_;
    std::optional<protocol::Position> position_;
    morvane_kit::since::Since<std::uint8_t> landed_;
    std::vector<Move> legal_;
    Play picked_;
    Checkers glide_;
    std::vector<std::pair<Board, Board>> pending_;
    std::optional<Board> board_;
    std::optional<Play> lit_;
    std::optional<std::vector<QString>> put_away_;
    std::optional<Replayed> replayed_;
    std::optional<std::pair<Color, Counted>> last_play_;
    std::optional<std::pair<Color, Play>> watched_;
    std::optional<Json> automated_;
    std::optional<morvane_kit::Timer> automation_;
    morvane_kit::Instant now_;
    float scale_ = 1.0f;
    bool measured_ = false;
    std::optional<std::uint8_t> dragging_;
    std::optional<std::uint8_t> selected_;
    bool flipped_ = false;
    bool highlight_ = true;
    design::Theme theme_;
    design::Colours design_;
    bool animating_ = false;
    Drawing drawing_;
    morvane_kit::ui::KeyedListModel points_;
    morvane_kit::ui::KeyedListModel checkers_;
    morvane_kit::ui::KeyedListModel dice_;
    morvane_kit::ui::KeyedListModel labels_;
    morvane_kit::ui::KeyedListModel places_;
    BoardPainting* triangles_ = nullptr;
    morvane_kit::drag::Carrier* carrier_ = nullptr;
    morvane_kit::drag::Landing* landing_ = nullptr;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace backgammon::view

Q_DECLARE_METATYPE(backgammon::view::DragChecker)
