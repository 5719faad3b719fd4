#pragma once

// The Saltmere table: what the game screen drives through the table handle, and what
// the board view draws. The player picks a card, a landmark or a breakthrough; the
// listed moves for the pick become the action buttons; one move leaves per position.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/marks/since.h"
#include "morvane-kit/motion/appear.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "protocols/saltmere/src/lib/records.h"
#include "protocols/saltmere/src/settings/design.h"
#include "protocols/saltmere/src/view/picks.h"

namespace morvane_kit {
class Context;
}

namespace saltmere::view {

namespace protocol = morvane_kit::protocol;

inline constexpr std::uint32_t CREAM = 0xF4F1EA;
inline constexpr std::uint32_t AMBER = 0xF0A13A;
inline constexpr std::uint32_t RECEDED = 0x0B0908;  // at RECEDED_ALPHA
inline constexpr double RECEDED_ALPHA = 0.45;
inline constexpr double COVERED_OPACITY = 0.72;
// Options beyond this many for one pick get no button.
inline constexpr std::size_t MOST_OPTIONS = 8;

// The past step on screen while the game screen replays.
struct Replayed {
    View view;
    QString caption;
};

// A legal move that chooses a thing, with the thing and the words for it.
struct Option {
    Pick pick;
    std::string label;
    Move move;
};

// One action button and the move it plays.
struct Offer {
    std::string label;
    Move move;
    std::string_view id;  // "build", "discard", "landmark", "option_0" … "option_7", "resign"
    protocol::Weight weight = protocol::Weight::Main;
};

// One clickable thing as the board draws it.
struct Thing {
    std::string_view name;  // "slot", "offer", "market", "landmark", "held", "built", "discard"
    std::uint64_t number = 0;
    Pick pick;
    std::uint32_t border = 0;
    double border_alpha = 1;
    double opacity = 1;     // its own, times its fade-in
    bool glow = false;      // changed by someone since the viewer's turn
    QString label;
    QString tooltip;        // the explanation and the since line, as the tooltip shows them
    QString key() const { return QString::fromUtf8(name.data(), qsizetype(name.size())) + '-' + QString::number(number); }
};

struct Board {
    design::Palette palette = design::palette_of("harbour", 0);
    std::vector<Thing> things;  // in drawing order

    const Thing* find(std::string_view name, std::uint64_t number) const;
};

class SaltmereTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_view NOTIFY changed)
    Q_PROPERTY(double tableWidth READ table_width NOTIFY changed)
    Q_PROPERTY(double tableHeight READ table_height NOTIFY changed)
    Q_PROPERTY(QColor gradientStart READ gradient_start NOTIFY changed)
    Q_PROPERTY(QColor gradientEnd READ gradient_end NOTIFY changed)
    Q_PROPERTY(QColor borderColour READ border_colour NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* things READ things_model CONSTANT)
public:
    explicit SaltmereTable(morvane_kit::Context& context,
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
    void fit(float width, float height) override;
    std::optional<float> wide() const override;
    protocol::Shown replay(std::optional<protocol::Past> past) override;
    QString caption() const override;
    void recent(const std::vector<protocol::Past>& pasts) override;
    void play_choice(const protocol::Choice& choice) override;
    void stage(std::string_view text) override;
    bool settled() const override;
    std::optional<QString> table_covered() const override;

    // The moves that choose a thing, in the server's order.
    std::vector<Option> options() const;
    // The buttons for the selection: build and discard of the picked card, or the
    // chosen landmark; the options for the pick; resigning.
    std::vector<Offer> offers() const;
    // A card is picked, the live position shows, and a listed move builds the landmark
    // with it.
    bool builds_onto(std::string_view landmark) const;
    // The seat's player name; "Someone" for a seat without one.
    std::string name(std::uint64_t seat) const;

    // A click on a thing: picks or unpicks it, or chooses or unchooses the landmark
    // the picked card would build.
    void click(const Pick& pick);
    // The board's click on the thing of that key.
    Q_INVOKABLE void press(const QString& key);
    // One animation frame.
    Q_INVOKABLE void frame() { render(); }

    // A frame of the board: reads the clock and the settings, then draws.
    void render();
    const Board& board() const { return board_; }
    // The finishing step of every clickable thing: border, fade-in times its own
    // opacity, glow and tooltip.
    Thing finished(std::string_view name, std::uint64_t number, Pick pick, double own,
                   std::optional<QString> explanation) const;

    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& live() const { return view_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::vector<Move>& legal() const { return legal_; }
    const std::optional<Pick>& pick() const { return pick_; }
    const std::optional<std::string>& chosen_landmark() const { return chosen_; }
    const morvane_kit::since::Since<Pick>& changes() const { return changes_; }
    const morvane_kit::appear::Appear<Pick>& appear() const { return appear_; }
    std::pair<float, float> area() const { return area_; }
    // The replayed step's view, else the live one; null before any.
    const View* shown_view() const;

    bool has_view() const { return shown_view() != nullptr; }
    double table_width() const { return has_view() ? area_.first : 0; }
    double table_height() const { return has_view() ? area_.second : 0; }
    QColor gradient_start() const;
    QColor gradient_end() const;
    QColor border_colour() const;
    bool animating() const { return animating_; }
    morvane_kit::ui::KeyedListModel* things_model() { return &things_; }

private:
    // Draws just before each changed(): bindings read during the emission.
    void settle() override { render(); }
    void send(const Move& move);
    bool mine() const;
    void warn_unreachable() const;
    Board draw(morvane_kit::Instant now) const;
    void publish();

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<protocol::Position> position_;
    std::optional<View> view_;
    std::vector<Move> legal_;
    std::optional<Replayed> replayed_;
    std::optional<Pick> pick_;
    std::optional<std::string> chosen_;
    morvane_kit::since::Since<Pick> changes_;
    morvane_kit::appear::Appear<Pick> appear_;
    morvane_kit::Instant frame_time_;
    std::pair<float, float> area_{1088, 686};
    Board board_;
    bool animating_ = false;
    morvane_kit::ui::KeyedListModel things_;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace saltmere::view
