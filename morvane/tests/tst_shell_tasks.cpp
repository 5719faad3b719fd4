// The shell's background work against the fake server: a task replaced in its slot
// never applies, a released shell drops late results without a trace, the start
// group's flag is clear however its task ends, and answers to different games run
// side by side.

#include <QSignalSpy>
#include <QtTest>

#include "morvane-kit/tests/log_capture.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::ShellProbe;
using Result = morvane_api::client::Result<std::string>;

namespace {

// The text goes into the JSON body as it stands, so it must hold no quote or backslash: "late"
// gives {"success":true,"data":"late"}. The delay decides which of two answers arrives first, and
// so which order of events a test plays.
morvane_testing::Reply text_reply(const QByteArray& text, int delay_ms = 0) {
    morvane_testing::Reply r;
    r.body = "{\"success\":true,\"data\":\"" + text + "\"}";
    r.headers = {{"content-type", "application/json"}};
    r.delay_ms = delay_ms;
    return r;
}

// The refusal is told by success false in the body. The client turns it into a Result without a
// value, which is how the tests tell a failed task from a dropped one: a failure still reaches its
// callback.
morvane_testing::Reply refusal(int delay_ms = 0) {
    morvane_testing::Reply r;
    r.body = R"({"success":false,"code":"game_unavailable","error":"gone"})";
    r.headers = {{"content-type", "application/json"}};
    r.delay_ms = delay_ms;
    return r;
}

}  // namespace

// Each test builds its own Fixture with a fake server, hands the shell a client request with a
// callback, and lets the callback note what was applied. Most checks are about something not
// happening, so the waits have to outlast the server's delays: an answer that simply had not come
// yet would look the same as one that was dropped.
class ShellTasksTest : public QObject {
    Q_OBJECT
private slots:
    // Both orders of arrival are needed. With 0 and 250 the replaced answer is there first and
    // could slip in early; with 250 and 0 it comes last and could overwrite the good one.
    void a_replaced_task_never_applies_data() {
        QTest::addColumn<int>("first_delay");
        QTest::addColumn<int>("second_delay");
        QTest::newRow("the first answers first") << 0 << 250;
        QTest::newRow("the first answers last") << 250 << 0;
    }
    void a_replaced_task_never_applies() {
        QFETCH(int, first_delay);
        QFETCH(int, second_delay);
        Fixture f;
        f.server.answer("GET", "/first", text_reply("first", first_delay));
        f.server.answer("GET", "/second", text_reply("second", second_delay));
        auto shell = f.make("tok");
        auto& slot = ShellProbe::session(*shell).games_task;
        QStringList applied;
        // A failure is noted as "failed" rather than left out, so a replaced task that ends with
        // an error would show up in the list too.
        const auto record = [&](Result r) { applied << QString::fromStdString(r.value_or("failed")); };
        shell->run(slot, shell->client().get<std::string>("/first"), record);
        // The same slot is passed again, and this is what replaces the first task; another slot
        // would let both run.
        shell->run(slot, shell->client().get<std::string>("/second"), record);
        QVERIFY(slot.running());
        // Both requests must have reached the server. Otherwise the first could stay silent
        // because it was not sent, and the test would prove nothing.
        QVERIFY(f.server.wait_for_requests(2));
        // In the row with 250 and 0 this passes before the first answer is due, so the list is
        // compared once more after the wait below.
        QTRY_COMPARE(applied, QStringList{"second"});
        QVERIFY(!slot.running());
        QTest::qWait(400);  // the first answer has long arrived
        QCOMPARE(applied, QStringList{"second"});
    }

    void a_released_shell_drops_late_results() {
        Fixture f;
        f.server.answer("GET", "/slow", text_reply("late", 200));
        f.server.answer("GET", "/refused", refusal(200));
        // Capturing starts before the shell is made, so the lines of its start are in the log as
        // well; the check at the end has to let the badge line through.
        log_capture::Capture logs;
        bool applied = false;
        {
            auto shell = f.make("tok");
            // The pointer is good only inside this block. The second callback uses it, so that
            // callback must go away together with the shell.
            auto* s = shell.get();
            shell->run(ShellProbe::session(*shell).games_task, shell->client().get<std::string>("/slow"),
                       [&](Result) { applied = true; });
            shell->run(ShellProbe::session(*shell).scores_task, shell->client().get<std::string>("/refused"),
                       [&, s](Result r) {
                           applied = true;
                           s->fail(r.error());
                       });
            // The shell may go only when both requests are out. Then both answers, 200 ms away,
            // are truly late when the block ends.
            QVERIFY(f.server.wait_for_requests(2));
        }
        QTest::qWait(500);
        QVERIFY(!applied);
        // Only the shell's first launcher count, sent while it lived.
        for (const auto& r : logs.of("morvane::shell")) QVERIFY2(r.text.starts_with("badge "), r.text.c_str());
    }

    // The first two ends reach the callback, with a value or an error. The last two drop the task,
    // so the flag cannot depend on the callback being run.
    void the_start_flag_clears_however_the_task_ends_data() {
        QTest::addColumn<QString>("end");
        QTest::newRow("success") << "success";
        QTest::newRow("failure") << "failure";
        QTest::newRow("dropped by sign-out") << "sign-out";
        QTest::newRow("dropped with the shell") << "released";
    }
    void the_start_flag_clears_however_the_task_ends() {
        QFETCH(QString, end);
        Fixture f;
        // The 100 ms keep the first start under way while the flag and the refused second start
        // are checked. The two dropped ends get a good answer, which must still not be applied.
        f.server.answer("GET", "/start", end == "failure" ? refusal(100) : text_reply("game", 100));
        auto shell = f.make("tok");
        ShellProbe::session(*shell).own_player = morvane_api::types::Player{.id = "p1", .name = "Ann"};
        std::optional<Result> result;
        // A failed check inside the callback returns from the callback only. The result then stays
        // empty, and the wait further down fails as well.
        QVERIFY(shell->run_start(shell->client().get<std::string>("/start"), [&](Result r) {
            QVERIFY(!shell->starting());  // cleared before anything is applied
            result = std::move(r);
        }));
        QVERIFY(shell->starting());
        // A second start of the group waits for the first.
        QVERIFY(!shell->run_start(shell->client().get<std::string>("/start"), [](Result) {}));
        // Signing out has to clear the flag before forget_me returns, as no event is processed
        // between the two lines.
        if (end == "sign-out") {
            shell->forget_me();
            QVERIFY(!shell->starting());
        } else if (end == "released") {
            // The pointer is null from here on, hence the return: the last check of this test
            // would use the shell again. The 300 ms outlast the answer's 100 ms.
            shell.reset();
            QTest::qWait(300);
            QVERIFY(!result);
            return;
        } else {
            QTRY_VERIFY(result.has_value());
            // A refusal also fills the outer optional; only the inner Result is without a value.
            QCOMPARE(result->has_value(), end == "success");
            QVERIFY(!shell->starting());
        }
        // The flag lets the next start in.
        QVERIFY(shell->run_start(shell->client().get<std::string>("/start"), [](Result) {}));
    }

    // The tasks of run_again are kept by game id. Here g1 takes 200 ms and g2 answers at once, so
    // the expected order is "two" and then "one"; a shared slot would lose one of them.
    void answers_to_two_games_both_run() {
        Fixture f;
        f.server.answer("GET", "/g1", text_reply("one", 200));
        f.server.answer("GET", "/g2", text_reply("two", 0));
        f.server.answer("GET", "/g1-again", text_reply("one again", 0));
        auto shell = f.make("tok");
        QStringList applied;
        const auto record = [&](Result r) { applied << QString::fromStdString(r.value_or("failed")); };
        shell->run_again("g1", shell->client().get<std::string>("/g1"), record);
        shell->run_again("g2", shell->client().get<std::string>("/g2"), record);
        QTRY_COMPARE(applied.size(), 2);
        QCOMPARE(applied, (QStringList{"two", "one"}));
        // A finished task has to take its entry out, or the map would grow with each game
        // answered.
        QVERIFY(ShellProbe::session(*shell).again_task.empty());

        // A second answer to the same game replaces the first.
        applied.clear();
        shell->run_again("g1", shell->client().get<std::string>("/g1"), record);
        shell->run_again("g1", shell->client().get<std::string>("/g1-again"), record);
        // The first request still needs 200 ms, so the list is compared again after 400 ms, when
        // its answer would have come.
        QTRY_COMPARE(applied, QStringList{"one again"});
        QTest::qWait(400);
        QCOMPARE(applied, QStringList{"one again"});
    }
};

QTEST_MAIN(ShellTasksTest)
#include "tst_shell_tasks.moc"
