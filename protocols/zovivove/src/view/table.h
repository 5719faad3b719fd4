#pragma once

// The Spite and Malice table: what the game screen drives through the table handle,
// and what the board view draws. A card is lifted from the hand, the stock's top or a
// discard pile's top and laid on a pile, by two clicks or by a drag; only a move the
// server listed leaves, and then no other until the next position.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <QColor>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/motion/appear.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/carried_drag.h"
#include "morvane-kit/ui/highlight_marks.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "protocols/zovivove/src/lib/records.h"
#include "protocols/zovivove/src/view/board.h"

namespace morvane_kit {
class Context;
}

namespace zovivove::view {

namespace protocol = morvane_kit::protocol;

// What the guide lights: a place a card may be lifted from, or one it may go to.
struct Key {
    enum class Kind : std::uint8_t { From, To };
    Kind kind = Kind::From;
    Spot spot;
    Target to;
    static Key from(const Spot& s) { return {Kind::From, s, {}}; }
    static Key into(const Target& t) { return {Kind::To, {}, t}; }
    bool operator==(const Key&) const = default;
};

// What a drag carries: the spot, and for a hand card its place in the drawn hand,
// which tells two equal cards apart.
struct Lifted {
    Spot spot;
    std::optional<std::size_t> slot;
    bool operator==(const Lifted&) const = default;
};

// A card on a pile, followed for its fade: (0, 0, pile, count) for a building pile's
// top, (1, seat, pile, position) for a discard pile's card.
using CardKey = std::array<std::uint64_t, 4>;

// What the player who moved last laid, as the piles stood after that turn.
struct Laid {
    std::vector<Target> targets;  // most recent first
    Four building;
    std::vector<Four> discards;
    std::uint64_t seat = 0;
    bool operator==(const Laid&) const = default;
};

// The past step on screen while the player looks back.
struct Replayed {
    View view;
    QString caption;
    bool operator==(const Replayed&) const = default;
};

class ZovivoVeTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_board NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(double unit READ unit NOTIFY changed)
    Q_PROPERTY(double gap READ gap NOTIFY changed)
    Q_PROPERTY(double boardWidth READ board_width_now NOTIFY changed)
    Q_PROPERTY(QColor felt READ felt_colour NOTIFY changed)
    Q_PROPERTY(QColor edge READ edge_colour NOTIFY changed)
    Q_PROPERTY(bool seated READ seated NOTIFY changed)
    Q_PROPERTY(QVariantMap drawPile READ draw_pile NOTIFY changed)
    Q_PROPERTY(QVariantMap stock READ stock NOTIFY changed)
    Q_PROPERTY(double handWidth READ hand_width NOTIFY changed)
    // Kept by key across redraws, so that a card's delegate, its drag and its clicks
    // stay on one item: the hand by card, the piles and seats by their names.
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* hand READ hand_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* piles READ piles_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* discards READ discards_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* seats READ seats_model CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Carrier* carrier READ carrier CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* landing READ landing CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* taker READ taker CONSTANT)
public:
    explicit ZovivoVeTable(morvane_kit::Context& context,
                           const morvane_kit::Clock& clock = morvane_kit::steady_clock(), QObject* parent = nullptr);

    // The table protocol.
    protocol::Shown show(protocol::Position position) override;
    QString headline() const override;
    std::optional<protocol::Standings> standings() const override;
    std::vector<protocol::Action> actions() const override;
    void act(std::string_view name) override;
    std::vector<protocol::Tag> tags() const override;
    std::optional<QString> player_detail(protocol::Seat seat) const override;
    std::optional<morvane_kit::MarkLook> player_mark(protocol::Seat seat) const override;
    void fit(float width, float height) override { size_ = {width, height}; }
    std::optional<float> wide() const override;
    protocol::Shown replay(std::optional<protocol::Past> past) override;
    QString caption() const override { return replayed_ ? replayed_->caption : QString(); }
    void recent(const std::vector<protocol::Past>& pasts) override;
    void play_choice(const protocol::Choice& choice) override;
    bool settled() const override;

    // The one way a move leaves: the legal moves empty and nothing stays lifted.
    void send(const Move& move);
    // Looking back without the redraw that replay asks for first.
    protocol::Shown look_back(std::optional<protocol::Past> past);
    // The targets the last mover laid on, most recent first.
    static std::vector<Target> laid_last(const std::vector<protocol::Past>& pasts, std::uint64_t seat);
    // Who laid the card on the target, while the piles still stand as they were left;
    // a seat filter asks only about that seat's piles.
    std::optional<QString> laid_by(std::optional<std::uint64_t> seat, const Target& target) const;
    bool laid_on(std::optional<std::uint64_t> seat, const Target& target) const;
    // The cards on the piles that fade in when new.
    static std::vector<CardKey> placed(const View& view);
    // The player's name at the seat, or "A player".
    QString name(std::uint64_t seat) const;
    // The resignation sentence of the headline.
    std::optional<QString> resigned(const View& view) const;

    // Input. A click on a place: a hand card (its slot), the stock, a pile.
    void click(std::optional<std::size_t> slot, std::optional<Spot> spot, std::optional<Target> target);
    // A drag of the spot starts at a hand slot or elsewhere.
    void lift(const Spot& spot, std::optional<std::size_t> slot);
    // A drop of the spot on a place with that spot (when it lifts) and target.
    void let_go_on(const Spot& dropped, std::optional<Spot> own, std::optional<Target> target);
    // A carry is over and the card still counts as carried: it goes back, unpicked.
    void carry_ended();

    // A frame: reads the clock and the settings, rebuilds the guide and the board.
    void render();
    const Board& board() const { return board_; }

    // The board view.
    Q_INVOKABLE void clickPlace(const QString& name);
    Q_INVOKABLE void frame() { notify(); }

    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::vector<Move>& moves() const { return moves_; }
    const std::optional<Spot>& picked() const { return picked_; }
    const std::optional<Spot>& carried() const { return carried_; }
    const std::optional<std::size_t>& picked_slot() const { return picked_slot_; }
    const std::optional<Laid>& laid() const { return laid_; }
    const morvane_kit::lit::Guide<Key>& guide() const { return guide_; }
    const morvane_kit::appear::Appear<CardKey>& appear() const { return appear_; }
    std::pair<float, float> size() const { return size_; }
    const View* shown_view() const;

    bool has_board() const { return board_.shown; }
    bool animating() const { return animating_; }
    double unit() const { return board_.unit; }
    double gap() const { return board_.gap; }
    double board_width_now() const { return board_.width; }
    QColor felt_colour() const;
    QColor edge_colour() const;
    bool seated() const { return board_.seated; }
    QVariantMap draw_pile() const;
    QVariantMap stock() const;
    double hand_width() const { return board_.hand_width; }
    morvane_kit::ui::KeyedListModel* hand_model() { return &hand_; }
    morvane_kit::ui::KeyedListModel* piles_model() { return &piles_; }
    morvane_kit::ui::KeyedListModel* discards_model() { return &discards_; }
    morvane_kit::ui::KeyedListModel* seats_model() { return &seats_; }
    morvane_kit::drag::Carrier* carrier() const { return carrier_; }
    morvane_kit::drag::Landing* landing() const { return landing_; }
    morvane_kit::drag::Landing* taker() const { return taker_; }

protected:
    // Each redraw draws the board first, so that bindings read the new one.
    void settle() override { render(); }

private:
    bool has(const Move& move) const { return contains(moves_, move); }
    bool mine() const;
    Place place(QString name, std::optional<std::size_t> slot, std::optional<Spot> spot, Card card, float width,
                std::optional<Target> target) const;
    CardLook face_of(Card card, std::optional<std::uint8_t> shown, float w) const;
    StockLook render_stock(const View& view, std::uint64_t seat, float w, bool own) const;
    std::array<DiscardLook, 4> render_discards(const View& view, std::uint64_t seat, float w, float height,
                                               bool own) const;
    PileLook render_pile(const View& view, std::size_t i, float w) const;
    SeatLook render_seat(const View& view, std::uint64_t seat, float w, bool to_move) const;
    void publish();

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<std::size_t> picked_slot_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::optional<Replayed> replayed_;
    morvane_kit::lit::Guide<Key> guide_;
    morvane_kit::appear::Appear<CardKey> appear_;
    std::vector<Move> moves_;
    std::optional<Laid> laid_;
    morvane_kit::Instant now_;
    std::optional<Spot> picked_;
    std::optional<Spot> carried_;
    std::pair<float, float> size_{1088, 686};
    std::uint32_t felt_ = 0;
    Board board_;
    bool animating_ = false;
    morvane_kit::ui::KeyedListModel hand_;
    morvane_kit::ui::KeyedListModel piles_;
    morvane_kit::ui::KeyedListModel discards_;
    morvane_kit::ui::KeyedListModel seats_;
    morvane_kit::drag::Carrier* carrier_ = nullptr;
    morvane_kit::drag::Landing* landing_ = nullptr;
    morvane_kit::drag::Landing* taker_ = nullptr;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace zovivove::view

Q_DECLARE_METATYPE(zovivove::view::Lifted)
