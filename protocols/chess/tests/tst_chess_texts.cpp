// The chess wording: every key in every language with the same placeholders as
// English, the language chain, the settings and their stored forms, and the board
// designs' previews.

#include <QRegularExpression>
#include <QtTest>

#include <set>

#include "fixture.h"
#include "protocols/chess/src/lib/protocol.h"
#include "protocols/chess/src/lib/texts.h"
#include "protocols/chess/src/settings/settings.h"
#include "protocols/chess/src/view/wording.h"

using namespace chess;

namespace {

// Collects the names written as %{name} in a wording, so "%{piece} %{from} to %{to}" gives {from,
// piece, to}. A set drops order and repeats, which lets a translation move its placeholders about.
// Only lower-case letters and underscores count as a name.
std::set<QString> placeholders(const std::string& text) {
    std::set<QString> out;
    static const QRegularExpression pattern("%\\{([a-z_]+)\\}");
    auto it = pattern.globalMatch(QString::fromStdString(text));
    while (it.hasNext()) out.insert(it.next().captured(1));
    return out;
}

}  // namespace

class TestTexts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after every test function and data row, even when a check fails and
    // returns early, so the Italian chosen in one test cannot leak into the next.
    void cleanup() { morvane_kit::text::set_language("en"); }

    // The fixed count makes a key that is added or dropped fail here until the number is changed
    // with it.
    void every_key_in_every_language_with_the_same_placeholders() {
        const auto keys = text_keys();
        QCOMPARE(keys.size(), std::size_t(71));
        for (const auto key : keys) {
            QVERIFY(key.starts_with("chess."));
            const std::string english = text(key, "en");
            for (const auto language : morvane_kit::text::LANGUAGES) {
                const std::string said = text(key, language);
                // An unknown key comes back from text() as the key itself, so a wording equal to
                // its key means that none was found.
                QVERIFY2(!said.empty() && said != key, key.data());
                // The sets are compared rather than the strings, and the message names both the
                // key and the language, since the loop stops at its first failure.
                QVERIFY2(placeholders(said) == placeholders(english), (std::string(key) + " " + std::string(language)).c_str());
            }
        }
        // What the descriptor lists is all the game's own, but for the host's tip.
        for (const auto key : PROTOCOL.explanations) QVERIFY(text(key, "en") != key);
        QCOMPARE(PROTOCOL.explanations.size(), std::size_t(22));
        QCOMPARE(PROTOCOL.tips.back(), std::string_view("board.tip.targets"));
    }

    // Qt Test pairs this table with the function of the same name without "_data" and runs that
    // function once per row.
    void the_language_chain_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sv") << "chess.title" << "sv" << "Schack";
        QTest::newRow("pt-BR") << "chess.title" << "pt-BR" << "Xadrez";
        // Further subtags after the language do not stop the match: "fr-CA-x" still finds the
        // French wording.
        QTest::newRow("fr-CA-x") << "chess.title" << "fr-CA-x" << "Échecs";
        // A language with no wording of its own gets the English one, not the bare key.
        QTest::newRow("de falls to English") << "chess.title" << "de" << "Chess";
        // With no wording in Italian or English, the key itself is the answer.
        QTest::newRow("unknown key") << "chess.nothing" << "it" << "chess.nothing";
        QTest::newRow("it mates") << "chess.white_mates" << "it" << "Scacco matto. Vince il bianco";
        QTest::newRow("fr check") << "chess.your_move_in_check" << "fr" << "À vous : votre roi est en échec";
    }
    void the_language_chain() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(text(key.toStdString(), language.toStdString())), expected);
    }

    void the_current_language_fills_placeholders() {
        // view::text takes no language argument, unlike text(), so its result follows the last
        // set_language call. The same three values are filled into another sentence once Italian
        // is set.
        QCOMPARE(view::text("chess.move.play", {{"piece", "Knight"}, {"from", "g1"}, {"to", "f3"}}),
                 QString("Knight g1 to f3"));
        morvane_kit::text::set_language("it");
        QCOMPARE(view::text("chess.move.play", {{"piece", "Cavallo"}, {"from", "g1"}, {"to", "f3"}}),
                 QString("Cavallo da g1 a f3"));
        // An unknown key passes through unchanged on this path too.
        QCOMPARE(view::text("chess.none"), QString("chess.none"));
    }

    void settings_read_their_stored_values_data() {
        // The board and highlight columns hold JSON source, which is why "marble" carries its own
        // quotes: without them Json::parse would reject it.
        QTest::addColumn<QString>("board");  // empty: never set
        QTest::addColumn<QString>("highlight");
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("lit");
        // With nothing stored, the defaults show: the frame 0x2f3b33 and highlighting on.
        QTest::newRow("never opened") << "" << "" << int(0x2f3b33) << true;
        QTest::newRow("marble") << "\"marble\"" << "false" << int(0x5c625f) << false;
        QTest::newRow("wood") << "\"wood\"" << "true" << int(0x4a2e1a) << true;
        // Values that do not fit fall back to the defaults: "Marble" differs in case from the
        // stored key, and 1 is a number, not a boolean.
        QTest::newRow("other case") << "\"Marble\"" << "1" << int(0x2f3b33) << true;
    }
    void settings_read_their_stored_values() {
        QFETCH(QString, board);
        QFETCH(QString, highlight);
        QFETCH(int, frame);
        QFETCH(bool, lit);
        fixture::Table t;
        // An empty cell leaves the setting untouched, so the row tests a value that was never
        // stored rather than one stored empty.
        if (!board.isEmpty()) t.set("board", Json::parse(board.toStdString()));
        if (!highlight.isEmpty()) t.set("highlight_legal_moves", Json::parse(highlight.toStdString()));
        QCOMPARE(settings::colours(t.desk.context).frame, std::uint32_t(frame));
        QCOMPARE(settings::highlight(t.desk.context), lit);
        QCOMPARE(std::size(settings::SETTINGS), std::size_t(2));
    }

    // The third colour of each checker is the frame colour from the settings table above: index 0
    // is the default design, 1 is wood and 2 is marble. A change in the order of the designs
    // therefore fails here.
    void previews_show_each_design() {
        QCOMPARE(settings::preview_of(0), morvane_kit::design::checker(0x9FB59A, 0x5F7D63, 0x2F3B33));
        QCOMPARE(settings::preview_of(1), morvane_kit::design::checker(0xE9CC9F, 0xA26B3D, 0x4A2E1A));
        QCOMPARE(settings::preview_of(2), morvane_kit::design::checker(0xF2EFE8, 0x8FA39A, 0x5C625F));
    }
};

// Generates main(). The .moc include after it is needed because a class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_MAIN(TestTexts)
#include "tst_chess_texts.moc"
