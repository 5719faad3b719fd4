// The finished trick: when a taken trick stays on the table, putting it away, the
// run-long memory of tricks put away per game, the buttons and the headline.

#include <QTest>

#include "cards/finished.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane-kit/text/text.h"

using cards::Card;
using cards::Suit;
using namespace cards::finished;
namespace settings = morvane_kit::settings;

namespace {

// A game's last-trick record.
struct LastTrick {
    std::size_t winner = 0;
    std::vector<std::pair<Card, std::size_t>> laid;
    bool operator==(const LastTrick&) const = default;
};

// Found by argument-dependent lookup when a LastTrick is hashed, as its namespace is this one. The
// winner goes in first, then each card with its seat, so two tricks with the same cards but
// another winner or other seats feed different bytes to the hasher.
void hash_into(Hasher& h, const LastTrick& t) {
    hash_into(h, t.winner);
    // The number of cards goes in before the cards, so an empty trick still writes a count and the
    // end of the list is part of the hash.
    h.write_u64(t.laid.size());
    for (const auto& [card, seat] : t.laid) {
        hash_into(h, card);
        hash_into(h, seat);
    }
}

// The three settings share one key and differ in the game they belong to. With nothing stored the
// first choice of the list applies, so CLEARS_FIRST makes a trick clear and STAYS_FIRST makes it
// stay.
inline constexpr settings::Choices SUECA_FINISHED{"finished_trick", "settings.finished_trick", CLEARS_FIRST, "sueca"};
inline constexpr settings::Choices KING_FINISHED{"finished_trick", "settings.finished_trick", CLEARS_FIRST, "king"};
inline constexpr settings::Choices AUGURIN_FINISHED{"finished_trick", "settings.finished_trick", STAYS_FIRST,
                                                    "augurin"};

// The two tricks use the same ranks, ace and five, and differ in winner, suit and seats.
const LastTrick first{2, {{{Suit::Hearts, 1}, 2}, {{Suit::Hearts, 5}, 3}}};
const LastTrick second{3, {{{Suit::Clubs, 1}, 3}, {{Suit::Clubs, 5}, 0}}};

// Each test builds its own desk, because the memory of tricks put away lives in the globals of
// desk.context. Two tests expect to find no PutAway there at all, which would fail if a desk were
// shared.
struct Fixture {
    kit_fixture::Desk desk;
    Fixture() { desk.edit().set_player("p"); }
    // Stores the choice under games, the game key, finished_trick. The game must equal the one in
    // the Choices passed to see, or the stored value is not the one that is read.
    void stays(std::string_view game) {
        desk.edit().record({"games", game, "finished_trick"}, settings::Json("stays"));
    }
};

}  // namespace

class TestFinished : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test and each data row. The headline test changes the
    // language, so resetting it here keeps the English texts right whatever the order of the
    // tests.
    void init() { morvane_kit::text::set_language("en"); }

    void the_hash_is_stable_and_tells_tricks_apart() {
        // A copy has the same contents at another address, so the hash may depend on the contents
        // alone.
        QCOMPARE(trick_hash(first), trick_hash(LastTrick(first)));
        QVERIFY(trick_hash(first) != trick_hash(second));
        // Bytes count wherever the words of the hash break.
        Hasher seven, eight;
        seven.write("abcdefg", 7);
        eight.write("abcdefgh", 8);
        QVERIFY(seven.finish() != eight.finish());
        Hasher a, b;
        // Both hashers receive the letters a, b, c in the same order, split as "ab" + "c" and as
        // "a" + "bc". They differ only if each string also marks where it ends.
        hash_into(a, std::string("ab"));
        hash_into(a, std::string("c"));
        hash_into(b, std::string("a"));
        hash_into(b, std::string("bc"));
        QVERIFY(a.finish() != b.finish());
    }

    void a_trick_clears_at_once_by_default() {
        Fixture f;
        Finished table;
        table = table.see("sueca", std::optional(first), SUECA_FINISHED, f.desk.context);
        QVERIFY(!table.held);
        // The trick is remembered although it is not held. That is how a later look at the same
        // position knows it has already been dealt with.
        QCOMPARE(table.last, std::optional(trick_hash(first)));
        QVERIFY(!table.put_away(f.desk.context));
        // Putting away nothing must not create the memory either, so find still returns a null
        // pointer.
        QCOMPARE(f.desk.context.globals().find<PutAway>(), nullptr);
    }

    void a_trick_stays_until_put_away() {
        Fixture f;
        f.stays("sueca");
        Finished table;
        // see returns the next state and leaves its own object alone, so the result has to be
        // assigned back. put_away, in contrast, changes the table in place.
        table = table.see("sueca", std::optional(first), SUECA_FINISHED, f.desk.context);
        QVERIFY(table.held);
        QVERIFY(table.put_away(f.desk.context));
        QVERIFY(!table.held);
        // The return value tells whether something was put away, so a second call on the same
        // trick gives false.
        QVERIFY(!table.put_away(f.desk.context));
        // The same position again keeps it put away; the next trick stays again.
        table = table.see("sueca", std::optional(first), SUECA_FINISHED, f.desk.context);
        QVERIFY(!table.held);
        table = table.see("sueca", std::optional(second), SUECA_FINISHED, f.desk.context);
        QVERIFY(table.held);
    }

    // A table opened again in the same run finds the trick in the memory.
    void reopening_a_game() {
        Fixture f;
        f.stays("king");
        // Starts from an empty Finished, as a newly opened table does. Its own last trick cannot
        // help the second time; only the hash in the globals can.
        Finished one = Finished{}.see("king", std::optional(first), KING_FINISHED, f.desk.context);
        QVERIFY(one.put_away(f.desk.context));
        QCOMPARE(f.desk.context.globals().get<PutAway>().tricks.at("king"), trick_hash(first));
        Finished again = Finished{}.see("king", std::optional(first), KING_FINISHED, f.desk.context);
        QVERIFY(!again.held);
        // Another game's memory is its own.
        f.stays("sueca");
        // The trick is the very one put away for king, so its hash is equal and only the game key
        // keeps the two apart.
        Finished other = Finished{}.see("sueca", std::optional(first), SUECA_FINISHED, f.desk.context);
        QVERIFY(other.held);
    }

    // Augurin keeps tricks unless the player chose otherwise.
    void a_game_that_keeps_tricks_first() {
        Fixture f;
        QVERIFY(Finished{}.see("augurin", std::optional(first), AUGURIN_FINISHED, f.desk.context).held);
    }

    void no_last_trick() {
        Fixture f;
        f.stays("sueca");
        Finished table = Finished{}.see("sueca", std::optional<LastTrick>{}, SUECA_FINISHED, f.desk.context);
        QVERIFY(!table.held);
        // The game is recorded even without a trick, while nothing is held although the setting
        // says that tricks stay.
        QCOMPARE(table.game, std::string("sueca"));
        QVERIFY(!table.put_away(f.desk.context));
        QCOMPARE(f.desk.context.globals().find<PutAway>(), nullptr);
    }

    // Showing the same trick changes nothing, whatever the setting now says.
    void the_setting_acts_on_the_next_trick() {
        const Finished held = Finished{}.next("sueca", 7, true, std::nullopt);
        QVERIFY(held.held);
        QCOMPARE(held.next("sueca", 7, false, std::nullopt), held);
        const Finished cleared = Finished{}.next("sueca", 7, false, std::nullopt);
        QCOMPARE(cleared.next("sueca", 7, true, std::nullopt), cleared);
        // The same hash under another game key is a new trick.
        QVERIFY(cleared.next("king", 7, true, std::nullopt).held);
        // The last argument is the hash already put away for the game. Equal to the trick's own 7,
        // it keeps the trick off the table; 8 belongs to some other trick, so this one stays.
        QVERIFY(!Finished{}.next("sueca", 7, true, 7).held);
        QVERIFY(Finished{}.next("sueca", 7, true, 8).held);
    }

    void the_buttons() {
        const auto next = action();
        QCOMPARE(next.label, "Next trick");
        QCOMPARE(QString::fromUtf8(next.name.data()), "next_trick");
        // The table waits for it: the emphasised button, not an ordinary one.
        QCOMPARE(next.weight, morvane_kit::protocol::Weight::Main);
        QCOMPARE(next_hand().label, "Next hand");
        // Both buttons send the same action name and differ only in their label.
        QCOMPARE(QString::fromUtf8(next_hand().name.data()), "next_trick");
        QCOMPARE(next_hand().weight, morvane_kit::protocol::Weight::Main);
    }

    void the_headline_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("waiting");
        QTest::addColumn<bool>("mine");
        QTest::addColumn<QString>("headline");
        const QString dot = QString::fromUtf8(" \u00B7 ");
        QTest::newRow("alone") << "en" << "Wren" << 0 << false << "Wren takes the trick";
        // The viewer's turn takes precedence over the count: three cards are waiting, yet the
        // headline does not mention them.
        QTest::newRow("your turn") << "en" << "Wren" << 3 << true << "Wren takes the trick" + dot + "your turn";
        QTest::newRow("one waiting") << "en" << "Wren" << 1 << false
                                     << "Wren takes the trick" + dot + "1 card played on the next trick";
        QTest::newRow("two waiting") << "en" << "Wren" << 2 << false
                                     << "Wren takes the trick" + dot + "2 cards played on the next trick";
        // A name that looks like a placeholder must come out unchanged, so the inserted text may
        // not be expanded a second time.
        QTest::newRow("a name with a placeholder") << "en" << "%{name}" << 0 << false << "%{name} takes the trick";
        QTest::newRow("swedish") << "sv" << "Sorrel" << 2 << false
                                 << "Sorrel tar sticket" + dot + "2 kort spelade i nästa stick";
    }
    void the_headline() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(int, waiting);
        QFETCH(bool, mine);
        QFETCH(QString, headline);
        morvane_kit::text::set_language(language.toStdString());
        // The qualified name is needed because the fetched column declares a local variable called
        // headline, which hides the function.
        QCOMPARE(cards::finished::headline(name, static_cast<std::size_t>(waiting), mine), headline);
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// below it.
QTEST_MAIN(TestFinished)
#include "tst_finished.moc"
