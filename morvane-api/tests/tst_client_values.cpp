// The client's small pure helpers: percent-encoding and paths, the checks made on
// answers, the error value and its texts, the CSRF refusal test, log lines.

#include <QtTest>

#include "morvane-api/client/error.h"
#include "morvane-api/client/paths.h"
#include "morvane-api/client/session.h"
#include "morvane-api/log/log.h"

using namespace morvane_api;
using client::Bytes;
using client::Error;

namespace {

// Reads the bytes as UTF-8. With QString on both sides, a failing QCOMPARE prints the two texts.
QString q(const std::string& s) { return QString::fromStdString(s); }

// The bytes pass through unchanged, so the rows with control bytes or bytes above 0x7E reach the
// check as written.
std::vector<http::Header> content_type(const QByteArray& value) {
    return {{"Content-Type", value.toStdString(), false}};
}

}  // namespace

// The tests call the helpers directly, without a server, an event loop or an application object.
// Most come in pairs, where the function ending in _data fills the table and its namesake runs
// once per row. log_levels is the one that changes state shared by the process, and it sets that
// back itself.
class ClientValuesTest : public QObject {
    Q_OBJECT

private slots:
    // Letters, digits and "-._~" stay; the other bytes tested become a percent sign and two
    // capital hex digits.
    void encode_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("unreserved") << QByteArray("AZaz09-._~") << "AZaz09-._~";
        QTest::newRow("space") << QByteArray("a b") << "a%20b";
        QTest::newRow("slash") << QByteArray("a/b") << "a%2Fb";
        // The percent sign is encoded as well (%25), so encoding a text that is already encoded
        // changes it again.
        QTest::newRow("marks") << QByteArray("?&=+%#") << "%3F%26%3D%2B%25%23";
        // Encoding goes by byte and not by character: the one letter is two bytes in UTF-8, C3 and
        // A9, and gives two groups.
        QTest::newRow("e acute") << QByteArray("\xC3\xA9") << "%C3%A9";
        // The value 0A needs its leading zero; "%A" would not be a valid group.
        QTest::newRow("line feed, two digits") << QByteArray("\n") << "%0A";
        QTest::newRow("thumbs up") << QByteArray("\xF0\x9F\x91\x8D") << "%F0%9F%91%8D";
        // The length is given because the literal would otherwise end at its zero byte.
        QTest::newRow("nul") << QByteArray("a\0b", 3) << "a%00b";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void encode() {
        QFETCH(QByteArray, text);
        QFETCH(QString, encoded);
        // The view is built with its size for the same reason: a zero byte must not end the text.
        QCOMPARE(q(client::encode(std::string_view(text.constData(), text.size()))), encoded);
    }

    void paths() {
        // The slash within the id becomes %2F, so an id cannot add a segment to the path.
        QCOMPARE(q(client::chat_path("a/b c", "")), "/games/a%2Fb%20c/chat");
        // The second argument is appended as it stands, so its question mark keeps its meaning.
        // Whoever passes it must have encoded its parts already.
        QCOMPARE(q(client::chat_path("g1", "?before=1200")), "/games/g1/chat?before=1200");
        QCOMPARE(q(client::chat_path("g1", "/read")), "/games/g1/chat/read");
        QCOMPARE(q(client::chat_room_path("r/1", "")), "/chats/r%2F1");
        QCOMPARE(q(client::reaction_path(42, "\xF0\x9F\x91\x8D")), "/42/reactions/%F0%9F%91%8D");
        // reaction_path starts with a slash and lacks the game, as it is meant to be the end of a
        // chat path. Here "/0/reactions/a" follows "/games/g/chat". Sequence 0 is written like any
        // other number.
        QCOMPARE(q(client::chat_path("g", client::reaction_path(0, "a"))), "/games/g/chat/0/reactions/a");
    }

    // White space is taken off both ends first, then the leading slashes, and the rest is joined
    // to the server's address with one slash. Nothing left means no address.
    void logo_url_data() {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << "logos/chess.png" << "https://s/logos/chess.png";
        QTest::newRow("leading slash") << "/logos/chess.png" << "https://s/logos/chess.png";
        // Trimming leaves "///logos/x.png", and dropping the slashes leaves "logos/x.png".
        QTest::newRow("spaces and slashes") << "  ///logos/x.png \t" << "https://s/logos/x.png";
        QTest::newRow("inner slashes stay") << "/a//b/" << "https://s/a//b/";
        // Trimming is not repeated after the slash is dropped, so " /a" keeps its space and its
        // slash.
        QTest::newRow("slash after a space stays") << "/ /a" << "https://s/ /a";
        // A reference that is itself a full address does not lead to another host; it ends up as a
        // path on the server.
        QTest::newRow("full address appended") << "https://other/x" << "https://s/https://other/x";
        QTest::newRow("unicode space") << QString::fromUtf8("\u2003/p.png\u00A0") << "https://s/p.png";
        QTest::newRow("empty") << "" << "none";
        QTest::newRow("white space") << " \t\n" << "none";
        QTest::newRow("slashes") << "///" << "none";
        // Not empty at first, but trimming leaves "//" and dropping the slashes leaves nothing.
        QTest::newRow("spaced slashes") << " // " << "none";
    }
    void logo_url() {
        QFETCH(QString, reference);
        QFETCH(QString, url);
        const auto got = client::logo_url("https://s", reference.toStdString());
        QCOMPARE(got ? q(*got) : QStringLiteral("none"), url);
    }

    // Two conditions: the value starts with "application/json", compared byte for byte, and it
    // holds no byte that spoils it as header text.
    void answers_json_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("json");
        QTest::newRow("exact") << QByteArray("application/json") << true;
        QTest::newRow("charset") << QByteArray("application/json; charset=utf-8") << true;
        // Passes because only the start is compared; what follows need not be a separator.
        QTest::newRow("longer word") << QByteArray("application/jsonx") << true;
        QTest::newRow("tab inside") << QByteArray("application/json;\tq=1") << true;
        QTest::newRow("one short") << QByteArray("application/jso") << false;
        // Capitals fail here, in the value, although they do not matter in the header's name.
        QTest::newRow("capitals") << QByteArray("Application/JSON") << false;
        QTest::newRow("html") << QByteArray("text/html") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        // The start is right, but one byte outside printable ASCII rejects the whole value. The
        // tab in the row above is let through.
        QTest::newRow("byte above 0x7E") << QByteArray("application/json; x=\xC3\xA9") << false;
        QTest::newRow("control byte") << QByteArray("application/json\x01") << false;
        QTest::newRow("leading space") << QByteArray(" application/json") << false;
    }
    void answers_json() {
        QFETCH(QByteArray, value);
        QFETCH(bool, json);
        QCOMPARE(client::answers_json(content_type(value)), json);
    }

    void only_the_first_content_type_counts() {
        // The names differ in case but count as the same header, so the first value, text/html,
        // decides and the later JSON one is not looked at.
        const std::vector<http::Header> two{{"content-type", "text/html", false}, {"Content-Type", "application/json", false}};
        QVERIFY(!client::answers_json(two));
        QVERIFY(!client::answers_json({}));
        QVERIFY(client::answers_json({{"CONTENT-TYPE", "application/json", false}}));
    }

    // Only the eight bytes of the signature are tested, so the signature alone passes and so does
    // one followed by anything.
    void png_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        const QByteArray sig("\x89PNG\r\n\x1A\n", 8);
        QTest::newRow("signature only") << sig << true;
        QTest::newRow("a file") << sig + QByteArray("IHDR....") << true;
        QTest::newRow("seven bytes") << sig.left(7) << false;
        QTest::newRow("empty") << QByteArray() << false;
        // The length is spelled out because the fifth byte is zero and would end the literal
        // early.
        QTest::newRow("jpeg") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10) << false;
        // Differs from the signature in its last byte alone, so a test of fewer than eight bytes
        // would let it through.
        QTest::newRow("eight other bytes") << QByteArray("\x89PNG\r\n\x1A\x0B", 8) << false;
    }
    void png() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        const Bytes in(bytes.begin(), bytes.end());
        const auto r = client::png(in);
        QCOMPARE(r.has_value(), accepted);
        // Accepted bytes come back whole and unchanged, signature included.
        if (r) QCOMPARE(*r, in);
        else QVERIFY(r.error().is<Error::NotPng>());
    }

    // The path is cut out and not decoded: in "/games/a%2Fb/replay" the id must stay one segment.
    // Host, port, query and fragment are dropped.
    void url_path_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("path");
        QTest::newRow("query") << "https://h:8/players/search?q=a%20b" << "/players/search";
        QTest::newRow("encoded stays") << "https://h/games/a%2Fb/replay" << "/games/a%2Fb/replay";
        QTest::newRow("fragment") << "http://h/x#y" << "/x";
        QTest::newRow("no path") << "https://h" << "/";
        // The question mark ends the host even without a slash before it, and the path is then
        // "/".
        QTest::newRow("query only") << "https://h?x=1" << "/";
        QTest::newRow("trailing slash") << "https://h/game-types/" << "/game-types/";
    }
    void url_path() {
        QFETCH(QString, url);
        QFETCH(QString, path);
        QCOMPARE(q(client::url_path(url.toStdString())), path);
    }

    // Only the exact text "signed_out" counts. Other case, an added space or a missing letter
    // makes it an ordinary server refusal.
    void refused_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("kind");
        QTest::newRow("signed out") << "signed_out" << "SignedOut";
        QTest::newRow("capital") << "Signed_out" << "Server";
        QTest::newRow("trailing space") << "signed_out " << "Server";
        QTest::newRow("prefix") << "signed_ou" << "Server";
        QTest::newRow("empty") << "" << "Server";
        QTest::newRow("other") << "game_full" << "Server";
    }
    void refused() {
        QFETCH(QString, code);
        QFETCH(QString, kind);
        const Error e = client::refused(code.toStdString(), "The message");
        QCOMPARE(e.is<Error::SignedOut>() ? QStringLiteral("SignedOut") : QStringLiteral("Server"), kind);
        // The message survives in both kinds.
        QCOMPARE(q(e.text()), "The message");
        // For the Server kind the code is kept exactly as sent, including an empty one or one with
        // a trailing space.
        if (const auto* s = e.get<Error::Server>()) QCOMPARE(q(s->code), code);
    }

    void error_texts() {
        QCOMPARE(q(Error(Error::Empty{}).text()), "the server sent an empty response");
        QCOMPARE(q(Error(Error::Cancelled{}).text()), "the request was cancelled");
        QCOMPARE(q(Error(Error::NotPng{}).text()), "the server sent a logo that is not a png");
        // An empty message stays empty; the code is not shown in its place.
        QCOMPARE(q(Error(Error::Server{"", ""}).text()), "");
        QCOMPARE(q(Error(Error::Server{"code", "Shown"}).text()), "Shown");
        QCOMPARE(q(Error(Error::SignedOut{"Bye"}).text()), "Bye");

        const auto decode = http::Error::decode(json::Error{"expected value", 1, 1}, "https://h/players?q=secret#f");
        const Error transport(decode);
        // The query and fragment of the address are cut, so "?q=secret#f" does not show in the
        // text.
        QCOMPARE(q(transport.text()), "could not reach the server: error decoding response body for url (https://h/players)");
        QVERIFY(q(transport.debug()).startsWith("Transport(http::Error { kind: error decoding response body"));
        // The cause of the decoding error appears in debug() but not in text().
        QVERIFY(q(transport.debug()).contains("expected value"));
        QCOMPARE(q(Error(http::Error::status_error(404, "https://h/logo.png")).text()),
                 "could not reach the server: HTTP status client error (404) for url (https://h/logo.png)");
        // The wording follows the class of the status: 404 reads as a client error, 503 as a
        // server error.
        QCOMPARE(q(Error(http::Error::status_error(503, "https://h/x")).text()),
                 "could not reach the server: HTTP status server error (503) for url (https://h/x)");

        QCOMPARE(q(Error(Error::Server{"c", "m"}).debug()), R"(Server { code: "c", message: "m" })");
        QCOMPARE(q(Error(Error::SignedOut{"m"}).debug()), R"(SignedOut { message: "m" })");
        QCOMPARE(q(Error(Error::NotPng{}).debug()), "NotPng");

        QCOMPARE(q(std::string(Error(Error::Server{"full", "m"}).code())), "full");
        // SignedOut carries no code of its own, so the fixed one is given back. Errors that did
        // not come as a refusal, as in the two lines below, have an empty code.
        QCOMPARE(q(std::string(Error(Error::SignedOut{"m"}).code())), "signed_out");
        QCOMPARE(q(std::string(Error(Error::Empty{}).code())), "");
        QCOMPARE(q(std::string(Error(decode).code())), "");
    }

    // The name is compared without regard to case, the value exactly: no trimming, no capitals, no
    // other word for true.
    void csrf_refused_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("refused");
        QTest::newRow("exact") << QByteArray("X-CSRF-Refused") << QByteArray("true") << true;
        QTest::newRow("lower-case name") << QByteArray("x-csrf-refused") << QByteArray("true") << true;
        QTest::newRow("True") << QByteArray("X-CSRF-Refused") << QByteArray("True") << false;
        QTest::newRow("space before") << QByteArray("X-CSRF-Refused") << QByteArray(" true") << false;
        QTest::newRow("space after") << QByteArray("X-CSRF-Refused") << QByteArray("true ") << false;
        QTest::newRow("1") << QByteArray("X-CSRF-Refused") << QByteArray("1") << false;
        QTest::newRow("empty") << QByteArray("X-CSRF-Refused") << QByteArray("") << false;
        QTest::newRow("absent") << QByteArray("X-Other") << QByteArray("true") << false;
        // A value joined from several headers is judged by the part before the first comma: "true,
        // false" is refused, "false, true" is not.
        QTest::newRow("joined, true first") << QByteArray("X-CSRF-Refused") << QByteArray("true, false") << true;
        QTest::newRow("joined, false first") << QByteArray("X-CSRF-Refused") << QByteArray("false, true") << false;
        QTest::newRow("joined, True first") << QByteArray("X-CSRF-Refused") << QByteArray("True, true") << false;
    }
    void csrf_refused() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QFETCH(bool, refused);
        QCOMPARE(session::csrf_refused({{name.toStdString(), value.toStdString(), false}}), refused);
    }

    // The same rule for headers sent separately: the first decides, so both forms of a repeated
    // header give the same result.
    void csrf_refusal_reads_the_first_value() {
        QVERIFY(!session::csrf_refused({{"X-CSRF-Refused", "false", false}, {"X-CSRF-Refused", "true", false}}));
        QVERIFY(session::csrf_refused({{"X-CSRF-Refused", "true", false}, {"X-CSRF-Refused", "false", false}}));
    }

    // With these settings the request comes back as it went in: same address and body, and still
    // the one header it had.
    void stamping_returns_the_request() {
        http::Request r{"POST", "https://h/move", {{"a", "b", false}}, "{}", std::nullopt, std::nullopt};
        const auto out = session::Csrf{"https://h", nullptr, true}.stamped(r);
        QCOMPARE(out.url, r.url);
        QCOMPARE(out.body, r.body);
        QCOMPARE(out.headers.size(), 1u);
    }

    // The fields keep their order. Text is quoted only where it needs it: GET stands bare, while a
    // space, an empty text, quotes or a line feed bring quotation marks, with the last two
    // escaped. A record thus stays on one line.
    void log_lines() {
        log::Record r;
        r.level = log::Level::warn;
        r.target = "morvane_api::client";
        r.message = "request";
        r.fields = {{"method", std::string("GET")}, {"path", std::string("/a b")}, {"status", std::uint64_t{404}},
                    {"code", std::string()}, {"error", std::string("say \"hi\"\n")}, {"ok", false}, {"n", std::int64_t{-2}}};
        QCOMPARE(q(log::format(r)),
                 "WARN morvane_api::client: request method=GET path=\"/a b\" status=404 code=\"\" "
                 "error=\"say \\\"hi\\\"\\n\" ok=false n=-2");
    }

    // The level is a threshold: at warn, the warning and the error pass and the info record does
    // not; at off, even an error is dropped. That leaves two of the four records.
    void log_levels() {
        std::vector<std::string> lines;
        log::set_sink([&](const log::Record& r) { lines.push_back(log::format(r)); });
        log::set_max_level(log::Level::warn);
        log::write({log::Level::info, "t", "hidden", {}, {}});
        log::write({log::Level::warn, "t", "shown", {}, {}});
        log::write({log::Level::error, "t", "shown too", {}, {}});
        log::set_max_level(log::Level::off);
        log::write({log::Level::error, "t", "hidden", {}, {}});
        log::set_max_level(log::Level::info);
        // The sink holds a reference to `lines`, so it has to be removed before this function
        // returns. It goes before the checks, because a failing one returns early.
        log::set_sink({});
        QCOMPARE(lines.size(), 2u);
        QCOMPARE(q(lines[0]), "WARN t: shown");
        QVERIFY(!log::enabled(log::Level::debug));
        QVERIFY(log::enabled(log::Level::info));
        // Off is a setting for the threshold and not a level to write at, so it does not count as
        // enabled although info does.
        QVERIFY(!log::enabled(log::Level::off));
    }
};

QTEST_APPLESS_MAIN(ClientValuesTest)
#include "tst_client_values.moc"
