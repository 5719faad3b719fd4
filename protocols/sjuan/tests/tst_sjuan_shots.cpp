// Renders the Sjuan table offscreen and writes PNGs into the build tree's shots/
// folder (sjuan_*.png): the start with the sevens, a board with closed rows and the
// last laid card, a gift alert, six seats, a finished game, each board theme, light
// and dark. Checks the colours the pictures show.

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/board_theme.h"
#include "morvane-kit/ui/theme.h"

// Statically linked QML modules have to be named here so that the linker keeps their plugin
// classes; the imports in SCENE are resolved through them.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_SjuanPlugin)

using namespace sjuan::view;
using morvane_kit::ui::Theme;
using pixels::hex;
using pixels::near;
using pixels::rgb;

namespace {

// The window is 80 larger than the board each way and the board starts at 40, 40, so a 40 pixel
// border in the page colour surrounds it. The pixel positions read in felt() and themes() depend
// on these numbers. The table is a required property, so whoever creates the scene has to supply
// it.
const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.Sjuan\n"
    "Window {\n"
    "    id: w\n"
    "    required property SjuanTable table\n"
    "    width: board.width + 80; height: board.height + 80; visible: true\n"
    "    color: Theme.page\n"
    "    SjuanBoard { id: board; x: 40; y: 40; table: w.table }\n"
    "}\n";

}  // namespace

class SjuanShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "sjuan"};

    // Sizes and renders the table before the picture is taken, so one table can be photographed at
    // several sizes. The final 80 equals the margin SCENE adds to the board.
    QImage take(fixture::Table& t, const QString& name, float width = 720, float height = 640) {
        t->fit(width, height);
        t->render();
        return shots_.take(t.table.get(), name, {}, 80);
    }

    // The felt just inside the surface's top left corner.
    static QRgb felt(const QImage& image) { return image.pixel(40 + 6, 40 + 40); }

private slots:
    // Qt Test calls this after each data row, also a failed one, so a dark row of themes() is not
    // left to set the look of the next picture.
    void cleanup() { scene_shot::GameShots::light(); }

    void scenes_data() {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("start") << "start";
        QTest::newRow("middle") << "middle";
        QTest::newRow("given") << "given";
        QTest::newRow("owed") << "owed";
        QTest::newRow("six") << "six";
        QTest::newRow("finished") << "finished";
    }
    void scenes() {
        QFETCH(QString, fixture);
        fixture::Table t;
        t.set_app("movement", "off");
        t.shown(fixture);
        const QImage image = take(t, fixture);
        QVERIFY(!image.isNull());
        // The sample point is 46, 80. The colour is compared with a tolerance of 12, and a failure
        // prints the colour found.
        QVERIFY2(near(felt(image), rgb(0x1F5540), 12), qPrintable(hex(felt(image))));
    }

    // Both pictures come from one table with no new position between them; no colours are compared
    // here.
    void a_lifted_card_and_a_small_table() {
        fixture::Table t;
        t.set_app("movement", "off");
        t.shown("start");
        t->click({cards::Suit::Hearts, 7}, 1);
        take(t, "lifted");
        take(t, "small", 360, 420);
    }

    void themes_data() { scene_shot::GameShots::theme_rows(); }
    void themes() {
        QFETCH(QString, theme);
        QFETCH(bool, dark);
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set_app("movement", "off");
        t.set_app("board_theme", theme.toStdString());
        t.shown("middle");
        const QImage image = take(t, QString("theme_%1_%2").arg(theme, dark ? "dark" : "light"));
        // The expected surface comes from the kit's own row for this context, so a theme's colour
        // can change without an edit here.
        QCOMPARE(t->board().surface, morvane_kit::ui::table_row(t.desk.context)[0]);
        QVERIFY2(near(felt(image), rgb(t->board().surface), 12), qPrintable(hex(felt(image))));
        // Pixel 5, 5 lies in the 40 pixel border, so this checks the page colour, where the line
        // above checks the board.
        QVERIFY(near(image.pixel(5, 5), rgb((dark ? morvane_kit::ui::DARK : morvane_kit::ui::LIGHT).page)));
    }
};

QTEST_MAIN(SjuanShots)
#include "tst_sjuan_shots.moc"
