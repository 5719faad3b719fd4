// The pages of one game type against the fake server: the rules page's states, its
// retry and its height; the info page's rows and what's-new states; the app notes
// asked once while a request runs; the own-name field's limit and what it stores; the
// house-rules page's rows and what a change stores; the game page's sections.

#include <QtTest>

#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane/game_type/type_pages.h"
#include "morvane/new_game/settings_section.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
using morvane_api::types::GameType;
using morvane_api::types::Player;
using morvane_api::types::StartOption;
namespace gt = morvane::game_type;

namespace {

// Builds a Markdown answer with no delay of its own. A test that has to see the loading state sets
// delay_ms on the result.
morvane_testing::Reply text_reply(QByteArray body, int status = 200) {
    morvane_testing::Reply r;
    r.status = status;
    r.headers = {{"content-type", "text/markdown"}};
    r.body = std::move(body);
    return r;
}

// The body is sent exactly as given and is not checked, so a test can send text that is not JSON,
// as with "nope" and status 500.
morvane_testing::Reply json_reply(QByteArray body, int status = 200, int delay_ms = 0) {
    morvane_testing::Reply r;
    r.status = status;
    r.headers = {{"content-type", "application/json"}};
    r.body = std::move(body);
    r.delay_ms = delay_ms;
    return r;
}

// Builds a two-player type. An empty rules or changes string stands for a type without that path,
// which the pages treat differently from a path whose request failed. Only "chess" gets a name
// that differs from its key, so tests that must tell the name from the key use it. The key is
// copied, not moved, because the name is still derived from it.
GameType type(std::string key, std::string rules = {}, std::string changes = {}, std::string version = "1.0.0") {
    GameType t;
    t.key = key;
    t.name = key == "chess" ? "Chess" : key;
    t.min_players = 2;
    t.max_players = 2;
    t.rules = std::move(rules);
    t.changes = std::move(changes);
    t.version = std::move(version);
    return t;
}

// The option is a house rule from the start. Tests that need an ordinary option clear the flag
// afterwards.
StartOption toggle(std::string key, bool standard = false) {
    StartOption o;
    o.key = key;
    o.label = "Label " + key;
    o.type = "toggle";
    o.default_value = standard;
    o.house_rule = true;
    return o;
}

// Each label comes from the JSON form of its value, so 2 becomes "Choice 2" and the text day keeps
// its quotation marks. The standard value is not checked against the list of values, so the caller
// has to pass one that is in it.
StartOption choice(std::string key, std::vector<Json> values, Json standard) {
    StartOption o;
    o.key = key;
    o.label = "Label " + key;
    o.description = "About " + key;
    o.type = "choice";
    o.default_value = std::move(standard);
    for (auto& v : values) o.choices.push_back({v, "Choice " + v.dump()});
    o.house_rule = true;
    return o;
}

// Counts requests with exactly this path, whatever their method. Each comparison adds 0 or 1.
int requests_to(const Fixture& f, const QString& path) {
    int n = 0;
    for (const auto& r : f.server.requests()) n += r.path == path;
    return n;
}

// Reads through the same desk context as the shell's pages, so it sees what a page has just
// written. An empty result means that there is no entry, which is different from an entry holding
// false.
std::optional<Json> stored(std::initializer_list<std::string_view> path, const Fixture& f) {
    return morvane_kit::settings::stored(path, f.desk.context);
}

}  // namespace

// The tests share one pattern. The fake server gets its answers first, then ready() builds a
// signed-in shell with the given types, and the test opens a page and reads its properties.
// Results that depend on a request or a redraw are awaited with QTRY_ macros, while a plain
// QCOMPARE or QVERIFY states that the value is already right when the call returns. In each test
// the fixture is declared before the shell, so the shell is destroyed while the server and the
// desk still exist.
class GameTypePagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Shell> ready(Fixture& f, std::vector<GameType> types) {
        // This answer has to be in place before the shell is made, because the shell starts
        // loading on its own.
        f.server.answer("GET", "/players", data("[]"));
        auto shell = f.make();
        // The state below may only be written once start-up has settled, or a late answer could
        // overwrite it. QVERIFY cannot be used here because it leaves with a plain return, and
        // this helper has to return a shell, so a timeout ends the run through qFatal.
        if (!QTest::qWaitFor([&] { return ShellProbe::settled(*shell); })) qFatal("the shell did not settle");
        auto& s = ShellProbe::session(*shell);
        // Signing in takes both steps: the session gets its player and the settings get the same
        // id, "me".
        s.own_player = Player{.id = "me", .name = "Me"};
        f.desk.edit().set_player("me");
        // Drops a load failure that start-up may have recorded, so that the pages start from a
        // clean session.
        s.load_failure.reset();
        // The types are put straight into the shell instead of being served, so each test controls
        // exactly which keys are known.
        ShellProbe::game_types(*shell) = std::move(types);
        return shell;
    }

private slots:
    void init() { morvane_kit::text::set_language("en"); }

    // The rows agree with the page height less 220, with a floor of 200. A page of 600 gives 380,
    // 420 gives exactly 200, and 300 would give 80 and is raised to 200.
    void rules_area_height_data() {
        QTest::addColumn<double>("page");
        QTest::addColumn<double>("area");
        QTest::newRow("300") << 300.0 << 200.0;
        QTest::newRow("420") << 420.0 << 200.0;
        QTest::newRow("600") << 600.0 << 380.0;
        QTest::newRow("0") << 0.0 << 200.0;
    }
    void rules_area_height() {
        QFETCH(double, page);
        QFETCH(double, area);
        QCOMPARE(gt::rules_area_height(page), area);
    }

    void the_rules_page_waits_then_shows_the_text() {
        Fixture f;
        morvane_testing::Reply slow = text_reply("# Chess\n\n- one\n- two\n\n`e4`");
        // The delay keeps the answer away long enough for the "loading" state to be seen below.
        slow.delay_ms = 200;
        f.server.answer("GET", "/rules/chess.md", slow);
        auto shell = ready(f, {type("chess", "/rules/chess.md")});
        auto* page = shell->type_pages()->rules();
        page->setPageHeight(600);
        QCOMPARE(page->area_height(), 380.0);
        shell->open_rules("chess");
        QTRY_COMPARE(shell->page_kind(), QString("rules"));
        QCOMPARE(page->state(), QString("loading"));
        QCOMPARE(page->game_type(), QString("chess"));
        QTRY_COMPARE(page->state(), QString("text"));
        // The Markdown has been turned into HTML: the dashes became list items and the backticks a
        // code element.
        QVERIFY(page->text().contains("<li>"));
        QVERIFY(page->text().contains("<code>"));
        QVERIFY(page->plain_text().contains("one"));
        // Opening the page and showing the text must share a single request.
        QCOMPARE(requests_to(f, "/rules/chess.md"), 1);
        // Back also while something loads.
        page->back();
        QVERIFY(!shell->session().rules_page);
    }

    // A retry from one page repeats every rules request that failed, not only the one for the type
    // shown, and leaves the texts that arrived alone.
    void a_retry_asks_for_every_failed_path() {
        Fixture f;
        // The single failing answers are used up first, and later requests for the same paths get
        // the lasting answers set below them.
        f.server.answer_once("GET", "/rules/chess.md", text_reply("down", 500));
        f.server.answer_once("GET", "/rules/go.md", text_reply("down", 500));
        f.server.answer("GET", "/rules/chess.md", text_reply("# Chess"));
        f.server.answer("GET", "/rules/go.md", text_reply("# Go"));
        f.server.answer("GET", "/rules/dots.md", text_reply("# Dots"));
        auto shell = ready(f, {type("chess", "/rules/chess.md"), type("dots", "/rules/dots.md"), type("go", "/rules/go.md")});
        auto* page = shell->type_pages()->rules();
        shell->open_rules("chess");
        QTRY_COMPARE(page->state(), QString("failed"));
        QVERIFY(page->retry_shown());
        // Go's page is never opened, yet its text is asked for too. The test waits until that
        // request has failed, because a retry sent earlier would find nothing to repeat for Go and
        // the counts below would be wrong.
        QTRY_VERIFY(shell->rules_texts().entry("/rules/go.md") && shell->rules_texts().entry("/rules/go.md")->absent());
        // Dots must have arrived before the retry, so that its count of one shows that a loaded
        // text is not asked for again.
        QTRY_VERIFY(shell->rules_of("dots").has_value());
        page->retry();
        QTRY_COMPARE(page->state(), QString("text"));
        QTRY_VERIFY(shell->rules_of("go").has_value());
        // One failed request and one retry make two for chess and for go, while dots stays at one.
        QCOMPARE(requests_to(f, "/rules/chess.md"), 2);
        QCOMPARE(requests_to(f, "/rules/go.md"), 2);
        QCOMPARE(requests_to(f, "/rules/dots.md"), 1);
    }

    // A type without a rules path goes to "failed" instead of loading for ever, and offers no
    // retry because there is nothing to ask for.
    void no_rules_path_fails_without_a_retry() {
        Fixture f;
        auto shell = ready(f, {type("chess")});
        auto* page = shell->type_pages()->rules();
        shell->open_rules("chess");
        QTRY_COMPARE(page->state(), QString("failed"));
        QVERIFY(!page->retry_shown());
        // Gives a mistaken request time to reach the server. Without the wait the check below
        // could pass too early.
        QTest::qWait(50);
        QVERIFY(std::ranges::none_of(f.server.requests(), [](const auto& r) { return r.path.startsWith("/rules"); }));
        // An unknown type waits.
        QCOMPARE(gt::rules_look(*shell, "nothing").state, gt::RulesLook::State::Loading);
    }

    // A version whose first number is 0 counts as beta. The 10.2.0 row makes sure that a zero
    // further along does not.
    void info_page_rows_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("beta");
        QTest::newRow("0.9.3") << "0.9.3" << true;
        QTest::newRow("1.0.0") << "1.0.0" << false;
        QTest::newRow("10.2.0") << "10.2.0" << false;
    }
    void info_page_rows() {
        QFETCH(QString, version);
        QFETCH(bool, beta);
        Fixture f;
        f.server.answer("GET", "/changes/chess.json",
                        json_reply(R"([{"version":"1.0.0","date":"2026-11-02","changes":[{"kind":"new","text":"Clocks"}]}])"));
        auto t = type("chess", {}, "/changes/chess.json", version.toStdString());
        // Raised from the helper's 2 so that the players line shows a range.
        t.max_players = 6;
        auto shell = ready(f, {t});
        auto* page = shell->type_pages()->info();
        shell->show_info("chess");
        QTRY_COMPARE(page->notes(), QString("list"));
        QVERIFY(page->known());
        // The version comes from the type and not from the newest release: in the first row the
        // type says 0.9.3 while the notes list 1.0.0.
        QCOMPARE(page->version(), version);
        QCOMPARE(page->beta(), beta);
        QCOMPARE(page->players(), QString("2 to 6"));
        const auto rows = page->releases();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].toMap()["date"].toString(), QString("2 November 2026"));
    }

    void info_page_notes_states() {
        Fixture f;
        // The first request fails and the retry gets an empty list after 150 ms, which leaves time
        // to see "loading" again.
        f.server.answer_once("GET", "/changes/chess.json", json_reply("nope", 500));
        f.server.answer("GET", "/changes/chess.json", json_reply("[]", 200, 150));
        auto shell = ready(f, {type("chess", {}, "/changes/chess.json"), type("go")});
        auto* page = shell->type_pages()->info();
        shell->show_info("go");
        // Go has no changes path, so the state is "none" at once and nothing has to be awaited.
        QCOMPARE(page->notes(), QString("none"));
        shell->show_info("chess");
        // Checked before the event loop runs again, so showing the page must itself put the state
        // to "loading".
        QCOMPARE(page->notes(), QString("loading"));
        QTRY_COMPARE(page->notes(), QString("failed"));
        page->retry();
        // A retry must not close the page.
        QVERIFY(shell->session().info_page);
        QCOMPARE(page->notes(), QString("loading"));
        QTRY_COMPARE(page->notes(), QString("list"));
        // An empty list that arrived counts as "list" with no rows. "none" is kept for a type
        // without a changes path.
        QVERIFY(page->releases().isEmpty());
        QCOMPARE(requests_to(f, "/changes/chess.json"), 2);
        // A key no type has: the heading only.
        shell->show_info("nothing");
        QVERIFY(!page->known());
        QCOMPARE(page->game_type(), QString("nothing"));
        page->back();
        QVERIFY(!shell->session().info_page);
        // Leaving the info page must not bring up the what's-new card.
        QVERIFY(!shell->session().whats_new_shown);
    }

    void app_notes_are_asked_once_while_one_runs() {
        Fixture f;
        // The good answer takes 200 ms and is given only once. A second request sent meanwhile
        // would get the 500 set below and raise the count to 2.
        f.server.answer_once("GET", "/app/changes",
                             json_reply(R"([{"version":"0.40.0","date":"2027-01-02","changes":[{"kind":"fix","text":"Sooner"}]}])",
                                        200, 200));
        f.server.answer("GET", "/app/changes", json_reply("down", 500));
        auto shell = ready(f, {});
        shell->update().open_update();
        // The short waits let the event loop send the request and handle the closing. Together
        // they take about 40 ms, so the first request is still running when the screen opens
        // again.
        QTest::qWait(20);
        shell->update().back();
        QTest::qWait(20);
        shell->update().open_update();
        QTRY_VERIFY(shell->app_notes().has_value());
        QCOMPARE(requests_to(f, "/app/changes"), 1);
        QCOMPARE(shell->app_notes()->front().version, std::string("0.40.0"));
        // A failure later keeps the notes.
        shell->fetch_app_notes();
        QTRY_COMPARE(requests_to(f, "/app/changes"), 2);
        // The count rises when the request reaches the server, before its answer is handled. The
        // wait lets the failure arrive, so the next checks see the notes after it.
        QTest::qWait(100);
        QVERIFY(shell->app_notes().has_value());
        QCOMPARE(shell->app_notes()->size(), std::size_t(1));
    }

    void own_name_limit_counts_code_points_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("40 letters") << QString(40, 'a') << true;
        QTest::newRow("41 letters") << QString(41, 'a') << false;
        // This character takes one UTF-16 unit, so here the units and the code points agree.
        QTest::newRow("40 cjk") << QString(40, QChar(0x732b)) << true;
        // An emoji outside the basic plane takes two UTF-16 units but is one code point. Forty of
        // them have a QString size of 80 and must still be accepted, which a limit on size() would
        // refuse.
        const QString face = QString::fromUcs4(U"\U0001F600");
        QString forty, fortyone;
        for (int i = 0; i < 40; ++i) forty += face;
        fortyone = forty + face;
        QTest::newRow("40 emoji (80 units)") << forty << true;
        QTest::newRow("41 emoji") << fortyone << false;
    }
    void own_name_limit_counts_code_points() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        gt::OwnNameValidator validator;
        int pos = 0;
        // Only Acceptable counts as accepted. Both Intermediate and Invalid count as refused.
        QCOMPARE(validator.validate(text, pos) == QValidator::Acceptable, accepted);
    }

    void own_name_is_cleaned_and_stored_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");  // empty: none stored
        QTest::newRow("plain") << "My chess" << "My chess";
        QTest::newRow("blanks around") << "  Mine  " << "Mine";
        // The text has 45 characters. Cut to 40, it ends in one blank after the 39 letters, so the
        // blanks must be trimmed after the cut and not only before it.
        QTest::newRow("cut at a blank") << QString(39, 'b') + "  more" << QString(39, 'b');
        QTest::newRow("blanks only") << "   " << "";
        QTest::newRow("multibyte") << QString::fromUtf8("Шахматы") << QString::fromUtf8("Шахматы");
    }
    void own_name_is_cleaned_and_stored() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Fixture f;
        auto shell = ready(f, {type("chess")});
        auto* page = shell->type_pages()->game();
        // An older name is stored first, so the row with blanks only has to remove an entry rather
        // than just not write one.
        morvane_kit::settings::set_stored({"app", "game_names", "chess"}, Json("Old"), f.desk.context);
        shell->show_game_page("chess");
        QTRY_COMPARE(page->title(), QString("Old"));
        QCOMPARE(page->own_name(), QString("Old"));
        page->nameTyped(typed);
        // Read without waiting: the name is stored before nameTyped returns, and only the title
        // may follow later.
        const auto value = stored({"app", "game_names", "chess"}, f);
        if (kept.isEmpty()) {
            QVERIFY(!value);
            // The server's name shows again, in the title and in the rows' names.
            QTRY_COMPARE(page->title(), QString("Chess"));
            QCOMPARE(shell->type_title("chess"), QString("Chess"));
        } else {
            QVERIFY(value && value->is_string());
            QCOMPARE(QString::fromStdString(value->get<std::string>()), kept);
            QTRY_COMPARE(page->title(), kept);
        }
        // The placeholder shows the server's name whether or not an own name is stored.
        QCOMPARE(page->name_placeholder(), QString("Chess"));
    }

    void game_page_sections() {
        Fixture f;
        auto chess = type("chess");
        chess.start_options = {toggle("swap"), choice("clock", {"day", "week"}, "day")};
        // Turns the clock into an ordinary setting, so chess has one option of each sort and shows
        // both the settings section and the house-rules entry.
        chess.start_options[1].house_rule = false;
        auto klondike = type("klondike");
        // Klondike's only option is a house rule, so its page shows the house-rules entry without
        // a settings section.
        klondike.start_options = {toggle("draw3")};
        auto shell = ready(f, {chess, klondike, type("newgame")});
        auto* page = shell->type_pages()->game();

        shell->show_game_page("chess");
        QTRY_VERIFY(page->settings_shown());
        QTRY_VERIFY(page->section()->rows()->model()->count() > 0);
        QVERIFY(page->house_rules_shown());
        // Nothing is stored for swap, so every house rule is at its default and the page says so.
        QCOMPARE(page->house_rules_words(), QString("Standard rules"));
        QVERIFY(page->name_shown());

        shell->show_game_page("klondike");
        QTRY_COMPARE(page->game_type(), QString("klondike"));
        QVERIFY(!page->settings_shown());
        QVERIFY(page->house_rules_shown());

        // Outside the registry: the header and the name only.
        shell->show_game_page("newgame");
        QTRY_COMPARE(page->game_type(), QString("newgame"));
        QVERIFY(!page->settings_shown());
        QVERIFY(!page->house_rules_shown());
        QVERIFY(page->name_shown());

        // Signed out: no name card.
        ShellProbe::session(*shell).own_player.reset();
        // No notify comes before this check, so name_shown must read the session afresh on each
        // call.
        QVERIFY(!page->name_shown());
    }

    void the_star_flips() {
        Fixture f;
        auto shell = ready(f, {type("chess")});
        auto* page = shell->type_pages()->game();
        shell->show_game_page("chess");
        QVERIFY(!page->starred());
        QCOMPARE(page->star_tip(), QString("Star this game to put it first under Start a new game"));
        // Both the flag and its tip must change before star() returns, since nothing here waits
        // for a redraw.
        page->star();
        QVERIFY(page->starred());
        QCOMPARE(page->star_tip(), QString("Remove the star"));
        page->star();
        QVERIFY(!page->starred());
    }

    // The second argument of show_game_page asks for the name field to be focused, once. The
    // request ends when the field reports the focus or when the page is left.
    void rename_focuses_the_name_once() {
        Fixture f;
        auto shell = ready(f, {type("chess")});
        auto* page = shell->type_pages()->game();
        shell->show_game_page("chess", true);
        QTRY_VERIFY(page->focus_name());
        page->nameFocused();
        QVERIFY(!page->focus_name());
        // A redraw after the focus was taken must not ask again, or the field would pull the
        // cursor back at every change.
        shell->notify();
        QTest::qWait(10);
        QVERIFY(!page->focus_name());
        // Back after Rename keeps no request for a later opening.
        shell->show_game_page("chess", true);
        page->back();
        shell->show_game_page("chess", false);
        QTest::qWait(10);
        QVERIFY(!page->focus_name());
    }

    // Of the five options, the number rule and the ordinary toggle get no row, which leaves swap,
    // size and wild as rows 0, 1 and 2.
    void house_rules_rows_and_values() {
        Fixture f;
        auto chess = type("chess");
        StartOption number;
        number.key = "count";
        number.type = "number";
        number.house_rule = true;
        auto plain = toggle("not-a-rule");
        plain.house_rule = false;
        chess.start_options = {toggle("swap"), number, choice("size", {2, 3}, 3), plain, toggle("wild", true)};
        auto shell = ready(f, {chess});
        // Stored as a floating-point number on purpose, while the choice is the integer 2.
        morvane_kit::settings::set_stored({"house_rules", "chess", "size"}, Json(2.0), f.desk.context);
        morvane_kit::settings::set_stored({"house_rules", "chess", "swap"}, Json("yes"), f.desk.context);
        auto* page = shell->type_pages()->house_rules();
        shell->open_house_rules("chess");
        QTRY_COMPARE(page->rows()->count(), 3);
        QCOMPARE(page->title(), QString("House rules for Chess"));
        const auto& rows = page->rows()->items();
        // Numbered among the rows shown: the number rule takes no number.
        QCOMPARE(rows[0].values["id"].toString(), QString("house-rule-0"));
        QCOMPARE(rows[1].values["id"].toString(), QString("house-rule-1"));
        QCOMPARE(rows[1].key, QString("size"));
        QCOMPARE(rows[2].key, QString("wild"));
        // A text for a toggle shows its default, and stays in the file.
        QVERIFY(!rows[0].values["on"].toBool());
        // Showing the page only reads. The unusable text stays stored until the player changes the
        // rule.
        QVERIFY(stored({"house_rules", "chess", "swap"}, f));
        QVERIFY(rows[2].values["on"].toBool());
        // A stored 2.0 matches the choice 2.
        const auto choices = rows[1].values["choices"].toList();
        QCOMPARE(choices[0].toMap()["id"].toString(), QString("house-rule-1-0"));
        QVERIFY(choices[0].toMap()["current"].toBool());
        QVERIFY(!choices[1].toMap()["current"].toBool());

        // The default removes the entry; another value is stored.
        page->choose("size", 1);
        // The argument is a position in the choices and not the value itself. Position 1 is 3, the
        // default for size, so the entry goes away.
        QVERIFY(!stored({"house_rules", "chess", "size"}, f));
        page->choose("size", 0);
        // Position 0 is the value 2, which differs from the default and is therefore written.
        QCOMPARE(stored({"house_rules", "chess", "size"}, f), std::optional(Json(2)));
        page->toggle("swap", true);
        QCOMPARE(stored({"house_rules", "chess", "swap"}, f), std::optional(Json(true)));
        page->toggle("swap", false);
        QVERIFY(!stored({"house_rules", "chess", "swap"}, f));
        page->toggle("wild", false);
        // Wild is on by default, so here false is the value that gets stored. For swap, false
        // removed the entry.
        QCOMPARE(stored({"house_rules", "chess", "wild"}, f), std::optional(Json(false)));
        // The rows are asked for again and awaited, because the list is rebuilt after the change.
        QTRY_VERIFY(!page->rows()->items()[2].values["on"].toBool());
        // Rules that are not shown are not changed.
        page->toggle("not-a-rule", true);
        page->toggle("count", true);
        // Both keys exist among the type's options but have no row, so a toggle on them must write
        // nothing.
        QVERIFY(!stored({"house_rules", "chess", "not-a-rule"}, f));
        QVERIFY(!stored({"house_rules", "chess", "count"}, f));

        page->back();
        QVERIFY(!shell->session().house_rules_page);
    }

    // The values travel as JSON text and are parsed in the test. That keeps 2 an integer and 2.0 a
    // floating-point number, which is the difference the first row needs.
    void same_value_compares_numbers_by_value_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("2 and 2.0") << "2" << "2.0" << true;
        QTest::newRow("2 and 3") << "2" << "3" << false;
        // A text never equals a number, even when it spells the same digits. In the same way true
        // is not 1.
        QTest::newRow("text and number") << "\"2\"" << "2" << false;
        // Objects are compared by their members, so the order in which they are written does not
        // count.
        QTest::newRow("objects any order") << R"({"a":1,"b":2})" << R"({"b":2,"a":1})" << true;
        QTest::newRow("true and 1") << "true" << "1" << false;
    }
    void same_value_compares_numbers_by_value() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(gt::same_value(Json::parse(a.toStdString()), Json::parse(b.toStdString())), same);
    }

    // With no types known, the page still opens. It has no rows, and its title uses the key
    // because there is no name to show.
    void an_unknown_type_has_an_empty_house_rules_page() {
        Fixture f;
        auto shell = ready(f, {});
        auto* page = shell->type_pages()->house_rules();
        shell->open_house_rules("later");
        QTRY_COMPARE(page->game_type(), QString("later"));
        QCOMPARE(page->rows()->count(), 0);
        QCOMPARE(page->title(), QString("House rules for later"));
    }
};

QTEST_MAIN(GameTypePagesTest)
#include "tst_game_type_pages.moc"
