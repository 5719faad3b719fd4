// The all-games filter's toggling and matching, and the fitting of a game's name on
// its tile in a pinned font.

#include <QFontDatabase>
#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane/catalogue/filter.h"
#include "morvane/catalogue/words.h"

using morvane::catalogue::Words;
using morvane::filter::Filter;
using morvane::filter::Seats;
using morvane_api::types::GameType;
using morvane_api::types::Kind;

// Lets a Filter travel through QVariant, which addColumn and QFETCH need for the filter column
// below. It has to stand at global scope, ahead of the class.
Q_DECLARE_METATYPE(Filter)

namespace {

constexpr Seats exactly(std::uint32_t n) { return {Seats::Form::Exactly, n}; }
constexpr Seats at_least(std::uint32_t n) { return {Seats::Form::AtLeast, n}; }

// The types differ only in seats and kinds, the two things a filter holds, so one key serves them
// all.
GameType type(std::uint32_t min, std::uint32_t max, std::vector<Kind> kinds = {}) {
    GameType t;
    t.key = "t";
    t.min_players = min;
    t.max_players = max;
    t.kinds = std::move(kinds);
    return t;
}

}  // namespace

// The name tests share family_, which initTestCase fills once; the filter tests use no shared
// state.
class CatalogueFilterTest : public QObject {
    Q_OBJECT

    QString family_;

private slots:
    void initTestCase() {
        morvane_kit::text::set_language("en");
        const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        // A skip here, in initTestCase, skips the whole class, the filter tests too. The expected
        // sizes hold only for this font's widths, so a substitute font must not be measured
        // instead.
        if (id < 0) QSKIP("the pinned font is not installed");
        family_ = QFontDatabase::applicationFontFamilies(id).value(0);
    }

    void toggling_keeps_the_order_chosen() {
        Filter f;
        // Choosing an entry that is already there takes it out: the list goes from 2 to 2, 3 and
        // then to 3 alone. Each call returns a new filter, so the result has to be assigned.
        f = f.with_seats(exactly(2)).with_seats(exactly(3)).with_seats(exactly(2));
        QCOMPARE(f.seats, std::vector<Seats>{exactly(3)});
        f = f.with_seats(exactly(3));
        QVERIFY(f.empty());
        f = f.with_kind(Kind::Dice).with_kind(Kind::Card);
        // The vectors are compared in order, so a filter that sorted its kinds or put new ones
        // first could fail here.
        QCOMPARE(f.kinds, (std::vector<Kind>{Kind::Dice, Kind::Card}));
        QVERIFY(f.seats.empty());
    }

    void matching_data() {
        QTest::addColumn<Filter>("filter");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("dice");
        QTest::addColumn<bool>("matches");
        const auto seats = [](Seats s) { return Filter{{s}, {}}; };
        QTest::newRow("empty keeps all") << Filter{} << 2 << 4 << false << true;
        QTest::newRow("2-4 fails exactly 1") << seats(exactly(1)) << 2 << 4 << false << false;
        QTest::newRow("2-4 passes exactly 2") << seats(exactly(2)) << 2 << 4 << false << true;
        QTest::newRow("2-4 passes exactly 3") << seats(exactly(3)) << 2 << 4 << false << true;
        // The edge of the open form: a type for 2 to 4 passes because its maximum just reaches 4,
        // although it can also be played by fewer.
        QTest::newRow("2-4 passes 4+") << seats(at_least(4)) << 2 << 4 << false << true;
        QTest::newRow("2-6 passes 4+") << seats(at_least(4)) << 2 << 6 << false << true;
        QTest::newRow("1 passes exactly 1") << seats(exactly(1)) << 1 << 1 << false << true;
        QTest::newRow("1 fails exactly 2") << seats(exactly(2)) << 1 << 1 << false << false;
        QTest::newRow("1 fails 4+") << seats(at_least(4)) << 1 << 1 << false << false;
        // One match within a list is enough: 1 lies outside 2 to 3, but 3 lies inside.
        QTest::newRow("any seat of the list") << Filter{{exactly(1), exactly(3)}, {}} << 2 << 3 << false << true;
        QTest::newRow("card alone: a card game") << Filter{{exactly(1)}, {Kind::Card}} << 1 << 1 << false << true;
        // Seats and kinds must both agree. One seat fits this type, yet its only kind is dice, so
        // it is left out.
        QTest::newRow("card alone: a dice game") << Filter{{exactly(1)}, {Kind::Card}} << 1 << 1 << true << false;
        QTest::newRow("any kind of the list") << Filter{{}, {Kind::Board, Kind::Dice}} << 2 << 2 << true << true;
    }
    void matching() {
        QFETCH(Filter, filter);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(bool, dice);
        QFETCH(bool, matches);
        // A false in the dice column means a card game, so every row's type has exactly one kind.
        QCOMPARE(filter.matches(type(min, max, {dice ? Kind::Dice : Kind::Card})), matches);
    }

    void chips_in_order() {
        QStringList labels;
        for (const auto& s : morvane::filter::seat_choices()) labels << QString::fromStdString(s.label());
        // The order is a contract as well as a look: the views' test toggles seats by index, where
        // 3 stands for 4+.
        QCOMPARE(labels, (QStringList{"1", "2", "3", "4+"}));
    }

    void name_sizes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("tile");
        QTest::addColumn<int>("px");
        QTest::newRow("empty") << QString() << 40.0 << 11;
        QTest::newRow("two words fit at 11") << QString("Four Rows") << 80.0 << 11;
        // Too wide for the tile even at 9, and still answered with 9: the size stops there and
        // goes no lower.
        QTest::newRow("one long word at every size") << QString("Chinesecheckerboards") << 60.0 << 9;
        // Blanks hold no word that could be too wide, so even a tile of 10 gets the full 11.
        QTest::newRow("blanks only") << QString("   ") << 10.0 << 11;
    }
    void name_sizes() {
        QFETCH(QString, name);
        QFETCH(double, tile);
        QFETCH(int, px);
        const auto words = Words::of(family_, 600);
        QCOMPARE(words.size(name, tile), px);
    }

    // A word that fits only smaller steps down; the steps follow the measured widths.
    void steps_down_by_size() {
        const auto words = Words::of(family_, 600);
        const QString word = "Backgammon";
        const double at10 = words.width(word, 10);
        // Guards the next check: were both widths equal, the word would fit at 11 as well and
        // never step down to 10.
        QVERIFY(words.width(word, 11) > at10);
        // The tile is 6 wider than the word at 10, and those 6 are kept free. The word then fits
        // exactly at 10, which shows that an exact fit counts as fitting.
        QCOMPARE(words.size(word, at10 + 6), 10);
        // Words are measured one by one, so the widest decides. Measured as one line, the added
        // "Go " would overflow this tile at 10.
        QCOMPARE(words.size("Go " + word, at10 + 6), 10);
        QCOMPARE(words.size(word, words.width(word, 9) + 6), 9);
    }

    void unmeasurable_characters_count_as_the_size() {
        const auto words = Words::of(family_, 600);
        // A private-use character the pinned font has no glyph for.
        QCOMPARE(words.width(QString(QChar(0xE000)), 11), 11.0);
    }
};

// Fonts need a GUI application object, so the guiless main will not do here.
QTEST_MAIN(CatalogueFilterTest)
#include "tst_catalogue_filter.moc"
