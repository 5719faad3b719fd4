// Records of the social pages: friends and shared games, friend requests, group
// members and reactions, invite links, beta invites, contact requests and reports.

#include <QtTest>

#include "morvane-api/types/beta_invites.h"
#include "morvane-api/types/contact_requests.h"
#include "morvane-api/types/envelope.h"
#include "morvane-api/types/friend_requests.h"
#include "morvane-api/types/friends.h"
#include "morvane-api/types/group_members.h"
#include "morvane-api/types/invite_links.h"
#include "morvane-api/types/reports.h"
#include "record_text.h"

using namespace morvane_api;
using record_text::body;
using record_text::read_text;

namespace {

// Checks how JSON answers turn into records and how outgoing requests turn into JSON, comparing
// plain text in both directions. A read row names a type, gives the JSON bytes and the text
// expected back. The type name picks a reader from this table, which parses the bytes and renders
// either the record or an error, and one of two shared check functions compares the result. Rows
// need a type spelled exactly as a key here. A trailing question mark marks an optional list,
// where a JSON null reads as "none". The form and body tests at the end bypass the table and
// compare written JSON.
const QMap<QString, record_text::ReadText> readers{
    {"Friend", &read_text<types::Friend>},
    {"Friends?", &read_text<std::optional<std::vector<types::Friend>>>},
    {"SharedGame", &read_text<types::SharedGame>},
    {"FriendRequest", &read_text<types::FriendRequest>},
    {"FriendRequests", &read_text<types::FriendRequests>},
    {"Envelope<FriendRequests>", &read_text<types::Envelope<types::FriendRequests>>},
    {"GroupMember", &read_text<types::GroupMember>},
    {"GroupMembers", &read_text<std::vector<types::GroupMember>>},
    {"MostUsedReactions", &read_text<types::MostUsedReactions>},
    {"InviteLink", &read_text<types::InviteLink>},
    {"InviteLinks?", &read_text<std::optional<std::vector<types::InviteLink>>>},
    {"LinkStart", &read_text<types::LinkStart>},
    {"BetaInvites", &read_text<std::vector<types::BetaInvite>>},
    {"GivenBetaInvite", &read_text<types::GivenBetaInvite>},
    {"Envelope<GivenBetaInvite>", &read_text<types::Envelope<types::GivenBetaInvite>>},
    {"ContactRequest", &read_text<types::ContactRequest>},
    {"ContactRequests?", &read_text<std::optional<std::vector<types::ContactRequest>>>},
    {"ReportedInGame", &read_text<types::ReportedInGame>},
    {"ReportedPicture", &read_text<types::ReportedPicture>},
};

using record_text::columns;

// Binds the table to the general lookup so that tests pass only a type name and bytes. A refused
// input comes back as text too, beginning with "error: ", so success and failure can both be
// compared as strings.
QString read_as(const QString& type, const QByteArray& input) { return record_text::read_with(readers, type, input); }

// One friend in its shortest valid object form. Being a QByteArray, it lets the rows that join it
// to string literals with + produce a QByteArray, the type the input column holds.
const QByteArray friend_a = R"({"id":"a","name":"Ann"})";

}  // namespace

// Qt Test runs the private slots in order of declaration, and runs a slot once per row when a slot
// of the same name ending in _data exists. A new test therefore needs both names to match. The two
// check helpers sit outside the slots section so that they are not run as tests themselves.
class FriendsAndInvitesTest : public QObject {
    Q_OBJECT
private:
    // Works from any slot because QFETCH takes the values of the row now running, by column name.
    // The names and types here must match the columns the data slot set up. A failing QCOMPARE
    // returns only from this helper, so slots call it as their last statement.
    static void check_read() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), expected);
    }
    // Rows for refusals hold the bare message, and the "error: " prefix is added here. An input
    // that is wrongly accepted also fails, since the record's text does not carry that prefix.
    static void check_refused() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), "error: " + expected);
    }

private slots:
    void friends_reads_data() {
        columns();
        // Type and expected text are bare literals, which Qt streams into a row as QString. The
        // input has to be a QByteArray, or its type would not match the column that check_read
        // fetches.
        QTest::newRow("only id and name") << "Friend" << friend_a << R"({id="a" name="Ann"})";
        // Shows that key order does not matter and that names are matched by case: "ID" is skipped
        // as unknown, where a match with "id" would be a duplicate. The count 4294967295 is the
        // top of an unsigned 32-bit number. The time is turned into UTC, so 10:00 at +02:00
        // becomes 08:00Z.
        QTest::newRow("every field")
            << "Friend"
            << QByteArray(R"({"in_app":false,"last_seen":"2026-05-01T10:00:00+02:00","online":true,)"
                          R"("chat_unread":4294967295,"chat_id":"c9","name":"Ann","id":"a","ID":"skipped"})")
            << R"({id="a" name="Ann" chat_id="c9" chat_unread=4294967295 online=true last_seen=2026-05-01T08:00:00Z in_app=true})";
        // An in_app of true leaves the negated flag false, and the text leaves out a flag that is
        // false, so the result looks the same as when the key is missing.
        QTest::newRow("in the app") << "Friend" << QByteArray(R"({"id":"a","name":"Ann","in_app":true})")
                                    << R"({id="a" name="Ann"})";
        // Null is accepted for last_seen and reads like a missing key. The other optional fields
        // of a friend are stricter, as the refusal rows for chat_id and in_app show.
        QTest::newRow("last seen null") << "Friend" << QByteArray(R"({"id":"a","name":"Ann","last_seen":null})")
                                        << R"({id="a" name="Ann"})";
        QTest::newRow("array of two") << "Friend" << QByteArray(R"(["a","Ann"])") << R"({id="a" name="Ann"})";
        // The array form goes by position: id, name, chat_id, chat_unread, online, last_seen,
        // in_app. The online value of false is left out of the text, the null is an absent
        // last_seen, and the final false sets the negated flag.
        QTest::newRow("array of seven, in_app negated")
            << "Friend" << QByteArray(R"(["a","Ann","c",2,false,null,false])")
            << R"({id="a" name="Ann" chat_id="c" chat_unread=2 in_app=true})";
        QTest::newRow("list answer null") << "Friends?" << QByteArray("null") << "none";
        // Array and object forms may be mixed within one list. "b" comes before "a" in the input
        // and must stay there, so reading does not sort.
        QTest::newRow("list in order") << "Friends?" << QByteArray(R"([["b","Bo"],{"id":"a","name":"Ann"}])")
                                       << R"([{id="b" name="Bo"},{id="a" name="Ann"}])";
        // The game type is kept as text, so a name the program has not met is carried through
        // unchanged and does not fail the read.
        QTest::newRow("shared game of an unknown type") << "SharedGame" << QByteArray(R"({"game_type":"tiddlywinks","id":"g"})")
                                                        << R"({id="g" game_type="tiddlywinks"})";
        QTest::newRow("shared game array") << "SharedGame" << QByteArray(R"(["g","go"])") << R"({id="g" game_type="go"})";
    }
    // Rows show a field's held value under its key: "in_app=true" is the negated flag set.
    void friends_reads() { check_read(); }

    // Looks at the flag itself, since the row text can't tell an in_app of true from a missing
    // one. Only an explicit false sets not_in_app. Storing the negation lets a plain false stand
    // for both of the other cases, so a friend without the key counts as being in the app.
    void in_app_is_kept_negated() {
        QVERIFY(json::read<types::Friend>(R"({"id":"a","name":"A","in_app":false})")->not_in_app);
        QVERIFY(!json::read<types::Friend>(R"({"id":"a","name":"A","in_app":true})")->not_in_app);
        QVERIFY(!json::read<types::Friend>(R"({"id":"a","name":"A"})")->not_in_app);
        // The same rule in the array form: a false in seventh place sets the flag, while an array
        // ending after six elements leaves it clear.
        QVERIFY(json::read<types::Friend>(R"(["a","A","",0,false,null,false])")->not_in_app);
        QVERIFY(!json::read<types::Friend>(R"(["a","A","",0,false,null])")->not_in_app);
    }

    void friends_refuses_data() {
        columns();
        // When several required fields are missing, the message names the first in the record's
        // own order, here id ahead of name.
        QTest::newRow("neither id nor name") << "Friend" << QByteArray("{}") << "missing field `id`";
        QTest::newRow("no name") << "Friend" << QByteArray(R"({"id":"a"})") << "missing field `name`";
        QTest::newRow("name null") << "Friend" << QByteArray(R"({"id":"a","name":null})")
                                   << "invalid type: null, expected a string";
        // A key that may be left out may still not be null. Missing chat_id is fine, as the
        // reading rows show, but null is checked as a string and refused.
        QTest::newRow("chat id null") << "Friend" << QByteArray(R"({"id":"a","name":"A","chat_id":null})")
                                      << "invalid type: null, expected a string";
        QTest::newRow("in_app null") << "Friend" << QByteArray(R"({"id":"a","name":"A","in_app":null})")
                                     << "invalid type: null, expected a boolean";
        QTest::newRow("online a text") << "Friend" << QByteArray(R"({"id":"a","name":"A","online":"yes"})")
                                       << "invalid type: string \"yes\", expected a boolean";
        // 4294967296 is one more than an unsigned 32-bit count can hold. The message is "invalid
        // value" because the input is an integer, only out of range; the fraction two rows down is
        // "invalid type" instead.
        QTest::newRow("unread past u32") << "Friend" << QByteArray(R"({"id":"a","name":"A","chat_unread":4294967296})")
                                         << "invalid value: integer `4294967296`, expected u32";
        QTest::newRow("unread negative") << "Friend" << QByteArray(R"({"id":"a","name":"A","chat_unread":-1})")
                                         << "invalid value: integer `-1`, expected u32";
        QTest::newRow("unread fraction") << "Friend" << QByteArray(R"({"id":"a","name":"A","chat_unread":1.5})")
                                         << "invalid type: floating point `1.5`, expected u32";
        QTest::newRow("last seen a number") << "Friend" << QByteArray(R"({"id":"a","name":"A","last_seen":0})")
                                            << "invalid type: integer `0`, expected an RFC 3339 formatted date and time string";
        // A repeated key is refused even when both values agree, so neither the first nor the last
        // one silently wins.
        QTest::newRow("online twice") << "Friend" << QByteArray(R"({"id":"a","name":"A","online":true,"online":true})")
                                      << "duplicate field `online`";
        // The length in the message is the position at which a required element was not found.
        // With ["a"], id takes position 0 and name is missing at position 1, hence "invalid length
        // 1".
        QTest::newRow("array of one") << "Friend" << QByteArray(R"(["a"])")
                                      << "invalid length 1, expected struct Friend with 7 elements";
        // The first seven elements are valid, so the fault is found only where the closing bracket
        // should be. That is why the message speaks of trailing characters and not of a length.
        QTest::newRow("array of eight") << "Friend" << QByteArray(R"(["a","A","",0,false,null,true,1])")
                                        << "trailing characters";
        // A list is read whole or not at all: the good first friend is not kept when the second
        // lacks a name. The message is that of the inner record and does not say which element
        // failed.
        QTest::newRow("one bad friend fails the list") << "Friends?" << QByteArray(R"([["a","A"],{"id":"b"}])")
                                                       << "missing field `name`";
        QTest::newRow("shared game without id") << "SharedGame" << QByteArray(R"({"game_type":"go"})")
                                                << "missing field `id`";
        QTest::newRow("shared game type twice") << "SharedGame" << QByteArray(R"({"id":"g","game_type":"a","game_type":"a"})")
                                                << "duplicate field `game_type`";
        QTest::newRow("shared game array of one") << "SharedGame" << QByteArray(R"(["g"])")
                                                  << "invalid length 1, expected struct SharedGame with 2 elements";
        QTest::newRow("shared game type null") << "SharedGame" << QByteArray(R"({"id":"g","game_type":null})")
                                               << "invalid type: null, expected a string";
    }
    void friends_refuses() { check_refused(); }

    void friend_requests_reads_data() {
        columns();
        // The + operator binds tighter than <<, so the three pieces are joined before they are
        // streamed as one input value. Without shared games the text leaves the list out.
        QTest::newRow("request without shared games") << "FriendRequest" << "{\"id\":\"r\",\"player\":" + friend_a + "}"
                                                      << R"({id="r" player={id="a" name="Ann"}})";
        // The player is given as an object inside an array, and the two shared games use one form
        // each, so the choice of form is made anew at each level.
        QTest::newRow("request array of three")
            << "FriendRequest" << "[\"r\"," + friend_a + R"(,[{"id":"g","game_type":"go"},["h","chess"]]])"
            << R"({id="r" player={id="a" name="Ann"} shared_games=[{id="g" game_type="go"},{id="h" game_type="chess"}]})";
        // The three lists are optional, so both an empty object and an empty array give a record
        // without requests. Empty lists are left out of the text, which leaves "{}".
        QTest::newRow("lists: empty object") << "FriendRequests" << QByteArray("{}") << "{}";
        QTest::newRow("lists: empty array") << "FriendRequests" << QByteArray("[]") << "{}";
        // The input gives declined first, but the text follows the record's order: received, sent,
        // declined. Unknown keys "x" and "y" are dropped at their own level. A declined entry
        // needs only a player, without an id.
        QTest::newRow("lists: all three, unknown keys at both levels")
            << "FriendRequests"
            << QByteArray(R"({"declined":[{"player":{"id":"d","name":"Di"}}],"x":1,)"
                          R"("sent":[{"id":"s","player":["b","Bo"],"y":[]}],"received":[["r",["a","Ann"]]]})")
            << R"({received=[{id="r" player={id="a" name="Ann"}}] sent=[{id="s" player={id="b" name="Bo"}}] )"
               R"(declined=[{player={id="d" name="Di"}}]})";
        // Reading the brackets from the outside: the first is the record, the second its received
        // list, the third one request made of "r" and a player. The sent and declined lists are
        // not given and stay empty.
        QTest::newRow("lists: array of one") << "FriendRequests" << QByteArray(R"([[["r",["a","A"]]]])")
                                             << R"({received=[{id="r" player={id="a" name="A"}}]})";
        // The envelope takes a null for its data, though the lists inside the record refuse null.
        // An answer without data is thus kept apart from one with empty lists.
        QTest::newRow("lists: answer null") << "Envelope<FriendRequests>" << QByteArray(R"({"success":true,"data":null})")
                                            << "{success=true}";
    }
    void friend_requests_reads() { check_read(); }

    void friend_requests_refuses_data() {
        columns();
        // Leaving out shared_games gives an empty list, but a null there is refused, because the
        // key's value must be a sequence once it is present.
        QTest::newRow("shared games null") << "FriendRequest" << "{\"id\":\"r\",\"player\":" + friend_a + ",\"shared_games\":null}"
                                           << "invalid type: null, expected a sequence";
        QTest::newRow("player without name") << "FriendRequest" << QByteArray(R"({"id":"r","player":{"id":"a"}})")
                                             << "missing field `name`";
        QTest::newRow("neither id nor player") << "FriendRequest" << QByteArray("{}") << "missing field `id`";
        QTest::newRow("no player") << "FriendRequest" << QByteArray(R"({"id":"r"})") << "missing field `player`";
        // The message names the struct expected and not its fields, as the null is refused before
        // any field of the player is looked for.
        QTest::newRow("player null") << "FriendRequest" << QByteArray(R"({"id":"r","player":null})")
                                     << "invalid type: null, expected struct Friend";
        QTest::newRow("id twice") << "FriendRequest" << QByteArray(R"({"id":"r","id":"r"})") << "duplicate field `id`";
        QTest::newRow("array of one") << "FriendRequest" << QByteArray(R"(["r"])")
                                      << "invalid length 1, expected struct FriendRequest with 3 elements";
        QTest::newRow("array of four") << "FriendRequest" << "[\"r\"," + friend_a + ",[],1]" << "trailing characters";
        // The first request in the list is complete; the second, ["s"], ends where the player
        // should be at position 1. Its error passes up through the list and the outer record
        // without change.
        QTest::newRow("lists: one bad received") << "FriendRequests" << QByteArray(R"({"received":[["r",["a","A"]],["s"]]})")
                                                 << "invalid length 1, expected struct FriendRequest with 3 elements";
        QTest::newRow("lists: sent null") << "FriendRequests" << QByteArray(R"({"sent":null})")
                                          << "invalid type: null, expected a sequence";
        QTest::newRow("lists: declined twice") << "FriendRequests" << QByteArray(R"({"declined":[],"declined":[]})")
                                               << "duplicate field `declined`";
        // Had the declined entries been read by the rules of a full request, an empty object would
        // first miss its id. Here the first missing field is player.
        QTest::newRow("lists: declined without player") << "FriendRequests" << QByteArray(R"({"declined":[{}]})")
                                                        << "missing field `player`";
        QTest::newRow("lists: four elements") << "FriendRequests" << QByteArray("[[],[],[],[]]") << "trailing characters";
    }
    void friend_requests_refuses() { check_refused(); }

    void groups_reads_data() {
        columns();
        // The unknown key "role" is skipped and the missing picture does not show in the text.
        QTest::newRow("member without picture") << "GroupMember" << QByteArray(R"({"name":"N","id":"m","role":"x"})")
                                                << R"({id="m" name="N"})";
        QTest::newRow("member array of three") << "GroupMember" << QByteArray(R"(["m","N","pic-3"])")
                                               << R"({id="m" name="N" picture="pic-3"})";
        QTest::newRow("members in order") << "GroupMembers" << QByteArray(R"([["b","B"],["a","A"]])")
                                          << R"([{id="b" name="B"},{id="a" name="A"}])";
        QTest::newRow("reactions empty") << "MostUsedReactions" << QByteArray(R"({"most_used":[]})") << "{}";
        // Raw string literals do not process \x escapes, so this row uses ordinary ones. The four
        // bytes of the first reaction are one character in UTF-8 and must come through unbroken.
        // Each quote after an escape also ends it, since \x takes in as many hex digits as follow.
        QTest::newRow("reactions in order") << "MostUsedReactions"
                                            << QByteArray("{\"most_used\":[\"\xF0\x9F\x91\x8D\",\"ok\"],\"top\":1}")
                                            << "{most_used=[\"\xF0\x9F\x91\x8D\",\"ok\"]}";
        QTest::newRow("reactions array") << "MostUsedReactions" << QByteArray(R"([["a"]])") << R"({most_used=["a"]})";
    }
    void groups_reads() { check_read(); }

    void groups_refuses_data() {
        columns();
        // The picture may be missing but not null, the same rule as for a friend's chat_id.
        QTest::newRow("picture null") << "GroupMember" << QByteArray(R"({"id":"m","name":"N","picture":null})")
                                      << "invalid type: null, expected a string";
        QTest::newRow("neither id nor name") << "GroupMember" << QByteArray(R"({"picture":"p"})") << "missing field `id`";
        QTest::newRow("name twice") << "GroupMember" << QByteArray(R"({"id":"m","name":"N","name":"N"})")
                                    << "duplicate field `name`";
        QTest::newRow("member array of one") << "GroupMember" << QByteArray(R"(["m"])")
                                             << "invalid length 1, expected struct GroupMember with 3 elements";
        QTest::newRow("one bad member fails the list") << "GroupMembers" << QByteArray(R"([["a","A"],["b",1]])")
                                                       << "invalid type: integer `1`, expected a string";
        // The list may be empty but the key may not be missing, unlike the three lists of friend
        // requests, which default to empty. The empty array further down fails for the same
        // reason, at position 0.
        QTest::newRow("reactions missing") << "MostUsedReactions" << QByteArray("{}") << "missing field `most_used`";
        QTest::newRow("reactions null") << "MostUsedReactions" << QByteArray(R"({"most_used":null})")
                                        << "invalid type: null, expected a sequence";
        QTest::newRow("reaction a number") << "MostUsedReactions" << QByteArray(R"({"most_used":["a",2]})")
                                           << "invalid type: integer `2`, expected a string";
        QTest::newRow("reactions empty array") << "MostUsedReactions" << QByteArray("[]")
                                               << "invalid length 0, expected struct MostUsedReactions with 1 element";
        QTest::newRow("reactions array of two") << "MostUsedReactions" << QByteArray("[[],[]]") << "trailing characters";
    }
    void groups_refuses() { check_refused(); }

    void invite_links_reads_data() {
        columns();
        // Shared by the object rows below, each of which adds its own opening part and the closing
        // brace. The first time has an offset so that those rows also check the change to UTC:
        // 10:00 at +02:00 becomes 08:00Z.
        const QByteArray times = "\"given_at\":\"2026-01-01T10:00:00+02:00\",\"expires_at\":\"2026-02-01T00:00:00Z\"";
        // The state "waiting" is read but does not appear in the expected text, as it is the
        // default state and defaults are left out. A missing used count is left out in the same
        // way.
        QTest::newRow("link without used") << "InviteLink"
                                           << "{\"id\":\"l\",\"url\":\"https://x.test/i/l\",\"uses\":3,\"state\":\"waiting\"," + times + "}"
                                           << "{id=\"l\" url=\"https://x.test/i/l\" uses=3 given_at=2026-01-01T08:00:00Z "
                                              R"(expires_at=2026-02-01T00:00:00Z})";
        // An unknown state does not fail the link; it is held as a catch-all, shown as <other>, so
        // one new state can't make a whole list unreadable. Beta invites differ: there an unknown
        // state is refused.
        QTest::newRow("link: unknown state, top of uses")
            << "InviteLink" << R"({"state":"paused","used":1,"uses":4294967295,"url":"u","id":"l",)" + times + "}"
            << R"({id="l" url="u" uses=4294967295 used=1 given_at=2026-01-01T08:00:00Z expires_at=2026-02-01T00:00:00Z state=<other>})";
        // A state may be written as a plain string or as an object with the state's name as its
        // only key and null as its value. Both forms lead to the same held state.
        QTest::newRow("link: state in the tagged form")
            << "InviteLink" << R"({"id":"l","url":"u","uses":1,"state":{"run_out":null},)" + times + "}"
            << R"({id="l" url="u" uses=1 given_at=2026-01-01T08:00:00Z expires_at=2026-02-01T00:00:00Z state=run_out})";
        // Fixes the order of the array form: id, url, uses, used, given_at, expires_at, state.
        // Changing the order of the fields in the reader would break this row while the object
        // rows still pass.
        QTest::newRow("link: array of seven")
            << "InviteLink" << QByteArray(R"(["l","u",2,1,"2026-01-01T00:00:00Z","2026-01-02T00:00:00Z","withdrawn"])")
            << R"({id="l" url="u" uses=2 used=1 given_at=2026-01-01T00:00:00Z expires_at=2026-01-02T00:00:00Z state=withdrawn})";
        QTest::newRow("links answer null") << "InviteLinks?" << QByteArray("null") << "none";
        // Skipping an unknown key has to pass over its whole value, here an array holding an
        // object holding another array, before the reader can find "url".
        QTest::newRow("link start, other key skipped") << "LinkStart" << QByteArray("{\"x\":[{\"a\":[{}]}],\"url\":\"https://s.test/go\"}")
                                                       << "{url=\"https://s.test/go\"}";
        QTest::newRow("link start array") << "LinkStart" << QByteArray(R"(["u"])") << R"({url="u"})";
    }
    void invite_links_reads() { check_read(); }

    void invite_links_refuses_data() {
        columns();
        // Holds the required fields that come after the counts, already valid, so that the rows
        // using it can fail only over id, url, uses or used.
        const QByteArray rest = "\"given_at\":\"2026-01-01T00:00:00Z\",\"expires_at\":\"2026-01-02T00:00:00Z\",\"state\":\"waiting\"";
        QTest::newRow("used null") << "InviteLink" << R"({"id":"l","url":"u","uses":1,"used":null,)" + rest + "}"
                                   << "invalid type: null, expected u32";
        QTest::newRow("neither url nor uses") << "InviteLink" << "{\"id\":\"l\"," + rest + "}" << "missing field `url`";
        // Written out in full because the shared remainder above contains a state. Although
        // "waiting" is the default for the text, the key itself is required and is not filled in
        // when missing.
        QTest::newRow("no state") << "InviteLink"
                                  << QByteArray(R"({"id":"l","url":"u","uses":1,"given_at":"2026-01-01T00:00:00Z","expires_at":"2026-01-02T00:00:00Z"})")
                                  << "missing field `state`";
        QTest::newRow("uses past u32") << "InviteLink" << R"({"id":"l","url":"u","uses":4294967296,)" + rest + "}"
                                       << "invalid value: integer `4294967296`, expected u32";
        QTest::newRow("uses negative") << "InviteLink" << R"({"id":"l","url":"u","uses":-1,)" + rest + "}"
                                       << "invalid value: integer `-1`, expected u32";
        QTest::newRow("uses fraction") << "InviteLink" << R"({"id":"l","url":"u","uses":2.5,)" + rest + "}"
                                       << "invalid type: floating point `2.5`, expected u32";
        QTest::newRow("given at a number")
            << "InviteLink" << QByteArray(R"({"id":"l","url":"u","uses":1,"given_at":5,"expires_at":"2026-01-02T00:00:00Z","state":"waiting"})")
            << "invalid type: integer `5`, expected an RFC 3339 formatted date and time string";
        // Accepting unknown names does not mean accepting any JSON type. A state must be a string
        // or a tagged object, and a number is refused with the short "expected value".
        QTest::newRow("state a number") << "InviteLink"
                                        << QByteArray(R"({"id":"l","url":"u","uses":1,"given_at":"2026-01-01T00:00:00Z","expires_at":"2026-01-02T00:00:00Z","state":1})")
                                        << "expected value";
        // The id, url and other fields are missing as well, yet the duplicate is what gets
        // reported. Repeats are noticed while keys are being read, and missing fields only once
        // the object has ended.
        QTest::newRow("expires at twice") << "InviteLink"
                                          << QByteArray(R"({"expires_at":"2026-01-02T00:00:00Z","expires_at":"2026-01-02T00:00:00Z"})")
                                          << "duplicate field `expires_at`";
        // Three elements give a length of 4 because used, at position 3, is optional and is filled
        // in by default. The first required element not found is given_at at position 4. The next
        // row stops earlier: uses is required at position 2, so two elements give a length of 2.
        QTest::newRow("array of three") << "InviteLink" << QByteArray(R"(["l","u",1])")
                                        << "invalid length 4, expected struct InviteLink with 7 elements";
        QTest::newRow("array of two") << "InviteLink" << QByteArray(R"(["l","u"])")
                                      << "invalid length 2, expected struct InviteLink with 7 elements";
        QTest::newRow("array of eight")
            << "InviteLink" << QByteArray(R"(["l","u",2,1,"2026-01-01T00:00:00Z","2026-01-02T00:00:00Z","waiting",0])")
            << "trailing characters";
        QTest::newRow("link start empty") << "LinkStart" << QByteArray("{}") << "missing field `url`";
        QTest::newRow("link start url twice") << "LinkStart" << QByteArray(R"({"url":"a","url":"a"})") << "duplicate field `url`";
        QTest::newRow("link start empty array") << "LinkStart" << QByteArray("[]")
                                                << "invalid length 0, expected struct LinkStart with 1 element";
    }
    void invite_links_refuses() { check_refused(); }

    void beta_invites_reads_data() {
        columns();
        // "waiting" is left out of the text as the default state, so only "joined" is shown. The
        // spaces inside the tagged object check that white space is allowed around its key, colon
        // and value.
        QTest::newRow("list: both states, both forms")
            << "BetaInvites"
            << QByteArray(R"([{"id":"1","email":"a@x.test","state":"joined"},{"id":"2","email":"b@x.test","state":{ "waiting" : null },"emailed":true}])")
            << R"([{id="1" email="a@x.test" state=joined},{id="2" email="b@x.test" emailed=true}])";
        // The daily limit flag sits beside the invite's own keys in one flat object, not in a
        // nested one. In the text it likewise follows the invite's fields directly.
        QTest::newRow("given: limit after the invite")
            << "GivenBetaInvite" << QByteArray(R"({"id":"1","email":"a@x.test","state":"waiting","email_daily_limit":true})")
            << R"({id="1" email="a@x.test" email_daily_limit=true})";
        // The flag may come before the invite's keys, and unknown keys in between must not disturb
        // them. A flag of false is left out of the text, while emailed, which belongs to the
        // invite, is shown.
        QTest::newRow("given: limit first, unknown keys dropped")
            << "GivenBetaInvite"
            << QByteArray(R"({"email_daily_limit":false,"note":{"x":[1]},"state":"joined","email":"a@x.test","id":"1","emailed":true})")
            << R"({id="1" email="a@x.test" state=joined emailed=true})";
        QTest::newRow("given: tagged state holding null")
            << "GivenBetaInvite" << QByteArray(R"({"id":"1","email":"e","state":{"joined":null}})")
            << R"({id="1" email="e" state=joined})";
        // Accepted here but refused in a plain list of invites. The given invite is read from keys
        // that were set aside first, and that path takes an empty object as well as null for a
        // state without content.
        QTest::newRow("given: tagged state holding an empty object")
            << "GivenBetaInvite" << QByteArray(R"({"id":"1","email":"e","state":{"joined":{}}})")
            << R"({id="1" email="e" state=joined})";
        QTest::newRow("given: answer null") << "Envelope<GivenBetaInvite>" << QByteArray(R"({"success":true,"data":null})")
                                            << "{success=true}";
    }
    void beta_invites_reads() { check_read(); }

    void beta_invites_refuses_data() {
        columns();
        // Places a state inside an otherwise valid invite in a list, so that only the state can
        // fail. The lambda below builds the same invite as a single object for the other reader.
        // The two groups of rows show that the same bad state gives different messages on the two
        // paths.
        const auto listed = [](const QByteArray& state) {
            return R"([{"id":"1","email":"e","state":)" + state + "}]";
        };
        const auto given = [](const QByteArray& state) { return R"({"id":"1","email":"e","state":)" + state + "}"; };
        // State names are matched by case, and unlike an invite link's state, an unknown name is
        // an error. The message lists the names that would be accepted.
        QTest::newRow("list: case counts") << "BetaInvites" << listed("\"Waiting\"")
                                           << "unknown variant `Waiting`, expected `waiting` or `joined`";
        QTest::newRow("list: null") << "BetaInvites" << listed("null") << "expected value";
        QTest::newRow("list: a number") << "BetaInvites" << listed("1") << "expected value";
        QTest::newRow("list: an array") << "BetaInvites" << listed("[]") << "expected value";
        // The counterpart of the accepted row for a given invite: in a list, the value under the
        // tag must be null, and an empty object is refused.
        QTest::newRow("list: tagged with an empty object") << "BetaInvites" << listed(R"({"waiting":{}})")
                                                           << "invalid type: map, expected unit";
        // A tagged state holds exactly one key. Here the second key, found where the object should
        // close, gives "expected value"; the given invite below reports the same input shape as a
        // map without a single key.
        QTest::newRow("list: two keys") << "BetaInvites" << listed(R"({"waiting":null,"joined":null})") << "expected value";
        QTest::newRow("list: empty object") << "BetaInvites" << listed("{}") << "expected value";
        QTest::newRow("list: no colon") << "BetaInvites" << listed(R"({"waiting" null})") << "expected `:`";
        QTest::newRow("list: no state") << "BetaInvites" << QByteArray(R"([{"id":"1","email":"e"}])")
                                        << "missing field `state`";
        QTest::newRow("given: empty object state") << "GivenBetaInvite" << given("{}")
                                                   << "invalid value: map, expected map with a single key";
        // The 5 under "waiting" would be a wrong value by itself, but the message is about the
        // number of keys, so that check comes before the values are looked at.
        QTest::newRow("given: two keys")
            << "GivenBetaInvite" << given(R"({"waiting":5,"joined":null})")
            << "invalid value: map, expected map with a single key";
        QTest::newRow("given: a number") << "GivenBetaInvite" << given("1")
                                         << "invalid type: integer `1`, expected string or map";
        QTest::newRow("given: null") << "GivenBetaInvite" << given("null") << "invalid type: null, expected string or map";
        QTest::newRow("given: unknown name") << "GivenBetaInvite" << given("\"Joined\"")
                                             << "unknown variant `Joined`, expected `waiting` or `joined`";
        // Only null and an empty object pass as "no content" on this path. An array with an
        // element is still refused.
        QTest::newRow("given: tagged with a value") << "GivenBetaInvite" << given(R"({"joined":[1]})")
                                                    << "invalid type: sequence, expected unit";
        QTest::newRow("given: no email") << "GivenBetaInvite" << QByteArray(R"({"id":"1","state":"waiting"})")
                                         << "missing field `email`";
        QTest::newRow("given: limit null") << "GivenBetaInvite"
                                           << QByteArray(R"({"id":"1","email":"e","state":"waiting","email_daily_limit":null})")
                                           << "invalid type: null, expected a boolean";
        // The limit is the record's own key, so its repeat is reported while the object is being
        // read, before the missing email and state can be noticed.
        QTest::newRow("given: limit twice")
            << "GivenBetaInvite" << QByteArray(R"({"email_daily_limit":true,"id":"1","email_daily_limit":true})")
            << "duplicate field `email_daily_limit`";
        // A repeat among the keys set aside is still caught, so setting them aside must keep both
        // entries and not let the second overwrite the first.
        QTest::newRow("given: invite key twice")
            << "GivenBetaInvite" << QByteArray(R"({"id":"1","email":"e","state":"waiting","id":"2"})")
            << "duplicate field `id`";
        // The flat mix of two records has no fixed positions, so the array form is refused here,
        // although the invite by itself would allow that style of input elsewhere in these tests
        // for other records.
        QTest::newRow("given: an array") << "GivenBetaInvite" << QByteArray(R"(["1","e","waiting",false,false])")
                                         << "invalid type: sequence, expected struct GivenBetaInvite";
    }
    void beta_invites_refuses() { check_refused(); }

    // The invite is read from the keys set aside once the object has closed.
    void given_invite_error_position() {
        // The null stands in columns 9 to 12 of the second line, but the position given is column
        // 25, the closing brace. By the time the state is examined the object has been read to its
        // end, so the reader's place is there: 13 characters up to the first comma, 11 for the
        // email, then the brace.
        auto r = json::read<types::GivenBetaInvite>("{\"id\":\"1\",\n\"state\":null,\"email\":\"e\"}");
        QVERIFY(!r);
        QCOMPARE(QString::fromStdString(r.error().text()), "invalid type: null, expected string or map at line 2 column 25");
        // a state read on its own again takes the plain rules
        QCOMPARE(read_as("BetaInvites", R"([{"id":"1","email":"e","state":{"joined":{}}}])"),
                 "error: invalid type: map, expected unit");
    }

    void contact_requests_reads_data() {
        columns();
        // The offset moves the date as well as the hour: 23:30 at -02:00 is 01:30 UTC on the next
        // day. Topic, message and source are optional and left out when missing.
        QTest::newRow("only the required keys")
            << "ContactRequest" << QByteArray(R"({"number":7,"email":"v@x.test","sent_at":"2026-01-01T23:30:00-02:00"})")
            << R"({number=7 email="v@x.test" sent_at=2026-01-02T01:30:00Z})";
        // 18446744073709551615 is the largest unsigned 64-bit number. Passing it through a double
        // on the way would round it, so the row fails if the digits are not read as an integer.
        QTest::newRow("every field, top number")
            << "ContactRequest"
            << QByteArray(R"({"source":"site","message":"Hello","topic":"billing","email":"v","number":18446744073709551615,)"
                          R"("sent_at":"2026-01-01T00:00:00Z","extra":[1]})")
            << R"({number=18446744073709551615 email="v" topic="billing" message="Hello" source="site" sent_at=2026-01-01T00:00:00Z})";
        QTest::newRow("array of six") << "ContactRequest" << QByteArray(R"([1,"v","t","m","s","2026-01-01T00:00:00Z"])")
                                      << R"({number=1 email="v" topic="t" message="m" source="s" sent_at=2026-01-01T00:00:00Z})";
        QTest::newRow("list answer null") << "ContactRequests?" << QByteArray("null") << "none";
    }
    void contact_requests_reads() { check_read(); }

    void contact_requests_refuses_data() {
        columns();
        QTest::newRow("message null")
            << "ContactRequest" << QByteArray(R"({"number":1,"email":"v","message":null,"sent_at":"2026-01-01T00:00:00Z"})")
            << "invalid type: null, expected a string";
        // The required fields are number, email and sent_at, and this row and the next two supply
        // one more each time, so that each is reported in turn.
        QTest::newRow("nothing required") << "ContactRequest" << QByteArray(R"({"topic":"t"})") << "missing field `number`";
        QTest::newRow("no email and no time") << "ContactRequest" << QByteArray(R"({"number":1})") << "missing field `email`";
        QTest::newRow("no time") << "ContactRequest" << QByteArray(R"({"number":1,"email":"v"})") << "missing field `sent_at`";
        QTest::newRow("message twice") << "ContactRequest" << QByteArray(R"({"message":"a","message":"a"})")
                                       << "duplicate field `message`";
        // One above the largest 64-bit value. The message repeats the digits as written, so the
        // reader must still have the text of a number it can't store.
        QTest::newRow("number past u64") << "ContactRequest" << QByteArray(R"({"number":18446744073709551616})")
                                         << "invalid value: integer `18446744073709551616`, expected u64";
        QTest::newRow("number negative") << "ContactRequest" << QByteArray(R"({"number":-1})")
                                         << "invalid value: integer `-1`, expected u64";
        QTest::newRow("number fraction") << "ContactRequest" << QByteArray(R"({"number":1.5})")
                                         << "invalid type: floating point `1.5`, expected u64";
        QTest::newRow("empty array") << "ContactRequest" << QByteArray("[]")
                                     << "invalid length 0, expected struct ContactRequest with 6 elements";
        // Number and email fill positions 0 and 1. Topic, message and source at 2, 3 and 4 are
        // optional and take their defaults, so the first failure is sent_at at position 5.
        QTest::newRow("array of two") << "ContactRequest" << QByteArray(R"([1,"v"])")
                                      << "invalid length 5, expected struct ContactRequest with 6 elements";
        // Empty strings are valid for the three optional texts, which leaves the seventh element
        // as the only fault.
        QTest::newRow("array of seven") << "ContactRequest" << QByteArray(R"([1,"v","","","","2026-01-01T00:00:00Z",0])")
                                        << "trailing characters";
    }
    void contact_requests_refuses() { check_refused(); }

    void reports_reads_data() {
        columns();
        // An empty list is a valid answer and is left out of the text, but the key has to be
        // there, as the refusal rows show.
        QTest::newRow("reported empty") << "ReportedInGame" << QByteArray(R"({"reported":[]})") << "{}";
        QTest::newRow("reported in order") << "ReportedInGame" << QByteArray(R"({"x":{},"reported":["b","a"]})")
                                           << R"({reported=["b","a"]})";
        QTest::newRow("reported array") << "ReportedInGame" << QByteArray(R"([["a"]])") << R"({reported=["a"]})";
        QTest::newRow("picture: only the required keys")
            << "ReportedPicture" << QByteArray(R"({"name":"N","player_code":"P-1","first_reported_at":"2026-01-01T00:00:00Z"})")
            << R"({name="N" player_code="P-1" first_reported_at=2026-01-01T00:00:00Z})";
        // Array order is name, player_code, picture, reports, first_reported_at. Midnight at
        // +01:00 is 23:00 UTC of the day before, which here also changes the year.
        QTest::newRow("picture: array of five")
            << "ReportedPicture" << QByteArray(R"(["N","P","pic",4294967295,"2026-01-01T00:00:00+01:00"])")
            << R"({name="N" player_code="P" picture="pic" reports=4294967295 first_reported_at=2025-12-31T23:00:00Z})";
    }
    void reports_reads() { check_read(); }

    void reports_refuses_data() {
        columns();
        QTest::newRow("reported null") << "ReportedInGame" << QByteArray(R"({"reported":null})")
                                       << "invalid type: null, expected a sequence";
        QTest::newRow("reported missing") << "ReportedInGame" << QByteArray("{}") << "missing field `reported`";
        QTest::newRow("reported twice") << "ReportedInGame" << QByteArray(R"({"reported":[],"reported":[]})")
                                        << "duplicate field `reported`";
        QTest::newRow("reported holds a number") << "ReportedInGame" << QByteArray(R"({"reported":[1]})")
                                                 << "invalid type: integer `1`, expected a string";
        QTest::newRow("reported empty array") << "ReportedInGame" << QByteArray("[]")
                                              << "invalid length 0, expected struct ReportedInGame with 1 element";
        QTest::newRow("picture null") << "ReportedPicture"
                                      << QByteArray(R"({"name":"N","player_code":"P","picture":null,"first_reported_at":"2026-01-01T00:00:00Z"})")
                                      << "invalid type: null, expected a string";
        // Name, code and time are missing too, but a wrong value stops the read at once, before
        // missing fields are checked. The rows on range and repeated keys rely on this as well and
        // can therefore stay this short.
        QTest::newRow("reports null") << "ReportedPicture" << QByteArray(R"({"reports":null})")
                                      << "invalid type: null, expected u32";
        QTest::newRow("reports past u32") << "ReportedPicture" << QByteArray(R"({"reports":4294967296})")
                                          << "invalid value: integer `4294967296`, expected u32";
        QTest::newRow("reports negative") << "ReportedPicture" << QByteArray(R"({"reports":-1})")
                                          << "invalid value: integer `-1`, expected u32";
        QTest::newRow("neither name nor code") << "ReportedPicture" << QByteArray(R"({"first_reported_at":"2026-01-01T00:00:00Z"})")
                                               << "missing field `name`";
        QTest::newRow("picture twice") << "ReportedPicture" << QByteArray(R"({"picture":"","picture":""})")
                                       << "duplicate field `picture`";
        // The optional reports count at position 3 falls back to its default, so the missing
        // first_reported_at at position 4 gives the length in the message.
        QTest::newRow("array of three") << "ReportedPicture" << QByteArray(R"(["N","P","pic"])")
                                        << "invalid length 4, expected struct ReportedPicture with 5 elements";
        QTest::newRow("array of six") << "ReportedPicture" << QByteArray(R"(["N","P","",0,"2026-01-01T00:00:00Z",1])")
                                      << "trailing characters";
    }
    void reports_refuses() { check_refused(); }

    // Sets up its own columns because these rows start from form input and not from JSON. Each row
    // covers one rule on whether the form may be sent, or on what the note looks like once it is.
    void report_form_data() {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("expected");  // the body, or "none" when the form may not send
        // Spaces, tabs and line breaks are taken off both ends of the note, while the space
        // between the two words stays.
        QTest::newRow("note trimmed") << "other" << " \t Rude name \n" << R"({"player_id":"p","reason":"other","note":"Rude name"})";
        // A note of spaces only is empty after trimming, so its key is left out of the body. With
        // the reason "other" in the next row, the same kind of note stops the form from being
        // sent.
        QTest::newRow("no note needed") << "never_moves" << "  " << R"({"player_id":"p","reason":"never_moves"})";
        QTest::newRow("other needs a note") << "other" << " \n " << "none";
        QTest::newRow("no reason chosen") << "" << "note" << "none";
        QTest::newRow("a reason the form does not offer") << "spam" << "" << "none";
        // The limit counts characters, not bytes. This letter takes two bytes in UTF-8, so the
        // note is 560 bytes long and must still pass at exactly 280 characters.
        QTest::newRow("280 characters") << "picture_or_name" << QString(280, QChar(0x00E9))
                                        << "{\"player_id\":\"p\",\"reason\":\"picture_or_name\",\"note\":\"" + QString(280, QChar(0x00E9)) + "\"}";
        QTest::newRow("281 characters") << "other" << QString(281, 'x') << "none";
        // 282 characters go in, and 280 are left after trimming. Checking the length first would
        // refuse a note that fits.
        QTest::newRow("the limit counts after trimming") << "other" << " " + QString(280, 'x') + " "
                                                         << "{\"player_id\":\"p\",\"reason\":\"other\",\"note\":\"" + QString(280, 'x') + "\"}";
    }
    void report_form() {
        QFETCH(QString, reason);
        QFETCH(QString, note);
        QFETCH(QString, expected);
        // Both strings are named locals, so they live until the body has been written, whether or
        // not the request keeps copies of its own.
        const std::string r = reason.toStdString(), n = note.toStdString();
        // An empty result means the form may not be sent, and the comparison below turns it into
        // "none". The fixed player id "p" is not part of what is being checked.
        const auto request = types::report_request("p", r, n);
        QCOMPARE(request ? body(*request) : QStringLiteral("none"), expected);
    }

    // The bodies are written while the rows are being set up, so each row already holds finished
    // text and the test slot only compares. The requests are built directly here, which leaves out
    // the checks and trimming of the form.
    void bodies_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");
        QTest::newRow("report with a note") << body(types::ReportRequest{"p1", "other", "Rude name"})
                                            << R"({"player_id":"p1","reason":"other","note":"Rude name"})";
        QTest::newRow("report with an empty note") << body(types::ReportRequest{"p1", "never_moves", ""})
                                                   << R"({"player_id":"p1","reason":"never_moves"})";
        // Writing a request does not trim; that is done by report_request, tested above. Only a
        // truly empty note drops its key, and a single space is sent as it stands.
        QTest::newRow("report: a space is a note") << body(types::ReportRequest{"p1", "other", " "})
                                                   << R"({"player_id":"p1","reason":"other","note":" "})";
        // A quote, a backslash and a line break, one in each field, must each be escaped, or the
        // body would not be valid JSON.
        QTest::newRow("report: escapes") << body(types::ReportRequest{"p\"1", "o\\r", "a\nb"})
                                         << "{\"player_id\":\"p\\\"1\",\"reason\":\"o\\\\r\",\"note\":\"a\\nb\"}";
        // The number is written as full decimal digits, without an exponent or rounding, so it can
        // be matched with the number read from a contact request at the top of its range.
        QTest::newRow("answer with the top number") << body(types::InviteRequestAnswer{UINT64_MAX})
                                                    << R"({"number":18446744073709551615})";
        // Zero is written out, unlike an empty note: the number is the whole content of the answer
        // and may not be dropped as a default.
        QTest::newRow("answer with zero") << body(types::InviteRequestAnswer{0}) << R"({"number":0})";
    }
    void bodies() {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        QCOMPARE(written, expected);
    }
};

// Runs the slots without creating an application object, which is enough because nothing here
// needs an event loop. The include below it brings in the code moc generates for a Q_OBJECT class
// declared in a .cpp file; without it the test would not link.
QTEST_APPLESS_MAIN(FriendsAndInvitesTest)
#include "tst_friends_and_invites.moc"
