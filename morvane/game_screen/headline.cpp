#include "morvane/game_screen/headline.h"

#include <cmath>

namespace morvane::game_screen::headline {

Look look(const QString& text, const std::optional<Cache>& cache, bool two_rows) {
    const bool known = cache && std::get<0>(*cache) == text;
    // Two lines set small in the 32 px of one, in either layout: a headline that grows
    // past its room (a staged move) must not make the bar taller and move the board
    // under the pointer.
    if (known && std::get<2>(*cache)) return {14, 16, 2, true, std::nullopt};
    if (two_rows) return {18, 32, 1, false, std::nullopt};
    Look l{18, 32, 1, false, std::nullopt};
    if (known) l.max_width = std::ceil(std::get<1>(*cache));
    return l;
}

std::optional<Cache> measured(const QString& text, float w, float room, const std::optional<Cache>& cache) {
    const bool fits = w <= room + 0.5f;
    if (cache && std::get<0>(*cache) == text && std::get<1>(*cache) == w && std::get<2>(*cache) == !fits)
        return std::nullopt;
    return Cache{text, w, !fits};
}

}  // namespace morvane::game_screen::headline
