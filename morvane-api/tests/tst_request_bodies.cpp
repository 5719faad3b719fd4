// Request bodies, seats, seating and chat availability.

#include <QtTest>

#include "morvane-api/http/request.h"
#include "morvane-api/types/requests.h"

using namespace morvane_api;
using json::Json;
using types::Seat;

namespace {

// Gives the JSON text of a record, or "error: " plus the message when writing fails, so one
// QCOMPARE against a string can check either outcome.
template <class T>
QString body(const T& record) {
    auto bytes = json::to_json(record);
    return bytes ? QString::fromStdString(*bytes) : QStringLiteral("error: ") + QString::fromStdString(bytes.error().message);
}

// An object with no members, which is written as {}. A default-constructed Json would be written
// as null instead, as the "drop" move in bodies() shows.
const Json empty_options = Json::object();

// The empty third member, where computer() puts its Computer, is what makes this a person. The
// name is derived from the id, so person("a") is called "P a".
types::PlayerRef person(std::string id) { return {id, "P " + id, std::nullopt, false}; }
// Strength and character are filled in whatever the flag says, so rows built with true and false
// differ in the flag alone.
types::PlayerRef computer(bool ai) { return {"c", "C", types::Computer{"easy", ai, types::Character::Wren}, false}; }

}  // namespace

// QTest::addColumn stores its values through the meta-type system, so these vector types must be
// declared to it. The macro has to stand at global scope and before the first use in a column.
Q_DECLARE_METATYPE(std::vector<Seat>)
Q_DECLARE_METATYPE(std::vector<types::PlayerRef>)

class RequestBodiesTest : public QObject {
    Q_OBJECT
private slots:
    // Expected bodies are compared as whole strings, so the order of the keys and the absence of
    // optional ones are part of what is checked.
    void bodies() {
        // Members must come out in the order they were inserted, not sorted: "a" goes in last and
        // is written last. The double 2.0 keeps its fraction, so it stays distinct from the
        // integer 2.
        Json options = Json::object();
        options["size"] = 8;
        options["rules"] = "classic";
        options["a"] = 2.0;
        const std::vector<Seat> seats{{Seat::Player{"a"}}, {Seat::Open{true}}};
        const std::vector<Seat> players{{Seat::Player{"a"}}, {Seat::Player{"b"}}};

        // A daily flag of false is left out of the body altogether; the next check shows it
        // written when true.
        QCOMPARE(body(types::ScoreRequest{"chess", empty_options, false}), R"({"game_type":"chess","options":{}})");
        QCOMPARE(body(types::ScoreRequest{"chess", options, true}),
                 R"({"game_type":"chess","options":{"size":8,"rules":"classic","a":2.0},"daily":true})");

        // With neither ids nor seats given, both keys are absent rather than null.
        types::CreateGameRequest bare{"go", std::nullopt, std::nullopt, empty_options, std::nullopt};
        QCOMPARE(body(bare), R"({"game_type":"go","options":{}})");
        // Every seat here is a player, so seating() picks the short player_ids form; follows is
        // set by hand afterwards and is written last.
        auto again = types::CreateGameRequest::seating("go", players, options);
        again.follows = "g1";
        QCOMPARE(body(again), R"({"game_type":"go","player_ids":["a","b"],"options":{"size":8,"rules":"classic","a":2.0},"follows":"g1"})");
        // An engaged but empty list differs from nullopt: it is written as [], while the bare
        // request above has no player_ids key.
        types::CreateGameRequest no_ids{"go", std::vector<std::string_view>{}, std::nullopt, empty_options, std::nullopt};
        QCOMPARE(body(no_ids), R"({"game_type":"go","player_ids":[],"options":{}})");
        // One open seat is enough to switch the whole list to the seats form, with the player then
        // written as an object too.
        QCOMPARE(body(types::CreateGameRequest::seating("go", seats, empty_options)),
                 R"({"game_type":"go","seats":[{"player_id":"a"},{"open":true}],"options":{}})");

        // Unlike daily above, finish is written even when false. 65535 is the largest port number.
        QCOMPARE(body(types::LinkStartRequest{"ch", 65535, false}), R"({"code_challenge":"ch","port":65535,"finish":false})");
        QCOMPARE(body(types::ChatReadRequest{42}), R"({"sequence":42})");
        // The largest 64-bit value must keep all its digits; passing through a double on the way
        // would round it.
        QCOMPARE(body(types::ChatReadRequest{UINT64_MAX}), R"({"sequence":18446744073709551615})");
        // Zero days is a value in its own right and stays in the body.
        QCOMPARE(body(types::KeepOutRequest{"P-1", 0}), R"({"player_code":"P-1","days":0})");
        QCOMPARE(body(types::BetaInviteRequest{"a@b.c"}), R"({"email":"a@b.c"})");
        // The quotes, and the newline as \n, are escaped, while the ampersand passes through
        // unchanged.
        QCOMPARE(body(types::RenameGroupRequest{"Tea \"&\" cake\n"}), "{\"name\":\"Tea \\\"&\\\" cake\\n\"}");
        QCOMPARE(body(types::PlayerPictureRequest{"fox"}), R"({"picture":"fox"})");

        // The data key is written even when its value is null, so a move without data still has
        // all three keys.
        const Json null_data;
        QCOMPARE(body(types::MoveRequest<>{"g", "drop", null_data}), R"({"game_id":"g","move_type":"drop","data":null})");
        // Again insertion order decides, "to" before "from". Both ends of the integer handling are
        // covered: the largest unsigned value and a negative one.
        Json data = Json::object();
        data["to"] = "e4";
        data["from"] = "e2";
        data["big"] = UINT64_MAX;
        data["neg"] = -3;
        QCOMPARE(body(types::MoveRequest<>{"g", "move", data}),
                 R"({"game_id":"g","move_type":"move","data":{"to":"e4","from":"e2","big":18446744073709551615,"neg":-3}})");
    }

    void writer_escapes_and_failures() {
        QCOMPARE(body(types::RenameGroupRequest{std::string_view("a\x01\x1f\\/\xC3\xA9", 7)}),
                 QString::fromUtf8("{\"name\":\"a\\u0001\\u001f\\\\/\xC3\xA9\"}"));
        // Text that is not UTF-8 cannot be written; the request carries the error instead.
        QCOMPARE(body(types::RenameGroupRequest{"\xFF"}), "error: invalid UTF-8 in a string");
        // The builder does not report the failure at the call; it holds it in its state, with kind
        // builder and the writer's error as source.
        auto failed = http::RequestBuilder::post("https://x/groups/1/rename").json(types::RenameGroupRequest{"\xFF"});
        QVERIFY(!failed.ok());
        QCOMPARE(failed.state().error().kind, http::Error::Kind::builder);
        QVERIFY(failed.state().error().source.has_value());
    }

    void attaching_a_body() {
        // json() replaces the text set by body() and, since no Content-Type was given, adds
        // application/json.
        auto plain = http::RequestBuilder::post("https://x/move").body("old").json(types::ChatReadRequest{7});
        // build() is called on an rvalue, so the builder is given up here and must not be used
        // again.
        auto request = std::move(plain).build();
        QVERIFY(request);
        QCOMPARE(request->body, std::string(R"({"sequence":7})"));
        QCOMPARE(request->header("Content-Type").value_or(""), std::string_view("application/json"));

        // A Content-Type set by the caller wins over the default of json(). The count of one
        // header shows that no second one is added, and the lookup in lower case shows that names
        // match without regard to case.
        auto typed = http::RequestBuilder::post("https://x/move")
                         .header("Content-Type", "application/vnd.x+json")
                         .json(types::ChatReadRequest{7});
        auto kept = std::move(typed).build();
        QCOMPARE(kept->headers.size(), 1u);
        QCOMPARE(kept->header("content-type").value_or(""), std::string_view("application/vnd.x+json"));

        // A builder that failed already stays failed with its own error.
        auto bad = http::RequestBuilder::post("https://x").header("x", "a\nb").json(types::ChatReadRequest{7});
        // The line break in the header value makes header() fail, and the json() call after it
        // must not hide that.
        QVERIFY(!bad.ok());
        QCOMPARE(QString::fromStdString(bad.state().error().message), "failed to parse header value");
        // A body that cannot be written leaves a source, as the test above shows, so an empty
        // source confirms that the error still comes from the header.
        QVERIFY(!bad.state().error().source);
    }

    // On rows that parse, seat is the written seat and character its wire text or "none". On rows
    // that fail, seat holds the error message instead and character is not looked at.
    void seats_data() {
        QTest::addColumn<QByteArray>("ref");
        QTest::addColumn<QString>("seat");
        QTest::addColumn<QString>("character");
        QTest::newRow("person") << QByteArray(R"({"id":"p1","name":"Ann"})") << R"({"player_id":"p1"})" << "none";
        QTest::newRow("computer strength") << QByteArray(R"({"id":"c","name":"C","computer":{"strength":"hard"}})") << R"({"computer":{"strength":"hard"}})" << "none";
        // Bramble is spelled out in the written seat because it is not the default character.
        QTest::newRow("ai bramble") << QByteArray(R"({"id":"c","name":"C","computer":{"ai_opponent":true,"character":"bramble"}})") << R"({"computer":{"ai_opponent":true,"character":"bramble"}})" << "bramble";
        // Wren is the default, so the written seat leaves it out while character() still reports
        // it. The next three rows reach the same result from a null, a missing and an unknown
        // character.
        QTest::newRow("ai wren") << QByteArray(R"({"id":"c","name":"C","computer":{"ai_opponent":true,"character":"wren"}})") << R"({"computer":{"ai_opponent":true}})" << "wren";
        QTest::newRow("ai null character") << QByteArray(R"({"id":"c","name":"C","computer":{"ai_opponent":true,"character":null}})") << R"({"computer":{"ai_opponent":true}})" << "wren";
        QTest::newRow("ai no character") << QByteArray(R"({"id":"c","name":"C","computer":{"ai_opponent":true}})") << R"({"computer":{"ai_opponent":true}})" << "wren";
        // Character names match by exact case: "Sorrel" is not "sorrel", so it counts as unknown
        // and falls back to wren.
        QTest::newRow("ai unknown character") << QByteArray(R"({"id":"c","name":"C","computer":{"ai_opponent":true,"character":"Sorrel"}})") << R"({"computer":{"ai_opponent":true}})" << "wren";
        // Without the AI flag the character is ignored, and the seat takes the strength form even
        // though no strength was sent.
        QTest::newRow("computer with character") << QByteArray(R"({"id":"c","name":"C","computer":{"ai_opponent":false,"character":"sorrel"}})") << R"({"computer":{"strength":""}})" << "none";
        QTest::newRow("computer null") << QByteArray(R"({"id":"p","name":"P","computer":null})") << R"({"player_id":"p"})" << "none";
        // Records may also come as arrays with the fields by position, nested ones included; here
        // the first element is the strength.
        QTest::newRow("computer array") << QByteArray(R"({"id":"c","name":"C","computer":["easy"]})") << R"({"computer":{"strength":"easy"}})" << "none";
        // Two elements are enough because only id and name are required; the computer and deleted
        // fields take their defaults.
        QTest::newRow("array of two") << QByteArray(R"(["p","P"])") << R"({"player_id":"p"})" << "none";
        QTest::newRow("escaped id") << QByteArray("{\"id\":\"a\\\"b\\u0001\",\"name\":\"P\"}") << "{\"player_id\":\"a\\\"b\\u0001\"}" << "none";
        QTest::newRow("no id") << QByteArray("{}") << "missing field `id`" << "";
        QTest::newRow("id only") << QByteArray(R"({"id":"x"})") << "missing field `name`" << "";
        QTest::newRow("array of one") << QByteArray(R"(["x"])") << "invalid length 1, expected struct PlayerRef with 4 elements" << "";
        // A field that may be missing still may not be null: deleted defaults to false when absent
        // but refuses null.
        QTest::newRow("null deleted") << QByteArray(R"({"id":"x","name":"y","deleted":null})") << "invalid type: null, expected a boolean" << "";
        // Unknown text for a character is tolerated, but a value of another JSON type fails the
        // whole record.
        QTest::newRow("number character") << QByteArray(R"({"id":"c","name":"C","computer":{"character":2}})") << "invalid type: integer `2`, expected a string" << "";
        // Computer has three fields, so a fourth array element is refused.
        QTest::newRow("long computer array") << QByteArray(R"({"id":"c","name":"C","computer":["a",true,"wren",1]})") << "trailing characters" << "";
    }
    void seats() {
        QFETCH(QByteArray, ref);
        QFETCH(QString, seat);
        QFETCH(QString, character);
        auto r = json::read<types::PlayerRef>(ref.toStdString());
        // A failed read has no seat or character to check, so the test ends after comparing the
        // message.
        if (!r) {
            QCOMPARE(QString::fromStdString(r.error().message), seat);
            return;
        }
        QCOMPARE(body(r->seat()), seat);
        // The optional is empty for persons and for computers without the AI flag, which is shown
        // as "none".
        const auto c = r->character();
        QCOMPARE(c ? QString::fromStdString(std::string(types::wire_text(*c))) : QStringLiteral("none"), character);
    }

    void seat_equality() {
        QVERIFY((Seat{Seat::Player{"a"}} == Seat{Seat::Player{"a"}}));
        QVERIFY((Seat{Seat::Player{"a"}} != Seat{Seat::Player{"A"}}));
        // Seats of different kinds are unequal whatever they hold.
        QVERIFY((Seat{Seat::Computer{""}} != Seat{Seat::AiOpponent{}}));
        // The flag counts in the comparison as well as the character.
        QVERIFY((Seat{Seat::AiOpponent{types::Character::Sorrel, true}} != Seat{Seat::AiOpponent{types::Character::Sorrel, false}}));
        QVERIFY((Seat{Seat::Open{true}} == Seat{Seat::Open{true}}));
        // An AiOpponent with its flag off stays in the AI form, with the false written out; it
        // does not turn into a strength seat.
        QCOMPARE(body(Seat{Seat::AiOpponent{types::Character::Sorrel, false}}), R"({"computer":{"ai_opponent":false,"character":"sorrel"}})");
    }

    void seating_data() {
        QTest::addColumn<std::vector<Seat>>("seats");
        QTest::addColumn<QString>("expected");
        const Seat a{Seat::Player{"A"}}, b{Seat::Player{"B"}}, cpu{Seat::Computer{"easy"}}, open{Seat::Open{false}};
        QTest::newRow("two players") << std::vector{a, b} << R"({"game_type":"t","player_ids":["A","B"],"options":{}})";
        // Duplicates are kept in place; seating() does not merge them.
        QTest::newRow("same player twice") << std::vector{a, a} << R"({"game_type":"t","player_ids":["A","A"],"options":{}})";
        // An empty list has no seat that is not a player, so it takes the player_ids form.
        QTest::newRow("no seats") << std::vector<Seat>{} << R"({"game_type":"t","player_ids":[],"options":{}})";
        // A single computer or open seat, wherever it stands, moves all seats to the long form in
        // their given order. The two rows below check the middle and the last place.
        QTest::newRow("computer first") << std::vector{cpu, a} << R"({"game_type":"t","seats":[{"computer":{"strength":"easy"}},{"player_id":"A"}],"options":{}})";
        QTest::newRow("open middle") << std::vector{a, open, b} << R"({"game_type":"t","seats":[{"player_id":"A"},{"open":false},{"player_id":"B"}],"options":{}})";
        QTest::newRow("open last") << std::vector{a, open} << R"({"game_type":"t","seats":[{"player_id":"A"},{"open":false}],"options":{}})";
    }
    void seating() {
        QFETCH(std::vector<Seat>, seats);
        QFETCH(QString, expected);
        const auto r = types::CreateGameRequest::seating("t", seats, empty_options);
        // At most one of the two forms may be set, or the body would name the players twice.
        QVERIFY(!(r.player_ids && r.seats));
        QVERIFY(!r.follows);
        QCOMPARE(body(r), expected);
        // Comparing addresses rather than text is what tells a view from an equal copy, so the
        // seats must outlive the request. An empty list is skipped because front() needs an
        // element.
        if (r.player_ids && !seats.empty())  // views into the caller's seats, not copies
            QCOMPARE(static_cast<const void*>(r.player_ids->front().data()), static_cast<const void*>(seats.front().player_id()->data()));
    }

    // The rows fit one rule: chat needs at least one person and at least one other player who is a
    // person or an AI. A plain computer adds nothing, so person plus computer gives false and
    // person plus AI gives true.
    void has_chat_data() {
        QTest::addColumn<std::vector<types::PlayerRef>>("players");
        QTest::addColumn<bool>("chat");
        auto deleted = person("d");
        deleted.deleted = true;
        QTest::newRow("nobody") << std::vector<types::PlayerRef>{} << false;
        QTest::newRow("one person") << std::vector{person("a")} << false;
        QTest::newRow("person and computer") << std::vector{person("a"), computer(false)} << false;
        QTest::newRow("person and ai") << std::vector{person("a"), computer(true)} << true;
        QTest::newRow("two persons") << std::vector{person("a"), person("b")} << true;
        QTest::newRow("person, computer, ai") << std::vector{person("a"), computer(false), computer(true)} << true;
        // Two AI players still have no chat, since no person is there.
        QTest::newRow("ai only") << std::vector{computer(true), computer(true)} << false;
        QTest::newRow("ai and computer") << std::vector{computer(true), computer(false)} << false;
        QTest::newRow("deleted person counts") << std::vector{deleted, person("b")} << true;
    }
    void has_chat() {
        QFETCH(std::vector<types::PlayerRef>, players);
        QFETCH(bool, chat);
        QCOMPARE(types::has_chat(players), chat);
    }
};

// No application object is created, as nothing here needs an event loop. The .moc include must
// follow the class because Q_OBJECT is used in a .cpp file.
QTEST_APPLESS_MAIN(RequestBodiesTest)
#include "tst_request_bodies.moc"
