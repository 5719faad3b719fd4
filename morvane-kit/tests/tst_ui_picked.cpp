/*
 * Checks a picker that holds an optional choice among text options, without a window. The two
 * table-driven tests build a fresh Picked over a, b, c, attach their spies before the single call
 * under test, then compare the index and the signal count with the data row. The menu test opens
 * the picker twice, since the second view has to reflect the choice made through the first.
 */
#include <QSignalSpy>
#include <QTest>

#include "kit_fixture.h"
#include "morvane-kit/ui/picked.h"

using namespace morvane_kit::dropdown;

class TestUiPicked : public QObject {
    Q_OBJECT
private slots:
    void pick_data() {
        QTest::addColumn<int>("initial");
        QTest::addColumn<int>("pick");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("events");
        QTest::newRow("same index: nothing") << 1 << 1 << 1 << 0;
        QTest::newRow("another index") << 1 << 2 << 2 << 1;
        QTest::newRow("past the end clears") << 1 << 3 << -1 << 1;
        QTest::newRow("past the end with no choice") << -1 << 7 << -1 << 0;
        QTest::newRow("none clears") << 0 << -1 << -1 << 1;
        QTest::newRow("initial past the end is no choice") << 5 << -1 << -1 << 0;
    }
    void pick() {
        QFETCH(int, initial);
        QFETCH(int, pick);
        kit_fixture::Desk desk;
        // A negative index becomes nullopt first, because -1 converted to size_t would be a huge
        // index; 5 is passed on as it is.
        Picked p({"a", "b", "c"}, initial < 0 ? std::nullopt : std::optional<std::size_t>(initial), desk.context);
        QSignalSpy events(&p, &Picked::pickedChanged);
        p.pickIndex(pick);
        QTEST(p.picked_index(), "expected");
        QTEST(int(events.count()), "events");
    }

    void set_options_data() {
        QTest::addColumn<int>("initial");
        QTest::addColumn<QStringList>("next");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("events");
        // The choice follows the text, not the index: "c" moves from 2 to 0, which is one event,
        // while "b" staying at 1 below is none.
        QTest::newRow("moved to the front") << 2 << QStringList{"c", "a", "b"} << 0 << 1;
        QTest::newRow("gone") << 2 << QStringList{"a", "b"} << -1 << 1;
        QTest::newRow("same place") << 1 << QStringList{"x", "b"} << 1 << 0;
        QTest::newRow("no choice never makes one") << -1 << QStringList{"a"} << -1 << 0;
    }
    void set_options() {
        QFETCH(int, initial);
        QFETCH(QStringList, next);
        kit_fixture::Desk desk;
        Picked p({"a", "b", "c"}, initial < 0 ? std::nullopt : std::optional<std::size_t>(initial), desk.context);
        QSignalSpy events(&p, &Picked::pickedChanged);
        QSignalSpy redraws(&p, &Picked::changed);
        p.set_options(next);
        QTEST(p.picked_index(), "expected");
        QTEST(int(events.count()), "events");
        QTRY_COMPARE(redraws.count(), 1);  // the options changed in every case
        QCOMPARE(p.options(), next);
    }

    void select_menu_marks_and_picks() {
        kit_fixture::Desk desk;
        Picked p({"Short", "Long"}, std::nullopt, desk.context);
        QCOMPARE(p.chosen_text(), QString());
        {
            Dropdown* view = p.open(260);
            QCOMPARE(view->min_width(), 260.0);
            QCOMPARE(view->max_width(), 260.0);
            QCOMPARE(view->highlighted_index(), -1);
            view->choose(1);
        }
        QCOMPARE(p.chosen_text(), QString("Long"));
        Dropdown* again = p.open(100);
        // A width of 100 comes back as 200, while 260 above was kept, so the asked width has a
        // lower bound.
        QCOMPARE(again->min_width(), 200.0);
        QCOMPARE(again->highlighted_index(), 1);  // the chosen row is checked, so lit
        QVERIFY(again->shown()[1].row()->checked_);
        QVERIFY(!again->shown()[0].row()->checked_);
    }
};

QTEST_GUILESS_MAIN(TestUiPicked)
#include "tst_ui_picked.moc"
