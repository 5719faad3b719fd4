// The chat controller against the loopback server: pages, read marks, typing, sending
// and reactions as a pane drives them.

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <optional>
#include <string>

#include "morvane-api/client/live/hint.h"
#include "morvane/tests/chat_pane.h"
#include "morvane/texts/app_texts.h"

using namespace chat_pane;
using morvane::chat::ChatRoom;
namespace live = morvane_api::live;

// Lets a test column hold std::optional<bool>, which mark_read_data needs for its three cases of
// true, false and never told. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

const QString ROOM = "/chats/room 1";  // the id goes out encoded, the server decodes it

// Gives 0 for an empty thread, so tests can wait for a sequence before the first page has come.
std::uint64_t top(const ChatRoom& room) {
    const auto& m = room.chat().messages;
    return m.empty() ? 0 : m.back().sequence;
}
std::uint64_t first(const ChatRoom& room) {
    const auto& m = room.chat().messages;
    return m.empty() ? 0 : m.front().sequence;
}

// Loads messages first..last with `unread` into the pane and waits for them.
void load(Pane& pane, std::uint64_t from, std::uint64_t to, std::uint32_t unread = 0) {
    pane.server.answer_once("GET", ROOM, json_reply(page_json(from, to, unread)));
    QSignalSpy changed(pane.chat.get(), &ChatRoom::changed);
    pane.chat->fetch();
    // Both conditions are needed: when the same range is loaded again top is right from the start,
    // and changed may come from something other than the page. A time-out here leaves load only;
    // the calling test goes on, already marked as failed.
    QTRY_VERIFY(!changed.isEmpty() && top(*pane.chat) == to);
}

// The path is compared without its query, so an older page asked for with "before" counts as a GET
// of the room too.
int count(const Pane& pane, const QByteArray& method, const QString& path) {
    int n = 0;
    for (const auto& r : pane.server.requests()) n += r.method == method && r.path == path;
    return n;
}

}  // namespace

// Each test builds its own Pane, and one that needs a certain answer sets it before calling the
// controller. Answers come in through the event loop, so results are awaited with QTRY_ macros.
// Request counts include those of earlier steps in the same test, so a step added in between can
// change them.
class ChatRoomTest : public QObject {
    Q_OBJECT

private slots:
    // ---- pages

    void only_the_last_fetch_is_applied() {
        // Two fetches overlap and their answers come back in the wrong order: 1-2 for the second
        // at once, 1-9 for the first 300 ms later. Had the late page been taken, the last sequence
        // would be 9.
        Pane pane;
        int asked = 0;
        pane.server.answer_with("GET", ROOM, [&](const morvane_testing::Request&) {
            auto reply = json_reply(++asked == 1 ? page_json(1, 9) : page_json(1, 2));
            if (asked == 1) reply.delay_ms = 300;
            return reply;
        });
        QSignalSpy bottom(pane.chat.get(), &ChatRoom::toBottom);
        pane.chat->fetch();
        pane.chat->fetch();
        QVERIFY(pane.server.wait_for_requests(2));
        QTRY_COMPARE(top(*pane.chat), std::uint64_t{2});
        QTest::qWait(500);  // the first answer has come and gone by now
        QCOMPARE(top(*pane.chat), std::uint64_t{2});
        QCOMPARE(bottom.count(), 1);
        // A page with nothing newer does not scroll.
        load(pane, 1, 2);
        QCOMPARE(bottom.count(), 1);
    }

    void a_failed_page_shows_its_error_and_keeps_the_messages() {
        Pane pane;
        load(pane, 40, 59);
        pane.server.answer_once("GET", ROOM, {500, {}, "down"});
        QSignalSpy changed(pane.chat.get(), &ChatRoom::changed);
        pane.chat->fetch();
        QTRY_VERIFY(!pane.chat->error().isEmpty());
        QCOMPARE(pane.chat->chat().messages.size(), std::size_t{20});
        QVERIFY(pane.chat->fetch_failed());  // the thread offers to ask again
        // The next good page clears it.
        load(pane, 40, 60);
        QVERIFY(pane.chat->error().isEmpty());
        QVERIFY(!pane.chat->fetch_failed());
    }

    // A hint brings a sequence, not the message, so a page is fetched only if the hint is for this
    // very room and its sequence is above the last one held. With 5 held, 6 fetches while 5 and 2
    // do not; with nothing held the last counts as 0, so 1 fetches.
    void chat_hint_data() {
        QTest::addColumn<std::uint64_t>("held");  // messages 1..held
        QTest::addColumn<QString>("room");
        QTest::addColumn<std::uint64_t>("sequence");
        QTest::addColumn<bool>("fetches");
        QTest::newRow("newer") << std::uint64_t{5} << "room 1" << std::uint64_t{6} << true;
        QTest::newRow("the one held") << std::uint64_t{5} << "room 1" << std::uint64_t{5} << false;
        QTest::newRow("older") << std::uint64_t{5} << "room 1" << std::uint64_t{2} << false;
        QTest::newRow("another room") << std::uint64_t{5} << "room 2" << std::uint64_t{9} << false;
        // "room" is the start of "room 1", so comparing ids by prefix would wrongly fetch here.
        QTest::newRow("prefix of the room") << std::uint64_t{5} << "room" << std::uint64_t{9} << false;
        QTest::newRow("nothing held") << std::uint64_t{0} << "room 1" << std::uint64_t{1} << true;
    }
    void chat_hint() {
        QFETCH(std::uint64_t, held);
        QFETCH(QString, room);
        QFETCH(std::uint64_t, sequence);
        QFETCH(bool, fetches);
        Pane pane;
        if (held > 0) load(pane, 1, held);
        const int before = count(pane, "GET", ROOM);
        // The page reaches held + 1 whatever the hint says, so a fetch that was not due would show
        // in top as well as in the count.
        pane.server.answer("GET", ROOM, json_reply(page_json(1, held + 1)));
        // As the live channel reads it.
        auto hint = live::read_hint(R"({"type":"chat","chat_id":")" + room.toStdString() + R"(","sequence":)" +
                                    std::to_string(sequence) + "}");
        QVERIFY(hint);
        pane.chat->chat_hint(std::get<live::Hint::Chat>(hint->kind));
        if (fetches) {
            QTRY_COMPARE(top(*pane.chat), held + 1);
        } else {
            // A request that must not come cannot be awaited; 100 ms gives a wrong one time to
            // arrive.
            QTest::qWait(100);
            QCOMPARE(top(*pane.chat), held);
        }
        QCOMPARE(count(pane, "GET", ROOM) - before, fetches ? 1 : 0);
    }

    void older_pages_keep_the_place() {
        Pane pane;
        load(pane, 40, 59);
        // The distance from the bottom is what is kept over the fetch, so it has to be reported
        // before fetchOlder is called.
        pane.chat->scrolled(500, 800);  // 300 from the bottom
        pane.server.answer_once("GET", ROOM, json_reply(page_json(20, 39)));
        QSignalSpy taken(pane.chat.get(), &ChatRoom::olderTaken);
        pane.chat->fetchOlder();
        QVERIFY(pane.chat->fetching_older());
        pane.chat->fetchOlder();  // refused while one loads
        QTRY_COMPARE(taken.count(), 1);
        QCOMPARE(count(pane, "GET", ROOM), 2);
        // The first held sequence is sent as the bound and is not itself in the answer, which ends
        // at 39.
        QCOMPARE(pane.server.last_request().query_value("before"), QString("40"));
        QCOMPARE(first(*pane.chat), std::uint64_t{20});
        QCOMPARE(top(*pane.chat), std::uint64_t{59});
        // Laid out 1600 taller: the same messages stay 300 from the bottom.
        pane.chat->scrolled(0, 2400);
        // 2400 - 300 is 2100. It can only be worked out now, as the new height is not known until
        // the page has been laid out.
        QCOMPARE(pane.chat->keptPlace(), 2100.0);
        // Reading the place uses it up, and -1 says there is none, so a later layout does not move
        // the thread again.
        QCOMPARE(pane.chat->keptPlace(), -1.0);  // once

        // A failure drops the kept place and shows the error.
        pane.server.answer_once("GET", ROOM, {500, {}, "down"});
        pane.chat->fetchOlder();
        QTRY_VERIFY(!pane.chat->error().isEmpty());
        QCOMPARE(pane.chat->keptPlace(), -1.0);
        QCOMPARE(first(*pane.chat), std::uint64_t{20});
    }

    void no_older_page_before_the_first_message() {
        Pane pane;
        pane.chat->fetchOlder();  // nothing held
        load(pane, 1, 3);
        QVERIFY(!pane.chat->older_shown());
        // Nothing comes before sequence 1, so the call sends no request even when it is made all
        // the same.
        pane.chat->fetchOlder();
        QTest::qWait(100);
        // The one request is load's page: its unread count is 0, so no read mark adds another.
        QCOMPARE(pane.server.requests().size(), qsizetype{1});
    }

    // ---- read marks

    void mark_read_data() {
        // A mark goes out when the page brings unread messages and the player is not known to be
        // away; a pane that was never told counts as looking.
        QTest::addColumn<std::optional<bool>>("looking");
        QTest::addColumn<std::uint64_t>("from");
        QTest::addColumn<std::uint64_t>("to");  // 0: no messages
        QTest::addColumn<std::uint32_t>("unread");
        QTest::addColumn<int>("posted");  // the sequence marked, -1 for none
        QTest::newRow("looking") << std::optional<bool>(true) << std::uint64_t{40} << std::uint64_t{59} << 3u << 59;
        QTest::newRow("never told") << std::optional<bool>() << std::uint64_t{40} << std::uint64_t{59} << 3u << 59;
        QTest::newRow("away") << std::optional<bool>(false) << std::uint64_t{40} << std::uint64_t{59} << 3u << -1;
        QTest::newRow("all read") << std::optional<bool>(true) << std::uint64_t{40} << std::uint64_t{59} << 0u << -1;
        // From 1 to 0 makes an empty page. With 2 unread it is still marked, with sequence 0 for
        // want of a last message.
        QTest::newRow("no messages") << std::optional<bool>(true) << std::uint64_t{1} << std::uint64_t{0} << 2u << 0;
    }
    void mark_read() {
        QFETCH(std::optional<bool>, looking);
        QFETCH(std::uint64_t, from);
        QFETCH(std::uint64_t, to);
        QFETCH(std::uint32_t, unread);
        QFETCH(int, posted);
        Pane pane;
        pane.chat->set_looking(looking);
        pane.server.answer("POST", ROOM + "/read", json_reply(R"({"read_position":59,"unread":0})"));
        QSignalSpy up(pane.chat.get(), &ChatRoom::readUp);
        pane.server.answer_once("GET", ROOM, json_reply(page_json(from, to, unread)));
        QSignalSpy changed(pane.chat.get(), &ChatRoom::changed);
        pane.chat->fetch();  // marks after the page
        QTRY_VERIFY(!changed.isEmpty());
        if (posted < 0) {
            QTest::qWait(100);
            QCOMPARE(count(pane, "POST", ROOM + "/read"), 0);
            QCOMPARE(pane.chat->chat().unread, unread);
            return;
        }
        // The count is 0 as soon as the page has been taken; readUp may take longer, so it is
        // awaited on its own.
        QCOMPARE(pane.chat->chat().unread, 0u);
        QTRY_COMPARE(up.count(), 1);
        QCOMPARE(count(pane, "POST", ROOM + "/read"), 1);
        QCOMPARE(QByteArray(pane.server.last_request().body), QByteArray(R"({"sequence":)") +
                                                                  QByteArray::number(posted) + "}");
        pane.chat->mark_read();  // nothing more until a page brings unread messages again
        QTest::qWait(100);
        QCOMPARE(count(pane, "POST", ROOM + "/read"), 1);
    }

    void a_failed_read_mark_still_reports_and_the_count_comes_back() {
        Pane pane;
        pane.server.answer("POST", ROOM + "/read", {500, {}, "down"});
        QSignalSpy up(pane.chat.get(), &ChatRoom::readUp);
        load(pane, 1, 4, 2);
        // readUp tells that the attempt is over, not that it worked, so a listener cannot take it
        // for a success.
        QTRY_COMPARE(up.count(), 1);
        QCOMPARE(pane.chat->chat().unread, 0u);
        QVERIFY(pane.chat->error().isEmpty());  // silent
        // The reload that follows brings the server's count back.
        pane.chat->set_looking(false);
        // The player is away now, so the page's count of 2 stays instead of being marked at once.
        load(pane, 1, 4, 2);
        QCOMPARE(pane.chat->chat().unread, 2u);
        // Becoming active marks it.
        pane.chat->set_looking(true);
        pane.chat->mark_read();
        QTRY_COMPARE(up.count(), 2);
    }

    // ---- typing

    void typing_goes_out_at_most_every_three_seconds() {
        Pane pane;
        auto* model = pane.chat->model();
        model->edited("h", 1);  // 0 s
        pane.clock.advance(std::chrono::seconds(1));
        model->edited("he", 2);  // 1 s: too soon
        pane.clock.advance(std::chrono::seconds(3));
        model->edited("hel", 3);  // 4 s
        // The edits at 0 s and 4 s make two signals; the one at 1 s comes within 3 s of the first.
        QCOMPARE(pane.typing_signals(), 2);
        // 4 s since the last signal would be enough for a new one, so only the blank text can hold
        // this one back.
        pane.clock.advance(std::chrono::seconds(4));
        model->edited("   ", 3);  // blank sends nothing
        QCOMPARE(pane.typing_signals(), 2);
    }

    void heard_typing_shows_for_four_seconds() {
        Pane pane;
        pane.chat->set_names({{"p2", "Ann"}});
        const auto heard = [&](const char* text) {
            auto hint = live::read_hint(text);
            QVERIFY(hint);
            pane.chat->heard_typing(std::get<live::Hint::Typing>(hint->kind));
        };
        heard(R"({"type":"typing","chat_id":"room 1","player_id":"me"})");  // oneself
        heard(R"({"type":"typing","chat_id":"room 2","player_id":"p2"})");  // elsewhere
        QVERIFY(pane.chat->writing_text().isEmpty());
        QVERIFY(!pane.chat->chat().writing);
        heard(R"({"type":"typing","chat_id":"room 1","player_id":"p2"})");
        QCOMPARE(pane.chat->writing_text(), QString("Ann is writing..."));
        QSignalSpy changed(pane.chat.get(), &ChatRoom::changed);
        pane.clock.advance(std::chrono::milliseconds(4999));
        QCOMPARE(pane.chat->writing_text(), QString("Ann is writing..."));
        // Earlier signals are forgotten here, so the one awaited next must follow the last
        // millisecond.
        changed.clear();
        pane.clock.advance(std::chrono::milliseconds(1));  // the 5 s timer redraws
        QTRY_VERIFY(!changed.isEmpty());
        QVERIFY(pane.chat->writing_text().isEmpty());
        // A typist the host does not name is not shown.
        heard(R"({"type":"typing","chat_id":"room 1","player_id":"p9"})");
        // The room is right and p9 is not the player, but the names have no entry for p9, so there
        // is no text.
        QVERIFY(pane.chat->writing_text().isEmpty());
    }

    // ---- sending

    void one_send_at_a_time_and_the_input_clears_only_when_unchanged() {
        Pane pane;
        load(pane, 1, 3);
        int posts = 0;
        pane.server.answer_with("POST", ROOM, [&](const morvane_testing::Request&) {
            ++posts;
            auto r = json_reply(R"({"message":)" + message_json(4, "me", "hello") + "}");
            // The delay keeps a send under way while a second one is tried and, further on, while
            // the text is changed.
            r.delay_ms = 200;
            return r;
        });
        auto* model = pane.chat->model();
        model->edited("  hello  ", 9);
        QSignalSpy set(model, &morvane::chat::ChatModel::inputSet);
        QSignalSpy bottom(pane.chat.get(), &ChatRoom::toBottom);
        pane.chat->send();
        pane.chat->send();  // dropped
        QVERIFY(pane.chat->sending());
        // One GET from load and one POST; the second send adds none.
        QVERIFY(pane.server.wait_for_requests(2));
        QCOMPARE(pane.server.last_request().body, QByteArray(R"({"text":"hello"})"));
        QTRY_COMPARE(top(*pane.chat), std::uint64_t{4});
        QCOMPARE(posts, 1);
        QCOMPARE(bottom.count(), 1);
        // The input held "  hello  " and the message says "hello", yet it is emptied: what counts
        // is that the input has not changed since the send.
        QCOMPARE(model->input_text(), QString());
        QCOMPARE(set.count(), 1);

        // Typed on while it went: the input keeps the new text.
        model->edited("again", 5);
        pane.chat->send();
        // This falls within the 200 ms before the answer, so by then the input no longer matches
        // the text that was sent.
        model->edited("again and more", 14);
        QTRY_COMPARE(bottom.count(), 2);  // sequence 4 again: the thread stays, still scrolls
        QCOMPARE(pane.chat->chat().messages.size(), std::size_t{4});
        QCOMPARE(model->input_text(), QString("again and more"));
    }

    // There are two kinds of refusal: text that is too long shows an error, blank or empty text is
    // dropped without one. Length is counted after trimming and expanding codes.
    void send_refusals_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sent");  // empty: nothing goes
        QTest::addColumn<bool>("too_long");
        QTest::newRow("500") << QString(500, 'a') << QString(500, 'a') << false;
        QTest::newRow("520 with spaces") << QString(10, ' ') + QString(500, 'a') + QString(10, ' ')
                                         << QString(500, 'a') << false;
        QTest::newRow("501") << QString(501, 'a') << QString() << true;
        // 496 letters, a space and the 5 characters of the code are 502 as typed, but 498 once the
        // code is one emoji.
        QTest::newRow("codes shrink it") << QString(496, 'a') + " :joy:" << QString(496, 'a') + " 😂" << false;
        QTest::newRow("blank") << QString("   ") << QString() << false;
        QTest::newRow("empty") << QString() << QString() << false;
    }
    void send_refusals() {
        QFETCH(QString, text);
        QFETCH(QString, sent);
        QFETCH(bool, too_long);
        Pane pane;
        pane.server.answer("POST", ROOM, json_reply(R"({"message":)" + message_json(1, "me") + "}"));
        pane.chat->model()->edited(text, int(text.size()));
        pane.chat->send();
        // Read straight after send without waiting, since a refusal is decided before anything
        // goes to the server.
        QCOMPARE(pane.chat->error(), too_long ? QString("A message can be at most 500 characters") : QString());
        if (sent.isEmpty()) {
            QTest::qWait(100);
            QCOMPARE(pane.server.requests().size(), qsizetype{0});
            return;
        }
        QVERIFY(pane.server.wait_for_requests(1));
        const auto body = pane.server.last_request().body;
        // The body can be put together by hand because none of these texts has a character that
        // JSON must escape.
        QCOMPARE(QString::fromUtf8(body), QString(R"({"text":")") + sent + "\"}");
    }

    void a_failed_send_keeps_the_input() {
        Pane pane;
        pane.server.answer("POST", ROOM, {500, {}, "down"});
        pane.chat->model()->edited("hello", 5);
        pane.chat->send();
        QTRY_VERIFY(!pane.chat->error().isEmpty());
        QCOMPARE(pane.chat->model()->input_text(), QString("hello"));
        // sending has to be false again after a failure, or the next try with the kept text would
        // be dropped like a second send.
        QVERIFY(!pane.chat->sending());
        QVERIFY(pane.chat->chat().messages.empty());
    }

    // ---- reactions

    void toggles_put_or_delete_by_whether_the_player_reacted_data() {
        // The method depends on whether "me" is among the players of that emoji on the held
        // message. The first row's emoji has "me" and is deleted; the second has only "p2" and the
        // third nobody, so both are put.
        QTest::addColumn<QString>("emoji");
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("given: taken back") << QString::fromUtf8("👍") << QByteArray("DELETE");
        QTest::newRow("another's: added") << QString::fromUtf8("🎉") << QByteArray("PUT");
        QTest::newRow("none yet: added") << QString::fromUtf8("😮") << QByteArray("PUT");
    }
    void toggles_put_or_delete_by_whether_the_player_reacted() {
        QFETCH(QString, emoji);
        QFETCH(QByteArray, method);
        Pane pane;
        pane.server.answer_once(
            "GET", ROOM,
            json_reply(R"({"messages":[)" +
                       message_json(7, "p2", "hi", R"([{"emoji":"👍","players":["p2","me"]},{"emoji":"🎉","players":["p2"]}])") +
                       R"(],"unread":0})"));
        QSignalSpy changed(pane.chat.get(), &ChatRoom::changed);
        pane.chat->fetch();
        QTRY_COMPARE(top(*pane.chat), std::uint64_t{7});
        const QString path = ROOM + "/7/reactions/" + emoji;
        // The answer lists one emoji that was not on the message, so the checks below can tell a
        // list taken over whole from one changed in place.
        pane.server.answer(method, path, json_reply(R"({"reactions":[{"emoji":"🔥","players":["me"]}]})"));
        pane.chat->toggle(7, emoji);
        QCOMPARE(pane.chat->chat().messages.back().reactions.size(), std::size_t{2});  // nothing before the answer
        QTRY_COMPARE(pane.chat->chat().messages.back().reactions.size(), std::size_t{1});
        QCOMPARE(pane.chat->chat().messages.back().reactions.front().emoji, std::string("🔥"));
        QCOMPARE(count(pane, method, path), 1);
        // The most used emoji are asked again after it.
        QTRY_COMPARE(count(pane, "GET", "/players/me/reactions"), 1);
    }

    // Unlike toggle, a choice from the deck does not depend on who has reacted: "me" has given
    // this emoji already and the request is still a PUT, not a DELETE.
    void the_deck_only_adds() {
        Pane pane;
        pane.server.answer_once(
            "GET", ROOM,
            json_reply(R"({"messages":[)" + message_json(7, "p2", "hi", R"([{"emoji":"👍","players":["me"]}])") +
                       R"(],"unread":0})"));
        pane.chat->fetch();
        QTRY_COMPARE(top(*pane.chat), std::uint64_t{7});
        pane.chat->pick(7);
        pane.chat->deck(7);
        QVERIFY(!pane.chat->chat().picker);
        QVERIFY(pane.chat->model()->deck_open());
        // Only the emoji is passed here; the 7 in the path below comes from the earlier deck(7).
        pane.chat->model()->deckChoose(QString::fromUtf8("👍"));
        QVERIFY(!pane.chat->model()->deck_open());
        // Already given, still PUT.
        QTRY_COMPARE(count(pane, "PUT", ROOM + "/7/reactions/" + QString::fromUtf8("👍")), 1);
        // Checked once the PUT has arrived, so a DELETE sent before it would be counted.
        QCOMPARE(count(pane, "DELETE", ROOM + "/7/reactions/" + QString::fromUtf8("👍")), 0);
    }

    void an_emoji_goes_out_byte_for_byte() {
        Pane pane;
        pane.server.answer("PUT", ROOM + "/3/reactions/" + QString::fromUtf8("❤️"),
                           json_reply(R"({"reactions":[]})"));
        pane.chat->react(3, "\u2764\uFE0F", true);
        // The pane's own loads may still be coming on a busy machine: find the reaction.
        QString url;
        // The lambda also stores the address it finds, so url is filled when the wait ends well.
        QTRY_VERIFY_WITH_TIMEOUT(std::ranges::any_of(pane.server.requests(), [&](const auto& r) {
            if (!r.url.path().contains("/reactions/")) return false;
            url = r.url.toString(QUrl::FullyEncoded);
            return true;
        }), 10000);
        // The last three bytes, EF B8 8F, are the variation selector U+FE0F; without them the path
        // would name a different emoji string. FullyEncoded is needed to see the bytes, and
        // endsWith leaves the host and port out of the comparison.
        QVERIFY2(url.endsWith("/chats/room%201/3/reactions/%E2%9D%A4%EF%B8%8F"), qPrintable(url));
    }

    void reaction_answers_and_failures() {
        Pane pane;
        load(pane, 1, 3);
        // For a message no longer held: nothing changes, no error.
        pane.server.answer("PUT", ROOM + "/99/reactions/x", json_reply(R"({"reactions":[{"emoji":"x","players":["me"]}]})"));
        // No message changes when the answer is for one not held, so this signal is what tells
        // that the answer has been dealt with.
        QSignalSpy changed(pane.chat.get(), &ChatRoom::changed);
        pane.chat->react(99, "x", true);
        QTRY_VERIFY(!changed.isEmpty());
        QVERIFY(pane.chat->error().isEmpty());
        for (const auto& m : pane.chat->chat().messages) QVERIFY(m.reactions.empty());
        // A failed toggle shows its error and keeps the reactions.
        pane.server.answer("PUT", ROOM + "/2/reactions/x", {500, {}, "down"});
        pane.chat->react(2, "x", true);
        QTRY_VERIFY(!pane.chat->error().isEmpty());
        QVERIFY(pane.chat->chat().messages[1].reactions.empty());
    }

    void a_reaction_hint_refreshes_held_messages() {
        Pane pane;
        load(pane, 3, 5);
        // Message 1 of this page is not held, while 3 and 5 are held but not in the page, so the
        // refresh must touch only 4, which both have.
        pane.server.answer("GET", ROOM,
                           json_reply(R"({"messages":[)" +
                                      message_json(1, "p2", "a", R"([{"emoji":"x","players":["p2"]}])") + "," +
                                      message_json(4, "p2", "b", R"([{"emoji":"y","players":["p2"]}])") +
                                      R"(],"unread":0})"));
        const auto hinted = [&](const char* room, std::uint64_t sequence) {
            auto hint = live::read_hint(R"({"type":"reaction","chat_id":")" + std::string(room) +
                                        R"(","sequence":)" + std::to_string(sequence) + "}");
            QVERIFY(hint);
            pane.chat->reaction_hint(std::get<live::Hint::Reaction>(hint->kind));
        };
        hinted("room 2", 4);  // another room asks nothing
        hinted("room 1", 4);
        QVERIFY(pane.server.wait_for_requests(2));
        // One past the hinted 4: the bound itself is left out of a page, so asking before 5 makes
        // 4 the last message in it.
        QCOMPARE(pane.server.last_request().query_value("before"), QString("5"));
        QTRY_COMPARE(pane.chat->chat().messages[1].reactions.size(), std::size_t{1});
        QCOMPARE(pane.chat->chat().messages.size(), std::size_t{3});  // page messages not held stay out
        QCOMPARE(first(*pane.chat), std::uint64_t{3});
        // A failed refresh is silent.
        pane.server.answer("GET", ROOM, {500, {}, "down"});
        hinted("room 1", 4);
        QVERIFY(pane.server.wait_for_requests(3));
        QTest::qWait(100);
        QVERIFY(pane.chat->error().isEmpty());
        QCOMPARE(pane.chat->chat().messages[1].reactions.size(), std::size_t{1});
    }

    void picker_moves_and_closes() {
        Pane pane;
        pane.chat->pick(5);
        QCOMPARE(pane.chat->chat().picker, std::optional<std::uint64_t>(5));
        QVERIFY(pane.chat->chat().scroll_to_picker);
        pane.chat->pickerShown();
        // There is one picker at a time: it moves from 5 to 7, and asks to be scrolled to again
        // even after pickerShown.
        pane.chat->pick(7);
        QCOMPARE(pane.chat->chat().picker, std::optional<std::uint64_t>(7));
        QVERIFY(pane.chat->chat().scroll_to_picker);
        // -1 stands for no message: it closes the picker and takes back the scroll that pick(7)
        // asked for.
        pane.chat->pick(-1);
        QVERIFY(!pane.chat->chat().picker);
        QVERIFY(!pane.chat->chat().scroll_to_picker);
    }

    // Names come back in the order of the players. The player's own id becomes "You", an id in the
    // map its name, and one the map lacks the text for a deleted player, so no raw id is shown.
    void reacted_by_names_each_player() {
        const ChatRoom::Names names{{"p2", "Ann"}};
        const std::vector<std::string> players{"me", "p2", "gone"};
        const auto got = morvane::chat::reacted_by(players, "me", names);
        QCOMPARE(got.size(), std::size_t{3});
        QCOMPARE(got[0], std::string("You"));
        QCOMPARE(got[1], std::string("Ann"));
        QCOMPARE(got[2], morvane::texts::translate("players.deleted"));
    }
};

// No window is made, but the core application set up here gives the event loop that network
// answers and QTRY_ waits need.
QTEST_GUILESS_MAIN(ChatRoomTest)
#include "tst_chat_room.moc"
