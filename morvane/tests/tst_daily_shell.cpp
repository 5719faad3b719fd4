// Daily puzzles and high scores on the shell against the fake server: which daily
// types are asked after a games load, opening and staging today's puzzle, the daily
// board's day steps and late answers, the high scores page's tabs and requests, the
// running total of the setup's pick, and the game screen's request to show scores.

#include <QQuickWindow>
#include <QtTest>

#include <fstream>
#include <sstream>

#include "morvane-kit/tests/log_capture.h"
#include "morvane-kit/text/text.h"
#include "morvane/daily/pages.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
using morvane_api::types::GameType;
using morvane_api::types::Player;

namespace {

// Gives one member of the catalogue object, key and value, so callers add the outer braces and the
// commas between types. A non-empty extra has to begin with a comma, since it is put straight
// after max_players.
QByteArray type_json(const char* key, const char* extra = "", int min = 1, int max = 1) {
    return QByteArray("\"") + key + "\":{\"key\":\"" + key + "\",\"name\":\"" + key +
           "\",\"description\":\"\",\"min_players\":" + QByteArray::number(min) +
           ",\"max_players\":" + QByteArray::number(max) + extra + "}";
}

// The order matters: the empty lists come first, and the catalogue then takes the place of the
// answer for /game-types.
void answer_lists(Fixture& f, const QByteArray& catalogue) {
    f.answer_empty_lists();
    f.server.answer("GET", "/game-types", data(catalogue));
}

// Each match adds 1, because the whole condition is a bool. The path is compared without its
// query, and an empty method counts requests of every method.
int requests_to(const Fixture& f, const QString& path, const QByteArray& method = {}) {
    int n = 0;
    for (const auto& r : f.server.requests()) n += r.path == path && (method.isEmpty() || r.method == method);
    return n;
}

QList<morvane_testing::Request> requests_to_list(const Fixture& f, const QString& path) {
    QList<morvane_testing::Request> out;
    for (const auto& r : f.server.requests())
        if (r.path == path) out << r;
    return out;
}

// Gives the bare payload, which callers wrap with data(). The count of 3 is fixed and does not
// follow the rows.
QByteArray board_json(const char* day, const char* rows = "[]", bool today = false) {
    return QByteArray("{\"game_type\":\"sudoku\",\"day\":\"") + day + "\",\"today\":" + (today ? "true" : "false") +
           ",\"solved\":3,\"rows\":" + rows + "}";
}

QByteArray game_json(const char* id) {
    return QByteArray("{\"id\":\"") + id +
           "\",\"game_type\":\"sudoku\",\"players\":[{\"id\":\"me\",\"name\":\"Me\"}],\"updated_at\":1,\"sequence\":1}";
}

// The name is copied from t.key, not from the parameter, whose content has been moved away by
// then.
GameType scored(std::string key, bool daily = false) {
    GameType t;
    t.key = std::move(key);
    t.name = t.key;
    t.scores = true;
    t.daily_puzzle = daily;
    return t;
}

// Starts from a saved state, sets the options to a known variant and then lays the members of
// extra over the top level. With {"daily_day":"2026-12-24"} the same game becomes a daily one.
// Members of extra win over those of the file.
QByteArray four_state(const char* extra) {
    std::ifstream file(std::string(FIXTURES_FOURINAROW "/") + "middle.json");
    std::stringstream text;
    text << file.rdbuf();
    auto j = Json::parse(text.str());
    j["options"] = Json::parse(R"({"variant":"four"})");
    const auto more = Json::parse(extra);
    for (const auto& [k, v] : more.items()) j[k] = v;
    return QByteArray::fromStdString(j.dump());
}

}  // namespace

// Each test scripts the fake server, gets a shell from ready(), acts on it, and reads the outcome
// from the session's fields and the server's list of requests. Answers arrive through the event
// loop. What has to happen is therefore awaited with the QTRY macros, and what must not happen is
// checked after a fixed wait.
class DailyShellTest : public QObject {
    Q_OBJECT

    // A shell without a sign-in whose player is set by hand: nothing else loads.
    std::unique_ptr<Shell> ready(Fixture& f) {
        f.server.answer("GET", "/players", data("[]"));
        auto shell = f.make();
        // The QTRY macros return without a value on failure, which does not compile in a function
        // that returns a pointer. Going on with an unsettled shell would give misleading failures
        // later, so the run stops here.
        if (!QTest::qWaitFor([&] { return ShellProbe::settled(*shell); })) qFatal("the shell did not settle");
        auto& s = ShellProbe::session(*shell);
        s.own_player = Player{.id = "me", .name = "Me"};
        // Clears any load failure the start left in the session, so a test sees just those it
        // causes itself.
        s.load_failure.reset();
        return shell;
    }

private slots:
    void initTestCase() {
        // Draws without a graphics card, so the tests also run on machines that have none. Qt
        // needs the choice before the first window is made, hence once, ahead of all tests.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane_kit::text::set_language("en");
    }

    // ---- which dailies are begun

    void only_daily_types_played_alone_are_asked_and_a_failure_leaves_the_others() {
        Fixture f;
        // The smallest number of players decides. Chess has a daily but needs 2, klondike allows 1
        // to 4 and so can be played alone, and reversi has no daily at all.
        answer_lists(f, "{" + type_json("sudoku", ",\"daily_puzzle\":true") + "," +
                            type_json("chess", ",\"daily_puzzle\":true", 2, 4) + "," +
                            type_json("klondike", ",\"daily_puzzle\":true", 1, 4) + "," + type_json("reversi") + "}");
        f.server.answer("GET", "/game-types/sudoku/daily", refusal("internal", 500));
        f.server.answer("GET", "/game-types/klondike/daily",
                        data(R"({"game_type":"klondike","day":"2026-12-31","game_id":"g-7"})"));
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        // An entry from an earlier load, to show that a finished round replaces the map and does
        // not merge into it.
        s.dailies = {{"old", std::nullopt}};
        log_capture::Capture logs;
        shell->load_games();
        // Both tasks can be idle before the dailies begin. Sudoku is asked last, so its request
        // shows that the round has really run.
        QTRY_VERIFY(!s.games_task.running() && !s.dailies_task.running() && requests_to(f, "/game-types/sudoku/daily"));
        // One entry is left: "old" is gone, and the failed sudoku has no entry at all, which
        // differs from an entry without a game.
        QTRY_COMPARE(s.dailies.size(), std::size_t(1));
        QCOMPARE(s.dailies.at("klondike"), std::optional<std::string>("g-7"));
        QCOMPARE(requests_to(f, "/game-types/chess/daily"), 0);
        QCOMPARE(requests_to(f, "/game-types/reversi/daily"), 0);
        // One after the other, in catalogue order.
        QStringList asked;
        for (const auto& r : f.server.requests())
            if (r.path.endsWith("/daily")) asked << r.path;
        // The catalogue's text names sudoku first, yet klondike is asked first: the order is that
        // of the sorted keys, not of the JSON text.
        QCOMPARE(asked, QStringList({"/game-types/klondike/daily", "/game-types/sudoku/daily"}));
        const auto warned = std::ranges::find_if(logs.records, [](const log_capture::Record& r) {
            return r.text.find("daily not loaded") != std::string::npos;
        });
        // Has to come before the record is read, since the end iterator must not be dereferenced.
        QVERIFY(warned != logs.records.end());
        QCOMPARE(warned->level, morvane_api::log::Level::warn);
        QVERIFY(warned->text.find("sudoku") != std::string::npos);
    }

    void an_empty_selection_keeps_the_old_map() {
        Fixture f;
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        s.dailies = {{"sudoku", "g-1"}};
        // With no types to ask, no task starts, and so nothing replaces the map. Unlike a finished
        // round, this keeps the entry for sudoku.
        shell->load_dailies({});
        QVERIFY(!s.dailies_task.running());
        QCOMPARE(s.dailies.size(), std::size_t(1));
    }

    // ---- today's puzzle

    void opening_a_daily_game_data() {
        QTest::addColumn<QByteArray>("daily");
        QTest::addColumn<int>("posts");
        QTest::addColumn<QString>("opened");
        QTest::newRow("begun: the GET alone") << QByteArray(R"({"game_type":"sudoku","day":"2026-12-31","game_id":"g-old"})")
                                             << 0 << "g-old";
        // An answer without a game_id means the day's puzzle exists but the player has not begun
        // it, so the POST has to create the game.
        QTest::newRow("not begun: GET then POST")
            << QByteArray(R"({"game_type":"sudoku","day":"2026-12-31"})") << 1 << "g-new";
        // A null answer is treated like one without a game_id.
        QTest::newRow("null: GET then POST") << QByteArray("null") << 1 << "g-new";
    }
    void opening_a_daily_game() {
        QFETCH(QByteArray, daily);
        QFETCH(int, posts);
        QFETCH(QString, opened);
        Fixture f;
        // The delay of 50 ms keeps the first start running while the second click is made below.
        f.server.answer("GET", "/game-types/sudoku/daily", data(daily, 50));
        f.server.answer("POST", "/game-types/sudoku/daily", data(game_json("g-new")));
        auto shell = ready(f);
        shell->open_daily_game("sudoku");
        QVERIFY(shell->starting());
        // The click has to be ignored, neither queued nor allowed to restart the first. The single
        // GET counted at the end proves it.
        shell->open_daily_game("sudoku");  // a second click while the first runs
        QTRY_VERIFY(shell->open_screen());
        QCOMPARE(QString::fromStdString(shell->open_screen()->game_id()), opened);
        QVERIFY(!shell->starting());
        // The GET and the POST share one path, so they have to be counted by method.
        QCOMPARE(requests_to(f, "/game-types/sudoku/daily", "GET"), 1);
        QCOMPARE(requests_to(f, "/game-types/sudoku/daily", "POST"), posts);
    }

    void a_failed_start_tells_and_frees_the_next_click() {
        Fixture f;
        f.server.answer("GET", "/game-types/sudoku/daily", refusal("internal", 500));
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        shell->open_daily_game("sudoku");
        QTRY_VERIFY(!shell->starting());
        // The message may still wait in the session or already be in the list of toasts, depending
        // on how far the event loop has come. Either place counts.
        QTRY_VERIFY(s.error_toast.has_value() || !shell->toast_list().empty());
        QVERIFY(!shell->open_screen());
        // Works only if the failure has ended the starting state. Otherwise this click would be
        // ignored like a second one during a running start, and the count would stay at 1.
        shell->open_daily_game("sudoku");
        QTRY_COMPARE(requests_to(f, "/game-types/sudoku/daily", "GET"), 2);
    }

    void staging_reloads_the_lists_and_clears_its_flag_even_when_dropped() {
        Fixture f;
        f.answer_empty_lists();
        f.server.answer("GET", "/game-types/sudoku/daily", data(R"({"game_type":"sudoku","day":"d","game_id":"g"})"));
        auto shell = ready(f);
        shell->stage_daily_row("sudoku");
        QVERIFY(shell->staging_daily());
        QTRY_VERIFY(!shell->staging_daily());
        QTRY_VERIFY(requests_to(f, "/games/active") > 0);
        // The answer already names a game, so staging has nothing to create.
        QCOMPARE(requests_to(f, "/game-types/sudoku/daily", "POST"), 0);

        // A newer start in the same slot drops the staging: the flag goes with it.
        f.server.answer("GET", "/game-types/kakuro/daily", data("null", 500));
        // Both answers take 500 ms, so the staging of kakuro is still under way when the start for
        // sudoku takes its place.
        f.server.answer("GET", "/game-types/sudoku/daily", data(R"({"game_type":"sudoku","day":"d","game_id":"g"})", 500));
        shell->stage_daily_row("kakuro");
        QVERIFY(shell->staging_daily());
        shell->open_daily_game("sudoku");
        // Checked at once, without waiting: the flag has to fall when the staging is dropped,
        // because its own answer will no longer clear it.
        QVERIFY(!shell->staging_daily());
    }

    // ---- the daily board

    void opening_the_board_without_a_day_shows_today() {
        Fixture f;
        // A null answer reads as an empty board with no rows and a count of 0, not as a failure.
        f.server.answer("GET", "/game-types/sudoku/daily-board", data("null"));
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        shell->open_daily_board("sudoku");
        // The page opens before the answer comes. A page without a board is the loading state.
        QVERIFY(s.daily_page && !s.daily_page->board);
        QCOMPARE(s.daily_page->day, std::string("2026-12-31"));
        QTRY_VERIFY(s.daily_page->board.has_value());
        QVERIFY(s.daily_page->board->rows.empty());
        QCOMPARE(s.daily_page->board->solved, 0u);
        // The day is sent even though the caller gave none, so page and server cannot disagree
        // about which day is meant.
        QCOMPARE(f.server.last_request().query_value("day"), QString("2026-12-31"));
        QCOMPARE(shell->page(), QString("daily"));
    }

    void stepping_the_board_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("by");
        QTest::addColumn<QString>("to");  // empty: the page stays
        QTest::newRow("back over a leap day") << "2024-03-01" << -1 << "2024-02-29";
        QTest::newRow("forward into a leap day") << "2024-02-28" << 1 << "2024-02-29";
        QTest::newRow("forward out of a leap day") << "2024-02-29" << 1 << "2024-03-01";
        QTest::newRow("back over the new year") << "2026-01-01" << -1 << "2025-12-31";
        QTest::newRow("forward to today") << "2026-12-30" << 1 << "2026-12-31";
        // The fixture's today is 2026-12-31, so a step forward from it has to do nothing.
        QTest::newRow("never past today") << "2026-12-31" << 1 << "";
        // No neighbouring day can be worked out from this text, so the step is given up and the
        // page stays as it is.
        QTest::newRow("a day that does not read") << "31/12/2026" << -1 << "";
    }
    void stepping_the_board() {
        QFETCH(QString, from);
        QFETCH(int, by);
        QFETCH(QString, to);
        Fixture f;
        f.server.answer("GET", "/game-types/sudoku/daily-board", data("null"));
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        shell->open_daily_board("sudoku", from.toStdString());
        QTRY_VERIFY(s.daily_page->board.has_value());
        // Taken after the first answer has come, so the opening's own request is already in the
        // number.
        const int asked = int(f.server.requests().size());
        // Covers both ways to step: the backward cases go through the call that takes no count,
        // the others through the general one. The backward rows can therefore hold -1 alone.
        if (by < 0)
            shell->earlier_daily_board();
        else
            shell->step_daily_board(by);
        // The day changes at once, ahead of the answer for it.
        QCOMPARE(QString::fromStdString(s.daily_page->day), to.isEmpty() ? from : to);
        if (to.isEmpty()) {
            // A refused step must not throw away the board on show, nor ask for it again. The
            // short wait gives a stray request time to arrive.
            QVERIFY(s.daily_page->board.has_value());
            QTest::qWait(50);
            QCOMPARE(int(f.server.requests().size()), asked);
        } else {
            QTRY_COMPARE(f.server.last_request().query_value("day"), to);
        }
    }

    void a_late_answer_for_another_day_is_dropped() {
        Fixture f;
        // The first day's answer is slow, the second's quick.
        f.server.answer_with("GET", "/game-types/sudoku/daily-board", [](const morvane_testing::Request& r) {
            // Kept in a variable because board_json() takes a bare pointer into these bytes, which
            // have to live until the text is built.
            const auto day = r.query_value("day").toUtf8();
            return data(board_json(day.constData()), day == "2026-12-30" ? 300 : 0);
        });
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        shell->open_daily_board("sudoku", "2026-12-30");
        // Steps to 2026-12-29 while the answer for the 30th is still 300 ms away, so the answers
        // come in the opposite order to the requests.
        shell->earlier_daily_board();
        QTRY_VERIFY(s.daily_page->board.has_value());
        QCOMPARE(s.daily_page->board->day, std::string("2026-12-29"));
        // Waits past the 300 ms of the slow answer. If it were taken, the board would now show the
        // 30th under the heading of the 29th.
        QTest::qWait(400);
        QCOMPARE(s.daily_page->board->day, std::string("2026-12-29"));
        // Both days were really asked for, so the check above concerns a dropped answer and not a
        // request that was never sent.
        QCOMPARE(requests_to(f, "/game-types/sudoku/daily-board"), 2);
    }

    void closing_drops_the_answer() {
        Fixture f;
        f.server.answer("GET", "/game-types/sudoku/daily-board", data(board_json("2026-12-31"), 200));
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        shell->open_daily_board("sudoku");
        // Closes the page while the answer is still 200 ms away. Taking the answer later must not
        // bring the page back.
        shell->close_daily_board();
        QVERIFY(!s.daily_page);
        QTest::qWait(300);
        QVERIFY(!s.daily_page);
    }

    // Each way an answer can fail, on each board: the page stops loading and says why
    // in the player's language, in the rows' place; "Try again" asks again and shows
    // what comes.
    void a_failed_board_says_why_and_asks_again_data() {
        QTest::addColumn<QString>("page");  // "daily", "boards" (the tabs' list), "board"
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shown");
        const QString unreadable = "The server sent an answer the app cannot read";
        const QStringList kinds = {"refused", "html 500", "cut json", "wrong types", "bad utf-8", "deep nesting"};
        // Three pages with six kinds each give 18 rows, so a failure names both the page and the
        // kind of answer.
        for (const QString page : {"daily", "boards", "board"})
            for (const QString& kind : kinds)
                QTest::newRow(qPrintable(page + ", " + kind))
                    << page << kind << (kind == "refused" ? QString("This game cannot be read right now") : unreadable);
    }
    void a_failed_board_says_why_and_asks_again() {
        QFETCH(QString, page);
        QFETCH(QString, kind);
        QFETCH(QString, shown);
        Fixture f;
        // The high scores page makes two requests in turn, first the list behind the tabs and then
        // the chosen board. Each can fail on its own, so each has its own case here.
        const QString path = page == "daily"    ? "/game-types/sudoku/daily-board"
                             : page == "boards" ? "/game-types/sudoku/high-score-boards"
                                                : "/high-score-board";
        const QByteArray method = page == "board" ? "POST" : "GET";
        const QByteArray good = page == "daily"    ? board_json("2026-12-31")
                                : page == "boards" ? QByteArray("[{}]")
                                                   : QByteArray(R"({"game_type":"sudoku","options":{},"minimum_games":3,"rows":[]})");
        // Well-formed JSON in the usual envelope, but with a text where a number belongs, or an
        // object where a list does. It fails in reading the fields, not in parsing.
        const QByteArray wrong = page == "daily" ? R"({"game_type":"sudoku","day":"2026-12-31","rows":[{"rank":"first"}]})"
                                 : page == "boards" ? R"({"not":"a list"})"
                                                    : R"({"game_type":"sudoku","rows":[{"total":"lots"}]})";
        morvane_testing::Reply broken;
        broken.headers = {{"content-type", "application/json"}};
        if (kind == "refused") {
            broken = refusal("game_unavailable", 500);
        } else if (kind == "html 500") {
            broken.status = 500;
            broken.headers = {{"content-type", "text/html"}};
            broken.body = "<html><body>Internal Server Error</body></html>";
        } else if (kind == "cut json") {
            // Ends in the middle of a string, as when a connection breaks off.
            broken.body = "{\"success\":true,\"data\":{\"game_type\":\"sud";
        } else if (kind == "wrong types") {
            broken = data(wrong);
        } else if (kind == "bad utf-8") {
            // The bytes FF and FE do not occur in any valid UTF-8 text, so the answer is
            // unreadable although its JSON structure is complete.
            broken.body = QByteArray("{\"success\":true,\"data\":{\"game_type\":\"sudoku\",\"day\":\"") + "\xff\xfe" + "\"}}";
        } else {
            // The brackets match, so the JSON is well formed, but it is nested 10,000 deep. It has
            // to end as an unreadable answer and not use up the stack.
            broken.body = R"({"success":true,"data":)" + QByteArray(10000, '[') + QByteArray(10000, ']') + "}";
        }
        f.server.answer("GET", "/game-types/sudoku/high-score-boards", data("[{}]"));
        f.server.answer("POST", "/high-score-board", data(R"({"game_type":"sudoku","options":{},"minimum_games":3,"rows":[]})"));
        // Registered last, so the broken answer replaces the good one for its own path alone. In
        // the "board" case the list still loads, and the failure comes in the second request.
        f.server.answer(method, path, broken);
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        const auto failure = [&] {
            return page == "daily" ? shell->daily_board_view()->failure() : shell->high_scores_view()->failure();
        };
        const auto loading = [&] {
            return page == "daily" ? shell->daily_board_view()->loading() : shell->high_scores_view()->loading();
        };
        if (page == "daily") shell->open_daily_board("sudoku", "2026-12-31");
        else shell->open_scores("sudoku", Json::object());
        QTRY_COMPARE(failure(), shown);
        QVERIFY(!loading());
        QVERIFY(page == "daily" ? !s.daily_page->board : !s.scores_page->board);
        // Said once, on the page, not again in a toast.
        QVERIFY(!s.error_toast);

        // Counted before the retry, since the opening may already have asked this path.
        const int asked = requests_to(f, path, method);
        f.server.answer(method, path, data(good));
        if (page == "daily") shell->daily_board_view()->retry();
        else shell->high_scores_view()->retry();
        // Checked before the event loop runs again: a retry puts the page back to loading and
        // removes the old message at once, not when the answer comes.
        QVERIFY(loading());
        QCOMPARE(failure(), QString());
        QTRY_VERIFY(page == "daily" ? s.daily_page->board.has_value() : s.scores_page->board.has_value());
        // One press makes exactly one new request on the path that failed.
        QCOMPARE(requests_to(f, path, method), asked + 1);
        QCOMPARE(failure(), QString());
    }

    void the_board_path_encodes_key_and_day() {
        Fixture f;
        auto shell = ready(f);
        // The slash in the key would otherwise split the path into one more segment, so it has to
        // go out as %2F, and the space as %20.
        shell->open_daily_board("a/b c", "2026-12-31");
        // Other loads of the start may still come in beside it: look for it among all.
        const auto asked = [&] {
            // Looks at the fully encoded URL, because a decoded path could not tell %2F from a
            // real slash.
            for (const auto& r : f.server.requests())
                if (r.url.toString(QUrl::FullyEncoded).contains("/daily-board")) return r.url.toString(QUrl::FullyEncoded);
            return QString();
        };
        QTRY_VERIFY(!asked().isEmpty());
        QVERIFY2(asked().contains("/game-types/a%2Fb%20c/daily-board?day=2026-12-31"), qPrintable(asked()));
    }

    // ---- high scores

    void the_tab_of_the_wanted_options_data() {
        QTest::addColumn<QByteArray>("boards");
        QTest::addColumn<QByteArray>("wanted");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QByteArray>("body");
        const QByteArray two = R"([{"size":9,"hints":true},{"size":6,"hints":false}])";
        // Options are compared by content, so the wanted pair finds the second board. The request
        // then carries the board's own options, with size ahead of hints.
        QTest::newRow("equal, in another member order") << two << QByteArray(R"({"hints":false,"size":6})") << 1
                                                         << QByteArray(R"({"game_type":"sudoku","options":{"size":6,"hints":false}})");
        // A size of 4 fits neither board, so the page falls back to index 0 and asks for that
        // board's options, not for the wanted ones.
        QTest::newRow("none equal: the first") << two << QByteArray(R"({"size":4})") << 0
                                               << QByteArray(R"({"game_type":"sudoku","options":{"size":9,"hints":true}})");
        // With no option sets, index 0 is the daily tab itself, which is why the request has empty
        // options and the daily flag.
        QTest::newRow("no boards: the daily board") << QByteArray("null") << QByteArray("{}") << 0
                                                    << QByteArray(R"({"game_type":"sudoku","options":{},"daily":true})");
    }
    void the_tab_of_the_wanted_options() {
        QFETCH(QByteArray, boards);
        QFETCH(QByteArray, wanted);
        QFETCH(int, chosen);
        QFETCH(QByteArray, body);
        Fixture f;
        f.server.answer("GET", "/game-types/sudoku/high-score-boards", data(boards));
        f.server.answer("POST", "/high-score-board",
                        data(R"({"game_type":"sudoku","options":{},"minimum_games":3,"rows":[]})"));
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        shell->open_scores("sudoku", Json::parse(wanted.toStdString()));
        // As with the daily board, the page is there at once and has no board until both answers
        // are in.
        QVERIFY(s.scores_page && !s.scores_page->board);
        QTRY_COMPARE(shell->page(), QString("scores"));
        QTRY_VERIFY(s.scores_page->board.has_value());
        QCOMPARE(int(s.scores_page->chosen), chosen);
        // Compared byte for byte, so the order of the members counts, and so does leaving out the
        // daily flag for a board of options.
        QCOMPARE(f.server.last_request().body, body);
    }

    void the_daily_tab_and_its_request() {
        Fixture f;
        f.server.answer("GET", "/game-types/sudoku/high-score-boards", data("[{}]"));
        f.server.answer("POST", "/high-score-board",
                        data(R"({"game_type":"sudoku","options":{},"minimum_games":3,"rows":[]})"));
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        // The type has to be in the catalogue with its daily flag, since that is what adds a
        // second tab after the single board.
        ShellProbe::game_types(*shell) = {scored("sudoku", true)};
        shell->open_scores("sudoku", Json::object());
        QTRY_VERIFY(s.scores_page->board.has_value());
        QCOMPARE(f.server.last_request().body, QByteArray(R"({"game_type":"sudoku","options":{}})"));
        shell->show_board(2);  // past the daily tab: nothing
        QCOMPARE(int(s.scores_page->chosen), 0);
        shell->show_board(1);
        // Switching the tab drops the shown board at once, so the rows of one tab do not stand
        // under the other while the answer is awaited.
        QVERIFY(!s.scores_page->board);
        QTRY_VERIFY(s.scores_page->board.has_value());
        QCOMPARE(f.server.last_request().body, QByteArray(R"({"game_type":"sudoku","options":{},"daily":true})"));
    }

    void closing_the_page_before_the_answer_shows_nothing() {
        Fixture f;
        f.server.answer("GET", "/game-types/sudoku/high-score-boards", data("[{}]", 200));
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        shell->open_scores("sudoku", Json::object());
        shell->close_scores();
        QTest::qWait(300);
        QVERIFY(!s.scores_page);
        // The board is asked for after the list has come. Closing dropped the list's answer, so
        // the second request must not follow.
        QCOMPARE(requests_to(f, "/high-score-board"), 0);
        QTRY_COMPARE(shell->page(), QString("dashboard"));
    }

    void the_boards_path_encodes_the_key() {
        Fixture f;
        auto shell = ready(f);
        shell->open_scores("a/b c", Json::object());
        // Other loads of the start may still come in beside it: look for it among all.
        const auto asked = [&] {
            for (const auto& r : f.server.requests())
                if (r.url.toString(QUrl::FullyEncoded).contains("high-score-boards")) return r.url.toString(QUrl::FullyEncoded);
            return QString();
        };
        QTRY_VERIFY(!asked().isEmpty());
        // Nothing may follow the path here: this request has no query, unlike the one for the
        // daily board.
        QVERIFY2(asked().endsWith("/game-types/a%2Fb%20c/high-score-boards"), qPrintable(asked()));
    }

    // ---- the running total

    void the_running_total_follows_the_pick() {
        Fixture f;
        // The same answer serves every pair, so the test tells the requests apart by their bodies
        // and their number, not by the total.
        f.server.answer("POST", "/running-total",
                        data(R"({"game_type":"sudoku","options":{"size":9},"total":12,"games":4,"average":3.0,"has_board":true})"));
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        // Chess keeps the default for scores, which makes it the type without a running total used
        // further down.
        ShellProbe::game_types(*shell) = {scored("sudoku"), GameType{.key = "chess"}};
        const auto nine = Json::parse(R"({"size":9,"hints":true})");
        const auto six = Json::parse(R"({"size":6,"hints":true})");
        shell->sync_total("sudoku", nine);
        QTRY_VERIFY(s.running_total.has_value());
        QCOMPARE(s.running_total->total, std::int64_t(12));
        QCOMPARE(f.server.last_request().body, QByteArray(R"({"game_type":"sudoku","options":{"size":9,"hints":true}})"));
        // Redraws with the same pair, in another member order, ask nothing.
        shell->sync_total("sudoku", Json::parse(R"({"hints":true,"size":9})"));
        shell->sync_total("sudoku", nine);
        // A different pair clears the total at once, so the total of size 9 does not stand beside
        // a pick of size 6.
        shell->sync_total("sudoku", six);
        QVERIFY(!s.running_total);
        // Going back asks again, because the earlier total was not kept.
        shell->sync_total("sudoku", nine);
        QTRY_VERIFY(s.running_total.has_value());
        QTest::qWait(50);
        // Three in all: size 9, size 6 and size 9 again. The two redraws in between added none.
        // The wait before gives a surplus request time to show up.
        QCOMPARE(requests_to(f, "/running-total"), 3);

        // A type without scores clears the total and asks nothing.
        shell->sync_total("chess", Json::object());
        QVERIFY(!s.running_total && !s.total_task.running());
        // The remembered pair goes too. If it stayed, picking it again later would look like a
        // redraw and bring no total.
        QVERIFY(!s.total_key);
        // Nothing picked: the same.
        shell->sync_total(std::nullopt, std::nullopt);
        QTest::qWait(50);
        QCOMPARE(requests_to(f, "/running-total"), 3);
    }

    void signed_out_the_pair_is_kept_and_nothing_sent_and_none_stays_absent() {
        Fixture f;
        f.server.answer("POST", "/running-total", data("null"));
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        ShellProbe::game_types(*shell) = {scored("sudoku")};
        s.own_player.reset();
        shell->sync_total("sudoku", Json::object());
        // The pair is remembered although nothing can be asked without a player.
        QVERIFY(s.total_key && s.total_key->first == "sudoku");
        QTest::qWait(50);
        QCOMPARE(requests_to(f, "/running-total"), 0);

        s.own_player = Player{.id = "me", .name = "Me"};
        // The options differ from the remembered ones, so this counts as a new pick and not as a
        // redraw of the old pair.
        shell->sync_total("sudoku", Json::parse(R"({"size":9})"));
        QTRY_COMPARE(requests_to(f, "/running-total"), 1);
        // Waits for the task to end, so the missing total below is the result of the null answer
        // and not just a check made too early.
        QTRY_VERIFY(!s.total_task.running());
        QVERIFY(!s.running_total);
    }

    // ---- the game screen's request to show scores

    void the_game_screens_scores_request_data() {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("page");
        // Without a daily day in the state, the request leads to the high scores of the game's
        // type, with the game's own options as the wanted ones.
        QTest::newRow("a game: its type's high scores") << QByteArray("{}") << "scores";
        QTest::newRow("a daily game: that day's board") << QByteArray(R"({"daily_day":"2026-12-24"})") << "daily";
    }
    void the_game_screens_scores_request() {
        QFETCH(QByteArray, extra);
        QFETCH(QString, page);
        Fixture f;
        // The state decides which page opens. The other answers below serve the loads that go with
        // an open game.
        f.server.answer("POST", "/games/state", data(four_state(extra.constData())));
        f.server.answer("GET", "/games/g-41/replay", data(R"({"players":[],"steps":[]})"));
        f.server.answer("GET", "/games/g-41/reports", data(R"({"reported":[]})"));
        f.server.answer("POST", "/running-total", data("null"));
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        shell->open_game("g-41", "four-in-a-row");
        auto* screen = shell->open_screen();
        QVERIFY(screen);
        // The comma operator clicks anew at each try, because the screen opens before the game's
        // state has arrived. The tries end as soon as one click has opened either page.
        QTRY_VERIFY((screen->scores_clicked(), s.scores_page || s.daily_page));
        if (page == "scores") {
            QVERIFY(!s.daily_page);
            QCOMPARE(s.scores_page->game_type, std::string("four-in-a-row"));
            // The options come from the loaded state, where four_state() put them. They are
            // compared by content, not by their text.
            QVERIFY(morvane_api::json::same_json(s.scores_page->wanted, Json::parse(R"({"variant":"four"})")));
        } else {
            QVERIFY(!s.scores_page);
            QCOMPARE(s.daily_page->game_type, std::string("four-in-a-row"));
            // The day is that of the game, a week before the fixture's today, so the board must
            // not simply open on today.
            QCOMPARE(s.daily_page->day, std::string("2026-12-24"));
        }
        QTRY_COMPARE(shell->page(), page);
    }
};

QTEST_MAIN(DailyShellTest)
#include "tst_daily_shell.moc"
