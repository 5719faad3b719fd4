// The game's wording: every key in every language with the English placeholders, the
// language chain, the blanks that are part of a text, and the singular forms.

#include <QRegularExpression>
#include <QtTest>

#include "protocols/runnelby/src/lib/texts.h"
#include "protocols/runnelby/src/view/wording.h"

using namespace runnelby;

namespace {

// The names are sorted because a translation may put them in another order, and repeats are kept,
// so a name used twice in English must be used twice everywhere. "Vince %{name} con %{score}"
// gives name and score. Only lower-case letters match between the braces.
QStringList placeholders(const std::string& text) {
    QStringList out;
    static const QRegularExpression named(QStringLiteral("%\\{([a-z]+)\\}"));
    for (auto it = named.globalMatch(QString::fromStdString(text)); it.hasNext();) out << it.next().captured(1);
    out.sort();
    return out;
}

}  // namespace

// Qt Test runs the private slots in order of declaration, and a slot ending in _data fills the
// table for the slot of the same name without that ending.
class TestTexts : public QObject {
    Q_OBJECT
private slots:
    // The current language outlives a test, so it is put back after each test and each data row,
    // even a failed one.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void every_key_speaks_every_language_with_the_english_placeholders() {
        for (const auto key : text_keys()) {
            QVERIFY2(key.starts_with("runnelby."), key.data());
            const std::string english = text(key, "en");
            // A lookup that finds nothing gives back the key, so a text equal to its key counts as
            // missing.
            QVERIFY2(english != key && !english.empty(), key.data());
            for (const auto language : morvane_kit::text::LANGUAGES) {
                const std::string said = text(key, language);
                QVERIFY2(said != key && !said.empty(), qPrintable(QString("%1 in %2").arg(key.data(), language.data())));
                QCOMPARE(placeholders(said), placeholders(english));
            }
        }
    }

    void the_language_chain_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("said");
        QTest::newRow("a region falls back to its language") << "runnelby.basin" << "pt-BR" << "Bacia";
        QTest::newRow("a private tag is dropped") << "runnelby.basin" << "sv-x-old" << "Bassäng";
        QTest::newRow("an unknown language speaks English") << "runnelby.basin" << "de" << "Basin";
        QTest::newRow("an unknown key is itself") << "runnelby.nothing_here" << "fr" << "runnelby.nothing_here";
        // The game's lookup knows only its own texts, so a key of the kit comes back unchanged
        // like any unknown key.
        QTest::newRow("the kit's keys are not the game's") << "settings.board_design" << "en" << "settings.board_design";
        // The blanks at both ends are compared too: a translation trimmed to "et" would fail.
        QTest::newRow("and: English") << "runnelby.and" << "en" << " and ";
        QTest::newRow("and: French") << "runnelby.and" << "fr" << " et ";
        QTest::newRow("and: Italian") << "runnelby.and" << "it" << " e ";
        QTest::newRow("and: Portuguese") << "runnelby.and" << "pt" << " e ";
        QTest::newRow("and: Swedish") << "runnelby.and" << "sv" << " och ";
        QTest::newRow("the title is untranslated") << "runnelby.title" << "sv" << "Runnelby";
        // The lookup is given no values here, so the placeholders come back unfilled.
        QTest::newRow("the French blank before a colon") << "runnelby.tally.line" << "fr" << "%{name} %{points} : %{parts}";
        QTest::newRow("Italian word order") << "runnelby.wins" << "it" << "Vince %{name} con %{score}";
    }
    void the_language_chain() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, said);
        QCOMPARE(QString::fromStdString(text(key.toStdString(), language.toStdString())), said);
    }

    void the_table_speaks_the_current_language() {
        morvane_kit::text::set_language("sv");
        // These helpers take no language and follow the one set last.
        QCOMPARE(view::colour_name(2), std::string("mossa"));
        QCOMPARE(view::text("runnelby.bag", {{"count", "12"}}), QString("Påse 12"));
        morvane_kit::text::set_language("en");
        // Colour 5 has no text, so its key shows through, while a seat past the two names gets a
        // general wording instead.
        QCOMPARE(view::colour_name(5), std::string("runnelby.colour.5"));
        QCOMPARE(view::name({"ann", "bob"}, 1), std::string("bob"));
        QCOMPARE(view::name({"ann", "bob"}, 2), std::string("A player"));
    }

    void counted_forms_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("said");
        QTest::newRow("en 0") << "en" << 0 << "0 stones";
        QTest::newRow("en 1") << "en" << 1 << "1 stone";
        QTest::newRow("en 2") << "en" << 2 << "2 stones";
        // French counts 0 as singular, where English says "0 stones".
        QTest::newRow("fr 0 is singular") << "fr" << 0 << "0 pierre";
        QTest::newRow("fr 2") << "fr" << 2 << "2 pierres";
        QTest::newRow("sv 1") << "sv" << 1 << "1 sten";
    }
    void counted_forms() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, said);
        morvane_kit::text::set_language(language.toStdString());
        const std::string n = std::to_string(count);
        // The count is used twice, as a number to choose the form and as text to fill the
        // placeholder. Neither call is told a language, so it must be set before this line.
        QCOMPARE(QString::fromStdString(text_now(morvane_kit::text::counted("runnelby.tally.stones", count), {{"count", n}})),
                 said);
    }
};

QTEST_GUILESS_MAIN(TestTexts)
#include "tst_runnelby_texts.moc"
