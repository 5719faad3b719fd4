// The dashboard's new-game column over a shell with a fake server: how many start
// cards fit, the kind filter and play alone, the card that continues a solo game,
// the picked type's open games, the "play someone new" choices, and starting with a
// group, whose start is checked on the wire; the picked type's detail card.

#include <QSignalSpy>
#include <QtTest>

#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane/dashboard/dashboard.h"
#include "morvane/dashboard/start_column.h"
#include "morvane/groups/start.h"
#include "morvane/stars/stars.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/texts/app_texts.h"

using namespace shell_fixture;
using morvane::dashboard::StartColumn;
using morvane::shell::ShellProbe;
namespace types = morvane_api::types;

namespace {

// Builds small catalogues, games, open games and groups, puts them into a live shell session, and
// checks what the new-game column makes of them. Desk is the common ground: it brings up the shell
// against the fake server, waits until it has settled, and then swaps in its own player and
// catalogue. A test changes the session or a stored setting directly, rebuilds the column, and
// only then reads the column's values, since a bare change to the session is not followed by a
// rebuild. Starts go through the fake server, so those tests poll for the request and for its
// effect on the session.
types::GameType type(std::string key, std::uint32_t min, std::uint32_t max, bool daily = false) {
    types::GameType t;
    t.key = key;
    t.name = key;
    t.min_players = min;
    t.max_players = max;
    t.version = "1.0.0";
    t.daily_puzzle = daily;
    return t;
}

// Registered games, so that each may be started.
const char* const KEYS[] = {"backgammon", "chess", "draughts", "go", "king", "lastcard", "reversi", "sjuan", "skitgubbe", "sueca"};

// The n must not pass the ten entries of KEYS, which the largest row of the card test uses in
// full. Two to four players for each type means that none of them is a play alone type.
std::vector<types::GameType> many(std::size_t n) {
    std::vector<types::GameType> out;
    for (std::size_t i = 0; i < n; ++i) out.push_back(type(KEYS[i], 2, 4));
    return out;
}

// The order matters: one test reaches for chess as the first entry. Klondike and sudoku seat one
// player and sudoku is also a daily puzzle, so the play alone parts have something to show, while
// the other four need company.
std::vector<types::GameType> mixed() {
    return {type("chess", 2, 2), type("lastcard", 2, 6), type("klondike", 1, 1), type("sudoku", 1, 1, true),
            type("king", 2, 4), type("sueca", 4, 4)};
}

// A given daily day is what marks the game as a daily, and without one it is an ordinary game.
// Each player's id doubles as the name.
types::Game game(std::string id, std::string game_type, std::vector<std::string> players, std::int64_t updated,
                 std::optional<std::string> daily = std::nullopt) {
    types::Game g;
    g.id = std::move(id);
    g.game_type = std::move(game_type);
    for (auto& p : players) g.players.push_back({.id = p, .name = p});
    g.updated_at = updated;
    g.daily_day = std::move(daily);
    return g;
}

// The total is one more than the open seats, for the player p9 who already sits there. The 600
// seconds taken off the base time are the ten minutes that the open games test expects to read as
// "10 min ago".
types::WaitingGame open_game(std::string id, std::string game_type, std::uint32_t seats = 1) {
    types::WaitingGame g;
    g.id = std::move(id);
    g.game_type = std::move(game_type);
    g.open_seats = seats;
    g.seats = seats + 1;
    g.started_by = "p9";
    g.waiting_since = morvane_api::json::Timestamp{date::sys_seconds{std::chrono::seconds{1798675200 - 600}}, 0};
    return g;
}

// Members keep the order they are given in. The tests lean on it, because titles, seat rows and
// the player ids sent to the server follow that order.
types::Group group(std::string id, std::string name, std::vector<std::pair<std::string, std::string>> members) {
    types::Group g;
    g.id = std::move(id);
    g.name = std::move(name);
    for (auto& [mid, mname] : members) g.members.push_back({.id = mid, .name = mname});
    return g;
}

// Gives one entry for each row, in row order. A row without the field adds an empty string instead
// of being left out, so the length is still the row count.
QStringList keys_of(const morvane_kit::ui::KeyedListModel& m, const char* field) {
    QStringList out;
    for (int i = 0; i < m.rowCount(); ++i) out << m.get(i).value(field).toString();
    return out;
}

// An absent key gives an empty map, whose fields all read as empty strings. A test that expects an
// empty field should therefore also compare a filled one, as the continue card test does with
// elementId.
QVariantMap row_of(const morvane_kit::ui::KeyedListModel& m, const QString& key) {
    for (int i = 0; i < m.rowCount(); ++i)
        if (m.get(i).value("key").toString() == key) return m.get(i);
    return {};
}

struct Desk {
    // The fixture stands before the shell so that it is built first and destroyed last. The two
    // raw pointers below point to what the shell hands out and are of no use once it is gone.
    Fixture f;
    std::unique_ptr<morvane::shell::Shell> shell;
    morvane::shell::Shell::Session* s = nullptr;
    StartColumn* col = nullptr;

    // The answers are in place before the shell is made, and the session is touched only once the
    // shell has settled. Taking a catalogue as an argument lets a test choose exactly which types
    // there are.
    explicit Desk(std::vector<types::GameType> catalogue = mixed()) {
        f.server.answer("GET", "/players", data("[]"));
        f.answer_empty_lists();
        shell = f.make("tok");
        QTRY_VERIFY(ShellProbe::settled(*shell));
        s = &ShellProbe::session(*shell);
        // Ann is p1, the id that the games and groups in these tests use for the player at the
        // desk.
        s->own_player = types::Player{.id = "p1", .name = "Ann"};
        f.desk.edit().set_player("p1");
        // Takes the place of whatever types the shell got while settling, so it has to come after
        // the wait.
        ShellProbe::game_types(*shell) = std::move(catalogue);
        col = shell->dashboard_view()->start_column();
        col->set_rows_fit(3);
        col->rebuild();
    }
    // An empty optional takes the setting away, which brings its default back. The rebuild makes
    // the column's values follow the new setting before the test reads them.
    void store(const char* key, std::optional<morvane_api::json::Json> value) {
        morvane_kit::settings::set_stored({"app", key}, std::move(value), f.desk.context);
        col->rebuild();
    }
    // This is a toggle: picking the type that is already picked drops it. Some tests use a second
    // call just for that. Work started by the pick is settled before the column is rebuilt.
    void pick(const std::string& key) {
        shell->toggle_pick(key);
        shell->settle();
        col->rebuild();
    }
    // Leaves out everything the shell fetched while it loaded, so a size of one means that exactly
    // one start has been sent so far.
    QList<morvane_testing::Request> posts() const {
        QList<morvane_testing::Request> out;
        for (const auto& r : f.server.requests())
            if (r.method == "POST" && r.path == "/games") out << r;
        return out;
    }
};

}  // namespace

// Lets the continue card's rows carry a whole list of games as one test column. The macro has to
// stand outside any namespace, which is why it is not up with the helpers.
Q_DECLARE_METATYPE(std::vector<types::Game>)

class StartColumnTest : public QObject {
    Q_OBJECT
private slots:
    // Only as many cards as fit: the last place goes to "All games" when more wait.
    void cards_fit_data() {
        QTest::addColumn<bool>("list");
        QTest::addColumn<int>("types");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("entry");
        // Five types in five places need no entry for the rest, so the last place still holds a
        // card. The limit drops below the number of places only when something is left over.
        QTest::newRow("list, exactly rows_fit") << true << 5 << 5 << 5 << "";
        QTest::newRow("list, one more") << true << 6 << 5 << 4 << "All games";
        QTest::newRow("list, rows_fit 3") << true << 4 << 3 << 2 << "All games";
        QTest::newRow("grid, L of rows_fit 3") << false << 3 << 3 << 3 << "";
        // Four types for three places: the last place is given up, two cards remain, and the entry
        // counts what they leave out, 4 - 2 = 2.
        QTest::newRow("grid, L + 1") << false << 4 << 3 << 2 << "+2";
        // In the grid rows_fit is not the number of places: 3 gives three places and 6 gives nine.
        // With ten types, eight cards and "+2" fill the nine.
        QTest::newRow("grid, rows_fit 6 gives nine") << false << 9 << 6 << 9 << "";
        QTest::newRow("grid, rows_fit 6 and ten") << false << 10 << 6 << 8 << "+2";
        QTest::newRow("no types") << false << 0 << 3 << 0 << "";
    }
    void cards_fit() {
        QFETCH(bool, list);
        QFETCH(int, types);
        QFETCH(int, rows);
        QFETCH(int, shown);
        QFETCH(QString, entry);
        Desk d(many(std::size_t(types)));
        // The grid is what an absent setting gives, so only the list has to be stored.
        if (list) d.store("start_card", "list");
        d.col->set_rows_fit(rows);
        d.col->rebuild();
        QCOMPARE(d.col->list_mode(), list);
        QCOMPARE(d.col->card_limit(), shown);
        QCOMPARE(d.col->all_games_text(), entry);
    }

    // The stored layout and kind read as their defaults unless they are known texts.
    void stored_choices_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("list");
        // The index of the one selected kind: 0 is all, 1 is with others, 2 is alone. The same
        // numbers are passed to chooseKind.
        QTest::addColumn<int>("selected");
        QTest::newRow("nothing") << "" << "" << false << 0;
        QTest::newRow("list, with others") << "list" << "with_others" << true << 1;
        QTest::newRow("List, all") << "List" << "all" << false << 0;
        // A trailing space or a capital letter is enough to make a text unknown, because the match
        // is exact. Both settings then fall back to their defaults, the grid and all kinds.
        QTest::newRow("list , Alone") << "list " << "Alone" << false << 0;
        QTest::newRow("alone") << "grid" << "alone" << false << 2;
    }
    void stored_choices() {
        QFETCH(QString, layout);
        QFETCH(QString, kind);
        QFETCH(bool, list);
        QFETCH(int, selected);
        Desk d;
        // An empty column means that nothing is stored at all, so the first row checks the
        // defaults without any setting.
        if (!layout.isEmpty()) d.store("start_card", layout.toStdString());
        if (!kind.isEmpty()) d.store("start_card_kind", kind.toStdString());
        QCOMPARE(d.col->list_mode(), list);
        const auto kinds = d.col->kinds();
        // Looks at all three kinds, so a second selected one would fail the test as well as a
        // missing one.
        for (int i = 0; i < 3; ++i) QCOMPARE(kinds[i].toMap().value("selected").toBool(), i == selected);
    }

    // With others hides play alone; Alone shows it and no start cards; a kind click
    // drops the pick.
    void the_kind_filter() {
        Desk d;
        QVERIFY(d.col->alone_shown());
        QVERIFY(d.col->cards_shown());
        // Sudoku shows up twice, once as an ordinary card and once as a daily row, because being a
        // daily puzzle does not take a type out of the play alone cards.
        QCOMPARE(keys_of(*d.col->alone_cards(), "key"), (QStringList{"klondike", "sudoku"}));
        QCOMPARE(keys_of(*d.col->alone_dailies(), "elementId"), QStringList{"alone-daily-sudoku"});
        d.pick("chess");
        QVERIFY(d.col->picked_shown());
        // Chess is a game with others and would still be allowed under this kind, so the lost pick
        // is the work of the click itself and not of the filter.
        d.col->chooseKind(1);
        d.col->rebuild();
        QVERIFY(!d.s->picked_type);
        QVERIFY(!d.col->picked_shown());
        QVERIFY(!d.col->alone_shown());
        QCOMPARE(d.col->alone_cards()->rowCount(), 0);
        d.col->chooseKind(2);
        d.col->rebuild();
        QVERIFY(d.col->alone_shown());
        QVERIFY(!d.col->cards_shown());
        QCOMPARE(d.col->card_limit(), 0);
        // All is the default, so choosing it removes the setting instead of storing a text for it.
        // The setting is read directly here, which needs no rebuild.
        d.col->chooseKind(0);
        QVERIFY(!morvane_kit::settings::stored({"app", "start_card_kind"}, d.f.desk.context));
    }

    // The words and the kinds, whole lists that QML makes anew at each reading, are
    // told again only when they change: a kind choice, a language.
    void words_and_kinds_are_told_only_when_they_change() {
        Desk d;
        // The spies are attached after Desk has rebuilt the column, so the first filling of words
        // and kinds is not counted.
        QSignalSpy words(d.col, &StartColumn::wordsChanged), kinds(d.col, &StartColumn::kindsChanged);
        d.shell->notify();
        d.col->rebuild();
        QCOMPARE(words.count(), 0);
        QCOMPARE(kinds.count(), 0);
        d.col->chooseKind(2);
        d.col->rebuild();
        QCOMPARE(kinds.count(), 1);
        QCOMPARE(words.count(), 0);
        const QString english = d.col->words().value("title").toString();
        // The language belongs to the whole process and not to this desk, so it must be put back.
        morvane_kit::text::set_language("sv");
        d.col->rebuild();
        const QString swedish = morvane::texts::qtranslate("new_game.title");
        // Put back before the checks, because a failed check leaves the function at once and the
        // tests after it would then run in Swedish.
        morvane_kit::text::set_language("en");
        QCOMPARE(words.count(), 1);
        // One signal came from the kind choice and one from the language, since the names of the
        // kinds are translated too.
        QCOMPARE(kinds.count(), 2);
        QVERIFY(swedish != english);
        // The column still has its Swedish words although the language is English again, because
        // no rebuild has followed the switch back.
        QCOMPARE(d.col->words().value("title").toString(), swedish);
        d.col->chooseKind(0);
    }

    // "Continue" takes the newest game of the type played alone: never a daily, never
    // one shared or without players; equal times go to the later one.
    void the_continue_card_data() {
        QTest::addColumn<std::vector<types::Game>>("games");
        // Tells the two forms of the card apart: "alone-continue-" before the key when there is a
        // game to go on with, plain "alone-" when the card starts a new one.
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("game");
        QTest::newRow("none") << std::vector<types::Game>{} << "alone-klondike" << "";
        // The newest game, updated at 30, stands in the middle of the list, so taking simply the
        // first or the last one would fail.
        QTest::newRow("newest solo") << std::vector<types::Game>{game("a", "klondike", {"p1"}, 10),
                                                                 game("b", "klondike", {"p1"}, 30),
                                                                 game("c", "klondike", {"p1"}, 20)}
                                     << "alone-continue-klondike" << "b";
        // Game b is newer, 30 against 10, but p2 also plays in it, so the card falls back to the
        // older game a.
        QTest::newRow("shared and newer") << std::vector<types::Game>{game("a", "klondike", {"p1"}, 10),
                                                                      game("b", "klondike", {"p1", "p2"}, 30)}
                                          << "alone-continue-klondike" << "a";
        QTest::newRow("no players") << std::vector<types::Game>{game("a", "klondike", {}, 10)} << "alone-klondike"
                                    << "";
        QTest::newRow("today's daily") << std::vector<types::Game>{game("a", "klondike", {"p1"}, 40, "2027-01-01")}
                                       << "alone-klondike" << "";
        QTest::newRow("a tie") << std::vector<types::Game>{game("a", "klondike", {"p1"}, 10),
                                                           game("b", "klondike", {"p1"}, 10)}
                               << "alone-continue-klondike" << "b";
    }
    void the_continue_card() {
        QFETCH(std::vector<types::Game>, games);
        QFETCH(QString, element);
        QFETCH(QString, game);
        Desk d;
        d.s->games = games;
        d.col->rebuild();
        // The row is found by the type's key, which is the same whether the card starts or
        // continues a game.
        const auto card = row_of(*d.col->alone_cards(), "klondike");
        QCOMPARE(card.value("elementId").toString(), element);
        QCOMPARE(card.value("gameId").toString(), game);
    }

    // The state comes from two facts: whether the session's dailies name a game for the type, and
    // whether that game is among the games held. Neither means not started, both mean in progress,
    // and a named game that is no longer held means solved.
    void the_daily_row_state_data() {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("begun");
        QTest::addColumn<QString>("state");
        QTest::newRow("not started") << false << false << "Not started";
        QTest::newRow("in progress") << true << true << "In progress";
        QTest::newRow("solved: no longer listed") << true << false << "Solved";
    }
    void the_daily_row_state() {
        QFETCH(bool, listed);
        QFETCH(bool, begun);
        QFETCH(QString, state);
        Desk d;
        // The id has to be the one given to the game below, as it is what ties the daily entry to
        // that game.
        if (listed) d.s->dailies["sudoku"] = "d1";
        if (begun) d.s->games = {game("d1", "sudoku", {"p1"}, 5, "2027-01-01")};
        d.col->rebuild();
        QCOMPARE(d.col->alone_dailies()->get(0).value("state").toString(), state);
        // The daily game is never the one "Continue" offers.
        QCOMPARE(row_of(*d.col->alone_cards(), "sudoku").value("elementId").toString(), QString("alone-sudoku"));
    }

    // The heading counts the larger of the server's count and the rows listed.
    void the_open_games_of_the_picked_type_data() {
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("count");  // -1: no entry
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("all");
        // The larger of 5 and 12 is 12, so the heading says twelve. Only three rows are shown,
        // which leaves more to see and brings up "Show all 12".
        QTest::newRow("five listed, twelve counted") << 5 << 12 << 3 << "12 open games" << "Show all 12";
        QTest::newRow("two listed, no count") << 2 << -1 << 2 << "2 open games" << "";
        // The server's count alone does not make a heading: with no row to list, both texts stay
        // empty.
        QTest::newRow("none listed, four counted") << 0 << 4 << 0 << "" << "";
        // The count lags behind the list here, so the three rows win over the 1. All three are
        // shown and there is no "Show all".
        QTest::newRow("count below the rows") << 3 << 1 << 3 << "3 open games" << "";
        QTest::newRow("one") << 1 << 1 << 1 << "1 open game" << "";
    }
    void the_open_games_of_the_picked_type() {
        QFETCH(int, listed);
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(QString, heading);
        QFETCH(QString, all);
        Desk d;
        d.s->open_seats = {open_game("x", "lastcard")};  // another type is never shown
        for (int i = 0; i < listed; ++i) d.s->open_seats.push_back(open_game("o" + std::to_string(i), "chess"));
        // A count of -1 leaves the type without an entry, which is a different case from an entry
        // of zero.
        if (count >= 0) d.s->open_counts["chess"] = std::uint32_t(count);
        // Seats and counts are filled in before the pick, because the rebuild at the end of the
        // pick is what reads them into the column.
        d.pick("chess");
        QCOMPARE(d.col->open_rows()->rowCount(), rows);
        QCOMPARE(d.col->open_heading(), heading);
        QCOMPARE(d.col->show_all_text(), all);
        if (rows) {
            const auto first = d.col->open_rows()->get(0);
            // The other type's game stands first in the session's list, so seeing o0 in row 0
            // shows that it was skipped. The number in takeId is the place among the shown rows.
            QCOMPARE(first.value("gameId").toString(), QString("o0"));
            QCOMPARE(first.value("takeId").toString(), QString("take-open-0"));
            QCOMPARE(first.value("meta").toString(), QString("waiting for 1 more player · 10 min ago"));
        }
    }

    void show_all_opens_the_seats_page_for_the_type() {
        Desk d;
        d.s->open_seats = {open_game("o1", "chess")};
        d.s->open_counts["chess"] = 9;
        d.pick("chess");
        d.col->showAllOpen();
        d.shell->settle();
        // The page may be open already or still only asked for, and either is right. The search is
        // taken from whichever of the two is there.
        QVERIFY(d.s->seats_page || d.s->seats_request);
        const auto& search = d.s->seats_page ? d.s->seats_page->search : *d.s->seats_request;
        QCOMPARE(search.game_type.value_or(""), std::string("chess"));
    }

    // A key no longer startable shows nothing of the pick; a group start shows its seats.
    void a_pick_no_longer_startable() {
        Desk d;
        d.pick("chess");
        QVERIFY(d.col->picked_shown());
        // The first entry is chess. A version below 1.0.0 makes it beta, and the player is not set
        // up as a beta tester in this test, so the type can no longer be started.
        ShellProbe::game_types(*d.shell)[0].version = "0.1.0";  // beta now
        // Placed straight into the session and not through start_with_group, which would itself
        // drop a pick that is no longer offered.
        d.s->group_start = morvane::groups::start_of(group("g", "Crew", {{"p1", "Ann"}, {"p2", "Bo"}}), "p1", {});
        d.col->rebuild();
        QVERIFY(!d.col->picked_shown());
        QCOMPARE(d.col->open_rows()->rowCount(), 0);
        QVERIFY(d.col->group_shown());
    }

    // Most open games first, ties in catalogue order; single-player and daily types never.
    void play_someone_new() {
        Desk d({type("chess", 2, 2), type("klondike", 1, 1), type("lastcard", 2, 6), type("sudoku", 2, 2, true),
                type("king", 2, 4), type("sueca", 4, 4)});
        // Klondike and sudoku have by far the highest counts, so a missed exclusion would put them
        // first. Sudoku seats two here, which leaves the daily puzzle as the only reason to keep
        // it out. Chess has a count of 0 and gets no button.
        d.s->open_counts = {{"chess", 0}, {"lastcard", 5}, {"king", 5}, {"sueca", 2}, {"klondike", 99}, {"sudoku", 99}};
        d.col->rebuild();
        const QStringList keys = keys_of(*d.col->anyone_buttons(), "key");
        // The catalogue order the shell gives (recently played, then stored).
        QStringList expected;
        // Lastcard and king tie at 5, and their order is that of the shell's own list, so the
        // expected order is read from there and not written out. Sueca follows with 2.
        for (const auto* t : d.shell->game_types())
            if (t->key == "lastcard" || t->key == "king") expected << QString::fromStdString(t->key);
        expected << "sueca";
        QCOMPARE(keys, expected);
        QCOMPARE(d.col->anyone_heading(), QString("PLAY SOMEONE NEW"));
        QCOMPARE(d.col->anyone_buttons()->get(0).value("elementId").toString(), QString("anyone-home-0"));
        QCOMPARE(d.col->anyone_buttons()->get(2).value("label").toString(), QString("sueca with anyone"));

        // An active list filter hides the whole block, heading included.
        d.s->list_filter = morvane::shell::ListFilter::Turn;
        d.col->rebuild();
        QCOMPARE(d.col->anyone_buttons()->rowCount(), 0);
        QVERIFY(d.col->anyone_heading().isEmpty());
        // The filter is cleared first so that the next empty list can only come from being kept
        // out of open seats.
        d.s->list_filter.reset();
        d.s->kept_out_of_open_seats = types::KeptOut{};
        d.col->rebuild();
        QCOMPARE(d.col->anyone_buttons()->rowCount(), 0);
    }

    // ---- the picked type's detail card under the grid

    void the_detail_card_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("beta_tester");
        QTest::addColumn<QString>("own_name");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("players");
        QTest::addColumn<bool>("beta");
        QTest::addColumn<bool>("rules");
        QTest::newRow("one count, no rules") << "chess" << false << "" << "chess" << "2 players" << false << false;
        // Different limits are written as a range, while equal ones, as for chess, give a single
        // number.
        QTest::newRow("a range, with rules") << "lastcard" << false << "" << "lastcard" << "2–6 players" << false << true;
        QTest::newRow("alone") << "klondike" << false << "" << "klondike" << "1 player" << false << true;
        // The row needs a beta tester: for anyone else a beta type cannot be started, and its pick
        // would show no card.
        QTest::newRow("beta") << "king" << true << "" << "king" << "2–4 players" << true << false;
        QTest::newRow("own name") << "sueca" << false << "Thursday's" << "Thursday's" << "4 players" << false << false;
    }
    void the_detail_card() {
        QFETCH(QString, key);
        QFETCH(bool, beta_tester);
        QFETCH(QString, own_name);
        QFETCH(QString, name);
        QFETCH(QString, players);
        QFETCH(bool, beta);
        QFETCH(bool, rules);
        auto types = mixed();
        // Rules and the beta version are put into the catalogue before the desk is made, so the
        // column has them from its first rebuild.
        for (auto& t : types) {
            if (t.key == "lastcard" || t.key == "klondike") t.rules = "/rules/" + t.key + ".md";
            if (t.key == "king") t.version = "0.4.0";
        }
        Desk d(types);
        d.s->own_player->beta_tester = beta_tester;
        if (!own_name.isEmpty())
            morvane_kit::settings::set_stored({"app", "game_names", key.toStdString()}, morvane_api::json::Json(own_name.toStdString()),
                                              d.f.desk.context);
        QVERIFY(!d.col->card_shown());
        d.pick(key.toStdString());
        QVERIFY(d.col->card_shown());
        QCOMPARE(d.col->card_name(), name);
        QCOMPARE(d.col->card_players(), players);
        QCOMPARE(d.col->card_beta(), beta ? QString("Beta") : QString());
        QCOMPARE(d.col->card_rules(), rules);

        // Rules asks for the type's rules and opens its page; without rules it does nothing.
        d.col->openCardRules();
        // Without rules the page stays unset, so the call has no effect on the session.
        QCOMPARE(d.s->rules_page.has_value(), rules);
        if (rules) {
            QCOMPARE(*d.s->rules_page, key.toStdString());
            const QString path = "/rules/" + key + ".md";
            // The request goes out on its own time, hence the polling. The page is known by the
            // type's key, but the request uses the path kept in the type's rules.
            QTRY_VERIFY(std::ranges::any_of(d.f.server.requests(), [&](const auto& r) { return r.path == path; }));
        }
    }

    // Only in grid mode and only for a pick among the cards' types; the list keeps the pick.
    void the_detail_card_stays_away() {
        Desk d;
        d.pick("chess");
        QVERIFY(d.col->card_shown());
        // The bounds are reported from outside and kept only while the card is shown. Hiding the
        // card clears them, so an old rectangle never outlives it.
        d.col->noteCardBounds(0, 200, 266, 52);
        QCOMPARE(d.col->card_bounds(), std::optional(QRectF(0, 200, 266, 52)));

        d.store("start_card", morvane_api::json::Json("list"));
        QVERIFY(!d.col->card_shown());
        QVERIFY(!d.col->card_bounds());
        QCOMPARE(d.s->picked_type.value_or(""), std::string("chess"));
        QVERIFY(d.col->picked_shown());
        d.store("start_card", std::nullopt);
        QVERIFY(d.col->card_shown());
        QCOMPARE(d.col->card_name(), QString("chess"));

        // A pick the kind hides from the cards, and the kind without cards.
        d.pick("chess");
        // Chess was still picked, so the call above took that pick off. Klondike then becomes the
        // pick from a clean state.
        d.pick("klondike");
        d.col->noteCardBounds(0, 200, 266, 52);
        // Storing the kind directly keeps the pick, unlike a click through chooseKind, which drops
        // it. That gives a pick that exists but has no place among the cards.
        d.store("start_card_kind", morvane_api::json::Json("with_others"));
        QCOMPARE(d.s->picked_type.value_or(""), std::string("klondike"));
        QVERIFY(!d.col->card_shown());
        QVERIFY(!d.col->card_bounds());
        // Bounds noted while no card is shown are ignored.
        d.col->noteCardBounds(0, 200, 266, 52);
        QVERIFY(!d.col->card_bounds());
        // Klondike is played alone and suits this kind, but the kind has no start cards at all and
        // so no detail card either.
        d.store("start_card_kind", morvane_api::json::Json("alone"));
        QVERIFY(!d.col->card_shown());
        d.store("start_card_kind", std::nullopt);
        QVERIFY(d.col->card_shown());

        // Dropping the pick drops the card.
        d.pick("klondike");
        QVERIFY(!d.s->picked_type);
        QVERIFY(!d.col->card_shown());
        QVERIFY(d.col->card_name().isEmpty());
    }

    // The view is 600 high and 16 is kept free at its edges, so a bottom of 584 is just in view.
    // The distance is the smaller of what brings the bottom to 584 and what brings the top to 16,
    // and it is never negative.
    void reveal_distance_data() {
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("distance");
        QTest::newRow("in view") << 100.0 << 300.0 << 0.0;
        QTest::newRow("just in view") << 100.0 << 584.0 << 0.0;
        // The bottom asks for 700 - 584 = 116 and the top would allow 500 - 16 = 484, so the
        // smaller 116 is used.
        QTest::newRow("below: its bottom comes up") << 500.0 << 700.0 << 116.0;
        // The bottom would ask for 1400 - 584 = 816, but that would push the top out of view, so
        // scrolling stops at 500 - 16 = 484.
        QTest::newRow("taller than the view: its top stops first") << 500.0 << 1400.0 << 484.0;
        QTest::newRow("above") << -50.0 << 100.0 << 0.0;
        // Positions that are not numbers must give zero, or the page would be scrolled to a place
        // that is not a number.
        QTest::newRow("not laid out") << qQNaN() << qQNaN() << 0.0;
    }
    void reveal_distance() {
        QFETCH(double, top);
        QFETCH(double, bottom);
        QFETCH(double, distance);
        QCOMPARE(morvane::dashboard::reveal_distance(top, bottom, 0, 600), distance);
    }

    // A fresh pick's request is taken once; its panel is followed as it grows, until
    // the player scrolls or another type is picked.
    void the_page_follows_a_fresh_pick() {
        Desk d;
        QCOMPARE(d.col->reveal(500, 700, 0, 600), 0.0);
        d.pick("chess");
        QVERIFY(d.col->reveal_pick());
        // Reading the distance also takes the request out of the session, which the next line
        // checks.
        QCOMPARE(d.col->reveal(500, 700, 0, 600), 116.0);
        QVERIFY(!d.s->reveal_pick);
        d.col->rebuild();
        QVERIFY(!d.col->reveal_pick());
        // The request is gone, yet the panel is still followed: its bottom has moved to 900, which
        // gives 900 - 584 = 316.
        QCOMPARE(d.col->reveal(700, 900, 0, 600), 316.0);
        d.col->stopReveal();
        QCOMPARE(d.col->reveal(700, 900, 0, 600), 0.0);

        d.pick("chess");
        // Chess was still picked, so the line above dropped it and this is a fresh pick with a
        // request of its own.
        d.pick("lastcard");
        QCOMPARE(d.col->reveal(500, 700, 0, 600), 116.0);
        // Changed without a pick, so no new request comes with it. The column sees another type
        // and stops following.
        d.s->picked_type = "king";
        d.col->rebuild();
        QCOMPARE(d.col->reveal(500, 700, 0, 600), 0.0);
        // Going back to the followed type does not take the following up again; that needs a new
        // pick.
        d.s->picked_type = "lastcard";
        d.col->rebuild();
        QCOMPARE(d.col->reveal(500, 700, 0, 600), 0.0);
    }

    // ---- starting with a group

    void titles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("named") << "Crew" << "Crew";
        QTest::newRow("unnamed: the others, in order") << "" << "Bo, Cy";
    }
    void titles() {
        QFETCH(QString, name);
        QFETCH(QString, title);
        // The player stands between the two others, so the title has to leave out p1 without
        // disturbing their order.
        const auto g = group("g", name.toStdString(), {{"p2", "Bo"}, {"p1", "Ann"}, {"p3", "Cy"}});
        QCOMPARE(QString::fromStdString(morvane::groups::title(g, "p1")), title);
        // With no name and nobody else in the group there is nothing to build a title from, and it
        // stays empty.
        QVERIFY(morvane::groups::title(group("g", "", {{"p1", "Ann"}}), "p1").empty());
    }

    void ordered_keeps_the_server_order_among_silent_groups() {
        auto a = group("a", "A", {}), b = group("b", "B", {}), c = group("c", "C", {});
        // Only c has a message time, so it moves to the front. The two silent groups compare as
        // equal, and a sort that is not stable could swap them.
        c.last_message_at = morvane_api::json::Timestamp{date::sys_seconds{std::chrono::seconds{100}}, 0};
        const std::vector<types::Group> held{a, b, c};
        const auto sorted = morvane::groups::ordered(held);
        QCOMPARE(sorted[0].id, std::string("c"));
        QCOMPARE(sorted[1].id, std::string("a"));
        QCOMPARE(sorted[2].id, std::string("b"));
        QCOMPARE(held[0].id, std::string("a"));  // a copy: the held list stays
    }

    // Blocked members start unticked and locked, with their note; the notice counts.
    void the_seats_panel() {
        Desk d;
        // Has to be in place before the start is opened, as that is when the members get their
        // ticks.
        d.s->circle.blocked = {{.id = "p4", .name = "Di"}};
        d.s->picked_type = "nothing";  // no longer offered: the start drops it
        d.shell->start_with_group(group("g", "", {{"p2", "Bo"}, {"p1", "Ann"}, {"p3", "Cy"}, {"p4", "Di"}}));
        QVERIFY(!d.s->picked_type);
        d.col->rebuild();
        QVERIFY(d.col->group_shown());
        // The group has no name, so the title lists the other members. A blocked member is still
        // named there.
        QCOMPARE(d.col->group_title(), QString("Seats from Bo, Cy, Di"));
        QCOMPARE(keys_of(*d.col->group_members(), "elementId"), (QStringList{"seat-p2", "seat-p3", "seat-p4"}));
        const auto blocked = d.col->group_members()->get(2);
        QCOMPARE(blocked.value("ticked").toBool(), false);
        QCOMPARE(blocked.value("blocked").toBool(), true);
        // A locked member cannot be ticked, so the call changes nothing.
        d.col->tickMember("p4");
        QVERIFY(!d.s->group_start->ticked.contains("p4"));
        // Everyone who is not blocked starts out ticked, so the first call takes p2 off and the
        // second puts it back.
        d.col->tickMember("p2");
        QVERIFY(!d.s->group_start->ticked.contains("p2"));
        d.col->tickMember("p2");
        QVERIFY(d.s->group_start->ticked.contains("p2"));
        QVERIFY(d.col->group_notice().isEmpty());  // no type picked: no notice
    }

    void the_notice_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("ticked");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("enabled");
        // The player takes a seat too: four ticked make five, one over the limit of 4. With 4-4
        // and one ticked there are two, so two more are needed.
        QTest::newRow("2-4 with four ticked") << 2 << 4 << 4 << "Too many for this game: untick 1." << false;
        QTest::newRow("2-4 with two ticked") << 2 << 4 << 2 << "" << true;
        QTest::newRow("4-4 with one ticked") << 4 << 4 << 1 << "Too few for this game: tick 2 more." << false;
        QTest::newRow("4-4 with two ticked") << 4 << 4 << 2 << "Too few for this game: tick 1 more." << false;
    }
    void the_notice() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, ticked);
        QFETCH(QString, notice);
        QFETCH(bool, enabled);
        Desk d({type("king", std::uint32_t(min), std::uint32_t(max))});
        d.shell->start_with_group(
            group("g", "Crew", {{"p1", "Ann"}, {"p2", "Bo"}, {"p3", "Cy"}, {"p4", "Di"}, {"p5", "Ed"}}));
        std::set<std::string> chosen;
        // Takes members from the front until the wanted number is reached, so 2 gives p2 and p3.
        for (const char* id : {"p2", "p3", "p4", "p5"})
            if (int(chosen.size()) < ticked) chosen.insert(id);
        // Replaces the ticks the start came with, before the pick, so that the notice is worked
        // out from these.
        d.s->group_start->ticked = chosen;
        d.pick("king");
        QCOMPARE(d.col->group_notice(), notice);
        QCOMPARE(d.col->start_enabled(), enabled);
    }

    // The players go in group order after the player; a mark entry reorders them.
    void a_start_sends_the_ticked_members_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("marked");  // -1: none chosen
        QTest::addColumn<QString>("body");
        // The group's order is p3, p1, p2, p4. The player is moved to the front, p4 is blocked and
        // left out, and p3 and p2 keep their order.
        QTest::newRow("in group order") << "lastcard" << -1
                                        << R"({"game_type":"lastcard","player_ids":["p1","p3","p2"],"options":{}})";
        // Group order alone would give p1, p3, p2, p5. The marked choice puts p3 in the third
        // place, across from p1 at a table of four, and p2 and p5 fill the places left in their
        // own order.
        QTest::newRow("the partner across") << "sueca" << 1
                                            << R"({"game_type":"sueca","player_ids":["p1","p2","p3","p5"],"options":{}})";
    }
    void a_start_sends_the_ticked_members() {
        QFETCH(QString, key);
        QFETCH(int, marked);
        QFETCH(QString, body);
        Desk d;
        d.f.server.answer("POST", "/games", data("{\"id\":\"a1\",\"game\":{\"id\":\"g1\",\"game_type\":\"" + key.toUtf8() + "\"}}"));
        d.s->circle.blocked = {{.id = "p4", .name = "Di"}};
        // Sueca needs exactly four. With p4 blocked, a fifth member is required to get three
        // ticked members beside the player.
        const bool four = key == "sueca";
        d.shell->start_with_group(four ? group("g", "", {{"p3", "Cy"}, {"p1", "Ann"}, {"p2", "Bo"}, {"p4", "Di"}, {"p5", "Ed"}})
                                       : group("g", "", {{"p3", "Cy"}, {"p1", "Ann"}, {"p2", "Bo"}, {"p4", "Di"}}));
        d.pick(key.toStdString());
        if (marked >= 0) d.shell->set_marked(std::size_t(marked));
        d.col->rebuild();
        QVERIFY(d.col->start_enabled());
        d.col->start();
        QTRY_COMPARE(d.posts().size(), 1);
        // The body is compared as text, so the order of its fields counts as well as their values.
        QCOMPARE(QString::fromUtf8(d.posts()[0].body), body);
        // An accepted start closes the seats panel, and this happens only after the answer has
        // come in.
        QTRY_VERIFY(!d.s->group_start);
    }

    void a_refused_start_keeps_the_ticks() {
        Desk d;
        d.f.server.answer("POST", "/games", refusal("game_type_paused"));
        d.shell->start_with_group(group("g", "Crew", {{"p1", "Ann"}, {"p2", "Bo"}}));
        d.pick("chess");
        d.col->start();
        QTRY_COMPARE(d.posts().size(), 1);
        // Waits until the refusal has been handled. Without this the next check could pass simply
        // because the answer had not arrived yet.
        QTRY_VERIFY(!d.shell->starting());
        QVERIFY(d.s->group_start);
        // The ticks hold the other members only; the player is not among them.
        QCOMPARE(d.s->group_start->ticked, std::set<std::string>{"p2"});
    }

    // A staged group waits for the circle; once there, its start opens.
    void a_staged_group() {
        Desk d;
        d.s->staged_group = "g2";
        // The circle has no groups yet, so the call opens nothing and keeps the staged id for a
        // later try.
        d.shell->start_staged_group();
        QVERIFY(!d.s->group_start);
        QCOMPARE(d.s->staged_group.value_or(""), std::string("g2"));
        d.s->circle.groups = {group("g1", "One", {{"p2", "Bo"}}), group("g2", "Two", {{"p3", "Cy"}})};
        // The staged group is second in the list, so the title "Two" shows that it was found by
        // id. The staged id is used up in the same step.
        d.shell->start_staged_group();
        QVERIFY(!d.s->staged_group);
        QVERIFY(d.s->group_start);
        QCOMPARE(d.s->group_start->title, std::string("Two"));
        d.col->cancelGroup();
        QVERIFY(!d.s->group_start);
    }

    // Starred types lead the start cards in the order they were starred, before the
    // played ones; a star taken away lets the type fall back to its place.
    void starred_types_come_first() {
        Desk d;
        using namespace std::chrono;
        const auto keys = [&] {
            QStringList out;
            for (const auto* t : d.shell->card_game_types()) out << QString::fromStdString(t->key);
            return out;
        };
        const auto before = keys();
        // Both types must start outside the first two places, or finding them there later would
        // say nothing about the stars.
        QVERIFY(before.indexOf("sueca") > 1 && before.indexOf("lastcard") > 1);
        const system_clock::time_point at{seconds{1'800'000'000}};
        morvane::stars::set("sueca", true, d.f.desk.context, at);
        // Starred one second later, which is what puts lastcard behind sueca.
        morvane::stars::set("lastcard", true, d.f.desk.context, at + seconds{1});
        QCOMPARE(keys().mid(0, 2), (QStringList{"sueca", "lastcard"}));
        // The same number of types as before means that a starred type is moved and not listed
        // twice.
        QCOMPARE(keys().size(), before.size());
        morvane::stars::set("sueca", false, d.f.desk.context);
        QCOMPARE(keys().first(), QString("lastcard"));
    }

    // Alone in the group: no member to tick, and no type seats the player alone.
    void an_only_member_has_no_seats() {
        Desk d;
        d.pick("chess");
        d.shell->start_with_group(group("g", "Me", {{"p1", "Ann"}}));
        d.col->rebuild();
        // Chess needs two players and the group can offer only one, so opening the start drops the
        // pick.
        QVERIFY(!d.s->picked_type);
        QVERIFY(d.col->group_shown());
        QCOMPARE(d.col->group_members()->rowCount(), 0);
        QVERIFY(d.col->group_notice().isEmpty());
        // Klondike seats one player and is still not offered, since a start with a group is for
        // playing with others.
        QVERIFY(d.shell->card_game_types().empty());
    }
};

// The test class carries Q_OBJECT inside a source file, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(StartColumnTest)

#include "tst_start_column.moc"
