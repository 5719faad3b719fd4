// The daily board and the high scores page in the main window, offscreen: a board
// with the player's own row, an empty day, high scores with tabs; light and dark, the
// pictures in shots/. The buttons answer as the pages say.

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/app.h"
#include "morvane/daily/pages.h"
#include "morvane/pictures/marks.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

// Writes made-up boards straight into a shell's session, opens the real main window on it, then
// drives the page with mouse clicks and reads the results back from both the session and the QML
// items. Each test runs in the same order: ready() gives a settled shell, the page state is set
// and notified, Window opens, and set_window(nullptr) takes the window back from the shell before
// it is destroyed. Server answers for the page's own load are held back where a test needs its
// hand-made board to stay. The theme is shared by the whole process.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::shell::DailyPage;
using morvane::shell::ScoresPage;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
using morvane_api::types::Board;
using morvane_api::types::BoardRow;
using morvane_api::types::BoardStanding;
using morvane_api::types::DailyBoard;
using morvane_api::types::DailyBoardRow;
using morvane_api::types::DailyStanding;
using morvane_api::types::GameType;
using morvane_api::types::Player;

namespace {

// Depth first through the visual children, the item itself before them, so the first match in
// drawing order of the tree wins. The starting item must not be null; no match gives nullptr.
QQuickItem* find(QQuickItem* item, const QString& id) {
    if (item->objectName() == id) return item;
    for (auto* child : item->childItems())
        if (auto* found = find(child, id)) return found;
    return nullptr;
}

// The engine owns the window as its root object, so the pointer here is only borrowed and ends
// with the engine. Tests declare this after the shell, so it is destroyed first.
struct Window {
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    QString error;
    // False has two causes: the window could not be made, which is passed the error text to fill,
    // or it was not exposed in time, which leaves that text alone.
    bool open(morvane::shell::Shell& shell) {
        morvane::WindowOptions options;
        options.bounds = QRect(0, 0, 1000, 700);
        if (!morvane::open_main_window(engine, options, &error, &shell)) return false;
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        shell.set_window(window);
        return QTest::qWaitForWindowExposed(window);
    }
    QQuickItem* item(const QString& id) const { return find(window->contentItem(), id); }
    // Mouse events take window coordinates, so the item's centre is mapped to the scene first. On
    // a null item QFAIL records the failure and returns from this helper.
    void click(QQuickItem* item) const {
        if (!item) QFAIL("no item to click");
        QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    }
    // The short wait runs the event loop, so pending layout and bindings reach the picture. Saving
    // gives false when the file cannot be written, which is why initTestCase makes the folder
    // first.
    bool shoot(const QString& name) const {
        QTest::qWait(50);
        return window->grabWindow().save(QDir(MORVANE_SHOTS_DIR).filePath(name));
    }
};

DailyBoardRow drow(std::uint32_t rank, const char* id, const char* name, std::int64_t score) {
    return {rank, {.id = id, .name = name}, score};
}

}  // namespace

// Qt Test runs the private slots, once per row where a _data partner exists; ready() stands
// outside them so that it is not taken for a test.
class DailyShotsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<morvane::shell::Shell> ready(Fixture& f) {
        f.server.answer("GET", "/players", data("[]"));
        f.answer_empty_lists();
        // The same types as set below, for the reload a window's activation starts: an
        // empty list would take the Daily tab away mid-test.
        f.server.answer("GET", "/game-types", data(R"({"sudoku":{"key":"sudoku","name":"Sudoku","description":"",
            "min_players":1,"max_players":1,"version":"1.0.0","daily_puzzle":true,"scores":true}})"));
        auto shell = f.make();
        // The first load must be over before the session is written below, or its late answers
        // could replace those values. QVERIFY cannot be used in a function that returns a value,
        // so a timeout ends the whole program.
        if (!QTest::qWaitFor([&] { return ShellProbe::settled(*shell); })) qFatal("the shell did not settle");
        auto& s = ShellProbe::session(*shell);
        s.own_player = Player{.id = "me", .name = "Mia Lund"};
        s.load_failure.reset();
        GameType sudoku;
        sudoku.key = "sudoku";
        sudoku.name = "Sudoku";
        sudoku.daily_puzzle = true;
        sudoku.scores = true;
        ShellProbe::game_types(*shell) = {sudoku};
        return shell;
    }

private slots:
    void initTestCase() {
        // Has to be chosen before the first window is made; software drawing needs no graphics
        // card.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        morvane::update::register_qml_types();
        morvane::shell::register_qml_types();
        QDir().mkpath(MORVANE_SHOTS_DIR);
        morvane_kit::text::set_language("en");
    }

    // Runs after every row, failed ones too, so a dark row does not colour the long-board test,
    // which sets no theme itself.
    void cleanup() { morvane_kit::ui::Theme::instance()->set_dark(false); }

    void the_daily_board_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("empty");
        QTest::newRow("own row, light") << false << false;
        QTest::newRow("own row, dark") << true << false;
        QTest::newRow("empty day, light") << false << true;
        QTest::newRow("empty day, dark") << true << true;
    }
    void the_daily_board() {
        QFETCH(bool, dark);
        QFETCH(bool, empty);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Fixture f;
        // The load the page starts answers only after the test is over.
        f.server.answer("GET", "/game-types/sudoku/daily-board", data("null", 600000));
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        // The day is one before the last day the page can reach, so a single click on
        // "daily-later" gets to the end. The solved count stands apart from the rows: 41 solved,
        // four listed. Those rows bring a very long name, a zero and a negative score.
        DailyBoard board{.game_type = "sudoku", .day = "2026-12-30", .solved = empty ? 0u : 41u};
        if (!empty)
            board.rows = {drow(1, "p1", "Ann Berg", 212), drow(2, "me", "Mia Lund", 180),
                          drow(3, "p3", "Bartholomew Fitzgerald-Worthington of Lower Little Hamptonshire-upon-Avon", 0),
                          drow(4, "p4", "Cy", -3)};
        s.daily_page = DailyPage{"sudoku", "2026-12-30", board};
        shell->notify();

        Window w;
        QVERIFY2(w.open(*shell), qPrintable(w.error));
        QTRY_VERIFY(w.item("page-daily"));
        auto* later = w.item("daily-later");
        QVERIFY(later);
        QVERIFY(later->isEnabled());
        QCOMPARE(find(w.item("page-daily"), "daily-note") != nullptr, true);
        // The four rows get four names, such as daily-board-empty-dark.png and
        // daily-board-light.png, so none overwrites another.
        QVERIFY(w.shoot(QString("daily-board%1-%2.png").arg(empty ? "-empty" : "", dark ? "dark" : "light")));

        // "Next day" reaches today, where it is off; "Back" leaves the page.
        w.click(later);
        QTRY_COMPARE(s.daily_page->day, std::string("2026-12-31"));
        QTRY_VERIFY(!w.item("daily-later")->isEnabled());
        // Needs no retry: the answer for the new day is held back, so the page stays in its
        // loading state.
        QVERIFY(w.item("daily-loading")->isVisible());
        w.click(w.item("daily-earlier"));
        QTRY_COMPARE(s.daily_page->day, std::string("2026-12-30"));
        w.click(w.item("daily-back"));
        QTRY_VERIFY(!s.daily_page);
        shell->set_window(nullptr);
    }

    void the_high_scores_page_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void the_high_scores_page() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Fixture f;
        // The page opens on the board set below; the load it starts answers only after
        // the test is over, however slow the machine.
        f.server.answer("POST", "/high-score-board", data("null", 600000));
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        // The last number of a row is the total over the games, written by hand: 412 over 30 games
        // is 13.73, and -14 over 8 is -1.75. Change one and the others must follow. All four rows
        // have at least the minimum of 5 games.
        Board board{.game_type = "sudoku", .minimum_games = 5};
        board.rows = {BoardRow{1, {.id = "p1", .name = "Ann Berg"}, 412, 30, 13.73},
                      BoardRow{2, {.id = "me", .name = "Mia Lund"}, 95, 12, 7.9},
                      BoardRow{3, {.id = "p3", .name = "Cy"}, 0, 6, 0},
                      BoardRow{4, {.id = "p4", .name = "Dee"}, -14, 8, -1.75}};
        // Repeats the numbers of the row with id "me", so the standing and the table agree.
        board.you = BoardStanding{2, 95, 12, 7.9};
        // One board in the list takes tab 0, so the "Daily" tab comes after it as board-1.
        s.scores_page = ScoresPage{.game_type = "sudoku", .boards = {Json::object()}, .chosen = 0, .board = board};
        shell->notify();

        Window w;
        QVERIFY2(w.open(*shell), qPrintable(w.error));
        QTRY_VERIFY(w.item("page-scores"));
        QTRY_VERIFY(w.item("board-1"));
        QVERIFY(w.shoot(QString("high-scores-%1.png").arg(dark ? "dark" : "light")));

        // The "Daily" tab asks for the daily board; "Back" leaves the page.
        // A reload of the tabs may rebuild them under a loaded machine: find each anew.
        QTRY_VERIFY(w.item("board-1"));
        w.click(w.item("board-1"));
        // The cast gives both sides of the comparison one type, which QCOMPARE asks for. By the
        // time the choice has changed the old board is gone too, so the next check does not wait.
        QTRY_COMPARE(int(s.scores_page->chosen), 1);
        QVERIFY(!s.scores_page->board);
        QTRY_VERIFY(w.item("scores-loading") && w.item("scores-loading")->isVisible());
        QTRY_VERIFY(w.item("scores-back"));
        w.click(w.item("scores-back"));
        QTRY_VERIFY(!s.scores_page);
        shell->set_window(nullptr);
    }

    // Two thousand lines on a board make about a screenful; scrolled anywhere, the
    // lines in sight are made, each in its rank's place.
    void a_long_board_makes_only_the_lines_in_sight_data() {
        QTest::addColumn<bool>("scores");
        QTest::newRow("daily board") << false;
        QTest::newRow("high scores") << true;
    }
    void a_long_board_makes_only_the_lines_in_sight() {
        QFETCH(bool, scores);
        Fixture f;
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        const int lines = 2000;
        if (scores) {
            Board board{.game_type = "sudoku", .minimum_games = 5};
            for (int i = 1; i <= lines; ++i)
                board.rows.push_back(BoardRow{std::uint32_t(i), {.id = "p" + std::to_string(i), .name = "Player " + std::to_string(i)},
                                              lines - i, 10, 1.5});
            s.scores_page = ScoresPage{.game_type = "sudoku", .boards = {Json::object()}, .chosen = 0, .board = board};
        } else {
            DailyBoard board{.game_type = "sudoku", .day = "2026-12-30", .solved = std::uint32_t(lines)};
            for (int i = 1; i <= lines; ++i)
                board.rows.push_back(DailyBoardRow{std::uint32_t(i), {.id = "p" + std::to_string(i), .name = "Player " + std::to_string(i)},
                                                   lines - i});
            s.daily_page = DailyPage{"sudoku", "2026-12-30", board};
        }
        shell->notify();
        Window w;
        QVERIFY2(w.open(*shell), qPrintable(w.error));
        QQuickItem* list = nullptr;
        QTRY_VERIFY((list = w.item(scores ? "scores-lines" : "daily-lines")) && list->isVisible());
        // The list does not scroll by itself: the page around it does, and its content item is the
        // frame in which all positions below are measured.
        auto* page = list->property("scroller").value<QQuickItem*>();
        QVERIFY(page);
        auto* content = page->property("contentItem").value<QQuickItem*>();
        auto* view = list->property("view").value<QQuickItem*>();
        // Asked anew each time, because scrolling makes and drops lines; pointers from an earlier
        // call may be dead once the event loop has run. Children that exist but are hidden do not
        // count.
        const auto made = [&] {
            QList<QQuickItem*> out;
            for (auto* line : view->property("contentItem").value<QQuickItem*>()->childItems())
                if (line->isVisible()) out << line;
            return out;
        };
        // The distance from one line's top to the next: 40 must match the line height in the QML.
        // With a spacing of 4 it would be 44, and rank 3 would start 88 below the list's top.
        const double pitch = 40 + list->property("spacing").toDouble();
        QTRY_VERIFY(!made().isEmpty());
        // Room for all 2000 lines is kept although few exist, so the scroll range is right from
        // the start.
        QVERIFY(page->property("contentHeight").toDouble() > lines * pitch);
        // Long jumps down, one back up and one to the very end, each far more than a screenful, so
        // lines cannot just be carried over from the place before.
        for (const double y : {0.0, 30000.0, 61234.0, 2000.0, lines * pitch}) {
            // A contentY set from outside is not held to the bounds by the view, so the end
            // position is limited here.
            page->setProperty("contentY", std::min(y, page->property("contentHeight").toDouble() - page->height()));
            const double at = page->property("contentY").toDouble();
            bool covered = false;
            QTRY_VERIFY(!made().isEmpty());
            // Lines left from the last position already satisfy the check above; this gives the
            // new ones time to take their places.
            QTest::qWait(20);
            const double top = list->mapToItem(content, QPointF()).y();
            for (auto* line : made()) {
                // The rank is read back from the name: "Player " is 7 characters long, so "Player
                // 1532" gives 1532.
                const int rank = line->property("row").toMap().value("name").toString().mid(7).toInt();
                const double line_y = line->mapToItem(content, QPointF()).y();
                QCOMPARE(line_y, top + (rank - 1) * pitch);
                // True when one line, with the gap under it, lies across the top edge of what is
                // in view; a hole there would leave it false.
                covered = covered || (line_y <= at && at < line_y + pitch);
            }
            // Near the top of the page the edge lies above the list's first line, so no line can
            // cover it.
            QVERIFY2(covered || at < top, qPrintable(QString::number(at)));
            // The window is 700 high and a line at least 40, so about 18 fill it; 50 leaves room
            // for some made beyond the edges.
            QVERIFY2(made().size() < 50, qPrintable(QString::number(made().size())));
        }
        shell->set_window(nullptr);
    }
};

// Makes main(). The .moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(DailyShotsTest)
#include "tst_daily_shots.moc"
