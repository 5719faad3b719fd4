// Former friends, the friend of a waiting game, invite requests, chats, the invite
// summary, and the bodies that name a player, create an invite link or post a message.

#include <QtTest>

#include "morvane-api/types/chat.h"
#include "morvane-api/types/envelope.h"
#include "morvane-api/types/friend_records.h"
#include "morvane-api/types/invite_summary.h"
#include "record_text.h"

using namespace morvane_api;
using record_text::body;
using record_text::read_text;

namespace {

// Maps the type name in a data row to the function that reads the input as that type and gives it
// back as text, or as an error text. A new type needs an entry here, under exactly the name its
// rows use.
const QMap<QString, record_text::ReadText> readers{
    {"FormerFriend", &read_text<types::FormerFriend>},
    {"Envelope<FormerFriends>", &read_text<types::Envelope<std::vector<types::FormerFriend>>>},
    {"OpenFriend", &read_text<types::OpenFriend>},
    {"optional OpenFriend", &read_text<std::optional<types::OpenFriend>>},
    {"InviteRequest", &read_text<types::InviteRequest>},
    {"Envelope<InviteRequests>", &read_text<types::Envelope<std::vector<types::InviteRequest>>>},
    {"ChatPage", &read_text<types::ChatPage>},
    {"Envelope<ChatPage>", &read_text<types::Envelope<types::ChatPage>>},
    {"ChatLine", &read_text<types::ChatLine>},
    {"ChatLineKind", &read_text<types::ChatLineKind>},
    {"ChatReaction", &read_text<types::ChatReaction>},
    {"ChatReactions", &read_text<std::vector<types::ChatReaction>>},
    {"ChatRead", &read_text<types::ChatRead>},
    {"InviteSummary", &read_text<invites::InviteSummary>},
    {"Envelope<InviteSummary>", &read_text<types::Envelope<invites::InviteSummary>>},
};

using record_text::columns;

// Shared body of the read and refused tests. QFETCH works here because it takes its values from
// the data row being run, so a calling slot must have a matching _data function that calls
// columns(). The prefix saves each refused row from repeating "error: ".
void check(const char* prefix) {
    QFETCH(QString, type);
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);
    // An unknown name must stop here: value() would return a null function pointer, and the next
    // line would call it.
    QVERIFY2(readers.contains(type), qPrintable(type));
    QCOMPARE(readers.value(type)(input.toStdString()), prefix + expected);
}

}  // namespace

// Slots come in pairs: QtTest calls the _data function first and then runs the slot of the same
// name once per row. The read rows give the text of the parsed record, the refused rows the exact
// error message.
class SocialRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void friends_read_data() {
        columns();
        // The keys come in another order than the fields, and the text follows the fields. The
        // time is turned into UTC, so 11:00 at +02:00 reads as 09:00Z, and the missing chat_unread
        // is left out of the text.
        QTest::newRow("former friend, no unread")
            << "FormerFriend" << QByteArray(R"({"closed_at":"2026-02-01T11:00:00+02:00","chat_id":"c1","name":"Bo","id":"p2"})")
            << R"({id="p2" name="Bo" chat_id="c1" closed_at=2026-02-01T09:00:00Z})";
        // The same record as an array, by position: id, name, chat_id, chat_unread, closed_at. An
        // empty id is accepted and simply does not show in the text.
        QTest::newRow("former friend of a deleted account")
            << "FormerFriend" << QByteArray(R"(["","Gone","c9",3,"2026-02-01T09:00:00Z"])")
            << R"({name="Gone" chat_id="c9" chat_unread=3 closed_at=2026-02-01T09:00:00Z})";
        // Null data reads as no data at all, while the empty list in the next row stays present as
        // data=[]. Callers can tell the two apart.
        QTest::newRow("former friends answer null") << "Envelope<FormerFriends>" << QByteArray(R"({"success":true,"data":null})")
                                                    << "{success=true}";
        QTest::newRow("former friends answer empty") << "Envelope<FormerFriends>" << QByteArray(R"({"success":true,"data":[]})")
                                                     << "{success=true data=[]}";
        // The unknown key x is skipped, so added fields do not break the read.
        QTest::newRow("open friend") << "OpenFriend" << QByteArray(R"({"name":"Cy","id":"p3","x":1})") << R"({id="p3" name="Cy"})";
        QTest::newRow("open friend array") << "OpenFriend" << QByteArray(R"(["p3","Cy"])") << R"({id="p3" name="Cy"})";
        // Space before the value is allowed, and null gives an empty optional.
        QTest::newRow("no open friend") << "optional OpenFriend" << QByteArray(" null") << "none";
        // Note and already may both be missing. The number is the largest 64-bit value, which must
        // survive without rounding.
        QTest::newRow("invite request without note or already")
            << "InviteRequest" << QByteArray(R"({"asked_at":"2026-02-01T09:00:00Z","email":"a@b.c","number":18446744073709551615})")
            << R"({number=18446744073709551615 email="a@b.c" asked_at=2026-02-01T09:00:00Z})";
        // For already, null means the same as leaving the key out; note has no such freedom, as a
        // refused row below shows.
        QTest::newRow("already null") << "InviteRequest"
                                      << QByteArray(R"({"number":1,"email":"e","asked_at":"2026-02-01T09:00:00Z","already":null})")
                                      << R"({number=1 email="e" asked_at=2026-02-01T09:00:00Z})";
        QTest::newRow("already an account") << "InviteRequest"
                                            << QByteArray(R"({"number":1,"email":"e","note":"hi","asked_at":"2026-02-01T09:00:00Z","already":"account"})")
                                            << R"({number=1 email="e" note="hi" asked_at=2026-02-01T09:00:00Z already=account})";
        // A named value can also come as an object with one key whose value is null:
        // {"beta_invite":null} reads the same as "beta_invite".
        QTest::newRow("already a beta invite, tagged") << "InviteRequest"
                                                       << QByteArray(R"([1,"e","","2026-02-01T09:00:00Z",{"beta_invite":null}])")
                                                       << R"({number=1 email="e" asked_at=2026-02-01T09:00:00Z already=beta_invite})";
        // A word that is not known is kept as <other> rather than failing the whole request.
        QTest::newRow("already something new") << "InviteRequest" << QByteArray(R"([1,"e","","2026-02-01T09:00:00Z","banned"])")
                                               << R"({number=1 email="e" asked_at=2026-02-01T09:00:00Z already=<other>})";
        // The array may stop after four elements because the fifth, already, is optional.
        QTest::newRow("invite request of four") << "InviteRequest" << QByteArray(R"([2,"e","n","2026-02-01T09:00:00Z"])")
                                                << R"({number=2 email="e" note="n" asked_at=2026-02-01T09:00:00Z})";
        QTest::newRow("invite requests answer null") << "Envelope<InviteRequests>" << QByteArray(R"({"success":true,"data":null})")
                                                     << "{success=true}";
    }
    void friends_read() { check(""); }

    void friends_refused_data() {
        columns();
        // chat_unread may be left out, but an explicit null is refused.
        QTest::newRow("former friend, unread null")
            << "FormerFriend" << QByteArray(R"({"id":"p","name":"n","chat_id":"c","chat_unread":null,"closed_at":"2026-02-01T09:00:00Z"})")
            << "invalid type: null, expected u32";
        QTest::newRow("former friend, no closed at") << "FormerFriend" << QByteArray(R"({"id":"p","name":"n","chat_id":"c"})")
                                                     << "missing field `closed_at`";
        // With everything missing, the first required field in declared order is the one named.
        QTest::newRow("former friend, empty object") << "FormerFriend" << QByteArray("{}") << "missing field `id`";
        QTest::newRow("former friend, no chat") << "FormerFriend" << QByteArray(R"({"id":"p","name":"n","closed_at":"2026-02-01T09:00:00Z"})")
                                                << "missing field `chat_id`";
        // Three elements are given yet the message says 4. The missing chat_unread at index 3
        // takes its default, and the read fails at index 4, closed_at, which is required. The
        // array of four below fails at the same place with the same message.
        QTest::newRow("former friend, array of three") << "FormerFriend" << QByteArray(R"(["p","n","c"])")
                                                       << "invalid length 4, expected struct FormerFriend with 5 elements";
        QTest::newRow("former friend, array of four") << "FormerFriend" << QByteArray(R"(["p","n","c",1])")
                                                      << "invalid length 4, expected struct FormerFriend with 5 elements";
        // Elements beyond the fifth are not skipped, unlike unknown keys in an object.
        QTest::newRow("former friend, array of six") << "FormerFriend" << QByteArray(R"(["p","n","c",1,"2026-02-01T09:00:00Z",1])")
                                                     << "trailing characters";
        // A bad value fails as soon as it is read, before missing fields are checked, so the
        // absent id is not mentioned.
        QTest::newRow("unread negative") << "FormerFriend" << QByteArray(R"({"chat_unread":-1})") << "invalid value: integer `-1`, expected u32";
        // 1e2 equals 100, but any number written with an exponent counts as floating point here
        // and is refused for an integer field.
        QTest::newRow("unread exponent") << "FormerFriend" << QByteArray(R"({"chat_unread":1e2})")
                                         << "invalid type: floating point `1e2`, expected u32";
        // The shape of the text is right but February has no day 30, so the calendar is checked
        // too.
        QTest::newRow("closed at not a date") << "FormerFriend" << QByteArray(R"({"closed_at":"2026-02-30T00:00:00Z"})")
                                              << "no possible date and time matching input";
        // A repeated key is refused even when both values are the same.
        QTest::newRow("former friend, id twice") << "FormerFriend" << QByteArray(R"({"id":"","id":""})") << "duplicate field `id`";
        QTest::newRow("former friend, a string") << "FormerFriend" << QByteArray("\"p\"")
                                                 << "invalid type: string \"p\", expected struct FormerFriend";
        // The list is read as a whole: the good first entry does not save the answer from the null
        // after it.
        QTest::newRow("one bad former friend fails the answer")
            << "Envelope<FormerFriends>" << QByteArray(R"({"success":true,"data":[["p","n","c",0,"2026-02-01T09:00:00Z"],null]})")
            << "invalid type: null, expected struct FormerFriend";
        QTest::newRow("open friend without name") << "OpenFriend" << QByteArray(R"({"id":"p"})") << "missing field `name`";
        QTest::newRow("open friend array of one") << "OpenFriend" << QByteArray(R"(["p"])")
                                                  << "invalid length 1, expected struct OpenFriend with 2 elements";
        // Only null makes the optional empty; any other value must be a proper OpenFriend, and the
        // error names that type.
        QTest::newRow("open friend a number") << "optional OpenFriend" << QByteArray("1")
                                              << "invalid type: integer `1`, expected struct OpenFriend";
        QTest::newRow("invite request, empty object") << "InviteRequest" << QByteArray("{}") << "missing field `number`";
        QTest::newRow("invite request, no email") << "InviteRequest" << QByteArray(R"({"number":1,"asked_at":"2026-02-01T09:00:00Z"})")
                                                  << "missing field `email`";
        QTest::newRow("invite request, no time") << "InviteRequest" << QByteArray(R"({"number":1,"email":"e"})")
                                                 << "missing field `asked_at`";
        // Two elements give length 3 because the missing note at index 2 takes its default and
        // asked_at at index 3 is the first required gap.
        QTest::newRow("invite request, array of two") << "InviteRequest" << QByteArray(R"([1,"e"])")
                                                      << "invalid length 3, expected struct InviteRequest with 5 elements";
        QTest::newRow("number negative") << "InviteRequest" << QByteArray(R"({"number":-1})") << "invalid value: integer `-1`, expected u64";
        // This is 2 to the power of 64, one more than fits. The message keeps every digit of the
        // input.
        QTest::newRow("number over 64 bits") << "InviteRequest" << QByteArray(R"({"number":18446744073709551616})")
                                             << "invalid value: integer `18446744073709551616`, expected u64";
        // Note may be absent or empty but not null.
        QTest::newRow("note null") << "InviteRequest" << QByteArray(R"({"note":null})") << "invalid type: null, expected a string";
        // A named value must be a string or an object with one key, so a number matches neither
        // form.
        QTest::newRow("already a number") << "InviteRequest" << QByteArray(R"({"already":1})") << "expected value";
        // In the tagged form the value beside the name must be null; even true is refused.
        QTest::newRow("already tagged with a value") << "InviteRequest" << QByteArray(R"({"already":{"account":true}})")
                                                     << "invalid type: boolean `true`, expected unit";
        QTest::newRow("invite request, array of six") << "InviteRequest" << QByteArray(R"([1,"e","","2026-02-01T09:00:00Z",null,1])")
                                                      << "trailing characters";
    }
    void friends_refused() { check("error: "); }

    void chat_read_data() {
        columns();
        // No field of a page is required, so an empty object and an empty array both read as an
        // empty page.
        QTest::newRow("empty page") << "ChatPage" << QByteArray("{}") << "{}";
        QTest::newRow("empty page array") << "ChatPage" << QByteArray("[]") << "{}";
        // The three lists take null as empty. The two counts do not, as the refused rows show.
        QTest::newRow("null lists") << "ChatPage" << QByteArray(R"({"messages":null,"lines":null,"games":null})") << "{}";
        // The input keys run in another order than the fields, to show that the text follows the
        // fields. The unknown key x holds a nested value, which must be skipped whole.
        QTest::newRow("page in full")
            << "ChatPage"
            << QByteArray(R"({"unread":2,"read_position":18446744073709551615,"x":[{}],)"
                          R"("games":[{"id":"g1","started_at":"2026-02-01T09:00:00Z","after":3}],)"
                          R"("lines":[{"kind":"added","by":"p1","player_id":"p2","after":3,"at":"2026-02-01T09:00:00Z"}],)"
                          R"("messages":[{"sequence":3,"player_id":"p1","text":"hi","sent_at":"2026-02-01T09:00:00Z",)"
                          R"("reactions":[{"emoji":"+1","players":["p2"]}]}]})")
            << R"({messages=[{sequence=3 player_id="p1" text="hi" sent_at=2026-02-01T09:00:00Z reactions=[{emoji="+1" players=["p2"]}]}] )"
               R"(lines=[{kind=added by="p1" player_id="p2" after=3 at=2026-02-01T09:00:00Z}] read_position=18446744073709551615 )"
               R"(unread=2 games=[{id="g1" started_at=2026-02-01T09:00:00Z after=3}]})";
        // Positions are messages, lines, read_position, unread and games. Games is cut off here,
        // and neither the null nor the empty list shows in the text.
        QTest::newRow("page array") << "ChatPage" << QByteArray("[null,[],7,1]") << "{read_position=7 unread=1}";
        QTest::newRow("chat answer null") << "Envelope<ChatPage>" << QByteArray(R"({"success":true,"data":null})") << "{success=true}";
        // Only kind, by and at are required; player_id, name and after have defaults.
        QTest::newRow("line with the required three")
            << "ChatLine" << QByteArray(R"({"at":"2026-02-01T11:00:00+02:00","by":"p1","kind":"left"})")
            << R"({kind=left by="p1" at=2026-02-01T09:00:00Z})";
        // In the array form an unused text such as player_id must be given as an empty string to
        // hold its place.
        QTest::newRow("line renamed, array of six") << "ChatLine" << QByteArray(R"(["renamed","p1","","Tea",9,"2026-02-01T09:00:00Z"])")
                                                    << R"({kind=renamed by="p1" name="Tea" after=9 at=2026-02-01T09:00:00Z})";
        // An unknown kind does not fail the line. The text then has no kind, while the same value
        // read by itself shows as <other>, as in two rows below.
        QTest::newRow("line of a kind not known") << "ChatLine" << QByteArray(R"({"kind":"pinned","by":"p","at":"2026-02-01T09:00:00Z"})")
                                                  << R"({by="p" at=2026-02-01T09:00:00Z})";
        QTest::newRow("kind added") << "ChatLineKind" << QByteArray("\"added\"") << "added";
        QTest::newRow("kind tagged") << "ChatLineKind" << QByteArray(R"({"renamed":null})") << "renamed";
        QTest::newRow("kind empty text") << "ChatLineKind" << QByteArray("\"\"") << "<other>";
        // Kinds match by exact case, so "Left" is not "left".
        QTest::newRow("kind other letter case") << "ChatLineKind" << QByteArray("\"Left\"") << "<other>";
        // Missing players, null players and an array that ends after the emoji all give the same
        // reaction with no players.
        QTest::newRow("reaction without players") << "ChatReaction" << QByteArray(R"({"emoji":"x"})") << R"({emoji="x"})";
        QTest::newRow("reaction players null") << "ChatReaction" << QByteArray(R"({"emoji":"x","players":null})") << R"({emoji="x"})";
        QTest::newRow("reaction array of one") << "ChatReaction" << QByteArray(R"(["x"])") << R"({emoji="x"})";
        // One list may mix entries in array form and in object form.
        QTest::newRow("reactions list") << "ChatReactions" << QByteArray(R"([["a",["p1","p2"]],{"emoji":"b"}])")
                                        << R"([{emoji="a" players=["p1","p2"]},{emoji="b"}])";
        QTest::newRow("read answer empty") << "ChatRead" << QByteArray("{}") << "{}";
        // 4294967295 is the largest value that fits 32 bits; one more is refused below.
        QTest::newRow("read answer") << "ChatRead" << QByteArray(R"({"unread":4294967295,"read_position":12})")
                                     << "{read_position=12 unread=4294967295}";
        // The first position is read_position, not unread, so a lone 5 is the position.
        QTest::newRow("read answer array of one") << "ChatRead" << QByteArray("[5]") << "{read_position=5}";
    }
    void chat_read() { check(""); }

    void chat_refused_data() {
        columns();
        // The counts may be left out but not null, unlike the lists of the same page.
        QTest::newRow("unread null") << "ChatPage" << QByteArray(R"({"unread":null})") << "invalid type: null, expected u32";
        QTest::newRow("read position null") << "ChatPage" << QByteArray(R"({"read_position":null})") << "invalid type: null, expected u64";
        QTest::newRow("read position negative") << "ChatPage" << QByteArray(R"({"read_position":-1})")
                                                << "invalid value: integer `-1`, expected u64";
        // One above the 32-bit limit. It is refused rather than wrapped round to 0.
        QTest::newRow("unread over 32 bits") << "ChatPage" << QByteArray(R"({"unread":4294967296})")
                                             << "invalid value: integer `4294967296`, expected u32";
        // An error deep inside a list comes up unchanged and fails the whole page. Sequence was
        // given, so player_id is the first field found missing.
        QTest::newRow("bad message") << "ChatPage" << QByteArray(R"({"messages":[{"sequence":1}]})") << "missing field `player_id`";
        QTest::newRow("bad line") << "ChatPage" << QByteArray(R"({"lines":[{"kind":"left","by":"p"}]})") << "missing field `at`";
        QTest::newRow("bad game") << "ChatPage" << QByteArray(R"({"games":[{}]})") << "missing field `id`";
        QTest::newRow("messages an object") << "ChatPage" << QByteArray(R"({"messages":{}})") << "invalid type: map, expected a sequence";
        // A page has five fields, so the sixth element is one too many.
        QTest::newRow("page array of six") << "ChatPage" << QByteArray("[[],[],0,0,[],1]") << "trailing characters";
        QTest::newRow("page twice the lines") << "ChatPage" << QByteArray(R"({"lines":[],"lines":[]})") << "duplicate field `lines`";
        QTest::newRow("page a string") << "ChatPage" << QByteArray("\"p\"") << "invalid type: string \"p\", expected struct ChatPage";
        QTest::newRow("line without at") << "ChatLine" << QByteArray(R"({"kind":"added","by":"p"})") << "missing field `at`";
        // Both kind and at are missing, and kind is named because it comes first in the declared
        // order.
        QTest::newRow("line without kind or at") << "ChatLine" << QByteArray(R"({"by":"p"})") << "missing field `kind`";
        QTest::newRow("line without by") << "ChatLine" << QByteArray(R"({"kind":"left","at":"2026-02-01T09:00:00Z"})") << "missing field `by`";
        QTest::newRow("line kind a number") << "ChatLine" << QByteArray(R"({"kind":3})") << "expected value";
        // The missing player_id, name and after, at indexes 2 to 4, take their defaults, so the
        // read fails at index 5, the required at. Two elements and five therefore give the same
        // message.
        QTest::newRow("line array of two") << "ChatLine" << QByteArray(R"(["left","p"])")
                                           << "invalid length 5, expected struct ChatLine with 6 elements";
        QTest::newRow("line array of five") << "ChatLine" << QByteArray(R"(["left","p","","",1])")
                                            << "invalid length 5, expected struct ChatLine with 6 elements";
        QTest::newRow("line array of seven") << "ChatLine" << QByteArray(R"(["left","p","","",1,"2026-02-01T09:00:00Z",0])")
                                             << "trailing characters";
        // A date alone is not enough; the text ends where the time should begin.
        QTest::newRow("line at not a date") << "ChatLine" << QByteArray(R"({"at":"2026-02-01"})") << "premature end of input";
        QTest::newRow("line a number") << "ChatLine" << QByteArray("0") << "invalid type: integer `0`, expected struct ChatLine";
        QTest::newRow("kind tagged with a value") << "ChatLineKind" << QByteArray(R"({"added":"yes"})")
                                                  << "invalid type: string \"yes\", expected unit";
        // The tagged form allows exactly one key, so a second one fails even though both names are
        // known.
        QTest::newRow("kind two tags") << "ChatLineKind" << QByteArray(R"({"added":null,"left":null})") << "expected value";
        // A bare kind has no empty state, so null is refused here, while the optional already
        // field of an invite request accepts it.
        QTest::newRow("kind null") << "ChatLineKind" << QByteArray("null") << "expected value";
        QTest::newRow("reaction without emoji") << "ChatReaction" << QByteArray(R"({"players":["p"]})") << "missing field `emoji`";
        // Emoji is required and sits at index 0, hence length 0; players would have had a default.
        QTest::newRow("reaction empty array") << "ChatReaction" << QByteArray("[]")
                                              << "invalid length 0, expected struct ChatReaction with 2 elements";
        QTest::newRow("reaction player a number") << "ChatReaction" << QByteArray(R"({"emoji":"x","players":[1]})")
                                                  << "invalid type: integer `1`, expected a string";
        QTest::newRow("reaction array of three") << "ChatReaction" << QByteArray(R"(["x",[],1])") << "trailing characters";
        // Null stands for an empty list of players but not for a reaction itself.
        QTest::newRow("reactions with a null") << "ChatReactions" << QByteArray(R"([["x"],null])")
                                               << "invalid type: null, expected struct ChatReaction";
        QTest::newRow("read answer unread null") << "ChatRead" << QByteArray(R"({"unread":null})") << "invalid type: null, expected u32";
        // ChatRead has two fields, so a third element is left over.
        QTest::newRow("read answer array of three") << "ChatRead" << QByteArray("[1,1,1]") << "trailing characters";
        QTest::newRow("read answer a boolean") << "ChatRead" << QByteArray("false") << "invalid type: boolean `false`, expected struct ChatRead";
    }
    void chat_refused() { check("error: "); }

    void chat_lines_compare_all_six_fields() {
        // The result is used without a check, so each text passed in must be a valid line.
        auto line = [](const char* text) { return *json::read<types::ChatLine>(text); };
        const auto a = line(R"(["added","p1","p2","",3,"2026-02-01T09:00:00Z"])");
        // Equality works on the parsed values: object or array form, key order, a missing empty
        // name and a different time offset for the same instant make no difference.
        QVERIFY(a == line(R"({"at":"2026-02-01T11:00:00+02:00","after":3,"player_id":"p2","by":"p1","kind":"added"})"));
        // One millisecond is enough to make two lines differ. Each comparison from here to the
        // "left" line changes one field of a: at, after, player_id, by, name and kind.
        QVERIFY(a != line(R"(["added","p1","p2","",3,"2026-02-01T09:00:00.001Z"])"));
        QVERIFY(a != line(R"(["added","p1","p2","",4,"2026-02-01T09:00:00Z"])"));
        QVERIFY(a != line(R"(["added","p1","p3","",3,"2026-02-01T09:00:00Z"])"));
        QVERIFY(a != line(R"(["added","p2","p2","",3,"2026-02-01T09:00:00Z"])"));
        QVERIFY(a != line(R"(["added","p1","p2","n",3,"2026-02-01T09:00:00Z"])"));
        QVERIFY(a != line(R"(["left","p1","p2","",3,"2026-02-01T09:00:00Z"])"));
        // Kinds this client does not know are all one value.
        QVERIFY(line(R"(["pinned","p","","",0,"2026-02-01T09:00:00Z"])") == line(R"(["muted","p","","",0,"2026-02-01T09:00:00Z"])"));
    }

    void invite_summary_read_data() {
        columns();
        // Every field of the summary may be missing, so a bare object or array is a valid answer.
        QTest::newRow("empty object") << "InviteSummary" << QByteArray("{}") << "{}";
        QTest::newRow("empty array") << "InviteSummary" << QByteArray("[]") << "{}";
        QTest::newRow("only players") << "InviteSummary" << QByteArray(R"({"players":12})") << "{players=12}";
        // Empty lists leave no trace in the text, so they look the same as lists that were not
        // sent.
        QTest::newRow("empty lists") << "InviteSummary" << QByteArray(R"({"top_by_direct":[],"generations":[]})") << "{}";
        // The keys are shuffled and the text follows the fields again. Generation 0 shows only its
        // players because a zero is left out of the text, while generation 1 shows both. The entry
        // ["B","b1"] is read by position as name and player_code.
        QTest::newRow("in full")
            << "InviteSummary"
            << QByteArray(R"({"top_by_total":[{"name":"A","total":9}],"top_by_direct":[["B","b1"]],)"
                          R"("no_inviter":[{"came_from":"site_request","players":4}],)"
                          R"("generations":[{"generation":0,"players":3},{"generation":1,"players":9}],)"
                          R"("admins":2,"players":18446744073709551615,"x":[null]})")
            << R"({players=18446744073709551615 admins=2 generations=[{players=3},{generation=1 players=9}] )"
               R"(no_inviter=[{came_from="site_request" players=4}] top_by_direct=[{name="B" player_code="b1"}] )"
               R"(top_by_total=[{name="A" total=9}]})";
        // The first two positions are players and admins; the lists after them may be cut off.
        QTest::newRow("array of two") << "InviteSummary" << QByteArray("[5,1]") << "{players=5 admins=1}";
        QTest::newRow("summary answer null") << "Envelope<InviteSummary>" << QByteArray(R"({"success":true,"data":null})")
                                             << "{success=true}";
    }
    void invite_summary_read() { check(""); }

    void invite_summary_refused_data() {
        columns();
        // These lists may be absent or empty but not null, unlike the lists of a chat page.
        QTest::newRow("top by direct null") << "InviteSummary" << QByteArray(R"({"top_by_direct":null})")
                                            << "invalid type: null, expected a sequence";
        QTest::newRow("generations twice") << "InviteSummary" << QByteArray(R"({"generations":[],"generations":[]})")
                                           << "duplicate field `generations`";
        QTest::newRow("players negative") << "InviteSummary" << QByteArray(R"({"players":-1})") << "invalid value: integer `-1`, expected u64";
        // Fractions are refused rather than rounded, and 1e3 in the next row is refused although
        // it equals 1000.
        QTest::newRow("admins fraction") << "InviteSummary" << QByteArray(R"({"admins":1.5})")
                                         << "invalid type: floating point `1.5`, expected u64";
        QTest::newRow("admins exponent") << "InviteSummary" << QByteArray(R"({"admins":1e3})")
                                         << "invalid type: floating point `1e3`, expected u64";
        QTest::newRow("players null") << "InviteSummary" << QByteArray(R"({"players":null})") << "invalid type: null, expected u64";
        // Again 2 to the power of 64, the first value that does not fit.
        QTest::newRow("players over 64 bits") << "InviteSummary" << QByteArray(R"({"players":18446744073709551616})")
                                              << "invalid value: integer `18446744073709551616`, expected u64";
        QTest::newRow("null generation") << "InviteSummary" << QByteArray(R"({"generations":[null]})")
                                         << "invalid type: null, expected struct InviteGeneration";
        QTest::newRow("no inviter an object") << "InviteSummary" << QByteArray(R"({"no_inviter":{}})")
                                              << "invalid type: map, expected a sequence";
        // The wrong type of name is reported before any other field of the entry is looked at.
        QTest::newRow("bad node") << "InviteSummary" << QByteArray(R"({"top_by_total":[{"name":1}]})")
                                  << "invalid type: integer `1`, expected a string";
        // There are six fields, two counts and four lists, so the seventh element is refused.
        QTest::newRow("array of seven") << "InviteSummary" << QByteArray("[0,0,[],[],[],[],0]") << "trailing characters";
        QTest::newRow("a string") << "InviteSummary" << QByteArray("\"s\"") << "invalid type: string \"s\", expected struct InviteSummary";
    }
    void invite_summary_refused() { check("error: "); }

    // The bodies are written while the rows are being built, so the test itself only compares two
    // strings.
    void bodies_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ask friend") << body(types::AskFriendRequest{"p1"}) << R"({"player_id":"p1"})";
        QTest::newRow("ask friend escaped") << body(types::AskFriendRequest{"a\"b\\c"}) << "{\"player_id\":\"a\\\"b\\\\c\"}";
        // Compared with the output of the other request instead of a literal, so the row fails if
        // the two ever write the same id differently.
        QTest::newRow("block escaped, same bytes") << body(types::BlockRequest{"a\"b\\c"}) << body(types::AskFriendRequest{"a\"b\\c"});
        QTest::newRow("block") << body(types::BlockRequest{"p1"}) << R"({"player_id":"p1"})";
        QTest::newRow("invite link for 8") << body(types::InviteLinkRequest{8}) << R"({"uses":8})";
        QTest::newRow("invite link for 1") << body(types::InviteLinkRequest{1}) << R"({"uses":1})";
        QTest::newRow("message") << body(types::ChatSendRequest{"hi"}) << R"({"text":"hi"})";
        QTest::newRow("message escaped") << body(types::ChatSendRequest{"\"q\" \\ \nline\t\x01"})
                                         << "{\"text\":\"\\\"q\\\" \\\\ \\nline\\t\\u0001\"}";
        QTest::newRow("message non-ASCII unescaped") << body(types::ChatSendRequest{"h\xC3\xA9j \xF0\x9F\x98\x80"})
                                                     << QString::fromUtf8("{\"text\":\"h\xC3\xA9j \xF0\x9F\x98\x80\"}");
    }
    void bodies() {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        QCOMPARE(written, expected);
    }
};

// Nothing here needs an event loop, so no application object is made. The .moc include has to come
// after the class it belongs to.
QTEST_APPLESS_MAIN(SocialRecordsTest)
#include "tst_social_records.moc"
