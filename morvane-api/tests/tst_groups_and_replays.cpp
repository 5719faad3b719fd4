// Groups with their order and start request, and the steps of a replay with who is on
// turn in each.

#include <QtTest>

#include "morvane-api/types/envelope.h"
#include "morvane-api/types/groups.h"
#include "morvane-api/types/replay_steps.h"
#include "record_text.h"

using namespace morvane_api;
using record_text::read_text;
using types::Group;
using types::ReplayStep;

namespace {

// Checks how groups and replay steps are read from JSON, and how group titles, group order, the
// start request and the turn lookup behave. The table-driven reading tests name a type by a label,
// which this map turns into a reader, and they compare the whole resulting text, so a field that
// is lost, added or given a wrong value shows up as a difference. A label used in a row has to be
// a key here. The other tests read or build values directly and look at single members or at what
// the functions working on them return.
const QMap<QString, record_text::ReadText> readers{
    {"Group", &read_text<Group>},
    {"Groups", &read_text<std::vector<Group>>},
    {"Envelope<Groups>", &read_text<types::Envelope<std::vector<Group>>>},
    {"ReplayStep", &read_text<ReplayStep>},
    {"ReplaySteps", &read_text<std::vector<ReplayStep>>},
    {"ReplayMove", &read_text<types::ReplayMove>},
    {"optional ReplayMove", &read_text<std::optional<types::ReplayMove>>},
};

using record_text::columns;

// Accepted input comes back as the record's text and refused input as a text starting with "error:
// ", which lets reads() and refuses() share one path.
QString read_as(const QString& type, const QByteArray& input) { return record_text::read_with(readers, type, input); }

// Builds input for group_order(). A null last leaves the group without a last message; any other
// value must be a valid timestamp, since the parse result is dereferenced at once.
Group group(std::string id, const char* last = nullptr) {
    Group g;
    g.id = std::move(id);
    if (last) g.last_message_at = *json::parse_timestamp(last);
    return g;
}

}  // namespace

// Qt Test runs the private slots, and a slot ending in _data supplies the rows for its namesake.
// Renaming one of a pair without the other separates the test from its rows.
class GroupsAndReplaysTest : public QObject {
    Q_OBJECT
private slots:
    // Inputs that must be accepted. The expected text follows declaration order whatever the order
    // of the input, and leaves out fields that were not given.
    void reads_data() {
        // Columns have to exist before the first row is added; reads() later fetches them by the
        // names type, input and expected.
        columns();
        QTest::newRow("group: id only") << "Group" << QByteArray(R"({"id":"g"})") << R"({id="g"})";
        // The array form goes by position. Only id, the first, is required, so the five fields
        // after it may be left off.
        QTest::newRow("group: one-element array") << "Group" << QByteArray(R"(["g"])") << R"({id="g"})";
        // The third position is members, where null reads the same as an empty list.
        QTest::newRow("group: array with null members") << "Group" << QByteArray(R"(["g","Crew",null])")
                                                        << R"({id="g" name="Crew"})";
        QTest::newRow("group: null members and last message")
            << "Group" << QByteArray(R"({"id":"g","members":null,"last_message_at":null})") << R"({id="g"})";
        // 4294967295 is the largest value 32 unsigned bits hold. 09:00 at +01:00 is 08:00 in UTC,
        // the form the text uses. The unknown key x is skipped, and the two members show that
        // object and array forms can be mixed in one list.
        QTest::newRow("group: every field")
            << "Group"
            << QByteArray(R"({"last_message_at":"2026-02-01T09:00:00+01:00","chat_unread":4294967295,"chat_id":"c",)"
                          R"("members":[{"id":"a","name":"Ann","picture":"p"},["b","Bo"]],"name":"Crew","id":"g","x":null})")
            << R"({id="g" name="Crew" members=[{id="a" name="Ann" picture="p"},{id="b" name="Bo"}] chat_id="c" )"
               R"(chat_unread=4294967295 last_message_at=2026-02-01T08:00:00Z})";
        QTest::newRow("groups answer") << "Envelope<Groups>" << QByteArray(R"({"success":true,"data":[["a"],{"id":"b"}]})")
                                       << R"({success=true data=[{id="a"},{id="b"}]})";
        // Null data reads as no data at all, not as an empty list, which would print as data=[].
        QTest::newRow("groups answer, no data") << "Envelope<Groups>" << QByteArray(R"({"success":true,"data":null})")
                                                << "{success=true}";

        // No field of a step is required, so the empty object and the empty array are both
        // accepted; a group refuses both for lack of an id.
        QTest::newRow("step from {}") << "ReplayStep" << QByteArray("{}") << "{}";
        QTest::newRow("step from []") << "ReplayStep" << QByteArray("[]") << "{}";
        QTest::newRow("step: nulls") << "ReplayStep" << QByteArray(R"({"move":null,"on_turn":null,"state":null})") << "{}";
        // 18446744073709551615 is the top of the unsigned 64-bit range and must come through
        // exactly, without passing through a floating point number.
        QTest::newRow("step: three elements") << "ReplayStep" << QByteArray(R"([3,18446744073709551615,"p"])")
                                              << R"({number=3 sequence=18446744073709551615 player_id="p"})";
        // An empty move is still a move and prints as move={}, while the null move in an earlier
        // row leaves nothing.
        QTest::newRow("step: empty move") << "ReplayStep" << QByteArray(R"({"move":{}})") << "{move={}}";
        // The state may be any kind of JSON value, so these rows pass a string, a number and an
        // array through the same field.
        QTest::newRow("step: state a string") << "ReplayStep" << QByteArray(R"({"state":"x"})") << R"({state="x"})";
        QTest::newRow("step: state a number") << "ReplayStep" << QByteArray(R"({"state":1.50})") << "{state=1.5}";
        // The inner object keeps b before a: keys stay in received order and are not sorted.
        QTest::newRow("step: state an array") << "ReplayStep" << QByteArray(R"({"state":[1,{"b":2,"a":1}]})")
                                              << R"({state=[1,{"b":2,"a":1}]})";
        // The empty on_turn list must survive as [], because is_on_turn() treats an empty list
        // differently from a missing one.
        QTest::newRow("step: every field")
            << "ReplayStep"
            << QByteArray(R"({"on_turn":[],"current_player":"c","state":{"board":[0]},)"
                          R"("move":{"data":{"to":"e4"},"move_type":"move"},"player_id":"p","sequence":9,"number":2})")
            << R"({number=2 sequence=9 player_id="p" move={move_type="move" data={"to":"e4"}} state={"board":[0]} )"
               R"(current_player="c" on_turn=[]})";
        // Step 2 stays ahead of step 1, so reading does not sort by number.
        QTest::newRow("steps in the server's order") << "ReplaySteps" << QByteArray("[[2],[1]]") << "[{number=2},{number=1}]";
        QTest::newRow("move from []") << "ReplayMove" << QByteArray("[]") << "{}";
        QTest::newRow("move: data null") << "ReplayMove" << QByteArray(R"(["m",null])") << R"({move_type="m"})";
        QTest::newRow("optional move: null") << "optional ReplayMove" << QByteArray("null") << "none";
    }
    void reads() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), expected);
    }

    // Inputs that must be refused, with the exact message. Whether null is accepted depends on the
    // field: members and last_message_at take it, while id, name, chat_id and chat_unread do not.
    void refuses_data() {
        columns();
        QTest::newRow("group: {}") << "Group" << QByteArray("{}") << "missing field `id`";
        // The message counts all six declared fields, although an array with just the id would
        // have been enough.
        QTest::newRow("group: []") << "Group" << QByteArray("[]") << "invalid length 0, expected struct Group with 6 elements";
        QTest::newRow("group: id null") << "Group" << QByteArray(R"({"id":null})") << "invalid type: null, expected a string";
        QTest::newRow("group: name null") << "Group" << QByteArray(R"({"id":"g","name":null})")
                                          << "invalid type: null, expected a string";
        QTest::newRow("group: chat id null") << "Group" << QByteArray(R"({"id":"g","chat_id":null})")
                                             << "invalid type: null, expected a string";
        QTest::newRow("group: unread null") << "Group" << QByteArray(R"({"id":"g","chat_unread":null})")
                                            << "invalid type: null, expected u32";
        // One past the largest 32-bit value, paired with the accepted 4294967295 in reads_data().
        // It must be refused and not wrap to 0.
        QTest::newRow("group: unread over 32 bits") << "Group" << QByteArray(R"({"id":"g","chat_unread":4294967296})")
                                                    << "invalid value: integer `4294967296`, expected u32";
        QTest::newRow("group: unread negative") << "Group" << QByteArray(R"({"id":"g","chat_unread":-1})")
                                                << "invalid value: integer `-1`, expected u32";
        // The missing id is the member's, not the group's; the message text alone does not tell
        // them apart.
        QTest::newRow("group: member without id") << "Group" << QByteArray(R"({"id":"g","members":[{"name":"n"}]})")
                                                  << "missing field `id`";
        // Six values fill the group, the null being last_message_at, and the seventh is refused.
        QTest::newRow("group: seven elements") << "Group" << QByteArray(R"(["g","",[],"",0,null,1])") << "trailing characters";
        // A single bad entry fails the whole list; the valid group a before it is not returned.
        QTest::newRow("groups: one without id fails all") << "Groups" << QByteArray(R"([{"id":"a"},{"name":"b"}])")
                                                          << "missing field `id`";

        QTest::newRow("step: number over 32 bits") << "ReplayStep" << QByteArray(R"({"number":4294967296})")
                                                   << "invalid value: integer `4294967296`, expected u32";
        QTest::newRow("step: number null") << "ReplayStep" << QByteArray(R"({"number":null})") << "invalid type: null, expected u32";
        QTest::newRow("step: sequence null") << "ReplayStep" << QByteArray(R"({"sequence":null})")
                                             << "invalid type: null, expected u64";
        QTest::newRow("step: player null") << "ReplayStep" << QByteArray(R"({"player_id":null})")
                                           << "invalid type: null, expected a string";
        QTest::newRow("step: current player null") << "ReplayStep" << QByteArray(R"({"current_player":null})")
                                                   << "invalid type: null, expected a string";
        // A lone id is not taken as a list of one.
        QTest::newRow("step: on turn a string") << "ReplayStep" << QByteArray(R"({"on_turn":"a"})")
                                                << "invalid type: string \"a\", expected a sequence";
        QTest::newRow("step: move a string") << "ReplayStep" << QByteArray(R"({"move":"m"})")
                                             << "invalid type: string \"m\", expected struct ReplayMove";
        QTest::newRow("step: move type null") << "ReplayStep" << QByteArray(R"({"move":{"move_type":null}})")
                                              << "invalid type: null, expected a string";
        QTest::newRow("step: eight elements") << "ReplayStep" << QByteArray(R"([0,0,"",null,null,"",null,1])")
                                              << "trailing characters";
        // Both values are null, so the check has to remember that the key was seen; looking for a
        // value already stored would miss this repeat.
        QTest::newRow("step: state twice") << "ReplayStep" << QByteArray(R"({"state":null,"state":null})")
                                           << "duplicate field `state`";
        QTest::newRow("move: three elements") << "ReplayMove" << QByteArray(R"(["m",null,1])") << "trailing characters";
    }
    void refuses() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), "error: " + expected);
    }

    // Reads all six positions and compares them with a group built in the same order, so swapping
    // two fields in the record breaks this test.
    void group_members() {
        auto g = json::read<Group>(R"(["g","n",[["a","A","pa"]],"c",2,"2026-01-01T00:00:00Z"])");
        QVERIFY(g);
        const Group want{"g", "n", {{"a", "A", "pa"}}, "c", 2, *json::parse_timestamp("2026-01-01T00:00:00Z")};
        QVERIFY2(*g == want, record_text::text_of(*g).c_str());
        Group copy = want;
        // Changing the copy must leave the original alone, meaning that members are held by value
        // and not shared.
        copy.members[0].name = "changed";
        QCOMPARE(want.members[0].name, std::string("A"));
    }

    // Without a name, the title joins the names of the members other than the given id, in list
    // order. An id that matches nobody removes nobody, a set name wins over the members, and a
    // group with neither gives an empty title.
    void titles() {
        Group g;
        g.members = {{"me", "Me", ""}, {"a", "Ann", ""}, {"b", "Bo", ""}};
        QCOMPARE(types::group_title(g, "me"), std::string("Ann, Bo"));
        QCOMPARE(types::group_title(g, "nobody"), std::string("Me, Ann, Bo"));
        g.name = "Crew";
        QCOMPARE(types::group_title(g, "me"), std::string("Crew"));
        QCOMPARE(types::group_title(Group{}, "me"), std::string());
    }

    void group_order() {
        // A and E share a time and B and D have none, with the entries interleaved, so a sort that
        // does not keep equal elements in place can be caught.
        std::vector<Group> groups{group("A", "2026-01-01T12:00:00Z"), group("B"), group("C", "2026-01-02T12:00:00Z"),
                                  group("D"), group("E", "2026-01-01T12:00:00Z")};
        types::sort_groups(groups);
        QStringList order;
        for (const auto& g : groups) order << QString::fromStdString(g.id);
        // Latest first, ties and the groups without messages in their received order.
        QCOMPARE(order, (QStringList{"C", "A", "E", "B", "D"}));
    }

    // An empty name drops the name key from the body, while player_ids is written even when it is
    // empty.
    void start_group_body_data() {
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("body");
        QTest::newRow("named") << QStringList{"a", "b"} << "Crew" << R"({"player_ids":["a","b"],"name":"Crew"})";
        QTest::newRow("unnamed") << QStringList{"a", "b"} << "" << R"({"player_ids":["a","b"]})";
        QTest::newRow("nobody, named") << QStringList{} << "X" << R"({"player_ids":[],"name":"X"})";
        QTest::newRow("nobody, unnamed") << QStringList{} << "" << R"({"player_ids":[]})";
        // The quote in the id and the tab in the name must leave as \" and \t, or the body would
        // not be valid JSON.
        QTest::newRow("escapes") << QStringList{"a\"b"} << "tab\there"
                                 << "{\"player_ids\":[\"a\\\"b\"],\"name\":\"tab\\there\"}";
    }
    void start_group_body() {
        QFETCH(QStringList, players);
        QFETCH(QString, name);
        QFETCH(QString, body);
        types::StartGroupRequest r;
        for (const auto& p : players) r.player_ids.push_back(p.toStdString());
        r.name = name.toStdString();
        // The bodies are compared as text, so key order and the lack of spaces count too.
        QCOMPARE(record_text::body(r), body);
    }

    // A list that is present decides alone, even when empty; current_player counts only when the
    // list is missing or null.
    void on_turn_data() {
        QTest::addColumn<QByteArray>("step");
        QTest::addColumn<QStringList>("on_turn");
        QTest::addColumn<QStringList>("not_on_turn");
        QTest::newRow("listed players, not the current one")
            << QByteArray(R"({"on_turn":["a","b"],"current_player":"c"})") << QStringList{"a", "b"} << QStringList{"c", ""};
        QTest::newRow("empty list puts nobody on turn")
            << QByteArray(R"({"on_turn":[],"current_player":"a"})") << QStringList{} << QStringList{"a", ""};
        // Ids must match exactly: neither another case nor a trailing space will do.
        QTest::newRow("no list: the current player")
            << QByteArray(R"({"current_player":"a"})") << QStringList{"a"} << QStringList{"A", "a ", ""};
        QTest::newRow("null list: the current player")
            << QByteArray(R"({"on_turn":null,"current_player":"a"})") << QStringList{"a"} << QStringList{"b"};
        // With no list and no current player, the empty id must not match the empty
        // current_player. The next row shows that an empty id does match when a list really
        // contains it.
        QTest::newRow("nobody at all") << QByteArray("{}") << QStringList{} << QStringList{"", "a"};
        QTest::newRow("empty id inside a list") << QByteArray(R"({"on_turn":[""]})") << QStringList{""} << QStringList{"a"};
    }
    void on_turn() {
        QFETCH(QByteArray, step);
        QFETCH(QStringList, on_turn);
        QFETCH(QStringList, not_on_turn);
        auto s = json::read<ReplayStep>(step.toStdString());
        QVERIFY(s);
        // The id is passed as the failure message, since one row checks several ids.
        for (const auto& id : on_turn) QVERIFY2(s->is_on_turn(id.toStdString()), qPrintable(id));
        for (const auto& id : not_on_turn) QVERIFY2(!s->is_on_turn(id.toStdString()), qPrintable(id));
    }

    // Gives all seven positions a distinct value, so that two swapped fields are noticed.
    void step_members() {
        auto s = json::read<ReplayStep>(R"([1,2,"p",["t",[3]],{"s":1},"c",["c","d"]])");
        QVERIFY(s);
        QCOMPARE(s->number, 1u);
        QCOMPARE(s->sequence, 2u);
        QCOMPARE(s->player_id, std::string("p"));
        QVERIFY(s->move);
        QCOMPARE(s->move->move_type, std::string("t"));
        QCOMPARE(s->move->data.dump(), std::string("[3]"));
        QCOMPARE(s->state.dump(), std::string(R"({"s":1})"));
        QCOMPARE(s->current_player, std::string("c"));
        QCOMPARE(s->on_turn, (std::optional<std::vector<std::string>>{{"c", "d"}}));
        auto d = json::read<ReplayStep>("{}");
        // A missing move or on_turn is an empty optional, while a missing state is a JSON null
        // inside a plain value.
        QVERIFY(d && d->state.is_null() && !d->move && !d->on_turn);
    }
};

QTEST_APPLESS_MAIN(GroupsAndReplaysTest)
#include "tst_groups_and_replays.moc"
