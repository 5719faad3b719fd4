// The seat cards, the report dialog, the block question and the result banner in
// offscreen windows, kept as shots in light and dark.

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include "game_screen_fixture.h"
#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/ui/theme.h"

// Renders the real game screen with Qt's software backend and saves what it shows as images, after
// checking the state behind each shot. A test stubs the fake server's replies first, then opens
// the screen through its own Fixture, hands it to open_scene() for a window, and waits until
// loading ends before it presses anything. The tests share one QML engine and the process-wide
// Theme, which cleanup() sets back to light after each row.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace game_screen_fixture;

namespace {

const std::string SCENE = game_screen_fixture::game_window(1100, 640, true);

// Builds the players for a table of n seats, where n must stay within the six names. The first
// three ids are fixed because the tests press "p-bob" by id; later ones are numbered, so seated(4)
// gives p-ann, p-bob, p-cid and p-3. The long name sits at index 3 and so appears from four seats
// up.
Json seated(int n) {
    static const char* names[] = {"Ann", "Bob", "Cid", "Dora Longname-Whitfield", "Eve", "Finn"};
    Json players = Json::array();
    for (int i = 0; i < n; ++i) {
        const std::string id = i == 0 ? "p-ann" : i == 1 ? "p-bob" : i == 2 ? "p-cid" : "p-" + std::to_string(i);
        players.push_back({{"id", id}, {"name", names[i]}});
    }
    // Only a table of three or more has a player at index 2; without the guard the two-seat row
    // would index past its last player.
    if (n >= 3) players[2]["computer"] = {{"strength", "steady"}};
    return players;
}

}  // namespace

class SeatShots : public QObject {
    Q_OBJECT
private slots:
    // The graphics API has to be chosen before the first QQuickWindow exists, so it is set here
    // and not in open_scene(). The import path is where the linked-in QML modules keep their
    // resources.
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }
    // Qt Test runs this after each data row, failed ones included, so a dark row cannot colour the
    // shots of the next.
    void cleanup() { morvane_kit::ui::Theme::instance()->set_dark(false); }

    void seat_rows_data() {
        QTest::addColumn<int>("seats");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("file");
        QTest::newRow("2") << 2 << false << false << "seats-2.png";
        QTest::newRow("4") << 4 << false << false << "seats-4.png";
        QTest::newRow("6") << 6 << false << false << "seats-6.png";
        QTest::newRow("6, dark") << 6 << true << false << "seats-6-dark.png";
        QTest::newRow("4, dark") << 4 << true << false << "seats-4-dark.png";
        QTest::newRow("opened") << 4 << false << true << "seats-opened.png";
        QTest::newRow("opened, dark") << 4 << true << true << "seats-opened-dark.png";
    }
    void seat_rows() {
        QFETCH(int, seats);
        QFETCH(bool, dark);
        QFETCH(bool, opened);
        Fixture f;
        f.server.answer("POST", "/games/state", ok(state(4, "p-ann", {{"players", seated(seats)}})));
        auto screen = f.open();
        auto scene = open_scene(*screen, dark);
        QTRY_VERIFY(!screen->loading());
        // The end of loading does not prove that the cards are there, so the row count is waited
        // for as well before anything is pressed.
        QTRY_COMPARE(screen->seat_cards()->rowCount(), seats);
        if (opened) {
            screen->seat_pressed("p-bob");
            QTRY_VERIFY(screen->open_player());
        }
        QTest::qWait(80);
        auto* row = scene.window->findChild<QQuickItem*>("seat-row");
        // Checks the row before the grab, so that a missing or collapsed row fails here and does
        // not end as an empty picture.
        QVERIFY(row && row->isVisible() && row->height() >= 66);
        QFETCH(QString, file);
        scene_shot::save(scene.window->grabWindow(), file);
    }

    void report_dialog_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    // Takes two shots from one dialog: the filled form, then the same form once is_sent() turns
    // true. The reply for the report is stubbed up front, so it is in place when send() asks for
    // it.
    void report_dialog() {
        QFETCH(bool, dark);
        Fixture f;
        f.server.answer("POST", "/games/state", ok(state(4)));
        f.server.answer("POST", "/games/g-1/reports", ok(Json::object()));
        auto screen = f.open();
        auto scene = open_scene(*screen, dark);
        QTRY_VERIFY(!screen->loading());
        screen->seat_pressed("p-bob");
        screen->report_pressed("p-bob");
        QTRY_VERIFY(screen->report_form());
        screen->report_form()->choose(2);
        screen->report_form()->set_note("Rude names in the chat");
        QTest::qWait(120);
        auto* dialog = scene.window->findChild<QObject*>("report-dialog");
        QVERIFY(dialog && dialog->property("visible").toBool());
        QCOMPARE(dialog->property("width").toDouble(), 440.);
        scene_shot::save(scene.window->grabWindow(), dark ? "report-dialog-dark.png" : "report-dialog.png");
        screen->report_form()->send();
        QTRY_VERIFY(screen->report_form()->is_sent());
        QTest::qWait(120);
        scene_shot::save(scene.window->grabWindow(), dark ? "report-sent-dark.png" : "report-sent.png");
    }

    // Qt Test adds columns and rows to the table of the test being prepared, so calling another
    // test's data function reuses its light and dark rows.
    void block_alert_data() { report_dialog_data(); }
    void block_alert() {
        QFETCH(bool, dark);
        Fixture f;
        f.server.answer("POST", "/games/state", ok(state(4)));
        auto screen = f.open();
        auto scene = open_scene(*screen, dark);
        QTRY_VERIFY(!screen->loading());
        screen->seat_menu("p-bob", int(gs::seats::MenuRow::Does::Block));
        QVERIFY(screen->block_layer()->current());
        QTest::qWait(120);
        auto* alert = scene.window->findChild<QObject*>("block-alert");
        QVERIFY(alert && alert->property("visible").toBool());
        // The name stays text, whatever it looks like.
        auto* title = scene.window->findChild<QObject*>("dialogTitle");
        QVERIFY(title);
        // 0 is Text.PlainText. Text's default, AutoText, is 2 and would render a name that
        // contains tags as styled text.
        QCOMPARE(title->property("textFormat").toInt(), 0);
        scene_shot::save(scene.window->grabWindow(), dark ? "block-alert-dark.png" : "block-alert.png");
    }

    void result_banner_data() { report_dialog_data(); }
    void result_banner() {
        QFETCH(bool, dark);
        Fixture f;
        f.desk.motion.reduce = false;
        f.server.answer("POST", "/games/state", ok(state(4, "p-bob")));
        auto screen = f.open();
        auto scene = open_scene(*screen, dark);
        QTRY_VERIFY(!screen->loading());
        // The game ends with a win while the screen is open: the celebration starts.
        f.server.answer("POST", "/games/state",
                        ok(state(5, "p-bob", {{"is_game_over", true}, {"winners", {"p-ann"}}, {"began_open", true}})));
        // The second stub changes nothing on screen by itself; the screen learns of the ended game
        // only through this fetch.
        screen->fetch();
        QTRY_VERIFY(screen->result_shown().has_value());
        QVERIFY(gs::GameScreenProbe::celebration(*screen));
        QCOMPARE(screen->after_offers().size(), 2);  // Bob and Cid
        // The celebration is stepped by hand on the fixture's clock: one second in for the shot,
        // then 3.5 more. At 4.5 seconds celebrating() gives -1, its value when none runs.
        f.clock.advance(std::chrono::seconds(1));
        screen->celebration_frame();
        QTest::qWait(100);
        auto* slot = scene.window->findChild<QQuickItem*>("result-slot");
        QVERIFY(slot && slot->isVisible());
        scene_shot::save(scene.window->grabWindow(), dark ? "result-banner-dark.png" : "result-banner.png");
        f.clock.advance(std::chrono::milliseconds(3500));
        screen->celebration_frame();
        QCOMPARE(screen->celebrating(), -1.);
    }

private:
    // Compiles the scene once as a probe, because a QML error then stops the run with its full
    // text, and afterwards opens the real window from the same source and URL. The scene gets a
    // plain pointer to the screen, so callers declare the scene after the screen and it is
    // destroyed first.
    scene_shot::Scene open_scene(gs::GameScreen& screen, bool dark) {
        {
            QQmlComponent probe(&engine_);
            probe.setData(QByteArray::fromStdString(SCENE), QUrl("qrc:/window/seats.qml"));
            if (!probe.isReady()) qFatal("%s", qPrintable(probe.errorString()));
        }
        auto scene = scene_shot::open(engine_, SCENE.c_str(), "qrc:/window/seats.qml",
                                      {{"model", QVariant::fromValue(static_cast<QObject*>(&screen))}, {"dark", dark}});
        QTest::qWait(20);
        return scene;
    }
    QQmlEngine engine_;
};

// The class is declared in a .cpp file, so its moc output has to be included below it.
QTEST_MAIN(SeatShots)
#include "tst_game_screen_seats_shots.moc"
