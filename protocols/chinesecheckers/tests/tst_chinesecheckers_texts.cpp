// The game's wording: the language chain, keys matched exactly, the kit's keys left
// to the kit, and every key present in all five languages with the same placeholders.

#include <QtTest>

#include <regex>
#include <set>

#include "morvane-kit/text/text.h"
#include "protocols/chinesecheckers/src/lib/texts.h"
#include "protocols/chinesecheckers/src/view/wording.h"

using namespace chinesecheckers;

namespace {

// Collects the distinct names inside %{...}, so order and repeats in a sentence do not count:
// "Patta dopo %{rounds} giri" gives {"rounds"}. Text without placeholders gives an empty set.
std::set<std::string> placeholders(const std::string& text) {
    std::set<std::string> out;
    // Static, so the expression is built once for all calls. It accepts lower-case letters only; a
    // name with a digit, capital or underscore would not be seen.
    static const std::regex pattern(R"(%\{([a-z]+)\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        out.insert((*it)[1]);
    return out;
}

}  // namespace

class StarTextsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row is a key, a language tag and the exact text expected; the row name is what a
    // failure prints.
    void lookups_follow_the_language_chain_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("French") << "chinese_checkers.pass" << "fr" << "Passer";
        QTest::newRow("Swedish") << "chinese_checkers.pass" << "sv" << "Stå över";
        QTest::newRow("pt-BR finds Portuguese") << "chinese_checkers.pass" << "pt-BR" << "Passar";
        QTest::newRow("sv-SE finds Swedish") << "chinese_checkers.title" << "sv-SE" << "Kinaschack";
        // German has no text of its own, so the English one stands in.
        QTest::newRow("de falls back to English") << "chinese_checkers.pass" << "de" << "Pass";
        QTest::newRow("en-GB") << "chinese_checkers.resigned" << "en-GB" << "Resigned";
        // Two subtags and still no matching language: the lookup must end in English and not hand
        // back the key.
        QTest::newRow("zh-Hant-TW") << "chinese_checkers.title" << "zh-Hant-TW" << "Chinese checkers";
        QTest::newRow("no language") << "chinese_checkers.title" << "" << "Chinese checkers";
        QTest::newRow("green in Italian") << "chinese_checkers.green" << "it" << "Verde";
        QTest::newRow("green in Portuguese") << "chinese_checkers.green" << "pt" << "Verde";
        QTest::newRow("an unknown key") << "chinese_checkers.nothing" << "fr" << "chinese_checkers.nothing";
        // This key belongs to the kit's table; coming back unchanged is what lets the kit answer
        // it.
        QTest::newRow("the kit's key") << "board.tip.targets" << "en" << "board.tip.targets";
        QTest::newRow("a capital letter") << "Chinese_checkers.pass" << "en" << "Chinese_checkers.pass";
        QTest::newRow("a trailing space") << "chinese_checkers.pass " << "en" << "chinese_checkers.pass ";
    }
    void lookups_follow_the_language_chain() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(text(key.toStdString(), language.toStdString())), expected);
        // The table's own lookup in the current language answers the same.
        morvane_kit::text::set_language(language.toStdString());
        QCOMPARE(view::text(key.toStdString()), expected);
        // The current language is shared by the whole process, so it goes back to English for the
        // tests that follow.
        morvane_kit::text::set_language("en");
    }

    void every_key_has_every_language_with_the_same_placeholders() {
        const auto keys = text_keys();
        // The count is pinned: adding or removing a key means changing this number too.
        QCOMPARE(keys.size(), std::size_t{35});
        for (const auto key : keys) {
            QVERIFY(key.starts_with("chinese_checkers."));
            const std::string en = text(key, "en");
            for (const auto language : morvane_kit::text::LANGUAGES) {
                const std::string said = text(key, language);
                // A failed lookup returns the key itself, so a text equal to its key means nothing
                // was found.
                QVERIFY2(said != key, key.data());
                // English is the yardstick. A translation may move a placeholder within the
                // sentence but may not drop, rename or add one.
                QVERIFY2(placeholders(said) == placeholders(en), (std::string(key) + " " + std::string(language)).c_str());
            }
        }
    }

    void placeholders_are_filled_after_the_lookup() {
        morvane_kit::text::set_language("it");
        QCOMPARE(view::text("chinese_checkers.round", {{"round", "3"}, {"rounds", "100"}}), QString("Giro 3 di 100"));
        // A value that itself looks like a placeholder stays as typed, so a filled-in name is not
        // filled a second time.
        QCOMPARE(view::text("chinese_checkers.to_move", {{"name", "%{name}"}}), QString("Tocca a %{name}"));
        // With no values given, the placeholder stays visible in the result.
        QCOMPARE(view::text("chinese_checkers.draw"), QString("Patta dopo %{rounds} giri"));
        // Index 3 lies past the single name, so the general wording for a player is used, in the
        // current language.
        QCOMPARE(QString::fromStdString(view::name({"Ann"}, 3)), QString("Un giocatore"));
        morvane_kit::text::set_language("en");
    }
};

QTEST_GUILESS_MAIN(StarTextsTest)
#include "tst_chinesecheckers_texts.moc"
