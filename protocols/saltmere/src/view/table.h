#pragma once

// The Saltmere table: what the game screen drives through the table handle, and what
// the board view draws. The player picks a card, a landmark or a breakthrough; the
// listed moves for the pick become the action buttons; one move leaves per position.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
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

// One box of the board: a clickable thing (a card, a landmark, a breakthrough) or a
// plain chip; layout cards and face-down backs carry their place on the board.
struct Thing {
    std::string_view name;  // "slot", "back", "offer", "market", "landmark", "held", "built", "discard"
    std::uint64_t number = 0;
    Pick pick;
    bool clickable = true;
    std::uint32_t border = 0;
    double border_alpha = 1;
    double border_width = 1;
    double opacity = 1;     // its own, times its fade-in
    bool glow = false;      // changed by someone since the viewer's turn
    QString label;
    QString tooltip;        // the explanation and the since line, as the tooltip shows them
    std::uint32_t fill = 0;
    double fill_alpha = 1;
    std::uint32_t ink = CREAM;
    double ink_alpha = 1;
    std::uint32_t stripe = 0;  // a layout card's kind colour
    QString face;              // a card's face text, a tile's effects
    QString cost;              // a tile's cost line
    QString price;             // empty: no price line
    std::uint32_t price_colour = 0;
    double x = 0, y = 0, width = 0, height = 0;  // layout cards and backs, in pixels
    QString key() const { return QString::fromUtf8(name.data(), qsizetype(name.size())) + '-' + QString::number(number); }
};

// A chip of text that is not picked: coins, points, goods, symbols.
struct Chip {
    QString text;
    std::uint32_t fill = 0;
    double fill_alpha = 1;
    std::uint32_t ink = CREAM;
};

// One cell of the fleet track.
struct Cell {
    std::int64_t at = 0;
    std::uint32_t fill = 0;
    double alpha = 1;
    bool marker = false;
};

// One line of the details panel; a header line has the kind word beside the name.
struct Line {
    QString text;
    QString kind;
    double size = 11;  // in u
    bool bold = false;
    std::uint32_t colour = CREAM;
    double alpha = 1;
};

struct Town {
    std::uint64_t seat = 0;
    QString name;
    bool on_turn = false;
    std::uint32_t colour = 0;
    double border_alpha = 0.25;
    std::vector<Chip> header;  // after the mark and the name
    std::vector<Chip> goods;
    std::vector<Thing> landmarks;
    std::vector<Thing> held;
    std::vector<Thing> built;
};

// The scale unit for the room given: min(W / 1040, H / 520) held to 0.6 … 1.3.
float unit(std::pair<float, float> area);
// The colour of a card kind; another colour for a kind it does not know.
std::uint32_t kind_colour(std::string_view kind);

struct Board {
    design::Palette palette = design::palette_of("harbour", 0);
    std::vector<Thing> things;  // every clickable thing, in drawing order

    float u = 1;
    bool wide = true;        // from 900 px
    double width = 0;        // at most 1240 px
    double height = 0;       // the room's height in the wide arrangement
    bool draft = false;      // the board shows the landmark draft, else the card layout
    double board_width = 0;  // 556u
    double board_height = 0;
    std::vector<Thing> area;     // the draft's tiles, or the layout's cards and backs
    std::vector<Thing> market;   // breakthroughs on offer
    std::vector<Thing> discard;
    std::vector<Town> towns;     // the upper town, then the lower
    std::vector<Cell> track;
    std::vector<Line> details;
    QString fleet_label, market_label, discard_label;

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
    Q_PROPERTY(double u READ u NOTIFY changed)
    Q_PROPERTY(bool wideArrangement READ wide_arrangement NOTIFY changed)
    Q_PROPERTY(bool draft READ draft NOTIFY changed)
    Q_PROPERTY(double boardWidth READ board_width NOTIFY changed)
    Q_PROPERTY(double boardHeight READ board_height NOTIFY changed)
    Q_PROPERTY(QVariantList towns READ towns NOTIFY changed)
    Q_PROPERTY(QString fleetLabel READ fleet_label NOTIFY changed)
    Q_PROPERTY(QString marketLabel READ market_label NOTIFY changed)
    Q_PROPERTY(QString discardLabel READ discard_label NOTIFY changed)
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
    double table_width() const { return board_.width; }
    double table_height() const { return board_.height; }
    QColor gradient_start() const;
    QColor gradient_end() const;
    QColor border_colour() const;
    bool animating() const { return animating_; }
    morvane_kit::ui::KeyedListModel* things_model() { return &things_; }
    // The board's lists by name: "area", "market", "discard", "track", "details",
    // and per town ("upper" or "lower") ".header", ".goods", ".landmarks", ".held", ".built".
    Q_INVOKABLE morvane_kit::ui::KeyedListModel* list(const QString& name);
    double u() const { return board_.u; }
    bool wide_arrangement() const { return board_.wide; }
    bool draft() const { return board_.draft; }
    double board_width() const { return board_.board_width; }
    double board_height() const { return board_.board_height; }
    QVariantList towns() const;
    QString fleet_label() const { return board_.fleet_label; }
    QString market_label() const { return board_.market_label; }
    QString discard_label() const { return board_.discard_label; }

private:
    // Draws just before each changed(): bindings read during the emission.
    void settle() override { render(); }
    void send(const Move& move);
    bool mine() const;
    void warn_unreachable() const;
    Board draw(morvane_kit::Instant now) const;
    void draw_board(Board& out, const View& view) const;
    Town draw_town(const View& view, std::uint64_t seat) const;
    std::vector<Line> draw_details(const View& view) const;
    Thing chip(std::string_view name, std::uint64_t number, Pick pick, std::uint32_t fill, double fill_alpha,
               std::uint32_t ink) const;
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
    std::map<QString, std::unique_ptr<morvane_kit::ui::KeyedListModel>> lists_;
};

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace saltmere::view
