// Records between people: answers to friend requests, declined requests, invite
// request answers, blocked players, beta invites and filed reports.

#include <QtTest>

#include "morvane-api/types/beta_invite_records.h"
#include "morvane-api/types/blocked_players.h"
#include "morvane-api/types/envelope.h"
#include "morvane-api/types/filed_reports.h"
#include "morvane-api/types/friend_and_invite_requests.h"
#include "morvane-api/types/chat_messages.h"
#include "morvane-api/types/friends.h"
#include "morvane-api/types/game.h"
#include "morvane-api/types/game_type.h"
#include "morvane-api/types/player.h"
#include "record_text.h"

using namespace morvane_api;
using record_text::read_text;

namespace {

// The labels that rows use in their type column. "BetaInvites" is a bare list and
// "Envelope<BlockedPlayers>" a list inside an envelope, so the two kinds of answer are read
// through different instantiations.
const QMap<QString, record_text::ReadText> readers{
    {"AskedFriend", &read_text<types::AskedFriend>},
    {"DeclinedFriendRequest", &read_text<types::DeclinedFriendRequest>},
    {"AnsweredInviteRequest", &read_text<types::AnsweredInviteRequest>},
    {"BlockedPlayer", &read_text<types::BlockedPlayer>},
    {"Envelope<BlockedPlayers>", &read_text<types::Envelope<std::vector<types::BlockedPlayer>>>},
    {"BetaInvite", &read_text<types::BetaInvite>},
    {"BetaInvites", &read_text<std::vector<types::BetaInvite>>},
    {"GivenBetaInvite", &read_text<types::GivenBetaInvite>},
    {"FiledReport", &read_text<types::FiledReport>},
    {"Envelope<FiledReports>", &read_text<types::Envelope<std::vector<types::FiledReport>>>},
    {"ReportParty", &read_text<types::ReportParty>},
};

using record_text::columns;

// Binds the shared lookup to this file's table, so a row here can use the labels above and no
// others.
QString read_as(const QString& type, const QByteArray& input) { return record_text::read_with(readers, type, input); }

// The seven keys a report must have, without the outer braces. The reporter is an object and the
// reported player an array, so each row built on this covers both forms. Some rows edit the result
// with replace() on exact text, so a change of spacing or order here would make those edits miss.
constexpr std::string_view report_keys =
    R"("id":"r","game_id":"g","game_type":"chess","reason":"other","at":"2026-03-01T10:00:00+02:00",)"
    R"("reporter":{"name":"A","player_code":"PA"},"reported":["B","PB"])";

// Puts braces around the required keys and adds further members behind them. The argument must be
// bare members without a leading comma: "earlier":null becomes ,"earlier":null} at the end. An
// empty argument adds no comma, which would break the JSON.
QByteArray report(std::string_view more = {}) {
    std::string s = "{" + std::string(report_keys);
    if (!more.empty()) s += "," + std::string(more);
    return QByteArray::fromStdString(s + "}");
}

// The text of the record that report() gives. Its own closing brace is left off so that a row can
// add members before closing it. The time 10:00 at +02:00 appears as 08:00 in UTC.
const QString report_text = R"({id="r" game_id="g" game_type="chess" reason="other" at=2026-03-01T08:00:00Z )"
                            R"(reporter={name="A" player_code="PA"} reported={name="B" player_code="PB"})";

// Fills in just the two ids and leaves the rest at the defaults, which is enough for the checks on
// apply_asked, since they look at nothing else in a request.
types::FriendRequest request(std::string id, std::string player) {
    types::FriendRequest r;
    r.id = std::move(id);
    r.player.id = std::move(player);
    return r;
}

// Writes a list as "request/player" pairs split by spaces, such as "n1/p s1/z", so that one
// comparison covers content, order and length. An empty list gives an empty string.
QString ids(const std::vector<types::FriendRequest>& list) {
    QStringList out;
    for (const auto& r : list) out << QString::fromStdString(r.id + "/" + r.player.id);
    return out.join(' ');
}

// An entry known by its number alone; its other members, already among them, keep their defaults
// until an answer is applied.
types::InviteRequest invite_request(std::uint64_t number) {
    types::InviteRequest r;
    r.number = number;
    return r;
}

}  // namespace

// The first tests feed JSON to the readers through tables. The last two work on lists in memory,
// where they check how an answer changes what is already held.
class PeopleRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void reads_data() {
        columns();
        // The friends flag was sent as false and is missing from the text because false is its
        // default. It still has to be sent: a row in refuses_data() leaves it out and is refused.
        QTest::newRow("asked: waiting") << "AskedFriend"
                                        << QByteArray(R"({"request":{"id":"r","player":{"id":"p","name":"P"}},"friends":false})")
                                        << R"({request={id="r" player={id="p" name="P"}}})";
        // The array form holds at each level: the request is [id, player] and the player in it is
        // [id, name].
        QTest::newRow("asked: array, friends now") << "AskedFriend" << QByteArray(R"([["r",["p","P"]],true])")
                                                   << R"({request={id="r" player={id="p" name="P"}} friends=true})";
        // The key at is unknown to this record and is skipped, whatever its value.
        QTest::newRow("declined") << "DeclinedFriendRequest" << QByteArray(R"({"player":{"id":"p","name":"P"},"at":1})")
                                  << R"({player={id="p" name="P"}})";
        QTest::newRow("declined: one-element array") << "DeclinedFriendRequest" << QByteArray(R"([{"id":"p","name":"P"}])")
                                                     << R"({player={id="p" name="P"}})";

        QTest::newRow("invite answer: number only") << "AnsweredInviteRequest" << QByteArray(R"({"number":7})") << "{number=7}";
        // Of the five elements, the number alone is required. The other four fall back to their
        // defaults when the array ends early.
        QTest::newRow("invite answer: one-element array") << "AnsweredInviteRequest" << QByteArray("[7]") << "{number=7}";
        // For already, null means the same as leaving the key out. The email, also optional,
        // refuses null.
        QTest::newRow("invite answer: already null") << "AnsweredInviteRequest" << QByteArray(R"({"number":7,"already":null})")
                                                     << "{number=7}";
        QTest::newRow("invite answer: account") << "AnsweredInviteRequest"
                                                << QByteArray(R"({"number":7,"already":"account"})")
                                                << "{number=7 already=account}";
        // A name without contents can come as a plain string or as an object with that name as its
        // single key and null as its value. Both must give the same result.
        QTest::newRow("invite answer: account tagged") << "AnsweredInviteRequest"
                                                       << QByteArray(R"({"number":7,"already":{"account":null}})")
                                                       << "{number=7 already=account}";
        // An unknown name here is kept as "other" and does not fail the answer. The state of a
        // beta invite is stricter and refuses names it does not know.
        QTest::newRow("invite answer: unknown kind") << "AnsweredInviteRequest"
                                                     << QByteArray(R"({"number":7,"already":"banned"})")
                                                     << "{number=7 already=<other>}";
        // Gives the order of the array form: number, email, given, already, closed. The number is
        // 2^64 - 1, the top of its range.
        QTest::newRow("invite answer: every field")
            << "AnsweredInviteRequest" << QByteArray(R"([18446744073709551615,"a@b.c",true,"beta_invite",true])")
            << R"({number=18446744073709551615 email="a@b.c" given=true already=beta_invite closed=true})";

        // 19:30 at +01:00 is 18:30 in UTC. The next row sends that instant as UTC in the array
        // form and must give the same text.
        QTest::newRow("blocked: object") << "BlockedPlayer"
                                         << QByteArray(R"({"id":"p","name":"P","since":"2026-01-01T19:30:00+01:00"})")
                                         << R"({id="p" name="P" since=2026-01-01T18:30:00Z})";
        QTest::newRow("blocked: array, same instant") << "BlockedPlayer"
                                                      << QByteArray(R"(["p","P","2026-01-01T18:30:00Z"])")
                                                      << R"({id="p" name="P" since=2026-01-01T18:30:00Z})";
        QTest::newRow("blocked list: empty") << "Envelope<BlockedPlayers>" << QByteArray(R"({"success":true,"data":[]})")
                                             << "{success=true data=[]}";
        QTest::newRow("blocked list: null") << "Envelope<BlockedPlayers>" << QByteArray(R"({"success":true,"data":null})")
                                            << "{success=true}";

        QTest::newRow("beta invite: three keys") << "BetaInvite"
                                                 << QByteArray(R"({"id":"i","email":"e@x","state":"joined"})")
                                                 << R"({id="i" email="e@x" state=joined})";
        // Waiting is the default state, so it is absent from the text although it was read from
        // the tagged form.
        QTest::newRow("beta invite: tagged state") << "BetaInvite"
                                                   << QByteArray(R"({"id":"i","email":"e@x","state":{"waiting":null},"emailed":true})")
                                                   << R"({id="i" email="e@x" emailed=true})";
        // The fourth element, emailed, may be missing from the array; state, the third, may not.
        QTest::newRow("beta invite: three elements") << "BetaInvite" << QByteArray(R"(["i","e@x","waiting"])")
                                                     << R"({id="i" email="e@x"})";
        QTest::newRow("beta invites: empty") << "BetaInvites" << QByteArray("[]") << "[]";
        // The keys come in reverse, with an unknown one among them. The text still follows the
        // record's own order, so what is printed does not depend on the order of arrival.
        QTest::newRow("given: keys in any order")
            << "GivenBetaInvite"
            << QByteArray(R"({"state":"joined","email_daily_limit":true,"other":[1],"email":"e@x","id":"i"})")
            << R"({id="i" email="e@x" state=joined email_daily_limit=true})";
        // This record also takes an empty object as the contents of a state name, besides null and
        // the plain string.
        QTest::newRow("given: state as {name: {}}")
            << "GivenBetaInvite" << QByteArray(R"({"id":"i","email":"e@x","state":{"joined":{}},"emailed":true})")
            << R"({id="i" email="e@x" state=joined emailed=true})";

        QTest::newRow("report: required keys") << "FiledReport" << report() << report_text + "}";
        QTest::newRow("report: kept out null") << "FiledReport" << report(R"("kept_out":null)") << report_text + "}";
        // The replace() slips an unknown nested key into the reporter, and x adds another at the
        // top, so skipping has to work at both depths. The value of earlier is 2^32 - 1, the most
        // that fits. The note is sent after the players but printed before the time, in the
        // record's order.
        QTest::newRow("report: everything, unknown nested keys")
            << "FiledReport"
            << report(R"("kept_out":{"since":"2026-03-01T00:00:00Z","reason":"claims"},"earlier":4294967295,)"
                      R"("note":"rude","x":{"y":[{"z":1}]})")
                   .replace(R"("reporter":{"name":"A","player_code":"PA"})",
                            R"("reporter":{"name":"A","deep":[[{}]],"player_code":"PA"})")
            << R"({id="r" game_id="g" game_type="chess" reason="other" note="rude" at=2026-03-01T08:00:00Z )"
               R"(reporter={name="A" player_code="PA"} reported={name="B" player_code="PB"} earlier=4294967295 )"
               R"(kept_out={since=2026-03-01T00:00:00Z reason="claims"}})";
        // The note is the fifth element, between reason and time, so it has to be sent even when
        // empty. Earlier and kept_out come last and may be left off.
        QTest::newRow("report: eight elements")
            << "FiledReport" << QByteArray(R"(["r","g","t","never_moves","","2026-01-01T00:00:00Z",["A","a"],["B","b"]])")
            << R"({id="r" game_id="g" game_type="t" reason="never_moves" at=2026-01-01T00:00:00Z )"
               R"(reporter={name="A" player_code="a"} reported={name="B" player_code="b"}})";
        QTest::newRow("reports: empty") << "Envelope<FiledReports>" << QByteArray(R"({"success":true,"data":[]})")
                                        << "{success=true data=[]}";
        // Without the data key the envelope still reads and holds no list, which is not the same
        // as the empty list in the row above.
        QTest::newRow("reports: absent data") << "Envelope<FiledReports>" << QByteArray(R"({"success":true})")
                                              << "{success=true}";
    }
    void reads() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), expected);
    }

    // Texts that the pages draw are read cut, after so many characters: a name or a
    // title, a chat line, a longer text; the array form the same as the object form.
    void drawn_texts_are_read_cut_data() {
        // These rows give lengths, not JSON, so they have columns of their own and the test builds
        // the input itself.
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("sent");  // characters, each two bytes
        QTest::addColumn<int>("kept");  // -1: all of them
        QTest::newRow("friend name") << "Friend" << 1000 << 256;
        // The bound itself is still allowed: 256 characters come back whole and without an
        // ellipsis. Cutting starts at 257.
        QTest::newRow("friend name at the bound") << "Friend" << 256 << -1;
        QTest::newRow("seat name, array form") << "PlayerRef" << 300 << 256;
        QTest::newRow("player name") << "Player" << 100000 << 256;
        QTest::newRow("chat line") << "ChatMessage" << 1 << -1;
        // 1 << 19 is 524288 characters, which at two bytes each makes 1048576 bytes.
        QTest::newRow("megabyte chat line") << "ChatMessage" << (1 << 19) << 4000;
        // One character too many: the last is dropped and an ellipsis takes its place, so the
        // result has 4001 characters again, in 8003 bytes.
        QTest::newRow("chat line past the bound") << "ChatMessage" << 4001 << 4000;
        QTest::newRow("game type description") << "GameType" << 40000 << 32000;
        QTest::newRow("game detail") << "Game" << 40000 << 32000;
    }
    void drawn_texts_are_read_cut() {
        QFETCH(QString, record);
        QFETCH(int, sent);
        QFETCH(int, kept);
        std::string text;
        // With two bytes to a character, a cut that counted bytes would stop at half the expected
        // length, and one at an odd byte would split a character.
        for (int i = 0; i < sent; ++i) text += "\xC3\xA5";  // å
        const std::string q = "\"" + text + "\"";
        std::string got;
        std::string error;
        // Generic because each json::read below gives a result of its own type. The field is taken
        // from a record that was read; otherwise the message is kept for the check further down.
        const auto take = [&](auto r, auto field) {
            if (r) got = field(*r);
            else error = r.error().message;
        };
        if (record == "Friend")
            take(json::read<types::Friend>(R"({"id":"f","name":)" + q + R"(,"chat_id":"c"})"),
                 [](const auto& f) { return f.name; });
        if (record == "PlayerRef")
            take(json::read<types::PlayerRef>(R"(["p",)" + q + "]"), [](const auto& p) { return p.name; });
        if (record == "Player")
            take(json::read<types::Player>(R"({"id":"p","name":)" + q + "}"), [](const auto& p) { return p.name; });
        if (record == "ChatMessage")
            take(json::read<types::ChatMessage>(R"({"sequence":1,"player_id":"p","text":)" + q +
                                                R"(,"sent_at":"2026-03-03T10:00:00Z"})"),
                 [](const auto& m) { return m.text; });
        if (record == "GameType")
            take(json::read<types::GameType>(R"({"key":"k","name":"N","description":)" + q +
                                             R"(,"min_players":1,"max_players":2})"),
                 [](const auto& t) { return t.description; });
        // The detail is optional. If the reader dropped it, the empty string would fail the size
        // check below, so a lost detail cannot pass as a cut one.
        if (record == "Game")
            take(json::read<types::Game>(R"({"id":"g","game_type":"t","detail":)" + q + "}"),
                 [](const auto& g) { return g.detail.value_or(""); });
        // Comes before the comparison so that a refused input fails with the reader's own message
        // and not with a puzzling size of 0.
        QVERIFY2(error.empty(), error.c_str());
        // substr counts bytes, hence twice the characters kept. For a friend name of 1000 that is
        // 512 bytes plus three for the ellipsis, 515 in all. A kept of -1 expects the text
        // unchanged, with no ellipsis.
        const std::string expected = kept < 0 ? text : text.substr(0, 2 * std::size_t(kept)) + "\u2026";
        // A wrong length shows up as two numbers. The equality check after it does not print the
        // texts, which can be thousands of bytes long.
        QCOMPARE(got.size(), expected.size());
        QVERIFY(got == expected);
    }

    // A refusal gives the first problem met while reading, so each row is built to have its fault
    // reached before any other. The "error: " prefix is added in refuses().
    void refuses_data() {
        columns();
        QTest::newRow("asked: {}") << "AskedFriend" << QByteArray("{}") << "missing field `request`";
        QTest::newRow("asked: no friends flag") << "AskedFriend" << QByteArray(R"({"request":["r",["p","P"]]})")
                                                << "missing field `friends`";
        QTest::newRow("asked: friends null") << "AskedFriend" << QByteArray(R"({"request":["r",["p","P"]],"friends":null})")
                                             << "invalid type: null, expected a boolean";
        // The number in an "invalid length" message is the index at which a required element was
        // missing: here index 1, the friends flag.
        QTest::newRow("asked: one element") << "AskedFriend" << QByteArray(R"([["r",["p","P"]]])")
                                            << "invalid length 1, expected struct AskedFriend with 2 elements";
        // Both elements were read and the array should have closed, so the surplus one is reported
        // as trailing characters.
        QTest::newRow("asked: three elements") << "AskedFriend" << QByteArray(R"([["r",["p","P"]],true,1])")
                                               << "trailing characters";
        // The player two levels down lacks its name. The inner message comes out unchanged, with
        // no hint of where in the record it arose.
        QTest::newRow("asked: bad nested friend") << "AskedFriend" << QByteArray(R"({"request":{"id":"r","player":{"id":"p"}},"friends":true})")
                                                  << "missing field `name`";
        QTest::newRow("asked: a number") << "AskedFriend" << QByteArray("1") << "invalid type: integer `1`, expected struct AskedFriend";

        QTest::newRow("declined: {}") << "DeclinedFriendRequest" << QByteArray("{}") << "missing field `player`";
        QTest::newRow("declined: []") << "DeclinedFriendRequest" << QByteArray("[]")
                                      << "invalid length 0, expected struct DeclinedFriendRequest with 1 element";
        QTest::newRow("declined: player null") << "DeclinedFriendRequest" << QByteArray(R"({"player":null})")
                                               << "invalid type: null, expected struct Friend";
        QTest::newRow("declined: string") << "DeclinedFriendRequest" << QByteArray("\"p\"")
                                          << "invalid type: string \"p\", expected struct DeclinedFriendRequest";

        QTest::newRow("invite answer: {}") << "AnsweredInviteRequest" << QByteArray("{}") << "missing field `number`";
        QTest::newRow("invite answer: []") << "AnsweredInviteRequest" << QByteArray("[]")
                                           << "invalid length 0, expected struct AnsweredInviteRequest with 5 elements";
        QTest::newRow("invite answer: negative") << "AnsweredInviteRequest" << QByteArray(R"({"number":-7})")
                                                 << "invalid value: integer `-7`, expected u64";
        // A number written with a fraction is refused even when it is whole, and the text "7" in
        // the next row is not converted either.
        QTest::newRow("invite answer: 7.0") << "AnsweredInviteRequest" << QByteArray(R"({"number":7.0})")
                                            << "invalid type: floating point `7.0`, expected u64";
        QTest::newRow("invite answer: text number") << "AnsweredInviteRequest" << QByteArray(R"({"number":"7"})")
                                                    << "invalid type: string \"7\", expected u64";
        QTest::newRow("invite answer: email null") << "AnsweredInviteRequest" << QByteArray(R"({"number":7,"email":null})")
                                                   << "invalid type: null, expected a string";
        // Already is a name, given as a string or a tagged object. Any other JSON value, such as
        // this number, is refused with this short message, whereas an unknown name is accepted.
        QTest::newRow("invite answer: already a number") << "AnsweredInviteRequest"
                                                         << QByteArray(R"({"number":7,"already":1})") << "expected value";
        QTest::newRow("invite answer: a list") << "AnsweredInviteRequest" << QByteArray("null")
                                               << "invalid type: null, expected struct AnsweredInviteRequest";

        QTest::newRow("blocked: no since") << "BlockedPlayer" << QByteArray(R"({"id":"p","name":"P"})") << "missing field `since`";
        // Name and since are both missing; the message names the one that comes first in the
        // record.
        QTest::newRow("blocked: no name") << "BlockedPlayer" << QByteArray(R"({"id":"p"})") << "missing field `name`";
        QTest::newRow("blocked: two elements") << "BlockedPlayer" << QByteArray(R"(["p","P"])")
                                               << "invalid length 2, expected struct BlockedPlayer with 3 elements";
        // The text is a valid start of a timestamp that stops before the time of day, so the
        // message speaks of the end of the input. A text that is wrong from its first character,
        // like the x in the list row below, gets a different message.
        QTest::newRow("blocked: date alone") << "BlockedPlayer" << QByteArray(R"(["p","P","2026-01-01"])")
                                             << "premature end of input";
        QTest::newRow("blocked: since a number") << "BlockedPlayer" << QByteArray(R"(["p","P",5])")
                                                 << "invalid type: integer `5`, expected an RFC 3339 formatted date and time string";
        QTest::newRow("blocked: since null") << "BlockedPlayer" << QByteArray(R"(["p","P",null])")
                                             << "invalid type: null, expected an RFC 3339 formatted date and time string";
        QTest::newRow("blocked: a string") << "BlockedPlayer" << QByteArray("\"p\"")
                                           << "invalid type: string \"p\", expected struct BlockedPlayer";
        // The first entry is good, but the second spoils the whole envelope: no partial list is
        // handed back.
        QTest::newRow("blocked list: one bad since")
            << "Envelope<BlockedPlayers>" << QByteArray(R"({"success":true,"data":[["p","P","2026-01-01T00:00:00Z"],["q","Q","x"]]})")
            << "input contains invalid characters";

        // Emailed may be left out, but if it is sent it must be a boolean.
        QTest::newRow("beta invite: emailed null") << "BetaInvite" << QByteArray(R"({"id":"i","email":"e","state":"waiting","emailed":null})")
                                                   << "invalid type: null, expected a boolean";
        QTest::newRow("beta invite: no state") << "BetaInvite" << QByteArray(R"({"id":"i","email":"e"})") << "missing field `state`";
        QTest::newRow("beta invite: two elements") << "BetaInvite" << QByteArray(R"(["i","e"])")
                                                   << "invalid length 2, expected struct BetaInvite with 4 elements";
        // BetaInvite and GivenBetaInvite read the same states but word their refusals differently.
        // An empty object or null gives "expected value" here, and a longer message for the given
        // invite further down.
        QTest::newRow("beta invite: state {}") << "BetaInvite" << QByteArray(R"(["i","e",{}])") << "expected value";
        QTest::newRow("beta invite: state null") << "BetaInvite" << QByteArray(R"(["i","e",null])") << "expected value";
        // State names are matched with their case, so a capital letter makes the name unknown.
        QTest::newRow("beta invite: unknown state") << "BetaInvite" << QByteArray(R"(["i","e","Waiting"])")
                                                    << "unknown variant `Waiting`, expected `waiting` or `joined`";
        // The second id is refused outright, so neither value wins over the other.
        QTest::newRow("given: id twice") << "GivenBetaInvite"
                                         << QByteArray(R"({"id":"i","email":"e","id":"j","state":"waiting"})")
                                         << "duplicate field `id`";
        QTest::newRow("given: no state") << "GivenBetaInvite" << QByteArray(R"({"id":"i","email":"e"})")
                                         << "missing field `state`";
        QTest::newRow("given: state {}") << "GivenBetaInvite" << QByteArray(R"({"id":"i","email":"e","state":{}})")
                                         << "invalid value: map, expected map with a single key";
        // A tagged state must have exactly one key. None, as in the row above, and two are refused
        // with the same message.
        QTest::newRow("given: state with two keys")
            << "GivenBetaInvite" << QByteArray(R"({"id":"i","email":"e","state":{"waiting":null,"joined":null}})")
            << "invalid value: map, expected map with a single key";
        QTest::newRow("given: state null") << "GivenBetaInvite" << QByteArray(R"({"id":"i","email":"e","state":null})")
                                           << "invalid type: null, expected string or map";
        QTest::newRow("given: emailed a string") << "GivenBetaInvite"
                                                 << QByteArray(R"({"id":"i","email":"e","state":"joined","emailed":"no"})")
                                                 << "invalid type: string \"no\", expected a boolean";
        // Unlike BetaInvite, this record has no array form, so three elements that would be a
        // valid BetaInvite are refused as a sequence.
        QTest::newRow("given: an array") << "GivenBetaInvite" << QByteArray(R"(["i","e","joined"])")
                                         << "invalid type: sequence, expected struct GivenBetaInvite";

        // Four elements were sent but the length is 5: the note at index 4 is optional and gets
        // its default, and the time at index 5 is the first required element missing.
        QTest::newRow("report: four elements") << "FiledReport" << QByteArray(R"(["r","g","t","other"])")
                                               << "invalid length 5, expected struct FiledReport with 10 elements";
        QTest::newRow("report: {}") << "FiledReport" << QByteArray("{}") << "missing field `id`";
        // The text taken out begins with the comma before the key, so what is left is still valid
        // JSON and the refusal is about the missing field.
        QTest::newRow("report: no reported") << "FiledReport"
                                             << report().replace(R"(,"reported":["B","PB"])", "")
                                             << "missing field `reported`";
        QTest::newRow("report: note null") << "FiledReport" << report(R"("note":null)") << "invalid type: null, expected a string";
        QTest::newRow("report: earlier null") << "FiledReport" << report(R"("earlier":null)") << "invalid type: null, expected u32";
        // 2^32, one more than the largest value that the reading test accepts for this field.
        QTest::newRow("report: earlier over 32 bits") << "FiledReport" << report(R"("earlier":4294967296)")
                                                      << "invalid value: integer `4294967296`, expected u32";
        QTest::newRow("report: at a number") << "FiledReport" << report().replace("\"2026-03-01T10:00:00+02:00\"", "0")
                                             << "invalid type: integer `0`, expected an RFC 3339 formatted date and time string";
        QTest::newRow("report: reporter without code") << "FiledReport"
                                                       << report().replace(R"({"name":"A","player_code":"PA"})", R"({"name":"A"})")
                                                       << "missing field `player_code`";
        // Null means that there is no kept_out, but an object, even an empty one, has to carry its
        // since.
        QTest::newRow("report: kept out without since") << "FiledReport" << report(R"("kept_out":{})")
                                                        << "missing field `since`";
        // Ten elements fill the record, with 0 and null for the two optional ones at the end; the
        // eleventh is left over.
        QTest::newRow("report: eleven elements")
            << "FiledReport"
            << QByteArray(R"(["r","g","t","o","","2026-01-01T00:00:00Z",["A","a"],["B","b"],0,null,1])")
            << "trailing characters";
        // A complete report comes first, so the missing id can come from nothing but the empty
        // object after it.
        QTest::newRow("reports: one bad report") << "Envelope<FiledReports>"
                                                 << QByteArray("{\"success\":true,\"data\":[" + report() + ",{}]}")
                                                 << "missing field `id`";
        QTest::newRow("party: one element") << "ReportParty" << QByteArray(R"(["A"])")
                                            << "invalid length 1, expected struct ReportParty with 2 elements";
        QTest::newRow("party: a number") << "ReportParty" << QByteArray("2") << "invalid type: integer `2`, expected struct ReportParty";
    }
    void refuses() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), "error: " + expected);
    }

    // Checks that each value lands in the right member, which the text comparison shows less
    // directly. Where a record has several strings they differ, so a swap would be noticed.
    void members() {
        auto a = json::read<types::AnsweredInviteRequest>(R"([3,"e",true,"account",false])");
        QVERIFY(a);
        QVERIFY((*a == types::AnsweredInviteRequest{3, "e", true, types::Already::Account, false}));
        auto b = json::read<types::BlockedPlayer>(R"(["p","P","2026-01-01T00:00:00Z"])");
        QVERIFY(b);
        QVERIFY((*b == types::BlockedPlayer{"p", "P", *json::parse_timestamp("2026-01-01T00:00:00Z")}));
        auto i = json::read<types::BetaInvite>(R"(["i","e","joined",true])");
        QVERIFY(i);
        QVERIFY((*i == types::BetaInvite{"i", "e", types::BetaInviteState::Joined, true}));
        // Has all ten elements, and the last is in the object form inside the array form, so the
        // two forms are mixed in one record.
        auto r = json::read<types::FiledReport>(
            R"(["r","g","t","o","n","2026-01-01T00:00:00Z",["A","a"],["B","b"],2,{"since":"2026-01-02T00:00:00Z"}])");
        QVERIFY(r);
        // The default KeptOut gets nothing but its since, so the comparison also demands that the
        // reason, which was not sent, stays at its default.
        types::FiledReport want{"r", "g", "t", "o", "n", *json::parse_timestamp("2026-01-01T00:00:00Z"),
                                {"A", "a"}, {"B", "b"}, 2, types::KeptOut{}};
        want.kept_out->since = *json::parse_timestamp("2026-01-02T00:00:00Z");
        // On a mismatch the failure message is the text of the record that was read, since a plain
        // QVERIFY would just show the expression.
        QVERIFY2(*r == want, record_text::text_of(*r).c_str());
    }

    // Follows two requests through the three lists that apply_asked changes. The second step
    // starts from what the first one left, so their order matters.
    void asked_into_the_circle() {
        std::vector<types::FriendRequest> received{request("r1", "p"), request("r2", "q"), request("r3", "p")};
        std::vector<types::Friend> friends;
        std::vector<types::FriendRequest> sent{request("s1", "z")};

        // Not friends yet: what p had sent is dropped from the received list, both r1 and r3, so
        // the match is by player and not by request id. The new request goes into the sent list.
        types::apply_asked({request("n1", "p"), false}, received, friends, sent);
        QCOMPARE(ids(received), QString("r2/q"));
        QCOMPARE(ids(sent), QString("n1/p s1/z"));  // the new one first
        QVERIFY(friends.empty());

        // Friends at once: q leaves the received list and the player from the request joins the
        // friends.
        types::apply_asked({request("n2", "q"), true}, received, friends, sent);
        QCOMPARE(ids(received), QString(""));
        QCOMPARE(ids(sent), QString("n1/p s1/z"));  // not kept as a request
        QCOMPARE(friends.size(), 1u);
        QCOMPARE(friends[0].id, std::string("q"));
    }

    // Answers are matched to entries by number. An answer that does not close a request marks its
    // entry, and one that does close it removes the entry.
    void answered_into_the_list() {
        std::vector<types::InviteRequest> listed{invite_request(1), invite_request(2), invite_request(3)};
        types::apply_answered(listed, {2, "", true, std::nullopt, false});
        QCOMPARE(listed[1].already, std::optional(types::Already::BetaInvite));  // nothing said: a beta invite
        types::apply_answered(listed, {3, "", false, types::Already::Account, false});
        QCOMPARE(listed[2].already, std::optional(types::Already::Account));
        // Answers for 2 and 3 must leave entry 1 alone.
        QVERIFY(!listed[0].already);
        // Closing wins over marking: although this answer also says Account, entry 1 is removed,
        // and entry 2 moves to the front.
        types::apply_answered(listed, {1, "", false, types::Already::Account, true});
        QCOMPARE(listed.size(), 2u);
        QCOMPARE(listed[0].number, 2u);
        // No entry has the number 9, so even a closing answer changes nothing.
        types::apply_answered(listed, {9, "", false, std::nullopt, true});
        QCOMPARE(listed.size(), 2u);
    }
};

// Runs the class without an application object. As the class is declared in this source file, its
// moc output has to be included below.
QTEST_APPLESS_MAIN(PeopleRecordsTest)
#include "tst_people_records.moc"
