// The header bar in the real main window, offscreen: the account menu opens on its
// trigger and closes on a press outside, the your-turn list opens and closes the same
// way, Tab reaches the header's buttons, the parts the bar does not show are made when
// first shown and kept; and pictures of the bar signed out, offline,
// with the list open over the dashboard and with the update button, and of the
// dashboard's filter row, light and dark. The pictures go to shots/.

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/header/header.h"
#include "morvane/tests/shell_window.h"

// Tests the header bar by driving the real main window with clicks and keys, and reading the
// outcome from named items and from the shell's session. Each test builds a Window, whose
// constructor sets the server's answers, starts the shell and signs in or stays signed out; open()
// then shows it. Tests that write to the session directly call notify() afterwards, so that the
// bar takes the change up. What a click, key or call leads to is mostly awaited with QTRY_VERIFY,
// because items come and go as events are handled.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using morvane::shell::ShellProbe;
using morvane_api::json::Json;
using morvane_api::types::Player;

namespace {

using shell_window::find_visible;

const Json ME = {{"id", "me"}, {"name", "Ann"}};
const Json BO = {{"id", "bo"}, {"name", "Bo Lindqvist"}};
const Json CY = {{"id", "cy"}, {"name", "Cy"}};
// The one moment all stamps are counted back from, so the games' ages relative to each other don't
// depend on when the test runs.
constexpr std::int64_t NOW = 1798675200;

// Builds one game as the server's JSON, with the player in the first seat and `other` in the
// second. The game waits for the player when `on_turn` is "me". Creation is fixed at three days
// before NOW, so `ago` has to stay below 259200 seconds or the game would be updated before it was
// created; the largest used here is 40200.
Json game(const std::string& id, std::string type, std::string on_turn, std::int64_t ago, Json other = BO) {
    return Json{{"id", id},
                {"game_type", type},
                {"players", Json::array({ME, other})},
                {"current_player", on_turn},
                {"created_at", NOW - 3 * 86400},
                {"updated_at", NOW - ago},
                {"sequence", 1},
                {"options", Json::object()}};
}

const QByteArray TYPES = R"({
  "chess":{"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2},
  "go":{"key":"go","name":"Go","description":"","min_players":2,"max_players":2},
  "checkers":{"key":"checkers","name":"Checkers","description":"","min_players":2,"max_players":2}})";
// The "answer" of "update" on chess is what makes the bar show "update-header"; TYPES has no such
// key. The update and narrow-game scenes use this set.
const QByteArray TYPES_UPDATE = R"({
  "chess":{"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2,"answer":"update"},
  "go":{"key":"go","name":"Go","description":"","min_players":2,"max_players":2}})";

// A main window prepared for the header's tests. The constructor only prepares the shell; nothing
// can be clicked or found until open() has succeeded.
struct Window : shell_window::ShellWindow {
    Window(std::vector<Json> active, bool signed_in = true, QByteArray types = TYPES, std::vector<Json> finished = {}) {
        // The answers are in place before start() and sign_in(), so whatever either of them asks
        // for is already there.
        answer({.active = shell_window::games_map(active), .finished = shell_window::games_map(finished), .types = types});
        QVERIFY(start());
        if (signed_in) {
            QVERIFY(sign_in());
        } else {
            // Players on offer keep the players page, under the bar, in place of the
            // sign-in window.
            ShellProbe::known_players(*shell) = {Player{.id = "me", .name = "Ann"}, Player{.id = "bo", .name = "Bo Lindqvist"}};
            // The players were written straight into the shell's state, so the shell has to be
            // told to pass them on to its views.
            shell->notify();
        }
    }
    bool open(QSize size = {1120, 720}) { return ShellWindow::open(size); }
    // The scheme is part of the file name, so the light and dark rows of one scene don't overwrite
    // each other: "offline" with dark set gives header-offline-dark.png.
    void shoot(const QString& name, bool dark) const {
        ShellWindow::shoot(QString("header-%1-%2.png").arg(name, dark ? "dark" : "light"));
    }
};

// Twelve games that all wait for the player, more than the open list shows, so both its limit and
// the count on the button can be tested.
std::vector<Json> twelve_waiting() {
    std::vector<Json> out;
    const char* types[] = {"chess", "go", "checkers"};
    // Type follows i % 3 and opponent i % 2: t0 is chess against Cy, t1 is go against Bo. Tests
    // open these two by id and type, so a change here must be carried over to them. Each game is
    // an hour older than the one before, from 600 seconds for t0 to 40200 for t11.
    for (int i = 0; i < 12; ++i)
        out.push_back(game("t" + std::to_string(i), types[i % 3], "me", 600 + 3600 * i, i % 2 ? BO : CY));
    return out;
}

}  // namespace

class HeaderWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        shot_setup::init_main_window();
        // With a fixed time zone, times of day in the pictures don't depend on the machine.
        qputenv("TZ", "UTC0");
    }
    // The theme is one object for the whole process. Qt Test runs this after every test and every
    // data row, so a dark row can't darken what follows.
    void cleanup() { morvane_kit::ui::Theme::instance()->set_dark(false); }

    void the_account_menu_opens_on_its_trigger_and_closes_outside() {
        Window w(std::vector<Json>{game("a", "chess", "bo", 60)});
        QVERIFY(w.open());
        QTRY_VERIFY(w.item("account"));
        w.click("account");
        auto* trigger = w.item("account");
        QTRY_VERIFY(trigger->property("menuOpen").toBool());
        // Five rows and a separator for a player.
        QTRY_VERIFY(w.item("dropdown-row0"));
        // Rows count from 0 and the separator takes a number too, so five rows and a separator end
        // at row5, and row6 must not exist.
        QVERIFY(w.item("dropdown-row5"));
        QVERIFY(!w.item("dropdown-row6"));
        // A press on the page outside closes it.
        QTest::mouseClick(w.window, Qt::LeftButton, {}, QPoint(200, 400));
        QTRY_VERIFY(!trigger->property("menuOpen").toBool());
    }

    void the_your_turn_list_opens_and_a_press_outside_closes_it() {
        Window w(twelve_waiting());
        QVERIFY(w.open());
        QTRY_VERIFY(w.item("your-turn"));
        w.click("your-turn");
        QTRY_VERIFY(w.item("waiting-all"));
        QVERIFY(ShellProbe::session(*w.shell).waiting_open);
        // Of the twelve waiting games the list shows eight, numbered 0 to 7; "waiting-all" leads
        // to the rest.
        QVERIFY(w.item("waiting-turn-7"));
        QVERIFY(!w.item("waiting-turn-8"));
        QTest::mouseClick(w.window, Qt::LeftButton, {}, QPoint(200, 500));
        QTRY_VERIFY(!ShellProbe::session(*w.shell).waiting_open);
        QTRY_VERIFY(!w.item("waiting-all"));
        // ctrl-j's call opens it again; pressing "waiting-all" goes home with the turn list.
        w.shell->toggle_waiting();
        QTRY_VERIFY(w.item("waiting-all"));
        auto* all = w.item("waiting-all");
        // Only the press is sent, since the list must close and the filter change on the press
        // alone. The point is mapped to the scene because QTest takes window coordinates: 20
        // pixels in from the left edge, at half the height.
        QTest::mousePress(w.window, Qt::LeftButton, {}, all->mapToScene(QPointF(20, all->height() / 2)).toPoint());
        QTRY_VERIFY(!ShellProbe::session(*w.shell).waiting_open);
        QCOMPARE(ShellProbe::session(*w.shell).list_filter, std::optional(morvane::shell::ListFilter::Turn));
        // Ends the press begun above, so the window isn't left with a button held down.
        QTest::mouseRelease(w.window, Qt::LeftButton, {}, QPoint(20, 20));
    }

    void tab_reaches_the_header_buttons() {
        Window w(twelve_waiting());
        QVERIFY(w.open());
        QTRY_VERIFY(w.item("account"));
        auto* wordmark = w.item("reach-wordmark");
        QVERIFY(wordmark);
        // Focus is set on the wordmark by hand, so the Tabs below count from a known place and not
        // from wherever the window put it.
        wordmark->forceActiveFocus(Qt::TabFocusReason);
        // Gives an empty name when nothing has focus, so a lost focus shows up as a failed
        // comparison and not as a null access.
        const auto focused = [&] {
            auto* item = w.window->activeFocusItem();
            return item ? item->objectName() : QString();
        };
        QStringList reached;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(w.window, Qt::Key_Tab);
            reached << focused();
        }
        // Names are gathered first and compared together, so a failure concerns the whole order.
        // From "account", the two steps back below pass "friends" and end on "your-turn", which is
        // where Return is pressed.
        QCOMPARE(reached, (QStringList{"your-turn", "friends", "account"}));
        // Back again as the desktop sends Shift+Tab, and as QuickTest does.
        QTest::keyClick(w.window, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), QString("friends"));
        QTest::keyClick(w.window, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), QString("your-turn"));
        // Enter on the focused button opens the list.
        QTest::keyClick(w.window, Qt::Key_Return);
        QTRY_VERIFY(ShellProbe::session(*w.shell).waiting_open);
    }

    void shows_the_header_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("dark");
        // Six scenes in two schemes make twelve rows, named like "offline dark".
        for (const QString scene : {"signed-out", "offline", "your-turn-open", "update", "narrow-game", "glow"})
            for (const bool dark : {false, true})
                QTest::newRow(qPrintable(scene + (dark ? " dark" : " light"))) << scene << dark;
    }
    void shows_the_header() {
        QFETCH(QString, scene);
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        const bool narrow = scene == "narrow-game";
        // Three scenes need the full list of waiting games; the others get along with a single
        // chess game on the player's turn.
        Window w(scene == "your-turn-open" || narrow || scene == "glow" ? twelve_waiting() : std::vector<Json>{game("a", "chess", "me", 60)},
                 scene != "signed-out", scene == "update" || narrow ? TYPES_UPDATE : TYPES);
        auto& session = ShellProbe::session(*w.shell);
        if (scene == "offline") session.offline = true;
        // One friend with three unread chat lines, in every scene, so the friends button has
        // something to count in the pictures. The session is filled before open(), so the first
        // frame already has it.
        session.circle.friends.emplace_back();
        session.circle.friends.back().chat_unread = 3;
        w.shell->notify();
        QVERIFY(w.open(narrow ? QSize(672, 480) : QSize(1120, 720)));
        QTRY_VERIFY(w.item("wordmark"));
        if (narrow) {
            // The narrowest window with everything the bar can hold: nothing leaves it.
            w.shell->open_game("t1", "go");
            QTRY_VERIFY(w.item("back"));
            QTRY_VERIFY(w.item("update-header"));
            // Shot before the positions are checked, so there is a picture to look at even when a
            // check below ends the test.
            w.shoot(scene, dark);
            auto* account = w.item("account");
            // The account button's right edge must lie at 649 or less in a window 672 wide, which
            // keeps at least 23 pixels free beside it.
            QVERIFY(account->mapToScene(QPointF(account->width(), 0)).x() <= 672 - 23);
            auto* mark = w.item("wordmark");
            auto* back = w.item("back");
            // The wordmark must end before the back button begins; at this width they would be the
            // first to overlap.
            QVERIFY(mark->mapToScene(QPointF(mark->width(), 0)).x() < back->mapToScene(QPointF(0, 0)).x());
        }
        if (scene == "signed-out") {
            QVERIFY(w.item("friends"));
            // Signed out, the friends button stays while everything that belongs to a player is
            // gone. The id is passed as the message, so a failure names the item.
            for (const char* id : {"account", "your-turn", "reach-wordmark", "header-offline"}) QVERIFY2(!w.item(id), id);
        } else {
            QTRY_VERIFY(w.item("account"));
        }
        if (scene == "offline") QVERIFY(w.item("header-offline"));
        if (scene == "update") QTRY_VERIFY(w.item("update-header"));
        if (scene == "glow") {
            // Half-way through the pulse of the first fresh turn: the ring at its strongest.
            session.turn_pulse = 1;
            w.shell->notify();
            QTRY_VERIFY(w.item("your-turn-pulse-1"));
            // The pulse is timed by the test's clock, which is moved by hand, and frame() then
            // works out the ring for that moment. The picture therefore doesn't depend on how fast
            // the machine draws.
            w.f.clock.advance(std::chrono::milliseconds(600));
            w.shell->header_view()->pulse()->frame();
            QCOMPARE(w.shell->header_view()->pulse()->shadows().size(), 1);
        }
        if (scene == "your-turn-open") {
            // Waits for the dashboard first, so that the list is opened over a finished page.
            QTRY_VERIFY(w.item("page-dashboard"));
            w.shell->toggle_waiting();
            QTRY_VERIFY(w.item("waiting-all"));
        }
        w.shoot(scene, dark);
    }

    void the_back_button_closes_the_open_game() {
        Window w(twelve_waiting());
        QVERIFY(w.open());
        QTRY_VERIFY(w.item("your-turn"));
        w.shell->open_game("t0", "chess");
        QTRY_VERIFY(w.item("back"));
        QVERIFY(w.item("open-game-type"));
        QVERIFY(w.item("panel-rules"));
        // The open game is not in the list.
        QCOMPARE(w.shell->header_view()->your_turn_count(), QString("11"));
        w.shoot("game-open", morvane_kit::ui::Theme::instance()->dark());
        w.click("back");
        // The shell lets go of the game first and the bar follows, so both are awaited; after that
        // the game counts as waiting again and 11 becomes 12.
        QTRY_VERIFY(!w.shell->open_screen());
        QTRY_VERIFY(!w.item("back"));
        QCOMPARE(w.shell->header_view()->your_turn_count(), QString("12"));
        // Friends in front of a game: the game's items go with the back button.
        w.shell->open_game("t0", "chess");
        QTRY_VERIFY(w.item("back"));
        w.click("friends");
        QTRY_VERIFY(!w.item("back"));
        QVERIFY(!w.item("panel-rules"));
        QVERIFY(ShellProbe::session(*w.shell).friends_shown);
    }

    void each_part_is_made_when_first_shown_and_kept() {
        Window w(twelve_waiting());
        QVERIFY(w.open());
        QTRY_VERIFY(w.item("your-turn"));
        // Finds hidden objects too, unlike w.item(), which sees only what is shown. The two
        // together tell a part that is hidden from one that was never made.
        const auto made = [&](const char* id) { return w.window->findChild<QObject*>(id); };
        // The dashboard's bar shows neither a game's items nor a notice, and the list of
        // waiting games is closed: none of them is made.
        for (const char* id : {"back", "open-game-type", "panel-rules", "header-offline", "update-header", "waiting-turns"})
            QVERIFY2(!made(id), id);
        w.shell->open_game("t0", "chess");
        QTRY_VERIFY(w.item("back"));
        QVERIFY(w.item("panel-rules"));
        QObject* back = made("back");
        w.shell->close_game();
        QTRY_VERIFY(!w.item("back"));
        // The same pointer means the button was hidden and kept, not destroyed and made again.
        QCOMPARE(made("back"), back);
        w.shell->toggle_waiting();
        QTRY_VERIFY(w.item("waiting-all"));
        QObject* list = made("waiting-turns");
        QVERIFY(list);
        w.shell->toggle_waiting();
        QTRY_VERIFY(!w.item("waiting-all"));
        w.shell->toggle_waiting();
        QTRY_VERIFY(w.item("waiting-all"));
        // Closed and opened once more, the list must still be the object from the first opening.
        QCOMPARE(made("waiting-turns"), list);
    }

    void shows_the_filter_row_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void shows_the_filter_row() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        // The type filter "chess" leaves a and c, and the friend filter "bo" then leaves only a,
        // hence "1 of 3" in the summary below.
        Window w(std::vector<Json>{game("a", "chess", "me", 60), game("b", "go", "bo", 600), game("c", "chess", "bo", 900, CY)});
        auto& session = ShellProbe::session(*w.shell);
        morvane_api::types::Friend bo;
        bo.id = "bo";
        bo.name = "Bo Lindqvist";
        session.circle.friends = {bo};
        session.type_filter = "chess";
        session.friend_filter = "bo";
        w.shell->notify();
        QVERIFY(w.open());
        // The row is built with the main window's engine, so it shares the modules and singletons
        // the window already uses.
        QQmlComponent component(&w.engine);
        component.setData(R"(import QtQuick
import Morvane.Kit
import "qrc:/qt/qml/Morvane/header"
Rectangle {
    id: shot
    required property var model
    width: 640; height: 64
    color: Theme.page
    FilterRow { row: shot.model; anchors.fill: parent; anchors.margins: 16 }
})",
                          QUrl("qrc:/qt/qml/Morvane/filter_row_shot.qml"));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // The model is a required property, so it must be given at creation; setting it later
        // would be too late. The object has no parent and belongs to this pointer.
        std::unique_ptr<QObject> made(
            component.createWithInitialProperties({{"model", QVariant::fromValue(static_cast<QObject*>(w.shell->filter_row()))}}));
        auto* root = qobject_cast<QQuickItem*>(made.get());
        QVERIFY2(root, qPrintable(component.errorString()));
        QQuickWindow view;
        view.resize(640, 64);
        // Parents the row visually only; the view doesn't own it.
        root->setParentItem(view.contentItem());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(find_visible(root, "filter-type"));
        QVERIFY(find_visible(root, "filter-friend"));
        QVERIFY(find_visible(root, "filter-clear"));
        auto* summary = find_visible(root, "filter-summary");
        QVERIFY(summary);
        QCOMPARE(summary->property("text").toString(), QString("1 of 3 Games, with Bo Lindqvist"));
        QTest::qWait(60);
        QVERIFY(view.grabWindow().save(
            QDir(MORVANE_SHOTS_DIR).filePath(QString("header-filter-row-%1.png").arg(dark ? "dark" : "light"))));
        // Takes the row out of the view while both still live, since each is destroyed on its own
        // when the test ends.
        root->setParentItem(nullptr);
    }
};

QTEST_MAIN(HeaderWindowTest)
#include "tst_header_window.moc"
