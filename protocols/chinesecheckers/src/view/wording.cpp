/*
 * Turns keys, seats and results into display text, with a fallback wherever a name or a result has
 * no line of its own.
 */
#include "protocols/chinesecheckers/src/view/wording.h"

#include <algorithm>

#include "protocols/chinesecheckers/src/lib/texts.h"

namespace chinesecheckers::view {

QString text(std::string_view key, std::initializer_list<morvane_kit::text::Value> values) {
    return QString::fromStdString(text_now(key, values));
}

std::string name(const std::vector<std::string>& names, std::uint64_t seat) {
    if (seat < names.size()) return names[seat];
    return text_now("chinese_checkers.unknown_player");
}

std::uint64_t round_seats(const View& view) { return std::max<std::uint64_t>(view.seats.size(), 1); }

// A win needs both its kind of end and a winner; without a winner it falls through to the general
// line, as does an unknown end. The draw line counts rounds, not turns: a limit of 300 with 3
// seats reads 100.
std::optional<QString> ended(const View& view, const std::vector<std::string>& names) {
    if (!view.result) return std::nullopt;
    const Ended& result = *view.result;
    if ((result.end == "home" || result.end == "resign") && result.winner) {
        const std::string who = name(names, *result.winner);
        return text(result.end == "home" ? "chinese_checkers.wins" : "chinese_checkers.wins_resignation",
                    {{"name", who}});
    }
    if (result.end == "rounds")
        return text("chinese_checkers.draw", {{"rounds", std::to_string(view.limit / round_seats(view))}});
    return text("chinese_checkers.over");
}

}  // namespace chinesecheckers::view
