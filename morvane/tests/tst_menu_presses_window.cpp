// A tap on an open menu's entry, in the real main window offscreen, acts on that entry
// alone: the game row, the start column's rows and the game-type tiles drawn beneath
// the account menu and a row's menu are never tapped with it, so no game opens and no
// new game is asked for.

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane/tests/shell_window.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using morvane::shell::ShellProbe;
using morvane_api::json::Json;

namespace {

bool kit_element(const QQuickItem* item) {
    for (const QMetaObject* m = item->metaObject(); m; m = m->superClass()) {
        const QByteArray name = m->className();
        if (name.startsWith("Reach_QMLTYPE") || name.startsWith("ContextDropdown_QMLTYPE")) return true;
    }
    return false;
}

// Every visible reachable element (a row, a tile, a menu's wrapper) outside the popups.
void reachable(QQuickItem* item, QList<QQuickItem*>& out) {
    if (!item->isVisible() || item->inherits("QQuickOverlay")) return;
    if (kit_element(item)) out << item;
    for (auto* child : item->childItems()) reachable(child, out);
}

const Json ME = {{"id", "me"}, {"name", "Ann"}};
const Json BO = {{"id", "bo"}, {"name", "Bo Lindqvist"}};
constexpr std::int64_t NOW = 1798675200;

Json game(const std::string& id, std::string type, std::int64_t ago) {
    return Json{{"id", id},
                {"game_type", type},
                {"players", Json::array({ME, BO})},
                {"current_player", "me"},
                {"created_at", NOW - 3 * 86400},
                {"updated_at", NOW - ago},
                {"sequence", 1},
                {"options", Json::object()}};
}

const QByteArray TYPES = R"({
  "chess":{"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2},
  "go":{"key":"go","name":"Go","description":"","min_players":2,"max_players":2},
  "checkers":{"key":"checkers","name":"Checkers","description":"","min_players":2,"max_players":2}})";

struct Window : shell_window::ShellWindow {
    Window() {
        QVERIFY(start_signed_in(
            {.active = shell_window::games_map({game("a", "chess", 60), game("b", "go", 3600), game("c", "checkers", 7200)}),
             .types = TYPES}));
    }
    // The reachable element right under a scene point, outside every popup.
    QQuickItem* reach_under(QPoint at) const {
        QList<QQuickItem*> all;
        reachable(window->contentItem(), all);
        QQuickItem* hit = nullptr;
        for (auto* it : all) {
            const QPointF p = it->mapFromScene(at);
            if (p.x() >= 0 && p.y() >= 0 && p.x() < it->width() && p.y() < it->height()) hit = it;
        }
        return hit;
    }
    int posts_to_games() const {
        int n = 0;
        for (const auto& r : f.server.requests()) n += r.method == "POST" && r.path == "/games";
        return n;
    }
};

}  // namespace

class MenuPressesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        shot_setup::init_main_window();
        qputenv("TZ", "UTC0");
    }

    // The row's menu opens at the pointer and hangs over the rows below it: its first
    // entry runs, and neither that row nor the next one opens its game.
    void a_row_menu_entry_opens_no_row_beneath() {
        Window w;
        QVERIFY(w.open());
        QTRY_VERIFY(w.item("game-row-menu-a"));
        auto* row = w.item("game-row-menu-a");
        const QPoint at = row->mapToScene(QPointF(row->width() / 2, 8)).toPoint();
        QTest::mouseClick(w.window, Qt::RightButton, {}, at);
        QTRY_VERIFY(row->property("open").toBool());
        QTRY_VERIFY(w.item("dropdown-row0"));
        auto* entry = w.item("dropdown-row0");
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        const QPoint on = w.centre(entry);
        QVERIFY2(w.reach_under(on), "the entry lies over a row");
        QTest::mouseClick(w.window, Qt::LeftButton, {}, on);
        QTRY_VERIFY(!row->property("open").toBool());
        QVERIFY(!w.shell->open_game_type());
        QCOMPARE(w.posts_to_games(), 0);
    }

    // The account menu hangs over the start column: each entry's tap is the menu's.
    void an_account_menu_entry_taps_nothing_beneath() {
        Window w;
        QVERIFY(w.open());
        QTRY_VERIFY(w.item("account"));
        QTest::mouseClick(w.window, Qt::LeftButton, {}, w.centre(w.item("account")));
        auto* trigger = w.item("account");
        QTRY_VERIFY(trigger->property("menuOpen").toBool());
        QTRY_VERIFY(w.item("dropdown-row0"));
        // The last entries lie lowest, over the column's tiles: the last one is what's
        // new, pressed where a tile lies beneath it.
        QQuickItem* chosen = nullptr;
        for (int i = 0; i < 12; ++i)
            if (auto* e = w.item("dropdown-row" + QString::number(i)); e && e->height() > 20) chosen = e;
        QVERIFY(chosen);
        QPoint on;
        for (qreal x = 8; x < chosen->width() - 8 && on.isNull(); x += 8)
            if (const QPoint p = chosen->mapToScene(QPointF(x, chosen->height() / 2)).toPoint(); w.reach_under(p)) on = p;
        QVERIFY2(!on.isNull(), "the entry lies over a tile");
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        QTest::mouseClick(w.window, Qt::LeftButton, {}, on);
        QTRY_VERIFY(!trigger->property("menuOpen").toBool());
        QVERIFY(!w.shell->open_game_type());
        QVERIFY2(!ShellProbe::session(*w.shell).picked_type, "the tile beneath was picked");
        QCOMPARE(w.posts_to_games(), 0);
    }
};

QTEST_MAIN(MenuPressesWindowTest)
#include "tst_menu_presses_window.moc"
