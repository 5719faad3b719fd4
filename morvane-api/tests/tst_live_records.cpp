/*
 * Pins down the text formats at both ends of the live channel, and the small rules around them.
 * Incoming texts go through the hint reader and are compared either as a one-line rendering or as
 * an exact error with its line and column. Outgoing signals are compared byte for byte with the
 * JSON they become. The rest covers the log record written for each message, the channel's
 * address, header values, reconnect waits and the reasons given for an end. It all runs on plain
 * values, without a server or an event loop.
 */
#include <QtTest>

#include <string>
#include <vector>

#include "morvane-api/client/live/hint.h"
#include "morvane-api/client/live/rules.h"
#include "morvane-api/client/live/signal.h"
#include "morvane-api/log/log.h"

using morvane_api::json::Json;
using morvane_api::live::Hint;
using morvane_api::live::InvitationEnd;
using morvane_api::live::Signal;
namespace live = morvane_api::live;
namespace native = morvane_api::live::native;
namespace mlog = morvane_api::log;

// Lets a Signal be a column of a data table. The macro has to stand outside any namespace and
// before the first use of the type as a column.
Q_DECLARE_METATYPE(Signal)

namespace {

// The quotes tell an id that is present from the bare word for an absent one: an id spelled none
// would show as "none".
std::string opt(const std::optional<std::string>& s) { return s ? "\"" + *s + "\"" : "none"; }
std::string opt(const std::optional<InvitationEnd>& e) {
    if (!e) return "none";
    switch (*e) {
    case InvitationEnd::Declined: return "Declined";
    case InvitationEnd::Withdrawn: return "Withdrawn";
    case InvitationEnd::RanOut: return "RanOut";
    case InvitationEnd::Other: return "Other";
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return "?";
}

// One line per hint, written independently of the reader, for readable failures.
std::string render(const Hint& h) {
    // Kinds that match no branch below, such as friends, render as their name alone.
    std::string out(live::kind_name(h));
    std::visit(
        [&](const auto& k) {
            using K = std::decay_t<decltype(k)>;
            // Quotes without escaping, so a quote inside a value shows up raw in the expected
            // texts.
            auto q = [](const std::string& s) { return "\"" + s + "\""; };
            if constexpr (std::is_same_v<K, Hint::Game>) out += " " + q(k.game_id) + " " + std::to_string(k.sequence);
            else if constexpr (std::is_same_v<K, Hint::GameDeleted>)
                out += " " + q(k.game_id) + " " + opt(k.reason) + " " + opt(k.player_id);
            else if constexpr (std::is_same_v<K, Hint::Online>)
                out += " " + q(k.player_id) + (k.online ? " true" : " false");
            else if constexpr (std::is_same_v<K, Hint::Here>)
                out += " " + q(k.game_id) + " " + q(k.player_id) + (k.here ? " true" : " false");
            else if constexpr (std::is_same_v<K, Hint::Typing>)
                out += " " + q(k.game_id) + " " + q(k.chat_id) + " " + q(k.player_id);
            else if constexpr (std::is_same_v<K, Hint::Chat>) out += " " + q(k.chat_id) + " " + std::to_string(k.sequence);
            else if constexpr (std::is_same_v<K, Hint::Reaction>)
                out += " " + q(k.game_id) + " " + q(k.chat_id) + " " + std::to_string(k.sequence);
            else if constexpr (std::is_same_v<K, Hint::Draft>)
                out += " " + q(k.game_id) + " " + q(k.player_id) + " " + k.draft.dump();
            else if constexpr (std::is_same_v<K, Hint::Settings>) out += " " + std::to_string(k.revision);
            else if constexpr (std::is_same_v<K, Hint::Release>) out += " " + q(k.version);
            else if constexpr (std::is_same_v<K, Hint::OpenGames>) out += " " + q(k.game_type);
            else if constexpr (std::is_same_v<K, Hint::WaitingGame>) out += " " + q(k.game_id);
        },
        h.kind);
    return out;
}

// Borrows the bytes: the array has to outlive the view.
std::string_view view(const QByteArray& b) { return {b.constData(), static_cast<std::size_t>(b.size())}; }

// Text of a draft hint nested exactly `levels` deep; `levels` must be at least 1.
std::string nested_draft(int levels) {
    // The message's object is level 1, the draft's arrays the rest.
    std::string s = R"({"type":"draft","game_id":"g","player_id":"p","draft":)";
    // For 3 levels this gives "draft":[[]] and the closing brace: one object and two arrays.
    s += std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
    return s;
}

// The order matters, as the refusal of an unknown kind is compared with this text in full. A new
// kind has to be added here as well.
const char* all_kinds =
    "`game`, `game_deleted`, `online`, `here`, `typing`, `chat`, `reaction`, `draft`, `settings`, `release`, "
    "`friends`, `groups`, `players`, `open_games`, `waiting_game`";

}  // namespace

class LiveRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void reads_hints_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");
        auto row = [](const char* name, std::string text, const char* expected) {
            QTest::newRow(name) << QByteArray::fromStdString(text) << QString(expected);
        };
        row("game", R"({"type":"game","game_id":"g1","sequence":7})", "game \"g1\" 7");
        // The kind may come after the fields, so the reader cannot count on knowing it first.
        row("type last", R"({"game_id":"g1","sequence":7,"type":"game"})", "game \"g1\" 7");
        row("deleted bare", R"({"type":"game_deleted","game_id":"g"})", "game_deleted \"g\" none none");
        // For these two fields null means the same as absent. The game_id of a typing hint is
        // stricter: there null is refused.
        row("deleted null reason", R"({"type":"game_deleted","game_id":"g","reason":null,"player_id":null})",
            "game_deleted \"g\" none none");
        // Two spellings, refused and declined, end in the same value.
        row("refused is declined", R"({"type":"game_deleted","game_id":"g","reason":"refused","player_id":"p"})",
            "game_deleted \"g\" Declined \"p\"");
        row("declined", R"({"type":"game_deleted","game_id":"g","reason":"declined"})", "game_deleted \"g\" Declined none");
        row("ran out", R"({"type":"game_deleted","game_id":"g","reason":"ran_out"})", "game_deleted \"g\" RanOut none");
        // A reason the reader does not know still gives a hint, so a new word does not lose the
        // deletion. A reason of the wrong type, such as 3, is an error.
        row("unknown reason", R"({"type":"game_deleted","game_id":"g","reason":"bored"})", "game_deleted \"g\" Other none");
        // The reason may also be an object whose single key is the word, with null or {} as its
        // value.
        row("reason as key with null", R"({"type":"game_deleted","game_id":"g","reason":{"withdrawn":null}})",
            "game_deleted \"g\" Withdrawn none");
        row("reason as key with {}", R"({"type":"game_deleted","game_id":"g","reason":{"ran_out":{}}})",
            "game_deleted \"g\" RanOut none");
        row("online", R"({"type":"online","player_id":"p","online":false})", "online \"p\" false");
        row("here", R"({"type":"here","game_id":"g","player_id":"p","here":true})", "here \"g\" \"p\" true");
        // Left-out ids become empty strings here, while player_id is given.
        row("typing defaults", R"({"type":"typing","player_id":"p"})", "typing \"\" \"\" \"p\"");
        row("typing in chat", R"({"type":"typing","chat_id":"c","player_id":"p"})", "typing \"\" \"c\" \"p\"");
        row("chat", R"({"type":"chat","chat_id":"c","sequence":0})", "chat \"c\" 0");
        row("reaction", R"({"type":"reaction","game_id":"g","sequence":3})", "reaction \"g\" \"\" 3");
        // An absent draft and a null one cannot be told apart after reading.
        row("draft absent is null", R"({"type":"draft","game_id":"g","player_id":"p"})", "draft \"g\" \"p\" null");
        // The draft keeps its key order, b before a, and 2.0 does not turn into 2.
        row("draft kept", R"({"type":"draft","game_id":"g","player_id":"p","draft":{"b":[[1,2.0]],"a":{}}})",
            "draft \"g\" \"p\" {\"b\":[[1,2.0]],\"a\":{}}");
        // The largest 64-bit unsigned value, which a detour through a double would round. One more
        // is refused in the table of errors.
        row("largest revision", R"({"type":"settings","revision":18446744073709551615})",
            "settings 18446744073709551615");
        row("release", R"({"type":"release","version":"1.2.3"})", "release \"1.2.3\"");
        // Unknown fields are skipped whole, however they are nested.
        row("friends with extras", R"({"type":"friends","x":{"deep":[1,{"y":null}]},"z":1})", "friends");
        row("groups", R"({"type":"groups"})", "groups");
        row("players", R"({"type":"players"})", "players");
        row("open games default", R"({"type":"open_games"})", "open_games \"\"");
        row("waiting game", R"({"type":"waiting_game","game_id":"w"})", "waiting_game \"w\"");
        row("escapes decoded", "{\"type\":\"release\",\"version\":\"a\\\"b\\u00e9\"}", "release \"a\"b\xc3\xa9\"");
        row("unknown object skipped", R"({"type":"chat","extra":{"a":[1]},"chat_id":"c","sequence":1})",
            "chat \"c\" 1");
        row("trailing white space", "{\"type\":\"groups\"}  \n", "groups");
        // A hint may also be an array: the kind first, then its fields by position.
        row("array game", R"(["game","g",5])", "game \"g\" 5");
        row("array friends", R"(["friends"])", "friends");
        // Optional fields at the end of an array may be left out; required ones may not, as "array
        // short" shows in the table of errors.
        row("array deleted short", R"(["game_deleted","g"])", "game_deleted \"g\" none none");
        row("array typing short", R"(["typing","g","c","p"])", "typing \"g\" \"c\" \"p\"");
        // The deepest nesting that is still read. Only the start is given, as the draft itself is
        // 126 pairs of brackets.
        row("127 levels", nested_draft(127), "draft \"g\" \"p\" " ) ;
    }
    void reads_hints() {
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        const auto read = live::read_hint(view(text));
        // The error may be asked for only when there is no hint, hence the choice in the message.
        QVERIFY2(read.has_value(), read ? "" : read.error().text().c_str());
        const QString got = QString::fromStdString(render(*read));
        if (QByteArray(QTest::currentDataTag()) == "127 levels") QVERIFY(got.startsWith(expected));
        else QCOMPARE(got, expected);
    }

    // Columns count from 1 and name the byte where reading stopped, so a change to a row's text
    // usually moves its column.
    void refuses_hints_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        auto row = [](const char* name, std::string text, std::string error) {
            QTest::newRow(name) << QByteArray::fromStdString(text) << QString::fromStdString(error);
        };
        // Column 15 is the closing brace: only there is it certain that no kind will follow.
        row("no type", R"({"game_id":"g"})", "missing field `type` at line 1 column 15");
        // Column 24 is the colon after the second `type`; its value is never looked at.
        row("two types", R"({"type":"groups","type":"groups"})", "duplicate field `type` at line 1 column 24");
        // Kinds are matched with regard to case.
        row("capital kind", R"({"type":"Game"})", std::string("unknown variant `Game`, expected one of ") + all_kinds +
                                                         " at line 1 column 14");
        row("type not a string", R"({"type":5})", "invalid type: integer `5`, expected variant identifier at line 1 column 9");
        row("not an object", "\"game\"", "invalid type: string \"game\", expected internally tagged enum Hint at line 1 column 6");
        row("empty text", "", "EOF while parsing a value at line 1 column 1");
        row("missing required", R"({"type":"game","game_id":"g"})", "missing field `sequence` at line 1 column 29");
        row("duplicate field", R"({"type":"waiting_game","game_id":"a","game_id":"b"})",
            "duplicate field `game_id` at line 1 column 47");
        row("typing game_id null", R"({"type":"typing","game_id":null,"player_id":"p"})",
            "invalid type: null, expected a string at line 1 column 31");
        row("negative sequence", R"({"type":"game","game_id":"g","sequence":-1})",
            "invalid value: integer `-1`, expected u64 at line 1 column 42");
        row("fraction", R"({"type":"game","game_id":"g","sequence":1.5})",
            "invalid type: floating point `1.5`, expected u64 at line 1 column 43");
        // 1e3 is a whole number in value, but its notation makes it floating point, so it is
        // refused like 1.5.
        row("exponent", R"({"type":"chat","chat_id":"c","sequence":1e3})",
            "invalid type: floating point `1e3`, expected u64 at line 1 column 43");
        row("sequence as string", R"({"type":"chat","chat_id":"c","sequence":"1"})",
            "invalid type: string \"1\", expected u64 at line 1 column 43");
        // One above the largest 64-bit value: refused, neither wrapped nor clamped.
        row("revision too big", R"({"type":"settings","revision":18446744073709551616})",
            "invalid value: integer `18446744073709551616`, expected u64 at line 1 column 50");
        row("reason a number", R"({"type":"game_deleted","game_id":"g","reason":3})",
            "invalid type: integer `3`, expected enum InvitationEnd at line 1 column 47");
        row("trailing text", R"({"type":"groups"}x)", "trailing characters at line 1 column 18");
        // 54 bytes stand before the first bracket, and the 127th bracket opens level 128: 54 + 127
        // = column 181.
        row("128 levels", nested_draft(128), "recursion limit exceeded at line 1 column 181");
        row("array short", R"(["game","g"])", "invalid length 1, expected struct variant Hint::Game with 2 elements at line 1 column 12");
        row("array settings short", R"(["settings"])",
            "invalid length 0, expected struct variant Hint::Settings with 1 element at line 1 column 12");
        // Stricter than the object form: extra fields are skipped there, but an extra element here
        // is an error.
        row("array too long", R"(["friends",1])", "trailing characters at line 1 column 12");
        row("empty array", "[]", "missing field `type` at line 1 column 2");
    }
    void refuses_hints() {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        const auto read = live::read_hint(view(text));
        QVERIFY2(!read.has_value(), read ? render(*read).c_str() : "");
        QCOMPARE(QString::fromStdString(read.error().text()), error);
    }

    // Exactly one record per message, at the level its outcome asks for, with the whole text.
    void logs_every_message() {
        std::vector<std::string> lines;
        mlog::set_sink([&](const mlog::Record& r) { lines.push_back(mlog::format(r)); });
        const bool got = live::hint(R"({"type":"groups"})").has_value();
        const bool bad = live::hint("nope").has_value();
        // Taken out before the checks: a failing check returns at once, and the sink would be left
        // with a reference to `lines` after its end.
        mlog::set_sink({});
        QVERIFY(got);
        QVERIFY(!bad);
        QCOMPARE(lines.size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(lines[0]),
                 QString("INFO morvane_api::live: live message message=\"{\\\"type\\\":\\\"groups\\\"}\""));
        // Only the start is compared, which leaves the wording of the error to the table of
        // refusals.
        QVERIFY2(lines[1].starts_with("WARN morvane_api::live: live message not read message=nope error="), lines[1].c_str());
    }

    void writes_signals_data() {
        QTest::addColumn<Signal>("signal");
        QTest::addColumn<QByteArray>("text");
        // b is put in before a on purpose: sorted keys would fail the row on order below.
        Json ba = Json::object();
        ba["b"] = 1;
        ba["a"] = Json::array({2.0, "x"});
        // With no game the field is left out altogether, not written as null.
        QTest::newRow("here none") << Signal{Signal::Here{}} << QByteArray(R"({"type":"here"})");
        QTest::newRow("here game") << Signal{Signal::Here{"g1"}} << QByteArray(R"({"type":"here","game_id":"g1"})");
        QTest::newRow("typing") << Signal{Signal::Typing{"g1"}} << QByteArray(R"({"type":"typing","game_id":"g1"})");
        QTest::newRow("typing in chat") << Signal{Signal::TypingInChat{"c1"}}
                                        << QByteArray(R"({"type":"typing","chat_id":"c1"})");
        // An empty id is still an id, so its field is written.
        QTest::newRow("empty id kept") << Signal{Signal::Typing{""}} << QByteArray(R"({"type":"typing","game_id":""})");
        // Unlike an absent game, a null draft is written out.
        QTest::newRow("draft null") << Signal{Signal::Draft{"g", Json()}}
                                    << QByteArray(R"({"type":"draft","game_id":"g","draft":null})");
        QTest::newRow("draft keeps order") << Signal{Signal::Draft{"g", ba}}
                                           << QByteArray(R"({"type":"draft","game_id":"g","draft":{"b":1,"a":[2.0,"x"]}})");
        QTest::newRow("escapes") << Signal{Signal::Typing{"a\"b\nc"}}
                                 << QByteArray("{\"type\":\"typing\",\"game_id\":\"a\\\"b\\nc\"}");
        QTest::newRow("utf-8 unescaped") << Signal{Signal::Here{"\xc3\xa9t\xc3\xa9"}}
                                         << QByteArray("{\"type\":\"here\",\"game_id\":\"\xc3\xa9t\xc3\xa9\"}");
        // The byte ff can never occur in UTF-8. It is replaced by U+FFFD, the bytes ef bf bd, so
        // the signal goes out instead of failing.
        QTest::newRow("not utf-8 still sent") << Signal{Signal::Typing{"a\xff"}}
                                              << QByteArray("{\"type\":\"typing\",\"game_id\":\"a\xef\xbf\xbd\"}");
    }
    void writes_signals() {
        QFETCH(Signal, signal);
        QFETCH(QByteArray, text);
        // Compared as bytes, so field order and the lack of spaces count too.
        QCOMPARE(QByteArray::fromStdString(live::signal_text(signal)), text);
    }

    void live_url_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("url");
        QTest::newRow("https") << "https://api.example.test/v1" << "wss://api.example.test/v1/live";
        QTest::newRow("http") << "http://127.0.0.1:8080" << "ws://127.0.0.1:8080/live";
        QTest::newRow("wss kept") << "wss://h" << "wss://h/live";
        // The scheme is matched in small letters only; any other start is passed through and just
        // gets the path added.
        QTest::newRow("capitals kept") << "HTTPS://h" << "HTTPS://h/live";
        // The path is added as it is, so a slash at the end of the base gives two.
        QTest::newRow("trailing slash") << "https://h/" << "wss://h//live";
        QTest::newRow("empty") << "" << "/live";
    }
    void live_url() {
        QFETCH(QString, base);
        QFETCH(QString, url);
        QCOMPARE(QString::fromStdString(live::live_url(base.toStdString())), url);
    }

    void header_text_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("plain") << QByteArray("Morvane/1.0 (linux)") << true;
        QTest::newRow("tab") << QByteArray("a\tb") << true;
        QTest::newRow("empty") << QByteArray("") << true;
        // A line break inside a value would end the header and let the rest pass as another one.
        QTest::newRow("line break") << QByteArray("a\r\nX-Evil: 1") << false;
        QTest::newRow("delete") << QByteArray("a\x7f") << false;
        // Bytes above ASCII are refused even where they form valid UTF-8, as here.
        QTest::newRow("above ascii") << QByteArray("\xc3\xa9") << false;
    }
    void header_text() {
        QFETCH(QByteArray, value);
        QFETCH(bool, ok);
        QCOMPARE(native::header_text_ok(view(value)), ok);
    }

    // Failures wait 2, 4, 8, 16, 30, 30 s; a session that had connected resets to 1 s
    // and the next failure waits 2 s again; signed out ends the loop.
    void back_off_series() {
        using native::Outcome;
        native::Backoff b;
        // The fourth wait is 16 s; doubled it would be 32, so the fifth is held at 30.
        std::vector<long> waits;
        for (int i = 0; i < 6; ++i) waits.push_back(b.after(Outcome::not_connected)->count());
        QCOMPARE(waits, (std::vector<long>{2, 4, 8, 16, 30, 30}));
        // The count goes on after the wait has reached its limit.
        QCOMPARE(b.failures, 6u);
        // The count goes back to 0, which is why the next failure starts again at 2 s and not at
        // 30.
        QCOMPARE(b.after(Outcome::ended_after_connecting)->count(), 1);
        QCOMPARE(b.failures, 0u);
        QCOMPARE(b.after(Outcome::not_connected)->count(), 2);
        QVERIFY(!b.after(Outcome::signed_out).has_value());
        // The largest possible count has to give the limit too; a plain power of two would
        // overflow long before.
        QCOMPARE(native::wait_after_failures(UINT32_MAX).count(), 30);
    }

    void end_reasons() {
        QCOMPARE(QString::fromStdString(native::close_reason(1000, "bye")), QString("closed 1000 bye"));
        // An empty reason leaves the space after the code in place.
        QCOMPARE(QString::fromStdString(native::close_reason(1001, "")), QString("closed 1001 "));
        QCOMPARE(QString::fromStdString(native::silence_reason()), QString("nothing heard for 20 s"));
    }
};

QTEST_APPLESS_MAIN(LiveRecordsTest)
#include "tst_live_records.moc"
