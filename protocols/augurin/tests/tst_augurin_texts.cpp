// The Augurin wording: every key in every language with the same placeholders as
// English, the language chain, the counted bids text, card and trump names, signed
// scores and the order the hand is shown in.

#include <QRegularExpression>
#include <QtTest>

#include <set>

#include "fixture.h"
#include "protocols/augurin/src/lib/protocol.h"
#include "protocols/augurin/src/lib/texts.h"

using namespace augurin;
using cards::hand::Way;

// Checks the game's wording, the order of a hand and the registry entry through plain function
// calls, with no table involved. Rows carry the input and the expected text; hands of cards travel
// as vectors, and this declaration lets QtTest store them in a data column. It has to stand at
// global scope, ahead of the tests that use it. Lookups by text take their language as an
// argument, while text_now and counted use the current language, which is shared by the whole
// process and reset after each row.
Q_DECLARE_METATYPE(std::vector<augurin::Card>)

namespace {

// Collects the names inside %{...}, so "%{name} to play" gives name. A set ignores order and
// repetition, which lets a translation move a placeholder or use it twice. Names with capitals or
// digits do not match the pattern.
std::set<QString> placeholders(const std::string& text) {
    std::set<QString> out;
    static const QRegularExpression pattern("%\\{([a-z_]+)\\}");
    auto it = pattern.globalMatch(QString::fromStdString(text));
    while (it.hasNext()) out.insert(it.next().captured(1));
    return out;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

Card h(std::uint8_t r) { return Card::numbered(Suit::Hearts, r); }
Card s(std::uint8_t r) { return Card::numbered(Suit::Spades, r); }

}  // namespace

class TestTexts : public QObject {
    Q_OBJECT
private slots:
    // The counted bids rows switch the language, and later tests expect English.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void every_key_in_every_language_with_the_same_placeholders() {
        const auto keys = text_keys();
        // Fixes the number of keys, so adding or removing one has to be matched here.
        QCOMPARE(keys.size(), std::size_t(35));
        for (const auto key : keys) {
            QVERIFY(key.starts_with("augurin."));
            const std::string english = text(key, "en");
            for (const auto language : morvane_kit::text::LANGUAGES) {
                const std::string said = text(key, language);
                // An unknown key comes back as itself, so text equal to its key means that the
                // wording is missing.
                QVERIFY2(!said.empty() && said != key, key.data());
                // A lost or misspelt placeholder would leave a value out of the sentence or show
                // the raw braces to the player.
                QVERIFY2(placeholders(said) == placeholders(english),
                         (std::string(key) + " " + std::string(language)).c_str());
            }
        }
    }

    void the_language_chain_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sv") << "augurin.total" << "sv" << "Summa";
        // A longer tag falls back to its first part: sv-FI finds the Swedish wording.
        QTest::newRow("sv-FI") << "augurin.total" << "sv-FI" << "Summa";
        QTest::newRow("sv-x-test") << "augurin.total" << "sv-x-test" << "Summa";
        QTest::newRow("pt-BR") << "augurin.star" << "pt-BR" << "Joker";
        QTest::newRow("it") << "augurin.star" << "it" << "Jolly";
        QTest::newRow("de") << "augurin.total" << "de" << "Total";
        // Codes are matched by case, so SV is not Swedish and ends at English, the last step of
        // the chain.
        QTest::newRow("SV in capitals") << "augurin.total" << "SV" << "Total";
        QTest::newRow("no language") << "augurin.fool" << "" << "Pass";
        // The part before the hyphen is empty, which matches no language, so English answers
        // again.
        QTest::newRow("-fr") << "augurin.fool" << "-fr" << "Pass";
        // Keys of the kit and of other games are returned unchanged, so a caller can tell that
        // this game has no wording for them.
        QTest::newRow("the kit's tip is left to the kit") << "cards.tip.play" << "en" << "cards.tip.play";
        QTest::newRow("another game's key") << "zovivove.won" << "fr" << "zovivove.won";
    }
    void the_language_chain() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(q(text(key.toStdString(), language.toStdString())), expected);
    }

    void the_bids_text_counts_tricks_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one") << "en" << 1 << "Bids 3 for 1 trick";
        QTest::newRow("none in English") << "en" << 0 << "Bids 3 for 0 tricks";
        // French uses the singular for zero where English uses the plural. The next row expects
        // the plural for zero under fr-CA, although the words themselves are French.
        QTest::newRow("none in French") << "fr" << 0 << "Annonces 3 pour 0 pli";
        QTest::newRow("none in Canadian French") << "fr-CA" << 0 << "Annonces 3 pour 0 plis";
        QTest::newRow("five in Swedish") << "sv" << 5 << "Bud 3 på 5 stick";
    }
    void the_bids_text_counts_tricks() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, expected);
        // Must come before counted, which picks the singular or plural key by the current
        // language.
        morvane_kit::text::set_language(language.toStdString());
        const std::string key = morvane_kit::text::counted("augurin.bids", count);
        QCOMPARE(q(text_now(key, {{"bids", "3"}, {"count", std::to_string(count)}})), expected);
    }

    void placeholders_fill_once() {
        QCOMPARE(q(text_now("augurin.turn")), QString("%{name} to play"));
        // The filled value looks like a placeholder itself and must stay as it is: values are put
        // in once and not searched again, so a player's name cannot pull in other text.
        QCOMPARE(q(text_now("augurin.turn", {{"name", "%{names}"}})), QString("%{names} to play"));
        // A value without a matching placeholder is ignored, and a placeholder without a value
        // stays visible.
        QCOMPARE(q(text_now("augurin.turn", {{"other", "x"}})), QString("%{name} to play"));
    }

    void cards_trumps_and_scores_in_words_data() {
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the 1 of spades") << q(card_name(s(1))) << "1\u2660\uFE0E";
        QTest::newRow("the 13 of diamonds") << q(card_name(Card::numbered(Suit::Diamonds, 13))) << "13\u2666\uFE0E";
        // Specials are named by kind alone; the number 3 that tells this Joker from the others is
        // not shown.
        QTest::newRow("a Joker") << q(card_name(Card::star(3))) << "Joker";
        QTest::newRow("a Pass card") << q(card_name(Card::fool(1))) << "Pass";
        QTest::newRow("hearts") << q(trump_name("hearts")) << "\u2665\uFE0E";
        // Suit names are matched by case. Anything other than a known suit, the empty string
        // included, reads as no trump.
        QTest::newRow("Hearts") << q(trump_name("Hearts")) << "No trump";
        QTest::newRow("none") << q(trump_name("none")) << "No trump";
        QTest::newRow("empty") << q(trump_name("")) << "No trump";
        QTest::newRow("+30") << q(signed_score(30)) << "+30";
        QTest::newRow("0") << q(signed_score(0)) << "0";
        QTest::newRow("-20") << q(signed_score(-20)) << "-20";
        // The lowest 64-bit value has no positive counterpart, so printing it as a minus sign and
        // its negation would overflow.
        QTest::newRow("the lowest") << q(signed_score(INT64_MIN)) << "-9223372036854775808";
    }
    void cards_trumps_and_scores_in_words() {
        QFETCH(QString, said);
        QFETCH(QString, expected);
        QCOMPARE(said, expected);
    }

    void the_hand_order_data() {
        QTest::addColumn<std::vector<Card>>("hand");
        QTest::addColumn<bool>("lowest");
        QTest::addColumn<std::vector<Card>>("expected");
        const std::vector<Card> mixed{Card::fool(1), h(5), Card::star(2), Card::fool(2), Card::star(1)};
        // The groups run Jokers, numbered cards, Pass cards. Within a group of specials the hand's
        // own order stays: Joker 2 precedes Joker 1 because it came first.
        QTest::newRow("highest: Jokers first")
            << mixed << false
            << std::vector<Card>{Card::star(2), Card::star(1), h(5), Card::fool(1), Card::fool(2)};
        // Turning the order round swaps the groups but does not reverse the specials inside them,
        // so Joker 2 still precedes Joker 1.
        QTest::newRow("lowest: Pass cards first")
            << mixed << true
            << std::vector<Card>{Card::fool(1), Card::fool(2), h(5), Card::star(2), Card::star(1)};
        QTest::newRow("numbered cards by rank, highest first")
            << std::vector<Card>{h(2), h(13), h(7)} << false << std::vector<Card>{h(13), h(7), h(2)};
        QTest::newRow("specials only keep their order")
            << std::vector<Card>{Card::star(2), Card::fool(1), Card::star(1)} << false
            << std::vector<Card>{Card::star(2), Card::star(1), Card::fool(1)};
        QTest::newRow("empty") << std::vector<Card>{} << false << std::vector<Card>{};
    }
    void the_hand_order() {
        QFETCH(std::vector<Card>, hand);
        QFETCH(bool, lowest);
        QFETCH(std::vector<Card>, expected);
        // A copy to compare with afterwards, since arranged must return a new order and leave the
        // hand it was given alone.
        const auto before = hand;
        Way way;
        way.lowest = lowest;
        // No trump is passed here, so just the kind, the rank and the chosen direction decide.
        QVERIFY(arranged(hand, std::nullopt, way) == expected);
        QVERIFY(hand == before);
    }

    void trumps_go_to_the_side_the_player_chose() {
        Way way;
        way.trump_place = cards::hand::TrumpPlace::Right;
        const std::vector<Card> hand{h(3), s(9), h(10), s(2)};
        const auto with = arranged(hand, Suit::Hearts, way);
        // The hand has two hearts, so with hearts as trump on the right the last two cards must
        // both be hearts, whatever their ranks.
        QVERIFY(with.back().suit == Suit::Hearts && with[with.size() - 2].suit == Suit::Hearts);
        way.trump_place = cards::hand::TrumpPlace::Left;
        // The same hand with spades as trump, now placed on the left, so a spade has to lead.
        const auto left = arranged(hand, Suit::Spades, way);
        QVERIFY(left.front().suit == Suit::Spades);
    }

    void the_registry_entry() {
        QCOMPARE(PROTOCOL.name, std::string_view("augurin"));
        QCOMPARE(PROTOCOL.version, std::string_view("1.0.2"));
        // The same 684 that the table reports as its least width when it is offered less room.
        QCOMPARE(PROTOCOL.min_width, 684.0f);
        QCOMPARE(PROTOCOL.min_height, 420.0f);
        QCOMPARE(PROTOCOL.seats, std::size_t(6));
        QVERIFY(PROTOCOL.replayable);
        QCOMPARE(PROTOCOL.settings.size(), std::size_t(5));
        QCOMPARE(PROTOCOL.shared_settings.size(), std::size_t(2));
        QCOMPARE(PROTOCOL.tips.size(), std::size_t(4));
        QCOMPARE(PROTOCOL.tips[1], std::string_view("augurin.tip.bid"));
        // Compares the first eight characters, so the rest of the tip can be reworded freely.
        QCOMPARE(q(PROTOCOL.label_in("augurin.tip.bid", "en")).left(8), QString("Your bid"));
        // text leaves this key alone, but label_in also looks in the kit's wording. It must
        // therefore find real text and not hand back the key.
        QVERIFY(PROTOCOL.label_in("cards.tip.play", "en") != "cards.tip.play");
        QVERIFY(PROTOCOL.label_in("settings.your_hand", "sv") != "settings.your_hand");
    }
};

QTEST_MAIN(TestTexts)
#include "tst_augurin_texts.moc"
