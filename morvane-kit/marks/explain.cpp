/*
 * Joins an explanation and a since sentence into one tooltip text, with no tooltip when both are
 * absent.
 */
#include "morvane-kit/marks/explain.h"

namespace morvane_kit::explain {

std::optional<QString> said(std::optional<QString> first, std::optional<QString> second) {
    // Presence decides, not content: an empty first text still puts a line feed before the second.
    if (first && second) return *first + QLatin1Char('\n') + *second;
    if (first) return first;
    return second;
}

std::optional<TooltipLook> tip(std::optional<QString> explanation, std::optional<QString> mover) {
    std::optional<QString> sentence;
    if (mover) sentence = since::by_text(*mover);
    auto text = said(std::move(explanation), std::move(sentence));
    if (!text) return std::nullopt;
    return TooltipLook{*text, MAX_WIDTH, false};
}

}  // namespace morvane_kit::explain
