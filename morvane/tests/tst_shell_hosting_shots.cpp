// The hosted pages in the real main window, offscreen, against the fake server: the
// dashboard with its friends strip (searching, with a friend's menu open), the sign-in
// window in the shell, and the admin page in the shell; light and dark. The pictures go
// to shots/.

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/app.h"
#include "morvane/friends_strip/strip.h"
#include "morvane/pictures/marks.h"
#include "morvane/tests/quick_find.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::shell::ShellProbe;
namespace types = morvane_api::types;
using quick_find::find;

namespace {

const QStringList NAMES = {"Bo Lindqvist", "Cleo", "Dita Marchand", "Eero Salo", "Fatima", "Gus", "Hanna",
                           "Ines", "Jonas", "Kaito", "Lena", "Mira", "Nadia", "Oskar", "Pablo"};

QByteArray friends_json() {
    QByteArray out = "[";
    for (int i = 0; i < NAMES.size(); ++i)
        out += QByteArray(i ? "," : "") + R"({"id":"f)" + QByteArray::number(i) + R"(","name":")" + NAMES[i].toUtf8() +
               R"(","online":)" + (i % 3 == 0 ? "true" : "false") + "}";
    return out + "]";
}

void answer_circle(morvane_testing::FakeServer& server, const QByteArray& friends) {
    server.answer("GET", "/friends", data(friends));
    server.answer("GET", "/friends/former", data("[]"));
    server.answer("GET", "/groups", data("[]"));
    server.answer("GET", "/blocks", data("[]"));
    server.answer("GET", "/friend-requests", data(R"({"received":[],"sent":[],"declined":[]})"));
}

bool shown(QQuickItem* root, const char* id) {
    auto* item = find(root, id);
    return item && item->isVisible();
}

QPoint centre(QQuickItem* item) { return item->mapToScene(item->boundingRect().center()).toPoint(); }

}  // namespace

class ShellHostingShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        morvane::update::register_qml_types();
        morvane::shell::register_qml_types();
        QDir().mkpath(MORVANE_SHOTS_DIR);
        morvane_kit::text::set_language("en");
        qputenv("TZ", "UTC0");
        ::unsetenv("MORVANE_SMOKE");
    }

    void draws_the_hosted_pages_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("dark");
        for (const QString scene : {"strip", "strip-menu", "friends", "sign-in", "admin"})
            for (const bool dark : {false, true})
                QTest::newRow(qPrintable(scene + (dark ? " dark" : " light"))) << scene << dark;
    }
    void draws_the_hosted_pages() {
        QFETCH(QString, scene);
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Fixture f;
        // The context's theme colours the menus.
        f.desk.appearance.system_dark = dark;
        f.server.answer("GET", "/players", data("[]"));
        f.server.answer("GET", "/players/me",
                        data(scene == "admin" ? R"({"id":"me","name":"Ann","admin":true})" : R"({"id":"me","name":"Ann"})"));
        f.answer_empty_lists();
        answer_circle(f.server, friends_json());
        const bool signed_in = scene != "sign-in";
        auto shell = f.make(signed_in ? std::optional<std::string>("tok") : std::nullopt);
        QTRY_VERIFY(ShellProbe::settled(*shell));
        auto& s = ShellProbe::session(*shell);
        if (signed_in) {
            s.own_player = types::Player{.id = "me", .name = "Ann", .admin = scene == "admin"};
            shell->load_circle();
            QTRY_VERIFY(s.circle_loaded);
        }
        if (scene == "admin") {
            for (const char* path : {"/admin/ai-opponent/decisions", "/admin/ai-opponent/usage", "/admin/clients/in-use",
                                     "/admin/email", "/admin/games/activity", "/admin/health", "/admin/invites",
                                     "/admin/invites/summary", "/admin/money", "/admin/pictures/reported",
                                     "/admin/players/activity", "/admin/reports", "/admin/settings/in-use",
                                     "/admin/social/activity", "/admin/strangers/activity", "/admin/subscriptions"})
                f.server.answer("GET", path, morvane_testing::no_data());
            f.server.answer("GET", "/admin/stats", data(R"({"period":"30d"})"));
            shell->show_admin(true);
        }
        if (scene == "friends") {
            f.server.answer("GET", "/beta-invites", data("[]"));
            f.server.answer("GET", "/invite-links", data("[]"));
            f.server.answer("GET", "/players/shared", data("[]"));
            shell->show_friends(true);
        }
        // Some friends are online: they come first.
        if (signed_in) shell->set_online({"f2", "f5", "f9"});
        shell->notify();

        QQmlApplicationEngine engine;
        morvane::WindowOptions options;
        options.bounds = QRect(0, 0, 1100, 820);
        QString error;
        QVERIFY2(morvane::open_main_window(engine, options, &error, shell.get()), qPrintable(error));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        shell->set_window(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* root = window->contentItem();

        if (scene.startsWith("strip")) {
            QTRY_VERIFY(find(root, "page-dashboard"));
            QTRY_VERIFY(shown(root, "friends-strip"));
            for (const char* id : {"friends-invite", "friends-search", "friend-0", "friend-7", "friends-see-all"})
                QVERIFY2(shown(root, id), id);
            QVERIFY(!find(root, "friend-8"));
            if (scene == "strip-menu") {
                // Searching shows every match; a friend's menu opens over the card.
                shell->friends_strip()->search("a");
                QTRY_VERIFY(find(root, "friend-8"));
                auto* card = find(root, "friend-1");
                QTest::mouseClick(window, Qt::RightButton, {}, card->mapToScene(QPointF(60, 12)).toPoint());
                QTest::qWait(150);
            }
        } else if (scene == "friends") {
            QTRY_VERIFY(find(root, "page-friends"));
            QTRY_VERIFY(shown(root, "friends-title"));
            QVERIFY(shown(root, "friends-back"));
            QTRY_VERIFY(find(root, "friend-f2"));
        } else if (scene == "sign-in") {
            QTRY_COMPARE(shell->page_kind(), QString("sign-in"));
            QTRY_VERIFY(shell->sign_in_window_view());
            QTRY_VERIFY(shown(root, "form-pane") && shown(root, "brand-pane"));
            QVERIFY(!shown(root, "header"));
        } else {
            QTRY_VERIFY(find(root, "page-admin"));
            QTRY_VERIFY(shown(root, "admin-back"));
        }
        QTest::qWait(80);
        QVERIFY(window->grabWindow().save(
            QDir(MORVANE_SHOTS_DIR).filePath(QString("shell-hosting-%1-%2.png").arg(scene, dark ? "dark" : "light"))));

        if (scene == "strip" && !dark) {
            // "See all" opens the friends page.
            QTest::mouseClick(window, Qt::LeftButton, {}, centre(find(root, "friends-see-all")));
            QTRY_VERIFY(s.friends_shown);
        }
        if (scene == "friends" && !dark) {
            QTest::mouseClick(window, Qt::LeftButton, {}, centre(find(root, "friends-back")));
            QTRY_VERIFY(!s.friends_shown);
            QTRY_VERIFY(find(root, "page-dashboard"));
        }
        if (scene == "admin" && !dark) {
            QTest::mouseClick(window, Qt::LeftButton, {}, centre(find(root, "admin-back")));
            QTRY_VERIFY(!s.admin_shown);
            QTRY_VERIFY(find(root, "page-dashboard"));
        }
        shell->set_window(nullptr);
        morvane_kit::ui::Theme::instance()->set_dark(false);
    }
};

QTEST_MAIN(ShellHostingShotsTest)
#include "tst_shell_hosting_shots.moc"
