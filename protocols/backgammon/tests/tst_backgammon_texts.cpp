// The game's wording: the language chain, keys the kit answers, counted keys, and the
// same placeholders in every language.

#include <QRegularExpression>
#include <QtTest>

#include <set>

#include "morvane-kit/text/text.h"
#include "protocols/backgammon/src/lib/protocol.h"
#include "protocols/backgammon/src/lib/texts.h"

using namespace backgammon;

namespace {

// Collects the distinct tokens of the form %{name}. A set drops order and repeats, so a
// translation may move a placeholder within the sentence and still compare equal: "%{name} rolled
// %{dice}" gives the same two entries in either order.
std::set<QString> placeholders(const std::string& text) {
    std::set<QString> out;
    static const QRegularExpression pattern(R"(%\{\w+\})");
    auto it = pattern.globalMatch(QString::fromStdString(text));
    while (it.hasNext()) out.insert(it.next().captured());
    return out;
}

}  // namespace

class TestTexts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row. The current language is shared
    // state, so without the reset a test that switches it would change the wording the next one
    // sees.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void lookups_follow_the_language_chain_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("swedish") << "board.action.roll" << "sv" << "Slå tärningarna";
        QTest::newRow("brazilian falls to portuguese") << "board.action.roll" << "pt-BR" << "Lançar os dados";
        QTest::newRow("german falls to english") << "board.action.roll" << "de" << "Roll dice";
        QTest::newRow("the kit's key comes back") << "board.tip.targets" << "fr" << "board.tip.targets";
    }
    void lookups_follow_the_language_chain() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(text(key.toStdString(), language.toStdString())), expected);
        // The same lookup through the function pointer in PROTOCOL, which must give the same
        // answer as the direct call.
        QCOMPARE(QString::fromStdString(PROTOCOL.text(key.toStdString(), language.toStdString())), expected);
    }

    void placeholders_are_filled_in_the_current_language() {
        QCOMPARE(QString::fromStdString(text_now("replay.rolled", {{"name", "Ann"}, {"dice", "6-2"}})),
                 QString("Ann rolled 6-2"));
        // text_now takes no language argument, so switching the shared one is what changes the
        // second result.
        morvane_kit::text::set_language("sv");
        QCOMPARE(QString::fromStdString(text_now("replay.rolled", {{"name", "Ann"}, {"dice", "6-2"}})),
                 QString("Ann slog 6-2"));
    }

    void counted_keys_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("english none") << "en" << 0 << "0 off";
        QTest::newRow("english two") << "en" << 2 << "2 off";
        // French uses the singular for 0 as well as 1, so the plural "sortis" starts at 2, while
        // the English rows read "off" for both counts.
        QTest::newRow("french none is singular") << "fr" << 0 << "0 sorti";
        QTest::newRow("french one") << "fr" << 1 << "1 sorti";
        QTest::newRow("french two") << "fr" << 2 << "2 sortis";
    }
    void counted_keys() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, expected);
        morvane_kit::text::set_language(language.toStdString());
        QCOMPARE(QString::fromStdString(counting("board.off", count)), expected);
    }

    void every_language_has_every_key_with_the_same_placeholders() {
        const auto keys = text_keys();
        // An exact count, so adding or removing a key means changing this number too.
        QCOMPARE(keys.size(), std::size_t(80));
        QVERIFY(std::is_sorted(keys.begin(), keys.end()));
        for (const auto key : keys) {
            // English is the reference that the other languages are measured against.
            const auto english = placeholders(text(key, "en"));
            for (const auto language : morvane_kit::text::LANGUAGES) {
                const std::string found = text(key, language);
                // A key without wording comes back unchanged, as the board.tip.targets row shows,
                // so getting the key itself counts as a failure.
                QVERIFY2(found != key && !found.empty(), key.data());
                QVERIFY2(placeholders(found) == english, qPrintable(QString("%1 in %2").arg(key.data(), language.data())));
            }
        }
    }
};

QTEST_MAIN(TestTexts)
#include "tst_backgammon_texts.moc"
