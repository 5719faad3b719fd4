#pragma once

// One of the kit's own icons, tinted, drawn by the painter so it shows in the
// software scene graph too.

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace morvane_kit::ui {

class IconItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Icon)
    Q_PROPERTY(QString name READ name WRITE set_name NOTIFY changed)
    Q_PROPERTY(QColor color READ colour WRITE set_colour NOTIFY changed)
public:
    explicit IconItem(QQuickItem* parent = nullptr);

    QString name() const { return name_; }
    void set_name(const QString& name);
    QColor colour() const { return colour_; }
    void set_colour(const QColor& colour);
    void paint(QPainter* painter) override;

    // The icon's drawing with currentColor replaced; empty for an unknown name.
    static QByteArray svg(const QString& name, const QColor& colour);

signals:
    void changed();

private:
    QString name_;
    QColor colour_ = Qt::black;
};

}  // namespace morvane_kit::ui
