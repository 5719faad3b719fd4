// The dashboard in the real main window, offscreen, with its lists loaded from the
// fake server: games in every section, long and right-to-left names, a stalled row,
// an own open game, the focused "Waiting" tile with its empty text, the "No games in
// play" card and the finished section collapsed and expanded; light and dark, at
// 1280×800 and 900×700. The pictures go to shots/. A click on the row whose type
// needs a newer app opens the update panel; an operator's request card stands above
// the columns.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/app.h"
#include "morvane/dashboard/dashboard.h"
#include "morvane/header/header.h"
#include "morvane/pictures/marks.h"
#include "morvane/start/assets.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

// Drives the real shell and main window against canned server replies and checks the resulting
// item tree, the views' texts and a grabbed picture. scene() builds the games for a named case,
// map_of() turns them into the reply body, and find() and in_row() look up items by object name
// once the window is up. Each test follows one order: register the replies, make the shell and let
// it settle, write into its session, load the games, and then open the window on that shell. The
// two logo tests use the same path to follow a picture from the server into the rows. The plugin
// imports here link the statically built QML modules in, so that the engine can find them.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::dashboard::Dashboard;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
using morvane_api::types::Player;

namespace {

// Depth-first search through childItems(), the visual tree, so the first match in drawing-tree
// order wins when a name occurs twice. The item is dereferenced at once and must not be null;
// nullptr comes back when nothing carries the name.
QQuickItem* find(QQuickItem* item, const QString& id) {
    if (item->objectName() == id) return item;
    for (auto* child : item->childItems())
        if (auto* found = find(child, id)) return found;
    return nullptr;
}

// Matches by class name through the meta-object, which also covers subclasses such as ListView,
// without needing Qt's private headers. The outermost flickable on the first branch that has one
// is returned, so for the page it is the scroller and not a list inside it.
QQuickItem* first_flickable(QQuickItem* item) {
    if (item->inherits("QQuickFlickable")) return item;
    for (auto* child : item->childItems())
        if (auto* found = first_flickable(child)) return found;
    return nullptr;
}

// An element of a dashboard row. The page's lists make only the rows near what is in
// sight, so the page scrolls down until the row is made.
QQuickItem* in_row(QQuickItem* root, const QString& id) {
    // The page must already exist, since find() returning nullptr here would be dereferenced;
    // callers wait for "page-dashboard" first.
    auto* scroll = first_flickable(find(root, "page-dashboard"));
    // The farthest contentY that still shows content. It is negative when the page is shorter than
    // its view, hence the clamp to 0 below. It is measured once, before the scrolling starts.
    const double room = scroll->property("contentHeight").toDouble() - scroll->height();
    // Half a view per step, so neighbouring positions overlap and no row is jumped over. With a
    // content height of 900 and a view of 400, room is 500 and y runs 0, 200, 400, 600; the last
    // is clamped to 500.
    for (double y = 0;; y += scroll->height() / 2) {
        scroll->setProperty("contentY", std::min(y, std::max(0.0, room)));
        QQuickItem* found = nullptr;
        // Rows are made after the scroll, not during setProperty, so each position gets up to 300
        // ms. A hit returns at once and leaves the page scrolled where it is; a caller that needs
        // the top must scroll back itself.
        if (QTest::qWaitFor([&] { return (found = find(root, id)) != nullptr; }, 300)) return found;
        // Tested after the search, so the end of the page is searched too, and a page that does
        // not scroll gets exactly one try.
        if (y >= room) return nullptr;
    }
}

const Json ME = {{"id", "me"}, {"name", "Ann"}};
const Json BO = {{"id", "bo"}, {"name", "Bo Lindqvist"}};
// In seconds, like the offsets taken from it. The games' times are counted back from this fixed
// value and not from the clock, so they are the same on each run.
constexpr std::int64_t NOW = 1798675200;

// A two-player game with Bo to move, unless extra says otherwise. Keys in extra replace the
// defaults of the same name, so {"players", ...} swaps the whole list and does not add to it.
Json game(const std::string& id, Json extra, std::string type = "chess") {
    // Shared by all calls in the process, so no two games have the same update time. The first
    // game gets NOW - 600 - 1800 = NOW - 2400, the next NOW - 4200, and so on: games made earlier
    // in a list are the more recent ones. Braced lists evaluate left to right, which keeps this
    // order dependable.
    static std::int64_t updated = NOW - 600;
    Json g{{"id", id},
           {"game_type", type},
           {"players", Json::array({ME, BO})},
           {"current_player", "bo"},
           {"created_at", NOW - 3 * 86400},
           {"updated_at", updated -= 1800},
           {"sequence", 1},
           {"options", Json::object()}};
    // A null extra is skipped because update() accepts objects; an empty object passes through and
    // changes nothing.
    if (!extra.is_null()) g.update(extra);
    return g;
}

// The games reply is an object keyed by game id, so two games with one id in the same list would
// leave just the later one.
QByteArray map_of(const std::vector<Json>& games) {
    // Starts as an object so that an empty list gives "{}"; a default Json would be written as
    // "null".
    Json out = Json::object();
    for (const auto& g : games) out[g["id"].get<std::string>()] = g;
    return QByteArray::fromStdString(out.dump());
}

// The types differ on purpose: chess has strengths and start options, go has a version, reversi is
// answered with "update", and sudoku takes a single player. The type "noughts", used in the "rows"
// scene, is absent here.
const QByteArray TYPES = R"({
  "chess":{"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2,"replay":true,
    "strengths":[{"key":"easy","name":"Easy"},{"key":"hard","name":"Hard"}],
    "start_options":[{"key":"clock","label":"Clock","type":"choice","default":"day",
      "choices":[{"value":"day","label":"A day a move"},{"value":"week","label":"A week a move"}]},
      {"key":"castle","label":"Free castling","type":"toggle","default":false,"house_rule":true}]},
  "go":{"key":"go","name":"Go","description":"","min_players":2,"max_players":2,"version":"0.9"},
  "reversi":{"key":"reversi","name":"Reversi","description":"","min_players":2,"max_players":2,"answer":"update"},
  "sudoku":{"key":"sudoku","name":"Sudoku","description":"","min_players":1,"max_players":1}})";

// What the server is to hold for one case, together with what is done to the dashboard before the
// window opens.
struct Scene {
    std::vector<Json> active, finished, open;
    std::optional<std::string> focus;
    bool expanded = false;
    bool refused = false;  // the first load of the games is refused without words
};

// Picks the contents by name. An unknown name is not an error: it gives a scene with nothing in
// it, which is what "empty" relies on.
Scene scene(const QString& name) {
    Scene s;
    // The turn's stalls_at lies before NOW and the stalled flag is set as well, so both agree that
    // this row has stalled.
    const Json stalled_turn = Json::parse(
        R"({"started_at":"2026-12-20T00:00:00Z","stalls_at":"2026-12-30T00:00:00Z","stalled":true})");
    const Json open = {{"id", "w1"},
                       {"game_type", "chess"},
                       {"open_seats", 1},
                       {"started_by", "me"},
                       {"options", {{"clock", "week"}}},
                       {"waiting_since", "2026-12-29T00:00:00Z"},
                       {"runs_out_at", "2027-01-05T00:00:00Z"},
                       {"computer_from", "2026-12-30T00:00:00Z"}};
    if (name == "sections") {
        s.active = {game("t1", {{"current_player", "me"}, {"chat_unread", 3}}),
                    game("t2", {{"invitation", {{"started_by", "bo"}, {"accepted", Json::array()}}}}, "go"),
                    game("a1", {{"players", Json::array({ME})}, {"current_player", "me"}}, "sudoku"),
                    game("w1", {{"players", Json::array({ME, {{"id", "c1"}, {"name", "Rook"}, {"computer", {{"strength", "hard"}}}}})},
                                {"current_player", "c1"},
                                {"options", {{"clock", "week"}, {"castle", true}}}}),
                    game("w2", {{"players", Json::array({ME, {{"id", "c2"}, {"name", "Bramble"},
                                                             {"computer", {{"ai_opponent", true}, {"character", "bramble"}}}}})},
                                {"current_player", "c2"}})};
        s.open = {open};
        s.finished = {game("f1", {{"winners", Json::array({"me"})}}), game("f2", {{"winners", Json::array({"bo"})}, {"ended_by_claim", true}})};
    } else if (name == "rows") {
        // Two hundred of a wide letter, far more than a row can show at either window size, so the
        // title has to be cut.
        const std::string long_name(200, 'W');
        // Only l1 and r1 have me to move; they become turn-0 and turn-1, which the checks and the
        // click in shows_the_dashboard() count on. Another game with my turn added here would
        // shift those numbers.
        s.active = {
            game("l1", {{"players", Json::array({ME, {{"id", "x"}, {"name", long_name}}, {{"id", "y"}, {"name", "سارا أحمد"}},
                                                  {{"id", "z"}, {"name", "Zoë 🦊"}}})},
                        {"current_player", "me"},
                        {"detail", "Move 41, a long detail that runs on and on past the end of the row"}}),
            game("s1", {{"turn", stalled_turn}, {"options", {{"clock", "week"}}}}),
            game("u1", {{"unavailable", {{"code", "gone"}}}}),
            game("k1", Json::object(), "noughts"),
            game("r1", {{"current_player", "me"}}, "reversi"),
        };
        s.open = {open};
    } else if (name == "waiting-focus") {
        // One game is in play, so the page is not empty as such; the empty text appears because
        // the focused tile has nothing to list.
        s.active = {game("t1", {{"current_player", "me"}})};
        s.focus = "waiting";
    } else if (name == "finished" || name == "finished-expanded") {
        for (int i = 0; i < 7; ++i)
            s.finished.push_back(game("f" + std::to_string(i),
                                      {{"winners", Json::array({i % 3 ? "me" : "bo"})}, {"ended_abandoned", i == 4}}));
        s.expanded = name == "finished-expanded";
    } else if (name == "refused") {
        s.refused = true;
    }
    // "empty" matches no branch above and arrives here with its lists untouched.
    return s;
}

}  // namespace

class DashboardShotsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. The graphics API has to be chosen before the first QQuickWindow
    // exists, and the QML types registered before an engine loads a page that uses them. The
    // software renderer draws without a GPU, the language is fixed because the tests compare
    // English sentences, and the time zone keeps local times from varying with the machine.
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        morvane::update::register_qml_types();
        morvane::shell::register_qml_types();
        // QImage::save() does not create folders, so the pictures could not be written without
        // this.
        QDir().mkpath(MORVANE_SHOTS_DIR);
        morvane_kit::text::set_language("en");
        qputenv("TZ", "UTC0");
    }

    // Seven scenes by two sizes by two themes make 28 rows, named like "rows 900x700 dark". The
    // column names and types must match the QFETCH lines of shows_the_dashboard().
    void shows_the_dashboard_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dark");
        for (const QString scene : {"sections", "rows", "waiting-focus", "empty", "finished", "finished-expanded", "refused"})
            for (const QSize size : {QSize(1280, 800), QSize(900, 700)})
                for (const bool dark : {false, true})
                    QTest::newRow(qPrintable(QString("%1 %2x%3 %4")
                                                 .arg(scene)
                                                 .arg(size.width())
                                                 .arg(size.height())
                                                 .arg(dark ? "dark" : "light")))
                        << scene << size << dark;
    }
    // Runs once per data row with a fresh server, shell, engine and window. The locals are
    // destroyed in reverse order, so the engine and its window go before the temporary folder and
    // the shell they read from.
    void shows_the_dashboard() {
        QFETCH(QString, scene);
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        // The theme is one instance shared by the whole process, so each row sets it before its
        // views are made.
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Fixture f;
        f.server.answer("GET", "/players", data("[]"));
        // The fetched variable hides the function of the same name, hence the leading "::".
        const auto s = ::scene(scene);
        // An explicit array, so that a scene without open games sends "[]" and not "null".
        Json mine = Json::array();
        for (const auto& w : s.open) mine.push_back(w);
        // The refusal comes with status 200, so it can be recognised from the body alone, and the
        // body gives no reason.
        f.server.answer("GET", "/games/active",
                        s.refused ? morvane_testing::Reply{200, {{"content-type", "application/json"}}, R"({"success":false})"}
                                  : data(map_of(s.active)));
        f.server.answer("GET", "/games/completed", data(map_of(s.finished)));
        f.server.answer("GET", "/open-games/mine", data(QByteArray::fromStdString(mine.dump())));
        f.server.answer("GET", "/game-types", data(TYPES));
        f.server.answer("GET", "/open-games/search", data(R"({"open_games":[],"count":0})"));
        f.server.answer("GET", "/open-games/counts", data("{}"));
        auto shell = f.make();
        // The session is written to by hand below; waiting until the shell has settled keeps its
        // own start from running at the same time.
        QTRY_VERIFY(ShellProbe::settled(*shell));
        auto& session = ShellProbe::session(*shell);
        // Set before the load, as "me" is the id that the scenes' players, current_player and
        // winners refer to.
        session.own_player = Player{.id = "me", .name = "Ann"};
        session.online = {"bo"};
        session.seats_computers = true;
        shell->load_games();
        // Active games and open games come through separate tasks and the sections need both. The
        // check relies on load_games() having started them by the time it returns, since tasks not
        // yet running would pass at once.
        QTRY_VERIFY(!session.games_task.running() && !session.open_games_task.running());
        auto* view = shell->dashboard_view();
        // Focus and expansion are applied before the window exists, so the page comes up in that
        // state. toggle_finished() flips the section, which starts out collapsed, so one call
        // expands it.
        if (s.focus) view->stat(QString::fromStdString(*s.focus));
        if (s.expanded) view->toggle_finished();
        // An operator's request card, drawn by its view's own QML file.
        QTemporaryDir dir;
        if (scene == "sections") {
            // The card names itself from the map it is given, so the name "invite" below becomes
            // the "request-card-invite" that the checks look for.
            const QString qml = dir.filePath("RequestsFixture.qml");
            QFile file(qml);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("import QtQuick\nimport Morvane.Kit\n"
                       "Card { property var card; objectName: 'request-card-' + card.name; implicitHeight: 48\n"
                       "  Text { x: 16; anchors.verticalCenter: parent.verticalCenter; color: Theme.ink;"
                       " text: card.text } }\n");
            file.close();
            session.own_player->admin = true;
            // The shell makes its operator's views first; their card is stood in for.
            shell->settle();
            session.invite_requests = [qml](bool operator_flag) -> std::optional<QVariantMap> {
                if (!operator_flag) return std::nullopt;
                return QVariantMap{{"source", QUrl::fromLocalFile(qml)}, {"name", "invite"}, {"text", "2 people ask to join"}};
            };
        }
        // The session's fields were changed directly, so the views are told to read them again.
        shell->notify();

        QQmlApplicationEngine engine;
        // The provider must be in place before the QML loads, as images are asked for during
        // loading. The engine takes ownership of it.
        engine.addImageProvider("assets", new morvane::assets::ImageProvider);
        morvane::WindowOptions options;
        options.bounds = QRect(QPoint(0, 0), size);
        QString error;
        QVERIFY2(morvane::open_main_window(engine, options, &error, shell.get()), qPrintable(error));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        shell->set_window(window);
        // An unexposed window does not render, so the grab and the input events below need this
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* root = window->contentItem();
        // The page is built over several event-loop turns, so these two waits come first; the
        // items checked after them are expected to be there already.
        QTRY_VERIFY(find(root, "page-dashboard"));
        QTRY_VERIFY(find(root, "reach-stat-turn"));
        for (const char* id : {"reload-games", "reach-stat-waiting", "reach-stat-open", "reach-stat-finished",
                               "dashboard-side", "new-game-slot", "friends-slot"})
            QVERIFY2(find(root, id), id);
        if (scene == "sections") {
            // The rows can lie below the visible area, more so at 900x700, so they are sought with
            // in_row(), which scrolls, and not with find(). The id is the failure message and
            // tells which one is missing.
            for (const char* id : {"turn-0", "turn-1", "alone-0", "waiting-0", "waiting-1", "open-0", "finished-0",
                                   "withdraw-open-0", "open-computer-0", "open-computer-1", "row-detail-w1", "replay-0",
                                   "game-row-menu-t1", "row-requests-t1", "row-swipe-t1"})
                QVERIFY2(in_row(root, id), id);
            // in_row() left the page scrolled; going back to the top makes the picture start
            // there.
            first_flickable(find(root, "page-dashboard"))->setProperty("contentY", 0);
            QVERIFY(!find(root, "dashboard-empty")->isVisible());
            QTRY_VERIFY(find(root, "request-card-invite"));
            QVERIFY(find(root, "invite-requests")->isVisible());
            // Escape on the page drops the pick.
            session.picked_type = "chess";
            // The window hands key events to its active focus item, so without one the Escape
            // would reach nothing.
            QTRY_VERIFY(window->activeFocusItem());
            QTest::keyClick(window, Qt::Key_Escape);
            QCOMPARE(session.picked_type, std::nullopt);
        }
        if (scene == "rows") {
            // A long title elides inside its row instead of pushing the pills out.
            auto* title = find(root, "row-title-l1");
            auto* row = find(root, "turn-0");
            QVERIFY(title && row);
            // Maps the title's right edge into the row's coordinates; the row's own width is then
            // checked against its column, as a row stretched by its title would pass the first
            // test. The half pixel allows for fractional layout widths.
            QVERIFY(title->mapToItem(row, QPointF(title->width(), 0)).x() <= row->width());
            QVERIFY(qobject_cast<QQuickItem*>(row)->width() <= find(root, "dashboard-main")->width() + 0.5);
        }
        if (scene == "waiting-focus" || scene == "empty") {
            auto* empty = find(root, "dashboard-empty");
            QVERIFY(empty && empty->isVisible());
            // Two different reasons for an empty list, so two texts: nothing in play at all, or
            // nothing under the focused tile.
            QCOMPARE(view->empty_text(), scene == "empty" ? QString("No games in play. Start one on the right.")
                                                          : QString("No game is waiting for an opponent."));
        }
        if (scene == "refused") {
            // The refusal stands where the lists would be, in words; nothing reads as empty.
            QTRY_VERIFY(find(root, "dashboard-failed") && find(root, "dashboard-failed")->isVisible());
            // The reply had no message, so the general sentence stands in. The greeting and
            // waiting line must be blank, since either would speak about games that were never
            // loaded.
            QCOMPARE(view->failure(), QString("The server turned the request down without saying why"));
            QVERIFY(!find(root, "dashboard-empty")->isVisible());
            QCOMPARE(view->welcome(), QString());
            QCOMPARE(view->waiting_line(), QString());
            QCOMPARE(find(root, "reach-stat-turn")->property("label").toString(), QString("Your turn"));
        }
        if (scene.startsWith("finished")) {
            auto* all = find(root, "finished-all");
            QVERIFY(all && all->isVisible());
            // Counts the model's rows, not the items made: 5 of the 7 while collapsed, all 7 when
            // expanded. "finished-all" has to be visible in both states.
            QCOMPARE(view->finished_rows()->count(), scene == "finished" ? 5 : 7);
        }
        // Leaves a moment for the last layout and drawing work before the grab.
        QTest::qWait(50);
        const QImage shot = window->grabWindow();
        // One file per data row, such as dashboard-rows-900x700-dark.png; a later run overwrites
        // it.
        QVERIFY(shot.save(QDir(MORVANE_SHOTS_DIR)
                              .filePath(QString("dashboard-%1-%2x%3-%4.png")
                                            .arg(scene)
                                            .arg(size.width())
                                            .arg(size.height())
                                            .arg(dark ? "dark" : "light"))));
        // Done after the picture is taken, because the click covers the dashboard with the panel.
        if (scene == "rows") {
            // The row whose type needs a newer app opens the update panel, not its game.
            auto* dimmed = find(root, "turn-1");
            // Halfway across the row and 20 pixels down from its top, converted to window
            // coordinates. The click lands on whatever is at that point, so the row must be in
            // sight, which it is without scrolling.
            QTest::mouseClick(window, Qt::LeftButton, {}, dimmed->mapToScene(QPointF(dimmed->width() / 2, 20)).toPoint());
            QTRY_VERIFY(shell->update().shown());
            QVERIFY(!shell->open_screen());
            // The panel reads the shell's update screen.
            QTRY_VERIFY(find(root, "page-update"));
            // The body's loader holds the page's own loader, which holds the panel.
            auto* loader = find(root, "page-update")->childItems().value(0);
            QVERIFY(loader && !loader->childItems().isEmpty());
            // A QML Loader exposes what it loaded through its "item" property; a panel without a
            // view would show but have nothing to read.
            auto* panel = qvariant_cast<QQuickItem*>(loader->childItems().at(0)->property("item"));
            QVERIFY(panel && panel->property("view").value<QObject*>());
            QTest::qWait(50);
            QVERIFY(window->grabWindow().save(QDir(MORVANE_SHOTS_DIR)
                                                  .filePath(QString("dashboard-update-panel-%1x%2-%3.png")
                                                                .arg(size.width())
                                                                .arg(size.height())
                                                                .arg(dark ? "dark" : "light"))));
        }
        // The engine destroys the window before the shell goes, so the shell lets go of it first.
        shell->set_window(nullptr);
        morvane_kit::ui::Theme::instance()->set_dark(false);
    }

    // A logo that arrives while the page is up reaches the rows of its type, and only
    // theirs change: a refresh does not ask every row for its pictures again.
    void a_late_logo_changes_only_its_rows() {
        Fixture f;
        f.server.answer("GET", "/players", data("[]"));
        // All three games are my move and the rows stand in the order made: c1, g1, c2, with the
        // go game between the two chess games. A refresh of the whole range would therefore touch
        // g1 too.
        f.server.answer("GET", "/games/active",
                        data(map_of({game("c1", {{"current_player", "me"}}), game("g1", {{"current_player", "me"}}, "go"),
                                     game("c2", {{"current_player", "me"}})})));
        f.server.answer("GET", "/games/completed", data("{}"));
        f.server.answer("GET", "/open-games/mine", data("[]"));
        f.server.answer("GET", "/game-types",
                        data(R"({"chess":{"key":"chess","name":"Chess","description":"","min_players":2,)"
                             R"("max_players":2,"logo":"/logos/chess.png"},)"
                             R"("go":{"key":"go","name":"Go","description":"","min_players":2,"max_players":2}})"));
        f.server.answer("GET", "/open-games/search", data(R"({"open_games":[],"count":0})"));
        f.server.answer("GET", "/open-games/counts", data("{}"));
        // A plain red PNG encoded in memory serves as the logo; PNG is lossless, so the colour
        // survives exactly.
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "PNG");
        morvane_testing::Reply logo;
        logo.headers = {{"content-type", "image/png"}};
        logo.body = png;
        // The delay must outlast the loading of the games and the opening of the window, so that
        // the logo arrives after the spy below is attached.
        logo.delay_ms = 600;
        f.server.answer("GET", "/logos/chess.png", logo);
        auto shell = f.make();
        QTRY_VERIFY(ShellProbe::settled(*shell));
        auto& session = ShellProbe::session(*shell);
        session.own_player = Player{.id = "me", .name = "Ann"};
        shell->load_games();
        QTRY_VERIFY(!session.games_task.running());
        // Confirms that the logo is still on its way; otherwise there would be no late change to
        // observe.
        QVERIFY(shell->logos().loading());

        QQmlApplicationEngine engine;
        engine.addImageProvider("assets", new morvane::assets::ImageProvider);
        morvane::WindowOptions options;
        options.bounds = QRect(0, 0, 1280, 800);
        QString error;
        QVERIFY2(morvane::open_main_window(engine, options, &error, shell.get()), qPrintable(error));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        shell->set_window(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The third row being there means the page has drawn its list before the changes are
        // recorded.
        QTRY_VERIFY(find(window->contentItem(), "turn-2"));
        auto* rows = shell->dashboard_view()->turn_rows();
        QSignalSpy changed(rows, &QAbstractItemModel::dataChanged);
        QTRY_VERIFY(!shell->logos().loading());
        QTRY_VERIFY(!changed.isEmpty());
        QStringList redrawn;
        // The first argument of dataChanged is the top-left index, so each signal adds the key of
        // its first row. The list is sorted because the order of the signals does not matter, but
        // repeats are kept: a row changed twice would give c1, c1, c2 and fail.
        for (const auto& c : changed) redrawn << rows->items().at(c.at(0).toModelIndex().row()).key;
        redrawn.sort();
        QCOMPARE(redrawn, (QStringList{"c1", "c2"}));
        // Counts the picture items under an item that have a picture ready. It is a std::function
        // so that it can call itself, which it does through the reference it captures.
        const std::function<int(QQuickItem*)> drawn = [&](QQuickItem* item) {
            int n = item->inherits("morvane::ui::PictureItem") && item->property("ready").toBool();
            for (auto* child : item->childItems()) n += drawn(child);
            return n;
        };
        // The picture may become ready some time after the row changes, so this one waits; the go
        // row is then checked once, without waiting.
        QTRY_COMPARE(drawn(find(window->contentItem(), "turn-0")), 1);
        QCOMPARE(drawn(find(window->contentItem(), "turn-1")), 0);  // go has no logo
        shell->set_window(nullptr);
    }

    // A game type's logo, once loaded, is drawn in the row instead of the letter tile.
    void a_rows_logo_is_drawn() {
        Fixture f;
        f.server.answer("GET", "/players", data("[]"));
        f.server.answer("GET", "/games/active", data(map_of({game("t1", {{"current_player", "me"}})})));
        f.server.answer("GET", "/games/completed", data("{}"));
        f.server.answer("GET", "/open-games/mine", data("[]"));
        f.server.answer("GET", "/game-types",
                        data(R"({"chess":{"key":"chess","name":"Chess","description":"","min_players":2,)"
                             R"("max_players":2,"logo":"/logos/chess.png"}})"));
        f.server.answer("GET", "/open-games/search", data(R"({"open_games":[],"count":0})"));
        f.server.answer("GET", "/open-games/counts", data("{}"));
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "PNG");
        morvane_testing::Reply logo;
        logo.headers = {{"content-type", "image/png"}};
        logo.body = png;
        f.server.answer("GET", "/logos/chess.png", logo);
        auto shell = f.make();
        QTRY_VERIFY(ShellProbe::settled(*shell));
        auto& session = ShellProbe::session(*shell);
        session.own_player = Player{.id = "me", .name = "Ann"};
        shell->load_games();
        QTRY_VERIFY(!session.games_task.running());
        // The logo has its own request, which can still be running when the games are done.
        QTRY_VERIFY(!shell->logos().loading());

        QQmlApplicationEngine engine;
        engine.addImageProvider("assets", new morvane::assets::ImageProvider);
        morvane::WindowOptions options;
        options.bounds = QRect(0, 0, 1280, 800);
        QString error;
        QVERIFY2(morvane::open_main_window(engine, options, &error, shell.get()), qPrintable(error));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        shell->set_window(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(find(window->contentItem(), "turn-0"));
        auto* row = find(window->contentItem(), "turn-0");
        const std::function<int(QQuickItem*)> drawn = [&](QQuickItem* item) {
            int n = item->inherits("morvane::ui::PictureItem") && item->property("ready").toBool();
            for (auto* child : item->childItems()) n += drawn(child);
            return n;
        };
        QTRY_COMPARE(drawn(row), 1);
        // The header's your-turn rows ask for theirs the same way.
        QCOMPARE(shell->header_view()->logoOf("chess", 0).value<QImage>().pixelColor(0, 0), QColor(Qt::red));
        // This test's server lists chess alone, so "go" is an unknown type and yields an invalid
        // value.
        QVERIFY(!shell->header_view()->logoOf("go", 0).isValid());
        shell->set_window(nullptr);
    }
};

// Supplies main() with the application object that windows need. The test class is declared in a
// .cpp file, so its moc output has to be included after it.
QTEST_MAIN(DashboardShotsTest)
#include "tst_dashboard_shots.moc"
