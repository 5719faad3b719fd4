// Furrowmead's wording: every key in every language with the same placeholders, the
// language chain, counted keys, and the keys built from what the server sends.

#include <QRegularExpression>
#include <QtTest>

#include "morvane-kit/text/text.h"
#include "protocols/furrowmead/src/lib/texts.h"
#include "protocols/furrowmead/src/view/table.h"

using namespace furrowmead;

namespace {

// Collects each %{name} in a text, sorted so that a translation may put its placeholders in
// another order. Repeats are kept: a text that uses %{count} twice does not match one that uses it
// once.
QStringList placeholders(const std::string& text) {
    static const QRegularExpression re(QStringLiteral("%\\{[a-z_]+\\}"));
    QStringList out;
    for (auto it = re.globalMatch(QString::fromStdString(text)); it.hasNext();) out << it.next().captured(0);
    out.sort();
    return out;
}

}  // namespace

class TestTexts : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test. counted_keys and keys_built_from_values change the language for the
    // whole process, and the next test would inherit it.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void every_language_has_every_key_with_its_placeholders() {
        const auto keys = text_keys();
        // Pins the number of keys, so adding or removing one means changing it here. It also keeps
        // an empty list from passing the loop below without a check.
        QCOMPARE(keys.size(), std::size_t{119});
        for (const auto key : keys) {
            QVERIFY(key.starts_with("furrowmead."));
            const std::string english = text(key, "en");
            // A key without a text comes back as itself, so a differing result proves that there
            // is an English text.
            QVERIFY2(english != key, key.data());
            for (const auto language : morvane_kit::text::LANGUAGES) {
                const std::string here = text(key, language);
                QVERIFY2(!here.empty() && here != key, qPrintable(QString("%1 in %2").arg(key.data(), language.data())));
                QCOMPARE(placeholders(here), placeholders(english));
            }
        }
    }

    // The rows cover each step of the lookup: a tag with a region or variant finds its base
    // language, a language without texts gets English, and an unknown key is returned unchanged.
    void the_language_chain_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pt-BR is Portuguese") << "pt-BR" << "furrowmead.turn" << "Rodar (R)";
        QTest::newRow("sv-x-old is Swedish") << "sv-x-old" << "furrowmead.mirror" << "Spegla (F)";
        QTest::newRow("de falls back to English") << "de" << "furrowmead.season.0" << "Spring";
        QTest::newRow("French winter") << "fr" << "furrowmead.season.3" << "Hiver";
        QTest::newRow("Italian and") << "it" << "furrowmead.and" << " e ";
        QTest::newRow("the title everywhere") << "sv" << "furrowmead.title" << "Furrowmead";
        QTest::newRow("an unknown card shows its key") << "en" << "furrowmead.card.ploughland" << "furrowmead.card.ploughland";
    }
    void the_language_chain() {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(text(key.toStdString(), language.toStdString())), expected);
    }

    // Zero is the telling case: French treats it as singular, "0 point", while English treats it
    // as plural, "0 points".
    void counted_keys_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one in English") << "en" << 1 << "1 point";
        QTest::newRow("none in English") << "en" << 0 << "0 points";
        QTest::newRow("none in French") << "fr" << 0 << "0 point";
        QTest::newRow("one in Portuguese") << "pt" << 1 << "1 ponto";
        QTest::newRow("two in Italian") << "it" << 2 << "2 punti";
    }
    void counted_keys() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, expected);
        // text_now takes no language argument, so the language has to be set before the text is
        // looked up.
        morvane_kit::text::set_language(language.toStdString());
        const std::string n = std::to_string(count);
        // The number goes in twice: counted() uses it to choose the form, and the "count" argument
        // fills the placeholder.
        QCOMPARE(QString::fromStdString(text_now(morvane_kit::text::counted("furrowmead.detail", count), {{"count", n}})),
                 expected);
    }

    // Covers values outside the known ones: season 7 still gets a season's name, an unknown crop
    // shows its bare identifier, and seat 3 in a list of one name becomes "A player".
    void keys_built_from_values() {
        QCOMPARE(view::season_name(2), QString("Autumn"));
        QCOMPARE(view::season_name(7), QString("Winter"));
        QCOMPARE(view::crop_name("woodlot"), QString("woodlot"));
        QCOMPARE(view::wish_name("kale-shelter"), QString("Kale in shelter"));
        QCOMPARE(view::wish_letter(5), QString("B"));
        QCOMPARE(view::name({"ann"}, 3), QString("A player"));
        QCOMPARE(view::joined({"A", "B", "C"}), QString("A, B, C"));
        // Must follow the English checks above, since the view functions read the current
        // language.
        morvane_kit::text::set_language("sv");
        QCOMPARE(view::season_name(0), QString::fromUtf8("Vår"));
    }
};

QTEST_GUILESS_MAIN(TestTexts)
#include "tst_furrowmead_texts.moc"
