// What the shell asks the fake server for at a start and under a flood of live hints:
// a start sends each list request once, however the channel's first connection and
// the loads interleave; ten thousand hints of a kind heard during its load make one
// more load after it, and nothing else.

#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;

namespace {

constexpr auto ACTIVE = R"({"g1":{"id":"g1","game_type":"four-in-a-row",
  "players":[{"id":"p-ann","name":"Ann"},{"id":"p-bob","name":"Bob"}],"current_player":"p-bob",
  "created_at":1798500000,"updated_at":1798600000,"sequence":1,"options":{}}})";

// Every request a start makes, each answered.
const QStringList start_paths{"/players/me", "/players",       "/settings",         "/games/active",
                              "/games/completed", "/open-games/mine", "/open-games/search", "/open-games/counts",
                              "/friends",    "/friends/former", "/groups",          "/blocks",
                              "/friend-requests"};

int asked(const Fixture& f, const QString& path) {
    int n = 0;
    for (const auto& r : f.server.requests()) n += r.path == path;
    return n;
}

std::map<QString, int> counts(const Fixture& f) {
    std::map<QString, int> out;
    for (const auto& p : start_paths) out[p] = asked(f, p);
    return out;
}

// Ann starts with a token: her record, the players, then her arrival's loads and the
// live channel.
struct Started {
    Fixture f;
    std::unique_ptr<Shell> shell;
    Shell::Session* s = nullptr;

    Started() {
        f.answer_empty_lists();
        f.server.answer("GET", "/players/me", data(R"({"id":"p-ann","name":"Ann"})"));
        f.server.answer("GET", "/players", data(R"([{"id":"p-ann","name":"Ann"},{"id":"p-bob","name":"Bob"}])"));
        f.server.answer("GET", "/games/active", data(ACTIVE));
        f.server.answer("GET", "/settings", data(R"({"document":{},"revision":1})"));
        f.server.answer("GET", "/friends", data("[]"));
        f.server.answer("GET", "/friends/former", data("[]"));
        f.server.answer("GET", "/groups", data("[]"));
        f.server.answer("GET", "/blocks", data("[]"));
        f.server.answer("GET", "/friend-requests", data("{}"));
        shell = std::make_unique<Shell>(f.client("tok"), f.desk.context, f.setup());
        s = &ShellProbe::session(*shell);
        QVERIFY(f.server.wait_for_socket(10000));
        // The channel's first connection has been heard, and every load has landed.
        QTRY_VERIFY_WITH_TIMEOUT(s->own_player && !s->arrival_loads && s->games_loaded && s->circle_loaded, 10000);
        QTRY_VERIFY(idle());
    }
    bool idle() {
        return ShellProbe::settled(*shell) && !s->games_task.running() && !s->circle_task.running() &&
               !s->open_games_task.running() && !s->settings_fetch_task.running() &&
               !ShellProbe::players_refresh_task(*shell).running();
    }
    void push(const QByteArray& hint) { f.server.push_text(QString::fromUtf8(hint)); }
};

}  // namespace

class ShellReloadsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        morvane_kit::text::set_language("en");
        qputenv("TZ", "UTC0");
        ::unsetenv("MORVANE_SMOKE");
    }

    void a_start_sends_each_list_request_once() {
        Started st;
        QTest::qWait(200);
        for (const auto& [path, n] : counts(st.f)) QVERIFY2(n == 1, qPrintable(path + ": " + QString::number(n)));
        // A connection after a drop does load again.
        st.f.server.drop_sockets();
        QTRY_VERIFY(st.s->offline);
        QTRY_VERIFY_WITH_TIMEOUT(!st.s->offline, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(asked(st.f, "/games/active") == 2 && asked(st.f, "/friends") == 2 &&
                                     asked(st.f, "/settings") == 2,
                                 10000);
    }

    // Each kind of hint, ten thousand times while its load waits for the server's
    // answer: the paths whose requests that load and the one after it make, and the
    // paths they may also ask (a games load asks for the open games, which a later one
    // may replace before they are all asked).
    void a_flood_of_hints_makes_one_more_load_data() {
        QTest::addColumn<QByteArray>("hint");
        QTest::addColumn<QStringList>("twice");
        QTest::addColumn<QStringList>("at_most_twice");
        const QStringList circle{"/friends", "/friends/former", "/groups", "/blocks", "/friend-requests"};
        const QStringList open{"/open-games/search", "/open-games/counts"};
        const QStringList games{"/games/active", "/games/completed", "/open-games/mine", "/open-games/search"};
        QTest::newRow("players") << QByteArray(R"({"type":"players"})") << QStringList{"/players"} << QStringList{};
        QTest::newRow("friends") << QByteArray(R"({"type":"friends"})") << circle + QStringList{"/players"}
                                 << QStringList{};
        QTest::newRow("groups") << QByteArray(R"({"type":"groups"})") << circle + QStringList{"/players"}
                                << QStringList{};
        QTest::newRow("open games") << QByteArray(R"({"type":"open_games","game_type":"chess"})") << open
                                    << QStringList{};
        QTest::newRow("waiting game") << QByteArray(R"({"type":"waiting_game","game_id":"w1"})") << games
                                      << QStringList{"/open-games/counts"};
        QTest::newRow("chat") << QByteArray(R"({"type":"chat","chat_id":"c1","sequence":3})") << circle
                              << QStringList{};
        QTest::newRow("settings") << QByteArray(R"({"type":"settings","revision":9})") << QStringList{"/settings"}
                                  << QStringList{};
    }
    void a_flood_of_hints_makes_one_more_load() {
        QFETCH(QByteArray, hint);
        QFETCH(QStringList, twice);
        QFETCH(QStringList, at_most_twice);
        Started st;
        const auto before = counts(st.f);
        st.f.server.hold();
        for (int i = 0; i < 10000; ++i) st.push(hint);
        // Hints are heard in order: once this one is, so are all before it.
        st.push(R"({"type":"online","player_id":"p-bob","online":true})");
        QTRY_VERIFY_WITH_TIMEOUT(st.s->online.contains("p-bob"), 60000);
        const auto held = counts(st.f);
        for (const auto& [path, n] : held) QVERIFY2(n <= before.at(path) + 1, qPrintable(path));
        st.f.server.release();
        QTRY_VERIFY_WITH_TIMEOUT(asked(st.f, twice.back()) == before.at(twice.back()) + 2, 10000);
        QTRY_VERIFY(st.idle());
        QTest::qWait(200);
        for (const auto& [path, n] : counts(st.f)) {
            const int more = n - before.at(path);
            const bool ok = twice.contains(path) ? more == 2 : at_most_twice.contains(path) ? more <= 2 : more == 0;
            QVERIFY2(ok, qPrintable(path + ": " + QString::number(more) + " more"));
        }
    }

    // A load started by the player, not by a hint, covers the hints heard before it.
    void a_load_of_its_own_owes_no_more() {
        Started st;
        const int loads = asked(st.f, "/friends");
        st.f.server.hold();
        st.push(R"({"type":"chat","chat_id":"c1","sequence":3})");
        QTRY_COMPARE(asked(st.f, "/friends"), loads + 1);
        st.shell->load_circle();
        QTRY_COMPARE(asked(st.f, "/friends"), loads + 2);
        st.f.server.release();
        QTRY_VERIFY(st.idle());
        QTest::qWait(200);
        QCOMPARE(asked(st.f, "/friends"), loads + 2);
    }
};

QTEST_MAIN(ShellReloadsTest)
#include "tst_shell_reloads.moc"
