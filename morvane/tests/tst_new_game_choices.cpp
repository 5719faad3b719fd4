// The rules of the new-game setup that need no server: picker counts, typed numbers,
// the values a start sends, the player's own house rules and the keep question's
// answer, options that follow others, the remembered strength and the AI month note.

#include <QtTest>

#include "morvane-api/json/value.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane/new_game/new_game.h"

using namespace morvane::new_game;
using morvane_api::json::Json;
namespace types = morvane_api::types;

// Table-driven and single tests run the new-game rules directly, with no window and no server.
// Small builders make start options, the tests hand them with typed or picked values to the code
// under test, and results are mostly compared as dumped JSON text. Tests that touch stored
// settings build their own Desk and pass its context to every call that reads or writes them.
// Registering Json as a metatype lets it be a column type in the data tables, which addColumn and
// QFETCH need.
Q_DECLARE_METATYPE(Json)

namespace {

// The key is copied, not moved, because the label is built from it too: "rounds" gets the label
// "The rounds", which the refusal text checked below begins with.
types::StartOption option(std::string key, std::string type, Json default_value) {
    types::StartOption o;
    o.key = key;
    o.label = "The " + key;
    o.type = std::move(type);
    o.default_value = std::move(default_value);
    return o;
}

// A bound given as nullopt stays unset on the option. The default value is 2 unless a test passes
// its own.
types::StartOption number(std::string key, std::optional<std::int64_t> min, std::optional<std::int64_t> max,
                          Json default_value = 2) {
    auto o = option(std::move(key), "number", std::move(default_value));
    o.min = min;
    o.max = max;
    return o;
}

// Each value is paired with its dumped JSON as the second field, so a text value such as small
// carries its quotes there. The order of values matters, since picks are indexes into this list.
types::StartOption choice(std::string key, Json default_value, std::vector<Json> values) {
    auto o = option(std::move(key), "choice", std::move(default_value));
    for (auto& v : values) o.choices.push_back({v, v.dump()});
    return o;
}

// Comparing dumps checks key order as well as values, so an expected string must list its keys in
// the order the code produces them.
QString text(const Json& j) { return QString::fromStdString(j.dump()); }

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus "_data", so the two
// names must change together.
class NewGameChoicesTest : public QObject {
    Q_OBJECT
private slots:
    // The rows fit one picker for each player but one, held between 1 and 7: 4 players give 3,
    // while 1 player still gives 1 and 10 players stop at 7.
    void pickers_follow_the_largest_table_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("pickers");
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("two") << 2 << 1;
        QTest::newRow("three") << 3 << 2;
        QTest::newRow("four") << 4 << 3;
        QTest::newRow("eight") << 8 << 7;
        QTest::newRow("ten") << 10 << 7;
    }
    void pickers_follow_the_largest_table() {
        QFETCH(int, players);
        QFETCH(int, pickers);
        QCOMPARE(picker_count(std::uint32_t(players)), std::size_t(pickers));
    }

    void typed_numbers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");  // empty: refused
        QTest::newRow("plain") << "12" << "12";
        QTest::newRow("spaces around") << "  12 " << "12";
        QTest::newRow("plus") << "+12" << "12";
        QTest::newRow("minus") << "-3" << "-3";
        // The ends of the signed 64-bit range: the smallest value is read, and one past the
        // largest is refused rather than wrapped.
        QTest::newRow("smallest") << "-9223372036854775808" << "-9223372036854775808";
        QTest::newRow("too large") << "9223372036854775808" << "";
        QTest::newRow("exponent") << "1e3" << "";
        QTest::newRow("letter") << "12a" << "";
        QTest::newRow("fraction") << "2.0" << "";
        QTest::newRow("sign alone") << "-" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("inner space") << "1 2" << "";
    }
    void typed_numbers() {
        QFETCH(QString, typed);
        QFETCH(QString, read);
        const auto n = read_number(typed);
        // A refused text becomes a null QString, which Qt compares equal to the empty text in the
        // row.
        QCOMPARE(n ? QString::number(*n) : QString(), read);
    }

    void a_number_out_of_bounds_is_refused_with_the_text_as_typed() {
        const std::vector<types::StartOption> options{number("rounds", 1, 4)};
        Controls controls;
        // The leading space is deliberate: the text reads as 5, above the maximum of 4, and the
        // error must still quote it with its space.
        controls.numbers["rounds"] = " 5";
        const auto refused = chosen_options(options, Json::object(), controls);
        QVERIFY(!refused);
        QCOMPARE(refused.error().key, std::string("rounds"));
        QCOMPARE(refused.error().text, QString("The rounds: \" 5\" is not allowed"));
        controls.numbers["rounds"] = "4";
        const auto taken = chosen_options(options, Json::object(), controls);
        QVERIFY(taken);
        QCOMPARE(text(*taken), QString(R"({"rounds":4})"));
    }

    void choices_send_the_picked_value_and_nothing_when_none_is_picked() {
        const std::vector<types::StartOption> options{choice("board", "small", {"small", "large"})};
        Controls controls;
        // An entry holding nullopt means nothing is picked: the key "board" is left out of the
        // result, and the options passed in, here x, are kept.
        controls.choices["board"] = std::nullopt;
        QCOMPARE(text(*chosen_options(options, Json{{"x", 1}}, controls)), QString(R"({"x":1})"));
        // Picks count from zero, so 1 is "large".
        controls.choices["board"] = 1;
        QCOMPARE(text(*chosen_options(options, Json{{"x", 1}}, controls)), QString(R"({"x":1,"board":"large"})"));
        // A default that matches no choice starts with nothing picked.
        QCOMPARE(default_choice(choice("board", "huge", {"small", "large"})), std::optional<std::size_t>());
        QCOMPARE(default_choice(choice("board", "large", {"small", "large"})), std::optional<std::size_t>(1));
    }

    void house_rules_go_over_the_options_in_place() {
        const Json options = Json::parse(R"({"a":1,"b":2})");
        const Json house = Json::parse(R"({"b":true,"c":"x"})");
        // An overridden key keeps its place and a new one goes to the end: b changes from 2 to
        // true between a and c.
        QCOMPARE(text(with_house_rules(options, house)), QString(R"({"a":1,"b":true,"c":"x"})"));
    }

    void the_players_own_rules_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<Json>("default_value");
        QTest::addColumn<Json>("stored");  // null: nothing stored
        QTest::addColumn<Json>("own");
        QTest::newRow("nothing stored") << "number" << Json(2) << Json() << Json(2);
        QTest::newRow("number within") << "number" << Json(2) << Json(4) << Json(4);
        // The test builds its number rule with bounds 1 to 4, so a stored 5 falls back to the
        // default 2.
        QTest::newRow("number above max") << "number" << Json(2) << Json(5) << Json(2);
        // 2.0 lies within the bounds, but its stored kind is a fraction, so the default is used.
        QTest::newRow("a fraction is no number") << "number" << Json(2) << Json(2.0) << Json(2);
        QTest::newRow("toggle") << "toggle" << Json(true) << Json(false) << Json(false);
        QTest::newRow("toggle given a text") << "toggle" << Json(true) << Json("no") << Json(true);
        QTest::newRow("choice offered") << "choice" << Json("a") << Json("b") << Json("b");
        QTest::newRow("choice not offered") << "choice" << Json("a") << Json("z") << Json("a");
    }
    void the_players_own_rules() {
        QFETCH(QString, type);
        QFETCH(Json, default_value);
        QFETCH(Json, stored);
        QFETCH(Json, own);
        kit_fixture::Desk desk;
        desk.edit().set_player("me");
        // The row's type selects the builder. The choice rule offers only "a" and "b", which is
        // why a stored "z" gives way to the default.
        auto rule = type == "number" ? number("r", 1, 4, default_value)
                                     : type == "choice" ? choice("r", default_value, {"a", "b"})
                                                        : option("r", "toggle", default_value);
        rule.house_rule = true;
        // The path must name the same game type and option key that own is asked about below, or
        // the stored value would not be found.
        if (!stored.is_null()) morvane_kit::settings::set_stored({"house_rules", "chess", "r"}, stored, desk.context);
        const Json mine = morvane::house_rules::own(std::vector{rule}, "chess", desk.context);
        QVERIFY2(morvane_api::json::same_json(mine["r"], own), mine.dump().c_str());
    }

    void the_changed_marker_shows_every_rule_changed() {
        kit_fixture::Desk desk;
        auto toggle = option("t", "toggle", true);
        auto odd = option("o", "toggle", "yes");
        // The last argument asks for changed values in place of the player's own: a true default
        // turns to false, and the default "yes", which is no boolean, turns to true.
        const Json mine = morvane::house_rules::own(std::vector{toggle, odd}, "chess", desk.context, true);
        QCOMPARE(text(mine), QString(R"({"t":false,"o":true})"));
    }

    void keeping_a_rule_and_keeping_its_default() {
        kit_fixture::Desk desk;
        desk.edit().set_player("me");
        const auto rule = option("t", "toggle", true);
        // The question is asked when the key is absent or holds a different value, and not when it
        // already holds the same one. The integer 1 and the fraction 1.0 count as different.
        QVERIFY(morvane::house_rules::asks_to_keep(Json::object(), "t", true));
        QVERIFY(!morvane::house_rules::asks_to_keep(Json{{"t", true}}, "t", true));
        QVERIFY(morvane::house_rules::asks_to_keep(Json{{"t", 1}}, "t", 1.0));
        morvane::house_rules::keep(rule, false, "chess", desk.context);
        QCOMPARE(text(*morvane_kit::settings::stored({"house_rules", "chess", "t"}, desk.context)), QString("false"));
        // "Always" with the rule's default removes the kept entry.
        morvane::house_rules::keep(rule, true, "chess", desk.context);
        QVERIFY(!morvane_kit::settings::stored({"house_rules", "chess", "t"}, desk.context));
    }

    void options_that_follow_reset_once_when_the_followed_one_changes() {
        kit_fixture::Desk desk;
        types::GameType type;
        type.key = "chess";
        auto mode = choice("mode", "short", {"short", "long"});
        auto rounds = number("rounds", 1, 20, 3);
        // When mode becomes "long", rounds is set to 9. The toggle below follows the same choice
        // and turns true.
        rounds.follows.push_back({"mode", "long", 9});
        auto open = option("open", "toggle", false);
        open.follows.push_back({"mode", "long", true});
        type.start_options = {mode, rounds, open};
        NewGame ng(desk.context, {});
        ng.sync_start_options(type);
        // The dump lists the toggle first, then the choice, then the number, although the type
        // lists them as mode, rounds, open.
        QCOMPARE(text(*ng.chosen()), QString(R"({"open":false,"mode":"short","rounds":3})"));

        // The first draw only remembers; a draw without a change resets nothing.
        ng.set_number("rounds", "5");
        // The first call records mode as "short" and the second finds it unchanged, so the typed 5
        // survives both.
        ng.apply_follows();
        ng.apply_follows();
        QCOMPARE(ng.number("rounds"), QString("5"));

        ng.choice("mode")->pick(1);
        // Picking index 1 moved mode from "short" to "long", so this call replaces the typed 5
        // with 9.
        ng.apply_follows();
        QCOMPARE(ng.number("rounds"), QString("9"));
        QCOMPARE(text(*ng.chosen()), QString(R"({"open":true,"mode":"long","rounds":9})"));
        // The player may change a reset option afterwards.
        ng.set_number("rounds", "7");
        // Mode is still "long", so the reset has already been spent and the 7 stays.
        ng.apply_follows();
        QCOMPARE(ng.number("rounds"), QString("7"));
        // A type held already keeps what the player chose.
        ng.sync_start_options(type);
        // A second sync with the same type does not bring back the default of 3.
        QCOMPARE(ng.number("rounds"), QString("7"));
    }

    void the_strength_is_remembered_per_type() {
        kit_fixture::Desk desk;
        desk.edit().set_player("me");
        types::GameType chess, go, none;
        chess.key = "chess";
        go.key = "go";
        chess.strengths = go.strengths = {{"easy", "Easy"}, {"hard", "Hard"}};
        // With nothing remembered, the first strength in the type's list is used.
        QCOMPARE(morvane::computers::strength(chess, desk.context)->key, std::string("easy"));
        morvane::computers::remember_strength("chess", "hard", desk.context);
        QCOMPARE(morvane::computers::strength(chess, desk.context)->key, std::string("hard"));
        QCOMPARE(morvane::computers::strength(go, desk.context)->key, std::string("easy"));
        // "gone" is not in the list for go, so the remembered key is passed over and the first
        // strength, easy, is used again.
        morvane::computers::remember_strength("go", "gone", desk.context);
        QCOMPARE(morvane::computers::strength(go, desk.context)->key, std::string("easy"));
        // A type without strengths yields no strength at all, so callers must test the result
        // before reading its key.
        QVERIFY(!morvane::computers::strength(none, desk.context));
    }

    // From 25 up there is no note. Below that the rows fit rounding down to a multiple of five, so
    // 24 reads as 20, and anything under 5 counts as used up.
    void the_ai_month_note_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("note");
        QTest::newRow("plenty") << 60 << "";
        QTest::newRow("25") << 25 << "";
        QTest::newRow("24") << 24 << "About 20% of this month's AI play is left";
        QTest::newRow("5") << 5 << "About 5% of this month's AI play is left";
        QTest::newRow("4") << 4 << "This month's AI play is used up: the AI opponents play again from the 1st";
        QTest::newRow("0") << 0 << "This month's AI play is used up: the AI opponents play again from the 1st";
    }
    void the_ai_month_note() {
        QFETCH(int, percent);
        QFETCH(QString, note);
        QCOMPARE(morvane::wren_month::wren_month_note(std::uint32_t(percent)).value_or(QString()), note);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source
// file, and Qt Test finds the slots through the meta-object code it brings in.
QTEST_MAIN(NewGameChoicesTest)
#include "tst_new_game_choices.moc"
