// What the trick tables share around their own rules: the lifted card a click raises,
// lowers or plays, the felt press and the keys that put a held trick away, and the
// hand's model keys.

#include <QTest>

#include "cards/trick_table.h"
#include "morvane-kit/tests/kit_fixture.h"

using cards::Card;
using cards::Suit;
using cards::finished::Finished;
namespace table = cards::table;

namespace {

// The suits' numbers show in the model keys below: this ace is 1-1 and the five of clubs is 3-5.
const Card ace{Suit::Hearts, 1};
const Card five{Suit::Clubs, 5};

// Each test takes a fresh trick, because putting it away clears held in the object passed in.
Finished holding() {
    Finished f;
    f.held = true;
    f.game = "g-1";
    f.last = 7;
    return f;
}

}  // namespace

class TrickTable : public QObject {
    Q_OBJECT
private slots:
    // The click is on the ace in each row; before is the card lifted until then, and after is the
    // lift that the call must leave.
    void a_click_with_the_lifted_card_data() {
        QTest::addColumn<std::optional<Card>>("before");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("plays");
        QTest::addColumn<std::optional<Card>>("after");
        // Typed, because a value streamed into a row must have exactly the type of its column; a
        // bare std::nullopt would not match.
        const std::optional<Card> none;
        QTest::newRow("a single click lifts") << none << true << 1 << false << std::optional(ace);
        QTest::newRow("a second click lowers") << std::optional(ace) << true << 1 << false << none;
        QTest::newRow("another card takes the lift") << std::optional(five) << true << 1 << false << std::optional(ace);
        QTest::newRow("a card that cannot be used lowers") << std::optional(five) << false << 1 << false << none;
        QTest::newRow("a double click on it plays nothing") << std::optional(five) << false << 2 << false << none;
        // The caller sends the move, and its sending clears the lift.
        QTest::newRow("a double click plays") << std::optional(five) << true << 2 << true << std::optional(five);
        // A count above two plays as well, and playing leaves the lift as it was, here empty.
        QTest::newRow("a triple click plays") << none << true << 3 << true << none;
    }
    void a_click_with_the_lifted_card() {
        QFETCH(std::optional<Card>, before);
        QFETCH(bool, usable);
        QFETCH(int, count);
        QFETCH(bool, plays);
        QFETCH(std::optional<Card>, after);
        // The call writes the new lift through its first argument and returns only whether to
        // play, so it gets a copy of the fetched value.
        auto lifted = before;
        QCOMPARE(table::lift(lifted, ace, usable, count), plays);
        QCOMPARE(lifted, after);
    }

    // press_felt returns true when it changed something, be it the trick or the lift, so each step
    // here checks the result together with both states.
    void the_felt_press_puts_the_trick_away_first() {
        kit_fixture::Desk desk;
        auto finished = holding();
        std::optional<Card> lifted = ace;
        // A past step on screen keeps the trick, but the lift still goes.
        QVERIFY(table::press_felt(finished, true, lifted, desk.context));
        QVERIFY(finished.held);
        QVERIFY(!lifted);
        lifted = ace;
        QVERIFY(table::press_felt(finished, false, lifted, desk.context));
        QVERIFY(!finished.held);
        QVERIFY(!lifted);
        // Nothing held and nothing lifted: nothing to redraw.
        QVERIFY(!table::press_felt(finished, false, lifted, desk.context));
    }

    void the_keys_that_put_the_trick_away_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("replaying");
        QTest::addColumn<bool>("used");
        QTest::newRow("space") << "space" << false << true;
        QTest::newRow("enter") << "enter" << false << true;
        QTest::newRow("another letter case") << "Space" << false << false;
        QTest::newRow("escape") << "escape" << false << false;
        // The same key is used with false above, so only the replaying flag can refuse it here.
        QTest::newRow("while a past step is shown") << "enter" << true << false;
    }
    void the_keys_that_put_the_trick_away() {
        QFETCH(QString, key);
        QFETCH(bool, replaying);
        QFETCH(bool, used);
        kit_fixture::Desk desk;
        auto finished = holding();
        QCOMPARE(table::put_away_key(finished, replaying, {key.toStdString()}, desk.context), used);
        // A refused key must leave the trick held, so held is the opposite of used in each row.
        QCOMPARE(finished.held, !used);
        // Once away, the same key is the game screen's again.
        if (used) QVERIFY(!table::put_away_key(finished, replaying, {key.toStdString()}, desk.context));
    }

    // The hand holds the same ace twice on purpose: the second one gets a suffix to its key, since
    // a keyed list cannot tell apart rows that share a key.
    void every_card_of_the_hand_has_a_key_of_its_own() {
        cards::trick::HandLook look;
        for (const auto& card : {ace, five, ace}) {
            cards::trick::HandCard c;
            c.card = card;
            look.cards.push_back(c);
        }
        const auto items = table::keyed(look);
        QCOMPARE(items.size(), std::size_t(3));
        QCOMPARE(items[0].key, QString("1-1"));
        QCOMPARE(items[1].key, QString("3-5"));
        QCOMPARE(items[2].key, QString("1-1#2"));
        QCOMPARE(items[2].values["index"].toInt(), 2);
    }
};

QTEST_MAIN(TrickTable)
#include "tst_trick_table.moc"
