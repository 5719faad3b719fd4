// Renders boards offscreen and writes them as PNGs into the build tree's shots/ folder
// (crestcount_*.png): the start, climbers on several peaks with camps and a summit, the
// dice after a roll, a finished game, a replayed step, the smallest table, each design
// light and dark, and the designs' pictures in the settings. Checks the colours shown.

#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/tests/game_shots.h"
#include "morvane-kit/ui/theme.h"
#include "protocols/crestcount/src/settings/settings.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_CrestcountPlugin)

using namespace crestcount;
using morvane_kit::ui::Theme;
using pixels::hex;
using pixels::near;
using pixels::rgb;

namespace {

const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.Crestcount\n"
    "Window {\n"
    "    id: w\n"
    "    required property CrestcountTable table\n"
    "    width: board.width + 80; height: board.height + 80; visible: true\n"
    "    color: Theme.page\n"
    "    CrestcountBoard { id: board; objectName: \"board\"; x: 40; y: 40; table: w.table }\n"
    "}\n";

// Items made by repeaters are found through the visual tree.
QQuickItem* named(QQuickItem* item, const char* name) {
    if (item->objectName() == QLatin1String(name)) return item;
    for (auto* child : item->childItems())
        if (auto* found = named(child, name)) return found;
    return nullptr;
}

// The colour of a seat's colour at an opacity over a background.
QRgb over(std::uint32_t colour, double alpha, std::uint32_t under) {
    const auto mix = [alpha](int a, int b) { return int(alpha * a + (1 - alpha) * b + 0.5); };
    const QRgb c = rgb(colour), b = rgb(under);
    return qRgb(mix(qRed(c), qRed(b)), mix(qGreen(c), qGreen(b)), mix(qBlue(c), qBlue(b)));
}

morvane_kit::protocol::Position patched(const QString& name, const char* patch) {
    auto p = fixture::position(name);
    p.state.merge_patch(Json::parse(patch));
    return p;
}

}  // namespace

class TestShots : public QObject {
    Q_OBJECT

    scene_shot::GameShots shots_{SCENE, "crestcount"};

    struct Shot {
        QImage image;
        std::unique_ptr<QObject> root;
        // A pixel at a fraction of a named item, in the window.
        QRgb at(const char* name, double fx = 0.5, double fy = 0.5) const {
            auto* item = named(qobject_cast<QQuickWindow*>(root.get())->contentItem(), name);
            if (!item) qFatal("no item %s", name);
            const QPointF p = item->mapToScene(QPointF(fx * item->width(), fy * item->height()));
            return image.pixel(int(p.x()), int(p.y()));
        }
    };

    Shot take(fixture::Table& t, const QString& name, std::pair<float, float> room = {1088, 686}) {
        t->fit(room.first, room.second);
        t->render();
        auto scene = shots_.show(t.table.get());
        Shot shot{shots_.keep(scene.window, name), std::move(scene.root)};
        return shot;
    }

private slots:
    void cleanup() { scene_shot::GameShots::light(); }

    void the_start() {
        fixture::Table t;
        t.set("auto_roll", false);
        t.shown("start");
        const Shot shot = take(t, "start");
        // The felt panel in the classic table design, empty squares faint on it.
        QVERIFY2(near(shot.at("panel", 0.02, 0.5), rgb(0x1f5540)), qPrintable(hex(shot.at("panel", 0.02, 0.5))));
        QVERIFY2(near(shot.at("peak-5", 0.2, 0.5), over(0xdcbf91, 0.16, 0x1f5540), 12),
                 qPrintable(hex(shot.at("peak-5", 0.2, 0.5))));
    }

    void climbers_camps_and_a_summit() {
        fixture::Table t;
        t.set("auto_roll", false);
        t.shown("decide");
        const Shot shot = take(t, "climbing");
        // Bob's summit: his colour on every square of peak 4.
        QVERIFY2(near(shot.at("peak-2", 0.1, 0.6), over(0x4fb3d9, 0.55, 0x1f5540), 16),
                 qPrintable(hex(shot.at("peak-2", 0.1, 0.6))));
        // The dice of the roll at full strength.
        QVERIFY2(near(shot.at("dice", 0.5, 0.1), rgb(0x1f5540), 255), "");
    }

    void the_dice_after_a_roll() {
        fixture::Table t;
        t.set("auto_roll", false);
        t.shown(patched("climbing", R"({"dice":[6,1,5,2]})"));
        take(t, "dice");
    }

    void the_last_roll_faded() {
        fixture::Table t;
        t.shown("busted");
        take(t, "busted");
    }

    void a_finished_game() {
        fixture::Table t;
        t.shown("finished");
        const Shot shot = take(t, "finished");
        QVERIFY2(near(shot.at("peak-0", 0.1, 0.5), over(0xf0a13a, 0.55, 0x1f5540), 16),
                 qPrintable(hex(shot.at("peak-0", 0.1, 0.5))));
    }

    void a_replayed_step() {
        fixture::Table t;
        t.set("auto_roll", false);
        t.set_app("movement", "off");
        t.shown("decide");
        QVERIFY(t->replay(fixture::steps()[4]));
        const Shot shot = take(t, "replay");
        // Ann's summit of 8 in the replayed step, not bob's of 4 from the live game.
        QVERIFY2(near(shot.at("peak-6", 0.1, 0.5), over(0xf0a13a, 0.55, 0x1f5540), 16),
                 qPrintable(hex(shot.at("peak-6", 0.1, 0.5))));
        QVERIFY2(!near(shot.at("peak-2", 0.1, 0.6), over(0x4fb3d9, 0.55, 0x1f5540), 16), "");
    }

    void the_smallest_table() {
        fixture::Table t;
        t.set("auto_roll", false);
        t.shown("decide");
        const Shot shot = take(t, "small", {334, 432});
        QCOMPARE(shot.image.width(), 334 + 80);
    }

    void designs_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("dark");
        for (const char* board : {"felt", "alpine", "wood"})
            for (bool dark : {false, true})
                QTest::addRow("%s_%s", board, dark ? "dark" : "light") << board << dark;
    }
    void designs() {
        QFETCH(QString, board);
        QFETCH(bool, dark);
        Theme::instance()->set_dark(dark);
        fixture::Table t;
        t.set("auto_roll", false);
        t.set("board", board.toStdString());
        const auto steps = fixture::steps();
        t->recent(std::vector<morvane_kit::protocol::Past>(steps.begin() + 5, steps.end()));
        t.set_app("movement", "off");
        t.shown("decide");
        const Shot shot = take(t, QString("design_") + QTest::currentDataTag());
        const auto& look = t->board().look;
        QVERIFY2(near(shot.at("panel", 0.02, 0.5), rgb(look.panel)), qPrintable(hex(shot.at("panel", 0.02, 0.5))));
        QVERIFY(near(shot.image.pixel(5, 5), rgb((dark ? morvane_kit::ui::DARK : morvane_kit::ui::LIGHT).page)));
    }

    // The settings' pictures of the three designs, side by side on the light page.
    void previews() {
        QImage image(3 * 76 + 12, 68, QImage::Format_ARGB32_Premultiplied);
        image.fill(rgb(morvane_kit::ui::LIGHT.page));
        {
            QPainter p(&image);
            for (std::size_t i = 0; i < 3; ++i) settings::preview(p, QRectF(12 + 76.0 * double(i), 12, 64, 44), i);
        }
        scene_shot::save(image, "crestcount_previews.png");
        for (std::size_t i = 0; i < 3; ++i) {
            const auto p = settings::preview_of(i);
            const int x = 12 + 76 * int(i) + 2, y = 12 + 2;  // inside the border
            QVERIFY2(near(image.pixel(x + 2, y + 2), rgb(p.face)), qPrintable(hex(image.pixel(x + 2, y + 2))));
            const auto& middle = p.squares[5];  // column 2, its foot
            QVERIFY2(near(image.pixel(x + 27 + 4, y + 32 + 3), over(0xf0a13a, middle.opacity, p.face), 12),
                     qPrintable(hex(image.pixel(x + 27 + 4, y + 32 + 3))));
        }
    }
};

QTEST_MAIN(TestShots)
#include "tst_crestcount_shots.moc"
