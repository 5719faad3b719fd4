#pragma once

// Where everything on the Klondike table lies, as plain values: the card width that
// fits the space, the spots of a view's cards, the glide from one view to the next,
// and one drawn frame of the board (piles, cards, drop zones, cards in the air). All
// lengths are logical pixels from the top-left of the card area, inside the board's
// 16 px padding.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>

#include "cards/faces.h"
#include "cards/motion.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/ui/highlight_marks.h"
#include "protocols/klondike/src/lib/records.h"

namespace klondike::view {

using cards::motion::Motion;
using cards::motion::Placement;
using cards::motion::Spot;
using morvane_kit::Instant;
using morvane_kit::lit::Lit;

inline constexpr float PADDING = 16;
inline constexpr float GAP = 0.12f;          // between piles and rows, per card width
inline constexpr float PITCH = 1 + GAP;      // from one pile to the next
inline constexpr float WASTE_STEP = 0.3f;    // the waste fan, per card width
inline constexpr float DEEPEST = 7.096f;     // the tallest column with both rows, in card widths
inline constexpr float STAGGER = 0.05f;      // seconds between cards that reach the foundations together
inline constexpr std::uint32_t AMBER = 0xF0A13A;
inline constexpr std::uint32_t REFUSING = 0xE2573F;  // a pile hovered that takes no drop

// The card width for a table of this size: the fitting width of the card look within
// at most 1000 px across, no larger than the deepest column allows, never below 36.
float card_width(float width, float height);

// The space the columns have and the card width, from the table's size.
struct Room {
    float height = 0;  // from the top of the columns to the bottom of the card area
    float card = 0;
    static Room of(std::pair<float, float> size);
};

// The draw count as the waste fan shows it: 1 to 3, 0 counting as 1.
std::uint64_t fanned(std::uint64_t draw_count);

// The face-down and face-up steps of column i of the view.
std::pair<float, float> column_steps(const Column& column, const Room& room);

// Every card whose face shows, face up, with its spot: the foundations rank by rank,
// the waste, then the columns.
std::vector<Placement> spots(const View& view, const Room& room);
// The spot of column i's last face-down card, face down; none without one.
std::optional<Spot> top_hidden(const View& view, const Room& room, std::size_t i);
inline constexpr Spot STOCK_SPOT{0, 0, false};

// Cards let go on the table and not yet answered: where, and when.
struct Dropped {
    std::vector<Placement> spots;
    Instant at{};
    bool operator==(const Dropped&) const = default;
};

// The glide from one view to the next, from where the cards are now: dropped cards
// from their drop spots, cards in the air from where they are, new column cards from
// the column's face-down cards, others from the stock.
Motion moved(const std::optional<View>& before, const View& after, bool moving, Instant now,
             const Motion& current, const std::optional<Dropped>& dropped, const Room& room);

// What a drag carries: the run of cards, the grabbed one first.
struct DragRun {
    Q_GADGET
public:
    std::vector<Card> cards;
    Pile from;
    float width = 0;
    cards::Design look = 0;
    float step = 0;  // from one carried card to the next
    bool operator==(const DragRun&) const = default;
};

// Where the run's cards lie when let go: the pointer and the origin of the card area
// in window pixels, the grab offset inside the grabbed card.
std::vector<Placement> release_spots(const DragRun& run, std::pair<float, float> pointer,
                                     std::pair<float, float> origin, std::pair<float, float> grab);

// ---- one drawn frame

// A card, back or empty place at rest on the table.
struct Drawn {
    std::string key;           // stable while the card stays on the table
    cards::Picture picture;
    float x = 0;
    float y = 0;
    Lit lit = Lit::Plain;      // dimmed when no legal move can take it while hints are on
    bool border = false;       // the amber border of a lit target pile
    bool held = false;         // carried right now: kept, but not drawn
    std::optional<int> handle; // a drag handle's number, with its run
    std::optional<DragRun> run;
    bool operator==(const Drawn&) const = default;
};

// A pile that takes drops: its place, whether a carried run may land there, and
// whether the run came from it.
struct Zone {
    Pile pile;
    std::string name;  // "column-2", "foundation-1"
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool target = false;
    bool own = false;
    bool operator==(const Zone&) const = default;
};

struct Stock {
    cards::Picture picture;
    bool clicks = false;           // a click draws
    bool pointer = false;          // the pointing hand over it
    std::optional<QString> passes; // "↻ 2" at the top left
    std::optional<QString> count;  // the cards left, at the bottom right
    bool operator==(const Stock&) const = default;
};

struct Board {
    bool shown = false;
    float card = 0;
    float gap = 0;
    float column_height = 0;
    float width = 0;   // the board with its padding
    float height = 0;
    std::uint32_t felt = 0;
    std::uint32_t rim = 0;
    Stock stock;
    std::vector<Drawn> cards;  // in drawing order
    std::vector<Zone> zones;
    std::vector<std::pair<Card, cards::motion::Shown>> flying;
    bool operator==(const Board&) const = default;

    const Drawn* find(std::string_view key) const;
    const Drawn* handle(int number) const;
    const Zone* zone(const Pile& pile) const;
};

// What a frame draws from.
struct Frame {
    const View& view;
    bool finished = false;                 // the position is over
    std::optional<std::pair<Pile, std::size_t>> held;
    const std::vector<Pile>& targets;
    const morvane_kit::lit::Guide<std::pair<Pile, std::size_t>>& guide;
    const std::vector<std::pair<Card, cards::motion::Shown>>& flying;
    std::pair<float, float> size;
    cards::Design look = 0;
    std::uint32_t felt = 0;
    std::uint32_t rim = 0;
    QString king;  // the king's letter for empty columns
};

Board draw(const Frame& frame);

// The fixed position of the "deepest" stage: a seventh column of six face-down cards
// under a whole run from the king down to the ace.
View deepest();

}  // namespace klondike::view

Q_DECLARE_METATYPE(klondike::view::DragRun)
