#pragma once

// What moves on the map when a new state arrives: tiles laid since the state before
// settle into their squares, rangers just posted drop onto their posts, rangers that
// left hop off and fade. Timed against instants the table hands in, so that a test's
// clock decides every progress.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "morvane-kit/motion/clock.h"
#include "protocols/velthorn/src/lib/records.h"

namespace velthorn::motion {

// One thing on the map: the tile on a square, or a seat's ranger on the tile of a
// square (whichever post of it).
struct Spot {
    enum class Kind : std::uint8_t { Tile, Ranger };
    Kind kind = Kind::Tile;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::size_t seat = 0;  // 0 for a tile
    bool operator==(const Spot&) const = default;

    static Spot tile(std::int32_t x, std::int32_t y) { return {Kind::Tile, x, y, 0}; }
    static Spot ranger(std::int32_t x, std::int32_t y, std::size_t seat) { return {Kind::Ranger, x, y, seat}; }
};

// A ranger that left the map: its seat, where on its tile it stood (tile units) and
// the tile's square.
struct Left {
    std::size_t seat = 0;
    Point at;
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Left&) const = default;
};

inline constexpr float TILE_SECONDS = 0.3f;
inline constexpr float RANGER_SECONDS = 0.42f;
inline constexpr float LEFT_SECONDS = 0.36f;

// The tiles of the view in its order, then its rangers.
std::vector<Spot> placed(const View& view);
// The rangers of `before` with no ranger of the same seat on the same square in
// `after`, each where it stood; those whose tile, shape or post is unknown are left out.
std::vector<Left> left(const View& before, const View& after);

// Seconds from start to now; none elapse before the start.
float elapsed(morvane_kit::Instant start, morvane_kit::Instant now);

class Motion {
public:
    // Starts the things not in the previous list and every left, with animate and a
    // previous list; always keeps the things as that list and drops finished entries.
    void follow(std::vector<Spot> things, std::vector<Left> lefts, bool animate, morvane_kit::Instant now);
    bool running(morvane_kit::Instant now) const;
    // The lefts still hopping, each with its progress in [0, 1).
    std::vector<std::pair<Left, float>> hopping(morvane_kit::Instant now) const;
    // The progress of the latest start of the thing, while it runs.
    std::optional<float> progress(const Spot& thing, morvane_kit::Instant now) const;
    // Ends everything at once.
    void clear();

    const std::vector<std::pair<Spot, morvane_kit::Instant>>& things() const { return things_; }
    const std::vector<std::pair<Left, morvane_kit::Instant>>& lefts() const { return lefts_; }
    const std::optional<std::vector<Spot>>& last() const { return last_; }

private:
    std::vector<std::pair<Spot, morvane_kit::Instant>> things_;
    std::vector<std::pair<Left, morvane_kit::Instant>> lefts_;
    std::optional<std::vector<Spot>> last_;
};

// The cubic ease-out 1 − (1 − p)³.
float ease_out(float p);
// The bouncing ease-out of a ranger's drop.
float bounce(float p);

}  // namespace velthorn::motion
