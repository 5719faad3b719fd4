/*
 * Replaces the accessible node of a text field with one that answers with a name, a place and
 * password state, but no content. Setting a guard's field records the pair in a shared map and
 * registers the node; the node later looks its guard up there to learn the name.
 */
#include "morvane-kit/ui/masked_text.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QHash>
#include <QQuickWindow>

namespace morvane_kit::ui {

namespace {

QHash<QObject*, MaskedText*>& guards() {
    static QHash<QObject*, MaskedText*> all;
    return all;
}

class MaskedNode : public QAccessibleObject {
public:
    explicit MaskedNode(QQuickItem* field) : QAccessibleObject(field), field_(field) {}

    QWindow* window() const override { return field_ ? field_->window() : nullptr; }
    QRect rect() const override {
        if (!field_ || !field_->window()) return {};
        // A text field's bounding rectangle is its text's, a caret wide when empty.
        const QRectF box = field_->mapRectToScene(QRectF(0, 0, field_->width(), field_->height()));
        return QRect(field_->window()->mapToGlobal(box.topLeft().toPoint()), box.size().toSize());
    }
    // Climbs the visual parents to the nearest one with a meaningful role, passing over layout
    // items whose role is NoRole or Client. At the topmost item it falls back to the window's
    // node.
    QAccessibleInterface* parent() const override {
        if (!field_) return nullptr;
        for (QQuickItem* up = field_->parentItem(); up; up = up->parentItem()) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(up);
            if (node && node->role() != QAccessible::NoRole && node->role() != QAccessible::Client) return node;
            if (!up->parentItem()) return QAccessible::queryAccessibleInterface(up->window());
        }
        return field_->window() ? QAccessible::queryAccessibleInterface(field_->window()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Only Name gets an answer; a request for Value or any other text yields an empty string. The
    // guard is looked up at each call, so a renamed guard is heard at the next query.
    QString text(QAccessible::Text t) const override {
        MaskedText* guard = MaskedText::guarding(field_);
        return t == QAccessible::Name && guard ? guard->name() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override {
        QAccessible::State st;
        st.editable = true;
        st.passwordEdit = true;
        st.focusable = true;
        if (!field_ || !field_->isVisible()) st.invisible = true;
        if (field_ && field_->hasActiveFocus()) st.focused = true;
        if (field_ && !field_->isEnabled()) st.disabled = true;
        return st;
    }

private:
    // Goes null when the field is destroyed, which is why the methods above test it before use.
    QPointer<QQuickItem> field_;
};

}  // namespace

MaskedText::MaskedText(QObject* parent) : QObject(parent) {}

MaskedText::~MaskedText() {
    if (field_) guards().remove(field_);
}

void MaskedText::set_field(QQuickItem* field) {
    if (field_ == field) return;
    // The old field keeps its MaskedNode, which loses its name but still withholds the text.
    if (field_) guards().remove(field_);
    field_ = field;
    // The field's node is replaced in the registry by one that keeps the text; a node
    // Qt made earlier would go on answering with it.
    if (field_) {
        guards().insert(field_, this);
        QAccessibleInterface* known = QAccessible::queryAccessibleInterface(field_);
        // A field that already has a MaskedNode keeps it, since the node finds its guard through
        // the map and holds no pointer to it.
        if (!dynamic_cast<MaskedNode*>(known)) {
            if (known) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
            QAccessible::registerAccessibleInterface(new MaskedNode(field_));
        }
    }
    emit changed();
}

MaskedText* MaskedText::guarding(QObject* field) { return guards().value(field, nullptr); }

}  // namespace morvane_kit::ui
