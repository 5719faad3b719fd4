// Chat room calls against the loopback server: the paths (room and emoji encoded,
// numbers in decimal), the bodies, and what an answer without data gives.

#include <QtTest>

#include <functional>

#include "client_support.h"
#include "morvane-api/types/chat.h"
#include "morvane-api/types/chat_messages.h"
#include "morvane-api/types/reports.h"

using namespace morvane_api;
using namespace client_support;
using client::Call;
using client::Client;
using client::Result;
using morvane_testing::FakeServer;
using morvane_testing::Reply;

namespace {

// Flattens a chat page into one line, so a row can check the counts, the messages in answer order
// and both numbers with one string. With page_json it gives "1 messages 8:hi, 0 lines, 0 games,
// unread 2, read 7". Lines and games appear only as counts, so their contents are not checked
// here.
QString page(const types::ChatPage& p) {
    QString s = QString::number(p.messages.size()) + " messages";
    for (const auto& m : p.messages) s += " " + QString::number(m.sequence) + ":" + QString::fromStdString(m.text);
    return s + ", " + QString::number(p.lines.size()) + " lines, " + QString::number(p.games.size()) + " games, unread " +
           QString::number(p.unread) + ", read " + QString::number(p.read_position);
}

// Writes the number of reactions, then each emoji with the count of its players: a thumbs up from
// p1 and p2 gives "1", a space, the emoji and "x2". An empty list gives just "0".
QString reactions(const types::ChatReactions& r) {
    QString s = QString::number(r.reactions.size());
    for (const auto& x : r.reactions) s += " " + QString::fromStdString(x.emoji) + "x" + QString::number(x.players.size());
    return s;
}

// This message is spliced into page_json and into the answers to sent messages, so a new sequence
// or text here also changes the expected "8:hi", "ok 8 hi" and "ok 8" below.
const QByteArray message_json = R"({"sequence":8,"player_id":"p1","text":"hi","sent_at":"2026-12-30T10:00:00Z"})";
// Must stay below message_json, because constants in one source file are initialised in the order
// they are written. The null lines and the absent games key both have to decode to empty lists,
// which page shows as 0.
const QByteArray page_json = R"({"messages":[)" + message_json + R"(],"lines":null,"unread":2,"read_position":7})";

// Builds the table afresh on each call. The columns run: name, method, decoded path, target as
// sent, body ("-" where none is sent), the server's answer, the call, and the expected text. The
// calls run after this function has returned, so the helpers below capture their arguments by
// value; a reference would dangle.
std::vector<CallRow> rows() {
    const auto latest = [](std::string room) {
        return [room](const Client& c) { return show(c.chat_room(room), page); };
    };
    // The sequence ends up in the query, not in the path: room g7 with 42 asks for
    // /chats/g7?before=42. Zero is sent as well and is not taken to mean the latest page.
    const auto before = [](std::string room, std::uint64_t n) {
        return [room, n](const Client& c) { return show(c.chat_room_before(room, n), page); };
    };
    // Marks a room read up to n and shows the answer as unread/read position, so unread 0 at
    // position 12 reads "0/12". An answer of {} decodes to "0/0".
    const auto read = [](std::string room, std::uint64_t n) {
        return [room, n](const Client& c) {
            return show(c.read_chat_room(room, n), [](const types::ChatRead& r) {
                return QString::number(r.unread) + "/" + QString::number(r.read_position);
            });
        };
    };
    // The text is UTF-8 and goes into a JSON body, so quotes and line breaks must arrive escaped
    // while é stays as its two bytes. What is shown comes from the message in the answer, not from
    // the text passed in.
    const auto post = [](std::string room, std::string text) {
        return [room, text](const Client& c) {
            return show(c.send_to_chat_room(room, text), [](const types::ChatSent& s) {
                return QString::number(s.message.sequence) + " " + QString::fromStdString(s.message.text);
            });
        };
    };
    // The flag only picks the method: true sends PUT, false sends DELETE, to the same path and
    // without a body. Room a/b, sequence 0 and emoji "+ &" give
    // /chats/a%2Fb/0/reactions/%2B%20%26.
    const auto react = [](std::string room, std::uint64_t n, std::string emoji, bool add) {
        return [=](const Client& c) { return show(c.react_in_chat_room(room, n, emoji, add), reactions); };
    };
    // Expected from the calls that need data in the answer: marking read, sending and reacting
    // report an error when a successful answer carries none.
    const QString empty = "Empty: the server sent an empty response";
    // Expected from the page calls, which take an answer without data as an empty page instead of
    // an error.
    const QString none = "ok 0 messages, 0 lines, 0 games, unread 0, read 0";
    // The largest sequence, 18446744073709551615, does not fit a signed 64-bit number and would
    // lose digits as a double, so its rows show that the number travels as an unsigned integer in
    // both query and body.
    const std::string max = std::to_string(std::numeric_limits<std::uint64_t>::max());
    // A page fails as a whole when one message cannot be decoded: {"sequence":1} alone gives the
    // Transport error, not a shorter list. A 404 whose body is plain text still becomes
    // Server(not_found) with a general message.
    return {
        {"chat_room", "GET", "/chats/g7", "/chats/g7", "-", ok(page_json), latest("g7"),
         "ok 1 messages 8:hi, 0 lines, 0 games, unread 2, read 7"},
        {"chat_room, id with space and slash", "GET", "/chats/a b/c", "/chats/a%20b%2Fc", "-", ok(page_json), latest("a b/c"),
         "ok 1 messages 8:hi, 0 lines, 0 games, unread 2, read 7"},
        {"chat_room, unreserved kept", "GET", "/chats/A-z_0.9~", "/chats/A-z_0.9~", "-", ok("{}"), latest("A-z_0.9~"), none},
        {"chat_room without data", "GET", "/chats/g7", "/chats/g7", "-", ok(), latest("g7"), none},
        {"chat_room, no data key", "GET", "/chats/g7", "/chats/g7", "-", json_reply(200, R"({"success":true})"),
         latest("g7"), none},
        {"chat_room, messages null", "GET", "/chats/g7", "/chats/g7", "-",
         ok(R"({"messages":null,"games":null,"unread":1})"), latest("g7"), "ok 0 messages, 0 lines, 0 games, unread 1, read 0"},
        {"chat_room, empty id", "GET", "/chats/", "/chats/", "-", ok(), latest(""), none},
        {"chat_room refused", "GET", "/chats/g7", "/chats/g7", "-", refusal("not_member", "Not in this group", 403),
         latest("g7"), "Server(not_member): Not in this group"},
        {"chat_room signed out", "GET", "/chats/g7", "/chats/g7", "-", refusal("signed_out", "Sign in", 401), latest("g7"),
         "SignedOut: Sign in"},
        {"chat_room, bad message", "GET", "/chats/g7", "/chats/g7", "-", ok(R"({"messages":[{"sequence":1}]})"),
         latest("g7"), "Transport: could not reach the server: error decoding response body for url (URL)"},
        {"chat_room, plain 404", "GET", "/chats/none", "/chats/none", "-", Reply{404, {}, "no"}, latest("none"),
         "Server(not_found): Not found."},
        {"chat_room_before", "GET", "/chats/g7", "/chats/g7?before=42", "-", ok(page_json), before("g7", 42),
         "ok 1 messages 8:hi, 0 lines, 0 games, unread 2, read 7"},
        {"chat_room_before 0", "GET", "/chats/g7", "/chats/g7?before=0", "-", ok(), before("g7", 0), none},
        {"chat_room_before largest", "GET", "/chats/x y", QString::fromStdString("/chats/x%20y?before=" + max), "-", ok(),
         before("x y", std::numeric_limits<std::uint64_t>::max()), none},
        {"read_chat_room", "POST", "/chats/g7/read", "/chats/g7/read", R"({"sequence":12})",
         ok(R"({"unread":0,"read_position":12})"), read("g7", 12), "ok 0/12"},
        {"read_chat_room largest", "POST", "/chats/g7/read", "/chats/g7/read",
         QByteArray::fromStdString(R"({"sequence":)" + max + "}"), ok("{}"),
         read("g7", std::numeric_limits<std::uint64_t>::max()), "ok 0/0"},
        {"read_chat_room, empty id", "POST", "/chats//read", "/chats//read", R"({"sequence":0})", ok("{}"), read("", 0),
         "ok 0/0"},
        {"read_chat_room without data", "POST", "/chats/g7/read", "/chats/g7/read", R"({"sequence":1})", ok(),
         read("g7", 1), empty},
        {"send_to_chat_room", "POST", "/chats/f 1", "/chats/f%201", R"({"text":"hi"})",
         ok(R"({"message":)" + message_json + "}"), post("f 1", "hi"), "ok 8 hi"},
        {"send_to_chat_room escapes", "POST", "/chats/f", "/chats/f", "{\"text\":\"a \\\"b\\\"\\n\xC3\xA9\"}",
         ok(R"({"message":)" + message_json + "}"), post("f", "a \"b\"\n\xC3\xA9"), "ok 8 hi"},
        {"send_to_chat_room without data", "POST", "/chats/f", "/chats/f", R"({"text":""})", ok(), post("f", ""), empty},
        {"send_to_chat_room refused", "POST", "/chats/f", "/chats/f", R"({"text":"x"})",
         refusal("too_long", "Too long"), post("f", "x"), "Server(too_long): Too long"},
        {"react, add", "PUT", "/chats/g7/7/reactions/\xF0\x9F\x91\x8D", "/chats/g7/7/reactions/%F0%9F%91%8D", "-",
         ok(R"({"reactions":[{"emoji":"\ud83d\udc4d","players":["p1","p2"]}]})"), react("g7", 7, "\xF0\x9F\x91\x8D", true),
         QString::fromUtf8("ok 1 \xF0\x9F\x91\x8Dx2")},
        {"react, take back", "DELETE", "/chats/g7/7/reactions/\xF0\x9F\x91\x8D", "/chats/g7/7/reactions/%F0%9F%91%8D", "-",
         ok(R"({})"), react("g7", 7, "\xF0\x9F\x91\x8D", false), "ok 0"},
        {"react, room and emoji encoded", "PUT", "/chats/a/b/0/reactions/+ &", "/chats/a%2Fb/0/reactions/%2B%20%26", "-",
         ok(R"({"reactions":null})"), react("a/b", 0, "+ &", true), "ok 0"},
        {"react, empty emoji", "PUT", "/chats/g/3/reactions/", "/chats/g/3/reactions/", "-", ok("{}"), react("g", 3, "", true),
         "ok 0"},
        {"react without data", "DELETE", "/chats/g/3/reactions/x", "/chats/g/3/reactions/x", "-", ok(),
         react("g", 3, "x", false), empty},
        // A game's own chat takes the same forms under the game's path.
        {"read_chat", "POST", "/games/g 1/chat/read", "/games/g%201/chat/read", R"({"sequence":5})",
         ok(R"({"unread":1,"read_position":5})"),
         [](const Client& c) {
             // Only the id is encoded, while the slashes around chat and read stay separators: "g
             // 1" gives /games/g%201/chat/read.
             return show(c.read_chat("g 1", 5), [](const types::ChatRead& r) {
                 return QString::number(r.unread) + "/" + QString::number(r.read_position);
             });
         },
         "ok 1/5"},
        {"read_chat without data", "POST", "/games/g/chat/read", "/games/g/chat/read", R"({"sequence":0})", ok(),
         [](const Client& c) { return show(c.read_chat("g", 0), [](const types::ChatRead&) { return QString(); }); },
         empty},
        {"send_chat", "POST", "/games/g/chat", "/games/g/chat", R"({"text":"gg"})", ok(R"({"message":)" + message_json + "}"),
         [](const Client& c) {
             // Shows the sequence alone, the 8 from message_json; the returned text is not
             // compared in this row.
             return show(c.send_chat("g", "gg"), [](const types::ChatSent& s) { return QString::number(s.message.sequence); });
         },
         "ok 8"},
        {"react in a game", "DELETE", "/games/g/chat/2/reactions/\xE2\x9D\xA4", "/games/g/chat/2/reactions/%E2%9D%A4", "-",
         ok("{}"), [](const Client& c) { return show(c.react("g", 2, "\xE2\x9D\xA4", false), reactions); }, "ok 0"},
        {"reported_in", "GET", "/games/g/h/reports", "/games/g%2Fh/reports", "-", ok(R"({"reported":["p2","p3"]})"),
         [](const Client& c) {
             // The slash inside the id must become %2F, otherwise g/h would read as two path
             // segments.
             return show(c.reported_in("g/h"), [](const types::ReportedInGame& r) { return QString::number(r.reported.size()); });
         },
         "ok 2"},
        {"reported_in without data", "GET", "/games/g/reports", "/games/g/reports", "-", ok(),
         [](const Client& c) {
             // A missing list counts as nobody reported and gives 0, unlike read_chat, where
             // missing data is an error.
             return show(c.reported_in("g"), [](const types::ReportedInGame& r) { return QString::number(r.reported.size()); });
         },
         "ok 0"},
        {"react, app update", "PUT", "/chats/g/3/reactions/x", "/chats/g/3/reactions/x", "-",
         refusal("app_update_required", "Update"), react("g", 3, "x", true), "Server(app_update_required): Update"},
    };
}

}  // namespace

// The slots share nothing but server_, which init replaces. Table rows travel by index: calls_data
// registers them, and calls looks the index up in a newly built table.
class ClientChatRoomsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServer> server_;

private slots:
    // Qt Test runs this before each data row as well as before each plain test, so prepared
    // answers and recorded requests do not carry over. If the server fails to start, the test
    // itself is not run.
    void init() {
        server_ = std::make_unique<FakeServer>();
        QVERIFY(server_->start());
    }

    void calls_data() { add_rows(rows()); }
    // The fetched column is an int named row, which add_rows has to register under that name.
    // Since rows() is built again here, it must return the same rows in the same order each time.
    void calls() {
        QFETCH(int, row);
        run_row(*server_, rows()[static_cast<std::size_t>(row)]);
    }

    // Sends a message for a page that is destroyed before the answer is handled. The request must
    // still go out with its full body, while the page's continuation must not run.
    void a_dropped_send_still_reaches_the_server() {
        server_->answer("POST", "/chats/f", json_reply(200, R"({"success":true,"data":{"message":)" + message_json + "}}", 100));
        const Client c = client_for(*server_);
        // Created before the send, so that a line logged at any point of the call is caught.
        LogCapture log;
        {
            // The continuation is tied to this object, whose life ends with the block. The name
            // hides the page function above within these braces.
            QObject page;
            c.send_to_chat_room("f", "still sent").then(&page, [](auto) { QFAIL("the page is gone"); });
        }
        // Waits for the request to arrive first, as last_request() has nothing to compare before
        // that.
        QVERIFY(server_->wait_for_requests(1));
        QCOMPARE(server_->last_request().body, R"({"text":"still sent"})");
        QVERIFY(log.wait_for(1));
        // Keeps the event loop running for another 20 ms, so that a continuation delivered late
        // would still hit its QFAIL.
        QTest::qWait(20);
    }
};

// Provides a core application without a GUI, whose event loop the waits above rely on. The moc
// file is included below because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(ClientChatRoomsTest)
#include "tst_client_chat_rooms.moc"
