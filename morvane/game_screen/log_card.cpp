/*
 * Builds the log card's lines from the kept turns, leaving out the earlier ones while folded, and
 * adds the fold and older-turns texts. toggled() gives the selection to pass to card() next.
 */
#include "morvane/game_screen/log_card.h"

#include "morvane/texts/app_texts.h"

namespace morvane::game_screen::log_card {

Card card(std::span<const Turn> turns, bool expanded, std::optional<std::size_t> selected, std::size_t more_turns) {
    Card c;
    const std::size_t n = turns.size();
    c.foldable = n > FOLDED;
    const std::size_t first = expanded || n <= FOLDED ? 0 : n - FOLDED;
    const std::size_t shown = n - first;
    for (std::size_t i = first; i < n; ++i) {
        Line line;
        line.turn = i;
        // Counted back from the last turn, which stays at 1: three folded lines get 0.56, 0.78 and
        // 1.
        line.opacity = expanded ? 1.0 : 1.0 - 0.22 * double(shown - 1 - (i - first));
        line.opens = !turns[i].lines.empty();
        // A selected turn without moves stays closed; one folded out of view leaves opened_lines
        // at 0.
        line.open = line.opens && selected == i;
        line.fold = c.foldable && i + 1 == n;
        if (line.open) c.opened_lines = turns[i].lines.size();
        c.lines.push_back(line);
    }
    if (c.foldable)
        c.fold = expanded ? texts::qtranslate("log.fewer") : texts::qtranslate("log.all", {{"count", std::to_string(n)}});
    if (expanded && more_turns != 0)
        c.more = QString::fromStdString(texts::translate_counted("log.more", static_cast<std::int64_t>(more_turns)));
    return c;
}

std::optional<std::size_t> toggled(std::optional<std::size_t> selected, std::size_t turn) {
    if (selected == turn) return std::nullopt;
    return turn;
}

}  // namespace morvane::game_screen::log_card
