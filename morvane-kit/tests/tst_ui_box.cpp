#include <QDir>
#include <QList>
#include <QPointF>
#include <QProcess>
#include <QSGTexture>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cmath>
#include <utility>

#include "morvane-kit/ui/box_item.h"
#include "morvane-kit/ui/icon_item.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace morvane_kit::ui;

namespace {

const char* BOXES = R"(
import QtQuick
import Morvane.Kit
Window {
    width: 200; height: 200; visible: true; color: "white"
    Box { objectName: "outer"; x: 20; y: 20; width: 160; height: 80; margin: 20
          color: "#ff0000"; radius: 20; borderColor: "#0000ff"; borderWidth: 2
          shadows: [{ colour: "#000000", dx: 0, dy: 0, blur: 0, spread: 6 }] }
    Box { x: 40; y: 120; width: 120; height: 60
          color: "#ffffff"
          shadows: [{ colour: "#00ff00", dx: 0, dy: 0, blur: 0, spread: 8, inset: true }] }
    Icon { objectName: "icon"; x: 0; y: 0; width: 16; height: 16; name: "check"; color: "#ff00ff" }
}
)";

const char* GLOWS = R"(
import QtQuick
import Morvane.Kit
Window {
    width: 200; height: 100; visible: true; color: "#10222e"
    Box { x: 9; y: 9; width: 82; height: 82; margin: 11; color: "#10222e"; shadows: "glow" }
    Box { x: 120; y: 20; width: 60; height: 60; color: "#10222e"; shadows: "glow_inside" }
}
)";

}  // namespace

class TestUiBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }

    void gradient_line_data() {
        QTest::addColumn<double>("angle");
        QTest::addColumn<QLineF>("expected");
        // A 100 by 50 box.
        QTest::newRow("0: bottom to top") << 0.0 << QLineF(50, 50, 50, 0);
        QTest::newRow("90: left to right") << 90.0 << QLineF(0, 25, 100, 25);
        QTest::newRow("180: top to bottom") << 180.0 << QLineF(50, 0, 50, 50);
        QTest::newRow("270: right to left") << 270.0 << QLineF(100, 25, 0, 25);
    }
    void gradient_line() {
        QFETCH(double, angle);
        QFETCH(QLineF, expected);
        const QLineF l = css_gradient_line(angle, 100, 50);
        QVERIFY2(QLineF(l.p1(), expected.p1()).length() < 1e-6, qPrintable(QString("%1,%2").arg(l.x1()).arg(l.y1())));
        QVERIFY(QLineF(l.p2(), expected.p2()).length() < 1e-6);
    }

    void gradient_line_at_160_reaches_the_corners() {
        // The start and end lines pass through the top-left and bottom-right corners.
        const double w = 120, h = 80;
        const QLineF l = css_gradient_line(160, w, h);
        const QPointF d = (l.p2() - l.p1()) / l.length();
        const auto along = [&](QPointF p) { return QPointF::dotProduct(p - l.p1(), d); };
        QVERIFY(qAbs(along({0, 0})) < 1e-6);
        QVERIFY(qAbs(along({w, h}) - l.length()) < 1e-6);
        QVERIFY(l.p1().y() < l.p2().y() && l.p1().x() < l.p2().x());  // from the top, slightly left
    }

    void paints_shadows_border_and_corners() {
        QQmlComponent component(&engine_);
        component.setData(BOXES, QUrl("qrc:/box.qml"));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Asked by the leak check below: a texture made as the boxes make theirs, never freed.
        if (qEnvironmentVariableIsSet("MORVANE_LEAK_ONE_TEXTURE")) {
            QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::red);
            static QSGTexture* leaked = nullptr;
            leaked = window->createTextureFromImage(image);
            leaked = nullptr;
        }
        QTest::qWait(30);
        const QImage shot = window->grabWindow();
        QDir().mkpath(MORVANE_SHOTS_DIR);
        shot.save(QDir(MORVANE_SHOTS_DIR).filePath("box.png"));
        const qreal s = shot.width() / window->width();
        const auto at = [&](double x, double y) { return shot.pixelColor(int(x * s), int(y * s)).rgb() & 0xffffff; };
        // The box is (40,40)-(140,80) inside the item's 20 px margin.
        QCOMPARE(at(90, 60), 0xff0000u);       // fill
        QCOMPARE(at(90, 41), 0x0000ffu);       // border, inside the box
        QCOMPARE(at(90, 36), 0x000000u);       // outer shadow, spread 6
        QCOMPARE(at(90, 30), 0xffffffu);       // beyond the spread
        QCOMPARE(at(37, 60), 0x000000u);       // the shadow on the left
        QVERIFY(at(41, 41) != 0xff0000u);      // the rounded corner is not filled
        QCOMPARE(at(90, 123), 0x00ff00u);      // inset shadow inside the edge
        QCOMPARE(at(90, 150), 0xffffffu);      // inside the inset
        QCOMPARE(at(30, 150), 0xffffffu);      // nothing outside an inset box
        // Tinted icon: some pixel carries the colour.
        bool tinted = false;
        for (int y = 0; y < int(16 * s) && !tinted; ++y)
            for (int x = 0; x < int(16 * s) && !tinted; ++x)
                tinted = (shot.pixel(x, y) & 0xffffff) == 0xff00ff;
        QVERIFY(tinted);
    }

    // The leak checker tells a texture of the program's own that is never freed from
    // the ones Qt's picture cache keeps: this program run again, leaking one.
    void a_leaked_texture_is_reported() {
#if !defined(__SANITIZE_ADDRESS__)
        QSKIP("the leak checker runs in sanitized builds");
#else
        QProcess again;
        again.setProcessChannelMode(QProcess::MergedChannels);
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("MORVANE_LEAK_ONE_TEXTURE", "1");
        again.setProcessEnvironment(env);
        again.start(QCoreApplication::applicationFilePath(), {"paints_shadows_border_and_corners"});
        QVERIFY(again.waitForFinished(240000));
        const QString out = QString::fromUtf8(again.readAll());
        QVERIFY2(out.contains("LeakSanitizer: detected memory leaks") && out.contains("QSGTexture"),
                 qPrintable(out.right(4000)));
        QVERIFY(again.exitStatus() != QProcess::NormalExit || again.exitCode() != 0);
#endif
    }

    // A box drawn from its shared, stretched picture looks as the same box painted
    // whole at its own size: no seam where the middle stretches, no corner cut.
    void stretched_box_matches_a_whole_painting_data() {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QSize>("size");
        QTest::newRow("card with border") << "color: '#fafafa'; radius: 8; borderWidth: 1; borderColor: '#d0d0d0'"
                                          << QSize(420, 96);
        QTest::newRow("small shadow") << "color: '#ffffff'; radius: 6; margin: 8; shadows: 'small'" << QSize(300, 70);
        QTest::newRow("large shadow, offset") << "color: '#ffffff'; radius: 12; margin: 30; shadows: 'large'"
                                              << QSize(340, 180);
        QTest::newRow("pill") << "color: '#ffe0b0'; radius: 9999; borderWidth: 1; borderColor: '#c08000'"
                              << QSize(260, 28);
        QTest::newRow("glow") << "color: '#10222e'; margin: 11; radius: 10; shadows: 'glow'" << QSize(240, 120);
        QTest::newRow("inset") << "color: '#ffffff'; radius: 4; shadows: [{ colour: '#00aa00', blur: 6, spread: 3, "
                                  "dy: 2, inset: true }]"
                               << QSize(300, 90);
        QTest::newRow("too small to stretch") << "color: '#ff0000'; radius: 20; shadows: 'medium'; margin: 10"
                                              << QSize(50, 50);
        QTest::newRow("gradient") << "gradient: true; gradientAngle: 160; gradientStart: '#ff0000'; "
                                     "gradientEnd: '#0000ff'; radius: 10"
                                  << QSize(300, 100);
    }
    void stretched_box_matches_a_whole_painting() {
        QFETCH(QString, look);
        QFETCH(QSize, size);
        QQmlComponent component(&engine_);
        component.setData(QString("import QtQuick\nimport Morvane.Kit\nWindow { width: 400; height: 200; visible: true; "
                                  "color: 'white'\n Box { objectName: 'box'; x: 10; y: 10; width: %1; height: %2; %3 } }")
                              .arg(size.width())
                              .arg(size.height())
                              .arg(look)
                              .toUtf8(),
                          QUrl("qrc:/stretch.qml"));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        window->resize(size.width() + 20, size.height() + 20);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* box = root->findChild<BoxItem*>("box");
        QVERIFY(box);
        QTRY_COMPARE(window->grabWindow().size(), QSize(size.width() + 20, size.height() + 20));
        const QImage shot = window->grabWindow().convertToFormat(QImage::Format_RGB32);

        QImage whole(shot.size(), QImage::Format_RGB32);
        whole.fill(Qt::white);
        {
            // Painted whole into an image of the item's size, as the item's bounds clip.
            QImage item(size, QImage::Format_ARGB32_Premultiplied);
            item.fill(Qt::transparent);
            QPainter into(&item);
            paint_box(into, box->look(), QSizeF(size), 1.0);
            into.end();
            QPainter(&whole).drawImage(10, 10, item);
        }
        int worst = 0, worst_x = 0, worst_y = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb a = shot.pixel(x, y), b = whole.pixel(x, y);
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
                if (d > worst) worst = d, worst_x = x, worst_y = y;
            }
        QVERIFY2(worst <= 2, qPrintable(QString("off by %1 at %2,%3").arg(worst).arg(worst_x).arg(worst_y)));
    }

    // A box that grows past its corners gains patches; each is drawn where the box is,
    // with the software renderer too (it placed the added ones at the window's corner).
    void a_box_that_grows_draws_every_patch_in_place() {
        QQmlComponent component(&engine_);
        component.setData(R"(
import QtQuick
import Morvane.Kit
Window {
    width: 300; height: 240; visible: true; color: "white"
    Item {
        x: 100; y: 90
        Box { objectName: "box"; width: 160; height: 20; color: "#ff0000"; radius: 8
              borderWidth: 2; borderColor: "#0000ff" }
    }
}
)",
                          QUrl("qrc:/grow.qml"));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* box = root->findChild<BoxItem*>("box");
        QVERIFY(box);
        window->grabWindow();
        box->setHeight(120);
        const QImage shot = window->grabWindow().convertToFormat(QImage::Format_RGB32);
        // Nothing of the box outside its bounds, and its middle filled.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const bool inside = x >= 100 && x < 260 && y >= 90 && y < 210;
                if (!inside) QVERIFY2(shot.pixel(x, y) == qRgb(255, 255, 255), qPrintable(QString("drawn at %1,%2").arg(x).arg(y)));
            }
        QCOMPARE(shot.pixel(180, 150), qRgb(255, 0, 0));
        QCOMPARE(shot.pixel(180, 205), qRgb(255, 0, 0));
    }

    // Round boxes of one look (they share one picture) are whole discs at any
    // fractional size and place, plain or in a gradient (never stretched): no side is
    // cut flat. A ring of them, as Runnelby lays its pools.
    void round_boxes_are_whole_discs_data() {
        QTest::addColumn<double>("size");
        QTest::addColumn<QList<QPointF>>("places");
        QTest::addColumn<bool>("gradient");
        // Where Runnelby's table put its pools in a window of 1120 by 800, less 200 down.
        const QList<QPointF> pools{{87.723, 72.067},  {47.056, 142.503},  {61.180, 222.600},
                                   {123.484, 274.879}, {204.816, 274.879}, {267.120, 222.600},
                                   {281.244, 142.503}, {240.577, 72.067}, {164.150, 44.250}};
        QTest::newRow("Runnelby's pools") << 69.7 << pools << true;
        for (const double size : {68.3, 69.9, 70.5, 41.65, 57.8})
            for (const bool gradient : {true, false}) {
                // Nine round a centre, as the pools go, at the fractions that gives.
                QList<QPointF> ring;
                for (int i = 0; i < 9; ++i) {
                    const double theta = i * 2 * M_PI / 9 - M_PI / 2;
                    ring << QPointF(200 + 1.7 * size * std::cos(theta) - size / 2 + 0.3,
                                    190 + 1.7 * size * std::sin(theta) - size / 2 + 0.15);
                }
                QTest::addRow("%.2f%s", size, gradient ? " gradient" : "") << size << ring << gradient;
            }
    }
    void round_boxes_are_whole_discs() {
        QFETCH(double, size);
        QFETCH(QList<QPointF>, places);
        QFETCH(bool, gradient);
        QQmlComponent component(&engine_);
        const QString look = gradient ? "gradient: true; gradientAngle: 160; gradientStart: '#0000a0'; gradientEnd: '#0000ff'"
                                      : "color: '#0000ff'";
        QString boxes;
        for (const QPointF at : places)
            boxes += QString("Box { x: %1; y: %2; width: %3; height: %3; radius: 9999; borderWidth: 2; "
                             "borderColor: '#000080'; %4 }\n")
                         .arg(at.x(), 0, 'f', 3)
                         .arg(at.y(), 0, 'f', 3)
                         .arg(size)
                         .arg(look);
        component.setData(("import QtQuick\nimport Morvane.Kit\nWindow { width: 400; height: 400; visible: true; "
                           "color: 'white'\n" + boxes + "}")
                              .toUtf8(),
                          QUrl("qrc:/discs.qml"));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QImage shot = window->grabWindow().convertToFormat(QImage::Format_RGB32);
        if (QTest::currentDataTag() == QByteArray("Runnelby's pools")) {
            QDir().mkpath(MORVANE_SHOTS_DIR);
            shot.save(QDir(MORVANE_SHOTS_DIR).filePath("box-discs.png"));
        }
        // How much of a pixel a disc covers, 0 to 1, by how far it is from white.
        const auto ink = [&](int x, int y) { return (255 - qRed(shot.pixel(x, y))) / 255.0; };
        const double r = size / 2;
        for (const QPointF at : places) {
            const double cx = at.x() + r, cy = at.y() + r;
            const QString disc = QString("the disc at %1,%2: ").arg(at.x()).arg(at.y());
            // How much of a line of pixels through the disc it covers, and the circle's
            // chord there.
            const auto across = [&](bool vertical, double offset) {
                const int line = int(std::floor((vertical ? cx : cy) + offset));
                const double d = line + 0.5 - (vertical ? cx : cy);
                double covered = 0;
                for (int k = -int(r) - 3; k <= int(r) + 3; ++k)
                    covered += vertical ? ink(line, int(std::floor(cy)) + k) : ink(int(std::floor(cx)) + k, line);
                return std::pair{covered, 2 * std::sqrt(r * r - d * d)};
            };
            // Across its middle, level and upright, it is as wide as the circle: the
            // painter may set the picture a part of a pixel off its place, but a side
            // cut flat loses the part of a pixel its edge covers. Halfway between the
            // middle and each side, as wide as the chord there.
            for (const auto& [vertical, offset] : {std::pair{false, 0.0}, std::pair{true, 0.0}, std::pair{false, -r / 2},
                                                   std::pair{false, r / 2}, std::pair{true, -r / 2}, std::pair{true, r / 2}}) {
                const auto [covered, chord] = across(vertical, offset);
                QVERIFY2(qAbs(covered - chord) < (offset == 0 ? 0.45 : 1.5),
                         qPrintable(disc + QString("the %1 line %2 px from the middle covers %3 of %4")
                                               .arg(vertical ? "upright" : "level")
                                               .arg(offset, 0, 'f', 1)
                                               .arg(covered, 0, 'f', 2)
                                               .arg(chord, 0, 'f', 2)));
            }
        }
    }

    // Boxes of one look share one picture whatever their sizes (once they are large
    // enough to hold their corners), and it goes with the last box that draws it.
    void boxes_of_one_look_share_a_texture() {
        QQmlComponent component(&engine_);
        component.setData(R"(
import QtQuick
import Morvane.Kit
Window {
    width: 600; height: 600; visible: true; color: "white"
    property bool shown: true
    Column {
        Repeater {
            model: shown ? 40 : 0
            Box { width: 300 + 7 * index; height: 60 + index % 5; color: "#fafafa"; radius: 8
                  borderWidth: 1; borderColor: "#d0d0d0"; margin: 6; shadows: "small" }
        }
    }
}
)",
                          QUrl("qrc:/share.qml"));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->grabWindow();
        QCOMPARE(BoxItem::textures_in(window), 1);
        root->setProperty("shown", false);
        window->grabWindow();
        QTRY_COMPARE(BoxItem::textures_in(window), 0);
    }

    void blur_spreads_but_keeps_mass() {
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        for (int y = 17; y < 23; ++y)
            for (int x = 17; x < 23; ++x) image.setPixel(x, y, qRgba(255, 255, 255, 255));
        blur_image(image, 3);
        QVERIFY(qAlpha(image.pixel(17, 17)) < 255);
        QVERIFY2(qAlpha(image.pixel(20, 20)) > 80, qPrintable(QString::number(qAlpha(image.pixel(20, 20)))));  // about 0.46 of full for a Gaussian
        QVERIFY(qAlpha(image.pixel(20, 27)) > 0);  // five pixels beyond the block
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }

    void glow_presets() {
        QQmlComponent component(&engine_);
        component.setData(GLOWS, QUrl("qrc:/glow.qml"));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QImage shot = window->grabWindow();
        QDir().mkpath(MORVANE_SHOTS_DIR);
        shot.save(QDir(MORVANE_SHOTS_DIR).filePath("box-glows.png"));
        // The outer box spans 20..80: a white rim right outside, amber beyond it.
        const QColor rim = shot.pixelColor(50, 18);
        QVERIFY2(rim.red() > 200 && rim.green() > 200 && rim.blue() > 200, qPrintable(rim.name()));
        const QColor halo = shot.pixelColor(50, 15);
        QVERIFY2(halo.red() > halo.blue() + 40 && halo.green() > halo.blue(), qPrintable(halo.name()));
        // The inner glow: the amber, which lies on top, lights the white rim just
        // inside the edge at 20; amber alone a little further in.
        const QColor inner_rim = shot.pixelColor(150, 20);
        QVERIFY2(inner_rim.red() > 220 && inner_rim.green() > 170 && inner_rim.blue() > 90, qPrintable(inner_rim.name()));
        const QColor inner = shot.pixelColor(150, 23);
        QVERIFY2(inner.red() > inner.blue() + 40, qPrintable(inner.name()));
        const QColor middle = shot.pixelColor(150, 50);
        QCOMPARE(middle.name(), QString("#10222e"));
    }

    void presets() {
        const auto small = small_shadow();
        QCOMPARE(small.size(), 2u);
        QCOMPARE(small[0].blur, 3.0f);
        QCOMPARE(small[1].spread, -1.0f);
        QVERIFY(qAbs(small[0].colour.alphaF() - 0.1f) < 0.001f);
        QVERIFY(!IconItem::svg("search", Qt::red).isEmpty());
        QVERIFY(IconItem::svg("search", Qt::red).contains("#ff0000"));
        QVERIFY(IconItem::svg("no-such-icon", Qt::red).isEmpty());
    }

private:
    QQmlEngine engine_;
};

QTEST_MAIN(TestUiBox)
#include "tst_ui_box.moc"
