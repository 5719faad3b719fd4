/*
 * Checks the functions that turn admin statistics into table texts, cells, bars, tags and row
 * order, without drawing anything. Most tests are table driven: a data function lists inputs and
 * expected texts, and the test calls one function and compares. The helpers turn std::string
 * values and cells into Qt strings, so a failure prints readable text. The language is reset to
 * English ahead of each test and data row, because labels depend on that global setting.
 */
#include <QtTest>

#include <limits>

#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/colours.h"
#include "morvane/admin/tables.h"
#include "morvane/admin/tiles.h"

using namespace morvane::admin;
namespace stats = morvane_api::stats;
namespace types = morvane_api::types;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Remembers the language when it is created and restores it when the scope ends, also when a
// failing compare leaves the test early. It must be created before the language is changed, or it
// would remember the new one.
struct LanguageGuard {
    std::string before = morvane_kit::text::language();
    ~LanguageGuard() { morvane_kit::text::set_language(before); }
};

const auto LIGHT = morvane_kit::ui::palette(false);
// Four different values, so a segment's colour tells which count it came from: index 0 is finished
// and index 2 is stalled, as the stack test shows.
constexpr std::array<std::uint32_t, 4> OUTCOMES = {0x1b7747, 0xc23d27, 0x9a5709, 0x1a62bf};

// Sets only the key and the name and leaves the flags at their defaults, for tests in which the
// rest does not matter or is filled in afterwards.
Known named(std::string key, std::string name) {
    Known k;
    k.key = std::move(key);
    k.name = std::move(name);
    return k;
}

// Flattens a row of cells so that one compare covers it whole. A bar cell becomes "[bar]", and a
// muted cell gets a star at its end, so a muted dash reads "–*" and differs from an ordinary dash.
QStringList texts_of(const std::vector<Cell>& cells) {
    QStringList out;
    for (const auto& c : cells) out << (c.bar ? QString("[bar]") : q(c.text)) + (c.muted ? "*" : "");
    return out;
}

}  // namespace

class AdminTablesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and once more for each data row, so no row
    // inherits a language from the one before.
    void init() { morvane_kit::text::set_language("en"); }

    // The rule behind the rows: the text is split at hyphens, parts that are not numbers are
    // dropped, and exactly three numbers with a month from 1 to 12 make a label. Anything else
    // comes back unchanged, so an odd value is shown as it is and not lost.
    void labels_days_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::newRow("English") << "en" << "2026-12-05" << "5 December";
        QTest::newRow("Portuguese says de") << "pt" << "2026-12-05" << "5 de dezembro";
        QTest::newRow("French") << "fr" << "2026-08-01" << "1 août";
        QTest::newRow("Swedish") << "sv" << "2026-05-31" << "31 maj";
        QTest::newRow("Italian") << "it" << "2026-03-09" << "9 marzo";
        QTest::newRow("short parts") << "en" << "2026-1-7" << "7 January";
        // A leading plus sign still counts as part of a number, so +2 and +03 read as month 2 and
        // day 3.
        QTest::newRow("a plus sign") << "en" << "2026-+2-+03" << "3 February";
        QTest::newRow("month 13") << "en" << "2026-13-05" << "2026-13-05";
        QTest::newRow("month 0") << "en" << "2026-00-10" << "2026-00-10";
        QTest::newRow("two parts") << "en" << "2026-12" << "2026-12";
        QTest::newRow("four numbers") << "en" << "2026-12-05-1" << "2026-12-05-1";
        QTest::newRow("a word") << "en" << "today" << "today";
        QTest::newRow("empty") << "en" << "" << "";
        // Split at hyphens this is x, 2026, 12 and 05. Dropping x leaves three numbers, which is
        // enough for a label.
        QTest::newRow("a non-number part is dropped") << "en" << "x-2026-12-05" << "5 December";
        // The last part, 05T10:00:00Z, is not a number as a whole. Dropping it leaves two numbers,
        // so the text is returned as given.
        QTest::newRow("a date-time is not a day") << "en" << "2026-12-05T10:00:00Z" << "2026-12-05T10:00:00Z";
        // 4294967296 is 2 to the power 32, one more than an unsigned 32-bit number can hold. The
        // part is treated as not a number and does not wrap round to day 0.
        QTest::newRow("past 32 bits") << "en" << "2026-12-4294967296" << "2026-12-4294967296";
    }
    void labels_days() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, label);
        LanguageGuard guard;
        morvane_kit::text::set_language(language.toStdString());
        QCOMPARE(q(day(text.toStdString())), label);
    }

    void counts_and_hides() {
        QCOMPARE(q(count(1234, false)), QString("1234"));
        QCOMPARE(q(count(1234, true)), QString::fromUtf8("\u2013"));
        // Hiding wins over the value: a hidden zero is a dash too, so the reader can tell "not
        // shown" from "none".
        QCOMPARE(q(count(0, true)), QString::fromUtf8("\u2013"));
        // The largest 64-bit count must print in full. A detour through a signed type would give
        // -1.
        QCOMPARE(q(count(std::numeric_limits<std::uint64_t>::max(), false)), QString("18446744073709551615"));
    }

    void stacks_outcomes() {
        types::GamesStarted g;
        g.finished = 3;
        g.claimed = 0;
        g.stalled = 1;
        g.still_going = 0;
        // Widths are shares of the sum of the four outcomes: 3/4 = 0.75 and 1/4 = 0.25. The two
        // outcomes at zero get no segment, and the radius is half the height of 10. Both shares
        // are exact in binary, so comparing floats for equality works here.
        const auto s = stack(g, OUTCOMES, LIGHT.well, 10);
        QCOMPARE(s.segments, (std::vector<Segment>{{0.75f, OUTCOMES[0]}, {0.25f, OUTCOMES[2]}}));
        QCOMPARE(s.radius, 5.0f);
        QCOMPARE(s.track, LIGHT.well);
        // With all counts at zero there is nothing to divide by, and the bar is left as a bare
        // track.
        QVERIFY(stack({}, OUTCOMES, LIGHT.well, 18).segments.empty());
        // Counts whose sum passes 64 bits still give shares of at most the whole bar.
        g.finished = g.still_going = std::numeric_limits<std::uint64_t>::max();
        for (const auto& seg : stack(g, OUTCOMES, 0, 10).segments) QVERIFY(seg.width <= 1.0f);
    }

    void tags_game_types_data() {
        QTest::addColumn<bool>("beta");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QStringList>("pills");
        QTest::newRow("neither") << false << false << QStringList{};
        QTest::newRow("beta") << true << false << QStringList{"Beta"};
        QTest::newRow("single-player") << false << true << QStringList{"Single-player"};
        QTest::newRow("both, beta first") << true << true << QStringList{"Beta", "Single-player"};
    }
    void tags_game_types() {
        QFETCH(bool, beta);
        QFETCH(bool, single);
        QFETCH(QStringList, pills);
        Known k = named("k", "K");
        k.beta = beta;
        k.single_player = single;
        QStringList got;
        for (const auto& t : tags(k, LIGHT)) {
            got << q(t.text);
            // The colour is checked for each tag as it is read, and the order only after the loop,
            // when all texts have been collected.
            QCOMPARE(t.rgb, t.text == "Beta" ? LIGHT.amber : LIGHT.muted);
        }
        QCOMPARE(got, pills);
    }

    // The note is optional and stays unset when the third argument is left out. It may be
    // dereferenced only when one was given.
    void tiles_have_a_note_only_when_given() {
        const auto plain = tile("12", "Games");
        QVERIFY(!plain.note);
        const auto noted = tile("12", "Games", "in 30 days");
        QCOMPARE(q(*noted.note), QString("in 30 days"));
    }

    // Upper-casing can change the length: "straße" has six letters and "STRASSE" seven, and the
    // single ligature character becomes two letters. Converting one character at a time in place
    // would fail these rows.
    void upper_cases_labels_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::newRow("ß becomes two letters") << "straße" << "STRASSE";
        QTest::newRow("accents") << "déjà vu" << QString::fromUtf8("DÉJÀ VU");
        QTest::newRow("the ligature ﬁ") << QString::fromUtf8("ﬁn") << "FIN";
        QTest::newRow("Greek") << QString::fromUtf8("σχολή") << QString::fromUtf8("ΣΧΟΛΉ");
        QTest::newRow("digits and marks stay") << "games · 30 days" << QString::fromUtf8("GAMES · 30 DAYS");
    }
    void upper_cases_labels() {
        QFETCH(QString, text);
        QFETCH(QString, label);
        // The function needs its full name here, because the fetched variable called label hides
        // it. The note on the next line must pass the same text through with its case untouched.
        QCOMPARE(q(morvane::admin::label(text.toStdString())), label);
        QCOMPARE(q(note(text.toStdString())), text);
    }

    // Each flag follows from one field: a maximum of 1 player gives single-player, version 0.9.1
    // gives beta, and a list of strengths that is not empty means a computer opponent is offered.
    // The name passed in wins over the type's own, and only the start option marked as a house
    // rule is kept, as a pair of key and label.
    void builds_known_records() {
        types::GameType type;
        type.key = "chess";
        type.name = "Chess";
        type.max_players = 1;
        type.version = "0.9.1";
        type.strengths.resize(2);
        types::StartOption picked;
        picked.key = "clock";
        picked.label = "Clock";
        types::StartOption rule;
        rule.key = "castling";
        rule.label = "No castling";
        rule.house_rule = true;
        type.start_options = {picked, rule};
        const auto k = known(type, "My chess");
        QCOMPARE(q(k.name), QString("My chess"));
        QVERIFY(k.single_player && k.beta && k.offers_computer);
        QCOMPARE(k.rule_options.size(), 1u);
        QCOMPARE(q(k.rule_options[0].first), QString("castling"));
        QCOMPARE(q(k.rule_options[0].second), QString("No castling"));

        type.max_players = 2;
        // Contains "0." but does not start with it, so a test for beta that searched the whole
        // version text would wrongly match.
        type.version = "10.0";
        type.strengths.clear();
        const auto grown = known(type, "Chess");
        QVERIFY(!grown.single_player && !grown.beta && !grown.offers_computer);

        // A key without a record uses itself as its name and has all flags off.
        const auto u = unknown("newgame");
        QCOMPARE(u, (Known{"newgame", "newgame", {}, false, false, false}));
    }

    // The statistics decide which game types appear and the records only supply names. Sorting is
    // by lower-cased name and then by key. In the first row "alpha", "c" and "zeta" are compared,
    // where c has no record and stands under its own key.
    void lists_game_types_data() {
        QTest::addColumn<QStringList>("map");    // keys of the statistics
        QTest::addColumn<QStringList>("known");  // key=name
        QTest::addColumn<QStringList>("order");  // keys
        QTest::newRow("names lower-cased, unknown by key")
            << QStringList{"b", "a", "c"} << QStringList{"b=Zeta", "a=alpha"} << QStringList{"a", "c", "b"};
        QTest::newRow("equal names by key") << QStringList{"y", "x"} << QStringList{"y=Go", "x=GO"}
                                            << QStringList{"x", "y"};
        QTest::newRow("a prefix first") << QStringList{"p", "q"} << QStringList{"p=Chess 960", "q=Chess"}
                                        << QStringList{"q", "p"};
        // Lower-casing reaches letters outside ASCII, but accents are not folded away: é still
        // sorts after a plain e, so "ecarte" comes first.
        QTest::newRow("full lower-casing") << QStringList{"s", "t"}
                                           << QStringList{QString::fromUtf8("s=ÉCARTÉ"), "t=ecarte"}
                                           << QStringList{"t", "s"};
        // A record without statistics adds no row.
        QTest::newRow("nothing to list") << QStringList{} << QStringList{"a=A"} << QStringList{};
        // Two records share one key. The key appears once, and the test checks separately that the
        // first record's name is used.
        QTest::newRow("the first known of a key") << QStringList{"d"} << QStringList{"d=First", "d=Second"}
                                                  << QStringList{"d"};
    }
    void lists_game_types() {
        QFETCH(QStringList, map);
        QFETCH(QStringList, known);
        QFETCH(QStringList, order);
        stats::GameTypeStatsMap figures;
        for (const auto& key : map) figures[key.toStdString()].started.started = static_cast<std::uint64_t>(key.size());
        std::vector<Known> records;
        for (const auto& k : known) {
            const auto parts = k.split('=');
            records.push_back(named(parts[0].toStdString(), parts[1].toStdString()));
        }
        const auto got = listed(figures, records);
        QStringList keys;
        for (const auto& l : got) {
            keys << q(l.known.key);
            // Compares addresses, not values: an entry must point at the figures inside the map
            // and not at a copy, so the map has to stay alive as long as the list is used.
            QCOMPARE(l.stats, &figures.at(l.known.key));
        }
        QCOMPARE(keys, order);
        // Both records in this row have the key d, so the list of keys cannot tell which one was
        // picked. Only the name can.
        if (!got.empty() && QTest::currentDataTag() == QString("the first known of a key"))
            QCOMPARE(q(got[0].known.name), QString("First"));
    }

    // The first flag picks the set of columns, seven for started games and four for right now.
    // Single-player turns claimed, stalled and drop-out into muted dashes, since those need an
    // opponent, and leaves the other columns alone.
    void writes_cells_data() {
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QStringList>("cells");  // * marks a muted cell
        QTest::newRow("started") << true << false
                                 << QStringList{"20", "[bar]", "12", "3", "1", "1%", "150%"};
        QTest::newRow("started, single-player")
            << true << true
            << QStringList{"20", "[bar]", "12", "\u2013*", "\u2013*", "1%", "\u2013*"};
        QTest::newRow("right now") << false << false << QStringList{"7", "2", "4", "1"};
        QTest::newRow("right now, single-player") << false << true
                                                  << QStringList{"7", "\u2013*", "\u2013*", "1"};
    }
    void writes_cells() {
        QFETCH(bool, started);
        QFETCH(bool, single);
        QFETCH(QStringList, cells);
        // The outcomes add up to the total, 12 + 3 + 1 + 4 = 20, and none of them is zero, so the
        // bar has four segments. The rates sit at edges: 0.005 is half a percent and rounds up to
        // 1%, and 1.5 prints as 150% without being capped.
        types::GamesStarted s{20, 12, 3, 1, 4, 0.005, 1.5};
        types::GamesNow n{7, 2, 4, 1};
        const auto got = morvane::admin::cells(started, n, s, single, OUTCOMES, LIGHT);
        QCOMPARE(texts_of(got), cells);
        if (started) {
            QCOMPARE(got[1].bar->height, 10.0f);
            QCOMPARE(got[1].bar->track, LIGHT.well);
            // This holds for the single-player row as well: dashes replace its claimed and stalled
            // numbers, but the bar still draws all four outcomes.
            QCOMPARE(got[1].bar->segments.size(), 4u);
        }
    }

    // The share is multiplied by 100 and rounded with halves going away from zero, so 12.5 becomes
    // 13 and -12.5 becomes -13. NaN prints as 0%, and a value too large for a signed 64-bit number
    // stops at that type's maximum.
    void writes_percents_data() {
        QTest::addColumn<double>("share");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.005 rounds up") << 0.005 << "1%";
        QTest::newRow("0.0049 rounds down") << 0.0049 << "0%";
        QTest::newRow("an eighth") << 0.125 << "13%";
        QTest::newRow("a half") << 0.5 << "50%";
        QTest::newRow("all") << 1.0 << "100%";
        QTest::newRow("past all") << 1.234 << "123%";
        QTest::newRow("negative") << -0.125 << "-13%";
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "0%";
        QTest::newRow("huge") << 1e300 << "9223372036854775807%";
    }
    void writes_percents() {
        QFETCH(double, share);
        QFETCH(QString, text);
        types::GamesStarted s;
        s.completion_rate = share;
        // Index 5 is the completion column, the sixth of the seven started columns.
        QCOMPARE(q(cells(true, {}, s, false, OUTCOMES, LIGHT)[5].text), text);
    }

    void absent_rates_are_dashes() {
        const auto got = cells(true, {}, {}, false, OUTCOMES, LIGHT);
        QCOMPARE(q(got[5].text), QString::fromUtf8("\u2013"));
        QCOMPARE(q(got[6].text), QString::fromUtf8("\u2013"));
        // An absent rate looks like a single-player dash but is not muted: the figure applies to
        // the game type and there is just no value for it yet.
        QVERIFY(!got[5].muted);
    }

    void names_rows_and_heads() {
        stats::GameTypeStats figures;
        figures.started.started = 5;
        Known k = named("chess", "Chess");
        k.beta = true;
        // The entry is put together by hand with a pointer to the local figures, which therefore
        // have to live as long as the row is being built. The ids join a fixed prefix, which
        // differs between started and now, with the key.
        const auto row = game_type_row({k, &figures}, true, OUTCOMES, LIGHT);
        QCOMPARE(q(row.id), QString("admin-started-chess"));
        QCOMPARE(q(row.reach_id), QString("reach-admin-started-chess"));
        QCOMPARE(row.tags.size(), 1u);
        QCOMPARE(row.cells.size(), 7u);
        QCOMPARE(q(game_type_row({k, &figures}, false, OUTCOMES, LIGHT).id), QString("admin-now-chess"));

        QStringList started;
        // Text and width are joined into one string, so a single compare checks both. The bar's
        // column has no title, which leaves "/130", and the seven heads must line up with the
        // seven cells counted above.
        for (const auto& h : heads(true)) started << q(h.text) + "/" + QString::number(h.width);
        QCOMPARE(started, (QStringList{"Started/104", "/130", "Finished/104", "Claimed/104", "Stalled/104",
                                       "Completion/104", "Drop-out/104"}));
        QStringList now;
        for (const auto& h : heads(false)) now << q(h.text);
        QCOMPARE(now, (QStringList{"Ongoing", "Stalled", "Invitations", "Unavailable"}));
    }

    // Two ids match when they are equal after full upper-casing and after dropping everything but
    // letters and digits. "ab12-cd34" and "AB12CD34" both become AB12CD34. Two ids with nothing
    // left, such as "--" and a space, count as equal.
    void matches_players_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("hyphen and case") << "ab12-cd34" << "AB12CD34" << true;
        QTest::newRow("one digit off") << "ab12-cd34" << "ab12-cd35" << false;
        QTest::newRow("spaces and dots") << " ab 12.cd-34 " << "AB12CD34" << true;
        QTest::newRow("no letters either side") << "--" << " " << true;
        QTest::newRow("letters beyond ASCII kept") << QString::fromUtf8("åb12") << QString::fromUtf8("ÅB12") << true;
        QTest::newRow("ß upper-cases fully") << QString::fromUtf8("straße1") << "STRASSE1" << true;
        // A digit from another script is kept and not dropped, so this id stays longer than AB and
        // does not match.
        QTest::newRow("other digits kept") << QString::fromUtf8("ab٣") << "AB" << false;
        QTest::newRow("a letter is not dropped") << "abc" << "ab" << false;
    }
    void matches_players() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(same_player(a.toStdString(), b.toStdString()), same);
        // Swapping the arguments must not change the answer, which guards against cleaning up only
        // one side.
        QCOMPARE(same_player(b.toStdString(), a.toStdString()), same);
    }
};

// No window is opened here, so a core application without a GUI is enough and the test can run
// without a display.
QTEST_GUILESS_MAIN(AdminTablesTest)
#include "tst_admin_tables.moc"
