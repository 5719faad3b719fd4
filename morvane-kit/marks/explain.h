#pragma once

// Explanation tooltips: what a thing on the table is, and who changed it since the
// player's turn.

#include <optional>

#include <QString>

#include "morvane-kit/marks/looks.h"
#include "morvane-kit/marks/since.h"

namespace morvane_kit::explain {

// Explanations never grow wider than this; the mover tooltip of since::told keeps
// the framework's own limits.
inline constexpr double MAX_WIDTH = 360;

// Both: the first, one line feed, the second. One: that one. Neither: nothing.
std::optional<QString> said(std::optional<QString> first, std::optional<QString> second);

// The tooltip text of an element: the explanation and, for a mover, the since
// sentence; nothing when neither is given.
std::optional<TooltipLook> tip(std::optional<QString> explanation, std::optional<QString> mover);

// The element with the explanation tooltip in place of any earlier one; unchanged,
// its own tooltip kept, when there is nothing to say.
template <class Element>
    requires requires(Element e) { e.tooltip = std::optional<TooltipLook>{}; }
Element told(Element element, std::optional<QString> explanation, std::optional<QString> mover) {
    if (auto look = tip(std::move(explanation), std::move(mover))) element.tooltip = std::move(look);
    return element;
}

}  // namespace morvane_kit::explain
