// The friend and group chat panes drawn offscreen, light and dark: a friend chat open
// and closed, a group chat with its header, the member faces with their online dots,
// the rename field, the add row and the leave question.

#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>

#include "morvane-api/client/live/hint.h"
#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/pictures/marks.h"
#include "morvane/pictures/pictures.h"
#include "morvane/tests/chat_panes_host.h"
#include "quick_find.h"

// QML modules linked in statically have to be imported by name like this. Without it the imports
// of Morvane and Morvane.Kit in the scenes below could not be resolved.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace chat_panes_host;

namespace {

// The chat is a required property, so it has to be handed over when the window is created. The
// sizes are fixed to give every picture the same frame: 12 px around a card of 456 by 560.
const char* FRIEND = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property var chat
    width: 480; height: 584; visible: true; color: Theme.page
    FriendChatPane { x: 12; y: 12; width: parent.width - 24; height: 560; chat: window.chat }
}
)";

// The same frame around the group pane, but wider: 640 less 24 leaves 616 px for the header with
// its faces and buttons.
const char* GROUP = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property var chat
    width: 640; height: 584; visible: true; color: Theme.page
    GroupChatPane { x: 12; y: 12; width: parent.width - 24; height: 560; chat: window.chat }
}
)";

// As scene_shot::open, saying what is wrong with a scene that does not load.
scene_shot::Scene open_scene(QQmlEngine& engine, const char* qml, const QString& url, const QVariantMap& properties) {
    // Compiles the scene once only to get at the error text; scene_shot::open then loads it anew.
    // A scene with errors ends the whole run through qFatal, with the QML message as the reason.
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(url));
    if (component.isError()) qFatal("%s", qPrintable(component.errorString()));
    return scene_shot::open(engine, qml, url, properties);
}

using quick_find::find;

// False for an item that does not exist as well as for one that is hidden, also through a hidden
// parent, or has no size. Where an item must not exist at all, the tests check find() itself
// instead.
bool shown(QObject* root, const QString& name) {
    auto* item = find(root, name);
    return item && item->isVisible() && item->width() > 0 && item->height() > 0;
}

// In scene coordinates, so that items with different parents can be compared.
QRectF scene_rect(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// A page from two players, with one message of the signed-in player's.
QByteArray talk() {
    // Serves the friend chat and the group chat alike. The third message carries markup, which the
    // pictures should show as plain characters, and the line with "after" 2 belongs between the
    // second and the third message.
    return R"({"messages":[)" + message_json(1, "p2", "Fancy a game of chess tonight?") + "," +
           message_json(2, "me", "Sure, after dinner") + "," + message_json(3, "p3", "Count me in <b>too</b>") +
           R"(],"lines":[{"kind":"added","by":"p2","player_id":"p3","after":2,"at":"2026-03-03T10:00:01Z"}],)"
           R"("read_position":0,"unread":0,"games":[]})";
}

morvane_api::live::Hint::Typing typing_of(std::string who) {
    morvane_api::live::Hint::Typing t;
    // The id of the friend chat, the same as in the path /chats/room f that the test answers.
    t.chat_id = "room f";
    t.player_id = std::move(who);
    return t;
}

QImage portrait() {
    // Drawn in code, so no picture file is needed. The lower ellipse runs from 60 to 120 and is
    // cut off at the image's edge of 96, which makes the shoulders.
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(QColor("#3a7bd5"));
    QPainter p(&image);
    p.setBrush(QColor("#f4d03f"));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(28, 16, 40, 40));
    p.drawEllipse(QRectF(14, 60, 68, 60));
    return image;
}

}  // namespace

// Each test sets the theme, prepares the server, opens a chat, loads a scene around it and then
// checks items by their object names. The chat is declared before the scene, so the scene is gone
// before the chat it points to.
class ChatPanesShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Has to come before the first window is made, as the graphics API cannot be changed after
        // that. The software renderer draws without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // The types and the import path have to be known before any scene is compiled, and the one
        // engine below serves all the tests.
        morvane::ui::register_qml_types();
        engine_.addImportPath("qrc:/qt/qml");
        morvane_kit::text::set_language("en");
    }

    // Not the table of a test of its own: Qt Test does not run slots that end in _data by
    // themselves. Other tables call it to get a light and a dark row.
    void themes_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void friend_chat_open_and_closed_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("closed");
        QTest::newRow("open light") << false << false;
        QTest::newRow("open dark") << true << false;
        QTest::newRow("closed light") << false << true;
        QTest::newRow("closed dark") << true << true;
    }
    void friend_chat_open_and_closed() {
        QFETCH(bool, dark);
        QFETCH(bool, closed);
        // The theme is one shared object for the whole process, so every test sets it. Otherwise a
        // test would be drawn in whatever theme the one before it left.
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Host host;
        host.server.answer("GET", "/chats/room f", json_reply(talk()));
        auto chat = host.open_friend(closed);
        // Typing and presence are set in the closed rows too. There the pane must hide the online
        // dot and the presence text although the chat has both.
        chat->heard_typing(typing_of("p2"));
        chat->set_presence("Playing Chess with Bo", true);
        // The messages have to be in before the scene is made, or the picture could show an empty
        // thread.
        QTRY_COMPARE(chat->room()->chat().messages.size(), std::size_t{3});
        auto scene = open_scene(engine_, FRIEND, "qrc:/friend.qml", {{"chat", QVariant::fromValue(chat.get())}});
        // Gives bindings, layout and the first frames time to settle before the window is grabbed.
        QTest::qWait(100);
        const QImage shot = scene.window->grabWindow();
        scene_shot::save(shot, QString("chat_panes_friend_%1_%2.png").arg(closed ? "closed" : "open", dark ? "dark" : "light"));

        auto* root = scene.root.get();
        // A closed chat loses the start button, the dot, the presence and the input, and gets the
        // notice in their place. The messages stay.
        QCOMPARE(shown(root, "friend-chat-start"), !closed);
        QCOMPARE(shown(root, "friend-chat-online"), !closed);
        QCOMPARE(shown(root, "friend-chat-presence"), !closed);
        QCOMPARE(shown(root, "chat-input"), !closed);
        QCOMPARE(shown(root, "friend-chat-closed"), closed);
        QVERIFY(shown(root, "bubble-1"));  // still readable
        if (!closed) {
            // The dot hangs 2 px past the face's lower right corner.
            auto* dot = find(root, "friend-chat-online");
            // The dot is a child of the face, so its parent item gives the rectangle to measure
            // against.
            const QRectF face = scene_rect(dot->parentItem());
            const QRectF at = scene_rect(dot);
            QCOMPARE(at.right(), face.right() + 2);
            QCOMPARE(at.bottom(), face.bottom() + 2);
        } else {
            // The notice sits at the bottom of the card, under the thread.
            QVERIFY(scene_rect(find(root, "friend-chat-closed")).top() >= scene_rect(find(root, "chat-thread")).bottom());
        }
    }

    void group_chat_header_and_questions_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("asking");
        // Four questions in two themes make eight rows, each with a picture file of its own.
        for (const char* asking : {"nothing", "renaming", "adding", "leaving"}) {
            QTest::newRow(qPrintable(QString("%1 light").arg(asking))) << false << QString(asking);
            QTest::newRow(qPrintable(QString("%1 dark").arg(asking))) << true << QString(asking);
        }
    }
    void group_chat_header_and_questions() {
        QFETCH(bool, dark);
        QFETCH(QString, asking);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Host host;
        morvane::pictures::Pictures pictures;
        // Only Bo gets a picture, so one header shows both kinds of face. The pictures are
        // installed before the chat opens and are there from the first drawing on.
        pictures.by_player["p3"] = std::make_shared<const morvane::ui::Picture>(portrait());
        host.desk.context.globals().install(std::move(pictures));
        host.server.answer("GET", "/chats/room g", json_reply(talk()));
        // The group has no name, so the title must come from the members. One friend has markup in
        // the name, to show that the add row takes it as plain text.
        auto chat = host.open_group(group("", {{"me", "Me"}, {"p2", "Ann"}, {"p3", "Bo"}, {"p6", "Flo"}}),
                                    {{"p2", "Ann"}, {"p4", "Cy"}, {"p5", "Di <i>Lane</i>"}});
        chat->set_online([](std::string_view id) { return id == "p3" || id == "p6"; });
        QTRY_COMPARE(chat->room()->chat().messages.size(), std::size_t{3});
        // The question is asked before the scene exists, so the pane has to draw the state it
        // finds and not just react to changes.
        if (asking == "renaming") chat->startRenaming();
        if (asking == "adding") chat->toggleAdding();
        if (asking == "leaving") chat->askLeaving();
        auto scene = open_scene(engine_, GROUP, "qrc:/group.qml", {{"chat", QVariant::fromValue(chat.get())}});
        QTest::qWait(100);
        const QImage shot = scene.window->grabWindow();
        scene_shot::save(shot, QString("chat_panes_group_%1_%2.png").arg(asking, dark ? "dark" : "light"));

        auto* root = scene.root.get();
        // Only renaming rearranges the header: the field and its save button replace the title,
        // the faces and the start button. The add list and the leave question appear while those
        // stay.
        const bool renaming = asking == "renaming";
        QCOMPARE(shown(root, "group-title"), !renaming);
        QCOMPARE(shown(root, "group-faces"), !renaming);
        QCOMPARE(shown(root, "group-start"), !renaming);
        QCOMPARE(shown(root, "group-rename-field"), renaming);
        QCOMPARE(shown(root, "group-rename-save"), renaming);
        QCOMPARE(shown(root, "group-add-list"), asking == "adding");
        QCOMPARE(shown(root, "group-leave-question"), asking == "leaving");
        if (asking == "nothing") {
            QCOMPARE(find(root, "group-title")->property("text").toString(), QString("Ann, Bo, Flo"));
            QVERIFY(shown(root, "group-online-p3"));
            // Ann is a member but offline, so her face has no visible dot. The signed-in player
            // has no face in the list at all.
            QVERIFY(!shown(root, "group-online-p2"));
            QVERIFY(!find(root, "group-face-me"));
            // Bo has a picture; the others show their letters.
            QVERIFY(chat->pictureOf("p3").isValid());
            QVERIFY(!chat->pictureOf("p2").isValid());
            const QRectF face = scene_rect(find(root, "group-face-p3"));
            // The dot reaches 2 px past the face's corner both to the right and downwards, as in
            // the friend chat.
            QCOMPARE(scene_rect(find(root, "group-online-p3")).bottomRight(), face.bottomRight() + QPointF(2, 2));
            // The buttons keep to the header's right, in their order.
            QVERIFY(scene_rect(find(root, "group-start")).right() < scene_rect(find(root, "group-add")).left());
            QVERIFY(scene_rect(find(root, "group-rename")).right() < scene_rect(find(root, "group-leave")).left());
        }
        // A group without a name starts with an empty field. The title made from the members is
        // not offered as a name, or saving would turn "Ann, Bo, Flo" into a real one.
        if (renaming) QCOMPARE(find(root, "group-rename-field")->property("text").toString(), QString());
        if (asking == "adding") {
            QVERIFY(shown(root, "group-add-p4"));
            // The property holds the name unchanged, tags and all.
            QCOMPARE(find(root, "group-add-p5")->property("text").toString(), QString("Di <i>Lane</i>"));
            QVERIFY(!find(root, "group-add-p2"));
            QVERIFY(!shown(root, "group-none-to-add"));
        }
        if (asking == "leaving")
            QCOMPARE(find(root, "group-leave-ask")->property("text").toString(),
                     QString("Leave Ann, Bo, Flo? You keep nothing of its Chat."));
    }

    void enter_in_the_rename_field_saves_once_data() {
        QTest::addColumn<int>("modifiers");
        // Enter with and without Ctrl must each lead to one save, so a pane that handled the same
        // key press in two places would fail here.
        QTest::newRow("Enter") << int(Qt::NoModifier);
        QTest::newRow("Ctrl+Enter") << int(Qt::ControlModifier);
    }
    void enter_in_the_rename_field_saves_once() {
        QFETCH(int, modifiers);
        morvane_kit::ui::Theme::instance()->set_dark(false);
        Host host;
        host.server.answer("GET", "/chats/room g", json_reply(page_json(0, 0)));
        auto renamed = group("Tea", {{"me", "Me"}, {"p2", "Ann"}});
        auto reply = json_reply(group_json(renamed));
        // Long enough to see the save button loading and to press Enter again before the answer
        // comes.
        reply.delay_ms = 300;
        host.server.answer("POST", "/groups/g 1/rename", reply);
        auto chat = host.open_group(group("Crew", {{"me", "Me"}, {"p2", "Ann"}}));
        chat->startRenaming();
        auto scene = open_scene(engine_, GROUP, "qrc:/group.qml", {{"chat", QVariant::fromValue(chat.get())}});
        auto* field = find(scene.root.get(), "group-rename-field");
        QVERIFY(field);
        QCOMPARE(field->property("text").toString(), QString("Crew"));
        // A key goes to the item that has the focus. Waiting for it checks that the field takes
        // the focus by itself and makes sure the key below lands there.
        QTRY_VERIFY(field->hasActiveFocus());
        // Changes the text without key presses. The field still has to pass it on to the chat, and
        // the spaces are trimmed before sending: the body further down says "Tea".
        field->setProperty("text", "  Tea ");
        QSignalSpy changed(chat.get(), &morvane::chat_panes::GroupChat::groupChanged);
        QTest::keyClick(scene.window, Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(chat->busy());
        QTRY_VERIFY(find(scene.root.get(), "group-rename-save")->property("loading").toBool());
        QTest::keyClick(scene.window, Qt::Key_Return);  // while the first is on its way
        QTRY_COMPARE(changed.count(), 1);
        // Longer than the reply's delay, so a second request would also have been answered by the
        // time the posts are counted.
        QTest::qWait(400);
        const auto posts = host.sent("POST", "/groups/g 1/rename");
        QCOMPARE(posts.size(), std::size_t{1});
        QCOMPARE(posts[0].body, QByteArray(R"({"name":"Tea"})"));
        QTRY_VERIFY(shown(scene.root.get(), "group-title"));
        QCOMPARE(find(scene.root.get(), "group-title")->property("text").toString(), QString("Tea"));
    }

    void while_a_request_runs_only_its_own_buttons_wait() {
        morvane_kit::ui::Theme::instance()->set_dark(false);
        Host host;
        host.server.answer("GET", "/chats/room g", json_reply(page_json(0, 0)));
        auto bigger = group("Crew", {{"me", "Me"}, {"p2", "Ann"}, {"p4", "Cy"}});
        auto reply = json_reply(group_json(bigger));
        // Keeps the request open while the buttons are looked at one after another.
        reply.delay_ms = 400;
        host.server.answer("POST", "/groups/g 1/members", reply);
        auto chat = host.open_group(group("Crew", {{"me", "Me"}, {"p2", "Ann"}}), {{"p4", "Cy"}, {"p5", "Di"}});
        chat->toggleAdding();
        auto scene = open_scene(engine_, GROUP, "qrc:/group.qml", {{"chat", QVariant::fromValue(chat.get())}});
        auto* root = scene.root.get();
        QTRY_VERIFY(shown(root, "group-add-p4"));
        // Emits the button's signal directly, with no mouse position involved. The call returns
        // false if the item has no "clicked", which fails the test.
        QVERIFY(QMetaObject::invokeMethod(find(root, "group-add-p4"), "clicked"));
        QTRY_VERIFY(chat->busy());
        // Cy's add blocks Di's button as well, since both would need the one request slot. The
        // header's buttons stay enabled, because starting a game or switching to another question
        // does not have to wait.
        QTRY_VERIFY(!find(root, "group-add-p5")->isEnabled());
        QVERIFY(!find(root, "group-add-p4")->isEnabled());
        for (const char* name : {"group-start", "group-add", "group-rename", "group-leave"})
            QVERIFY2(find(root, name)->isEnabled(), name);
        // After the answer the list closes by itself and the count goes from 2 to 3 members.
        QTRY_VERIFY(!chat->busy());
        QTRY_VERIFY(!shown(root, "group-add-list"));
        QCOMPARE(find(root, "group-count")->property("text").toString(), QString("3 members"));
    }

    void a_new_picture_reaches_the_faces() {
        morvane_kit::ui::Theme::instance()->set_dark(false);
        Host host;
        host.server.answer("GET", "/chats/room g", json_reply(page_json(0, 0)));
        auto chat = host.open_group(group("Crew", {{"me", "Me"}, {"p2", "Ann"}}));
        auto scene = open_scene(engine_, GROUP, "qrc:/group.qml", {{"chat", QVariant::fromValue(chat.get())}});
        auto* holder = find(scene.root.get(), "group-face-p2");
        QVERIFY(holder);
        // The named item is a holder around the face; the face itself, with the "picture"
        // property, is its first child.
        auto* face = holder->childItems().at(0);
        QVERIFY(!face->property("picture").isValid());
        morvane::pictures::Pictures pictures;
        pictures.by_player["p2"] = std::make_shared<const morvane::ui::Picture>(portrait());
        // Installing replaces the stored pictures, and invalidate() then tells those who draw from
        // them. The face must take up the picture without a new group record and without the scene
        // being loaded again.
        host.desk.context.globals().install(std::move(pictures));
        host.desk.context.invalidate();
        QTRY_VERIFY(face->property("picture").isValid());
    }

    void a_full_group_offers_nobody_data() { themes_data(); }
    void a_full_group_offers_nobody() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Host host;
        host.server.answer("GET", "/chats/room g", json_reply(page_json(1, 2)));
        auto members = std::vector<std::pair<std::string, std::string>>{{"me", "Me"}, {"p2", "Ann"}};
        // Two members and five more make seven, one below the limit, so Cy is still offered at
        // first.
        for (int i = 0; i < 5; ++i) members.push_back({"x" + std::to_string(i), "Player " + std::to_string(i)});
        auto chat = host.open_group(group("Big table", members), {{"p4", "Cy"}});
        chat->toggleAdding();
        auto scene = open_scene(engine_, GROUP, "qrc:/group.qml", {{"chat", QVariant::fromValue(chat.get())}});
        QTRY_VERIFY(shown(scene.root.get(), "group-add-p4"));
        QVERIFY(find(scene.root.get(), "group-add")->isEnabled());
        // The eighth member arrives while the list is open.
        auto full = chat->group();
        // Cy is the eighth member and also the only friend, so nobody is left to offer. The open
        // list must then change to its notice, lose Cy's row and disable the add button.
        full.members.push_back({"p4", "Cy", ""});
        chat->set_group(full, chat->friends());
        QTRY_VERIFY(shown(scene.root.get(), "group-none-to-add"));
        QVERIFY(!find(scene.root.get(), "group-add-p4"));
        QVERIFY(!find(scene.root.get(), "group-add")->isEnabled());
        QTest::qWait(100);
        scene_shot::save(scene.window->grabWindow(),
                         QString("chat_panes_group_full_%1.png").arg(dark ? "dark" : "light"));
    }

private:
    // Shared by all the tests, so the import path is set only once. As a member it outlives every
    // scene, which are locals of the tests.
    QQmlEngine engine_;
};

// Windows need a GUI application. This macro creates it before the test object, which matters
// because the QML engine is a member of that object.
QTEST_MAIN(ChatPanesShotsTest)
#include "tst_chat_panes_shots.moc"
