#include <QDir>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "morvane-kit/ui/theme.h"
#include "morvane/pictures/marks.h"
#include "morvane/pictures/theme_art.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

namespace {

const char* GALLERY = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    width: 560; height: 200; visible: true; color: Theme.page
    Row {
        x: 16; y: 16; spacing: 12
        LetterTile { objectName: "tile"; seed: "chess"; label: "  chess"; size: 48 }
        LetterTile { seed: "go"; label: "Go"; size: 48 }
        GameLogo { objectName: "logo"; picture: redPicture; seed: "x"; label: "X"; size: 48 }
        GameLogo { objectName: "no-logo"; picture: brokenPicture; seed: "sudoku"; label: "Sudoku"; size: 48 }
        Avatar { objectName: "avatar"; name: "Ann"; size: 48 }
        Face { objectName: "face"; picture: redPicture; name: "Ann"; size: 48 }
        Face { name: "élodie"; size: 48 }
        ComputerMark { objectName: "computer"; size: 48 }
        OnlineDot { anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        x: 16; y: 80; spacing: 12
        CharacterMark { objectName: "wren"; character: 0; size: 64 }
        CharacterMark { character: 1; size: 64 }
        CharacterMark { character: 2; size: 64 }
        Ringed { size: 68; ringColor: "#c23d27"; Face { name: "Bo"; size: 60 } }
        AppIcon { size: 48 }
        Wordmark { objectName: "wordmark"; height: 40 }
    }
}
)";

// The shot's colour at a point given as fractions of an item, as 0xRRGGBB.
QRgb at(const QImage& shot, QQuickWindow* window, QQuickItem* item, double fx, double fy) {
    const qreal s = shot.width() / qreal(window->width());
    const QPointF p = item->mapToScene(QPointF(item->width() * fx, item->height() * fy));
    return shot.pixel(int(p.x() * s), int(p.y() * s)) & 0xffffff;
}
QRgb rgb(const QColor& c) { return c.rgb() & 0xffffff; }

}  // namespace

class PicturesRenderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        engine_.addImportPath("qrc:/qt/qml");
        QImage red(32, 32, QImage::Format_ARGB32);
        red.fill(QColor(255, 0, 0));
        engine_.rootContext()->setContextProperty("redPicture", red);
        engine_.rootContext()->setContextProperty("brokenPicture", QVariant());
        QDir().mkpath(MORVANE_SHOTS_DIR);
    }

    void draws_the_marks_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void draws_the_marks() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        QQmlComponent component(&engine_);
        component.setData(GALLERY, QUrl("qrc:/marks.qml"));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(30);
        const QImage shot = window->grabWindow();
        shot.save(QDir(MORVANE_SHOTS_DIR).filePath(dark ? "marks_dark.png" : "marks_light.png"));
        auto item = [&](const char* name) { return root->findChild<QQuickItem*>(name); };

        // The tile's own hue near its edge (away from the letter).
        QCOMPARE(at(shot, window, item("tile"), 0.1, 0.5), rgb(QColor::fromHslF(144 / 360.0f, 0.45f, 0.36f)));
        // A logo shows the picture; a picture that is not there shows the tile.
        QCOMPARE(at(shot, window, item("logo"), 0.5, 0.5), 0xff0000u);
        QCOMPARE(at(shot, window, item("no-logo"), 0.1, 0.5), rgb(morvane::ui::letter_tile("sudoku", "Sudoku", 48).background));
        QCOMPARE(at(shot, window, item("face"), 0.5, 0.5), 0xff0000u);
        // A round face: the corner shows the page, not the picture.
        QVERIFY(at(shot, window, item("face"), 0.02, 0.02) != 0xff0000u);
        // The monitor is drawn in ink inside the computer mark.
        const QRgb ink = rgb(morvane_kit::ui::Theme::instance()->ink());
        bool inked = false;
        for (int i = 20; i < 80 && !inked; ++i)
            inked = at(shot, window, item("computer"), i / 100.0, 0.3) == ink;
        QVERIFY(inked);
        // The character is drawn, not just the mark's background.
        QVERIFY(at(shot, window, item("wren"), 0.5, 0.5) != rgb(morvane_kit::ui::Theme::instance()->tint()));
        QCOMPARE(item("wordmark")->width(), double(morvane::ui::wordmark_width(40)));
        morvane_kit::ui::Theme::instance()->set_dark(false);
    }

    // Every character in every theme's dress, for people to look at.
    void draws_every_theme() {
        const int side = 96;
        QImage sheet(side * 14, side * 6, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(QColor(0xe2ecf2));
        QPainter painter(&sheet);
        for (int character = 0; character < 3; ++character)
            for (int theme = 0; theme < 14; ++theme)
                for (int mark = 0; mark < 2; ++mark) {
                    QSvgRenderer renderer(morvane::theme_art::bytes(character, theme, mark == 1));
                    QVERIFY(renderer.isValid());
                    renderer.render(&painter, QRectF(theme * side, (character * 2 + mark) * side, side, side));
                }
        painter.end();
        QVERIFY(sheet.save(QDir(MORVANE_SHOTS_DIR).filePath("character_art.png")));
    }

private:
    QQmlEngine engine_;
};

QTEST_MAIN(PicturesRenderTest)
#include "tst_pictures_render.moc"
