// Renders the table offscreen and writes PNGs into the build tree's shots/ folder
// (augurin_*.png): the bidding, a trick in progress with three and with six seats, a
// finished trick on show, the sheet wide and narrow, a finished game, each board
// theme, light and dark. Checks the felt and the sheet's panel in the pictures.

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/settings/apply.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/board_theme.h"
#include "morvane-kit/ui/theme.h"

// Draws the Augurin board offscreen from named fixture positions and keeps a picture of each. The
// two take helpers do the shared work: they size the table, give it a position, put it into the
// QML scene and grab the window. Several tests then read single pixels and compare them with
// expected colours, while the others just leave a picture behind. Theme state lives in a singleton
// that outlasts a test, so cleanup resets it between rows. The plugin imports link the QML modules
// statically, which the scene needs to load.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_AugurinPlugin)

using morvane_kit::ui::Theme;
using pixels::hex;
using pixels::near;
using pixels::rgb;

namespace {

const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.Augurin\n"
    "Window {\n"
    "    id: w\n"
    "    required property AugurinTable table\n"
    "    width: board.width + 40; height: board.height + 40; visible: true\n"
    "    color: Theme.page\n"
    "    AugurinBoard { id: board; x: 20; y: 20; table: w.table }\n"
    "}\n";

}  // namespace

// The scene places the board at x 20, y 20, so each pixel check adds 20 to a position measured
// from the board's own corner.
class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "augurin"};

    QImage take(fixture::Table& t, morvane_kit::protocol::Position position, const QString& name,
                float width = 1088, float height = 686) {
        // The size and the position are set before the scene exists, so the first frame is already
        // laid out for this shot.
        t->fit(width, height);
        t.shown(std::move(position));
        const auto scene = shots_.show(t.table.get());
        // Runs the event loop for 50 ms so the window can draw before it is grabbed.
        QTest::qWait(50);
        return shots_.keep(scene.window, name);
    }
    QImage take(fixture::Table& t, const QString& fixture, const QString& name, float width = 1088,
                float height = 686) {
        return take(t, fixture::position(fixture), name, width, height);
    }

private slots:
    // QtTest calls this after each test function and data row; without it a dark theme row would
    // leave its appearance to the next picture.
    void cleanup() { scene_shot::GameShots::light(); }

    void the_bidding() {
        fixture::Table t;
        const QImage image = take(t, "start", "bidding");
        // Samples 30 right and 8 down from the board's corner, which is bare felt; on failure the
        // message gives the colour found.
        QVERIFY2(near(image.pixel(20 + 30, 20 + 8), rgb(0x1F5540)), qPrintable(hex(image.pixel(50, 28))));
    }

    void a_trick_in_progress_with_three_and_six_seats() {
        fixture::Table three;
        take(three, "three", "trick_three");
        fixture::Table six;
        take(six, "six", "trick_six", 1400, 900);
    }

    void a_finished_trick_on_show() {
        fixture::Table t;
        take(t, "middle", "finished_trick");
        // Checked after the picture was taken, so the trick was still held while it was drawn.
        QVERIFY(t->finished().held);
    }

    void the_naming_of_the_trump() {
        fixture::Table t;
        take(t, "trump", "trump");
    }

    void the_sheet_wide_and_narrow() {
        fixture::Table wide;
        const QImage image = take(wide, "three", "sheet_wide");
        // The sheet's panel to the right of the felt.
        const int x = 20 + static_cast<int>(wide->drawing().sizes.play + 32 + 12 + 20);
        // x is 20 for the board's offset plus the play area's width plus 64; a play width of 700
        // would give 784.
        QVERIFY2(near(image.pixel(x, 20 + 30), rgb(0xFFFDF8)), qPrintable(hex(image.pixel(x, 50))));
        fixture::Table narrow;
        take(narrow, "six", "sheet_narrow", 1100, 600);
    }

    void a_finished_game() {
        fixture::Table t;
        take(t, "finished", "finished_game", 1088, 520);
        fixture::Table r;
        take(r, "resigned", "resigned");
    }

    void each_board_theme_light_and_dark_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("dark");
        for (const char* theme : {"classic", "midnight", "walnut", "casino"}) {
            // The index later picks the row of table_row, so this list must keep the same order as
            // that table: walnut, for example, is 2.
            const int i = QStringList{"classic", "midnight", "walnut", "casino"}.indexOf(theme);
            QTest::newRow(theme) << theme << i << false;
            QTest::newRow((std::string(theme) + " dark").c_str()) << theme << i << true;
        }
    }
    void each_board_theme_light_and_dark() {
        QFETCH(QString, theme);
        QFETCH(int, index);
        QFETCH(bool, dark);
        // The appearance is set twice: here for the Theme singleton that the scene reads, and
        // below as a global of the desk the table runs on.
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.desk.context.globals().install(morvane_kit::settings::Theme{dark});
        t.set_app("board_theme", theme.toStdString());
        auto position = fixture::position("middle");
        t.shown(position);
        // Space puts the finished trick away. Showing the same position again in take does not
        // bring it back, so the picture has no held trick.
        t->key({"space"});
        const QImage image = take(t, position, QString("theme_%1_%2").arg(theme, dark ? "dark" : "light"));
        // The first colour of the theme's row is the felt, so the expected value follows the theme
        // table and not a number repeated here.
        const QRgb felt = rgb(morvane_kit::ui::table_row(static_cast<std::size_t>(index))[0]);
        QVERIFY2(near(image.pixel(20 + 30, 20 + 8), felt), qPrintable(hex(image.pixel(50, 28))));
        // The sheet's panel in the appearance's surface colour.
        const int x = 20 + static_cast<int>(t->drawing().sizes.play + 32 + 12 + 20);
        const QRgb surface = rgb(dark ? 0x0A1E2B : 0xFFFDF8);
        QVERIFY2(near(image.pixel(x, 20 + 30), surface), qPrintable(hex(image.pixel(x, 50))));
    }
};

QTEST_MAIN(TestShots)
#include "tst_augurin_shots.moc"
