// Loading the game lists against the fake server: only the newest load applies, the
// order of the lists, toasts for open games that began and for ended delete requests,
// the home filter restored once, failures and a player who changed, the bounded
// reloads for live hints, the game types with the update they may start, and the
// open games.

#include <QSignalSpy>
#include <QtTest>

#include "morvane-kit/settings/store.h"
#include "morvane-kit/tests/log_capture.h"
#include "morvane-kit/text/text.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::ListFilter;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::types::Player;

namespace {

// Counts the follow-ups whose bodies other work fills in.
class GamesShell : public Shell {
public:
    using Shell::Shell;
    // Reading a name that was not counted inserts 0, so a test can compare calls["notify_fresh"]
    // with 0 without checking that the entry exists.
    std::map<std::string, int> calls;
    std::vector<std::string> dailies;
    // Keeps the keys of the latest call, replacing earlier ones, while calls counts them all. The
    // base body does not run, so no puzzle is requested from the server.
    void load_dailies(std::vector<std::string> keys) override {
        ++calls["load_dailies"];
        dailies = std::move(keys);
    }
    void open_start_scene() override { ++calls["open_start_scene"]; }
    void load_type_resources() override { ++calls["load_type_resources"]; }
    void notify_fresh() override { ++calls["notify_fresh"]; }
};

// Stands in for the updater so that a started download leaves a count and nothing else. The report
// it is handed is dropped, so the shell hears of no progress and no end.
class CountingUpdater : public morvane::update::Updater {
public:
    int downloads = 0;
    void download(morvane::update::Report, morvane_kit::Context&) override { ++downloads; }
    void restart(morvane_kit::Context&) override {}
};

// The players are fixed as "me", the id that ready() signs in, and "bo", which is why a toast can
// say "Chess with Bo". updated feeds the order of the lists and sequence the live hints. extra is
// spliced in before the closing brace, so it has to begin with a comma.
QByteArray game_json(const char* id, std::int64_t updated, const char* extra = "", const char* type = "chess",
                     std::uint64_t sequence = 1) {
    return QByteArray("{\"id\":\"") + id + "\",\"game_type\":\"" + type +
           "\",\"players\":[{\"id\":\"me\",\"name\":\"Me\"},{\"id\":\"bo\",\"name\":\"Bo\"}],\"updated_at\":" +
           QByteArray::number(qint64(updated)) + ",\"sequence\":" + QByteArray::number(quint64(sequence)) + extra + "}";
}

// Serves both for the player's own waiting games and for the seats an open game search returns, as
// the tests answer both requests with this shape.
QByteArray waiting_json(const char* id, const char* type = "chess") {
    return QByteArray("{\"id\":\"") + id + "\",\"game_type\":\"" + type +
           "\",\"waiting_since\":\"2026-12-01T00:00:00Z\",\"runs_out_at\":\"2027-01-01T00:00:00Z\"}";
}

// Gives a key with its object, not a whole document: callers join several with commas and add the
// outer braces, as default_types does. The defaults describe a game for exactly two players.
QByteArray type_json(const char* key, const char* name, const char* extra = "", int min = 2, int max = 2) {
    return QByteArray("\"") + key + "\":{\"key\":\"" + key + "\",\"name\":\"" + name +
           "\",\"description\":\"\",\"min_players\":" + QByteArray::number(min) +
           ",\"max_players\":" + QByteArray::number(max) + extra + "}";
}

const QByteArray default_types = "{" + type_json("chess", "Chess") + "," + type_json("reversi", "Reversi") + "}";

// A successful answer with no "data" member at all, unlike data("{}"), which sends an empty
// object. A list request has to read it as an empty list and not as a failure.
morvane_testing::Reply no_data() {
    morvane_testing::Reply r;
    r.headers = {{"content-type", "application/json"}};
    r.body = R"({"success":true})";
    return r;
}

// Sets standing answers for the three lists, the game types and the two open game requests, so a
// load meets no unanswered path. A test that needs another answer sets it after this call, since a
// later answer for a path replaces the earlier one.
void answer_lists(Fixture& f, QByteArray active = "{}", QByteArray finished = "{}", QByteArray waiting = "[]",
                  QByteArray catalogue = default_types) {
    f.server.answer("GET", "/games/active", data(active));
    f.server.answer("GET", "/games/completed", data(finished));
    f.server.answer("GET", "/open-games/mine", data(waiting));
    f.server.answer("GET", "/game-types", data(catalogue));
    f.server.answer("GET", "/open-games/search", data(R"({"open_games":[],"count":0})"));
    f.server.answer("GET", "/open-games/counts", data("{}"));
}

// Counts attempts, refused ones included. The query is held apart from the path, so
// "/open-games/search" matches whatever limit was sent.
int requests_to(const Fixture& f, const QString& path) {
    int n = 0;
    for (const auto& r : f.server.requests()) n += r.path == path;
    return n;
}

QStringList ids(const std::vector<morvane_api::types::Game>& games) {
    QStringList out;
    for (const auto& g : games) out << QString::fromStdString(g.id);
    return out;
}

// Leaves out toasts of other kinds, so a load failure shown at the same time does not disturb a
// comparison of the news for the player.
QStringList info_toasts(const Shell& shell) {
    QStringList out;
    for (const auto& t : shell.toast_list())
        if (t.kind == morvane::shell::Toast::Kind::Info) out << t.text;
    return out;
}

bool logged(const log_capture::Capture& logs, const std::string& text) {
    for (const auto& r : logs.records)
        if (r.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

class ShellGamesTest : public QObject {
    Q_OBJECT

    // A shell without a sign-in whose player is set by hand: nothing else loads.
    std::unique_ptr<GamesShell> ready(Fixture& f) {
        // The shell must finish its start before the player is set, or the start could still
        // change the session under the test. The empty list lets it settle without a sign-in, and
        // setting own_player directly triggers no load, so request counts begin at zero.
        f.server.answer("GET", "/players", data("[]"));
        auto shell = std::make_unique<GamesShell>(f.client(), f.desk.context, f.setup());
        if (!QTest::qWaitFor([&] { return ShellProbe::settled(*shell); })) qFatal("the shell did not settle");
        auto& s = ShellProbe::session(*shell);
        s.own_player = Player{.id = "me", .name = "Me"};
        // Clears what the start may have left, so a load_failure seen later comes from the load
        // under test.
        s.load_failure.reset();
        return shell;
    }

    // Waits for the three lists alone. The open games, game types and some toasts can arrive
    // later, which is why tests poll for those with QTRY. A false answer means the wait ran out.
    static bool landed(GamesShell& shell) {
        return QTest::qWaitFor([&] { return !ShellProbe::session(shell).games_task.running(); });
    }

private slots:
    void initTestCase() { morvane_kit::text::set_language("en"); }

    void nothing_loads_while_signed_out() {
        Fixture f;
        answer_lists(f);
        auto shell = ready(f);
        ShellProbe::session(*shell).own_player.reset();
        shell->load_games();
        QVERIFY(!ShellProbe::session(*shell).games_task.running());
        // Gives a request that should not have been sent time to reach the server before the count
        // is read.
        QTest::qWait(50);
        QCOMPARE(requests_to(f, "/games/active"), 0);
    }

    // The first answer is held back 300 ms and the second comes at once, so the older list arrives
    // last. It must be dropped and not overwrite the newer one.
    void two_loads_in_a_row_apply_only_the_second() {
        Fixture f;
        answer_lists(f);
        auto shell = ready(f);
        f.server.answer_once("GET", "/games/active", data("{\"a\":" + game_json("first", 1) + "}", 300));
        f.server.answer_once("GET", "/games/active", data("{\"b\":" + game_json("second", 1) + "}"));
        shell->load_games();
        shell->load_games();
        QVERIFY(landed(*shell));
        auto& s = ShellProbe::session(*shell);
        QCOMPARE(ids(s.games), QStringList{"second"});
        // Outlasts the 300 ms delay, so the late answer has had its chance to do harm when the
        // list is compared again.
        QTest::qWait(400);
        QCOMPARE(ids(s.games), QStringList{"second"});
        // The follow-ups belong to the load that applied: the one overtaken must not announce
        // anything, so two calls of load_games give one notification.
        QCOMPARE(shell->calls["notify_fresh"], 1);
        QVERIFY(s.games_loaded);
    }

    // "new" leads with 8, and the four that share 5 are ordered by id as text, so "g10" comes
    // before "g9" because '1' sorts before '9'. The keys x, y, z, w and v run against this order
    // to show that it does not come from them.
    void lists_are_newest_first_then_by_id_and_an_empty_body_is_empty() {
        Fixture f;
        answer_lists(f, "{\"x\":" + game_json("g9", 5) + ",\"y\":" + game_json("abc", 5) + ",\"z\":" +
                            game_json("g10", 5) + ",\"w\":" + game_json("ab", 5) + ",\"v\":" + game_json("new", 8) +
                            "}");
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        // Something to be replaced: without it, an answer that was ignored would look the same as
        // an empty list that was applied.
        s.other_games = {morvane_api::types::Game{.id = "stale"}};
        f.server.answer("GET", "/games/completed", no_data());
        shell->load_games();
        QVERIFY(landed(*shell));
        QCOMPARE(ids(s.games), (QStringList{"new", "ab", "abc", "g10", "g9"}));
        QCOMPARE(ids(s.other_games), QStringList{});
        QVERIFY(!s.load_failure);
    }

    // The player's own open game w1 was waiting before the load.
    void open_games_that_began_data() {
        QTest::addColumn<QByteArray>("waiting");  // the answer to "/open-games/mine"; empty: refused
        QTest::addColumn<QByteArray>("active");
        QTest::addColumn<QString>("type");        // the held game's type
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<QStringList>("kept");    // the waiting games afterwards
        // w1 turning up among the active games is what tells that its seat was taken, provided it
        // has also left the waiting list.
        const QByteArray w1_running = "{\"a\":" + game_json("w1", 1) + "}";
        QTest::newRow("seat taken") << QByteArray("[]") << w1_running << "chess"
                                    << QStringList{"Someone took the open seat in your Chess: it has begun."}
                                    << QStringList{};
        // Gone from the waiting list but not running either, so it did not begin and no toast is
        // due.
        QTest::newRow("withdrawn") << QByteArray("[]") << QByteArray("{}") << "chess" << QStringList{}
                                   << QStringList{};
        // While the server still lists w1 as waiting, its presence among the active games does not
        // count as a start.
        QTest::newRow("still waiting") << "[" + waiting_json("w1") + "," + waiting_json("w2") + "]" << w1_running
                                       << "chess" << QStringList{} << QStringList{"w1", "w2"};
        // Without the new waiting list the shell cannot tell whether w1 left it, so it keeps the
        // old list and says nothing, although w1 is already active.
        QTest::newRow("waiting request fails") << QByteArray() << w1_running << "chess" << QStringList{}
                                               << QStringList{"w1"};
        QTest::newRow("unknown type named by its key")
            << QByteArray("[]") << w1_running << "no-such-type"
            << QStringList{"Someone took the open seat in your no-such-type: it has begun."} << QStringList{};
    }
    void open_games_that_began() {
        QFETCH(QByteArray, waiting);
        QFETCH(QByteArray, active);
        QFETCH(QString, type);
        QFETCH(QStringList, toasts);
        QFETCH(QStringList, kept);
        Fixture f;
        answer_lists(f, active);
        // An empty answer marks the row whose request is refused. This replaces the standing
        // answer that answer_lists has just set.
        if (waiting.isEmpty())
            f.server.answer("GET", "/open-games/mine", refusal("game_unavailable"));
        else
            f.server.answer("GET", "/open-games/mine", data(waiting));
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        // The list from before the load is what the new one is compared with, so it has to be in
        // place before load_games runs.
        s.waiting_games = {{.id = "w1", .game_type = type.toStdString()}};
        // Named by the types held before this load, which takes its own after.
        ShellProbe::game_types(*shell) = {{.key = "chess", .name = "Chess"}};
        log_capture::Capture logs;
        shell->load_games();
        QVERIFY(landed(*shell));
        QTRY_COMPARE(info_toasts(*shell), toasts);
        QStringList held;
        for (const auto& w : s.waiting_games) held << QString::fromStdString(w.id);
        QCOMPARE(held, kept);
        // The failure of this one list is found in the log, and just in the row that refuses it,
        // since the player is shown no failure for it.
        QCOMPARE(logged(logs, "waiting games not loaded"), waiting.isEmpty());
        QVERIFY(!s.load_failure);  // a failed waiting list is no load failure
    }

    // The list column holds the number of the ListFilter value: "alone" is 3 and Finished is 4,
    // with -1 for no filter.
    void home_filter_restore_data() {
        QTest::addColumn<QByteArray>("setting");  // empty: none stored
        QTest::addColumn<int>("list");            // -1: none
        QTest::addColumn<QString>("type");        // empty: none
        QTest::addColumn<QString>("friend_id");
        QTest::newRow("all three") << QByteArray(R"({"list":"alone","game_type":"go","friend":"bo"})") << 3 << "go"
                                   << "bo";
        // List names are matched with their case, so "Turn" gives no list filter. The fields are
        // read one by one, so the game type beside it is still restored.
        QTest::newRow("list in another case") << QByteArray(R"({"list":"Turn","game_type":"go"})") << -1 << "go"
                                              << "";
        QTest::newRow("not texts") << QByteArray(R"({"list":4,"game_type":null,"friend":["bo"]})") << -1 << ""
                                   << "";
        // Valid JSON of the wrong shape still counts as a stored setting and clears all three
        // filters, whereas with nothing stored they stay as they were.
        QTest::newRow("not an object") << QByteArray(R"("turn")") << -1 << "" << "";
        QTest::newRow("none stored keeps the filters") << QByteArray() << 4 << "held" << "held-friend";
    }
    void home_filter_restore() {
        QFETCH(QByteArray, setting);
        QFETCH(int, list);
        QFETCH(QString, type);
        QFETCH(QString, friend_id);
        Fixture f;
        answer_lists(f);
        if (!setting.isEmpty())
            f.desk.edit().set_device("home_filter", nlohmann::ordered_json::parse(setting.toStdString()));
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        // All three filters start out set, so a row can tell a filter that was cleared from one
        // that was left alone.
        s.list_filter = ListFilter::Finished;
        s.type_filter = "held";
        s.friend_filter = "held-friend";
        shell->load_games();
        QVERIFY(landed(*shell));
        QCOMPARE(s.list_filter ? int(*s.list_filter) : -1, list);
        QCOMPARE(QString::fromStdString(s.type_filter.value_or("")), type);
        QCOMPARE(QString::fromStdString(s.friend_filter.value_or("")), friend_id);

        // Read once: a later load leaves the filters to the player.
        f.desk.edit().set_device("home_filter", nlohmann::ordered_json::parse(R"({"list":"open"})"));
        // Stands for a choice made after the first load. If the setting were read again, the
        // stored {"list":"open"} would change the list filter and clear this type.
        s.type_filter = "chosen";
        shell->load_games();
        QVERIFY(landed(*shell));
        QCOMPARE(QString::fromStdString(s.type_filter.value_or("")), QString("chosen"));
        QCOMPARE(s.list_filter ? int(*s.list_filter) : -1, list);
    }

    // Three loads in a row: a clean one that fills the lists and notes a delete request, one whose
    // active list is refused, and a clean one that catches up. What the second must hold back, the
    // toast and the waiting link, has to come out in the third.
    void a_failed_load_keeps_lists_forgets_hints_and_skips_the_rest() {
        Fixture f;
        // First load: a delete request stands on g1, so the watch holds it.
        answer_lists(f, "{\"a\":" + game_json("g1", 1, R"(,"delete_request":{"started_by":"me","agreed":[],"needed":2})") + "}",
                     "{\"b\":" + game_json("done", 1) + "}");
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        shell->load_games();
        QVERIFY(landed(*shell));
        QVERIFY(s.games_loaded);

        // Second load: the active list fails, the request is gone, a link waits.
        s.games_loaded = false;
        // A hint far ahead of the game's sequence of 1, which a clean load would keep and try
        // again. A failed load drops it instead.
        s.hints.note("g1", 99);
        f.server.answer("GET", "/games/active", refusal("game_unavailable"));
        f.server.answer("GET", "/games/completed", data("{}"));
        ShellProbe::route(*shell) = morvane::app_link::Route{morvane::app_link::Route::Settings{}};
        log_capture::Capture logs;
        shell->load_games();
        QVERIFY(landed(*shell));
        QCOMPARE(ids(s.games), QStringList{"g1"});     // kept
        QCOMPARE(ids(s.other_games), QStringList{});  // still replaced
        QVERIFY(s.load_failure);
        QVERIFY(s.hints.empty());
        QVERIFY(!s.games_loaded);
        QVERIFY(ShellProbe::route(*shell));  // the link still waits
        QVERIFY(!s.settings_shown);
        // The request on g1 cannot be judged ended while the active list is unknown, so no toast
        // may appear yet.
        QCOMPARE(info_toasts(*shell), QStringList{});
        QVERIFY(logged(logs, "games loaded"));
        bool failed_field = false;
        // The failure must stand in the same log record as "games loaded", not just somewhere in
        // the log.
        for (const auto& r : logs.records)
            if (r.text.find("games loaded") != std::string::npos) failed_field = r.text.find("failed=true") != std::string::npos;
        QVERIFY(failed_field);
        // One search from the clean load and one from the failed load.
        QTRY_COMPARE(requests_to(f, "/open-games/search"), 2);  // the open games load all the same

        // A clean load then tells the request's end and follows the link.
        f.server.answer("GET", "/games/active", data("{\"a\":" + game_json("g1", 2) + "}"));
        // g1 is back without its delete request, and the watch still remembers it from the first
        // load, so now the end can be told.
        shell->load_games();
        QVERIFY(landed(*shell));
        QVERIFY(!s.load_failure);
        QTRY_COMPARE(info_toasts(*shell), QStringList{"The request to delete Chess with Bo was turned down."});
        QCOMPARE(ShellProbe::route(*shell), std::nullopt);
        QVERIFY(s.settings_shown);
    }

    // A list that cannot be read fails that request alone.
    void a_list_that_cannot_be_read_fails_alone() {
        Fixture f;
        answer_lists(f, "{\"a\":" + game_json("g1", 1) + "}", "{\"b\":" + game_json("done", 1) + "}");
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        shell->load_games();
        QVERIFY(landed(*shell));
        f.server.answer("GET", "/games/active", data(R"({"a":{"id":"g2"}})"));  // no game type
        // The finished list is answered well in the same load, so done2 replaces done while g1
        // stays from before. One unreadable game rejects the whole active list, but not the other
        // one.
        f.server.answer("GET", "/games/completed", data("{\"b\":" + game_json("done2", 1) + "}"));
        shell->load_games();
        QVERIFY(landed(*shell));
        QCOMPARE(ids(s.games), QStringList{"g1"});
        QCOMPARE(ids(s.other_games), QStringList{"done2"});
        QVERIFY(s.load_failure);
    }

    // The answer takes 200 ms and the player is swapped before it comes. The load belongs to the
    // player it began with, so its result is dropped as a whole: no list, no follow-up and no
    // request for open games.
    void a_player_who_changed_mid_load_changes_nothing() {
        Fixture f;
        answer_lists(f);
        f.server.answer("GET", "/games/active", data("{\"a\":" + game_json("g1", 1) + "}", 200));
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        // A clean load clears load_failure, so this text surviving shows that the dropped one did
        // not touch it.
        s.load_failure = "earlier";
        shell->load_games();
        s.own_player = Player{.id = "other"};
        QVERIFY(landed(*shell));
        QTest::qWait(50);
        QCOMPARE(ids(s.games), QStringList{});
        QCOMPARE(s.load_failure.value_or(""), QString("earlier"));
        QCOMPARE(shell->calls["notify_fresh"], 0);
        QCOMPARE(requests_to(f, "/open-games/search"), 0);
    }

    // Both types offer a daily puzzle and differ in their smallest number of players: chess allows
    // 1, reversi needs 2. So chess alone is passed to load_dailies.
    void what_a_clean_load_starts() {
        Fixture f;
        answer_lists(f, "{}", "{}", "[]",
                     "{" + type_json("chess", "Chess", R"(,"daily_puzzle":true)", 1, 2) + "," +
                         type_json("reversi", "Reversi", R"(,"daily_puzzle":true)") + "}");
        auto shell = ready(f);
        shell->set_scene(morvane::scene::Scene{});
        shell->load_games();
        QVERIFY(landed(*shell));
        QCOMPARE(shell->dailies, std::vector<std::string>{"chess"});
        QCOMPARE(shell->calls["open_start_scene"], 1);
        QCOMPARE(shell->calls["load_type_resources"], 1);
        shell->load_games();
        QVERIFY(landed(*shell));
        QCOMPARE(shell->calls["open_start_scene"], 1);  // once per shell
    }

    // The server stays at sequence 3 while the hint says 9, so no load can meet it. One load runs
    // at once and five more after waits of 1, 2, 4, 8 and 16 seconds, which makes six requests
    // over 31 seconds of the fixture's clock.
    void unmet_hints_reload_a_bounded_number_of_times() {
        Fixture f;
        answer_lists(f, "{\"a\":" + game_json("g1", 1, "", "chess", 3) + "}");
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        shell->heard_sequence("g1", 9);  // behind and idle: loads at once
        QVERIFY(landed(*shell));
        QCOMPARE(requests_to(f, "/games/active"), 1);
        int expected = 1;
        for (int wait : {1, 2, 4, 8, 16}) {
            // Stops one millisecond short of the wait, then pauses for 30 ms of real time so that
            // a reload started too early would show up in the count.
            f.clock.advance(std::chrono::milliseconds(wait * 1000 - 1));
            QTest::qWait(30);
            QCOMPARE(requests_to(f, "/games/active"), expected);  // not before its time
            f.clock.advance(std::chrono::milliseconds(1));
            ++expected;
            QTRY_COMPARE(requests_to(f, "/games/active"), expected);
            // The load has to land before the clock moves again, as its answer decides whether
            // another wait follows.
            QVERIFY(landed(*shell));
        }
        // Well past the 32 seconds that a further doubling would take, so a sixth wait would have
        // ended by now.
        f.clock.advance(std::chrono::seconds(120));
        QTest::qWait(50);
        QCOMPARE(requests_to(f, "/games/active"), 6);  // given up, the entry kept
        QCOMPARE(s.hints.heard().at("g1"), std::uint64_t(9));

        // A new hint starts again, at once and then a second later.
        shell->heard_sequence("g1", 10);
        QTRY_COMPARE(requests_to(f, "/games/active"), 7);
        QVERIFY(landed(*shell));
        // The waits begin again at one second and do not go on from where the last series stopped.
        f.clock.advance(std::chrono::seconds(1));
        QTRY_COMPARE(requests_to(f, "/games/active"), 8);
        QVERIFY(landed(*shell));

        // The server catches up: the hint is settled and nothing more is loaded.
        f.server.answer("GET", "/games/active", data("{\"a\":" + game_json("g1", 1, "", "chess", 10) + "}"));
        // Two seconds is the second wait of the new series. The answer now carries sequence 10,
        // which equals the hint, and reaching it is enough to settle it.
        f.clock.advance(std::chrono::seconds(2));
        QTRY_COMPARE(requests_to(f, "/games/active"), 9);
        QVERIFY(landed(*shell));
        QVERIFY(s.hints.empty());
        f.clock.advance(std::chrono::seconds(60));
        QTest::qWait(50);
        QCOMPARE(requests_to(f, "/games/active"), 9);
    }

    // Two hints end in one load for different reasons: "gone" has no game in either list that
    // could ever meet it, and g1 is listed with sequence 3, just what its hint asked for.
    void a_hint_for_a_game_in_neither_list_is_dropped_after_a_clean_load() {
        Fixture f;
        answer_lists(f, "{\"a\":" + game_json("g1", 1, "", "chess", 3) + "}");
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        // Noting a hint directly starts no load, unlike heard_sequence, so the single request
        // counted at the end is the one from load_games.
        s.hints.note("gone", 4);
        s.hints.note("g1", 3);
        shell->load_games();
        QVERIFY(landed(*shell));
        QVERIFY(s.hints.empty());
        f.clock.advance(std::chrono::seconds(5));
        QTest::qWait(50);
        QCOMPARE(requests_to(f, "/games/active"), 1);
    }

    // Of the three types sent, "no-such-game" is dropped because the app has no such game. The
    // "update" answer on reversi starts a download, but once per shell: three loads give one.
    void only_built_in_types_are_kept_and_one_update_starts() {
        Fixture f;
        answer_lists(f);
        f.server.answer("GET", "/game-types",
                        data("{" + type_json("reversi", "Reversi", R"(,"answer":"update")") + "," +
                             type_json("no-such-game", "Nope") + "," + type_json("chess", "Chess") + "}"));
        auto shell = ready(f);
        auto updater = std::make_shared<CountingUpdater>();
        shell->set_updater(updater);
        for (int i = 0; i < 2; ++i) {
            shell->load_game_types();
            QTRY_VERIFY(!ShellProbe::game_types(*shell).empty());
            QTest::qWait(50);
            // Emptied so that the next pass has an arrival to wait for; with the old list in place
            // the poll would succeed before the new answer came.
            ShellProbe::game_types(*shell).clear();
        }
        shell->load_game_types();
        QTRY_COMPARE(ShellProbe::game_types(*shell).size(), std::size_t(2));
        // The server's body names reversi first, so the kept list does not follow the order of the
        // answer.
        QCOMPARE(ShellProbe::game_types(*shell)[0].key, std::string("chess"));
        QCOMPARE(ShellProbe::game_types(*shell)[1].key, std::string("reversi"));
        QCOMPARE(updater->downloads, 1);
        QVERIFY(!shell->update().shown());
        // A type that is not held is named by its key, the same fallback that the toast for an
        // unknown type relies on.
        QCOMPARE(shell->type_name("no-such-game"), QString("no-such-game"));
        QCOMPARE(shell->type_name("chess"), QString("Chess"));

        // A failed answer keeps the list and is a load failure.
        f.server.answer("GET", "/game-types", refusal("game_unavailable"));
        shell->load_game_types();
        QTRY_VERIFY(ShellProbe::session(*shell).load_failure);
        // The two types from the last good answer stay, so names can still be looked up after the
        // failure.
        QCOMPARE(ShellProbe::game_types(*shell).size(), std::size_t(2));
    }

    // The search and the counts are separate requests, and the failure of one must not discard the
    // other's result. The first half refuses the counts, the second refuses the search.
    void open_games_keep_the_first_page_and_survive_failed_counts() {
        Fixture f;
        answer_lists(f);
        f.server.answer("GET", "/open-games/search",
                        data("{\"open_games\":[" + waiting_json("o1") + "," + waiting_json("o2", "reversi") +
                             R"(],"count":120,"next_cursor":"c2"})"));
        f.server.answer("GET", "/open-games/counts", refusal("game_unavailable"));
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        // Counts from before, to show that a refused request leaves them standing and does not
        // empty them.
        s.open_counts = {{"chess", 4}};
        shell->load_open_games();
        QTRY_COMPARE(s.open_seats.size(), std::size_t(2));
        // The total is the server's count of 120, not the number of seats held, which is 2.
        QCOMPARE(s.open_total, 120u);
        QCOMPARE(s.open_counts, (std::map<std::string, std::uint32_t>{{"chess", 4}}));
        bool limited = false;
        // The page size is checked in the request itself, because the two seats in the answer
        // would look the same under a different limit.
        for (const auto& r : f.server.requests())
            if (r.path == "/open-games/search") limited = r.query.toString() == "limit=50";
        QVERIFY(limited);
        QCOMPARE(requests_to(f, "/open-games/search"), 1);  // no next page

        // A failed search keeps the seats; the counts arrive.
        log_capture::Capture logs;
        f.server.answer("GET", "/open-games/search", refusal("game_unavailable"));
        f.server.answer("GET", "/open-games/counts", data(R"({"chess":2,"reversi":1})"));
        shell->load_open_games();
        // Waits on the counts, the part that changes in this load, growing from one type to two.
        // The seats are compared after that and must still be the two from the first search.
        QTRY_COMPARE(s.open_counts.size(), std::size_t(2));
        QCOMPARE(s.open_seats.size(), std::size_t(2));
        QVERIFY(logged(logs, "open games not loaded"));
    }
};

QTEST_MAIN(ShellGamesTest)
#include "tst_shell_games.moc"
