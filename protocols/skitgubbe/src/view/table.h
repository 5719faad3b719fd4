#pragma once

// The Palace table: what the game screen drives through the table handle, and what the
// board view draws. It keeps the position's legal moves and lets a move out only when
// it is one of them, once per position; the server judges everything else.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QColor>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "cards/card.h"
#include "cards/pieces.h"
#include "morvane-kit/marks/since.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/carried_drag.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "protocols/skitgubbe/src/lib/records.h"
#include "protocols/skitgubbe/src/view/board.h"

namespace morvane_kit {
class Context;
}

namespace skitgubbe::view {

namespace protocol = morvane_kit::protocol;

// The viewer's chosen table card: a face-up slot for a swap, or a face-down one to turn.
struct Selection {
    bool down = false;
    std::uint64_t slot = 0;
    bool operator==(const Selection&) const = default;
};

// The past step on screen while the game screen replays.
struct Replayed {
    View view;
    QString caption;
    bool operator==(const Replayed&) const = default;
};

class SkitgubbeTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_view NOTIFY changed)
    Q_PROPERTY(bool animating READ animating CONSTANT)
    Q_PROPERTY(double panelWidth READ panel_width NOTIFY changed)
    Q_PROPERTY(double contentWidth READ content NOTIFY changed)
    Q_PROPERTY(double cardWidth READ card_width NOTIFY changed)
    Q_PROPERTY(QColor felt READ felt NOTIFY changed)
    Q_PROPERTY(QColor edge READ edge NOTIFY changed)
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(int back READ back NOTIFY changed)
    Q_PROPERTY(QVariantList others READ others_list NOTIFY changed)
    Q_PROPERTY(QString stockCaption READ stock_caption NOTIFY changed)
    Q_PROPERTY(int stock READ stock NOTIFY changed)
    Q_PROPERTY(QVariantMap pile READ pile NOTIFY changed)
    Q_PROPERTY(bool hasLast READ has_last NOTIFY changed)
    Q_PROPERTY(QVariant last READ last NOTIFY changed)
    Q_PROPERTY(bool seated READ seated NOTIFY changed)
    Q_PROPERTY(QVariant ownLabel READ own_label NOTIFY changed)
    Q_PROPERTY(bool lost READ lost NOTIFY changed)
    Q_PROPERTY(int left READ left NOTIFY changed)
    Q_PROPERTY(QVariant hand READ hand NOTIFY changed)
    Q_PROPERTY(QVariantList handCards READ hand_cards NOTIFY changed)
    Q_PROPERTY(QVariantList cells READ cell_list NOTIFY changed)
    // The hand kept by card across redraws, so that a double click stays on one delegate.
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* handModel READ hand_model CONSTANT)
    // The viewer's three cells, keyed by slot, so a redraw keeps their items (and focus).
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* cellModel READ cell_model CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Carrier* carrier READ carrier CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* landing READ landing CONSTANT)
public:
    explicit SkitgubbeTable(morvane_kit::Context& context,
                            const morvane_kit::Clock& clock = morvane_kit::steady_clock(), QObject* parent = nullptr);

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
    void play_choice(const protocol::Choice& choice) override;

    // The choices: what the play button sends, a click on a hand card in play and in
    // any phase, and sending what a choice gave (or only redrawing).
    std::optional<Move> chosen() const;
    std::optional<Move> pick(const Card& card, int clicks);
    std::optional<Move> on_hand(const Card& card, int clicks);
    void answer(std::optional<Move> move);
    // Clicks on the viewer's table cards, by slot.
    void click_up(std::uint64_t slot, int clicks);
    void click_down(std::uint64_t slot, int clicks);
    // A drop of carried cards on the pile: the held card, as a double click.
    void dropped(const Card& held);
    // A left press on the felt drops the unfinished choice.
    void press_felt();

    // A seat's player name, "A player" without one.
    QString name(Seat seat) const;
    cards::trick::SeatLabel label(const View& view, Seat seat) const;
    QString on_turn_line(const View& view) const;
    // The cards the step's mover put on the pile, in laid order.
    static std::vector<Card> laid_by_mover(const protocol::Past& past);
    // The seats after the viewer's, wrapping round; every seat for a watcher.
    static std::vector<Seat> others(std::size_t n, std::optional<Seat> viewer);

    // A frame: reads the settings and draws.
    void render();
    const Board& board() const { return board_; }

    // The board view.
    Q_INVOKABLE void clickHand(int index, int count);
    Q_INVOKABLE void clickUp(int slot, int count);
    Q_INVOKABLE void clickDown(int slot, int count);
    Q_INVOKABLE void pressFelt() { press_felt(); }
    Q_INVOKABLE void frame() { render(); }

    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::vector<Move>& moves() const { return moves_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::vector<Card>& lifted() const { return lifted_; }
    const std::optional<Selection>& selection() const { return selection_; }
    const morvane_kit::since::Since<Card>& since() const { return since_; }
    const View* shown_view() const;
    // The legal moves as every choice sees them: none while a past step is shown.
    std::span<const Move> legal() const;

    bool has_view() const { return board_.shown; }
    bool animating() const { return false; }
    double panel_width() const { return board_.panel; }
    double content() const { return board_.width; }
    double card_width() const { return board_.card; }
    QColor felt() const;
    QColor edge() const;
    QColor ink() const;
    int back() const { return board_.back; }
    QVariantList others_list() const;
    QString stock_caption() const { return board_.stock_caption; }
    int stock() const { return static_cast<int>(std::min<std::uint64_t>(board_.stock, 999)); }
    QVariantMap pile() const;
    bool has_last() const { return board_.last.has_value(); }
    QVariant last() const { return board_.last ? QVariant::fromValue(*board_.last) : QVariant(); }
    bool seated() const { return board_.seated; }
    QVariant own_label() const { return QVariant::fromValue(board_.own); }
    bool lost() const { return board_.lost; }
    int left() const { return static_cast<int>(std::min<std::uint64_t>(board_.left, 999)); }
    QVariant hand() const { return QVariant::fromValue(board_.hand); }
    QVariantList hand_cards() const { return board_.hand.card_list(); }
    QVariantList cell_list() const;
    morvane_kit::ui::KeyedListModel* hand_model() { return &hand_model_; }
    morvane_kit::ui::KeyedListModel* cell_model() { return &cell_model_; }
    morvane_kit::drag::Carrier* carrier() const { return carrier_; }
    morvane_kit::drag::Landing* landing() const { return landing_; }

private:
    // Draws just before each changed(): bindings read during the emission, before any
    // connection would run.
    void settle() override { render(); }
    template <class K>
    bool legal_any() const {
        return std::ranges::any_of(legal(), [](const Move& m) { return m.is<K>(); });
    }
    bool is_legal(const Move& move) const;
    bool in_play(const Card& card) const;
    bool live() const { return !replayed_; }
    bool has_lost(const View& view) const;
    Lit hand_lit(const Card& card, bool lost) const;
    CellLook render_cell(const View& view, Seat seat, std::uint64_t slot, float c, bool clickable) const;
    PileLook render_pile(const View& view, float s) const;
    std::optional<cards::trick::Taken> render_last(const View& view, float s) const;
    static QVariantMap cell_map(const CellLook& cell);

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::vector<Move> moves_;
    std::optional<Replayed> replayed_;
    std::vector<Card> lifted_;
    std::optional<Selection> selection_;
    morvane_kit::since::Since<Card> since_;
    std::pair<float, float> size_{1088, 760};
    Board board_;
    std::vector<Card> hand_order_;  // the viewer's hand as drawn
    morvane_kit::ui::KeyedListModel hand_model_;
    morvane_kit::ui::KeyedListModel cell_model_;
    morvane_kit::drag::Carrier* carrier_ = nullptr;
    morvane_kit::drag::Landing* landing_ = nullptr;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace skitgubbe::view
