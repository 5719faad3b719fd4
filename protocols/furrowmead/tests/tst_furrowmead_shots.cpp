// Renders boards offscreen and writes them as PNGs into the build tree's shots/
// folder (furrowmead_*.png): a card with its chips, a placement on the croft, the
// season track mid-game, six crofts, a finished game, each design under each board
// theme, light and dark.

#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/theme.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_FurrowmeadPlugin)

using namespace furrowmead;
using namespace furrowmead::view;
using morvane_kit::protocol::Position;
using morvane_kit::ui::Theme;
using pixels::hex;
using pixels::rgb;

namespace {

const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.Furrowmead\n"
    "Window {\n"
    "    id: w\n"
    "    required property FurrowmeadTable table\n"
    "    width: board.width + 40; height: board.height + 40; visible: true\n"
    "    color: Theme.page\n"
    "    FurrowmeadBoard { id: board; objectName: \"board\"; x: 20; y: 20; table: w.table }\n"
    "}\n";

Position edited(const char* fixture, const char* patch) {
    auto position = fixture::position(fixture);
    const Json changes = Json::parse(patch);
    for (const auto& [key, value] : changes.items()) position.state[key] = value;
    return position;
}

}  // namespace

class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "furrowmead"};

    QImage take(fixture::Table& t, const QString& name, float width = 1088, float height = 686) {
        t->fit(width, height);
        t->render();
        return shots_.take(t.table.get(), name);
    }
    // The window's pixel at a point of the board.
    static QRgb at(const QImage& image, QPointF p) { return image.pixel(QPoint(int(31 + p.x()), int(31 + p.y()))); }
    // The centre of a square of the large croft.
    static QPointF square(const Board& b, int row, int column) {
        return b.croft_rect.topLeft() + QPointF((column + 0.5) * b.unit, (row + 0.5) * b.unit);
    }

private slots:
    void cleanup() { scene_shot::GameShots::light(); }

    void a_card_with_its_chips() {
        fixture::Table t;
        t.shown("start");
        t->stage("card");
        const QImage image = take(t, "card");
        // An empty square of the hole, and a barley square.
        QVERIFY2(pixels::near(at(image, square(t->board(), 3, 3)), rgb(0xe8e0cc), 12),
                 qPrintable(hex(at(image, square(t->board(), 3, 3)))));
        // Near its corner, clear of the stalks in its middle.
        const double u = t->board().unit;
        QVERIFY(pixels::near(at(image, square(t->board(), 0, 1) - QPointF(0.3 * u, 0.3 * u)), rgb(0xe2b94b), 12));
        QVERIFY(!pixels::near(at(image, square(t->board(), 0, 1)), rgb(0xe2b94b), 12));
    }

    void a_placement_on_the_croft() {
        fixture::Table t;
        t.shown("start");
        t->stage("crop-1+at-3-3");
        const QImage image = take(t, "placed");
        QVERIFY(t->placed());
        // The preview in kale at 0.85 over the board.
        QVERIFY2(!pixels::near(at(image, square(t->board(), 4, 4)), rgb(0xe8e0cc), 12),
                 qPrintable(hex(at(image, square(t->board(), 4, 4)))));
    }

    void the_season_track_mid_game() {
        fixture::Table t;
        t.shown(edited("waiting", R"({"card":{"index":4,"key":"old-steading","time":1,"crops":["water"],
            "options":[["bar",[[0,0],[0,1]],false]],"steading":true},"time":3,"done":[false,false,false]})"));
        t->stage("season-1");
        take(t, "track");
        QCOMPARE(t->board().seasons.at(0).status, QString("Scored 4"));
    }

    void six_crofts() {
        fixture::Table t;
        auto position = edited("waiting", "{}");
        Json crofts = position.state["crofts"];
        while (crofts.size() < 6) crofts.push_back(crofts[0]);
        position.state["crofts"] = crofts;
        position.state["done"] = Json::parse("[true,false,true,false,true,true]");
        position.state["out"] = Json::parse("[false,false,false,false,true,false]");
        t.shown(std::move(position));
        take(t, "six");
        QCOMPARE(t->board().crofts.size(), std::size_t{5});
    }

    void a_finished_game() {
        fixture::Table t;
        t.shown("over");
        take(t, "over");
        QCOMPARE(t->board().card.message, QString("The game is over"));
    }

    // The settings view's picture of each design: tile, edge, the empty squares and the
    // three crops.
    void design_previews_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("colours");  // tile, edge, empty square, pasture, barley, water
        QTest::newRow("croft") << 0 << "1f5540 3b2616 e8e0cc 8dbf5a e2b94b 5fa8c9";
        QTest::newRow("moorland") << 1 << "4a3b4f 2e2432 e6dfd3 8dbf5a e2b94b 5fa8c9";
        QTest::newRow("drystone") << 2 << "3f4a52 2a3136 d9d6cf 8dbf5a e2b94b 5fa8c9";
    }
    void design_previews() {
        QFETCH(int, index);
        QFETCH(QString, colours);
        QImage image(QSize(64, 44) * 4, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.scale(4, 4);
            settings::preview(painter, QRectF(0, 0, 64, 44), std::size_t(index));
        }
        scene_shot::save(image, QString("furrowmead_preview_%1.png").arg(QTest::currentDataTag()));
        // In tile pixels: inside the border, on its edge, and the squares' middles.
        const auto px = [&](double x, double y) { return image.pixel(int(x * 4), int(y * 4)); };
        const QStringList want = colours.split(' ');
        const QPointF points[] = {{60, 40}, {1, 22}, {2 + 8 + 5.5, 2 + 4 + 5.5}, {2 + 20 + 5.5, 2 + 4 + 5.5},
                                  {2 + 32 + 5.5, 2 + 16 + 5.5}, {2 + 8 + 5.5, 2 + 28 + 5.5}};
        for (int i = 0; i < 6; ++i)
            QVERIFY2(pixels::near(px(points[i].x(), points[i].y()), rgb(want[i].toUInt(nullptr, 16)), 10),
                     qPrintable(QString("%1: %2").arg(i).arg(hex(px(points[i].x(), points[i].y())))));
    }

    void designs_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("dark");
        for (const char* design : {"croft", "moorland", "drystone"})
            for (const char* theme : {"classic", "midnight", "walnut", "casino"})
                for (const bool dark : {false, true})
                    QTest::newRow(qPrintable(QString("%1_%2%3").arg(design, theme, dark ? "_dark" : "")))
                        << design << theme << dark;
    }
    void designs() {
        QFETCH(QString, design);
        QFETCH(QString, theme);
        QFETCH(bool, dark);
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set("board", design.toStdString());
        t.set_app("board_theme", theme.toStdString());
        t.shown("start");
        const QImage image = take(t, QString("design_") + QTest::currentDataTag(), 800, 560);
        QVERIFY(pixels::near(image.pixel(5, 5), rgb((dark ? morvane_kit::ui::DARK : morvane_kit::ui::LIGHT).page)));
        // The board between the croft and the side column, and an empty square.
        const Board& b = t->board();
        QVERIFY2(pixels::near(at(image, {b.side.x() - 0.25 * b.unit, b.side.y() + 2}), rgb(t->palette()[2]), 8),
                 qPrintable(hex(at(image, {b.side.x() - 0.25 * b.unit, b.side.y() + 2}))));
        QVERIFY(pixels::near(at(image, square(b, 3, 3)), rgb(t->palette()[4]), 12));
    }
};

QTEST_MAIN(TestShots)
#include "tst_furrowmead_shots.moc"
