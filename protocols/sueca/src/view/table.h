#pragma once

// The Sueca table: what the game screen drives through the table handle, and what the
// board view draws. It keeps the position's legal moves and lets a move out only when
// it is one of them, once per position; the server judges everything else.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "cards/card.h"
#include "cards/finished.h"
#include "cards/pieces.h"
#include "morvane-kit/marks/since.h"
#include "morvane-kit/motion/appear.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/carried_drag.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "protocols/sueca/src/lib/records.h"
#include "protocols/sueca/src/view/sheet.h"

namespace morvane_kit {
class Context;
}

namespace sueca::view {

namespace protocol = morvane_kit::protocol;
using cards::Card;
using cards::trick::Side;

// The past step on screen while the game screen replays.
struct Replayed {
    View view;
    QString caption;
    std::optional<Card> card;  // the card the step played
    bool operator==(const Replayed&) const = default;
};

// One seat other than the viewer's, as the board draws it.
struct SeatDrawing {
    Seat seat = 0;
    Side place = Side::Top;
    cards::trick::SeatLabel label;
    bool dead = false;             // the dead hand, face up
    cards::trick::HandLook hand;   // the dead hand's cards
    std::uint64_t count = 0;       // face-down cards
    float room = 0;
};

// What one frame of the table shows; sizes in pixels.
struct Drawing {
    bool shown = false;
    float width = 0;  // the felt panel
    float card = 0;   // the viewer's card width
    float side = 0;   // the score and last-trick columns
    std::uint32_t felt = 0;
    std::uint32_t edge = 0;
    int back = 0;  // the card back's design
    cards::trick::TrumpSign trump;
    Sheet sheet;
    std::optional<cards::trick::Taken> last;
    cards::trick::TrickLook trick;
    std::vector<bool> flagged;  // per trick card: the winner's or the replayed card
    SeatDrawing top, left, right;
    cards::trick::SeatLabel own;
    cards::trick::HandLook hand;
};

class SuecaTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_view NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(double panelWidth READ panel_width NOTIFY changed)
    Q_PROPERTY(double cardWidth READ card_width NOTIFY changed)
    Q_PROPERTY(double sideWidth READ side_column NOTIFY changed)
    Q_PROPERTY(QColor felt READ felt NOTIFY changed)
    Q_PROPERTY(QColor edge READ edge NOTIFY changed)
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(int back READ back NOTIFY changed)
    Q_PROPERTY(QVariant trump READ trump NOTIFY changed)
    Q_PROPERTY(QVariantMap sheet READ sheet NOTIFY changed)
    Q_PROPERTY(bool hasLast READ has_last NOTIFY changed)
    Q_PROPERTY(QVariant last READ last NOTIFY changed)
    Q_PROPERTY(QVariant trick READ trick NOTIFY changed)
    Q_PROPERTY(QVariantMap top READ top NOTIFY changed)
    Q_PROPERTY(QVariantMap left READ left NOTIFY changed)
    Q_PROPERTY(QVariantMap right READ right NOTIFY changed)
    Q_PROPERTY(QVariant ownLabel READ own_label NOTIFY changed)
    Q_PROPERTY(QVariant hand READ hand NOTIFY changed)
    Q_PROPERTY(QVariantList handCards READ hand_cards NOTIFY changed)
    // The same cards kept by card across redraws, so that a double click stays on one
    // delegate; the dead hand likewise.
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* handModel READ hand_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* deadModel READ dead_model CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Carrier* carrier READ carrier CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* middle READ middle CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* trickBox READ trick_box CONSTANT)
public:
    explicit SuecaTable(morvane_kit::Context& context,
                        const morvane_kit::Clock& clock = morvane_kit::steady_clock(), QObject* parent = nullptr);

    // The table protocol.
    protocol::Shown show(protocol::Position position) override;
    QString headline() const override;
    std::optional<protocol::Standings> standings() const override;
    std::vector<protocol::Action> actions() const override;
    void act(std::string_view name) override;
    std::optional<protocol::Ask> ask(std::string_view name) const override;
    std::vector<protocol::Tag> tags() const override;
    std::optional<QString> player_detail(protocol::Seat player) const override;
    std::optional<morvane_kit::MarkLook> player_mark(protocol::Seat player) const override;
    void fit(float width, float height) override;
    std::optional<float> wide() const override;
    protocol::Shown replay(std::optional<protocol::Past> past) override;
    QString caption() const override;
    void recent(const std::vector<protocol::Past>& pasts) override;
    void play_choice(const protocol::Choice& choice) override;
    bool key(const protocol::KeyStroke& stroke) override;
    bool settled() const override;

    // A click on a card of the viewer's hand (no seat) or of the dead hand (its seat);
    // count 2 or more plays a usable card.
    void click(const Card& card, std::optional<Seat> seat, int count);
    // Sends the move and empties the legal moves.
    void send(const Move& move);
    // A left press on the felt: puts a finished trick away and lowers the lifted card.
    void press_felt();

    // The name of the player at a seat (the holder's for the dead seat).
    QString player_name(std::optional<Seat> dead, Seat seat) const;
    // A seat's name in headlines and standings: the dead seat is the dead hand's term.
    QString name(const View& view, Seat seat) const;
    cards::trick::SeatLabel label(const View& view, Seat seat, float width) const;
    // The trick's cards, then the last trick's.
    static std::vector<Card> placed(const View& view);

    // A frame: reads the clock and the settings and draws.
    void render();
    const Drawing& drawing() const { return drawing_; }

    // The board view.
    Q_INVOKABLE void clickHand(int index, int count);
    Q_INVOKABLE void clickDead(int index, int count);
    Q_INVOKABLE void pressFelt() { press_felt(); }
    Q_INVOKABLE void frame() { render(); }
    // The card of the viewer's hand at a drawn position, as a drag carries it.
    Q_INVOKABLE QVariant handCard(int index) const;

    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::vector<Move>& moves() const { return moves_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::optional<Card>& lifted() const { return lifted_; }
    const cards::finished::Finished& finished() const { return finished_; }
    const morvane_kit::since::Since<Card>& since() const { return since_; }
    const View* shown_view() const;

    bool has_view() const { return shown_view() != nullptr; }
    bool animating() const { return animating_; }
    double panel_width() const { return drawing_.width; }
    double card_width() const { return drawing_.card; }
    double side_column() const { return drawing_.side; }
    QColor felt() const;
    QColor edge() const;
    QColor ink() const;
    int back() const { return drawing_.back; }
    QVariant trump() const { return QVariant::fromValue(drawing_.trump); }
    QVariantMap sheet() const;
    bool has_last() const { return drawing_.last.has_value(); }
    QVariant last() const { return drawing_.last ? QVariant::fromValue(*drawing_.last) : QVariant(); }
    QVariant trick() const { return QVariant::fromValue(drawing_.trick); }
    QVariantMap top() const { return seat_map(drawing_.top); }
    QVariantMap left() const { return seat_map(drawing_.left); }
    QVariantMap right() const { return seat_map(drawing_.right); }
    QVariant own_label() const { return QVariant::fromValue(drawing_.own); }
    QVariant hand() const { return QVariant::fromValue(drawing_.hand); }
    QVariantList hand_cards() const { return drawing_.hand.card_list(); }
    morvane_kit::ui::KeyedListModel* hand_model() { return &hand_model_; }
    morvane_kit::ui::KeyedListModel* dead_model() { return &dead_model_; }
    morvane_kit::drag::Carrier* carrier() const { return carrier_; }
    morvane_kit::drag::Landing* middle() const { return middle_; }
    morvane_kit::drag::Landing* trick_box() const { return trick_box_; }

private:
    // Draws just before each changed(): bindings read during the emission, before any
    // connection would run.
    void settle() override { render(); }
    bool usable(const Card& card, std::optional<Seat> seat) const;
    bool viewer_to_play(const View& view) const;
    std::vector<Seat> winners(const View& view, std::uint64_t side) const;
    QString counting(std::string_view key, std::uint32_t count) const;
    SeatDrawing render_other(const View& view, Seat seat, float c, float room) const;
    static QVariantMap seat_map(const SeatDrawing& seat);

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::vector<Move> moves_;
    std::optional<Replayed> replayed_;
    cards::finished::Finished finished_;
    morvane_kit::since::Since<Card> since_;
    morvane_kit::appear::Appear<Card> appear_;
    morvane_kit::Instant now_;
    std::pair<float, float> size_{1088, 686};
    std::optional<Card> lifted_;
    Drawing drawing_;
    std::vector<Card> hand_order_;  // the viewer's hand as drawn
    std::vector<Card> dead_order_;  // the dead hand as drawn
    bool animating_ = false;
    morvane_kit::ui::KeyedListModel hand_model_;
    morvane_kit::ui::KeyedListModel dead_model_;
    morvane_kit::drag::Carrier* carrier_ = nullptr;
    morvane_kit::drag::Landing* middle_ = nullptr;
    morvane_kit::drag::Landing* trick_box_ = nullptr;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace sueca::view
