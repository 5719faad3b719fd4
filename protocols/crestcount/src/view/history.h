#pragma once

// The game's history in the table's terms: readable steps, and the camps each step
// made (the peaks a seat climbed in a turn it ended by making camp).

#include <cstddef>
#include <optional>
#include <vector>

#include <QString>

#include "morvane-kit/protocol/position.h"
#include "protocols/crestcount/src/lib/records.h"

namespace crestcount::view {

namespace protocol = morvane_kit::protocol;

// A seat's camp on a peak, by peak index.
struct Camp {
    std::size_t seat = 0;
    std::size_t peak = 0;
    bool operator==(const Camp&) const = default;
};

// A camp marker as drawn: the square it stands in, counted from the foot (1 is the foot).
struct Placed {
    std::size_t seat = 0;
    std::size_t peak = 0;
    std::uint8_t height = 0;
    bool operator==(const Placed&) const = default;
};

// One readable entry of the history.
struct Step {
    std::optional<protocol::Seat> seat;
    View view;                  // after the move
    QString name;               // the mover's, or "A Player"
    std::optional<Move> moved;  // none when the move does not read
    bool operator==(const Step&) const = default;
};

// The step of an entry, none when its state does not read.
std::optional<Step> read_step(const protocol::Past& past);

// The mover's name for an entry, "A Player" when the entry names no valid seat.
QString mover_name(const protocol::Past& past);

// A roll that kept the turn going: the view after it asks the same seat to split.
bool kept_going(const View& view, std::optional<protocol::Seat> seat);

// One camp list per entry: the peaks that a stop made camp on, in the order first
// climbed, without repeats; empty for every other entry.
std::vector<std::vector<Camp>> camps(const std::vector<protocol::Past>& pasts);

// Every camp marker of a view, seat by seat and peak by peak.
std::vector<Placed> placed(const View& view);

}  // namespace crestcount::view
