/*
 * Sorts its own copy of the child list by y, then restacks each item after the one before it; ties
 * keep their old order.
 */
#include "morvane-kit/ui/child_order.h"

#include <algorithm>

namespace morvane_kit::ui {

void ChildOrder::byY(QQuickItem* parent) const {
    if (!parent) return;
    auto children = parent->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::y);
    for (qsizetype i = 1; i < children.size(); ++i) children[i]->stackAfter(children[i - 1]);
}

}  // namespace morvane_kit::ui
