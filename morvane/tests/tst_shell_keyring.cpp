// The kept sign-in read that the shell starts when it is made: against the desktop's
// secret service on a private session bus (run under testing/keyring_session) and
// against the kept file; found, kept with an empty token, missing, in smoke mode, and
// a keyring slower than the wait.

#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

#include "morvane-kit/tests/log_capture.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::ShellProbe;
namespace secret = morvane_kit::sign_in::secret;
namespace keyring = morvane_kit::sign_in::keyring;

namespace {

// The variable stays in the environment and only its value changes: unsetting it
// moves the environment's entries under the bus threads' own reads of it.
struct SmokeGuard {
    explicit SmokeGuard(bool on) {
        if (on) ::setenv("MORVANE_SMOKE", "1", 1);
    }
    ~SmokeGuard() { ::setenv("MORVANE_SMOKE", "0", 1); }
};

}  // namespace

class ShellKeyringTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ::setenv("MORVANE_SMOKE", "0", 1); }

    void reads_the_kept_sign_in_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("kept");  // "valid", "empty token", "none"
        QTest::addColumn<bool>("smoke");
        QTest::addColumn<bool>("signed_in");
        for (const QString place : {"service", "file"}) {
            QTest::newRow(qPrintable(place + ": found")) << place << "valid" << false << true;
            QTest::newRow(qPrintable(place + ": empty token")) << place << "empty token" << false << false;
            QTest::newRow(qPrintable(place + ": missing")) << place << "none" << false << false;
            QTest::newRow(qPrintable(place + ": smoke mode")) << place << "valid" << true << false;
        }
    }
    void reads_the_kept_sign_in() {
        QFETCH(QString, place);
        QFETCH(QString, kept);
        QFETCH(bool, smoke);
        QFETCH(bool, signed_in);
        if (place == "service" && !std::getenv("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("no private session bus: run through testing/keyring_session");
        QTemporaryDir dir;
        Fixture f;
        secret::Places places;
        places.file = std::filesystem::path(dir.path().toStdString()) / "sign-in.json";
        if (place == "service")
            places.open = keyring::secret_service();
        else
            places.open = [] { return std::expected<std::unique_ptr<keyring::Service>, std::string>(std::unexpected("none")); };
        const std::string server = f.base();
        {
            const morvane_kit::sign_in::Store writer(places);
            if (kept == "valid") writer.keep(server, {"p1", "tok-kept"});
            QVERIFY(writer.settle(5s));
            if (kept == "empty token") QVERIFY(secret::write(places, server, R"({"token":"","player_id":"p1"})"));
        }

        SmokeGuard guard(smoke);
        auto shell = f.make(std::nullopt, f.setup(places));
        QVERIFY(ShellProbe::session(*shell).sign_in_task.running());
        shell->settle();
        QCOMPARE(shell->page_kind(), QString("signing-in"));
        QTRY_VERIFY_WITH_TIMEOUT(!ShellProbe::session(*shell).sign_in_task.running(), 12000);
        QCOMPARE(shell->client().has_token(), signed_in);
        QCOMPARE(ShellProbe::session(*shell).kept_sign_in.has_value(), signed_in);
        if (signed_in) QCOMPARE(QString::fromStdString(ShellProbe::session(*shell).kept_sign_in->player_id), "p1");
        shell->settle();
        // With a token the player record is still to come; without one and with no
        // players to offer, the sign-in window.
        if (!signed_in) QTRY_VERIFY(ShellProbe::settled(*shell));
        shell->settle();
        QCOMPARE(shell->page_kind(), signed_in ? QString("signing-in") : QString("sign-in"));
        if (smoke) QVERIFY(secret::read(places, server).has_value());  // nothing was read or changed

        secret::remove(places, server);
    }

    void a_keyring_slower_than_the_wait_counts_as_none() {
        Fixture f;
        f.items->secrets[f.base()] = R"({"token":"tok-late","player_id":"p1"})";
        f.items->delay = 600ms;
        auto setup = f.setup();
        setup.sign_in_wait = 100ms;
        log_capture::Capture logs;
        auto shell = f.make(std::nullopt, std::move(setup));
        QTRY_VERIFY_WITH_TIMEOUT(!ShellProbe::session(*shell).sign_in_task.running(), 2000);
        QVERIFY(!shell->client().has_token());
        QVERIFY(!ShellProbe::session(*shell).kept_sign_in);
        QTest::qWait(800);  // the late answer arrives and is dropped
        QVERIFY(!shell->client().has_token());
        bool warned = false;
        for (const auto& r : logs.records) warned |= r.text.find("kept sign-in not read in time") != std::string::npos;
        QVERIFY(warned);
        for (const auto& r : logs.records) QVERIFY(r.text.find("tok-late") == std::string::npos);
    }

    void a_released_shell_drops_the_answer() {
        Fixture f;
        f.items->secrets[f.base()] = R"({"token":"tok","player_id":"p1"})";
        f.items->delay = 200ms;
        { auto shell = f.make(); }
        QTest::qWait(400);  // the answer comes back to nobody
    }
};

QTEST_MAIN(ShellKeyringTest)
#include "tst_shell_keyring.moc"
