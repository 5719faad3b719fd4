#pragma once

// The Sjuan table: what the game screen drives through the table handle, and what the
// board view draws. It keeps the viewer's legal moves and the lifted card; a move
// leaves only when it is listed, and then no other until the next position.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <QColor>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/marks/since.h"
#include "morvane-kit/motion/appear.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/carried_drag.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "protocols/sjuan/src/lib/records.h"
#include "protocols/sjuan/src/view/board.h"

namespace morvane_kit {
class Context;
}

namespace sjuan::view {

namespace protocol = morvane_kit::protocol;

// The past step on screen while the player looks back.
struct Replayed {
    View view;
    QString caption;  // empty when there is nothing to say
    bool operator==(const Replayed&) const = default;
};

class SjuanTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_board NOTIFY changed)
    Q_PROPERTY(double contentWidth READ content NOTIFY changed)
    Q_PROPERTY(double cardWidth READ card NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor edge READ edge NOTIFY changed)
    Q_PROPERTY(QVariantList others READ others_list NOTIFY changed)
    Q_PROPERTY(QVariantList columns READ column_list NOTIFY changed)
    Q_PROPERTY(bool handDrawn READ hand_drawn NOTIFY changed)
    Q_PROPERTY(cards::trick::SeatLabel ownLabel READ own_label NOTIFY changed)
    Q_PROPERTY(QString ownNote READ own_note NOTIFY changed)
    Q_PROPERTY(cards::trick::HandLook hand READ hand NOTIFY changed)
    Q_PROPERTY(QString leftCaption READ left_caption NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* handCards READ hand_cards CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Carrier* carrier READ carrier CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* landing READ landing CONSTANT)
public:
    explicit SjuanTable(morvane_kit::Context& context, const morvane_kit::Clock& clock = morvane_kit::steady_clock(),
                        QObject* parent = nullptr);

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

    // A click on a card of the hand; count 2 is a double click, and a drop on the board.
    void click(const Card& card, int count);
    // A left press on the felt: the lifted card goes down.
    Q_INVOKABLE void press();
    // A click on the card at this place of the drawn hand.
    Q_INVOKABLE void clickAt(int index, int count);
    Q_INVOKABLE void frame() { notify(); }

    // Look-back without the redraw `replay` asks for first.
    protocol::Shown look_back(std::optional<protocol::Past> past);
    // The line under a seat's name while a gift is pending.
    std::optional<QString> gift_note(const View& record, std::uint64_t seat) const;
    QString name(std::uint64_t seat) const;
    // The top cards of the piles that are present and not closed, suit by suit.
    static std::vector<Card> placed(const View& record);
    // The other seats, from the one after the viewer's.
    static std::vector<std::uint64_t> others(const View& record);

    // A drawing: reads the clock and the settings, then lays out the table.
    void render();
    const Board& board() const { return board_; }

    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::vector<Move>& moves() const { return moves_; }
    const std::optional<Card>& lifted() const { return lifted_; }
    const morvane_kit::since::Since<Card>& since() const { return since_; }
    const morvane_kit::appear::Appear<Card>& appear() const { return appear_; }
    std::pair<float, float> size() const { return size_; }
    const View* shown_view() const;

    bool has_board() const { return board_.shown; }
    double content() const { return board_.width; }
    double card() const { return board_.card; }
    QColor surface() const { return morvane_kit::color(board_.surface); }
    QColor edge() const { return morvane_kit::color(board_.edge); }
    QVariantList others_list() const;
    QVariantList column_list() const;
    bool hand_drawn() const { return board_.hand_drawn; }
    cards::trick::SeatLabel own_label() const { return board_.own; }
    QString own_note() const { return board_.own_note.value_or(QString()); }
    cards::trick::HandLook hand() const { return board_.hand; }
    QString left_caption() const { return board_.left.value_or(QString()); }
    bool animating() const { return animating_; }
    morvane_kit::ui::KeyedListModel* hand_cards() { return &hand_cards_; }
    morvane_kit::drag::Carrier* carrier() const { return carrier_; }
    morvane_kit::drag::Landing* landing() const { return landing_; }

protected:
    // Drawn just before each change reaches the view: bindings are told of a change
    // before any connection to it runs, so they would read the frame before.
    void settle() override { render(); }

private:
    void send(const Move& move);
    bool has(const Move& move) const { return holds(moves_, move); }
    ColumnLook column(const View& record, Suit suit, cards::Design back, float w) const;
    PlaceLook place(const View& record, const std::optional<Pile>& pile, PlaceLook empty, cards::Design back,
                    float w) const;
    cards::trick::SeatLabel label(const View& record, std::uint64_t seat, const std::optional<QString>& note,
                                  bool to_play) const;

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::vector<Move> moves_;
    std::optional<Replayed> replayed_;
    morvane_kit::since::Since<Card> since_;
    morvane_kit::appear::Appear<Card> appear_;
    morvane_kit::Instant now_;
    std::pair<float, float> size_{1088, 686};
    std::optional<Card> lifted_;
    Board board_;
    bool animating_ = false;
    morvane_kit::ui::KeyedListModel hand_cards_;
    morvane_kit::drag::Carrier* carrier_ = nullptr;
    morvane_kit::drag::Landing* landing_ = nullptr;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace sjuan::view
