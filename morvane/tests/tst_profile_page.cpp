// The profile page against the fake server, through a stand-in host that holds it with
// its eight subscriptions: the load and its first error, a replaced page, the name
// change, the picture choice and upload with files behind an injected chooser, the
// picture report, the sharing switches in the test desk's store, and the controls of
// another player's profile.

#include <QtTest>

#include <QClipboard>
#include <QGuiApplication>

#include "morvane-api/json/value.h"
#include "morvane/tests/failed_answers.h"
#include "morvane/tests/profile_fixture.h"

using namespace profile_fixture;
using morvane_api::json::Json;
using Who = profile::Who;

namespace {

// The kinds "good", "empty" and "out" are special; any other text becomes a refusal with that text
// as its code and a message made from it. So "name_down" gives the message "name_down is down",
// and rows can tell from the message alone which request failed.
Reply reply_of(const QString& kind, const QByteArray& good) {
    if (kind == "good") return data(good);
    if (kind == "empty") return morvane_testing::no_data();
    if (kind == "out") return signed_out();
    return refusal(kind.toUtf8(), kind.toUtf8() + " is down");
}

// Other than in the helpers' test there is no "player:" prefix here: whatever is not "own" or
// "preview" is the id itself.
Who who_of(const QString& s) {
    if (s == "own") return Who::own();
    if (s == "preview") return Who::preview();
    return Who::player(s.toStdString());
}

// These four read one entry of the page's view maps. A key that is not in the map reads as an
// empty string or false, so a check for "not shown" also passes for a misspelt key; copy key names
// exactly.
QString mine(const profile::ProfilePage& p, const char* key) { return p.mine_view().value(key).toString(); }
bool mine_on(const profile::ProfilePage& p, const char* key) { return p.mine_view().value(key).toBool(); }
bool theirs_on(const profile::ProfilePage& p, const char* key) { return p.theirs_view().value(key).toBool(); }
QString theirs(const profile::ProfilePage& p, const char* key) { return p.theirs_view().value(key).toString(); }

// The keys keep the order of the rows, so comparing them tests which rows there are and how they
// are sorted in one step.
QStringList keys(const morvane_kit::ui::KeyedListModel& m) {
    QStringList out;
    for (const auto& item : m.items()) out << item.key;
    return out;
}

// A file of exactly `size` bytes in the folder.
QString file_of(const QTemporaryDir& dir, const QString& name, qint64 size, QByteArray start = {}) {
    const QString path = dir.filePath(name);
    QFile f(path);
    // QVERIFY cannot be used in a function that returns a value, because it leaves with a bare
    // return. qFatal stops the run instead of letting a test go on without its file.
    if (!f.open(QIODevice::WriteOnly)) qFatal("no file");
    f.write(start);
    // The file is stretched to its size by writing its last byte. With size 3 and the start "GIF"
    // nothing is added; with 10,485,761 and a start of four bytes the write lands at offset
    // 10,485,760.
    if (size > start.size()) {
        f.seek(size - 1);
        f.write("x", 1);
    }
    return path;
}

}  // namespace

// Each test makes its own Host, which holds the fake server, the page and a log of what the page
// told it. Answers are set before show(), as showing a page starts its load: four requests for the
// own profile, one for the preview or another player. State such as saving() changes within the
// call and is checked directly, while views and events may follow later and are awaited with QTRY.
class ProfilePageTest : public QObject {
    Q_OBJECT
private slots:
    void the_load_and_its_first_error_data() {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QStringList>("answers");  // profile, name, picture, stats
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("load_error");
        const QStringList good{"good", "good", "good", "good"};
        QTest::newRow("own, all good") << "own" << good << "{}" << QStringList{"pictured /pictures/ann.png own"} << "";
        // Two of the extras fail, yet one event is expected, for the name, which comes before the
        // statistics in the order of asking. load_error stays empty because it speaks of the
        // profile itself, and that one came.
        QTest::newRow("own, name and stats fail: the name's error")
            << "own" << QStringList{"good", "name_down", "good", "stats_down"} << "{}"
            << QStringList{"pictured /pictures/ann.png own", "failed name_down is down"} << "";
        // The profile's error goes before the name's and is also kept as load_error. No "pictured"
        // event is expected although the picture request succeeds.
        QTest::newRow("own, the profile fails first")
            << "own" << QStringList{"profile_down", "name_down", "good", "good"} << "{}"
            << QStringList{"failed profile_down is down"} << "profile_down is down";
        // The preview sends the same empty body as the own page but asks for the profile alone,
        // without name, picture and statistics.
        QTest::newRow("preview") << "preview" << good << "{}" << QStringList{"pictured /pictures/ann.png own"} << "";
        QTest::newRow("another player") << "p1" << good << R"({"player_id":"p1"})"
                                        << QStringList{"pictured /pictures/ann.png p1"} << "";
        QTest::newRow("another player, empty answer")
            << "p1" << QStringList{"empty"} << R"({"player_id":"p1"})" << QStringList{}
            << "The server sent an answer the app cannot read";
        // A refusal for another player's profile shows on the page and does not reach the host.
        // Being signed out, in the next row, concerns the whole app and is therefore expected in
        // both places.
        QTest::newRow("another player, refused: stays on the page")
            << "p1" << QStringList{"gone"} << R"({"player_id":"p1"})" << QStringList{} << "gone is down";
        QTest::newRow("another player, signed out reaches the host")
            << "p1" << QStringList{"out"} << R"({"player_id":"p1"})" << QStringList{"failed You are signed out. Sign in again."} << "You are signed out. Sign in again.";
    }
    void the_load_and_its_first_error() {
        QFETCH(QString, who);
        QFETCH(QStringList, answers);
        QFETCH(QString, body);
        QFETCH(QStringList, events);
        QFETCH(QString, load_error);
        Host h;
        h.server.answer("POST", "/players/profile", reply_of(answers[0], ANN_PROFILE));
        // Rows with a single answer are for another player's page, which asks nothing more.
        // Reading answers[1] for them would run past the end of the list.
        if (answers.size() > 1) {
            h.server.answer("GET", "/players/name", reply_of(answers[1], R"({"name":"Ann Lee"})"));
            h.server.answer("GET", "/players/picture", reply_of(answers[2], R"({"picture":"gravatar","offered":["gravatar"]})"));
            h.server.answer("GET", "/players/stats", reply_of(answers[3], R"({"stats":[{"game_type":"chess","played":2}]})"));
        }
        h.show(who_of(who));
        const bool own = who == "own";
        h.settle(own ? 4 : 1);
        QTRY_COMPARE(h.events, events);
        const QStringList asked = own ? QStringList{"POST /players/profile", "GET /players/name", "GET /players/picture",
                                                    "GET /players/stats"}
                                      : QStringList{"POST /players/profile"};
        // The list is compared as a whole, so the order of the requests is tested along with their
        // number.
        QCOMPARE(h.requests(), asked);
        QCOMPARE(QString::fromUtf8(h.server.requests().first().body), body);
        const auto& p = *h.page;
        QCOMPARE(p.load_error() ? QString::fromStdString(*p.load_error()) : QString(), load_error);
        // Each part is present exactly when its own answer was good: one failed request must not
        // throw away what the others brought.
        QCOMPARE(p.profile().has_value(), answers[0] == "good");
        if (own) {
            QCOMPARE(p.own_name().has_value(), answers[1] == "good");
            QCOMPARE(p.own_picture().has_value(), answers[2] == "good");
            QCOMPARE(p.own_stats().has_value(), answers[3] == "good");
        } else {
            QVERIFY(!p.own_name() && !p.own_picture() && !p.own_stats());
        }
    }

    // A profile that did not come says why with a Try again in its place; the button
    // asks again, with the loading line meanwhile, and the profile shows once it comes.
    void a_failed_profile_is_asked_again() {
        Host h;
        h.server.answer("POST", "/players/profile", reply_of("gone", ANN_PROFILE));
        h.show(who_of("p1"));
        h.settle(1);
        auto& p = *h.page;
        QTRY_VERIFY(p.load_error().has_value());
        QTRY_VERIFY(p.theirs_view()["failed"].toBool());
        QCOMPARE(p.theirs_view()["waitText"].toString(), QString("gone is down"));

        // The new answer has to be in place before retry(), since that call sends the request.
        h.server.answer("POST", "/players/profile", reply_of("good", ANN_PROFILE));
        p.retry();
        // retry() clears the error before it returns, while the view catches up a little later;
        // hence QVERIFY here and QTRY_VERIFY on the next line.
        QVERIFY(!p.load_error());
        QTRY_VERIFY(!p.theirs_view()["failed"].toBool());
        QCOMPARE(p.theirs_view()["waitText"].toString(), QString("Loading the Profile"));
        QTRY_VERIFY(p.profile().has_value());
        QCOMPARE(int(h.server.requests().size()), 2);
        p.retry();  // nothing failed: nothing is asked
        // A request that should not happen cannot be awaited, so the test gives a stray one 50 ms
        // to arrive before it counts.
        QTest::qWait(50);
        QCOMPARE(int(h.server.requests().size()), 2);
    }

    // Another player's profile or the own statistics, each way an answer can fail: why,
    // in the player's language, with Try again, where an empty state would claim there
    // is nothing; the empty state only once a load worked.
    void a_failed_load_is_no_empty_state_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("kind");
        // Each of the two parts is combined with each kind of failure, so a kind added to
        // failed_answers is tested in both places without a change here.
        for (const QString part : {"their profile", "own statistics"})
            for (const auto& kind : failed_answers::kinds())
                QTest::newRow(qPrintable(part + ", " + kind)) << part << kind;
    }
    void a_failed_load_is_no_empty_state() {
        QFETCH(QString, part);
        QFETCH(QString, kind);
        // The expected text comes from the same helper that lists the kinds, which keeps the
        // wording for a failure in one place for the tests that use it.
        const QString why = failed_answers::shown(kind);
        Host h;
        if (part == "their profile") {
            h.server.answer("POST", "/players/profile",
                            failed_answers::answer(kind, R"({"name":7})", R"({"name":"@@","player_code":"BO-7"})"));
            h.show(who_of("p1"));
            h.settle(1);
            auto& p = *h.page;
            QTRY_VERIFY(theirs_on(p, "failed"));
            QCOMPARE(theirs(p, "waitText"), why);
            // The claims "no games together" and "shares no stats" must both be absent, as a
            // failed load says nothing about either.
            QVERIFY(!theirs_on(p, "noneTogether"));
            QCOMPARE(theirs(p, "statsEmptyLine"), QString());
            return;
        }
        // answer_own() goes first because it sets up the whole own page; the failing statistics
        // answer set after it then takes the place of the one for that path.
        h.answer_own();
        h.server.answer("GET", "/players/stats",
                        failed_answers::answer(kind, R"({"stats":7})", R"({"stats":[{"game_type":"@@","played":1}]})"));
        h.show(Who::own());
        h.settle(4);
        auto& p = *h.page;
        QTRY_COMPARE(mine(p, "statsFailed"), why);
        QVERIFY(!mine_on(p, "statsNone"));
        // The other three parts loaded, so the picture is still announced and the failure follows
        // it as a second event.
        QTRY_COMPARE(h.events, QStringList{"pictured /pictures/ann.png own"} << "failed " + why);

        h.server.answer("GET", "/players/stats", data(R"({"stats":[]})"));
        // Only the statistics are asked again. Their path is counted twice at the end of the test,
        // once for the load and once for this call.
        p.retryStats();
        QVERIFY(!p.stats_error());
        QTRY_VERIFY(p.own_stats().has_value());
        // An empty list from a working answer is what allows the empty state; the same page did
        // not show it while the error stood.
        QTRY_VERIFY(mine_on(p, "statsNone"));
        QCOMPARE(mine(p, "statsFailed"), QString());
        QCOMPARE(h.requests().count("GET /players/stats"), 2);
    }

    // An answer without data is an error for the profile but not for these three, where it stands
    // for a record with nothing in it. The page therefore stays usable: the name falls back to the
    // one the host has and can still be changed.
    void empty_own_extras_read_as_empty_records() {
        Host h;
        h.server.answer("POST", "/players/profile", data(ANN_PROFILE));
        for (const char* path : {"/players/name", "/players/picture", "/players/stats"})
            h.server.answer("GET", path, morvane_testing::no_data());
        h.show(Who::own());
        h.settle(4);
        QTRY_VERIFY(h.page->own_stats().has_value());
        QCOMPARE(h.page->own_name()->name, std::string());
        QVERIFY(h.page->own_stats()->empty());
        QCOMPARE(mine(*h.page, "shownName"), QString("Ann"));  // the host's name
        QVERIFY(mine_on(*h.page, "changeEnabled"));
        QVERIFY(mine_on(*h.page, "statsNone"));
        QVERIFY(!h.events.contains("failed"));
    }

    void the_host_keeps_replaces_and_drops_pages() {
        Host h;
        // The two pages are told apart by the quoted id in the request body. The answer for "a" is
        // held back 150 ms, so it comes after page b has replaced page a.
        h.server.answer_with("POST", "/players/profile", [](const morvane_testing::Request& r) {
            auto reply = data(r.body.contains("\"a\"") ? R"({"name":"A","picture":"/a.png"})" : R"({"name":"B","picture":"/b.png"})");
            if (r.body.contains("\"a\"")) reply.delay_ms = 150;
            return reply;
        });
        h.show(Who::player("a"));
        QVERIFY(h.server.wait_for_requests(1));
        h.show(Who::player("b"));  // while a is loading
        QVERIFY(h.server.wait_for_requests(2));
        // The wait is twice the delay of a's answer, so that answer has had its chance to arrive.
        // No event and no data from it may show up on b's page.
        QTest::qWait(300);
        QCOMPARE(h.events, QStringList{"pictured /b.png b"});
        QCOMPARE(h.page->profile()->name, std::string("B"));
        // The same profile keeps its page and asks nothing again.
        h.show(Who::player("b"));
        // Two pages were made, one for a and one for b. Showing b a second time must not make a
        // third, or the loaded state would be lost and fetched again.
        QCOMPARE(h.made, 2);
        QTest::qWait(50);
        QCOMPARE(h.server.requests().size(), 2);
        QCOMPARE(h.page->qpage_id(), QString("profile-b"));
        // Showing no profile drops the page.
        h.show(std::nullopt);
        QVERIFY(!h.page);
    }

    void saving_a_name_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");  // "" for no request at all
        QTest::addColumn<QString>("sent");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("events");
        const QByteArray later_on = R"({"name":"Ann Lee","change_from":"2026-07-01T10:00:00Z"})";
        QTest::newRow("trimmed, inner spaces kept, a waiting period follows")
            << "  Ann Lee \t" << "good" << R"({"name":"Ann Lee"})" << false << "" << QStringList{"named Ann Lee"};
        // After trimming nothing is left, so no request goes out and the editor stays open without
        // an error. The empty answer column marks this case for the test body.
        QTest::newRow("white space only sends nothing") << " \t " << "" << "" << true << "" << QStringList{};
        // The rules ask for at least three characters, but the page does not count them: "Al" is
        // sent and the server's refusal is what the player reads.
        QTest::newRow("two letters go as typed") << "Al" << "name_too_short" << R"({"name":"Al"})" << true
                                                 << "name_too_short is down" << QStringList{};
        QTest::newRow("an empty answer") << "Ann" << "empty" << R"({"name":"Ann"})" << true
                                         << "The server sent an answer the app cannot read" << QStringList{};
        // Signed out is reported to the host and not as an error of the name, so the line under
        // the field goes on showing the rules.
        QTest::newRow("signed out: the host hears, the rules stay") << "Ann" << "out" << R"({"name":"Ann"})" << true << ""
                                                                    << QStringList{"failed You are signed out. Sign in again."};
    }
    void saving_a_name() {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QString, sent);
        QFETCH(bool, editing);
        QFETCH(QString, error);
        QFETCH(QStringList, events);
        Host h;
        h.answer_own();
        h.server.answer("POST", "/players/name",
                        reply_of(answer, R"({"name":"Ann Lee","change_from":"2026-07-01T10:00:00Z"})"));
        h.show(Who::own());
        h.settle(4);
        // The load's own "pictured" event has to arrive before the log is cleared. If it came
        // later, it would be mixed with the events of the save.
        QTRY_COMPARE(h.events.size(), 1);
        h.events.clear();
        auto& p = *h.page;
        p.rename(mine(p, "shownName"));
        QVERIFY(p.editing() && p.has_pending());
        // The text for the field is handed over once. After take_pending() nothing is pending, so
        // what the player types is not overwritten by the old name later.
        QCOMPARE(p.take_pending(), QString("Ann"));
        QVERIFY(!p.has_pending());
        p.type_name(typed);
        p.save_name();
        if (answer.isEmpty()) {
            QVERIFY(!p.saving());
            QTest::qWait(50);
            // Four requests are the load of the own page, so this count means that the save sent
            // nothing.
            QCOMPARE(h.server.requests().size(), 4);
        } else {
            QVERIFY(p.saving());
            // While a save runs another one is ignored. The count below is 4 for the load plus 1,
            // not 2, and the server would otherwise get the same change twice.
            p.save_name();  // a second save while the first runs
            QTRY_VERIFY(!p.saving());
            QCOMPARE(h.server.requests().size(), 5);
            QCOMPARE(QString::fromUtf8(h.server.last_request().body), sent);
        }
        QTRY_COMPARE(h.events, events);
        QCOMPARE(p.editing(), editing);
        QCOMPARE(p.name_error() ? QString::fromStdString(*p.name_error()) : QString(), error);
        if (editing) {
            const QString rules("3 to 20 characters: letters, digits, spaces, - and _. You can change it once every 30 days.");
            // One line serves both purposes: an error takes the place of the rules, and nameError
            // tells which of the two it is.
            QCOMPARE(mine(p, "nameLine"), error.isEmpty() ? rules : error);
            QCOMPARE(mine_on(p, "nameError"), !error.isEmpty());
        } else {
            // The new record's waiting period applies at once.
            QCOMPARE(mine(p, "shownName"), QString("Ann Lee"));
            QVERIFY(!mine_on(p, "changeEnabled"));
            QCOMPARE(mine(p, "waitLine"), QString("You can change it again on 1 July 2026."));
        }
    }

    void the_editor_and_its_waiting_period() {
        Host h;
        h.answer_own();
        // With a zone one hour ahead of UTC, 23:30 on 31 December is 00:30 on 1 January. The date
        // must be worked out in the player's zone, or the line would name the wrong day and year.
        h.zone = morvane::chat::Zone::fixed(std::chrono::hours(1));
        h.server.answer("GET", "/players/name", data(R"({"name":"Ann","change_from":"2026-12-31T23:30:00Z"})"));
        // The clock stands at 23:29:59, one second before the period ends at 23:30:00, so the name
        // must still be locked.
        h.now = morvane_api::json::Timestamp::from_sys_time(date::sys_days(date::year(2026) / 12 / 31) +
                                                            std::chrono::hours(23) + std::chrono::minutes(29) +
                                                            std::chrono::seconds(59));
        h.show(Who::own());
        h.settle(4);
        auto& p = *h.page;
        QTRY_VERIFY(p.own_name().has_value());
        // East of UTC the moment falls on the next year's first day.
        QCOMPARE(mine(p, "waitLine"), QString("You can change it again on 1 January 2027."));
        QVERIFY(!mine_on(p, "changeEnabled"));
        morvane_kit::text::set_language("fr");
        // Changing the language does not touch the page, so notify() is what brings the view up to
        // date. The same goes for the host's clock further down.
        p.notify();
        QTRY_COMPARE(mine(p, "waitLine"), QString::fromUtf8("Vous pourrez le modifier à nouveau le 1er janvier 2027."));
        // The language is global to the process. It has to go back to English before the next
        // checks and tests, which expect English texts.
        morvane_kit::text::set_language("en");
        // At the moment itself the period is over.
        h.now.seconds += std::chrono::seconds(1);
        p.notify();
        QTRY_VERIFY(mine_on(p, "changeEnabled"));
        QCOMPARE(mine(p, "waitLine"), QString());

        // Enter in a closed editor sends nothing; Cancel closes and clears the error.
        p.type_name("Bo");
        // The editor was not opened with rename(), so a typed name is not enough to send anything:
        // the count stays at the four requests of the load.
        p.save_name();
        QTest::qWait(30);
        QCOMPARE(h.server.requests().size(), 4);
        h.server.answer("POST", "/players/name", refusal("taken", "That name is taken."));
        p.rename("Ann");
        p.type_name("Bo");
        p.save_name();
        QTRY_VERIFY(p.name_error().has_value());
        QCOMPARE(QString::fromStdString(*p.name_error()), QString("That name is taken."));
        p.cancel_name();
        QVERIFY(!p.editing() && !p.name_error());
        // Opening the editor again must start clean, without the refusal of the last attempt.
        p.rename("Ann");
        QVERIFY(p.editing() && !p.name_error());
    }

    void picture_tiles_and_a_stock_choice() {
        Host h;
        h.answer_own();
        // The server names google before gravatar here; the tiles below still come in the fixed
        // order of offered(), with the upload tile added at the end.
        h.server.answer("GET", "/players/picture",
                        data(R"({"picture":"gravatar","offered":["google","gravatar"],"path":"/p/g.png"})"));
        h.show(Who::own());
        h.settle(4);
        auto& p = *h.page;
        QTRY_VERIFY(p.own_picture().has_value());
        p.notify();
        QTRY_COMPARE(keys(*p.tiles()), (QStringList{"initial", "gravatar", "google", "upload"}));
        QCOMPARE(p.tiles()->items()[1].values.value("selected").toBool(), true);
        QCOMPARE(p.tiles()->items()[1].values.value("face").toString(), QString("standIn"));  // no cached picture
        QCOMPARE(p.tiles()->items()[0].values.value("face").toString(), QString("letter"));
        QVERIFY(!mine_on(p, "googleMissing"));
        QVERIFY(!mine_on(p, "removeShown"));
        h.events.clear();

        // Choosing the source already in use does nothing: no work is started, and the total of
        // five requests further down has no room for it.
        p.choose("gravatar");  // the current source
        QVERIFY(!p.applying_picture());
        // The lambda is called on the spot to build an answer with a delay. Without the 100 ms the
        // "Fetching the picture" line could be gone before the test looks.
        h.server.answer("POST", "/players/picture", [] {
            auto r = data(R"({"picture":"google","offered":["google","gravatar"],"path":"/p/o.png"})");
            r.delay_ms = 100;
            return r;
        }());
        p.choose("google");
        QCOMPARE(*p.applying_picture(), std::string("google"));
        p.notify();
        QTRY_COMPARE(p.tiles()->items()[2].values.value("line").toString(), QString("Fetching the picture"));
        // Neither another choice nor an upload may start while one is running. The count stays at
        // 4 + 1, and the chooser's empty list of titles shows that it was not even opened.
        p.choose("initial");  // while one runs
        p.upload();
        QTRY_VERIFY(!p.applying_picture());
        QCOMPARE(h.server.requests().size(), 5);
        QCOMPARE(QString::fromUtf8(h.server.last_request().body), QString(R"({"picture":"google"})"));
        QVERIFY(h.files.titles.isEmpty());
        QTRY_COMPARE(h.events, QStringList{"pictured /p/o.png own"});
        QCOMPARE(p.own_picture()->picture, std::string("google"));

        // A refused choice keeps the picture.
        h.server.answer("POST", "/players/picture", refusal("picture_fetch_failed", "No picture there."));
        // The own picture changes when the answer is good, not when the tile is clicked. After
        // this refusal the record still says google, with nothing to undo.
        p.choose("initial");
        QTRY_VERIFY(!p.applying_picture());
        QTRY_COMPARE(h.events.last(), QString("failed No picture there."));
        QCOMPARE(p.own_picture()->picture, std::string("google"));
    }

    void the_picture_card_follows_the_record_data() {
        QTest::addColumn<QString>("record");  // "" for an empty answer
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("google_missing");
        const QStringList all{"initial", "gravatar", "google", "upload"};
        // An empty record reads as the letter with nothing offered. Google counts as missing
        // whenever it is not offered, as in the next row too.
        QTest::newRow("an empty record: the letter") << "" << QStringList{"initial", "upload"} << "initial" << false << true;
        QTest::newRow("gravatar only") << R"({"picture":"gravatar","offered":["gravatar"]})"
                                       << QStringList{"initial", "gravatar", "upload"} << "gravatar" << false << true;
        QTest::newRow("both offered, server order ignored") << R"({"picture":"initial","offered":["google","gravatar"]})"
                                                            << all << "initial" << false << false;
        // Removing is offered for an uploaded picture alone; a stock source is left by choosing
        // another tile.
        QTest::newRow("an uploaded picture") << R"({"picture":"upload","offered":["gravatar","google"]})" << all
                                             << "upload" << true << false;
    }
    void the_picture_card_follows_the_record() {
        QFETCH(QString, record);
        QFETCH(QStringList, tiles);
        QFETCH(QString, selected);
        QFETCH(bool, remove);
        QFETCH(bool, google_missing);
        Host h;
        h.answer_own();
        // An empty column stands for an answer without data, which is not the same as a record
        // with empty fields.
        h.server.answer("GET", "/players/picture", record.isEmpty() ? morvane_testing::no_data() : data(record.toUtf8()));
        h.show(Who::own());
        h.settle(4);
        auto& p = *h.page;
        QTRY_VERIFY(p.own_stats().has_value());
        p.notify();
        QTRY_COMPARE(keys(*p.tiles()), tiles);
        // The selected keys are collected into a list and compared with a list of one, so no tile
        // selected and two selected both fail.
        QStringList chosen;
        for (const auto& item : p.tiles()->items())
            if (item.values.value("selected").toBool()) chosen << item.key;
        QCOMPARE(chosen, QStringList{selected});
        QCOMPARE(mine_on(p, "removeShown"), remove);
        QCOMPARE(mine_on(p, "googleMissing"), google_missing);
    }

    void uploading_a_file_data() {
        QTest::addColumn<QString>("chooser");  // chosen, cancelled, failed, none, dialog
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QString>("type");  // content type sent; empty: nothing sent
        QTest::addColumn<QString>("event");
        const QByteArray png("\x89PNG", 4);
        QTest::newRow("exactly 10 MiB is sent") << "chosen" << qint64(10'485'760) << png << "image/png"
                                                << "pictured /p/up.png own";
        // The size is the limit of 10,485,760 bytes plus one. The file is refused on this side,
        // and the player gets a full sentence instead of the bare code picture_too_large.
        QTest::newRow("one byte more is refused unsent")
            << "chosen" << qint64(10'485'761) << png << ""
            << "failed That picture is too large. Choose one of at most 10 MB and 4096 pixels a side.";
        // The content type follows from the first bytes and not from the name: the file is called
        // "my face.png" in each row, yet one that starts with "GIF" is sent as image/jpeg.
        QTest::newRow("any other file goes as JPEG") << "chosen" << qint64(3) << QByteArray("GIF") << "image/jpeg"
                                                     << "pictured /p/up.png own";
        QTest::newRow("cancelled") << "cancelled" << qint64(5) << png << "" << "";
        QTest::newRow("the chooser failed") << "failed" << qint64(5) << png << "" << "";
        // A chooser may report success and still hand over no path. The page must treat that like
        // a cancel and not take the first element of an empty list.
        QTest::newRow("chosen, but no path") << "none" << qint64(5) << png << "" << "";
        QTest::newRow("no portal: the page's own dialog") << "dialog" << qint64(5) << png << "image/png"
                                                          << "pictured /p/up.png own";
    }
    void uploading_a_file() {
        QFETCH(QString, chooser);
        QFETCH(qint64, size);
        QFETCH(QByteArray, start);
        QFETCH(QString, type);
        QFETCH(QString, event);
        QTemporaryDir dir;
        const QString path = file_of(dir, "my face.png", size, start);
        Host h;
        h.answer_own();
        h.server.answer("POST", "/players/picture/upload", data(R"({"picture":"upload","offered":[],"path":"/p/up.png"})"));
        h.show(Who::own());
        h.settle(4);
        QTRY_COMPARE(h.events.size(), 1);
        h.events.clear();
        using O = FileChoice::Outcome;
        // If several paths come back, the first is used. The second one does not exist, so using
        // it would show up as a failure.
        if (chooser == "chosen") h.files.answer = {O::Chosen, {path, "/ignored"}};
        if (chooser == "cancelled") h.files.answer = {O::Cancelled, {}};
        if (chooser == "failed") h.files.answer = {O::Failed, {}};
        if (chooser == "none") h.files.answer = {O::Chosen, {}};
        if (chooser == "dialog") h.files.answer = {O::Unavailable, {}};
        auto& p = *h.page;
        // The spy has to be connected before upload(), or the signal could be missed.
        QSignalSpy dialog(&p, &profile::ProfilePage::fileDialogWanted);
        p.upload();
        QVERIFY(!p.applying_picture());  // not while the chooser is open
        QTRY_COMPARE(h.files.titles, QStringList{"Choose a picture"});
        if (chooser == "dialog") {
            QTRY_COMPARE(dialog.count(), 1);
            QCOMPARE(dialog.first().first().toString(), QString("Choose a picture"));
            // The page's own dialog gives a URL as text, not a path. The space in "my face.png"
            // makes sure that the way back to a local path works for such names.
            p.file_chosen(QUrl::fromLocalFile(path).toString());
        }
        // Cancelled and failed choices leave no event to wait for. The pause gives a wrong request
        // or message time to appear before the counts are checked.
        QTest::qWait(100);
        if (!event.isEmpty()) QTRY_COMPARE(h.events, QStringList{event});
        QTRY_VERIFY(!p.applying_picture());
        const bool sent = !type.isEmpty();
        // Four requests belong to the load, and a fifth is the upload. The refused file must leave
        // the count at four.
        QCOMPARE(h.server.requests().size(), sent ? 5 : 4);
        if (sent) {
            const auto r = h.server.last_request();
            QCOMPARE(r.path, QString("/players/picture/upload"));
            QCOMPARE(QString::fromLatin1(r.header("content-type")), type);
            QCOMPARE(qint64(r.body.size()), size);
            QCOMPARE(p.own_picture()->picture, std::string("upload"));
            p.notify();
            QTRY_VERIFY(mine_on(p, "removeShown"));
            // The upload tile is the last in the list, hence back(). It is selected once the new
            // record says "upload".
            QCOMPARE(p.tiles()->items().back().values.value("selected").toBool(), true);
        } else {
            QCOMPARE(p.own_picture()->picture, std::string("initial"));
        }
        if (event.isEmpty()) QCOMPARE(h.events, QStringList{});
    }

    void an_upload_answer_for_a_page_gone_is_dropped() {
        QTemporaryDir dir;
        const QString path = file_of(dir, "a.png", 10);
        Host h;
        h.answer_own();
        auto slow = data(R"({"picture":"upload","path":"/p/up.png"})");
        // The delay keeps the upload unanswered long enough for the page to be dropped in between.
        slow.delay_ms = 150;
        h.server.answer("POST", "/players/picture/upload", slow);
        h.show(Who::own());
        h.settle(4);
        h.files.answer = {FileChoice::Outcome::Chosen, {path}};
        h.page->upload();
        QTRY_VERIFY(h.page->applying_picture().has_value());
        // The upload has to have reached the server before the page goes. Otherwise the test could
        // pass because nothing was sent at all.
        QVERIFY(h.server.wait_for_requests(5));
        h.events.clear();
        h.show(std::nullopt);
        // 300 ms is well past the answer's 150. An answer that still reached the host would set a
        // picture for a page that is closed.
        QTest::qWait(300);
        QCOMPARE(h.events, QStringList{});
    }

    void one_picture_report_per_page() {
        Host h;
        h.server.answer("POST", "/players/profile", data(BO_PROFILE));
        auto slow = refusal("report_down", "Reports are down.");
        slow.delay_ms = 80;
        // The first report is refused and later ones succeed: the answer set with answer_once is
        // used up by the first request, and the one set after it serves the rest.
        h.server.answer_once("POST", "/players/picture/report", slow);
        h.server.answer("POST", "/players/picture/report", morvane_testing::no_data());
        h.show(Who::player("bo"));
        h.settle(1);
        QTRY_VERIFY(h.page->profile().has_value());
        h.events.clear();
        auto& p = *h.page;
        p.report_picture("bo");
        p.report_picture("bo");  // a second click while it runs
        QVERIFY(p.reporting_picture());
        QTRY_VERIFY(!p.reporting_picture());
        // One request loaded the profile and one is the report; the second click added none.
        QCOMPARE(h.server.requests().size(), 2);
        QCOMPARE(QString::fromUtf8(h.server.last_request().body), QString(R"({"player_id":"bo"})"));
        QTRY_COMPARE(h.events, QStringList{"failed Reports are down."});
        // A failed report does not count as made, so the player can try again.
        QVERIFY(!p.picture_reported());
        // The button is back; an empty success counts.
        p.report_picture("bo");
        QTRY_VERIFY(p.picture_reported());
        p.notify();
        QTRY_VERIFY(theirs_on(p, "reported"));
        // After a success the report is done for this page. The count stays at three: the load,
        // the failed report and the good one.
        p.report_picture("bo");
        QTest::qWait(50);
        QCOMPARE(h.server.requests().size(), 3);
        QCOMPARE(h.events.size(), 1);
        // A new page for the same player offers the button again.
        h.show(std::nullopt);
        h.show(Who::player("bo"));
        // Whether a report was made is kept by the page and not by the host or per player, so it
        // ends with the page.
        QVERIFY(!h.page->picture_reported());
    }

    void the_controls_of_a_profile_data() {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("controls");  // friend, block label, report; "-" for none
        QTest::addColumn<bool>("online");
        QTest::newRow("a stranger") << "p1" << R"({"name":"Cy"})" << false << "Block" << false;
        QTest::newRow("a blocked stranger") << "p1" << R"({"name":"Cy"})" << true << "Unblock" << false;
        QTest::newRow("a friend, online, with an uploaded picture")
            << "p1" << R"({"name":"Bo","friend":true,"online":true,"picture_uploaded":true})" << false
            << "Remove Friend,Block,Report picture" << true;
        QTest::newRow("a blocked friend") << "p1" << R"({"name":"Bo","friend":true})" << true << "Remove Friend,Unblock"
                                          << false;
        // The record says online, friend and uploaded picture, each of which would show something
        // on another player's page. The preview has to suppress them all.
        QTest::newRow("the preview shows no control, nor online")
            << "preview" << R"({"name":"Ann","own":true,"online":true,"friend":true,"picture_uploaded":true})" << false
            << "-" << false;
    }
    void the_controls_of_a_profile() {
        QFETCH(QString, who);
        QFETCH(QString, profile);
        QFETCH(bool, blocked);
        QFETCH(QString, controls);
        QFETCH(bool, online);
        Host h;
        h.server.answer("POST", "/players/profile", data(profile.toUtf8()));
        auto around = Host::around();
        // The player is second in the list on purpose, so that the page must search it and not
        // look at its first entry.
        if (blocked) around.blocked_ids = {"x", "p1"};
        h.show(who_of(who), around);
        h.settle(1);
        QTRY_VERIFY(h.page->profile().has_value());
        h.page->notify();
        auto& p = *h.page;
        QTRY_VERIFY(theirs_on(p, "loaded"));
        // The visible controls are put into one text, so a missing button, an extra one and a
        // wrong label all fail in the same comparison. "-" stands for no control at all.
        QStringList shown;
        if (theirs_on(p, "friendShown")) shown << "Remove Friend";
        if (theirs_on(p, "blockShown")) shown << theirs(p, "blockLabel");
        if (theirs_on(p, "reportShown")) shown << "Report picture";
        QCOMPARE(shown.isEmpty() ? QString("-") : shown.join(","), controls);
        QCOMPARE(theirs_on(p, "online"), online);
        QCOMPARE(theirs_on(p, "previewNote"), who == "preview");
        QCOMPARE(theirs_on(p, "togetherShown"), who != "preview");
    }

    void online_from_the_live_channel() {
        Host h;
        h.server.answer("POST", "/players/profile", data(R"({"name":"Cy"})"));
        auto around = Host::around();
        // The profile says nothing about being online, so the state can come only from the host's
        // list of ids. The table above has the opposite case, where the profile's own field is
        // enough.
        around.online_ids = {"p1"};
        h.show(Who::player("p1"), around);
        h.settle(1);
        QTRY_VERIFY(theirs_on(*h.page, "online"));
    }

    void removing_and_blocking_a_friend() {
        Host h;
        h.server.answer("POST", "/players/profile", data(BO_PROFILE));
        h.show(Who::player("bo"));
        h.settle(1);
        QTRY_VERIFY(h.page->profile().has_value());
        h.events.clear();
        auto& p = *h.page;
        p.open_removal();
        QVERIFY(p.removing());
        p.notify();
        QTRY_VERIFY(theirs_on(p, "removing"));
        QVERIFY(theirs_on(p, "blockShown"));  // the block button stays
        QCOMPARE(theirs(p, "removeAsk"), QString("Remove Bo from your Friends?"));
        // Keeping the friend closes the question without telling the host; the event list checked
        // after the confirmed removal holds one entry.
        p.keep_friend();
        QVERIFY(!p.removing());
        p.open_removal();
        // Confirming closes the question at once and passes the wish to the host, which does the
        // removing. The page does not alter its loaded profile, so the button is still there
        // afterwards.
        p.confirm_removal();
        QVERIFY(!p.removing());
        QTRY_COMPARE(h.events, QStringList{"unfriend bo"});
        QVERIFY(theirs_on(p, "friendShown"));  // the loaded profile still says friend

        h.events.clear();
        p.ask_block();
        QVERIFY(p.block_layer()->current());
        QCOMPARE(p.block_layer()->current()->title(), QString("Block Bo?"));
        // Cancelling must not reach the host. The short wait lets a wrong event arrive before the
        // empty list is compared.
        p.block_layer()->current()->cancel();
        QTest::qWait(30);
        QCOMPARE(h.events, QStringList{});
        p.ask_block();
        p.block_layer()->current()->ok();
        QTRY_COMPARE(h.events, QStringList{"block bo"});
        // Once the host's list has the player, the question is to unblock.
        auto around = Host::around();
        around.blocked_ids = {"bo"};
        // Showing the same player with new surroundings keeps the page, so the reference p stays
        // valid. The page then reads the new list, and the question turns from blocking into
        // unblocking.
        h.show(Who::player("bo"), around);
        p.ask_block();
        QCOMPARE(p.block_layer()->current()->title(), QString("Unblock Bo?"));
        p.block_layer()->current()->ok();
        QTRY_COMPARE(h.events, (QStringList{"block bo", "unblock bo"}));
        // Confirmed after the page is gone: nothing.
        p.ask_block();
        auto* question = p.block_layer()->current();
        // A QPointer becomes null when its object is deleted, so it can show that the open
        // question goes away together with its page. After the next show() neither p nor question
        // may be used.
        QPointer<morvane::blocking::Confirm> kept(question);
        h.events.clear();
        h.show(std::nullopt);
        QVERIFY(!kept);
        QTest::qWait(30);
        QCOMPARE(h.events, QStringList{});
    }

    void games_together_data() {
        QTest::addColumn<QStringList>("shared");
        QTest::addColumn<QStringList>("in_play");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("finished");
        QTest::addColumn<bool>("none");
        // Five shared games less two in play leave 3 finished. The rows follow the order of the
        // shared list, g2 before g4, although the games in play are listed the other way round.
        QTest::newRow("five shared, two in play") << QStringList{"g1", "g2", "g3", "g4", "g5"} << QStringList{"g4", "g2"}
                                                  << QStringList{"g2", "g4"} << "3 finished games together" << false;
        QTest::newRow("two shared, one in play") << QStringList{"g1", "g2"} << QStringList{"g1"} << QStringList{"g1"}
                                                 << "1 finished game together" << false;
        QTest::newRow("none in play") << QStringList{"g1"} << QStringList{} << QStringList{}
                                      << "1 finished game together" << false;
        // A game in play does not count unless it is shared: g1 gives neither a row nor a finished
        // game, and the empty state shows.
        QTest::newRow("nothing shared") << QStringList{} << QStringList{"g1"} << QStringList{} << "" << true;
    }
    void games_together() {
        QFETCH(QStringList, shared);
        QFETCH(QStringList, in_play);
        QFETCH(QStringList, rows);
        QFETCH(QString, finished);
        QFETCH(bool, none);
        // The answer is built as JSON from the row, so the number of shared games can vary without
        // a text for each case.
        Json profile{{"name", "Bo"}, {"shared_games", Json::array()}};
        for (const auto& id : shared) profile["shared_games"].push_back({{"id", id.toStdString()}, {"game_type", "chess"}});
        Host h;
        h.server.answer("POST", "/players/profile", data(QByteArray::fromStdString(profile.dump())));
        auto around = Host::around();
        for (const auto& id : in_play) {
            morvane_api::types::Game g;
            g.id = id.toStdString();
            g.game_type = "chess";
            // Only g2 waits for "me"; the other games wait for "bo". The loop at the end expects
            // the pill to follow from this, "Your turn" for g2 and "Waiting" for the rest.
            g.on_turn = std::vector<std::string>{id == "g2" ? "me" : "bo"};
            around.games.push_back(g);
        }
        h.show(Who::player("bo"), around);
        h.settle(1);
        auto& p = *h.page;
        QTRY_VERIFY(theirs_on(p, "loaded"));
        QCOMPARE(keys(*p.together_rows()), rows);
        QCOMPARE(theirs(p, "finishedLine"), finished);
        QCOMPARE(theirs_on(p, "noneTogether"), none);
        for (const auto& item : p.together_rows()->items())
            QCOMPARE(item.values.value("pill").toString(), item.key == "g2" ? QString("Your turn") : QString("Waiting"));
    }

    void the_statistics_table() {
        Host h;
        h.server.answer("POST", "/players/profile", data(R"({"name":"Bo","stats":[
            {"game_type":"klondike","played":12,"won":5,"lost":7,"drawn":0,"win_rate":42,"best_score":900},
            {"game_type":"chess","played":3,"won":3,"lost":0,"drawn":0,"win_rate":100},
            {"game_type":"go","played":2,"won":0,"lost":2,"drawn":0,"win_rate":0,"best_score":-3}]})"));
        h.show(Who::player("bo"));
        h.settle(1);
        auto& p = *h.page;
        QTRY_COMPARE(keys(*p.their_stats()), (QStringList{"klondike", "chess", "go"}));
        const auto cells = [&](int i) { return p.their_stats()->items()[i].values.value("cells").toStringList(); };
        // The dash fills a cell that has no value. It is written as a code point because it is
        // easily mistaken for a hyphen or a minus.
        const QString dash = QString::fromUtf8("\u2013");
        // klondike is a solo game, so lost and drawn show dashes even though the server sent 7 and
        // 0. The rate does appear here, unlike in the line that numbers() makes for a solo game.
        QCOMPARE(cells(0), (QStringList{"12", "5", dash, dash, "42%", "900"}));
        // Zeros stay zeros for a game that can be lost; the dash in the last cell means that no
        // best score was sent. In the row below, -3 is a real score and is shown.
        QCOMPARE(cells(1), (QStringList{"3", "3", "0", "0", "100%", dash}));
        QCOMPARE(cells(2), (QStringList{"2", "0", "2", "0", "0%", "-3"}));
        QCOMPARE(p.their_stats()->items()[2].values.value("name").toString(), QString("go"));  // not known
        QCOMPARE(theirs(p, "statsEmptyLine"), QString());

        Host empty;
        empty.server.answer("POST", "/players/profile", data(R"({"name":"Bo","shows_favorite_games":true})"));
        empty.show(Who::player("bo"));
        empty.settle(1);
        QTRY_COMPARE(theirs(*empty.page, "statsEmptyLine"), QString("Bo shares no stats."));
        // Sharing favourites is switched on in this answer but no game is listed, and a heading
        // with nothing under it must not appear.
        QVERIFY(!theirs_on(*empty.page, "favoritesShown"));  // shown, but none to show
    }

    void sharing_switches_write_the_store() {
        Host h;
        h.answer_own();
        h.server.answer("GET", "/players/stats",
                        data(R"({"stats":[{"game_type":"chess","played":1},{"game_type":"go","played":1},{"game_type":"klondike","played":1}]})"));
        // The starred games are written to the store before the page is shown, so the page finds
        // them with its first view.
        h.desk.edit().record({"app", "starred"}, Json::parse(R"({"go":2,"chess":1})"));
        h.show(Who::own());
        h.settle(4);
        auto& p = *h.page;
        QTRY_COMPARE(keys(*p.own_stats_rows()), (QStringList{"chess", "go", "klondike"}));
        p.notify();
        QTRY_COMPARE(keys(*p.own_favorites()), QStringList{"chess"});  // go is not known
        // Nothing has been stored under "profile" yet, so sharing starts switched off for each
        // game and for the favourites.
        for (const auto& item : p.own_stats_rows()->items()) QVERIFY(!item.values.value("shared").toBool());
        QVERIFY(!mine_on(p, "favoritesShared"));
        // One row's solo game counts only played and won.
        QCOMPARE(p.own_stats_rows()->items()[2].values.value("numbers").toString(), QString::fromUtf8("1 played · 0 won"));

        // The rows are ordered chess, go, klondike, so go is row 1 in the checks below. Row 0 is
        // checked as well, to show that one game's switch leaves the others alone.
        p.share_stats("go", true);
        p.share_favorites(true);
        QTRY_VERIFY(mine_on(p, "favoritesShared"));
        QCOMPARE(p.own_stats_rows()->items()[1].values.value("shared").toBool(), true);
        QCOMPARE(p.own_stats_rows()->items()[0].values.value("shared").toBool(), false);
        const auto* stored = h.desk.store().stored({"profile"});
        QVERIFY(stored);
        // The text is compared as a whole. The keys stand in the order of writing, stats before
        // favorite_games, so swapping the two calls above would change it.
        QCOMPARE(QString::fromStdString(stored->dump()), QString(R"({"stats":{"go":true},"favorite_games":true})"));
        p.share_favorites(false);
        p.share_stats("go", false);
        QTRY_VERIFY(!mine_on(p, "favoritesShared"));
        // Switching off removes the entry instead of storing false. A switch that is off then
        // looks the same as one that was not touched.
        QVERIFY(!h.desk.store().stored({"profile", "favorite_games"}));
        QVERIFY(!h.desk.store().stored({"profile", "stats", "go"}));
    }

    void the_id_row_copies_and_tells() {
        Host h;
        h.answer_own();
        h.show(Who::own());
        h.settle(4);
        auto& p = *h.page;
        QTRY_VERIFY(p.profile().has_value());
        // Copying twice must tell twice: the second toast is not dropped for having the same text.
        p.copy_id();
        p.copy_id();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("ANN-42"));
        QCOMPARE(h.toasts, (QStringList{"Player id copied", "Player id copied"}));
        // The text of the toast is chosen at the moment of copying, so a change of language
        // applies to a page that is already open. English is set again right after, for the tests
        // that follow.
        morvane_kit::text::set_language("sv");
        p.copy_id();
        morvane_kit::text::set_language("en");
        QCOMPARE(h.toasts.last(), QString("Spelar-id kopierat"));
    }

    void back_and_preview_go_to_the_host() {
        Host h;
        h.answer_own();
        h.show(Who::own());
        h.settle(4);
        QTRY_COMPARE(h.events.size(), 1);
        h.page->go_back();
        // Going back reaches the host within the call, so the count can be compared at once. The
        // wish for the preview arrives as an event and has to be awaited.
        QCOMPARE(h.backs, 1);
        h.page->open_preview();
        QTRY_COMPARE(h.events.last(), QString("preview"));
    }
};

// These tests use the clipboard, which needs a GUI application object; the guiless main of the
// helpers' test would not do here.
QTEST_MAIN(ProfilePageTest)
#include "tst_profile_page.moc"
