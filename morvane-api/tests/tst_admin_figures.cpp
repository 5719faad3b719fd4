// Records of the operators' pages: service statistics, clients in use, the AI usage
// report with its embedded totals, a computer opponent's candidates, the invite tree,
// day figures and social, house-rule and route health figures.

#include <QtTest>

#include "morvane-api/json/value.h"
#include "morvane-api/types/activity_days.h"
#include "morvane-api/types/ai_opponent_considered.h"
#include "morvane-api/types/ai_usage_report.h"
#include "morvane-api/types/clients_in_use.h"
#include "morvane-api/types/envelope.h"
#include "morvane-api/types/health_figures.h"
#include "morvane-api/types/invite_tree.h"
#include "morvane-api/types/service_statistics.h"
#include "record_text.h"

using namespace morvane_api;
using record_text::read_text;

namespace {

// Maps the name in a row's type column to the read_text instance for that record, so one pair of
// check functions serves records of different C++ types. A new record needs an entry here before
// its rows can name it. Shortlist, AIUsageShares, InviteOrigins and StrangerDays stand for lists,
// and an Envelope entry reads the answer wrapper around a record.
const QMap<QString, record_text::ReadText> readers{
    {"Stats", &read_text<stats::Stats>},
    {"Envelope<Stats>", &read_text<types::Envelope<stats::Stats>>},
    {"AccountStats", &read_text<stats::AccountStats>},
    {"KindInUse", &read_text<activity::KindInUse>},
    {"VersionInUse", &read_text<activity::VersionInUse>},
    {"AIUsage", &read_text<types::AIUsage>},
    {"Envelope<AIUsage>", &read_text<types::Envelope<types::AIUsage>>},
    {"AIUsagePlayers", &read_text<types::AIUsagePlayers>},
    {"AIUsageTotals", &read_text<types::AIUsageTotals>},
    {"AIUsageMonth", &read_text<types::AIUsageMonth>},
    {"AIUsageShares", &read_text<std::vector<types::AIUsageShare>>},
    {"AIOpponentConsidered", &read_text<types::AIOpponentConsidered>},
    {"Shortlist", &read_text<std::vector<types::AIOpponentConsidered>>},
    {"InviteNode", &read_text<invites::InviteNode>},
    {"InviteOrigins", &read_text<std::vector<invites::InviteOrigin>>},
    {"GameActivityDay", &read_text<activity::GameActivityDay>},
    {"StrangerDays", &read_text<std::vector<activity::StrangerDay>>},
    {"SocialNow", &read_text<activity::SocialNow>},
    {"HouseRuleOn", &read_text<activity::HouseRuleOn>},
    {"RouteHealth", &read_text<activity::RouteHealth>},
};

using record_text::columns;

// Binds this file's table to the shared lookup, so the check functions pass on just the type name
// and the input.
QString read_as(const QString& type, const QByteArray& input) { return record_text::read_with(readers, type, input); }

}  // namespace

// Qt Test runs the private slots and feeds each one the rows of the slot with the same name plus
// _data. Renaming one of a pair therefore means renaming both. The static helpers stand outside
// the slots section, so they are not run as tests themselves.
class AdminFiguresTest : public QObject {
    Q_OBJECT
private:
    // Reads the current row and compares the record's text form with the expected one. QFETCH
    // finds columns by name and type, so a data function calling for this check needs type and
    // expected as QString and input as QByteArray.
    static void check_read() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), expected);
    }
    // Counterpart of check_read for input that must fail. The prefix is added here so that rows
    // carry the bare message, and a row whose input is accepted fails because its text has no such
    // prefix. Rows leave out the line and column, which embedded_totals_positions checks through
    // error().text().
    static void check_refused() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), "error: " + expected);
    }

private slots:
    // columns() has to run before the first newRow, because Qt Test needs the columns in place
    // before it takes a row. The expected texts leave out fields that hold their default, such as
    // a zero count, an empty text or an empty list, so {} means that nothing was set.
    void statistics_reads_data() {
        columns();
        QTest::newRow("empty object") << "Stats" << QByteArray("{}") << "{}";
        // A record can also arrive as an array, with values matched to fields by position. Fields
        // past the end of the array keep their defaults, so an empty array gives the same result
        // as an empty object.
        QTest::newRow("empty array") << "Stats" << QByteArray("[]") << "{}";
        // For these three collections null counts as empty. That is a property of the single field
        // and not of lists in general: the nested records in Stats refuse null, and so do the
        // lists of several other records below.
        QTest::newRow("null map and lists") << "Stats" << QByteArray(R"({"game_types":null,"weekly":null,"by_origin":null})")
                                            << "{}";
        // 18446744073709551615 is 2^64 - 1, the largest u64, and must come through without
        // rounding, which a detour through a double would cause. The unknown key next holds nested
        // containers, so skipping it means stepping over a whole subtree.
        QTest::newRow("accounts with only a total, unknown key skipped")
            << "Stats" << QByteArray(R"({"period":"7d","accounts":{"total":18446744073709551615},"next":{"a":[{}]}})")
            << R"({period="7d" accounts={total=18446744073709551615}})";
        // Game types are keys of a map, not fields of a record, so a repeated name is accepted
        // where a repeated period is refused. The names come out as chess, go although go stands
        // first in the input.
        QTest::newRow("game types by name, a repeat keeps the later")
            << "Stats" << QByteArray(R"({"game_types":{"go":{"house_rules":[]},"chess":{},"go":{}}})")
            << R"({game_types={"chess":{},"go":{}}})";
        // Position one is the period and position four the accounts, which are themselves in array
        // form: [1,2] becomes total=1 and new=2. The two objects between them are empty and leave
        // no trace in the text, and the last two fields are simply not sent.
        QTest::newRow("array of four") << "Stats" << QByteArray(R"(["30d",{},{},[1,2]])")
                                       << R"({period="30d" accounts={total=1 new=2}})";
        // A null data member is a valid answer without a record, so just the success flag shows up
        // in the text.
        QTest::newRow("answer null") << "Envelope<Stats>" << QByteArray(R"({"success":true,"data":null})") << "{success=true}";
        // The keys come in the reverse of the printed order and carry five different numbers, so a
        // value stored in the wrong field would change the text.
        QTest::newRow("accounts in full")
            << "AccountStats" << QByteArray(R"({"beta_invites_joined":5,"beta_invites_waiting":4,"active_players":3,"new":2,"total":1})")
            << "{total=1 new=2 active_players=3 beta_invites_waiting=4 beta_invites_joined=5}";
        QTest::newRow("accounts array of two") << "AccountStats" << QByteArray("[7,3]") << "{total=7 new=3}";
    }
    void statistics_reads() { check_read(); }

    // Holds the limits of the leniency shown in statistics_reads_data: which fields refuse null,
    // how numbers of the wrong form are reported, and how many array elements are too many.
    void statistics_refuses_data() {
        columns();
        // A nested record may be absent but not null. The message names the struct that was
        // expected, which tells this case apart from a null list or a null text.
        QTest::newRow("accounts null") << "Stats" << QByteArray(R"({"accounts":null})")
                                       << "invalid type: null, expected struct AccountStats";
        QTest::newRow("service null") << "Stats" << QByteArray(R"({"service":null})")
                                      << "invalid type: null, expected struct GameStats";
        QTest::newRow("period null") << "Stats" << QByteArray(R"({"period":null})") << "invalid type: null, expected a string";
        // An integer outside the range is an "invalid value", while a number with a fraction is an
        // "invalid type". The two wordings are distinct on purpose of the expected texts, so -1
        // and 2.5 cannot share one row.
        QTest::newRow("total negative") << "Stats" << QByteArray(R"({"accounts":{"total":-1}})")
                                        << "invalid value: integer `-1`, expected u64";
        QTest::newRow("total fraction") << "Stats" << QByteArray(R"({"accounts":{"total":2.5}})")
                                        << "invalid type: floating point `2.5`, expected u64";
        // Digits inside quotes are not converted to a number.
        QTest::newRow("total a text") << "AccountStats" << QByteArray(R"({"total":"1"})")
                                      << "invalid type: string \"1\", expected u64";
        QTest::newRow("weekly an object") << "Stats" << QByteArray(R"({"weekly":{}})") << "invalid type: map, expected a sequence";
        // The repeat is refused even though both values are the same, so the check looks at the
        // key and not at a conflict between values.
        QTest::newRow("period twice") << "Stats" << QByteArray(R"({"period":"a","period":"a"})") << "duplicate field `period`";
        // Stats has six positions. The seventh element is reported as trailing characters, not as
        // an invalid length, which is the wording kept for arrays that are too short.
        QTest::newRow("seven elements") << "Stats" << QByteArray(R"(["",{},{},{},[],[],1])") << "trailing characters";
        QTest::newRow("accounts six elements") << "AccountStats" << QByteArray("[0,0,0,0,0,0]") << "trailing characters";
    }
    void statistics_refuses() { check_refused(); }

    void clients_reads_data() {
        columns();
        QTest::newRow("kind: empty object") << "KindInUse" << QByteArray("{}") << "{}";
        // The share may be null, and that reads the same as leaving the key out.
        QTest::newRow("kind: share null") << "KindInUse" << QByteArray(R"({"on_newest":null})") << "{}";
        // A float field takes an integer and prints it as 1.0. The reverse does not hold: count
        // fields refuse a number written with a fraction.
        QTest::newRow("kind: share an integer") << "KindInUse" << QByteArray(R"({"on_newest":1})") << "{on_newest=1.0}";
        // Keys run in the reverse of the printed order, at the top level and in the nested
        // version. The value "last spring" shows that the two seen fields are kept as plain text
        // and are not parsed as dates.
        QTest::newRow("kind: every field")
            << "KindInUse"
            << QByteArray(R"({"systems":[{"os":"linux","players":3}],"versions":[{"version":"1.2","players":3,)"
                          R"("first_seen_at":"last spring","last_seen_at":"2026-01-01"}],"on_newest":0.875,"newest":"1.2",)"
                          R"("players":4,"kind":"app"})")
            << R"({kind="app" players=4 newest="1.2" on_newest=0.875 versions=[{version="1.2" players=3 )"
               R"(first_seen_at="last spring" last_seen_at="2026-01-01"}] systems=[{os="linux" players=3}]})";
        QTest::newRow("kind: array of two") << "KindInUse" << QByteArray(R"(["web",12])") << R"({kind="web" players=12})";
        // Fixes the position order of the four fields: version, players, first seen, last seen.
        // Moving a field in the record would break readers of the array form, and this row would
        // show it.
        QTest::newRow("version: array") << "VersionInUse" << QByteArray(R"(["2.0",1,"a","b"])")
                                        << R"({version="2.0" players=1 first_seen_at="a" last_seen_at="b"})";
    }
    void clients_reads() { check_read(); }

    void clients_refuses_data() {
        columns();
        // Here a null list is an error, unlike weekly in Stats. Code that fills this record has to
        // send an empty list or leave the key out.
        QTest::newRow("kind: versions null") << "KindInUse" << QByteArray(R"({"versions":null})")
                                             << "invalid type: null, expected a sequence";
        QTest::newRow("kind: kind null") << "KindInUse" << QByteArray(R"({"kind":null})") << "invalid type: null, expected a string";
        QTest::newRow("kind: share a text") << "KindInUse" << QByteArray(R"({"on_newest":"1"})")
                                            << "invalid type: string \"1\", expected f64";
        QTest::newRow("kind: players fraction") << "KindInUse" << QByteArray(R"({"players":1.5})")
                                                << "invalid type: floating point `1.5`, expected u64";
        // The null in position four is the share, which allows it, so the failure comes from the
        // seventh element alone.
        QTest::newRow("kind: seven elements") << "KindInUse" << QByteArray(R"(["",0,"",null,[],[],0])") << "trailing characters";
        QTest::newRow("version: players negative") << "VersionInUse" << QByteArray(R"({"players":-2})")
                                                   << "invalid value: integer `-2`, expected u64";
        QTest::newRow("version: seen null") << "VersionInUse" << QByteArray(R"({"last_seen_at":null})")
                                            << "invalid type: null, expected a string";
    }
    void clients_refuses() { check_refused(); }

    // AIUsage holds the totals in two ways: as a nested record under today, and embedded in
    // AIUsageMonth, whose totals keys lie beside month and players in the same object. The rows
    // cover both, since they go through different reading rules.
    void ai_usage_reads_data() {
        columns();
        QTest::newRow("report: empty object") << "AIUsage" << QByteArray("{}") << "{}";
        QTest::newRow("report: empty array") << "AIUsage" << QByteArray("[]") << "{}";
        QTest::newRow("report: since null") << "AIUsage" << QByteArray(R"({"since":null})") << "{}";
        // The array [1,2,3,4] fills calls, tokens_in, tokens_out and cost_usd in that order, and
        // the last becomes 4.0 because the cost is a float. The expected text follows the record's
        // field order, so since comes before move_share although it was sent last.
        QTest::newRow("report: floats from integers, today as an array")
            << "AIUsage" << QByteArray(R"({"cap_usd":5,"today":[1,2,3,4],"move_share":0.25,"since":"2025-11-01"})")
            << R"({cap_usd=5.0 today={calls=1 tokens_in=2 tokens_out=3 cost_usd=4.0} since="2025-11-01" move_share=0.25})";
        // The key players is a count inside month and a record in the report itself. Each object
        // keeps its own account of the keys it has seen, so the second one is no duplicate. The
        // unknown key big checks that deep nesting of arrays and objects is stepped over.
        QTest::newRow("report: players in the month and of the report do not clash")
            << "AIUsage"
            << QByteArray(R"({"month":{"players":2,"month":"2026-01","calls":9},"players":{"all":[{"player_id":"p","calls":1}]},)"
                          R"("big":[[[[{"a":[1,2,{"b":null}]}]]]]})")
            << R"({month={month="2026-01" players=2 calls=9} players={all=[{player_id="p" calls=1}]}})";
        // An entry that holds nothing but an empty key still counts as an element: game_types
        // prints [{}], not an empty list.
        QTest::newRow("report: lists")
            << "AIUsage"
            << QByteArray(R"({"days":[{"day":"2026-01-02","cost_usd":0.5}],"months":[{"month":"2026-01","at_cap":1}],)"
                          R"("characters":[{"key":"sorrel","calls":3}],"game_types":[{"key":""}]})")
            << R"({days=[{day="2026-01-02" cost_usd=0.5}] months=[{month="2026-01" at_cap=1}] )"
               R"(characters=[{key="sorrel" calls=3}] game_types=[{}]})";
        QTest::newRow("report: answer null") << "Envelope<AIUsage>" << QByteArray(R"({"success":true,"data":null})")
                                             << "{success=true}";
        // Position one is today and position two the month. The third list, all, is not sent and
        // stays empty.
        QTest::newRow("players: array of two") << "AIUsagePlayers" << QByteArray(R"([[{"name":"A"}],[{"name":"B"}]])")
                                               << R"({today=[{name="A"}] month=[{name="B"}]})";
        QTest::newRow("totals: array of two") << "AIUsageTotals" << QByteArray("[1,2]") << "{calls=1 tokens_in=2}";
        QTest::newRow("totals: cost from an integer") << "AIUsageTotals" << QByteArray(R"({"cost_usd":3})") << "{cost_usd=3.0}";
        QTest::newRow("totals: top of the range")
            << "AIUsageTotals" << QByteArray(R"({"tokens_out":18446744073709551615})") << "{tokens_out=18446744073709551615}";
        QTest::newRow("month: empty object") << "AIUsageMonth" << QByteArray("{}") << "{}";
        // The embedded totals keys come before, between and after the record's own keys. The
        // reader has to gather them wherever they stand, and the result prints the own fields
        // first.
        QTest::newRow("month: totals before its own keys")
            << "AIUsageMonth" << QByteArray(R"({"calls":1,"cost_usd":2,"month":"2026-02","tokens_in":3,"players":4})")
            << R"({month="2026-02" players=4 calls=1 tokens_in=3 cost_usd=2.0})";
        // Same values as in the row above with the own keys first. Both rows expect the same text,
        // which shows that key order has no influence on how the totals are gathered.
        QTest::newRow("month: totals after its own keys")
            << "AIUsageMonth" << QByteArray(R"({"month":"2026-02","players":4,"calls":1,"tokens_in":3,"cost_usd":2})")
            << R"({month="2026-02" players=4 calls=1 tokens_in=3 cost_usd=2.0})";
        // The second element is an empty object and stays in the list as a share with default
        // values. Dropping it would shift the positions of later entries.
        QTest::newRow("shares: unknown nested key dropped, empty key kept")
            << "AIUsageShares" << QByteArray(R"([{"key":"wren","x":{"y":[{"z":{}}]},"tokens_out":7},{}])")
            << R"([{key="wren" tokens_out=7},{}])";
    }
    void ai_usage_reads() { check_read(); }

    void ai_usage_refuses_data() {
        columns();
        // A count that is missing reads as its default, but a count that is null is an error.
        QTest::newRow("report: ceiling null") << "AIUsage" << QByteArray(R"({"ceiling":null})") << "invalid type: null, expected u64";
        QTest::newRow("report: ceiling fraction") << "AIUsage" << QByteArray(R"({"ceiling":1.5})")
                                                  << "invalid type: floating point `1.5`, expected u64";
        // today accepts an array while month does not. A record with embedded totals is read from
        // an object only, because its fields have no positions of their own.
        QTest::newRow("report: month an array") << "AIUsage" << QByteArray(R"({"month":["2026-01",1,0]})")
                                                << "invalid type: sequence, expected struct AIUsageMonth";
        QTest::newRow("report: players twice") << "AIUsage" << QByteArray(R"({"players":{},"players":{}})")
                                               << "duplicate field `players`";
        QTest::newRow("report: days null") << "AIUsage" << QByteArray(R"({"days":null})") << "invalid type: null, expected a sequence";
        QTest::newRow("report: since a number") << "AIUsage" << QByteArray(R"({"since":20251101})")
                                                << "invalid type: integer `20251101`, expected a string";
        // AIUsage has thirteen positions, and null is accepted in the sixth, which is since. The
        // fourteenth element is what fails.
        QTest::newRow("report: fourteen elements") << "AIUsage" << QByteArray(R"([0,0,{},{},{},null,0,0,[],[],[],[],{},1])")
                                                   << "trailing characters";
        // An error deep inside a list comes out as the error of the whole report, and no partial
        // list is returned. The message does not name the list or the index.
        QTest::newRow("report: a bad month in the list") << "AIUsage" << QByteArray(R"({"months":[{"calls":-1}]})")
                                                         << "invalid value: integer `-1`, expected u64";
        QTest::newRow("players: all null") << "AIUsagePlayers" << QByteArray(R"({"all":null})")
                                           << "invalid type: null, expected a sequence";
        QTest::newRow("players: four elements") << "AIUsagePlayers" << QByteArray("[[],[],[],[]]") << "trailing characters";
        QTest::newRow("totals: tokens out null") << "AIUsageTotals" << QByteArray(R"({"tokens_out":null})")
                                                 << "invalid type: null, expected u64";
        // 2.0 is a whole number in value, but its written form makes it a float, and count fields
        // go by the form.
        QTest::newRow("totals: calls as a fraction") << "AIUsageTotals" << QByteArray(R"({"calls":2.0})")
                                                     << "invalid type: floating point `2.0`, expected u64";
        QTest::newRow("totals: five elements") << "AIUsageTotals" << QByteArray("[1,2,3,4,5]") << "trailing characters";
        // From here the same faults are tried on embedded totals keys as on the standalone totals.
        // The messages have to match, so embedding must neither loosen the type checks nor change
        // their wording.
        QTest::newRow("month: calls as a fraction") << "AIUsageMonth" << QByteArray(R"({"calls":2.0})")
                                                    << "invalid type: floating point `2.0`, expected u64";
        QTest::newRow("month: calls as a text") << "AIUsageMonth" << QByteArray(R"({"calls":"2"})")
                                                << "invalid type: string \"2\", expected u64";
        QTest::newRow("month: calls negative") << "AIUsageMonth" << QByteArray(R"({"calls":-1})")
                                               << "invalid value: integer `-1`, expected u64";
        QTest::newRow("month: tokens out null") << "AIUsageMonth" << QByteArray(R"({"tokens_out":null})")
                                                << "invalid type: null, expected u64";
        QTest::newRow("month: cost a text") << "AIUsageMonth" << QByteArray(R"({"cost_usd":"1"})")
                                            << "invalid type: string \"1\", expected f64";
        // A repeat among the embedded keys is caught as well, though at a different moment than a
        // repeat of month. The text here is the same in kind, and the positions are told apart in
        // embedded_totals_positions.
        QTest::newRow("month: calls twice") << "AIUsageMonth" << QByteArray(R"({"calls":1,"calls":1})")
                                            << "duplicate field `calls`";
        QTest::newRow("month: month twice") << "AIUsageMonth" << QByteArray(R"({"month":"a","month":"a"})")
                                            << "duplicate field `month`";
        // Even an empty array is refused, although most records above read it as a record with
        // defaults.
        QTest::newRow("month: an array") << "AIUsageMonth" << QByteArray("[]")
                                         << "invalid type: sequence, expected struct AIUsageMonth";
        // The value of an unknown key is dropped but still has to be valid JSON. The comma before
        // the closing bracket in [1,] makes the whole read fail.
        QTest::newRow("month: a bad skipped value") << "AIUsageMonth" << QByteArray(R"({"x":[1,}]})") << "expected value";
        // AIUsageShare takes objects only too, so the array form is refused inside a list just as
        // it is at the top level.
        QTest::newRow("shares: an array element") << "AIUsageShares" << QByteArray(R"([["wren",1]])")
                                                  << "invalid type: sequence, expected struct AIUsageShare";
    }
    void ai_usage_refuses() { check_refused(); }

    // A repeated own key fails where it stands; a repeated totals key only once the
    // whole object has been parsed, at its end.
    void embedded_totals_positions() {
        // On the second line the repeated key "month" takes up columns 1 to 7 with its quotes, so
        // column 7 is the end of that key. The value after it has not been read yet.
        auto own = json::read<types::AIUsageMonth>("{\"month\":\"a\",\n\"month\":\"a\",\"calls\":1}");
        QVERIFY(!own);
        QCOMPARE(QString::fromStdString(own.error().text()), "duplicate field `month` at line 2 column 7");
        // On the second line the repeated "calls" ends at column 7, but the error is reported at
        // column 22, which is the closing brace. Reporting it earlier would change the position
        // that callers see.
        auto totals = json::read<types::AIUsageMonth>("{\"calls\":1,\n\"calls\":1,\"month\":\"a\"}");
        QVERIFY(!totals);
        QCOMPARE(QString::fromStdString(totals.error().text()), "duplicate field `calls` at line 2 column 22");
    }

    // A candidate pairs a required move with an optional score. The move is kept as a JSON tree of
    // any shape, so these rows use an object, a text, an array, a number and null.
    void considered_reads_data() {
        columns();
        // The members of the move keep the order they were sent in, to before from, instead of
        // being sorted.
        QTest::newRow("only the move") << "AIOpponentConsidered" << QByteArray(R"({"move":{"to":3,"from":1}})")
                                       << R"({move={"to":3,"from":1}})";
        // The key is present, so the required move counts as given even though its value is null.
        // The text is {} because a null move and an absent score are both left out.
        QTest::newRow("move null is a move") << "AIOpponentConsidered" << QByteArray(R"({"move":null,"score":null})")
                                             << "{}";
        QTest::newRow("score from an integer") << "AIOpponentConsidered" << QByteArray(R"({"score":2,"move":"pass"})")
                                               << R"({move="pass" score=2.0})";
        // The outer array is the candidate and its single element [1,2.5] is the move. The 2.5
        // belongs to that move and must not be taken for the score, which may be missing in the
        // array form.
        QTest::newRow("array of one") << "AIOpponentConsidered" << QByteArray("[[1,2.5]]") << "{move=[1,2.5]}";
        QTest::newRow("array of two") << "AIOpponentConsidered" << QByteArray("[7,-0.5]") << "{move=7 score=-0.5}";
        QTest::newRow("empty shortlist") << "Shortlist" << QByteArray("[]") << "[]";
    }
    void considered_reads() { check_read(); }

    void considered_refuses_data() {
        columns();
        // Leaving the move out is an error, whereas sending it as null is not. That difference is
        // the reason for having both rows.
        QTest::newRow("only a score") << "AIOpponentConsidered" << QByteArray(R"({"score":1})") << "missing field `move`";
        QTest::newRow("score a text") << "AIOpponentConsidered" << QByteArray(R"({"move":1,"score":"1"})")
                                      << "invalid type: string \"1\", expected f64";
        QTest::newRow("move twice") << "AIOpponentConsidered" << QByteArray(R"({"move":1,"move":1})")
                                    << "duplicate field `move`";
        // An empty array lacks the required move, so it fails on length. The message names 2
        // elements, the full number of fields, although one element would be enough to read the
        // record.
        QTest::newRow("empty array") << "AIOpponentConsidered" << QByteArray("[]")
                                     << "invalid length 0, expected struct AIOpponentConsidered with 2 elements";
        QTest::newRow("array of three") << "AIOpponentConsidered" << QByteArray("[1,2,3]") << "trailing characters";
        // The first candidate is valid, yet the list as a whole is refused because the second one
        // has no move.
        QTest::newRow("one bad candidate") << "Shortlist" << QByteArray(R"([{"move":1},{}])") << "missing field `move`";
    }
    void considered_refuses() { check_refused(); }

    // The panel marks the candidate whose move equals the chosen one.
    void considered_move_equality() {
        // The three moves are an object, a float and an integer. The result is unwrapped without a
        // check, so this text has to remain valid for the list above.
        const auto list = *json::read<std::vector<types::AIOpponentConsidered>>(
            R"([{"move":{"a":1,"b":[2]}},{"move":1.0},{"move":1}])");
        // Members are compared by name, so a and b in the other order make the same move.
        QVERIFY(json::same_json(list[0].move, *json::read<json::Json>(R"({"b":[2],"a":1})")));
        // 1.0 and 1 count as different moves: a float never equals an integer here, even when the
        // amounts agree.
        QVERIFY(!json::same_json(list[1].move, list[2].move));
        const auto copy = list;  // deep: the copy owns its trees
        QCOMPARE(QString::fromStdString(copy[0].move.dump()), R"({"a":1,"b":[2]})");
    }

    void invite_tree_reads_data() {
        columns();
        QTest::newRow("node: empty object") << "InviteNode" << QByteArray("{}") << "{}";
        QTest::newRow("node: empty array") << "InviteNode" << QByteArray("[]") << "{}";
        // The skipped children array contains its own name key, which must not clash with the name
        // of the node. 4294967295 is the largest u32 and 18446744073709551615 the largest u64, so
        // deepest and total are both tried at the top of their range.
        QTest::newRow("node: every field, nested children skipped")
            << "InviteNode"
            << QByteArray(R"({"children":[{"name":"c"}],"active_below":3,"deepest":4294967295,"total":18446744073709551615,)"
                          R"("direct":2,"generation":1,"active":true,"games":12,"admin":true,"came_from":"invite_link",)"
                          R"("joined_at":"2025-10-01T08:00:00Z","player_code":"P-7","name":"Ann"})")
            << R"({name="Ann" player_code="P-7" joined_at="2025-10-01T08:00:00Z" came_from="invite_link" admin=true )"
               R"(games=12 active=true generation=1 direct=2 total=18446744073709551615 deepest=4294967295 active_below=3})";
        QTest::newRow("node: array of two") << "InviteNode" << QByteArray(R"(["Ann","P-7"])") << R"({name="Ann" player_code="P-7"})";
        // Origins keep the order they were sent in. In the second entry the players count is zero,
        // which is the default, so the entry prints as {}.
        QTest::newRow("origins in order") << "InviteOrigins" << QByteArray(R"([{"came_from":"site_request","players":4},{"players":0}])")
                                          << R"([{came_from="site_request" players=4},{}])";
    }
    void invite_tree_reads() { check_read(); }

    void invite_tree_refuses_data() {
        columns();
        QTest::newRow("name twice") << "InviteNode" << QByteArray(R"({"name":"a","name":"a"})") << "duplicate field `name`";
        QTest::newRow("active below null") << "InviteNode" << QByteArray(R"({"active_below":null})")
                                           << "invalid type: null, expected u64";
        QTest::newRow("games negative") << "InviteNode" << QByteArray(R"({"games":-1})") << "invalid value: integer `-1`, expected u64";
        QTest::newRow("direct fraction") << "InviteNode" << QByteArray(R"({"direct":1.5})")
                                         << "invalid type: floating point `1.5`, expected u64";
        // 4294967296 is 2^32, one more than a u32 can hold. It must be refused and not wrapped
        // round to 0, which would turn the node into one of generation zero.
        QTest::newRow("generation past u32") << "InviteNode" << QByteArray(R"({"generation":4294967296})")
                                             << "invalid value: integer `4294967296`, expected u32";
        QTest::newRow("deepest past u32") << "InviteNode" << QByteArray(R"({"deepest":4294967296})")
                                          << "invalid value: integer `4294967296`, expected u32";
        QTest::newRow("admin null") << "InviteNode" << QByteArray(R"({"admin":null})") << "invalid type: null, expected a boolean";
        // The node has twelve positions, from name to active_below, so the thirteenth element
        // fails.
        QTest::newRow("thirteen elements") << "InviteNode" << QByteArray(R"(["","","","",false,0,false,0,0,0,0,0,0])")
                                           << "trailing characters";
        QTest::newRow("a text") << "InviteNode" << QByteArray("\"Ann\"") << "invalid type: string \"Ann\", expected struct InviteNode";
        QTest::newRow("origin players null") << "InviteOrigins" << QByteArray(R"([{"players":null}])")
                                             << "invalid type: null, expected u64";
    }
    void invite_tree_refuses() { check_refused(); }

    // These rows cover several small records in one table. The word before the colon in a row name
    // tells which record it belongs to, since Qt reports a failure by row name.
    void day_figures_reads_data() {
        columns();
        QTest::newRow("games: only the day") << "GameActivityDay" << QByteArray(R"({"day":"2026-01-03"})") << R"({day="2026-01-03"})";
        // median_moves is not a key of this record and is skipped, although it ends in the name of
        // one that is. Keys are matched whole.
        QTest::newRow("games: no day, other record's key skipped")
            << "GameActivityDay" << QByteArray(R"({"median_moves":4.5,"moves":18446744073709551615})")
            << "{moves=18446744073709551615}";
        QTest::newRow("games: full array") << "GameActivityDay" << QByteArray(R"(["d",1,2,3,4,5])")
                                           << R"({day="d" started=1 finished=2 claimed=3 resigned=4 moves=5})";
        // Two levels of arrays: the outer one is the list and the inner one a day in array form,
        // giving day, opened and begun. The remaining counts stay at zero.
        QTest::newRow("strangers: three elements") << "StrangerDays" << QByteArray(R"([["2026-01-01",5,2]])")
                                                   << R"([{day="2026-01-01" opened=5 begun=2}])";
        QTest::newRow("strangers: no days") << "StrangerDays" << QByteArray("[]") << "[]";
        // Seven counts with the values 8 down to 2 in reverse key order, so a swap between two
        // similar fields would be visible.
        QTest::newRow("strangers: every key")
            << "StrangerDays"
            << QByteArray(R"([{"reports":8,"befriended":7,"paired":6,"withdrawn":5,"ran_out":4,"begun":3,"opened":2,"day":"x"}])")
            << R"([{day="x" opened=2 begun=3 ran_out=4 withdrawn=5 paired=6 befriended=7 reports=8}])";
        QTest::newRow("social: empty object") << "SocialNow" << QByteArray("{}") << "{}";
        QTest::newRow("social: shares null") << "SocialNow" << QByteArray(R"({"friend_share":null,"median_group_size":null})")
                                             << "{}";
        QTest::newRow("social: share from an integer") << "SocialNow" << QByteArray(R"({"friend_share":1,"median_group_size":3.5})")
                                                       << "{friend_share=1.0 median_group_size=3.5}";
        // Fixes the first three positions as friendships, with_friend and friend_share. Sending
        // two whole numbers and then a fraction also shows where the float field begins.
        QTest::newRow("social: array") << "SocialNow" << QByteArray("[10,4,0.25]") << "{friendships=10 with_friend=4 friend_share=0.25}";
        // The game type is kept as text, so a game that the program does not know is passed
        // through instead of being refused.
        QTest::newRow("house rule of an unknown game") << "HouseRuleOn" << QByteArray(R"({"game_type":"quoits","rule":"x","players":2})")
                                                       << R"({game_type="quoits" rule="x" players=2})";
        QTest::newRow("route: array of one") << "RouteHealth" << QByteArray(R"(["/games"])") << R"({route="/games"})";
        QTest::newRow("route: every key")
            << "RouteHealth" << QByteArray(R"({"route":"/a","requests":9,"client_errors":2,"server_errors":1})")
            << R"({route="/a" requests=9 client_errors=2 server_errors=1})";
    }
    void day_figures_reads() { check_read(); }

    void day_figures_refuses_data() {
        columns();
        QTest::newRow("games: moves twice") << "GameActivityDay" << QByteArray(R"({"moves":1,"moves":1})") << "duplicate field `moves`";
        QTest::newRow("games: moves null") << "GameActivityDay" << QByteArray(R"({"moves":null})") << "invalid type: null, expected u64";
        QTest::newRow("games: day null") << "GameActivityDay" << QByteArray(R"({"day":null})") << "invalid type: null, expected a string";
        QTest::newRow("games: seven elements") << "GameActivityDay" << QByteArray(R"(["d",1,2,3,4,5,6])") << "trailing characters";
        QTest::newRow("strangers: ran out negative") << "StrangerDays" << QByteArray(R"([{"ran_out":-1}])")
                                                     << "invalid value: integer `-1`, expected u64";
        QTest::newRow("strangers: paired a fraction") << "StrangerDays" << QByteArray(R"([{"paired":2.0}])")
                                                      << "invalid type: floating point `2.0`, expected u64";
        // A stranger day has eight positions, the day and seven counts, so the ninth element in
        // the inner array fails the list.
        QTest::newRow("strangers: nine elements") << "StrangerDays" << QByteArray(R"([["d",1,2,3,4,5,6,7,8]])")
                                                  << "trailing characters";
        QTest::newRow("strangers: list null") << "StrangerDays" << QByteArray("null") << "invalid type: null, expected a sequence";
        QTest::newRow("social: median a text") << "SocialNow" << QByteArray(R"({"median_group_size":"3"})")
                                               << "invalid type: string \"3\", expected f64";
        QTest::newRow("social: groups null") << "SocialNow" << QByteArray(R"({"groups":null})") << "invalid type: null, expected u64";
        // A record at the top level refuses null. Null stands for "no record" only where a wrapper
        // allows it, as the data member of an Envelope does.
        QTest::newRow("social: null") << "SocialNow" << QByteArray("null") << "invalid type: null, expected struct SocialNow";
        QTest::newRow("house rule: players twice") << "HouseRuleOn" << QByteArray(R"({"players":1,"players":1})")
                                                   << "duplicate field `players`";
        QTest::newRow("house rule: rule null") << "HouseRuleOn" << QByteArray(R"({"rule":null})")
                                               << "invalid type: null, expected a string";
        QTest::newRow("route: five elements") << "RouteHealth" << QByteArray(R"(["/a",1,2,3,4])") << "trailing characters";
        QTest::newRow("route: client errors negative") << "RouteHealth" << QByteArray(R"({"client_errors":-1})")
                                                       << "invalid value: integer `-1`, expected u64";
    }
    void day_figures_refuses() { check_refused(); }
};

// Makes a main function without a QApplication, which is enough because these tests only parse
// text and compare results. The moc output is included below it since a class with Q_OBJECT is
// defined in this source file.
QTEST_APPLESS_MAIN(AdminFiguresTest)
#include "tst_admin_figures.moc"
