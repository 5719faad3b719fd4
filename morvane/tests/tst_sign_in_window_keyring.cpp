// From the sign-in window to a kept sign-in, end to end: a password sign-in through
// the window against the fake server is handed to the shell, which keeps it in the
// desktop's secret service (a private session bus, run through testing/keyring_session)
// or, when no service answers, in the owner-only file; a new shell starts signed in
// from it; an own record for another id keeps it again under that id; sign-out
// forgets it.

#include <QtTest>

#include <cstdlib>

#include "morvane-kit/signin/keyring.h"
#include "morvane-kit/tests/log_capture.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/tests/sign_in_window_fixture.h"

using namespace shell_fixture;
using morvane::shell::ShellProbe;
namespace secret = morvane_kit::sign_in::secret;
namespace keyring = morvane_kit::sign_in::keyring;
namespace siw = morvane::sign_in_window;

class SignInWindowKeyringTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        ::unsetenv("MORVANE_SMOKE");
        qRegisterMetaType<siw::SignedIn>();
        morvane_kit::text::set_language("en");
    }

    void kept_from_the_window_data() {
        QTest::addColumn<bool>("service");
        QTest::addColumn<QString>("answered");  // the id the own record answers
        QTest::newRow("secret service") << true << "p1";
        QTest::newRow("secret service, another id answered") << true << "p2";
        QTest::newRow("no service: the file") << false << "p1";
        QTest::newRow("no service, another id answered") << false << "p2";
    }
    void kept_from_the_window() {
        QFETCH(bool, service);
        QFETCH(QString, answered);
        if (service && !std::getenv("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("no private session bus: run through testing/keyring_session");
        QTemporaryDir dir;
        Fixture f;
        secret::Places places;
        places.file = std::filesystem::path(dir.path().toStdString()) / "state" / "sign-in.json";
        if (service)
            places.open = keyring::secret_service();
        else
            places.open = []() -> std::expected<std::unique_ptr<keyring::Service>, std::string> {
                return std::unexpected(std::string("no service on this bus"));
            };
        const std::string server = f.base();
        secret::remove(places, server);

        f.server.answer("GET", "/game-types", data("{}"));
        f.server.answer("POST", "/sign-in/password", data(R"({"player_id":"p1","token":"tok-win","csrf_token":"c"})"));
        f.server.answer_with("GET", "/players/me", [&](const morvane_testing::Request& r) {
            return r.header("authorization") == "Bearer tok-win"
                       ? data("{\"id\":\"" + answered.toUtf8() + "\",\"name\":\"Ann\",\"email\":\"\"}")
                       : refusal("signed_out");
        });
        f.server.answer("GET", "/players", data(R"([{"id":"p1","name":"Ann"},{"id":"p2","name":"Ann"}])"));
        for (const char* path : {"/friends", "/friends/former", "/groups", "/blocks"}) f.server.answer("GET", path, data("[]"));
        f.server.answer("GET", "/friend-requests", data("{}"));
        f.server.answer("POST", "/sign-out", data("{}"));
        log_capture::Capture logs;

        auto shell = f.make(std::nullopt, f.setup(places));
        QTRY_VERIFY(ShellProbe::settled(*shell));
        QVERIFY(!shell->client().has_token());

        // The window signs in with a copy of the shell's client and hands over its sign-in.
        sign_in_fixture::RecordingOpener opener;
        siw::SignInWindow::Setup setup;
        setup.opener = &opener;
        setup.built_in = std::vector<std::string>{};
        siw::SignInWindow window(morvane_api::client::Client(ShellProbe::client(*shell)), std::move(setup));
        QObject::connect(&window, &siw::SignInWindow::signed_in, shell.get(),
                         [&](const siw::SignedIn& s) { shell->signed_in_from_window(s); }, Qt::QueuedConnection);
        window.edit_email("ann@example.org");
        window.edit_password("long enough");
        window.submit();
        QTRY_VERIFY_WITH_TIMEOUT(shell->client().has_token(), 8000);
        QTRY_VERIFY(ShellProbe::settled(*shell));
        QTRY_COMPARE(QString::fromStdString(ShellProbe::session(*shell).own_player->id), answered);
        QVERIFY(window.password().isEmpty());

        // Kept under the answered id, in the service or else only in the file.
        QVERIFY(morvane_kit::sign_in::Store(places).settle(5s));
        std::optional<morvane_kit::sign_in::SignIn> kept;
        QTRY_VERIFY_WITH_TIMEOUT((kept = morvane_kit::sign_in::Store(places).stored(server)) &&
                                     kept->player_id == answered.toStdString(),
                                 8000);
        QCOMPARE(kept->token, std::string("tok-win"));
        if (!service) {
            const auto perms = std::filesystem::status(*places.file).permissions();
            QCOMPARE(perms, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        } else {
            QVERIFY(!std::filesystem::exists(*places.file));
        }

        // A new shell starts signed in from it.
        auto again = f.make(std::nullopt, f.setup(places));
        QTRY_VERIFY_WITH_TIMEOUT(again->client().has_token(), 8000);
        QTRY_VERIFY(ShellProbe::settled(*again));
        QCOMPARE(QString::fromStdString(ShellProbe::session(*again).own_player->id), answered);

        // Sign-out forgets it.
        again->sign_out();
        QVERIFY(!again->client().has_token());
        QTRY_VERIFY_WITH_TIMEOUT(!morvane_kit::sign_in::Store(places).stored(server), 8000);
        for (const auto& r : logs.records)
            for (const char* secret_text : {"tok-win", "long enough"})
                QVERIFY2(r.text.find(secret_text) == std::string::npos, r.text.c_str());
        secret::remove(places, server);
    }
};

QTEST_MAIN(SignInWindowKeyringTest)
#include "tst_sign_in_window_keyring.moc"
