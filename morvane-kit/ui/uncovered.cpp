/*
 * Decides whether a point belongs to an item or to a popup lying over it. A point inside the
 * item's bounds is mapped to the scene, then tested against the visible children of the window's
 * overlay that are painted above the item's own layer.
 */
#include "morvane-kit/ui/uncovered.h"

#include <QQuickWindow>

namespace morvane_kit::ui {

namespace {

QQuickItem* overlay_of(const QQuickWindow* window) {
    if (!window || !window->contentItem()) return nullptr;
    for (QQuickItem* child : window->contentItem()->childItems())
        if (child->inherits("QQuickOverlay")) return child;
    return nullptr;
}

// The overlay's child that holds `item`, or none when it lies outside every popup.
const QQuickItem* layer_of(const QQuickItem* item, const QQuickItem* overlay) {
    // The overlay must not be null here: the root item's parent is null and would match it.
    // covered() checks that first.
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (at->parentItem() == overlay) return at;
    return nullptr;
}

// Siblings paint in the order of z, and of their place among the children for equal z.
bool painted_before(const QQuickItem* a, const QQuickItem* b, const QList<QQuickItem*>& siblings) {
    if (a->z() != b->z()) return a->z() < b->z();
    return siblings.indexOf(a) < siblings.indexOf(b);
}

}  // namespace

void Uncovered::set_item(QQuickItem* item) {
    if (item_ == item) return;
    item_ = item;
    emit itemChanged();
}

bool Uncovered::contains(const QPointF& point) const {
    if (!item_) return false;
    // The right and bottom edges are excluded, so two items that touch don't both claim the point
    // on their shared edge.
    if (point.x() < 0 || point.y() < 0 || point.x() >= item_->width() || point.y() >= item_->height()) return false;
    return !covered(item_, item_->mapToScene(point));
}

bool Uncovered::covered(const QQuickItem* item, const QPointF& scene_point) {
    const QQuickItem* overlay = item ? overlay_of(item->window()) : nullptr;
    if (!overlay || !overlay->isVisible()) return false;
    const QQuickItem* own = layer_of(item, overlay);
    const QList<QQuickItem*> layers = overlay->childItems();
    for (const QQuickItem* layer : layers) {
        if (layer == own || !layer->isVisible()) continue;
        // An item inside a popup is covered only by layers painted after its own. For an item
        // outside the overlay, own is null and each visible layer counts.
        if (own && painted_before(layer, own, layers)) continue;
        if (layer->contains(layer->mapFromScene(scene_point))) return true;
    }
    return false;
}

}  // namespace morvane_kit::ui
