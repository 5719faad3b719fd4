// The add-friend and find-player panels drawn offscreen, light and dark: the played-with
// list, search results in every relation, and the find-player panel in the new-game
// form's seat area. Real keys and clicks check the input's wiring: each change of the
// text is one change, Enter is nothing, and a stand-in friends page that redraws on
// every change of the panel settles.

#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>

#include "morvane-kit/settings/apply.h"
#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/new_game/new_game_panel.h"
#include "morvane/pictures/marks.h"
#include "morvane/pictures/pictures.h"
#include "morvane/tests/player_search_host.h"
#include "morvane/tests/shell_fixture.h"
#include "quick_find.h"

// Statically linked QML modules have to be named like this. Without it the linker may drop the
// plugins, and the imports in the scenes below would fail.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace player_search_host;
using quick_find::find;
namespace af = morvane::add_friend;
namespace types = morvane_api::types;

namespace {

// panel is a required property, so it must be given when the scene is created. The margins of 16
// leave the panel 400 - 32 = 368 wide.
const char* ADD = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property var panel
    width: 400; height: 420; visible: true; color: Theme.surface
    AddFriendPanel { x: 16; y: 16; width: parent.width - 32; addFriend: window.panel }
}
)";

// The widths nest: 480 less 32 gives the card 448, and that less 32 gives the form 416. The card's
// height follows the form's implicitHeight, so it grows as search results appear.
const char* FORM = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property var setup
    required property var finder
    width: 480; height: 560; visible: true; color: Theme.page
    Card {
        x: 16; y: 16; width: 448
        height: form.implicitHeight + 32
        NewGamePanel { id: form; x: 16; y: 16; width: 416; setup: window.setup; finder: window.finder }
    }
}
)";

// Drawn in code so that the test needs no image file. The lower ellipse reaches down to 120 and is
// cut off by the edge at 96, which gives the shoulders of a simple portrait.
QImage portrait() {
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(QColor("#3a7bd5"));
    QPainter p(&image);
    p.setBrush(QColor("#f4d03f"));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(28, 16, 40, 40));
    p.drawEllipse(QRectF(14, 60, 68, 60));
    return image;
}

// Only p1 gets a picture, so the shots show a row with a portrait next to rows without one. It's
// called before the panel is made.
void with_pictures(morvane_kit::Context& context) {
    morvane::pictures::Pictures pictures;
    pictures.by_player["p1"] = std::make_shared<const morvane::ui::Picture>(portrait());
    context.globals().install(std::move(pictures));
}

// Scene coordinates are what mouseClick needs, since it takes a position in the window and not in
// the item.
QPoint centre(QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); }

// False for an item that doesn't exist as well as for one that is hidden or has no size. Where a
// row or button must not even be created, the tests use !find instead.
bool shown(QObject* root, const QString& name) {
    auto* item = find(root, name);
    return item && item->isVisible() && item->width() > 0 && item->height() > 0;
}

// Members without the surrounding braces, since player_json puts them into its object. To add
// others, join them with a comma, as the played-with test does with plays.
const QByteArray seat_json =
    R"("open_games":["w1"],"open_seats":[{"id":"w1","game_type":"chess","seats":2,"open_seats":1,"waiting_since":"2026-12-30T22:00:00Z","runs_out_at":"2027-01-06T22:00:00Z","started_by":"p2"}])";

types::FriendRequest request(std::string id, std::string player) {
    types::FriendRequest r;
    r.id = std::move(id);
    r.player.id = std::move(player);
    return r;
}

morvane::friends::Friend friend_entry(std::string id, std::string name) {
    morvane::friends::Friend f;
    f.id = std::move(id);
    f.name = std::move(name);
    return f;
}

// A stand-in friends page: draws again on every change of the panel, handing it the
// same lists each time, as the real page does.
struct Page {
    // The queued connection lets the panel finish its signal before view is called on it again.
    // The lambda holds this, so a Page must not be copied or moved once it is connected.
    explicit Page(af::AddFriend& panel) : panel(&panel) {
        QObject::connect(&panel, &af::AddFriend::changed, &panel, [this] { redraw(); }, Qt::QueuedConnection);
    }
    // This ends only because equal lists announce no change: the first call alters the panel, the
    // resulting signal brings a second call with the same contents, and that one is silent.
    void redraw() {
        ++drawings;
        types::FriendRequests requests;
        requests.sent = {request("r3", "p3")};
        requests.received = {request("r4", "p4")};
        panel->view({friend_entry("p1", "Ann Lindqvist")}, requests, {});
        panel->set_known({{"chess", "Chess"}, {"go", "Go"}, {"rummy", "Tile Rummy"}}, {});
    }
    af::AddFriend* panel;
    int drawings = 0;
};

}  // namespace

class AddFriendShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The graphics API must be chosen before the first window is created. The software
        // renderer needs no GPU, so the shots can be taken offscreen.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        engine_.addImportPath("qrc:/qt/qml");
        morvane_kit::text::set_language("en");
    }
    // The theme is one instance shared by the whole process, so a dark run would otherwise carry
    // over into the next test.
    void cleanup() { morvane_kit::ui::Theme::instance()->set_dark(false); }

    // Slots ending in _data aren't run as tests of their own, so this one can serve as the common
    // table that the three tests call from their data functions.
    void themes_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void played_with_data() { themes_data(); }
    void played_with() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Host host;
        with_pictures(host.desk.context);
        host.server.answer("GET", "/players/shared",
                           list({player_json("p1", "Ann Lindqvist"), player_json("p2", "Bo <b>Ek</b>", R"("plays":["chess","go"],)" + seat_json),
                                 player_json("p5", "Cyrille Montgomery-Featherstonehaugh the Third of Ashby", R"("plays":["rummy"])"),
                                 player_json("p6", "Di")}));
        auto panel = host.add_friend();
        Page page(*panel);
        // The page draws only in answer to a change, so the first hand-over is made by hand.
        page.redraw();
        // Four players are loaded, and p1 is a friend from the page's lists, which leaves three
        // rows.
        QTRY_COMPARE(panel->rows()->count(), 3);
        // The scene holds a bare pointer to the panel. As the scene is declared later, it is
        // destroyed first and never outlives the panel.
        auto scene = scene_shot::open(engine_, ADD, "qrc:/add.qml", {{"panel", QVariant::fromValue(panel.get())}}, 100);
        scene_shot::save(scene.window->grabWindow(), QString("add_friend_played_with_%1.png").arg(dark ? "dark" : "light"));
        auto* root = scene.root.get();
        // A name without a second line stays at the left.
        QCOMPARE(find(root, "friend-name-text-p6")->mapToScene({0, 0}).x(), find(root, "friend-name-text-p2")->mapToScene({0, 0}).x());
        QVERIFY(shown(root, "add-friend-played-with"));
        QVERIFY(!shown(root, "add-friend-none"));
        QVERIFY(!find(root, "add-friend-p1"));  // a friend is no played-with row
        QVERIFY(shown(root, "add-friend-add-p2"));
        QVERIFY(shown(root, "seat-line-w1"));
        // The name is drawn as plain text.
        QCOMPARE(find(root, "friend-name-text-p2")->property("textFormat").toInt(), int(Qt::PlainText));

        // A real click on Add Friend sends the request; the button is disabled meanwhile.
        Reply slow = morvane_testing::ok(R"({"request":{"id":"r9","player":{"id":"p2","name":"Bo"}},"friends":false})");
        // Keeps the request open for 200 ms, so that the disabled button can be seen and clicked
        // before the answer comes.
        slow.delay_ms = 200;
        host.server.answer("POST", "/friend-requests", slow);
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, centre(find(root, "add-friend-add-p2")));
        QTRY_VERIFY(!find(root, "add-friend-add-p2")->isEnabled());
        // This click falls on the disabled button; the count of one POST below shows that it had
        // no effect.
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, centre(find(root, "add-friend-add-p2")));
        QTRY_COMPARE(host.events, QStringList{"asked r9"});
        QCOMPARE(host.sent("POST", "/friend-requests").size(), std::size_t(1));
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, centre(find(root, "take-w1")));
        QCOMPARE(host.events, (QStringList{"asked r9", "take w1"}));
        // The page drew a few times and then stopped.
        const int drawings = page.drawings;
        QTest::qWait(100);
        QCOMPARE(page.drawings, drawings);
    }

    void search_results_data() { themes_data(); }
    void search_results() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Host host;
        with_pictures(host.desk.context);
        // Together with the page's lists the four players cover four relations: p1 is a friend, p3
        // has been sent r3, p4 has sent r4, and p7 is a stranger.
        host.server.answer("GET", "/players/search",
                           list({player_json("p1", "Ann Lindqvist", R"("plays":["chess"])"),
                                 player_json("p3", "Anna Berg", R"("plays":["go","velthorn"])"),
                                 player_json("p4", "Annika Holm"),
                                 player_json("p7", "Annette", R"("plays":["chess","go","rummy"])")}));
        auto panel = host.add_friend();
        Page page(*panel);
        page.redraw();
        auto scene = scene_shot::open(engine_, ADD, "qrc:/add.qml", {{"panel", QVariant::fromValue(panel.get())}}, 60);
        auto* root = scene.root.get();
        auto* field = find(root, "add-friend-search");
        QVERIFY(field);

        // Each key is one change; Enter is none.
        field->forceActiveFocus();
        QTest::keyClick(scene.window, 'A');
        QTest::keyClick(scene.window, 'n');
        QTest::keyClick(scene.window, 'n');
        // The generation rises by one for each change, so "A", "An" and "Ann" make three. A higher
        // number would mean that one key was reported twice.
        QCOMPARE(panel->generation(), std::uint64_t(3));
        // Return and Enter are two different keys, on the main block and on the keypad, and
        // neither may count as a change or start a search.
        QTest::keyClick(scene.window, Qt::Key_Return);
        QTest::keyClick(scene.window, Qt::Key_Enter);
        QCOMPARE(panel->generation(), std::uint64_t(3));
        QCOMPARE(panel->text(), QString("Ann"));
        host.rest();
        QTRY_COMPARE(panel->rows()->count(), 4);
        // The three keys came without a rest between them, so they lead to a single search.
        QCOMPARE(host.searches().size(), std::size_t(1));
        QTest::qWait(100);
        scene_shot::save(scene.window->grabWindow(), QString("add_friend_results_%1.png").arg(dark ? "dark" : "light"));

        QVERIFY(shown(root, "add-friend-p1"));
        QVERIFY(!find(root, "add-friend-add-p1"));
        QVERIFY(shown(root, "add-friend-withdraw-p3"));
        QVERIFY(shown(root, "add-friend-accept-p4"));
        QVERIFY(shown(root, "add-friend-decline-p4"));
        QVERIFY(find(root, "add-friend-accept-p4")->x() < find(root, "add-friend-decline-p4")->x());
        QVERIFY(shown(root, "add-friend-add-p7"));
        QCOMPARE(find(root, "friend-line-p3")->property("text").toString(), QString("Request sent · Plays Go, velthorn"));

        // A friend's row opens; the buttons answer.
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, centre(find(root, "friend-name-text-p1")));
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, centre(find(root, "add-friend-withdraw-p3")));
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, centre(find(root, "add-friend-decline-p4")));
        // A stranger's row takes no click of its own.
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, centre(find(root, "friend-name-text-p7")));
        QCOMPARE(host.events, (QStringList{"open p1", "answer r3 withdraw", "answer r4 decline"}));

        // The program's change shows in the input and counts as a change.
        panel->stage("Bo");
        QTRY_COMPARE(field->property("text").toString(), QString("Bo"));
        QCOMPARE(panel->generation(), std::uint64_t(4));
    }

    void find_player_in_the_new_game_form_data() { themes_data(); }
    // Runs the find-player input inside the real new-game form, with a shell behind it, so that
    // its place below the seat and the growing card are tested together.
    void find_player_in_the_new_game_form() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        shell_fixture::Fixture f;
        f.server.answer("GET", "/players", shell_fixture::data("[]"));
        f.answer_empty_lists();
        f.server.answer("GET", "/players/search",
                        list({player_json("p1", "Bo Lindqvist", R"("plays":["chess","go"])"),
                              player_json("p8", "Bodil Sørensen-Featherstonehaugh of Ashby", R"("plays":["velthorn"])"),
                              player_json("p9", "Boris")}));
        // The dark flag is set here and in the stored settings as well as on the theme itself, so
        // that the three agree whichever one the shell applies.
        f.desk.appearance.system_dark = dark;
        f.desk.context.globals().install(morvane_kit::settings::Theme{dark});
        with_pictures(f.desk.context);
        auto shell = f.make("tok");
        // The state below is set by hand, so it has to wait until the shell has finished starting.
        QTRY_VERIFY(morvane::shell::ShellProbe::settled(*shell));
        auto& s = morvane::shell::ShellProbe::session(*shell);
        s.own_player = types::Player{.id = "p0", .name = "Ann"};
        f.desk.edit().set_player("p0");
        types::GameType chess;
        chess.key = "chess";
        chess.name = "Chess";
        // With minimum and maximum both 2, the number of players is fixed.
        chess.min_players = chess.max_players = 2;
        chess.version = "1.0.0";
        morvane::shell::ShellProbe::game_types(*shell) = {chess};
        morvane::new_game::NewGamePanel setup(*shell);
        shell->toggle_pick("chess");
        shell->settle();
        shell->notify();
        QTRY_VERIFY(setup.shown());

        // The finder uses the fixture's timers, which is why advancing the fixture's clock further
        // down ends its wait without any real delay.
        morvane::find_player::FindPlayer finder(f.client("tok"), &f.desk.context, f.timers);
        // velthorn is left out here, though p8 plays it, so the shot also shows a game without a
        // known name.
        finder.set_known({{"chess", "Chess"}, {"go", "Go"}});
        QStringList seated;
        QObject::connect(&finder, &morvane::find_player::FindPlayer::seated, &finder,
                         [&](const morvane::find_player::Seated& e) { seated << QString::fromStdString(e.player.id); });
        auto scene = scene_shot::open(engine_, FORM, "qrc:/form.qml",
                                      {{"setup", QVariant::fromValue(&setup)}, {"finder", QVariant::fromValue(&finder)}}, 60);
        auto* root = scene.root.get();
        QTRY_VERIFY(shown(root, "find-player"));
        // Below the seat.
        QVERIFY(find(root, "find-player")->mapToScene({0, 0}).y() > find(root, "seat-0")->mapToScene({0, 0}).y());

        find(root, "find-player")->forceActiveFocus();
        QTest::keyClick(scene.window, 'B');
        QTest::keyClick(scene.window, 'o');
        QTest::keyClick(scene.window, Qt::Key_Return);
        // "B" and "Bo" make two changes, and Return adds none. "Bo" has the two characters that a
        // search needs.
        QCOMPARE(finder.generation(), std::uint64_t(2));
        f.clock.advance(std::chrono::milliseconds(300));
        QTRY_COMPARE(finder.rows()->count(), 3);
        QTest::qWait(100);
        scene_shot::save(scene.window->grabWindow(), QString("find_player_new_game_%1.png").arg(dark ? "dark" : "light"));

        QVERIFY(shown(root, "seat-found-p8"));
        // Choosing a player does two things: it reports p8 through seated, and it empties the
        // input, which takes the result rows away.
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, centre(find(root, "seat-found-p8")));
        QCOMPARE(seated, QStringList{"p8"});
        QTRY_COMPARE(find(root, "find-player")->property("text").toString(), QString());
        QTRY_VERIFY(!find(root, "seat-found-p8"));
        // An emptied input is not a search without results, so the note must stay hidden.
        QVERIFY(!shown(root, "find-player-none"));
    }

private:
    // Shared by all the tests, so that the import path is set once. The scenes are local to each
    // test and are gone before the engine is.
    QQmlEngine engine_;
};

QTEST_MAIN(AddFriendShotsTest)
#include "tst_add_friend_shots.moc"
