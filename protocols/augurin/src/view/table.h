#pragma once

// The Augurin table: what the game screen drives through the table handle, and what
// the board view draws. It keeps the position's legal moves and lets a move out only
// when it is one of them, once per position; the server judges everything else.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "cards/finished.h"
#include "cards/pieces.h"
#include "morvane-kit/marks/since.h"
#include "morvane-kit/motion/appear.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/carried_drag.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "protocols/augurin/src/lib/records.h"
#include "protocols/augurin/src/view/faces.h"
#include "protocols/augurin/src/view/layout.h"
#include "protocols/augurin/src/view/sheet.h"

namespace morvane_kit {
class Context;
}

namespace augurin::view {

namespace protocol = morvane_kit::protocol;
using cards::trick::Lit;

// The past step on screen while the game screen replays.
struct Replayed {
    View view;
    QString caption;
    std::optional<Card> played;
    bool operator==(const Replayed&) const = default;
};

struct HandCard {
    Card card;
    Face face;
    float x = 0, y = 0;
    Lit lit = Lit::Plain;
    cards::trick::Styled styled;
    cards::trick::Backed backed;
    bool draggable = false;
    QString spoken;
};

struct TrickCard {
    Card card;
    Seat seat = 0;
    Face face;
    float x = 0, y = 0;
    bool marked = false;
    float opacity = 1;
    cards::trick::LaidBy badge;
    std::vector<morvane_kit::Shadow> glow;
    std::optional<morvane_kit::TooltipLook> tip;
};

struct SeatBlock {
    Seat seat = 0;
    cards::trick::Spot spot;
    cards::trick::SeatLabel label;
    float room = 0;  // the label's widest
    std::uint64_t count = 0;  // face-down cards
    cards::trick::Hidden hidden;
};

struct LastBox {
    QString caption;
    std::vector<Face> cards;
    std::vector<std::pair<float, float>> at;  // each card's offset in the rows
    float width = 0, height = 0;
};

// What one frame of the table shows; sizes in pixels.
struct Drawing {
    bool shown = false;
    Sizes sizes;
    std::uint32_t felt = 0;
    std::uint32_t edge = 0;
    int back = 0;
    std::optional<cards::trick::TrumpSign> trump;
    std::optional<Face> turned;
    std::optional<LastBox> last;
    float ring_width = 0, ring_height = 0;
    std::vector<TrickCard> trick;
    std::vector<SeatBlock> top;
    std::optional<SeatBlock> left, right;
    cards::trick::SeatLabel own;
    std::vector<HandCard> hand;
    float hand_width = 0, hand_height = 0;
    Sheet sheet;
};

class AugurinTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_view NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(QVariantMap sizes READ sizes_map NOTIFY changed)
    Q_PROPERTY(QColor felt READ felt NOTIFY changed)
    Q_PROPERTY(QColor edge READ edge NOTIFY changed)
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(int back READ back NOTIFY changed)
    Q_PROPERTY(bool hasTrump READ has_trump NOTIFY changed)
    Q_PROPERTY(QVariant trump READ trump NOTIFY changed)
    Q_PROPERTY(QVariant turned READ turned NOTIFY changed)
    Q_PROPERTY(QString turnedCaption READ turned_caption NOTIFY changed)
    Q_PROPERTY(QVariant last READ last NOTIFY changed)
    Q_PROPERTY(QVariantMap ring READ ring NOTIFY changed)
    Q_PROPERTY(QVariantList top READ top NOTIFY changed)
    Q_PROPERTY(QVariant left READ left NOTIFY changed)
    Q_PROPERTY(QVariant right READ right NOTIFY changed)
    Q_PROPERTY(QVariant ownLabel READ own_label NOTIFY changed)
    Q_PROPERTY(QVariantMap hand READ hand NOTIFY changed)
    Q_PROPERTY(QVariantMap sheet READ sheet NOTIFY changed)
    // Counts the positions and replayed steps shown: the sheet scrolls to its last round.
    Q_PROPERTY(int sheetTurn READ sheet_turn NOTIFY changed)
    // The hand's cards kept by card across redraws, so that a double click stays on
    // one delegate.
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* handModel READ hand_model CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Carrier* carrier READ carrier CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* middle READ middle CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* trickBox READ trick_box CONSTANT)
public:
    explicit AugurinTable(morvane_kit::Context& context,
                          const morvane_kit::Clock& clock = morvane_kit::steady_clock(), QObject* parent = nullptr);

    // The table protocol.
    protocol::Shown show(protocol::Position position) override;
    QString headline() const override;
    std::optional<protocol::Standings> standings() const override;
    std::vector<protocol::Action> actions() const override;
    void act(std::string_view name) override;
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

    // A click on a card of the hand; count 2 or more plays a card that may be played.
    // A card dropped on the middle row counts as a double click.
    void click(const Card& card, int count);
    // A left press on the felt off the cards: puts a finished trick away, else lowers
    // the lifted card.
    void press_felt();

    // The player at a seat, or "A player".
    QString name(Seat seat) const;
    QString names(const std::vector<Seat>& seats) const;
    // The trick's cards, then the last trick's.
    static std::vector<Card> placed(const View& view);

    // A frame: reads the clock and the settings and draws.
    void render();
    const Drawing& drawing() const { return drawing_; }
    const Drawing& board() const { return drawing_; }

    // The board view.
    Q_INVOKABLE void clickHand(int index, int count);
    // Enter or Space on a hand card: lifts it, and plays the lifted one.
    Q_INVOKABLE void keyHand(int index);
    Q_INVOKABLE void pressFelt() { press_felt(); }
    Q_INVOKABLE void frame() { render(); }

    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::vector<Move>& moves() const { return moves_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::optional<Card>& selected() const { return selected_; }
    const cards::finished::Finished& finished() const { return finished_; }
    const morvane_kit::since::Since<Card>& since() const { return since_; }
    const morvane_kit::appear::Appear<Card>& appear() const { return appear_; }
    const View* shown_view() const;

    bool has_view() const { return shown_view() != nullptr; }
    bool animating() const { return animating_; }
    QVariantMap sizes_map() const;
    QColor felt() const;
    QColor edge() const;
    QColor ink() const;
    int back() const { return drawing_.back; }
    bool has_trump() const { return drawing_.trump.has_value(); }
    QVariant trump() const;
    QVariant turned() const;
    QString turned_caption() const;
    QVariant last() const;
    QVariantMap ring() const;
    QVariantList top() const;
    QVariant left() const;
    QVariant right() const;
    QVariant own_label() const { return QVariant::fromValue(drawing_.own); }
    QVariantMap hand() const;
    QVariantMap sheet() const { return drawing_.sheet.map(); }
    int sheet_turn() const { return sheet_turn_; }
    morvane_kit::ui::KeyedListModel* hand_model() { return &hand_model_; }
    morvane_kit::drag::Carrier* carrier() const { return carrier_; }
    morvane_kit::drag::Landing* middle() const { return middle_; }
    morvane_kit::drag::Landing* trick_box() const { return trick_box_; }

private:
    // Draws just before each changed(): bindings read during the emission, before any
    // connection would run.
    void settle() override { render(); }
    bool may_play(const Card& card) const;
    bool playing_now() const;
    void send(const Move& move);
    bool over(const View& view) const;
    Sheet render_sheet(const View& view) const;
    cards::trick::SeatLabel label_lines(const View& view, Seat seat) const;
    SeatBlock seat_block(const View& view, Seat seat, const cards::trick::Spot& spot, float room, bool vertical,
                         float w, cards::Design back) const;

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::vector<Move> moves_;
    std::optional<Replayed> replayed_;
    cards::finished::Finished finished_;
    morvane_kit::since::Since<Card> since_;
    morvane_kit::appear::Appear<Card> appear_;
    morvane_kit::Instant drawn_at_;
    std::pair<float, float> size_{1088, 686};
    std::optional<Card> selected_;
    Drawing drawing_;
    bool animating_ = false;
    int sheet_turn_ = 0;
    morvane_kit::ui::KeyedListModel hand_model_;
    morvane_kit::drag::Carrier* carrier_ = nullptr;
    morvane_kit::drag::Landing* middle_ = nullptr;
    morvane_kit::drag::Landing* trick_box_ = nullptr;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace augurin::view
