// The dashboard of a player with hundreds of games, in the real main window at
// 1120×860, offscreen: the rows at the top are plain, those further down carry an
// invitation's answers and are taller, so the heights the page guesses for the rows it
// has not made are wrong. A jump to the end of the page still shows the last game's row
// whole at the bottom, and the way back shows the first row in its place.

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane/tests/shell_window.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using morvane_api::json::Json;

namespace {

const Json ME = {{"id", "me"}, {"name", "Ann"}};
const Json BO = {{"id", "bo"}, {"name", "Bo Lindqvist"}};
constexpr std::int64_t NOW = 1798675200;

const QByteArray TYPES = R"({
  "chess":{"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2},
  "go":{"key":"go","name":"Go","description":"","min_players":2,"max_players":2}})";

// `plain` games on the player's turn, then `invited` waiting games that Bo invited the
// player to, and `finished` finished ones.
struct Window : shell_window::ShellWindow {
    Window(int plain, int invited, int finished) {
        std::vector<Json> active, done;
        for (int i = 0; i < plain + invited; ++i) {
            Json g{{"id", "g" + std::to_string(i)},
                   {"game_type", i % 2 ? "chess" : "go"},
                   {"players", Json::array({ME, BO})},
                   {"current_player", i < plain ? "me" : "bo"},
                   {"created_at", NOW - 3 * 86400},
                   {"updated_at", NOW - 60 * (i + 1)},
                   {"sequence", 1},
                   {"options", Json::object()}};
            if (i >= plain) g["invitation"] = {{"started_by", "bo"}, {"accepted", Json::array()}};
            active.push_back(std::move(g));
        }
        for (int i = 0; i < finished; ++i)
            done.push_back(Json{{"id", "f" + std::to_string(i)},
                                {"game_type", "chess"},
                                {"players", Json::array({ME, BO})},
                                {"current_player", "bo"},
                                {"created_at", NOW - 9 * 86400},
                                {"updated_at", NOW - 86400 - 60 * i},
                                {"sequence", 40},
                                {"winners", Json::array({"me"})},
                                {"options", Json::object()}});
        QVERIFY(start_signed_in({.active = shell_window::games_map(active),
                                 .finished = shell_window::games_map(done),
                                 .types = TYPES}));
    }
};

// The rows a page list has made and shows.
QList<QQuickItem*> made(QQuickItem* list) {
    QList<QQuickItem*> out;
    auto* view = list->property("view").value<QQuickItem*>();
    for (auto* row : view->property("contentItem").value<QQuickItem*>()->childItems())
        if (row->isVisible()) out << row;
    return out;
}

QQuickItem* row_at(QQuickItem* list, int index) {
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(list->property("view").value<QQuickItem*>(), "itemAtIndex",
                              Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
    return row;
}

}  // namespace

class DashboardLongWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        shot_setup::init_main_window();
        qputenv("TZ", "UTC0");
    }

    void a_jump_to_the_end_shows_the_last_row_data() {
        QTest::addColumn<int>("finished");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("by");
        QTest::newRow("the invitations last, by the handle") << 0 << "rows-turn" << "handle";
        QTest::newRow("the invitations last, by the bar") << 0 << "rows-turn" << "scroll";
        QTest::newRow("finished games under them, by the handle") << 3 << "rows-finished" << "handle";
        QTest::newRow("finished games under them, by the bar") << 3 << "rows-finished" << "scroll";
    }
    void a_jump_to_the_end_shows_the_last_row() {
        QFETCH(int, finished);
        QFETCH(QString, last);
        QFETCH(QString, by);
        Window w(250, 250, finished);
        QVERIFY(w.open());
        QQuickItem* list = nullptr;
        QTRY_VERIFY((list = w.item(last)) && list->property("count").toInt() == (finished ? finished : 500));
        auto* scroll = list->property("scroller").value<QQuickItem*>();
        auto* handle = scroll->property("handle").value<QObject*>();
        QTRY_VERIFY(!made(w.item("rows-turn")).isEmpty());
        QTest::qWait(50);
        if (by == "handle")
            QMetaObject::invokeMethod(handle, "scroll_to_bottom");
        else
            scroll->setProperty("contentY", scroll->property("contentHeight").toDouble() - scroll->height());
        const int count = list->property("count").toInt();
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = row_at(list, count - 1)));
        // Once the rows guessed above have been made and the page laid out again, the
        // page is at its end, and the last row is whole in sight near the bottom.
        QTest::qWait(200);
        QTRY_VERIFY(handle->property("atBottom").toBool());
        QVERIFY((row = row_at(list, count - 1)) && row->isVisible());
        const double top = row->mapToItem(scroll, QPointF(0, 0)).y();
        const double bottom = top + row->height();
        QVERIFY2(top >= 0 && bottom <= scroll->height() && bottom > scroll->height() - 160,
                 qPrintable(QString("row %1 to %2 in a view of %3").arg(top).arg(bottom).arg(scroll->height())));
        for (const char* name : {"rows-turn", "rows-waiting", "rows-finished"})
            if (auto* l = w.item(name)) QVERIFY2(made(l).size() < 40, name);

        handle->setProperty("offset", 0.0);
        QQuickItem* first = nullptr;
        auto* turn = w.item("rows-turn");
        QTRY_VERIFY((first = row_at(turn, 0)));
        QTest::qWait(50);
        QCOMPARE(first->mapToItem(turn, QPointF(0, 0)).y(), 0.0);
        QVERIFY(first->mapToItem(scroll, QPointF(0, 0)).y() > 0);
    }
};

QTEST_MAIN(DashboardLongWindowTest)
#include "tst_dashboard_long_window.moc"
