// The open-seats page against the fake server: the exact search queries of a fresh
// page, of "Show more" and of the name box; a closed page drops a late answer; taking
// a seat in each form of the answer, while a name is pending and with two clicks;
// withdrawing an own open game.

#include <QtTest>

#include "morvane/open_seats/page.h"
#include "morvane/tests/failed_answers.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/texts/app_texts.h"

using namespace shell_fixture;
using morvane::shell::ShellProbe;
namespace types = morvane_api::types;

// The replies travel through a test data column and QFETCH, which needs the type known to the
// meta-type system. The macro has to stand outside any namespace, hence its place above the
// unnamed one.
Q_DECLARE_METATYPE(morvane_testing::Reply)

namespace {

// The id and type are pasted in without escaping, so they must not hold quotes or backslashes.
QByteArray waiting_json(const char* id, const char* game_type = "chess") {
    return QByteArray(R"({"id":")") + id + R"(","game_type":")" + game_type +
           R"(","waiting_since":"2026-12-31T10:00:00Z","runs_out_at":"2027-01-07T10:00:00Z"})";
}

// The count is given apart from the ids because the server's total may exceed the rows of one
// page: {"a", "b"}, 30, "c2" makes two rows, "count":30 and "next_cursor":"c2". Without a cursor
// the key is left out, which marks the last page.
QByteArray page_json(std::initializer_list<const char*> ids, int count, const char* cursor = nullptr) {
    QByteArray games;
    for (auto id : ids) games += (games.isEmpty() ? "" : ",") + waiting_json(id);
    QByteArray out = R"({"open_games":[)" + games + R"(],"count":)" + QByteArray::number(count);
    if (cursor) out += QByteArray(R"(,"next_cursor":")") + cursor + "\"";
    return out + "}";
}

struct Desk {
    // The fixture is declared before the shell, so the shell is destroyed first, while the server
    // and clock in the fixture still exist.
    Fixture f;
    std::unique_ptr<morvane::shell::Shell> shell;
    // Points into the session reached through the shell, so it is good only while that shell
    // lives.
    morvane::shell::Shell::Session* s = nullptr;

    Desk() {
        // The answers are registered before the shell is made, because its first loads go out on
        // their own from then on. The player is set last, once the shell has settled, so that
        // those loads are over.
        f.server.answer("GET", "/players", data("[]"));
        f.answer_empty_lists();
        shell = f.make("tok");
        QTRY_VERIFY(ShellProbe::settled(*shell));
        s = &ShellProbe::session(*shell);
        s->own_player = types::Player{.id = "p1", .name = "Ann"};
    }
    // The queries of the searches the page sent, as written on the wire; the dashboard's
    // own load (limit 50) is left out.
    QStringList searches() const {
        // The query is kept percent-encoded, so a test compares the exact escapes, such as %26 for
        // an ampersand. The page's own searches carry limit=20, which is how they pass the filter.
        QStringList out;
        for (const auto& r : f.server.requests())
            if (r.path == "/open-games/search" && !r.url.query().contains("limit=50"))
                out << r.url.query(QUrl::FullyEncoded);
        return out;
    }
    // The error toasts on screen, or one still waiting for the next settle.
    QStringList errors() const {
        // A failure can sit in two places, in the session until a settle takes it or in the list
        // on screen, and both are read so that a test need not settle first. Entries with the key
        // LoadFailed are left out.
        QStringList out;
        if (s->error_toast) out << *s->error_toast;
        for (const auto& t : shell->toast_list())
            if (t.kind == morvane::shell::Toast::Kind::Error && t.key != "LoadFailed") out << t.text;
        return out;
    }
    int count(const QByteArray& method, const QString& path) const {
        int n = 0;
        // The comparison adds 0 or 1 per request. The path is matched in decoded form, as
        // "/open-games/a b/take" further down shows.
        for (const auto& r : f.server.requests()) n += r.method == method && r.path == path;
        return n;
    }
    QStringList ids() const {
        // The list is empty both for a closed page and for an open page without rows, so tests
        // that care about the difference look at seats_page itself.
        QStringList out;
        if (s->seats_page)
            for (const auto& g : s->seats_page->games) out << QString::fromStdString(g.id);
        return out;
    }
    // A page open with these games and nothing loading.
    void open_with(std::initializer_list<const char*> ids) {
        // The answer is queued before the page opens, since opening sends the search at once. No
        // cursor is given, so this page has nothing more to load.
        f.server.answer_once("GET", "/open-games/search", data(page_json(ids, int(ids.size()))));
        shell->open_seats_page({});
        QTRY_VERIFY(!s->seats_page->loading);
    }
};

}  // namespace

class ShellOpenSeatsTest : public QObject {
    Q_OBJECT
private slots:
    void a_fresh_page_then_more() {
        Desk d;
        // Queued answers are used up in order: this one for the fresh page, the next for "Show
        // more". The first is held back by 100, so the loading state can still be seen right after
        // opening.
        d.f.server.answer_once("GET", "/open-games/search", data(page_json({"a", "b"}, 30, "c2"), 100));
        d.f.server.answer_once("GET", "/open-games/search", data(page_json({"b", "c"}, 29)));
        types::OpenSearch search;
        search.game_type = "chess";
        // The name goes out trimmed and escaped: the outer spaces vanish, the inner ones become
        // %20, and the accented letter becomes its two UTF-8 bytes, %C3%A9. The cursor and the
        // limit of 5 set below are not used: a fresh page starts without a cursor and asks for 20.
        search.name = "  Bo & Li #=%\u00e9 ";
        search.cursor = "left over";
        search.limit = 5;
        d.shell->open_seats_page(search);
        QVERIFY(d.s->seats_page && d.s->seats_page->loading);
        QTRY_VERIFY(!d.s->seats_page->loading);
        QCOMPARE(d.searches(), QStringList{"game_type=chess&q=Bo%20%26%20Li%20%23%3D%25%C3%A9&limit=20"});
        QCOMPARE(d.ids(), (QStringList{"a", "b"}));
        QCOMPARE(d.s->seats_page->count, 30u);
        // The next cursor "c2" is not written into the search, yet the request for more below
        // carries it.
        QVERIFY(!d.s->seats_page->search.cursor);

        // Two presses while the first is loading: one request.
        d.shell->more_seats();
        d.shell->more_seats();
        QTRY_VERIFY(!d.s->seats_page->loading);
        QCOMPARE(d.searches().size(), 2);
        QCOMPARE(d.searches()[1], QString("game_type=chess&q=Bo%20%26%20Li%20%23%3D%25%C3%A9&limit=20&cursor=c2"));
        // A game listed twice keeps both rows.
        QCOMPARE(d.ids(), (QStringList{"a", "b", "b", "c"}));
        // The total comes from the newest answer, 29 in place of 30, and has nothing to do with
        // the four rows shown.
        QCOMPARE(d.s->seats_page->count, 29u);

        // No cursor left: nothing is sent.
        d.shell->more_seats();
        // Nothing is expected to happen, so the test has to give a wrongly sent request time to
        // reach the server before counting.
        QTest::qWait(50);
        QCOMPARE(d.searches().size(), 2);
        QVERIFY(!d.s->seats_page->loading);
    }

    void a_waiting_search_opens_the_page() {
        Desk d;
        types::OpenSearch search;
        search.game_type = "go";
        search.name = "Bo";
        // The request is left in the session, as another part of the shell would leave it.
        // Settling takes it out and opens the page with that same search.
        d.s->seats_request = search;
        d.shell->settle();
        QVERIFY(!d.s->seats_request);
        QVERIFY(d.s->seats_page);
        QCOMPARE(d.s->seats_page->search, search);
        QCOMPARE(d.shell->page(), QString("open-seats"));
        QTRY_COMPARE(d.searches(), QStringList{"game_type=go&q=Bo&limit=20"});
        // Taken once: a later settle leaves the page as it is.
        d.shell->settle();
        QTest::qWait(50);
        QCOMPARE(d.searches().size(), 1);
    }

    void the_name_box_waits_for_the_last_keystroke() {
        Desk d;
        d.open_with({"a"});
        d.f.server.answer("GET", "/open-games/search", data(page_json({"z"}, 1)));
        const QStringList typed{" ", " B", " Bo", " Bo ", " Bo L"};
        // The keystrokes fall at 0, 60, 120, 180 and 240 ms of the fixture's clock, and the loop
        // ends at 300. That is 300 ms after the first but only 60 after the last, so the one
        // search counted below is still the one from open_with.
        for (const auto& t : typed) {
            d.shell->seats_name_typed(t.toStdString());
            d.f.clock.advance(std::chrono::milliseconds(60));
        }
        QTest::qWait(50);
        QCOMPARE(d.searches().size(), 1);
        // Brings the clock to 540 ms, which is 300 after the last keystroke, and now the search
        // goes out once. The text " Bo L" is trimmed, so the query reads q=Bo%20L.
        d.f.clock.advance(std::chrono::milliseconds(240));
        QTRY_COMPARE(d.searches().size(), 2);
        QCOMPARE(d.searches()[1], QString("q=Bo%20L&limit=20"));
        QTRY_COMPARE(d.ids(), QStringList{"z"});
        d.f.clock.advance(std::chrono::seconds(1));
        QTest::qWait(50);
        QCOMPARE(d.searches().size(), 2);
    }

    void a_closed_page_drops_the_answer() {
        Desk d;
        d.f.server.answer_once("GET", "/open-games/search", data(page_json({"a"}, 1), 150));
        d.shell->open_seats_page({});
        // The request must have reached the server before the page closes, otherwise there would
        // be no late answer to drop. The wait of 300 ms below outlasts the delay of 150 on that
        // answer.
        QTRY_COMPARE(d.searches().size(), 1);
        d.shell->close_seats();
        QTest::qWait(300);
        QVERIFY(!d.s->seats_page);
        QVERIFY2(d.errors().isEmpty(), qPrintable(d.errors().join("|")));

        // Typing then closing: the pending search never goes out.
        d.open_with({"a"});
        d.shell->seats_name_typed("Bo");
        d.shell->close_seats();
        d.f.clock.advance(std::chrono::seconds(1));
        QTest::qWait(50);
        // The two are the first search above and the one from open_with. The typed name would have
        // made a third.
        QCOMPARE(d.searches().size(), 2);
    }

    void a_newer_search_wins() {
        Desk d;
        // The first search is answered late and the second at once, so the older answer would land
        // on top of the newer one if it were still applied. The wait of 300 ms below lets that
        // moment pass before the rows are read.
        d.f.server.answer_once("GET", "/open-games/search", data(page_json({"old"}, 1), 200));
        d.f.server.answer_once("GET", "/open-games/search", data(page_json({"new"}, 1)));
        d.shell->open_seats_page({});
        types::OpenSearch go;
        go.game_type = "go";
        d.shell->search_seats(go);
        QTRY_VERIFY(!d.s->seats_page->loading);
        QTest::qWait(300);
        QCOMPARE(d.ids(), QStringList{"new"});
        QCOMPARE(d.s->seats_page->search.game_type, std::optional<std::string>("go"));
    }

    void a_failed_page_keeps_the_rows() {
        Desk d;
        d.f.server.answer_once("GET", "/open-games/search", data(page_json({"a", "b"}, 9, "c2")));
        d.shell->open_seats_page({});
        QTRY_VERIFY(!d.s->seats_page->loading);
        // The answer with more rows fails first with a 500 and then with a number where the list
        // belongs. Neither may touch the rows a and b, which came with the earlier answer.
        d.f.server.answer_once("GET", "/open-games/search", refusal("busy", 500));
        d.shell->more_seats();
        QTRY_VERIFY(!d.s->seats_page->loading);
        QCOMPARE(d.ids(), (QStringList{"a", "b"}));
        QVERIFY(!d.errors().isEmpty());
        // Unreadable data counts the same.
        d.f.server.answer_once("GET", "/open-games/search", data(R"({"open_games":7})"));
        d.shell->more_seats();
        QTRY_VERIFY(!d.s->seats_page->loading);
        QCOMPARE(d.ids(), (QStringList{"a", "b"}));
    }

    // A search that failed found nothing to show: the page says why where "none
    // found" would, in the player's language, without a toast, and Try again runs the
    // same search. A failed next page keeps the seats shown and says so in a toast.
    void a_failed_search_is_no_empty_list_data() {
        QTest::addColumn<QString>("kind");
        for (const auto& kind : failed_answers::kinds()) QTest::newRow(qPrintable(kind)) << kind;
    }
    void a_failed_search_is_no_empty_list() {
        QFETCH(QString, kind);
        const QByteArray garbled = R"({"open_games":[],"count":0,"next_cursor":"@@"})";
        Desk d;
        // This is the view, while seats_page holds the session's state. The view catches up later
        // than the session, so its texts are awaited with QTRY where they change.
        auto* page = d.shell->seats_view();
        types::OpenSearch search;
        search.game_type = "chess";
        d.f.server.answer_once("GET", "/open-games/search",
                               failed_answers::answer(kind, R"({"open_games":[{"id":7}]})", garbled));
        d.shell->open_seats_page(search);
        QTRY_COMPARE(page->failure(), failed_answers::shown(kind));
        // The failure and the "none found" text share one place, so one of them has to be empty
        // when the other shows.
        QCOMPARE(page->empty_text(), QString());
        QCOMPARE(page->cards()->count(), 0);
        QVERIFY(d.errors().isEmpty());  // told once, in place

        // Try again: the same search, and while it runs the page is loading again.
        d.f.server.answer_once("GET", "/open-games/search", data(page_json({}, 0), 100));
        page->retry();
        // The session is loading as soon as retry returns. The delay of 100 on the answer leaves
        // the view time to show its loading text before the empty result arrives.
        QVERIFY(d.s->seats_page->loading);
        QTRY_COMPARE(page->empty_text(), QString::fromUtf8("Looking for open seats…"));
        QCOMPARE(page->failure(), QString());
        QTRY_COMPARE(page->empty_text(), QString("No open seat matches. Try fewer filters."));
        QCOMPARE(page->failure(), QString());
        QCOMPARE(d.searches().size(), 2);
        // Compares the two recorded queries with each other, so whatever the first search sent has
        // to be repeated exactly.
        QCOMPARE(d.searches()[1], d.searches()[0]);

        // Shown seats stay when the next page fails, with no failure in their place.
        d.f.server.answer_once("GET", "/open-games/search", data(page_json({"a"}, 5, "c2")));
        d.shell->open_seats_page(search);
        QTRY_VERIFY(!d.s->seats_page->loading);
        d.f.server.answer_once("GET", "/open-games/search", failed_answers::answer(kind, "7", garbled));
        d.shell->more_seats();
        QTRY_VERIFY(!d.s->seats_page->loading);
        // The session does record the failure of the next page. The view keeps its own failure
        // text empty because there are seats to show, and the toast tells it instead.
        QTRY_VERIFY(d.s->seats_failure.has_value());
        QCOMPARE(d.ids(), QStringList{"a"});
        QTRY_VERIFY(!page->loading());
        QCOMPARE(page->failure(), QString());
        QCOMPARE(page->count_line(), QString("5 open seats"));
        QCOMPARE(d.errors(), QStringList{failed_answers::shown(kind)});
    }

    void taking_a_seat_data() {
        QTest::addColumn<morvane_testing::Reply>("reply");
        QTest::addColumn<bool>("page_after");
        QTest::addColumn<QString>("screen");       // the game shown, if any
        QTest::addColumn<QStringList>("waiting");  // the waiting games after
        QTest::addColumn<bool>("games_reloaded");
        QTest::addColumn<bool>("open_reloaded");
        QTest::addColumn<bool>("error");
        // Four forms of answer. A game closes the page and opens its screen; a waiting entry keeps
        // the page and tells the player. An answer with neither closes the page and reloads both
        // lists to find out what happened. A refusal keeps the page, reloads the open games and
        // shows the error.
        QTest::newRow("a game") << data(R"({"id":"x","game":{"id":"g7","game_type":"chess"}})") << false << "g7"
                                << QStringList{} << false << false << false;
        QTest::newRow("still waiting") << data(R"({"id":"x","waiting":)" + waiting_json("g7") + "}") << true << ""
                                       << QStringList{"g7"} << false << false << false;
        QTest::newRow("neither") << data(R"({"id":"x"})") << false << "" << QStringList{} << true << true << false;
        QTest::newRow("refused") << refusal("seat_taken", 409) << true << "" << QStringList{} << false << true
                                 << true;
    }
    void taking_a_seat() {
        QFETCH(morvane_testing::Reply, reply);
        QFETCH(bool, page_after);
        QFETCH(QString, screen);
        QFETCH(QStringList, waiting);
        QFETCH(bool, games_reloaded);
        QFETCH(bool, open_reloaded);
        QFETCH(bool, error);
        Desk d;
        // The seat is listed twice on purpose: taking it has to remove both rows, which leaves "h"
        // alone in the cases where the page stays.
        d.open_with({"g7", "h", "g7"});
        // Already listed as waiting: it stays listed once.
        d.s->waiting_games.push_back({});
        d.s->waiting_games.back().id = "g7";
        // Where no waiting game is expected the entry is dropped again, so the list must still be
        // empty at the end.
        if (waiting.isEmpty()) d.s->waiting_games.clear();
        // The shell already asked for both lists when it started, so a reload can only be seen as
        // a rise above these counts.
        const int games_before = d.count("GET", "/games/active");
        const int open_before = d.count("GET", "/open-games/counts");
        d.f.server.answer("POST", "/open-games/g7/take", reply);

        d.shell->take_open("g7");
        // The second click comes while the first is under way and must be swallowed. The answer is
        // registered for any number of requests, so a second one would be answered too and show up
        // in the count.
        d.shell->take_open("g7");
        QVERIFY(d.shell->starting());
        QTRY_VERIFY(!d.shell->starting());
        // Time for reloads that should not happen. The QTRY checks below succeed at once when they
        // expect false, so without this pause they could pass too early.
        QTest::qWait(100);
        QCOMPARE(d.count("POST", "/open-games/g7/take"), 1);
        QCOMPARE(d.s->seats_page.has_value(), page_after);
        if (page_after) QCOMPARE(d.ids(), QStringList{"h"});
        QCOMPARE(d.shell->showing_game("g7"), !screen.isEmpty());
        QStringList ids;
        for (const auto& g : d.s->waiting_games) ids << QString::fromStdString(g.id);
        QCOMPARE(ids, waiting);
        QTRY_COMPARE(d.count("GET", "/games/active") > games_before, games_reloaded);
        QTRY_COMPARE(d.count("GET", "/open-games/counts") > open_before, open_reloaded);
        QCOMPARE(d.errors().isEmpty(), !error);
        if (error) QVERIFY2(d.errors().join("|").contains("seat_taken"), qPrintable(d.errors().join("|")));
        const QString started = morvane::texts::qtranslate("open.waiting_started");
        // The sum is taken before the comparison: the message must be found exactly once, counting
        // both the toasts still queued in the session and those on screen.
        const bool told = std::ranges::count(d.s->info_toasts, started) +
                              std::ranges::count_if(d.shell->toast_list(),
                                                    [&](const morvane::shell::Toast& t) { return t.text == started; }) ==
                          1;
        QCOMPARE(told, !waiting.isEmpty());
    }

    void the_take_body_and_path() {
        Desk d;
        d.f.server.answer("POST", "/open-games/a b/take", data(R"({"id":"x"})"));
        // An id with a space shows that the id is escaped as part of the path, "a%20b" on the
        // wire. The body is an empty JSON object, not an empty body.
        d.shell->take_open("a b");
        QTRY_COMPARE(d.count("POST", "/open-games/a b/take"), 1);
        const auto r = *std::ranges::find_if(d.f.server.requests(), [](const auto& r) { return r.method == "POST"; });
        QCOMPARE(r.body, QByteArray("{}"));
        QVERIFY(r.url.toString(QUrl::FullyEncoded).endsWith("/open-games/a%20b/take"));
    }

    void a_pending_name_holds_the_take() {
        Desk d;
        d.f.server.answer("POST", "/open-games/g7/take", data(R"({"id":"x"})"));
        // While the name is pending the take is held, not lost. The call to renamed releases it,
        // and the last count shows that it is sent once and not repeated.
        d.s->name_pending = true;
        d.shell->take_open("g7");
        QTest::qWait(100);
        QCOMPARE(d.count("POST", "/open-games/g7/take"), 0);
        d.shell->renamed("Ann");
        QTRY_COMPARE(d.count("POST", "/open-games/g7/take"), 1);
        QTest::qWait(100);
        QCOMPARE(d.count("POST", "/open-games/g7/take"), 1);
    }

    void withdrawing() {
        Desk d;
        d.s->waiting_games.push_back({});
        d.s->waiting_games.back().id = "w1";
        // Used up by the first attempt, so the answer registered later serves the second. A
        // refusal must leave the waiting game in the list.
        d.f.server.answer_once("POST", "/open-games/w1/withdraw", refusal("not_yours", 403));
        d.shell->withdraw_open("w1");
        QTRY_VERIFY(!d.shell->starting());
        QTRY_VERIFY(!d.errors().isEmpty());
        QCOMPARE(d.s->waiting_games.size(), std::size_t(1));

        // Success with no data at all still reloads the lists.
        morvane_testing::Reply empty = data("null");
        d.f.server.answer("POST", "/open-games/w1/withdraw", empty);
        const int games_before = d.count("GET", "/games/active");
        // Loops over a copy, since dismissing a toast changes the list being walked. The queued
        // error is cleared as well, because errors() reads both places and the last check wants
        // neither.
        for (const auto& t : std::vector(d.shell->toast_list())) d.shell->dismiss_toast(t.key);
        d.s->error_toast.reset();
        d.shell->withdraw_open("w1");
        d.shell->take_open("other");  // the start guard holds it back
        QTRY_VERIFY(!d.shell->starting());
        QTRY_VERIFY(d.count("GET", "/games/active") > games_before);
        QCOMPARE(d.count("POST", "/open-games/other/take"), 0);
        QVERIFY(d.errors().isEmpty());
    }
};

QTEST_MAIN(ShellOpenSeatsTest)
#include "tst_shell_open_seats.moc"
