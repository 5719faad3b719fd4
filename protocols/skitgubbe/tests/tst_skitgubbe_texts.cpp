// Palace texts: the lookup through the language chain, every text in every language
// with the same placeholders, the counted turned-away text, card names in the player's
// letters, and the registry record with its settings.

#include <QtTest>

#include <QRegularExpression>
#include <set>

#include "cards/faces.h"
#include "morvane-kit/settings/apply.h"
#include "morvane-kit/text/text.h"
#include "protocols/skitgubbe/src/lib/protocol.h"
#include "protocols/skitgubbe/src/lib/texts.h"
#include "protocols/skitgubbe/src/settings/settings.h"

using namespace skitgubbe;
namespace ks = morvane_kit::settings;
using cards::Suit;

namespace {

// Collects the names inside %{...} as a set, so a translation may reorder or repeat them and still
// compare equal. "%{name} : %{cards}" gives {"cards", "name"}; only lower-case letters and
// underscores count as a name.
std::set<QString> placeholders(const std::string& text) {
    std::set<QString> found;
    // Static, so the pattern is compiled once and not again for each text. The capture group
    // leaves out the percent sign and the braces.
    static const QRegularExpression pattern("%\\{([a-z_]+)\\}");
    auto it = pattern.globalMatch(QString::fromStdString(text));
    while (it.hasNext()) found.insert(it.next().captured(1));
    return found;
}

QString u(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". The class needs Q_OBJECT for its slots to be found.
class SkitgubbeTexts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test and every data row. The language and the card letters
    // are shared by the whole process, so a test that sets Swedish would otherwise change what the
    // next one reads.
    void cleanup() {
        morvane_kit::text::set_language("en");
        ks::set_letters(std::nullopt);
    }

    // The rows walk the language chain: an exact match, then the tag with its endings cut off
    // (pt-BR to pt), then English. A key that is not in the game's table comes back as itself.
    void lookups_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en") << "skitgubbe.title" << "en" << "Palace";
        QTest::newRow("sv") << "skitgubbe.title" << "sv" << "Skitgubbe";
        QTest::newRow("de reads en") << "skitgubbe.title" << "de" << "Palace";
        QTest::newRow("pt-BR reads pt") << "skitgubbe.title" << "pt-BR" << "Skitgubbe";
        QTest::newRow("sv-x-test reads sv") << "skitgubbe.title" << "sv-x-test" << "Skitgubbe";
        QTest::newRow("no locale reads en") << "skitgubbe.title" << "" << "Palace";
        QTest::newRow("the loser in en") << "skitgubbe.detail.skitgubbe" << "en" << "Last with cards";
        QTest::newRow("the loser in it") << "skitgubbe.detail.skitgubbe" << "it" << "Skitgubbe";
        QTest::newRow("sv ranks take an ending") << "skitgubbe.play.two" << "sv" << "Lägg två %{rank}:or";
        QTest::newRow("sv one rank") << "skitgubbe.play.one" << "sv" << "Lägg en %{rank}:a";
        QTest::newRow("fr colon") << "skitgubbe.replay.played" << "fr" << "%{name} : %{cards}";
        QTest::newRow("unknown key") << "skitgubbe.nothing" << "sv" << "skitgubbe.nothing";
        // The game's lookup answers only for its own table, so a key that belongs to the kit is
        // treated like an unknown one.
        QTest::newRow("the kit's key") << "cards.confirm" << "fr" << "cards.confirm";
    }
    void lookups() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        // The language is an argument here, so the result does not depend on set_language.
        // Placeholders stay unfilled, which is why the expected texts above still show %{rank}.
        QCOMPARE(u(text(key.toStdString(), language.toStdString())), expected);
    }

    void every_key_has_a_text_in_every_language_with_the_same_placeholders() {
        const auto keys = text_keys();
        // Pins the size of the table: adding or removing a text means changing this number too.
        QCOMPARE(keys.size(), 60u);
        for (const auto key : keys) {
            QVERIFY(key.starts_with("skitgubbe."));
            const std::string english = text(key, "en");
            for (const char* language : {"sv", "fr", "pt", "it"}) {
                const std::string said = text(key, language);
                // The key is a string view, which need not end in a null character, so its length
                // is passed along.
                const QString where = QString("%1 in %2").arg(QString::fromUtf8(key.data(), key.size()), language);
                // A key without a text comes back as the key, so a result equal to the key counts
                // as missing.
                QVERIFY2(!said.empty() && said != key, qPrintable(where));
                QVERIFY2(placeholders(said) == placeholders(english), qPrintable(where));
            }
        }
    }

    void the_turned_away_count_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sv one") << "sv" << 1 << "1 bortvänt";
        QTest::newRow("sv five") << "sv" << 5 << "5 bortvända";
        // French uses the singular for 0, unlike Swedish and English, so the form cannot be chosen
        // by comparing the count with 1.
        QTest::newRow("fr none is singular") << "fr" << 0 << "0 écartée";
        QTest::newRow("en one") << "en" << 1 << "1 turned away";
    }
    void the_turned_away_count() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, expected);
        morvane_kit::text::set_language(language.toStdString());
        // counted takes no language, so set_language must run first. It returns the key of the
        // right form, and text_now then fills the number in.
        const std::string key = morvane_kit::text::counted("skitgubbe.gone", count);
        QCOMPARE(u(text_now(key, {{"count", std::to_string(count)}})), expected);
    }

    void filling_keeps_placeholders_it_is_not_given() {
        // No name is given, so its placeholder stays as written instead of turning into an empty
        // string. The expected colon without a space before it is the English form.
        QCOMPARE(u(text_now("skitgubbe.replay.played", {{"cards", "7"}})), QString("%{name}: 7"));
    }

    void card_names_follow_the_card_letters() {
        // U+FE0E after the suit asks for the plain text glyph instead of an emoji, so it is part
        // of each expected name.
        QCOMPARE(u(card_name({Suit::Hearts, 10})), QString("10\u2665\uFE0E"));
        QCOMPARE(u(card_name({Suit::Spades, 1})), QString("A\u2660\uFE0E"));
        const std::vector<cards::Card> two{{Suit::Spades, 7}, {Suit::Diamonds, 7}};
        QCOMPARE(u(card_names(two)), QString("7\u2660\uFE0E 7\u2666\uFE0E"));
        // An empty list gives an empty text, and QCOMPARE treats an empty and a null QString as
        // equal.
        QCOMPARE(u(card_names({})), QString());
        // Only the letters change here, not the language: the jack, rank 11, now reads "Kn".
        ks::set_letters("sv");
        QCOMPARE(u(card_name({Suit::Clubs, 11})), QString("Kn\u2663\uFE0E"));
    }

    void the_registry_record() {
        QCOMPARE(PROTOCOL.name, std::string_view("skitgubbe"));
        QCOMPARE(PROTOCOL.version, std::string_view("1.0.2"));
        QCOMPARE(PROTOCOL.min_width, 480.0f);
        QCOMPARE(PROTOCOL.min_height, 520.0f);
        QCOMPARE(PROTOCOL.seats, 5u);
        QVERIFY(PROTOCOL.replayable);
        QVERIFY(PROTOCOL.explanations.empty());
        // Compares addresses: the record must point at the shared array itself, not at an equal
        // copy.
        QCOMPARE(PROTOCOL.shared_settings.data(), std::data(cards::TRICK_SETTINGS));
        QCOMPARE(PROTOCOL.tips.size(), 4u);
        QCOMPARE(PROTOCOL.tips[0], std::string_view("skitgubbe.tip.swap"));
        QCOMPARE(PROTOCOL.tips[3], std::string_view("skitgubbe.tip.down"));
        QCOMPARE(PROTOCOL.label_in("skitgubbe.tip.stuck", "en"),
                 std::string("When you cannot play, press Try the stock, or Take the pile."));
        // A heading, the sorting as a list, the hand order as buttons; rank sorting first.
        QCOMPARE(std::size(settings::SETTINGS), 3u);
        QCOMPARE(settings::SETTINGS[0].kind, ks::Setting::Kind::Heading);
        QCOMPARE(settings::SETTINGS[0].caption, std::string_view("settings.your_hand"));
        QCOMPARE(settings::SETTINGS[1].kind, ks::Setting::Kind::List);
        // Also an address comparison, so the setting must refer to this very choice object.
        QCOMPARE(settings::SETTINGS[1].choices, &settings::SORTING);
        QCOMPARE(settings::SETTINGS[2].kind, ks::Setting::Kind::Buttons);
        QCOMPARE(settings::SETTINGS[2].choices, &settings::HAND_ORDER);
        QCOMPARE(settings::SORTING.game, std::optional<std::string_view>("skitgubbe"));
        QCOMPARE(settings::SORTING.choices[0].key, std::string_view("rank"));
        QCOMPARE(settings::HAND_ORDER.choices[0].key, std::string_view("highest"));
    }
};

// Starts a QCoreApplication without a GUI, so the test needs no display. The moc output is
// included below because the class is defined in a .cpp file.
QTEST_GUILESS_MAIN(SkitgubbeTexts)
#include "tst_skitgubbe_texts.moc"
