// Reversi texts and settings: the lookup through the language chain, every text in
// every language with the same placeholders, the two settings as the store answers
// them, and the preview of each board design.

#include <QtTest>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <set>

#include "morvane-kit/tests/kit_fixture.h"
#include "protocols/reversi/src/lib/texts.h"
#include "protocols/reversi/src/settings/settings.h"

using namespace reversi;
using morvane_api::json::Json;
namespace ks = morvane_kit::settings;
namespace kd = morvane_kit::design;

namespace {

// Gathers the names into a set, so order and repeats do not count: a translation may move %{won}
// in front of %{name} and still match. "%{name} vinner med %{won} mot %{lost}" gives lost, name
// and won.
std::set<QString> placeholders(const std::string& text) {
    std::set<QString> found;
    // Static, so the pattern is compiled once for the many calls. A name is lowercase letters and
    // underscores; group 1 is the name without its %{ and }.
    static const QRegularExpression pattern("%\\{([a-z_]+)\\}");
    auto it = pattern.globalMatch(QString::fromStdString(text));
    while (it.hasNext()) found.insert(it.next().captured(1));
    return found;
}

// Stores one Reversi setting for player "p" and returns the same desk, so a call can be followed
// by .context in one expression. The desk is changed in place: a second call with the same key
// replaces the first value.
kit_fixture::Desk& desk_with(kit_fixture::Desk& desk, const char* key, Json value) {
    morvane_kit::settings::Store& store = desk.edit();
    // The current player must be the one whose branch is written on the next line, or the value
    // would be stored for somebody else.
    store.player = "p";
    store.root["players"]["p"]["games"]["reversi"][key] = std::move(value);
    return desk;
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot with a partner ending in _data once per row
// of that partner. A new column there needs a QFETCH of the same name and type here.
class ReversiTextsTest : public QObject {
    Q_OBJECT
private slots:
    void lookups_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English") << "reversi.dark" << "en" << "Dark";
        QTest::newRow("Swedish") << "reversi.dark" << "sv" << "Mörk";
        QTest::newRow("French") << "reversi.your_turn.l" << "fr" << "À vous : posez un pion clair";
        QTest::newRow("Italian") << "reversi.resign" << "it" << "Ritirati";
        // No text is kept for the region, so pt-BR is cut to pt, which has one.
        QTest::newRow("a region falls back") << "reversi.dark" << "pt-BR" << "Escuras";
        // Two cuts are needed here: it-IT-u, then it-IT, then it.
        QTest::newRow("three parts fall back twice") << "reversi.light" << "it-IT-u" << "Chiaro";
        // Dropping the last part leaves sv-x, and a single letter at the end introduces nothing,
        // so it goes too and sv is looked up.
        QTest::newRow("a trailing -x goes with the cut") << "reversi.light" << "sv-x-private" << "Ljus";
        QTest::newRow("an unknown language is English") << "reversi.title" << "de" << "Reversi";
        // The plain lookup hands back the pattern unfilled; putting in values is left to text_now,
        // tested further down.
        QTest::newRow("placeholders stay") << "reversi.wins" << "sv" << "%{name} vinner med %{won} mot %{lost}";
        QTest::newRow("singular") << "reversi.replay.turned.one" << "it"
                                  << "%{name} ha posato una pedina e ne ha girata %{count}";
        QTest::newRow("touch wording") << "reversi.tip.lay.touch" << "en"
                                       << "Tap a square to lay your disc there at once: there is no second tap.";
        // A key without a text comes back unchanged instead of empty. The test over all keys
        // relies on this when it compares a text with its key.
        QTest::newRow("an unknown key is itself") << "reversi.nothing" << "fr" << "reversi.nothing";
        // The game's lookup does not reach into the kit's own texts, so a kit key is as unknown to
        // it as a misspelt one.
        QTest::newRow("kit keys are not the game's") << "board.tip.places" << "en" << "board.tip.places";
    }
    void lookups() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(text(key.toStdString(), language.toStdString())), expected);
    }

    // English is the reference: it must have a text for the key first, and the other four
    // languages are then held against its placeholders. A new key in text_keys() is covered
    // without a change here.
    void every_key_has_a_text_in_every_language_with_the_same_placeholders() {
        for (const auto key : text_keys()) {
            QVERIFY(key.starts_with("reversi."));
            const std::string english = text(key, "en");
            QVERIFY2(english != key, std::string(key).c_str());
            for (const char* language : {"sv", "fr", "pt", "it"}) {
                const std::string said = text(key, language);
                // The key is passed with its length, so the conversion does not depend on a
                // closing zero byte. The message names the key and the language that failed, which
                // the loop would otherwise hide.
                const QString where = QString("%1 in %2").arg(QString::fromUtf8(key.data(), key.size()), language);
                QVERIFY2(!said.empty() && said != key, qPrintable(where));
                // Callers supply the same values whatever the language, so a name missing here
                // would drop a value, and an extra one would have nothing to fill it.
                QVERIFY2(placeholders(said) == placeholders(english), qPrintable(where));
            }
        }
    }

    // text_now takes no language argument; it reads the one set by set_language, which is shared
    // by the whole program.
    void texts_fill_in_the_current_language() {
        morvane_kit::text::set_language("fr");
        QCOMPARE(QString::fromStdString(text_now("reversi.detail.one", {{"colour", "Clair"}, {"count", "1"}})),
                 QString("Clair · 1 pion"));
        // Switching back shows that the language is read at each call, and leaves English set for
        // the slots that follow.
        morvane_kit::text::set_language("en");
        QCOMPARE(QString::fromStdString(text_now("reversi.drawn", {{"discs", "32"}})), QString("Drawn at 32 each"));
    }

    // Fixes the order of the settings and the keys they are stored under. Renaming a key would
    // leave values already stored under the old one unread.
    void the_settings_are_the_board_design_then_the_highlight() {
        QCOMPARE(std::size(settings::SETTINGS), 2u);
        QCOMPARE(settings::SETTINGS[0].kind, ks::Setting::Kind::BoardPictures);
        // Compares addresses, not contents: the entry must point at BOARD itself, the same object
        // whose fields are checked below.
        QCOMPARE(settings::SETTINGS[0].choices, &settings::BOARD);
        QVERIFY(settings::SETTINGS[0].painter == &settings::preview);
        QCOMPARE(settings::SETTINGS[1].kind, ks::Setting::Kind::Switch);
        QCOMPARE(settings::SETTINGS[1].toggle, &settings::HIGHLIGHT_LEGAL_MOVES);

        QCOMPARE(settings::BOARD.key, std::string_view("board"));
        QCOMPARE(settings::BOARD.label, std::string_view("settings.board_design"));
        QCOMPARE(settings::BOARD.game, std::optional<std::string_view>("reversi"));
        QCOMPARE(settings::BOARD.choices.size(), 3u);
        // The order counts as well as the names, because the preview is asked for by index: 0 is
        // wood, 1 tournament, 2 slate.
        const char* names[] = {"wood", "tournament", "slate"};
        for (std::size_t i = 0; i < 3; ++i) {
            QCOMPARE(settings::BOARD.choices[i].key, std::string_view(names[i]));
            QCOMPARE(settings::BOARD.choices[i].label, std::string("reversi.board.") + names[i]);
            QVERIFY(settings::BOARD.choices[i].aliases.empty());
        }
        QCOMPARE(settings::HIGHLIGHT_LEGAL_MOVES.key, std::string_view("highlight_legal_moves"));
        QCOMPARE(settings::HIGHLIGHT_LEGAL_MOVES.label, std::string_view("settings.highlight_legal_moves"));
        QCOMPARE(settings::HIGHLIGHT_LEGAL_MOVES.hint, std::optional<std::string_view>());
        QCOMPARE(settings::HIGHLIGHT_LEGAL_MOVES.game, std::optional<std::string_view>("reversi"));
        // On by default, which is what highlight() must answer for a desk with nothing stored.
        QVERIFY(settings::HIGHLIGHT_LEGAL_MOVES.default_);
    }

    // The three designs have different board_from colours, so that one field is enough to tell
    // which palette was picked.
    void the_stored_design_picks_the_colours_data() {
        QTest::addColumn<QString>("stored");  // JSON text; empty: nothing stored
        QTest::addColumn<std::uint32_t>("board");
        QTest::newRow("nothing stored is wood") << "" << 0xd9ae6eu;
        QTest::newRow("wood") << "\"wood\"" << 0xd9ae6eu;
        QTest::newRow("tournament") << "\"tournament\"" << 0x2f8a55u;
        QTest::newRow("slate") << "\"slate\"" << 0x67717bu;
        QTest::newRow("an unknown design is wood") << "\"marble\"" << 0xd9ae6eu;
        // Valid JSON but a number, so it cannot name a design and the first one is used.
        QTest::newRow("not a text is wood") << "2" << 0xd9ae6eu;
    }
    void the_stored_design_picks_the_colours() {
        QFETCH(QString, stored);
        QFETCH(std::uint32_t, board);
        kit_fixture::Desk desk;
        // The row is parsed as JSON, hence the inner quotes: "\"slate\"" becomes the text slate,
        // while 2 becomes a number. An empty row leaves the desk untouched.
        if (!stored.isEmpty()) desk_with(desk, "board", Json::parse(stored.toStdString()));
        QCOMPARE(settings::palette(desk.context).board_from, board);
    }

    // One desk goes through three states. Nothing stored gives the default, on; false turns it
    // off; the text "off" then replaces false and, not being a boolean, brings the default back.
    void the_highlight_follows_a_stored_boolean_only() {
        kit_fixture::Desk desk;
        QVERIFY(settings::highlight(desk.context));
        QVERIFY(!settings::highlight(desk_with(desk, "highlight_legal_moves", false).context));
        QVERIFY(settings::highlight(desk_with(desk, "highlight_legal_moves", "off").context));
    }

    // Compares each palette as one array, so two swapped colours fail just as a changed one does.
    // The first entry is board_from.
    void each_design_has_its_ten_colours() {
        QCOMPARE(design::WOOD.as_array(), (std::array<std::uint32_t, 10>{0xd9ae6e, 0xb98a4c, 0x6b4a2a, 0x3a2a1e, 0x5a4a6a,
                                                                         0x231c2e, 0xfff8e8, 0xd9c9a4, 0x8c6434, 0x1a120c}));
        QCOMPARE(design::TOURNAMENT.as_array(),
                 (std::array<std::uint32_t, 10>{0x2f8a55, 0x25704a, 0x2b3530, 0x161c19, 0x3a3a3a, 0x0e0e0e, 0xffffff,
                                                0xd9d9d9, 0x174a2f, 0x0a0d0b}));
        QCOMPARE(design::SLATE.as_array(), (std::array<std::uint32_t, 10>{0x67717b, 0x4d565f, 0x343a41, 0x1c2025, 0x2b4a6b,
                                                                          0x0f1d2c, 0xf6eedb, 0xd8c9a6, 0x323a42, 0x0c0f12}));
    }

    // The colours repeat entries 1, 2, 4, 5, 7 and 10 of each design's array above, so a changed
    // design has to be changed in both places.
    void previews_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<std::uint32_t>("first");
        QTest::addColumn<std::uint32_t>("second");
        QTest::addColumn<std::uint32_t>("frame");
        QTest::addColumn<std::uint32_t>("dark");
        QTest::addColumn<std::uint32_t>("light");
        QTest::addColumn<std::uint32_t>("edge");
        QTest::newRow("wood") << 0 << 0xd9ae6eu << 0xb98a4cu << 0x3a2a1eu << 0x5a4a6au << 0xfff8e8u << 0x1a120cu;
        QTest::newRow("tournament") << 1 << 0x2f8a55u << 0x25704au << 0x161c19u << 0x3a3a3au << 0xffffffu << 0x0a0d0bu;
        QTest::newRow("slate") << 2 << 0x67717bu << 0x4d565fu << 0x1c2025u << 0x2b4a6bu << 0xf6eedbu << 0x0c0f12u;
        // Index 3 is one past the last design and must give wood, not read beyond the list.
        QTest::newRow("past the designs") << 3 << 0xd9ae6eu << 0xb98a4cu << 0x3a2a1eu << 0x5a4a6au << 0xfff8e8u
                                          << 0x1a120cu;
    }
    void previews() {
        QFETCH(int, index);
        QFETCH(std::uint32_t, first);
        QFETCH(std::uint32_t, second);
        QFETCH(std::uint32_t, frame);
        QFETCH(std::uint32_t, dark);
        QFETCH(std::uint32_t, light);
        QFETCH(std::uint32_t, edge);
        // The discs are given by left, top and size. The dark one at 14, 8 with size 14 has its
        // centre at 14 + 7 = 21 and 8 + 7 = 15; the light one, 16 further right, at 37, 15. Those
        // are the pixels read below.
        const auto expected = kd::checker(first, second, frame)
                                  .with(kd::disc(dark, edge, 14, 8, 14))
                                  .with(kd::disc(light, edge, 30, 8, 14));
        QCOMPARE(settings::swatch(static_cast<std::size_t>(index)), expected);

        // The painted tile shows both discs at their centres.
        QImage image(64, 44, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it is cleared before anything is painted on it.
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels are read, and before the image it
            // paints on goes away.
            QPainter painter(&image);
            settings::preview(painter, QRectF(0, 0, 64, 44), static_cast<std::size_t>(index));
        }
        // The mask drops the alpha byte, since the expected colours are plain 0xRRGGBB. No
        // tolerance is needed in the middle of a disc, away from its smoothed edge.
        QCOMPARE(image.pixelColor(21, 15).rgb() & 0xffffff, dark);
        QCOMPARE(image.pixelColor(37, 15).rgb() & 0xffffff, light);
    }
};

// The class with Q_OBJECT is defined in this source file, so moc's output is included after it;
// without that the test would not link.
QTEST_MAIN(ReversiTextsTest)
#include "tst_reversi_texts.moc"
