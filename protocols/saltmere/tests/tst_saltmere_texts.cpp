// The wording: the five tables and their language chain, counted phrases, prices and
// costs, every effect type, face texts and the lines that tell a move.

#include <QtTest>

#include <regex>
#include <set>

#include "morvane-api/json/tree.h"
#include "protocols/saltmere/src/lib/protocol.h"
#include "protocols/saltmere/src/lib/texts.h"
#include "protocols/saltmere/src/lib/words.h"

using namespace saltmere;

namespace {

// The wording functions return std::string. As QString, read from UTF-8, a failed QCOMPARE prints
// both texts with their accents intact.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Collects the names inside %{...} as a set, so order and repetition drop out: "Era %{era} of 3"
// gives {"era"}.
std::set<std::string> placeholders(std::string_view text) {
    static const std::regex pattern(R"(%\{(\w+)\})");
    std::set<std::string> out;
    // The regex iterator keeps iterators into this string, so the copy has to outlive the loop. A
    // temporary would leave them dangling.
    const std::string s(text);
    for (auto it = std::sregex_iterator(s.begin(), s.end(), pattern); it != std::sregex_iterator(); ++it)
        out.insert((*it)[1].str());
    return out;
}

// Builds an Effect through the JSON reader instead of by hand. A text the reader refuses ends the
// whole run with qFatal, since a helper that returns a value can't leave the test the way QVERIFY
// does.
Effect effect_of(const char* json) {
    auto read = json::read_tree<Effect>(Json::parse(json));
    if (!read) qFatal("effect %s: %s", json, read.error().c_str());
    return *read;
}

// The no-break space that words::effects puts before an amount. It looks like a plain space in a
// failure message, so expected texts spell it out by name.
const QString NBSP = QString(QChar(0x00A0));

}  // namespace

// QtTest calls the private slots by name: a slot ending in _data fills a table, and the slot
// without the suffix runs once for each row of it.
class TestTexts : public QObject {
    Q_OBJECT
private slots:
    // The language is shared by the whole process. QtTest calls this after every test and every
    // data row, failed ones included, so a row that sets French can't change what the next test
    // expects.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void every_key_reads_in_every_language_with_the_same_placeholders() {
        const auto keys = text_keys();
        // Pins the size of the key list. Adding or removing a key means changing this number too,
        // which makes an accidental loss show up here.
        QCOMPARE(keys.size(), std::size_t(253));
        for (const auto key : keys) {
            // The message takes key.data() as a C string, so the views from text_keys() must be
            // zero-terminated.
            QVERIFY2(key.starts_with("saltmere."), key.data());
            // English is the reference that the other languages are measured against.
            const auto english = placeholders(text(key, "en"));
            for (const auto language : morvane_kit::text::LANGUAGES) {
                const std::string found = text(key, language);
                // A lookup that finds nothing hands back the key itself, so getting the key counts
                // as a missing text, just like an empty one.
                QVERIFY2(!found.empty() && found != key, qPrintable(QString("%1 in %2").arg(key.data(), language.data())));
                // A translation may move or repeat a placeholder, but dropping or inventing one
                // fails: the value would be lost, or a raw %{...} would stay in the sentence.
                QVERIFY2(placeholders(found) == english, qPrintable(QString("%1 in %2").arg(key.data(), language.data())));
            }
        }
        // The singular forms the counted texts look up.
        for (const auto* key : {"saltmere.act.discard", "saltmere.count.points", "saltmere.effect.chain_coins",
                                "saltmere.effect.coins_per", "saltmere.effect.drain", "saltmere.effect.fewer",
                                "saltmere.effect.points_per", "saltmere.effect.society", "saltmere.price.coins"})
            QVERIFY2(text(std::string(key) + ".one", "en") != std::string(key) + ".one", key);
    }

    // The chain as these rows fix it: the subtags after the language are shed until a table
    // matches, then English is used, and a key without any text comes back unchanged.
    void the_language_chain_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("region") << "saltmere.act.resign" << "sv-SE" << "Ge upp";
        QTest::newRow("french") << "saltmere.act.resign" << "fr" << "Abandonner";
        // More than one subtag has to go before the Portuguese table is reached.
        QTest::newRow("private use") << "saltmere.act.resign" << "pt-BR-x-old" << "Desistir";
        QTest::newRow("no table") << "saltmere.act.resign" << "de-CH" << "Resign";
        // Tags are matched case-sensitively, so "SV" finds no table and ends at English.
        QTest::newRow("capitals") << "saltmere.act.resign" << "SV" << "Resign";
        // Only a hyphen separates subtags. "sv_SE" stays one unknown tag and doesn't reach
        // Swedish.
        QTest::newRow("underscore") << "saltmere.act.resign" << "sv_SE" << "Resign";
        QTest::newRow("empty") << "saltmere.act.resign" << "" << "Resign";
        QTest::newRow("unknown key") << "saltmere.nothing.here" << "fr" << "saltmere.nothing.here";
        QTest::newRow("card name") << "saltmere.card.governors_palace" << "it" << "Palazzo del Governatore";
    }
    // Goes through PROTOCOL with an explicit language, so nothing here depends on the current
    // language.
    void the_language_chain() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(q(PROTOCOL.text(key.toStdString(), language.toStdString())), expected);
    }

    void placeholders_fill_in_any_order() {
        QCOMPARE(q(text_now("saltmere.tag.era", {{"era", "2"}})), QString("Era 2 of 3"));
        // A placeholder without a value stays in the text as written; it isn't blanked.
        QCOMPARE(q(text_now("saltmere.tag.era")), QString("Era %{era} of 3"));
        morvane_kit::text::set_language("sv");
        QCOMPARE(q(text_now("saltmere.tag.era", {{"era", "2"}})), QString("Epok 2 av 3"));
        morvane_kit::text::set_language("it");
        // Values are matched by name: they are given as theirs, name, mine, while the Italian
        // sentence uses name, mine, theirs.
        QCOMPARE(q(text_now("saltmere.headline.won_points", {{"theirs", "58"}, {"name", "bob"}, {"mine", "61"}})),
                 QString("bob ha vinto ai punti, 61 a 58"));
    }

    // For "coins" only a is used and b is a filler 0. For "detail" a is the coins and b the
    // points, each with its own singular or plural.
    void counted_phrases_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("what");
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one coin") << "en" << "coins" << qint64(1) << qint64(0) << "1 coin";
        QTest::newRow("no coins") << "en" << "coins" << qint64(0) << qint64(0) << "0 coins";
        QTest::newRow("two coins") << "en" << "coins" << qint64(2) << qint64(0) << "2 coins";
        // English takes the singular for exactly 1, so -1 reads as a plural.
        QTest::newRow("minus one coin") << "en" << "coins" << qint64(-1) << qint64(0) << "-1 coins";
        // French counts 0 as singular, hence "pièce" without an s where English has "0 coins".
        QTest::newRow("no coins in french") << "fr" << "coins" << qint64(0) << qint64(0) << "0 pièce";
        QTest::newRow("detail") << "en" << "detail" << qint64(5) << qint64(1) << "5 coins, 1 point";
        QTest::newRow("detail of nothing") << "en" << "detail" << qint64(0) << qint64(0) << "0 coins, 0 points";
        QTest::newRow("detail of nothing in french") << "fr" << "detail" << qint64(0) << qint64(0) << "0 pièce, 0 point";
        QTest::newRow("swedish points") << "sv" << "detail" << qint64(2) << qint64(1) << "2 mynt, 1 poäng";
    }
    void counted_phrases() {
        QFETCH(QString, language);
        QFETCH(QString, what);
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(QString, expected);
        morvane_kit::text::set_language(language.toStdString());
        if (what == "coins") QCOMPARE(q(words::counting("saltmere.price.coins", a)), expected);
        else QCOMPARE(q(words::detail(a, b)), expected);
    }

    // The first value of a price is its coins. The second flag marks a chain and wins over the
    // amount, so 3 coins through a chain still read as no cost.
    void prices_and_costs() {
        QCOMPARE(q(words::price({3, true, false})), QString("no cost through a chain"));
        QCOMPARE(q(words::price({1, false, true})), QString("1 coin"));
        // A negative price is shown as it is, whereas words::cost below turns a negative amount
        // into "no cost".
        QCOMPARE(q(words::price({-2, false, false})), QString("-2 coins"));
        QCOMPARE(q(words::price({0, false, false})), QString("no cost"));
        QCOMPARE(q(words::price({})), QString("no cost"));
        QCOMPARE(q(words::cost(0, {})), QString("no cost"));
        QCOMPARE(q(words::cost(-1, {})), QString("no cost"));
        QCOMPARE(q(words::cost(2, {})), QString("2 coins"));
        // With goods to name, a zero coin part is left out instead of being written as "0 coins".
        QCOMPARE(q(words::cost(0, {"rope"})), QString("Rope"));
        // Coins come first, then the goods, with repeats folded into a count: stone, stone, glass
        // becomes "2× Stone, Glass".
        QCOMPARE(q(words::cost(1, {"stone", "stone", "glass"})), QString("1 coin, 2× Stone, Glass"));
        // Repeats are gathered even when they aren't adjacent, and a good keeps the place of its
        // first appearance: iron, glass, iron, iron gives iron 3 first, then glass.
        QCOMPARE(q(words::goods({"iron", "glass", "iron", "iron"})), QString("3× Iron, Glass"));
        QCOMPARE(q(words::goods({})), QString());
        // Kinds are alternatives joined by slashes, and unlike goods their repeats are not folded.
        QCOMPARE(q(words::kinds({"raw", "raw", "chart"})), QString("Raw goods / Raw goods / Chart"));
    }

    void words_for_identifiers() {
        QCOMPARE(q(words::known("card", "ship_of_the_line")), QString("Ship of the Line"));
        // No card of that name: the identifier itself, spaced.
        QCOMPARE(q(words::known("card", "dry_dock")), QString("dry dock"));
        // An empty identifier gives an empty text, not a bare key.
        QCOMPARE(q(words::known("card", "")), QString());
        QCOMPARE(q(words::known("good", "Stone")), QString("Stone"));
        QCOMPARE(q(words::known("kind", "landmark")), QString("Landmark"));
        morvane_kit::text::set_language("fr");
        QCOMPARE(q(words::known("good", "timber")), QString("Bois"));
    }

    // One row per effect type, in the singular and the plural where the type counts.
    void effects_data() {
        // Effects stay as JSON text in the table and are parsed in effects(), so a row reads like
        // the data it stands for.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("effect");
        QTest::addColumn<QString>("expected");
        QTest::newRow("produce") << "en" << QByteArray(R"({"type":"produce","goods":["timber","timber"]})") << "2× Timber";
        QTest::newRow("choice") << "en" << QByteArray(R"({"type":"choice","goods":["glass","iron","rope"]})") << "Glass / Iron / Rope";
        QTest::newRow("discount") << "en" << QByteArray(R"({"type":"discount","goods":["glass","rope"]})") << "Glass, Rope for 1 coin";
        // A single effect has a plain space before its amount. The no-break space comes in with
        // words::effects.
        QTest::newRow("coins") << "en" << QByteArray(R"({"type":"coins","amount":2})") << "Coins +2";
        QTest::newRow("points") << "en" << QByteArray(R"({"type":"points","amount":5})") << "Points +5";
        QTest::newRow("ships") << "en" << QByteArray(R"({"type":"ships","amount":1})") << "Fleet +1";
        QTest::newRow("symbol") << "en" << QByteArray(R"({"type":"symbol","symbol":"compass"})") << "Discovery: Compass";
        QTest::newRow("unknown symbol") << "en" << QByteArray(R"({"type":"symbol","symbol":"star_map"})") << "Discovery: star map";
        QTest::newRow("coins per, one") << "en" << QByteArray(R"({"type":"coins_per","amount":1,"kinds":["trade"]})") << "1 coin per trade card";
        QTest::newRow("coins per, two") << "en" << QByteArray(R"({"type":"coins_per","amount":2,"per":"landmark"})") << "2 coins per built landmark";
        // The 3 belongs to the wording of "per coins"; the effect's amount is just the 1 in front.
        QTest::newRow("points per, one") << "en" << QByteArray(R"({"type":"points_per","amount":1,"per":"coins"})") << "1 point per 3 coins";
        QTest::newRow("points per, two") << "en" << QByteArray(R"({"type":"points_per","amount":2,"kinds":["raw","craft"]})")
                                         << "2 points per raw goods card / crafted goods card";
        // With both fields given, per decides and the raw kind goes unmentioned.
        QTest::newRow("per wins over kinds") << "en" << QByteArray(R"({"type":"points_per","amount":2,"per":"breakthrough","kinds":["raw"]})")
                                             << "2 points per breakthrough";
        QTest::newRow("society, one") << "en" << QByteArray(R"({"type":"society","amount":1,"kinds":["fleet"]})")
                                      << "1 point per fleet card in the town with most";
        // The coin part is written for a positive amount only: -1 here reads the same as leaving
        // coins out.
        QTest::newRow("society, two") << "en" << QByteArray(R"({"type":"society","amount":2,"coins":-1,"kinds":["civic"]})")
                                      << "2 points per civic card in the town with most";
        QTest::newRow("society with coins") << "en" << QByteArray(R"({"type":"society","amount":1,"coins":1,"kinds":["raw","craft"]})")
                                            << "1 point and 1 coin per raw goods card / crafted goods card in the town with most";
        QTest::newRow("society with coins, plural") << "en" << QByteArray(R"({"type":"society","amount":2,"coins":3,"per":"society"})")
                                                    << "2 points and 3 coins per society in the town with most";
        QTest::newRow("again") << "en" << QByteArray(R"({"type":"again"})") << "Another turn";
        QTest::newRow("landmark again") << "en" << QByteArray(R"({"type":"landmark_again"})") << "Landmarks built later give another turn";
        QTest::newRow("chain coins, one") << "en" << QByteArray(R"({"type":"chain_coins","amount":1})") << "1 coin for each card built through a chain";
        QTest::newRow("chain coins, four") << "en" << QByteArray(R"({"type":"chain_coins","amount":4})") << "4 coins for each card built through a chain";
        QTest::newRow("fleet bonus") << "en" << QByteArray(R"({"type":"fleet_bonus","amount":1})") << "Fleet cards built later: Fleet +1";
        QTest::newRow("destroy") << "en" << QByteArray(R"({"type":"destroy","kinds":["raw","craft"]})")
                                 << "Destroy a card of the other town: Raw goods / Crafted goods";
        QTest::newRow("revive") << "en" << QByteArray(R"({"type":"revive"})") << "Build a card of the discard pile at no cost";
        QTest::newRow("drain, one") << "en" << QByteArray(R"({"type":"drain","amount":1})") << "The other town loses 1 coin";
        QTest::newRow("drain, three") << "en" << QByteArray(R"({"type":"drain","amount":3})") << "The other town loses 3 coins";
        QTest::newRow("tolls") << "en" << QByteArray(R"({"type":"tolls"})") << "Coins the other town pays for goods come to you";
        QTest::newRow("fewer, one") << "en" << QByteArray(R"({"type":"fewer","amount":1,"kinds":["civic"]})") << "Civic: 1 fewer good";
        QTest::newRow("fewer, two") << "en" << QByteArray(R"({"type":"fewer","amount":2,"kinds":["civic","landmark"]})")
                                    << "Civic / Landmark: 2 fewer goods";
        // The reader accepts a type it has no words for, and the result is empty rather than an
        // error. words::effects relies on that to skip it.
        QTest::newRow("no wording") << "en" << QByteArray(R"({"type":"storm","amount":3})") << "";
        QTest::newRow("french zero is singular") << "fr" << QByteArray(R"({"type":"drain","amount":0})") << "L'autre ville perd 0 pièce";
        QTest::newRow("swedish") << "sv" << QByteArray(R"({"type":"points_per","amount":2,"per":"coins"})") << "2 poäng per 3 mynt";
    }
    void effects() {
        QFETCH(QString, language);
        QFETCH(QByteArray, effect);
        QFETCH(QString, expected);
        morvane_kit::text::set_language(language.toStdString());
        QCOMPARE(q(words::effect(effect_of(effect.constData()))), expected);
    }

    // Joins the effects of a list with " · " into one line.
    void an_effects_line_keeps_amounts_with_their_words() {
        // The wordless effect sits in the middle on purpose: a naive join would leave two
        // separators in a row.
        const std::vector<Effect> two = {effect_of(R"({"type":"coins","amount":2})"), effect_of(R"({"type":"storm"})"),
                                         effect_of(R"({"type":"again"})")};
        QCOMPARE(q(words::effects(two)), "Coins" + NBSP + "+2 · Another turn");
        // Only the space before the amount is no-break; the other spaces in the phrase may still
        // wrap.
        QCOMPARE(q(words::effects({effect_of(R"({"type":"fleet_bonus","amount":1})")})),
                 "Fleet cards built later: Fleet" + NBSP + "+1");
        QCOMPARE(q(words::effects({})), QString());
        QCOMPARE(q(words::effects({effect_of(R"({"type":"storm"})")})), QString());
    }

    void face_texts() {
        // This card has a text of its own, which replaces the effects: the 9 coins given below
        // must not appear.
        Card shipwrights{"shipwrights_society", 3, "society"};
        shipwrights.effects = {effect_of(R"({"type":"coins","amount":9})")};
        QCOMPARE(q(words::face_text(shipwrights)),
                 QString("1 point and 1 coin per raw or crafted goods card in the town with most"));
        // No text of its own exists for this card, so its face is worded from the effects.
        Card sawmill{"sawmill", 1, "raw"};
        sawmill.effects = {effect_of(R"({"type":"produce","goods":["timber","timber"]})")};
        QCOMPARE(q(words::face_text(sawmill)), QString("2× Timber"));
        Breakthrough logbook{"logbook", {effect_of(R"({"type":"points","amount":1})")}};
        QCOMPARE(q(words::breakthrough_text(logbook)), QString("Counts as a discovery symbol of its own."));
        // A breakthrough follows the same rule as a card: without its own text it falls back to
        // its effects line.
        Breakthrough unknown{"sea_charts", {effect_of(R"({"type":"points","amount":1})")}};
        QCOMPARE(q(words::breakthrough_text(unknown)), "Points" + NBSP + "+1");
    }

    // The kind picks both the sentence and the names it uses: "landmark" needs landmark and card,
    // "draft" just the landmark, "resign" neither.
    void told_moves_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("draft") << "draft" << "Wren took Tide Clock";
        QTest::newRow("build") << "build" << "Wren built Sawmill";
        QTest::newRow("discard") << "discard" << "Wren discarded Sawmill";
        QTest::newRow("landmark") << "landmark" << "Wren built Tide Clock with Sawmill";
        QTest::newRow("breakthrough") << "breakthrough" << "Wren took Almanac";
        QTest::newRow("destroy") << "destroy" << "Wren destroyed Sawmill";
        QTest::newRow("revive") << "revive" << "Wren built Sawmill from the discard pile";
        QTest::newRow("resign") << "resign" << "Wren resigned";
        // A kind without a sentence still gives a neutral line, so the teller never returns an
        // empty text for it.
        QTest::newRow("unknown") << "pass" << "Wren made a move";
        QTest::newRow("no kind") << "" << "Wren made a move";
    }
    void told_moves() {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        // All three identifiers are passed for every kind, so a sentence that reached for the
        // wrong one would show it.
        QCOMPARE(q(words::told("Wren", kind.toStdString(), "sawmill", "tide_clock", "almanac")), expected);
    }

    void told_with_missing_pieces() {
        // A missing card leaves its place empty, and the trailing space of the sentence stays.
        QCOMPARE(q(words::told("Wren", "build", "", "", "")), QString("Wren built "));
        QCOMPARE(q(words::told("Wren", "build", "sea_wall", "", "")), QString("Wren built sea wall"));
        // A name is shown as it came, placeholders and all.
        QCOMPARE(q(words::told("%{card}", "build", "sawmill", "", "")), QString("%{card} built Sawmill"));
        // The neutral line for an unknown kind is translated like the others.
        morvane_kit::text::set_language("pt");
        QCOMPARE(q(words::told("Wren", "pass", "", "", "")), QString("Wren fez uma jogada"));
    }
};

// Runs on QCoreApplication, so no display is needed. The moc include after it is required because
// the Q_OBJECT class is declared in a source file, not a header.
QTEST_GUILESS_MAIN(TestTexts)
#include "tst_saltmere_texts.moc"
