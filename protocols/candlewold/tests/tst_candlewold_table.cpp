// The table as the game screen drives it: positions and replay steps, the one move
// that may leave per position, actions, headlines, tags, standings, details, width,
// and the texts of what the last move settled.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"
#include "protocols/candlewold/src/lib/protocol.h"
#include "protocols/candlewold/src/lib/texts.h"

using namespace candlewold;
using namespace candlewold::view;
using morvane_kit::protocol::Played;

namespace {

// The spy keeps each emission as a list of arguments, and the first one is the Played. Dumping its
// value to JSON text lets a test compare the number, order and exact content of the moves that
// left.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args.at(0).value<Played>().value.dump());
    return out;
}

// Flattens each action to name:label:weight, for instance "ring:Ring the bell:1", so that a whole
// list compares in one step and a failure prints readably. The name is a string_view, so its size
// is passed along instead of relying on a closing zero.
QStringList actions_of(const std::vector<morvane_kit::protocol::Action>& actions) {
    QStringList out;
    for (const auto& a : actions)
        out << QString::fromUtf8(a.name.data(), qsizetype(a.name.size())) + ":" + a.label + ":" +
                   QString::number(int(a.weight));
    return out;
}

// Keeps the state of the named fixture and replaces its list of moves, so a test can pair a
// position with moves the fixture doesn't offer.
morvane_kit::protocol::Position with_moves(const char* fixture, const char* moves) {
    auto position = fixture::position(fixture);
    const auto list = Json::parse(moves);
    position.moves.assign(list.begin(), list.end());
    return position;
}

}  // namespace

// Each private slot is a test with a table of its own. A slot ending in _data fills the rows for
// the slot of the same name, which then runs once per row and reads its columns with QFETCH;
// column names and types must match there.
class TestTable : public QObject {
    Q_OBJECT
private slots:
    // The language is global to the process. details() switches it to French, and the English
    // texts expected elsewhere would fail if that stayed.
    void cleanup() { morvane_kit::text::set_language("en"); }

    // A table must answer all its questions before show() has been called: the headline falls back
    // to the game's title, the lists are empty, and the optional values hold nothing.
    void before_the_first_position() {
        fixture::Table t;
        QCOMPARE(t->headline(), QString("Candlewold"));
        QVERIFY(t->actions().empty());
        QVERIFY(t->tags().empty());
        QVERIFY(!t->standings());
        QVERIFY(!t->wide());
        QCOMPARE(t->caption(), QString());
    }

    void actions_data() {
        QTest::addColumn<QByteArray>("moves");
        QTest::addColumn<QStringList>("expected");
        // The last number is the weight of the action. Ringing has weight 1 next to adding, which
        // has 0, and resigning has 2.
        QTest::newRow("add and ring") << QByteArray(R"([{"type":"add"},{"type":"ring"},{"type":"resign"}])")
                                      << QStringList{"add:Add a good:0", "ring:Ring the bell:1", "resign:Resign:2"};
        // With no add on offer, ringing is the one way forward and takes weight 0 instead of 1.
        QTest::newRow("ring alone moves on") << QByteArray(R"([{"type":"ring"}])") << QStringList{"ring:Ring the bell:0"};
        // Four moves go in and two actions come out: bids of 0 and 16 fall outside the 1 to 15
        // that get a button.
        QTest::newRow("bids and pass") << QByteArray(R"([{"type":"bid","weight":3},{"type":"bid","weight":0},
            {"type":"bid","weight":16},{"type":"pass"}])")
                                       << QStringList{"bid-3:Bid 3:1", "pass:Pass:1"};
    }
    void actions() {
        QFETCH(QByteArray, moves);
        QFETCH(QStringList, expected);
        fixture::Table t;
        t.shown(with_moves("auction", moves.constData()));
        QCOMPARE(actions_of(t->actions()), expected);
    }

    void bids_up_to_fifteen_are_buttons() {
        std::string moves = "[";
        // Builds [{"type":"bid","weight":1}, ...] up to weight 20, with a comma before each entry
        // but the first.
        for (int w = 1; w <= 20; ++w) moves += (w > 1 ? "," : "") + std::string(R"({"type":"bid","weight":)") + std::to_string(w) + "}";
        moves += "]";
        fixture::Table t;
        t.shown(with_moves("auction", moves.c_str()));
        // The limit applies to the buttons and not to the moves: all 20 bids stay legal, while the
        // actions stop at bid-15. No pass is listed here, so the last action is a bid.
        QCOMPARE(t->legal().size(), std::size_t{20});
        QCOMPARE(t->actions().size(), std::size_t{15});
        QCOMPARE(t->actions().back().name, std::string_view("bid-15"));
    }

    void one_move_leaves_per_position() {
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t.shown("auction");
        // None of these names may send anything: a well-formed bid that the position doesn't
        // offer, a missing number, a non-number, a number too big for 32 bits (4294967296 is 2^32,
        // which would wrap to 0), an unknown word, and a move that belongs to another phase.
        // Refused names must not use up the position's one move either, as the bid below still
        // leaves.
        for (const char* name : {"bid-7", "bid-", "bid-x", "bid-4294967296", "jump", "add"}) t->act(name);
        QVERIFY(spy.isEmpty());
        t->act("bid-+3");
        t->act("bid-3");
        t->act("pass");
        // Three calls but one move: a bid of 3 has left, and whatever came after it was dropped.
        // The actions are then empty, so the player can't answer the same position twice.
        QCOMPARE(sent(spy), QStringList{R"({"type":"bid","weight":3})"});
        QVERIFY(t->actions().empty());
    }

    void nothing_leaves_while_replaying() {
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t.shown("turn");
        // Step 2 is ann ringing the bell. While a step is shown, act() sends nothing and no
        // actions are offered, yet legal() still lists the three moves of the live position.
        QVERIFY(t->replay(fixture::steps()[2]));
        t->act("ring");
        QVERIFY(spy.isEmpty());
        QVERIFY(t->actions().empty());
        QCOMPARE(t->legal().size(), std::size_t{3});
        // The moves menu's choice leaves as it is.
        t->play_choice({"", std::nullopt, Json::parse(R"({"type":"jump"})")});
        // play_choice() doesn't compare the value with the legal moves: "jump" goes out unchanged,
        // even during a replay.
        QCOMPARE(sent(spy), QStringList{R"({"type":"jump"})"});
    }

    void an_unreadable_state_keeps_the_board() {
        fixture::Table t;
        t.shown("turn");
        // show() reports the failure in its result, and the message names the field that didn't
        // read, here the bag. The state shown before stays in place.
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        QVERIFY(shown.error().contains("bag"));
        QVERIFY(!t->view()->auction);  // still the "turn" state
        // The actions are bids although the state kept has no auction. State and moves are
        // therefore held apart, and a refused state doesn't leave the list of moves empty.
        QCOMPARE(actions_of(t->actions()), (QStringList{"bid-3:Bid 3:1", "pass:Pass:1"}));
    }

    void headlines_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("me");
        QTest::addColumn<QString>("expected");
        // The same auction is read by three viewers. ann, who is to bid, is told the weight to
        // beat; bob, who sells, and p-zed, who has no seat, both read who is to bid.
        QTest::newRow("bid over") << "auction" << "p-ann" << "bob is selling: bid heavier than 2 or pass";
        QTest::newRow("their bid") << "auction" << "p-bob" << "bob is selling: ann to bid";
        QTest::newRow("a watcher") << "auction" << "p-zed" << "bob is selling: ann to bid";
        QTest::newRow("add or ring") << "turn" << "p-ann" << "Your turn: add a good or ring the bell";
        QTest::newRow("must ring") << "must_ring" << "p-ann" << "The bag is empty: ring the bell";
        // Here adding is allowed but ringing isn't yet, so the headline says how many goods the
        // bell needs. With one it must use the singular, "1 good".
        QTest::newRow("add only, one") << "add_only" << "p-ann" << "Your turn: add a good (the bell needs 1 good)";
        QTest::newRow("their turn") << "their_turn" << "p-ann" << "bob to add a good or ring the bell";
        QTest::newRow("over") << "over" << "p-ann" << "bob wins with 14";
    }
    void headlines() {
        QFETCH(QString, fixture);
        QFETCH(QString, me);
        QFETCH(QString, expected);
        fixture::Table t;
        t.shown(fixture, me.toStdString());
        QCOMPARE(t->headline(), expected);
    }

    // Covers two wordings the fixtures don't reach by themselves. With the bids emptied there is
    // no weight to beat, so "heavier than 2" becomes "a weight"; with no winning seats the
    // finished game gets a general line instead of a name. The second position is shown on the
    // same table and must replace the first entirely.
    void a_first_bid_and_no_winners() {
        fixture::Table t;
        auto position = fixture::position("auction");
        position.state["auction"]["bids"] = Json::array();
        t.shown(std::move(position));
        QCOMPARE(t->headline(), QString("bob is selling: bid a weight or pass"));
        auto over = fixture::position("over");
        over.state["winner_seats"] = Json::array();
        t.shown(std::move(over));
        QCOMPARE(t->headline(), QString("The fair is over"));
    }

    void tags_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("candle");
        QTest::addColumn<int>("tone");
        // The candle tag changes tone between 4 and 3 notches left, from 0 to 3. Once the game is
        // over, 3 left no longer matters and the tone is back to 0.
        QTest::newRow("four left") << "auction" << 4 << 0;
        QTest::newRow("three left") << "auction" << 3 << 3;
        QTest::newRow("three, over") << "over" << 3 << 0;
    }
    void tags() {
        QFETCH(QString, fixture);
        QFETCH(int, candle);
        QFETCH(int, tone);
        fixture::Table t;
        auto position = fixture::position(fixture);
        position.state["candle"] = candle;
        t.shown(std::move(position));
        const auto tags = t->tags();
        // The tags come in a fixed order: evening, candle, bag. The tests read them by index, so a
        // new tag in between would shift them.
        QCOMPARE(tags.size(), std::size_t{3});
        QCOMPARE(tags[1].text, QString("Candle %1 of 8").arg(candle));
        QCOMPARE(int(tags[1].tone), tone);
        QVERIFY(tags[0].text.startsWith("Evening "));
        QVERIFY(tags[2].text.startsWith("Bag "));
    }

    void standings_split_evenings_from_the_final() {
        fixture::Table t;
        t.shown("five");
        const auto s = t->standings();
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments. These totals are not sums of the rows below: seat 0 has 5 + 0 + 3 + 5 = 13 in
        // the rows and 20 as its total, so the two are checked apart.
        QCOMPARE(s->totals, (std::vector<std::int64_t>{20, 14, -1, 8, 1}));
        QCOMPARE(s->rounds.size(), std::size_t{4});
        QCOMPARE(s->rounds[0].label, QString("Evening 1"));
        QCOMPARE(s->rounds[0].values, (std::vector<std::int64_t>{5, 0, 0, 0, 0}));
        // Round brackets make five zeros; braces would make a list of the two values 5 and 0.
        QCOMPARE(s->rounds[1].values, (std::vector<std::int64_t>(5, 0)));  // red-cloth counts in the final
        QCOMPARE(s->rounds[2].values, (std::vector<std::int64_t>{3, 6, -2, 4, 0}));
        QCOMPARE(s->rounds[3].label, QString("Final scoring"));
        QCOMPARE(s->rounds[3].values, (std::vector<std::int64_t>{5, 2, 0, 0, 0}));
        // The sources that belong to the final scoring are matched by their whole name and by
        // case: "cloth" counts, "clothes" and "Weights" don't.
        QVERIFY(final_source("weights") && final_source("cloth") && final_source("red-cloth"));
        QVERIFY(!final_source("spices") && !final_source("clothes") && !final_source("Weights"));
    }

    void details() {
        fixture::Table t;
        t.shown("five");
        QCOMPARE(*t->player_detail(0), QString("20 points"));
        // Seat 4 has resigned, and that text takes the place of its points. Seat 5 is past the
        // last of the five and gives no detail.
        QCOMPARE(*t->player_detail(4), QString("Resigned"));
        QVERIFY(!t->player_detail(5));
        // French uses the singular for 0 as well as for 1, so "0 point" is right where English has
        // "0 points". Seat 4 is put back in the game below, since otherwise "Resigned" would hide
        // its score.
        morvane_kit::text::set_language("fr");
        auto position = fixture::position("five");
        position.state["scores"][4] = 0;
        position.state["out"][4] = false;
        position.state["scores"][2] = 1;
        t.shown(std::move(position));
        QCOMPARE(*t->player_detail(4), QString("0 point"));
        QCOMPARE(*t->player_detail(2), QString("1 point"));
        QVERIFY(t->player_mark(3));
    }

    void width_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("wide");
        // Both sizes hit a limit of the unit tested in the_unit(), 28 and 56. The expected widths
        // fit 19.6 units plus 22: 19.6 * 28 + 22 = 570.8 and 19.6 * 56 + 22 = 1119.6.
        QTest::newRow("small") << 300.f << 200.f << 570.8f;
        QTest::newRow("large") << 2000.f << 2000.f << 1119.6f;
    }
    void width() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, wide);
        fixture::Table t;
        t.shown("turn");
        t->fit(width, height);
        QCOMPARE(*t->wide(), wide);
    }

    void the_unit() {
        // By the figures of width_data(), a width of 1088 gives (1088 - 22) / 19.6, about 54.4,
        // and the unit comes out as the whole number 54. Small and large spaces stop at 28 and 56,
        // and a height that is not a number leaves the width to decide.
        QCOMPARE(unit_for({1088, 686}, 4), 54.f);
        QCOMPARE(unit_for({100, 100}, 2), 28.f);
        QCOMPARE(unit_for({5000, 5000}, 2), 56.f);
        QCOMPARE(unit_for({1088, std::numeric_limits<float>::quiet_NaN()}, 3), 54.f);
    }

    void captions_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("caption");
        QTest::newRow("no move") << 0 << "";
        QTest::newRow("add") << 1 << "ann added a lantern";
        QTest::newRow("ring") << 2 << "ann rang the bell";
        // A caption starts with the move itself and then adds what it settled, joined by middle
        // dots. Here the bid closed the auction, so the sale follows.
        QTest::newRow("bid with a sale") << 3 << "bob bid 9 \u00b7 bob bought 3 goods from ann for 9";
        // The longest chain, in the order it must read: the pass, the lot nobody wanted, the goods
        // left unsold, and the end of the evening.
        QTest::newRow("pass, unsold, ended")
            << 4 << "cid passed \u00b7 Nobody bid for ann's lot: the candle burns a notch \u00b7 2 goods went unsold "
                    "\u00b7 The evening is over";
        // This step's mover matches no player, so the caption falls back to "A player" instead of
        // failing or showing an id.
        QTest::newRow("an unknown mover") << 5 << "A player resigned";
    }
    void captions() {
        QFETCH(int, step);
        QFETCH(QString, caption);
        fixture::Table t;
        t.shown("turn");
        QVERIFY(t->replay(fixture::steps()[std::size_t(step)]));
        QCOMPARE(t->caption(), caption);
        // The live position would address the viewer with "Your turn", which would mislead during
        // a replay, so the headline must not start that way. Replaying nullopt returns to the live
        // position and clears the caption.
        QVERIFY(!t->headline().startsWith("Your"));
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->caption(), QString());
    }

    void a_bad_step_keeps_the_one_shown() {
        fixture::Table t;
        t.shown("turn");
        QVERIFY(t->replay(fixture::steps()[2]));
        auto bad = fixture::steps()[3];
        // An empty object lacks the fields a state needs, so replay() returns false. The step
        // already on the board must survive that, which the caption of step 2 shows.
        bad.state = Json::object();
        QVERIFY(!t->replay(bad));
        QCOMPARE(t->caption(), QString("ann rang the bell"));
    }

    void last_lines() {
        const std::vector<std::string> names{"ann", "bob", "cid"};
        Last sale;
        sale.auctioneer = 0;
        sale.winner = 1;
        sale.lot = std::vector<std::string>{"pepper"};
        sale.price = 6;
        QCOMPARE(*last_line(sale, names), QString("bob bought 1 good from ann for 6"));
        // A sale may arrive without its price and its lot. The line is still written, with both
        // counted as 0.
        sale.price.reset();
        sale.lot.reset();
        QCOMPARE(*last_line(sale, names), QString("bob bought 0 goods from ann for 0"));
        Last nothing;
        // A winner alone, with no auctioneer, is not enough for a sale, so there is no line.
        nothing.winner = 2;
        QVERIFY(!last_line(nothing, names));
        // Index 3 is one past the last of three names and gives the general name instead of
        // reading beyond the list. In the same spirit, a good without a text shows its key.
        QCOMPARE(name(names, 3), QString("A player"));
        QCOMPARE(good_name("gold"), QString("candlewold.good.gold"));
    }

    void texts() {
        // The count is fixed on purpose: adding or removing a text means changing this number too.
        QCOMPARE(text_keys().size(), std::size_t{60});
        // A regional tag such as pt-BR uses the wording of its base language, and a language the
        // table lacks, such as German, gets English.
        QCOMPARE(QString::fromStdString(text("candlewold.selling", "pt-BR")), QString("a vender"));
        QCOMPARE(QString::fromStdString(text("candlewold.selling", "de")), QString("selling"));
        QCOMPARE(QString::fromStdString(text("candlewold.discarded.one", "sv")), QString("%{count} vara blev osåld"));
        // Matches placeholders such as %{count}. The loop below collects them for each key and
        // wants the same set in every language as in English; sets are compared, so a translation
        // may reorder or repeat them. One that is missing or misspelt would lose its value on
        // screen.
        static const QRegularExpression holder("%\\{[a-z]+\\}");
        for (const auto key : text_keys()) {
            QSet<QString> english;
            for (auto m = holder.globalMatch(QString::fromStdString(text(key, "en"))); m.hasNext();) english << m.next().captured();
            for (const char* language : {"sv", "fr", "pt", "it"}) {
                QSet<QString> found;
                for (auto m = holder.globalMatch(QString::fromStdString(text(key, language))); m.hasNext();)
                    found << m.next().captured();
                QVERIFY2(found == english, key.data());
            }
        }
        QCOMPARE(PROTOCOL.name, std::string_view("candlewold"));
        QCOMPARE(PROTOCOL.seats, std::size_t{5});
    }
};

// The class has Q_OBJECT and lives in a .cpp file, so its moc output has to be included below,
// after the class.
QTEST_MAIN(TestTable)
#include "tst_candlewold_table.moc"
