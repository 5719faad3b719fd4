#pragma once

// The King table: what the game screen drives through the table handle, and what the
// card board draws. It keeps the viewer's legal moves and lets no other move out; after
// one move leaves nothing else does until the next position. Choices, bids and answers
// are the game screen's buttons; cards are played from the board by a double click or
// by dropping them on the middle of the table.

#include <array>
#include <cstdint>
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

#include "cards/card.h"
#include "cards/finished.h"
#include "cards/pieces.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/marks/since.h"
#include "morvane-kit/motion/appear.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/carried_drag.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "protocols/king/src/lib/records.h"

namespace morvane_kit {
class Context;
}

namespace king::view {

namespace protocol = morvane_kit::protocol;
using cards::Card;
using morvane_kit::lit::Lit;

// The score sheet, the gap before it and the felt's padding and border.
inline constexpr float BESIDE_PLAY = 280 + 12 + 34;

// The past step on screen while the game screen replays.
struct Replayed {
    View view;
    QString caption;
    std::optional<Card> played;
    bool operator==(const Replayed&) const = default;
};

enum class Direction : std::uint8_t { Up = 0, Down = 1, None = 2 };

// The button a legal move stands for, if any.
std::optional<protocol::Action> offer(const Move& move);
// The eight-or-down call's name: the fixed one with Portuguese names.
QString call_name(bool portuguese);
// A replay step's line for a move made by the named player; empty without a move.
QString caption(const std::optional<Move>& move, const QString& name);

// The width and height the felt's content needs at a card width.
std::pair<float, float> sized(float w);
// The card width for a play width and a height limit: 24 … 110.
float card_width(float play, float height);
// clamp(width − 326, 320, 1000).
float play_width(float width);

// One card of the centre: the highlight flag, the place of its seat, the card, the seat.
struct RingEntry {
    bool flagged = false;
    cards::trick::Side place = cards::trick::Side::Bottom;
    Card card;
    std::size_t seat = 0;
    bool operator==(const RingEntry&) const = default;
};

// One line of a score-sheet panel.
struct SheetRow {
    enum class Kind : std::uint8_t { Header, Hand, Carried, Total };
    Kind kind = Kind::Hand;
    QString key;
    QString label;
    QString second;  // the translated name beside a fixed Portuguese one
    QString third;   // who dealt and bought a positive hand
    std::array<QString, 4> cells;  // names in the header, scores elsewhere
    bool operator==(const SheetRow&) const = default;
};

struct Sheet {
    std::vector<SheetRow> negative;
    std::vector<SheetRow> positive;  // empty: no positive panel
    bool operator==(const Sheet&) const = default;
};

// A seat round the felt.
struct SeatSpot {
    std::size_t seat = 0;
    cards::trick::SeatLabel label;
    float label_width = 0;
    std::size_t count = 0;  // the cards it holds
    bool operator==(const SeatSpot&) const = default;
};

// What one frame draws, worked out afresh from the table's state.
struct Board {
    bool shown = false;
    float play = 0;  // P
    float card = 0;  // c
    float side = 0;  // S
    std::uint8_t trump = cards::trick::Trump::UNKNOWN;
    std::uint32_t felt = 0;
    std::uint32_t rim = 0;
    cards::Design back = 0;
    std::array<SeatSpot, 4> seats;  // by place: bottom, left, top, right
    std::vector<RingEntry> ring;
    cards::trick::TrickLook centre;
    std::optional<cards::trick::Taken> last;
    std::optional<cards::trick::TrumpSign> trump_sign;
    bool hand_down = false;
    std::size_t hand_count = 0;
    std::vector<std::pair<Card, Lit>> entries;
    cards::trick::HandLook hand;
    Sheet sheet;
    bool operator==(const Board&) const = default;
};

class KingTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_board NOTIFY drawn)
    Q_PROPERTY(bool animating READ animating NOTIFY drawn)
    Q_PROPERTY(double playWidth READ play_px NOTIFY drawn)
    Q_PROPERTY(double cardWidth READ card_px NOTIFY drawn)
    Q_PROPERTY(double sideWidth READ side_px NOTIFY drawn)
    Q_PROPERTY(double sheetHeight READ sheet_height NOTIFY drawn)
    Q_PROPERTY(int design READ design NOTIFY drawn)
    Q_PROPERTY(QColor felt READ felt NOTIFY drawn)
    Q_PROPERTY(QColor rim READ rim NOTIFY drawn)
    Q_PROPERTY(QVariantList seats READ seat_list NOTIFY drawn)
    Q_PROPERTY(QVariant centre READ centre_look NOTIFY drawn)
    Q_PROPERTY(bool hasLast READ has_last NOTIFY drawn)
    Q_PROPERTY(QVariant last READ last_look NOTIFY drawn)
    Q_PROPERTY(bool hasTrump READ has_trump NOTIFY drawn)
    Q_PROPERTY(QVariant trump READ trump_look NOTIFY drawn)
    Q_PROPERTY(bool handDown READ hand_down NOTIFY drawn)
    Q_PROPERTY(int handCount READ hand_count NOTIFY drawn)
    Q_PROPERTY(double handHeight READ hand_height NOTIFY drawn)
    Q_PROPERTY(bool hasPositive READ has_positive NOTIFY drawn)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* hand READ hand_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* negative READ negative_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* positive READ positive_model CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Carrier* carrier READ carrier CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* middle READ middle CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* centreLight READ centre_light CONSTANT)
public:
    explicit KingTable(morvane_kit::Context& context, const morvane_kit::Clock& clock = morvane_kit::steady_clock(),
                       QObject* parent = nullptr);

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
    void fit(float width, float height) override;
    std::optional<float> wide() const override;
    protocol::Shown replay(std::optional<protocol::Past> past) override;
    QString caption() const override;
    void recent(const std::vector<protocol::Past>& pasts) override;
    bool key(const protocol::KeyStroke& stroke) override;
    void play_choice(const protocol::Choice& choice) override;
    bool settled() const override;

    // The one way a move leaves the table: only a listed one, and then no other until
    // the next position.
    void send(const Move& move);
    // A click on a card of the viewer's hand: 1 for a single click, 2 or more for a double.
    void click(const Card& card, int count);
    // A press on the felt outside the hand: puts a held trick away, else drops the pick.
    void press_felt();

    // Both up and down trump choices are listed.
    bool split() const;
    // up, down or none, from the listed choices and the chosen direction.
    Direction effective() const;
    // The legal moves as the buttons stand for them: trump choices of the other
    // direction left out.
    std::vector<Move> offered() const;

    // A seat's player name, "A player" when there is none.
    QString name(std::size_t seat) const;
    // The detail of a seat's label: dealer, and its last bid until the play.
    std::optional<QString> label_detail(const View& view, std::size_t seat) const;
    cards::trick::SeatLabel label(const View& view, std::size_t seat) const;
    // Who dealt a positive hand and who bought it.
    QString owner(const Row& row) const;
    Sheet sheet(const View& view) const;

    // A frame: reads the clock and the settings, then draws.
    void render();
    const Board& board() const { return board_; }

    // The board view: a click on hand card i, a press on the felt, one animation frame.
    Q_INVOKABLE void click_at(int index, int count);
    // Enter or Space on a hand card: lifts it, and plays the lifted one.
    Q_INVOKABLE void key_at(int index);
    Q_INVOKABLE void press() { press_felt(); }
    Q_INVOKABLE void frame() { render(); }

    // The state the board and the tests read.
    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::vector<Move>& legal() const { return legal_; }
    const std::optional<Card>& picked() const { return picked_; }
    Direction direction() const { return direction_; }
    bool portuguese_names() const { return portuguese_; }
    const cards::finished::Finished& finished() const { return finished_; }
    const morvane_kit::since::Since<Card>& since() const { return since_; }
    const morvane_kit::appear::Appear<Card>& appear() const { return appear_; }
    std::pair<float, float> size() const { return size_; }
    const View* shown_view() const;

    bool has_board() const { return board_.shown; }
    bool animating() const { return animating_; }
    double play_px() const { return board_.play; }
    double card_px() const { return board_.card; }
    double side_px() const { return board_.side; }
    double sheet_height() const { return size_.second; }
    int design() const { return board_.back; }
    QColor felt() const { return morvane_kit::color(board_.felt); }
    QColor rim() const { return morvane_kit::color(board_.rim); }
    QVariantList seat_list() const;
    QVariant centre_look() const { return QVariant::fromValue(board_.centre); }
    bool has_last() const { return board_.last.has_value(); }
    QVariant last_look() const;
    bool has_trump() const { return board_.trump_sign.has_value(); }
    QVariant trump_look() const;
    bool hand_down() const { return board_.hand_down; }
    int hand_count() const { return static_cast<int>(board_.hand_count); }
    double hand_height() const { return cards::trick::HAND_ROOM * cards::HEIGHT * board_.card; }
    bool has_positive() const { return !board_.sheet.positive.empty(); }
    morvane_kit::ui::KeyedListModel* hand_model() { return &hand_; }
    morvane_kit::ui::KeyedListModel* negative_model() { return &negative_; }
    morvane_kit::ui::KeyedListModel* positive_model() { return &positive_; }
    morvane_kit::drag::Carrier* carrier() const { return carrier_; }
    morvane_kit::drag::Landing* middle() const { return middle_; }
    morvane_kit::drag::Landing* centre_light() const { return centre_light_; }

signals:
    // Every frame the board drew, after its state changed or while cards fade in.
    void drawn();

private:
    // Draws just before each changed(): bindings read during the emission, before any
    // connection would run.
    void settle() override { render(); }
    bool mine(const View& view) const;
    QString end_text(const View& view) const;
    bool acceptable(const Card& card) const;
    bool any_play() const;
    Board draw() const;
    void publish();

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::vector<Move> legal_;
    std::optional<Replayed> replayed_;
    morvane_kit::since::Since<Card> since_;
    morvane_kit::appear::Appear<Card> appear_;
    cards::finished::Finished finished_;
    morvane_kit::Instant now_;
    std::pair<float, float> size_{1088, 686};
    std::optional<Card> picked_;
    bool portuguese_ = true;
    Direction direction_ = Direction::None;
    Board board_;
    bool animating_ = false;
    morvane_kit::ui::KeyedListModel hand_;
    morvane_kit::ui::KeyedListModel negative_;
    morvane_kit::ui::KeyedListModel positive_;
    morvane_kit::drag::Carrier* carrier_ = nullptr;
    morvane_kit::drag::Landing* middle_ = nullptr;
    morvane_kit::drag::Landing* centre_light_ = nullptr;
    morvane_kit::Subscription settings_;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace king::view
