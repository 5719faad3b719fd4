// The game's wording: five languages for every key with the same placeholders, the
// language chain, the split and dice labels and the counted forms.

#include <QtTest>

#include <regex>
#include <set>

#include "morvane-kit/text/text.h"
#include "protocols/crestcount/src/lib/texts.h"
#include "protocols/crestcount/src/view/wording.h"

using namespace crestcount;

namespace {

// Collects the names inside %{...} marks: "%{from} to %{to}" gives {from, to}. Being a set, the
// result ignores order and repeats, so a translation may reorder its placeholders. A name with
// capitals or digits is not matched.
std::set<std::string> placeholders(const std::string& text) {
    static const std::regex pattern(R"(%\{([a-z_]+)\})");
    std::set<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        out.insert((*it)[1]);
    return out;
}

// Sets the current language for one scope. The destructor goes back to "en", not to the language
// before, and it runs even when a failed QCOMPARE returns early, so the next case does not start
// in French.
struct Language {
    explicit Language(std::string tag) { morvane_kit::text::set_language(std::move(tag)); }
    ~Language() { morvane_kit::text::set_language("en"); }
};

}  // namespace

class TestTexts : public QObject {
    Q_OBJECT
private slots:
    void every_key_has_five_languages_with_the_same_placeholders() {
        const auto keys = text_keys();
        // An exact count: adding or removing a key means changing this number too.
        QCOMPARE(keys.size(), std::size_t(60));
        for (const auto key : keys) {
            QVERIFY2(key.starts_with("crest_count."), key.data());
            const std::string english = text(key, "en");
            for (const auto language : morvane_kit::text::LANGUAGES) {
                const std::string said = text(key, language);
                // A lookup that finds nothing returns the key itself (the "unknown key" row
                // below), so equality here means a missing wording.
                QVERIFY2(said != key, (std::string(key) + " " + std::string(language)).c_str());
                QCOMPARE(placeholders(said), placeholders(english));
            }
        }
    }

    // Only the first part of a tag chooses the language: "pt-x-a-x" gives Portuguese. A code
    // outside the five languages, or an empty one, gives English.
    void lookups_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("said");
        QTest::newRow("sv") << "crest_count.roll" << "sv" << "Slå igen";
        QTest::newRow("sv-SE") << "crest_count.roll" << "sv-SE" << "Slå igen";
        QTest::newRow("de falls to English") << "crest_count.roll" << "de" << "Roll again";
        QTest::newRow("empty code") << "crest_count.roll" << "" << "Roll again";
        QTest::newRow("EN is no code") << "crest_count.stop" << "EN" << "Make camp";
        QTest::newRow("pt-x-a-x") << "crest_count.stop" << "pt-x-a-x" << "Acampar";
        QTest::newRow("sv-x-test") << "crest_count.stop" << "sv-x-test" << "Slå läger";
        QTest::newRow("unknown key") << "crest_count.nothing" << "fr" << "crest_count.nothing";
    }
    void lookups() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, said);
        QCOMPARE(QString::fromStdString(text(key.toStdString(), language.toStdString())), said);
    }

    void split_names_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<std::vector<std::uint8_t>>("columns");
        QTest::addColumn<QString>("said");
        QTest::newRow("two") << "en" << std::vector<std::uint8_t>{7, 9} << "Climb 7 and 9";
        QTest::newRow("two, order kept") << "en" << std::vector<std::uint8_t>{9, 7} << "Climb 9 and 7";
        QTest::newRow("two in French") << "fr" << std::vector<std::uint8_t>{7, 9} << "Grimper sur le 7 et le 9";
        QTest::newRow("twice") << "en" << std::vector<std::uint8_t>{6, 6} << "Climb 6 twice";
        QTest::newRow("one") << "en" << std::vector<std::uint8_t>{12} << "Climb 12";
        // A split is named for one or two columns; none or three give an empty name.
        QTest::newRow("none") << "en" << std::vector<std::uint8_t>{} << "";
        QTest::newRow("three") << "en" << std::vector<std::uint8_t>{2, 3, 4} << "";
    }
    void split_names() {
        QFETCH(QString, language);
        QFETCH(std::vector<std::uint8_t>, columns);
        QFETCH(QString, said);
        // split_name takes no language argument and uses the current one, so the row's language
        // must be set before the call and last until the comparison.
        const Language in(language.toStdString());
        QCOMPARE(QString::fromStdString(split_name(columns)), said);
    }

    void dice_and_peak_lists() {
        QCOMPARE(dice_name({1, 1, 6, 6}), std::string("1 1 6 6"));
        QCOMPARE(dice_name({4}), std::string("4"));
        QCOMPARE(dice_name({}), std::string());
        QCOMPARE(view::listed({6, 8}), QString("6, 8"));
        QCOMPARE(view::listed({7}), QString("7"));
        QCOMPARE(view::listed({}), QString());
    }

    // counted picks the singular or plural key and text_now fills in the number. Zero is plural in
    // English and singular in French, so the two languages need separate checks.
    void counted_summits() {
        const auto said = [](std::int64_t count) {
            return QString::fromStdString(text_now(morvane_kit::text::counted("crest_count.summits", count),
                                                   {{"count", std::to_string(count)}}));
        };
        QCOMPARE(said(1), QString("1 summit"));
        QCOMPARE(said(0), QString("0 summits"));
        // The lambda reads the current language at each call, so from here the same helper answers
        // in French. The English checks must come first.
        const Language french("fr");
        QCOMPARE(said(0), QString("0 sommet"));
        QCOMPARE(said(2), QString("2 sommets"));
    }
};

QTEST_GUILESS_MAIN(TestTexts)
#include "tst_crestcount_texts.moc"
