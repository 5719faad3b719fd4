/*
 * Looks up the table's texts and hands them over as QString: the result line picks a key from the
 * winner and the reason and goes through the plain lookup, while counted texts first settle the
 * key's form.
 */
#include "protocols/draughts/src/view/wording.h"

#include <string>
#include <vector>

#include "protocols/draughts/src/lib/texts.h"

namespace draughts::view {

QString text(std::string_view key, std::initializer_list<morvane_kit::text::Value> values) {
    return QString::fromStdString(text_now(key, values));
}

// The key's form is picked from the count before the lookup, and the placeholders are filled last,
// with count appended after the caller's values.
QString counted(std::string_view key, std::uint64_t count, std::initializer_list<morvane_kit::text::Value> values) {
    const std::string number = std::to_string(count);
    std::vector<morvane_kit::text::Value> all(values);
    all.push_back({"count", number});
    const std::string found = draughts::text(morvane_kit::text::counted(key, count), morvane_kit::text::language());
    return QString::fromStdString(morvane_kit::text::fill(found, all));
}

// A dark or light winner is tested before the draw reasons, so "agreement" gives a draw line only
// without such a winner. An unknown reason, or a resignation, without one falls through to the
// general text.
std::optional<QString> ended(const View& view) {
    if (!view.result) return std::nullopt;
    const Ended& r = *view.result;
    if (r.reason == "resigned" && r.winner == "light") return text("draughts.light_wins_resignation");
    if (r.reason == "resigned" && r.winner == "dark") return text("draughts.dark_wins_resignation");
    if (r.reason != "resigned" && r.winner == "dark") return text("draughts.dark_wins");
    if (r.reason != "resigned" && r.winner == "light") return text("draughts.light_wins");
    if (r.reason == "agreement") return text("draughts.draw_agreement");
    if (r.reason == "repetition") return text("draughts.draw_repetition");
    if (r.reason == "forty_moves") return text("draughts.draw_forty");
    return text("draughts.over");
}

}  // namespace draughts::view
