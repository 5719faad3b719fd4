/*
 * Turns keys and results into words: ended() picks a key by how the game ended and who won, and
 * text() looks it up in the current language.
 */
#include "protocols/go/src/view/wording.h"

#include "protocols/go/src/lib/texts.h"

namespace gogame::view {

QString text(std::string_view key, std::initializer_list<morvane_kit::text::Value> values) {
    return QString::fromStdString(text_now(key, values));
}

std::optional<QString> ended(const View& view) {
    if (!view.result) return std::nullopt;
    const Ended& r = *view.result;
    const std::string margin = r.margin ? morvane_kit::text::decimal(*r.margin) : std::string();
    if (r.by == "score") {
        if (r.winner == "black") return text("go.black_wins_score", {{"margin", margin}});
        if (r.winner == "white") return text("go.white_wins_score", {{"margin", margin}});
        // A score without a named winner is a draw.
        return text("go.draw");
    }
    if (r.by == "resignation") {
        if (r.winner == "black") return text("go.black_wins_resignation");
        if (r.winner == "white") return text("go.white_wins_resignation");
    }
    // Also reached by a resignation that names neither colour.
    return text("go.over");
}

}  // namespace gogame::view
