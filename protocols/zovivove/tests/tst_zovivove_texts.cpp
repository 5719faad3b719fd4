// The game's wording: every key in all five languages with the same placeholders, the
// language chain ending in English and in the key itself, the counted keys, the
// descriptor's text function, and its settings and tips.

#include <QRegularExpression>
#include <QTest>

#include <set>

#include "morvane-kit/text/text.h"
#include "protocols/zovivove/src/lib/protocol.h"
#include "protocols/zovivove/src/lib/texts.h"

using namespace zovivove;
namespace text = morvane_kit::text;

namespace {

// Collects the names inside %{...}, so "%{name} resigned and %{winner} won" gives {name, winner}.
// A set drops order and repeats, so a translation may move a placeholder or use it twice and still
// match the English.
std::set<QString> placeholders(std::string_view s) {
    std::set<QString> out;
    static const QRegularExpression re(QStringLiteral("%\\{([a-z_]+)\\}"));
    // The size is passed along because a string_view need not end in a null.
    auto it = re.globalMatch(QString::fromUtf8(s.data(), qsizetype(s.size())));
    while (it.hasNext()) out.insert(it.next().captured(1));
    return out;
}

}  // namespace

class Texts : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row. The language that
    // counted_texts sets is shared state, and placeholders_fill_or_stay expects English without
    // asking for it.
    void cleanup() { text::set_language("en"); }

    void every_language_has_every_key_with_its_placeholders() {
        const auto keys = text_keys();
        // Adding or removing a key means changing this number too.
        QCOMPARE(keys.size(), std::size_t(45));
        for (const auto key : keys) {
            QVERIFY2(key.starts_with("zovivove.") || key.starts_with("settings.sorting."), key.data());
            const auto en = find_text("en", key);
            // QVERIFY leaves the function when it fails, so *en is only read below when the
            // English text exists.
            QVERIFY(en && !en->empty());
            for (const auto language : text::LANGUAGES) {
                const auto found = find_text(language, key);
                QVERIFY2(found && !found->empty(), key.data());
                QCOMPARE(placeholders(*found), placeholders(*en));
            }
        }
    }

    void lookups_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("it") << "zovivove.pass" << "it" << "Passa";
        // With a region the lookup falls back to the plain language: it-CH finds the Italian text.
        QTest::newRow("it-CH") << "zovivove.pass" << "it-CH" << "Passa";
        QTest::newRow("es falls to English") << "zovivove.pass" << "es" << "Pass";
        // A key that is not among the game's own texts comes back unchanged, even in English.
        QTest::newRow("a kit key is the key") << "settings.sorting" << "en" << "settings.sorting";
        QTest::newRow("a heading is the key") << "settings.your_hand" << "sv" << "settings.your_hand";
        QTest::newRow("a choice in sv") << "settings.sorting.lowest" << "sv" << "Lägsta först";
        // Language codes are matched by case, so "IT" is not Italian and ends up at the English
        // "Pass".
        QTest::newRow("case counts") << "zovivove.pass" << "IT" << "Pass";
    }
    void lookups() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(PROTOCOL.text(key.toStdString(), language.toStdString())), expected);
    }

    void counted_texts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fr one") << "fr" << "zovivove.stock_left" << 1 << "1 restante";
        // French counts zero as singular, so 0 takes the same form as 1, while Italian in the next
        // row uses the plural for 0.
        QTest::newRow("fr none") << "fr" << "zovivove.stock_left" << 0 << "0 restante";
        QTest::newRow("it none") << "it" << "zovivove.stock_left" << 0 << "0 rimaste";
        QTest::newRow("en two") << "en" << "zovivove.stock_left" << 2 << "2 left";
        QTest::newRow("in hand one") << "en" << "zovivove.in_hand" << 1 << "1 in hand";
        QTest::newRow("in hand two") << "en" << "zovivove.in_hand" << 2 << "2 in hand";
    }
    void counted_texts() {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(int, count);
        QFETCH(QString, expected);
        // counted_now takes no language and reads the current one, so it has to be set before the
        // call.
        text::set_language(language.toStdString());
        QCOMPARE(QString::fromStdString(counted_now(key.toStdString(), count)), expected);
    }

    void placeholders_fill_or_stay() {
        QCOMPARE(QString::fromStdString(text_now("zovivove.resigned_won", {{"name", "North"}, {"winner", "East"}})),
                 QString("North resigned and East won"));
        // A placeholder without a value stays in the text as written, rather than turning into an
        // empty string.
        QCOMPARE(QString::fromStdString(text_now("zovivove.resigned_won", {{"name", "North"}})),
                 QString("North resigned and %{winner} won"));
    }

    void the_descriptor() {
        QCOMPARE(PROTOCOL.name, std::string_view("zovivove"));
        QCOMPARE(PROTOCOL.tips.size(), std::size_t(4));
        QCOMPARE(PROTOCOL.tips[0], std::string_view("zovivove.tip.move"));
        QCOMPARE(PROTOCOL.tips[3], std::string_view("zovivove.tip.laid"));
        QCOMPARE(PROTOCOL.settings.size(), std::size_t(2));
        QCOMPARE(PROTOCOL.shared_settings.size(), std::size_t(2));
        QCOMPARE(PROTOCOL.min_width, 457.0f);
        // The height is checked against a narrow range, between 317.59 and 317.6, instead of one
        // exact float.
        QVERIFY(PROTOCOL.min_height < 317.6f && PROTOCOL.min_height > 317.59f);
        // A heading the game lacks comes from the kit.
        QCOMPARE(PROTOCOL.label_in("settings.your_hand", "en"), std::string("Your hand"));
        // find_text returns nothing for an unknown key, so a tip naming a key without an English
        // text fails here.
        for (const auto tip : PROTOCOL.tips) QVERIFY(find_text("en", tip));
    }
};

QTEST_MAIN(Texts)
#include "tst_zovivove_texts.moc"
