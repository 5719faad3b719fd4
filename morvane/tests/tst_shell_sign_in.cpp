// Sign-in from the window, sign-out and keeping the name: what reaches the server,
// what the device keeps, and what the shell holds meanwhile.

#include <QtTest>

#include <cstdlib>

#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::types::Player;

namespace {

// Holds the variable for one test row and unsets it on the way out. A failed QVERIFY returns
// early, so the destructor is what keeps a smoke row from leaking into the next one. The earlier
// value is not put back; initTestCase has already cleared it.
struct SmokeGuard {
    explicit SmokeGuard(bool on) {
        if (on) ::setenv("MORVANE_SMOKE", "1", 1);
    }
    ~SmokeGuard() { ::unsetenv("MORVANE_SMOKE"); }
};

// Replaces two steps of the shell with hooks. Neither override calls the base, so loading the
// games is only counted, and taking a game runs whatever the test has put in on_take, or nothing
// when that is empty.
class CountingShell : public Shell {
public:
    using Shell::Shell;
    int games_loads = 0;
    void load_games() override { ++games_loads; }
    std::function<void()> on_take;
    void send_take(const std::string&) override {
        if (on_take) on_take();
    }
};

// Matches the whole path, so "/players/me" is not counted as "/players". The order of the server's
// list is kept, which makes first() the earliest match.
QList<morvane_testing::Request> requests_to(const Fixture& f, const QString& path) {
    QList<morvane_testing::Request> found;
    for (const auto& r : f.server.requests())
        if (r.path == path) found.push_back(r);
    return found;
}

}  // namespace

class ShellSignInTest : public QObject {
    Q_OBJECT
private slots:
    // A variable inherited from the environment would turn the "kept" row into a smoke run.
    void initTestCase() { ::unsetenv("MORVANE_SMOKE"); }

    void a_sign_in_from_the_window_data() {
        QTest::addColumn<bool>("smoke");
        QTest::newRow("kept") << false;
        QTest::newRow("smoke: used, not kept") << true;
    }
    void a_sign_in_from_the_window() {
        QFETCH(bool, smoke);
        // Declared before the fixture and the shell, so the variable is set before either is built
        // and is unset only after both are gone.
        SmokeGuard guard(smoke);
        Fixture f;
        f.server.answer("GET", "/players/me", data(R"({"id":"p1","name":"Ann"})", 200));
        f.server.answer("GET", "/players", data(R"([{"id":"p1","name":"Ann"}])"));
        auto shell = f.make();
        QTRY_VERIFY(ShellProbe::settled(*shell));
        auto& s = ShellProbe::session(*shell);
        // Planted so that the check below shows the sign-in clearing an old failure.
        s.load_failure = "Could not reach the server";

        shell->signed_in_from_window({"p1", "tok-new"});
        QVERIFY(shell->client().has_token());
        QVERIFY(!s.load_failure);
        // Both rows expect this: the session holds the sign-in even in a smoke run, and only the
        // device's store differs.
        QVERIFY(s.kept_sign_in && s.kept_sign_in->token == "tok-new");
        shell->settle();
        // The player has not been answered for yet, so the token alone has to be enough to leave
        // the sign-in page.
        QCOMPARE(shell->page_kind(), QString("signing-in"));
        QTRY_VERIFY(s.own_player.has_value());
        QCOMPARE(requests_to(f, "/players/me").first().header("authorization"), QByteArray("Bearer tok-new"));
        // A second store over the same memory places has to report itself settled before the
        // secrets are counted, otherwise the count could run ahead of the write.
        QVERIFY(morvane_kit::sign_in::Store(memory_places(f.items)).settle(5s));
        QCOMPARE(f.items->secrets.count(f.base()), smoke ? 0u : 1u);
        if (!smoke)
            QCOMPARE(QString::fromStdString(f.items->secrets[f.base()]), QString(R"({"token":"tok-new","player_id":"p1"})"));
        shell->settle();
        QCOMPARE(shell->page(), QString("dashboard"));
    }

    // An empty token must leave both places untouched: the client gets no token and the session
    // keeps no sign-in, although a player id was given.
    void a_sign_in_without_a_token_is_ignored() {
        Fixture f;
        auto shell = f.make();
        QTRY_VERIFY(ShellProbe::settled(*shell));
        shell->signed_in_from_window({"p1", ""});
        QVERIFY(!shell->client().has_token());
        QVERIFY(!ShellProbe::session(*shell).kept_sign_in);
    }

    void signing_out_tells_the_server_with_the_old_token() {
        Fixture f;
        // The 300 here is shorter than the 400 waited further down, so the first checks run before
        // the answer and the last ones after it.
        morvane_testing::Reply slow = data("null", 300);
        f.server.answer("POST", "/sign-out", slow);
        f.server.answer("GET", "/players", data(R"([{"id":"p1","name":"Ann"}])"));
        auto shell = f.make("tok");
        QTRY_VERIFY(ShellProbe::settled(*shell));
        // This reference is read again after sign_out, so the session has to be emptied in place
        // and not replaced by another object.
        auto& s = ShellProbe::session(*shell);
        s.own_player = Player{.id = "p1", .name = "Ann"};
        s.answered = {"inv1"};
        // Starting with a token may already have asked for "/players". Clearing the list makes the
        // later check on that path speak only of what follows sign_out. The answers are then given
        // again.
        f.server.clear();
        f.server.answer("POST", "/sign-out", slow);
        f.server.answer("GET", "/players", data(R"([{"id":"p1","name":"Ann"}])"));

        shell->sign_out();
        // The device forgets at once, before the server has answered, and offers the
        // sign-in window again.
        QVERIFY(!s.own_player);
        QVERIFY(s.answered.empty());
        QVERIFY(!shell->client().has_token());
        shell->settle();
        QCOMPARE(shell->page_kind(), QString("sign-in"));
        // Retried because the removal from the device's store need not be finished when sign_out
        // returns.
        QTRY_COMPARE(f.items->removes.load(), 1);

        QTRY_COMPARE(requests_to(f, "/sign-out").size(), 1);
        const auto out = requests_to(f, "/sign-out").first();
        // The client has no token by now, so sign_out must take the old one for this request
        // before dropping it.
        QCOMPARE(out.header("authorization"), QByteArray("Bearer tok"));
        QCOMPARE(out.body, QByteArray("{}"));
        QTest::qWait(400);  // the answer comes and changes nothing
        QVERIFY(!shell->client().has_token());
        // Nothing is asked without a session, so nothing comes back refused.
        QVERIFY(requests_to(f, "/players").isEmpty());
        shell->settle();
        QVERIFY(!s.load_failure);
        QCOMPARE(shell->page_kind(), QString("sign-in"));
    }

    void signing_out_while_signed_out_sends_nothing() {
        Fixture f;
        auto shell = f.make();
        QTRY_VERIFY(ShellProbe::settled(*shell));
        shell->sign_out();
        // A request sent by mistake needs time to reach the server's list; checking at once would
        // pass too easily.
        QTest::qWait(100);
        QVERIFY(requests_to(f, "/sign-out").isEmpty());
    }

    void keeping_the_name_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("kept") << false;
        QTest::newRow("refused") << true;
    }
    void keeping_the_name() {
        QFETCH(bool, refused);
        Fixture f;
        auto shell = std::make_unique<CountingShell>(f.client("tok"), f.desk.context, f.setup());
        QTRY_VERIFY(ShellProbe::settled(*shell));
        auto& s = ShellProbe::session(*shell);
        s.own_player = Player{.id = "p1", .name = "Quiet Otter"};
        s.name_pending = true;
        // The player's own entry is second on purpose: the new name must be put in by id, leaving
        // Bo at index 0 alone.
        ShellProbe::known_players(*shell) = {Player{.id = "p2", .name = "Bo"}, Player{.id = "p1", .name = "Quiet Otter"}};
        f.server.answer("POST", "/players/name",
                        refused ? refusal("game_unavailable") : data(R"({"name":"Quiet Otter 2"})", 100));

        shell->keep_name();
        // The first call sets keeping_name and the second must do nothing while it is set, hence
        // the single request expected below.
        shell->keep_name();  // pressed twice
        QVERIFY(s.keeping_name);
        QTRY_VERIFY(!s.keeping_name);
        // Leaves time for a second request to show up before the requests are counted.
        QTest::qWait(100);
        const auto sent = requests_to(f, "/players/name");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body, QByteArray(R"({"name":"Quiet Otter"})"));
        if (refused) {
            shell->settle();
            // Toasts about failed loads are left out. Any other toast counts, so a refusal shown
            // twice would give two entries and fail the comparison.
            QStringList once;
            for (const auto& t : shell->toast_list())
                if (t.key != "LoadFailed") once << t.text;
            QCOMPARE(once, QStringList{"This game cannot be read right now"});
            // After a refusal the name is still pending and unchanged, so the player can try
            // again.
            QVERIFY(s.name_pending);
            QCOMPARE(s.own_player->name, std::string("Quiet Otter"));
            QCOMPARE(shell->games_loads, 0);
        } else {
            QVERIFY(!s.name_pending);
            // The name in the answer wins over the one sent: "Quiet Otter" goes out, "Quiet Otter
            // 2" comes back and is stored in the session and in the known players.
            QCOMPARE(s.own_player->name, std::string("Quiet Otter 2"));
            QCOMPARE(ShellProbe::known_players(*shell)[1].name, std::string("Quiet Otter 2"));
            QCOMPARE(ShellProbe::known_players(*shell)[0].name, std::string("Bo"));
            QCOMPARE(shell->games_loads, 1);
        }
    }

    void renamed_runs_what_waited_for_the_name() {
        Fixture f;
        auto shell = std::make_unique<CountingShell>(f.client("tok"), f.desk.context, f.setup());
        QTRY_VERIFY(ShellProbe::settled(*shell));
        auto& s = ShellProbe::session(*shell);
        s.own_player = Player{.id = "p1", .name = "Ann"};
        s.settings_shown = true;
        int ran = 0;
        bool home_first = false;
        // A take that waits until the player has a name. The first renamed must use it up, so the
        // second finds nothing to run and the count stays at 1.
        s.after_name = morvane::shell::AfterName{morvane::shell::AfterName::Take{"g1"}};
        shell->on_take = [&] {
            ++ran;
            // Read inside the hook, so it records the order: the settings page has to be closed
            // before the take is sent, not just by the time renamed returns.
            home_first = !ShellProbe::session(*shell).settings_shown;
        };
        shell->renamed("Anna");
        shell->renamed("Anne");
        QCOMPARE(ran, 1);  // taken once
        QVERIFY(home_first);
    }

    // With no own player there is no entry to rename, so "Ann" stays in the known players while
    // the pending flag is still cleared.
    void renamed_while_signed_out_only_hides_the_card() {
        Fixture f;
        auto shell = f.make();
        QTRY_VERIFY(ShellProbe::settled(*shell));
        auto& s = ShellProbe::session(*shell);
        s.name_pending = true;
        ShellProbe::known_players(*shell) = {Player{.id = "p1", .name = "Ann"}};
        shell->renamed("Anna");
        QVERIFY(!s.name_pending);
        QCOMPARE(ShellProbe::known_players(*shell)[0].name, std::string("Ann"));
    }
};

QTEST_MAIN(ShellSignInTest)
#include "tst_shell_sign_in.moc"
