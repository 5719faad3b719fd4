#include <algorithm>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

namespace {

// A page of a heading, a list of rows (8 px between) and a footing in a 300 px window.
QByteArray page(int rows, const char* row_height) {
    return QString(R"(
import QtQuick
import Morvane.Kit
Window {
    width: 400; height: 300; visible: true
    ScrollArea {
        id: scroll
        objectName: "scroll"
        anchors.fill: parent
        Column {
            width: scroll.width
            Rectangle { width: parent.width; height: 100; color: "grey" }
            PageList {
                objectName: "list"
                width: parent.width
                scroller: scroll
                spacing: 8
                model: %1
                delegate: Reach {
                    required property int index
                    objectName: "row-" + index
                    key: "row-" + index
                    width: ListView.view.width
                    height: %2
                }
            }
            Rectangle { objectName: "after"; width: parent.width; height: 100; color: "grey" }
        }
    }
}
)")
        .arg(rows)
        .arg(QLatin1String(row_height))
        .toUtf8();
}

// 400 rows of 40 px.
const QByteArray PAGE = page(400, "40");
// Rows of differing heights: short ones first, so that the view's guess from the rows
// made at the top is far off for the rows at the end.
const QByteArray UNEVEN = page(500, "index < 250 ? 40 : index % 3 == 0 ? 64 : 130");

// A made row, visible, by its name; rows live in the view's item tree only.
QQuickItem* row_of(QQuickItem* item, const QString& name) {
    if (item->objectName() == name && item->isVisible()) return item;
    for (auto* child : item->childItems())
        if (auto* found = row_of(child, name)) return found;
    return nullptr;
}

QList<QQuickItem*> made(QQuickItem* list) {
    QList<QQuickItem*> out;
    auto* view = list->property("view").value<QQuickItem*>();
    auto* content = view->property("contentItem").value<QQuickItem*>();
    for (auto* child : content->childItems())
        if (child->isVisible() && child->objectName().startsWith("row-")) out << child;
    return out;
}

}  // namespace

class TestUiPageList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }

    void init() {
        QQmlComponent component(&engine_);
        const bool uneven = QString(QTest::currentTestFunction()).startsWith("uneven");
        component.setData(uneven ? UNEVEN : PAGE, QUrl("qrc:/page_list.qml"));
        root_.reset(component.create());
        QVERIFY2(root_, qPrintable(component.errorString()));
        window_ = qobject_cast<QQuickWindow*>(root_.get());
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        scroll_ = root_->findChild<QQuickItem*>("scroll");
        list_ = root_->findChild<QQuickItem*>("list");
        QVERIFY(scroll_ && list_);
    }

    // The list is as tall as its rows, but makes only those near the sight; a row
    // scrolled to is made where its place in the page is.
    void makes_the_rows_in_sight_where_they_belong() {
        QTRY_VERIFY(!made(list_).isEmpty());
        QCOMPARE(list_->height(), 400 * 48.0 - 8);
        QVERIFY2(made(list_).size() < 30, qPrintable(QString::number(made(list_).size())));
        for (const double y : {5000.0, 12345.0, 0.0, 19000.0}) {
            scroll_->setProperty("contentY", y);
            const int index = int((y - 100) / 48) + 2;
            QQuickItem* row = nullptr;
            QTRY_VERIFY((row = row_of(list_, QString("row-%1").arg(index))));
            const QPointF at = row->mapToItem(scroll_, QPointF(0, 0));
            QCOMPARE(at.y(), 100 + index * 48.0 - y);
            QVERIFY(made(list_).size() < 30);
        }
    }

    // Tab walks the rows in their order past what was in sight, scrolling a row focused
    // out of sight into view; Backtab walks back; a focused row scrolled away is kept.
    void tab_walks_the_rows_in_order() {
        // Down and back up first, so that the rows near the top are reused ones, added
        // to the view's children after the others.
        for (const double y : {3000.0, 1500.0, 600.0, 0.0}) {
            scroll_->setProperty("contentY", y);
            QTest::qWait(30);
        }
        QQuickItem* first = nullptr;
        QTRY_VERIFY((first = row_of(list_, "row-0")));
        first->forceActiveFocus(Qt::TabFocusReason);
        for (int i = 1; i <= 25; ++i) {
            QTest::keyClick(window_, Qt::Key_Tab);
            QTRY_COMPARE(window_->activeFocusItem()->objectName(), QString("row-%1").arg(i));
            const QPointF at = window_->activeFocusItem()->mapToItem(scroll_, QPointF(0, 0));
            // Wholly in sight: a row half shown is brought in too.
            QVERIFY2(at.y() >= 0 && at.y() + 40 <= scroll_->height(), qPrintable(QString::number(at.y())));
        }
        for (int i = 24; i >= 20; --i) {
            QTest::keyClick(window_, Qt::Key_Backtab);
            QTRY_COMPARE(window_->activeFocusItem()->objectName(), QString("row-%1").arg(i));
        }
        // The focused row scrolled out of sight stays made, and keeps the focus.
        auto* focused = window_->activeFocusItem();
        scroll_->setProperty("contentY", 15000);
        QTest::qWait(100);
        QVERIFY(made(list_).contains(focused));
        QCOMPARE(window_->activeFocusItem(), focused);
    }

    // Rows taller at the end than those made at the top: a jump to the end of the page
    // shows the last row whole above what follows the list, however the page gets
    // there, and the way back to the top shows the first row in its place.
    void uneven_rows_jump_to_the_end_and_back_data() {
        QTest::addColumn<QString>("by");
        QTest::newRow("the handle's jump") << "handle";
        QTest::newRow("the bar dragged to the bottom") << "bar";
        QTest::newRow("the scroll set to its end") << "scroll";
    }
    void uneven_rows_jump_to_the_end_and_back() {
        QFETCH(QString, by);
        QTRY_VERIFY(!made(list_).isEmpty());
        auto* handle = scroll_->property("handle").value<QObject*>();
        if (by == "handle") {
            QMetaObject::invokeMethod(handle, "scroll_to_bottom");
        } else if (by == "scroll") {
            scroll_->setProperty("contentY", scroll_->property("contentHeight").toDouble() - scroll_->height());
        } else {
            QQuickItem* bar = nullptr;
            for (auto* child : scroll_->childItems())
                if (child->inherits("QQuickScrollBar")) bar = child;
            QVERIFY(bar);
            auto* knob = bar->property("contentItem").value<QQuickItem*>();
            QPoint at = knob->mapToScene(QPointF(knob->width() / 2, knob->height() / 2)).toPoint();
            QTest::mousePress(window_, Qt::LeftButton, {}, at);
            for (; at.y() < window_->height() - 1; at.ry() = std::min(at.y() + 20, window_->height() - 1))
                QTest::mouseMove(window_, at);
            QTest::mouseRelease(window_, Qt::LeftButton, {}, at);
        }
        QQuickItem* last = nullptr;
        QTRY_VERIFY((last = row_of(list_, "row-499")));
        auto* after = root_->findChild<QQuickItem*>("after");
        // The rows guessed above the last are made as the event loop goes on: the page
        // stays at its end.
        QTest::qWait(100);
        QCOMPARE(after->mapToItem(scroll_, QPointF(0, after->height())).y(), scroll_->height());
        QCOMPARE(last->mapToItem(scroll_, QPointF(0, last->height())).y(), scroll_->height() - after->height());
        QVERIFY(handle->property("atBottom").toBool());
        QVERIFY2(made(list_).size() < 30, qPrintable(QString::number(made(list_).size())));

        handle->setProperty("offset", 0);
        QQuickItem* first = nullptr;
        QTRY_VERIFY((first = row_of(list_, "row-0")));
        QCOMPARE(first->mapToItem(scroll_, QPointF(0, 0)).y(), 100.0);
    }

    // Scrolling up from the end, through rows whose heights were guessed, each step
    // moves the rows in sight by the step and no more: a row made keeps its place.
    void uneven_rows_scroll_by_their_steps() {
        QTRY_VERIFY(!made(list_).isEmpty());
        auto* handle = scroll_->property("handle").value<QObject*>();
        QMetaObject::invokeMethod(handle, "scroll_to_bottom");
        QTRY_VERIFY(row_of(list_, "row-499"));
        // The page takes the list's new height when it lays itself out.
        QTRY_COMPARE(scroll_->property("contentHeight").toDouble(), list_->height() + 200);
        // Up past the tall rows into the short ones.
        for (int step = 0; step < 130; ++step) {
            // A row wholly in sight, and where it is.
            QQuickItem* seen = nullptr;
            for (auto* row : made(list_)) {
                const double y = row->mapToItem(scroll_, QPointF(0, 0)).y();
                if (y >= 0 && y + row->height() <= scroll_->height()) seen = row;
            }
            QVERIFY(seen);
            const double y = seen->mapToItem(scroll_, QPointF(0, 0)).y();
            const QString name = seen->objectName();
            handle->setProperty("offset", handle->property("offset").toDouble() - 233);
            QTest::qWait(step % 10 == 0 ? 50 : 0);
            QVERIFY(row_of(list_, name));
            QCOMPARE(row_of(list_, name)->mapToItem(scroll_, QPointF(0, 0)).y(), y + 233);
            // The rows made lie one under the other.
            auto rows = made(list_);
            std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
            for (qsizetype i = 1; i < rows.size(); ++i)
                QCOMPARE(rows[i]->y(), rows[i - 1]->y() + rows[i - 1]->height() + 8);
        }
    }

private:
    QQmlEngine engine_;
    std::unique_ptr<QObject> root_;
    QQuickWindow* window_ = nullptr;
    QQuickItem* scroll_ = nullptr;
    QQuickItem* list_ = nullptr;
};

QTEST_MAIN(TestUiPageList)
#include "tst_ui_page_list.moc"
