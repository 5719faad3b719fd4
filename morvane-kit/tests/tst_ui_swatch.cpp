// Board design swatches: the tile, the checker pattern, discs, and their painting on a
// light and a dark page, clipped at the tile's rounded edge.

#include <QDir>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/swatch.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace morvane_kit;

namespace {

// Designs in the way games build them: checkers with discs, and gravity boards.
std::vector<design::Swatch> samples() {
    std::vector<design::Swatch> out;
    const std::uint32_t boards[3][4] = {{0xd9ae6e, 0xb98a4c, 0x3a2a1e, 0x1a120c},
                                        {0x2f8a55, 0x25704a, 0x161c19, 0x0a0d0b},
                                        {0x67717b, 0x4d565f, 0x1c2025, 0x0c0f12}};
    for (const auto& b : boards)
        out.push_back(design::checker(b[0], b[1], b[2])
                          .with(design::disc(0x3a3a3a, b[3], 14, 14, 10))
                          .with(design::disc(0xffffff, b[3], 26, 14, 10))
                          .with(design::disc(0xffffff, b[3], 14, 26, 10))
                          .with(design::disc(0x3a3a3a, b[3], 26, 26, 10)));
    const std::uint32_t gravity[3][5] = {{0x1f5540, 0x163d2e, 0x163d2e, 0xfffaf0, 0x1f1b18},
                                         {0x1f56b8, 0x163f8c, 0xe8eef8, 0xd93b30, 0xf2c230},
                                         {0xc49358, 0x3a2a1e, 0x7d5530, 0xf6ead2, 0x4a2e1b}};
    for (const auto& g : gravity) {
        design::Swatch s = design::tile(g[0], g[1]);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 3; ++r) {
                std::uint32_t fill = g[2];
                if ((c == 1 && r == 2) || (c == 2 && r == 1)) fill = g[3];
                if ((c == 2 && r == 2) || (c == 3 && r == 2)) fill = g[4];
                s = std::move(s).with(design::disc(fill, 0x12397a, 5.0f + 13 * c, 4.0f + 12 * r, 10));
            }
        out.push_back(std::move(s));
    }
    // A disc across the corner, clipped by the tile's rounding.
    out.push_back(design::tile(0xf0eadc, 0x5c6a7a).with(design::disc(0xe2573f, 0x000000, -10, -10, 24)));
    return out;
}

const char* PAGE = R"(
import QtQuick
import Morvane.Kit
Window {
    required property color page
    width: 7 * 76 + 12; height: 68; visible: true; color: page
    Row {
        x: 12; y: 12; spacing: 12
        Repeater { model: 7; SwatchView { objectName: "swatch" + index; width: 64; height: 44 } }
    }
}
)";

}  // namespace

class TestUiSwatch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }

    void checker_pattern() {
        const auto s = design::checker(0x111111, 0x222222, 0x333333);
        QCOMPARE(s.fill, 0x111111u);
        QCOMPARE(s.edge, 0x333333u);
        QCOMPARE(s.squares.size(), 15u);
        // Rows outer, columns inner; light where row + column is even.
        QCOMPARE(s.squares[0], (design::Square{0, 0, 0x111111}));
        QCOMPARE(s.squares[1], (design::Square{12, 0, 0x222222}));
        QCOMPARE(s.squares[5], (design::Square{0, 12, 0x222222}));
        QCOMPARE(s.squares[14], (design::Square{48, 24, 0x111111}));
        QVERIFY(design::tile(1, 2).squares.empty());
    }

    void discs_keep_their_order() {
        const auto base = design::tile(1, 2);
        const auto one = base.with(design::disc(3, 4, 5, 6, 7));
        QVERIFY(base.discs.empty());
        const auto two = one.with(design::disc(8, 9, 1, 2, 3));
        QCOMPARE(two.discs.size(), 2u);
        QCOMPARE(two.discs[0], (design::Disc{3, 4, 5, 6, 7}));
        QCOMPARE(two.discs[1].fill, 8u);
    }

    // Lines are placed like squares, over them and under the discs, clipped by the box.
    void lines_lie_between_squares_and_discs() {
        QImage image(80, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            auto s = design::checker(0xff0000, 0x0000ff, 0x00ff00);
            s.lines.push_back({0, 10, 64, 1, 0x000000});
            s.lines.push_back({24, 0, 1, 44, 0xffffff});
            design::paint(p, QRectF(8, 8, 64, 44), std::move(s).with(design::disc(0xffff00, 0x000000, 20, 6, 10)));
        }
        const auto rgb = [&](int x, int y) { return image.pixel(x, y) & 0xffffff; };
        QCOMPARE(rgb(8 + 2 + 3, 8 + 2 + 10), 0x000000u);   // across a light square
        QCOMPARE(rgb(8 + 2 + 3, 8 + 2 + 11), 0xff0000u);   // 1 px high
        QCOMPARE(rgb(8 + 2 + 24, 8 + 2 + 18), 0xffffffu);  // down, in the later line's colour
        QCOMPARE(rgb(8 + 2 + 25, 8 + 2 + 18), 0x0000ffu);
        QCOMPARE(rgb(8 + 2 + 25, 8 + 2 + 11), 0xffff00u);  // the disc above both
        QCOMPARE(rgb(8 + 63, 8 + 2 + 10), 0x00ff00u);      // the border above the line's end
        QCOMPARE(qAlpha(image.pixel(8 + 64, 8 + 2 + 10)), 0);
    }

    void paints_the_box() {
        QImage image(80, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            design::paint(p, QRectF(8, 8, 64, 44), design::checker(0xff0000, 0x0000ff, 0x00ff00)
                                                        .with(design::disc(0xffff00, 0x000000, -10, -10, 24))
                                                        .with(design::disc(0x00ffff, 0x000000, 30, 20, 10)));
        }
        const auto rgb = [&](int x, int y) { return image.pixel(x, y) & 0xffffff; };
        QCOMPARE(rgb(8 + 32, 8 + 1), 0x00ff00u);        // 2 px border, inside the 64 × 44
        QCOMPARE(rgb(8 + 63, 8 + 22), 0x00ff00u);
        QCOMPARE(qAlpha(image.pixel(8 + 64, 8 + 22)), 0);  // nothing beyond it
        QCOMPARE(rgb(8 + 2 + 18, 8 + 2 + 6), 0x0000ffu); // row 0, column 1: dark
        QCOMPARE(rgb(8 + 2 + 30, 8 + 2 + 6), 0xff0000u); // row 0, column 2: light
        QCOMPARE(rgb(8 + 2 + 6, 8 + 2 + 18), 0x0000ffu); // row 1 starts dark
        QCOMPARE(rgb(8 + 2 + 30, 8 + 2 + 38), 0xff0000u); // below the squares: the light fill
        // The disc over the corner is clipped by the rounding: nothing outside the box.
        QCOMPARE(qAlpha(image.pixel(8, 8)), 0);
        QCOMPARE(qAlpha(image.pixel(4, 4)), 0);
        QCOMPARE(rgb(8 + 5, 8 + 5), 0xffff00u);
        // Discs are placed from inside the border: this one is centred at (37, 27).
        QCOMPARE(rgb(8 + 39, 8 + 27), 0x00ffffu);
        QCOMPARE(rgb(8 + 31, 8 + 27), 0xff0000u);
    }

    void draws_swatches_on_a_page_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void draws_swatches_on_a_page() {
        QFETCH(bool, dark);
        const auto page = ui::palette(dark).page;
        QQmlComponent component(&engine_);
        component.setData(PAGE, QUrl("qrc:/swatches.qml"));
        std::unique_ptr<QObject> root(component.createWithInitialProperties({{"page", QColor::fromRgb(page)}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        const auto list = samples();
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto* view = find_item(window->contentItem(), QString("swatch%1").arg(i));
            QVERIFY(view);
            auto* swatch = qobject_cast<design::SwatchItem*>(view);
            QVERIFY(swatch);
            if (i == 0) {
                // QML may hand a swatch over as a value too.
                view->setProperty("swatch", QVariant::fromValue(list[i]));
                QCOMPARE(swatch->swatch(), list[i]);
            } else {
                swatch->set_swatch(list[i]);
            }
        }
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(30);
        const QImage shot = window->grabWindow();
        QDir().mkpath(MORVANE_SHOTS_DIR);
        shot.save(QDir(MORVANE_SHOTS_DIR).filePath(QString("swatches-%1.png").arg(QTest::currentDataTag())));
        const qreal s = shot.width() / window->width();
        const auto at = [&](double x, double y) { return shot.pixelColor(int(x * s), int(y * s)).rgb() & 0xffffff; };
        QCOMPARE(at(12 + 2 + 6, 12 + 2 + 6), 0xd9ae6eu);          // first square of the wood checker
        QCOMPARE(at(12 + 0.5, 12 + 22), 0x3a2a1eu);               // its frame
        QCOMPARE(at(12 + 2 + 76 * 3 + 5 + 13 + 5, 12 + 2 + 4 + 24 + 5), 0xfffaf0u);  // a light disc, column 1 row 2
        QCOMPARE(at(12 + 76 * 6 + 0.5, 12 + 0.5), page);          // the clipped corner shows the page
    }

private:
    static QQuickItem* find_item(QQuickItem* root, const QString& name) {
        if (root->objectName() == name) return root;
        for (auto* child : root->childItems())
            if (auto* found = find_item(child, name)) return found;
        return nullptr;
    }
    QQmlEngine engine_;
};

QTEST_MAIN(TestUiSwatch)
#include "tst_ui_swatch.moc"
