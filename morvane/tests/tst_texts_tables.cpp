/*
 * Checks the path of a translated text from compile-time rows to the string the user sees. Rows
 * are packed into one string for each language, read_translations() unpacks such a string into a
 * map, Backend looks keys up in it, and fill() puts values in place of the placeholders. The first
 * tests use small tables of their own, so that each step's rules show without the app's texts. The
 * later ones run over the app's real tables and compare every language with English. The current
 * language is state shared by the whole process, so the test that changes it puts it back.
 */
#include <QtTest>

#include <set>
#include <string>
#include <string_view>

#include "morvane-kit/text/text.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/translations.h"

using namespace morvane::texts;

namespace {

// Passes the size along because a string_view need not end in a zero byte. The bytes are decoded
// as UTF-8, so "ç" comes out as one character though it takes two bytes.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The placeholder names of a text, such as {"count", "name"}.
std::set<std::string> placeholders(std::string_view text) {
    std::set<std::string> names;
    // The search goes on two bytes after each opening "%{", not after its closing brace. A name
    // that occurs twice is kept once, because the result is a set.
    for (std::size_t at = text.find("%{"); at != std::string_view::npos; at = text.find("%{", at + 2)) {
        const auto close = text.find('}', at);
        // Without a closing brace here there is none further on either, so the search can stop.
        // "%{count" gives no name.
        if (close == std::string_view::npos) break;
        names.emplace(text.substr(at + 2, close - at - 2));
    }
    return names;
}

// A small component of its own: English has everything, Portuguese and Swedish one key.
constexpr Row fixture_rows[] = {
    {"a", "English a", "Svenska a", "Français a", "Português a", "Italiano a"},
    {"only_en", "English only", "", "", "", ""},
};
// The packed form is the number of entries and ";", then for each entry the key length, ",", the
// value length, ";", the key and the value. Lengths are in bytes: "Português a" below has 11
// characters but counts as 12. Whoever edits a text here must correct its length too.
const std::string fixture_en = "2;1,9;aEnglish a7,12;only_enEnglish only";
const std::string fixture_pt = "1;1,12;aPortuguês a";
const std::string fixture_sv = "1;1,9;aSvenska a";

// Restores the language in the destructor because a failing QCOMPARE returns from the test
// function at once, and a plain call at the end would then be skipped.
struct LanguageGuard {
    std::string before = morvane_kit::text::language();
    ~LanguageGuard() { morvane_kit::text::set_language(before); }
};

}  // namespace

class TextsTablesTest : public QObject {
    Q_OBJECT
private slots:
    void packs_rows_into_the_compiled_form() {
        constexpr Row two[] = {{"account.admin", "Admin", "x", "x", "x", "x"},
                               {"account.check_updates", "Check for updates", "x", "x", "x", "x"}};
        static_assert(well_formed(two));
        // The size is a template argument, so it is worked out at compile time and must be asked
        // for the same rows and column as the packing itself. Here it is 2 for "2;", 5 + 18 for
        // the first entry and 6 + 38 for the second, 69 bytes in all.
        constexpr auto packed = pack<packed_size(two, &Row::en)>(two, &Row::en);
        QCOMPARE(q(view(packed)), QString("2;13,5;account.adminAdmin21,17;account.check_updatesCheck for updates"));
        // Takes the first fixture row alone, since the second has no French text.
        constexpr Row one[] = {fixture_rows[0]};
        constexpr auto french = pack<packed_size(one, &Row::fr)>(one, &Row::fr);
        QCOMPARE(q(view(french)), QString::fromUtf8("1;1,11;aFrançais a"));
    }

    // Everything here is a static_assert, so a broken rule stops the build instead of failing at
    // run time. Keys must rise strictly, which rules out duplicates as well as wrong order, and no
    // language may be empty.
    void rejects_rows_that_cannot_make_tables() {
        constexpr Row unsorted[] = {{"b", "1", "1", "1", "1", "1"}, {"a", "1", "1", "1", "1", "1"}};
        constexpr Row twice[] = {{"a", "1", "1", "1", "1", "1"}, {"a", "2", "2", "2", "2", "2"}};
        constexpr Row gap[] = {{"a", "1", "1", "", "1", "1"}};
        static_assert(!well_formed(unsorted));
        static_assert(!well_formed(twice));
        static_assert(!well_formed(gap));
        static_assert(!well_formed(fixture_rows));  // only_en lacks four languages
    }

    void unpacks_tables_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("entries");  // "key=value", sorted by key
        QTest::newRow("empty") << QByteArray("0;") << QStringList{};
        QTest::newRow("two entries") << QByteArray("2;13,5;account.adminAdmin21,17;account.check_updatesCheck for updates")
                                     << QStringList{"account.admin=Admin", "account.check_updates=Check for updates"};
        // Values are cut out by length and not by looking for separators. After "1,6;" comes the
        // key "a" and then exactly six bytes, ";,1;2,", although they look like the start of
        // another entry.
        QTest::newRow("separators and digits in a value")
            << QByteArray("2;1,6;a;,1;2,1,4;b12,;") << QStringList{"a=;,1;2,", "b=12,;"};
        // The value has 27 characters and 28 bytes, because "à" takes two.
        QTest::newRow("several bytes a character")
            << QByteArray("1;3,28;keyRechercher les mises à jour") << QStringList{"key=Rechercher les mises à jour"};
        // An empty value can be read from a table, although well_formed() turns down rows that
        // hold one.
        QTest::newRow("empty value") << QByteArray("1;1,0;k") << QStringList{"k="};
    }
    void unpacks_tables() {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, entries);
        auto map = read_translations(std::string_view(table.constData(), table.size()));
        QVERIFY2(map.has_value(), map ? "" : map.error().c_str());
        QStringList got;
        for (const auto& [key, value] : *map) got << q(key) + "=" + q(value);
        // Sorted so that the comparison does not depend on the order in which the map hands out
        // its entries.
        got.sort();
        QCOMPARE(got, entries);
    }

    void refuses_malformed_tables_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::newRow("nothing") << QByteArray("");
        QTest::newRow("no count") << QByteArray(";");
        QTest::newRow("letters in a length") << QByteArray("1;1x,1;ab");
        QTest::newRow("value runs past the end") << QByteArray("1;1,5;ab");
        QTest::newRow("fewer entries than counted") << QByteArray("2;1,1;ab");
        QTest::newRow("text after the last entry") << QByteArray("1;1,1;abc");
        // The key length of 1 ends between the two bytes of "é". The lengths add up to the whole
        // string, so only a check for whole characters can refuse this table.
        QTest::newRow("key cuts a character") << QByteArray("1;1,2;\xc3\xa9x");
        QTest::newRow("value cuts a character") << QByteArray("1;1,1;a\xc3\xa9");
        // The number does not fit in 64 bits, so a reader that let it wrap round could take it for
        // a small length.
        QTest::newRow("huge length") << QByteArray("1;99999999999999999999999,1;ab");
    }
    void refuses_malformed_tables() {
        QFETCH(QByteArray, table);
        QVERIFY(!read_translations(std::string_view(table.constData(), table.size())).has_value());
    }

    void falls_back_to_shorter_codes_then_english_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("found");  // "-" for nothing
        QTest::newRow("exact") << "sv" << "a" << "Svenska a";
        QTest::newRow("region cut") << "pt-BR" << "a" << QString::fromUtf8("Português a");
        // Neither "pt-x-ab" nor "pt-x" has a table, so the lookup has to get down to "pt" before
        // it finds one.
        QTest::newRow("private tag cut twice") << "pt-x-ab" << "a" << QString::fromUtf8("Português a");
        QTest::newRow("other language") << "de" << "a" << "English a";
        // The fallback works key by key: Swedish has a table, but a key missing from it is still
        // looked up in English.
        QTest::newRow("only in English") << "sv" << "only_en" << "English only";
        QTest::newRow("only in English from a region") << "pt-BR" << "only_en" << "English only";
        QTest::newRow("nowhere") << "sv" << "players.deleted" << "-";
        QTest::newRow("empty code") << "" << "a" << "English a";
    }
    void falls_back_to_shorter_codes_then_english() {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(QString, found);
        const Table tables[] = {{"en", fixture_en}, {"pt", fixture_pt}, {"sv", fixture_sv}};
        const Backend backend(tables);
        const auto lang = language.toStdString();
        const auto k = key.toStdString();
        const auto got = backend.try_translate(lang, k);
        QCOMPARE(got ? q(*got) : QString("-"), found);
    }

    // backend_translate() looks in the table of exactly the given code. Cutting the region and
    // turning to English is the work of try_translate().
    void backend_translate_has_no_fallback() {
        const Table tables[] = {{"en", fixture_en}, {"pt", fixture_pt}};
        const Backend backend(tables);
        QVERIFY(!backend.backend_translate("pt-BR", "a"));
        QVERIFY(!backend.backend_translate("pt", "only_en"));
        QCOMPARE(q(*backend.backend_translate("pt", "a")), QString::fromUtf8("Português a"));
    }

    void fills_placeholders_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("filled");
        QTest::newRow("count given") << "%{count} more" << "3 more";
        QTest::newRow("several and repeated") << "%{name} vs %{name}, %{count}" << "Ann vs Ann, 3";
        QTest::newRow("not given stays") << "%{who} and %{count}" << "%{who} and 3";
        QTest::newRow("unclosed") << "%{count" << "%{count";
        QTest::newRow("no placeholders") << "plain 100%" << "plain 100%";
    }
    void fills_placeholders() {
        QFETCH(QString, text);
        QFETCH(QString, filled);
        const auto t = text.toStdString();
        QCOMPARE(q(fill(t, {Named("count", 3), Named("name", "Ann")})), filled);
    }

    // Filling goes over the text once and does not search the inserted values again. Otherwise the
    // name "%{count}" would turn into -2, and a player's name could change the sentence.
    void a_value_that_looks_like_a_placeholder_stays_as_given() {
        QCOMPARE(q(fill("%{name} has %{count}", {Named("name", "%{count}"), Named("count", std::int64_t{-2})})),
                 QString("%{count} has -2"));
        QCOMPARE(q(fill("%{count} more", std::initializer_list<Named>{})), QString("%{count} more"));
    }

    void feature_tables_share_no_key() {
        QVERIFY(features().size() >= 3);
        for (const auto& feature : features()) QCOMPARE(feature.tables.size(), std::size(COLUMNS));
        const auto twice = keys_in_two_tables(app_tables());
        QVERIFY2(twice.empty(), twice.empty() ? "" : twice.front().c_str());
        // The check itself: one key in two tables of a language is found.
        const Table two[] = {{"en", fixture_en}, {"en", "1;1,1;ab"}, {"sv", fixture_sv}};
        // Both "en" tables hold "a", so it is reported as language and key. The "sv" table holds
        // "a" as well, but the same key in another language is no clash.
        QCOMPARE(keys_in_two_tables(two), std::vector<std::string>{"en a"});
    }

    void every_app_key_answers_in_all_five_languages() {
        const auto keys = backend().keys("en");
        QVERIFY(!keys.empty());
        for (std::string_view language : morvane_kit::text::LANGUAGES) {
            // The loop below walks the English keys only. The equal count is what reveals a key
            // that exists in the other language but not in English.
            QCOMPARE(backend().keys(language).size(), keys.size());
            for (auto key : keys) {
                const auto text = backend_translate(language, key);
                QVERIFY2(text && !text->empty(), (std::string(language) + " lacks " + std::string(key)).c_str());
                // A translation names only placeholders the English text (or, for a
                // count's ".one" form, the plain form) fills; all of them unless it is ".one".
                const auto english = placeholders(*backend_translate("en", key));
                auto allowed = english;
                const bool one = key.ends_with(".one");
                // Cuts the four characters of ".one" to find the plain form. An English ".one"
                // text may spell the number out, as in "One game is waiting", while another
                // language still writes %{count} there, so the plain form's names are allowed too.
                if (one)
                    if (auto plain = backend_translate("en", key.substr(0, key.size() - 4)))
                        for (auto& name : placeholders(*plain)) allowed.insert(name);
                const auto own = placeholders(*text);
                for (const auto& name : own)
                    QVERIFY2(allowed.contains(name), (std::string(language) + " " + std::string(key) + " names " + name).c_str());
                if (!one) QVERIFY2(own == english, (std::string(language) + " " + std::string(key)).c_str());
            }
        }
    }

    void translates_in_the_current_language() {
        LanguageGuard guard;
        morvane_kit::text::set_language("sv");
        QCOMPARE(qtranslate("update.current", {Named("version", "0.39.0")}),
                 QString::fromUtf8("Du har den senaste versionen, 0.39.0."));
        morvane_kit::text::set_language("pt-BR");
        QCOMPARE(qtranslate("update.retry"), QString("Tentar de novo"));
        morvane_kit::text::set_language("de");
        QCOMPARE(qtranslate("update.restart_for", {Named("version", "0.40.0")}), QString("Restart for 0.40.0"));
        // A key found in no language comes back as its own text.
        QCOMPARE(qtranslate("no.such.key"), QString("no.such.key"));
        morvane_kit::text::set_language("fr");
        // French uses the singular for 0 as well as 1, so the form is chosen by the language's
        // rule and not by comparing the count with 1.
        QCOMPARE(q(translate_counted("open.filter.players", 0)), QString("0 joueur"));
        QCOMPARE(q(translate_counted("open.filter.players", 4)), QString("4 joueurs"));
        morvane_kit::text::set_language("en");
        QCOMPARE(q(translate_counted("dashboard.many_waiting", 1)), QString("One game is waiting for your move."));
        QCOMPARE(q(translate_counted("dashboard.many_waiting", 12)), QString("12 games are waiting for your move."));
    }
};

// Creates no application object, so tests added here must do without an event loop.
QTEST_APPLESS_MAIN(TextsTablesTest)
#include "tst_texts_tables.moc"
