#pragma once

// The Klondike table: what the game screen drives through the table handle, and what
// the board view draws. It offers only the server's legal moves and lets at most one
// leave per position; it picks up runs of cards, drops them on piles, answers clicks,
// and glides cards from one shown view to the next on its injected clock.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QColor>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "cards/motion.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/carried_drag.h"
#include "morvane-kit/ui/highlight_marks.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "protocols/klondike/src/lib/records.h"
#include "protocols/klondike/src/view/board.h"

namespace morvane_kit {
class Context;
}

namespace klondike::view {

namespace protocol = morvane_kit::protocol;

using Key = std::pair<Pile, std::size_t>;  // a pile and a card's depth in it, 1 for the top

// The name of a pile in the replay lines: "column 3", "the ♥︎ foundation", "the waste".
QString pile_name(const Pile& pile);

class KlondikeTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_board NOTIFY changed)
    Q_PROPERTY(double cardWidth READ card NOTIFY changed)
    Q_PROPERTY(double boardWidth READ board_width NOTIFY changed)
    Q_PROPERTY(double boardHeight READ board_height NOTIFY changed)
    Q_PROPERTY(QColor felt READ felt_colour NOTIFY changed)
    Q_PROPERTY(QColor rim READ rim_colour NOTIFY changed)
    Q_PROPERTY(QVariantMap stock READ stock NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* cards READ cards_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* zones READ zones_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* flights READ flights_model CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Carrier* carrier READ carrier CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* landing READ landing CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* anywhere READ anywhere CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Follower* follower READ follower CONSTANT)
public:
    explicit KlondikeTable(morvane_kit::Context& context,
                           const morvane_kit::Clock& clock = morvane_kit::steady_clock(), QObject* parent = nullptr);

    // The table protocol.
    protocol::Shown show(protocol::Position position) override;
    QString headline() const override;
    std::optional<QString> result() const override;
    std::vector<protocol::Action> actions() const override;
    void act(std::string_view name) override;
    std::optional<protocol::Ask> ask(std::string_view) const override { return std::nullopt; }
    std::vector<protocol::Tag> tags() const override;
    void fit(float width, float height) override;
    std::optional<float> wide() const override;
    protocol::Shown replay(std::optional<protocol::Past> past) override;
    QString caption() const override;
    void recent(const std::vector<protocol::Past>&) override {}
    void play_choice(const protocol::Choice& choice) override;
    void stage(std::string_view text) override;
    bool settled() const override;

    // The one way a move leaves the table: only a legal one, and then no other until
    // the next position.
    void send(const Move& move);

    // Input. A drag of the run starts, grabbed at that offset inside its first card.
    void lift(const DragRun& run, QPointF grab);
    // The run let go on a pile, or anywhere else; the pointer as last followed.
    void drop_run(const DragRun& run, const Pile& pile);
    void drop_anywhere(const DragRun& run);
    // Where the pointer is during a carry, in window pixels.
    void point(QPointF at) { pointer_ = {float(at.x()), float(at.y())}; }
    // A click on a drag handle; taps 2 or more for a double click.
    void click(int handle, int taps);
    // A click on the stock.
    void draw();
    // The cards glide from these places to their places in the view on screen.
    void glide_back(const std::vector<Placement>& from, Instant now);

    // A frame: reads the clock and the settings, then draws the board.
    void render();
    const Board& board() const { return board_; }

    // The board view.
    Q_INVOKABLE void frame() { render(); }
    Q_INVOKABLE void press(int handle, int taps) { click(handle, taps); }
    Q_INVOKABLE void pressStock() { draw(); }
    // The top-left of the card area in window pixels, whenever the board moves.
    Q_INVOKABLE void setOrigin(double x, double y) { origin_ = {float(x), float(y)}; }
    // The run a drag handle carries now; null for a number with none.
    Q_INVOKABLE QVariant run(int handle) const;

    // The state that the board and the tests read.
    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::optional<View>& replayed() const { return replayed_; }
    const std::optional<Move>& replayed_move() const { return replayed_move_; }
    const std::vector<Move>& legal() const { return legal_; }
    const std::vector<Pile>& targets() const { return targets_; }
    const Motion& motion() const { return motion_; }
    const std::vector<Card>& flying() const { return flying_; }
    const morvane_kit::lit::Guide<Key>& guide() const { return guide_; }
    const std::optional<Dropped>& dropped() const { return dropped_; }
    const std::optional<Key>& held() const { return held_; }
    std::pair<float, float> origin() const { return origin_; }
    std::pair<float, float> size() const { return size_; }
    std::pair<float, float> grab() const { return grab_; }
    std::uint32_t felt() const { return felt_; }
    // The view on screen: the replayed step's, else the live one.
    const View* shown_view() const;
    // The destinations of a run of n cards from a pile, in the order of the legal moves.
    std::vector<Pile> destinations(const Pile& from, std::size_t n) const;

    bool has_board() const { return board_.shown; }
    double card() const { return board_.card; }
    double board_width() const { return board_.width; }
    double board_height() const { return board_.height; }
    QColor felt_colour() const;
    QColor rim_colour() const;
    QVariantMap stock() const;
    bool animating() const { return animating_; }
    morvane_kit::ui::KeyedListModel* cards_model() { return &cards_; }
    morvane_kit::ui::KeyedListModel* zones_model() { return &zones_; }
    morvane_kit::ui::KeyedListModel* flights_model() { return &flights_; }
    morvane_kit::drag::Carrier* carrier() const { return carrier_; }
    morvane_kit::drag::Landing* landing() const { return landing_; }
    morvane_kit::drag::Landing* anywhere() const { return anywhere_; }
    morvane_kit::drag::Follower* follower() const { return follower_; }

private:
    // Draws just before each changed(): bindings read during the emission, before any
    // connection would run.
    void settle() override { render(); }
    bool over() const { return position_ && position_->over; }
    bool won() const;
    bool moving() const;

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::optional<View> replayed_;
    std::optional<Move> replayed_move_;
    std::vector<Move> legal_;
    std::vector<Pile> targets_;
    Motion motion_;
    std::vector<Card> flying_;
    morvane_kit::lit::Guide<Key> guide_;
    std::optional<Dropped> dropped_;
    std::optional<Key> held_;
    std::pair<float, float> origin_{0, 0};
    std::pair<float, float> size_{1088, 686};
    std::pair<float, float> grab_{0, 0};
    std::pair<float, float> pointer_{0, 0};
    std::uint32_t felt_ = 0;
    Board board_;
    bool animating_ = false;
    morvane_kit::ui::KeyedListModel cards_;
    morvane_kit::ui::KeyedListModel zones_;
    morvane_kit::ui::KeyedListModel flights_;
    morvane_kit::drag::Carrier* carrier_ = nullptr;
    morvane_kit::drag::Landing* landing_ = nullptr;
    morvane_kit::drag::Landing* anywhere_ = nullptr;
    morvane_kit::drag::Follower* follower_ = nullptr;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace klondike::view
