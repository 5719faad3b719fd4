// The group chat against the loopback server: the header's questions, rename, add and
// leave with their one request slot, newer group records, and the membership lines
// among the messages.

#include <QSignalSpy>
#include <QTest>

#include <QPointer>

#include "morvane-api/client/live/hint.h"
#include "morvane-kit/text/text.h"
#include "morvane/tests/chat_panes_host.h"

using namespace chat_panes_host;
using morvane::chat_panes::Asking;
using morvane::chat_panes::GroupChat;

namespace {

// Both ids hold a space, which cannot stand raw in an HTTP request line. The tests set up answers
// and look up sent requests under these plain forms.
const QString ROOM = "/chats/room g";
const QString GROUP = "/groups/g 1";

// The order matters to the tests below: index 1 is Ann and index 2 is Bo, and the newer-record
// test changes and swaps members by those positions.
Group crew() { return group("Crew", {{"me", "Me"}, {"p2", "Ann"}, {"p3", "Bo"}}); }

// Ann (p2) is a friend and a member at once, so she must never be offered for adding, while Cy and
// Di can be. Bo is a member without being a friend, so his name can come only from the group.
const morvane::groups::Friends FRIENDS{{"p2", "Ann"}, {"p4", "Cy"}, {"p5", "Di"}};

QByteArray empty_page() { return page_json(0, 0); }

// Opens the group chat over an empty chat and waits for its first page.
std::unique_ptr<GroupChat> opened(Host& host, Group g = crew(), morvane::groups::Friends friends = FRIENDS) {
    // The answer has to be in place before the chat is opened, because opening asks for the first
    // page by itself. It stays in place afterwards, so the reloads after a rename or an added
    // member get the same empty page.
    host.server.answer("GET", ROOM, json_reply(empty_page()));
    auto chat = host.open_group(std::move(g), std::move(friends));
    const bool loaded = host.server.wait_for_requests(1);
    // A request that reached the server has not yet been answered in the chat. These 50 ms of
    // event loop let the reply come in, so that request counts taken by the tests start from a
    // settled chat.
    QTest::qWait(50);
    // Only a warning, because QVERIFY leaves the function with a bare return and so cannot be used
    // in a function that returns a value. The test goes on and its own checks decide.
    if (!loaded) qWarning("the first page was never asked for");
    return chat;
}

// What the thread lists: "day", "notice:<text>" and "message:<sequence>".
QStringList thread_rows(GroupChat& chat) {
    QStringList out;
    for (const auto& item : chat.room()->rows()->items()) {
        // Every kind other than "day" and "notice" is listed as a message, so a row of a further
        // kind would turn up as "message:" with whatever sequence it carries and break the
        // comparison.
        const auto kind = item.values.value("kind").toString();
        if (kind == "day")
            out << "day";
        else if (kind == "notice")
            out << "notice:" + item.values.value("text").toString();
        else
            out << "message:" + item.values.value("sequence").toString();
    }
    return out;
}

// Keeps the order of the list, so a comparison with the result checks the order as well as which
// items are there.
QStringList keys(morvane_kit::ui::KeyedListModel* list) {
    QStringList out;
    for (const auto& item : list->items()) out << item.key;
    return out;
}

}  // namespace

// Each test builds its own Host and chat, so nothing carries over from one to the next. The Host
// is declared first on purpose: locals are destroyed in reverse, so the chat goes while the server
// and its surroundings still exist.
class ChatPanesGroupTest : public QObject {
    Q_OBJECT
private slots:
    // The tests compare whole English sentences, so the language is fixed once, whatever the
    // machine is set to.
    void initTestCase() { morvane_kit::text::set_language("en"); }

    // ---- the header

    void heads_the_chat_with_title_faces_and_count() {
        Host host;
        // The group has no name, so the title is made from the other members in their order. "Me"
        // stands in the middle here to show that it is left out wherever it is: three members give
        // "Ann, Bo" but still count as 3.
        auto chat = opened(host, group("", {{"p2", "Ann"}, {"me", "Me"}, {"p3", "Bo"}}));
        chat->set_online([](std::string_view id) { return id == "p3"; });
        QCOMPARE(chat->title(), QString("Ann, Bo"));
        QCOMPARE(chat->count_text(), QString("3 members"));
        // The faces leave out the signed-in player too, so index 0 is Ann and index 1 is Bo, the
        // one the function above calls online. The list is polled because it may be filled only
        // after the setters have returned.
        QTRY_COMPARE(keys(chat->faces()), (QStringList{"face-p2", "face-p3"}));
        QTRY_COMPARE(chat->faces()->items()[1].values.value("online").toBool(), true);
        QCOMPARE(chat->faces()->items()[0].values.value("online").toBool(), false);
        // The leave question names the group as the title does.
        QCOMPARE(chat->leave_ask_text(), QString("Leave Ann, Bo? You keep nothing of its Chat."));

        // One member takes the singular word. With "Me" alone there is nobody to name a title
        // after, so only the count is checked.
        auto alone = opened(host, group("", {{"me", "Me"}}));
        QCOMPARE(alone->count_text(), QString("1 member"));
    }

    void questions_switch_and_clear_the_error() {
        Host host;
        auto chat = opened(host);
        // Only one question is open at a time. Toggling the add list twice closes it, and starting
        // to rename or asking to leave replaces whatever was open.
        chat->toggleAdding();
        QCOMPARE(chat->asking(), Asking::Adding);
        // The error is put in by hand, as no request fails in this test. Closing the question must
        // take it away, or an old failure would stand beside the next question.
        chat->room()->show_error("Could not reach the server");
        chat->toggleAdding();
        QCOMPARE(chat->asking(), Asking::Nothing);
        QCOMPARE(chat->room()->error(), QString());
        chat->startRenaming();
        QCOMPARE(chat->asking(), Asking::Renaming);
        QCOMPARE(chat->rename_start(), QString("Crew"));
        chat->renameEdited("Tea");
        chat->askLeaving();
        QCOMPARE(chat->asking(), Asking::Leaving);
        QVERIFY(!chat->rename_field());  // the field's text went with it
        // An Enter from a field that has gone sends nothing.
        chat->rename();
        chat->cancel();
        QCOMPARE(chat->asking(), Asking::Nothing);
        // Something that must not happen can only be checked after giving it time: a request sent
        // by mistake would reach the server within this wait and show up in the list below.
        QTest::qWait(100);
        QVERIFY(host.sent("POST", GROUP + "/rename").empty());
    }

    void offers_the_friends_who_are_not_members_below_eight() {
        Host host;
        auto chat = opened(host);
        chat->toggleAdding();
        // FRIENDS holds p2, p4 and p5. Ann (p2) is a member already, which leaves Cy and Di, in
        // the order of the friends.
        QTRY_COMPARE(keys(chat->candidates()), (QStringList{"group-add-p4", "group-add-p5"}));
        QCOMPARE(chat->candidates()->items()[0].values.value("name").toString(), QString("Cy"));

        // Seven members still take one more; the group fills while the list is open.
        auto seven = group("Crew", {{"me", "Me"}, {"p2", "Ann"}, {"p3", "Bo"}, {"a", "A"}, {"b", "B"}, {"c", "C"},
                                    {"d", "D"}});
        // Adding is shut off at eight members, not at seven. None of the new members a to d is a
        // friend, so the same two candidates remain.
        chat->set_group(seven, FRIENDS);
        QVERIFY(!chat->add_disabled());
        QTRY_COMPARE(chat->candidates()->count(), 2);
        auto eight = seven;
        // The eighth member is not a friend either. The list therefore empties because the group
        // is full, not because Cy or Di joined, and the question itself stays open.
        eight.members.push_back({"e", "E", ""});
        chat->set_group(eight, FRIENDS);
        QVERIFY(chat->add_disabled());
        QTRY_COMPARE(chat->candidates()->count(), 0);
        QCOMPARE(chat->asking(), Asking::Adding);
        QCOMPARE(chat->none_to_add_text(), QString("All your Friends are in this Group."));
    }

    void start_game_carries_the_group() {
        Host host;
        auto chat = opened(host);
        // The click sends no request of its own that this test looks for; it must emit startGame
        // once, with the whole group as its argument. The value is read back from a QVariant and
        // compared with the group the chat holds.
        QSignalSpy start(chat.get(), &GroupChat::startGame);
        chat->startClicked();
        QCOMPARE(start.count(), 1);
        QVERIFY(start.at(0).at(0).value<Group>() == chat->group());
    }

    // ---- rename, add, leave

    void renames_with_the_name_trimmed_and_cut_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("spaces around") << "  Tea club  " << "Tea club";
        // The limit is 40 characters, not 40 bytes. This letter takes two bytes in UTF-8, so the
        // name sent is 80 bytes long, and a cut by bytes would leave only 20 letters.
        QTest::newRow("50 characters") << QString::fromUtf8("ø").repeated(50) << QString::fromUtf8("ø").repeated(40);
        // An empty name is a valid thing to send: it takes the name away, and the title falls back
        // to "Ann, Bo".
        QTest::newRow("only spaces take the name away") << "    " << "";
        QTest::newRow("the same name is sent too") << "Crew" << "Crew";
    }
    void renames_with_the_name_trimmed_and_cut() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        Host host;
        auto chat = opened(host);
        auto renamed = crew();
        // The server's record carries the name expected after trimming and cutting, not the text
        // as typed. The chat takes its group from this reply.
        renamed.name = sent.toStdString();
        host.server.answer_once("POST", GROUP + "/rename", json_reply(group_json(renamed)));
        QSignalSpy changed(chat.get(), &GroupChat::groupChanged);
        // Counted before the rename, so that the check at the end sees only the loads caused by
        // it.
        const auto pages = host.sent("GET", ROOM).size();
        chat->startRenaming();
        chat->renameEdited(typed);
        chat->rename();
        // Checked straight after the call, before the event loop runs again. The request slot must
        // be taken at once, or a second Enter could slip through before the first request is under
        // way.
        QVERIFY(chat->busy());
        QTRY_COMPARE(changed.count(), 1);
        const auto posts = host.sent("POST", GROUP + "/rename");
        QCOMPARE(posts.size(), std::size_t{1});
        // The body is put together by hand, which works because none of the names in the table
        // needs escaping in JSON.
        QCOMPARE(posts[0].body, QByteArray(R"({"name":")") + sent.toUtf8() + "\"}");
        // Success closes the question, drops the field's text and frees the slot. These are
        // checked without polling, so all of it must be done by the time groupChanged has been
        // seen.
        QCOMPARE(chat->asking(), Asking::Nothing);
        QVERIFY(!chat->rename_field());
        QVERIFY(!chat->busy());
        QCOMPARE(chat->group().name, sent.toStdString());
        QCOMPARE(chat->title(), sent.isEmpty() ? QString("Ann, Bo") : sent);
        // A changed name loads the chat again, for the server's line about it; the
        // same name does not.
        QTRY_COMPARE(host.sent("GET", ROOM).size(), pages + (sent == "Crew" ? 0 : 1));
    }

    void enter_while_a_rename_runs_sends_nothing() {
        Host host;
        auto chat = opened(host);
        auto renamed = crew();
        renamed.name = "Tea";
        auto reply = json_reply(group_json(renamed));
        // The delay keeps the first request under way while the second Enter comes, so the test
        // does not depend on how fast the server is.
        reply.delay_ms = 300;
        // This answer would serve a second request as well. A rename sent by mistake would then
        // succeed and show in both the request count and the count of groupChanged.
        host.server.answer("POST", GROUP + "/rename", reply);
        QSignalSpy changed(chat.get(), &GroupChat::groupChanged);
        chat->startRenaming();
        chat->renameEdited("Tea");
        chat->rename();
        // Text typed while the request runs is not sent, not even later. The name that ends up in
        // the group is "Tea", from the reply to the first request.
        chat->renameEdited("Tea and cake");
        chat->rename();  // Enter again while the first is on its way
        QTRY_COMPARE(changed.count(), 1);
        // Longer than the 300 ms delay of the reply, so a second request sent once the first had
        // finished would be answered too before the counts are taken.
        QTest::qWait(400);
        QCOMPARE(host.sent("POST", GROUP + "/rename").size(), std::size_t{1});
        QCOMPARE(chat->group().name, std::string("Tea"));
        QCOMPARE(changed.count(), 1);
    }

    void a_failed_request_keeps_the_question_open_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("status");
        // An empty error means that some error must be shown but its words are not checked, as for
        // status 500. Status 200 with no group in the body is a failure for rename and add, with
        // fixed words. Leave has no such row because it takes that same answer as a success.
        QTest::addColumn<QString>("error");
        const QString unreadable = "The server sent an answer the app cannot read";
        QTest::newRow("rename refused") << "rename" << 500 << "";
        QTest::newRow("rename without a group") << "rename" << 200 << unreadable;
        QTest::newRow("add refused") << "members" << 500 << "";
        QTest::newRow("add without a group") << "members" << 200 << unreadable;
        QTest::newRow("leave refused") << "leave" << 500 << "";
    }
    void a_failed_request_keeps_the_question_open() {
        QFETCH(QString, action);
        QFETCH(int, status);
        QFETCH(QString, error);
        Host host;
        auto chat = opened(host);
        if (status == 200)
            host.server.answer_once("POST", GROUP + "/" + action, {200, {{"content-type", "application/json"}},
                                                                   R"({"success":true})"});
        else
            host.server.answer_once("POST", GROUP + "/" + action, {status, {}, "down"});
        QSignalSpy changed(chat.get(), &GroupChat::groupChanged);
        QSignalSpy left(chat.get(), &GroupChat::left);
        // Remembers which question this row opened, for the check that a failure leaves that same
        // one open.
        Asking open = Asking::Nothing;
        if (action == "rename") {
            chat->startRenaming();
            chat->renameEdited("Tea");
            chat->rename();
            open = Asking::Renaming;
        } else if (action == "members") {
            chat->toggleAdding();
            chat->add("p4");
            open = Asking::Adding;
        } else {
            chat->askLeaving();
            chat->leave();
            open = Asking::Leaving;
        }
        // The slot must come free after a failure too, or the player could not try again.
        QTRY_VERIFY(!chat->busy());
        QTRY_VERIFY(!chat->room()->error().isEmpty());
        if (!error.isEmpty()) QCOMPARE(chat->room()->error(), error);
        QCOMPARE(chat->asking(), open);
        // The typed name stays in the field, so a second try does not mean typing it again.
        if (open == Asking::Renaming) QCOMPARE(*chat->rename_field(), std::string("Tea"));
        QCOMPARE(chat->group().name, std::string("Crew"));
        // The group is untouched, so neither signal may go out: listeners would otherwise take a
        // failed request for a done one.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(left.count(), 0);
    }

    void adds_a_friend_and_takes_the_new_members() {
        Host host;
        auto chat = opened(host);
        // The server answers with the whole new group. The chat replaces its record with it, so
        // the count goes from 3 to 4 members.
        auto bigger = crew();
        bigger.members.push_back({"p4", "Cy", ""});
        host.server.answer_once("POST", GROUP + "/members", json_reply(group_json(bigger)));
        QSignalSpy changed(chat.get(), &GroupChat::groupChanged);
        const auto pages = host.sent("GET", ROOM).size();
        chat->toggleAdding();
        chat->add("p4");
        QVERIFY(chat->busy());
        QTRY_COMPARE(changed.count(), 1);
        // Only the player's id is sent; Cy's name comes back with the reply.
        QCOMPARE(host.sent("POST", GROUP + "/members")[0].body, QByteArray(R"({"player_id":"p4"})"));
        QCOMPARE(chat->asking(), Asking::Nothing);
        QCOMPARE(chat->group().members.size(), std::size_t{4});
        QCOMPARE(chat->count_text(), QString("4 members"));
        // The members have changed, so the chat is loaded once more, which is how the line about
        // the added player gets into the thread.
        QTRY_COMPARE(host.sent("GET", ROOM).size(), pages + 1);
    }

    void leaving_says_left_before_changed() {
        Host host;
        auto chat = opened(host);
        // Any answer is a success, with data or without.
        host.server.answer_once("POST", GROUP + "/leave",
                                {200, {{"content-type", "application/json"}}, R"({"success":true})"});
        // The three signals write into one list, because separate spies would give their counts
        // but not the order in which they came.
        QStringList said;
        connect(chat.get(), &GroupChat::left, this, [&] { said << "left"; });
        connect(chat.get(), &GroupChat::groupChanged, this, [&] { said << "changed"; });
        connect(chat.get(), &GroupChat::startGame, this, [&] { said << "start"; });
        chat->askLeaving();
        chat->leave();
        QTRY_COMPARE(said, (QStringList{"left", "changed"}));
        // The first comparison may pass as soon as both words are there. After this wait the
        // second one shows that nothing followed, such as a repeated "changed" or a "start".
        QTest::qWait(50);
        QCOMPARE(said, (QStringList{"left", "changed"}));
        QCOMPARE(host.sent("POST", GROUP + "/leave")[0].body, QByteArray("{}"));
        QCOMPARE(chat->asking(), Asking::Leaving);  // the page closes the chat
        QVERIFY(!chat->busy());
    }

    void a_late_answer_for_a_closed_chat_is_dropped() {
        Host host;
        auto chat = opened(host);
        auto reply = json_reply(group_json(crew()));
        // The delay leaves time to destroy the chat between the request's arrival at the server
        // and its answer.
        reply.delay_ms = 200;
        host.server.answer_once("POST", GROUP + "/members", reply);
        chat->toggleAdding();
        chat->add("p4");
        // Waits until the server has the add request. Destroying the chat before that might mean
        // that nothing was ever asked, and the test would no longer cover a late answer.
        QVERIFY(host.server.wait_for_requests(int(host.server.requests().size()) + 1));
        chat.reset();
        // Twice the delay of the reply, so the answer falls within this wait. There is no check
        // after it: the test passes if handling the answer does not touch the destroyed chat.
        QTest::qWait(400);  // the answer came to nobody
    }

    // ---- newer group records

    void a_newer_record_loads_the_chat_only_for_a_new_look_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("loads");
        // The unread count changes the record but nothing the pane draws from it, so neither a
        // load nor a redraw may follow. The other rows change the name or the members.
        QTest::newRow("unread count") << "unread" << false;
        QTest::newRow("name") << "name" << true;
        QTest::newRow("member picture") << "picture" << true;
        QTest::newRow("member order") << "order" << true;
        QTest::newRow("new member") << "member" << true;
    }
    void a_newer_record_loads_the_chat_only_for_a_new_look() {
        QFETCH(QString, change);
        QFETCH(bool, loads);
        Host host;
        auto chat = opened(host);
        auto newer = crew();
        if (change == "unread") newer.chat_unread = 4;
        if (change == "name") newer.name = "Tea";
        if (change == "picture") newer.members[1].picture = "upload";
        // Turns Me, Ann, Bo into Me, Bo, Ann. The same people in another order still count as a
        // new look, since the title and the faces follow the order.
        if (change == "order") std::swap(newer.members[1], newer.members[2]);
        if (change == "member") newer.members.push_back({"p4", "Cy", ""});
        // Lets the last signals from opening the chat pass before the spy is attached, so that it
        // counts only what the new record causes.
        QTest::qWait(50);
        QSignalSpy redraws(chat.get(), &GroupChat::changed);
        const auto pages = host.sent("GET", ROOM).size();
        chat->set_group(newer, FRIENDS);
        QTest::qWait(100);
        QCOMPARE(host.sent("GET", ROOM).size(), pages + (loads ? 1 : 0));
        // One new look gives exactly one changed signal, and the unread count gives none.
        QCOMPARE(redraws.count(), loads ? 1 : 0);
        // The record is taken over in every row, also when nothing is drawn again; otherwise the
        // chat would go on holding the old unread count.
        QVERIFY(chat->group() == newer);
    }

    // ---- the thread

    void membership_lines_sit_among_the_messages_by_sequence() {
        Host host;
        // The lines come out of order, with "after" 3, 1, 2 and 0. "After" is the sequence of the
        // message a line follows, so 0 puts it before the first message and 3 behind the last.
        const QByteArray lines = R"([)"
                                 R"({"kind":"renamed","by":"p2","name":"Tea","after":3,"at":"2026-03-03T10:00:05Z"},)"
                                 R"({"kind":"added","by":"p2","player_id":"p4","after":1,"at":"2026-03-03T10:00:01Z"},)"
                                 R"({"kind":"frozen","by":"p2","after":2,"at":"2026-03-03T10:00:02Z"},)"
                                 R"({"kind":"left","by":"p9","after":0,"at":"2026-03-03T09:00:00Z"}])";
        QByteArray page = R"({"messages":[)" + message_json(1) + "," + message_json(2) + "," + message_json(3) +
                          R"(],"lines":)" + lines + R"(,"read_position":0,"unread":0,"games":[]})";
        host.server.answer("GET", ROOM, json_reply(page));
        // Opened directly, because opened() would put its empty page in place of this one.
        auto chat = host.open_group(crew(), FRIENDS);
        // p9 is neither a member nor a friend and becomes "Someone", while p4 is named through the
        // friends. The "frozen" line is of a kind without words, so it gets no row.
        const QStringList expected{"day",       "notice:Someone left",  "message:1", "notice:Ann added Cy",
                                   "message:2", "message:3",            "notice:Ann renamed the Group to Tea"};
        QTRY_COMPARE(thread_rows(*chat), expected);
        // Four lines are held though only three are shown: the one without words is kept as well.
        QCOMPARE(chat->lines().size(), std::size_t{4});
        // The same lines on the next page are not shown twice.
        chat->fetch();
        // A fixed wait instead of polling, because the right result is the one already there and a
        // poll would pass before the second page came in.
        QTest::qWait(200);
        QCOMPARE(chat->lines().size(), std::size_t{4});
        QCOMPARE(thread_rows(*chat), expected);
    }

    void says_when_it_marked_the_chat_read() {
        Host host;
        host.server.answer("GET", ROOM, json_reply(page_json(1, 3, 2)));
        host.server.answer("POST", ROOM + "/read", json_reply("{}"));
        auto chat = host.open_group(crew(), FRIENDS);
        // The spy can be attached after opening because the test counts on the page arriving only
        // once the event loop runs, which happens in the polling below. Nothing else is called, so
        // loading the page is enough to mark it read, up to sequence 3.
        QSignalSpy read(chat.get(), &GroupChat::readUp);
        QTRY_COMPARE(read.count(), 1);
        QCOMPARE(host.sent("POST", ROOM + "/read")[0].body, QByteArray(R"({"sequence":3})"));
    }

    void names_senders_and_typists_as_the_group_knows_them() {
        Host host;
        // p9 left the group but is a friend; p8 is neither.
        QByteArray page = R"({"messages":[)" + message_json(1, "p9") + "," + message_json(2, "p8") + "," +
                          message_json(3, "p2") + R"(],"lines":[],"read_position":0,"unread":0,"games":[]})";
        host.server.answer("GET", ROOM, json_reply(page));
        auto chat = host.open_group(crew(), {{"p9", "Eve"}});
        // Four rows are one day and three messages.
        QTRY_COMPARE(chat->room()->rows()->count(), 4);
        QStringList senders;
        for (const auto& item : chat->room()->rows()->items())
            if (item.values.value("kind") == "message") senders << item.values.value("sender").toString();
        // A name is looked up among the members first, then among the friends, and otherwise
        // becomes "Someone". So p9 is Eve through the friends, p8 is nobody known, and p2 is the
        // member Ann.
        QCOMPARE(senders, (QStringList{"Eve", "Someone", "Ann"}));
        // Reactions name the members only.
        QCOMPARE(chat->room()->names().size(), std::size_t{3});
        QVERIFY(!chat->room()->names().contains("p9"));

        morvane_api::live::Hint::Typing typing;
        // The hint carries the id of this very chat. The writer is p9 again, to show that typists
        // are named through the friends just as senders are.
        typing.chat_id = "room g";
        typing.player_id = "p9";
        chat->heard_typing(typing);
        QCOMPARE(chat->room()->writing_text(), QString("Eve is writing..."));
    }
};

// Nothing here opens a window, so an application without a GUI is enough for the event loop. The
// .moc include after it is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(ChatPanesGroupTest)
#include "tst_chat_panes_group.moc"
