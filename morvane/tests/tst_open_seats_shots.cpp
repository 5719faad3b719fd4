// The open-seats page and the dashboard's strip in the real main window, offscreen,
// against the fake server: the page with filters chosen and results, the page with no
// result, the page whose search failed, the strip on the dashboard; light and dark. A
// click on a card's button takes its seat; typing in the name box searches once the
// typing rests; Try again searches again; "See all" opens the page. The pictures go to
// shots/.

#include <atomic>

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/tests/text_fit.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/app.h"
#include "morvane/open_seats/page.h"
#include "morvane/pictures/marks.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

// Each data row starts a fresh shell against the fake server, loads the game types and open games
// and, except for the strip, opens the page on a chosen search before the window exists. One reply
// function serves both the dashboard's search and the page's, told apart by their limit. Items are
// then looked up by object name, checked and grabbed into a picture. Clicks and typing follow in
// the light rows alone, after the grab, because they change what is on screen.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
namespace types = morvane_api::types;

namespace {

// Walks the tree of visual children depth first and gives the first match, or null. An item that
// is present but hidden is found too, so callers ask isVisible() separately.
QQuickItem* find(QQuickItem* item, const QString& id) {
    if (item->objectName() == id) return item;
    for (auto* child : item->childItems())
        if (auto* found = find(child, id)) return found;
    return nullptr;
}

// The "clock" choice gives the page its seats-option-0 menu. The "castle" toggle is a house rule,
// which the first of the results below has switched on.
const QByteArray TYPES = R"({
  "chess":{"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2,
    "start_options":[{"key":"clock","label":"Clock","type":"choice","default":"day",
      "choices":[{"value":"day","label":"A day a move"},{"value":"week","label":"A week a move"}]},
      {"key":"castle","label":"Free castling","type":"toggle","default":false,"house_rule":true}]},
  "lastcard":{"key":"lastcard","name":"Last Card","description":"","min_players":2,"max_players":6}})";

// The extra fields are merged last and replace whole top-level keys: an extra "options" of clock
// "week" takes the place of the empty object set above.
Json seat(const std::string& id, const std::string& type, int open, Json extra = nullptr) {
    Json g{{"id", id},
           {"game_type", type},
           {"open_seats", open},
           {"started_by", "bo"},
           {"options", Json::object()},
           {"waiting_since", "2026-12-30T09:00:00Z"},
           {"runs_out_at", "2027-01-06T09:00:00Z"}};
    if (!extra.is_null()) g.update(extra);
    return g;
}

// The count is given apart from the list, as the server counts beyond one page: three games go out
// with a count of 41. The cursor is left out when there is no more, and its presence is what
// offers the next page.
QByteArray page_of(const std::vector<Json>& games, int count, bool more) {
    Json p{{"open_games", games}, {"count", count}};
    if (more) p["next_cursor"] = "c2";
    return QByteArray::fromStdString(p.dump());
}

// Game s1 comes first and third, so the page has to draw a repeated game as a card of its own.
// Game s2 sits at position 1, which the click on take-seats-page-1 relies on.
const std::vector<Json> RESULTS{
    seat("s1", "chess", 1, {{"options", {{"clock", "week"}}}, {"house_rules", {{"castle", true}}}}),
    seat("s2", "chess", 1, {{"options", {{"clock", "week"}}}}),
    seat("s1", "chess", 1, {{"options", {{"clock", "week"}}}}),
};

}  // namespace

class OpenSeatsShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The graphics API has to be chosen before the first window is made. The software renderer
        // lets the pictures be drawn without a graphics card.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        morvane::update::register_qml_types();
        morvane::shell::register_qml_types();
        QDir().mkpath(MORVANE_SHOTS_DIR);
        morvane_kit::text::set_language("en");
        qputenv("TZ", "UTC0");
    }

    void draws_the_seats_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("dark");
        for (const QString scene : {"page", "empty", "failed", "strip"})
            for (const bool dark : {false, true})
                QTest::newRow(qPrintable(scene + (dark ? " dark" : " light"))) << scene << dark;
    }
    void draws_the_seats() {
        QFETCH(QString, scene);
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Fixture f;
        f.server.answer("GET", "/players", data("[]"));
        f.answer_empty_lists();
        f.server.answer("GET", "/game-types", data(TYPES));
        // Switched on just before the click on Try again, so that the same search fails the first
        // time and succeeds the second.
        std::atomic<bool> searched_again = false;
        // Four seats are one more than the strip draws, so the missing open-seat-3 below shows the
        // limit of three.
        const std::vector<Json> strip{seat("o1", "chess", 1), seat("o2", "lastcard", 3), seat("o3", "chess", 1),
                                      seat("o4", "lastcard", 2)};
        // The dashboard's load asks for 50; the page for 20.
        f.server.answer_with("GET", "/open-games/search", [&](const morvane_testing::Request& r) {
            if (r.query_value("limit") == "50") return data(page_of(strip, 12, false));
            if (scene == "empty") return data(page_of({}, 0, false));
            if (scene == "failed" && !searched_again) {
                // A 500 with an HTML body, where JSON is expected, leads to the "cannot read"
                // message checked below.
                morvane_testing::Reply down{500, {{"content-type", "text/html"}}, "<html>down</html>"};
                return down;
            }
            return data(page_of(RESULTS, 41, true));
        });
        auto shell = f.make("tok");
        QTRY_VERIFY(ShellProbe::settled(*shell));
        auto& s = ShellProbe::session(*shell);
        s.own_player = types::Player{.id = "me", .name = "Ann"};
        shell->load_game_types();
        shell->load_games();
        QTRY_VERIFY(!s.games_task.running() && !s.open_games_task.running());
        // The page's search names chess, and its option menu can be built only once that type is
        // known.
        QTRY_VERIFY(shell->find_type("chess"));

        if (scene != "strip") {
            types::OpenSearch search;
            search.game_type = "chess";
            search.players = 2;
            search.language = "sv";
            search.options = Json::parse(R"({"clock":"week"})");
            shell->open_seats_page(search);
            // Loading ends for a failed search as well, so this wait serves the three page scenes
            // alike.
            QTRY_VERIFY(s.seats_page && !s.seats_page->loading);
        }
        shell->notify();

        QQmlApplicationEngine engine;
        morvane::WindowOptions options;
        options.bounds = QRect(0, 0, 1100, 760);
        QString error;
        QVERIFY2(morvane::open_main_window(engine, options, &error, shell.get()), qPrintable(error));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        shell->set_window(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* root = window->contentItem();

        if (scene == "strip") {
            QTRY_VERIFY(find(root, "page-dashboard"));
            QTRY_VERIFY(find(root, "open-seats-strip"));
            for (const char* id : {"open-seat-0", "open-seat-1", "open-seat-2", "open-seats-all"})
                QVERIFY2(find(root, id) && find(root, id)->isVisible(), id);
            // The cards are built by now, so this absence is not just a matter of being too early.
            QVERIFY(!find(root, "open-seat-3"));
        } else {
            QTRY_VERIFY(find(root, "page-open-seats"));
            QTRY_VERIFY(find(root, "seats-type"));
            // The filters and the clear button stay visible without results and after a failure
            // too, so the player can always change the search.
            for (const char* id : {"seats-back", "seats-name", "seats-players", "seats-option-0", "seats-language",
                                   "seats-clear"})
                QVERIFY2(find(root, id) && find(root, id)->isVisible(), id);
            if (scene == "page") {
                // Cards 0 and 2 are the same game, s1, and both have to be there.
                for (const char* id : {"seats-count", "seats-page-0", "seats-page-2", "take-seats-page-1", "seats-more"})
                    QVERIFY2(find(root, id) && find(root, id)->isVisible(), id);
                QVERIFY(!find(root, "seats-empty")->isVisible());
            } else if (scene == "failed") {
                // Why, and a way to ask again, where "none found" would claim no seat matches.
                QTRY_VERIFY(find(root, "seats-failed")->isVisible());
                QCOMPARE(find(root, "seats-again-text")->property("text").toString(),
                         QString("The server sent an answer the app cannot read"));
                QVERIFY(find(root, "seats-again")->isVisible());
                QVERIFY(!find(root, "seats-empty")->isVisible());
                QVERIFY(!find(root, "seats-count")->isVisible());
            } else {
                // An empty result shows its message in place of the count line, and there is no
                // further page to ask for.
                QVERIFY(find(root, "seats-empty")->isVisible());
                QVERIFY(!find(root, "seats-count")->isVisible());
                QVERIFY(!find(root, "seats-more")->isVisible());
            }
        }
        QTest::qWait(50);
        TEXT_FIT_VERIFY(window);
        QVERIFY(window->grabWindow().save(
            QDir(MORVANE_SHOTS_DIR).filePath(QString("open-seats-%1-%2.png").arg(scene, dark ? "dark" : "light"))));

        if (scene == "page" && !dark) {
            // The card's button takes its seat.
            f.server.answer("POST", "/open-games/s2/take", data(R"({"id":"x"})"));
            auto* take = find(root, "take-seats-page-1");
            // The click goes through the window at the centre of the button, mapped to scene
            // coordinates, so it also proves that nothing covers the button.
            QTest::mouseClick(window, Qt::LeftButton, {}, take->mapToScene(take->boundingRect().center()).toPoint());
            QTRY_VERIFY(std::ranges::any_of(f.server.requests(), [](const auto& r) {
                return r.method == "POST" && r.path == "/open-games/s2/take";
            }));
        }
        if (scene == "empty" && !dark) {
            // Typing searches once, when the typing rests.
            auto* box = find(root, "seats-name");
            // Keys sent to the window go to the item with focus, so the box is clicked and its
            // focus awaited before the typing.
            QTest::mouseClick(window, Qt::LeftButton, {}, box->mapToScene(box->boundingRect().center()).toPoint());
            QTRY_VERIFY(box->hasActiveFocus());
            for (const char c : {'B', 'o'}) QTest::keyClick(window, c);
            // Counts the searches for the full text "Bo".
            const auto searches = [&] {
                return std::ranges::count_if(f.server.requests(), [](const auto& r) {
                    return r.path == "/open-games/search" && r.query_value("q") == "Bo";
                });
            };
            QTest::qWait(50);
            // The 50 ms above are real time, while the typing delay runs on the fixture's clock,
            // which has not moved. No search may have gone out yet.
            QCOMPARE(searches(), 0);
            f.clock.advance(std::chrono::milliseconds(300));
            // Two keys, one search: the second key must not leave a second request behind.
            QTRY_COMPARE(searches(), 1);
        }
        if (scene == "failed" && !dark) {
            // Has to come before the click, or the repeated search would be answered with the
            // failure again.
            searched_again = true;
            auto* again = find(root, "seats-again");
            QTest::mouseClick(window, Qt::LeftButton, {}, again->mapToScene(again->boundingRect().center()).toPoint());
            QTRY_VERIFY(find(root, "seats-page-0") && find(root, "seats-page-0")->isVisible());
            QVERIFY(!find(root, "seats-failed")->isVisible());
        }
        if (scene == "strip" && !dark) {
            auto* all = find(root, "open-seats-all");
            QTest::mouseClick(window, Qt::LeftButton, {}, all->mapToScene(all->boundingRect().center()).toPoint());
            QTRY_VERIFY(find(root, "page-open-seats"));
            // The page opened from the strip asks with a limit other than 50, so it gets the
            // page's results and not the strip's.
            QVERIFY(s.seats_page);
        }
        // The engine is declared after the shell and so is destroyed first, taking the window with
        // it. The shell must let go of the window before that.
        shell->set_window(nullptr);
        // The theme is one instance for the whole process, so a dark row puts it back to light.
        morvane_kit::ui::Theme::instance()->set_dark(false);
    }
};

QTEST_MAIN(OpenSeatsShotsTest)
#include "tst_open_seats_shots.moc"
