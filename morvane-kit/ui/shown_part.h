#pragma once

// Places the list view of a page list (PageList.qml) over the part of the list that
// the page's scroll area shows, and gives the list the rows' whole height. A list view
// guesses the height of the rows it has not made from those it has, so the list's
// height changes as rows are made; the page's scroll follows, so that what is in sight
// stays where it is:
// - a list whose end is in sight or above it (a jump to the end of the page) keeps its
//   end where it is, and shows its real last rows there;
// - a list whose top is above the sight and its end below keeps the row at the top of
//   the sight in place;
// - a list whose top is in sight, or below it, grows downwards as any content does.
// It is done here, imperatively, because the view's height and the part shown depend
// on each other through the rows made: as bindings they would loop.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace morvane_kit::ui {

class ShownPart : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The page list's own item, the page's Flickable (none: the view covers the whole
    // list) and the ListView inside the list.
    Q_PROPERTY(QQuickItem* area READ area WRITE set_area NOTIFY areaChanged)
    Q_PROPERTY(QQuickItem* scroller READ scroller WRITE set_scroller NOTIFY scrollerChanged)
    Q_PROPERTY(QQuickItem* view READ view WRITE set_view NOTIFY viewChanged)
public:
    using QObject::QObject;

    QQuickItem* area() const { return area_; }
    void set_area(QQuickItem* area);
    QQuickItem* scroller() const { return scroller_; }
    void set_scroller(QQuickItem* scroller);
    QQuickItem* view() const { return view_; }
    void set_view(QQuickItem* view);

public slots:
    void settle();
    void settle_later();

signals:
    void areaChanged();
    void scrollerChanged();
    void viewChanged();

private:
    void place();
    void watch(QQuickItem* item, std::initializer_list<const char*> signals_of);
    int row_at(double content_y) const;
    QQuickItem* made(int index) const;

    QPointer<QQuickItem> area_;
    QPointer<QQuickItem> scroller_;
    QPointer<QQuickItem> view_;
    bool settling_ = false;
    bool again_ = false;
    bool later_ = false;
    // What the last placing left: where the page was scrolled to, the part of the list
    // in sight, its height, and the row at the top of the sight with its place in the
    // list.
    bool placed_ = false;
    double scrolled_ = 0;
    double from_ = 0;
    double to_ = 0;
    double height_ = 0;
    int anchor_ = -1;
    double anchor_at_ = 0;
};

}  // namespace morvane_kit::ui
