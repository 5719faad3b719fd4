// Kilnbrook's wording: every key in five languages with the same placeholders, and the
// fallback chain.

#include <QtTest>

#include "morvane-kit/text/text.h"
#include "protocols/kilnbrook/src/lib/texts.h"

using namespace kilnbrook;

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data is not a
// test but fills the rows for its namesake, which then runs once per row.
class TestTexts : public QObject {
    Q_OBJECT
private slots:
    // The current language is shared by the whole process, and Qt Test calls this after every test
    // and data row, so the French set in filled_in_the_current_language does not leak into a later
    // test.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void lookups_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pt-BR cut to pt") << "kilnbrook.done" << "pt-BR" << "Terminar a vez";
        QTest::newRow("German falls to English") << "kilnbrook.done" << "de" << "End turn";
        QTest::newRow("sv") << "kilnbrook.done" << "sv" << "Avsluta turen";
        // Parts after the language itself do not stop the match: fr-CA-x-test still finds the
        // French text.
        QTest::newRow("three parts") << "kilnbrook.bid_at" << "fr-CA-x-test" << "Offrir %{bid}";
        // SV is not taken for sv, so this row ends at the English wording, as an unknown language
        // does.
        QTest::newRow("case-sensitive codes") << "kilnbrook.bid_at" << "SV" << "Bid %{bid}";
        QTest::newRow("it mixed") << "kilnbrook.fuel.mixed" << "it" << "carbone o petrolio";
        QTest::newRow("sv explanation") << "kilnbrook.explain.furnace" << "sv"
                                        << "En ugn visar sitt nummer, sitt bränsle, hur mycket en eldning bränner "
                                           "och hur många städer en eldning värmer. Den rymmer dubbelt så mycket "
                                           "som den bränner, och du har högst tre.";
        // A key that is in no table comes back unchanged instead of as an empty string.
        QTest::newRow("another game's key") << "rodizid.title" << "fr" << "rodizid.title";
        QTest::newRow("pt pile") << "kilnbrook.market.pile" << "pt" << "Monte: %{count}";
    }
    void lookups() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(text(key.toStdString(), language.toStdString())), expected);
    }

    void every_key_is_whole() {
        const auto keys = text_keys();
        // The count is pinned, so adding or removing a key means changing this number too.
        QCOMPARE(keys.size(), std::size_t{79});
        static const QRegularExpression holder("%\\{[a-z]+\\}");
        for (const auto key : keys) {
            const QString name = QString::fromUtf8(key.data(), qsizetype(key.size()));
            QVERIFY(name.startsWith("kilnbrook."));
            // Sets ignore order and repetition: a translation may move a placeholder within the
            // sentence, but may not drop, rename or add one.
            QSet<QString> english;
            for (auto m = holder.globalMatch(QString::fromStdString(text(key, "en"))); m.hasNext();)
                english << m.next().captured();
            for (const char* language : {"sv", "fr", "pt", "it"}) {
                const QString t = QString::fromStdString(text(key, language));
                // Since an unknown key comes back as itself, a text equal to its own name counts
                // as having no wording.
                QVERIFY2(!t.isEmpty() && t != name, qPrintable(name));
                QSet<QString> found;
                for (auto m = holder.globalMatch(t); m.hasNext();) found << m.next().captured();
                QVERIFY2(found == english, qPrintable(name + " " + language));
            }
        }
    }

    void filled_in_the_current_language() {
        morvane_kit::text::set_language("fr");
        QCOMPARE(QString::fromStdString(text_now("kilnbrook.won", {{"name", "ann"}, {"towns", "7"}})),
                 QString("ann a gagné avec 7 villes réchauffées"));
        // An unknown key is returned as it is here too, with no values given and French still
        // current.
        QCOMPARE(QString::fromStdString(text_now("kilnbrook.nothing")), QString("kilnbrook.nothing"));
    }
};

QTEST_MAIN(TestTexts)
#include "tst_kilnbrook_texts.moc"
