// The main road in the real main window, offscreen: a kept sign-in lands on the
// dashboard, a click on a Four in a row row opens the game screen on the position the
// fake server holds, Escape leaves the game and the dashboard loads its lists again.
// The dashboard and the open game go to shots/, light and dark. Also the back mouse
// button, which goes back once, while the other buttons do not.

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <fstream>
#include <sstream>

#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/app.h"
#include "morvane/pictures/marks.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

// Drives a Shell with synthesized clicks and keys while the fixture's server gives canned answers.
// The first test loads the whole QML window, once per theme: answers and the kept secret are set
// up first, then the shell is built, then the window opens and is handed to the shell. The second
// needs no QML; it writes the session through ShellProbe and clicks in a bare window. Most checks
// wait by polling, because pages and lists arrive through the event loop. Both tests detach the
// shell with a null window before their locals are destroyed.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;

namespace {

// Depth first, in child order. An item's visibility includes that of its parents, so waiting for a
// find to succeed also waits until the page is really shown. A hidden match is passed over and the
// search goes on below it. The item given must not be null.
QQuickItem* find(QQuickItem* item, const QString& id) {
    if (item->objectName() == id && item->isVisible()) return item;
    for (auto* child : item->childItems())
        if (auto* found = find(child, id)) return found;
    return nullptr;
}

// Takes the name without its extension. A file that cannot be opened gives empty bytes and no
// error here, so a wrong path shows up later, when the game's state fails to load.
QByteArray fixture(const char* name) {
    std::ifstream file(std::string(FIXTURES_FOURINAROW "/") + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return QByteArray::fromStdString(text.str());
}

// The map is keyed by game id. The current player is Ann, who is also the one signed in, so the
// game is listed as a turn of hers.
constexpr auto ACTIVE = R"({"g-41":{"id":"g-41","game_type":"four-in-a-row",
  "players":[{"id":"p-ann","name":"Ann"},{"id":"p-bob","name":"Bob"}],"current_player":"p-ann",
  "created_at":1798500000,"updated_at":1798670000,"sequence":12,"options":{}}})";
constexpr auto TYPES = R"({"four-in-a-row":{"key":"four-in-a-row","name":"Four in a Row","description":"",
  "min_players":2,"max_players":2}})";

// Counts by path alone, whatever the method; each comparison adds 0 or 1.
int asked(const Fixture& f, const QString& path) {
    int n = 0;
    for (const auto& r : f.server.requests()) n += r.path == path;
    return n;
}

// A failed QVERIFY returns from this helper, not from its caller: the test is marked failed but
// runs on.
void save(QQuickWindow* window, const QString& name) {
    QTest::qWait(50);
    QVERIFY(window->grabWindow().save(QDir(MORVANE_SHOTS_DIR).filePath(name)));
}

}  // namespace

class ShellRoadTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Must come before the first QQuickWindow is created. The software renderer needs no GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        morvane::update::register_qml_types();
        morvane::shell::register_qml_types();
        QDir().mkpath(MORVANE_SHOTS_DIR);
        // Titles are compared with English text further down.
        morvane_kit::text::set_language("en");
        // Keeps times drawn from the fixed timestamps the same on machines in different time
        // zones.
        qputenv("TZ", "UTC0");
        ::unsetenv("MORVANE_SMOKE");
    }

    void sign_in_dashboard_game_and_back_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void sign_in_dashboard_game_and_back() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Fixture f;
        f.server.answer("GET", "/players/me", data(R"({"id":"p-ann","name":"Ann"})"));
        f.server.answer("GET", "/players", data(R"([{"id":"p-ann","name":"Ann"}])"));
        f.server.answer("GET", "/games/active", data(ACTIVE));
        f.server.answer("GET", "/games/completed", data("{}"));
        f.server.answer("GET", "/open-games/mine", data("[]"));
        f.server.answer("GET", "/game-types", data(TYPES));
        f.server.answer("GET", "/open-games/search", data(R"({"open_games":[],"count":0})"));
        f.server.answer("GET", "/open-games/counts", data("{}"));
        // The path names no game, so this one answer serves whichever game is opened.
        f.server.answer("POST", "/games/state", data(fixture("middle")));
        f.server.answer("GET", "/games/g-41/replay", data(R"({"players":[],"steps":[]})"));
        f.server.answer("GET", "/games/g-41/reports", data(R"({"reported":[]})"));
        f.server.answer("GET", "/games/g-41/chat", data("{}"));
        // Ann has seen the game's tips, which would otherwise open the side panel.
        f.desk.edit().set_player("p-ann");
        f.desk.edit().record({"app", "tips_seen", "four-in-a-row"}, morvane_api::json::Json(true));
        // Keyed by the server's address, and holding the same player id that /players/me answers.
        // It has to be there before the shell starts and looks for a kept sign-in.
        f.items->secrets[f.base()] = R"({"token":"tok","player_id":"p-ann"})";
        // Declared before the engine, so it is destroyed after it: the QML objects go while the
        // shell they use still exists.
        auto shell = std::make_unique<Shell>(f.client(), f.desk.context, f.setup());

        QQmlApplicationEngine engine;
        morvane::WindowOptions options;
        options.bounds = QRect(0, 0, 1120, 800);
        QString error;
        QVERIFY2(morvane::open_main_window(engine, options, &error, shell.get()), qPrintable(error));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        shell->set_window(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* root = window->contentItem();

        // The kept sign-in lands on the dashboard with the game's row.
        QTRY_VERIFY_WITH_TIMEOUT(find(root, "page-dashboard"), 10000);
        // The page can be up before its lists are in, so the row gets a wait of its own.
        QTRY_VERIFY(find(root, "turn-0"));
        QCOMPARE(window->title(), QString("morvane"));
        save(window, QString("road-dashboard-%1.png").arg(dark ? "dark" : "light"));

        auto* row = find(root, "turn-0");
        // The click goes through the window's own hit testing, which is why the row's centre is
        // first turned into scene coordinates.
        QTest::mouseClick(window, Qt::LeftButton, {}, row->mapToScene(row->boundingRect().center()).toPoint());
        QTRY_VERIFY(shell->open_screen());
        auto* screen = shell->open_screen();
        QTRY_VERIFY(!screen->loading());
        QCOMPARE(screen->state()->sequence, 12u);
        QTRY_VERIFY(find(root, "game-board"));
        // The found item is a holder; the board itself is the object in its "item" property. Its
        // width stays 0 until it is laid out, hence the wait below.
        auto* board = qvariant_cast<QQuickItem*>(find(root, "game-board")->property("item"));
        QVERIFY(board);
        QTRY_VERIFY(board->width() > 0);
        QTRY_COMPARE(find(root, "game-headline")->property("text").toString(), screen->table().headline());
        QCOMPARE(window->title(), QString("Four in a Row · morvane"));
        // The headline does not fit beside the buttons at this width: the bar takes two rows.
        QTRY_VERIFY(screen->two_rows());
        save(window, QString("road-game-%1.png").arg(dark ? "dark" : "light"));

        // Escape with nothing open leaves the game; the lists load again.
        const int loads = asked(f, "/games/active");
        // Keys are delivered to the item with focus, so Escape waits until there is one.
        QTRY_VERIFY(window->activeFocusItem());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!shell->open_screen());
        // The start has already asked for this list, so only a count above the one taken before
        // Escape proves a new load.
        QTRY_VERIFY(asked(f, "/games/active") > loads);
        QTRY_VERIFY(find(root, "page-dashboard"));
        QTRY_COMPARE(window->title(), QString("morvane"));

        shell->set_window(nullptr);
        // The theme is one instance for the whole process and would carry over into the next test.
        morvane_kit::ui::Theme::instance()->set_dark(false);
    }

    void only_the_back_button_goes_back() {
        Fixture f;
        f.answer_empty_lists();
        f.server.answer("GET", "/players", data("[]"));
        auto shell = f.make("tok");
        // Let the start finish before the session is filled by hand, so that the two do not
        // overlap.
        QTRY_VERIFY(ShellProbe::settled(*shell));
        auto& s = ShellProbe::session(*shell);
        s.own_player = morvane_api::types::Player{.id = "p-ann", .name = "Ann"};
        // Two things to go back from, settings on top of all games. One step back clears the first
        // and keeps the second; a double step would clear both and fail the last check.
        s.browsing = s.settings_shown = true;
        QQuickWindow window;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        shell->set_window(&window);
        for (const auto button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            QTest::mouseClick(&window, button, {}, QPoint(100, 100));
        QVERIFY(s.settings_shown && s.browsing);
        QTest::mouseClick(&window, Qt::BackButton, {}, QPoint(100, 100));
        QVERIFY(!s.settings_shown);
        QVERIFY(s.browsing);
        shell->set_window(nullptr);
    }
};

QTEST_MAIN(ShellRoadTest)
#include "tst_shell_road.moc"
