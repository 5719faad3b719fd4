#pragma once

// The action bar's headline: its measured width, kept while the text stays, and how
// it is set in one row or two.

#include <optional>
#include <tuple>

#include <QString>

namespace morvane::game_screen::headline {

// (text, width, overflows), as the screen keeps it.
using Cache = std::tuple<QString, float, bool>;

struct Look {
    float size = 18;         // text size in px
    float line_height = 32;  // px
    int max_lines = 1;
    bool wraps = false;
    std::optional<float> max_width;  // the wrapper's, in one row once the text is known to fit
    bool operator==(const Look&) const = default;
};

// The look for the text in one row or two, from the cache when it holds this text.
Look look(const QString& text, const std::optional<Cache>& cache, bool two_rows);

// A measurement of the text at width w in room px; the new cache when it differs
// from the one kept, else none. A width that compares with nothing does not fit.
std::optional<Cache> measured(const QString& text, float w, float room, const std::optional<Cache>& cache);

}  // namespace morvane::game_screen::headline
