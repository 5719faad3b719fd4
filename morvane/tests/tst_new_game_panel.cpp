// The new-game setup under a picked type: which blocks show for which type and
// player, with their texts, and the setup, a seat card and a settings card drawn
// offscreen in light and dark into shots/.

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/settings/apply.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane-kit/ui/wording.h"
#include "morvane/new_game/new_game_panel.h"
#include "morvane/new_game/seat_card.h"
#include "morvane/new_game/settings_section.h"
#include "morvane/pictures/marks.h"
#include "morvane/tests/shell_fixture.h"

// Runs a real shell against the fixture's server and checks what the panel model hands to QML,
// first as plain values and then through loaded QML with clicks and key presses. The panel tests
// build a fresh Desk, set session fields by hand, pick a type, and read the panel only after a
// redraw, because its models follow the shell's notice with a delay. The seat card and settings
// card tests go round the panel and check those values directly. The last test loads the same
// models into two small QML scenes and saves a picture of each.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
namespace types = morvane_api::types;
namespace kui = morvane_kit::ui;
using morvane::new_game::NewGamePanel;
using morvane::seats::Face;

namespace {

// A house rule leaves the panel's option rows and goes into its own list, so this flag decides
// which model a test finds the option in. Range, choices and description stay at their defaults
// until the caller fills them in.
types::StartOption option(std::string key, std::string label, std::string type, Json default_value,
                          bool house_rule = false) {
    types::StartOption o;
    o.key = std::move(key);
    o.label = std::move(label);
    o.type = std::move(type);
    o.default_value = std::move(default_value);
    o.house_rule = house_rule;
    return o;
}

// Gives every type three strengths and an AI opponent, so a test type that needs less has to
// override them afterwards, as sueca does with its single strength.
types::GameType type(std::string key, std::string name, std::uint32_t min, std::uint32_t max) {
    types::GameType t;
    t.key = std::move(key);
    t.name = std::move(name);
    t.min_players = min;
    t.max_players = max;
    t.version = "1.0.0";
    t.strengths = {{"easy", "Easy"}, {"medium", "Medium"}, {"hard", "Hard"}};
    t.seats_ai_opponent = true;
    return t;
}

// Each type stands for one shape of setup: chess has one seat to fill and options of every control
// kind used here, king always has three seats to fill, sudoku has none, and sueca takes two to
// four players with one strength to choose from.
std::vector<types::GameType> catalogue() {
    auto chess = type("chess", "Chess", 2, 2);
    auto rounds = option("rounds", "Games in the match", "number", 2);
    rounds.min = 1;
    rounds.max = 4;
    // The default is a choice's key, not its label: "day" is what the setup holds, while the seat
    // card's details show "One day".
    auto clock = option("clock", "Time per move", "choice", "day");
    clock.choices = {{"hour", "One hour"}, {"day", "One day"}, {"week", "One week"}};
    clock.description = "How long each move may take before the game is lost on time.";
    auto swap = option("swap", "Swap colours after each game", "toggle", false, true);
    auto draw = option("draws", "Draws count as", "choice", "half", true);
    draw.choices = {{"half", "Half"}, {"none", "Nothing"}};
    // The order is part of what the tests expect. The panel keeps it while splitting the list into
    // timer, clock, rounds and swap, draws, and the element ids count along it: toggle-0,
    // start-option-1, number-2.
    chess.start_options = {option("timer", "Reminders", "toggle", true), clock, rounds, swap, draw};
    auto king = type("king", "King", 4, 4);
    king.start_options = {option("doubles", "Doubled rounds", "toggle", false)};
    auto sudoku = type("sudoku", "Sudoku", 1, 1);
    sudoku.start_options = {option("hints", "Hints", "toggle", true)};
    auto sueca = type("sueca", "Sueca", 2, 4);
    sueca.strengths = {{"easy", "Easy"}};
    return {chess, king, sudoku, sueca};
}

// A signed-in player p1 with a panel over the shell. Members are destroyed in reverse order, so
// the panel goes before the shell it was built on, and the shell before the fixture with its
// server; keep the declarations in this order. The pointer s is borrowed from the shell.
struct Desk {
    Fixture f;
    std::unique_ptr<morvane::shell::Shell> shell;
    morvane::shell::Shell::Session* s = nullptr;
    std::unique_ptr<NewGamePanel> panel;

    // The order matters: the answers are in place before the shell is made, since it starts
    // loading at once, and the session is filled by hand only after the shell has settled, so that
    // no answer from the start is still on its way. The panel comes last, over a complete state.
    Desk() {
        f.server.answer("GET", "/players", data("[]"));
        f.answer_empty_lists();
        shell = f.make("tok");
        QTRY_VERIFY(ShellProbe::settled(*shell));
        s = &ShellProbe::session(*shell);
        s->own_player = types::Player{.id = "p1", .name = "Ann"};
        s->seats_computers = true;
        s->seats_ai_opponent = true;
        f.desk.edit().set_player("p1");
        ShellProbe::known_players(*shell) = {{.id = "p1", .name = "Ann"},
                                             {.id = "p2", .name = "Bo Lindqvist"},
                                             {.id = "p3", .name = "Cy"}};
        ShellProbe::game_types(*shell) = catalogue();
        panel = std::make_unique<NewGamePanel>(*shell);
    }
    void pick(const std::string& key) {
        shell->toggle_pick(key);
        redraw();
    }
    // Must run after any change before the panel is read again. The spy is made after notify(), so
    // it sees only a change reported later from the event loop; one reported inside notify() would
    // be missed and the wait would give up after 1000 ms.
    void redraw() {
        shell->settle();
        shell->notify();
        QSignalSpy spy(panel.get(), &NewGamePanel::changed);
        QVERIFY(spy.wait(1000));
    }
    // Looks for the row by identity, because a row's position shifts with what the other seats
    // have taken. Seat 0 is the first one beside the player's own, and a type must have been
    // picked before. False means that the picker doesn't offer this face, so callers check the
    // result.
    bool choose(std::size_t seat, const Face& face) {
        auto* picker = shell->new_game()->seats.picker(seat);
        for (std::size_t i = 0; i < picker->options().size(); ++i)
            if (picker->options()[i].face == face) {
                picker->chooseIndex(int(i));
                redraw();
                return true;
            }
        return false;
    }
};

// Keeps the model's order, so comparing the result checks the order of the rows as well as which
// ones are there.
QStringList keys(const kui::KeyedListModel* model) {
    QStringList out;
    for (const auto& item : model->items()) out << item.key;
    return out;
}

// Searches depth first through the visual children, starting with the item itself, and gives null
// if no item has the name. Hidden items are found too, so a test about visibility has to ask
// isVisible() or use shows().
QQuickItem* find(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (auto* child : item->childItems())
        if (auto* found = find(child, name)) return found;
    return nullptr;
}

// Whether some item of that name shows.
bool shows(QQuickItem* item, const QString& name) {
    // A hidden match doesn't end the search, because another item of the same name further on may
    // be visible. An item also counts as hidden when one of its ancestors is.
    if (item->objectName() == name && item->isVisible()) return true;
    for (auto* child : item->childItems())
        if (shows(child, name)) return true;
    return false;
}

// The card grows with the panel: its height is the panel's implicit height plus 32, which leaves
// 16 above and below. Across, 16 + 448 + 16 fills the 480 of the window. The name newGame is a
// context property and has to be set before the component is created.
const char* PANEL = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    width: 480; height: 820; visible: true; color: Theme.page
    Card {
        x: 16; y: 16; width: 448
        height: panel.implicitHeight + 32
        NewGamePanel { id: panel; x: 16; y: 16; width: 416; setup: newGame }
    }
}
)";

// Reads four context properties, friendSeat, strangerSeat, settingsSection and versionLine, which
// must all be set before the component is created, or the bindings find nothing under those names.
const char* CARDS = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    width: 560; height: 420; visible: true; color: Theme.page
    Column {
        x: 16; y: 16; width: 528; spacing: 12
        OpenSeatCard { width: parent.width; seat: friendSeat }
        OpenSeatCard { width: parent.width; seat: strangerSeat }
        SettingsSectionCard { width: parent.width; section: settingsSection }
        Text { text: versionLine; color: Theme.muted; font.pixelSize: Theme.rem * 0.8125 }
    }
}
)";

}  // namespace

// Qt Test runs initTestCase once before everything and cleanup after each test, once per data row.
// A slot ending in _data supplies the rows for the slot of the same name without that ending.
class NewGamePanelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Has to come before the first window is made, since the graphics API can't be changed
        // once a scene graph is running. Software rendering lets the pictures be drawn without a
        // GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        // Saving an image creates no folders, so the pictures would not be written without this.
        QDir().mkpath(MORVANE_SHOTS_DIR);
    }
    // The theme is one instance for the whole program, so a dark picture would leave the next test
    // dark as well. This runs after a failed test too.
    void cleanup() { kui::Theme::instance()->set_dark(false); }

    // With a minimum and maximum of one, sudoku leaves no seat beside the player's own, so
    // everything that depends on seats stays empty. The hints option starts as true and therefore
    // reads "On".
    void a_one_player_type_shows_only_its_options() {
        Desk d;
        d.pick("sudoku");
        auto& p = *d.panel;
        QVERIFY(p.shown());
        QVERIFY(!p.anyone_shown());
        QCOMPARE(p.seats()->count(), 0);
        QVERIFY(p.kept_out().isEmpty() && p.strength_title().isEmpty() && p.mark_heading().isEmpty());
        QCOMPARE(keys(p.options()), QStringList{"hints"});
        QCOMPARE(p.options()->items()[0].values["toggleText"].toString(), QString("On"));
    }

    // The end date decides first: without one, even the reason "claims" gives the plain Admin
    // sentence. With one, "claims" has its own wording and another reason, here "rude", gets the
    // Admin sentence with the date.
    void kept_out_of_open_seats_data() {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("until");
        QTest::addColumn<QString>("text");
        QTest::newRow("no end") << "claims" << false << "An Admin has kept you out of games with strangers for now.";
        QTest::newRow("claims")
            << "claims" << true
            << "You lost 3 games with strangers to a claim within 30 days. You can start or join one again on 9 January.";
        QTest::newRow("an admin") << "rude" << true
                                  << "An Admin has kept you out of games with strangers until 9 January.";
    }
    void kept_out_of_open_seats() {
        QFETCH(QString, reason);
        QFETCH(bool, until);
        QFETCH(QString, text);
        Desk d;
        types::KeptOut kept;
        kept.reason = reason.toStdString();
        // Half an hour before midnight UTC, so a zone one hour ahead would already show 10
        // January. The expected texts hold the 9th.
        if (until) kept.until = *morvane_api::json::parse_timestamp("2027-01-09T23:30:00Z");
        d.s->kept_out_of_open_seats = kept;
        d.pick("chess");
        QVERIFY(!d.panel->anyone_shown());
        QCOMPARE(d.panel->kept_out(), text);
    }

    // The blocks follow the faces chosen, not the type: king could seat computers from the start,
    // yet the strength block waits for a computer in seat 1 and the AI block for a character in
    // seat 0. King's four players leave three seats to fill.
    void strength_and_ai_blocks_follow_the_seats() {
        Desk d;
        // The note is coarser than the number, so 24 left reads "About 20%". It also stays away
        // until a character is seated, even though the number is known from the start.
        d.s->ai_opponent_month_left = 24;
        d.pick("king");
        auto& p = *d.panel;
        QCOMPARE(keys(p.seats()), (QStringList{"seat-0", "seat-1", "seat-2"}));
        QVERIFY(p.strength_title().isEmpty());
        QVERIFY(d.choose(1, Face::computer()));
        QCOMPARE(p.strength_title(), QString("Computer strength"));
        QCOMPARE(keys(p.strengths()), (QStringList{"easy", "medium", "hard"}));
        // Nothing has been chosen yet, so the first strength in the type's list is the default.
        QVERIFY(p.strengths()->items()[0].values["selected"].toBool());
        p.chooseStrength("hard");
        d.redraw();
        QVERIFY(p.strengths()->items()[2].values["selected"].toBool());
        QVERIFY(p.ai_name().isEmpty());
        QVERIFY(p.month_notes().isEmpty());
        QVERIFY(d.choose(0, Face::of(types::Character::Sorrel)));
        QCOMPARE(p.ai_name(), QString("Sorrel (AI)"));
        QCOMPARE(p.ai_lines(),
                 QStringList{"A calm owl: plays carefully and as strongly as it can, with a dry word now and then."});
        QCOMPARE(p.month_notes(), QStringList{"About 20% of this month's AI play is left"});
        // Used up: one line, whatever else is known.
        d.s->ai_opponent_closed = "monthly_cap_reached";
        // The field was set directly in the session, so nothing has announced it. The panel learns
        // of it only through this redraw.
        d.redraw();
        QCOMPARE(p.ai_lines(), QStringList{"This month's AI play is used up: the AI opponents play again from the 1st"});
        QVERIFY(p.month_notes().isEmpty());
    }

    // The computer is seated, but sueca has only "easy" in this catalogue, which leaves nothing to
    // choose between.
    void one_strength_shows_no_strength_block() {
        Desk d;
        d.pick("sueca");
        QVERIFY(d.choose(0, Face::computer()));
        QVERIFY(d.panel->strength_title().isEmpty());
    }

    void a_group_start_shows_its_members_and_no_seats() {
        Desk d;
        // The three lists are the members, the ticked ones and the locked ones. Cy (p3) starts
        // ticked and can't be changed, while Bo (p2) is still open to a click.
        d.s->group_start = morvane::new_game::GroupStart{{{"p2", "Bo"}, {"p3", "Cy"}}, {"p3"}, {"p3"}};
        d.pick("sueca");
        auto& p = *d.panel;
        QCOMPARE(keys(p.members()), (QStringList{"p2", "p3"}));
        QVERIFY(p.members()->items()[1].values["locked"].toBool());
        QCOMPARE(p.seats()->count(), 0);
        QVERIFY(!p.anyone_shown());
        p.tickMember("p2");
        d.redraw();
        QVERIFY(p.members()->items()[0].values["ticked"].toBool());
        // The mark block counts the ticked members: three names, the holder of the dead hand.
        QCOMPARE(p.mark_heading(), QString("Who plays the dead hand"));
        // A "%{" left in the note would mean that a placeholder was shown instead of its value.
        QVERIFY2(!p.mark_note().isEmpty() && !p.mark_note().contains("%{"), qPrintable(p.mark_note()));
        // The player's own name is not among the marks, so of the three players two are listed,
        // numbered from 1 in the members' order.
        QCOMPARE(keys(p.marks()), (QStringList{"marked-1", "marked-2"}));
        QCOMPARE(p.marks()->items()[1].values["label"].toString(), QString("Cy"));
    }

    // The column "others" counts the seats filled beside the player's own, so 1 makes two players
    // and 3 makes four. The heading column is used only to tell whether a heading is expected; its
    // text is not compared.
    void the_mark_block_needs_a_count_the_game_marks_data() {
        QTest::addColumn<int>("others");
        QTest::addColumn<QString>("heading");
        QTest::newRow("two players") << 1 << "";
        QTest::newRow("four players") << 3 << "sueca.start.partner";
    }
    void the_mark_block_needs_a_count_the_game_marks() {
        QFETCH(int, others);
        QFETCH(QString, heading);
        Desk d;
        d.pick("sueca");
        // Each person appears once, because a picker stops offering someone who already has
        // another seat.
        const Face faces[] = {Face::person("p2"), Face::person("p3"), Face::computer()};
        for (int i = 0; i < others; ++i) QVERIFY(d.choose(std::size_t(i), faces[i]));
        auto& p = *d.panel;
        if (heading.isEmpty()) {
            QVERIFY(p.mark_heading().isEmpty());
            QCOMPARE(p.marks()->count(), 0);
            return;
        }
        QVERIFY(!p.mark_heading().isEmpty());
        QCOMPARE(keys(p.marks()), (QStringList{"marked-1", "marked-2", "marked-3"}));
        // The partner sits across by default.
        QVERIFY(p.marks()->items()[1].values["selected"].toBool());
        // Takes the number from the key, which starts at 1, while the list is read from 0: mark 3
        // is "marked-3" at index 2.
        p.chooseMark(3);
        d.redraw();
        QVERIFY(p.marks()->items()[2].values["selected"].toBool());
    }

    void option_rows_and_their_controls() {
        Desk d;
        d.pick("chess");
        auto& p = *d.panel;
        QCOMPARE(keys(p.options()), (QStringList{"timer", "clock", "rounds"}));
        const auto& rows = p.options()->items();
        QCOMPARE(rows[0].values["elementId"].toString(), QString("toggle-0"));
        QCOMPARE(rows[1].values["elementId"].toString(), QString("start-option-1"));
        // The hint is made from the option's range, min 1 and max 4, and the text beside it is the
        // default, 2.
        QCOMPARE(rows[2].values["hint"].toString(), QString("1 to 4"));
        QCOMPARE(rows[2].values["text"].toString(), QString("2"));
        p.toggleOption("timer");
        d.redraw();
        // Asks the panel for its rows again instead of using the earlier reference, since the
        // redraw may have replaced the items behind it.
        QCOMPARE(p.options()->items()[0].values["toggleText"].toString(), QString("Off"));
        QCOMPARE(keys(p.house_rules()), (QStringList{"swap", "draws"}));
        QCOMPARE(p.house_title(), QString("House rules"));
        // The second argument is the position of the choice: 0 is "Half", the default, and 1 is
        // "Nothing". Moving away from the default is what raises the question, and only for this
        // rule; swap keeps quiet.
        p.pickHouseRule("draws", 1);
        d.redraw();
        const auto rule = p.house_rules()->items()[1].values;
        QVERIFY(rule["asking"].toBool());
        QCOMPARE(rule["question"].toString(), QString("Always play Chess this way?"));
        QVERIFY(!p.house_rules()->items()[0].values["asking"].toBool());
    }

    // The details follow the catalogue's order: a toggle that is on gives its label, a choice the
    // label of its value, a number its label and value. The house rules come after them, as
    // "Standard rules" for {} or by the name of the changed rule. A type that isn't in the
    // catalogue is shown by its key, with no details.
    void the_seat_card_data() {
        QTest::addColumn<QString>("game_type");
        QTest::addColumn<QString>("friend_name");
        QTest::addColumn<int>("open");
        QTest::addColumn<QString>("house_rules");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("details");
        QTest::newRow("a friend's game, one seat")
            << "chess" << "Ann" << 1 << "{}" << "Ann's Chess" << "waiting for 1 more player · 2 h ago"
            << "Reminders, One day, Games in the match 2 · House rules you accept: Standard rules";
        QTest::newRow("a stranger's game with a rule changed")
            << "chess" << "" << 2 << R"({"swap":true})" << "Chess" << "waiting for 2 more players · 2 h ago"
            << "Reminders, One day, Games in the match 2 · House rules you accept: Swap colours after each game";
        QTest::newRow("no house rules offered") << "sudoku" << "" << 1 << "{}" << "Sudoku"
                                                << "waiting for 1 more player · 2 h ago" << "Hints";
        QTest::newRow("a type not in the catalogue")
            << "velthorn" << "" << 1 << "{}" << "velthorn" << "waiting for 1 more player · 2 h ago" << "";
    }
    void the_seat_card() {
        QFETCH(QString, game_type);
        QFETCH(QString, friend_name);
        QFETCH(int, open);
        QFETCH(QString, house_rules);
        QFETCH(QString, title);
        QFETCH(QString, line);
        QFETCH(QString, details);
        Desk d;
        types::WaitingGame game{.id = "w1", .game_type = game_type.toStdString()};
        // Left unset when the row has no name, which is what makes the title plain "Chess" instead
        // of "Ann's Chess".
        if (!friend_name.isEmpty()) game.friend_ = types::OpenFriend{"p9", friend_name.toStdString()};
        game.open_seats = std::uint32_t(open);
        game.house_rules = Json::parse(house_rules.toStdString());
        // The expected "2 h ago" holds only against a fixed clock that stands near midnight UTC at
        // the start of 31 December 2026.
        game.waiting_since = *morvane_api::json::parse_timestamp("2026-12-30T22:00:00Z");
        // The prefix and the index make up the button's id: "open-seat" and 0 give
        // "take-open-seat-0".
        const auto card = morvane::new_game::seat_card("open-seat", 0, game, *d.shell);
        QCOMPARE(card.title, title);
        QCOMPARE(card.line, line);
        QCOMPARE(card.details, details);
        QCOMPARE(card.button_id, QString("take-open-seat-0"));
        QCOMPARE(card.button_text, QString("Take a seat"));
        QVERIFY(!card.busy);
    }

    void the_settings_card_and_the_version_line() {
        kit_fixture::Desk desk;
        morvane::settings_view::SettingsSection section(desk.context);
        // No settings are passed, so the section has a title but no rows and nothing to report as
        // blocked. The lambda hands each text key back unchanged.
        section.section("Notifications", {}, [](const QString& key) { return key; });
        QCOMPARE(section.title(), QString("Notifications"));
        QCOMPARE(section.rows()->model()->count(), 0);
        QVERIFY(section.blocked_text().isEmpty());
        QCOMPARE(morvane::protocols::version_line(), QString("Version 0.39.0"));
        morvane_kit::text::set_language("it");
        QCOMPARE(morvane::protocols::version_line(), QString("Versione 0.39.0"));
        // The language applies to the whole program, and the other tests compare English texts.
        morvane_kit::text::set_language("en");
    }

    // Follows each control from the QML item to the shell's setup and, for the toggle, back to the
    // text on screen. Buttons are clicked by emitting their signal by name, so the layout doesn't
    // matter; the number field gets real key events.
    void the_controls_reach_the_setup() {
        Desk d;
        d.pick("chess");
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        engine.rootContext()->setContextProperty("newGame", d.panel.get());
        QQmlComponent component(&engine);
        component.setData(PANEL, QUrl("qrc:/panel.qml"));
        // Declared after the Desk and the engine, so the items are destroyed first and never
        // outlive the panel that they read from.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* content = window->contentItem();
        auto* ng = d.shell->new_game();

        QTRY_VERIFY(find(content, "toggle-0"));
        QMetaObject::invokeMethod(find(content, "toggle-0"), "clicked");
        QTRY_VERIFY(ng->values["timer"] == Json(false));
        QTRY_COMPARE(find(content, "toggle-0")->property("text").toString(), QString("Off"));

        auto* rounds = find(content, "number-2");
        QVERIFY(rounds);
        // Key events go to the item with active focus, so the field needs it first. Backspace then
        // removes the default "2" and the typed 3 takes its place.
        rounds->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_Backspace);
        QTest::keyClick(window, '3');
        QTRY_COMPARE(ng->number("rounds"), QString("3"));

        // House rules are counted on their own, so 0 is swap although it stands fourth in the
        // catalogue. Answering "always" closes the question and stores the value under
        // house_rules, chess, swap.
        QMetaObject::invokeMethod(find(content, "start-house-rule-0"), "clicked");
        QTRY_VERIFY(find(content, "house-rule-always") && find(content, "house-rule-always")->isVisible());
        QMetaObject::invokeMethod(find(content, "house-rule-always"), "clicked");
        QTRY_VERIFY(!ng->keep_asked);
        QCOMPARE(QString::fromStdString(
                     morvane_kit::settings::stored({"house_rules", "chess", "swap"}, d.f.desk.context)->dump()),
                 QString("true"));
        // The two numbers are the rule and the choice: rule 1 is draws, choice 1 is "Nothing". The
        // question now names draws, since each change asks for its own rule.
        QMetaObject::invokeMethod(find(content, "start-house-rule-1-1"), "clicked");
        QTRY_VERIFY(ng->keep_asked == std::optional<std::string>("draws"));

        QMetaObject::invokeMethod(find(content, "play-anyone"), "clicked");
        QTRY_VERIFY(d.shell->starting());

        // Signing out drops the setup while its seats are on screen: the panel empties.
        d.shell->forget_me();
        // The pointer ng must not be used from here on, because the setup it points to is gone.
        QTRY_VERIFY(!d.panel->shown());
        QTRY_VERIFY(!find(content, "seat-0"));
    }

    // Five scenes, each light and dark, make ten rows. The scene name also goes into the file
    // name, as in new_game_two_dark.png.
    void shots_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("dark");
        for (const QString scene : {"two", "four_ai", "number_error", "house_question", "cards"})
            for (const bool dark : {false, true})
                QTest::newRow(qPrintable(scene + (dark ? " dark" : " light"))) << scene << dark;
    }
    void shots() {
        QFETCH(QString, scene);
        QFETCH(bool, dark);
        kui::Theme::instance()->set_dark(dark);
        Desk d;
        d.f.desk.appearance.system_dark = dark;
        // Light or dark is held in three places, the QML theme, the desk's system appearance and
        // the installed setting, and all three are set alike before anything is drawn.
        d.f.desk.context.globals().install(morvane_kit::settings::Theme{dark});
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine);
        // Declared out here rather than in the branch below, because the QML items hold a pointer
        // to it until the end of the test.
        morvane::settings_view::SettingsSection section(d.f.desk.context);
        std::vector<types::WaitingGame> games(2);

        if (scene == "cards") {
            ShellProbe::game_types(*d.shell) = catalogue();
            games[0] = {.id = "w1", .game_type = "chess"};
            games[0].open_seats = 1;
            games[0].friend_ = types::OpenFriend{"p2", "Ann"};
            games[0].waiting_since = *morvane_api::json::parse_timestamp("2026-12-30T22:00:00Z");
            games[0].house_rules = Json{{"swap", true}};
            games[1] = {.id = "w2", .game_type = "king"};
            games[1].open_seats = 3;
            games[1].waiting_since = *morvane_api::json::parse_timestamp("2026-12-30T23:45:00Z");
            engine.rootContext()->setContextProperty(
                "friendSeat", values(morvane::new_game::seat_card("open-seat", 0, games[0], *d.shell)));
            engine.rootContext()->setContextProperty(
                "strangerSeat", values(morvane::new_game::seat_card("open-seat", 1, games[1], *d.shell)));
            namespace ks = morvane_kit::settings;
            const ks::Setting settings[] = {ks::Setting::buttons(ks::APPEARANCE), ks::Setting::switch_(ks::BOARDS_GROW)};
            section.section("Looks", settings, [](const QString& key) { return kui::text(key); });
            engine.rootContext()->setContextProperty("settingsSection", &section);
            engine.rootContext()->setContextProperty("versionLine", morvane::protocols::version_line());
            component.setData(CARDS, QUrl("qrc:/cards.qml"));
        } else {
            if (scene == "two" || scene == "number_error" || scene == "house_question") {
                d.pick("chess");
                QVERIFY(d.choose(0, Face::person("p2")));
            }
            if (scene == "number_error") {
                d.shell->set_number("rounds", "9");
                // The 9 is above the maximum of 4, so this start is refused before any request and
                // leaves an error on the option, which is what the picture is meant to show.
                d.shell->start_selected();
                d.redraw();
            }
            if (scene == "house_question") {
                d.panel->toggleHouseRule("swap");
                d.redraw();
            }
            // Fills king's three seats with one face of each kind, a character, a computer and an
            // open seat, so that the AI and strength blocks appear together.
            if (scene == "four_ai") {
                d.s->ai_opponent_month_left = 12;
                d.pick("king");
                QVERIFY(d.choose(0, Face::of(types::Character::Wren)));
                QVERIFY(d.choose(1, Face::computer()));
                QVERIFY(d.choose(2, Face::anyone()));
            }
            engine.rootContext()->setContextProperty("newGame", d.panel.get());
            component.setData(PANEL, QUrl("qrc:/panel.qml"));
        }
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Gives the event loop time for layout and drawing, since the grab takes whatever is on
        // screen at that moment.
        QTest::qWait(80);
        if (scene == "number_error") QVERIFY(shows(window->contentItem(), "optionError"));
        if (scene == "house_question") QVERIFY(find(window->contentItem(), "house-rule-always"));
        if (scene == "four_ai") QVERIFY(find(window->contentItem(), "aiBlock")->isVisible());
        if (scene == "cards") QVERIFY(find(window->contentItem(), "take-open-seat-0"));
        window->grabWindow().save(QDir(MORVANE_SHOTS_DIR).filePath("new_game_" + scene + (dark ? "_dark.png" : "_light.png")));
    }
};

// The class is declared in a .cpp file, so its moc code has to be included below for the signals
// and slots to link.
QTEST_MAIN(NewGamePanelTest)
#include "tst_new_game_panel.moc"
