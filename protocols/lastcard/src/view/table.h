#pragma once

// The Last Card table: what the game screen drives through the table handle. It keeps
// the viewer's legal moves and the cards lifted for the next play, and lets no move
// out that the server did not list; after one leaves, nothing else does until the
// next position.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QColor>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/carried_drag.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "protocols/lastcard/src/lib/rules.h"
#include "protocols/lastcard/src/view/board.h"
#include "protocols/lastcard/src/view/described.h"

namespace morvane_kit {
class Context;
}

namespace lastcard::view {

namespace protocol = morvane_kit::protocol;

// The past step on screen while the game screen replays.
struct Replayed {
    View view;
    QString text;  // the step's last play in words
};

class LastCardTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_board NOTIFY changed)
    Q_PROPERTY(double panelWidth READ panel NOTIFY changed)
    Q_PROPERTY(double cardWidth READ card NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor edge READ edge NOTIFY changed)
    Q_PROPERTY(QVariantList row READ row_list NOTIFY changed)
    Q_PROPERTY(QVariantMap piles READ pile_map NOTIFY changed)
    Q_PROPERTY(bool handShown READ hand_shown NOTIFY changed)
    Q_PROPERTY(QVariantMap hand READ hand_map NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* handCards READ hand_cards CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Carrier* carrier READ carrier CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* discard READ discard CONSTANT)
public:
    explicit LastCardTable(morvane_kit::Context& context,
                           const morvane_kit::Clock& clock = morvane_kit::steady_clock(), QObject* parent = nullptr);

    // The table protocol.
    protocol::Shown show(protocol::Position position) override;
    protocol::Shown replay(std::optional<protocol::Past> past) override;
    QString headline() const override;
    std::vector<protocol::Action> actions() const override;
    void act(std::string_view name) override;
    std::vector<protocol::Tag> tags() const override;
    std::optional<protocol::Standings> standings() const override;
    std::optional<QString> player_detail(protocol::Seat seat) const override;
    void fit(float width, float height) override;
    std::optional<float> wide() const override;
    QString caption() const override;
    void recent(const std::vector<protocol::Past>& pasts) override;
    // Through the legal check, as every move that leaves the table.
    void play_choice(const protocol::Choice& choice) override;

    // A click on a hand card; `clicks` 2 or more for the later clicks of a double click.
    void lift(std::uint32_t card, int clicks = 1);
    // A drag that started on `card` ended on the discard pile.
    void dropped(std::uint32_t card);
    // The listed move an action, pile or swatch name stands for.
    std::optional<Move> chosen(std::string_view name) const;
    // The one way a move leaves the table: only a listed one, and then no other until
    // the next position.
    void send(const Move& move);

    std::vector<Card> lifted_cards() const;
    std::optional<Card> lifted_card() const;
    bool joins(std::uint32_t card) const;
    bool more() const;
    // Hand cards that can take part in a play now.
    Ids open_cards() const;
    bool grows(const Ids& set) const;
    // The colours the wild may name, in colour order.
    std::vector<Colour> named(const Card& wild) const;

    // Input from the board: a click on a hand card with its click count, on the draw
    // pile, on the discard pile, on a swatch by its colour's name.
    Q_INVOKABLE void clickCard(int id, int count);
    Q_INVOKABLE void clickDraw();
    Q_INVOKABLE void clickDiscard();
    Q_INVOKABLE void nameColour(const QString& colour);

    // A drawing: reads the settings, writes the palette, lays out the table.
    void render();
    const Board& board() const { return board_; }
    const design::Palette& palette() const { return palette_; }

    // The seat's name in the position, else "A player".
    std::string name(std::uint64_t seat) const;
    // The house rule that lets cards of one number go down together.
    bool several() const;

    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::vector<Move>& moves() const { return moves_; }
    const Ids& lifted() const { return lifted_; }
    const std::vector<Played>& missed_cards() const { return missed_; }
    bool drop_more() const { return drop_more_; }
    bool not_together() const { return not_together_; }
    std::pair<float, float> size() const { return size_; }
    // The view on screen: the replayed step's, else the live one.
    const View* shown_view() const;

    bool has_board() const { return board_.shown; }
    double panel() const { return board_.panel; }
    double card() const { return board_.card; }
    QColor surface() const;
    QColor edge() const;
    QVariantList row_list() const;
    QVariantMap pile_map() const;
    bool hand_shown() const { return board_.hand.has_value(); }
    QVariantMap hand_map() const;
    QString discard_label() const;
    morvane_kit::ui::KeyedListModel* hand_cards() { return &hand_cards_; }
    morvane_kit::drag::Carrier* carrier() const { return carrier_; }
    morvane_kit::drag::Landing* discard() const { return discard_; }

protected:
    // Drawn just before each change reaches the view, so bindings read this frame.
    void settle() override { render(); }

private:
    std::vector<RowEntry> seat_row(const View& shown, float c) const;
    SeatLook seat_look(const View& shown, std::uint64_t seat, float c) const;
    Piles piles(const View& shown, float c) const;
    HandLook hand_look(const View& shown, float usable, float c) const;

    // The live view's seat, when it is one (not negative).
    std::optional<std::uint64_t> own_seat() const;
    bool my_turn() const;
    const Card* in_hand(std::uint32_t id) const;
    QString turn_text() const;

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::optional<Replayed> replayed_;
    std::vector<Move> moves_;
    Ids lifted_;
    std::optional<std::uint32_t> last_lift_;
    std::vector<Played> missed_;
    std::pair<float, float> size_{720, 520};
    bool drop_more_ = false;
    bool not_together_ = false;
    design::Palette palette_ = design::CLASSIC;
    Board board_;
    morvane_kit::ui::KeyedListModel hand_cards_;
    morvane_kit::drag::Carrier* carrier_ = nullptr;
    morvane_kit::drag::Landing* discard_ = nullptr;
};

// What travels with a drag that starts on `card`.
Ids dragged(const Ids& lifted, std::uint32_t card, const std::vector<Move>& moves);

// The lifted cards after a single click on `card`.
Ids pick(const Ids& lifted, std::uint32_t card, const std::vector<Move>& moves);

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace lastcard::view
