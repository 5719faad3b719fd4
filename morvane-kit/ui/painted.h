#pragma once

// Boards drawn by C++: a view model paints its picture with a QPainter, and a Painted
// item in QML shows it, painting again on each of the model's changes. The painter
// works in the item's logical pixels; the item paints at the window's device pixel
// ratio, so lines stay sharp on a scaled screen.
//
//   Painted { anchors.fill: parent; painting: table.points }

#include <QMetaObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/base/view_model.h"

class QPainter;

namespace morvane_kit::ui {

// What a Painted item draws. notify() after a change that alters the picture.
class Painting : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table that draws it")
public:
    using ViewModel::ViewModel;
    // Draws the picture into a box of `size` logical pixels at the painter's origin.
    virtual void paint(QPainter& painter, QSizeF size) const = 0;
};

class PaintedItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Painted)
    // None, or a painting that has gone: the item shows nothing.
    Q_PROPERTY(morvane_kit::ui::Painting* painting READ painting WRITE set_painting NOTIFY paintingChanged)
public:
    explicit PaintedItem(QQuickItem* parent = nullptr);

    Painting* painting() const { return painting_; }
    void set_painting(Painting* painting);
    void paint(QPainter* painter) override;

signals:
    void paintingChanged();

private:
    QPointer<Painting> painting_;
    QMetaObject::Connection changes_;
    QMetaObject::Connection gone_;
};

}  // namespace morvane_kit::ui
