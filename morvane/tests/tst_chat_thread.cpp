// The chat thread in a window: composing with suggestions, sending with Enter, the
// older button keeping the place, and pictures of a full thread.

#include <QFile>
#include <QFontDatabase>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>

#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/tests/chat_pane.h"
#include "quick_find.h"

// Drives the chat thread's QML in a real window against a scripted server and checks what the user
// sees, what screen readers are told and what goes over the wire. Each test builds a Pane, queues
// the server's replies where it needs any, hands the Pane's room to SCENE and then finds items by
// objectName. Replies have to be queued before the fetch or click that asks for them. The QML
// engine, the theme and the interface language outlive a single test, so a test that depends on
// the theme or language sets it itself or relies on initTestCase.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace chat_pane;
using morvane::chat::ChatRoom;

namespace {

// Replies are keyed by this path, and its last part, "room 1", is the room id the typing notices
// below must carry.
const QString ROOM = "/chats/room 1";

// The room is a required property, so the window can't be created unless scene_shot::open is given
// one. The fixed 480 by 640 size decides how many rows fit and how large the saved pictures are.
const char* SCENE = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property var room
    width: 480; height: 640; visible: true; color: Theme.page
    ChatThread { objectName: "pane"; anchors.fill: parent; room: window.room }
}
)";

using quick_find::find;

// Clicks the item's centre. The point is mapped from the item to the scene because mouseClick
// expects window coordinates.
void click(QQuickWindow* window, QQuickItem* item) {
    QTest::mouseClick(window, Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// Joins the JSON by hand with no escaping, so the text must not hold quotes or backslashes. The
// extra part is spliced in after the reactions and must bring its own leading comma: passing
// ,"deleted":true gives "reactions":[],"deleted":true} at the end.
QByteArray message(std::uint64_t sequence, const char* player, const char* text, const char* at,
                   const char* extra = "", const char* reactions = "[]") {
    return QByteArray(R"({"sequence":)") + QByteArray::number(qulonglong(sequence)) + R"(,"player_id":")" + player +
           R"(","text":")" + text + R"(","sent_at":")" + at + R"(","reactions":)" + reactions + extra + "}";
}

// Takes message objects already joined by commas. At least one is needed, since the wait below
// ends only when the chat has messages.
void load(Pane& pane, const QByteArray& messages) {
    pane.server.answer_once("GET", ROOM, json_reply(R"({"messages":[)" + messages + R"(],"unread":0})"));
    pane.chat->fetch();
    QTRY_VERIFY(!pane.chat->chat().messages.empty());
}

// The name an item's Accessible attached object was given in QML.
QString accessible_name(QObject* item) {
    // Qt Quick keeps the attached object as a child of the item, and it is matched by class name,
    // which avoids Qt's private headers. The item must not be null.
    for (QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached")) return child->property("name").toString();
    return {};
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot with a matching _data
// slot runs once for each row.
class ChatThreadTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Times are expected as they stand in the UTC timestamps, such as 17:01 for 17:01:00Z, so
        // the zone must be fixed before any is formatted.
        qputenv("TZ", "UTC");
        // The graphics API can only be chosen before the first window exists. The software
        // renderer lets windows be drawn and grabbed without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
        morvane_kit::text::set_language("en");
        // The tests' font set holds DejaVu only; the colour font is taken where the machine has it.
        const QString noto = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
        if (QFile::exists(noto)) QFontDatabase::addApplicationFont(noto);
    }

    void composes_and_sends_with_enter() {
        morvane_kit::ui::Theme::instance()->set_dark(false);
        Pane pane;
        pane.server.answer("POST", ROOM, json_reply(R"({"message":)" + message_json(1, "me", "x") + "}"));
        // The scene is declared after the Pane and so is destroyed first, which keeps the room
        // alive for as long as the QML refers to it.
        auto scene = scene_shot::open(engine_, SCENE, "qrc:/thread.qml", {{"room", QVariant::fromValue(pane.chat.get())}});
        auto* field = find(scene.root.get(), "chat-input");
        QVERIFY(field);
        field->forceActiveFocus();
        for (const QChar c : QString("hi :jo")) QTest::keyClick(scene.window, c.toLatin1());
        // The suggestions must be open before the next keys, because Enter takes a suggestion only
        // while they are and sends the message otherwise.
        QTRY_VERIFY(pane.chat->model()->suggesting());
        QTest::keyClick(scene.window, Qt::Key_Down);
        QTest::keyClick(scene.window, Qt::Key_Enter);  // takes the second suggestion
        // The typed ":jo" is replaced as a whole, so "hi :jo" becomes "hi " and the emoji with its
        // variation selector.
        QTRY_COMPARE(field->property("text").toString(), QString::fromUtf8("hi \U0001F579\uFE0F"));
        // A request sent by mistake would arrive a little later, so it is given time to show up
        // before the count is checked. Nothing was fetched in this test, so the count must be
        // zero.
        QTest::qWait(50);
        QCOMPARE(pane.server.requests().size(), qsizetype{0});
        QTest::keyClick(scene.window, Qt::Key_Enter);  // now it sends
        QVERIFY(pane.server.wait_for_requests(1));
        QCOMPARE(QString::fromUtf8(pane.server.last_request().body), QString::fromUtf8(R"({"text":"hi 🕹️"})"));
        QTRY_COMPARE(field->property("text").toString(), QString());
        QVERIFY(field->hasActiveFocus());
    }

    void the_older_button_keeps_the_place() {
        morvane_kit::ui::Theme::instance()->set_dark(false);
        Pane pane;
        // Messages 40 to 59 make 20. This reply is used up by the first fetch, so the older
        // button's request gets the one queued further down.
        pane.server.answer_once("GET", ROOM, json_reply(page_json(40, 59)));
        pane.chat->fetch();
        QTRY_COMPARE(pane.chat->chat().messages.size(), std::size_t{20});
        QCOMPARE(pane.chat->chat().messages.size(), std::size_t{20});
        auto scene = scene_shot::open(engine_, SCENE, "qrc:/thread.qml", {{"room", QVariant::fromValue(pane.chat.get())}});
        auto* thread = find(scene.root.get(), "chat-thread");
        QVERIFY(thread);
        // Until the content is taller than the view there is nothing to scroll, and an offset
        // would mean nothing.
        QTRY_VERIFY(thread->property("contentHeight").toDouble() > thread->height());
        auto* handle = thread->property("handle").value<QObject*>();
        handle->setProperty("offset", 0.0);  // at the top: the older button shows
        auto* older = find(scene.root.get(), "chat-older");
        QTRY_VERIFY(older && older->isVisible());
        QTRY_VERIFY(find(scene.root.get(), "message-40"));
        // Its bottom: its sender label goes once older messages of the same run are in.
        // The list may show it in another row item once the older rows are in.
        const auto bottom = [&] {
            // Looks the message up afresh on each call and measures against the thread rather than
            // its content, so scrolling counts in the result. It gives -1 when the message has no
            // item.
            auto* kept = find(scene.root.get(), "message-40");
            return kept ? qRound(kept->mapToItem(thread, QPointF(0, kept->height())).y()) : -1;
        };
        const int before = bottom();
        pane.server.answer_once("GET", ROOM, json_reply(page_json(20, 39)));
        click(scene.window, older);
        QTRY_COMPARE(pane.chat->chat().messages.size(), std::size_t{40});
        // The 20 older rows go in above message 40, so the offset has to grow from 0 for that
        // message to stay where it was.
        QTRY_VERIFY(handle->property("offset").toDouble() > 0);
        QTRY_COMPARE(bottom(), before);
    }

    // Two thousand messages make about a screenful of rows; Tab walks the messages'
    // reaction chips one by one past what was in sight, each scrolled into view, and
    // Backtab walks back.
    void a_long_thread_makes_only_the_messages_in_sight() {
        morvane_kit::ui::Theme::instance()->set_dark(false);
        Pane pane;
        pane.server.answer_once("GET", ROOM, json_reply(page_json(1, 2000)));
        pane.chat->fetch();
        QTRY_COMPARE(pane.chat->chat().messages.size(), std::size_t{2000});
        auto scene = scene_shot::open(engine_, SCENE, "qrc:/thread.qml", {{"room", QVariant::fromValue(pane.chat.get())}});
        auto* thread = find(scene.root.get(), "chat-thread");
        QVERIFY(thread);
        auto* content = thread->property("contentItem").value<QQuickItem*>();
        const auto made = [&] {
            int n = 0;
            // Counts only visible children, so rows the list holds but has hidden are left out.
            for (auto* row : content->childItems()) n += row->isVisible() ? 1 : 0;
            return n;
        };
        auto* handle = thread->property("handle").value<QObject*>();
        handle->setProperty("offset", handle->property("maxOffset"));
        QTRY_VERIFY(find(scene.root.get(), "message-2000"));
        QVERIFY2(made() < 60, qPrintable(QString::number(made())));

        handle->setProperty("offset", 0.0);
        QQuickItem* first = nullptr;
        // The row is made only after the scroll to the top, so the lookup is repeated until it
        // succeeds, and the pointer is kept for the focus call.
        QTRY_VERIFY((first = find(scene.root.get(), "react-1")) && first->isVisible());
        first->forceActiveFocus(Qt::TabFocusReason);
        const auto in_sight = [&](QQuickItem* item) {
            const QRectF box = item->mapRectToItem(thread, item->boundingRect());
            // Half a pixel of slack at either edge absorbs fractional positions: a top at -0.4
            // still counts as in sight.
            return box.top() >= -0.5 && box.bottom() <= thread->height() + 0.5;
        };
        for (int i = 2; i <= 40; ++i) {
            // A frame is let through before each key so the list can settle its rows after the
            // previous scroll.
            QVERIFY(quick_find::next_frame(scene.window));
            QTest::keyClick(scene.window, Qt::Key_Tab);
            QTRY_COMPARE(scene.window->activeFocusItem()->objectName(), QString("react-%1").arg(i));
            QTRY_VERIFY2(in_sight(scene.window->activeFocusItem()), qPrintable(QString::number(i)));
        }
        // Focus stands on react-40 here, so ten steps back end on react-30.
        for (int i = 39; i >= 30; --i) {
            QVERIFY(quick_find::next_frame(scene.window));
            QTest::keyClick(scene.window, Qt::Key_Backtab);
            QTRY_COMPARE(scene.window->activeFocusItem()->objectName(), QString("react-%1").arg(i));
        }
        QVERIFY(made() < 60);
        // The focused message scrolled out of sight is kept, and keeps the focus.
        auto* focused = scene.window->activeFocusItem();
        handle->setProperty("offset", handle->property("maxOffset"));
        QTRY_VERIFY(find(scene.root.get(), "message-2000"));
        // Compares pointers, so a new item made for the same message would not pass.
        QCOMPARE(scene.window->activeFocusItem(), focused);
        QVERIFY(focused->isVisible());
    }

    void the_open_deck_hides_the_older_button_and_the_writing_line() {
        morvane_kit::ui::Theme::instance()->set_dark(false);
        Pane pane;
        pane.chat->set_names({{"p2", "Ann Lee"}});
        load(pane, message(4, "p2", "Rematch?", "2026-03-02T18:10:00Z"));
        // The room id matches ROOM, and p2 is the sender named above.
        pane.chat->heard_typing({"", "room 1", "p2"});
        auto scene = scene_shot::open(engine_, SCENE, "qrc:/thread.qml", {{"room", QVariant::fromValue(pane.chat.get())}});
        auto* older = find(scene.root.get(), "chat-older");
        auto* writing = find(scene.root.get(), "chat-writing");
        QVERIFY(older && writing);
        // Both must be seen first, or finding them hidden later would prove nothing about the
        // deck.
        QTRY_VERIFY(older->isVisible() && writing->isVisible());
        pane.chat->model()->open_deck(4);
        // The two checks after this don't wait, so the deck has to be showing before they run.
        QTRY_VERIFY(find(scene.root.get(), "chat-deck-back") && find(scene.root.get(), "chat-deck-back")->isVisible());
        QVERIFY(!older->isVisible());
        QVERIFY(!writing->isVisible());
        pane.chat->model()->closeDeck();
        QTRY_VERIFY(older->isVisible() && writing->isVisible());
    }

    // The composer shows no placeholder; the field and the thread are named from the
    // texts of the interface language.
    void names_come_from_the_language_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("thread");
        QTest::addColumn<QString>("input");
        QTest::newRow("en") << "en" << "Messages" << "Message";
        QTest::newRow("sv") << "sv" << "Meddelanden" << "Meddelande";
    }
    void names_come_from_the_language() {
        QFETCH(QString, language);
        QFETCH(QString, thread);
        QFETCH(QString, input);
        morvane_kit::text::set_language(language.toStdString());
        Pane pane;
        auto scene = scene_shot::open(engine_, SCENE, "qrc:/thread.qml", {{"room", QVariant::fromValue(pane.chat.get())}});
        // Set back before any check, since a failing check leaves the function at once and would
        // pass the language on to later tests. The names are still expected in the row's language,
        // as the scene was built under it.
        morvane_kit::text::set_language("en");
        auto* field = find(scene.root.get(), "chat-input");
        QVERIFY(field);
        QCOMPARE(field->property("placeholderText").toString(), QString());
        QCOMPARE(accessible_name(field), input);
        QCOMPARE(accessible_name(find(scene.root.get(), "chat-thread")), thread);
    }

    // A message is heard as one item: who wrote it (also inside a run with no sender
    // line, and "You" for the reader's own), when and what; the texts drawn inside it
    // are not heard again, and the buttons under it name the message they act on.
    void a_message_is_heard_with_its_sender_and_time() {
        Pane pane;
        pane.chat->set_names({{"bo", "Bob"}});
        // Messages 1 and 2 share a sender a minute apart, which makes 2 the one inside a run.
        // Message 4 still carries the text "gone", which must not be heard.
        load(pane, message(1, "bo", "Your move in Four in a Row.", "2026-03-02T17:01:00Z") + "," +
                       message(2, "bo", "Thinking about it.", "2026-03-02T17:02:00Z", "",
                               R"([{"emoji":"👍","players":["me"]}])") +
                       "," + message(3, "me", "Take your time", "2026-03-02T17:05:00Z") + "," +
                       message(4, "bo", "gone", "2026-03-02T17:06:00Z", R"(,"deleted":true)"));
        // Opens the emoji choice under message 2, where the "pick-2-more" button checked below is
        // found.
        pane.chat->pick(2);
        auto scene = scene_shot::open(engine_, SCENE, "qrc:/thread.qml", {{"room", QVariant::fromValue(pane.chat.get())}});
        QTRY_VERIFY(find(scene.root.get(), "message-4"));
        QCOMPARE(accessible_name(find(scene.root.get(), "message-1")), QString("Bob, 17:01: Your move in Four in a Row."));
        QCOMPARE(accessible_name(find(scene.root.get(), "message-2")), QString("Bob, 17:02: Thinking about it."));
        QCOMPARE(accessible_name(find(scene.root.get(), "message-3")), QString("You, 17:05: Take your time"));
        QCOMPARE(accessible_name(find(scene.root.get(), "message-4")), QString("Bob, 17:06: message deleted"));
        auto* body = find(scene.root.get(), "bubble-2");
        for (QObject* child : body->children())
            if (child->inherits("QQuickAccessibleAttached")) QVERIFY(child->property("ignored").toBool());
        QCOMPARE(accessible_name(find(scene.root.get(), "reach-react-2")), QString("React to Bob, 17:02"));
        QCOMPARE(accessible_name(find(scene.root.get(), "pick-2-more")), QString("More emojis for Bob, 17:02"));
        auto* chip = find(scene.root.get(), "reach-reaction-2-👍");
        QVERIFY(chip);
        // The chip names its message in the accessible description, not in the name as the other
        // buttons do.
        for (QObject* child : chip->children())
            if (child->inherits("QQuickAccessibleAttached"))
                QCOMPARE(child->property("description").toString(), QString("Bob, 17:02"));
    }

    void pictures_of_a_thread_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void pictures_of_a_thread() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Pane pane;
        pane.chat->set_names({{"p2", "Ann Lee"}, {"p3", "Bo"}});
        // Covers two days, a run, markup typed as text, reactions by the reader and by others, a
        // deleted message and one with extended time.
        load(pane,
             message(1, "p2", "Good game yesterday!", "2026-03-02T18:10:00Z") + "," +
                 message(2, "p2", "Rematch tonight?", "2026-03-02T18:11:00Z") + "," +
                 message(3, "me", "Sure, after dinner <b>not bold</b>", "2026-03-03T09:05:00Z", "",
                         R"([{"emoji":"👍","players":["p2","me"]},{"emoji":"🎉","players":["p3"]}])") +
                 "," + message(4, "p3", "gone", "2026-03-03T09:06:00Z", R"(,"deleted":true)") + "," +
                 message(5, "p2", "I asked for more time", "2026-03-03T09:20:00Z",
                         R"(,"extended_until":"2026-03-05T09:20:00Z")") +
                 "," + message(6, "p3", "Count me in", "2026-03-03T09:21:00Z"));
        // The 9 is the length of "See you :", so it points just past the colon.
        pane.chat->model()->edited("See you :", 9);
        pane.chat->pick(6);
        pane.chat->heard_typing({"", "room 1", "p2"});
        auto scene = scene_shot::open(engine_, SCENE, "qrc:/thread.qml", {{"room", QVariant::fromValue(pane.chat.get())}});
        auto* field = find(scene.root.get(), "chat-input");
        // The draft was given to the model directly rather than typed, so the field is filled from
        // the model.
        field->setProperty("text", pane.chat->model()->input_text());
        QVERIFY(find(scene.root.get(), "pick-6-more"));
        QVERIFY(find(scene.root.get(), "reach-reaction-3-👍"));
        auto* writing = find(scene.root.get(), "chat-writing");
        QTRY_VERIFY(writing && writing->isVisible());
        QCOMPARE(writing->property("text").toString(), QString("Ann Lee is writing..."));
        auto* deleted = find(scene.root.get(), "bubble-4");
        QCOMPARE(deleted->property("text").toString(), QString("message deleted"));
        QVERIFY(deleted->property("font").value<QFont>().italic());
        auto* markup = find(scene.root.get(), "bubble-3");
        // As plain text, the <b> in message 3 is shown letter for letter instead of turning bold.
        QCOMPARE(markup->property("textFormat").toInt(), int(Qt::PlainText));
        auto* thread = find(scene.root.get(), "chat-thread");
        auto* handle = thread->property("handle").value<QObject*>();
        handle->setProperty("offset", handle->property("maxOffset"));
        // Gives the scroll to the end time to be drawn before the window is grabbed.
        QTest::qWait(80);
        scene_shot::save(scene.window->grabWindow(), dark ? "chat_thread_dark.png" : "chat_thread_light.png");
    }

private:
    // Shared by all tests, so the import path set in initTestCase holds for every scene, and it
    // outlives the scenes opened in them.
    QQmlEngine engine_;
};

// Supplies main with an application object. The .moc include after it is needed because the
// Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(ChatThreadTest)
#include "tst_chat_thread.moc"
