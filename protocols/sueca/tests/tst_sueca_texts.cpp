// The Sueca wording: every key in every language with the same placeholders as
// English, the language chain, the dead hand's name in the card terms, counted texts,
// card names with suit signs, and what the registry entry lists.

#include <QRegularExpression>
#include <QtTest>

#include <set>

#include "fixture.h"
#include "morvane-kit/settings/apply.h"
#include "protocols/sueca/src/lib/protocol.h"
#include "protocols/sueca/src/lib/texts.h"
#include "protocols/sueca/src/settings/settings.h"

using namespace sueca;
namespace ks = morvane_kit::settings;

namespace {

// Returns the names between %{ and } as a set, so their order and repetition don't count: "%{name}
// to play the dead hand" gives just "name". The pattern takes only lowercase letters and
// underscores.
std::set<QString> placeholders(const std::string& text) {
    std::set<QString> out;
    static const QRegularExpression pattern("%\\{([a-z_]+)\\}");
    auto it = pattern.globalMatch(QString::fromStdString(text));
    while (it.hasNext()) out.insert(it.next().captured(1));
    return out;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

class TestTexts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, even when a check has failed
    // and returned early. The language, the terms flag and the letters outlive a test, so one that
    // left them changed would alter those after it.
    void cleanup() {
        morvane_kit::text::set_language("en");
        ks::TERMS_IN_PORTUGUESE = false;
        ks::set_letters(std::nullopt);
    }

    void every_key_in_every_language_with_the_same_placeholders() {
        const auto keys = text_keys();
        // Pins the size of the key table: adding or removing a key means changing this number too.
        QCOMPARE(keys.size(), std::size_t(39));
        for (const auto key : keys) {
            QVERIFY(key.starts_with("sueca."));
            const std::string english = text_now(key);
            for (const auto language : morvane_kit::text::LANGUAGES) {
                morvane_kit::text::set_language(std::string(language));
                const std::string said = text_now(key);
                // A lookup without a text answers with the key itself, as the "unknown key" row
                // below expects of text(), so a non-empty answer alone would not prove that an
                // entry exists.
                QVERIFY2(!said.empty() && said != key, key.data());
                QVERIFY2(placeholders(said) == placeholders(english),
                         (std::string(key) + " " + std::string(language)).c_str());
            }
        }
    }

    // Qt Test pairs this with the_language_chain() by the _data suffix and runs that once per row.
    // The column names and types must match its QFETCH lines.
    void the_language_chain_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sv") << "sueca.over" << "sv" << "Spelet är slut";
        QTest::newRow("pt-BR") << "sueca.over" << "pt-BR" << "Fim do jogo";
        // Longer tags fall back to the language before the hyphens, here French.
        QTest::newRow("fr-CA-x") << "sueca.over" << "fr-CA-x" << "Partie terminée";
        QTest::newRow("de") << "sueca.over" << "de" << "Game over";
        QTest::newRow("EN") << "sueca.over" << "EN" << "Game over";
        // The English answer shows that tags are matched by case: "pt" in capitals does not reach
        // the Portuguese texts.
        QTest::newRow("PT is no table language") << "sueca.over" << "PT" << "Game over";
        QTest::newRow("unknown key") << "sueca.nothing" << "it" << "sueca.nothing";
        QTest::newRow("the kit's tip is left to the kit") << "cards.tip.play" << "fr" << "cards.tip.play";
        // text() puts in the dead hand's name by itself but leaves %{name} standing, since no
        // value was given for it.
        QTest::newRow("only the hand is filled") << "sueca.turn.dead" << "en" << "%{name} to play the dead hand";
        QTest::newRow("the hand in French") << "sueca.start.holder" << "fr" << "Qui joue la main du mort";
    }
    void the_language_chain() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(q(text(key.toStdString(), language.toStdString())), expected);
    }

    void the_dead_hand_follows_portuguese_card_terms() {
        // text() below is told its language, but term() is not and follows the one set here.
        morvane_kit::text::set_language("fr");
        ks::TERMS_IN_PORTUGUESE = true;
        QCOMPARE(q(text("sueca.start.holder", "fr")), QString("Qui joue o morto"));
        // The flag swaps only the hand's name; the sentence around it stays English.
        QCOMPARE(q(text("sueca.your_turn.dead", "en")), QString("Your turn to play o morto"));
        // The sheet's sides are card terms too.
        QCOMPARE(q(term("sueca.score.us")), QString("N"));
        ks::TERMS_IN_PORTUGUESE = false;
        QCOMPARE(q(term("sueca.score.us")), QString("Nous"));
    }

    void counted_texts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        // Zero takes the singular in French and the plural in Italian, so a plain "count is 1"
        // test would fail one of these rows.
        QTest::newRow("fr 0 is singular") << "fr" << 0 << "0 point";
        QTest::newRow("it 0 is plural") << "it" << 0 << "0 punti";
        QTest::newRow("en 1") << "en" << 1 << "1 point";
        QTest::newRow("pt 1") << "pt" << 1 << "1 ponto";
        QTest::newRow("en 2") << "en" << 2 << "2 points";
        QTest::newRow("sv alike") << "sv" << 1 << "1 poäng";
    }
    void counted_texts() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, expected);
        morvane_kit::text::set_language(language.toStdString());
        // counted() only picks the key of the right form, going by the language set just before.
        // The number itself is filled in by text_now(), hence the count is passed twice.
        const auto key = morvane_kit::text::counted("sueca.count.points", static_cast<std::uint32_t>(count));
        QCOMPARE(q(text_now(key, {{"count", std::to_string(count)}})), expected);
    }

    void cards_are_named_with_suit_signs() {
        // U+FE0E after the sign asks for the plain text form of the suit rather than an emoji.
        QCOMPARE(q(card_name({cards::Suit::Hearts, 10})), QString("10\u2665\uFE0E"));
        QCOMPARE(q(card_name({cards::Suit::Diamonds, 12})), QString("Q\u2666\uFE0E"));
        QCOMPARE(q(card_name({cards::Suit::Spades, 1})), QString("A\u2660\uFE0E"));
        // Changes the court letters without touching the language: the king becomes R.
        ks::set_letters("fr");
        QCOMPARE(q(card_name({cards::Suit::Clubs, 13})), QString("R\u2663\uFE0E"));
    }

    void the_registry_entry() {
        QCOMPARE(PROTOCOL.name, std::string_view("sueca"));
        QCOMPARE(PROTOCOL.version, std::string_view("1.2.2"));
        QCOMPARE(PROTOCOL.settings.size(), std::size_t(6));
        QCOMPARE(PROTOCOL.settings[2].kind, ks::Setting::Kind::Heading);
        QCOMPARE(PROTOCOL.settings[3].kind, ks::Setting::Kind::List);  // radio buttons
        QCOMPARE(PROTOCOL.shared_settings.size(), std::size_t(3));
        QCOMPARE(PROTOCOL.tips.size(), std::size_t(4));
        QCOMPARE(PROTOCOL.tips.back(), std::string_view("sueca.tip.dead"));
        QCOMPARE(PROTOCOL.seats, std::size_t(4));
        // marked() returns a pointer that is null for 2. The next two checks dereference it, so 3
        // and 4 must have an entry.
        QCOMPARE(PROTOCOL.marked(2), nullptr);
        QCOMPARE(PROTOCOL.marked(3)->key, std::string_view("sueca.start.holder"));
        QVERIFY(PROTOCOL.marked(4)->across);
        // The game's own label for a kit key is the kit's.
        QCOMPARE(PROTOCOL.label_in("cards.tip.play", "en") != "cards.tip.play", true);
    }
};

QTEST_GUILESS_MAIN(TestTexts)
#include "tst_sueca_texts.moc"
