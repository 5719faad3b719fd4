/*
 * Checks the menu's building blocks as plain functions over entry lists, with no Dropdown and no
 * event loop. The tables write menus as strings: parse turns them into entries, the function under
 * test runs on them, and written or idx turns its result back into strings or a plain int to
 * compare. Each case builds its own list, so the cases share no state. Only the look of the back
 * row needs a context, which a Desk supplies.
 */
#include <QTest>

#include "kit_fixture.h"
#include "morvane-kit/ui/dropdown_menu.h"

using namespace morvane_kit::dropdown;

namespace {

// A compact way to write entry lists: "-" separator, "#Title" heading, "Label" row,
// "Label|detail" a row with a detail, a trailing "!" disabled, a trailing "*" checked.
std::vector<Entry> parse(const QStringList& lines) {
    // The builder methods are called on the moved menu and their result is assigned back, so m is
    // whole again before the next entry.
    Menu m;
    for (QString s : lines) {
        // Pushed straight into the entries, because separator() leaves out a leading or repeated
        // one and the filter cases need lists that have them.
        if (s == "-") { m.entries.push_back(Entry{Separator{}}); continue; }
        if (s.startsWith('#')) { m = std::move(m).heading(s.mid(1)); continue; }
        // Marks are read from the end until none is left, so "b*!" gives the label "b", both
        // checked and disabled.
        bool disabled = false, checked = false;
        while (s.endsWith('!') || s.endsWith('*')) {
            (s.endsWith('!') ? disabled : checked) = true;
            s.chop(1);
        }
        // Done after the marks are gone: "Plum|abbey" gives the label Plum and the detail abbey.
        // Splitting yields at least one part, so parts[0] exists even for an empty string.
        const auto parts = s.split('|');
        Row r(parts[0]);
        if (parts.size() > 1) r = std::move(r).detail(parts[1]);
        m = std::move(m).row(std::move(r).disabled(disabled).checked(checked));
    }
    return m.entries;
}

// Not the exact reverse of parse: details and marks are lost, so a disabled "Abc!" comes back as
// "Abc" in the expected lists.
QStringList written(const std::vector<Entry>& entries) {
    QStringList out;
    for (const auto& e : entries) {
        if (e.is_separator()) out << "-";
        else if (const auto* h = std::get_if<Heading>(&e.value)) out << "#" + h->label;
        else out << e.row()->label;
    }
    return out;
}

using Index = std::optional<std::size_t>;
// -1 stands for no index, which can't be mistaken for a real one as those start at 0.
int idx(Index i) { return i ? int(*i) : -1; }

}  // namespace

class TestUiDropdownMenu : public QObject {
    Q_OBJECT
private slots:
    void building() {
        QCOMPARE(Menu{}.separator().entries.size(), 0u);
        // The doubled separator shrinks to one, while the trailing one stays, since a row may
        // still follow it.
        const Menu m = Menu{}.row(Row("a")).separator().separator().row(Row("b")).separator();
        QCOMPARE(written(m.entries), (QStringList{"a", "-", "b", "-"}));
        const Menu n = Menu{}.rows({Row("x"), Row("y")}).heading("H").width(300).search("Find").same_width();
        // The heading is an entry but not a row, so it is left out of the count.
        QCOMPARE(n.row_count(), 2u);
        QCOMPARE(n.width_, 300.0f);
        QCOMPARE(*n.search_, QString("Find"));
        QVERIFY(n.same_width_);
        // Copies share the builders.
        const Row r = Row("c").on_choose([](morvane_kit::Context&) {});
        const Row copy = r;
        QCOMPARE(copy.on_choose_.get(), r.on_choose_.get());
    }

    void filter_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        const QStringList mixed{"#Fruit", "Cabin", "Plum|abbey", "-", "#Trees", "Oak", "-", "Abc!"};
        QTest::newRow("blank query keeps everything")
            << mixed << "   " << QStringList{"#Fruit", "Cabin", "Plum", "-", "#Trees", "Oak", "-", "Abc"};
        // The query is trimmed and matched as "ab", which is in Cabin, in Plum's detail abbey and
        // in Abc, disabled or not. Oak does not match, so its whole group goes, heading included,
        // and one separator is left between the others.
        QTest::newRow("trimmed, any case, details too")
            << mixed << "  AB " << QStringList{"#Fruit", "Cabin", "Plum", "-", "Abc"};
        // The middle group takes one of its two separators with it, so the remaining groups don't
        // end up with a double line.
        QTest::newRow("first and last group") << QStringList{"ax", "-", "b", "-", "cx"} << "x"
                                              << QStringList{"ax", "-", "cx"};
        // Separators at the start and end go as well once there is no group beside them.
        QTest::newRow("empty groups vanish") << QStringList{"-", "-", "ax", "-"} << "a" << QStringList{"ax"};
        QTest::newRow("nothing matches") << mixed << "zz" << QStringList{};
        QTest::newRow("unicode lower-casing") << QStringList{"Ärlig", "Ost"} << "ÄR" << QStringList{"Ärlig"};
    }
    void filter() {
        QFETCH(QStringList, entries);
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        QCOMPARE(written(filtered(parse(entries), query)), expected);
    }

    void step_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("expected");
        // Positions count all entries: a is 1, the disabled b is 2, c is 3, the separator is 4 and
        // d is 5.
        const QStringList plain{"#H", "a", "b!", "c", "-", "d"};
        QTest::newRow("down from nothing: first") << plain << -1 << true << 1;
        QTest::newRow("up from nothing: last") << plain << -1 << false << 5;
        QTest::newRow("skips disabled") << plain << 1 << true << 3;
        QTest::newRow("wraps forward") << plain << 5 << true << 1;
        QTest::newRow("wraps backward") << plain << 1 << false << 5;
        // With nothing lit, the checked row wins over the first or last one, whichever the
        // direction.
        const QStringList checked{"a", "b*", "c"};
        QTest::newRow("checked first going down") << checked << -1 << true << 1;
        QTest::newRow("checked first going up") << checked << -1 << false << 1;
        QTest::newRow("checked but disabled ignored") << QStringList{"a", "b*!", "c"} << -1 << true << 0;
        // Without a row to land on the search has to end with no index instead of going round for
        // ever, also when it starts from the heading.
        QTest::newRow("no rows") << QStringList{"#H", "-"} << -1 << true << -1;
        QTest::newRow("no rows back") << QStringList{"#H", "-"} << 0 << false << -1;
        QTest::newRow("empty") << QStringList{} << -1 << true << -1;
        // The walk may come full circle, so a lone row is its own next row.
        QTest::newRow("single row from itself") << QStringList{"#H", "a"} << 1 << true << 1;
        QTest::newRow("single row from nothing") << QStringList{"#H", "a"} << -1 << false << 1;
        QTest::newRow("single row from heading") << QStringList{"#H", "a"} << 0 << false << 1;
    }
    void step() {
        QFETCH(QStringList, entries);
        QFETCH(int, from);
        QFETCH(bool, forward);
        QFETCH(int, expected);
        const auto e = parse(entries);
        QCOMPARE(idx(stepped(e, from < 0 ? Index{} : Index(from), forward)), expected);
    }

    void letters_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("expected");
        // The search begins after the lit row and wraps: "b" goes from nothing to banana (1), then
        // to Berry (2), then back to banana.
        QTest::newRow("b from nothing") << -1 << "b" << 1;
        QTest::newRow("b again") << 1 << "b" << 2;
        QTest::newRow("b cycles") << 2 << "b" << 1;
        QTest::newRow("capital typed") << -1 << "B" << 1;
        QTest::newRow("no such letter") << -1 << "z" << -1;
        QTest::newRow("disabled skipped") << -1 << "c" << -1;
        // The lit row itself is tried last, so the highlight stays on Apple when no other row
        // matches.
        QTest::newRow("only match is itself") << 0 << "a" << 0;
    }
    void letters() {
        QFETCH(int, from);
        QFETCH(QString, letter);
        QFETCH(int, expected);
        const auto e = parse({"Apple", "banana", "Berry", "cherry!"});
        QCOMPARE(idx(lettered(e, from < 0 ? Index{} : Index(from), letter[0])), expected);
    }

    void submenu_level() {
        kit_fixture::Desk desk;
        // The search prompt is set to show that it does not turn up in the level: entered returns
        // entries only.
        const Menu sub = Menu{}.rows({Row("Red"), Row("Green"), Row("Blue")}).search("ignored");
        const auto level = entered("Colour", sub);
        QCOMPARE(written(level), (QStringList{"Colour", "-", "Red", "Green", "Blue"}));
        const Row& back = *level[0].row();
        QVERIFY(back.back);
        // Checked before the pointer is followed below; a failed QVERIFY leaves the test.
        QVERIFY(back.leading_);
        const LeadingLook look = (*back.leading_)(desk.context);
        QCOMPARE(look.icon, QString("chevron-left"));
        QCOMPARE(look.rgb, 0x5c6a7au);
        // The back row has no action of its own: its back flag alone tells it apart from the
        // submenu's rows.
        QVERIFY(!back.on_choose_ && !back.checked_ && !back.disabled_);
    }

    void height_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("search");
        QTest::addColumn<float>("max");
        QTest::addColumn<float>("expected");
        QStringList twenty;
        for (int i = 0; i < 20; ++i) twenty << QString("r%1").arg(i);
        // The limit is meant to cut visibly through a row, as a hint that more follows. At 400 the
        // cut is good and stays; at 370 it falls too near an edge and moves up to 335, the middle
        // of the row before.
        QTest::newRow("cut through more than a third") << twenty << false << 400.0f << 400.0f;
        QTest::newRow("cut near an edge: middle of the row before") << twenty << false << 370.0f << 335.0f;
        QTest::newRow("search bar moves the rows") << twenty << true << 400.0f << 376.0f;
        // When everything fits, the result is the limit as given, not the height of the entries.
        QTest::newRow("everything fits") << QStringList{"a", "b"} << false << 400.0f << 400.0f;
        QTest::newRow("empty") << QStringList{} << true << 300.0f << 300.0f;
        // There is no row before the first to fall back to, so the limit stays at 20.
        QTest::newRow("first entry cut") << QStringList{"a"} << false << 20.0f << 20.0f;
        // A heading or separator is no place for the cut, so it moves back past them to a row,
        // from 140 down to 71.
        QTest::newRow("walks back over heading and separator")
            << QStringList{"a", "b", "-", "#H", "c"} << false << 140.0f << 71.0f;
        QTest::newRow("detail rows") << QStringList{"a|x", "b|x", "c|x"} << false << 120.0f << 83.0f;
    }
    void height() {
        QFETCH(QStringList, entries);
        QFETCH(bool, search);
        QFETCH(float, max);
        QFETCH(float, expected);
        QCOMPARE(fitted_height(parse(entries), search, max), expected);
    }
};

QTEST_GUILESS_MAIN(TestUiDropdownMenu)
#include "tst_ui_dropdown_menu.moc"
