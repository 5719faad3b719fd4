// The friends page drawn offscreen, light and dark: a friend chat open, a group chat
// open, the former friends and blocked players unfolded, the empty prompt, and lists
// that did not load; the header, the folding headers and the unblock question checked
// on the scene.

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>

#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/tests/text_fit.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/pictures/marks.h"
#include "morvane/tests/friends_page_host.h"
#include "morvane/tests/friends_page_scene.h"
#include "morvane/tests/shot_setup.h"
#include "quick_find.h"

// A static plugin that nothing refers to can be left out by the linker, so both modules are named
// here for the engine to find them when the page is loaded.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace friends_host;
using quick_find::find;
using quick_find::shown;

namespace {

// Built once, before main has created the application object. It is kept as a std::string so that
// the c_str() pointer handed to each scene stays valid for the whole run.
const std::string PAGE = friends_scene::page_window(680);

// One body answers for every chat: three messages, by ann, me and bo. The tests take a message
// count of 3 as the sign that a chat has arrived, so adding or removing a message here means
// changing those counts too.
QByteArray talk() {
    return R"({"messages":[)" + message_json(1, "ann", "Rematch tonight?") + "," +
           message_json(2, "me", "Sure, after dinner") + "," + message_json(3, "bo", "Count me in") +
           R"(],"lines":[],"read_position":0,"unread":0,"games":[]})";
}

// Gives the shell three friends, two former friends, one group and two blocked players. Call it
// before the first render, and before overriding the answer for a single room, since it sets the
// room answers itself.
void fill(Shell& shell) {
    // Bo's name carries tags on purpose: the picture shows whether the list draws them as plain
    // characters or takes them for formatting.
    shell.circle.friends = {server_friend("ann", "Ann Lindqvist", "room ann", true),
                            server_friend("bo", "Bo <b>Berg</b>", "room bo"),
                            server_friend("cy", "Cy", "room cy", true)};
    // The second entry has neither id nor name, only a room. Its row can therefore be told apart
    // only by the room, and is looked up below as "former-deleted:room gone".
    shell.circle.former = {former("dee", "Dee", "room dee", 2), former("", "", "room gone")};
    shell.circle.groups = {group("Chess club", {{"me", "Me"}, {"ann", "Ann Lindqvist"}, {"bo", "Bo"}}, "g 1", "room g")};
    shell.circle.blocked = {blocked("zed", "Zed"), blocked("yu", "Yu")};
    // Answers are given only for the rooms the tests open: ann's, the group's and dee's. The paths
    // hold the space unescaped, as the room names do.
    for (const char* room : {"/chats/room ann", "/chats/room g", "/chats/room dee"})
        shell.server.answer("GET", room, json_reply(talk()));
}

}  // namespace

// Each test builds its own Shell, but the engine, the theme and the language are shared by them
// all. A test therefore sets the theme it needs at its start and does not rely on what the test
// before it left.
class FriendsPageShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { friends_scene::init(engine_); }
    // Runs after a failed test as well, so a check that returns early from the Swedish test cannot
    // leave the later ones comparing English texts with Swedish.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void the_page_data() {
        shot_setup::scene_rows({"friend_chat", "group_chat", "sections", "empty"});
    }
    // Runs once for each scene and theme. The state is prepared on the page object first, then the
    // QML is opened on it, and the checks at the end say which items each scene must show and
    // which it must not.
    void the_page() {
        QFETCH(QString, scene);
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Shell shell;
        fill(shell);
        // The page exists only once the shell has rendered, so this must come before shell.page()
        // is read.
        shell.render();
        auto* page = shell.page();
        // The "empty" scene matches none of these conditions: no chat is opened, and the prompt
        // must fill the detail side.
        if (scene == "friend_chat") page->chat_with("ann");
        if (scene == "group_chat") page->open_group("g 1");
        if (scene == "sections") {
            // Clicking a former friend also opens that friend's chat, which is why "sections"
            // expects the friend chat header further down.
            page->formerClicked("dee");  // opens the former section with it
            page->toggleBlocked();
        }
        // The messages arrive later, so the condition is tried again until it holds. A friend chat
        // is looked at first; when there is none, the open chat must be the group's, as in
        // "group_chat". The "empty" scene skips the wait, having neither pointer to follow.
        if (scene == "friend_chat" || scene == "group_chat" || scene == "sections")
            QTRY_VERIFY(page->friend_chat() ? page->friend_chat()->chat_room().chat().messages.size() == 3
                                            : page->group_chat()->chat_room().chat().messages.size() == 3);
        // Rendered again now that the messages are in, so that the scene opens on the finished
        // state.
        shell.render();
        auto view = scene_shot::open(engine_, PAGE.c_str(), "qrc:/friends_page.qml", {{"page", QVariant::fromValue(page)}});
        QTest::qWait(100);
        TEXT_FIT_VERIFY(view.window);
        // Scene and theme both go into the name, as in friends_page_group_chat_dark.png, so no row
        // overwrites another's picture.
        scene_shot::save(view.window->grabWindow(),
                         QString("friends_page_%1_%2.png").arg(scene, dark ? "dark" : "light"));

        auto* root = view.root.get();
        QVERIFY(shown(root, "friends-back"));
        QCOMPARE(find(root, "friends-title")->property("text").toString(), QString("Friends"));
        QVERIFY(shown(root, "friend-ann"));
        QVERIFY(shown(root, "former-friends"));
        QVERIFY(shown(root, "blocked-players"));
        // From here each item is compared with the scene it belongs to, so it must be absent from
        // the others as well as present in its own.
        QCOMPARE(shown(root, "friends-detail-empty"), scene == "empty");
        QCOMPARE(shown(root, "friend-chat-header"), scene == "friend_chat" || scene == "sections");
        QCOMPARE(shown(root, "group-title"), scene == "group_chat");
        // Former friends' rows and the unblock buttons appear only while their sections are
        // unfolded; the two section headers checked above are there in every scene.
        QCOMPARE(shown(root, "former-dee"), scene == "sections");
        QCOMPARE(shown(root, "former-deleted:room gone"), scene == "sections");
        QCOMPARE(shown(root, "unblock-zed"), scene == "sections");
        if (scene == "sections") {
            QCOMPARE(find(root, "former-friends-chevron")->property("name").toString(), QString("chevron-down"));
            // The open former friend's row stays marked.
            QVERIFY(page->former_rows()->rowCount() == 2);
        } else {
            QCOMPARE(find(root, "former-friends-chevron")->property("name").toString(), QString("chevron-right"));
        }
    }

    // In Swedish the header's buttons are wider: they go under the title rather than
    // squeeze it and its members' count out of sight.
    void the_group_header_in_swedish() {
        // The data rows before this may have ended on the dark theme, which the engine's scenes
        // all share.
        morvane_kit::ui::Theme::instance()->set_dark(false);
        // Set before the first render, so that no text is made in English first.
        morvane_kit::text::set_language("sv");
        Shell shell;
        fill(shell);
        shell.render();
        auto* page = shell.page();
        page->open_group("g 1");
        // QTRY_COMPARE wants the same type on both sides, hence the std::size_t around the 3.
        QTRY_COMPARE(page->group_chat()->chat_room().chat().messages.size(), std::size_t{3});
        shell.render();
        auto view = scene_shot::open(engine_, PAGE.c_str(), "qrc:/friends_page.qml", {{"page", QVariant::fromValue(page)}});
        QTest::qWait(100);
        // The count comes from the group's three members in fill(): me, ann and bo.
        QCOMPARE(find(view.root.get(), "group-count")->property("text").toString(), QString("3 medlemmar"));
        TEXT_FIT_VERIFY(view.window);
        scene_shot::save(view.window->grabWindow(), "friends_page_group_chat_sv_light.png");
    }

    void the_back_button_and_the_unblock_question() {
        morvane_kit::ui::Theme::instance()->set_dark(false);
        Shell shell;
        fill(shell);
        shell.render();
        auto* page = shell.page();
        // The unblock buttons are not shown while the section is folded, so it is opened before
        // there is anything to click.
        page->toggleBlocked();
        shell.render();
        auto view = scene_shot::open(engine_, PAGE.c_str(), "qrc:/friends_page.qml", {{"page", QVariant::fromValue(page)}});
        auto* root = view.root.get();
        QTRY_VERIFY(shown(root, "unblock-zed"));
        auto* unblock = find(root, "unblock-zed");
        // The click takes window coordinates, so the button's own centre is mapped to the scene
        // first. Passing its x and y would miss, as those are relative to its parent.
        QTest::mouseClick(view.window, Qt::LeftButton, {},
                          unblock->mapToScene(QPointF(unblock->width() / 2, unblock->height() / 2)).toPoint());
        // The click alone must only raise the question; the player is unblocked by the ok()
        // further down.
        QTRY_VERIFY(page->questions()->current());
        QTest::qWait(100);
        TEXT_FIT_VERIFY(view.window);
        scene_shot::save(view.window->grabWindow(), "friends_page_unblock_question_light.png");
        page->questions()->current()->ok();
        // The whole list is compared, so a second call, or any other call recorded along the way,
        // fails the test too.
        QTRY_COMPARE(shell.calls, QStringList{"unblock_player zed"});
        auto* back = find(root, "friends-back");
        QTest::mouseClick(view.window, Qt::LeftButton, {},
                          back->mapToScene(QPointF(back->width() / 2, back->height() / 2)).toPoint());
        // Going back happens in two steps: the button clears the shell's flag, and the page itself
        // goes away with the next render.
        QTRY_VERIFY(!shell.shown);
        shell.render();
        QVERIFY(!shell.page());
    }

    // Lists that did not load: why, with Try again, where "No Friends yet" and the
    // waiting invitations would be; each button asks again.
    void the_failed_lists_data() { shot_setup::scene_rows({"failed"}); }
    void the_failed_lists() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Shell shell;
        // Set before the first render, so the first request for invitations already fails. The
        // body is HTML, not JSON, and the page must show its own sentence for that instead of the
        // body.
        shell.server.answer("GET", "/beta-invites", {500, {{"content-type", "text/html"}}, "<html>down</html>"});
        // This text must reach the page word for word, unlike the invitations' failure, which is
        // put into the app's own words.
        shell.circle.failure = "This game cannot be read right now";
        shell.render();
        auto* page = shell.page();
        QTRY_VERIFY(!page->invites_failure().isEmpty());
        auto view = scene_shot::open(engine_, PAGE.c_str(), "qrc:/friends_page.qml", {{"page", QVariant::fromValue(page)}});
        auto* root = view.root.get();
        QTRY_VERIFY(shown(root, "friends-again"));
        QVERIFY(shown(root, "invites-again"));
        QVERIFY(!shown(root, "friends-none"));
        QCOMPARE(find(root, "friends-again-text")->property("text").toString(),
                 QString("This game cannot be read right now"));
        QCOMPARE(find(root, "invites-again-text")->property("text").toString(),
                 QString("The server sent an answer the app cannot read"));
        QTest::qWait(100);
        TEXT_FIT_VERIFY(view.window);
        scene_shot::save(view.window->grabWindow(), QString("friends_page_failed_%1.png").arg(dark ? "dark" : "light"));

        // The button is looked up afresh on each click, so no pointer is kept to an item that a
        // repeated load may have replaced.
        const auto click = [&](const char* id) {
            auto* button = find(root, id);
            QTest::mouseClick(view.window, Qt::LeftButton, {},
                              button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        };
        click("friends-again");
        QTRY_VERIFY(shell.calls.contains("load_circle"));
        // The good answer must be in place before the click, or the second request would fail like
        // the first.
        shell.server.answer("GET", "/beta-invites", json_reply("[]"));
        click("invites-again");
        // Two requests: the one made when the page first appeared and the one from this button.
        QTRY_COMPARE(shell.count("GET", "/beta-invites"), std::size_t{2});
        QTRY_VERIFY(!shown(root, "invites-again"));
        morvane_kit::ui::Theme::instance()->set_dark(false);
    }

    // A chat whose messages did not come says why with Try again, which fetches them.
    void a_chat_that_did_not_load() {
        morvane_kit::ui::Theme::instance()->set_dark(false);
        Shell shell;
        fill(shell);
        // Must follow fill(), which sets the lasting answer for the same room. The failure is used
        // up by the first request, so Try again gets the three messages.
        shell.server.answer_once("GET", "/chats/room ann", {500, {{"content-type", "text/html"}}, "<html>down</html>"});
        shell.render();
        auto* page = shell.page();
        page->chat_with("ann");
        shell.render();
        QTRY_VERIFY(page->friend_chat()->chat_room().fetch_failed());
        auto view = scene_shot::open(engine_, PAGE.c_str(), "qrc:/friends_page.qml", {{"page", QVariant::fromValue(page)}});
        auto* root = view.root.get();
        QTRY_VERIFY(shown(root, "chat-again"));
        QCOMPARE(find(root, "chat-error")->property("text").toString(),
                 QString("The server sent an answer the app cannot read"));
        QTest::qWait(100);
        TEXT_FIT_VERIFY(view.window);
        scene_shot::save(view.window->grabWindow(), "friends_page_chat_failed_light.png");
        auto* again = find(root, "chat-again");
        QTest::mouseClick(view.window, Qt::LeftButton, {},
                          again->mapToScene(QPointF(again->width() / 2, again->height() / 2)).toPoint());
        // The messages must arrive without another render: from here the open scene follows the
        // chat by itself.
        QTRY_COMPARE(page->friend_chat()->chat_room().chat().messages.size(), std::size_t{3});
        QTRY_VERIFY(!shown(root, "chat-again"));
        QVERIFY(!shown(root, "chat-error"));
    }

private:
    // A member, so that it outlives the views, which are locals of the tests.
    QQmlEngine engine_;
};

QTEST_MAIN(FriendsPageShotsTest)
#include "tst_friends_page_shots.moc"
