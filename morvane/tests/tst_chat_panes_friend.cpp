// The friend chat against the loopback server: its header, "Start a Game", the
// friend's typing and labels, and the closed chat of a former friend.

#include <QSignalSpy>
#include <QTest>

#include "morvane-api/client/live/hint.h"
#include "morvane-kit/text/text.h"
#include "morvane/tests/chat_panes_host.h"

using namespace chat_panes_host;
using morvane::chat_panes::FriendChat;

namespace {

// The id has a blank in it, so requests are matched only if it comes through the path intact.
const QString ROOM = "/chats/room f";

morvane_api::live::Hint::Typing typing_of(std::string who) {
    morvane_api::live::Hint::Typing t;
    t.chat_id = "room f";
    t.player_id = std::move(who);
    return t;
}

}  // namespace

class ChatPanesFriendTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { morvane_kit::text::set_language("en"); }

    void a_closed_chat_stays_readable_but_takes_nothing_data() {
        QTest::addColumn<bool>("closed");
        QTest::newRow("friends") << false;
        QTest::newRow("no longer friends") << true;
    }
    void a_closed_chat_stays_readable_but_takes_nothing() {
        QFETCH(bool, closed);
        Host host;
        // The page runs from 5 to 7, both included, hence three messages. Starting above 1 leaves
        // older ones to ask for, which the last check relies on.
        host.server.answer("GET", ROOM, json_reply(page_json(5, 7)));
        auto chat = host.open_friend(closed);
        // Given in both cases: a closed chat must hide a presence it has been told, not merely
        // lack one.
        chat->set_presence("Playing Chess", true);
        QTRY_COMPARE(chat->room()->chat().messages.size(), std::size_t{3});
        QCOMPARE(chat->presence(), closed ? QString() : QString("Playing Chess"));
        QCOMPARE(chat->online(), !closed);
        QSignalSpy start(chat.get(), &FriendChat::startWith);
        chat->startClicked();
        QCOMPARE(start.count(), closed ? 0 : 1);
        if (!closed) QCOMPARE(start.at(0).at(0).toString(), QString("p2"));

        // A closed chat has no composer, so nothing can go out.
        QCOMPARE(chat->room()->chat().input.has_value(), false);
        if (closed) {
            chat->room()->send();
            // A request that should never come cannot be waited for, so the test allows some time
            // and then looks.
            QTest::qWait(100);
            QVERIFY(host.sent("POST", ROOM).empty());
        }
        // Older messages and reactions still work.
        QVERIFY(chat->room()->older_shown());
    }

    void the_friendship_changing_loads_the_chat_again() {
        Host host;
        host.server.answer("GET", ROOM, json_reply(page_json(1, 2)));
        auto chat = host.open_friend(false);
        QTRY_COMPARE(host.sent("GET", ROOM).size(), std::size_t{1});
        // Made after the first load, so it counts only what the changes below cause.
        QSignalSpy redraws(chat.get(), &FriendChat::changed);
        // The same value again must do nothing, neither a redraw nor a load.
        chat->set_closed(false);
        QTest::qWait(50);
        QCOMPARE(redraws.count(), 0);
        chat->set_closed(true);
        // A real change loads the page again, the second GET, and redraws once; opening the chat
        // again below brings the third.
        QTRY_COMPARE(host.sent("GET", ROOM).size(), std::size_t{2});
        QVERIFY(chat->closed());
        QCOMPARE(redraws.count(), 1);
        chat->set_closed(false);
        QTRY_COMPARE(host.sent("GET", ROOM).size(), std::size_t{3});
        QVERIFY(!chat->closed());
    }

    void shows_only_the_friends_typing_and_labels_them_by_the_opening_name() {
        Host host;
        host.server.answer("GET", ROOM, json_reply(page_json(1, 2)));
        auto chat = host.open_friend(false);
        // Two messages make three rows, so the sender is read from the row at index 1 and not from
        // the first.
        QTRY_COMPARE(chat->room()->rows()->count(), 3);
        QCOMPARE(chat->room()->rows()->items()[1].values.value("sender").toString(), QString("Ann"));

        // p7 is not the friend, so this is ignored. Only p2 gets the line, with the name the chat
        // was opened with.
        chat->heard_typing(typing_of("p7"));
        QCOMPARE(chat->room()->writing_text(), QString());
        chat->heard_typing(typing_of("p2"));
        QCOMPARE(chat->room()->writing_text(), QString("Ann is writing..."));
        // The host's clock is moved by hand, so nothing really waits. At 4900 ms the line still
        // stands, and the next 100 ms complete the 5000 after which it goes.
        host.clock.advance(std::chrono::milliseconds(4900));
        QCOMPARE(chat->room()->writing_text(), QString("Ann is writing..."));
        host.clock.advance(std::chrono::milliseconds(100));
        QCOMPARE(chat->room()->writing_text(), QString());
    }

    void a_failed_page_shows_its_error_and_keeps_the_messages() {
        Host host;
        // Each reply is given for one request only, so the first load succeeds and the fetch below
        // meets the 500.
        host.server.answer_once("GET", ROOM, json_reply(page_json(1, 2)));
        auto chat = host.open_friend(false);
        QTRY_COMPARE(chat->room()->chat().messages.size(), std::size_t{2});
        host.server.answer_once("GET", ROOM, {500, {}, "down"});
        chat->fetch();
        QTRY_VERIFY(!chat->room()->error().isEmpty());
        // The failed page must add an error and not clear what was loaded: both messages are still
        // there.
        QCOMPARE(chat->room()->chat().messages.size(), std::size_t{2});
    }
};

QTEST_GUILESS_MAIN(ChatPanesFriendTest)
#include "tst_chat_panes_friend.moc"
