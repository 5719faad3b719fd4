// The player's arrival against the fake server: the own record and the players list,
// the same player again, another player, failures of either, smoke mode, the device's
// last player first without a sign-in, choosing a player, the circle and the pictures.

#include <QBuffer>
#include <QImage>
#include <QtTest>

#include <cstdlib>

#include "morvane-kit/settings/store.h"
#include "morvane-kit/tests/log_capture.h"
#include "morvane/pictures/pictures.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::types::Player;

namespace {

// Sets smoke mode for one scope. Declare it before the shell, so that the variable stays set until
// the shell is destroyed.
struct SmokeGuard {
    explicit SmokeGuard(bool on) {
        if (on) ::setenv("MORVANE_SMOKE", "1", 1);
    }
    // Removes the variable even when the guard did not set it, so no later row starts in smoke
    // mode by accident.
    ~SmokeGuard() { ::unsetenv("MORVANE_SMOKE"); }
};

// Counts the calls whose bodies other work fills in, and what the shell held then.
class CountingShell : public Shell {
public:
    using Shell::Shell;
    // Reading a hook that was not called creates an entry of 0, so the tests can compare any name
    // without looking it up first.
    std::map<std::string, int> calls;
    // Overwritten at each load_games, so after a change of player it tells of the latest load, not
    // the first.
    bool answered_empty_at_load = true;
    void load_games() override {
        ++calls["load_games"];
        answered_empty_at_load = ShellProbe::session(*this).answered.empty();
    }
    void fetch_settings() override { ++calls["fetch_settings"]; }
    void listen() override { ++calls["listen"]; }
    void enter() override { ++calls["enter"]; }
    void notify_fresh() override { ++calls["notify_fresh"]; }
    void start_staged_group() override { ++calls["start_staged_group"]; }
};

// The account values are fixed and arrives() checks them one by one: choose_player_name becomes
// name_pending, and started_unfinished must come back as 3. The id and name are put in unescaped,
// so they must hold no quotes or backslashes.
QByteArray own_json(const char* id, const char* name = "Ann") {
    return QByteArray(R"({"id":")") + id + R"(","name":")" + name +
           R"(","email":"ann@example.org","seats_computers":true,"choose_player_name":true,)"
           R"("payments_open":true,"paid":true,"plan":"yearly","paid_until":"2027-06-01T00:00:00Z",)"
           R"("started_unfinished":3,"game_emails":true})";
}

// The table in arrives_data leans on who is listed: p1 can be found here by a kept id, p9 cannot.
constexpr const char* three_players =
    R"([{"id":"p1","name":"Ann"},{"id":"p2","name":"Bo"},{"id":"p3","name":"Cy"}])";

// Answers all five reads that make up the circle, since one refused read makes the whole load
// fail. A test that needs other lists answers the same path again afterwards.
void answer_circle(Fixture& f) {
    f.server.answer("GET", "/friends", data(R"([{"id":"p2","name":"Bo"}])"));
    f.server.answer("GET", "/friends/former", data("[]"));
    f.server.answer("GET", "/groups", data("[]"));
    f.server.answer("GET", "/blocks", data("[]"));
    f.server.answer("GET", "/friend-requests", data("{}"));
}

// The path must match in full, so a request for /players/me does not count as one for /players.
int requests_to(const Fixture& f, const QString& path) {
    int n = 0;
    for (const auto& r : f.server.requests()) n += r.path == path;
    return n;
}

bool logged(const log_capture::Capture& logs, const std::string& text) {
    for (const auto& r : logs.records)
        if (r.text.find(text) != std::string::npos) return true;
    return false;
}

// Encodes a real image, since the picture has to be decoded before the pictures module can hand it
// out.
QByteArray png_bytes() {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

class ShellArrivalTest : public QObject {
    Q_OBJECT

    // A shell whose kept sign-in is {kept_id, "tok"}: it signs in and loads at once.
    std::unique_ptr<CountingShell> signed_in(Fixture& f, const std::string& kept_id = "p1") {
        // The sign-in must be in place before the shell is built, because the shell looks for it
        // from the start. It is put straight into the map, so it does not add to the writes that
        // arrives() counts.
        f.items->secrets[f.base()] = "{\"token\":\"tok\",\"player_id\":\"" + kept_id + "\"}";
        return std::make_unique<CountingShell>(f.client(), f.desk.context, f.setup());
    }

private slots:
    // A value inherited from the environment would put every row into smoke mode, where the kept
    // sign-in is not read.
    void initTestCase() { ::unsetenv("MORVANE_SMOKE"); }

    void arrives_data() {
        QTest::addColumn<QString>("me");       // "ok", "refused", "signed out"
        QTest::addColumn<QString>("players");  // "ok", "refused"
        QTest::addColumn<QString>("kept_id");  // the kept sign-in's player id
        QTest::addColumn<bool>("smoke");
        QTest::addColumn<QString>("player");   // who is signed in afterwards; empty: nobody
        QTest::addColumn<QString>("failure");  // the persistent failure text; empty: none
        QTest::addColumn<bool>("keeps");       // the sign-in is written again

        const QString unavailable = "This game cannot be read right now";
        QTest::newRow("first arrival") << "ok" << "ok" << "p1" << false << "p1" << "" << true;
        QTest::newRow("smoke keeps nothing") << "ok" << "ok" << "p1" << true << "p1" << "" << false;
        // The own record decides who the player is: the sign-in was kept for "old", the server
        // answers p1, and the sign-in is written again with p1.
        QTest::newRow("kept for another id") << "ok" << "ok" << "old" << false << "p1" << "" << true;
        // The own record is enough to sign in. The refused list leaves nobody to choose from and a
        // lasting failure text.
        QTest::newRow("players list refused") << "ok" << "refused" << "p1" << false << "p1" << unavailable << true;
        // The kept id is the fallback: p1 is looked up in the players list and signed in from
        // there, but nothing is written and the account values stay unset.
        QTest::newRow("own record refused, kept id listed")
            << "refused" << "ok" << "p1" << false << "p1" << "" << false;
        // The same fallback finds no p9 among p1, p2 and p3, so nobody is signed in and the
        // refusal is shown.
        QTest::newRow("own record refused, kept id not listed")
            << "refused" << "ok" << "p9" << false << "" << unavailable << false;
        // Being signed out is not a refusal to work around: p1 is listed, yet the fallback is not
        // used.
        QTest::newRow("own record signed out")
            << "signed out" << "ok" << "p1" << false << "" << "You are signed out. Sign in again." << false;
    }
    void arrives() {
        QFETCH(QString, me);
        QFETCH(QString, players);
        QFETCH(QString, kept_id);
        QFETCH(bool, smoke);
        QFETCH(QString, player);
        QFETCH(QString, failure);
        QFETCH(bool, keeps);
        Fixture f;
        SmokeGuard guard(smoke);
        // The answers are set before the shell exists, because it starts asking as soon as it is
        // built.
        f.server.answer("GET", "/players/me",
                        me == "ok"        ? data(own_json("p1"))
                        : me == "refused" ? refusal("game_unavailable")
                                          : refusal("signed_out"));
        f.server.answer("GET", "/players", players == "ok" ? data(three_players) : refusal("game_unavailable"));
        answer_circle(f);
        log_capture::Capture logs;
        std::unique_ptr<CountingShell> shell;
        if (smoke) {  // smoke mode reads no kept sign-in: the client comes signed in
            shell = std::make_unique<CountingShell>(f.client("tok"), f.desk.context, f.setup());
            // Planted by hand so that this row also has a sign-in waiting to be kept; the checks
            // below then show that it is given up without being written.
            ShellProbe::session(*shell).kept_sign_in = morvane_kit::sign_in::SignIn{kept_id.toStdString(), "tok"};
        } else {
            shell = signed_in(f, kept_id.toStdString());
        }
        auto& s = ShellProbe::session(*shell);
        if (!player.isEmpty()) {
            QTRY_VERIFY(s.own_player.has_value());
            // enter is the hook waited for, and the loop below does not wait: the other three must
            // have been called by the time enter is, and each only once.
            QTRY_COMPARE(shell->calls["enter"], 1);
            QCOMPARE(QString::fromStdString(s.own_player->id), player);
            for (const char* hook : {"fetch_settings", "listen", "load_games", "enter"}) QCOMPARE(shell->calls[hook], 1);
            QTRY_VERIFY(s.circle_loaded);
            QCOMPARE(QString::fromStdString(*f.desk.store().player), player);
            QVERIFY(!s.kept_sign_in);
        } else {
            // With nobody expected there is no value to wait for, so the shell has to settle
            // first; otherwise the check would pass simply because no answer had come yet.
            QTRY_VERIFY(ShellProbe::settled(*shell));
            QVERIFY(!s.own_player);
        }
        QTRY_COMPARE(s.load_failure.value_or(""), failure);
        // A lost session leaves nobody on offer: the list was the signed-out player's.
        QCOMPARE(ShellProbe::known_players(*shell).size(), players == "ok" && me != "signed out" ? 3u : 0u);

        // These values come only from the own record. A player found through the list has none of
        // them, which the other branch checks.
        if (me == "ok") {  // the account values
            QVERIFY(s.seats_computers && s.name_pending && s.payments_open && *s.game_emails);
            QCOMPARE(*s.started_unfinished, 3u);
            QVERIFY(s.plan && s.plan->plan == "yearly");
        } else {
            QVERIFY(!s.seats_computers && !s.payments_open && !s.game_emails);
        }
        // The warning belongs to the fallback that worked: it is expected for kept id p1, but not
        // for p9, where the failure text tells the player instead.
        QCOMPARE(logged(logs, "own record not read"), me == "refused" && !player.isEmpty());

        // Writes may still be under way, so the store gets up to five seconds to finish before
        // they are counted.
        QVERIFY(morvane_kit::sign_in::Store(memory_places(f.items)).settle(5s));
        QCOMPARE(f.items->writes.load() > 0, keeps);
        if (keeps) QCOMPARE(QString::fromStdString(f.items->secrets[f.base()]),
                            QString(R"({"token":"tok","player_id":"p1"})"));
        // The token must not reach the log. The search is for a bare "tok", so even a message with
        // the word "token" in it fails here.
        for (const auto& r : logs.records) QVERIFY(r.text.find("tok") == std::string::npos);
    }

    void the_same_player_again_only_replaces_the_record() {
        Fixture f;
        f.server.answer("GET", "/players/me", data(own_json("p1")));
        f.server.answer("GET", "/players", data(three_players));
        answer_circle(f);
        auto shell = signed_in(f);
        auto& s = ShellProbe::session(*shell);
        QTRY_COMPARE(shell->calls["enter"], 1);
        QTRY_VERIFY(s.circle_loaded);
        // Marks the session with an answered invitation and a hint, which a reload for the same
        // player must leave alone.
        s.answered = {"inv1"};
        s.hints.note("g1", 4);
        // Taken after the circle has loaded, so any further read of /friends shows up as a
        // difference.
        const int circle_reads = requests_to(f, "/friends");

        // The listed record is the one the shell takes.
        f.server.answer("GET", "/players", data(R"([{"id":"p1","name":"Ann B."}])"));
        // The own record still says "Ann" while the list now says "Ann B.", so the name that
        // arrives tells which of the two was used.
        shell->load_players();
        QTRY_COMPARE(QString::fromStdString(s.own_player->name), QString("Ann B."));
        // Nothing marks the end of a call that should not happen, so a short wait gives a wrong
        // second round of hooks time to appear.
        QTest::qWait(50);
        for (const char* hook : {"fetch_settings", "listen", "load_games", "enter"}) QCOMPARE(shell->calls[hook], 1);
        QCOMPARE(requests_to(f, "/friends"), circle_reads);
        QCOMPARE(s.answered, std::set<std::string>{"inv1"});
        QCOMPARE(s.hints.heard().size(), std::size_t(1));
    }

    void another_player_starts_afresh() {
        Fixture f;
        f.server.answer("GET", "/players/me", data(own_json("p1")));
        f.server.answer("GET", "/players", data(three_players));
        answer_circle(f);
        auto shell = signed_in(f);
        auto& s = ShellProbe::session(*shell);
        QTRY_COMPARE(shell->calls["enter"], 1);
        // Leftovers of the first player in three places; each must be gone once p2 is signed in.
        s.answered = {"inv1"};
        s.hints.note("g1", 4);
        s.online = {"p3"};

        // Only the own record changes. The list still has all three players, so p2 is found there
        // and the shell takes a different id.
        f.server.answer("GET", "/players/me", data(own_json("p2", "Bo")));
        shell->load_players();
        QTRY_COMPARE(shell->calls["enter"], 2);
        QCOMPARE(QString::fromStdString(s.own_player->id), QString("p2"));
        QCOMPARE(s.own_player->name, std::string("Bo"));  // the listed record
        for (const char* hook : {"fetch_settings", "listen", "load_games"}) QCOMPARE(shell->calls[hook], 2);
        // Clearing has to come before the games are loaded, not just before the end: this value
        // was noted inside the second load_games.
        QVERIFY(shell->answered_empty_at_load);
        QVERIFY(s.answered.empty() && s.hints.empty() && s.online.empty());
        QCOMPARE(*f.desk.store().player, std::string("p2"));
    }

    // Without a sign-in every request would be refused, so none is sent and nobody is
    // offered, whether or not a player was asked for at start.
    void without_a_sign_in_nothing_is_asked_data() {
        QTest::addColumn<QString>("start_player");  // empty: none given
        QTest::newRow("no automatic choice") << "";
        QTest::newRow("a player asked for") << "p3";
    }
    void without_a_sign_in_nothing_is_asked() {
        QFETCH(QString, start_player);
        Fixture f;
        // A player is set and taken away again, so the shell starts with no player chosen in the
        // device's store.
        f.desk.edit().set_player("p2");
        f.desk.edit().set_player(std::nullopt);
        // The list would be answered if it were asked for, so an empty list of players cannot be
        // put down to a refusal.
        f.server.answer("GET", "/players", data(three_players));
        auto setup = f.setup();
        if (!start_player.isEmpty()) setup.start_player = start_player.toStdString();
        auto shell = f.make(std::nullopt, std::move(setup));
        QTRY_VERIFY(ShellProbe::settled(*shell));
        QTest::qWait(50);
        QVERIFY(ShellProbe::settled(*shell));
        QVERIFY(ShellProbe::known_players(*shell).empty());
        QCOMPARE(requests_to(f, "/players"), 0);
        QCOMPARE(requests_to(f, "/players/me"), 0);
        QVERIFY(!shell->client().has_token());
        QVERIFY(!ShellProbe::session(*shell).load_failure);
        shell->settle();
        QCOMPARE(shell->page_kind(), QString("sign-in"));
    }

    void choosing_a_player_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("first") << 0 << true;
        QTest::newRow("last") << 2 << true;
        // Three players give the valid indexes 0 to 2, so 3 is the first one past the end.
        QTest::newRow("past the end") << 3 << false;
        QTest::newRow("negative") << -1 << false;
    }
    void choosing_a_player() {
        QFETCH(int, index);
        QFETCH(bool, reloads);
        Fixture f;
        f.server.answer("GET", "/players", data(three_players));
        auto shell = f.make();
        QTRY_VERIFY(ShellProbe::settled(*shell));
        // Filled in by hand, because without a sign-in the shell has loaded nobody. The size then
        // tells the cases apart: a reload empties the list, an ignored index leaves all three.
        ShellProbe::known_players(*shell) = {Player{.id = "p1", .name = "Ann"}, Player{.id = "p2", .name = "Bo"},
                                             Player{.id = "p3", .name = "Cy"}};
        shell->choose_player(index);
        QTest::qWait(100);
        // A reload without a sign-in offers nobody; an index out of range reloads nothing.
        QCOMPARE(ShellProbe::known_players(*shell).size(), reloads ? 0u : 3u);
        QCOMPARE(requests_to(f, "/players"), 0);
        QCOMPARE(requests_to(f, "/players/me"), 0);  // a chosen player is never signed in by id
        QVERIFY(!shell->client().has_token());
    }

    void the_circle_data() {
        QTest::addColumn<QString>("failing");  // the path refused; empty: none
        QTest::newRow("all read") << "";
        for (const char* path : {"/friends", "/friends/former", "/groups", "/blocks", "/friend-requests"})
            QTest::newRow(path) << path;
    }
    void the_circle() {
        QFETCH(QString, failing);
        Fixture f;
        auto shell = std::make_unique<CountingShell>(f.client("tok"), f.desk.context, f.setup());
        auto& s = ShellProbe::session(*shell);
        QTRY_VERIFY(ShellProbe::settled(*shell));
        // The circle is read only for a signed-in player, so one is set before load_circle is
        // called.
        s.own_player = Player{.id = "p1", .name = "Ann"};
        // One online player for each case: p2 will be a friend, p4 blocked, and p5 someone who
        // sent a request.
        s.online = {"p2", "p4", "p5"};
        // One blank friend makes the old circle recognisable: after a good read the single friend
        // is named Bo, after a failed one the blank is still there.
        s.circle.friends.push_back({});  // the old circle
        s.game_screen = std::make_unique<QObject>();
        std::optional<std::set<std::string>> handed;
        // Records the online players passed on to the game screen; handed stays empty if the call
        // is not made.
        s.game_screen_circle = [&](const morvane::friends::Circle&, const std::set<std::string>& online) {
            handed = online;
        };
        const auto old = s.circle;

        answer_circle(f);
        // g1 comes first from the server but has no message time, so finding g2 in front proves
        // that the shell put the groups in order.
        f.server.answer("GET", "/groups", data(R"([{"id":"g1","name":"Old"},)"
                                                R"({"id":"g2","name":"New","last_message_at":"2026-12-30T10:00:00Z"}])"));
        f.server.answer("GET", "/blocks", data(R"([{"id":"p4","name":"Dee","since":"2026-01-01T00:00:00Z"}])"));
        f.server.answer("GET", "/friend-requests", data(R"({"received":[{"id":"r1","player":{"id":"p5","name":"Eve"}}]})"));
        // Comes after the good answers because it replaces one of them; exactly one of the five
        // reads fails in each row.
        if (!failing.isEmpty()) f.server.answer("GET", failing, refusal("game_unavailable"));
        log_capture::Capture logs;
        shell->load_circle();
        QTRY_VERIFY(!s.circle_task.running());
        QCOMPARE(requests_to(f, "/friend-requests"), 1);  // all five are asked either way
        if (failing.isEmpty()) {
            QVERIFY(s.circle_loaded);
            QCOMPARE(s.circle.friends.size(), 1u);
            QCOMPARE(s.circle.friends[0].name, std::string("Bo"));
            QCOMPARE(s.circle.groups.size(), 2u);
            QCOMPARE(s.circle.groups[0].id, std::string("g2"));  // ordered: latest message first
            QCOMPARE(s.circle.requests.received.size(), 1u);
            QCOMPARE(shell->calls["start_staged_group"], 1);
            QCOMPARE(shell->calls["notify_fresh"], 1);
            QVERIFY(handed);
            // Of p2, p4 and p5 online, p4 is on the block list just read, which leaves p2 and p5.
            QCOMPARE(*handed, (std::set<std::string>{"p2", "p5"}));  // the blocked player is left out
            QVERIFY(!logged(logs, "friends not read"));
        } else {
            QVERIFY(!s.circle_loaded);
            // The lists stay as they were; the failure goes with them for the friends page.
            QCOMPARE(s.circle.failure.value_or(""), std::string("This game cannot be read right now"));
            auto lists = s.circle;
            // The old circle had no failure text, so it is taken off the copy before the two are
            // compared as a whole.
            lists.failure.reset();
            QVERIFY(lists == old);
            QCOMPARE(shell->calls["notify_fresh"], 0);
            QVERIFY(!handed);
            // Counted rather than just looked for: one failed load must give one warning,
            // whichever of the five paths was refused.
            int warnings = 0;
            for (const auto& r : logs.records) warnings += r.text.find("friends not read") != std::string::npos;
            QCOMPARE(warnings, 1);
        }
    }

    void a_circle_without_a_player_is_not_asked() {
        Fixture f;
        // The client has a token here, so it is the missing own player that keeps the circle from
        // being asked for.
        auto shell = f.make("tok");
        QTRY_VERIFY(ShellProbe::settled(*shell));
        f.server.clear();
        shell->load_circle();
        QTest::qWait(50);
        QCOMPARE(requests_to(f, "/friends"), 0);
    }

    void pictures_are_fetched_once_while_asked() {
        Fixture f;
        morvane_testing::Reply png;
        png.headers = {{"content-type", "image/png"}};
        png.body = png_bytes();
        f.server.answer("GET", "/pics/a.png", png);
        morvane_testing::Reply missing;
        missing.status = 404;
        f.server.answer("GET", "/pics/b.png", missing);
        auto shell = f.make("tok");
        QTRY_VERIFY(ShellProbe::settled(*shell));
        // One player for each case: a picture that loads, one answered with 404, and no picture at
        // all. Only the first two may cause a request.
        ShellProbe::known_players(*shell) = {Player{.id = "p1", .name = "Ann", .picture = "/pics/a.png"},
                                             Player{.id = "p2", .name = "Bo", .picture = "/pics/b.png"},
                                             Player{.id = "p3", .name = "Cy"}};
        // Forgets the requests made at start, so that the counts below are those of load_pictures
        // alone; the picture answers are then given again.
        f.server.clear();
        f.server.answer("GET", "/pics/a.png", png);
        f.server.answer("GET", "/pics/b.png", missing);
        shell->load_pictures();
        // No event is handled between the two calls, so both requests are still open when the
        // second one runs, and the total must stay at 2.
        shell->load_pictures();  // both still asked: nothing new
        QTRY_VERIFY(morvane::pictures::of("p1", f.desk.context) != nullptr);
        QTRY_COMPARE(f.server.requests().size(), 2);
        QTest::qWait(50);
        QVERIFY(morvane::pictures::of("p2", f.desk.context) == nullptr);

        shell->load_pictures();  // the one that failed is asked again, the other not
        // Counts run on from the first round: b.png goes from 1 to 2, while a.png, already held,
        // stays at 1.
        QTRY_COMPARE(requests_to(f, "/pics/b.png"), 2);
        QCOMPARE(requests_to(f, "/pics/a.png"), 1);
    }

    void pictures_wait_for_a_sign_in() {
        Fixture f;
        auto shell = f.make();
        QTRY_VERIFY(ShellProbe::settled(*shell));
        // The player does have a picture path, so only the missing sign-in can be the reason that
        // no request is sent.
        ShellProbe::known_players(*shell) = {Player{.id = "p1", .name = "Ann", .picture = "/pics/a.png"}};
        f.server.clear();
        shell->load_pictures();
        QTest::qWait(50);
        QCOMPARE(requests_to(f, "/pics/a.png"), 0);
    }

    void refreshing_the_players_data() {
        QTest::addColumn<bool>("read");
        QTest::newRow("read") << true;
        QTest::newRow("refused, silently") << false;
    }
    void refreshing_the_players() {
        QFETCH(bool, read);
        Fixture f;
        auto shell = f.make("tok");
        QTRY_VERIFY(ShellProbe::settled(*shell));
        // Starting with one known player separates the outcomes: a good read replaces the list
        // with three, a refused one leaves this one.
        ShellProbe::known_players(*shell) = {Player{.id = "p1", .name = "Ann"}};
        f.server.clear();
        f.server.answer("GET", "/players", read ? data(three_players) : refusal("game_unavailable"));
        auto& s = ShellProbe::session(*shell);
        // Clears what the start may have left behind, so that a failure found at the end could
        // only come from the refresh.
        s.load_failure.reset();
        shell->refresh_players();
        QTRY_COMPARE(requests_to(f, "/players"), 1);
        QTest::qWait(50);
        QCOMPARE(ShellProbe::known_players(*shell).size(), read ? 3u : 1u);
        // A refresh in the background stays quiet: even when refused it sets neither a toast nor
        // the lasting failure.
        QVERIFY(!s.error_toast && !s.load_failure);
    }
};

QTEST_MAIN(ShellArrivalTest)
#include "tst_shell_arrival.moc"
