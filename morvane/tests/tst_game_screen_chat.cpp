// The game screen's chat against the loopback server: newest and older pages, posting
// with "/extend" waiting for a post in flight, typing marks both ways, reactions and
// their hints, and read marks only while the chat shows and the player looks.

#include <QSignalSpy>
#include <QTest>

#include "game_screen_fixture.h"
#include "morvane/shell/looking.h"

using namespace game_screen_fixture;
namespace live = morvane_api::live;

// Qt Test carries the columns of a data table as QVariant values, and these declarations let it do
// so for types Qt does not know.
Q_DECLARE_METATYPE(Json)
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::vector<std::uint64_t>)

namespace {

// Pages are read and messages posted at this one path. Read marks and reactions go to paths below
// it, which the tests build by appending.
const QString CHAT = "/games/g-1/chat";

// The time is the same for each message made here, so the tests tell lines apart by sequence
// alone.
Json message(std::uint64_t sequence, const std::string& player = "p-bob", const std::string& text = "hi",
             Json reactions = Json::array()) {
    return {{"sequence", sequence},   {"player_id", player},      {"text", text},
            {"sent_at", "2026-03-03T10:00:00Z"}, {"reactions", reactions}};
}

// Messages first..last (none when first is 0), their page with `unread`.
Json page(std::uint64_t first, std::uint64_t last, std::uint32_t unread = 0, const std::string& player = "p-bob") {
    Json messages = Json::array();
    // The check on `first` makes page(0, 0) empty. Without it the loop would run once and add a
    // message with sequence 0.
    for (auto s = first; first > 0 && s <= last; ++s) messages.push_back(message(s, player));
    return {{"messages", messages}, {"lines", Json::array()}, {"games", Json::array()}, {"unread", unread},
            {"read_position", 0}};
}

// The sequences are taken in the order held, so comparing them with range() also catches a gap, a
// duplicate or a line in the wrong place.
std::vector<std::uint64_t> held(gs::GameScreen& screen) {
    std::vector<std::uint64_t> out;
    for (const auto& m : screen.chat().messages) out.push_back(m.sequence);
    return out;
}
std::vector<std::uint64_t> range(std::uint64_t first, std::uint64_t last) {
    std::vector<std::uint64_t> out;
    // Keeps the same rule as page(): a `first` of 0 gives an empty list, so range(0, 0) is what an
    // empty chat holds.
    for (auto s = first; first > 0 && s <= last; ++s) out.push_back(s);
    return out;
}

int count(const Fixture& f, const QByteArray& method, const QString& path) {
    int n = 0;
    // The path is compared whole and without its query. A request for older messages therefore
    // counts as a GET on the chat path too, while a read mark does not count as a post to it.
    for (const auto& r : f.server.requests()) n += r.method == method && r.path == path;
    return n;
}
QStringList posted(const Fixture& f) {
    QStringList out;
    // The texts come out in the order the server received them, which is what the tests about
    // waiting posts rely on.
    for (const auto& r : f.server.requests())
        if (r.method == "POST" && r.path == CHAT) out << QString::fromStdString(Json::parse(r.body)["text"].get<std::string>());
    return out;
}

// A screen on a loaded state whose chat holds the first page given.
std::unique_ptr<gs::GameScreen> opened(Fixture& f, const Json& first, std::optional<live::Typist> typist = std::nullopt,
                                       Json extra = Json::object()) {
    f.server.answer("POST", "/games/state", ok(state(4, "p-ann", std::move(extra))));
    // This page is given out only once, while the state's answer stays in place. A test that loads
    // the chat again has to script the next answer itself before it does.
    f.server.answer_once("GET", CHAT, ok(first));
    auto screen = f.open(FAKE_GAME, std::move(typist));
    // QTRY_VERIFY leaves the enclosing function with a plain return when it fails, which is not
    // allowed in a function that returns a value. The lambda takes that return, so after a failure
    // the screen is still handed back.
    [&] { QTRY_VERIFY(screen->chat_loaded()); }();
    return screen;
}

// The composer as the field leaves it.
void type(gs::GameScreen& screen, const QString& text) { screen.chat_room()->model()->edited(text, int(text.size())); }

}  // namespace

// Most tests begin with opened(), which gives a screen with its first chat page, then script
// further answers and act as the player or the live connection would. The server's list of
// requests shows what went out, held() what the chat ended up with, and Probe the tasks and the
// error inside the screen. Answers with a delay keep a request in flight long enough for a second
// action to meet it. Server delays run in real time, but typing marks follow f.clock, which the
// tests advance by hand.
class GameScreenChat : public QObject {
    Q_OBJECT
private slots:
    // ---- newest pages

    void newest_pages_data() {
        QTest::addColumn<Json>("second");  // the next answer's data
        QTest::addColumn<std::vector<std::uint64_t>>("after");
        QTest::addColumn<std::uint32_t>("unread");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("empty page") << page(0, 0, 2) << range(0, 0) << 2u << false;
        QTest::newRow("no data") << Json(nullptr) << range(0, 0) << 0u << false;
        // The chat holds 1 to 5 when the second page arrives. A page starting at 6 continues it
        // and one starting at 4 overlaps it, so both extend what is held. A page starting at 8
        // leaves 6 and 7 unknown, so the old lines are dropped rather than shown with a hole.
        QTest::newRow("joining") << page(6, 8, 3) << range(1, 8) << 3u << true;
        QTest::newRow("overlapping") << page(4, 7) << range(1, 7) << 0u << true;
        QTest::newRow("gapped") << page(8, 9) << range(8, 9) << 0u << true;
        QTest::newRow("nothing new") << page(3, 5) << range(1, 5) << 0u << false;
    }
    void newest_pages() {
        QFETCH(Json, second);
        QFETCH(std::vector<std::uint64_t>, after);
        QFETCH(std::uint32_t, unread);
        QFETCH(bool, scrolls);
        Fixture f;
        auto screen = opened(f, page(1, 5));
        QCOMPARE(held(*screen), range(1, 5));
        // The spy is set up after the first page has landed, so that only a scroll caused by the
        // second one is counted.
        QSignalSpy bottom(screen->chat_room(), &morvane::chat::ChatRoom::toBottom);
        Json with_games = second;
        // The pages made by page() list no games. Adding two here gives the test something to wait
        // for in rows where the messages stay the same.
        if (second.is_object())
            with_games["games"] = Json::parse(
                R"([{"id":"g-0","started_at":"2026-03-01T10:00:00Z","after":0},{"id":"g-1","started_at":"2026-03-03T09:00:00Z","after":2}])");
        f.server.answer_once("GET", CHAT, ok(with_games));
        const int before = count(f, "GET", CHAT);
        screen->fetch_chat();
        QTRY_COMPARE(count(f, "GET", CHAT), before + 1);
        QTRY_COMPARE(held(*screen), after);
        // The page's games come with the same answer: once they are in, so is the rest,
        // also where the messages held did not change.
        QTRY_COMPARE(screen->chat_games().size(), second.is_object() ? std::size_t{2} : std::size_t{0});
        turn();
        QCOMPARE(screen->chat().unread, unread);
        QCOMPARE(bottom.count(), scrolls ? 1 : 0);
        // The panel is closed: no read mark.
        QCOMPARE(count(f, "POST", CHAT + "/read"), 0);
    }

    void each_settled_state_fetches_the_chat_and_a_game_without_one_never() {
        Fixture f;
        auto screen = opened(f, page(1, 2));
        f.server.answer("GET", CHAT, ok(page(1, 3)));
        screen->fetch();
        QTRY_COMPARE(held(*screen), range(1, 3));
        // One request came from opening and one from fetching the state again, without a call to
        // fetch_chat in between.
        QCOMPARE(count(f, "GET", CHAT), 2);

        // Ann against a plain computer: no chat, no request, and the chat page closes.
        Fixture g;
        Json alone = Json::parse(R"([{"id":"p-ann","name":"Ann"},{"id":"c","name":"Robot","computer":{"strength":"easy"}}])");
        g.server.answer("POST", "/games/state", ok(state(4, "p-ann", {{"players", alone}})));
        // The chat page is chosen before the screen opens, so the last check shows that the screen
        // leaves it once it knows there is no chat.
        g.desk.edit().set_device("side_panel", Json("chat"));
        auto lone = g.open();
        QTRY_VERIFY(lone->state());
        lone->fetch_chat();
        QTest::qWait(50);
        QCOMPARE(count(g, "GET", CHAT), 0);
        QVERIFY(lone->side_panel() != gs::Panel::Chat);
    }

    void only_the_last_fetch_lands_and_a_closed_screen_takes_nothing() {
        Fixture f;
        auto screen = opened(f, page(1, 2));
        int asked = 0;
        f.server.answer_with("GET", CHAT, [&](const morvane_testing::Request&) {
            return ++asked == 1 ? ok(page(1, 9), 300) : ok(page(1, 3));
        });
        screen->fetch_chat();
        screen->fetch_chat();
        QTRY_COMPARE(held(*screen), range(1, 3));
        QTest::qWait(400);  // the first answer has come and gone
        QCOMPARE(held(*screen), range(1, 3));

        // Everything still on its way when the screen closes is dropped with it.
        f.server.answer("POST", CHAT, ok(Json{{"message", message(4, "p-ann", "late")}}, 200));
        f.server.answer("PUT", CHAT + "/1/reactions/🎉", ok(Json{{"reactions", Json::array()}}, 200));
        f.server.answer("POST", CHAT + "/read", ok(Json{{"read_position", 3}, {"unread", 0}}, 200));
        // Five kinds of work are started and the screen is destroyed right after. The delayed
        // answers are due after 200 ms, inside the final wait of 400 ms, so they find no screen.
        // Nothing is compared at the end: the test is that the wait is survived.
        type(*screen, "late");
        screen->send_chat();
        screen->react(1, "🎉", true);
        screen->fetch_chat();
        screen->fetch_older_chat();
        screen.reset();
        QTest::qWait(400);
    }

    void a_failed_page_tells_the_error_and_keeps_the_lines() {
        Fixture f;
        auto screen = opened(f, page(1, 4));
        f.server.answer_once("GET", CHAT, refused("internal", "down"));
        screen->fetch_chat();
        QTRY_VERIFY(Probe::error(*screen).has_value());
        QCOMPARE(held(*screen), range(1, 4));
        // A failed page does not turn the chat back into one that was never loaded.
        QVERIFY(screen->chat_loaded());
    }

    // ---- older pages

    void older_refusals_data() {
        QTest::addColumn<Json>("first");
        QTest::addColumn<bool>("loading");  // an older page is already on its way
        // Only the first row has something older to ask for, as its lowest line is 40. An empty
        // chat has no line to count back from, and with message 1 held the beginning has been
        // reached.
        QTest::newRow("while one loads") << page(40, 59) << true;
        QTest::newRow("empty chat") << page(0, 0) << false;
        QTest::newRow("message 1 held") << page(1, 20) << false;
    }
    void older_refusals() {
        QFETCH(Json, first);
        QFETCH(bool, loading);
        Fixture f;
        auto screen = opened(f, first);
        if (loading) {
            f.server.answer("GET", CHAT, ok(page(20, 39), 300));
            screen->fetch_older_chat();
            QVERIFY(Probe::older_task(*screen).running());
            // The first older request must have reached the server before the requests are counted
            // below. Otherwise it could arrive later and look as if the refused call had sent it.
            QTRY_COMPARE(count(f, "GET", CHAT), 2);
        }
        const int before = f.server.requests().size();
        screen->fetch_older_chat();
        QTest::qWait(50);
        QCOMPARE(f.server.requests().size(), before);
    }

    void an_older_page_goes_in_front_and_keeps_the_place() {
        Fixture f;
        auto screen = opened(f, page(40, 59));
        auto* room = screen->chat_room();
        // The distance from the bottom is what has to survive, because lines added in front change
        // the height above the view but not below it. It is 800 - 500 = 300 here.
        room->scrolled(500, 800);  // 300 from the bottom
        QSignalSpy taken(room, &morvane::chat::ChatRoom::olderTaken);
        // Overlapping the held lines: only those below 40 are taken.
        f.server.answer_once("GET", CHAT, ok(page(30, 45)));
        screen->fetch_older_chat();
        QVERIFY(screen->chat_page()["fetchingOlder"].toBool());
        QTRY_COMPARE(taken.count(), 1);
        QCOMPARE(f.server.last_request().query_value("before"), QString("40"));
        QCOMPARE(held(*screen), range(30, 59));
        QVERIFY(!Probe::older_task(*screen).running());
        // The view reports its new height of 1400 after the lines went in. The place to return to
        // is 1400 - 300 = 1100, the same 300 from the bottom as before.
        room->scrolled(0, 1400);
        QCOMPARE(room->keptPlace(), 1100.0);

        // A failure drops the kept place and tells the error; the control works again.
        f.server.answer_once("GET", CHAT, refused("internal", "down"));
        screen->fetch_older_chat();
        QTRY_VERIFY(Probe::error(*screen).has_value());
        // With no new lines there is nothing to make up for, and -1 says that no place is kept. A
        // place left over would move the view at the next change of height.
        QCOMPARE(room->keptPlace(), -1.0);
        QCOMPARE(held(*screen), range(30, 59));
        f.server.answer_once("GET", CHAT, ok(page(10, 29)));
        screen->fetch_older_chat();
        QTRY_COMPARE(held(*screen), range(10, 59));
    }

    // ---- posting

    void sendable_lengths_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("sent");  // empty: nothing posted
        QTest::addColumn<bool>("too_long");
        // The limit of 500 applies to the text after the spaces around it are taken off. So 499
        // letters between two spaces, 501 characters as typed, go out, while 501 letters do not.
        const QString a500(500, 'a');
        QTest::newRow("500") << a500 << a500 << false;
        QTest::newRow("501") << QString(501, 'a') << QString() << true;
        QTest::newRow("499 between two spaces") << " " + QString(499, 'a') + " " << QString(499, 'a') << false;
        QTest::newRow("500 between spaces") << "  " + a500 + "  " << a500 << false;
        QTest::newRow("only spaces") << "     " << QString() << false;
        // The code is replaced before posting, so the server gets the emoji and not the typed
        // name.
        QTest::newRow("a code counts as its emoji") << ":tada: go" << "🎉 go" << false;
    }
    void sendable_lengths() {
        QFETCH(QString, input);
        QFETCH(QString, sent);
        QFETCH(bool, too_long);
        Fixture f;
        auto screen = opened(f, page(1, 2));
        f.server.answer("POST", CHAT, ok(Json{{"message", message(3, "p-ann", sent.toStdString())}}));
        type(*screen, input);
        screen->send_chat();
        if (sent.isEmpty()) {
            QTest::qWait(50);
            QCOMPARE(posted(f), QStringList());
            // Text that is too long is refused with a message, while blank text is ignored
            // silently. In both cases the composer keeps what was typed.
            QCOMPARE(Probe::error(*screen).value_or(""), too_long ? "A message can be at most 500 characters" : "");
            QCOMPARE(screen->chat_room()->model()->input_text(), input);
            return;
        }
        QTRY_COMPARE(posted(f), QStringList{sent});
        QTRY_COMPARE(held(*screen), range(1, 3));
        // The composer still held the posted text: it empties.
        QCOMPARE(screen->chat_room()->model()->input_text(), QString());
    }

    void enter_twice_posts_once_and_typing_on_is_kept() {
        Fixture f;
        auto screen = opened(f, page(1, 2));
        // An earlier error is planted so that the check further down can show that a successful
        // post removes it.
        Probe::error(*screen) = "an earlier failure";
        f.server.answer("POST", CHAT, ok(Json{{"message", message(3, "p-ann", "hello")}}, 200));
        type(*screen, "hello");
        screen->send_chat();
        // The answer is held back for 200 ms, so the first post is still out when this second call
        // comes, and the call must do nothing.
        screen->send_chat();
        QVERIFY(Probe::post_task(*screen).running());
        QTRY_VERIFY(!Probe::post_task(*screen).running());
        QCOMPARE(posted(f), QStringList{"hello"});
        QCOMPARE(held(*screen), range(1, 3));
        QVERIFY(!Probe::error(*screen));  // a success clears it
        QCOMPARE(screen->chat_room()->model()->input_text(), QString());

        // Typed on while the post was out: the new text stays.
        f.server.answer("POST", CHAT, ok(Json{{"message", message(4, "p-ann", "again")}}, 200));
        type(*screen, "again");
        screen->send_chat();
        // The composer is emptied only if it still holds the text that was posted. Here it has
        // moved on to "again and more" by the time the answer for "again" arrives, so it is left
        // alone.
        type(*screen, "again and more");
        QTRY_COMPARE(held(*screen), range(1, 4));
        QCOMPARE(screen->chat_room()->model()->input_text(), QString("again and more"));
    }

    void a_post_a_page_brought_first_is_not_added_twice() {
        Fixture f;
        auto screen = opened(f, page(1, 2));
        QSignalSpy bottom(screen->chat_room(), &morvane::chat::ChatRoom::toBottom);
        f.server.answer("POST", CHAT, ok(Json{{"message", message(3, "p-ann", "mine")}}, 200));
        type(*screen, "mine");
        screen->send_chat();
        // The post's own answer takes 200 ms, so this page brings message 3 first. When the post
        // then returns the same message, it is recognised as held and not appended again.
        f.server.answer_once("GET", CHAT, ok(page(1, 3)));
        screen->fetch_chat();
        QTRY_COMPARE(held(*screen), range(1, 3));
        QTRY_VERIFY(!Probe::post_task(*screen).running());
        QCOMPARE(held(*screen), range(1, 3));
        QCOMPARE(bottom.count(), 2);  // the page's, and the post's all the same
    }

    void a_failed_post_keeps_the_chat_and_the_input() {
        Fixture f;
        auto screen = opened(f, page(1, 2));
        f.server.answer("POST", CHAT, refused("not_your_game", "no"));
        type(*screen, "hello");
        screen->send_chat();
        QTRY_VERIFY(Probe::error(*screen).has_value());
        QCOMPARE(held(*screen), range(1, 2));
        QCOMPARE(screen->chat_room()->model()->input_text(), QString("hello"));
        // An answer without its message is a failure too.
        Probe::error(*screen).reset();
        f.server.answer("POST", CHAT, ok(nullptr));
        screen->send_chat();
        QTRY_COMPARE(Probe::error(*screen).value_or(""), QString("The server sent an answer the app cannot read"));
    }

    void extend_waits_for_the_post_in_flight_data() {
        QTest::addColumn<int>("presses");  // of "Ask for more time" during the post
        QTest::addColumn<bool>("fails");   // the post in flight
        QTest::newRow("once") << 1 << false;
        QTest::newRow("twice") << 2 << false;
        QTest::newRow("once, the post fails") << 1 << true;
        QTest::newRow("twice, the post fails") << 2 << true;
    }
    void extend_waits_for_the_post_in_flight() {
        QFETCH(int, presses);
        QFETCH(bool, fails);
        Fixture f;
        auto screen = opened(f, page(1, 2));
        int n = 0;
        f.server.answer_with("POST", CHAT, [&](const morvane_testing::Request& r) {
            const auto text = Json::parse(r.body)["text"].get<std::string>();
            if (++n == 1 && fails) return refused("internal", "down", 150);
            // Sequences follow the number of the request, not of the successes: "one" gets 3 and
            // "/extend" gets 4 even when the first post was refused. That is why the last line
            // held is 4 in each row.
            return ok(Json{{"message", message(2 + std::uint64_t(n), "p-ann", text)}}, n == 1 ? 150 : 0);
        });
        type(*screen, "one");
        screen->send_chat();
        // The first post takes 150 ms, so these presses fall into its flight. They set one flag
        // rather than filling a queue, so two presses still give a single "/extend".
        for (int i = 0; i < presses; ++i) screen->ask_more_time();
        QVERIFY(Probe::extend_queued(*screen));
        QTRY_COMPARE(posted(f).size(), 2);
        QTRY_VERIFY(!Probe::post_task(*screen).running());
        // The wait leaves room for a wrongly repeated "/extend" to show up. The one that was
        // queued must have gone out also after the post before it failed, and the flag must be
        // down again.
        QTest::qWait(50);
        QCOMPARE(posted(f), (QStringList{"one", "/extend"}));
        QVERIFY(!Probe::extend_queued(*screen));
        QCOMPARE(held(*screen).back(), std::uint64_t{4});

        // With nothing in flight it goes at once.
        screen->ask_more_time();
        QTRY_COMPARE(posted(f).size(), 3);
    }

    // ---- typing

    void typing_marks_in() {
        Fixture f;
        auto screen = opened(f, page(1, 2));
        auto* room = screen->chat_room();
        // By default the hint is about this game and no friend chat, so each call below spells out
        // only what makes it differ.
        const auto hint = [](const std::string& player, const std::string& game = "g-1", const std::string& chat = "") {
            return live::Hint::Typing{game, chat, player};
        };
        screen->heard_typing(hint("p-ann"));  // oneself
        QVERIFY(!screen->chat().writing);
        screen->heard_typing(hint("p-bob", "g-2"));  // another game
        screen->heard_typing(hint("p-bob", "", "room-1"));  // a friend chat
        QVERIFY(!screen->chat().writing);
        // A player who is not at the table has no name to show, so the line stays empty.
        screen->heard_typing(hint("p-zed"));  // nobody at this table: no line
        QCOMPARE(room->writing_text(), QString());

        screen->heard_typing(hint("p-bob"));
        QCOMPARE(room->writing_text(), QString("Bob is writing..."));
        // Each hint from the player starts the 5 seconds anew. The second comes at 3 s, so the
        // line is still there at 7.9 s and gone at 8 s, whereas the first alone would have ended
        // at 5 s.
        f.clock.advance(3s);
        screen->heard_typing(hint("p-bob"));
        turn();
        // The spy starts after the second hint has been dealt with, so a change it records comes
        // from the mark running out.
        QSignalSpy redrawn(room, &morvane::chat::ChatRoom::changed);
        f.clock.advance(4900ms);
        QCOMPARE(room->writing_text(), QString("Bob is writing..."));
        f.clock.advance(100ms);  // 5 s after the second
        QCOMPARE(room->writing_text(), QString());
        QTRY_VERIFY(!redrawn.isEmpty());  // the timer's redraw takes the line away

        // A page whose newest line is that player's takes the mark at once.
        screen->heard_typing(hint("p-cid"));
        QCOMPARE(room->writing_text(), QString("Cid is writing..."));
        // The newest line is by Cid, so the message being written has arrived and the mark has to
        // go without waiting for its 5 seconds.
        f.server.answer_once("GET", CHAT, ok(page(1, 3, 0, "p-cid")));
        screen->fetch_chat();
        QTRY_COMPARE(held(*screen), range(1, 3));
        QVERIFY(!screen->chat().writing);
    }

    void typing_marks_out_at_most_every_3_seconds() {
        Fixture f;
        // The screen gets the sending end inside a Typist, and the test keeps the receiving end to
        // read what would go out on the live connection.
        auto [sender, receiver] = live::channel<live::Signal>();
        auto screen = opened(f, page(1, 2), live::Typist(std::move(sender)));
        std::vector<std::string> games;
        const auto drain = [&] {
            // Empties the channel without blocking and adds to `games`, so the list covers the
            // whole test and not just the time since the last call.
            while (auto s = receiver.try_receive())
                if (const auto* t = std::get_if<live::Signal::Typing>(&s->kind)) games.push_back(t->game_id);
        };
        type(*screen, "   ");  // blank: nothing
        type(*screen, "h");
        // The mark for "h" goes out at 0 s. The edit at 2.9 s falls within the 3 seconds and sends
        // nothing, and the one at exactly 3 s sends the second mark.
        f.clock.advance(2900ms);
        type(*screen, "hi");
        drain();
        QCOMPARE(games, std::vector<std::string>{"g-1"});
        f.clock.advance(100ms);
        type(*screen, "hi ");
        drain();
        QCOMPARE(games, (std::vector<std::string>{"g-1", "g-1"}));
    }

    // ---- reactions

    void reactions_go_out_and_come_back_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("add") << true << QByteArray("PUT");
        QTest::newRow("take back") << false << QByteArray("DELETE");
    }
    void reactions_go_out_and_come_back() {
        QFETCH(bool, on);
        QFETCH(QByteArray, method);
        Fixture f;
        auto screen = opened(f, page(1, 3));
        f.server.answer("GET", "/players/me/reactions", ok(Json{{"reactions", Json::array()}}));
        // The server double matches the path in its decoded form, with the emoji as it is. The
        // check of the full URL below makes sure it was percent-encoded on the way.
        const QString path = CHAT + "/2/reactions/👍";
        Json after = Json::parse(on ? R"([{"emoji":"👍","players":["p-ann","p-bob"]}])" : "[]");
        f.server.answer(method, path, ok(Json{{"reactions", after}}));
        screen->react(2, "👍", on);
        QTRY_COMPARE(count(f, method, path), 1);
        // Message 2 sits at index 1. The two players share one emoji, so adding gives a single
        // entry, and the list is the one from the server's answer.
        QTRY_COMPARE(screen->chat().messages[1].reactions.size(), on ? std::size_t{1} : std::size_t{0});
        const auto& sent = f.server.requests();
        QVERIFY(std::ranges::any_of(sent, [&](const auto& r) {
            return r.method == method && r.url.toString(QUrl::FullyEncoded).endsWith("/2/reactions/%F0%9F%91%8D") &&
                   r.body.isEmpty();
        }));
        // After a reaction has gone through, the player's own list of reactions is read again,
        // once.
        QTRY_COMPARE(count(f, "GET", "/players/me/reactions"), 1);

        // A failure lands in the screen's message line, the reactions stay.
        f.server.answer(method, path, refused("internal", "down"));
        screen->react(2, "👍", on);
        QTRY_VERIFY(Probe::error(*screen).has_value());
        QCOMPARE(screen->chat().messages[1].reactions.size(), on ? std::size_t{1} : std::size_t{0});
    }

    void a_reaction_hint_refreshes_the_held_lines() {
        Fixture f;
        auto screen = opened(f, page(1, 3));
        Json line = message(1, "p-bob", "hi", Json::parse(R"([{"emoji":"🎉","players":["p-cid"]}])"));
        // The answer holds only message 1, without its neighbours. The refresh may replace that
        // line but must not drop 2 and 3, as a newest page would.
        Json refreshed = page(0, 0);
        refreshed["messages"] = Json::array({line});
        f.server.answer_once("GET", CHAT, ok(refreshed));
        screen->reaction_hint(live::Hint::Reaction{"g-1", "", 1});
        QTRY_COMPARE(screen->chat().messages[0].reactions.size(), std::size_t{1});
        // The page wanted is the one that ends with the line in the hint. Since `before` leaves
        // its own number out, message 1 is asked for with 2.
        QCOMPARE(f.server.last_request().query_value("before"), QString("2"));
        QCOMPARE(held(*screen), range(1, 3));

        // A failed refresh shows nothing; another game's hint asks nothing.
        f.server.answer_once("GET", CHAT, refused("internal", "down"));
        screen->reaction_hint(live::Hint::Reaction{"g-1", "", 2});
        // The three requests are the opening page, the refresh that worked and this one that
        // fails. It must have arrived before the count below is taken, or it would be mistaken for
        // one caused by the other game's hint.
        QTRY_COMPARE(count(f, "GET", CHAT), 3);
        const int before = f.server.requests().size();
        screen->reaction_hint(live::Hint::Reaction{"g-2", "", 2});
        QTest::qWait(100);
        QCOMPARE(f.server.requests().size(), before);
        QVERIFY(!Probe::error(*screen));
        QCOMPARE(screen->chat().messages[0].reactions.size(), std::size_t{1});
    }

    // ---- read marks

    void read_marks_data() {
        QTest::addColumn<QString>("panel");
        // An empty value leaves the global uninstalled. The screen then behaves as if the player
        // were looking, so a missing answer does not hold read marks back.
        QTest::addColumn<std::optional<bool>>("looking");  // none: never told
        QTest::addColumn<std::uint32_t>("unread");
        QTest::addColumn<bool>("marks");
        QTest::newRow("chat, looking") << "chat" << std::optional<bool>(true) << 3u << true;
        QTest::newRow("chat, never told") << "chat" << std::optional<bool>() << 3u << true;
        QTest::newRow("chat, not looking") << "chat" << std::optional<bool>(false) << 3u << false;
        QTest::newRow("rules page") << "rules" << std::optional<bool>(true) << 3u << false;
        QTest::newRow("nothing unread") << "chat" << std::optional<bool>(true) << 0u << false;
    }
    void read_marks() {
        QFETCH(QString, panel);
        QFETCH(std::optional<bool>, looking);
        QFETCH(std::uint32_t, unread);
        QFETCH(bool, marks);
        Fixture f;
        f.desk.edit().set_device("side_panel", Json(panel.toStdString()));
        if (looking) f.desk.context.globals().install(morvane::looking::Looking{*looking});
        // The mark is refused on purpose. The unread count still drops to 0 in the rows that send
        // one, so it is cleared by the screen and not by the server's reply.
        f.server.answer("POST", CHAT + "/read", refused("internal", "ignored"));
        auto screen = opened(f, page(5, 9, unread));
        QTest::qWait(50);
        QCOMPARE(count(f, "POST", CHAT + "/read"), marks ? 1 : 0);
        QCOMPARE(screen->chat().unread, marks ? 0u : unread);
        // The mark names the newest line held, 9 on a page of 5 to 9.
        if (marks) QCOMPARE(f.server.last_request().body, QByteArray(R"({"sequence":9})"));
        QVERIFY(!Probe::error(*screen));  // a failed mark tells nothing
        // Only the row with an explicit "not looking" goes on. It has the chat open and three
        // lines unread, so the change of the global is the one thing that was lacking.
        if (!looking || *looking) return;
        // The window becomes active: the mark goes then.
        f.desk.context.globals().write<morvane::looking::Looking>()->looking = true;
        QTRY_COMPARE(count(f, "POST", CHAT + "/read"), 1);
    }

    void opening_the_chat_page_fetches_and_marks() {
        Fixture f;
        f.server.answer("POST", CHAT + "/read", ok(Json{{"read_position", 4}, {"unread", 0}}));
        auto screen = opened(f, page(1, 4, 2));
        // Two lines are unread, but the chat page is closed, so nothing is marked and the count
        // appears as a badge on the panel's first item.
        QCOMPARE(count(f, "POST", CHAT + "/read"), 0);
        QCOMPARE(screen->panel_items()[0].toMap()["badge"].toString(), QString("2"));
        // The server counts nothing unread once marked.
        f.server.answer("GET", CHAT, ok(page(1, 4, 0)));
        screen->panel_item(int(gs::Panel::Chat));
        QTRY_COMPARE(count(f, "POST", CHAT + "/read"), 1);
        QCOMPARE(screen->chat().unread, 0u);
        QTRY_COMPARE(count(f, "GET", CHAT), 2);
    }
};

QTEST_MAIN(GameScreenChat)
#include "tst_game_screen_chat.moc"
