// The dashboard's derivations as tables: the order of loaded games, the player's
// move with invitations and delete requests, the splits and the turn count, type
// choices, the card order with its folding, the type lists the pages offer, and the
// look-ups over games.

#include <QtTest>

#include "morvane/shell/lists.h"

namespace shell = morvane::shell;
namespace types = morvane_api::types;
using types::Game;
using types::GameType;

namespace {

// Builds a game whose seats come from player ids: "me", "ann" and "bo" get the names "Me", "Ann"
// and "Bo", and another id doubles as its own name. Nobody is set on turn here, so a test that
// depends on the turn sets current_player itself.
Game game(std::string id, std::vector<std::string> seats, std::int64_t updated = 0, std::string type = "chess") {
    Game g;
    g.id = std::move(id);
    g.game_type = std::move(type);
    g.updated_at = updated;
    for (auto& s : seats) g.players.push_back({s, s == "me" ? "Me" : s == "ann" ? "Ann" : s == "bo" ? "Bo" : s});
    return g;
}

GameType type(std::string key, std::uint32_t min, std::uint32_t max, std::string name = {}) {
    GameType t;
    // The name falls back to the key, so it has to be read before the key is moved from on the
    // next line; swapped, an unnamed type could end up with an empty name.
    t.name = name.empty() ? key : std::move(name);
    t.key = std::move(key);
    t.min_players = min;
    t.max_players = max;
    return t;
}

// The list holds pointers into the vectors it was derived from, so those vectors have to outlive
// it.
QStringList ids(const shell::Games& games) {
    QStringList out;
    for (const auto* g : games) out << QString::fromStdString(g->id);
    return out;
}

QStringList keys(const std::vector<std::string_view>& list) {
    QStringList out;
    // A string_view need not end in a zero byte, so the length is passed along with the pointer.
    for (auto k : list) out << QString::fromUtf8(k.data(), qsizetype(k.size()));
    return out;
}

QStringList keys(const shell::GameTypes& list) {
    QStringList out;
    for (const auto* t : list) out << QString::fromStdString(t->key);
    return out;
}

}  // namespace

// Qt Test runs a slot ending in _data first and then calls the slot of the same name once per row,
// so both names must change together.
class ShellListsTest : public QObject {
    Q_OBJECT
private slots:
    void loaded_games_are_newest_first_then_by_id() {
        // Four games share the time 5 and are listed out of order. Ids compare as text, not as
        // numbers: "g10" comes before "g9" because '1' sorts before '9', and "ab" before "abc"
        // because it is a prefix.
        std::vector<Game> games{game("g9", {}, 5), game("abc", {}, 5), game("old", {}, 1), game("g10", {}, 5),
                                game("ab", {}, 5), game("new", {}, 9)};
        shell::sort_newest_first(games);
        QStringList order;
        for (const auto& g : games) order << QString::fromStdString(g.id);
        QCOMPARE(order, (QStringList{"new", "ab", "abc", "g10", "g9", "old"}));
    }

    // One shared game with Bo: whose move it is.
    void the_players_move_data() {
        QTest::addColumn<QString>("invitation");  // "", "by bo", "by bo, accepted", "by me"
        QTest::addColumn<QString>("request");     // "", "by bo", "by bo, agreed", "by me"
        QTest::addColumn<bool>("on_turn");
        QTest::addColumn<bool>("move");
        QTest::newRow("on turn") << "" << "" << true << true;
        QTest::newRow("not on turn") << "" << "" << false << false;
        QTest::newRow("invitation to answer") << "by bo" << "" << false << true;
        // The player is on turn and still has no move: an invitation that is still there holds the
        // game back, even after the player has accepted it.
        QTest::newRow("invitation accepted") << "by bo, accepted" << "" << true << false;
        QTest::newRow("own invitation") << "by me" << "" << true << false;
        QTest::newRow("delete request to answer") << "" << "by bo" << false << true;
        QTest::newRow("delete request agreed") << "" << "by bo, agreed" << true << false;
        QTest::newRow("own delete request") << "" << "by me" << true << false;
        // The invitation and the request are judged separately. Here the accepted invitation asks
        // nothing more, but Bo's request does, so the game is the player's move although Bo is on
        // turn.
        QTest::newRow("one to answer beside one answered") << "by bo, accepted" << "by bo" << false << true;
        QTest::newRow("one answered beside one to answer") << "by bo" << "by me" << false << true;
    }
    void the_players_move() {
        QFETCH(QString, invitation);
        QFETCH(QString, request);
        QFETCH(bool, on_turn);
        QFETCH(bool, move);
        Game g = game("g1", {"me", "bo"});
        g.current_player = on_turn ? "me" : "bo";
        if (!invitation.isEmpty()) {
            g.invitation.emplace();
            g.invitation->started_by = invitation.startsWith("by me") ? "me" : "bo";
            // The one who invites is in the accepted list from the start, so "by bo, accepted"
            // ends as {bo, me} and "by me" as {me}.
            g.invitation->accepted = {g.invitation->started_by};
            if (invitation.endsWith("accepted")) g.invitation->accepted.push_back("me");
        }
        if (!request.isEmpty()) {
            g.delete_request.emplace();
            g.delete_request->started_by = request.startsWith("by me") ? "me" : "bo";
            // Unlike an invitation, a delete request does not list its starter among those who
            // agreed. For "by me" the list is left alone, so the expected answer of no move has to
            // come from started_by.
            if (request.endsWith("agreed")) g.delete_request->agreed = {"me"};
        }
        QCOMPARE(shell::my_move(g, "me"), move);
        const std::vector<Game> list{g};
        // The three functions must agree on one rule: the split puts g1 in its first half exactly
        // when my_move holds, and the count below is then 1, otherwise 0.
        const auto split = shell::turn_split(shell::mine(list, "me"), "me");
        QCOMPARE(ids(split.first), move ? QStringList{"g1"} : QStringList{});
        QCOMPARE(shell::turn_count(list, "me"), std::size_t(move));
    }

    void alone_games_are_never_counted_and_filters_leave_the_count() {
        std::vector<Game> active{game("solo", {"me"}), game("empty", {}), game("twice", {"me", "me"}),
                                 game("turn", {"me", "bo"}, 0, "go"), game("wait", {"me", "ann"}),
                                 game("others", {"bo", "ann"})};
        // Everyone's turn is set to the player, even in games without an opponent and in "others",
        // where the player has no seat. Only "turn" may count after "wait" is handed to Ann, which
        // proves that being on turn is not enough.
        for (auto& g : active) g.current_player = "me";
        active[4].current_player = "ann";
        std::vector<Game> finished{game("done", {"me", "bo"}, 0, "go"), game("done2", {"me", "ann"})};

        // The two last arguments are the type filter and the opponent filter; without a value they
        // let everything through.
        auto d = shell::dashboard(active, finished, "me", std::nullopt, std::nullopt);
        QCOMPARE(d.turn_count, std::size_t(1));
        QCOMPARE(ids(d.alone), (QStringList{"solo", "twice"}));  // a game without seats is not the player's
        QCOMPARE(ids(d.your_turn), QStringList{"turn"});
        QCOMPARE(ids(d.waiting), QStringList{"wait"});
        QCOMPARE(ids(d.finished), (QStringList{"done", "done2"}));

        // The only game on turn is of type go, so the chess filter empties the list while the
        // count stays 1. The count is taken before the filters, so a filter cannot hide that a
        // move is waiting.
        d = shell::dashboard(active, finished, "me", std::string("chess"), std::nullopt);
        QCOMPARE(d.turn_count, std::size_t(1));
        QCOMPARE(ids(d.your_turn), QStringList{});
        QCOMPARE(ids(d.finished), QStringList{"done2"});
        d = shell::dashboard(active, finished, "me", std::nullopt, std::string("bo"));
        QCOMPARE(ids(d.your_turn), QStringList{"turn"});
        // A game played alone has no opponent to match, so an opponent filter removes all of them.
        QCOMPARE(ids(d.alone), QStringList{});
        QCOMPARE(ids(d.finished), QStringList{"done"});

        // Alone split on its own: no seats counts as alone.
        std::vector<Game> bare{game("empty", {})};
        // The list is made by hand because shell::mine would leave out a game in which the player
        // has no seat, and the split would then not see it.
        shell::Games refs{&bare[0]};
        QCOMPARE(ids(shell::alone_split(refs, "me").first), QStringList{"empty"});
    }

    void type_choices_are_sorted_and_once() {
        std::vector<Game> active{game("a", {"me"}, 0, "go"), game("b", {"me"}, 0, "chess"), game("c", {"me"}, 0, "go")};
        std::vector<Game> finished{game("d", {"me"}, 0, "schack"), game("e", {"me"}, 0, "z")};
        // Stands in for the look-up of type names. A key it does not know comes back as its own
        // name, which is how "z" gets its label.
        const auto name = [](std::string_view key) -> std::string {
            if (key == "schack") return "Chess";  // same name, another key
            if (key == "chess") return "Chess";
            if (key == "go") return "Go";
            return std::string(key);
        };
        const auto choices = shell::type_choices(shell::mine(active, "me"), shell::mine(finished, "me"), name);
        using C = std::vector<std::pair<std::string, std::string>>;
        // Choices sort by name and then by key, so "chess" precedes "schack" under the shared name
        // "Chess". Duplicates are dropped by key, not by name: both of these stay, while the two
        // go games give one choice.
        QCOMPARE(choices, (C{{"chess", "Chess"}, {"schack", "Chess"}, {"go", "Go"}, {"z", "z"}}));
    }

    void folding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("accents") << QString::fromUtf8("échecs àçñöÿ") << "echecs acnoy";
        QTest::newRow("kept letters") << QString::fromUtf8("æðþ÷") << QString::fromUtf8("æðþ÷");
        // Folding strips accents from lower-case letters only, so a caller that wants to ignore
        // case has to lower the text beforehand.
        QTest::newRow("upper case stays") << QString::fromUtf8("É") << QString::fromUtf8("É");
        QTest::newRow("plain") << "go" << "go";
    }
    void folding() {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(QString::fromStdString(shell::folded(text.toStdString())), folded);
    }

    void recent_first_picks_each_once() {
        const std::vector<std::string_view> recent{"c", "x", "c", "a"};
        // The recent keys lead in their own order: c, then x is skipped because it is not in the
        // list, the second c is skipped as already taken, then a. What is left, b, follows in its
        // original place.
        QCOMPARE(keys(shell::recent_first({"a", "b", "c"}, recent)), (QStringList{"c", "a", "b"}));
        QCOMPARE(keys(shell::recent_first({"a", "b"}, {})), (QStringList{"a", "b"}));
    }

    void card_order_pins_only_what_can_start() {
        // The third value says whether the type can be started. "Échecs" and "echecs" have to tie
        // once accents and case are ignored, and the key then decides; echecs2 is listed first so
        // that the input order cannot give the right answer by luck.
        const std::vector<shell::OnCard> cards{{"Zeta", "zeta", true},        {"Go", "go", false},
                                               {"echecs", "echecs2", true},  {QString::fromUtf8("Échecs").toStdString(), "echecs1", true},
                                               {"Alpha", "alpha", false},     {"Kalaha", "kalaha", true}};
        const std::vector<std::string_view> starred{"go", "zeta"};
        const std::vector<std::string_view> played{"kalaha", "zeta", "alpha"};
        // Starred but not startable (go) is not pinned; zeta once, at its starred place.
        QCOMPARE(keys(shell::card_order(cards, starred, played)),
                 (QStringList{"zeta", "kalaha", "echecs1", "echecs2", "alpha", "go"}));
        // With nothing starred or played there are no pins: startable types come first by name,
        // then the others by name.
        QCOMPARE(keys(shell::card_order(cards, {}, {})),
                 (QStringList{"echecs1", "echecs2", "kalaha", "zeta", "alpha", "go"}));
    }

    void group_and_kind_filters() {
        // A group of three members and the player.
        QVERIFY(shell::fits_group(type("duel", 2, 2), 3));
        // The player sits down with the three members, which makes four people at most, too few
        // for a minimum of five. The type "four" below fits exactly and shows that the player is
        // counted on top of the group.
        QVERIFY(!shell::fits_group(type("big", 5, 8), 3));
        QVERIFY(!shell::fits_group(type("solo", 1, 1), 3));
        QVERIFY(shell::fits_group(type("solo", 1, 1), std::nullopt));
        QVERIFY(shell::fits_group(type("four", 4, 4), 3));

        QCOMPARE(shell::card_kind("with_others"), shell::CardKind::WithOthers);
        QCOMPARE(shell::card_kind("alone"), shell::CardKind::Alone);
        // The text is matched exactly, case included, and anything unknown falls back to showing
        // all types.
        QCOMPARE(shell::card_kind("Alone"), shell::CardKind::All);
        QVERIFY(!shell::fits_kind(type("solo", 1, 1), shell::CardKind::WithOthers));
        // A range can fit both kinds: 1 to 4 allows playing alone because its minimum is 1,
        // whereas "duel" with a minimum of 2 does not.
        QVERIFY(shell::fits_kind(type("either", 1, 4), shell::CardKind::Alone));
        QVERIFY(!shell::fits_kind(type("duel", 2, 2), shell::CardKind::Alone));
    }

    void startable_and_the_types_pages_offer() {
        types::Player tester{.id = "me", .beta_tester = true};
        types::Player player{.id = "me"};
        std::vector<GameType> all{type("chess", 2, 2), type("klondike", 1, 1), type("unknown", 1, 1),
                                  type("four-in-a-row", 2, 2), type("reversi", 2, 2), type("draughts", 1, 2)};
        all[3].version = "0.9.1";                  // beta
        all[4].answer = types::Answer::Update;     // too old a client
        all[5].daily_puzzle = true;
        QVERIFY(shell::startable(all[0], player));
        QVERIFY(!shell::startable(all[2], tester));  // not built in
        QVERIFY(!shell::startable(all[3], player));
        QVERIFY(shell::startable(all[3], tester));
        QVERIFY(!shell::startable(all[4], tester));
        // Whether klondike is built in can differ between builds, so the expected list follows the
        // answer instead of assuming one.
        const bool klondike_known = shell::built_in("klondike");
        QCOMPARE(keys(shell::play_alone_types(all, player)),
                 klondike_known ? (QStringList{"klondike", "draughts"}) : QStringList{"draughts"});
        // The tester sees the beta type here. Draughts is left out although it has room for two
        // and is offered for playing alone above; klondike has only one seat.
        QCOMPARE(keys(shell::open_seat_types(all, tester)), (QStringList{"chess", "four-in-a-row"}));
    }

    void played_opponents_and_look_ups() {
        std::vector<Game> active{game("g9", {"me", "ann", "bo"}, 5, "go"), game("solo", {"me"}, 2, "sudoku"),
                                 game("theirs", {"ann"}, 9, "king")};
        std::vector<Game> finished{game("g10", {"me", "bo"}, 5, "chess"), game("late", {"ann", "me"}, 7, "go")};
        types::Player me{.id = "me"};
        // Types come newest game first over both lists: "late" at 7 gives go, then g10 and g9 tie
        // at 5 and go by id, giving chess and go, then sudoku at 2. "theirs" is the newest but the
        // player has no seat in it. Repeats stay in; recent_first is what drops them.
        QCOMPARE(keys(shell::played(std::nullopt, &me, active, finished)), (QStringList{"go", "chess", "go", "sudoku"}));
        QCOMPARE(keys(shell::played(std::string("reversi"), &me, active, finished)),
                 (QStringList{"reversi", "go", "chess", "go", "sudoku"}));
        // Without a player no game can be matched, so only the type passed in front is left.
        QCOMPARE(keys(shell::played(std::string("reversi"), nullptr, active, finished)), QStringList{"reversi"});
        QCOMPARE(keys(shell::played(std::nullopt, nullptr, active, finished)), QStringList{});

        QCOMPARE(shell::opponent_name(active[0], "me"), std::string("Ann, Bo"));
        QCOMPARE(shell::opponent_name(active[1], "me"), std::string());
        const std::vector<std::string> listed{"bo", "me", "zed", "ann"};
        // The order follows the list passed in, not the seats, so Bo comes before Ann. "zed" is
        // dropped for having no seat in the game and "me" for being the player.
        QCOMPARE(shell::opponents(active[0], listed, "me"), (std::vector<std::string>{"Bo", "Ann"}));

        QCOMPARE(shell::last_shared("ann", "me", active, finished, 0), std::int64_t(7));
        // The last argument is a lower bound: Bo's shared games are both at 5, so the 6 passed in
        // wins. For Ann the result is 7, since the game at 9 has no seat for the player.
        QCOMPARE(shell::last_shared("bo", "me", active, finished, 6), std::int64_t(6));
        QCOMPARE(shell::last_shared("zed", "me", active, finished, 0), std::int64_t(0));

        // The result points into the vector passed in, so it is compared by address and is valid
        // only as long as that vector is unchanged.
        QCOMPARE(shell::find_game(active, finished, "late"), &finished[1]);
        QCOMPARE(shell::find_game(active, finished, "Late"), nullptr);
        std::vector<GameType> all{type("go", 2, 2, "Go"), type("go", 2, 2, "Second")};
        QCOMPARE(shell::find_type(all, "go"), &all[0]);
        morvane::logos::Logos<morvane::ui::Image> logos;
        QCOMPARE(shell::logo(all, logos, "go").name, std::string("Go"));
        // An unknown type still gets a usable label, its key, and no image.
        QCOMPARE(shell::logo(all, logos, "nope").name, std::string("nope"));
        QVERIFY(!shell::logo(all, logos, "nope").image);
    }
};

// The test class is declared in a .cpp file, so the meta-object code that moc makes for it has to
// be included below; without it the program does not link.
QTEST_MAIN(ShellListsTest)
#include "tst_shell_lists.moc"
