#pragma once

// Card flights: when cards change places, each card that moved flies from its old
// spot to its new one, easing out; a card that turns over on the way narrows to
// nothing at the middle of its flight and widens again with its other side showing.
// A Motion is a plain value made once and replaced as a whole; every question takes
// the instant of the frame being drawn, read from the table's injected clock.

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "cards/card.h"
#include "cards/faces.h"
#include "morvane-kit/motion/clock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace cards::motion {

using morvane_kit::Duration;
using morvane_kit::Instant;

// Where a card lies: its top-left corner in the area the flying cards are drawn in,
// and whether it lies face up. A NaN coordinate never equals anything.
struct Spot {
    float x = 0;
    float y = 0;
    bool up = false;
    bool operator==(const Spot&) const = default;
};

// Every card of a table that can move, with its spot; the caller joins its piles.
using Placement = std::pair<Card, Spot>;

inline constexpr float SLIDE_SECONDS = 0.15f;
inline constexpr float TURN_SECONDS = 0.2f;

struct Flight {
    float delay = 0;  // seconds after the motion's start at which the card leaves
    Spot from;
    Spot to;
    Card card;

    float duration() const { return from.up == to.up ? SLIDE_SECONDS : TURN_SECONDS; }
    float end() const { return delay + duration(); }
    bool operator==(const Flight&) const = default;
};

// How a card in the air is drawn now: its top-left corner, the factor on its width
// (1 unless it is turning) and the side showing.
struct Shown {
    float x = 0;
    float y = 0;
    float scale = 1;
    bool up = false;
    bool operator==(const Shown&) const = default;
};

// One flight per card of the after list whose first entry in the before list has a
// different spot; the k-th flight made leaves k × stagger after the start. Cards new
// to the table, and cards that stayed, do not fly.
std::vector<Flight> flights(std::span<const Placement> before, std::span<const Placement> after, float stagger);

// Seconds from start to now as a float; zero when now is not later.
float elapsed(Instant start, Instant now);

// Where a flight is, e seconds after its motion's start.
Shown place(const Flight& flight, float e);

class Motion {
public:
    // The empty motion: nothing flies, whatever the instant.
    Motion() = default;
    Motion(std::vector<Flight> flights, Instant start) : flights_(std::move(flights)), start_(start) {}

    const std::vector<Flight>& flights() const { return flights_; }
    Instant start() const { return start_; }

    // Until the last flight ends; zero when nothing is left.
    Duration left(Instant now) const;
    bool running(Instant now) const { return left(now) != Duration::zero(); }
    // Where the card is drawn now while its flight has not ended (a flight waiting to
    // leave gives its old spot), so that a new flight can leave from there.
    std::optional<Spot> ahead(const Card& card, Instant now) const;
    // The cards in the air, to draw in this order: the ones still waiting first, a
    // lower one after a higher one, then the ones that have left, in flight order.
    std::vector<std::pair<Card, Shown>> shown(Instant now) const;

    bool operator==(const Motion&) const = default;

private:
    std::vector<Flight> flights_;
    Instant start_{};
};

// The flying card's box: placed at the shown point, narrowed about its middle, clipped
// to the card's corners and lifted by the large shadow; inside it the whole card, face
// or back, shifted so that the box shows the card's middle.
struct Flying {
    Q_GADGET
    QML_VALUE_TYPE(flyingCard)
    Q_PROPERTY(cards::Picture picture MEMBER picture)
    Q_PROPERTY(float left MEMBER left)
    Q_PROPERTY(float top MEMBER top)
    Q_PROPERTY(float width MEMBER width)
    Q_PROPERTY(float height MEMBER height)
    Q_PROPERTY(float radius MEMBER radius)
    Q_PROPERTY(float cardLeft MEMBER card_left)
    Q_PROPERTY(float scale MEMBER scale)
public:
    Picture picture;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    float radius = 0;
    float card_left = 0;  // the card's left edge inside the box
    float scale = 1;
    bool operator==(const Flying&) const = default;
};

Flying flying(const Card& card, const Shown& shown, Design design, float w);

}  // namespace cards::motion
