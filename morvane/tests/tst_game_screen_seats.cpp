// The seat cards' values, the friend requests from the screen, and how the seat menu
// reaches blocking and reporting.

#include <QtTest>

#include "morvane/game_screen/seats.h"
#include "game_screen_fixture.h"

namespace seats = morvane::game_screen::seats;
namespace types = morvane_api::types;
using namespace game_screen_fixture;
using seats::Glow;
using Does = seats::MenuRow::Does;

namespace {

// Seats the viewer first, then p1 up to p(n-1), so n counts the viewer: game(3) has me, p1 and p2.
// Card indexes in the tests follow this order, with cards[0] as the own seat. Unless told
// otherwise it is the viewer's turn.
types::GameState game(std::size_t n, std::string current = "me") {
    types::GameState s;
    s.players.push_back({"me", "Me", {}, false});
    for (std::size_t i = 1; i < n; ++i) s.players.push_back({"p" + std::to_string(i), "P" + std::to_string(i), {}, false});
    s.current_player = current;
    return s;
}

// Only the id is filled in, so relations made with this can be recognised by id alone.
types::Friend pal(std::string id) {
    types::Friend f;
    f.id = std::move(id);
    return f;
}

// Reduces a card's menu to what its rows do, in order, so a test compares both which rows exist
// and how they are sorted.
std::vector<Does> rows(const seats::Card& c) {
    std::vector<Does> out;
    for (const auto& r : c.menu) out.push_back(r.does);
    return out;
}

}  // namespace

// Lets Glow travel through a QVariant, as the test data columns need. It has to stand at global
// scope and before the first use of the column.
Q_DECLARE_METATYPE(Glow)

class SeatsTest : public QObject {
    Q_OBJECT
private slots:
    // The first row is the one case that pulses; each later row changes a single flag from it, and
    // any one of them is enough to hold the glow still.
    void glow_data() {
        QTest::addColumn<bool>("moving");
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<bool>("touched");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<Glow>("own");
        QTest::newRow("moving") << true << false << false << true << Glow::Pulsing;
        QTest::newRow("movement off") << false << false << false << true << Glow::Still;
        QTest::newRow("reduced by the desktop") << true << true << false << true << Glow::Still;
        QTest::newRow("touched") << true << false << true << true << Glow::Still;
        QTest::newRow("window hidden") << true << false << false << false << Glow::Still;
    }
    void glow() {
        QFETCH(bool, moving);
        QFETCH(bool, reduced);
        QFETCH(bool, touched);
        QFETCH(bool, visible);
        QFETCH(Glow, own);
        const auto s = game(3);
        seats::Input in{&s, "me"};
        in.moving = moving;
        in.reduced = reduced;
        in.touched = touched;
        in.visible = visible;
        const auto cards = seats::cards(in);
        QCOMPARE(cards[0].glow, own);
        // The strength is the same in every row: stopping the movement does not dim the own seat.
        QCOMPARE(cards[0].glow_strength, 0.85f);
        QCOMPARE(cards[1].glow, Glow::None);
        QVERIFY(cards[0].own_turn);
    }

    void turns_of_others_replays_and_ends() {
        auto s = game(3, "p1");
        seats::Input in{&s, "me"};
        auto cards = seats::cards(in);
        QCOMPARE(cards[0].glow, Glow::None);
        // Another player's turn glows still, although no flag was set against movement, and far
        // weaker than the own one: 0.3 against 0.85.
        QCOMPARE(cards[1].glow, Glow::Still);
        QCOMPARE(cards[1].glow_strength, 0.3f);
        s.is_game_over = true;
        // The state still names p1 as current player, so it is the end of the game that clears the
        // turn.
        QVERIFY(!seats::cards(in)[1].on_turn);
        // A replay past its last step has nobody on turn; at a step the step decides,
        // and even the own seat only glows still.
        in.replaying = true;
        QVERIFY(!seats::cards(in)[1].on_turn);
        types::ReplayStep step;
        step.current_player = "me";
        // The input points at the step, so the step has to outlive the calls. Its player "me" now
        // overrides both the state's p1 and the finished game, yet own_turn stays false because a
        // replayed turn is not one to act on.
        in.step = &step;
        cards = seats::cards(in);
        QVERIFY(cards[0].on_turn);
        QVERIFY(!cards[0].own_turn);
        QCOMPARE(cards[0].glow, Glow::Still);
    }

    // The flags arrive ready-made; the pixel widths in the row names only say which flags a card
    // of that width would have. Roomy brings the real name with its suffix, and wide adds the pill
    // on top.
    void names_pill_and_compact_data() {
        QTest::addColumn<int>("seats");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("roomy");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("suffix");
        QTest::addColumn<bool>("pill");
        QTest::addColumn<bool>("compact");
        // 199 px: neither flag; 200: roomy; 230: both.
        QTest::newRow("199 px") << 2 << false << false << "game.you_alone" << false << false << false;
        QTest::newRow("200 px") << 2 << false << true << "Me" << true << false << false;
        QTest::newRow("230 px") << 2 << true << true << "Me" << true << true << false;
        QTest::newRow("four seats") << 4 << true << true << "Me" << true << true << false;
        // The flags equal those of the 199 px row, so the compact form comes from the fifth seat
        // and not from the width.
        QTest::newRow("five seats") << 5 << false << false << "game.you_alone" << false << false << true;
    }
    void names_pill_and_compact() {
        // This local has the name of the namespace alias, yet seats::Input below still compiles: a
        // name before :: is looked up among namespaces and types only.
        QFETCH(int, seats);
        QFETCH(bool, wide);
        QFETCH(bool, roomy);
        QFETCH(QString, name);
        QFETCH(bool, suffix);
        QFETCH(bool, pill);
        QFETCH(bool, compact);
        const auto s = game(std::size_t(seats));
        // The cards carry text keys such as "game.you_alone" here, not translated words, so the
        // language does not matter to these tests.
        seats::Input in{&s, "me"};
        in.wide = wide;
        in.roomy = roomy;
        const auto cards = seats::cards(in);
        QCOMPARE(int(cards.size()), seats);
        QCOMPARE(QString::fromStdString(cards[0].name), name);
        QCOMPARE(!cards[0].suffix.empty(), suffix);
        QCOMPARE(cards[0].pill, pill);
        // Compactness is read from another player's card, while the name, suffix and pill come
        // from the own one.
        QCOMPARE(cards[1].compact, compact);
        QCOMPARE(cards[1].name, std::string("P1"));  // others keep their names
    }

    void presence_words() {
        const auto s = game(4);
        // p1 is in both sets and must read as here, the closer of the two; p2 is only online and
        // p3 in neither. The viewer is in both as well and still gets no presence.
        const std::set<std::string> online{"me", "p1", "p2"}, here{"me", "p1"};
        seats::Input in{&s, "me"};
        in.online = &online;
        in.here = &here;
        const auto cards = seats::cards(in);
        QCOMPARE(cards[0].present, false);  // never the own seat
        QCOMPARE(cards[1].presence, std::string("game.here"));
        QCOMPARE(cards[2].presence, std::string("game.online"));
        QCOMPARE(cards[3].present, false);
    }

    void buttons_and_menu_rows_by_kind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("menu");
        QTest::addColumn<bool>("befriend");
        QTest::addColumn<bool>("report");
        QTest::addColumn<bool>("pressable");
        // Turns the actions into plain ints, so the column can be a QList<int> and the enum needs
        // no registration of its own.
        const auto r = [](std::initializer_list<Does> d) {
            QList<int> l;
            for (auto x : d) l << int(x);
            return l;
        };
        QTest::newRow("computer") << "computer" << r({}) << false << false << false;
        QTest::newRow("own") << "own" << r({Does::Profile}) << false << false << false;
        // The stranger has the full menu. The rows after it each lose what no longer applies: a
        // friend loses Befriend, a blocked player Block and Befriend, a reported one Report.
        QTest::newRow("stranger") << "stranger" << r({Does::Profile, Does::Block, Does::Report, Does::Befriend}) << true
                                  << true << true;
        QTest::newRow("friend") << "friend" << r({Does::Profile, Does::Block, Does::Report}) << false << true << true;
        QTest::newRow("blocked") << "blocked" << r({Does::Profile, Does::Report}) << false << true << true;
        QTest::newRow("reported") << "reported" << r({Does::Profile, Does::Block, Does::Befriend}) << true << false
                                  << true;
    }
    void buttons_and_menu_rows_by_kind() {
        QFETCH(QString, kind);
        QFETCH(QList<int>, menu);
        QFETCH(bool, befriend);
        QFETCH(bool, report);
        QFETCH(bool, pressable);
        auto s = game(2);
        // Both arms have to end up as the same optional type, so the computer is wrapped
        // explicitly and nullopt converts to it.
        s.players[1].computer = kind == "computer" ? std::optional(types::Computer{}) : std::nullopt;
        morvane::friends::Circle circle;
        if (kind == "friend") circle.friends.push_back(pal("p1"));
        if (kind == "blocked") circle.blocked.push_back({"p1", "P1", {}});
        std::set<std::string> reported;
        if (kind == "reported") reported.insert("p1");
        seats::Input in{&s, "me", &circle};
        in.reported = &reported;
        // The seat is asked to be open for every kind, including the computer and the own seat.
        // Those two are not pressable and must stay closed, which is why opened is compared with
        // pressable below.
        in.open_player = kind == "own" ? "me" : "p1";
        const auto card = seats::cards(in)[kind == "own" ? 0 : 1];
        QList<int> got;
        for (auto d : rows(card)) got << int(d);
        QCOMPARE(got, menu);
        QCOMPARE(card.befriend_button, befriend);
        QCOMPARE(card.report_button, report);
        QCOMPARE(card.pressable, pressable);
        QCOMPARE(card.opened, pressable);
        // Exactly the Block and Report rows are marked as warnings, for every kind that has them.
        for (const auto& row : card.menu) QCOMPARE(row.warning, row.does == Does::Block || row.does == Does::Report);
    }

    void friendship_offers() {
        auto s = game(4);
        s.began_open = true;
        morvane::friends::Circle circle;
        types::FriendRequest asked;
        asked.player = pal("p1");
        circle.requests.received.push_back(asked);
        types::FriendRequest sent;
        sent.player = pal("p2");
        circle.requests.sent.push_back(sent);
        seats::Input in{&s, "me", &circle};
        // The request in flight is for p3, but it disables p1's button too: one request at a time
        // for all seats.
        in.befriending = "p3";
        in.open_player = "p1";
        const auto cards = seats::cards(in);
        QCOMPARE(cards[1].offer, morvane::friends::Offer::Accept);
        // The menu belongs to p1, the open player. Its last row, where a stranger would have
        // Befriend, now accepts the request p1 has sent.
        QCOMPARE(cards[1].menu.back().key, std::string("friends.accept_request"));
        QVERIFY(cards[1].befriend_button);
        QVERIFY(!cards[1].befriend_enabled);  // another request is in flight
        QCOMPARE(cards[2].offer, morvane::friends::Offer::Sent);
        // After the game: only players with no relation get a button, sent ones a line.
        const auto offers = seats::befriend_offers(in);
        // p1 is missing because a request from them is already waiting, and the viewer is never
        // offered to themselves. p2 is listed for the request already sent to them, p3 as the one
        // being asked now.
        QCOMPARE(offers, (std::vector<seats::AfterOffer>{{"p2", "P2", true, false}, {"p3", "P3", false, true}}));
        // The input still points at s, so the change counts without building it again. A game that
        // did not begin open offers nobody afterwards.
        s.began_open = false;
        QVERIFY(seats::befriend_offers(in).empty());
    }

    // One cycle runs from 0 to 1: the pulse is 0 at the start, 1 in the middle and practically 0
    // at the end, so starting over does not make the glow jump.
    void pulse_swells_and_fades() {
        QCOMPARE(seats::pulse(0.f), 0.f);
        QVERIFY(qAbs(seats::pulse(0.5f) - 1.f) < 1e-6);
        QVERIFY(seats::pulse(1.f) < 1e-6);
    }

    // ---- on the screen

    void one_friend_request_for_the_whole_screen() {
        Fixture f;
        f.server.answer("POST", "/games/state", ok(state(4)));
        // "friends" false means the request is still pending, so the player belongs among the sent
        // requests and not among the friends.
        const Json pending = {{"request", {{"id", "r-1"}, {"player", {{"id", "p-bob"}, {"name", "Bob"}}}}},
                              {"friends", false}};
        f.server.answer("POST", "/friend-requests", ok(pending, 200));
        auto screen = f.open();
        QTRY_VERIFY(gs::GameScreenProbe::position_shown(*screen));
        QSignalSpy befriended(screen.get(), &gs::GameScreen::befriended);
        screen->seat_pressed("p-bob");
        QCOMPARE(screen->open_player(), std::optional<std::string>("p-bob"));
        // The first call takes the only place. The next two, for another player and for the same
        // one again, are ignored until the answer is in, so the server sees a single request, for
        // p-bob. The call also closes the opened seat.
        screen->befriend("p-bob");
        screen->befriend("p-cid");
        screen->befriend("p-bob");
        QVERIFY(!screen->open_player());
        QVERIFY(screen->befriending());
        QTRY_COMPARE(befriended.size(), 1);
        QCOMPARE(f.asked("/friend-requests"), 1);
        QCOMPARE(f.to("/friend-requests").front().body, QByteArray(R"({"player_id":"p-bob"})"));
        const auto circle = befriended.front().front().value<gs::Befriended>().circle;
        QCOMPARE(circle.requests.sent.size(), std::size_t(1));
        QCOMPARE(circle.requests.sent.front().player.id, std::string("p-bob"));
        // The circle sent out with the signal and the one the screen keeps must be equal, or the
        // screen and its listeners would show different relations.
        QCOMPARE(screen->circle(), circle);
        QVERIFY(!screen->befriending());
    }

    void now_friends_moves_the_player_and_drops_their_request() {
        Fixture f;
        f.server.answer("POST", "/games/state", ok(state(4)));
        // "friends" true means both sides have now asked. The answer repeats id r-9 of the request
        // already received from p-cid.
        const Json now = {{"request", {{"id", "r-9"}, {"player", {{"id", "p-cid"}, {"name", "Cid"}}}}}, {"friends", true}};
        f.server.answer("POST", "/friend-requests", ok(now));
        auto screen = f.open();
        morvane::friends::Circle circle;
        types::FriendRequest theirs;
        theirs.id = "r-9";
        theirs.player = pal("p-cid");
        circle.requests.received.push_back(theirs);
        // The circle has to be in place before the request goes out, since the answer is merged
        // into it: p-cid's request leaves the received list and p-cid joins the friends.
        screen->set_circle(circle);
        QSignalSpy befriended(screen.get(), &gs::GameScreen::befriended);
        screen->befriend("p-cid");
        QTRY_COMPARE(befriended.size(), 1);
        const auto got = befriended.front().front().value<gs::Befriended>().circle;
        QVERIFY(got.requests.received.empty());
        QCOMPARE(got.friends.size(), std::size_t(1));
        QCOMPARE(got.friends.front().id, std::string("p-cid"));
    }

    void a_failed_request_is_told_and_can_be_tried_again() {
        Fixture f;
        f.server.answer("POST", "/games/state", ok(state(4)));
        // Refused once only. The second try needs no particular answer, because the test just
        // counts that it was sent.
        f.server.answer_once("POST", "/friend-requests", refused("blocked", "No"));
        auto screen = f.open();
        screen->window_sized(800, 600);
        QTRY_VERIFY(gs::GameScreenProbe::position_shown(*screen));
        QSignalSpy told(screen.get(), &gs::GameScreen::error_notice);
        QSignalSpy befriended(screen.get(), &gs::GameScreen::befriended);
        screen->befriend("p-bob");
        QTRY_COMPARE(told.size(), 1);
        // The failure has to free the place again; if it did not, the second befriend call would
        // be ignored as a repeat and the count would stay at 1.
        QVERIFY(!screen->befriending());
        QCOMPARE(befriended.size(), 0);
        screen->befriend("p-bob");
        QTRY_COMPARE(f.asked("/friend-requests"), 2);
    }

    void a_late_answer_for_a_closed_screen_changes_nothing() {
        Fixture f;
        f.server.answer("POST", "/games/state", ok(state(4)));
        f.server.answer("POST", "/friend-requests", ok(Json{{"request", {{"id", "r"}, {"player", {{"id", "p-bob"}}}}}, {"friends", false}}, 150));
        auto screen = f.open();
        screen->befriend("p-bob");
        // The friend request must have reached the server before the screen goes, otherwise no
        // answer would be on its way and the test would prove nothing.
        QVERIFY(f.server.wait_for_requests(3));
        screen.reset();
        // The wait keeps the event loop running, so the answer really is delivered after its
        // screen has been destroyed.
        QTest::qWait(300);  // nothing to crash into
    }

    // Blocking from a seat always asks first; only OK emits, and nothing once the
    // screen is gone.
    void block_from_the_menu_asks_first() {
        Fixture f;
        f.server.answer("POST", "/games/state", ok(state(4)));
        auto screen = f.open();
        QTRY_VERIFY(gs::GameScreenProbe::position_shown(*screen));
        QSignalSpy blocked(screen.get(), &gs::GameScreen::block_player);
        // Picking the row only opens a question in the screen's block layer; the signal waits for
        // ok(). Cancelling empties the layer, so the next pick below starts with a new question.
        screen->seat_menu("p-bob", int(Does::Block));
        auto* question = screen->block_layer()->current();
        QVERIFY(question);
        QCOMPARE(question->title(), QString("Block Bob?"));
        QCOMPARE(question->confirm_label(), QString("Block"));
        question->cancel();
        turn();
        QCOMPARE(blocked.size(), 0);
        QVERIFY(!screen->block_layer()->current());

        screen->seat_menu("p-bob", int(Does::Block));
        screen->block_layer()->current()->ok();
        QTRY_COMPARE(blocked.size(), 1);
        QCOMPARE(blocked.front().front().value<morvane::blocking::BlockPlayer>().player, std::string("p-bob"));

        // A blocked player's menu has no Block row at all.
        morvane::friends::Circle circle;
        circle.blocked.push_back({"p-cid", "Cid", {}});
        screen->set_circle(circle);
        // The action is called directly although the card would not show it. The screen has to
        // check it against the circle itself and open no question.
        screen->seat_menu("p-cid", int(Does::Block));
        QVERIFY(!screen->block_layer()->current());
    }

    void a_question_outliving_its_screen_emits_nothing() {
        Fixture f;
        f.server.answer("POST", "/games/state", ok(state(4)));
        auto screen = f.open();
        QTRY_VERIFY(gs::GameScreenProbe::position_shown(*screen));
        morvane::blocking::Layer elsewhere;
        bool ran = false;
        // The screen's own action, moved to a layer that outlives the screen.
        screen->seat_menu("p-bob", int(Does::Block));
        auto* question = screen->block_layer()->current();
        // Without a parent the question is no longer deleted along with the screen's objects. That
        // leaves ok() to be called below on a live question whose screen is gone.
        question->setParent(nullptr);
        elsewhere.open(question);
        // This shows that the question did run through to its end after ok(), and was not just
        // silently gone with the screen.
        QObject::connect(question, &morvane::blocking::Confirm::closed, [&ran] { ran = true; });
        QSignalSpy blocked(screen.get(), &gs::GameScreen::block_player);
        screen.reset();
        question->ok();
        QVERIFY(ran);
        turn();
    }

    void cards_reach_the_model() {
        Fixture f;
        f.server.answer("POST", "/games/state", ok(state(4)));
        auto screen = f.open();
        screen->window_sized(900, 700);
        // The cards are filled in only once the state has arrived, so the row count is waited for
        // before any item is read.
        QTRY_COMPARE(screen->seat_cards()->rowCount(), 3);
        const auto& items = screen->seat_cards()->items();
        QCOMPARE(items[0].key, QString("p-ann"));
        QCOMPARE(items[0].values.value("ownTurn").toBool(), true);
        // The model holds words ready to show, "Online", where the cards themselves hold the key
        // "game.online".
        QCOMPARE(items[1].values.value("presence").toString(), QString("Online"));
        // Nothing is known of a relation to this player, so the menu has the stranger's four rows.
        QCOMPARE(items[1].values.value("menu").toList().size(), 4);
    }

    // Only an AI character's card offers "Who is this?"; its dialog's words come along.
    void an_ai_character_offers_who_it_is() {
        Fixture f;
        auto seated = players();
        seated[1]["computer"] = {{"ai_opponent", true}, {"character", "bramble"}};
        // This seat is played by a computer as well, but it has a strength and no character, so it
        // must not offer the question.
        seated[2]["computer"] = {{"strength", "steady"}};
        f.server.answer("POST", "/games/state", ok(state(4, "p-ann", {{"players", seated}})));
        auto screen = f.open();
        screen->window_sized(900, 700);
        QTRY_COMPARE(screen->seat_cards()->rowCount(), 3);
        const auto& items = screen->seat_cards()->items();
        QVERIFY(!items[0].values.value("aiCharacter").toBool());
        QVERIFY(items[1].values.value("aiCharacter").toBool());
        QVERIFY(!items[2].values.value("aiCharacter").toBool());
        const auto words = screen->seat_words();
        QCOMPARE(words.value("who").toString(), QString("Who is this?"));
        // The dialog's words list all three characters, though only one of them is seated here.
        QCOMPARE(words.value("characters").toMap().value("characters").toList().size(), 3);
    }
};

// As the class is defined in this .cpp, its .moc file is included last, when the class is
// complete.
QTEST_MAIN(SeatsTest)
#include "tst_game_screen_seats.moc"
