#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <QtQml/qqmlextensionplugin.h>

#include "morvane-kit/ui/product_mark.h"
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
    width: 600; height: 150; visible: true; color: Theme.page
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
        AppIcon { objectName: "icon"; size: 48 }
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

// The art as the program draws it: the document rendered into a square picture.
QImage picture(const QByteArray& svg, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    return image;
}

// How far from the middle the farthest pixel lies in which the two pictures differ.
double farthest_change(const QImage& a, const QImage& b) {
    double farthest = 0;
    const double middle = a.width() / 2.0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                farthest = std::max(farthest, std::hypot(x + 0.5 - middle, y + 0.5 - middle));
    return farthest;
}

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
        // The application icon is the kit's product mark: its plate, its peak.
        const QImage& mark = morvane_kit::ui::product_mark();
        for (QPointF f : {QPointF(0.15, 0.15), QPointF(0.5, 0.3)}) {
            const QColor want = mark.pixelColor(int(f.x() * mark.width()), int(f.y() * mark.height()));
            const QColor got = QColor::fromRgb(at(shot, window, item("icon"), f.x(), f.y()));
            QVERIFY2(std::abs(want.red() - got.red()) + std::abs(want.green() - got.green()) +
                             std::abs(want.blue() - got.blue()) < 60,
                     qPrintable(got.name() + " where the mark has " + want.name()));
        }
        morvane_kit::ui::Theme::instance()->set_dark(false);
    }

    // The wordmark draws the product mark's emblem beside the name, and the name as a
    // picture: it must not wait for whatever fonts are installed.
    void the_wordmark_carries_the_product_mark() {
        const auto read = [](const char* path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        const auto emblem = [](const QString& svg) {
            const auto from = svg.indexOf("<!-- emblem");
            const auto to = svg.indexOf("<!-- /emblem -->");
            return from < 0 || to < from ? QString() : svg.mid(from, to - from);
        };
        const QString mark = read(":/qt/qml/Morvane/Kit/art/product-mark.svg");
        const QString wide = read(":/qt/qml/Morvane/assets/pictures/wordmark.svg");
        QVERIFY(!emblem(mark).isEmpty());
        QCOMPARE(emblem(wide), emblem(mark));
        QVERIFY(!wide.contains("<text"));
        QVERIFY(QSvgRenderer(wide.toUtf8()).isValid());
    }

    // Every character in every theme's dress, for people to look at: the marks as a
    // character mark shows them (a circle around art at 0.92 of its size, clipped to
    // the art's own circle), the figures as pictures in their boxes. Nothing a theme
    // adds may fall outside the mark's circle.
    void draws_every_theme() {
        const int side = 96;
        const int art_side = morvane::ui::character_art_size(side);
        QImage sheet(side * 14, side * 6, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(QColor(0xf4f1ea));
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int character = 0; character < 3; ++character) {
            const QImage plain = picture(morvane::theme_art::plain(character, true), morvane::theme_art::MARK_SIZE);
            for (int theme = 0; theme < 14; ++theme) {
                const QImage mark = picture(morvane::theme_art::bytes(character, theme, true), morvane::theme_art::MARK_SIZE);
                const double reach = farthest_change(plain, mark);
                QVERIFY2(reach <= 0.95 * mark.width() / 2,
                         qPrintable(QString("character %1, theme %2: dress %3 px from the middle")
                                        .arg(character).arg(theme).arg(reach)));

                const QRectF cell(theme * side, (character * 2 + 1) * side, side, side);
                QPainterPath ring;
                ring.addEllipse(cell.adjusted(0.5, 0.5, -0.5, -0.5));
                QLinearGradient fill(cell.topLeft(), cell.bottomRight());
                fill.setColorAt(0, QColor(0xe2ecf2));
                fill.setColorAt(1, QColor(0xc9d9e3));
                painter.fillPath(ring, fill);
                painter.setPen(QColor(0xd8d0c0));
                painter.drawPath(ring);
                const QRectF art(cell.center() - QPointF(art_side / 2.0, art_side / 2.0), QSizeF(art_side, art_side));
                QPainterPath clip;
                clip.addRoundedRect(art, art_side / 2.0, art_side / 2.0);
                painter.save();
                painter.setClipPath(clip);
                painter.drawImage(art, mark);
                painter.restore();

                const QImage figure = picture(morvane::theme_art::bytes(character, theme, false), morvane::theme_art::FIGURE_SIZE);
                painter.drawImage(QRectF(theme * side, character * 2 * side, side, side), figure);
            }
        }
        painter.end();
        QVERIFY(sheet.save(QDir(MORVANE_SHOTS_DIR).filePath("character_art.png")));
    }

private:
    QQmlEngine engine_;
};

QTEST_MAIN(PicturesRenderTest)
#include "tst_pictures_render.moc"
