/*
 * Checks two pure functions behind a seat's hover card, one that splits its text into lines and
 * one that places the card within the window, using tables of inputs and expected results.
 */
#include <QtTest>

#include "morvane/seats/seat_hover.h"

using namespace morvane::seats;

class SeatsHoverTest : public QObject {
    Q_OBJECT
private slots:
    void a_text_is_split_into_lines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("three lines") << "a\nb\nc" << QStringList{"a", "b", "c"};
        QTest::newRow("a final line feed adds nothing") << "a\nb\n" << QStringList{"a", "b"};
        QTest::newRow("carriage returns before line feeds") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("an empty line inside stays") << "a\n\nb" << QStringList{"a", "", "b"};
        QTest::newRow("a lone carriage return stays") << "a\rb" << QStringList{"a\rb"};
        QTest::newRow("empty") << "" << QStringList{};
        // A line feed ends a line rather than separating two, so a lone one gives one empty line
        // while empty text gives none.
        QTest::newRow("only a line feed") << "\n" << QStringList{""};
    }
    void a_text_is_split_into_lines() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(hover_lines(text), lines);
    }

    void the_card_stays_inside_the_window_data() {
        QTest::addColumn<QRectF>("bounds");
        QTest::addColumn<QPointF>("at");
        // A 340 x 80 card in an 800 x 600 window.
        QTest::newRow("room enough: under the element, 4 px down") << QRectF(100, 100, 200, 30) << QPointF(100, 134);
        // The card needs 340 px plus an 8 px margin, so x stops at 800 - 340 - 8 = 452.
        QTest::newRow("near the right edge") << QRectF(700, 100, 90, 30) << QPointF(452, 134);
        // Below the element would be 560 + 30 + 4 = 594, so y is held at 600 - 80 - 8 = 512.
        QTest::newRow("near the bottom edge") << QRectF(100, 560, 200, 30) << QPointF(100, 512);
        QTest::newRow("past the top left corner") << QRectF(-50, -90, 40, 30) << QPointF(8, 8);
        QTest::newRow("exactly at the margin") << QRectF(452, 100, 10, 412) << QPointF(452, 512);
    }
    void the_card_stays_inside_the_window() {
        QFETCH(QRectF, bounds);
        QFETCH(QPointF, at);
        QCOMPARE(hover_place(bounds, QSizeF(340, 80), QSizeF(800, 600)), at);
    }

    void a_window_narrower_than_the_card_keeps_its_left_edge() {
        // The right limit would be 300 - 340 - 8 = -48, below the left margin; the margin of 8
        // wins, and likewise for y.
        QCOMPARE(hover_place(QRectF(100, 10, 50, 20), QSizeF(340, 80), QSizeF(300, 60)), QPointF(8, 8));
    }
};

QTEST_MAIN(SeatsHoverTest)
#include "tst_seats_hover.moc"
