/*
 * Turns a game's standings into a sheet of formatted strings. The headers are settled first, from
 * team columns if the standings list any and otherwise from the seats, and their number then fixes
 * how many cells each round and the totals row get. Values are matched to columns by position
 * alone.
 */
#include "morvane-kit/marks/standings.h"

#include <algorithm>

#include "morvane-kit/text/text.h"

namespace morvane_kit::standings {

namespace {

bool contains(std::span<const std::size_t> seats, std::size_t seat) {
    return std::find(seats.begin(), seats.end(), seat) != seats.end();
}

// Gives exactly count cells: short rows are padded with 0 and surplus values dropped, so {5, -2}
// with count 3 becomes +5, -2, 0, or 5, -2, 0 when plain.
std::vector<QString> cells(const std::vector<std::int64_t>& values, std::size_t count, bool plain) {
    std::vector<QString> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t v = i < values.size() ? values[i] : 0;
        out.push_back(QString::fromStdString(plain ? std::to_string(v) : signed_number(v)));
    }
    return out;
}

}  // namespace

std::string signed_number(std::int64_t n) {
    if (n > 0) return "+" + std::to_string(n);
    return std::to_string(n);  // "-…" for negatives, the smallest one included, and "0"
}

Sheet sheet(const protocol::Standings& standings, std::span<const QString> names,
            std::span<const std::size_t> highlighted) {
    Sheet out;
    if (!standings.columns.empty()) {
        out.column_width = TEAM_WIDTH;
        for (const auto& column : standings.columns) {
            // One highlighted seat is enough to mark the team; a column without seats is never
            // marked.
            const bool won = std::any_of(column.seats.begin(), column.seats.end(),
                                         [&](std::size_t seat) { return contains(highlighted, seat); });
            out.headers.push_back({column.label, won});
        }
    } else {
        out.column_width = SEAT_WIDTH;
        // The longer list decides, so no total is lost: four totals and two names give four
        // columns, the last two with empty headers.
        const std::size_t count = std::max(standings.totals.size(), names.size());
        for (std::size_t i = 0; i < count; ++i)
            out.headers.push_back({i < names.size() ? names[i] : QString(), contains(highlighted, i)});
    }
    const std::size_t count = out.headers.size();
    for (const auto& round : standings.rounds)
        out.rounds.push_back({round.label, cells(round.values, count, standings.plain)});
    out.totals.label =
        standings.total_label.value_or(QString::fromStdString(text::kit("standings.total")));
    out.totals.cells = cells(standings.totals, count, standings.plain);
    out.totals_ruled = !standings.rounds.empty();
    return out;
}

}  // namespace morvane_kit::standings
