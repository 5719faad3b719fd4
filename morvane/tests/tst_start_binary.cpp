// The program itself, started as a user would: the declaration listing, a smoke run
// that takes a screenshot, a refused start, a second start handing its link to the
// first, and the desktop's signals ending it.

#include <csignal>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "morvane/app.h"
#include "testing/fake_server.h"

namespace fs = std::filesystem;

namespace {

// A home of the program's own: every per-user folder inside one temporary folder.
struct Home {
    // The folder is deleted with this object, so a test declares its Home before its programs:
    // locals go in reverse order, and the programs end while their folder still exists.
    QTemporaryDir dir;
    // The update feed and the API server: the program never reaches the real hosts.
    morvane_testing::FakeServer server;
    Home() { server.start(); }
    QString path(const QString& rest) const { return dir.path() + "/" + rest; }
    // Starts from the tester's own environment, then overrides or removes what could lead the
    // program to real user data or change how it runs. The offscreen platform lets windows open
    // without a display.
    QProcessEnvironment env(bool smoke) const {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.path());
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("XDG_DATA_HOME", path("data"));
        env.insert("XDG_STATE_HOME", path("state"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("MORVANE_FEED", server.url("/appcast.xml").toString());
        // The URL ends in a slash, and chopped(1) takes it off, so the program gets the bare
        // server address.
        env.insert("MORVANE_SERVER", server.url("/").toString().chopped(1));
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        env.remove("MORVANE_LOG_FORMAT");
        env.remove("MORVANE_SHOT");
        env.remove("MORVANE_SCENE");
        // Without the removal, a value set in the tester's shell would turn ordinary runs into
        // smoke runs.
        if (smoke) env.insert("MORVANE_SMOKE", "1");
        else env.remove("MORVANE_SMOKE");
        return env;
    }
};

// Collects the program's standard error as it comes.
struct Program {
    // The output handler holds a pointer to this object, so a Program has to stay where it was
    // made. The handler is connected before the process starts, so that no early output is missed.
    QProcess process;
    QString err;
    Program(const QProcessEnvironment& env, const QStringList& args) {
        process.setProcessEnvironment(env);
        QObject::connect(&process, &QProcess::readyReadStandardError,
                         [this] { err += QString::fromUtf8(process.readAllStandardError()); });
        process.start(MORVANE_BINARY, args);
    }
    // On Unix kill() sends SIGKILL, which gives the program no chance to tidy up; the takeover
    // test relies on that. Waiting afterwards keeps a dying process from overlapping with the next
    // one in the same home.
    ~Program() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // The count of unsettled starts, or "-" without a file.
    static QString unsettled(const Home& home) {
        std::ifstream in(home.path("data/morvane/unsettled-starts").toStdString());
        // Reading from a missing or empty file fails before the string is touched, so the dash
        // survives.
        std::string count = "-";
        in >> count;
        return QString::fromStdString(count);
    }
    // Searches everything collected so far, so a line that came before the call counts at once,
    // and waiting twice for the same text does not wait for a second occurrence. It gives up early
    // when the process has ended.
    bool wait_for(const QString& text, int ms = 15000) {
        QElapsedTimer clock;
        clock.start();
        while (!err.contains(text)) {
            if (clock.elapsed() > ms || process.state() == QProcess::NotRunning) return err.contains(text);
            // Runs the event loop, which is what lets the output handler add to err; a plain sleep
            // would leave the text unchanged.
            QTest::qWait(20);
        }
        return true;
    }
};

}  // namespace

// Runs the built program as separate processes and follows them by their log lines on standard
// error, exit codes and the files they leave. Each test has its own Home, so start counts, doors
// and locks never carry over from one test to another.
class StartBinaryTest : public QObject {
    Q_OBJECT
private slots:
    void lists_the_declaration_and_starts_nothing() {
        Home home;
        QProcess p;
        p.setProcessEnvironment(home.env(false));
        p.start(MORVANE_BINARY, {"--declaration"});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        // The expected listing comes from the same declaration the test links in, one "name:
        // value" line for each header and in the same order.
        QString expected;
        for (const auto& [name, value] : morvane::declaration().headers())
            expected += QString::fromStdString(name + ": " + value + "\n");
        // Pins the first line to a literal, so an empty listing on both sides cannot pass. It has
        // to change together with the app's version.
        QVERIFY(expected.startsWith("Mrv-App-Version: 0.39.0\n"));
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), expected);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
        QVERIFY(!fs::exists(home.path("state").toStdString()));  // no logging was set up
    }

    void smoke_run_takes_a_screenshot() {
        Home home;
        auto env = home.env(true);
        const QString final = home.path("final.png");
        env.insert("MORVANE_SHOT", final);
        env.insert("MORVANE_SHOT_SETTLE", "0");
        Program program(env, {});
        QVERIFY2(program.wait_for("msg=\"first window open\" smoke=true"), qPrintable(program.err));
        // Nothing tells the program to stop: a smoke run ends by itself, and a timeout here means
        // that it did not.
        QVERIFY(program.process.waitForFinished(20000));
        QCOMPARE(program.process.exitCode(), 0);
        QVERIFY2(program.err.contains("msg=shot_written file="), qPrintable(program.err));
        const QImage picture(final);
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() >= 672 && picture.height() >= 480);
        // Keeps a copy in the shots folder, since the one in the home is deleted when the test
        // ends.
        QVERIFY(picture.save(QString(MORVANE_SHOTS_DIR) + "/start_smoke.png"));
        // Smoke mode counts no start and reads or writes no settings.
        QVERIFY(!fs::exists(home.path("data/morvane/unsettled-starts").toStdString()));
        QVERIFY(!fs::exists(home.path("config/morvane").toStdString()));
        QVERIFY(!fs::exists(home.path("data/morvane/link-door").toStdString()));
    }

    void refused_start_fails() {
        Home home;
        fs::create_directories(home.path("data/morvane").toStdString());
        // The temporary stream closes at the end of this statement, so the count of 2 is on disk
        // before the program starts.
        std::ofstream(home.path("data/morvane/unsettled-starts").toStdString()) << "2";
        auto env = home.env(false);
        env.insert("PATH", home.path("no-programs"));  // no opener to start
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(MORVANE_BINARY, {});
        QVERIFY(p.waitForFinished(10000));
        QVERIFY(p.exitCode() != 0);
        QVERIFY(QString::fromUtf8(p.readAllStandardError())
                    .startsWith("morvane did not start twice in a row; download the newest version at https://"));
        std::ifstream in(home.path("data/morvane/unsettled-starts").toStdString());
        std::string count;
        in >> count;
        // The refusal also sets the count back from 2 to 0, so the next start is not refused for
        // the same two failures.
        QCOMPARE(QString::fromStdString(count), "0");
    }

    void second_start_hands_its_link_to_the_first() {
        Home home;
        Program first(home.env(false), {});
        QVERIFY2(first.wait_for("msg=\"first window open\" smoke=false"), qPrintable(first.err));
        // The window's log line does not show that the door is there yet, so the file is awaited
        // separately before the second start.
        QTRY_VERIFY_WITH_TIMEOUT(fs::exists(home.path("data/morvane/link-door").toStdString()), 5000);
        // Exactly read and write for the owner: the mask keeps all permission bits, so one extra
        // bit for group or others fails the comparison.
        QCOMPARE(fs::status(home.path("data/morvane/link-door").toStdString()).permissions() & fs::perms::all,
                 fs::perms::owner_read | fs::perms::owner_write);

        QProcess second;
        second.setProcessEnvironment(home.env(false));
        // The link is the second argument, so the program has to find it behind another one.
        second.start(MORVANE_BINARY, {"--x", "morvane://friends"});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(second.readAllStandardError()), QString());  // it exited before logging

        QVERIFY2(first.wait_for("msg=\"link opened\" url=morvane://friends"), qPrintable(first.err));
        QCOMPARE(first.process.state(), QProcess::Running);
    }

    void second_start_without_a_link_brings_the_first_up() {
        Home home;
        Program first(home.env(false), {});
        QVERIFY2(first.wait_for("msg=\"first window open\" smoke=false"), qPrintable(first.err));
        QTRY_VERIFY_WITH_TIMEOUT(fs::exists(home.path("data/morvane/link-door").toStdString()), 5000);

        QProcess second;
        second.setProcessEnvironment(home.env(false));
        QElapsedTimer clock;
        clock.start();
        second.start(MORVANE_BINARY, {});
        // Blocks this test's event loop, but the first program is a process of its own and can
        // still answer the second.
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // An upper limit on the whole second start, from launch to exit, so a slow hand-over fails
        // even when it ends well.
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(QString::fromUtf8(second.readAllStandardError()), QString());

        QVERIFY2(first.wait_for("msg=\"window brought up for a second start\""), qPrintable(first.err));
        QCOMPARE(first.process.state(), QProcess::Running);
    }

    // A link the door refuses (here one longer than a link can be) ends the second start
    // at once: the first comes forward, keeps its door, and stays the only instance.
    void refused_link_leaves_one_instance() {
        Home home;
        Program first(home.env(false), {});
        QVERIFY2(first.wait_for("msg=\"first window open\" smoke=false"), qPrintable(first.err));
        const auto door = home.path("data/morvane/link-door").toStdString();
        QTRY_VERIFY_WITH_TIMEOUT(fs::exists(door), 5000);
        // Reads the door file byte for byte, so the comparison after the refusal shows whether its
        // content was replaced.
        const auto read = [&] {
            std::ifstream in(door, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        const std::string before = read();

        QProcess second;
        second.setProcessEnvironment(home.env(false));
        second.start(MORVANE_BINARY, {"morvane://game/" + QString(9000 - 15, 'a')});
        // Well inside the fifteen seconds it would wait for a door before starting alone.
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);  // its link was not opened
        QCOMPARE(QString::fromUtf8(second.readAllStandardError()), QString());  // it never set up logging

        QVERIFY2(first.wait_for("msg=\"a link from a second start is refused\""), qPrintable(first.err));
        QVERIFY2(first.wait_for("msg=\"window brought up for a second start\""), qPrintable(first.err));
        QCOMPARE(read(), before);
        QCOMPARE(first.process.state(), QProcess::Running);
    }

    void a_killed_instance_is_taken_over() {
        Home home;
        {
            Program first(home.env(false), {});
            QVERIFY2(first.wait_for("msg=\"first window open\" smoke=false"), qPrintable(first.err));
            QTRY_VERIFY_WITH_TIMEOUT(fs::exists(home.path("data/morvane/link-door").toStdString()), 5000);
        }  // killed: its door file and its lock file stay behind
        QVERIFY(fs::exists(home.path("data/morvane/link-door").toStdString()));
        Program next(home.env(false), {});
        // Five seconds instead of the default fifteen: the new instance must notice that nobody
        // answers behind the left-over door, not wait its full time for one.
        QVERIFY2(next.wait_for("msg=\"first window open\" smoke=false", 5000), qPrintable(next.err));
        QCOMPARE(next.process.state(), QProcess::Running);
    }

    // Log-out, Ctrl+C and a closed terminal end the program as a normal quit: status 0,
    // and the start is settled.
    void a_signal_quits_normally_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("SIGTERM") << int(SIGTERM) << "SIGTERM";
        QTest::newRow("SIGINT") << int(SIGINT) << "SIGINT";
        QTest::newRow("SIGHUP") << int(SIGHUP) << "SIGHUP";
    }
    void a_signal_quits_normally() {
        QFETCH(int, number);
        QFETCH(QString, name);
        Home home;
        Program program(home.env(false), {});
        QVERIFY2(program.wait_for("msg=\"first window open\" smoke=false"), qPrintable(program.err));
        // A running program counts as one unsettled start; the quit below must bring this back to
        // 0.
        QCOMPARE(Program::unsettled(home), QString("1"));
        QCOMPARE(::kill(pid_t(program.process.processId()), number), 0);
        QVERIFY(program.process.waitForFinished(20000));
        // A signal left to its default action would be reported as CrashExit, so NormalExit shows
        // that the program handled it.
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 0);
        // Adds output still unread in the process's buffer, so the search below covers the last
        // lines before the exit.
        program.err += QString::fromUtf8(program.process.readAllStandardError());
        QVERIFY2(program.err.contains("msg=\"quitting on a signal\" signal=" + name), qPrintable(program.err));
        QCOMPARE(Program::unsettled(home), QString("0"));
    }

    // Three starts each ended at once by the desktop are no failing program: the
    // fourth opens its window.
    void starts_ended_by_the_desktop_are_no_failed_starts() {
        Home home;
        // Two unsettled starts are enough for a refusal, so if these endings were counted, the
        // third round would already fail to open its window.
        for (int start = 1; start <= 3; ++start) {
            Program program(home.env(false), {});
            QVERIFY2(program.wait_for("msg=\"first window open\" smoke=false"), qPrintable(program.err));
            // On Unix this sends SIGTERM, and only after the window is open, so each round is a
            // full start followed by a normal quit.
            program.process.terminate();
            QVERIFY(program.process.waitForFinished(20000));
            QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.process.exitCode(), 0);
        }
        Program fourth(home.env(false), {});
        QVERIFY2(fourth.wait_for("msg=\"first window open\" smoke=false"), qPrintable(fourth.err));
        QCOMPARE(fourth.process.state(), QProcess::Running);
        // Only the fourth start itself is counted; the three before it left nothing behind.
        QCOMPARE(Program::unsettled(home), QString("1"));
    }

    void starts_at_the_same_moment_leave_one_instance() {
        Home home;
        Program a(home.env(false), {});
        // Started without waiting for the first, so either may win; the test therefore works out
        // afterwards which one stayed.
        Program b(home.env(false), {});
        const auto ended = [&] {
            return a.process.state() == QProcess::NotRunning || b.process.state() == QProcess::NotRunning;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(ended(), qPrintable(a.err + "\n----\n" + b.err), 30000);
        Program& gone = a.process.state() == QProcess::NotRunning ? a : b;
        // Should both have ended, a is taken as gone and b as kept, and the check that the kept
        // one is running then fails.
        Program& kept = &gone == &a ? b : a;
        QCOMPARE(gone.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(gone.process.exitCode(), 0);
        // The one that gave way must do so before opening a window, so the user never sees two.
        QVERIFY2(!gone.err.contains("first window open"), qPrintable(gone.err));
        QVERIFY2(kept.wait_for("msg=\"window brought up for a second start\""), qPrintable(kept.err));
        // Leaves the remaining instance half a second in which a late exit would show, before its
        // state is checked again.
        QTest::qWait(500);
        QCOMPARE(kept.process.state(), QProcess::Running);
    }
};

// The test class is declared in this source file, so its generated meta-object code has to be
// included here as well, after the class.
QTEST_MAIN(StartBinaryTest)
#include "tst_start_binary.moc"
