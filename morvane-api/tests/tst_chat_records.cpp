// Chat messages, the answers to posting and reacting, the games that share a game
// chat, and how held messages take those answers in.

#include <QtTest>

#include "morvane-api/types/chat.h"
#include "morvane-api/types/chat_game.h"
#include "morvane-api/types/chat_messages.h"
#include "record_text.h"

using namespace morvane_api;
using record_text::read_text;
using types::ChatMessage;

namespace {

// The plural keys read a bare JSON list of the same record, to check the order of a list and what
// one bad element does to it.
const QMap<QString, record_text::ReadText> readers{
    {"ChatMessage", &read_text<ChatMessage>},
    {"ChatMessages", &read_text<std::vector<ChatMessage>>},
    {"ChatSent", &read_text<types::ChatSent>},
    {"ChatReactions", &read_text<types::ChatReactions>},
    {"ChatGame", &read_text<types::ChatGame>},
    {"ChatGames", &read_text<std::vector<types::ChatGame>>},
};

using record_text::columns;

QString read_as(const QString& type, const QByteArray& input) { return record_text::read_with(readers, type, input); }

// The members of a message without the surrounding braces, so that message() can add more. Several
// rows swap parts of this text with replace(), which changes nothing when the searched part is not
// found, so its exact spelling matters to them.
constexpr std::string_view four = "\"sequence\":5,\"player_id\":\"p\",\"text\":\"hi\",\"sent_at\":\"2026-03-01T18:30:00Z\"";

// Builds one message object. The extra members are given without a leading comma: "deleted":null,
// for example, ends up after sent_at and before the closing brace. Repeating a key from the four
// gives a duplicate on purpose.
QByteArray message(std::string_view more = {}) {
    std::string s = "{" + std::string(four);
    if (!more.empty()) s += "," + std::string(more);
    return QByteArray::fromStdString(s + "}");
}

// The text of those four members, with the closing brace left off so that a row can add further
// fields before it. It must be kept in step with the JSON above.
const QString four_text = R"({sequence=5 player_id="p" text="hi" sent_at=2026-03-01T18:30:00Z)";

// A message with just a sequence and reactions, which is what the tests of held messages look at.
// The other members keep their defaults.
ChatMessage held(std::uint64_t sequence, std::vector<types::ChatReaction> reactions = {}) {
    ChatMessage m;
    m.sequence = sequence;
    m.reactions = std::move(reactions);
    return m;
}

// Sums a list up as sequence:count pairs, so "1:1 2:2" is message 1 with one reaction and message
// 2 with two. The reactions themselves do not show, so the tests use lists of different lengths.
QString sequences(const std::vector<ChatMessage>& list) {
    QStringList out;
    for (const auto& m : list) out << QString::number(m.sequence) + ":" + QString::number(m.reactions.size());
    return out.join(' ');
}

}  // namespace

class ChatRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // Rows of accepted input for the chat records. Times are written back in UTC with a Z,
    // whatever offset they came with.
    void reads_data() {
        columns();
        QTest::newRow("four required keys") << "ChatMessage" << message() << four_text + "}";
        QTest::newRow("null reactions and extension") << "ChatMessage"
                                                      << message(R"("reactions":null,"extended_until":null)")
                                                      << four_text + "}";
        // The three fields after sent_at may be missing from the end of the array.
        QTest::newRow("array of the four") << "ChatMessage"
                                           << QByteArray(R"([5,"p","hi","2026-03-01T18:30:00Z"])") << four_text + "}";
        // A space in place of the T is accepted. 18:30 at an offset of +01:00 is 17:30 in UTC,
        // which is what the text shows.
        QTest::newRow("space separator and an offset")
            << "ChatMessage" << message().replace("T18:30:00Z", " 18:30:00+01:00")
            << R"({sequence=5 player_id="p" text="hi" sent_at=2026-03-01T17:30:00Z})";
        // The text follows the order of the fields, so extended_until comes before reactions and
        // deleted comes last, although the input has them in another order. The unknown key and
        // its array are skipped.
        QTest::newRow("every field")
            << "ChatMessage"
            << message(R"("deleted":true,"reactions":[{"emoji":"👍","players":["a","b"]}],)"
                       R"("extended_until":"2026-03-08T00:00:00Z","unknown":[1])")
            << four_text + R"( extended_until=2026-03-08T00:00:00Z reactions=[{emoji="👍" players=["a","b"]}] deleted=true})";
        // This is 2^64 - 1, the top of the u64 range. It must be read as an unsigned integer: a
        // signed 64-bit value is too small for it, and a double would round it.
        QTest::newRow("largest sequence")
            << "ChatMessage" << message().replace("\"sequence\":5", "\"sequence\":18446744073709551615")
            << R"({sequence=18446744073709551615 player_id="p" text="hi" sent_at=2026-03-01T18:30:00Z})";
        // Sequence 2 stays ahead of 1, so reading does not sort the messages.
        QTest::newRow("list in order") << "ChatMessages"
                                       << QByteArray(R"([[2,"a","x","2026-01-01T00:00:00Z"],[1,"b","y","2026-01-01T00:00:00Z"]])")
                                       << R"([{sequence=2 player_id="a" text="x" sent_at=2026-01-01T00:00:00Z},)"
                                          R"({sequence=1 player_id="b" text="y" sent_at=2026-01-01T00:00:00Z}])";

        // The first of the two closing braces ends the message, whose text was left open, and the
        // second ends the answer around it.
        QTest::newRow("sent") << "ChatSent" << QByteArray("{\"message\":" + message() + "}")
                              << "{message=" + four_text + "}}";
        QTest::newRow("sent with another key") << "ChatSent" << QByteArray("{\"ok\":true,\"message\":" + message() + "}")
                                               << "{message=" + four_text + "}}";
        QTest::newRow("sent as array") << "ChatSent" << QByteArray("[" + message() + "]") << "{message=" + four_text + "}}";

        QTest::newRow("reactions from {}") << "ChatReactions" << QByteArray("{}") << "{}";
        QTest::newRow("reactions null") << "ChatReactions" << QByteArray(R"({"reactions":null})") << "{}";
        // These brackets are the record itself in array form with no elements, not an empty list
        // of reactions. It is accepted because its single field may be missing.
        QTest::newRow("reactions from []") << "ChatReactions" << QByteArray("[]") << "{}";
        // The second reaction is in array form with null players, which reads as a reaction
        // without players.
        QTest::newRow("reactions listed") << "ChatReactions"
                                          << QByteArray(R"({"reactions":[{"emoji":"x","players":["p"]},["y",null]]})")
                                          << R"({reactions=[{emoji="x" players=["p"]},{emoji="y"}]})";

        // 10:00 at +02:00 is 08:00 in UTC.
        QTest::newRow("game: id and start") << "ChatGame" << QByteArray(R"({"id":"g","started_at":"2026-01-01T10:00:00+02:00"})")
                                            << R"({id="g" started_at=2026-01-01T08:00:00Z})";
        QTest::newRow("game: two-element array") << "ChatGame" << QByteArray(R"(["g","2026-01-01T08:00:00Z"])")
                                                 << R"({id="g" started_at=2026-01-01T08:00:00Z})";
        QTest::newRow("game: after") << "ChatGame" << QByteArray(R"(["g","2026-01-01T08:00:00Z",41])")
                                     << R"({id="g" started_at=2026-01-01T08:00:00Z after=41})";
    }
    void reads() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), expected);
    }

    void refuses_data() {
        columns();
        QTest::newRow("empty object") << "ChatMessage" << QByteArray("{}") << "missing field `sequence`";
        // Both player_id and sent_at are missing; the earlier field is the one reported.
        QTest::newRow("no player") << "ChatMessage" << QByteArray(R"({"sequence":1,"text":"t"})") << "missing field `player_id`";
        QTest::newRow("no text") << "ChatMessage" << QByteArray(R"({"sequence":1,"player_id":"p","sent_at":"2026-01-01T00:00:00Z"})")
                                 << "missing field `text`";
        QTest::newRow("no time") << "ChatMessage" << QByteArray(R"({"sequence":1,"player_id":"p","text":"t"})")
                                 << "missing field `sent_at`";
        // The text ends after the date, where the time is still expected, so the message comes
        // from parsing the timestamp rather than from its JSON type.
        QTest::newRow("date alone") << "ChatMessage" << message().replace("2026-03-01T18:30:00Z", "2026-03-01")
                                    << "premature end of input";
        // The searched part includes the quotes, so the value becomes a JSON number. A count of
        // seconds is not taken as a time.
        QTest::newRow("time a number") << "ChatMessage" << message().replace("\"2026-03-01T18:30:00Z\"", "1700000000")
                                       << "invalid type: integer `1700000000`, expected an RFC 3339 formatted date and time string";
        QTest::newRow("three-element array") << "ChatMessage" << QByteArray(R"([5,"p","hi"])")
                                             << "invalid length 3, expected struct ChatMessage with 7 elements";
        QTest::newRow("negative sequence") << "ChatMessage" << message().replace("\"sequence\":5", "\"sequence\":-1")
                                           << "invalid value: integer `-1`, expected u64";
        QTest::newRow("sequence null") << "ChatMessage" << message().replace("\"sequence\":5", "\"sequence\":null")
                                       << "invalid type: null, expected u64";
        QTest::newRow("text null") << "ChatMessage" << message().replace("\"text\":\"hi\"", "\"text\":null")
                                   << "invalid type: null, expected a string";
        QTest::newRow("deleted null") << "ChatMessage" << message(R"("deleted":null)") << "invalid type: null, expected a boolean";
        QTest::newRow("reaction without emoji") << "ChatMessage" << message(R"("reactions":[{}])") << "missing field `emoji`";
        // The added text equals the one already there, but the repeated key is refused all the
        // same.
        QTest::newRow("text twice") << "ChatMessage" << message("\"text\":\"hi\"") << "duplicate field `text`";
        QTest::newRow("a string") << "ChatMessage" << QByteArray("\"hi\"") << "invalid type: string \"hi\", expected struct ChatMessage";

        QTest::newRow("sent without message") << "ChatSent" << QByteArray("{}") << "missing field `message`";
        QTest::newRow("sent from []") << "ChatSent" << QByteArray("[]") << "invalid length 0, expected struct ChatSent with 1 element";
        // The message is required, so null is not taken as a missing value, unlike the null
        // reactions above.
        QTest::newRow("sent null message") << "ChatSent" << QByteArray(R"({"message":null})")
                                           << "invalid type: null, expected struct ChatMessage";
        QTest::newRow("sent with a bad message") << "ChatSent" << QByteArray(R"({"message":{"sequence":1}})")
                                                 << "missing field `player_id`";

        QTest::newRow("reactions an object") << "ChatReactions" << QByteArray(R"({"reactions":{}})")
                                             << "invalid type: map, expected a sequence";
        // The empty list fills the one field of the record, which leaves the 1 over.
        QTest::newRow("reactions too long") << "ChatReactions" << QByteArray("[[],1]") << "trailing characters";

        QTest::newRow("game: only id") << "ChatGame" << QByteArray(R"({"id":"g"})") << "missing field `started_at`";
        QTest::newRow("game: nothing") << "ChatGame" << QByteArray(R"({"after":1})") << "missing field `id`";
        QTest::newRow("game: one element") << "ChatGame" << QByteArray(R"(["g"])")
                                           << "invalid length 1, expected struct ChatGame with 3 elements";
        // The field may be left out, as the two-field games above show, but a null in its place is
        // refused.
        QTest::newRow("game: after null") << "ChatGame" << QByteArray(R"({"id":"g","started_at":"2026-01-01T00:00:00Z","after":null})")
                                          << "invalid type: null, expected u64";
        QTest::newRow("game: id null") << "ChatGame" << QByteArray(R"({"id":null,"started_at":"2026-01-01T00:00:00Z"})")
                                       << "invalid type: null, expected a string";
        // The first game is good; the second lacks its start, and that refuses the whole list.
        QTest::newRow("one bad game fails the list") << "ChatGames"
                                                     << QByteArray(R"([["g","2026-01-01T00:00:00Z"],["h"]])")
                                                     << "invalid length 1, expected struct ChatGame with 3 elements";
    }
    void refuses() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), "error: " + expected);
    }

    // Checks every member against a hand-built message, with all seven fields given in array form.
    void message_members() {
        auto m = json::read<ChatMessage>(
            R"([7,"p","t","2026-01-01T00:00:00Z","2026-01-05T00:00:00Z",[{"emoji":"e","players":["q"]}],true])");
        // The error is asked for just when the read failed, because a successful result holds
        // none.
        QVERIFY2(m, m ? "" : m.error().text().c_str());
        const ChatMessage want{7, "p", "t", *json::parse_timestamp("2026-01-01T00:00:00Z"),
                               *json::parse_timestamp("2026-01-05T00:00:00Z"), {{"e", {"q"}}}, true};
        QVERIFY2(*m == want, record_text::text_of(*m).c_str());
    }

    // Each row gives the sequences already held, the sequence of the sent message and whether it
    // should be added.
    void sent_is_added_when_newer_data() {
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<int>("sent");
        QTest::addColumn<bool>("added");
        // Sequence 0 is taken here, as there is no held message for it to be compared with.
        QTest::newRow("empty chat takes any") << QList<int>{} << 0 << true;
        // The held list is out of order on purpose; 4 is above its highest sequence, 3.
        QTest::newRow("after the latest") << QList<int>{1, 3, 2} << 4 << true;
        // A message with the latest sequence is not added, so the same message does not appear
        // twice.
        QTest::newRow("equal to the latest") << QList<int>{1, 3} << 3 << false;
        QTest::newRow("older than the latest") << QList<int>{1, 5} << 4 << false;
    }
    // The fetched variable hides the helper of the same name, which is why the helper is called as
    // ::held.
    void sent_is_added_when_newer() {
        QFETCH(QList<int>, held);
        QFETCH(int, sent);
        QFETCH(bool, added);
        std::vector<ChatMessage> list;
        for (int s : held) list.push_back(::held(static_cast<std::uint64_t>(s)));
        QCOMPARE(types::add_sent(list, ::held(static_cast<std::uint64_t>(sent))), added);
        // A refused message must leave the size as it was, and an added one must raise it by one
        // and stand at the end.
        QCOMPARE(list.size(), static_cast<std::size_t>(held.size()) + (added ? 1 : 0));
        if (added) QCOMPARE(list.back().sequence, static_cast<std::uint64_t>(sent));
    }

    void reactions_replace_held() {
        std::vector<ChatMessage> list{held(1, {{"a", {}}}), held(2)};
        // The new list takes the place of the old one for the message with sequence 2, and message
        // 1 keeps its single reaction.
        QVERIFY(types::replace_reactions(list, 2, {{"x", {"p"}}, {"y", {}}}));
        QCOMPARE(sequences(list), QString("1:1 2:2"));
        // An empty list clears the reactions and still returns true, because the result tells
        // whether the message was found, not whether reactions remain.
        QVERIFY(types::replace_reactions(list, 1, {}));
        QCOMPARE(sequences(list), QString("1:0 2:2"));
        // No held message has sequence 9, so the call returns false and the list stays as it was.
        QVERIFY(!types::replace_reactions(list, 9, {{"z", {}}}));
        QCOMPARE(sequences(list), QString("1:0 2:2"));

        // A fetched page carries the current lists; messages not held are left out.
        const std::vector<ChatMessage> page{held(2), held(3, {{"q", {}}}), held(1, {{"r", {}}, {"s", {}}})};
        // Messages are matched by sequence, not by position: the page lists 2, 3, 1. Message 1
        // goes from no reactions to two, message 2 loses both of its own, and 3 is not added.
        types::refresh_reactions(list, page);
        QCOMPARE(sequences(list), QString("1:2 2:0"));
    }

    // Three games give two dividers. The first game, whose after is 0, gets none, and each later
    // one gets a divider with its own start and after.
    void dividers() {
        auto games = json::read<std::vector<types::ChatGame>>(
            R"([["g1","2026-01-01T00:00:00Z",0],["g2","2026-01-02T00:00:00Z",14],["g3","2026-01-03T00:00:00Z",30]])");
        QVERIFY(games);
        // A span over the first game alone, to show that a chat with a single game has no divider.
        QVERIFY(types::game_dividers(std::span(games->data(), 1)).empty());
        QVERIFY(types::game_dividers({}).empty());
        const auto d = types::game_dividers(*games);
        QCOMPARE(d.size(), 2u);
        // The first divider belongs to the second game, g2, hence 14 and the start on January 2.
        QCOMPARE(d[0].after, 14u);
        QCOMPARE(json::format_timestamp(d[0].started_at), std::string("2026-01-02T00:00:00Z"));
        QCOMPARE(d[1].after, 30u);
    }
};

QTEST_APPLESS_MAIN(ChatRecordsTest)
#include "tst_chat_records.moc"
