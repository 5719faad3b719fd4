// Hand arrangement: suits grouped with alternating colours or in the fixed order, or
// all cards by rank; highest or lowest first; trumps left, right or mixed in; and the
// player's wishes read from a game's hand settings.

#include <QTest>

#include "cards/hand.h"
#include "morvane-kit/tests/kit_fixture.h"

using cards::Card;
using cards::Suit;
using namespace cards::hand;
namespace settings = morvane_kit::settings;

namespace {

constexpr Suit S = Suit::Spades, H = Suit::Hearts, D = Suit::Diamonds, C = Suit::Clubs;

// "KS 2S AD": rank letters then the suit's initial.
QString text(const std::vector<Card>& hand) {
    QStringList out;
    for (const Card& c : hand) {
        // Rank 1 is the ace by number, although ACE_HIGH sorts it above the king; only the
        // spelling is decided here.
        const QString rank = c.rank == 1    ? "A"
                             : c.rank == 11 ? "J"
                             : c.rank == 12 ? "Q"
                             : c.rank == 13 ? "K"
                                            : QString::number(c.rank);
        // The letter is picked by position, so cards::index must count spades, hearts, diamonds,
        // clubs from 0 to 3.
        out << rank + QString("SHDC")[static_cast<int>(cards::index(c.suit))];
    }
    return out.join(' ');
}

QString text(const std::vector<Suit>& suits) {
    QStringList out;
    for (Suit s : suits) out << QString::fromUtf8(cards::text_name(s).data());
    return out.join(' ');
}

// Reads initials back into suits, using the same order as text. The string may hold only S, H, D
// and C: for another letter indexOf gives -1, which is no valid place in SUITS. An empty string
// gives no suits.
std::vector<Suit> suits(const QString& initials) {
    std::vector<Suit> out;
    for (QChar c : initials) out.push_back(cards::SUITS[static_cast<std::size_t>(QString("SHDC").indexOf(c))]);
    return out;
}

// Listed from lowest to highest: the queen is below the jack, and the seven is second only to the
// ace. The 8, 9 and 10 are absent on purpose of the tests for missing ranks.
constexpr std::uint8_t TEN_RANKS[] = {2, 3, 4, 5, 6, 12, 11, 13, 7, 1};

// The keys and the game here must match the paths the tests record to, such as games, sueca,
// sorting.
inline constexpr settings::Choices SORTING{"sorting", "settings.sorting", SORTING_SUITS_FIRST, "sueca"};
inline constexpr settings::Choices HAND_ORDERING{"hand_order", "settings.hand_order", HAND_ORDER, "sueca"};
inline constexpr settings::Choices TRUMPS_PLACE{"trumps", "settings.trumps", TRUMPS, "sueca"};
inline constexpr Hand WITH_TRUMPS{&SORTING, &HAND_ORDERING, ACE_HIGH, &TRUMPS_PLACE};
// A null trumps setting means the game does not ask where trumps go. A stored place is then
// ignored and trumps are mixed in with the other suits.
inline constexpr Hand WITHOUT_TRUMPS{&SORTING, &HAND_ORDERING, ACE_HIGH, nullptr};

}  // namespace

// Lets a test table carry hands as a column. It must stand at global scope and before the first
// use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(std::vector<Card>)

class TestHand : public QObject {
    Q_OBJECT
private slots:
    void colours_alternate_as_far_as_they_can_data() {
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("order");
        QTest::newRow("spades") << "S" << "Spades";
        QTest::newRow("hearts") << "H" << "Hearts";
        QTest::newRow("diamonds") << "D" << "Diamonds";
        QTest::newRow("clubs") << "C" << "Clubs";
        QTest::newRow("spades, hearts") << "SH" << "Spades Hearts";
        QTest::newRow("spades, diamonds") << "SD" << "Spades Diamonds";
        QTest::newRow("spades, clubs") << "SC" << "Spades Clubs";
        // With a single colour there is nothing to alternate, so the suits keep their usual order.
        QTest::newRow("hearts, diamonds") << "HD" << "Hearts Diamonds";
        // One suit of each colour: black leads, so clubs come before hearts although hearts come
        // first in the input.
        QTest::newRow("hearts, clubs") << "HC" << "Clubs Hearts";
        QTest::newRow("diamonds, clubs") << "DC" << "Clubs Diamonds";
        // The colour with two suits has to go on the outside. Starting with spades would leave
        // hearts and diamonds side by side; hearts, spades, diamonds alternates throughout.
        QTest::newRow("spades, hearts, diamonds") << "SHD" << "Hearts Spades Diamonds";
        QTest::newRow("spades, hearts, clubs") << "SHC" << "Spades Hearts Clubs";
        QTest::newRow("spades, diamonds, clubs") << "SDC" << "Spades Diamonds Clubs";
        QTest::newRow("hearts, diamonds, clubs") << "HDC" << "Hearts Clubs Diamonds";
        QTest::newRow("all four") << "SHDC" << "Spades Hearts Clubs Diamonds";
        QTest::newRow("all four, any input order") << "CDHS" << "Spades Hearts Clubs Diamonds";
        QTest::newRow("none") << "" << "";
    }
    void colours_alternate_as_far_as_they_can() {
        QFETCH(QString, present);
        QFETCH(QString, order);
        QCOMPARE(text(alternating(suits(present))), order);
    }

    void ranking_data() {
        QTest::addColumn<std::vector<Card>>("cards");
        QTest::addColumn<bool>("lowest");
        QTest::addColumn<bool>("ten_ranks");
        QTest::addColumn<QString>("sorted");
        const std::vector<Card> mixed{{H, 2}, {S, 1}, {D, 13}, {C, 2}, {S, 10}};
        QTest::newRow("highest first, ace high") << mixed << false << false << "AS KD 10S 2H 2C";
        // This is not the first row read backwards: the twos still lie hearts before clubs,
        // because the direction turns ranks round but not the order of suits within a rank.
        QTest::newRow("lowest first, ace high") << mixed << true << false << "2H 2C 10S KD AS";
        // Equal ranks lie spades, hearts, diamonds, clubs in both directions.
        const std::vector<Card> equal{{C, 9}, {H, 9}, {S, 9}, {D, 9}};
        QTest::newRow("equal ranks, highest first") << equal << false << false << "9S 9H 9D 9C";
        QTest::newRow("equal ranks, lowest first") << equal << true << false << "9S 9H 9D 9C";
        // 8, 9 and 10 are not in the ten-rank order: last with highest first, first
        // with lowest first, among themselves by suit, one suit in input order.
        const std::vector<Card> missing{{C, 8}, {H, 1}, {S, 10}, {H, 9}, {H, 12}, {S, 9}};
        // In TEN_RANKS the ace is highest and the queen sixth from the bottom, so they lead. The
        // other four have no rank there and follow by suit: the two spades as they came in, 10
        // then 9, then 9H and 8C.
        QTest::newRow("missing ranks last") << missing << false << true << "AH QH 10S 9S 9H 8C";
        QTest::newRow("missing ranks first") << missing << true << true << "10S 9S 9H 8C QH AH";
        // Within spades the 10 precedes the 8, and within diamonds the 9 the 8, because that is
        // how they came in, not because of their ranks.
        const std::vector<Card> all_missing{{D, 9}, {S, 10}, {D, 8}, {S, 8}};
        QTest::newRow("all missing: by suit, then input order") << all_missing << false << true << "10S 8S 9D 8D";
        QTest::newRow("empty") << std::vector<Card>{} << false << false << "";
    }
    void ranking() {
        QFETCH(std::vector<Card>, cards);
        QFETCH(bool, lowest);
        QFETCH(bool, ten_ranks);
        QFETCH(QString, sorted);
        // Both arms are made RankOrder explicitly, since the conditional needs one common type for
        // the two orders.
        QCOMPARE(text(ranked(cards, ten_ranks ? RankOrder(TEN_RANKS) : RankOrder(ACE_HIGH), lowest)), sorted);
    }

    // Two identical cards keep their input order; a stable sort cannot tell them apart,
    // but it must not lose or add one.
    void identical_cards_stay() {
        const std::vector<Card> twice{{H, 5}, {S, 2}, {H, 5}};
        // By rank the fives come before the two; grouped by suit, as the default Way does, the
        // spade comes before the hearts. Both results must still hold two fives.
        QCOMPARE(text(ranked(twice, ACE_HIGH, false)), "5H 5H 2S");
        QCOMPARE(text(arranged(twice, ACE_HIGH, std::nullopt, Way{})), "2S 5H 5H");
    }

    // The numbers are cast to the enums in arranging, so they depend on the order of the
    // enumerators: sorting 0 is alternating, 1 fixed, 2 by rank; place 0 is left, 1 right, 2
    // mixed. The trump is an index into SUITS, so 1 is hearts and 3 clubs.
    void arranging_data() {
        QTest::addColumn<int>("sorting");
        QTest::addColumn<bool>("lowest");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("trump");  // -1: none
        QTest::addColumn<QString>("arranged");
        // The worked example: ace high, highest first, alternating, trumps right, hearts.
        QTest::newRow("worked example") << 0 << false << 1 << 1 << "KS 2S AD 5D 7C 10H";
        // The rest is arranged exactly as with trumps on the right; only the block of trumps moves
        // to the front.
        QTest::newRow("trumps left") << 0 << false << 0 << 1 << "10H KS 2S AD 5D 7C";
        // Mixed: hearts alternate like any suit: all four, spades hearts clubs diamonds.
        QTest::newRow("trumps mixed") << 0 << false << 2 << 1 << "KS 2S 10H 7C AD 5D";
        QTest::newRow("fixed order") << 1 << false << 2 << -1 << "KS 2S 10H AD 5D 7C";
        // Lowest first turns the cards round inside each suit, 2S before KS and 5D before AD,
        // while the suits themselves stay in place.
        QTest::newRow("fixed, lowest first") << 1 << true << 2 << -1 << "2S KS 10H 5D AD 7C";
        QTest::newRow("by rank") << 2 << false << 2 << -1 << "AD KS 10H 7C 5D 2S";
        // Clubs are trumps here. The seven leaves its place between 10H and 5D and goes to the
        // end, after the two.
        QTest::newRow("by rank, trumps right") << 2 << false << 1 << 3 << "AD KS 10H 5D 2S 7C";
        QTest::newRow("no trump card in hand") << 0 << false << 0 << 3 << "KS 2S AD 5D 7C 10H";
    }
    void arranging() {
        QFETCH(int, sorting);
        QFETCH(bool, lowest);
        QFETCH(int, place);
        QFETCH(int, trump);
        QFETCH(QString, arranged);
        // Clubs trump with no club but the seven: present suits come from the rest.
        const std::vector<Card> hand{{S, 2}, {S, 13}, {H, 10}, {D, 1}, {D, 5}, {C, 7}};
        std::vector<Card> cards_in = hand;
        // The seven is the only club, so removing it before arranging leaves a trump suit with no
        // cards.
        if (QByteArray(QTest::currentDataTag()) == "no trump card in hand") std::erase(cards_in, Card{C, 7});
        const std::optional<Suit> t = trump < 0 ? std::nullopt : std::optional(cards::SUITS[static_cast<std::size_t>(trump)]);
        const Way way{static_cast<Sorting>(sorting), lowest, static_cast<TrumpPlace>(place)};
        // In the worked example the heart is set aside as a trump. Spades, diamonds and clubs
        // remain, which alternate in that order and give KS 2S AD 5D 7C; the 10H is then added on
        // the right.
        const auto result = cards::hand::arranged(cards_in, ACE_HIGH, t, way);
        if (QByteArray(QTest::currentDataTag()) == "no trump card in hand") {
            // Left with no club held: the arranged rest alone, red leading two to one.
            QCOMPARE(text(result), "10H KS 2S AD 5D");
            // Five cards are left in this case, so the size check against the full hand of six
            // further down does not apply.
            return;
        }
        QCOMPARE(text(result), arranged);
        QCOMPARE(result.size(), hand.size());
    }

    void only_one_colour() {
        const std::vector<Card> red{{D, 4}, {H, 3}};
        // The suit decides before the rank: the three of hearts lies before the four of diamonds
        // although highest first is in force.
        QCOMPARE(text(arranged(red, ACE_HIGH, std::nullopt, Way{})), "3H 4D");
        const std::vector<Card> black{{C, 4}, {S, 3}};
        QCOMPARE(text(arranged(black, ACE_HIGH, std::nullopt, Way{})), "3S 4C");
        // An empty hand must give an empty result even with a trump suit and a place for it.
        QVERIFY(arranged({}, ACE_HIGH, H, Way{Sorting::Rank, true, TrumpPlace::Left}).empty());
    }

    void the_players_way_data() {
        QTest::addColumn<QString>("sorting");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("trumps");
        QTest::addColumn<bool>("has_trumps");
        QTest::addColumn<int>("want_sorting");
        QTest::addColumn<bool>("want_lowest");
        QTest::addColumn<int>("want_place");
        // The defaults are alternating suits, highest first and trumps on the right.
        QTest::newRow("nothing stored") << "" << "" << "" << true << 0 << false << 1;
        QTest::newRow("by rank, lowest, left") << "rank" << "lowest" << "left" << true << 2 << true << 0;
        QTest::newRow("fixed, mixed") << "fixed" << "highest" << "mixed" << true << 1 << false << 2;
        // Each unknown value falls back to its own default. "Lowest" counts as unknown because the
        // stored text is matched with its case.
        QTest::newRow("unknown values") << "colour" << "Lowest" << "up" << true << 0 << false << 1;
        // "left" is stored, but a hand without a trumps setting does not read it and gets mixed,
        // 2. The other two settings still count.
        QTest::newRow("no trumps setting") << "rank" << "lowest" << "left" << false << 2 << true << 2;
    }
    void the_players_way() {
        QFETCH(QString, sorting);
        QFETCH(QString, order);
        QFETCH(QString, trumps);
        QFETCH(bool, has_trumps);
        QFETCH(int, want_sorting);
        QFETCH(bool, want_lowest);
        QFETCH(int, want_place);
        kit_fixture::Desk desk;
        desk.edit().set_player("p");
        const auto put = [&](std::string_view key, const QString& v) {
            // An empty column stands for a setting never stored, so nothing is recorded for it,
            // which is different from recording an empty text.
            if (!v.isEmpty()) desk.edit().record({"games", "sueca", key}, settings::Json(v.toStdString()));
        };
        put("sorting", sorting);
        put("hand_order", order);
        put("trumps", trumps);
        const Hand& hand = has_trumps ? WITH_TRUMPS : WITHOUT_TRUMPS;
        // The parentheses round the braced Way keep its commas from being read as extra arguments
        // of the QCOMPARE macro.
        QCOMPARE(way(hand, desk.context), (Way{static_cast<Sorting>(want_sorting), want_lowest,
                                               static_cast<TrumpPlace>(want_place)}));
    }

    // held arranges with the game's own order and the player's way.
    void held_reads_the_settings() {
        kit_fixture::Desk desk;
        desk.edit().set_player("p");
        const std::vector<Card> hand{{S, 2}, {S, 13}, {H, 10}, {D, 1}, {D, 5}, {C, 7}};
        // Nothing is stored yet, so the defaults give the same result as the worked example.
        QCOMPARE(text(held(hand, WITH_TRUMPS, H, desk.context)), "KS 2S AD 5D 7C 10H");
        desk.edit().record({"games", "sueca", "trumps"}, settings::Json("left"));
        desk.edit().record({"games", "sueca", "hand_order"}, settings::Json("lowest"));
        // The settings are read at each call, so the two values recorded just above already apply:
        // the heart moves to the left and each suit runs upwards.
        QCOMPARE(text(held(hand, WITH_TRUMPS, H, desk.context)), "10H 2S KS 5D AD 7C");
        // The same stored values with a hand that has no trumps setting: hearts are treated as an
        // ordinary suit, so all four alternate as spades, hearts, clubs, diamonds. Lowest first
        // still applies.
        QCOMPARE(text(held(hand, WITHOUT_TRUMPS, H, desk.context)), "2S KS 10H 7C 5D AD");
    }
};

QTEST_MAIN(TestHand)
#include "tst_hand.moc"
