// The game's wording: every key in all five languages, the language chain, a missing
// key answered by itself, placeholders filled, and the numbers the table writes in
// texts (decimals with the language's mark, counts that pick a key).

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"
#include "protocols/go/src/lib/protocol.h"
#include "protocols/go/src/lib/texts.h"
#include "protocols/go/src/view/wording.h"

using namespace gogame;

// Qt Test runs each private slot as its own test, row by row where a matching _data slot exists.
// Two lookups are exercised: text(), which is handed its language, and view::text(), which reads
// the language last set in the kit. That setting outlives a test, so the slots that change it rely
// on cleanup().
class TestTexts : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and each data row, also when a failed check has returned early, so a
    // language set by one does not reach the next.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void every_key_has_a_text_in_every_language() {
        const auto keys = text_keys();
        // Pins the size of the table: a key added or removed needs this number changed too.
        QCOMPARE(keys.size(), std::size_t(41));
        for (const auto key : keys) {
            QVERIFY(key.starts_with("go."));
            for (const auto language : morvane_kit::text::LANGUAGES) {
                const std::string found = text(key, language);
                // A missing key comes back as itself, so a non-empty answer proves nothing alone;
                // it must also differ from the key.
                QVERIFY2(!found.empty() && found != key, key.data());
            }
        }
    }

    void the_language_chain_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exact") << "go.pass" << "sv" << "Passa";
        QTest::newRow("region cut") << "go.black" << "pt-BR" << "Pretas";
        QTest::newRow("private use dropped") << "go.white" << "sv-SE-x-old" << "Vit";
        QTest::newRow("fr-CA") << "go.over" << "fr-CA" << "Partie terminée";
        QTest::newRow("not held: English") << "go.over" << "de-AT" << "Game over";
        QTest::newRow("es: English") << "go.draw" << "es" << "The game is a draw";
        // The lookup alone leaves %{...} standing in the template; filling it is the work of
        // view::text().
        QTest::newRow("same everywhere") << "go.komi" << "it" << "Komi %{komi}";
        QTest::newRow("Swedish handicap") << "go.handicap" << "sv" << "Handikapp %{stones}";
        QTest::newRow("French spacing") << "go.replay.placed" << "fr" << "%{name} : %{point}";
        QTest::newRow("captured alike in English") << "go.captured.one" << "en" << "%{side} · %{count} captured";
        QTest::newRow("captured singular in Italian") << "go.captured.one" << "it" << "%{side} · %{count} catturata";
        QTest::newRow("missing key") << "go.nothing" << "fr" << "go.nothing";
        // The game's own table answers a kit key like a missing one; label_in(), checked in the
        // last test, is what reaches the kit's text.
        QTest::newRow("kit key left to the kit") << "settings.board_design" << "en" << "settings.board_design";
    }
    void the_language_chain() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(text(key.toStdString(), language.toStdString())), expected);
        // The table's own lookup in that language says the same.
        morvane_kit::text::set_language(language.toStdString());
        QCOMPARE(view::text(key.toStdString()), expected);
    }

    void placeholders_are_filled_after_the_lookup() {
        morvane_kit::text::set_language("fr");
        QCOMPARE(view::text("go.confirm", {{"point", "D4"}}),
                 QString("Poser la pierre en D4 : cliquez ou touchez-la à nouveau"));
        // A missing key keeps its text; a name not in the template is ignored.
        QCOMPARE(view::text("go.nothing", {{"point", "D4"}}), QString("go.nothing"));
        QCOMPARE(view::text("go.too_large", {{"size", "26"}, {"other", "x"}}),
                 QString("Ce plateau a 26 lignes ; 25 au plus peuvent être affichées"));
    }

    // The decimal mark goes by the full language tag, while wording may be cut to the base
    // language: fr-CA gets the French "Partie terminée" above, yet writes 6.5 where fr writes 6,5.
    void decimals_follow_the_exact_language() {
        const std::pair<const char*, const char*> rows[] = {
            {"en", "Komi 6.5"}, {"fr", "Komi 6,5"}, {"it", "Komi 6,5"}, {"pt", "Komi 6,5"},
            {"sv", "Komi 6,5"}, {"fr-CA", "Komi 6.5"},
        };
        for (const auto& [language, expected] : rows) {
            morvane_kit::text::set_language(language);
            // decimal() takes its mark from the current language, so it has to run after
            // set_language().
            QCOMPARE(view::text("go.komi", {{"komi", morvane_kit::text::decimal(6.5)}}), QString(expected));
        }
        // A whole number gets neither mark nor zeros. The language here is still fr-CA, from the
        // last row of the loop.
        QCOMPARE(morvane_kit::text::decimal(7), std::string("7"));
    }

    // A change to the descriptor's version, sizes or list lengths has to be made here as well.
    void the_descriptor_names_the_game_and_its_texts() {
        QCOMPARE(PROTOCOL.name, std::string_view("go"));
        QCOMPARE(PROTOCOL.version, std::string_view("1.0.1"));
        QCOMPARE(PROTOCOL.min_width, 312.f);
        QCOMPARE(PROTOCOL.min_height, 312.f);
        QCOMPARE(PROTOCOL.seats, std::size_t(2));
        QVERIFY(PROTOCOL.replayable);
        QCOMPARE(PROTOCOL.qml, std::string_view("qrc:/qt/qml/Morvane/Games/Go/GoBoard.qml"));
        QCOMPARE(PROTOCOL.tips.size(), std::size_t(3));
        QCOMPARE(PROTOCOL.explanations.size(), std::size_t(4));
        QVERIFY(PROTOCOL.shared_settings.empty());
        // The kit answers its own key when the game has none.
        QCOMPARE(PROTOCOL.label_in("settings.board_design", "en") != "settings.board_design", true);
        QCOMPARE(PROTOCOL.label_in("go.board.slate", "sv"), std::string("Skiffer och snäcka"));
    }
};

QTEST_MAIN(TestTexts)
#include "tst_go_texts.moc"
