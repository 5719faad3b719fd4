// The game's wording: the lookup through shortened language codes to English and to
// the key itself, counted forms (French singular for zero), card and colour names in
// each word order, and a text in every language for every key.

#include <QtTest>

#include "morvane-kit/text/text.h"
#include "protocols/lastcard/src/lib/texts.h"

using namespace lastcard;

// Checks wording at two levels. text() gets its language as an argument, so the lookup tests
// depend on no setting, while counting() and card_name() read the language last given to
// set_language(). That language is shared by the whole process, so tests that change it rely on
// cleanup() to return to English. The last test goes through all the keys the game carries instead
// of chosen examples.
class LastCardTextsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { morvane_kit::text::set_language("en"); }

    // The rows walk the fallback chain: "sv-SE" and "pt-x-a" are shortened to "sv" and "pt", "de"
    // has no texts and gets the English one, and an unknown key comes back as itself, so a missing
    // text shows up on screen.
    void lookup_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("region dropped") << "last_card.cards.gilded" << "sv-SE" << "Förgylld";
        QTest::newRow("private tag dropped") << "last_card.colour.teal" << "pt-x-a" << "azul-petróleo";
        QTest::newRow("italian") << "last_card.cards.onyx" << "it" << "Onice";
        QTest::newRow("unknown language") << "last_card.any_colour" << "de" << "Any colour";
        QTest::newRow("the game carries the sorting choice") << "settings.sorting.number" << "fr" << "Par numéro";
        QTest::newRow("missing key") << "last_card.nothing" << "en" << "last_card.nothing";
    }
    void lookup() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(text(key.toStdString(), language.toStdString())), expected);
    }

    void counting_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en 0") << "en" << 0 << "Your hand: 0 cards";
        QTest::newRow("en 1") << "en" << 1 << "Your hand: 1 card";
        QTest::newRow("en 2") << "en" << 2 << "Your hand: 2 cards";
        // Zero takes the singular for plain "fr" alone. "fr-CA" in the next row still finds the
        // French text but uses the plural, so the counting rule looks at the full code while the
        // lookup shortens it.
        QTest::newRow("fr 0 is singular") << "fr" << 0 << "Votre main : 0 carte";
        QTest::newRow("fr-CA 0 is plural") << "fr-CA" << 0 << "Votre main : 0 cartes";
        QTest::newRow("it 1") << "it" << 1 << "La tua mano: 1 carta";
    }
    void counting() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, expected);
        morvane_kit::text::set_language(language.toStdString());
        // The namespace has to be spelled out, because this class has a method named counting that
        // hides the function.
        QCOMPARE(QString::fromStdString(lastcard::counting("last_card.your_hand", std::uint64_t(count))), expected);
    }

    void counting_fills_name_and_card() {
        // The last two arguments fill in the name and the card. An empty name is passed here
        // because this text uses the card alone.
        QCOMPARE(QString::fromStdString(lastcard::counting("last_card.play_several", 3, "", "teal 5")),
                 QString("Play 3 cards, teal 5 last"));
        QCOMPARE(QString::fromStdString(lastcard::counting("last_card.last.took", 1, "Ada")),
                 QString("Ada drew 1 card and missed a turn"));
    }

    // Word order differs by language and by kind: French puts the number before the colour and the
    // kind before it too ("saut prune"), while Swedish starts with the colour. A wild ignores a
    // colour even if the card has one, and a number card without a number reads as 0.
    void card_names_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("colour");  // -1: none
        QTest::addColumn<int>("number");  // -1: none
        QTest::addColumn<QString>("expected");
        QTest::newRow("orange 7") << "en" << int(Kind::number) << int(Colour::orange) << 7 << "orange 7";
        QTest::newRow("no number shows 0") << "en" << int(Kind::number) << int(Colour::lime) << -1 << "lime 0";
        QTest::newRow("teal skip") << "en" << int(Kind::skip) << int(Colour::teal) << -1 << "teal skip";
        QTest::newRow("wild keeps no colour") << "en" << int(Kind::wild) << int(Colour::plum) << -1 << "a wild";
        QTest::newRow("french number after") << "fr" << int(Kind::number) << int(Colour::orange) << 7 << "7 orange";
        QTest::newRow("french kind first") << "fr" << int(Kind::skip) << int(Colour::plum) << -1 << "saut prune";
        QTest::newRow("swedish colour first") << "sv" << int(Kind::skip) << int(Colour::teal) << -1 << "blågrön hopp";
        QTest::newRow("portuguese draw two") << "pt" << int(Kind::draw_two) << int(Colour::lime) << -1
                                             << "compra duas lima";
        QTest::newRow("italian wild four") << "it" << int(Kind::wild_four) << -1 << -1 << "un jolly quattro";
    }
    void card_names() {
        QFETCH(QString, language);
        QFETCH(int, kind);
        QFETCH(int, colour);
        QFETCH(int, number);
        QFETCH(QString, expected);
        morvane_kit::text::set_language(language.toStdString());
        // A -1 from the table becomes an empty optional here, since Qt's columns hold plain ints.
        Card card{1, colour < 0 ? std::nullopt : std::optional(Colour(colour)), Kind(kind),
                  number < 0 ? std::nullopt : std::optional(std::uint8_t(number))};
        QCOMPARE(QString::fromStdString(card_name(card)), expected);
    }

    void every_key_has_every_language_with_the_same_placeholders() {
        const auto placeholders = [](const std::string& s) {
            QStringList names;
            static const QRegularExpression pattern("%\\{([a-z_]+)\\}");
            for (auto it = pattern.globalMatch(QString::fromStdString(s)); it.hasNext();) names << it.next().captured(1);
            // Languages place the same placeholders in different orders, so they are sorted before
            // comparing. Repeats are kept, so a placeholder used twice in English must occur twice
            // elsewhere.
            names.sort();
            return names;
        };
        for (auto key : text_keys()) {
            QVERIFY2(key.starts_with("last_card.") || key.starts_with("settings.sorting."), key.data());
            const std::string en = text(key, "en");
            for (auto language : {"sv", "fr", "pt", "it"}) {
                const std::string other = text(key, language);
                // text() returns the key itself when it finds nothing, so a result equal to the
                // key counts as missing.
                QVERIFY2(other != key && !other.empty(), qPrintable(QString("%1 in %2").arg(key.data(), language)));
                QCOMPARE(placeholders(other), placeholders(en));
            }
        }
    }
};

// Runs without an application object, which is enough here since no test needs an event loop or a
// window.
QTEST_APPLESS_MAIN(LastCardTextsTest)
#include "tst_lastcard_texts.moc"
