/*
 * Drives a Dropdown without a window, through the calls a view would make for keys, pointer and
 * search text, and reads back what is lit, shown and dismissed. A menu written as strings goes
 * through parse, whose rows report into a log; the Dropdown takes that menu with a context and the
 * width of its trigger, and lit reduces its state to one label that tables can compare. The rows
 * hold the log by reference, so it is declared before the Dropdown and outlives it. Some effects
 * arrive only in a later turn of the event loop, so the tests that depend on them process events
 * or retry.
 */
#include <QSignalSpy>
#include <QTest>

#include "kit_fixture.h"
#include "morvane-kit/ui/dropdown.h"

using namespace morvane_kit::dropdown;
using morvane_kit::ui::KeyStroke;

namespace {

// Entries written as in the menu tests: "-" separator, "#T" heading, a trailing "!"
// disabled, "*" checked, ">" a submenu of Red, Green and Blue. Every row logs its
// choice and its highlight changes into the log.
Menu parse(const QStringList& lines, QStringList& log) {
    Menu m;
    for (QString s : lines) {
        if (s == "-") { m.entries.push_back(Entry{Separator{}}); continue; }
        if (s.startsWith('#')) { m = std::move(m).heading(s.mid(1)); continue; }
        bool disabled = false, checked = false, sub = false;
        // Marks are peeled off the end in whatever order they stand, until the last character is
        // none of them. What remains is the label, so a label can't itself end in a mark.
        while (s.endsWith('!') || s.endsWith('*') || s.endsWith('>')) {
            if (s.endsWith('!')) disabled = true;
            else if (s.endsWith('*')) checked = true;
            else sub = true;
            s.chop(1);
        }
        // The callbacks copy s after the marks are gone, so the log shows bare labels. Only the
        // loss of the highlight is logged, not its gain.
        Row r = Row(s).disabled(disabled).checked(checked)
            .on_choose([&log, s](morvane_kit::Context&) { log << "chose " + s; })
            .on_light([&log, s](bool on, morvane_kit::Context&) { if (!on) log << "unlit " + s; });
        if (sub) r = std::move(r).submenu(Menu{}.rows({Row("Red"), Row("Green"), Row("Blue")}));
        m = std::move(m).row(std::move(r));
    }
    return m;
}

// Named keys carry no text, which sets them apart from typed characters. Those keep what was typed
// as text and get a lower-case name: "B" becomes name "b", text "B".
KeyStroke stroke(const QString& k) {
    static const QStringList named{"up", "down", "left", "right", "enter", "escape", "tab", "space"};
    if (named.contains(k)) return {.name = k};
    if (k == "S-tab") return {.name = "tab", .shift = true};
    return {.name = k.toLower(), .text = k};
}

// "-" means nothing is lit. "?" would mean the highlight stands on a heading or separator, and as
// no table expects it, that fails the comparison.
QString lit(const Dropdown& d) {
    const auto h = d.highlighted();
    if (!h) return "-";
    const Row* r = d.shown()[*h].row();
    return r ? r->label : "?";
}

QStringList numbered(int n) {
    QStringList out;
    for (int i = 1; i <= n; ++i) out << QString("Item %1").arg(i);
    return out;
}

}  // namespace

class TestUiDropdown : public QObject {
    Q_OBJECT
private slots:
    // Keys run one by one, each followed by an event-loop turn so queued search
    // changes land; "type:xy" edits the search field as a user would.
    void keys_data() {
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("highlights");  // after opening, then after each key
        QTest::addColumn<int>("dismissed");

        const QStringList plain{"#Fruit", "Apple", "banana", "Berry!", "-", "Cherry"};
        // Four steps for three usable rows: the heading, the disabled Berry and the separator are
        // passed over, and the fourth step wraps to Apple.
        QTest::newRow("down from nothing, wraps")
            << plain << QStringList{"down", "down", "down", "down"}
            << QStringList{"-", "Apple", "banana", "Cherry", "Apple"} << 0;
        QTest::newRow("up from nothing goes to the last")
            << plain << QStringList{"up", "up"} << QStringList{"-", "Cherry", "banana"} << 0;
        // The second "b" stays on banana because Berry is disabled, and "z" takes the highlight
        // away instead of leaving it on Cherry.
        QTest::newRow("letters cycle, skip disabled, clear on no match")
            << plain << QStringList{"b", "b", "c", "z"} << QStringList{"-", "banana", "banana", "Cherry", "-"} << 0;
        QTest::newRow("checked row opens lit, then down")
            << QStringList{"a", "b*", "c"} << QStringList{"down", "down"} << QStringList{"b", "c", "a"} << 0;
        QTest::newRow("tab dismisses, shift too")
            << plain << QStringList{"down", "S-tab"} << QStringList{"-", "Apple", "-"} << 1;
        QTest::newRow("escape at top dismisses")
            << plain << QStringList{"escape"} << QStringList{"-", "-"} << 1;
        // Entering the submenu lights Red, not the back row above it. Leaving it lights the row it
        // was opened from.
        QTest::newRow("right opens submenu, left returns")
            << QStringList{"a", "Colour>"} << QStringList{"down", "down", "right", "down", "left"}
            << QStringList{"-", "a", "Colour", "Red", "Green", "Colour"} << 0;
        // Only the second escape dismisses, hence a count of 1: the first one closes just the
        // submenu.
        QTest::newRow("escape in a submenu goes back")
            << QStringList{"Colour>"} << QStringList{"down", "right", "escape", "escape"}
            << QStringList{"-", "Colour", "Red", "Colour", "-"} << 1;
        // The last two "Colour" are different rows: going up from Red reaches the back row, which
        // bears the submenu's title, and enter then returns to the Colour row of the top menu.
        QTest::newRow("enter on the back row goes back")
            << QStringList{"x", "Colour>"} << QStringList{"up", "right", "up", "enter"}
            << QStringList{"-", "Colour", "Red", "Colour", "Colour"} << 0;

        const QStringList many = numbered(11);
        QTest::newRow("eleven rows get a search field; letters go there")
            << many << QStringList{"i", "down"} << QStringList{"-", "-", "Item 1"} << 0;
        // "1" is found in Item 1, Item 10 and Item 11. The first is lit at once, so two steps down
        // reach Item 11.
        QTest::newRow("typing filters and lights the first match")
            << many << QStringList{"type:1", "down", "down"}
            << QStringList{"-", "Item 1", "Item 10", "Item 11"} << 0;
        // The first escape only empties the search text, which brings the rows back and lights
        // Item 1; the next one finds it empty and dismisses.
        QTest::newRow("no match: arrows light nothing; escape empties, escape dismisses")
            << many << QStringList{"type:zz", "down", "escape", "escape"}
            << QStringList{"-", "-", "-", "Item 1", "-"} << 1;
        // Colour and ten items make eleven rows, enough for a search field. None of the submenu's
        // rows is checked, so its back row is lit, where a menu without search would light Red.
        // The three "Colour" are thus the opening row, the back row and the opening row again.
        QTest::newRow("search menus: submenu lights its first checked row, else back")
            << QStringList{"#S", "Colour>"} + numbered(10) << QStringList{"down", "right", "left"}
            << QStringList{"-", "Colour", "Colour", "Colour"} << 0;
    }
    void keys() {
        QFETCH(QStringList, menu);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, highlights);
        QFETCH(int, dismissed);
        kit_fixture::Desk desk;
        QStringList log;
        Dropdown d(parse(menu, log), desk.context, 0);
        QSignalSpy dismisses(&d, &Dropdown::dismissed);
        // Starts with the state before any key, so highlights needs one entry more than keys.
        QStringList seen{lit(d)};
        for (const auto& k : keys) {
            // searchEdited takes the whole text of the field, not just the new characters, so
            // these are appended to what is already there.
            if (k.startsWith("type:")) d.searchEdited(d.search_text() + k.mid(5));
            else d.key(stroke(k));
            QCoreApplication::processEvents();
            seen << lit(d);
        }
        QCOMPARE(seen, highlights);
        QCOMPARE(dismisses.count(), dismissed);
    }

    // Stopped is what key() returns. Enter is stopped even with nothing lit, while left at the top
    // level, right without a submenu and letters are let through.
    void which_keys_are_stopped_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("down") << "down" << true;
        QTest::newRow("enter with nothing lit") << "enter" << true;
        QTest::newRow("left at the top") << "left" << false;
        QTest::newRow("right on a plain row") << "right" << false;
        QTest::newRow("a letter") << "a" << false;
    }
    void which_keys_are_stopped() {
        QFETCH(QString, key);
        QFETCH(bool, stopped);
        kit_fixture::Desk desk;
        QStringList log;
        Dropdown d(parse({"a", "b"}, log), desk.context, 0);
        QCOMPARE(d.key(stroke(key)), stopped);
    }

    void choosing_unlights_then_acts_before_dismissal() {
        kit_fixture::Desk desk;
        QStringList log;
        Dropdown d(parse({"a", "b", "c!"}, log), desk.context, 0);
        // Goes into the same log as the row callbacks, so a single comparison settles the order of
        // all of them.
        connect(&d, &Dropdown::dismissed, this, [&] { log << "dismissed"; });
        d.key(stroke("down"));
        d.key(stroke("down"));
        d.choose(2);  // disabled: nothing at all
        d.key(stroke("enter"));
        // The row loses its highlight before its action runs, and the dismissal comes last. "unlit
        // a" stems from the second step down.
        QTRY_COMPARE(log, (QStringList{"unlit a", "unlit b", "chose b", "dismissed"}));
    }

    void pointer() {
        kit_fixture::Desk desk;
        QStringList log;
        Dropdown d(parse({"#H", "a", "b!", "Colour>"}, log), desk.context, 0);
        // Indices count every entry, so 0 is the heading and 2 the disabled row. Neither takes the
        // highlight.
        d.hover(0);
        d.hover(2);
        QCOMPARE(lit(d), QString("-"));
        d.hover(1);
        QCOMPARE(lit(d), QString("a"));
        d.choose(3);  // a click on a submenu row opens it
        QCOMPARE(d.depth(), 1);
        QCOMPARE(lit(d), QString("Red"));
        // Inside a submenu entry 0 is the back row. It is read before choose(0) leaves this level.
        const Row& back = *d.shown()[0].row();
        QVERIFY(back.back);
        QCOMPARE(back.label, QString("Colour"));
        QCOMPARE(d.rows()->get(0)["leadingIcon"].toString(), QString("chevron-left"));
        d.choose(0);
        QCOMPARE(d.depth(), 0);
        QSignalSpy dismisses(&d, &Dropdown::dismissed);
        d.pressedOutside();
        QTRY_COMPARE(dismisses.count(), 1);
        QCOMPARE(lit(d), QString("-"));
    }

    // The trigger's width raises the minimum, but only between 200 and 340: 120 gives 200 and 500
    // gives 340. With the same width asked for, minimum and maximum both follow the trigger, past
    // 340 if need be but not below 200.
    void search_field_and_widths_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<bool>("sameWidth");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("anchor");
        QTest::addColumn<bool>("search");
        QTest::addColumn<double>("minWidth");
        QTest::addColumn<double>("maxWidth");
        QTest::newRow("ten rows, context menu") << 10 << false << false << 0.0f << 0.0f << false << 200.0 << 340.0;
        QTest::newRow("eleven rows") << 11 << false << false << 0.0f << 120.0f << true << 200.0 << 340.0;
        QTest::newRow("prompt on one row, moves menu") << 1 << true << false << 300.0f << 300.0f << true << 300.0 << 340.0;
        QTest::newRow("wide trigger capped") << 2 << false << false << 0.0f << 500.0f << false << 340.0 << 340.0;
        QTest::newRow("same width") << 2 << false << true << 0.0f << 500.0f << false << 500.0 << 500.0;
        QTest::newRow("same width at least 200") << 2 << false << true << 0.0f << 80.0f << false << 200.0 << 200.0;
    }
    void search_field_and_widths() {
        QFETCH(int, rows);
        QFETCH(bool, prompt);
        QFETCH(bool, sameWidth);
        QFETCH(float, width);
        QFETCH(float, anchor);
        kit_fixture::Desk desk;
        QStringList log;
        // The heading and the separator come on top of the rows to show that they don't count
        // towards the search field: ten rows make twelve entries here and still get none.
        Menu m = parse(numbered(rows), log).heading("H").separator().width(width).same_width(sameWidth);
        if (prompt) m = std::move(m).search("Find a move");
        Dropdown d(std::move(m), desk.context, anchor);
        QTEST(d.has_search(), "search");
        QTEST(d.min_width(), "minWidth");
        QTEST(d.max_width(), "maxWidth");
        if (d.has_search()) QCOMPARE(d.placeholder(), prompt ? QString("Find a move") : QString("Search"));
    }

    void no_match_and_height_limit() {
        kit_fixture::Desk desk;
        QStringList log;
        Dropdown d(parse(numbered(20), log), desk.context, 0);
        QCOMPARE(d.heightLimit(1000), 376.0);  // at most 400, then cut through a row
        QCOMPARE(d.heightLimit(300), 284.0);   // viewport minus 16; 238 of the seventh row shows 2 px
        d.searchEdited("nothing like it");
        QVERIFY(d.no_match());
        QCOMPARE(d.no_match_text(), QString("Nothing matches"));
        QCOMPARE(d.rows()->count(), 0);
    }

    void rows_update_in_place_while_filtering() {
        kit_fixture::Desk desk;
        QStringList log;
        Dropdown d(parse(numbered(12), log), desk.context, 0);
        QSignalSpy resets(d.rows(), &QAbstractItemModel::modelReset);
        // The key of the first row is kept to show that the same row is still there after
        // filtering and not a new one with the same label.
        const QString first = d.rows()->items()[0].key;
        d.searchEdited("item 1");
        d.searchEdited("");
        // A reset would make a view drop its delegates and build them anew. Narrowing to Items 1,
        // 10, 11 and 12 and widening to all twelve has to work by smaller changes.
        QCOMPARE(resets.count(), 0);
        QCOMPARE(d.rows()->items()[0].key, first);
        QCOMPARE(d.rows()->count(), 12);
    }
};

// Creates only a core application, which is enough for the event loop; nothing tested here may
// need a GUI application.
QTEST_GUILESS_MAIN(TestUiDropdown)
#include "tst_ui_dropdown.moc"
