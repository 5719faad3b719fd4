// The two settings as the settings view offers them, the palettes of the designs and
// the miniature each design shows.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "morvane-kit/ui/swatch.h"
#include "protocols/velthorn/src/settings/settings.h"

using namespace velthorn::settings;

// Checks the setting descriptions as plain data, with no table or window: the order in which
// choices are offered, what a stored value resolves to, and what the miniature paints. Qt Test
// runs the slot ending in `_data` first and then calls the slot of the same name once per row.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void the_settings_as_offered() {
        QCOMPARE(std::size(SETTINGS), std::size_t(2));
        QCOMPARE(SETTINGS[0].kind, ks::Setting::Kind::BoardPictures);
        QCOMPARE(SETTINGS[0].choices, &DESIGN);
        QVERIFY(SETTINGS[0].painter == &preview);
        QCOMPARE(SETTINGS[1].kind, ks::Setting::Kind::Buttons);
        QCOMPARE(SETTINGS[1].choices, &HINTS);
        QCOMPARE(DESIGN.key, std::string_view("board"));
        QCOMPARE(HINTS.key, std::string_view("hints"));
        // The first choice is also where a value that names no choice ends up, as the rows below
        // show, so reordering the choices changes the defaults.
        QCOMPARE(DESIGN.choices.front().key, std::string_view("summer"));
        QCOMPARE(HINTS.choices.front().key, std::string_view("painted"));
    }

    // Each value goes through both lookups, so a design is an unknown placing mode and the other
    // way round: "fit" gives Mode::Fit but summer's moor, "winter" gives its own moor but
    // Mode::Painted.
    void designs_and_modes_by_value_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<quint32>("moor");
        QTest::addColumn<int>("mode");
        QTest::newRow("summer") << "summer" << 0x6f8f45u << int(Mode::Painted);
        QTest::newRow("autumn") << "autumn" << 0xa0823au << int(Mode::Painted);
        QTest::newRow("winter") << "winter" << 0xdde5eau << int(Mode::Painted);
        QTest::newRow("fit") << "fit" << 0x6f8f45u << int(Mode::Fit);
        QTest::newRow("turns") << "turns" << 0x6f8f45u << int(Mode::Turns);
        // Matching respects case, so "Winter" gets summer's 0x6f8f45 and not 0xdde5ea.
        QTest::newRow("other case") << "Winter" << 0x6f8f45u << int(Mode::Painted);
    }
    void designs_and_modes_by_value() {
        QFETCH(QString, value);
        QFETCH(quint32, moor);
        QFETCH(int, mode);
        QCOMPARE(palette_of(value.toStdString())[3], moor);
        QCOMPARE(int(mode_of(value.toStdString())), mode);
    }

    void the_autumn_miniature() {
        QCOMPARE(miniature(1), (Miniature{0x2a2320, 0xa0823a, 0x3d6f8f, 0xf0dcb0, 0x8f3f22}));
        QCOMPARE(miniature(7), miniature(0));  // past the designs: summer
        QImage image(64, 44, QImage::Format_ARGB32);
        // A new QImage has uninitialised pixels, so it is cleared before anything is painted on
        // it.
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            preview(painter, QRectF(0, 0, 64, 44), 1);
        }
        // Placed from the inside of the 2 px border: lake at (6, 6), trail at y 28,
        // lodge at (40, 8).
        QCOMPARE(image.pixel(2 + 15, 2 + 15) & 0xffffff, 0x3d6f8fu);
        // pixel() returns ARGB, and the mask drops the alpha byte so that the plain RGB literals
        // compare equal.
        QCOMPARE(image.pixel(2 + 30, 2 + 30) & 0xffffff, 0xf0dcb0u);
        QCOMPARE(image.pixel(2 + 47, 2 + 14) & 0xffffff, 0x8f3f22u);
        QCOMPARE(image.pixel(2 + 30, 2 + 10) & 0xffffff, 0xa0823au);
        QCOMPARE(image.pixel(32, 0) & 0xffffff, 0x2a2320u);
    }
};

QTEST_MAIN(TestSettings)
#include "tst_velthorn_settings.moc"
