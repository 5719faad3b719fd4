// Start-up inside one process: the window opens with the worked-out options, and
// links from the command line and from later starts reach the root view in order,
// while a text that is no route shows a notice instead.

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QScreen>
#include <QtTest>

#include <cstdlib>

#include "morvane-kit/tests/log_capture.h"
#include "morvane/app.h"
#include "morvane/shell/shell.h"
#include "morvane/start/app_link.h"
#include "morvane/start/link_channel.h"
#include "morvane/texts/app_texts.h"
#include "testing/fake_server.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using morvane::app_link::Route;
using Handed = morvane::app_link::Handed;

class StartAppTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        for (auto [name, folder] : {std::pair{"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "config"}, {"XDG_STATE_HOME", "state"}})
            ::setenv(name, (home_.path() + "/" + folder).toUtf8().constData(), 1);
        ::unsetenv("MORVANE_SMOKE");
        QVERIFY(feed_.start());
        ::setenv("MORVANE_FEED", feed_.url("/appcast.xml").toString().toUtf8().constData(), 1);
    }

    void links_reach_the_root_in_order() {
        auto client = morvane_api::client::Client::create("https://127.0.0.1:9");
        QVERIFY(client);
        auto [sender, receiver] = morvane::links::Channel::make();
        morvane::App app(std::move(*client), {}, {}, std::string("morvane://settings"), std::move(sender),
                         std::move(receiver), claim());
        app.run_step();
        QVERIFY(app.window());
        QCOMPARE(app.window()->title(), QString("morvane"));
        // The default size where the screen has the room for it, never more than it has.
        const QRect room = app.window()->screen()->availableGeometry();
        QCOMPARE(app.window()->width(), std::min(1120, room.width()));
        QVERIFY(app.window()->height() <= room.height() - 40 && app.window()->height() >= app.window()->minimumHeight());
        QVERIFY(app.window()->minimumWidth() >= std::min(672, room.width()));
        QVERIFY(app.door());

        std::vector<Route> followed;
        connect(app.root(), &morvane::RootView::followed, this, [&](const Route& r) { followed.push_back(r); });
        QCOMPARE(morvane::app_link::hand_over("morvane://nowhere", door()), Handed::over);  // taken, but no route
        QCOMPARE(morvane::app_link::hand_over(" morvane://friends/ ", door()), Handed::over);
        QTRY_COMPARE(followed.size(), 2u);
        QVERIFY(followed[0] == Route{Route::Settings{}});
        QVERIFY(followed[1] == Route{Route::Friends{}});
        QTRY_VERIFY(app.scene_ready());
        // The root is the home shell, and the window shows it.
        QVERIFY(qobject_cast<morvane::shell::Shell*>(app.root()));
        QVERIFY(app.window()->findChild<QObject*>("shell"));
    }

    void opens_nothing_while_the_application_quits() {
        auto client = morvane_api::client::Client::create("https://127.0.0.1:9");
        QVERIFY(client);
        auto [sender, receiver] = morvane::links::Channel::make();
        morvane::App app(std::move(*client), {}, {}, std::nullopt, std::move(sender), std::move(receiver), {});
        log_capture::Capture logs;
        app.quitting();
        app.run_step();
        QVERIFY(!app.window());
        QVERIFY(!app.root());
        bool told = false;
        for (const auto& r : logs.records) told |= r.text.find("app is quitting") != std::string::npos;
        QVERIFY(told);
    }

    // A link the app cannot follow, from the command line or a later start, brings the
    // window up with a short notice rather than nothing.
    void a_link_it_cannot_follow_shows_a_notice_data() {
        QTest::addColumn<QString>("link");
        QTest::newRow("unknown route") << "morvane://player/0123abcd-4567-89ef-0123-456789abcdef";
        QTest::newRow("another scheme") << "https://example.org/friends";
    }
    void a_link_it_cannot_follow_shows_a_notice() {
        QFETCH(QString, link);
        auto client = morvane_api::client::Client::create("https://127.0.0.1:9");
        QVERIFY(client);
        auto [sender, receiver] = morvane::links::Channel::make();
        morvane::App app(std::move(*client), {}, {}, std::nullopt, std::move(sender), std::move(receiver), claim());
        app.run_step();
        QVERIFY(app.door());
        auto* shell = qobject_cast<morvane::shell::Shell*>(app.root());
        QVERIFY(shell);
        QTRY_VERIFY(app.scene_ready());
        const QString notice = morvane::texts::qtranslate("link.unknown");
        QVERIFY(!notice.isEmpty() && notice != "link.unknown");
        // An empty line from a peer is no link anyone clicked: nothing is said.
        bool followed = false;
        connect(app.root(), &morvane::RootView::followed, this,
                [&](const Route& r) { followed = r == Route{Route::Friends{}}; });
        QCOMPARE(morvane::app_link::hand_over("", door()), Handed::over);
        QCOMPARE(morvane::app_link::hand_over("morvane://friends", door()), Handed::over);
        QTRY_VERIFY(followed);
        QCOMPARE(notices(*shell, notice), 0);

        QCOMPARE(morvane::app_link::hand_over(link.toStdString(), door()), Handed::over);
        QTRY_COMPARE(notices(*shell, notice), 1);
        QTRY_VERIFY(shown(app, notice));
        QVERIFY(app.window()->isVisible());
        if (QTest::currentDataTag() == QByteArray("unknown route")) {
            QDir().mkpath(MORVANE_SHOTS_DIR);
            QVERIFY(app.window()->grabWindow().save(QString(MORVANE_SHOTS_DIR) + "/start_link_notice.png"));
        }
    }

private:
    std::filesystem::path door() const {
        return std::filesystem::path(home_.path().toStdString()) / "data" / "morvane" / "link-door";
    }
    // The running-instance lock that start-up hands the app.
    morvane::app_link::Claim claim() const {
        return morvane::app_link::begin(morvane::app_link::activate, door(), std::chrono::milliseconds(0)).claim;
    }
    static int notices(const morvane::shell::Shell& shell, const QString& text) {
        int count = 0;
        for (const auto& toast : shell.toast_list()) count += toast.text == text;
        return count;
    }
    // The text on screen in one of the window's toasts (a repeater's rows are items of
    // the item tree, not children of the objects).
    static bool shown(morvane::App& app, const QString& text) {
        return shown_in(app.window()->contentItem(), text, false);
    }
    static bool shown_in(const QQuickItem* item, const QString& text, bool in_toast) {
        if (!item->isVisible()) return false;
        in_toast = in_toast || item->objectName().startsWith("toast-");
        if (in_toast && item->property("text").toString() == text) return true;
        for (const auto* child : item->childItems())
            if (shown_in(child, text, in_toast)) return true;
        return false;
    }

    QTemporaryDir home_;
    morvane_testing::FakeServer feed_;
};

QTEST_MAIN(StartAppTest)
#include "tst_start_app.moc"
