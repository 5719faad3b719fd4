// Sjuan texts: the lookup through the language chain, every text in every language
// with the same placeholders, counted texts, card names in the player's letters, and
// the registry record with its settings.

#include <QtTest>

#include <QRegularExpression>
#include <set>

#include "cards/faces.h"
#include "morvane-kit/settings/apply.h"
#include "morvane-kit/text/text.h"
#include "protocols/sjuan/src/lib/protocol.h"
#include "protocols/sjuan/src/lib/texts.h"
#include "protocols/sjuan/src/settings/settings.h"

using namespace sjuan;
namespace ks = morvane_kit::settings;

namespace {

// Collects the names inside "%{...}", so "%{name}" gives "name". Being a set, it ignores order and
// repeats, which leaves a translation free to move its placeholders around.
std::set<QString> placeholders(const std::string& text) {
    std::set<QString> found;
    static const QRegularExpression pattern("%\\{([a-z_]+)\\}");
    auto it = pattern.globalMatch(QString::fromStdString(text));
    while (it.hasNext()) found.insert(it.next().captured(1));
    return found;
}

}  // namespace

class SjuanTexts : public QObject {
    Q_OBJECT
private slots:
    // Both settings are shared by the whole process. They are put back after each test and row,
    // also after a failed check, so Swedish card letters or another language do not reach the next
    // one.
    void cleanup() {
        morvane_kit::text::set_language("en");
        ks::set_letters(std::nullopt);
    }

    void lookups_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fr") << "sjuan.pass" << "fr" << "Passer";
        QTest::newRow("pt-BR reads pt") << "sjuan.pass" << "pt-BR" << "Passar";
        // A language without texts of its own falls back to English.
        QTest::newRow("de reads en") << "sjuan.pass" << "de" << "Pass";
        QTest::newRow("EN is no code") << "sjuan.pass" << "EN" << "Pass";
        // Codes are matched with their exact capitals. This row proves it: "PT" gives the English
        // "Pass", where "pt" would give "Passar". The "EN" row reads the same whether it matches
        // or falls back.
        QTest::newRow("PT is no code") << "sjuan.pass" << "PT" << "Pass";
        // Extra parts of a code are dropped until a known language is left.
        QTest::newRow("fr-CA-x reads fr") << "sjuan.stop" << "fr-CA-x" << "Terminé";
        QTest::newRow("sv-x-x reads sv") << "sjuan.stop" << "sv-x-x" << "Klar";
        // The plain lookup does not fill anything in; the placeholder stays in the text for the
        // caller.
        QTest::newRow("placeholder unfilled") << "sjuan.give_to" << "it" << "Dai una carta a %{name}, che non può giocare";
        QTest::newRow("unknown key") << "sjuan.nothing" << "sv" << "sjuan.nothing";
        // A key of the kit is unknown to the game's own lookup and comes back unchanged, as any
        // unknown key does.
        QTest::newRow("the kit's key") << "cards.tip.dimmed" << "fr" << "cards.tip.dimmed";
    }
    void lookups() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(text(key.toStdString(), language.toStdString())), expected);
    }

    void every_key_has_a_text_in_every_language_with_the_same_placeholders() {
        const auto keys = text_keys();
        // The number is fixed on purpose: adding or removing a text means changing it here too.
        QCOMPARE(keys.size(), 41u);
        for (const auto key : keys) {
            QVERIFY(key.starts_with("sjuan."));
            const std::string english = text(key, "en");
            for (const char* language : {"sv", "fr", "pt", "it"}) {
                const std::string said = text(key, language);
                const QString where = QString("%1 in %2").arg(QString::fromUtf8(key.data(), key.size()), language);
                // An unknown key is answered with the key itself, so a text equal to its key
                // counts as missing.
                QVERIFY2(!said.empty() && said != key, qPrintable(where));
                // A name present in only one of the two sets would leave a gap unfilled or a value
                // unused when the text is shown.
                QVERIFY2(placeholders(said) == placeholders(english), qPrintable(where));
            }
        }
    }

    void counted_texts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        // None is where the languages part: French takes the singular "carte" and Portuguese the
        // plural "cartas". Swedish "kort" is the same in both forms.
        QTest::newRow("fr none is singular") << "fr" << 0 << "0 carte";
        QTest::newRow("pt none is plural") << "pt" << 0 << "0 cartas";
        QTest::newRow("en one") << "en" << 1 << "1 card";
        QTest::newRow("sv one") << "sv" << 1 << "1 kort";
        QTest::newRow("sv two") << "sv" << 2 << "2 kort";
        QTest::newRow("it many") << "it" << 5 << "5 carte";
    }
    void counted_texts() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, expected);
        morvane_kit::text::set_language(language.toStdString());
        // counted() picks the key for this number under the current language, so the language has
        // to be set first. text_now() then looks that key up and fills in the count.
        const std::string key = morvane_kit::text::counted("sjuan.detail", count);
        QCOMPARE(QString::fromStdString(text_now(key, {{"count", std::to_string(count)}})), expected);
    }

    void card_names_follow_the_card_letters() {
        // U+FE0E after the suit asks for the plain text form of the symbol, so that it is not
        // drawn as an emoji.
        QCOMPARE(QString::fromStdString(card_name({cards::Suit::Spades, 7})), QString("7\u2660\uFE0E"));
        QCOMPARE(QString::fromStdString(card_name({cards::Suit::Hearts, 10})), QString("10\u2665\uFE0E"));
        QCOMPARE(QString::fromStdString(card_name({cards::Suit::Clubs, 13})), QString("K\u2663\uFE0E"));
        QCOMPARE(QString::fromStdString(card_name({cards::Suit::Clubs, 11})), QString("J\u2663\uFE0E"));
        // The letters are a setting apart from the language: the texts are still English here, yet
        // the jack changes from "J" to "Kn".
        ks::set_letters("sv");
        QCOMPARE(QString::fromStdString(card_name({cards::Suit::Clubs, 11})), QString("Kn\u2663\uFE0E"));
    }

    void the_registry_record() {
        QCOMPARE(PROTOCOL.name, std::string_view("sjuan"));
        QCOMPARE(PROTOCOL.version, std::string_view("1.1.0"));
        QCOMPARE(PROTOCOL.min_width, 352.0f);
        QCOMPARE(PROTOCOL.min_height, 420.0f);
        QCOMPARE(PROTOCOL.seats, 6u);
        QVERIFY(PROTOCOL.replayable);
        // The addresses are compared, not the contents: the record must point at the shared list
        // of the cards library and not at a copy.
        QCOMPARE(PROTOCOL.shared_settings.data(), std::data(cards::TRICK_SETTINGS));
        QCOMPARE(PROTOCOL.tips.size(), 4u);
        QCOMPARE(PROTOCOL.tips[3], std::string_view("cards.tip.dimmed"));
        // The game's own tips are its; the last is the kit's.
        QCOMPARE(PROTOCOL.label_in("sjuan.tip.done", "en"),
                 std::string("When you may lay more than one card, keep laying, then press Done to end your turn."));
        // The record's own lookup does find the kit's texts, unlike text(), which returns this key
        // unchanged.
        QVERIFY(PROTOCOL.label_in("cards.tip.dimmed", "en") != "cards.tip.dimmed");
        // A heading, then the sorting as radio buttons, then the hand order.
        QCOMPARE(std::size(settings::SETTINGS), 3u);
        QCOMPARE(settings::SETTINGS[0].kind, ks::Setting::Kind::Heading);
        // This too compares addresses, so the setting must refer to the very SORTING object that
        // is checked further down.
        QCOMPARE(settings::SETTINGS[1].choices, &settings::SORTING);
        QCOMPARE(settings::SETTINGS[1].kind, ks::Setting::Kind::List);
        QCOMPARE(settings::SETTINGS[2].choices, &settings::HAND_ORDER);
        QCOMPARE(settings::SORTING.game, std::optional<std::string_view>("sjuan"));
        QCOMPARE(settings::SORTING.choices.size(), 3u);
        QCOMPARE(settings::SORTING.choices[0].key, std::string_view("alternating"));
    }
};

// These tests need no window, so the application is created without any GUI and runs on a machine
// without a display.
QTEST_GUILESS_MAIN(SjuanTexts)
#include "tst_sjuan_texts.moc"
