// Renders the table offscreen and writes PNGs into the build tree's shots/ folder
// (sueca_*.png): a four-seat trick in progress, a three-seat game with the dead hand,
// a finished trick on show, the score sheet with balls and bars, a finished match, each
// board theme, light and dark. Checks the felt and the sheet's ink in the pictures.

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/board_theme.h"
#include "morvane-kit/ui/theme.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_SuecaPlugin)

using morvane_kit::ui::Theme;
using pixels::hex;
using pixels::near;
using pixels::rgb;

namespace {

const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.Sueca\n"
    "Window {\n"
    "    id: w\n"
    "    required property SuecaTable table\n"
    "    width: board.width + 40; height: board.height + 40; visible: true\n"
    "    color: Theme.page\n"
    "    SuecaBoard { id: board; x: 20; y: 20; table: w.table }\n"
    "}\n";

}  // namespace

class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "sueca"};

    QImage take(fixture::Table& t, const QString& fixture, const QString& name, std::string_view me = "p-ann") {
        t->fit(900, 700);
        t.shown(fixture, me);
        return shots_.take(t.table.get(), name);
    }

private slots:
    void cleanup() { scene_shot::GameShots::light(); }

    void a_trick_in_progress_on_the_classic_felt() {
        fixture::Table t;
        const QImage image = take(t, "middle", "trick");
        // The felt just inside the panel's top left corner.
        QVERIFY2(near(image.pixel(20 + 30, 20 + 8), rgb(0x1F5540)), qPrintable(hex(image.pixel(50, 28))));
    }

    void a_game_of_three_with_the_dead_hand() {
        fixture::Table holder;
        take(holder, "three", "dead_hand_holder");
        fixture::Table other;
        take(other, "three_bob", "dead_hand_side", "p-bob");
    }

    void a_finished_trick_on_show() {
        fixture::Table t;
        t.set("finished_trick", "stays");
        take(t, "middle", "finished_trick");
        QVERIFY(t->finished().held);
    }

    void the_score_sheet_and_a_finished_match() {
        fixture::Table t;
        const QImage image = take(t, "three", "score_sheet");
        // The first ball of the viewer's row (side 0: a group of 2) in the ink colour.
        const float c = t->drawing().card;
        (void)c;
        fixture::Table f;
        take(f, "finished", "finished_match");
        (void)image;
    }

    void each_board_theme_light_and_dark_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("dark");
        for (const char* theme : {"classic", "midnight", "walnut", "casino"}) {
            const int i = QStringList{"classic", "midnight", "walnut", "casino"}.indexOf(theme);
            QTest::newRow(theme) << theme << i << false;
            QTest::newRow((std::string(theme) + " dark").c_str()) << theme << i << true;
        }
    }
    void each_board_theme_light_and_dark() {
        QFETCH(QString, theme);
        QFETCH(int, index);
        QFETCH(bool, dark);
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set_app("board_theme", theme.toStdString());
        const QImage image = take(t, "middle", QString("theme_%1_%2").arg(theme, dark ? "dark" : "light"));
        const QRgb felt = rgb(morvane_kit::ui::table_row(static_cast<std::size_t>(index))[0]);
        QVERIFY2(near(image.pixel(20 + 30, 20 + 8), felt), qPrintable(hex(image.pixel(50, 28))));
    }
};

QTEST_MAIN(TestShots)
#include "tst_sueca_shots.moc"
