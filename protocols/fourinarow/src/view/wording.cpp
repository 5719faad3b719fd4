/*
 * Fetches the table's texts by key and chooses the result line of an ended game from how it ended
 * and who won.
 */
#include "protocols/fourinarow/src/view/wording.h"

#include "protocols/fourinarow/src/lib/texts.h"

namespace fourinarow::view {

QString text(std::string_view key, std::initializer_list<morvane_kit::text::Value> values) {
    return QString::fromStdString(text_now(key, values));
}

std::optional<QString> ended(const View& view, const design::Look& look) {
    if (!view.result) return std::nullopt;
    const Ended& result = *view.result;
    // A winner counts only as one of the two side letters.
    const bool won = result.winner == "x" || result.winner == "o";
    // Any winner but "x" gives o here, even an empty one, so the side may be used only together
    // with won.
    const char32_t side = result.winner == "x" ? U'x' : U'o';
    if (result.end == "line" && won) return text(look.key(side, "_wins"));
    if (result.end == "full") return text("in_a_row.draw");
    if (result.end == "resign" && won) return text(look.key(side, "_wins_resignation"));
    return text("in_a_row.over");
}

}  // namespace fourinarow::view
