/*
 * Checks the wording that the dashboard's row and stall helpers produce, without a window, a
 * server or the real clock. Most tests come in pairs: a slot ending in _data fills a table, and
 * the slot of the same name runs once for each of its rows, calls the helper and compares texts.
 * MARCH_5 is handed in as the present moment, so the results do not depend on the day of the run.
 * The time zone and the language belong to the whole process, so they are set before the first
 * test and put back after each run. The start options come from one shared game_type(), whose
 * order some tests rely on.
 */
#include <QTest>

#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "morvane-kit/text/text.h"
#include "morvane/dashboard/row.h"
#include "morvane/dashboard/stall.h"

using namespace morvane::dashboard;
namespace types = morvane_api::types;
using morvane_api::json::Json;

namespace {

// 2026-03-05T13:07:00Z: 14:07 in Paris.
constexpr std::int64_t MARCH_5 = 1772716020;
constexpr std::int64_t DAY = 86400;

// Takes a POSIX zone text, in which the sign runs against common use: "CET-1" is one hour ahead of
// UTC and "JST-9" nine hours. With no summer time rule in it, the offset stays the same all year.
// tzset() makes the C library read the changed variable.
void set_zone(const char* tz) {
    qputenv("TZ", tz);
    tzset();
}

QString q(const std::string& text) { return QString::fromStdString(text); }
QString q(const std::optional<std::string>& text) { return text ? QString::fromStdString(*text) : QStringLiteral("<none>"); }

types::StartOption option(std::string key, std::string label, Json default_value,
                          std::vector<types::StartChoice> choices = {}, bool house_rule = false) {
    types::StartOption o;
    o.key = std::move(key);
    o.label = std::move(label);
    o.default_value = std::move(default_value);
    o.choices = std::move(choices);
    o.house_rule = house_rule;
    return o;
}

// The order matters: word_data() picks options by position and house_rule_description() edits
// number 4. The house rule "ko" stands before "style" on purpose of the tests that expect it after
// the ordinary options. The defaults cover a choice by number, plain numbers, toggles and a choice
// by text.
types::GameType game_type() {
    types::GameType type;
    type.key = "go";
    type.start_options = {
        option("size", "Board", 19, {{9, "9×9"}, {13, "13×13"}, {19, "19×19"}}),
        option("komi", "Komi", 6.5),
        option("timer", "Timer", false),
        option("handicap", "Handicap", 0),
        option("ko", "Superko", false, {}, true),
        option("style", "Style", "fast", {{"fast", "Fast"}, {"slow", "Slow"}}),
    };
    return type;
}

types::PlayerRef seat(std::string id, std::string name) {
    types::PlayerRef p;
    p.id = std::move(id);
    p.name = std::move(name);
    return p;
}

// Both times are Unix seconds. stalls_at shows in the expected texts when the turn is extended, as
// the day after "until".
types::Turn turn_started(std::int64_t at, bool extended = false, std::int64_t stalls_at = 0) {
    types::Turn t;
    t.started_at.seconds = date::sys_seconds{std::chrono::seconds{at}};
    t.stalls_at.seconds = date::sys_seconds{std::chrono::seconds{stalls_at}};
    t.extended = extended;
    return t;
}

}  // namespace

class DashboardTextsTest : public QObject {
    Q_OBJECT
private slots:
    // cleanup() runs only after a test, so the first one needs its zone and language set here.
    void initTestCase() {
        set_zone("CET-1");
        morvane_kit::text::set_language("en");
    }
    // Runs after each table row, also when a comparison has failed and left the test early, so a
    // Swedish or Tokyo row cannot change the texts of the next one.
    void cleanup() {
        set_zone("CET-1");
        morvane_kit::text::set_language("en");
    }

    // The rows sit on both sides of each change of unit, and units are cut down, not rounded: 3599
    // s is 59 full minutes, 172799 s is 47 full hours. Hours run on past 24, because days start at
    // two. A negative number puts the moment an hour after the present, which reads "just now".
    void ago_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("future") << qint64(-3600) << "en" << "just now";
        QTest::newRow("59 s") << qint64(59) << "en" << "just now";
        QTest::newRow("60 s") << qint64(60) << "en" << "1 min ago";
        QTest::newRow("3599 s") << qint64(3599) << "en" << "59 min ago";
        QTest::newRow("3600 s") << qint64(3600) << "en" << "1 h ago";
        QTest::newRow("172799 s") << qint64(172799) << "en" << "47 h ago";
        QTest::newRow("172800 s") << qint64(172800) << "en" << "2 d ago";
        QTest::newRow("swedish") << qint64(172800) << "sv" << "för 2 d sedan";
        QTest::newRow("french") << qint64(120) << "fr" << "il y a 2 min";
    }
    void ago() {
        QFETCH(qint64, seconds);
        QFETCH(QString, language);
        QFETCH(QString, text);
        morvane_kit::text::set_language(language.toStdString());
        QCOMPARE(q(row::ago(MARCH_5 - seconds, MARCH_5)), text);
    }

    // MARCH_5 is the present in each row, so "relative" counts from it, while the clock styles
    // write the moment itself in the row's zone.
    void stamp_in_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("text");
        QTest::newRow("24-hour") << "CET-1" << qint64(MARCH_5) << "clock_24" << "5 March 14:07";
        QTest::newRow("unknown style is 24-hour") << "CET-1" << qint64(MARCH_5) << "sundial" << "5 March 14:07";
        QTest::newRow("12-hour") << "CET-1" << qint64(MARCH_5) << "clock_12" << "5 March 2:07 PM";
        // Taking 13 h 7 min from 13:07 UTC leaves midnight, which the 12-hour clock writes as
        // 12:00 and not 0:00.
        QTest::newRow("12-hour midnight") << "UTC0" << qint64(MARCH_5 - 13 * 3600 - 7 * 60) << "clock_12"
                                          << "5 March 12:00 AM";
        // Past midnight in Tokyo the day moves on.
        QTest::newRow("local day") << "JST-9" << qint64(MARCH_5 + 11 * 3600) << "clock_24" << "6 March 09:07";
        QTest::newRow("relative") << "CET-1" << qint64(MARCH_5 - 3 * DAY) << "relative" << "3 d ago";
        // The largest 64-bit number of seconds lies far beyond what a calendar date can hold, and
        // the text must come back empty instead of a wrong date.
        QTest::newRow("past any calendar") << "CET-1" << qint64(std::numeric_limits<std::int64_t>::max()) << "clock_24"
                                           << "";
        // Subtracting this moment from the present would overflow a signed 64-bit number, so the
        // relative style needs a range check before it counts.
        QTest::newRow("before any calendar")
            << "CET-1" << qint64(std::numeric_limits<std::int64_t>::min()) << "relative" << "";
    }
    void stamp_in() {
        QFETCH(QString, zone);
        QFETCH(qint64, seconds);
        QFETCH(QString, style);
        QFETCH(QString, text);
        set_zone(zone.toLatin1().constData());
        QCOMPARE(q(row::stamp_in(seconds, MARCH_5, style.toStdString())), text);
    }

    // The game starts two days before the present in each row, and only the last update varies.
    // The "Last move" text needs an update later than the start: one at the same second or before
    // it leaves the start alone.
    void times_data() {
        QTest::addColumn<qint64>("updated");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("moved") << qint64(MARCH_5 - 120)
                               << QStringList{"Last move 2 min ago", "Started 2 d ago"};
        QTest::newRow("no move") << qint64(MARCH_5 - 2 * DAY) << QStringList{"Started 2 d ago"};
        QTest::newRow("changed before it started") << qint64(MARCH_5 - 3 * DAY) << QStringList{"Started 2 d ago"};
    }
    void times() {
        QFETCH(qint64, updated);
        QFETCH(QStringList, texts);
        QStringList got;
        for (const auto& t : row::times(MARCH_5 - 2 * DAY, updated, MARCH_5, "relative")) got << q(t);
        QCOMPARE(got, texts);
    }

    // index points into game_type()'s options, and value is JSON, which is why texts carry their
    // own quotes.
    void word_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("choice") << 0 << "13" << "Board: 13×13";
        // A number outside the choices is still written, in the plain form without a colon. A text
        // outside them, as in the next row, gives nothing.
        QTest::newRow("number matching no choice") << 0 << "15" << "Board 15";
        QTest::newRow("text matching no choice") << 5 << "\"medium\"" << "<none>";
        QTest::newRow("number") << 1 << "6.5" << "Komi 6.5";
        // A toggle is its bare label when on and absent when off, never "Timer: On" here; that
        // form belongs to seat_details().
        QTest::newRow("toggle on") << 2 << "true" << "Timer";
        QTest::newRow("toggle off") << 2 << "false" << "<none>";
        QTest::newRow("text without choices") << 3 << "\"two\"" << "<none>";
    }
    void word() {
        QFETCH(int, index);
        QFETCH(QString, value);
        QFETCH(QString, text);
        const auto type = game_type();
        QCOMPARE(q(row::word(type.start_options[index], Json::parse(value.toStdString()))), text);
    }

    // Only keys present in the chosen JSON can give words, unlike seat_words(), which fills in the
    // defaults.
    void start_words_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("text");
        // The JSON names style first, yet size leads the text, since the words follow the order of
        // the type's options.
        QTest::newRow("in the type's order") << R"({"style":"slow","size":9,"komi":0.5})"
                                             << "Board: 9×9, Komi 0.5, Style: Slow";
        // Both values equal their defaults, but only the choice is dropped; a plain number is
        // written even then.
        QTest::newRow("choice at its default left out") << R"({"size":19,"komi":6.5})" << "Komi 6.5";
        QTest::newRow("toggle at its default still shown") << R"({"timer":true,"handicap":0})" << "Timer, Handicap 0";
        QTest::newRow("house rules left out") << R"({"ko":true})" << "";
        QTest::newRow("nothing chosen") << "{}" << "";
        QTest::newRow("unknown keys") << R"({"colour":"red"})" << "";
    }
    void start_words() {
        QFETCH(QString, chosen);
        QFETCH(QString, text);
        const auto type = game_type();
        QCOMPARE(q(row::start_words(&type, Json::parse(chosen.toStdString()))), text);
        // Without a type there are no labels to write, so whatever was chosen gives an empty text.
        QCOMPARE(q(row::start_words(nullptr, Json::parse(chosen.toStdString()))), QString());
    }

    // The same options are checked in two forms: one line in which a choice appears without its
    // label, and a list in which each entry is "label: value". A toggle that is off disappears
    // from the line but stays in the list as "Off".
    void seat_words_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QStringList>("details");
        QTest::newRow("defaults") << "{}" << "19×19, Komi 6.5, Handicap 0, Fast"
                                  << QStringList{"Board: 19×19", "Komi: 6.5", "Timer: Off", "Handicap: 0", "Style: Fast"};
        // ko is left out of the line, and in the list it comes after Style although the type names
        // it before. Having no description, it repeats its label. The row above does not choose ko
        // and expects no entry for it.
        QTest::newRow("chosen, house rule at the end")
            << R"({"ko":false,"timer":true,"size":9})" << "9×9, Komi 6.5, Timer, Handicap 0, Fast"
            << QStringList{"Board: 9×9", "Komi: 6.5", "Timer: On", "Handicap: 0", "Style: Fast", "Superko: Superko"};
        // A text that fits no choice drops Style from both forms; the default "Fast" does not take
        // its place.
        QTest::newRow("text matching no choice") << R"({"style":"medium"})" << "19×19, Komi 6.5, Handicap 0"
                                                 << QStringList{"Board: 19×19", "Komi: 6.5", "Timer: Off", "Handicap: 0"};
    }
    void seat_words() {
        QFETCH(QString, chosen);
        QFETCH(QString, words);
        QFETCH(QStringList, details);
        const auto type = game_type();
        const Json json = Json::parse(chosen.toStdString());
        QCOMPARE(q(row::seat_words(&type, json)), words);
        QStringList got;
        for (const auto& d : row::seat_details(&type, json)) got << q(d);
        QCOMPARE(got, details);
        QCOMPARE(q(row::seat_words(nullptr, json)), QString());
        QVERIFY(row::seat_details(nullptr, json).empty());
    }
    void house_rule_description() {
        auto type = game_type();
        // Number 4 is ko. Its description takes the place of the repeated label seen in
        // seat_words_data().
        type.start_options[4].description = "No position may repeat";
        const auto details = row::seat_details(&type, Json::parse(R"({"ko":true})"));
        // back() finds the house rule because house rules come last in the details.
        QCOMPARE(q(details.back()), QString("Superko: No position may repeat"));
    }

    // Empty parts must vanish together with their separator: four parts with two empty ones give a
    // single dot between the others, and nothing but empty parts gives an empty line.
    void detail_line() {
        const std::vector<std::string> parts{"", "Board: 9×9", "", "Superko"};
        QCOMPARE(q(row::third_line(parts)), QString("Board: 9×9 · Superko"));
        const std::string line = row::third_line(std::vector<std::string>{"", ""});
        QCOMPARE(q(line), QString());
        const auto times = row::times(MARCH_5 - DAY * 3, MARCH_5 - 60, MARCH_5, "relative");
        // The empty line from above goes in front of the two times, and no leading separator may
        // remain of it.
        QCOMPARE(q(row::third_line(row::detail_parts(line, times))), QString("Last move 1 min ago · Started 3 d ago"));
    }

    // Naming people is for two or more. With fewer there is no text, which lets status() fall back
    // to the waiting time. From three on, the first name stands with the number of the others, so
    // three names make "2 more".
    void waiting_for_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QStringList{} << "<none>";
        QTest::newRow("one") << QStringList{"Ann"} << "<none>";
        QTest::newRow("two") << QStringList{"Ann", "Bo"} << "waiting for Ann and Bo";
        QTest::newRow("three") << QStringList{"Ann", "Bo", "Cy"} << "waiting for Ann and 2 more";
    }
    void waiting_for() {
        QFETCH(QStringList, names);
        QFETCH(QString, text);
        std::vector<std::string> list;
        for (const auto& n : names) list.push_back(n.toStdString());
        QCOMPARE(q(stall::waiting_for(list)), text);
    }

    // waited is how long before the present the turn began, and full days are counted: one second
    // short of a day says nothing, and exactly 86400 s is one day. A negative value means a turn
    // that begins later than the present.
    void wait_line_data() {
        QTest::addColumn<qint64>("waited");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<bool>("mine");
        QTest::addColumn<QString>("text");
        QTest::newRow("86399 s") << qint64(DAY - 1) << false << false << "<none>";
        QTest::newRow("started later") << qint64(-DAY) << false << true << "<none>";
        QTest::newRow("86400 s") << qint64(DAY) << false << false << "waiting 1 day";
        QTest::newRow("86400 s mine") << qint64(DAY) << false << true << "your turn for 1 day";
        QTest::newRow("172800 s") << qint64(2 * DAY) << false << false << "waiting 2 days";
        QTest::newRow("172800 s mine") << qint64(2 * DAY) << false << true << "your turn for 2 days";
        // An extended turn speaks up before its first day is over, and in the same words for one's
        // own turn. The end works out as 7 March 23:37 UTC, which is 00:37 on 8 March in the test
        // zone.
        QTest::newRow("extended on its first day") << qint64(60) << true << true << "more time asked, until 8 March";
    }
    void wait_line() {
        QFETCH(qint64, waited);
        QFETCH(bool, extended);
        QFETCH(bool, mine);
        QFETCH(QString, text);
        // Late on 7 March UTC is already 8 March in Paris.
        const auto t = turn_started(MARCH_5 - waited, extended, MARCH_5 + 2 * DAY + 10 * 3600 + 30 * 60);
        QCOMPARE(q(stall::wait_line(t, mine, MARCH_5)), text);
    }

    // The player asking is "a". That id and ids without a seat are left out before the names are
    // counted, and if fewer than two names remain the text comes from the waiting time.
    void status_data() {
        QTest::addColumn<QStringList>("on_turn");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<QString>("text");
        // The turn is extended as well, so this row also shows that names go before the "more time
        // asked" text.
        QTest::newRow("others on turn by name") << QStringList{"b", "c", "d"} << true << "waiting for Bo and 2 more";
        QTest::newRow("me left out") << QStringList{"a", "b", "c"} << false << "waiting for Bo and Cy";
        // The id "x" has no seat, which leaves Bo alone; one name is too few, so the three days
        // since the turn began are written.
        QTest::newRow("unknown ids left out") << QStringList{"b", "x"} << false << "waiting 3 days";
        QTest::newRow("one other falls back to the wait") << QStringList{"b"} << true
                                                          << "more time asked, until 5 March";
    }
    void status() {
        QFETCH(QStringList, on_turn);
        QFETCH(bool, extended);
        QFETCH(QString, text);
        types::Game game;
        game.players = {seat("a", "Me"), seat("b", "Bo"), seat("c", "Cy"), seat("d", "Di")};
        std::vector<std::string> ids;
        for (const auto& id : on_turn) ids.push_back(id.toStdString());
        game.on_turn = ids;
        game.turn = turn_started(MARCH_5 - 3 * DAY, extended, MARCH_5);
        QCOMPARE(q(stall::status(game, "a", false, MARCH_5)), text);
        // on_turn is still filled at this point, so even a row with enough names must give nothing
        // once the turn is gone.
        game.turn.reset();
        QCOMPARE(q(stall::status(game, "a", false, MARCH_5)), QString("<none>"));
    }

    // The sources are ranked: an abandoned game has no result whatever else is recorded, then a
    // stored outcome counts, then the list of winners. A claim only adds the reason to a win or a
    // loss, so a draw stays plain "Drawn".
    void outcome_data() {
        QTest::addColumn<bool>("winner");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("claim");
        QTest::addColumn<bool>("abandoned");
        QTest::addColumn<QString>("pill");
        QTest::newRow("winner") << true << "" << false << false << "Won";
        QTest::newRow("winner by claim") << true << "" << true << false << "Won, opponent stopped playing";
        // With no stored outcome, a player missing from the winners has lost.
        QTest::newRow("absent from both") << false << "" << false << false << "Lost";
        QTest::newRow("lost by claim") << false << "" << true << false << "Lost, stopped playing";
        QTest::newRow("winner stored as drawn") << true << "drawn" << true << false << "Drawn";
        QTest::newRow("stored won beats winners") << false << "won" << false << false << "Won";
        QTest::newRow("abandoned has no result") << true << "won" << true << true << "No result";
    }
    void outcome() {
        QFETCH(bool, winner);
        QFETCH(QString, stored);
        QFETCH(bool, claim);
        QFETCH(bool, abandoned);
        QFETCH(QString, pill);
        types::Game game;
        game.players = {seat("a", "Me"), seat("b", "Bo")};
        if (winner) game.winners = {"a"};
        // An empty stored column adds no entry at all, which is what lets the winners decide.
        if (stored == "won") game.outcomes["a"] = types::Outcome::Won;
        if (stored == "drawn") game.outcomes["a"] = types::Outcome::Drawn;
        game.ended_by_claim = claim;
        game.ended_abandoned = abandoned;
        QCOMPARE(q(stall::outcome_pill(game, "a")), pill);
    }
};

// A core application without a GUI is enough for texts. The .moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(DashboardTextsTest)
#include "tst_dashboard_texts.moc"
