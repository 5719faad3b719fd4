#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

namespace {

// A page of a heading and 400 rows of 40 px (and 8 between) in a 300 px window.
const char* PAGE = R"(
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
                model: 400
                delegate: Reach {
                    required property int index
                    objectName: "row-" + index
                    key: "row-" + index
                    width: ListView.view.width
                    height: 40
                }
            }
            Rectangle { objectName: "after"; width: parent.width; height: 100; color: "grey" }
        }
    }
}
)";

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
        component.setData(PAGE, QUrl("qrc:/page_list.qml"));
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

private:
    QQmlEngine engine_;
    std::unique_ptr<QObject> root_;
    QQuickWindow* window_ = nullptr;
    QQuickItem* scroll_ = nullptr;
    QQuickItem* list_ = nullptr;
};

QTEST_MAIN(TestUiPageList)
#include "tst_ui_page_list.moc"
