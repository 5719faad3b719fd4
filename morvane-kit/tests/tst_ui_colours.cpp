/*
 * Checks the conversion of packed 0xRRGGBB numbers to Hsla and back to a drawable colour, the
 * light and dark palettes, and gradients. The conversion and gradient tests work on plain values
 * and need no set-up. The palette and theme tests each build a Desk and put a settings::Theme in
 * its context's globals: palette(context) reads the appearance from there, and follow() carries it
 * on to the shared Theme instance. That instance outlives a single test, so a test has to set the
 * appearance it starts from.
 */
#include <QTest>

#include "kit_fixture.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/settings/apply.h"
#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/theme.h"

using namespace morvane_kit;
using namespace morvane_kit::ui;

class TestUiColours : public QObject {
    Q_OBJECT
private slots:
    void hsla_data() {
        QTest::addColumn<uint>("rgb");
        QTest::addColumn<float>("h");
        QTest::addColumn<float>("s");
        QTest::addColumn<float>("l");
        QTest::newRow("black") << 0x000000u << 0.0f << 0.0f << 0.0f;
        QTest::newRow("white") << 0xffffffu << 0.0f << 0.0f << 1.0f;
        QTest::newRow("red") << 0xff0000u << 0.0f << 1.0f << 0.5f;
        QTest::newRow("green") << 0x00ff00u << 1.0f / 3 << 1.0f << 0.5f;
        QTest::newRow("blue") << 0x0000ffu << 2.0f / 3 << 1.0f << 0.5f;
        QTest::newRow("grey") << 0x808080u << 0.0f << 0.0f << 128.0f / 255;
        QTest::newRow("yellow takes the red branch") << 0xffff00u << 1.0f / 6 << 1.0f << 0.5f;
        // Red counts as the largest channel, so the hue starts at (0 - 1) / 1 = -1 sixth of a
        // turn; a whole turn of six sixths is added, giving 5/6.
        QTest::newRow("magenta wraps below zero") << 0xff00ffu << 5.0f / 6 << 1.0f << 0.5f;
        QTest::newRow("top byte ignored") << 0xab0000ffu << 2.0f / 3 << 1.0f << 0.5f;
        // Channels 16, 34 and 46: lightness is (46 + 16) / 510 = 0.1215686, saturation 30 / 62 =
        // 0.4838710, and hue (4 + (16 - 34) / 30) / 6 = 0.5666667.
        QTest::newRow("dark light side") << 0x10222eu << 0.5666667f << 0.4838710f << 0.1215686f;
        // In float these gave a saturation just past 1 (0x0101ff) or just short of it.
        QTest::newRow("saturation rounds past one") << 0x0101ffu << 2.0f / 3 << 1.0f << 0.5019608f;
        QTest::newRow("saturation rounds short of one") << 0xfff7e0u << 0.1236559f << 1.0f << 0.9392157f;
        QTest::newRow("light grey") << 0xc0c0c0u << 0.0f << 0.0f << 192.0f / 255;
    }
    void hsla() {
        // Qt warns of, and makes an invalid colour of, an HSL outside its range.
        QTest::failOnWarning(QRegularExpression("QColor"));
        QFETCH(uint, rgb);
        const Hsla c = color(rgb);
        QVERIFY(qAbs(c.h - [&] { QFETCH(float, h); return h; }()) < 1e-5f);
        QFETCH(float, s);
        QFETCH(float, l);
        QVERIFY2(qAbs(c.s - s) < 1e-5f, qPrintable(QString::number(c.s)));
        QVERIFY2(qAbs(c.l - l) < 1e-5f, qPrintable(QString::number(c.l)));
        QCOMPARE(c.a, 1.0f);
        // The drawable colour round-trips to the same RGB.
        QCOMPARE(c.qcolor().rgb() & 0xffffff, rgb & 0xffffff);
    }

    // Over all 16.7 M colours: Qt takes every HSL the conversion gives.
    void every_colour_converts_in_range() {
        // Failures are counted and reported once after the loop, with the first bad colour in hex.
        std::uint32_t out = 0, first = 0;
        for (std::uint32_t rgb = 0; rgb <= 0xffffff; ++rgb) {
            const Hsla c = color(rgb);
            // Written as what must hold, so that a NaN, which fails every comparison, is counted
            // as out of range too.
            if (c.h >= 0 && c.h <= 1 && c.s >= 0 && c.s <= 1 && c.l >= 0 && c.l <= 1) continue;
            if (out++ == 0) first = rgb;
        }
        QVERIFY2(out == 0, qPrintable(QString("%1 colours out of range, the first %2").arg(out).arg(first, 6, 16)));
    }

    void palette_follows_the_theme() {
        kit_fixture::Desk desk;
        auto& context = desk.context;
        QCOMPARE(palette(context).page, 0xf4f1eau);
        QCOMPARE(palette(context).ink, 0x10222eu);
        context.globals().install(settings::Theme{.dark = true});
        QCOMPARE(palette(context).page, 0x02131du);
        QCOMPARE(palette(context).ink, 0xf4f1eau);
        QCOMPARE(palette(context).surface, 0x0a1e2bu);
        QCOMPARE(palette(context).line, 0x1b3446u);
        // Fields keep their order: the twelfth is the deep tint.
        QCOMPARE(palette(true).as_array()[11], 0x0b2231u);
        QCOMPARE(palette(false).as_array()[10], 0xe2ecf2u);
    }

    void theme_follows_the_settings() {
        kit_fixture::Desk desk;
        desk.context.globals().install(settings::Theme{});
        Theme* theme = Theme::instance();
        // Start from the opposite of the installed light setting: only then does the check right
        // after follow() show that it takes over the current value at once, before any later
        // write.
        theme->set_dark(true);
        const auto sub = theme->follow(desk.context);
        QVERIFY(!theme->dark());
        QCOMPARE(theme->page().rgb() & 0xffffff, 0xf4f1eau);
        desk.context.globals().write<settings::Theme>()->dark = true;
        // Polls while events run, so the change may arrive later than the write; the colours are
        // read only after it has.
        QTRY_VERIFY(theme->dark());
        QCOMPARE(theme->page().rgb() & 0xffffff, 0x02131du);
        QCOMPARE(theme->backdrop().alphaF(), 0.6f);
    }

    void gradient_has_two_stops_even_for_one_colour() {
        const Background b = gradient(0x123456, 0x123456);
        QCOMPARE(b.angle, 160.0f);
        QCOMPARE(b.solid, Hsla{});
        QCOMPARE(b.stops[0].position, 0.0f);
        QCOMPARE(b.stops[1].position, 1.0f);
        QCOMPARE(b.stops[0].colour, color(0x123456));
        QCOMPARE(b.stops[1].colour, color(0x123456));
    }
};

QTEST_GUILESS_MAIN(TestUiColours)
#include "tst_ui_colours.moc"
