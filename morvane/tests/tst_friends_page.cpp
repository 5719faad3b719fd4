// The friends page against the loopback server and a stand-in shell: the page made
// and dropped by the shell's drawing, the shell's subscriptions, chats opened, kept and
// closed as the lists change, the two chat slots, the live hints and the window, and
// the detail pane's order.

#include <QSignalSpy>
#include <QTest>

#include "morvane-kit/text/text.h"
#include "morvane/tests/failed_answers.h"
#include "morvane/tests/friends_page_host.h"

using namespace friends_host;
using morvane::friends::Detail;
using morvane::friends::DetailFacts;
using morvane::friends::Friends;
using morvane::scene::FriendsAt;
namespace live = morvane_api::live;
using namespace std::chrono_literals;

// QtTest keeps the values of its data columns as QVariant, so Detail has to be a known metatype
// before detail_order_data() can use it as a column.
Q_DECLARE_METATYPE(Detail)

namespace {

// Ann and Bo are friends (Ann online), Cy a former friend, the group "g 1" has Ann
// and Bo in it.
void fill(Shell& shell) {
    // The room ids have a space in them, which has to survive the trip through a request path.
    shell.circle.friends = {server_friend("ann", "Ann", "room ann", true), server_friend("bo", "Bo", "room bo")};
    shell.circle.former = {former("cy", "Cy", "room cy")};
    shell.circle.groups = {group("Team", {{"me", "Me"}, {"ann", "Ann"}, {"bo", "Bo"}}, "g 1", "room g")};
}

// Gives each room the same page, messages 1 to 3 with the chosen unread count, so the newest held
// message is 3 wherever a test compares with it. Marking as read is answered for Ann, Bo and the
// group, at position 3.
void answer_rooms(Shell& shell, std::uint32_t unread = 0) {
    for (const char* room : {"/chats/room ann", "/chats/room bo", "/chats/room cy", "/chats/room g",
                             "/chats/deleted room"})
        shell.server.answer("GET", room, json_reply(page_json(1, 3, unread)));
    for (const char* room : {"/chats/room ann/read", "/chats/room bo/read", "/chats/room g/read"})
        shell.server.answer("POST", room, json_reply(R"({"read_position":3})"));
}

// Wraps one kind of hint in the event the slot hears. The kind is taken by value and moved in, so
// callers can build it in place.
live::LiveEvent hint(live::Hint::Kind kind) { return {live::LiveEvent::Hint{live::Hint{std::move(kind)}}}; }

// The answer to a friend request: the request r9 to the player p2 now exists, and the two are not
// friends yet.
const QByteArray asked_pat = R"({"request":{"id":"r9","player":{"id":"p2","name":"Pat"}},"friends":false})";

// A server error whose "error" text is what the shell reports: the failure tests expect "failed
// Broken".
morvane_testing::Reply broken(int delay_ms = 0) {
    morvane_testing::Reply r{500, {{"content-type", "application/json"}}, R"({"success":false,"code":"boom","error":"Broken"})"};
    r.delay_ms = delay_ms;
    return r;
}

// Holds an answer back so that a test can look at the page, or drop it, while the request is still
// running. The reply is a copy, so the caller's own stays as it was.
morvane_testing::Reply slow(morvane_testing::Reply r, int delay_ms) {
    r.delay_ms = delay_ms;
    return r;
}

// The add-friend panel's rows: "id: open" for a friend, else its buttons' ids with
// "(disabled)" after a disabled one, then its second line when it has one.
QStringList panel_rows(const morvane::add_friend::AddFriend& panel) {
    QStringList out;
    // rows() is not const, although the model is just read here, hence the cast.
    auto* model = const_cast<morvane::add_friend::AddFriend&>(panel).rows();
    for (int i = 0; i < model->rowCount(); ++i) {
        // One role gives the whole row as a map, the same data the QML delegate gets.
        const auto row = model->data(model->index(i), morvane_kit::ui::KeyedListModel::RowRole).toMap();
        QStringList parts;
        if (row["open"].toBool()) parts << "open";
        for (const auto& b : row["buttons"].toList()) {
            const auto button = b.toMap();
            parts << button["elementId"].toString() + (button["disabled"].toBool() ? " (disabled)" : "");
        }
        if (!row["line"].toString().isEmpty()) parts << row["line"].toString();
        // For Pat with an Add button and a known game this gives "p2: add-friend-add-p2, Plays
        // Chess".
        out << row["rowKey"].toString() + ": " + parts.join(", ");
    }
    return out;
}

}  // namespace

// Each test has a Shell of its own, and render() stands for one drawing of it: the page is made,
// kept or dropped, and handed the current lists. The page's signals reach the shell through the
// event loop, so a test waits with QTRY_COMPARE for a call to come, and runs settle() before it
// claims that none did. Server answers must be set before the step that asks for them. The search
// delay runs on shell.clock, so tests advance it instead of waiting.
class FriendsPageTest : public QObject {
    Q_OBJECT
private slots:
    // The headings and messages are compared as English text, so the language is fixed and does
    // not depend on the machine.
    void initTestCase() { morvane_kit::text::set_language("en"); }

    // ---- pure helpers

    void former_rows_data() {
        // An empty player id stands for a deleted account. Its row id is then built from the room,
        // "deleted:room cy", so that several deleted accounts still have different rows, and the
        // name held in the list is replaced.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("row_id");
        QTest::addColumn<QString>("name");
        QTest::newRow("a player") << "cy" << "cy" << "Cy";
        QTest::newRow("a deleted account") << "" << "deleted:room cy" << "Deleted Player";
    }
    // The room and the unread count are carried over, while a former friend is not shown as online
    // and has no presence text, whatever the list says.
    void former_rows() {
        QFETCH(QString, id);
        QFETCH(QString, row_id);
        QFETCH(QString, name);
        auto f = former(id.toStdString(), "Cy", "room cy", 4);
        const auto row = morvane::friends::former_row(f);
        QCOMPARE(QString::fromStdString(row.id), row_id);
        QCOMPARE(QString::fromStdString(row.name), name);
        QCOMPARE(row.chat_id, std::string("room cy"));
        QCOMPARE(row.unread, 4u);
        QVERIFY(!row.online);
        QVERIFY(row.presence.empty());
    }

    // Two friends share the id "a" here, so a version that stops at the first match would fail.
    // The former friends and the blocked players with that id must stay.
    void removed_drops_every_friend_of_the_id_only() {
        Circle c;
        c.friends = {server_friend("a", "A", ""), server_friend("b", "B", ""), server_friend("a", "A2", "")};
        c.former = {former("a", "A", "r")};
        c.blocked = {blocked("a", "A")};
        const auto out = morvane::friends::removed(c, "a");
        QCOMPARE(out.friends.size(), std::size_t{1});
        QCOMPARE(out.friends[0].id, std::string("b"));
        QCOMPARE(out.former, c.former);
        QCOMPARE(out.blocked, c.blocked);
        // An id that nobody has gives back an equal circle and no error.
        QCOMPARE(morvane::friends::removed(c, "nobody"), c);
        QCOMPARE(morvane::friends::removed(c, "A").friends.size(), std::size_t{3});  // case counts
    }

    void detail_order_data() {
        QTest::addColumn<int>("facts");  // bits: new group, group chat, link, friend chat, invite
        QTest::addColumn<Detail>("shown");
        QTest::newRow("nothing") << 0 << Detail::Empty;
        QTest::newRow("invite only") << 0b00001 << Detail::Invite;
        QTest::newRow("friend chat over invite") << 0b00011 << Detail::FriendChat;
        QTest::newRow("link over friend chat") << 0b00110 << Detail::Link;
        QTest::newRow("group chat over friend chat") << 0b01010 << Detail::GroupChat;
        QTest::newRow("new group over all") << 0b11111 << Detail::NewGroup;
        QTest::newRow("new group over friend chat") << 0b10010 << Detail::NewGroup;
    }
    // Checks which pane wins when several are possible at once.
    void detail_order() {
        QFETCH(int, facts);
        QFETCH(Detail, shown);
        // The struct is filled by position, so the bits must follow the order of its fields.
        // 0b01010 has the bits 8 and 2 set, a group chat and a friend chat, and the group chat is
        // the one shown.
        const DetailFacts f{bool(facts & 16), bool(facts & 8), bool(facts & 4), bool(facts & 2), bool(facts & 1)};
        QCOMPARE(morvane::friends::detail_of(f), shown);
    }

    // ---- the slot and the shell's drawing

    void the_drawing_makes_and_drops_the_page_data() {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("signed_in");
        QTest::addColumn<bool>("page");
        QTest::newRow("shown, signed in") << true << true << true;
        QTest::newRow("hidden") << false << true << false;
        QTest::newRow("signed out") << true << false << false;
    }
    // Starts from a page that is shown and signed in, then changes one of the two and draws again.
    // Both must hold for the page to stay.
    void the_drawing_makes_and_drops_the_page() {
        QFETCH(bool, shown);
        QFETCH(bool, signed_in);
        QFETCH(bool, page);
        Shell shell;
        shell.render();
        QVERIFY(shell.page());
        QPointer<Friends> first = shell.page();
        // The exact number of connections between the page and the shell. A new page signal that
        // the shell listens to changes it here and below.
        QCOMPARE(shell.slot->subscriptions(), std::size_t{14});
        shell.shown = shown;
        shell.signed_in = signed_in;
        shell.render();
        QCOMPARE(shell.page() != nullptr, page);
        // For a dropped page this compares null with the old object, so it also needs that object
        // to be alive still: it is deleted later, when the event loop runs.
        QCOMPARE(shell.page() == first.data(), page);  // kept, never made again
        QCOMPARE(shell.slot->subscriptions(), page ? std::size_t{14} : std::size_t{0});
        // The guarded pointer turns null when the page is really destroyed, which proves that
        // dropping it does not leak it.
        if (!page) QTRY_VERIFY(first.isNull());
    }

    // The unfolded section and the open chat belong to the page, not to the shell, so hiding the
    // page for one drawing loses them.
    void a_new_visit_starts_from_a_fresh_page() {
        Shell shell;
        fill(shell);
        answer_rooms(shell);
        shell.render();
        shell.page()->toggleFormer();
        shell.page()->chat_with("ann");
        QVERIFY(shell.page()->show_former());
        shell.shown = false;
        shell.render();
        shell.shown = true;
        shell.render();
        QVERIFY(!shell.page()->show_former());
        QVERIFY(!shell.page()->chatting_with());
        QCOMPARE(shell.page()->shown_detail(), Detail::Empty);
        // Each page loads its invitations and links as it is made.
        QTRY_COMPARE(shell.count("GET", "/beta-invites"), std::size_t{2});
        QTRY_COMPARE(shell.count("GET", "/invite-links"), std::size_t{2});
    }

    // The focus request, the referral flag and the pending step wait in the shell while the page
    // is hidden, and the first drawing that makes a page hands them over. The focus request and
    // the step are cleared there, so a later page does not get them again.
    void a_new_page_takes_the_shells_one_shot_requests() {
        Shell shell;
        shell.shown = false;
        shell.focus_request = true;
        shell.referral = true;
        // This step wants the blocked list, and the circle has no blocked players, so it remains
        // staged for the whole test.
        shell.pending_step = FriendsAt{FriendsAt::Shown{}};
        shell.render();
        QVERIFY(!shell.page());
        shell.shown = true;
        shell.render();
        // The field takes the focus at the first drawing only.
        QCOMPARE(shell.page()->email_focuses(), 1);
        shell.render();
        QCOMPARE(shell.page()->email_focuses(), 1);
        QVERIFY(shell.page()->referral());
        QVERIFY(shell.page()->staged());
        QVERIFY(!shell.page()->settled());
        QTRY_VERIFY(shell.page()->invites_loaded());
        QVERIFY(!shell.page()->settled());  // the staged step still waits
        QVERIFY(!shell.focus_request);
        QVERIFY(!shell.pending_step);
    }

    void each_page_event_reaches_its_shell_operation_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("call");
        QTest::newRow("OpenProfile") << "openProfile" << "show_profile p9";
        QTest::newRow("RemoveFriend") << "removeFriend" << "remove_friend p9";
        QTest::newRow("Answered") << "answered" << "load_circle";
        QTest::newRow("TakeSeat") << "takeSeat" << "take_open p9";
        QTest::newRow("StartWith") << "startWith" << "start_with p9";
        QTest::newRow("ReadUp") << "readUp" << "load_circle";
        QTest::newRow("BlockPlayer") << "blockPlayer" << "block_player p9";
        QTest::newRow("UnblockPlayer") << "unblockPlayer" << "unblock_player p9";
        QTest::newRow("StartGame") << "startGame" << "start_with_group g 7";
        QTest::newRow("Failed") << "failed" << "failed Already invited";
    }
    // Emits one signal by hand and looks for the one shell operation it should lead to. The row's
    // id has to come through unchanged, as in "take_open p9".
    void each_page_event_reaches_its_shell_operation() {
        QFETCH(QString, event);
        QFETCH(QString, call);
        Shell shell;
        shell.render();
        auto* page = shell.page();
        const QString id = "p9";
        if (event == "openProfile") emit page->openProfile(id);
        if (event == "removeFriend") emit page->removeFriend(id);
        if (event == "answered") emit page->answered();
        if (event == "takeSeat") emit page->takeSeat(id);
        if (event == "startWith") emit page->startWith(id);
        if (event == "readUp") emit page->readUp();
        if (event == "blockPlayer") emit page->blockPlayer(id);
        if (event == "unblockPlayer") emit page->unblockPlayer(id);
        // This signal carries the whole group, and the shell's call shows its id, "g 7".
        if (event == "startGame") emit page->startGame(group("", {}, "g 7"));
        // The error has a code and no message, so the words "Already invited" have to be found
        // from the code.
        if (event == "failed")
            emit page->failed({morvane_api::client::Error{morvane_api::client::Error::Server{"already_invited", ""}}});
        QVERIFY(shell.calls.isEmpty());  // queued: after the page's own update
        QTRY_COMPARE(shell.calls, QStringList{call});
        // A second call would come a little later, so the loop runs once more before the count is
        // trusted.
        shell.settle();
        QCOMPARE(shell.calls.size(), 1);
    }

    // A call already on its way must not arrive once the shell has let the page go, or a hidden
    // page could still make the shell act.
    void a_dropped_page_reaches_the_shell_no_more() {
        Shell shell;
        shell.render();
        QPointer<Friends> page = shell.page();
        emit page->answered();  // queued, and the slot goes before it is delivered
        shell.shown = false;
        shell.render();
        shell.settle();
        QVERIFY(shell.calls.isEmpty());
    }

    void a_page_redraw_redraws_the_shell_once() {
        Shell shell;
        fill(shell);
        shell.render();
        // The loads' answers redraw too.
        QTRY_VERIFY(shell.page()->invites_loaded());
        // Lets the redraws caused by the loads run out, so that the count taken next changes
        // through the toggle alone.
        QTest::qWait(100);
        const int before = shell.redraws;
        shell.page()->toggleBlocked();
        QTRY_COMPARE(shell.redraws, before + 1);
        shell.settle(20);
        QCOMPARE(shell.redraws, before + 1);  // the shell's drawing asks for no more
    }

    // ---- opening chats

    void a_pending_chat_opens_once_its_person_is_known() {
        Shell shell;
        answer_rooms(shell);
        shell.shown = false;
        // Opening a chat also turns to the friends page: it was hidden, and there is a page right
        // after this call.
        shell.open_friend_chat("bo");
        QVERIFY(!shell.pending_chat);  // handed to the new page
        QCOMPARE(*shell.page()->pending_open(), std::string("bo"));
        QVERIFY(!shell.page()->chatting_with());
        fill(shell);
        shell.render();
        QCOMPARE(*shell.page()->chatting_with(), std::string("bo"));
        QVERIFY(!shell.page()->pending_open());
        QCOMPARE(shell.page()->shown_detail(), Detail::FriendChat);
        QTRY_COMPARE(shell.count("GET", "/chats/room bo"), std::size_t{1});
        // Later drawings open nothing again.
        shell.page()->open_group("g 1");
        // The pending id was used up when the chat opened. If it were kept, this drawing would
        // bring Bo's chat back over the group.
        shell.render();
        QVERIFY(!shell.page()->chatting_with());
    }

    // The shell holds a single pending chat, so a later request replaces an earlier one before a
    // page exists. With a page open, the request switches its chat straight away.
    void the_second_pending_chat_wins_and_an_open_page_switches() {
        Shell shell;
        fill(shell);
        answer_rooms(shell);
        shell.shown = false;
        shell.render();
        shell.pending_chat = "ann";  // an earlier Shell::open_friend_chat
        shell.shown = false;
        shell.open_friend_chat("bo");
        QCOMPARE(*shell.page()->chatting_with(), std::string("bo"));
        shell.open_friend_chat("ann");
        QCOMPARE(*shell.page()->chatting_with(), std::string("ann"));
    }

    // Goes through the same call as a friend's chat: the id is looked for among the groups as
    // well, and waits in the same way until the group is known.
    void a_pending_group_opens_its_chat() {
        Shell shell;
        answer_rooms(shell);
        shell.open_friend_chat("g 1");
        QVERIFY(!shell.page()->group_open());
        fill(shell);
        shell.render();
        QCOMPARE(*shell.page()->group_open(), std::string("g 1"));
        QCOMPARE(shell.page()->shown_detail(), Detail::GroupChat);
    }

    void chat_with_finds_friends_first_then_former_friends_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("closed");
        QTest::newRow("friend") << "ann" << true << false;
        QTest::newRow("former friend") << "cy" << true << true;
        QTest::newRow("deleted former friend") << "deleted:deleted room" << true << true;
        QTest::newRow("friend without a chat") << "dee" << false << false;
        QTest::newRow("friend and former friend") << "bo" << true << false;
        QTest::newRow("nobody") << "zed" << false << false;
    }
    // The friends are searched first, and a match there ends the search. Bo is in both lists and
    // gets his open chat from "room bo". Dee is a friend without a room, so nothing opens although
    // a former entry has "room dee" for her.
    void chat_with_finds_friends_first_then_former_friends() {
        QFETCH(QString, id);
        QFETCH(bool, opens);
        QFETCH(bool, closed);
        Shell shell;
        fill(shell);
        answer_rooms(shell);
        shell.circle.friends.push_back(server_friend("dee", "Dee", ""));
        shell.circle.former.push_back(former("", "Gone", "deleted room"));
        shell.circle.former.push_back(former("bo", "Bo", "room bo old"));
        shell.circle.former.push_back(former("dee", "Dee", "room dee"));
        shell.render();
        auto* page = shell.page();
        // A group chat is open first, so that the test can tell a chat that replaced it from a
        // request that changed nothing.
        page->open_group("g 1");
        shell.settle();
        page->chat_with(id.toStdString());
        QCOMPARE(page->chatting_with().has_value(), opens);
        // Opening nothing leaves the group chat open.
        QCOMPARE(page->group_open().has_value(), !opens);
        if (!opens) return;
        QCOMPARE(page->friend_chat()->closed(), closed);
        // Opening a former friend's chat also unfolds that section, so the chat's row can be seen
        // in the list.
        QCOMPARE(page->show_former(), closed);
        QCOMPARE(page->shown_detail(), Detail::FriendChat);
    }

    // Clicking the open friend again must not throw away the loaded messages: the same object
    // stays, with no redraw and no second request.
    void reopening_the_open_chat_keeps_it() {
        Shell shell;
        fill(shell);
        answer_rooms(shell);
        shell.render();
        auto* page = shell.page();
        page->chat_with("ann");
        QPointer<morvane::chat_panes::FriendChat> chat = page->friend_chat();
        shell.settle();
        // The spy starts after settle(), so the redraw from the first opening is not counted.
        QSignalSpy redraws(page, &Friends::changed);
        page->chat_with("ann");
        shell.settle();
        QCOMPARE(page->friend_chat(), chat.data());
        QCOMPARE(redraws.count(), 0);
        QTRY_COMPARE(shell.count("GET", "/chats/room ann"), std::size_t{1});
    }

    // Opening a friend's chat empties the group slot and the other way round, and the chat that
    // lost its place is destroyed, not just hidden.
    void the_two_chat_slots_exclude_each_other() {
        Shell shell;
        fill(shell);
        answer_rooms(shell);
        shell.render();
        auto* page = shell.page();
        page->chat_with("ann");
        QPointer<morvane::chat_panes::FriendChat> friend_chat = page->friend_chat();
        page->open_group("g 1");
        QVERIFY(!page->chatting_with());
        QVERIFY(page->group_chat());
        QTRY_VERIFY(friend_chat.isNull());
        QPointer<morvane::chat_panes::GroupChat> group_chat = page->group_chat();
        page->chat_with("bo");
        QVERIFY(!page->group_open());
        QTRY_VERIFY(group_chat.isNull());
        QCOMPARE(*page->chatting_with(), std::string("bo"));
        page->open_group("nope");  // unknown: nothing changes
        QCOMPARE(*page->chatting_with(), std::string("bo"));
    }

    // The shell connects to the page and not to the chats, so a chat's wish to start a game has to
    // pass through the page that opened it.
    void the_open_chats_events_reach_the_shell() {
        Shell shell;
        fill(shell);
        answer_rooms(shell);
        shell.render();
        auto* page = shell.page();
        page->chat_with("ann");
        page->friend_chat()->startClicked();
        QTRY_COMPARE(shell.calls, QStringList{"start_with ann"});
        shell.calls.clear();
        page->open_group("g 1");
        page->group_chat()->startClicked();
        QTRY_COMPARE(shell.calls, QStringList{"start_with_group g 1"});
        shell.calls.clear();
        // Leaving closes the chat, then asks for the circle.
        QPointer<morvane::chat_panes::GroupChat> chat = page->group_chat();
        // The chat is used again right after it has said it was left, so closing it must not
        // delete it on the spot.
        emit chat->left();
        emit chat->groupChanged();
        QTRY_COMPARE(shell.calls, QStringList{"load_circle"});
        QVERIFY(!page->group_open());
        QTRY_VERIFY(chat.isNull());
        QCOMPARE(page->shown_detail(), Detail::Empty);
    }

    // ---- the lists change

    void the_open_friend_chat_follows_the_lists() {
        Shell shell;
        fill(shell);
        answer_rooms(shell);
        shell.render();
        auto* page = shell.page();
        page->chat_with("bo");
        QTRY_COMPARE(shell.count("GET", "/chats/room bo"), std::size_t{1});
        // Unfriended, and among the former friends: stays, closed, fetched again once.
        shell.circle.friends.pop_back();
        shell.circle.former.push_back(former("bo", "Bo", "room bo"));
        shell.render();
        QVERIFY(page->friend_chat()->closed());
        QTRY_COMPARE(shell.count("GET", "/chats/room bo"), std::size_t{2});
        // A drawing with the same lists is no change, so the count must stay at two.
        shell.render();
        shell.settle();
        QCOMPARE(shell.count("GET", "/chats/room bo"), std::size_t{2});
        // Friends again: open again, fetched again.
        shell.circle.friends.push_back(server_friend("bo", "Bo", "room bo"));
        shell.render();
        QVERIFY(!page->friend_chat()->closed());
        QTRY_COMPARE(shell.count("GET", "/chats/room bo"), std::size_t{3});
        // Gone from both lists: closed without a word.
        shell.circle.friends.pop_back();
        // With Bo in neither list the chat has no one to belong to, so the slot is emptied and the
        // pane goes back to Empty.
        shell.circle.former.pop_back();
        shell.render();
        QVERIFY(!page->chatting_with());
        QCOMPARE(page->shown_detail(), Detail::Empty);
    }

    // The account has no player id, so the chat is known by its row id, "deleted:" followed by the
    // room.
    void a_deleted_former_friends_chat_stays_open() {
        Shell shell;
        answer_rooms(shell);
        shell.circle.former = {former("", "", "deleted room")};
        shell.render();
        auto* page = shell.page();
        page->formerClicked("deleted:deleted room");
        QCOMPARE(*page->chatting_with(), std::string("deleted:deleted room"));
        // A drawing looks the open chat up in the lists again. Looking for an empty player id
        // instead of the row id would lose it here.
        shell.render();
        QVERIFY(page->chatting_with());
        QCOMPARE(page->friend_chat()->friend_name(), QString("Deleted Player"));
    }

    // A changed group is passed on to the chat that is already open, so a new name does not cost
    // the loaded messages. A group that is gone closes its chat.
    void the_open_group_chat_follows_the_groups() {
        Shell shell;
        fill(shell);
        answer_rooms(shell);
        shell.render();
        auto* page = shell.page();
        page->open_group("g 1");
        QPointer<morvane::chat_panes::GroupChat> chat = page->group_chat();
        shell.circle.groups[0].name = "Renamed";
        shell.render();
        QCOMPARE(page->group_chat(), chat.data());
        QCOMPARE(chat->group().name, std::string("Renamed"));
        shell.circle.groups.clear();
        shell.render();
        QVERIFY(!page->group_open());
        QTRY_VERIFY(chat.isNull());
    }

    // The groups do not say who is online, so the marks come from the friends list and have to
    // follow it when just that list changes.
    void the_group_chat_marks_online_friends_only() {
        Shell shell;
        fill(shell);
        answer_rooms(shell);
        shell.render();
        auto* page = shell.page();
        page->open_group("g 1");
        shell.settle();
        // Gathers the faces into a map by player id, so the comparison does not depend on their
        // order. The expected maps have no entry for "me", though "me" is in the group.
        auto faces = [&] {
            QMap<QString, bool> out;
            auto* model = page->group_chat()->faces();
            for (int i = 0; i < model->rowCount(); ++i) {
                const auto row = model->data(model->index(i), morvane_kit::ui::KeyedListModel::RowRole).toMap();
                out[row["id"].toString()] = row["online"].toBool();
            }
            return out;
        };
        QTRY_COMPARE(faces(), (QMap<QString, bool>{{"ann", true}, {"bo", false}}));
        shell.circle.friends[0].online = false;
        shell.render();
        QTRY_COMPARE(faces(), (QMap<QString, bool>{{"ann", false}, {"bo", false}}));
    }

    // ---- staged targets

    void a_staged_blocked_list_waits_for_blocked_players() {
        Shell shell;
        fill(shell);
        shell.pending_step = FriendsAt{FriendsAt::Shown{}};
        shell.render();
        auto* page = shell.page();
        QVERIFY(!page->show_blocked());
        QVERIFY(page->staged());
        shell.circle.blocked = {blocked("zed", "Zed")};
        shell.render();
        QVERIFY(page->show_blocked());
        QVERIFY(!page->staged());
        // Folding the section by hand and drawing again shows that the step was used up and does
        // not unfold it a second time.
        page->toggleBlocked();
        shell.render();
        QVERIFY(!page->show_blocked());  // once
    }

    // The step names Bo before the shell has any friends. It has to wait, as the question needs
    // his name for its title.
    void a_staged_block_asks_once_the_friend_is_there() {
        Shell shell;
        shell.pending_step = FriendsAt{FriendsAt::Entry{"bo"}};
        shell.render();
        auto* page = shell.page();
        QVERIFY(!page->questions()->current());
        fill(shell);
        shell.render();
        QVERIFY(page->questions()->current());
        QCOMPARE(page->questions()->current()->title(), QString("Block Bo?"));
        QVERIFY(!page->staged());
        QVERIFY(shell.calls.isEmpty());  // nothing blocks without the answer
        // The answer is what sends the block to the shell. Until then the step has just put the
        // question up.
        page->questions()->current()->ok();
        QTRY_COMPARE(shell.calls, QStringList{"block_player bo"});
    }

    // ---- former friends and blocked players

    void the_sections_fold_and_unblock_asks_first() {
        Shell shell;
        fill(shell);
        shell.circle.blocked = {blocked("zed", "Zed")};
        shell.render();
        auto* page = shell.page();
        shell.settle();
        QCOMPARE(page->former_heading(), QString("Former Friends (1)"));
        QCOMPARE(page->blocked_heading(), QString("Blocked (1)"));
        QCOMPARE(page->former_rows()->rowCount(), 0);
        QCOMPARE(page->blocked_rows()->rowCount(), 0);
        page->toggleFormer();
        page->toggleBlocked();
        QTRY_COMPARE(page->former_rows()->rowCount(), 1);
        QCOMPARE(page->blocked_rows()->rowCount(), 1);
        page->unblockClicked("zed");
        QVERIFY(page->questions()->current());
        QCOMPARE(page->questions()->current()->title(), QString("Unblock Zed?"));
        // Cancelling must leave the shell alone, and the question must be there again at the next
        // click.
        page->questions()->current()->cancel();
        shell.settle();
        QVERIFY(shell.calls.isEmpty());
        page->unblockClicked("zed");
        page->questions()->current()->ok();
        QTRY_COMPARE(shell.calls, QStringList{"unblock_player zed"});
        QCOMPARE(page->blocked_rows()->rowCount(), 1);  // until the shell's data changes
    }

    // The cards know nothing of the shell: a click on the body opens a chat in the page, while the
    // menu's choices travel on through the page to the shell.
    void the_friend_rows_route_to_the_shell() {
        Shell shell;
        fill(shell);
        answer_rooms(shell);
        shell.render();
        auto* page = shell.page();
        shell.settle();
        auto* cards = page->cards();
        QCOMPARE(cards->entries().size(), std::size_t{2});
        cards->bodyClicked("ann");
        QTRY_COMPARE(page->chatting_with().value_or(""), std::string("ann"));
        cards->choose("bo", morvane::friends::MenuChoice::Profile);
        QTRY_COMPARE(shell.calls, QStringList{"show_profile bo"});
        shell.calls.clear();
        cards->choose("bo", morvane::friends::MenuChoice::Remove);
        // Remove is confirmed in the card itself, so the confirmation is given here by hand.
        cards->removeConfirmed("bo");
        QTRY_COMPARE(shell.calls, QStringList{"remove_friend bo"});
        shell.calls.clear();
        // Block puts a question on the cards' own layer. The loop runs before the check, so a call
        // sent without an answer would be seen.
        cards->choose("bo", morvane::friends::MenuChoice::Block);
        shell.settle();
        QVERIFY(shell.calls.isEmpty());
        cards->block_layer()->current()->ok();
        QTRY_COMPARE(shell.calls, QStringList{"block_player bo"});
    }

    // ---- the add-friend panel

    void the_panel_searches_asks_and_answers_through_the_page() {
        Shell shell;
        fill(shell);
        answer_rooms(shell);
        shell.known = {{"chess", "Chess"}};
        shell.server.answer("GET", "/players/search",
                            json_reply(R"([{"id":"ann","name":"Ann"},{"id":"p2","name":"Pat","plays":["chess"]}])"));
        shell.server.answer("POST", "/friend-requests", json_reply(asked_pat));
        // The 150 ms delay leaves time to see the button disabled while the request runs.
        shell.server.answer("POST", "/friend-requests/r9/withdraw", slow(json_reply("{}"), 150));
        shell.render();
        auto* panel = shell.page()->add_friend();
        QVERIFY(panel);
        panel->edited("Pa");
        shell.clock.advance(300ms);
        QTRY_COMPARE(panel_rows(*panel),
                     (QStringList{"ann: open, Friend", "p2: add-friend-add-p2, Plays Chess"}));
        // Compared in its encoded form, so the text "Pa" has to be the whole query, with nothing
        // added to it.
        QCOMPARE(shell.sent("GET", "/players/search")[0].url.query(QUrl::FullyEncoded), QString("q=Pa"));

        // Asking: the request goes out, the circle holds it, the row follows the circle.
        panel->buttonClicked("p2", "add");
        QTRY_COMPARE(shell.calls, QStringList{"asked r9"});
        const auto posts = shell.sent("POST", "/friend-requests");
        QCOMPARE(posts.size(), std::size_t{1});
        QCOMPARE(posts[0].body, QByteArray(R"({"player_id":"p2"})"));
        // The shell puts the new request into its circle at once, and that is what turns Add into
        // Withdraw, with no new load of the lists.
        QCOMPARE(shell.circle.requests.sent.size(), std::size_t{1});
        QCOMPARE(shell.circle.requests.sent[0].id, std::string("r9"));
        QTRY_COMPARE(panel_rows(*panel).value(1), QString("p2: add-friend-withdraw-p2, Request sent · Plays Chess"));

        // Withdrawing is the page's answer: one request, its button held while it runs.
        panel->buttonClicked("p2", "withdraw");
        // The second click comes while the first request is running and must be dropped, as the
        // count of one below shows.
        panel->buttonClicked("p2", "withdraw");
        QTRY_COMPARE(panel_rows(*panel).value(1),
                     QString("p2: add-friend-withdraw-p2 (disabled), Request sent · Plays Chess"));
        QTRY_COMPARE(shell.calls, (QStringList{"asked r9", "load_circle"}));
        QCOMPARE(shell.count("POST", "/friend-requests/r9/withdraw"), std::size_t{1});
        // The circle still holds r9, so the row offers Withdraw again, and its button must not
        // stay disabled once the answer is in.
        QTRY_COMPARE(panel_rows(*panel).value(1), QString("p2: add-friend-withdraw-p2, Request sent · Plays Chess"));

        // A friend's row opens the chat.
        panel->rowClicked("ann");
        QCOMPARE(shell.page()->chatting_with(), std::optional<std::string>("ann"));
    }

    void the_panels_open_gives_a_chat_or_a_profile_data() {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("chat");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("a friend") << "bo" << "bo" << QStringList{};
        QTest::newRow("a former friend") << "cy" << "" << QStringList{"show_profile cy"};
        QTest::newRow("a stranger") << "p3" << "" << QStringList{"show_profile p3"};
    }
    // The panel asks to open a player and the page decides: a friend gets the chat, anyone else
    // the profile. A former friend is shown as a profile too, although there is a chat with him.
    void the_panels_open_gives_a_chat_or_a_profile() {
        QFETCH(QString, player);
        QFETCH(QString, chat);
        QFETCH(QStringList, calls);
        Shell shell;
        fill(shell);
        answer_rooms(shell);
        shell.render();
        // The chat is open as soon as the signal returns, while the profile is a call to the shell
        // and comes through the event loop.
        emit shell.page()->add_friend()->open({player.toStdString()});
        QCOMPARE(QString::fromStdString(shell.page()->chatting_with().value_or("")), chat);
        if (chat.isEmpty()) QCOMPARE(shell.page()->shown_detail(), Detail::Empty);
        shell.settle(10);
        QCOMPARE(shell.calls, calls);
    }

    void the_panels_failures_and_seats_reach_the_shell_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("call");
        QTest::newRow("played-with load") << "shared" << "failed Broken";
        QTest::newRow("search") << "search" << "failed Broken";
        QTest::newRow("friend request") << "ask" << "failed Broken";
        QTest::newRow("take a seat") << "take" << "take_open w7";
    }
    // Each row causes one event in the panel and expects it at the shell once. A request that
    // failed must also leave no trace in the circle.
    void the_panels_failures_and_seats_reach_the_shell() {
        QFETCH(QString, what);
        QFETCH(QString, call);
        Shell shell;
        // The played-with load fails in its own row only. The others need Di's row to click on,
        // and her open game w7 for the seat.
        shell.server.answer("GET", "/players/shared",
                            what == "shared" ? broken() : json_reply(R"([{"id":"p4","name":"Di","open_games":["w7"]}])"));
        shell.server.answer("GET", "/players/search", broken());
        shell.server.answer("POST", "/friend-requests", broken());
        shell.render();
        auto* panel = shell.page()->add_friend();
        // The clicks below need the row to be there, so they wait for the load.
        if (what != "shared") QTRY_COMPARE(panel_rows(*panel), QStringList{"p4: add-friend-add-p4"});
        if (what == "search") {
            panel->edited("Dii");
            // The typed text is searched once the shell's clock has moved on, so the failure would
            // not come without this.
            shell.clock.advance(300ms);
        }
        if (what == "ask") panel->buttonClicked("p4", "add");
        if (what == "take") panel->takeClicked("p4");
        QTRY_COMPARE(shell.calls, QStringList{call});
        shell.settle(10);
        QCOMPARE(shell.calls, QStringList{call});
        QVERIFY(shell.circle.requests.sent.empty());
    }

    // Drops the page while a friend request is on its way. The answer comes to nobody: no call
    // reaches the shell, and its circle does not get r9.
    void the_panel_goes_with_the_page() {
        Shell shell;
        shell.server.answer("GET", "/players/shared", json_reply(R"([{"id":"p2","name":"Pat"}])"));
        shell.server.answer("POST", "/friend-requests", slow(json_reply(asked_pat), 200));
        shell.render();
        QPointer<morvane::add_friend::AddFriend> panel = shell.page()->add_friend();
        QTRY_COMPARE(panel_rows(*panel), QStringList{"p2: add-friend-add-p2"});
        panel->buttonClicked("p2", "add");
        // The new page makes three requests, for the invitations, the links and the players played
        // with, and the friend request is the fourth. Dropping the page before it has reached the
        // server would test nothing.
        QVERIFY(shell.server.wait_for_requests(4));
        shell.shown = false;
        shell.render();
        QCOMPARE(shell.slot->subscriptions(), std::size_t{0});
        QTRY_VERIFY(panel.isNull());
        // Longer than the 200 ms the answer is held back, so it has come by the time the shell is
        // checked.
        QTest::qWait(400);
        QVERIFY(shell.calls.isEmpty());
        QVERIFY(shell.circle.requests.sent.empty());
        // The next visit has a fresh panel with an empty input.
        shell.shown = true;
        shell.render();
        QCOMPARE(shell.page()->add_friend()->text(), QString());
    }

    // A staged text needs no list to wait for, so it goes into the panel at the first drawing and
    // the step is done. The page counts as settled when the search has its answer too.
    void a_staged_text_is_searched_in_the_panel() {
        Shell shell;
        shell.server.answer("GET", "/players/search", slow(json_reply(R"([{"id":"p2","name":"Pat"}])"), 100));
        shell.pending_step = FriendsAt{FriendsAt::Embedded{"Pat"}};
        shell.render();
        auto* panel = shell.page()->add_friend();
        QSignalSpy set(panel, &morvane::add_friend::AddFriend::textSet);
        QCOMPARE(panel->text(), QString("Pat"));
        QVERIFY(!shell.page()->staged());
        QVERIFY(panel->pending());
        // With both loads finished, the search is all that can keep the page from being settled.
        QTRY_VERIFY(shell.page()->invites_loaded() && panel->shared_loaded());
        QVERIFY(!shell.page()->settled());  // the search still runs
        shell.clock.advance(300ms);
        QTRY_VERIFY(shell.page()->settled());
        QCOMPARE(panel_rows(*panel), QStringList{"p2: add-friend-add-p2"});
        QCOMPARE(shell.count("GET", "/players/search"), std::size_t{1});
    }

    // ---- the live channel and the window

    void live_hints_reach_only_the_open_pane_data() {
        QTest::addColumn<QString>("room");
        QTest::addColumn<int>("sequence");
        QTest::addColumn<int>("fetches");
        QTest::newRow("newer message") << "room ann" << 4 << 1;
        QTest::newRow("the newest held") << "room ann" << 3 << 0;
        QTest::newRow("an older one") << "room ann" << 1 << 0;
        QTest::newRow("another chat") << "room bo" << 9 << 0;
    }
    // A chat hint names a room and the number of its newest message. The pane holds messages 1 to
    // 3, so number 4 makes it fetch again and 3 or 1 do not. Opening the chat was the first fetch,
    // which makes 1 + 1 = 2 in the first row and 1 in the others.
    void live_hints_reach_only_the_open_pane() {
        QFETCH(QString, room);
        QFETCH(int, sequence);
        QFETCH(int, fetches);
        Shell shell;
        fill(shell);
        answer_rooms(shell);
        shell.render();
        shell.page()->chat_with("ann");
        // The hint is compared with the newest message held, so the messages must have come first.
        QTRY_COMPARE(shell.page()->friend_chat()->chat_room().chat().messages.size(), std::size_t{3});
        shell.slot->hear(hint(live::Hint::Chat{room.toStdString(), std::uint64_t(sequence)}));
        shell.settle(20);
        // Gives a request that should not have been sent the real time to reach the server and be
        // counted.
        QTest::qWait(50);
        QCOMPARE(shell.count("GET", "/chats/room ann"), std::size_t(1 + fetches));
        QCOMPARE(shell.count("GET", "/chats/room bo"), std::size_t{0});
    }

    void typing_and_reaction_hints_reach_the_chat_they_name() {
        Shell shell;
        fill(shell);
        answer_rooms(shell);
        shell.render();
        auto* page = shell.page();
        page->chat_with("ann");
        QTRY_COMPARE(page->friend_chat()->chat_room().chat().messages.size(), std::size_t{3});
        // Of the three typing hints just the last may show: the first names another room, the
        // second is the player's own typing come back.
        shell.slot->hear(hint(live::Hint::Typing{"", "room bo", "bo"}));
        QVERIFY(!page->friend_chat()->chat_room().chat().writing);
        shell.slot->hear(hint(live::Hint::Typing{"", "room ann", "me"}));
        QVERIFY(!page->friend_chat()->chat_room().chat().writing);
        shell.slot->hear(hint(live::Hint::Typing{"", "room ann", "ann"}));
        QVERIFY(page->friend_chat()->chat_room().chat().writing);
        // A reaction hint loads the page that ends with the hinted message.
        shell.slot->hear(hint(live::Hint::Reaction{"", "room ann", 2}));
        QTRY_COMPARE(shell.count("GET", "/chats/room ann"), std::size_t{2});
        // "before" leaves out the number it is given, so asking for 3 gets a page that ends with
        // message 2.
        QCOMPARE(shell.sent("GET", "/chats/room ann").back().query.queryItemValue("before"), QString("3"));
        shell.slot->hear(hint(live::Hint::Reaction{"", "room g", 2}));
        shell.settle();
        QCOMPARE(shell.count("GET", "/chats/room g"), std::size_t{0});
    }

    // After a reconnection the open chat cannot know what it missed, so it loads its room again.
    // The friends hint is for the page's own invitations and links.
    void reconnection_refetches_and_friends_hint_reloads_the_lists() {
        Shell shell;
        fill(shell);
        answer_rooms(shell);
        shell.render();
        auto* page = shell.page();
        page->open_group("g 1");
        QTRY_COMPARE(shell.count("GET", "/chats/room g"), std::size_t{1});
        // Waits for the first loads, so that the counts of two below come from the events alone.
        QTRY_COMPARE(shell.count("GET", "/beta-invites"), std::size_t{1});
        shell.slot->hear({live::LiveEvent::Connected{}});
        QTRY_COMPARE(shell.count("GET", "/chats/room g"), std::size_t{2});
        shell.slot->hear(hint(live::Hint::Friends{}));
        QTRY_COMPARE(shell.count("GET", "/beta-invites"), std::size_t{2});
        QTRY_COMPARE(shell.count("GET", "/invite-links"), std::size_t{2});
        // "groups" is the shell's alone.
        shell.slot->hear(hint(live::Hint::Groups{}));
        shell.settle();
        QCOMPARE(shell.count("GET", "/beta-invites"), std::size_t{2});
        // Without a page nothing is kept for a later one.
        shell.shown = false;
        shell.render();
        // Nobody listens now, so the count must stay at two. A hint saved for later would add a
        // load when the next page is made.
        shell.slot->hear(hint(live::Hint::Friends{}));
        shell.settle();
        QCOMPARE(shell.count("GET", "/beta-invites"), std::size_t{2});
    }

    // Invitations or links that did not load say why where the waiting list would be,
    // and still reach the shell; Try again asks again and the failure goes once they come.
    void failed_invitations_say_why_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kind");
        for (const auto& kind : failed_answers::kinds())
            QTest::newRow(qPrintable("invitations, " + kind)) << "/beta-invites" << kind;
        QTest::newRow("links, refused") << "/invite-links" << "refused";
    }
    // Runs through each kind of failure for the invitations and one for the links, as either load
    // fills the same message.
    void failed_invitations_say_why() {
        QFETCH(QString, path);
        QFETCH(QString, kind);
        Shell shell;
        const QByteArray garbled = R"([{"id":"@@","email":"a@b.c","state":"waiting"}])";
        shell.server.answer("GET", path, failed_answers::answer(kind, R"({"id":7})", garbled));
        shell.render();
        auto* page = shell.page();
        QTRY_COMPARE(page->invites_failure(), failed_answers::shown(kind));
        // One failed load is reported to the shell once, in the same words the page shows.
        QCOMPARE(shell.calls.count("failed " + failed_answers::shown(kind)), 1);

        // The good answer has to be in place before the retry asks for it. The message goes when
        // that answer arrives, hence the wait after the request is counted.
        shell.server.answer("GET", path, json_reply("[]"));
        page->retryInvites();
        QTRY_COMPARE(shell.count("GET", path), std::size_t{2});
        QTRY_COMPARE(page->invites_failure(), QString());
    }

    // The lists the shell could not load: the failure stands where "No Friends yet"
    // would, and the friends the page had stay beside it.
    void a_failed_circle_keeps_the_friends_and_says_why() {
        Shell shell;
        shell.circle.failure = "The server sent an answer the app cannot read";
        shell.render();
        auto* page = shell.page();
        QCOMPARE(page->circle_failure(), QString("The server sent an answer the app cannot read"));
        // An empty list after a failure does not mean that there are no friends, so neither the
        // page nor the new-group form may say so.
        QVERIFY(!page->no_friends());
        QVERIFY(!page->group_form()["noFriends"].toBool());
        QCOMPARE(page->friends_heading(), QString("Friends"));  // no count of what did not come
        page->retryCircle();
        QTRY_VERIFY(shell.calls.contains("load_circle"));

        shell.circle.failure.reset();
        shell.render();
        QCOMPARE(page->circle_failure(), QString());
        // With the failure gone the empty list is a real answer, so the text and the count of zero
        // come back.
        QVERIFY(page->no_friends());
        QCOMPARE(page->friends_heading(), QString("Friends (0)"));

        fill(shell);
        shell.circle.failure = "This game cannot be read right now";
        shell.render();
        QCOMPARE(page->friends().size(), 2u);
        QCOMPARE(page->circle_failure(), QString("This game cannot be read right now"));
        // Here the count is of friends the page does have, so it stays in the heading next to the
        // failure.
        QCOMPARE(page->friends_heading(), QString("Friends (2)"));
    }

    // Messages count as read when the window is in front. The slot remembers that state from
    // before the page was made, passes it on, and marks the open chat when the window comes back.
    void window_activation_marks_the_open_chats_read() {
        Shell shell;
        fill(shell);
        // Two unread messages, since there must be something to mark.
        answer_rooms(shell, 2);
        // Told to the slot before the first drawing, so the new page starts with the window away
        // and opening the chat marks nothing.
        shell.slot->window_activation(false);
        shell.render();
        auto* page = shell.page();
        page->chat_with("ann");
        QTRY_COMPARE(page->friend_chat()->chat_room().chat().unread, 2u);
        page->read_open_chats();  // the window is away: nothing is marked
        shell.settle();
        QCOMPARE(shell.count("POST", "/chats/room ann/read"), std::size_t{0});
        shell.slot->window_activation(true);
        QTRY_COMPARE(shell.count("POST", "/chats/room ann/read"), std::size_t{1});
        QTRY_COMPARE(shell.calls, QStringList{"load_circle"});  // the read mark's ReadUp
        // A chat left behind hears nothing more.
        shell.shown = false;
        shell.render();
        // The slot still hears the window, but has no page to pass it to, so the count of read
        // marks stays at one.
        shell.slot->window_activation(true);
        shell.settle();
        QCOMPARE(shell.count("POST", "/chats/room ann/read"), std::size_t{1});
    }

    // One load will succeed and one will fail, both after the page has gone. Either of them could
    // reach a page that is no longer there, and the failure would be a call to the shell if it
    // were still heard.
    void late_answers_after_the_page_went_change_nothing() {
        Shell shell;
        fill(shell);
        // This local hides the slow() helper for the rest of the test, so the delays are set by
        // hand.
        auto slow = json_reply(R"([{"id":"i1","email":"a@b.c","state":"waiting"}])");
        slow.delay_ms = 150;
        shell.server.answer("GET", "/beta-invites", slow);
        // The lambda is called where it stands, so the server gets a finished reply and not a
        // function.
        shell.server.answer("GET", "/invite-links", [] {
            auto r = morvane_testing::Reply{500, {{"content-type", "application/json"}},
                                            R"({"success":false,"error":{"code":"boom","message":"Boom"}})"};
            r.delay_ms = 150;
            return r;
        }());
        shell.render();
        // Both requests must have reached the server before the page is dropped, or there would be
        // no late answers to test.
        QVERIFY(shell.server.wait_for_requests(2));
        shell.shown = false;
        shell.render();
        // Well past the 150 ms both answers are held back, so they have come before the check.
        QTest::qWait(400);
        QVERIFY(shell.calls.isEmpty());
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so moc's output for it has to be included
// after it.
QTEST_MAIN(FriendsPageTest)
#include "tst_friends_page.moc"
