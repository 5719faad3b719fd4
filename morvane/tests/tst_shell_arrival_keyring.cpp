// The road from start to the dashboard in the real main window, offscreen: a sign-in
// kept in the desktop's secret service (a private session bus, run through
// testing/keyring_session) and a fake server that knows its token show "Signing in…"
// and then the signed-in frame; a token the server refuses ends on the players page
// with the lasting "signed out" toast, and the kept sign-in is gone.

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <cstdlib>

#include "morvane-kit/signin/keyring.h"
#include "morvane-kit/text/text.h"
#include "morvane/app.h"
#include "morvane/pictures/marks.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::shell::ShellProbe;
namespace secret = morvane_kit::sign_in::secret;
namespace keyring = morvane_kit::sign_in::keyring;

namespace {

QQuickItem* find(QQuickItem* item, const QString& id) {
    if (item->objectName() == id) return item;
    for (auto* child : item->childItems())
        if (auto* found = find(child, id)) return found;
    return nullptr;
}

}  // namespace

class ShellArrivalKeyringTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        ::unsetenv("MORVANE_SMOKE");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        morvane::update::register_qml_types();
        morvane::shell::register_qml_types();
        morvane_kit::text::set_language("en");
    }

    void from_the_kept_sign_in_to_the_dashboard_data() {
        QTest::addColumn<bool>("known");  // the server knows the kept token
        QTest::newRow("token known") << true;
        QTest::newRow("token refused") << false;
    }
    void from_the_kept_sign_in_to_the_dashboard() {
        QFETCH(bool, known);
        if (!std::getenv("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("no private session bus: run through testing/keyring_session");
        QTemporaryDir dir;
        Fixture f;
        secret::Places places;
        places.file = std::filesystem::path(dir.path().toStdString()) / "sign-in.json";
        places.open = keyring::secret_service();
        const std::string server = f.base();
        {
            const morvane_kit::sign_in::Store writer(places);
            writer.keep(server, {"p1", known ? "tok-kept" : "tok-old"});
            QVERIFY(writer.settle(5s));
        }
        const auto by_token = [](const morvane_testing::Request& r, morvane_testing::Reply ok) {
            return r.header("authorization") == "Bearer tok-kept" ? ok : refusal("signed_out");
        };
        f.server.answer_with("GET", "/players/me", [&](const morvane_testing::Request& r) {
            return by_token(r, data(R"({"id":"p1","name":"Ann"})", 300));
        });
        f.server.answer_with("GET", "/players", [&](const morvane_testing::Request& r) {
            if (!r.has_header("authorization")) return data(R"([{"id":"p1","name":"Ann"},{"id":"p2","name":"Bo"}])");
            return by_token(r, data(R"([{"id":"p1","name":"Ann"}])"));
        });
        for (const char* path : {"/friends", "/friends/former", "/groups", "/blocks"})
            f.server.answer("GET", path, data("[]"));
        f.server.answer("GET", "/friend-requests", data("{}"));
        f.answer_empty_lists();

        auto shell = f.make(std::nullopt, f.setup(places));
        QQmlApplicationEngine engine;
        morvane::WindowOptions options;
        options.bounds = QRect(0, 0, 1000, 700);
        QString error;
        QVERIFY2(morvane::open_main_window(engine, options, &error, shell.get()), qPrintable(error));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        shell->set_window(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(shell->page_kind(), QString("signing-in"));

        auto& s = ShellProbe::session(*shell);
        if (known) {
            QTRY_VERIFY_WITH_TIMEOUT(shell->client().has_token(), 12000);
            QCOMPARE(shell->page_kind(), QString("signing-in"));  // the own record is still to come
            QTRY_COMPARE(shell->page(), QString("dashboard"));
            QTRY_VERIFY(find(window->contentItem(), "page-dashboard"));
            QCOMPARE(s.own_player->id, std::string("p1"));
            QTRY_VERIFY(s.circle_loaded);
            QVERIFY(!s.load_failure);
            QCOMPARE(shell->toasts()->count(), 0);
            QVERIFY(secret::read(places, server).has_value());
        } else {
            // The kept session was really lost: the sign-in window says so, and offers
            // nobody the server named while the device was signed in.
            QTRY_COMPARE_WITH_TIMEOUT(shell->page_kind(), QString("sign-in"), 12000);
            QTRY_VERIFY(ShellProbe::settled(*shell));
            QTRY_VERIFY(find(window->contentItem(), "toast-LoadFailed"));
            QVERIFY(!find(window->contentItem(), "reach-player-p2"));
            QVERIFY(ShellProbe::known_players(*shell).empty());
            QCOMPARE(shell->toasts()->count(), 1);
            QCOMPARE(shell->toasts()->get(0)["text"].toString(), QString("You are signed out. Sign in again."));
            QVERIFY(!shell->client().has_token());
            QTRY_VERIFY(!secret::read(places, server).has_value());
        }
        shell->set_window(nullptr);
        secret::remove(places, server);
    }
};

QTEST_MAIN(ShellArrivalKeyringTest)
#include "tst_shell_arrival_keyring.moc"
