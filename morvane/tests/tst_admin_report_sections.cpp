/*
 * Feeds small JSON records through the admin report builders and compares the blocks that come
 * back with exact expected text. A test reads a record from wire text, passes it to a builder
 * together with the known games where that builder takes them, then flattens the resulting tiles,
 * rows or tables into string lists, so that a failed comparison shows readable text. Blocks are
 * fetched by position, so inserting or moving one in a builder shifts the indexes used here. The
 * text language is process-wide state: it is set to English before each test, and the tests that
 * change it put it back.
 */
#include <QtTest>

#include "morvane-api/json/reader.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/colours.h"
#include "morvane/admin/admin.h"
#include "morvane/admin/clients.h"
#include "morvane/admin/sections.h"
#include "morvane/admin/settings_use.h"

using namespace morvane::admin;
namespace stats = morvane_api::stats;
namespace act = morvane_api::activity;
namespace types = morvane_api::types;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
// Built from UTF-8 bytes so that it equals the en dash typed directly in the expected strings
// below. It stands for a missing or meaningless figure, as opposed to a real zero.
const QString DASH = QString::fromUtf8("\u2013");
const std::array<std::uint32_t, 4> COLOURS = outcome_colours(false);

// Remembers the language in force at construction and puts it back on destruction. A failed
// QCOMPARE returns from the test function early, so a plain reset at the end of the test would be
// skipped, while the destructor still runs.
struct LanguageGuard {
    std::string before = morvane_kit::text::language();
    ~LanguageGuard() { morvane_kit::text::set_language(before); }
};

// T cannot be deduced from the argument, so callers name it. A record that does not parse ends the
// whole run through qFatal: that is a mistake in the test's own input, and any comparison made
// after it would mean nothing.
template <class T>
T read(const char* wire) {
    auto r = morvane_api::json::read<T>(std::string(wire));
    if (!r) qFatal("%s", r.error().text().c_str());
    // Moving the result before dereferencing it moves the record out instead of copying it. The
    // caller owns the returned value and may edit it, as several tests do to vary one field.
    return *std::move(r);
}

// Sets just the key and the display name. Everything else keeps the default of Known, and tests
// switch on single_player, offers_computer or rule_options afterwards when they need them.
Known named(std::string key, std::string name) {
    Known k;
    k.key = std::move(key);
    k.name = std::move(name);
    return k;
}

// "tiles", "label: RIGHT NOW", ... one line a block, to compare the order.
QStringList kinds(const Blocks& blocks) {
    QStringList out;
    for (const auto& b : blocks) {
        // Goes through look(), the map form of a block, so one loop handles all block kinds
        // without visiting the variant.
        const QVariantMap l = look(b);
        QString line = l["kind"].toString();
        // Labels and notes carry their text because it tells one from another. Other blocks give
        // their bare kind, so a test that cares about their content has to fetch them with nth().
        if (line == "label" || line == "note") line += ": " + l["text"].toString();
        out << line;
    }
    return out;
}

// Fetches block i as kind B and stops the run if it is absent or of another kind, since there is
// no valid reference to return. The size check must come first: it keeps blocks[i] from being
// evaluated out of range. The reference points into the caller's blocks, so they must outlive its
// use.
template <class B>
const B& nth(const Blocks& blocks, std::size_t i) {
    if (i >= blocks.size() || !std::holds_alternative<B>(blocks[i])) qFatal("block %zu is not of the kind asked", i);
    return std::get<B>(blocks[i]);
}

// "value | label | note" of every tile of a tiles block, with the ids.
QStringList tiles(const TilesBlock& block) {
    QStringList out;
    // The id is printed only for tiles that have a source, which is why the service report's
    // expected tiles have no prefix and the sections' do. A tile without a note prints a plain
    // hyphen, which is not the en dash used for a missing figure.
    for (const auto& t : block.tiles)
        out << (t.sourced ? q(t.sourced->id) + " " : QString()) + q(t.tile.value) + " | " + q(t.tile.label) + " | " +
                   q(t.tile.note.value_or("-"));
    return out;
}

QStringList rows(const ShareCard& card) {
    // Keeps the label and text of a row and drops whatever else it holds, so colours or bar
    // lengths are not covered by comparisons made through this helper.
    QStringList out;
    for (const auto& r : card.rows) out << q(r.label) + " | " + q(r.text);
    return out;
}

QStringList table(const TableBlock& t) {
    QStringList out;
    for (const auto& r : t.rows) {
        // The row name comes first and the cells follow in column order. Column heads are left
        // out, so a test that cares about them must look at the block itself.
        QStringList cells{q(r.name)};
        for (const auto& c : r.cells) cells << q(c.text);
        out << cells.join(" | ");
    }
    return out;
}

// Precondition: the leaf holds a ShareBlock. std::get throws for any other kind, such as the
// tables that sit beside share cards in some rows. The result refers into the leaf and lives no
// longer than it does.
const ShareCard& share(const Leaf& leaf) { return std::get<ShareBlock>(leaf).card; }

// The figures are picked for their edges: 0.005 and 0.004 fall on either side of rounding to 1%,
// the second week lacks one figure, "Alpha" and "alpha" differ only in case, and "solo" has
// stalled and claimed counts that must be hidden once it is marked single-player. Several tests
// share this text, so changing a number here changes the expected values in more than one of them.
const char* STATS = R"({"period":"30d",
  "service":{"now":{"ongoing":12,"stalled":3,"invitations":2,"unavailable":1},
             "started":{"started":40,"finished":20,"claimed":5,"stalled":5,"still_going":10,
                        "completion_rate":0.005,"drop_out_rate":0.004},
             "with_computer":{"games":0}},
  "accounts":{"total":120,"new":1,"active_players":30,"beta_invites_waiting":4,"beta_invites_joined":2},
  "weekly":[{"week":"2026-12-07","pairs_who_played":5,"games_started_per_active_player":1.5},
            {"week":"2026-12-14","pairs_who_played":8}],
  "by_origin":[],
  "game_types":{
    "solo":{"now":{"ongoing":2,"stalled":7,"invitations":1},"started":{"started":3,"claimed":2,"drop_out_rate":0.5}},
    "chess":{"now":{"ongoing":9},"started":{"started":30}},
    "Alpha":{"now":{"ongoing":1}},
    "alpha":{"now":{"ongoing":1}}}})";

}  // namespace

// Qt Test finds the tests through the meta-object, so they have to be private slots. A slot whose
// name ends in _data is not a test itself: it fills the table for the slot of the same name, which
// then runs once for each row.
class AdminReportSectionsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so the English
    // expected strings do not depend on which test ran earlier.
    void init() { morvane_kit::text::set_language("en"); }

    // ---- the service report

    void report_has_twelve_fourteen_or_sixteen_blocks_data() {
        // Each optional part adds two blocks, a label and a row, to the fixed twelve: 12 + 2 = 14
        // with one part and 12 + 2 + 2 = 16 with both.
        QTest::addColumn<bool>("computer");
        QTest::addColumn<bool>("rules");
        QTest::addColumn<int>("count");
        QTest::newRow("neither") << false << false << 12;
        QTest::newRow("computer only") << true << false << 14;
        QTest::newRow("rules only") << false << true << 14;
        QTest::newRow("both") << true << true << 16;
    }
    void report_has_twelve_fourteen_or_sixteen_blocks() {
        QFETCH(bool, computer);
        QFETCH(bool, rules);
        QFETCH(int, count);
        // Read afresh for each row and not const, because the next lines edit it. STATS itself has
        // no computer games and no house rules, which gives the twelve-block case.
        auto s = read<stats::Stats>(STATS);
        if (computer) s.service.with_computer.games = 4;
        // One rule on one game is enough to bring in the rules part, even though the list of known
        // games passed below is empty.
        if (rules) s.game_types["chess"].house_rules.push_back({"fast", 3, 0.25});
        const auto blocks = report(StatsPeriod::Month, s, {}, COLOURS, morvane_kit::ui::palette(false));
        QCOMPARE(int(blocks.size()), count);
        const auto k = kinds(blocks);
        // Comparing the first twelve in every row also proves that the optional parts come after
        // them and do not push the fixed blocks out of place. The note about sources appears
        // because by_origin is empty in STATS.
        QCOMPARE(k.mid(0, 12), (QStringList{"tiles", "label: RIGHT NOW", "report", "label: STARTED IN THE LAST 30 DAYS",
                                            "report", "legend", "label: ACCOUNTS", "tiles",
                                            "label: WHERE ACCOUNTS CAME FROM, MADE IN THE LAST 30 DAYS",
                                            "note: No source has 5 Accounts in this period yet.",
                                            "label: WEEK BY WEEK", "charts"}));
        if (computer) QVERIFY(k.contains("label: GAMES WITH A COMPUTER · GAMES STARTED WITH ONE AND THEIR SHARE"));
        if (rules) QCOMPARE(k.last(), QString("row"));
    }

    void report_tiles_round_shares_and_fill_the_period() {
        const auto s = read<stats::Stats>(STATS);
        // The period argument decides the wording, not the record: STATS says "30d", yet with All
        // the texts read "since the start".
        const auto blocks = report(StatsPeriod::All, s, {}, COLOURS, morvane_kit::ui::palette(false));
        // Shares round to whole percents: 0.005 is 0.5% and goes up to 1%, while 0.004 is 0.4% and
        // goes down to 0%. A known zero share prints 0%, not a dash.
        QCOMPARE(tiles(nth<TilesBlock>(blocks, 0)),
                 (QStringList{"12 | Ongoing now | -", "3 | Stalled now | -",
                              "1% | Completion | of the games started since the start",
                              "0% | Drop-out | claimed or stalled, started since the start"}));
        QCOMPARE(tiles(nth<TilesBlock>(blocks, 7)),
                 (QStringList{"120 | Accounts | 1 new since the start", "30 | Active players | made a move since the start",
                              "4 | Beta invites waiting | not used yet", "2 | Beta invites joined | since the start"}));
    }

    void report_tables_sort_by_name_then_key_and_dash_single_player() {
        const auto s = read<stats::Stats>(STATS);
        Known solo = named("solo", "Patience");
        solo.single_player = true;
        // "Alpha" and "alpha" are deliberately left out of the known games, so they are listed
        // under their keys.
        const std::vector<Known> known{named("chess", "chess"), solo};
        const auto blocks = report(StatsPeriod::Month, s, known, COLOURS, morvane_kit::ui::palette(false));
        const auto& now = nth<ReportBlock>(blocks, 2);
        QStringList order;
        for (const auto& r : now.rows) order << q(r.key);
        // "Alpha" and "alpha" lower-case alike, so their keys decide.
        QCOMPARE(order, (QStringList{"Alpha", "alpha", "chess", "solo"}));
        // STATS gives solo 7 stalled games and 1 invitation, but for a single-player game both
        // cells are dashed whatever the record says. The last figure does apply to such a game,
        // and being absent from the record it prints as 0.
        QStringList patience;
        for (const auto& c : now.rows[3].cells) patience << q(c.text);
        QCOMPARE(patience, (QStringList{"2", DASH, DASH, "0"}));
        const auto& started = nth<ReportBlock>(blocks, 4);
        QCOMPARE(int(started.heads.size()), 7);
        QStringList solo_started;
        for (const auto& c : started.rows[3].cells) solo_started << q(c.text);
        // Three games started, an empty text in the second column, none finished, then dashes. The
        // 2 claimed games and the drop-out rate of 0.5 in STATS are both suppressed because the
        // game is single-player.
        QCOMPARE(solo_started, (QStringList{"3", "", "0", DASH, DASH, DASH, DASH}));
        // The whole service is never dashed.
        QStringList whole;
        for (const auto& c : started.whole.cells) whole << q(c.text);
        QCOMPARE(whole, (QStringList{"40", "", "20", "5", "5", "1%", "0%"}));
        QCOMPARE(q(started.whole.name), QString("Whole service"));
    }

    // A game gets a row if it offers a computer opponent or had games against one in the period.
    // The "All games" row appears when the service count is above zero or a game row is shown, so
    // the part vanishes only when there is nothing of either kind.
    void report_keeps_computer_rows_by_the_rule_data() {
        QTest::addColumn<bool>("offers");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("service");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing anywhere") << false << 0 << 0 << QStringList{};
        QTest::newRow("service only") << false << 0 << 6 << QStringList{"All games · 6 | –"};
        QTest::newRow("offered, never played") << true << 0 << 0 << QStringList{"All games · 0 | –", "Chess · 0 | –"};
        QTest::newRow("played, not offered") << false << 2 << 2 << QStringList{"All games · 2 | –", "Chess · 2 | 50%"};
    }
    void report_keeps_computer_rows_by_the_rule() {
        QFETCH(bool, offers);
        QFETCH(int, games);
        QFETCH(int, service);
        QFETCH(QStringList, expected);
        auto s = read<stats::Stats>(R"({"game_types":{"chess":{}}})");
        s.service.with_computer.games = std::uint64_t(service);
        // The share is set only when there were games, so the zero cases also check that a missing
        // share prints as a dash while the count beside it still prints 0.
        s.game_types["chess"].with_computer = {std::uint64_t(games), games ? std::optional(0.5) : std::nullopt};
        Known chess = named("chess", "Chess");
        chess.offers_computer = offers;
        const auto blocks = report(StatsPeriod::Month, s, std::vector{chess}, COLOURS, morvane_kit::ui::palette(false));
        // The twelve fixed blocks contain no row block and chess has no house rules here, so any
        // RowBlock found is the computer part. When that part is missing the list stays empty,
        // which is what the first data row expects.
        QStringList got;
        for (const auto& b : blocks)
            if (const auto* row = std::get_if<RowBlock>(&b)) got << rows(share(row->items.front()));
        QCOMPARE(got, expected);
    }

    void report_charts_every_week_and_leaves_gaps() {
        const auto s = read<stats::Stats>(STATS);
        const auto blocks = report(StatsPeriod::Month, s, {}, COLOURS, morvane_kit::ui::palette(false));
        const auto& charts = nth<ChartsBlock>(blocks, 11).cards;
        QCOMPARE(int(charts.size()), 4);
        QCOMPARE(q(charts[0].subtitle), QString("Two players who both moved in a shared game that week"));
        // A week without a figure is left out of the plot and not drawn as zero. Both weeks have
        // pairs_who_played, so two points; only the first has games_started_per_active_player, so
        // one; the third chart's figure is in neither week, so none.
        QCOMPARE(int(charts[0].plot.points.size()), 2);
        QCOMPARE(int(charts[1].plot.points.size()), 1);  // the second week has no figure
        QCOMPARE(int(charts[2].plot.points.size()), 0);
        // The last day shown is the date of the last week in the record, 2026-12-14, written
        // without its year.
        QCOMPARE(q(charts[0].last_day), QString("14 December"));
    }

    // ---- the game type page

    void game_type_page_follows_the_players_data() {
        // A single-player game has no opponent to stall or claim against, so its page is smaller:
        // 2 tiles, 2 legend keys, 3 figures and 1 chart against 4, 4, 6 and 2 for a shared game.
        QTest::addColumn<bool>("single");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("figures");
        QTest::addColumn<int>("charts");
        QTest::newRow("single-player") << true << 2 << 2 << 3 << 1;
        QTest::newRow("shared") << false << 4 << 4 << 6 << 2;
    }
    void game_type_page_follows_the_players() {
        QFETCH(bool, single);
        // This local hides the tiles() helper for the rest of the function, so the block is
        // counted here through its own tiles member.
        QFETCH(int, tiles);
        QFETCH(int, keys);
        QFETCH(int, figures);
        QFETCH(int, charts);
        Known game = named("solo", "Patience");
        // Key, name and the empty figures are the same in both data rows, so any difference in the
        // page comes from this flag alone.
        game.single_player = single;
        const auto blocks = game_type(StatsPeriod::Month, game, {}, COLOURS, morvane_kit::ui::palette(false));
        QCOMPARE(int(nth<TilesBlock>(blocks, 0).tiles.size()), tiles);
        QCOMPARE(int(nth<StartedBlock>(blocks, 2).legend.size()), keys);
        QCOMPARE(int(nth<StartedBlock>(blocks, 2).figures.size()), figures);
        QCOMPARE(int(nth<ChartsBlock>(blocks, 4).cards.size()), charts);
        // No computer part for a game that offers none and had none; the rules note.
        QCOMPARE(kinds(blocks).mid(5), (QStringList{"label: HOUSE RULE USE · SHARE OF THE GAMES STARTED WITH THE RULE ON",
                                                    "note: Patience has no house rules."}));
    }

    void game_type_title_counts_the_games_started_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("started");
        QTest::addColumn<QString>("title");
        QTest::newRow("twelve") << "en" << 12 << "12 GAMES STARTED SINCE THE START";
        QTest::newRow("one") << "en" << 1 << "1 GAME STARTED SINCE THE START";
        // French treats zero as singular, so 0 takes "PARTIE" and not the plural. An English-style
        // test for exactly one would fail this row.
        QTest::newRow("French none") << "fr" << 0 << "0 PARTIE COMMENCÉE DEPUIS LE DÉBUT";
    }
    void game_type_title_counts_the_games_started() {
        QFETCH(QString, language);
        QFETCH(int, started);
        QFETCH(QString, title);
        // Must be constructed before the language is changed, because it captures the current
        // language at that moment. Swapped with the next line, it would restore the test's own
        // language.
        LanguageGuard guard;
        morvane_kit::text::set_language(language.toStdString());
        stats::GameTypeStats figures;
        figures.started.started = std::uint64_t(started);
        figures.started.completion_rate = 0.125;
        const auto blocks = game_type(StatsPeriod::All, named("chess", "Chess"), figures, COLOURS,
                                      morvane_kit::ui::palette(false));
        QCOMPARE(q(nth<LabelBlock>(blocks, 1).text), title);
    }

    // ---- games

    void games_section_sums_and_names_data() {
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<QStringList>("rows");
        // Covers rounding, units and fallbacks in one record. Halves go up, so a median of 12.5
        // moves prints 13 and a share of 0.125 prints 13%; 2.26 days keeps one decimal as 2.3; 0.5
        // hours turns into 30 min. Kalaha is not among the known games, so its key serves as the
        // name, its missing counts print 0 and its missing share a dash.
        QTest::newRow("one day") << R"({"days":[{"day":"2026-12-30","started":1,"finished":2,"moves":7}],
            "lengths":{"median_moves":12.5,"median_days":2.26},"answers":{"median_hours":0.5},
            "game_types":[{"game_type":"chess","started":4,"computer_share":0.125},{"game_type":"kalaha"}]})"
            << QStringList{"admin-games-started 1 | Started today | 1 in 30 days",
                           "admin-games-finished 2 | Finished today | 2 in 30 days",
                           "admin-games-moves 7 | Moves today | 7 in 30 days",
                           "admin-games-length 13 | Moves in a game | median, over 2.3 d",
                           "admin-games-answer 30 min | Time to answer a turn | median, people only"}
            << QStringList{"Chess | 4 | 0 | 0 | 0 | 13%", "kalaha | 0 | 0 | 0 | 0 | –"};
        // The last day in the list counts as today. It has no started figure, so today shows 0
        // while the 30-day sum is 3 + 0 = 3. Missing medians give dashes, also inside the note.
        QTest::newRow("two days, no medians") << R"({"days":[{"day":"2026-12-29","started":3},{"day":"2026-12-30"}]})"
            << QStringList{"admin-games-started 0 | Started today | 3 in 30 days",
                           "admin-games-finished 0 | Finished today | 0 in 30 days",
                           "admin-games-moves 0 | Moves today | 0 in 30 days",
                           "admin-games-length – | Moves in a game | median, over –",
                           "admin-games-answer – | Time to answer a turn | median, people only"}
            << QStringList{};
    }
    void games_section_sums_and_names() {
        QFETCH(QString, wire);
        QFETCH(QStringList, tiles);
        QFETCH(QStringList, rows);
        // The temporary byte array lives until the end of this statement, and read() copies the
        // text into its own string, so the record does not depend on it afterwards.
        const auto record = read<act::GameActivity>(wire.toUtf8().constData());
        const auto blocks = games::section(record, std::vector{named("chess", "Chess")});
        QCOMPARE(int(blocks.size()), 4);
        // The leading :: is needed because the fetched column named tiles hides the helper
        // function of the same name in this scope.
        QCOMPARE(::tiles(nth<TilesBlock>(blocks, 1)), tiles);
        QCOMPARE(table(nth<TableBlock>(blocks, 3)), rows);
        QCOMPARE(q(nth<ChartsBlock>(blocks, 2).cards[0].last_day), QString("Today so far"));
        // No record and a record without days both give an empty section, so not even the heading
        // is left behind.
        QVERIFY(games::section(std::nullopt, {}).empty());
        QVERIFY(games::section(act::GameActivity{}, {}).empty());
    }

    void section_decimals_take_the_languages_comma_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("size");
        // The same numbers, 2.26 and 2.5, in every row. Only the decimal sign and the words
        // change, including the unit for days, which is "g" in Italian.
        QTest::newRow("en") << "en" << "median, over 2.3 d" << "median size 2.5";
        QTest::newRow("sv") << "sv" << "median, över 2,3 d" << "medianstorlek 2,5";
        QTest::newRow("it") << "it" << "mediana, in 2,3 g" << "dimensione mediana 2,5";
    }
    void section_decimals_take_the_languages_comma() {
        QFETCH(QString, language);
        QFETCH(QString, length);
        QFETCH(QString, size);
        LanguageGuard guard;
        morvane_kit::text::set_language(language.toStdString());
        // The variable may share its name with the namespace: a name in front of :: is looked up
        // among namespaces and types only, so games::section still resolves even though the
        // variable is already declared. The same holds for social below.
        const auto games = games::section(read<act::GameActivity>(R"({"days":[{"day":"2026-12-30"}],"lengths":{"median_days":2.26}})"), {});
        QCOMPARE(q(*nth<TilesBlock>(games, 1).tiles[3].tile.note), length);
        const auto social = social::section(read<act::SocialActivity>(R"({"now":{"median_group_size":2.5},"days":[{"day":"2026-12-30"}]})"));
        QCOMPARE(q(*nth<TilesBlock>(social, 1).tiles[2].tile.note), size);
    }

    // ---- money

    void money_section_counts_plans_and_dollars() {
        // The "odd" plan has 9 players, a provider spelled "Paddle" and no label of its own, so it
        // shows how an unrecognised plan is handled. Days hold dollars as fractions, and the
        // yearly referral total is a separate field from the daily referral months.
        const auto record = read<act::Money>(R"({"payments_open":false,"paid_limits":true,"referral_months_year":4,
            "plans":[{"plan":"monthly","provider":"paddle","players":5},{"plan":"yearly","provider":"paddle","players":3},
                     {"plan":"admin_gift","provider":"gift","players":2},{"plan":"odd","provider":"Paddle","players":9}],
            "days":[{"day":"2026-12-29","wren_cost_usd":1.5},{"day":"2026-12-30","wren_cost_usd":0.25,"referral_months":2,"gifts":1}]})");
        const auto blocks = money::section(record);
        QCOMPARE(int(blocks.size()), 4);
        // Paying players are 5 + 3 = 8: the 2 gifts go into the note and the 9 "odd" players are
        // not counted. Spending is 1.50 + 0.25 = $1.75, with the last day's $0.25 as today. The 4
        // referral months come from the yearly field, not from the 2 in the days.
        QCOMPARE(tiles(nth<TilesBlock>(blocks, 1)),
                 (QStringList{"admin-money-payments Off | Payments | free limits on",
                              "admin-money-paid 8 | Paying players | 2 with paid time as a gift",
                              "admin-money-spent $1.75 | Wren's cost in 30 days | $0.25 today",
                              "admin-money-referrals 4 | Referral months | granted in the last year"}));
        const auto& plans = nth<ShareBlock>(blocks, 3);
        // Shares are out of 10, the sum of the recognised plans (5 + 3 + 2). The "odd" row is
        // listed under its raw text key but stays out of that total, so it prints 9 of 10 as 90%
        // and the column does not add up to 100%.
        QCOMPARE(rows(plans.card), (QStringList{"Paid, monthly · 5 | 50%", "Paid, yearly · 3 | 30%",
                                                 "Paid, a gift · 2 | 20%", "plan.odd · 9 | 90%"}));
        QCOMPARE(plans.width, 600.0f);
        const auto& cents = nth<ChartsBlock>(blocks, 2).cards[0];
        // The cost chart plots cents, so $0.25 prints as 25. The fourth chart adds referral months
        // and gifts of the day: 2 + 1 = 3.
        QCOMPARE(q(cents.plot.last_text), QString("25"));
        QCOMPARE(q(nth<ChartsBlock>(blocks, 2).cards[3].plot.last_text), QString("3"));
        // Plans alone do not make a section: without any days it is empty.
        QVERIFY(money::section(act::Money{.plans = record.plans}).empty());
    }

    void money_section_with_no_plans_says_so() {
        const auto record = read<act::Money>(R"({"days":[{"day":"2026-12-30","wren_cost_usd":0.004}]})");
        const auto blocks = money::section(record);
        // A cost above zero but below a cent must not look like nothing spent, so 0.004 prints as
        // "under $0.01" and not as $0.00.
        QCOMPARE(tiles(nth<TilesBlock>(blocks, 1))[2],
                 QString("admin-money-spent under $0.01 | Wren's cost in 30 days | under $0.01 today"));
        const auto l = look(blocks[3]);
        QVERIFY(l["hasEmpty"].toBool());
        QCOMPARE(l["empty"].toString(), QString("Nobody has paid time now."));
    }

    // ---- health

    void health_section_rates_routes_and_refusals() {
        // The second day is today and lacks client_errors, so that tile shows 0 today against 5 in
        // the period. The routes and games below are chosen to give an ordinary share, a tiny one
        // and one with nothing to divide by.
        const auto record = read<act::HealthActivity>(R"({"online_players":3,"connections":1,
            "days":[{"day":"2026-12-29","server_errors":2,"client_errors":5},{"day":"2026-12-30","server_errors":1,"refused_moves":1}],
            "routes":[{"route":"/games","requests":2000,"server_errors":3,"client_errors":7},
                      {"route":"/me","requests":10000,"server_errors":1},{"route":"/idle"}],
            "game_types":[{"game_type":"chess","refused":4,"moves":396},{"game_type":"kalaha","refused":1,"moves":9}]})");
        const auto blocks = health::section(record, std::vector{named("chess", "Chess")});
        QCOMPARE(int(blocks.size()), 4);
        QCOMPARE(tiles(nth<TilesBlock>(blocks, 1)),
                 (QStringList{"admin-health-online 3 | Players online now | 1 live connection",
                              "admin-health-server-errors 1 | Server errors today | 3 in 30 days",
                              "admin-health-client-errors 0 | Refused requests today | 5 in 30 days",
                              "admin-health-refused 1 | Refused Moves today | 1 in 30 days"}));
        const auto& lists = nth<RowBlock>(blocks, 3);
        // Server and client errors are added before dividing: 3 + 7 = 10 of 2000 is 0.5%. One
        // error in 10000 is 0.01%, which prints as "<0.1%" and not as zero. A route with no
        // requests gets a dash, so nothing is divided by zero.
        QCOMPARE(rows(share(lists.items[0])),
                 (QStringList{"/games · 10 of 2000 | 0.5%", "/me · 1 of 10000 | <0.1%", "/idle · 0 of 0 | –"}));
        // Refused moves are not part of the moves figure, so the total is the sum of both: 4 + 396
        // = 400 gives 1.0%, and 1 + 9 = 10 gives 10%.
        QCOMPARE(rows(share(lists.items[1])), (QStringList{"Chess · 4 of 400 | 1.0%", "kalaha · 1 of 10 | 10%"}));
        QVERIFY(health::section(act::HealthActivity{}, {}).empty());
    }

    // ---- e-mail

    void email_section_sums_kinds_and_the_webhook() {
        const auto record = read<act::EmailActivity>(R"({"kinds":["game_turn","verification","launch"],"unsubscribed":1,
            "complaints":12,
            "days":[{"day":"2026-12-29","sent":{"game_turn":3,"verification":1},"unsubscribed":2,"complained":1},
                    {"day":"2026-12-30","sent":{"game_claimed":4}}]})");
        const auto blocks = email::section(record);
        QCOMPARE(int(blocks.size()), 4);
        // Sent today is the last day's 4, and the period is 3 + 1 + 4 = 8. Game emails are 3 + 4 =
        // 7, leaving out the verification mail. The top-level unsubscribed and complaints figures
        // are the large numbers, while the notes sum the days. With no bounce figures in the
        // record the tile says so instead of showing 0.
        QCOMPARE(tiles(nth<TilesBlock>(blocks, 1)),
                 (QStringList{"admin-email-today 4 | Emails sent today | 8 in 30 days",
                              "admin-email-game 7 | Game emails | your turn, game begun and game claimed, in 30 days",
                              "admin-email-unsubscribed 1 | Unsubscribed | 2 in 30 days",
                              "admin-email-bounces Not recorded | Bounces | Resend's webhook is not set up",
                              "admin-email-complaints 12 | Spam complaints | 1 in 30 days"}));
        // Rows follow the record's kinds list, so launch appears with 0 and game_claimed, which is
        // not listed, has no row. Its 4 mails still count in the total: 3 of 8 is 37.5%, printed
        // 38%, and 1 of 8 is 12.5%, printed 13%.
        QCOMPARE(rows(share(nth<RowBlock>(blocks, 3).items[0])),
                 (QStringList{"Your turn · 3 | 38%", "Sign-up code · 1 | 13%", "Launch · 0 | 0%"}));
        // The days stay and only their sent maps are emptied, because the section must still be
        // built. With a total of zero the shares turn into dashes instead of 0%.
        auto silent = record;
        for (auto& d : silent.days) d.sent.clear();
        QCOMPARE(rows(share(nth<RowBlock>(email::section(silent), 3).items[0])),
                 (QStringList{"Your turn · 0 | –", "Sign-up code · 0 | –", "Launch · 0 | –"}));
    }

    // ---- settings in use

    void settings_section_shares_of_people_data() {
        QTest::addColumn<int>("people");
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<QStringList>("languages");
        // Of eight people, 1 is 12.5% and prints 13%, 2 is 25% and 3 is 37.5%, printed 38%.
        // "System" has no entry in the record: it is what remains, 8 - 3 = 5 people or 62.5%,
        // printed 63%.
        QTest::newRow("eight people") << 8
            << QStringList{"admin-settings-emails 13% | Game emails on | 1 player",
                           "admin-settings-movement 25% | Animations off | 2 players",
                           "admin-settings-turns 0% | Turn notifications off | 0 players",
                           "admin-settings-language 38% | Chose an app language | 3 players"}
            << QStringList{"System | 63%", "English | 0%", "Svenska | 38%", "Français | 0%", "Português | 0%", "Italiano | 0%"};
        // With nobody to divide by, the shares are dashes, but the player counts in the notes are
        // still printed as recorded.
        QTest::newRow("nobody") << 0
            << QStringList{"admin-settings-emails – | Game emails on | 1 player",
                           "admin-settings-movement – | Animations off | 2 players",
                           "admin-settings-turns – | Turn notifications off | 0 players",
                           "admin-settings-language – | Chose an app language | 3 players"}
            << QStringList{"System | –", "English | –", "Svenska | –", "Français | –", "Português | –", "Italiano | –"};
    }
    void settings_section_shares_of_people() {
        QFETCH(int, people);
        QFETCH(QStringList, tiles);
        QFETCH(QStringList, languages);
        auto record = read<types::SettingsInUse>(R"({"game_emails":1,"settings":[
            {"scope":"app","key":"movement","value":"off","players":2},{"scope":"app","key":"movement","value":"on","players":1},
            {"scope":"app","key":"language","value":"sv","players":3},{"scope":"chess","key":"board","value":"wood","players":1}]})");
        record.people = std::uint64_t(people);
        const auto blocks = settings_use::section(record, {});
        QCOMPARE(int(blocks.size()), 3);
        QCOMPARE(::tiles(nth<TilesBlock>(blocks, 1)), tiles);
        const auto& cards = nth<RowBlock>(blocks, 2);
        QCOMPARE(int(cards.items.size()), 5);
        QCOMPARE(rows(share(cards.items[0])), languages);
        // Every app setting but the language has a row, the kit's labels on them.
        const auto changed = rows(share(cards.items[1]));
        QCOMPARE(changed.size(), 17);
        QCOMPARE(changed.first(), people ? QString("Appearance | 0%") : QString("Appearance | –"));
        // Both recorded values of movement count as changed, 2 "off" and 1 "on", so 3 of 8 prints
        // 38%. The "Animations off" tile above counts the "off" players alone and therefore shows
        // 25%.
        QVERIFY(changed.contains(people ? QString("Animations | 38%") : QString("Animations | –")));
    }

    void settings_section_lists_games_rules_and_options() {
        const auto record = read<types::SettingsInUse>(R"({"people":4,
            "house_rules":[{"game_type":"chess","rule":"fast","players":1},{"game_type":"kalaha","rule":"seeds","players":2}],
            "start_options":[{"game_type":"chess","option":"clock","value":"day","games":30},
                             {"game_type":"chess","option":"clock","value":"week","games":10},
                             {"game_type":"chess","option":"colour","value":"white","games":0}]})");
        Known chess = named("chess", "Chess");
        // Chess has a label for its rule "fast", so the row reads "Fast games". Kalaha is not
        // known at all, so both its name and its rule fall back to their keys.
        chess.rule_options = {{"fast", "Fast games"}};
        const auto blocks = settings_use::section(record, std::vector{chess});
        const auto& cards = nth<RowBlock>(blocks, 2);
        QCOMPARE(look(blocks[2])["items"].toList()[2].toMap()["empty"].toString(), QString("Nobody has chosen one yet."));
        QVERIFY(std::get<ShareBlock>(cards.items[2]).card.rows.empty());
        // Rule shares are out of all people: 1 of 4 and 2 of 4. A player may use several rules, so
        // these need not add up to 100%.
        QCOMPARE(rows(share(cards.items[3])), (QStringList{"Chess · Fast games | 25%", "kalaha · seeds | 50%"}));
        // Option shares are out of the games that recorded the same option, not out of people:
        // clock has 30 + 10 = 40 games, so 75% and 25%. Colour has 0 games in total and gets a
        // dash.
        QCOMPARE(rows(share(cards.items[4])),
                 (QStringList{"Chess · clock: day | 75%", "Chess · clock: week | 25%", "Chess · colour: white | –"}));
    }

    void changed_settings_count_against_the_default() {
        // A use counts when its value differs from the setting's default, whether or not the value
        // is a recognised one: for show_playable, "false" 2 and "maybe" 1 count, and the 5 on
        // "true" do not. For times, 3 on clock_12 count and 4 on clock_24 do not. The 9 are in the
        // chess scope and must not leak into the app setting of the same key.
        const std::vector<act::SettingUse> uses{{"app", "show_playable", "false", 2}, {"app", "show_playable", "maybe", 1},
                                                {"app", "show_playable", "true", 5},  {"app", "times", "clock_12", 3},
                                                {"app", "times", "clock_24", 4},      {"chess", "times", "relative", 9}};
        QMap<QString, int> counts;
        for (const auto& setting : settings_use::app_settings())
            if (const auto c = settings_use::changed_count(setting, uses)) counts[q(std::string(c->first))] = int(c->second);
        QVERIFY(!counts.contains("settings.language"));
        QCOMPARE(counts["settings.show_playable"], 3);
        QCOMPARE(counts["settings.times"], 3);
        QCOMPARE(counts["settings.badge"], 0);
    }

    // ---- clients

    void clients_kinds_share_their_players() {
        // Holds one kind with players and one with none. The empty "os" means the system is
        // unknown, and "soon" is a last-seen time that is not a date.
        const auto record = read<types::ClientsInUse>(R"({"recorded_since":"2026-11-03T08:00:00Z","kinds":[
            {"kind":"app","players":8,"newest":"1.4.0","on_newest":0.375,
             "versions":[{"version":"1.4.0","players":3,"first_seen_at":"2025-01-06T10:00:00Z","last_seen_at":"soon"}],
             "systems":[{"os":"linux","players":1},{"os":"","players":7}]},
            {"kind":"web","players":0,"systems":[{"os":"","players":0}]}]})");
        const auto blocks = clients::section(record);
        QCOMPARE(kinds(blocks), (QStringList{"label: APP IN USE, LAST 30 DAYS", "tiles", "row",
                                             "label: WEB IN USE, LAST 30 DAYS", "tiles", "row",
                                             "note: Each player counts once in the app and once on the web, by the client "
                                             "of that kind they used last. An app from before this count began cannot name "
                                             "its system, counting since 3 November"}));
        // The top system is Linux with 1 player although 7 have no system name: the unnamed group
        // is passed over, since it does not say what those players use.
        QCOMPARE(tiles(nth<TilesBlock>(blocks, 1)),
                 (QStringList{"admin-clients-newest-app 38% | On the newest version | newest is 1.4.0",
                              "admin-clients-players-app 8 | Players seen | counting since 3 November",
                              "admin-clients-top-os-app Linux | Most used system | 1 player"}));
        // Shares are out of the kind's 8 players: 1 is 12.5%, printed 13%, and 7 is 87.5%, printed
        // 88%. An empty system name is worded by kind, "Too old to say" for the app and "Browser
        // did not say" for the web.
        QCOMPARE(rows(share(nth<RowBlock>(blocks, 2).items[0])), (QStringList{"Linux | 13%", "Too old to say | 88%"}));
        // A time that parses is written as a full date with its year. One that does not is passed
        // through as it came, so "soon" appears unchanged.
        QCOMPARE(table(std::get<TableBlock>(nth<RowBlock>(blocks, 2).items[1])),
                 (QStringList{"1.4.0 | 3 | 38% | 6 January 2025 | soon"}));
        QCOMPARE(tiles(nth<TilesBlock>(blocks, 4))[0], QString("admin-clients-newest-web – | On the newest version | –"));
        QCOMPARE(rows(share(nth<RowBlock>(blocks, 5).items[0])), (QStringList{"Browser did not say | –"}));
        // This section does not vanish when the record is empty: the note stays, and with no
        // recorded_since it ends in "not counted yet".
        QCOMPARE(kinds(clients::section(types::ClientsInUse{})),
                 (QStringList{"note: Each player counts once in the app and once on the web, by the client of that kind "
                              "they used last. An app from before this count began cannot name its system, not counted yet"}));
    }

    // ---- social, strangers, activity

    void social_section_adds_the_chats() {
        const auto record = read<act::SocialActivity>(R"({"now":{"friendships":4,"groups":2,"median_group_size":2.5},
            "days":[{"day":"2026-12-30","friends":1,"game_chat":2,"friend_chat":3,"group_chat":4}]})");
        const auto blocks = social::section(record);
        QCOMPARE(int(blocks.size()), 3);
        // Chat messages add the three chats of the day, 2 + 3 + 4 = 9. The record has no share of
        // players with a friend, so that note starts with a dash.
        QCOMPARE(tiles(nth<TilesBlock>(blocks, 1)),
                 (QStringList{"admin-social-friendships 4 | Friendships | – of players have a friend",
                              "admin-social-friends-today 1 | Friends made today | 1 in 30 days",
                              "admin-social-groups 2 | Groups | median size 2.5",
                              "admin-social-chat-today 9 | Chat messages today | 9 in 30 days",
                              "admin-social-reactions-today 0 | Reactions today | 0 in 30 days"}));
        const auto& charts = nth<ChartsBlock>(blocks, 2).cards;
        // The charts split the chats in two: messages in games, 2, and friend and group chats
        // together, 3 + 4 = 7.
        QCOMPARE(q(charts[1].plot.last_text), QString("2"));
        QCOMPARE(q(charts[2].plot.last_text), QString("7"));
    }

    void strangers_section_counts_from_the_recorded_day_data() {
        QTest::addColumn<QString>("since");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("clause");
        // The column holds raw JSON, so the dates bring their own quotes and null has none.
        // Counting from 5 March keeps the 5th and 6th, hence two points. "2025-3-5" lacks the
        // zero-padded form and is treated like an absent date.
        QTest::newRow("from the 5th") << "\"2025-03-05T10:00:00Z\"" << 2 << "counting since 5 March";
        QTest::newRow("too short") << "\"2025-3-5\"" << 0 << "not counted yet";
        QTest::newRow("absent") << "null" << 0 << "not counted yet";
    }
    void strangers_section_counts_from_the_recorded_day() {
        QFETCH(QString, since);
        QFETCH(int, points);
        QFETCH(QString, clause);
        // Kept in a named array because constData() points into it while read() runs.
        const QByteArray wire = R"({"now":{"waiting":2,"open_seats":1,"oldest_hours":0.99,"kept_out":3,"claims_keep_out":2},
            "waits":{"recorded_since":)" + since.toUtf8() + R"(,"median_seat_hours":48},
            "days":[{"day":"2025-03-04","opened":5,"begun":3,"ran_out":1},{"day":"2025-03-05","opened":7,"begun":6,"ran_out":1,"withdrawn":1},
                    {"day":"2025-03-06","ran_out":2,"paired":4}]})";
        const auto blocks = strangers::section(read<act::StrangersActivity>(wire.constData()));
        QCOMPARE(int(blocks.size()), 4);
        // 0.99 hours is 59.4 minutes, printed as 59 min, and 48 hours become 2 d. Kept out is 3 +
        // 2 = 5, with the two parts in the note.
        QCOMPARE(tiles(nth<TilesBlock>(blocks, 1)),
                 (QStringList{"admin-strangers-waiting 2 | Open games waiting | 1 open seat",
                              "admin-strangers-oldest 59 min | Oldest waiting | median –",
                              "admin-strangers-seat 2 d | Until a stranger takes a seat | " + clause,
                              "admin-strangers-paired 4 | Stranger games | began from an open game in 30 days",
                              "admin-strangers-kept-out 5 | Kept out now | 3 after a report · 2 by claims"}));
        // Only this chart is cut at the recorded day. The note below sums all three days in every
        // data row: 5 + 7 = 12 opened, 3 + 6 = 9 began, 1 + 1 + 2 = 4 ran out.
        QCOMPARE(int(nth<ChartsBlock>(blocks, 2).cards[2].plot.points.size()), points);
        QCOMPARE(q(nth<NoteBlock>(blocks, 3).text),
                 "12 open games opened in 30 days: 9 began, 4 ran out, 1 withdrawn, " + clause);
        // No days still shows the section, with zeros.
        QCOMPARE(int(strangers::section(act::StrangersActivity{}).size()), 4);
        QVERIFY(strangers::section(std::nullopt).empty());
    }

    void activity_section_keeps_cohorts_and_origins() {
        const auto record = read<act::PlayerActivity>(R"({"days":[{"day":"2026-12-30","signed_up":1,"daily":4,"weekly":6,"monthly":9,"stickiness":0.125}],
            "cohorts":[{"week":"2026-12-07","signed_up":40,"day_1":9},{"week":"2026-12-14","signed_up":0,"day_1":0}],
            "by_origin":[{"came_from":"direct","signed_up":12,"day_7_retention":0.333},{"came_from":"newsletter","signed_up":5}]})");
        const auto blocks = activity::section(record);
        QCOMPARE(int(blocks.size()), 4);
        QCOMPARE(tiles(nth<TilesBlock>(blocks, 1)),
                 (QStringList{"admin-activity-signed-up 1 | Signed up today | 1 in 30 days",
                              "admin-activity-daily 4 | Active today | made a move today",
                              "admin-activity-weekly 6 | Active this week | a move in the last 7 days",
                              "admin-activity-monthly 9 | Active this month | a move in the last 30 days",
                              "admin-activity-stickiness 13% | Stickiness | active today out of this month"}));
        const auto& cards = nth<RowBlock>(blocks, 3);
        // The day-one share is worked out from the counts: 9 of 40 is 22.5%, printed 23% with the
        // count in brackets. A cohort of 0 sign-ups prints a bare 0, with no percentage to
        // compute, and days not yet recorded print a dash.
        QCOMPARE(table(std::get<TableBlock>(cards.items[0])),
                 (QStringList{"7 December | 40 | 23% (9) | – | –", "14 December | 0 | 0 | – | –"}));
        QCOMPARE(table(std::get<TableBlock>(cards.items[1])), (QStringList{"Direct | 12 | 33%", "newsletter | 5 | –"}));
        auto empty = record;
        // Origins go first while the days are still there: the table then shows its empty message
        // inside a full section. Clearing the days afterwards removes the whole section, cohorts
        // included.
        empty.by_origin.clear();
        const auto l = look(activity::section(empty)[3])["items"].toList()[1].toMap();
        QVERIFY(l["hasEmpty"].toBool());
        empty.days.clear();
        QVERIFY(activity::section(empty).empty());
    }
};

// Supplies main() with a QCoreApplication, as the tests compare data and open no window. The moc
// output has to be included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(AdminReportSectionsTest)
#include "tst_admin_report_sections.moc"
