// Tab through the long pages of the real main window at 1120×860, offscreen: every
// element that takes the keyboard focus on Settings, Friends and the dashboard's start
// column lies fully inside the view of the scroll area around it.

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/text/text.h"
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
  "go":{"key":"go","name":"Go","description":"","min_players":2,"max_players":2},
  "checkers":{"key":"checkers","name":"Checkers","description":"","min_players":2,"max_players":2},
  "reversi":{"key":"reversi","name":"Reversi","description":"","min_players":2,"max_players":2},
  "klondike":{"key":"klondike","name":"Klondike","description":"","min_players":1,"max_players":1}})";

// The nearest scrolling view around an item: what it must be inside of.
QQuickItem* scroller_of(QQuickItem* item) {
    for (QQuickItem* at = item->parentItem(); at; at = at->parentItem())
        if (at->inherits("QQuickFlickable") && at->clip()) return at;
    return nullptr;
}

// Enough games that the dashboard scrolls well past the start column.
struct Window : shell_window::ShellWindow {
    Window() {
        std::vector<Json> active;
        const char* types[] = {"chess", "go", "checkers", "reversi"};
        for (int i = 0; i < 24; ++i) {
            const std::string id = "g" + std::to_string(i);
            active.push_back(Json{{"id", id},
                                  {"game_type", types[i % 4]},
                                  {"players", Json::array({ME, BO})},
                                  {"current_player", i % 2 ? "me" : "bo"},
                                  {"created_at", NOW - 3 * 86400},
                                  {"updated_at", NOW - 600 * (i + 1)},
                                  {"sequence", 1},
                                  {"options", Json::object()}});
        }
        QVERIFY(start_signed_in({.active = shell_window::games_map(active), .types = TYPES}));
    }
};

}  // namespace

class FocusInSightWindowTest : public QObject {
    Q_OBJECT

    // Tabs `steps` times; every focused element inside a scroll area must come to lie
    // inside its view. Answers how many of them were inside one.
    static int tab_through(Window& w, int steps) {
        int inside = 0;
        QQuickItem* last = nullptr;
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(w.window, Qt::Key_Tab);
            QQuickItem* item = w.window->activeFocusItem();
            if (!item || item == last) continue;
            last = item;
            QQuickItem* scroller = scroller_of(item);
            if (!scroller || item->width() <= 0 || item->height() <= 0) continue;
            ++inside;
            const QRectF view = scroller->mapRectToScene(scroller->boundingRect());
            bool shown = false;
            QTest::qWaitFor([&] {
                const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                shown = view.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box);
                return shown;
            }, 2000);
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (!shown) {
                QTest::qFail(qPrintable(QString("tab %1: %2 at %3,%4 %5x%6 outside the view %7,%8 %9x%10")
                                            .arg(i)
                                            .arg(item->objectName().isEmpty() ? item->metaObject()->className()
                                                                              : item->objectName())
                                            .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                                            .arg(view.x()).arg(view.y()).arg(view.width()).arg(view.height())),
                             __FILE__, __LINE__);
                return -1;
            }
        }
        return inside;
    }

private slots:
    void initTestCase() {
        shot_setup::init_main_window();
        qputenv("TZ", "UTC0");
    }

    void pages_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("steps");
        QTest::newRow("settings") << "settings" << 70;
        QTest::newRow("friends") << "friends" << 30;
        QTest::newRow("dashboard and its start column") << "dashboard" << 60;
    }
    void pages() {
        QFETCH(QString, page);
        QFETCH(int, steps);
        Window w;
        QVERIFY(w.open());
        if (page == "settings") w.shell->show_settings(true);
        if (page == "friends") w.shell->show_friends(true);
        QTRY_COMPARE(w.shell->page(), page);
        // The page's own focus first, then the Tabs from there.
        QTRY_VERIFY(w.window->activeFocusItem());
        const int inside = tab_through(w, steps);
        QVERIFY(inside >= 0);
        QVERIFY2(inside > 3, "the page has scrolled elements to tab through");
    }
};

QTEST_MAIN(FocusInSightWindowTest)
#include "tst_focus_in_sight_window.moc"
