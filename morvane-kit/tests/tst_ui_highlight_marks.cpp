// Highlight marks: how the guide lights an item, the marks' geometry and colours, the
// drop-over style, and the marks drawn on light and dark squares.

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "morvane-kit/ui/highlight_marks.h"

// Checks the highlight rules from the choice of a state to the pixels it leaves. The first tests
// ask a guide which state an item gets, and the next ones turn a state and a square's size into
// widths, insets and colours. The last loads a QML board of ten squares and reads colours back
// from a grab of its window. The rule tests work on values they build themselves, while the
// drawing test relies on the engine and on the set-up that runs before the tests.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace morvane_kit;
using lit::Lit;

// The test table keeps its cells by meta-type, so Lit has to be one before it can be a column and
// be fetched again.
Q_DECLARE_METATYPE(morvane_kit::lit::Lit)

namespace {

// Index 7 falls in column 2 of row 1: an occupied target on a dark square. The kinds are passed as
// plain numbers, so the list in the delegate must stay in step with the values of Lit. The 51 px
// disc starts 6.5 px inside its 64 px square, which leaves the strip around it free for a ring.
const char* MARKS = R"(
import QtQuick
import Morvane.Kit
Window {
    width: 5 * 64; height: 2 * 64; visible: true; color: "white"
    Repeater {
        model: 10
        Rectangle {
            required property int index
            readonly property int column: index % 5
            readonly property int row: Math.floor(index / 5)
            x: column * 64; y: row * 64; width: 64; height: 64
            color: row === 0 ? "#e7d9b8" : "#1f5540"
            // Plain, held, occupied target, empty target, movable.
            readonly property int kind: [0, 2, 3, 3, 1][column]
            Rectangle { visible: column === 1 || column === 2; anchors.centerIn: parent
                        width: 51; height: 51; radius: 26; color: row === 0 ? "#1f1b18" : "#fffaf0" }
            HighlightMark { objectName: "mark" + index; anchors.fill: parent; lit: parent.kind; occupied: column === 2 }
        }
    }
}
)";

}  // namespace

class TestUiHighlightMarks : public QObject {
    Q_OBJECT
private slots:
    // Both settings must come before the first window: the graphics API can't change once a scene
    // graph is up, and the engine needs the path to find Morvane.Kit.
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }

    void guide_lights_data() {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("own");
        QTest::addColumn<Lit>("expected");
        // held 1; movable 1, 2, 3; targets 3, 4.
        QTest::newRow("held wins over movable") << true << 1 << true << Lit::Held;
        QTest::newRow("target while shown") << true << 4 << false << Lit::Target;
        QTest::newRow("target also movable") << true << 3 << true << Lit::Target;
        // Item 3 is in both lists; hiding the targets doesn't make it fall back to Movable.
        QTest::newRow("target hidden is plain, even when movable") << false << 3 << true << Lit::Plain;
        QTest::newRow("movable") << true << 2 << false << Lit::Movable;
        // Item 7 is in neither list. It dims when it is own and the hints are shown; the next two
        // rows take away one condition each and get Plain.
        QTest::newRow("own but stuck") << true << 7 << true << Lit::Dimmed;
        QTest::newRow("own but stuck, hints off") << false << 7 << true << Lit::Plain;
        QTest::newRow("not own") << true << 7 << false << Lit::Plain;
    }
    void guide_lights() {
        QFETCH(bool, shown);
        QFETCH(int, item);
        QFETCH(bool, own);
        QFETCH(Lit, expected);
        const lit::Guide<int> guide{1, {1, 2, 3}, {3, 4}, shown};
        QCOMPARE(guide.lit(item, own), expected);
    }

    // With no movable items at all, nothing counts as stuck: a1 is own and stays plain in both
    // passes, where item 7 above was dimmed beside a list that had entries.
    void guide_without_movable_dims_nothing() {
        for (bool shown : {false, true}) {
            const lit::Guide<std::string> guide{std::nullopt, {}, {"e4"}, shown};
            QCOMPARE(guide.lit("a1", true), Lit::Plain);
            QCOMPARE(guide.lit("e4", true), shown ? Lit::Target : Lit::Plain);
        }
        const lit::Guide<int> held_target{4, {}, {4}, true};
        QCOMPARE(held_target.lit(4, false), Lit::Held);
    }

    // The width is a sixteenth of the side, kept between 2 and 4. A side of 48 gives 3, 20 would
    // give 1.25 and is raised to 2, and 200 would give 12.5 and is cut to 4.
    void ring_width_data() {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("expected");
        QTest::newRow("small squares") << 20.0 << 2.0;
        QTest::newRow("32") << 32.0 << 2.0;
        QTest::newRow("48") << 48.0 << 3.0;
        QTest::newRow("64") << 64.0 << 4.0;
        QTest::newRow("large squares") << 200.0 << 4.0;
    }
    void ring_width() {
        QFETCH(double, size);
        QFETCH(double, expected);
        QCOMPARE(lit::ring_width(size), expected);
    }

    // Insets centre the mark in the square: (50 - 14) / 2 = 18 for the dot, (50 - 47) / 2 = 1.5
    // for the held ring and (50 - 45) / 2 = 2.5 for the ringed target.
    void marks_of_a_50_px_square() {
        const auto dot = lit::mark(Lit::Target, false, 50);
        QVERIFY(dot);
        QCOMPARE(dot->kind, lit::Mark::Kind::Dot);
        QCOMPARE(dot->diameter, 14.0);
        QCOMPARE(dot->inset, 18.0);
        QCOMPARE(dot->border_width, 2.0);
        QCOMPARE(dot->border, QColor::fromRgbF(1, 1, 1, 0.55f));
        QCOMPARE(dot->fill, QColor::fromRgbF(0, 0, 0, 0.3f));
        QCOMPARE(dot->radius, 9999.0);

        const auto held = lit::mark(Lit::Held, true, 50);
        QCOMPARE(held->kind, lit::Mark::Kind::Ring);
        QCOMPARE(held->diameter, 47.0);
        QCOMPARE(held->inset, 1.5);
        QCOMPARE(held->border_width, 50.0 / 16);
        QCOMPARE(held->border, QColor::fromRgb(0xf0, 0xa1, 0x3a));
        QCOMPARE(held->fill.alpha(), 0);
        // Being occupied changes the shape of a target's mark, but not of a held item's.
        QCOMPARE(*lit::mark(Lit::Held, false, 50), *held);

        const auto ringed = lit::mark(Lit::Target, true, 50);
        QCOMPARE(ringed->kind, lit::Mark::Kind::Ringed);
        QCOMPARE(ringed->diameter, 45.0);
        QCOMPARE(ringed->inset, 2.5);
        QCOMPARE(ringed->border_width, 1.5);
        QCOMPARE(ringed->border, QColor::fromRgbF(1, 1, 1, 0.55f));
        QCOMPARE(ringed->inner_width, 50.0 / 16);
        QCOMPARE(ringed->inner, QColor::fromRgbF(0, 0, 0, 0.3f));
        QCOMPARE(ringed->fill.alpha(), 0);
    }

    void unmarked_kinds() {
        for (Lit l : {Lit::Plain, Lit::Movable, Lit::Dimmed})
            for (bool occupied : {false, true}) QVERIFY(!lit::mark(l, occupied, 64));
        lit::Highlight highlight;
        QCOMPARE(highlight.mark(1, false, 64).kind_name(), QString("none"));
        // A number the board above has no use for gives an empty mark, just as Movable (1) does.
        QCOMPARE(highlight.mark(9, false, 64).kind_name(), QString("none"));
        QCOMPARE(highlight.mark(3, false, 64).kind_name(), QString("dot"));
    }

    void drop_over_replaces_only_the_background() {
        const lit::Style before{QColor(Qt::red), QColor(Qt::blue), 2.0, 0.5};
        const lit::Style after = lit::drop_over(before);
        // The fill is the held ring's amber, f0a13a, at 45 percent, so what lies below still shows
        // through.
        QCOMPARE(*after.background, QColor::fromRgbF(0xf0 / 255.0f, 0xa1 / 255.0f, 0x3a / 255.0f, 0.45f));
        QCOMPARE(after.border, before.border);
        QCOMPARE(after.border_width, before.border_width);
        QCOMPARE(after.opacity, before.opacity);
        // A style with nothing set gains a background too.
        QCOMPARE(*lit::drop_over({}).background, lit::drop_fill());
    }

    void draws_marks_on_light_and_dark_squares() {
        QQmlComponent component(&engine_);
        component.setData(MARKS, QUrl("qrc:/marks.qml"));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(30);
        const QImage shot = window->grabWindow();
        QDir().mkpath(MORVANE_SHOTS_DIR);
        shot.save(QDir(MORVANE_SHOTS_DIR).filePath("highlight-marks.png"));
        const qreal s = shot.width() / window->width();
        const auto at = [&](double x, double y) { return shot.pixelColor(int(x * s), int(y * s)); };
        // Held ring on the second square: amber on its left edge, 4 px wide from 1.9 px in.
        QCOMPARE(at(64 + 3.5, 32).rgb() & 0xffffff, 0xf0a13au);
        // The empty target's dot darkens the square's centre; a plain square stays bare.
        const QColor dot = at(3 * 64 + 32, 32);
        // Black at 30 percent over a lightness of about 207 leaves about 145, so a margin of 30
        // tells a dot from a bare square without fixing the exact shade.
        QVERIFY2(dot.lightness() < QColor("#e7d9b8").lightness() - 30, qPrintable(dot.name()));
        // The mask drops the alpha byte, which rgb() sets to ff for an opaque pixel.
        QCOMPARE(at(32, 32).rgb() & 0xffffff, 0xe7d9b8u);
        QCOMPARE(at(4 * 64 + 32, 64 + 32).rgb() & 0xffffff, 0x1f5540u);  // movable: no mark
    }

private:
    // The component and its root are locals of the test, so the engine they need outlives them.
    QQmlEngine engine_;
};

QTEST_MAIN(TestUiHighlightMarks)
#include "tst_ui_highlight_marks.moc"
