// The game's wording: the lookup through shortened language codes to English and to
// the key itself, placeholders, and a text in every language for every key.

#include <QtTest>

#include "morvane-kit/protocol/protocol.h"
#include "morvane-kit/text/text.h"
#include "protocols/fourinarow/src/lib/protocol.h"
#include "protocols/fourinarow/src/lib/texts.h"

using namespace fourinarow;

// Tests two levels of lookup: the game's own text function, which gives back a key it does not
// know, and the protocol's label_in, which goes on to the kit's table.
class TestTexts : public QObject {
    Q_OBJECT
private slots:
    // text_now reads a process-wide language, so it is put back after each test, also after a
    // failed one.
    void cleanup() { morvane_kit::text::set_language("en"); }

    // A code is shortened from its end until a language is found: sv-SE gives sv, and sv-x-a-b
    // loses its whole private part. An unknown or empty code gives English. Keys are matched
    // exactly, so a capital letter is enough to miss.
    void lookup_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("swedish") << "in_a_row.red" << "sv" << "Röd";
        QTest::newRow("region dropped") << "in_a_row.red" << "sv-SE" << "Röd";
        QTest::newRow("private tag dropped") << "in_a_row.red" << "sv-x-a-b" << "Röd";
        QTest::newRow("portuguese region") << "in_a_row.resign" << "pt-BR" << "Desistir";
        QTest::newRow("french") << "in_a_row.over" << "fr" << "La partie est terminée";
        QTest::newRow("italian") << "in_a_row.board.wood" << "it" << "Legno";
        QTest::newRow("unknown language") << "in_a_row.resign" << "de" << "Resign";
        QTest::newRow("no language") << "in_a_row.resign" << "" << "Resign";
        QTest::newRow("case matters") << "in_a_row.Resign" << "en" << "in_a_row.Resign";
        QTest::newRow("the kit's key") << "board.tip.places" << "en" << "board.tip.places";
        QTest::newRow("no such side") << "in_a_row.green_wins" << "en" << "in_a_row.green_wins";
    }
    void lookup() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(text(key.toStdString(), language.toStdString())), expected);
    }

    void every_key_has_every_language_with_the_same_placeholders() {
        // Collects the names inside %{...}. The list is sorted because a translation may put them
        // in another order, and repeats are kept, so a placeholder used twice in English must be
        // used twice elsewhere.
        const auto placeholders = [](const std::string& s) {
            QStringList names;
            static const QRegularExpression pattern("%\\{([a-z_]+)\\}");
            for (auto it = pattern.globalMatch(QString::fromStdString(s)); it.hasNext();) names << it.next().captured(1);
            names.sort();
            return names;
        };
        const auto keys = text_keys();
        // With an empty list the loop below would check nothing and still pass.
        QVERIFY(!keys.empty());
        for (auto key : keys) {
            QVERIFY2(key.starts_with("in_a_row."), key.data());
            const std::string en = text(key, "en");
            for (auto language : {"sv", "fr", "pt", "it"}) {
                const std::string other = text(key, language);
                QVERIFY2(other != key, qPrintable(QString("%1 in %2").arg(key.data(), language)));
                // A name missing from a translation would drop a value from the sentence, and an
                // extra one would have no value to fill it.
                QCOMPARE(placeholders(other), placeholders(en));
            }
        }
    }

    void placeholders_are_filled_in_the_current_language() {
        QCOMPARE(QString::fromStdString(text_now("in_a_row.move.drop", {{"column", "4"}})), QString("Drop in column 4"));
        QCOMPARE(QString::fromStdString(text_now("in_a_row.replay.placed", {{"name", "ann"}, {"cell", "B3"}})),
                 QString("ann: B3"));
        // The current language is shortened like a given one, so fr-CA finds the French text. The
        // space before the colon is part of that translation.
        morvane_kit::text::set_language("fr-CA");
        QCOMPARE(QString::fromStdString(text_now("in_a_row.replay.dropped", {{"name", "ann"}, {"column", "2"}})),
                 QString("ann : colonne 2"));
    }

    void the_kit_answers_what_the_game_does_not_have() {
        // The tips list a kit key; the declaration's lookup finds it in the kit's table.
        QCOMPARE(PROTOCOL.label_in("board.tip.places", "en"),
                 std::string("The places where you may play are marked with a dot. The gear can turn that off."));
        QCOMPARE(PROTOCOL.label_in("in_a_row.tip.marks", "sv"),
                 std::string("Den senaste brickan har en prick i mitten, och den vinnande raden får en ring."));
        // A lookup that fails gives back the key, so an answer equal to the key means that neither
        // table has a text for it.
        for (auto key : PROTOCOL.explanations) QVERIFY2(PROTOCOL.label_in(key, "en") != key, key.data());
        for (auto key : PROTOCOL.tips) QVERIFY2(PROTOCOL.label_in(key, "it") != key, key.data());
    }
};

// Lookups need no event loop, so the tests run without an application object.
QTEST_APPLESS_MAIN(TestTexts)
#include "tst_fourinarow_texts.moc"
