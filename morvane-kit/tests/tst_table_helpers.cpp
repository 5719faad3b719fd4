// What tables put on their elements: since marks with their glows and tooltips,
// explanation tooltips, seat marks and named seats, and the standings sheet.

#include <QtTest>

#include "morvane-kit/marks/explain.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/marks/since.h"
#include "morvane-kit/marks/standings.h"
#include "morvane-kit/text/text.h"

using namespace morvane_kit;
using protocol::Past;

namespace {

// A step by a seat of "Ann, Bob" whose move touched the cells listed in the move.
Past step(std::optional<std::size_t> seat, std::vector<int> cells, std::vector<std::string> names = {"Ann", "Bob"}) {
    // A seat may lie past the end of `names`, as in the "far seat" case, and an empty `cells`
    // still gives a JSON array, so `cells_of` can read it back as an empty list.
    Past p;
    p.seat = seat;
    p.names = std::move(names);
    p.moved = protocol::Json(cells);
    return p;
}

// The inverse of what `step` stores in `moved`; it is handed to `Since` as the function that
// yields a step's keys.
std::vector<int> cells_of(const Past& p) { return p.moved.get<std::vector<int>>(); }

// "cell:by" for each mark, in order.
QString marks(const since::Since<int>& since) {
    // A mark with a seat also gets "@seat" after the name, so a seat without a name ("3:@7") can
    // be told apart from a step with no seat at all ("4:").
    QStringList out;
    for (const auto& mark : since)
        out << QString("%1:%2%3").arg(mark.at).arg(mark.by).arg(mark.seat ? QString("@%1").arg(*mark.seat) : "");
    return out.join(' ');
}

// A table's own look type with the members the kit sets.
struct Cell {
    // Not a member the glow or tooltip helpers deal with; the glow test sets it to 3 and checks
    // that it comes through unchanged.
    int row = 0;
    std::vector<Shadow> shadows;
    std::optional<TooltipLook> tooltip;
};

std::vector<QString> texts(std::initializer_list<const char*> list) {
    std::vector<QString> out;
    for (auto s : list) out.push_back(s);
    return out;
}

// Copies the row into a QStringList so that a whole row can be compared with one QCOMPARE.
QStringList cells(const standings::Row& row) {
    QStringList out;
    for (const auto& c : row.cells) out << c;
    return out;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in `_data` fills the table of rows
// for the slot it is named after.
class TableHelpersTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The language is global state that some tests
    // change, so without this reset a result would depend on which test ran earlier.
    void init() { text::set_language("en"); }

    // The first column is a key that `since_marks` turns into steps, not a player name. "none"
    // matches no branch there, which leaves the run of steps empty.
    void since_marks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("marks");
        QTest::newRow("no steps") << "none" << "";
        QTest::newRow("a step without keys") << "empty" << "";
        // Ann touches 1 and 2, then Bob touches 1. Ann's mark on 1 is dropped and Bob's is added
        // at the end, so 2 now comes first.
        QTest::newRow("the later mover wins and goes last") << "twice" << "2:Ann@0 1:Bob@1";
        // Only marks from earlier steps are displaced: a key repeated within one step keeps both
        // of its marks, and the next row shows that a later step then clears both at once.
        QTest::newRow("the same key twice in one step") << "double" << "5:Ann@0 5:Ann@0";
        QTest::newRow("a later step removes both") << "double then one" << "5:Bob@1";
        QTest::newRow("a seat past the names") << "far seat" << "3:@7";
        QTest::newRow("no seat") << "no seat" << "4:";
    }
    void since_marks() {
        QFETCH(QString, name);
        QFETCH(QString, marks);
        std::vector<Past> pasts;
        if (name == "empty") pasts = {step(0, {})};
        if (name == "twice") pasts = {step(0, {1, 2}), step(1, {1})};
        if (name == "double") pasts = {step(0, {5, 5})};
        if (name == "double then one") pasts = {step(0, {5, 5}), step(1, {5})};
        if (name == "far seat") pasts = {step(7, {3})};
        if (name == "no seat") pasts = {step(std::nullopt, {4})};
        const auto since = since::Since<int>::from(pasts, cells_of);
        // The fetched column `marks` hides the function of that name, hence the `::`.
        QCOMPARE(::marks(since), marks);
    }

    // A key function may return an optional instead of a list, and an empty optional adds no mark,
    // so Bob's step in the middle leaves no trace.
    void since_from_one_optional_key_and_by_index() {
        const std::vector<Past> pasts{step(0, {1}), step(1, {}), step(0, {2})};
        const auto one = since::Since<int>::from(pasts, [](const Past& p) -> std::optional<int> {
            const auto cells = cells_of(p);
            return cells.empty() ? std::nullopt : std::optional(cells.front());
        });
        QCOMPARE(marks(one), QString("1:Ann@0 2:Ann@0"));
        // Keys worked out beforehand for the whole run, taken by position.
        const std::vector<std::vector<int>> planned{{9}, {8}, {9}};
        // `from_each` also passes the step's position. Keys 9, 8, 9 put Ann on 9, Bob on 8, then
        // Ann on 9 again, which moves 9 behind 8.
        const auto each = since::Since<int>::from_each(pasts, [&](std::size_t i, const Past&) { return planned[i]; });
        QCOMPARE(marks(each), QString("8:Bob@1 9:Ann@0"));
        QCOMPARE(each.find(9)->by, QString("Ann"));
        // No step produced key 7, so the lookup result must test as false.
        QVERIFY(!each.find(7));
    }

    // Bob's step comes first here and Ann's second, so the later mark is Ann's in both halves of
    // the test.
    void since_keys_of_other_kinds() {
        const std::vector<Past> pasts{step(1, {}), step(0, {})};
        const auto squares = since::Since<std::string>::from(pasts, [](const Past& p) {
            // An empty optional never equals 0u, so a step without a seat would fall to "e5".
            return std::vector<std::string>{p.seat == 0u ? "e4" : "e5"};
        });
        QCOMPARE(squares.size(), std::size_t{2});
        QCOMPARE(squares.marks()[1].at, std::string("e4"));
        // Both steps yield the same pair, so Ann's mark replaces Bob's and one is left.
        const auto points = since::Since<std::pair<std::int32_t, std::int32_t>>::from(pasts, [](const Past&) {
            return std::optional(std::pair<std::int32_t, std::int32_t>{-1, 2});
        });
        QCOMPARE(points.size(), std::size_t{1});
        QCOMPARE(points.marks()[0].by, QString("Ann"));
    }

    void rings_are_opaque_hsl_without_offset() {
        // The arguments are colour, inset, blur and spread.
        const auto shadow = since::ring(0xF0A13A, true, 8, 3);
        // Held as hue, saturation and lightness: the same colour in that form compares equal.
        QCOMPARE(shadow.colour, shadow.colour.toHsl());
        QCOMPARE(shadow.colour.alphaF(), 1.0f);
        // The mask drops the alpha byte and checks that the trip through HSL loses nothing at 8
        // bits a channel. The channels are red 240, green 161 and blue 58, the numbers in the hue
        // sum below.
        QCOMPARE(shadow.colour.rgb() & 0xFFFFFF, QRgb(0xF0A13A));
        // 60° × (161 − 58) / (240 − 58)
        QVERIFY(qAbs(shadow.colour.hslHueF() * 360 - 33.956) < 0.05);
        QCOMPARE(shadow.dx, 0.0f);
        QCOMPARE(shadow.dy, 0.0f);
        QCOMPARE(shadow.blur, 8.0f);
        QCOMPARE(shadow.spread, 3.0f);
        QVERIFY(shadow.inset);
    }

    // The cell starts with a black ring that must be gone afterwards: a glow sets the list anew
    // instead of adding to it. The vector comparison also fixes the order of the two rings.
    void glows_replace_the_shadow_list() {
        Cell cell{3, {since::ring(0x000000, false, 4, 0)}, std::nullopt};
        const auto outside = since::glow(cell, since::AMBER);
        QCOMPARE(outside.shadows, (std::vector<Shadow>{since::ring(0xFFFFFF, false, 0, 2.5f),
                                                      since::ring(0xF0A13A, false, 6, 5)}));
        QCOMPARE(outside.row, 3);
        // Starts from the cell that already has the outer glow, so two rings rather than four show
        // that the second glow replaced the first.
        const auto inside = since::glow_inside(outside, since::AMBER);
        QCOMPARE(inside.shadows, (std::vector<Shadow>{since::ring(0xF0A13A, true, 8, 3),
                                                     since::ring(0xFFFFFF, true, 0, 2)}));
        // The same helper has to work on the kit's own look type as well as on a table's.
        BoxLook box;
        box = since::glow(box, 0x123456);
        QCOMPARE(box.shadows.size(), std::size_t{2});
        QCOMPARE(box.shadow_list().size(), 2);
    }

    void the_mover_sentence_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("english") << "en" << "Ann" << "Ann did this since your turn";
        QTest::newRow("swedish") << "sv" << "Ann" << "Ann gjorde det här sedan ditt drag";
        QTest::newRow("french") << "fr" << "Zoë" << "Zoë a fait ceci depuis votre tour";
        QTest::newRow("an empty name") << "it" << "" << " ha fatto questo dal tuo turno";
        // The inserted name must not be searched for placeholders again; it has to appear exactly
        // as typed.
        QTest::newRow("a name with a placeholder") << "en" << "%{name}" << "%{name} did this since your turn";
    }
    void the_mover_sentence() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QString, sentence);
        // Overrides the "en" that `init` set just before this row.
        text::set_language(language.toStdString());
        QCOMPARE(since::by_text(name), sentence);
    }

    // Nothing of the earlier tooltip survives: its text is replaced and its 360 becomes 0. Compare
    // `explain::told`, which sets 360.
    void the_mover_tooltip_keeps_the_framework_size() {
        Cell cell{0, {}, TooltipLook{"An earlier tip", 360, false}};
        const auto told = since::told(cell, "Bob");
        QCOMPARE(told.tooltip, std::optional(TooltipLook{"Bob did this since your turn", 0, false}));
    }

    // "-" stands for an absent value because an empty string is a case of its own: an empty mover
    // still produces the sentence, as the last row shows.
    void explanation_tooltips_data() {
        QTest::addColumn<QString>("explanation");  // "-": none
        QTest::addColumn<QString>("mover");        // "-": none
        QTest::addColumn<QString>("tooltip");      // "-": the earlier one stays
        QTest::newRow("an explanation") << "A trump." << "-" << "A trump.";
        QTest::newRow("a mover") << "-" << "Ann" << "Ann did this since your turn";
        // The explanation comes first and the mover sentence follows on a new line within one
        // tooltip.
        QTest::newRow("both") << "A trump." << "Ann" << "A trump.\nAnn did this since your turn";
        QTest::newRow("neither") << "-" << "-" << "-";
        QTest::newRow("an empty mover") << "-" << "" << " did this since your turn";
    }
    void explanation_tooltips() {
        QFETCH(QString, explanation);
        QFETCH(QString, mover);
        QFETCH(QString, tooltip);
        // Has 0 where a newly written tooltip has 360, so an untouched tooltip differs from a
        // rewritten one in more than its text.
        const TooltipLook earlier{"earlier", 0, false};
        Cell cell{0, {}, earlier};
        auto given = [](const QString& s) { return s == "-" ? std::nullopt : std::optional(s); };
        const auto told = explain::told(cell, given(explanation), given(mover));
        if (tooltip == "-")
            QCOMPARE(told.tooltip, std::optional(earlier));
        else
            QCOMPARE(told.tooltip, std::optional(TooltipLook{tooltip, 360, false}));
    }

    void seat_marks_data() {
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("shape");
        // Seat 0 is told by colour alone and has no shape.
        QTest::newRow("0") << 0 << "#f0a13a" << "";
        QTest::newRow("1") << 1 << "#4fb3d9" << "■";
        QTest::newRow("2") << 2 << "#e2573f" << "▲";
        QTest::newRow("3") << 3 << "#6fcf97" << "◆";
        QTest::newRow("4") << 4 << "#b98be0" << "★";
        QTest::newRow("5") << 5 << "#e8d44d" << "✚";
        // Six looks repeat in turn: 7 mod 6 = 1.
        QTest::newRow("7 is 1 again") << 7 << "#4fb3d9" << "■";
    }
    void seat_marks() {
        QFETCH(int, seat);
        QFETCH(QString, fill);
        QFETCH(QString, shape);
        const auto mark = seat::mark(std::size_t(seat), 18);
        QCOMPARE(mark.kind, MarkLook::Kind::Seat);
        QCOMPARE(mark.kind_name(), QString("seat"));
        QCOMPARE(mark.size, 18.0);
        QCOMPARE(mark.radius, 9999.0);
        // `QColor::name()` gives lower-case "#rrggbb" without alpha, which is why the alpha is
        // checked separately.
        QCOMPARE(mark.fill.name(), fill);
        QCOMPARE(mark.fill.alphaF(), 1.0f);
        QCOMPARE(mark.border, color(0x0B0908, 0.5));
        QCOMPARE(mark.border_width, 1.0);
        QVERIFY(!mark.grows && !mark.shrinks);
        QCOMPARE(mark.glyph.text, shape);
        // Every seat colour is bright enough for the near-black shape.
        QCOMPARE(mark.glyph.colour, color(0x0B0908, 0.75));
        // The shape is 0.55 of the disc, here 9.9 pixels, with a line height equal to its size.
        QCOMPARE(mark.glyph.pixel_size, 18 * 0.55);
        QCOMPARE(mark.glyph.line_height, 18 * 0.55);
        // Compares the whole look, so a wrapped seat may not differ from seat 1 in any compared
        // member.
        if (seat == 7) QCOMPARE(mark, seat::mark(1, 18));
    }

    // The shape's colour follows the disc beneath it, not the seat: near-white on a dark disc and
    // near-black on a light one, both at 0.75 opacity.
    void shapes_on_dark_and_light_discs() {
        QCOMPARE(seat::shape(3, 0x2A2A33, 20).colour, color(0xF7F5EF, 0.75));
        QCOMPARE(seat::shape(3, 0xF7F5EF, 20).colour, color(0x0B0908, 0.75));
        const auto token = seat::shaped(MarkLook{}, 2, 0x2A2A33, 20);
        QCOMPARE(token.kind, MarkLook::Kind::Shaped);
        QCOMPARE(token.glyph.text, QString("▲"));
        // 20 × 0.55 = 11; QCOMPARE is fuzzy for floating-point values, so rounding in the last bit
        // does not matter.
        QCOMPARE(token.glyph.pixel_size, 11.0);
    }

    // Side marks carry no shape, and their borders differ: half-transparent near-black around the
    // light disc, an opaque tone lighter than the fill around the dark one.
    void side_marks() {
        const auto light = seat::side(true, 18);
        QCOMPARE(light.kind, MarkLook::Kind::Side);
        QCOMPARE(light.fill, color(0xF7F5EF));
        QCOMPARE(light.border, color(0x0B0908, 0.5));
        QVERIFY(light.glyph.text.isEmpty());
        const auto dark = seat::side(false, 18);
        QCOMPARE(dark.fill, color(0x2A2A33));
        QCOMPARE(dark.border, color(0x8C8478));
        QCOMPARE(dark.size, 18.0);
    }

    // Seat 8 wraps to 2 (8 mod 6), and the mark is 12 in size. The name is kept whole, however
    // long, and may be given as a std::string or a QString.
    void a_named_seat() {
        const auto named = seat::named(8, std::string("A very long name that will not fit"));
        QCOMPARE(named.mark, seat::mark(2, 12));
        QCOMPARE(named.gap_rem, 0.25);
        QCOMPARE(named.name, QString("A very long name that will not fit"));
        QCOMPARE(seat::named(0, QString()).name, QString());
    }

    void signed_numbers_data() {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("written");
        QTest::newRow("positive") << qint64(7) << "+7";
        QTest::newRow("one") << qint64(1) << "+1";
        QTest::newRow("negative") << qint64(-3) << "-3";
        // Zero takes no sign, unlike the positive numbers.
        QTest::newRow("zero") << qint64(0) << "0";
        // This value has no positive counterpart in 64 bits, so writing it by negating first would
        // overflow.
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "-9223372036854775808";
    }
    void signed_numbers() {
        QFETCH(qint64, n);
        QFETCH(QString, written);
        QCOMPARE(QString::fromStdString(standings::signed_number(n)), written);
    }

    // The sheet has as many columns as the longer of the two lists: a total without a name gets an
    // empty header, and a name without a total reads 0.
    void sheets_by_seat_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<qint64>>("totals");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("signed") << QStringList{"Ann", "Bob", "Cy"} << QList<qint64>{12, -3, 0} << false
                                << QStringList{"Ann", "Bob", "Cy"} << QStringList{"+12", "-3", "0"};
        QTest::newRow("plain") << QStringList{"Ann", "Bob", "Cy"} << QList<qint64>{12, -3, 0} << true
                               << QStringList{"Ann", "Bob", "Cy"} << QStringList{"12", "-3", "0"};
        QTest::newRow("more totals than names") << QStringList{"Ann", "Bob", "Cy"} << QList<qint64>{1, 2, 3, 4}
                                                << false << QStringList{"Ann", "Bob", "Cy", ""}
                                                << QStringList{"+1", "+2", "+3", "+4"};
        QTest::newRow("more names than totals") << QStringList{"Ann", "Bob", "Cy"} << QList<qint64>{5, 6} << true
                                                << QStringList{"Ann", "Bob", "Cy"} << QStringList{"5", "6", "0"};
    }
    void sheets_by_seat() {
        QFETCH(QStringList, names);
        QFETCH(QList<qint64>, totals);
        QFETCH(bool, plain);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, cells);
        protocol::Standings s;
        s.totals.assign(totals.begin(), totals.end());
        s.plain = plain;
        std::vector<QString> seat_names(names.begin(), names.end());
        // Winners are given by seat; seat 1 is the second column when there are no teams.
        const std::size_t winners[] = {1};
        const auto sheet = standings::sheet(s, seat_names, winners);
        QCOMPARE(sheet.column_width, 44.0);
        QStringList got;
        for (const auto& h : sheet.headers) got << h.text;
        QCOMPARE(got, headers);
        QVERIFY(sheet.headers[1].emphasised && !sheet.headers[0].emphasised);
        QCOMPARE(::cells(sheet.totals), cells);
        // No `total_label` was set, so the label is the kit's own word in the current language.
        QCOMPARE(sheet.totals.label, QString("Total"));
        QVERIFY(sheet.rounds.empty());
        QVERIFY(!sheet.totals_ruled);
    }

    void sheets_by_team_with_rounds() {
        protocol::Standings s;
        // Each column lists its seats and then its heading, which is used instead of the seat
        // names.
        s.columns = {{{0, 2}, "Ann & Cy"}, {{1, 3}, "Bob & Di"}};
        s.rounds = {{{30, -30}, "Hand 1"}, {{5}, "Hand 2"}};
        s.totals = {35, -30};
        s.total_label = "Game";
        // Seat 2 sits in the first column (seats 0 and 2), so that header is the emphasised one.
        // Read as a column number, 2 would match neither.
        const std::size_t winners[] = {2};
        const auto sheet = standings::sheet(s, texts({"Ann", "Bob", "Cy", "Di"}), winners);
        // Twice the 44 of the sheet with one column per seat.
        QCOMPARE(sheet.column_width, 88.0);
        QCOMPARE(sheet.headers, (std::vector<standings::Header>{{"Ann & Cy", true}, {"Bob & Di", false}}));
        QCOMPARE(sheet.rounds.size(), std::size_t{2});
        QCOMPARE(sheet.rounds[0].label, QString("Hand 1"));
        QCOMPARE(::cells(sheet.rounds[0]), (QStringList{"+30", "-30"}));
        QCOMPARE(::cells(sheet.rounds[1]), (QStringList{"+5", "0"}));  // a missing value reads 0
        QCOMPARE(sheet.totals.label, QString("Game"));
        // With rounds above them the totals are ruled off, unlike in the sheets by seat, which
        // have none.
        QVERIFY(sheet.totals_ruled);
    }

    // The language is set before the sheet is built, and the label comes out in it. An empty list
    // of winners is accepted too.
    void the_totals_row_is_worded_in_the_current_language() {
        text::set_language("it");
        protocol::Standings s;
        s.totals = {1};
        QCOMPARE(standings::sheet(s, texts({"Ann"}), {}).totals.label, QString("Totale"));
    }
};

// Runs without creating an application object, so tests added here must keep to code that needs
// none, such as strings, colours and plain look values.
QTEST_APPLESS_MAIN(TableHelpersTest)
#include "tst_table_helpers.moc"
