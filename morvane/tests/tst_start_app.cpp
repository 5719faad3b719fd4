// Start-up inside one process: the window opens with the worked-out options, and
// links from the command line and from later starts reach the root view in order,
// while texts that are no route are dropped.

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <cstdlib>

#include "morvane-kit/tests/log_capture.h"
#include "morvane/app.h"
#include "morvane/shell/shell.h"
#include "morvane/start/app_link.h"
#include "morvane/start/link_channel.h"
#include "testing/fake_server.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using morvane::app_link::Route;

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
                         std::move(receiver));
        app.run_step();
        QVERIFY(app.window());
        QCOMPARE(app.window()->title(), QString("morvane"));
        QVERIFY(app.window()->width() >= 1120 && app.window()->minimumWidth() >= 672);
        QVERIFY(app.door());

        std::vector<Route> followed;
        connect(app.root(), &morvane::RootView::followed, this, [&](const Route& r) { followed.push_back(r); });
        const auto door = std::filesystem::path(home_.path().toStdString()) / "data" / "morvane" / "link-door";
        QVERIFY(morvane::app_link::hand_over("morvane://nowhere", door));  // taken, but no route
        QVERIFY(morvane::app_link::hand_over(" morvane://friends/ ", door));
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
        morvane::App app(std::move(*client), {}, {}, std::nullopt, std::move(sender), std::move(receiver));
        log_capture::Capture logs;
        app.quitting();
        app.run_step();
        QVERIFY(!app.window());
        QVERIFY(!app.root());
        bool told = false;
        for (const auto& r : logs.records) told |= r.text.find("app is quitting") != std::string::npos;
        QVERIFY(told);
    }

private:
    QTemporaryDir home_;
    morvane_testing::FakeServer feed_;
};

QTEST_MAIN(StartAppTest)
#include "tst_start_app.moc"
