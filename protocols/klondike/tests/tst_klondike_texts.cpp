// The game's wording: the lookup through shortened language codes to English and to
// the key itself, placeholders, and a text in every language for every key.

#include <QtTest>

#include "morvane-kit/text/text.h"
#include "protocols/klondike/src/lib/protocol.h"
#include "protocols/klondike/src/lib/texts.h"

using namespace klondike;

// Checks the wording alone, without a table. The current language is shared between tests, while
// most lookups here name their language outright.
class TestTexts : public QObject {
    Q_OBJECT
private slots:
    // Puts English back even when a test stops at a failed check while French is set.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void lookup_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        for (const char* code : {"en", "sv", "fr", "pt", "it"})
            QTest::newRow(qPrintable(QString("title ") + code)) << "klondike.title" << code << "Klondike";
        // There is no entry for the region, so the code is shortened from pt-BR to pt before
        // English is considered.
        QTest::newRow("portuguese region") << "klondike.won" << "pt-BR" << "Ganhou";
        // The code shortens to sv; a lookup that gave up after sv-x-a would have answered in
        // English.
        QTest::newRow("private tag dropped") << "klondike.won" << "sv-x-a" << "Du vann";
        QTest::newRow("german") << "klondike.won" << "de" << "You won";
        QTest::newRow("capitals") << "klondike.won" << "EN" << "You won";
        QTest::newRow("no language") << "klondike.won" << "" << "You won";
        QTest::newRow("unknown key") << "klondike.nothing" << "fr" << "klondike.nothing";
        // A plain lookup leaves the placeholder in the text; filling it is the work of text_now.
        QTest::newRow("draw in italian") << "klondike.draw" << "it" << "Pesca %{count}";
    }
    void lookup() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(text(key.toStdString(), language.toStdString())), expected);
    }

    void try_text_finds_nothing_for_an_unknown_key() {
        // Unlike text, which hands back the key, try_text reports that nothing was found.
        QCOMPARE(try_text("klondike.nothing", "en"), std::nullopt);
        QCOMPARE(try_text("klondike.won", "it"), std::optional<std::string>("Hai vinto"));
    }

    void every_key_has_every_language_with_the_same_placeholders() {
        const auto placeholders = [](const std::string& s) {
            QStringList names;
            static const QRegularExpression pattern("%\\{([a-z_]+)\\}");
            for (auto it = pattern.globalMatch(QString::fromStdString(s)); it.hasNext();) names << it.next().captured(1);
            // Sorted because a translation may put its placeholders in another order. Repeated
            // names are kept, so using one twice in a single language also fails.
            names.sort();
            return names;
        };
        const auto keys = text_keys();
        // Adding or removing a key means changing this count.
        QCOMPARE(keys.size(), 24u);
        for (auto key : keys) {
            QVERIFY2(key.starts_with("klondike."), key.data());
            const std::string en = text(key, "en");
            for (auto language : {"sv", "fr", "pt", "it"}) {
                // text would fall back to English and hide a missing translation, so the check has
                // to use try_text.
                const auto other = try_text(key, language);
                QVERIFY2(other, qPrintable(QString("%1 in %2").arg(key.data(), language)));
                QCOMPARE(placeholders(*other), placeholders(en));
            }
        }
    }

    void placeholders_are_filled_in_the_current_language() {
        QCOMPARE(QString::fromStdString(text_now("klondike.pile.column", {{"number", "3"}})), QString("column 3"));
        // Without values the placeholder stays as written instead of turning into a blank.
        QCOMPARE(QString::fromStdString(text_now("klondike.draw")), QString("Draw %{count}"));
        morvane_kit::text::set_language("fr");
        QCOMPARE(QString::fromStdString(text_now("klondike.pile.column", {{"number", "3"}})), QString("colonne 3"));
        // French counts 0 as one; the line begins with the count.
        const std::string key = morvane_kit::text::counted("klondike.replay.moved", 0);
        QCOMPARE(QString::fromStdString(key), QString("klondike.replay.moved.one"));
        QVERIFY(text_now(key, {{"count", "0"}}).starts_with("0 déplacée"));
        morvane_kit::text::set_language("en");
        QCOMPARE(QString::fromStdString(morvane_kit::text::counted("klondike.replay.moved", 0)),
                 QString("klondike.replay.moved"));
    }

    void the_tips_have_their_texts() {
        QCOMPARE(PROTOCOL.tips.size(), 4u);
        // A label equal to its key would mean that no text was found for the tip.
        for (auto key : PROTOCOL.tips) QVERIFY2(PROTOCOL.label_in(key, "sv") != key, key.data());
        QVERIFY(text("klondike.tip.draw", "en").find("\u21BB") != std::string::npos);
    }
};

QTEST_APPLESS_MAIN(TestTexts)
#include "tst_klondike_texts.moc"
