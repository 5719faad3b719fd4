/*
 * Checks the wording, numbers and layout flags that the admin page's sections produce from fixed
 * records, with no window and no server. A test builds a record by hand, passes it to a section
 * function and compares the returned strings, cells or rows with literals. Table-driven tests take
 * their cases from the slot of the same name ending in _data. The text language is shared by the
 * whole process, so it is set to English before each case and put back after a test changes it. An
 * absent value and a NaN are separate inputs, because several writers treat them differently.
 */
#include <QtTest>

#include <limits>

#include "morvane-api/json/timestamp.h"
#include "morvane-kit/text/text.h"
#include "morvane/admin/activity.h"
#include "morvane/admin/clients.h"
#include "morvane/admin/decisions.h"
#include "morvane/admin/email.h"
#include "morvane/admin/games.h"
#include "morvane/admin/health.h"
#include "morvane/admin/money.h"
#include "morvane/admin/settings_use.h"
#include "morvane/admin/shares.h"
#include "morvane/admin/strangers.h"

using namespace morvane::admin;
namespace stats = morvane_api::stats;
namespace types = morvane_api::types;
namespace activity_records = morvane_api::activity;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
// The en dash written for an absent figure. It differs from "0%", which stands for a share that is
// known and zero.
const QString DASH = QString::fromUtf8("\u2013");
// The sign bit has to be clear here, so that maybe() passes this on as a value and the NaN rows
// test something other than the absent rows.
constexpr auto NaN = std::numeric_limits<double>::quiet_NaN();

// Remembers the language when constructed and restores it when the scope ends. A failing QCOMPARE
// returns from the test function at once, so a plain reset on the last line would be skipped,
// while the destructor still runs. Construct it before calling set_language, or it remembers the
// wrong language.
struct LanguageGuard {
    std::string before = morvane_kit::text::language();
    ~LanguageGuard() { morvane_kit::text::set_language(before); }
};

// Turns a data column of type double into an optional. Both conditions are needed: -0.5 has the
// sign bit set but is a number, so it stays a value, and a NaN with a clear sign bit stays a NaN
// inside the optional.
std::optional<double> maybe(double v) { return std::isnan(v) && std::signbit(v) ? std::nullopt : std::optional(v); }
// -NaN in a data row stands for an absent value.
const double ABSENT = -std::numeric_limits<double>::quiet_NaN();

// Fields not set here keep the defaults of Known, so a test that needs house rules fills
// rule_options itself afterwards.
Known named(std::string key, std::string name, bool computer = false) {
    Known k;
    k.key = std::move(key);
    k.name = std::move(name);
    k.offers_computer = computer;
    return k;
}

// Flattens a card to "label | text" lines, so one comparison covers the number of rows, their
// order and both strings. The fill of the bars is left out and has to be checked separately.
QStringList rows_of(const ShareCard& card) {
    QStringList out;
    for (const auto& r : card.rows) out << q(r.label) + " | " + q(r.text);
    return out;
}

}  // namespace

class AdminSectionsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so tests that set no
    // language can expect English.
    void init() { morvane_kit::text::set_language("en"); }

    void writes_share_rows_data() {
        QTest::addColumn<double>("share");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("fill");
        QTest::newRow("half") << 0.5 << "50%" << 0.5f;
        QTest::newRow("none") << 0.0 << "0%" << 0.0f;
        QTest::newRow("absent") << ABSENT << DASH << 0.0f;
        // The fill is not cut off at 1: a share of 1.2 gives 1.2f, and whatever draws the bar has
        // to cope with that.
        QTest::newRow("past the bar") << 1.2 << "120%" << 1.2f;
        // NaN reads as a known share of nothing, "0%", while the absent row above gives a dash.
        // The bar is empty in both.
        QTest::newRow("NaN") << NaN << "0%" << 0.0f;
    }
    void writes_share_rows() {
        QFETCH(double, share);
        QFETCH(QString, text);
        QFETCH(float, fill);
        const auto row = share_row("Chess", maybe(share));
        QCOMPARE(q(row.text), text);
        QCOMPARE(row.fill, fill);
        // A share handed over as absent is never read.
        QCOMPARE(share_row_written("x", false, "t", 0.7).fill, 0.0f);
    }

    void lists_computer_rows_data() {
        // Two things put a game type in the card: it offers a computer, or it has games with one.
        // The row for the whole service comes first, and is there when the service has such games
        // or when a game type is listed.
        QTest::addColumn<bool>("offers");     // the listed game type offers a computer
        QTest::addColumn<quint64>("games");   // its games with one
        QTest::addColumn<quint64>("service"); // the whole service's
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("nothing at all") << false << quint64(0) << quint64(0) << QStringList{};
        QTest::newRow("only the service") << false << quint64(0) << quint64(4)
                                          << QStringList{QString::fromUtf8("All games · 4 | 10%")};
        // The service count is 0 here, yet its row appears because Chess is listed below it.
        // Compare the first case, where nothing is offered or played and the card stays empty.
        QTest::newRow("offered, never played")
            << true << quint64(0) << quint64(0)
            << QStringList{QString::fromUtf8("All games · 0 | 10%"), QString::fromUtf8("Chess · 0 | ") + DASH};
        // Games already played keep the row even though the game type does not offer a computer.
        QTest::newRow("played without the offer")
            << false << quint64(12) << quint64(12)
            << QStringList{QString::fromUtf8("All games · 12 | 10%"), QString::fromUtf8("Chess · 12 | ") + DASH};
    }
    void lists_computer_rows() {
        QFETCH(bool, offers);
        QFETCH(quint64, games);
        QFETCH(quint64, service);
        QFETCH(QStringList, rows);
        // The share for Chess is left unset, which is why its rows end in a dash while the service
        // shows 10% from the 0.1 below.
        stats::GameTypeStats chess;
        chess.with_computer.games = games;
        stats::GameStats all;
        all.with_computer = {service, 0.1};
        // Listed takes a pointer to the figures, so chess has to stay alive until the card has
        // been built.
        const std::vector<Listed> listed{{named("chess", "Chess", offers), &chess}};
        const auto got = computer_rows("All games", all, listed);
        const auto card = computer_card(got);
        QCOMPARE(rows_of(card), rows);
        QCOMPARE(q(card.title), QString("With a Computer"));
    }

    void labels_house_rules() {
        Known k = named("chess", "Chess");
        // Castling is offered but does not occur in the use figures, so it gets no row: the rows
        // come from the use list, and the options merely supply labels.
        k.rule_options = {{"castling", "No castling"}, {"clock", "Slow clock"}};
        // "clock" is found among the options and becomes "Slow clock". "gone" is not, so its code
        // is shown as it stands, and its missing share becomes a dash.
        const std::vector<stats::HouseRuleUse> rules{{"clock", 3, 0.25}, {"gone", 1, std::nullopt}};
        const auto card = rule_card(k, rules);
        QCOMPARE(q(card.title), QString("Chess"));
        QCOMPARE(rows_of(card), (QStringList{"Slow clock | 25%", "gone | " + DASH}));
        QVERIFY(rule_card(k, {}).rows.empty());
    }

    void names_origins_data() {
        // Known codes become a phrase in the current language. Other codes pass through unchanged,
        // and an empty one stays empty instead of turning into a dash.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("came_from");
        QTest::addColumn<QString>("name");
        QTest::newRow("direct") << "en" << "direct" << "Direct";
        QTest::newRow("invite link") << "en" << "invite_link" << "A Player's invite link";
        QTest::newRow("site request in French") << "fr" << "site_request" << QString::fromUtf8("Demandé sur morvane");
        QTest::newRow("player invite in Swedish") << "sv" << "player_invite"
                                                  << QString::fromUtf8("Betainbjudan från en spelare");
        QTest::newRow("another source unchanged") << "en" << "newsletter" << "newsletter";
        QTest::newRow("case matters") << "en" << "Direct" << "Direct";
        QTest::newRow("empty") << "pt" << "" << "";
    }
    void names_origins() {
        QFETCH(QString, language);
        QFETCH(QString, came_from);
        QFETCH(QString, name);
        LanguageGuard guard;
        morvane_kit::text::set_language(language.toStdString());
        stats::OriginStats o;
        o.came_from = came_from.toStdString();
        QCOMPARE(q(origin_name(o)), name);
    }

    void tables_origins() {
        // The empty braces in the second origin are absent figures, which the table writes as
        // dashes, not as zeros.
        std::vector<stats::OriginStats> origins{{"direct", "", 40, 12, 0.3}, {"newsletter", "spring", 7, {}, {}}};
        const auto rows = origin_table(origins);
        QCOMPARE(rows.size(), 2u);
        QCOMPARE(q(rows[0].name), QString("Direct"));
        QCOMPARE(q(rows[0].made), QString("40"));
        QCOMPARE(q(rows[0].still_playing), QString("12"));
        QCOMPARE(q(rows[0].retention), QString("30%"));
        // A border separates a row from the next one, so the last row has none.
        QVERIFY(rows[0].border);
        QCOMPARE(q(rows[1].tag), QString("spring"));
        QCOMPARE(q(rows[1].still_playing), DASH);
        QCOMPARE(q(rows[1].retention), DASH);
        QVERIFY(!rows[1].border);
        // The view holds just the first origin. That row had a border in the table of two and
        // loses it here, because it is now the last.
        QVERIFY(!origin_table(std::span(origins).first(1))[0].border);
        QVERIFY(origin_table({}).empty());
    }

    void writes_decisions_data() {
        // The sentence says who moved, when and what; the note carries the given reason, or a
        // stock phrase when the reason is empty. Both follow the language, but the move itself
        // does not: French keeps "move · to e5" and puts a no-break space before the colon.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("note");
        QTest::newRow("English") << "en" << "Opens the centre." << QString::fromUtf8("Bramble at sequence 14: move \u00b7 to e5")
                                 << "Opens the centre.";
        QTest::newRow("no reason") << "en" << "" << QString::fromUtf8("Bramble at sequence 14: move \u00b7 to e5") << "No reason given.";
        QTest::newRow("French") << "fr" << "" << QString::fromUtf8("Bramble à la séquence 14\u00a0: move \u00b7 to e5")
                                << QString::fromUtf8("Aucune raison donnée.");
    }
    void writes_decisions() {
        QFETCH(QString, language);
        QFETCH(QString, reason);
        QFETCH(QString, sentence);
        QFETCH(QString, note);
        LanguageGuard guard;
        morvane_kit::text::set_language(language.toStdString());
        types::AIOpponentDecision d;
        d.character = types::Character::Bramble;
        d.sequence = 14;
        // An object is written as its type, a middle dot, then the remaining key and value: "move
        // · to e5".
        d.chosen = morvane_api::json::Json::parse(R"({"type":"move","to":"e5"})");
        d.reason = reason.toStdString();
        d.created_at = *morvane_api::json::parse_timestamp("2026-12-24T23:59:30.900+00:00");
        const auto row = decision_row(d);
        QCOMPARE(q(row.sentence), sentence);
        QCOMPARE(q(row.reason), note);
        // The UTC minute, not rounded up and not moved to the viewer's zone.
        QCOMPARE(q(row.time), QString("2026-12-24 23:59"));
    }

    void writes_moves_and_times() {
        types::AIOpponentDecision d;
        d.chosen = 7;
        d.character = types::Character::Sorrel;
        // The offset is taken off before the time is written: 18:05 at +02:00 is 16:05 in UTC, as
        // checked below.
        d.created_at = *morvane_api::json::parse_timestamp("2026-12-24T18:05:00+02:00");
        const auto row = decision_row(d);
        // Moves are written as the replay writes them: a bare value as compact JSON.
        QCOMPARE(q(row.sentence), QString("Sorrel at sequence 0: 7"));
        // The row above was built from the number 7 and does not change with d, so a new row is
        // made for the string. The quotation marks in the result belong to the JSON form.
        d.chosen = "e5";
        QCOMPARE(q(decision_row(d).sentence), QString("Sorrel at sequence 0: \"e5\""));
        QCOMPARE(q(row.time), QString("2026-12-24 16:05"));
        QCOMPARE(q(std::string(character_name(types::Character::Wren))), QString("Wren"));
    }

    void keeps_retention_data() {
        QTest::addColumn<double>("count");
        QTest::addColumn<quint64>("accounts");
        QTest::addColumn<QString>("text");
        QTest::newRow("absent") << ABSENT << quint64(7) << DASH;
        // With no accounts there is nothing to divide by, so the bare count is written without a
        // percentage.
        QTest::newRow("no accounts") << 5.0 << quint64(0) << "5";
        QTest::newRow("a third") << 1.0 << quint64(3) << "33% (1)";
        // 1 of 8 is 12.5 %, and the half goes up to 13. This differs from dollars(), where an
        // exact tie goes to the even digit.
        QTest::newRow("an eighth rounds away") << 1.0 << quint64(8) << "13% (1)";
        QTest::newRow("none kept") << 0.0 << quint64(7) << "0% (0)";
        QTest::newRow("12 of 30") << 12.0 << quint64(30) << "40% (12)";
    }
    void keeps_retention() {
        QFETCH(double, count);
        QFETCH(quint64, accounts);
        QFETCH(QString, text);
        const auto c = maybe(count);
        // The column is a double so that it can carry ABSENT. The cast to an integer comes after
        // maybe(), since converting a NaN to an integer is undefined.
        const std::optional<std::uint64_t> n = c ? std::optional(static_cast<std::uint64_t>(*c)) : std::nullopt;
        QCOMPARE(q(activity::kept(n, accounts)), text);
    }

    void writes_cohort_rows() {
        // Of 30 who joined, 12 are 40 % and 3 are 10 %. The last figure is absent, so its cell is
        // a dash rather than 0%.
        const auto row = activity::cohort_row({"2026-11-30", 30, 12, 3, std::nullopt});
        QCOMPARE(q(row.week), QString("30 November"));
        QStringList cells;
        for (const auto& c : row.cells) {
            cells << q(c.text);
            QCOMPARE(c.width, NUMBER_WIDTH);
        }
        QCOMPARE(cells, (QStringList{"30", "40% (12)", "10% (3)", DASH}));
        QStringList heads;
        for (const auto& c : activity::cohort_heads()) heads << q(c.text);
        // Heads and cells are matched by position, so a column added to one needs its partner at
        // the same place in the other.
        QCOMPARE(heads, (QStringList{"Joined", "Day 1", "Day 7", "Day 30"}));
        // Dates never wrap; their heads may.
        QCOMPARE(morvane::admin::date("2026-12-24 18:05"), (FixedCell{"2026-12-24 18:05", DATE_WIDTH, false}));
        QCOMPARE(date_head("admin.started"), (FixedCell{"Started", DATE_WIDTH, true}));
        // Two functions of the same name in different namespaces differ in this flag: the activity
        // one does not stretch, the games one does.
        QVERIFY(!activity::sourced("admin-activity-cohorts", "admin.activity.cohorts.source").stretch);
        QVERIFY(games::sourced("admin-games-moves", "admin.games.moves.source").stretch);
    }

    void writes_dollars_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        // Zero is exempt from the "under" wording and is written as $0.00. The wording follows the
        // language, but the amount keeps its decimal point and has no thousands separator, even in
        // French.
        QTest::newRow("under a cent") << "en" << 0.004 << "under $0.01";
        QTest::newRow("under a cent in Italian") << "it" << 0.004 << "meno di $0.01";
        QTest::newRow("zero") << "en" << 0.0 << "$0.00";
        QTest::newRow("a cent") << "en" << 0.01 << "$0.01";
        // 0.125 is exact in binary, so it is a true tie and goes to the even digit, 0.12. 2.675
        // has no exact binary form and is stored slightly lower, so it gives 2.67 without being a
        // tie.
        QTest::newRow("an exact tie to even") << "en" << 0.125 << "$0.12";
        QTest::newRow("below the midpoint") << "en" << 2.675 << "$2.67";
        QTest::newRow("negative") << "en" << -1.5 << "$-1.50";
        QTest::newRow("a point in French") << "fr" << 1234.5 << "$1234.50";
        QTest::newRow("NaN") << "en" << NaN << DASH;
    }
    void writes_dollars() {
        QFETCH(QString, language);
        QFETCH(double, amount);
        QFETCH(QString, text);
        LanguageGuard guard;
        morvane_kit::text::set_language(language.toStdString());
        QCOMPARE(q(money::dollars(amount)), text);
    }

    void names_systems_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("ios") << "ios" << "app" << "iOS";
        QTest::newRow("macos") << "macos" << "web" << "macOS";
        QTest::newRow("linux") << "linux" << "app" << "Linux";
        // Codes are matched exactly. When nothing matches, the kind decides the wording: an app is
        // called too old to say, and a browser with an empty code did not say.
        QTest::newRow("case matters") << "Linux" << "app" << "Too old to say";
        QTest::newRow("a browser that did not say") << "" << "web" << "Browser did not say";
        QTest::newRow("an old app") << "" << "app" << "Too old to say";
    }
    void names_systems() {
        QFETCH(QString, code);
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QCOMPARE(q(clients::os_name(code.toStdString(), kind.toStdString())), name);
    }

    void writes_the_counting_clause_data() {
        // A start counts when its first ten bytes form a date; anything after them, such as a
        // time, is ignored. "2026-12" is too short, so it reads as not counted yet.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("since");  // "-" for none
        QTest::addColumn<QString>("clause");
        QTest::newRow("a date-time") << "en" << "2026-12-01T09:30:00Z" << "counting since 1 December";
        QTest::newRow("a date") << "en" << "2026-12-01" << "counting since 1 December";
        QTest::newRow("a month") << "en" << "2026-12" << "not counted yet";
        QTest::newRow("none") << "en" << "-" << "not counted yet";
        // The é takes two bytes, the tenth and eleventh, so a cut after ten bytes splits it. The
        // result has to be the fallback phrase and not broken text.
        QTest::newRow("a cut in a character") << "en" << QString::fromUtf8("2026-12-0é1") << "not counted yet";
        QTest::newRow("French") << "fr" << "2026-12-01" << QString::fromUtf8("compté depuis le 1 décembre");
        QTest::newRow("Portuguese") << "pt" << "2026-12-01" << "a contar desde 1 de dezembro";
    }
    void writes_the_counting_clause() {
        QFETCH(QString, language);
        QFETCH(QString, since);
        QFETCH(QString, clause);
        LanguageGuard guard;
        morvane_kit::text::set_language(language.toStdString());
        // A QString column cannot hold an absent value, so "-" stands in for one in the table.
        const auto given = since == "-" ? std::nullopt : std::optional(since.toStdString());
        QCOMPARE(q(clients::counting(given)), clause);
        QCOMPARE(q(strangers::counting(given)), clause);
    }

    void counts_from_the_start() {
        std::vector<activity_records::StrangerDay> days;
        for (int d = 1; d <= 5; ++d) {
            activity_records::StrangerDay day;
            day.day = "2026-12-0" + std::to_string(d);
            // The figures run 10, 20, 30, 40, 50, so a value in the result shows which day it came
            // from.
            day.ran_out = static_cast<std::uint64_t>(d * 10);
            days.push_back(day);
        }
        const auto ran_out = [](const activity_records::StrangerDay& d) { return d.ran_out; };
        using Values = std::vector<std::optional<double>>;
        // The start day itself is counted: from 3 December, days 1 and 2 are blank and day 3 gives
        // 30. The list keeps its full length, so that values still line up with their days.
        QCOMPARE(strangers::counted_from(days, "2026-12-03T00:00:00Z", ran_out),
                 (Values{std::nullopt, std::nullopt, 30.0, 40.0, 50.0}));
        // Round brackets make five blank values. Curly ones would make a list holding the single
        // value 5.
        QCOMPARE(strangers::counted_from(days, std::nullopt, ran_out), Values(5));
        QCOMPARE(strangers::counted_from(days, "2026-12", ran_out), Values(5));
        QVERIFY(strangers::counted_from({}, "2026-12-03", ran_out).empty());
    }

    void writes_durations_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("hours");
        QTest::addColumn<QString>("text");
        QTest::newRow("absent") << "en" << ABSENT << DASH;
        QTest::newRow("a quarter hour") << "en" << 0.25 << "15 min";
        // The unit is chosen before rounding: 0.999 hours is below one hour, so it is written in
        // minutes, and 59.94 rounds to 60.
        QTest::newRow("just under an hour") << "en" << 0.999 << "60 min";
        QTest::newRow("half a minute rounds up") << "en" << 1.0 / 120 << "1 min";
        QTest::newRow("negative minutes") << "en" << -0.5 << "-30 min";
        QTest::newRow("an hour") << "en" << 1.0 << "1 h";
        QTest::newRow("47.9 hours") << "en" << 47.9 << "47.9 h";
        QTest::newRow("47.9 hours in Swedish") << "sv" << 47.9 << "47,9 h";
        // Hours give way to days at 48, so 47.9 is still "47.9 h" and 60 hours become 2.5 days.
        QTest::newRow("two days") << "en" << 48.0 << "2 d";
        QTest::newRow("two and a half days in French") << "fr" << 60.0 << "2,5 j";
        // NaN fails each comparison with a limit, so it ends up in the last unit, days, and is
        // written as 0.
        QTest::newRow("NaN as days") << "en" << NaN << "0 d";
    }
    void writes_durations() {
        QFETCH(QString, language);
        QFETCH(double, hours);
        QFETCH(QString, text);
        LanguageGuard guard;
        morvane_kit::text::set_language(language.toStdString());
        QCOMPARE(q(games::hours(maybe(hours))), text);
    }

    void writes_days() {
        QCOMPARE(q(games::days(std::nullopt)), DASH);
        QCOMPARE(q(games::days(3.0)), QString("3 d"));
        // The guard starts here because the checks above rely on English.
        LanguageGuard guard;
        morvane_kit::text::set_language("it");
        QCOMPARE(q(games::days(2.5)), QString("2,5 g"));
    }

    void writes_rates_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("text");
        QTest::newRow("absent") << ABSENT << DASH;
        // A positive rate too small to show as a tenth gets this wording, so it cannot be mistaken
        // for zero. 0.0005 is 0.05 %, which rounds up to 0.1%.
        QTest::newRow("tiny") << 0.0001 << "<0.1%";
        QTest::newRow("the smallest tenth") << 0.0005 << "0.1%";
        QTest::newRow("one decimal") << 0.025 << "2.5%";
        // One decimal is used below 0.1, judged before rounding: 9.99 % becomes "10.0%", while
        // exactly 0.1 is written "10%".
        QTest::newRow("just under a tenth") << 0.0999 << "10.0%";
        QTest::newRow("a tenth") << 0.1 << "10%";
        QTest::newRow("an eighth") << 0.125 << "13%";
        QTest::newRow("zero") << 0.0 << "0%";
        QTest::newRow("negative") << -0.2 << "-20%";
        QTest::newRow("NaN") << NaN << "0%";
    }
    void writes_rates() {
        QFETCH(double, ratio);
        QFETCH(QString, text);
        LanguageGuard guard;
        morvane_kit::text::set_language("fr");  // a decimal point in every language
        QCOMPARE(q(health::rate(maybe(ratio))), text);
    }

    void writes_refusal_and_route_rows() {
        const std::vector<Known> known{named("chess", "Chess")};
        // The two counts are refused and accepted moves, so the total is 12 + 3388 = 3400, and 12
        // of 3400 is 0.35 %, written 0.4%.
        const auto chess = health::refusal_row({"chess", 12, 3388}, known);
        QCOMPARE(q(chess.label), QString::fromUtf8("Chess · 12 of 3400"));
        QCOMPARE(q(chess.text), QString("0.4%"));
        // A key not among the known games serves as its own label, and a total of zero gives a
        // dash and an empty bar instead of a division by zero.
        const auto empty = health::refusal_row({"go", 0, 0}, known);
        QCOMPARE(q(empty.label), QString::fromUtf8("go · 0 of 0"));
        QCOMPARE(q(empty.text), DASH);
        QCOMPARE(empty.fill, 0.0f);

        // The first number is the total and the other two are errors, added together: 2 + 1 = 3 of
        // 1200.
        const auto route = health::route_row({"/friends", 1200, 2, 1});
        QCOMPARE(q(route.label), QString::fromUtf8("/friends · 3 of 1200"));
        // 0.25 % is a tie, which goes to the even tenth.
        QCOMPARE(q(route.text), QString("0.2%"));
        QCOMPARE(q(health::route_row({"/x", 0, 4, 1}).text), DASH);
        QCOMPARE(q(health::route_row({"/x", 0, 4, 1}).label), QString::fromUtf8("/x · 5 of 0"));
    }

    void records_email_events_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("total");
        QTest::addColumn<quint64>("month");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("note");
        QTest::newRow("counted") << "en" << 40.0 << quint64(3) << "40" << "3 in 30 days";
        QTest::newRow("French zero is singular") << "fr" << 4.0 << quint64(0) << "4" << "0 en 30 jours";
        // Without a total the month's count is left out, and the note explains why nothing is
        // recorded.
        QTest::newRow("not recorded") << "en" << ABSENT << quint64(0) << "Not recorded"
                                      << "Resend's webhook is not set up";
    }
    void records_email_events() {
        QFETCH(QString, language);
        QFETCH(double, total);
        QFETCH(quint64, month);
        QFETCH(QString, value);
        QFETCH(QString, note);
        LanguageGuard guard;
        morvane_kit::text::set_language(language.toStdString());
        const auto t = maybe(total);
        const std::optional<std::uint64_t> n = t ? std::optional(static_cast<std::uint64_t>(*t)) : std::nullopt;
        for (const char* label : {"Bounces", "Spam complaints"}) {
            const auto tile = email::recorded(n, month, label);
            QCOMPARE(q(tile.value), value);
            QCOMPARE(q(tile.label), QString(label));
            QCOMPARE(q(*tile.note), note);
        }
    }

    void labels_settings() {
        QCOMPARE(q(settings_use::setting_label("admin.finished")), QString("Finished"));
        const auto kit_keys = morvane_kit::text::keys();
        // Has to come before front(), which is undefined on an empty list.
        QVERIFY(!kit_keys.empty());
        const std::string kit_key(kit_keys.front());
        QCOMPARE(q(settings_use::setting_label(kit_key)), q(morvane_kit::text::kit(kit_key)));
        // A key that has no text comes back as it is, so an unknown setting still has a label.
        QCOMPARE(q(settings_use::setting_label("nowhere.at.all")), QString("nowhere.at.all"));
    }
};

// Starts a plain core application, which is enough because nothing here opens a window. The moc
// include after it is needed since the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(AdminSectionsTest)
#include "tst_admin_sections.moc"
