// The game's wording: lookups with the language chain, the same keys and placeholders
// in every language, and the texts filled in.

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "protocols/sudoku/src/lib/texts.h"
#include "protocols/sudoku/src/view/table.h"

using namespace sudoku;

namespace {

// Collects the distinct names inside "%{...}", so a text like "%{digit} in %{cell}" gives digit
// and cell. Being a set, it ignores order and repeats, which lets a translation move its
// placeholders around. Names match only in lowercase letters and underscores; one with a digit or
// a capital would not be collected and so not compared.
QSet<QString> placeholders(const std::string& text) {
    QSet<QString> names;
    static const QRegularExpression pattern("%\\{([a-z_]+)\\}");
    for (const auto& match : pattern.globalMatch(QString::fromStdString(text))) names.insert(match.captured(1));
    return names;
}

}  // namespace

class TestTexts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, also when a check has failed
    // and left the function early, so the Swedish set in the last test cannot leak into another
    // one.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void lookups_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("swedish") << "sudoku.erase" << "sv" << "Sudda";
        QTest::newRow("a regional tag falls back to its language") << "sudoku.erase" << "pt-BR" << "Apagar";
        QTest::newRow("a language without a table is English") << "sudoku.erase" << "de" << "Erase";
        QTest::newRow("the title is the same") << "sudoku.title" << "it" << "Sudoku";
        QTest::newRow("a key nobody has") << "sudoku.nothing" << "fr" << "sudoku.nothing";
        QTest::newRow("a setting's label") << "settings.highlight_peers" << "en" << "Highlight row, column and box";
    }
    void lookups() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(text(key.toStdString(), language.toStdString())), expected);
    }

    void every_language_has_every_key_with_the_same_placeholders() {
        const auto keys = text_keys();
        // Pins the size of the table: adding or removing a key means changing this number too.
        QCOMPARE(keys.size(), 68u);
        for (const auto key : keys) {
            const auto english = text(key, "en");
            for (const char* language : {"sv", "fr", "pt", "it"}) {
                const auto other = text(key, language);
                // A key that nobody has comes back as itself, as a row of the lookups shows, so a
                // text equal to its key counts as missing.
                QVERIFY2(other != key, qPrintable(QString("%1 in %2").arg(key.data()).arg(language)));
                QCOMPARE(placeholders(other), placeholders(english));
            }
        }
    }

    void captions_and_counts_are_filled_in_the_current_language() {
        QCOMPARE(said("sudoku.replay.placed", {{"digit", "7"}, {"cell", "R2C3"}}), QString("7 in R2C3"));
        QCOMPARE(view::legend_digits(9), QString("1–9"));
        QCOMPARE(view::legend_digits(6), QString("1–6"));
        // The calls below name no language, so the same digit and cell must now read "i" instead
        // of "in".
        morvane_kit::text::set_language("sv");
        QCOMPARE(said("sudoku.replay.placed", {{"digit", "7"}, {"cell", "R2C3"}}), QString("7 i R2C3"));
        QCOMPARE(said("sudoku.detail", {{"hints", "2"}, {"mistakes", "0"}}), QString("2 ledtrådar · 0 fel"));
    }
};

QTEST_GUILESS_MAIN(TestTexts)
#include "tst_sudoku_texts.moc"
