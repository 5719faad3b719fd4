/*
 * Checks the seat picker without a QML scene. Each test builds rows from short codes such as
 * "p:1:Ann", gives them to a picker with a Desk's context, acts on the picker and compares what it
 * reports. A choice arrives by label, by index, by row, through a new offer or from a callback
 * stored in a menu row, and ends as the one index that picked() returns. Indices count the
 * picker's ordered options, not the rows as given. A QSignalSpy on pickedChanged shows whether a
 * step counted as a change.
 */
#include <QtTest>

#include "morvane-kit/tests/kit_fixture.h"
#include "morvane-kit/ui/dropdown.h"
#include "morvane/seats/seat_picker.h"
#include "morvane/tests/seats_rows.h"

using namespace morvane::seats;
using namespace seats_rows;
namespace dropdown = morvane_kit::dropdown;

namespace {

// The menu as text: "-" a separator, "#Title" a heading ("#Title|link" with its
// link), "Label" a row with "[tag]", "/line", "@size" and "*" when checked.
QStringList shape(const dropdown::Menu& menu, morvane_kit::Context& context) {
    // The parts are appended in a fixed order, which expected strings must follow: a chosen Wren
    // reads "Wren [AI] /A good sport, plays to win @40 *".
    QStringList out;
    for (const auto& e : menu.entries) {
        if (e.is_separator()) {
            out << "-";
        } else if (const auto* h = std::get_if<dropdown::Heading>(&e.value)) {
            out << "#" + h->label + (h->link ? "|" + h->link->text : QString());
        } else if (const auto* r = e.row()) {
            QString s = r->label;
            if (r->badge_) s += " [" + *r->badge_ + "]";
            if (r->detail_) s += " /" + *r->detail_;
            // The leading picture is a callable that needs the context to build it. Only its size
            // goes into the text, so a different picture of the same size would compare equal
            // here.
            if (r->leading_) s += " @" + QString::number((*r->leading_)(context).size);
            if (r->checked_) s += " *";
            out << s;
        }
    }
    return out;
}

// Headings and separators are skipped, so index 1 is the second choosable row whatever group it
// stands in. The result holds plain pointers to entries of the menu passed in.
std::vector<const dropdown::Row*> menu_rows(const dropdown::Menu& menu) {
    std::vector<const dropdown::Row*> out;
    for (const auto& e : menu.entries)
        if (const auto* r = e.row()) out.push_back(r);
    return out;
}

}  // namespace

// QtTest runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once per row.
class SeatsPickerTest : public QObject {
    Q_OBJECT
private slots:
    void a_new_seat_holds_its_rows_in_order_and_no_choice() {
        kit_fixture::Desk desk;
        SeatPicker picker(rows({"p:1:Ann", "a:Anyone", "c:Computer"}), desk.context);
        // The constructor orders the rows already: Ann is given first but listed last.
        QCOMPARE(codes(picker.options()), (QStringList{"a:Anyone", "c:Computer", "p:1:Ann"}));
        QVERIFY(!picker.picked());
        QVERIFY(!picker.has_choice());
    }

    // "chosen" is an index into the ordered "before" rows and "after" one into the ordered offer;
    // "told" is whether pickedChanged fires.
    void an_offer_keeps_moves_or_drops_the_choice_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("chosen");  // -1: nothing chosen
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("told");
        const QStringList three{"a:Anyone", "c:Computer", "p:1:Ann"};
        // Ann is at 2 in both lists. Another option changing beside her is no change of choice, so
        // nothing is told.
        QTest::newRow("kept in place") << three << 2 << QStringList{"a:Anyone", "w:Wren (AI)", "p:1:Ann"} << 2 << false;
        // The choice is still Ann, but her index goes from 2 to 1. That alone has to be told,
        // because listeners read an index.
        QTest::newRow("moved") << three << 2 << QStringList{"p:2:Bob", "p:1:Ann"} << 1 << true;
        QTest::newRow("gone") << three << 2 << QStringList{"a:Anyone", "p:2:Bob"} << -1 << true;
        // The id 1 matches although the name differs. The row also moves from 2 to 1, so the
        // signal here says nothing about a rename in place.
        QTest::newRow("renamed person stays") << three << 2 << QStringList{"a:Anyone", "p:1:Annie"} << 1 << true;
        // The name matches but the id is 9 instead of 1, so the choice is dropped.
        QTest::newRow("namesake is not the chosen person") << three << 2 << QStringList{"a:Anyone", "p:9:Ann"} << -1
                                                           << true;
        QTest::newRow("a person named like the open seat")
            << three << 0 << QStringList{"p:7:Anyone", "c:Computer"} << -1 << true;
        QTest::newRow("emptied by an empty list") << three << 0 << QStringList{} << -1 << true;
        QTest::newRow("never chooses for an empty seat") << three << -1 << QStringList{"p:1:Ann"} << -1 << false;
        // Anyone is given last but sorts to 0, where it was before. Matching against the unsorted
        // offer would give 2 and a needless signal.
        QTest::newRow("list is ordered before matching")
            << three << 0 << QStringList{"p:2:Bob", "c:Computer", "a:Anyone"} << 0 << false;
    }
    void an_offer_keeps_moves_or_drops_the_choice() {
        QFETCH(QStringList, before);
        QFETCH(int, chosen);
        QFETCH(QStringList, offered);
        QFETCH(int, after);
        QFETCH(bool, told);
        kit_fixture::Desk desk;
        SeatPicker picker(rows(before), desk.context);
        picker.chooseIndex(chosen);
        // The spy starts after the first choice, so its count covers the offer alone.
        QSignalSpy spy(&picker, &SeatPicker::pickedChanged);
        picker.offer(rows(offered));
        QCOMPARE(picker.picked() ? int(*picker.picked()) : -1, after);
        QCOMPARE(spy.count(), told ? 1 : 0);
        // The options follow the new offer whatever became of the choice.
        QCOMPARE(codes(picker.options()), codes(ordered(rows(offered))));
    }

    void choosing_by_label_or_from_the_menu_tells_only_changes() {
        kit_fixture::Desk desk;
        // Ordered, these are Anyone 0, the two Anns 1 and 2, and Bob 3.
        SeatPicker picker(rows({"a:Anyone", "p:1:Ann", "p:2:Ann", "p:3:Bob"}), desk.context);
        QSignalSpy spy(&picker, &SeatPicker::pickedChanged);
        // A label shared by two people picks the first of them, index 1.
        picker.choose("Ann");
        QCOMPARE(picker.picked(), std::optional<std::size_t>(1));
        picker.choose("Ann");
        QCOMPARE(spy.count(), 1);
        // An unknown label empties the choice instead of keeping the old one. That is one change;
        // repeating it is none.
        picker.choose("Nobody");
        QVERIFY(!picker.picked());
        QCOMPARE(spy.count(), 2);
        picker.choose("Nobody");
        QCOMPARE(spy.count(), 2);
        // The menu: inside chooses, the chosen one again is nothing, past the end empties.
        picker.chooseIndex(3);
        picker.chooseIndex(3);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(picker.chosen_name(), QString("Bob"));
        picker.chooseIndex(9);
        QVERIFY(!picker.picked());
        QCOMPARE(spy.count(), 4);
        picker.chooseIndex(9);
        QCOMPARE(spy.count(), 4);
        // The clear button.
        picker.choose_same(row("p:2:Ann"));
        // Choosing by row goes by the person's id, so it reaches the second Ann, which choosing by
        // label cannot.
        QCOMPARE(picker.picked(), std::optional<std::size_t>(2));
        picker.empty();
        picker.empty();
        QVERIFY(!picker.has_choice());
        // The count was 4; choose_same adds one and the first empty() another, while the second
        // empty() finds nothing to clear.
        QCOMPARE(spy.count(), 6);
    }

    void the_menu_lists_titled_groups_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QStringList>("menu");
        // Characters have a tag, a line and a picture of size 40; the other rows have a bare label
        // and size 30. The heading gets its link once a character is in the group.
        QTest::newRow("three groups, a character chosen")
            << QStringList{"a:Anyone", "c:Computer", "w:Wren (AI)", "p:1:Ann"} << 2
            << QStringList{"#Open seat", "Anyone @30", "-", "#Computers|Who are they?", "Computer @30",
                           "Wren [AI] /A good sport, plays to win @40 *", "-", "#Players", "Ann @30"};
        QTest::newRow("only the plain computer: no link")
            << QStringList{"c:Computer", "p:1:Ann", "p:2:Bob"} << -1
            << QStringList{"#Computers", "Computer @30", "-", "#Players", "Ann @30", "Bob @30"};
        QTest::newRow("a single row") << QStringList{"p:1:Ann"} << 0 << QStringList{"#Players", "Ann @30 *"};
        QTest::newRow("equal rows point at the first")
            << QStringList{"p:1:Ann", "p:1:Ann"} << 0 << QStringList{"#Players", "Ann @30 *", "Ann @30"};
        QTest::newRow("characters with their lines")
            << QStringList{"b:Bramble (AI)", "s:Sorrel (AI)"} << -1
            << QStringList{"#Computers|Who are they?", "Bramble [AI] /Bold and cheerful, plays for fun @40",
                           "Sorrel [AI] /Careful and wise, plays its strongest @40"};
    }
    void the_menu_lists_titled_groups() {
        QFETCH(QStringList, options);
        QFETCH(int, chosen);
        QFETCH(QStringList, menu);
        kit_fixture::Desk desk;
        SeatPicker picker(rows(options), desk.context);
        picker.chooseIndex(chosen);
        const auto m = picker.menu();
        QCOMPARE(shape(m, desk.context), menu);
        // The search field shows however few rows there are, as wide as the trigger.
        QCOMPARE(m.search_, std::optional<QString>("Search players"));
        QVERIFY(m.same_width_);
    }

    void equal_rows_both_choose_the_first() {
        kit_fixture::Desk desk;
        SeatPicker picker(rows({"p:1:Ann", "p:1:Ann"}), desk.context);
        const auto m = picker.menu();
        const auto r = menu_rows(m);
        QCOMPARE(r.size(), std::size_t(2));
        (*r[1]->on_choose_)(desk.context);
        // The second row's callback ends at index 0, so a menu row is resolved to the first equal
        // candidate and not to its own position.
        QCOMPARE(picker.picked(), std::optional<std::size_t>(0));
        // The rows point into the menu, which must outlive them.
        const auto m2 = picker.menu();
        const auto again = menu_rows(m2);
        // The ticks are read from a menu built after the choice, since the first one was built
        // with nothing chosen.
        QVERIFY(again[0]->checked_);
        QVERIFY(!again[1]->checked_);
    }

    void the_link_and_the_rows_act_on_the_picker() {
        kit_fixture::Desk desk;
        SeatPicker picker(rows({"a:Anyone", "w:Wren (AI)"}), desk.context);
        QSignalSpy who(&picker, &SeatPicker::whoAreThey);
        const auto m = picker.menu();
        for (const auto& e : m.entries)
            if (const auto* h = std::get_if<dropdown::Heading>(&e.value); h && h->link) (*h->link->action)(desk.context);
        QCOMPARE(who.count(), 1);
        (*menu_rows(m)[1]->on_choose_)(desk.context);
        // Row 1 is Wren, because menu_rows() leaves out the headings and the separator.
        QVERIFY(picker.chosen_is_character());
        QCOMPARE(picker.chosen_name(), QString("Wren"));
        QVERIFY(picker.chosen_picture().startsWith("image://seatface/character/0"));
        // A menu that outlives its picker does nothing.
        auto* gone = new SeatPicker(rows({"a:Anyone"}), desk.context);
        const auto late = gone->menu();
        delete gone;
        (*menu_rows(late)[0]->on_choose_)(desk.context);
    }

    void the_open_menu_is_as_wide_as_the_trigger() {
        kit_fixture::Desk desk;
        SeatPicker picker(rows({"p:1:Ann"}), desk.context);
        auto* view = picker.open(260);
        QVERIFY(view->has_search());
        QCOMPARE(view->min_width(), 260.0);
        QCOMPARE(view->max_width(), 260.0);
        auto* narrow = picker.open(120);
        // The width has a floor: a trigger of 120 still gets a menu at least 200 wide.
        QCOMPARE(narrow->min_width(), 200.0);
    }
};

// The test class is declared in this .cpp, so its moc output is included below, after the class.
QTEST_MAIN(SeatsPickerTest)
#include "tst_seats_picker.moc"
