// The kit's translation table, its lookup with fallbacks, game labels, key hints,
// joined explanations and the language rules for counts and decimals.

#include <QtTest>

#include <limits>
#include <regex>
#include <set>

#include "morvane-kit/marks/explain.h"
#include "morvane-kit/text/keys.h"
#include "morvane-kit/text/kit_texts.h"
#include "morvane-kit/protocol/protocol.h"
#include "morvane-kit/text/text.h"

using namespace morvane_kit;

namespace {

// Checks the kit's wordings and language rules through direct calls, mostly from tables: a method
// ending in _data fills the rows that its namesake fetches. The shared state is the current
// language, which init sets to English before each test and row; functions ending in _in take a
// language instead. Labels go from the sample game's text function to the kit table and end at the
// key itself. The placeholders helper collects names such as %{key} into a set, so translations
// may reorder or repeat them but not lose or add one.
std::set<std::string> placeholders(std::string_view text) {
    // Only lower-case letters and underscores count as a name, so "%{key}" is found and "%{Key}"
    // or "%{key2}" is not. Being static, the pattern is compiled once.
    static const std::regex placeholder("%\\{[a-z_]+\\}");
    std::set<std::string> found;
    // The regex iterators point into this string, so the copy has to live as long as the loop.
    const std::string s(text);
    for (auto it = std::sregex_iterator(s.begin(), s.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// A game that words two keys of its own, one of them also a kit key, and answers
// every other key with the key itself.
std::string sample_text(std::string_view key, std::string_view language) {
    // Compares the whole tag, so "sv-SE" would get the English title here.
    if (key == "sample.title") return language == "sv" ? "Exempel" : "Sample";
    if (key == "standings.total") return "Score";
    // Gives the same result as the line below, but spelled out, for the row that checks a text
    // equal to its key.
    if (key == "sample.self") return "sample.self";
    return std::string(key);
}

// The label tests go through this object, whose text member is the game's side of the lookup.
const protocol::Protocol sample{.name = "sample", .version = "1.0.0", .text = sample_text};

// Passes the length along, so the view need not end in a null character. Comparing as QString
// makes a failed QCOMPARE print readable text.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

class KitTextsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every data row as well, so a language set by one test does not
    // reach the next.
    void init() { text::set_language("en"); }

    void every_key_has_all_five_languages_with_the_same_placeholders() {
        // Holds views of the keys and is read again after the loop, so the rows' text must outlive
        // the loop.
        std::set<std::string_view> seen;
        for (const auto& row : text::kit_rows()) {
            // insert reports false for a key already present, which makes a duplicate row fail
            // with its key as the message.
            QVERIFY2(seen.insert(row.key).second, row.key.data());
            // English is the reference. For the English wording itself the comparison is trivially
            // true, and only the check for an empty text matters.
            const auto wanted = placeholders(row.en);
            for (auto wording : {row.en, row.sv, row.fr, row.pt, row.it}) {
                QVERIFY2(!wording.empty(), row.key.data());
                QVERIFY2(placeholders(wording) == wanted, row.key.data());
            }
        }
        // The families of the kit table, and nothing else.
        const std::regex families("^(board\\.tip\\.|cards\\.|dropdown\\.|settings\\.).+|^(keys\\.press|since\\.by|standings\\.total)$");
        // A family prefix needs something after it, so "cards." alone fails, while the last three
        // keys must match exactly.
        for (auto key : seen) QVERIFY2(std::regex_match(std::string(key), families), key.data());
        // Pins the size of the table: adding or removing a key means changing this number, and a
        // new family needs the pattern above changed too.
        QCOMPARE(seen.size(), std::size_t{106});
    }

    void telling_rows_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("wording");
        QTest::newRow("keys.press fr") << "keys.press" << "fr" << "Appuyez sur %{key}";
        QTest::newRow("keys.press it") << "keys.press" << "it" << "Premi %{key}";
        QTest::newRow("keys.press pt") << "keys.press" << "pt" << "Prima %{key}";
        QTest::newRow("keys.press sv") << "keys.press" << "sv" << "Tryck %{key}";
        QTest::newRow("since.by sv") << "since.by" << "sv" << "%{name} gjorde det här sedan ditt drag";
        QTest::newRow("since.by pt") << "since.by" << "pt" << "%{name} fez isto desde a sua vez";
        QTest::newRow("standings.total fr") << "standings.total" << "fr" << "Total";
        QTest::newRow("standings.total it") << "standings.total" << "it" << "Totale";
        QTest::newRow("standings.total sv") << "standings.total" << "sv" << "Totalt";
        QTest::newRow("cards.left pt") << "cards.left" << "pt" << "%{count} cartas por jogar";
        QTest::newRow("cards.dead_hand.term pt") << "cards.dead_hand.term" << "pt" << "Morto";
        QTest::newRow("cards.left.one it") << "cards.left.one" << "it" << "%{count} carta rimasta";
        QTest::newRow("settings.game_type pt") << "settings.game_type" << "pt" << "Definições de %{name}";
        QTest::newRow("settings.game_type sv") << "settings.game_type" << "sv" << "Inställningar för %{name}";
        // The "fr_pt" is part of the key; the language asked for is English.
        QTest::newRow("card letters fr") << "settings.card_letters.fr_pt" << "en" << "French and Portuguese (A R D V)";
    }
    void telling_rows() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, wording);
        const auto found = text::lookup(key.toStdString(), language.toStdString());
        // Must come before the dereference below, since a missing key gives an empty optional.
        QVERIFY(found);
        QCOMPARE(q(*found), wording);
    }

    // Every row looks up "since.by", so only the tag varies. "sv-Latn-SE" has to lose two parts
    // before it matches "sv", while "de", "de-AT" and the empty tag match none of the languages
    // and end at English.
    void lookup_falls_back_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("wording");
        QTest::newRow("region to language") << "pt-BR" << "%{name} fez isto desde a sua vez";
        QTest::newRow("two cuts") << "sv-Latn-SE" << "%{name} gjorde det här sedan ditt drag";
        QTest::newRow("private use dropped") << "fr-x-qaa" << "%{name} a fait ceci depuis votre tour";
        QTest::newRow("unknown language") << "de" << "%{name} did this since your turn";
        QTest::newRow("unknown region of unknown language") << "de-AT" << "%{name} did this since your turn";
        QTest::newRow("empty tag") << "" << "%{name} did this since your turn";
    }
    void lookup_falls_back() {
        QFETCH(QString, tag);
        QFETCH(QString, wording);
        QCOMPARE(q(text::lookup("since.by", tag.toStdString()).value()), wording);
    }

    void a_missing_key_is_nothing_and_shows_as_itself() {
        // lookup lets the caller tell a miss from a text, and falling back to English does not
        // help when the key has no row. kit, below, turns the same miss into the key.
        QVERIFY(!text::lookup("nowhere.at_all", "fr"));
        QCOMPARE(text::kit("nowhere.at_all"), std::string("nowhere.at_all"));
    }

    // The same key is asked for twice with only the language changed between, so a wording
    // remembered from the first call would fail the second.
    void the_current_language_is_read_at_each_lookup() {
        text::set_language("it");
        QCOMPARE(text::kit("standings.total"), std::string("Totale"));
        text::set_language("sv");
        QCOMPARE(text::kit("standings.total"), std::string("Totalt"));
    }

    void fill_replaces_only_given_names_data() {
        QTest::addColumn<QString>("wording");
        QTest::addColumn<QString>("filled");
        QTest::newRow("one") << "Press %{key}" << "Press T";
        QTest::newRow("twice") << "%{key} or %{key}" << "T or T";
        QTest::newRow("unknown kept") << "%{name} and %{key}" << "%{name} and T";
        QTest::newRow("unclosed kept") << "Press %{key" << "Press %{key";
        QTest::newRow("none") << "Total" << "Total";
    }
    void fill_replaces_only_given_names() {
        QFETCH(QString, wording);
        QFETCH(QString, filled);
        // Only "key" is given a value. "%{name} and %{key}" therefore becomes "%{name} and T", and
        // a placeholder without its closing brace is copied as it stands.
        QCOMPARE(q(text::fill(wording.toStdString(), {{"key", "T"}})), filled);
    }

    void labels_ask_the_game_first_then_the_kit_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("label");
        QTest::newRow("game's own") << "sample.title" << "sv" << "Exempel";
        // The kit has "Totale" for this key in Italian, but the game is asked first and answers
        // "Score" in every language.
        QTest::newRow("game wins over the kit") << "standings.total" << "it" << "Score";
        // The game returns the key unchanged, which counts as having no text, so the kit's wording
        // is used.
        QTest::newRow("kit when the game has none") << "settings.board_design" << "fr" << "Plateau";
        QTest::newRow("kit in English for a region") << "board.tip.targets" << "en-GB"
                                                      << "Once you pick a piece, the places it may go are marked. "
                                                         "The gear can turn that off.";
        // The kit has no such key either, so the miss still shows the key, just as the next row
        // does.
        QTest::newRow("a game text equal to its key is a miss") << "sample.self" << "en" << "sample.self";
        QTest::newRow("nobody has it") << "sample.missing" << "fr" << "sample.missing";
    }
    void labels_ask_the_game_first_then_the_kit() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, label);
        QCOMPARE(q(sample.label_in(key.toStdString(), language.toStdString())), label);
    }

    void label_uses_the_current_language() {
        text::set_language("it");
        // The language is Italian in both checks: the first gets the game's own wording, the
        // second falls through to the kit's.
        QCOMPARE(sample.label("standings.total"), QString("Score"));
        QCOMPARE(sample.label("settings.board_theme"), QString("Tavolo"));
    }

    void key_hints_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("letter") << "en" << "m" << "Press M";
        QTest::newRow("swedish") << "sv" << "m" << "Tryck M";
        QTest::newRow("word") << "en" << "space" << "Press SPACE";
        QTest::newRow("accented") << "en" << "é" << "Press É";
        // One letter becomes two in upper case, so the name must be converted as a whole string
        // and not character by character. The "é" above takes two bytes in UTF-8 and has to be
        // decoded first.
        QTest::newRow("full case mapping") << "fr" << "ß" << "Appuyez sur SS";
        QTest::newRow("region falls back") << "pt-PT" << "t" << "Prima T";
    }
    void key_hints() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QString, hint);
        // told takes no language argument and follows the current one.
        text::set_language(language.toStdString());
        QCOMPARE(keys::told(name.toStdString()), hint);
    }

    void said_joins_two_explanations() {
        // The newline appears only when both parts are present. A single part passes through
        // unchanged, and two missing parts stay missing.
        QCOMPARE(explain::said(QString("A trump."), QString("Ann did this")), std::optional<QString>("A trump.\nAnn did this"));
        QCOMPARE(explain::said(std::nullopt, QString("only")), std::optional<QString>("only"));
        QCOMPARE(explain::said(QString("only"), std::nullopt), std::optional<QString>("only"));
        QCOMPARE(explain::said(std::nullopt, std::nullopt), std::optional<QString>());
        // An empty string still counts as present, so two of them give just the newline.
        QCOMPARE(explain::said(QString(""), QString("")), std::optional<QString>("\n"));
    }

    void counted_keys_data() {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::newRow("one") << qint64(1) << "en" << "cards.left.one";
        QTest::newRow("one in french") << qint64(1) << "fr" << "cards.left.one";
        QTest::newRow("two") << qint64(2) << "en" << "cards.left";
        // French uses the singular for zero, but the next row shows that Canadian French does not.
        // The region therefore has to be considered before the tag is cut down to "fr".
        QTest::newRow("zero in french") << qint64(0) << "fr" << "cards.left.one";
        QTest::newRow("zero in canadian french") << qint64(0) << "fr-CA" << "cards.left";
        QTest::newRow("zero in english") << qint64(0) << "en" << "cards.left";
        QTest::newRow("zero in swedish") << qint64(0) << "sv" << "cards.left";
        QTest::newRow("zero in portuguese") << qint64(0) << "pt" << "cards.left";
        QTest::newRow("zero in italian") << qint64(0) << "it" << "cards.left";
        // Only 1 itself is singular in English; the sign is not dropped first.
        QTest::newRow("minus one") << qint64(-1) << "en" << "cards.left";
    }
    void counted_keys() {
        QFETCH(qint64, count);
        QFETCH(QString, language);
        QFETCH(QString, key);
        // The result is the key to look up, not the wording: "cards.left" for a count of 2,
        // "cards.left.one" for 1.
        QCOMPARE(q(text::counted_in("cards.left", count, language.toStdString())), key);
    }

    void counts_of_every_integer_kind_widen() {
        // French makes both 0 and 1 singular, so the unsigned zero below is told apart from the
        // plain key. "k" needs no row in the table, since only a key is built.
        text::set_language("fr");
        QCOMPARE(text::counted("k", std::uint8_t{0}), std::string("k.one"));
        QCOMPARE(text::counted("k", std::uint32_t{1}), std::string("k.one"));
        QCOMPARE(text::counted("k", std::int32_t{-1}), std::string("k"));
        QCOMPARE(text::counted("k", std::int64_t{1}), std::string("k.one"));
        // The largest machine word saturates instead of wrapping to -1.
        QCOMPARE(text::widened(std::numeric_limits<std::size_t>::max()), std::numeric_limits<std::int64_t>::max());
        // -1 would also give "k", so this line alone would not notice wrapping; the comparison of
        // the widened value above does.
        QCOMPARE(text::counted("k", std::numeric_limits<std::size_t>::max()), std::string("k"));
        // Signed values must keep their sign when widened.
        QCOMPARE(text::widened(std::int32_t{-5}), std::int64_t{-5});
    }

    void decimals_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("written");
        QTest::newRow("half en") << 6.5 << "en" << "6.5";
        QTest::newRow("half sv") << 6.5 << "sv" << "6,5";
        QTest::newRow("half fr") << 6.5 << "fr" << "6,5";
        QTest::newRow("half pt") << 6.5 << "pt" << "6,5";
        QTest::newRow("half it") << 6.5 << "it" << "6,5";
        // Portuguese takes the comma, but this regional tag keeps the point, although looking up a
        // text cuts "pt-BR" down to "pt".
        QTest::newRow("region keeps the point") << 6.5 << "pt-BR" << "6.5";
        QTest::newRow("whole") << 7.0 << "sv" << "7";
        // Rounding to one decimal comes before the check for a whole number: 7.04 becomes 7.0 and
        // then "7", while 7.06 becomes 7.1.
        QTest::newRow("rounds down to whole") << 7.04 << "en" << "7";
        QTest::newRow("rounds up") << 7.06 << "sv" << "7,1";
        QTest::newRow("negative") << -2.5 << "fr" << "-2,5";
        QTest::newRow("negative en") << -2.5 << "en" << "-2.5";
        QTest::newRow("no grouping") << 1234.5 << "it" << "1234,5";
        // 0.25 is held exactly in binary, so it is a true tie between 0.2 and 0.3, and goes to the
        // even digit.
        QTest::newRow("tie on the exact binary value") << 0.25 << "en" << "0.2";
        QTest::newRow("twelve") << 12.0 << "en" << "12";
    }
    void decimals() {
        QFETCH(double, value);
        QFETCH(QString, language);
        QFETCH(QString, written);
        // The current language stays English throughout, so the commas can only come from the
        // language passed in.
        QCOMPARE(q(text::decimal_in(language.toStdString(), value)), written);
    }
};

// Runs without an application object, since nothing in these tests needs an event loop.
QTEST_APPLESS_MAIN(KitTextsTest)
#include "tst_kit_texts.moc"
