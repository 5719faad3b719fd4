// The friends page with long lists, offscreen: a player with 300 requests received and
// 1500 friends gets about a screenful of rows made, and Tab still walks the rows past
// what was in sight, each brought into the list column's view.

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>

#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/tests/friends_page_host.h"
#include "morvane/tests/friends_page_scene.h"
#include "quick_find.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace friends_host;
using quick_find::find;

namespace {

const std::string PAGE = friends_scene::page_window(680);

std::string numbered(const char* prefix, int i) {
    char id[16];
    std::snprintf(id, sizeof id, "%s%04d", prefix, i);
    return id;
}

void fill(Shell& shell) {
    for (int i = 0; i < 300; ++i) {
        types::FriendRequest r;
        r.id = numbered("r", i);
        r.player = server_friend(numbered("asker", i), "Asker " + std::to_string(i), "");
        shell.circle.requests.received.push_back(std::move(r));
    }
    for (int i = 0; i < 1500; ++i)
        shell.circle.friends.push_back(server_friend(numbered("f", i), "Friend " + std::to_string(i), numbered("room ", i)));
}

// The rows a list made and shows.
int made(QQuickItem* list) {
    auto* view = list->property("view").value<QQuickItem*>();
    auto* content = view->property("contentItem").value<QQuickItem*>();
    int n = 0;
    for (auto* row : content->childItems()) n += row->isVisible() ? 1 : 0;
    return n;
}

}  // namespace

class FriendsPageListsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { friends_scene::init(engine_); }

    // Each row: the list, the tab stop to start from and the ones Tab reaches after it.
    void tab_walks_a_long_list_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("stops");
        QStringList answers;
        for (int i = 0; i < 20; ++i)
            answers << QString::fromStdString("accept-" + numbered("r", i))
                    << QString::fromStdString("decline-" + numbered("r", i));
        QTest::newRow("requests received") << "received-rows" << answers;
        QStringList friends;
        for (int i = 0; i < 30; ++i) friends << QString::fromStdString("friend-" + numbered("f", i));
        QTest::newRow("friends") << "friend-rows" << friends;
    }
    void tab_walks_a_long_list() {
        QFETCH(QString, list);
        QFETCH(QStringList, stops);
        morvane_kit::ui::Theme::instance()->set_dark(false);
        Shell shell;
        fill(shell);
        shell.render();
        auto view = scene_shot::open(engine_, PAGE.c_str(), "qrc:/friends_page.qml",
                                     {{"page", QVariant::fromValue(shell.page())}});
        auto* root = view.root.get();
        auto* scroll = find(root, "friends-list");
        auto* rows = find(root, list);
        QVERIFY(scroll && rows);
        QTRY_VERIFY(made(find(root, "received-rows")) > 0);
        // The column is as tall as every row, but only those near the sight are made.
        QVERIFY(scroll->property("contentHeight").toDouble() > 1500 * 40);
        for (const char* name : {"received-rows", "friend-rows"})
            QVERIFY2(made(find(root, name)) < 40, qPrintable(QString("%1 %2").arg(name).arg(made(find(root, name)))));

        // From the list's first stop, scrolled to it.
        auto* handle = scroll->property("handle").value<QObject*>();
        const double top = rows->mapToItem(scroll->property("contentItem").value<QQuickItem*>(), QPointF()).y();
        handle->setProperty("offset", top);
        QQuickItem* first = nullptr;
        QTRY_VERIFY((first = find(root, stops.first())) && first->isVisible());
        first->forceActiveFocus(Qt::TabFocusReason);
        for (qsizetype i = 1; i < stops.size(); ++i) {
            QVERIFY(quick_find::next_frame(view.window));
            QTest::keyClick(view.window, Qt::Key_Tab);
            QTRY_COMPARE(view.window->activeFocusItem()->objectName(), stops[i]);
            const QRectF box = view.window->activeFocusItem()->mapRectToItem(scroll, QRectF(0, 0, 1, 1));
            QVERIFY2(box.top() < scroll->height() && box.bottom() > 0, qPrintable(stops[i]));
        }
        QVERIFY(quick_find::next_frame(view.window));
        QTest::keyClick(view.window, Qt::Key_Backtab);
        QTRY_COMPARE(view.window->activeFocusItem()->objectName(), stops[stops.size() - 2]);
        QVERIFY(made(rows) < 40);
    }

private:
    QQmlEngine engine_;
};

QTEST_MAIN(FriendsPageListsTest)
#include "tst_friends_page_lists.moc"
