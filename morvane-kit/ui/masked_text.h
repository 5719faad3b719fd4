#pragma once

// What assistive technology learns of a masked text field: its name, its role and
// that it is a password field, never its text nor the length of it. Qt's own
// accessible text field hands out the plain text as its value, even when masked.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace morvane_kit::ui {

// Declared inside a masked field; from then on the field's accessible node is one
// that keeps the text to itself.
class MaskedText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* field READ field WRITE set_field NOTIFY changed)
    Q_PROPERTY(QString name MEMBER name_ NOTIFY changed)
public:
    explicit MaskedText(QObject* parent = nullptr);
    ~MaskedText() override;

    QQuickItem* field() const { return field_; }
    void set_field(QQuickItem* field);
    QString name() const { return name_; }

    // The guard of a field, if it has one.
    static MaskedText* guarding(QObject* field);

signals:
    void changed();

private:
    QPointer<QQuickItem> field_;
    QString name_;
};

}  // namespace morvane_kit::ui
