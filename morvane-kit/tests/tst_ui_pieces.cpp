// The small shared pieces drawn offscreen: card, pill and the product mark, in both
// modes, written into shots/ and checked by the colours they show.

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <thread>
#include <utility>
#include <vector>
#include <QtQml/qqmlextensionplugin.h>

#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/pieces.h"
#include "morvane-kit/ui/product_mark.h"
#include "morvane-kit/ui/theme.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using morvane_kit::ui::LogoItem;
using morvane_kit::ui::Pieces;
using morvane_kit::ui::product_mark;
using morvane_kit::ui::Theme;

namespace {

const char* SCENE = R"(
import QtQuick
import Morvane.Kit
Window {
    width: 360; height: 200; visible: true
    color: Theme.page
    Card { objectName: "card"; x: 20; y: 20; width: 150; height: 90 }
    Pill { objectName: "pill"; x: 200; y: 30; label: "Live"; rgb: 0xc23d27 }
    Pill { x: 200; y: 70; label: "Your turn"; rgb: 0x1b7747 }
    Logo { objectName: "logo"; x: 20; y: 130; size: 40 }
    Logo { x: 80; y: 120; size: 64 }
}
)";

bool near(QColor a, QColor b, int tolerance = 6) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// `over` with `colour` laid on it at the colour's own alpha.
QColor blend(QColor over, QColor colour) {
    const double a = colour.alphaF();
    return QColor::fromRgbF(colour.redF() * a + over.redF() * (1 - a), colour.greenF() * a + over.greenF() * (1 - a),
                            colour.blueF() * a + over.blueF() * (1 - a));
}

QString name(QColor c) { return c.name(); }

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(QColor c) {
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

class TestUiPieces : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QDir().mkpath(MORVANE_SHOTS_DIR);
        engine_.addImportPath("qrc:/qt/qml");
    }

    void the_mark_is_built_once_for_every_thread() {
        std::vector<const QImage*> seen(8);
        {
            std::vector<std::jthread> threads;
            for (auto& slot : seen) threads.emplace_back([&slot] { slot = &product_mark(); });
        }
        for (const QImage* image : seen) QCOMPARE(image, seen.front());
        const QImage& mark = product_mark();
        QCOMPARE(mark.size(), QSize(345, 345));
        QVERIFY(!mark.hasAlphaChannel());
        // Drawn, not blank: the middle of the peak is neither the backdrop nor white.
        const QColor middle = mark.pixelColor(172, 150);
        QVERIFY2(!near(middle, QColor("#0a1e2b")) && !near(middle, Qt::white), qPrintable(name(middle)));
    }

    void pieces_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void pieces() {
        QFETCH(bool, dark);
        Theme::instance()->set_dark(dark);
        QQmlComponent component(&engine_);
        component.setData(SCENE, QUrl("qrc:/pieces.qml"));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QImage shot = window->grabWindow();
        QVERIFY(shot.save(QDir(MORVANE_SHOTS_DIR).filePath(dark ? "pieces-dark.png" : "pieces-light.png")));

        const QColor page = Theme::instance()->page();
        // Card: the surface inside, the line colour on its 1-pixel border.
        QCOMPARE(name(shot.pixelColor(95, 65)), name(Theme::instance()->surface()));
        QVERIFY2(near(shot.pixelColor(95, 20), Theme::instance()->line(), 12), qPrintable(name(shot.pixelColor(95, 20))));
        if (dark) QCOMPARE(name(shot.pixelColor(95, 65)), QString("#0a1e2b"));

        // Pill: a faint fill of its colour over the page, the label in full colour; the
        // palette's red in the mode's variant.
        auto* pill = window->findChild<QQuickItem*>("pill");
        QVERIFY(pill && pill->width() > 20 && pill->height() > 10);
        const QColor red = Theme::instance()->red();
        QColor fill = red;
        fill.setAlphaF(0.12);
        const QColor inside = shot.pixelColor(int(pill->x() + 3), int(pill->y() + pill->height() / 2));
        QVERIFY2(near(inside, blend(page, fill)), qPrintable(name(inside) + " vs " + name(blend(page, fill))));
        bool has_text_colour = false;
        for (int x = int(pill->x()); x < int(pill->x() + pill->width()) && !has_text_colour; ++x)
            for (int y = int(pill->y()); y < int(pill->y() + pill->height()); ++y)
                if (near(shot.pixelColor(x, y), red, 30)) has_text_colour = true;
        QVERIFY(has_text_colour);

        // Logo: 40 pixels square, 7.2-pixel corners: the corner pixel shows the page.
        auto* logo = qobject_cast<LogoItem*>(window->findChild<QQuickItem*>("logo"));
        QVERIFY(logo);
        QCOMPARE(logo->width(), 40.0);
        QCOMPARE(logo->height(), 40.0);
        QCOMPARE(logo->radius(), 7.2);
        QVERIFY(near(shot.pixelColor(20, 130), page, 10));
        QVERIFY(!near(shot.pixelColor(40, 150), page, 10));
    }

    // A pill given a light palette colour keeps it in light mode and takes the dark
    // variant in dark mode, where its label stays legible against its own faint fill
    // over the page.
    void pill_labels_stay_legible_data() {
        QTest::addColumn<uint>("rgb");
        const auto light = morvane_kit::ui::LIGHT;
        for (auto [name, rgb] : {std::pair{"muted", light.muted}, {"amber", light.amber}, {"blue", light.blue},
                                 {"red", light.red}, {"green", light.green}})
            QTest::newRow(name) << uint(rgb);
    }
    void pill_labels_stay_legible() {
        QFETCH(uint, rgb);
        const Pieces pieces;
        QCOMPARE(pieces.pill("Live", rgb, false)["textColor"].value<QColor>().rgb(), QColor::fromRgb(rgb).rgb());
        const QVariantMap look = pieces.pill("Live", rgb, true);
        const QColor page = QColor::fromRgb(morvane_kit::ui::DARK.page);
        const double ratio = contrast(look["textColor"].value<QColor>(), blend(page, look["color"].value<QColor>()));
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio, 'f', 2)));
    }

    void the_card_follows_the_mode_while_shown() {
        Theme::instance()->set_dark(false);
        QQmlComponent component(&engine_);
        component.setData(SCENE, QUrl("qrc:/pieces.qml"));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(name(window->grabWindow().pixelColor(95, 65)), QString("#fffdf8"));
        Theme::instance()->set_dark(true);
        QTRY_COMPARE(name(window->grabWindow().pixelColor(95, 65)), QString("#0a1e2b"));
    }

private:
    QQmlEngine engine_;
};

QTEST_MAIN(TestUiPieces)
#include "tst_ui_pieces.moc"
