// The registry of games: every entry is complete, names its own game once, comes in
// the order the game types are declared, opens a table behind a handle, has a board
// view that loads, and has a text for every key it names.

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <algorithm>
#include <set>
#include <utility>

#include "morvane-api/json/record.h"
#include "morvane-api/types/game_state.h"
#include "morvane-kit/protocol/position.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane-kit/text/text.h"
#include "morvane/games/registry.h"

using morvane_kit::protocol::Protocol;
using morvane_kit::settings::Setting;

namespace {

// Every game type, in the order the client declares them; the registry lists those it
// has in this order.
constexpr std::string_view ORDER[] = {
    "backgammon", "chess",      "chinese-checkers", "furrowmead", "draughts",   "crest-count", "kilnbrook",
    "augurin",    "go",         "four-in-a-row",    "king",       "klondike",   "lastcard",    "reversi",
    "runnelby",   "sjuan",      "skitgubbe",        "sueca",      "sudoku",     "candlewold",  "velthorn",
    "tile-rummy", "zovivove",   "saltmere",         "rodizid",
};

// Opening positions from the games' own fixtures, by game type.
const std::pair<std::string_view, const char*> STARTS[] = {
    {"backgammon", FIXTURES_BACKGAMMON "/start.json"},
    {"chess", FIXTURES_CHESS "/start.json"},
    {"chinese-checkers", FIXTURES_CHINESECHECKERS "/start.json"},
    {"furrowmead", FIXTURES_FURROWMEAD "/start.json"},
    {"draughts", FIXTURES_DRAUGHTS "/start.json"},
    {"crest-count", FIXTURES_CRESTCOUNT "/start.json"},
    {"kilnbrook", FIXTURES_KILNBROOK "/start.json"},
    {"augurin", FIXTURES_AUGURIN "/start.json"},
    {"go", FIXTURES_GO "/start.json"},
    {"four-in-a-row", FIXTURES_FOURINAROW "/start.json"},
    {"king", FIXTURES_KING "/start.json"},
    {"klondike", FIXTURES_KLONDIKE "/start.json"},
    {"lastcard", FIXTURES_LASTCARD "/start.json"},
    {"reversi", FIXTURES_REVERSI "/start.json"},
    {"runnelby", FIXTURES_RUNNELBY "/start.json"},
    {"sjuan", FIXTURES_SJUAN "/start.json"},
    {"skitgubbe", FIXTURES_SKITGUBBE "/start.json"},
    {"sueca", FIXTURES_SUECA "/start.json"},
    {"sudoku", FIXTURES_SUDOKU "/start.json"},
    {"candlewold", FIXTURES_CANDLEWOLD "/start.json"},
    {"velthorn", FIXTURES_VELTHORN "/start.json"},
    {"tile-rummy", FIXTURES_TILERUMMY "/start.json"},
    {"zovivove", FIXTURES_ZOVIVOVE "/start.json"},
    {"saltmere", FIXTURES_SALTMERE "/start.json"},
    {"rodizid", FIXTURES_RODIZID "/start.json"},
};

// Reads a saved game and returns it as a position for the player p-ann. A missing or unreadable
// fixture ends the whole run through qFatal(), with the path in the message, so callers get a
// usable position or don't get back at all.
morvane_kit::protocol::Position start_position(const char* path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("no fixture %s", path);
    auto game = morvane_api::json::read<morvane_api::types::GameState>(file.readAll().toStdString());
    if (!game) qFatal("fixture %s: %s", path, game.error().text().c_str());
    return morvane_kit::protocol::position(*game, "p-ann");
}

// The translation keys an entry names: explanations, tips and what its settings show.
std::vector<std::string_view> named_keys(const Protocol& game) {
    // The result holds views, not copies of the text, so it must not be kept longer than the entry
    // it was taken from.
    std::vector<std::string_view> keys(game.explanations.begin(), game.explanations.end());
    keys.insert(keys.end(), game.tips.begin(), game.tips.end());
    // Both lists are walked alike, by pointer to avoid copying them. Shared settings count here
    // because their labels need texts too, while settings_belong_to_their_game() looks at the
    // entry's own settings alone.
    for (const auto* list : {&game.settings, &game.shared_settings}) {
        for (const Setting& setting : *list) {
            // A setting without a value has just its caption to show. One with a value is a toggle
            // or a set of choices: when it has no toggle, the last branch reads choices without a
            // further check, so a new sort of setting needs its own branch here.
            if (!setting.holds_value()) {
                keys.push_back(setting.caption);
            } else if (setting.toggle) {
                keys.push_back(setting.toggle->label);
                if (setting.toggle->hint) keys.push_back(*setting.toggle->hint);
            } else {
                keys.push_back(setting.choices->label);
                for (const auto& choice : setting.choices->choices) keys.push_back(choice.label);
            }
        }
    }
    return keys;
}

}  // namespace

// Most checks walk morvane::games::all(), so a newly registered game falls under them at once.
// ORDER and STARTS are kept by hand: a game missing from ORDER fails the order check, while its
// start position is tried on a board just when STARTS has a row for it.
class TestGamesRegistry : public QObject {
    Q_OBJECT
private slots:
    void every_entry_is_complete_and_named_once() {
        std::set<std::string_view> names;
        QVERIFY(!morvane::games::all().empty());
        for (const Protocol* game : morvane::games::all()) {
            QVERIFY(game);
            // The second part of what insert() returns is false for a name already in the set,
            // which is how a repeated name fails. The message takes data() as a C string, so names
            // have to end in a zero byte, as string literals do.
            QVERIFY2(names.insert(game->name).second, game->name.data());
            QVERIFY(!game->version.empty());
            // Both are callables that other tests use without asking: open for each table, text
            // for the labels.
            QVERIFY(game->text && game->open);
            QVERIFY(game->seats > 0);
            QVERIFY(game->min_width > 0 && game->min_height > 0);
            QVERIFY(!game->qml.empty());
            // Compares pointers: find() has to give back the registered entry itself, not an equal
            // one.
            QCOMPARE(morvane::games::find(game->name), game);
        }
        QCOMPARE(morvane::games::find("no-such-game"), nullptr);
        QCOMPARE(morvane::games::find("four-in-a-row")->version, std::string_view("1.0.0"));
    }

    // Each registered game is found by the key its own declaration gives, byte for
    // byte; the game types the server offers are kept only when found so. A row joins
    // as its game joins the registry.
    void each_game_answers_to_its_own_key_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("version");
        QTest::newRow("chess") << "chess" << "1.0.1";
        // An empty version means that this row checks the key alone and leaves the version open.
        QTest::newRow("chinese checkers") << "chinese-checkers" << "";
        QTest::newRow("draughts") << "draughts" << "1.0.0";
        QTest::newRow("four in a row") << "four-in-a-row" << "1.0.0";
        QTest::newRow("reversi") << "reversi" << "1.0.0";
    }
    void each_game_answers_to_its_own_key() {
        QFETCH(QString, key);
        QFETCH(QString, version);
        const std::string name = key.toStdString();
        const Protocol* game = morvane::games::find(name);
        QVERIFY2(game, qPrintable(key));
        QCOMPARE(game->name, std::string_view(name));
        if (!version.isEmpty()) QCOMPARE(QString::fromUtf8(game->version.data(), qsizetype(game->version.size())), version);
        // "CHESS" and "chess " must both miss, so the lookup may neither fold case nor trim.
        QCOMPARE(morvane::games::find(key.toUpper().toStdString()), nullptr);
        QCOMPARE(morvane::games::find(name + " "), nullptr);
    }

    void entries_come_in_the_declared_order() {
        // Holds the place in ORDER of the entry before. Places may be skipped but not go back:
        // chess at 1 followed by go at 8 passes, go followed by chess fails because 1 is less than
        // 8. An equal place passes here; a repeated name is caught by the first test.
        const auto* last = std::begin(ORDER);
        for (const Protocol* game : morvane::games::all()) {
            const auto* at = std::find(std::begin(ORDER), std::end(ORDER), game->name);
            QVERIFY2(at != std::end(ORDER), game->name.data());
            QVERIFY2(at >= last, qPrintable(QString("%1 is out of order").arg(game->name.data())));
            last = at;
        }
    }

    // A fresh table may well have no headline yet; it must open and its board load.
    void every_game_opens_a_table_whose_board_loads() {
        kit_fixture::Desk desk;
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        for (const Protocol* game : morvane::games::all()) {
            auto handle = game->open(desk.context);
            // An open table must have its view at once, before any position is shown on it,
            // because the board binds to that view below.
            QVERIFY2(handle && handle->view(), game->name.data());
            (void)handle->headline();
            QQmlComponent component(&engine, QUrl(QString::fromUtf8(game->qml.data(), game->qml.size())));
            // Declared after the handle, so each round destroys the board before the table whose
            // view it is bound to.
            std::unique_ptr<QObject> board(component.create());
            QVERIFY2(board, qPrintable(component.errorString()));
            // setProperty() returns false for a property the object doesn't declare, so this also
            // checks that the board has one called table. The cast puts a plain QObject pointer
            // into the variant, whatever class the game's view is.
            QVERIFY(board->setProperty("table", QVariant::fromValue(static_cast<QObject*>(handle->view()))));
        }
    }

    void a_start_position_shows_on_a_board_that_loads() {
        kit_fixture::Desk desk;
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        // In a window, so that boards laid out by positioners take their size too.
        QQuickWindow window;
        window.resize(1400, 1000);
        window.show();
        for (const auto& [name, path] : STARTS) {
            const Protocol* game = morvane::games::find(name);
            QVERIFY2(game, name.data());
            auto handle = game->open(desk.context);
            QQmlComponent component(&engine, QUrl(QString::fromUtf8(game->qml.data(), game->qml.size())));
            std::unique_ptr<QObject> board(component.create());
            QVERIFY2(board, qPrintable(component.errorString()));
            auto* item = qobject_cast<QQuickItem*>(board.get());
            QVERIFY2(item, name.data());
            // Sets the visual parent only. The unique_ptr still owns the board and destroys it at
            // the end of the round, which also takes it out of the window before the next game's
            // board comes in.
            item->setParentItem(window.contentItem());
            QVERIFY(board->setProperty("table", QVariant::fromValue(static_cast<QObject*>(handle->view()))));
            // The board binds first and the position comes after, as on the game screen:
            // what the bindings read when the table says it changed must be drawn already.
            const auto shown = handle->show(start_position(path));
            // The error exists only when show() failed, so it is read in that case alone.
            QVERIFY2(shown, qPrintable(shown ? QString() : shown.error()));
            // Waits, because a layout may give the board its width only in a later pass of the
            // event loop.
            QTRY_VERIFY2(board->property("width").toDouble() > 0, name.data());
        }
    }

    void every_key_an_entry_names_has_a_text_in_every_language() {
        for (const Protocol* game : morvane::games::all()) {
            for (const auto key : named_keys(*game)) {
                QVERIFY2(!key.empty(), game->name.data());
                for (const auto language : morvane_kit::text::LANGUAGES) {
                    const auto text = game->label_in(key, language);
                    // A key that comes back unchanged counts as one without a text, so a real text
                    // may not be the same as its key.
                    QVERIFY2(text != key && !text.empty(), qPrintable(QString("%1: %2 in %3").arg(
                        game->name.data(), QString::fromUtf8(key.data(), qsizetype(key.size())), language.data())));
                }
            }
        }
    }

    void settings_belong_to_their_game() {
        for (const Protocol* game : morvane::games::all()) {
            for (const auto& setting : game->settings) {
                if (!setting.holds_value()) continue;
                // A setting that holds a value has choices or a toggle, so when choices is empty
                // the toggle is there to be read. The owner is optional, and a setting that names
                // no game fails the comparison too.
                const auto owner = setting.choices ? setting.choices->game : setting.toggle->game;
                QCOMPARE(owner, std::optional<std::string_view>(game->name));
            }
        }
    }

    void only_a_game_that_marks_seats_answers_a_mark() {
        for (const Protocol* game : morvane::games::all()) {
            // Collects the seat counts that have a mark, for the search over the remaining counts
            // below.
            std::set<std::size_t> counts;
            for (const auto& mark : game->marks) {
                QVERIFY2(counts.insert(mark.players).second, game->name.data());  // one per number of seats
                QVERIFY(mark.players <= game->seats);
                // Compares addresses: marked() has to point at the mark inside the entry, not at a
                // copy.
                QCOMPARE(morvane::games::marked(game->name, mark.players), &mark);
            }
            // Also asks for no seats and for one more than the game has. A game of 4 seats with
            // marks for 3 and 4 must answer nullptr for 0, 1, 2 and 5.
            for (std::size_t seats = 0; seats <= game->seats + 1; ++seats)
                if (!counts.contains(seats)) QCOMPARE(morvane::games::marked(game->name, seats), nullptr);
        }
        QCOMPARE(morvane::games::marked("no-such-game", 4), nullptr);
        QCOMPARE(morvane::games::marked("Sueca", 4), nullptr);  // names are exact
    }

    // The start marks the new-game sheet asks for, by game and seat count.
    void a_start_mark_by_game_and_seats_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("seats");
        QTest::addColumn<QString>("key");    // empty: no mark
        QTest::addColumn<QString>("other");  // empty: no explaining text
        QTest::addColumn<bool>("across");
        QTest::newRow("sueca of three: who holds the dead hand")
            << "sueca" << 3 << "sueca.start.holder" << "sueca.start.dead_hand" << false;
        QTest::newRow("sueca of four: the partner") << "sueca" << 4 << "sueca.start.partner" << "" << true;
        QTest::newRow("sueca of two") << "sueca" << 2 << "" << "" << false;
        QTest::newRow("another game") << "chess" << 2 << "" << "" << false;
    }
    void a_start_mark_by_game_and_seats() {
        QFETCH(QString, game);
        QFETCH(int, seats);
        QFETCH(QString, key);
        QFETCH(QString, other);
        QFETCH(bool, across);
        const auto* mark = morvane::games::marked(game.toStdString(), static_cast<std::size_t>(seats));
        // Rows with an empty key expect no mark at all, so their last two columns are never looked
        // at.
        if (key.isEmpty()) {
            QCOMPARE(mark, nullptr);
            return;
        }
        QVERIFY(mark);
        QCOMPARE(QString::fromUtf8(mark->key.data(), mark->key.size()), key);
        // Whether there is an explaining text is compared before its words, so an empty text in
        // place of none would fail.
        QCOMPARE(mark->other.has_value(), !other.isEmpty());
        if (mark->other) QCOMPARE(QString::fromUtf8(mark->other->data(), mark->other->size()), other);
        QCOMPARE(mark->across, across);
    }
};

// The tests make QML items and windows, so they need the application object this main sets up. The
// .moc include after it is needed because the Q_OBJECT class stands in a .cpp file.
QTEST_MAIN(TestGamesRegistry)
#include "tst_games_registry.moc"
