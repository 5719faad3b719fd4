// Reading the server's answer envelope in its object and array forms.

#include <QtTest>

#include "morvane-api/types/daily_standing.h"
#include "morvane-api/types/envelope.h"
#include "morvane-api/types/invite_link_state.h"
#include "morvane-api/types/players.h"

using namespace morvane_api;
using types::Envelope;

namespace {

template <class T>
QString outcome(const QByteArray& body) {
    auto e = types::read_envelope<T>(body.toStdString());
    if (!e) return QString::fromStdString(e.error().message);
    return QStringLiteral("%1|%2|%3|%4")
        .arg(e->success ? "true" : "false", e->data ? "data" : "none", QString::fromStdString(e->error),
             QString::fromStdString(e->code));
}

}  // namespace

class EnvelopeTest : public QObject {
    Q_OBJECT
private slots:
    // Payload: any JSON value, so the envelope's own rules are what is under test.
    void forms_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("success only") << QByteArray(R"({"success":true})") << "true|none||";
        QTest::newRow("empty texts as absent") << QByteArray(R"({"success":false,"data":null,"error":"","code":""})") << "false|none||";
        QTest::newRow("texts as sent") << QByteArray(R"({"success":false,"error":" Not  yours ","code":"signed_out"})") << "false|none| Not  yours |signed_out";
        QTest::newRow("any key order") << QByteArray(R"({"data":null,"code":"c","success":true})") << "true|none||c";
        QTest::newRow("other case is unknown") << QByteArray(R"({"success":true,"Success":false})") << "true|none||";
        QTest::newRow("unknown keys skipped") << QByteArray(R"({"x":[{"a":[1,{}]}],"success":true,"x":{"b":null}," data":1})") << "true|none||";
        QTest::newRow("escaped key") << QByteArray(R"({"succ\u0065ss":true})") << "true|none||";
        QTest::newRow("data given") << QByteArray(R"({"success":true,"data":5})") << "true|data||";
        QTest::newRow("empty object") << QByteArray("{}") << "missing field `success`";
        QTest::newRow("only data") << QByteArray(R"({"data":null})") << "missing field `success`";
        QTest::newRow("data and code") << QByteArray(R"({"data":null,"code":"x"})") << "missing field `success`";
        QTest::newRow("duplicate success") << QByteArray(R"({"success":true,"success":true})") << "duplicate field `success`";
        QTest::newRow("duplicate null data") << QByteArray(R"({"success":true,"data":null,"data":null})") << "duplicate field `data`";
        QTest::newRow("duplicate data across unknown") << QByteArray(R"({"data":null,"z":1,"data":{},"success":true})") << "duplicate field `data`";
        QTest::newRow("duplicate empty error") << QByteArray(R"({"success":true,"error":"","error":"x"})") << "duplicate field `error`";
        QTest::newRow("cut after duplicate key") << QByteArray(R"({"success":true,"success")") << "duplicate field `success`";
        QTest::newRow("error null") << QByteArray(R"({"success":true,"error":null})") << "invalid type: null, expected a string";
        QTest::newRow("code number") << QByteArray(R"({"success":true,"code":1})") << "invalid type: integer `1`, expected a string";
        QTest::newRow("success string") << QByteArray(R"({"success":"true"})") << "invalid type: string \"true\", expected a boolean";
        QTest::newRow("success number") << QByteArray(R"({"success":1})") << "invalid type: integer `1`, expected a boolean";
        QTest::newRow("success null") << QByteArray(R"({"success":null})") << "invalid type: null, expected a boolean";
        QTest::newRow("first value error wins") << QByteArray(R"({"error":null,"success":1})") << "invalid type: null, expected a string";
        QTest::newRow("value error over missing") << QByteArray(R"({"code":[]})") << "invalid type: sequence, expected a string";
        QTest::newRow("missing colon") << QByteArray(R"({"success" true})") << "expected `:`";
        QTest::newRow("cut inside") << QByteArray(R"({"success":true,)") << "EOF while parsing an object";
        // array form
        QTest::newRow("array two") << QByteArray("[true,null]") << "true|none||";
        QTest::newRow("array three") << QByteArray(R"([false,null,"x"])") << "false|none|x|";
        QTest::newRow("array four") << QByteArray(R"([false,null,"x","y"])") << "false|none|x|y";
        QTest::newRow("array empty") << QByteArray("[]") << "invalid length 0, expected struct Envelope with 4 elements";
        QTest::newRow("array one") << QByteArray("[true]") << "invalid length 1, expected struct Envelope with 4 elements";
        QTest::newRow("array null success") << QByteArray("[null,null]") << "invalid type: null, expected a boolean";
        QTest::newRow("array null error") << QByteArray("[true,null,null]") << "invalid type: null, expected a string";
        QTest::newRow("array five") << QByteArray(R"([true,null,"x","y",1])") << "trailing characters";
        QTest::newRow("array trailing comma") << QByteArray(R"([true,null,"x","y",])") << "trailing comma";
        // the whole body
        QTest::newRow("null body") << QByteArray("null") << "invalid type: null, expected struct Envelope";
        QTest::newRow("string body") << QByteArray(R"("ok")") << "invalid type: string \"ok\", expected struct Envelope";
        QTest::newRow("number body") << QByteArray("200") << "invalid type: integer `200`, expected struct Envelope";
        QTest::newRow("trailing whitespace") << QByteArray("{\"success\":true}  \n\n") << "true|none||";
        QTest::newRow("second object") << QByteArray(R"({"success":true}{"success":true})") << "trailing characters";
        QTest::newRow("stray letter") << QByteArray(R"({"success":true} x)") << "trailing characters";
        QTest::newRow("empty body") << QByteArray("") << "EOF while parsing a value";
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF{\"success\":true}") << "expected value";
    }
    void forms() {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QCOMPARE(outcome<json::Json>(body), expected);
    }

    void positions() {
        // Errors of the envelope's own checks stand where reading ended.
        auto e = types::read_envelope<json::Json>("{\n \"data\": null\n}");
        QCOMPARE(QString::fromStdString(e.error().text()), "missing field `success` at line 3 column 1");
        auto d = types::read_envelope<json::Json>(R"({"success":true,"success" : 1})");
        QCOMPARE(QString::fromStdString(d.error().text()), "duplicate field `success` at line 1 column 26");
    }

    void any_value_payload() {
        auto five = types::read_envelope<json::Json>(R"({"success":true,"data":5})");
        QVERIFY(five && five->data && five->data->is_number_integer());
        QCOMPARE(five->data->get<int>(), 5);
        // null gives none, not a JSON null value
        auto null = types::read_envelope<json::Json>(R"([true,null])");
        QVERIFY(null && !null->data);
    }

    void payload_shapes() {
        using Counts = json::TextMap<std::uint32_t>;
        auto m = types::read_envelope<Counts>(R"({"success":true,"data":{"a":1,"b":2,"a":4294967295}})");
        QVERIFY(m && m->data);
        QCOMPARE(m->data->size(), 2u);
        QCOMPARE(m->data->at("a"), 4294967295u);
        QVERIFY(types::read_envelope<Counts>(R"({"success":true,"data":{}})")->data->empty());
        QVERIFY(!types::read_envelope<Counts>(R"({"success":true,"data":null})")->data);
        QCOMPARE(QString::fromStdString(types::read_envelope<Counts>(R"({"success":true,"data":{"a":-1}})").error().message),
                 "invalid value: integer `-1`, expected u32");
        QCOMPARE(QString::fromStdString(types::read_envelope<Counts>(R"({"success":true,"data":{"a":4294967296}})").error().message),
                 "invalid value: integer `4294967296`, expected u32");
        QCOMPARE(QString::fromStdString(types::read_envelope<Counts>(R"({"success":true,"data":{"a":1.5}})").error().message),
                 "invalid type: floating point `1.5`, expected u32");

        using Players = std::vector<types::PlayerRef>;
        auto list = types::read_envelope<Players>(R"({"success":true,"data":[{"id":"a","name":"A"},["b","B"]]})");
        QVERIFY(list && list->data);
        QCOMPARE(list->data->size(), 2u);
        QCOMPARE(QString::fromStdString(types::read_envelope<Players>(R"({"success":true,"data":{}})").error().message),
                 "invalid type: map, expected a sequence");
        // A payload refused part of the way through fails the whole envelope with its error.
        QCOMPARE(QString::fromStdString(types::read_envelope<Players>(R"({"success":true,"data":[{"id":"a","name":"A"},{"id":"b"}],"code":"x"})").error().message),
                 "missing field `name`");
        QCOMPARE(QString::fromStdString(types::read_envelope<types::PlayerRef>(R"({"success":true,"data":"a"})").error().message),
                 "invalid type: string \"a\", expected struct PlayerRef");
        QCOMPARE(QString::fromStdString(types::read_envelope<types::PlayerRef>(R"({"success":true,"data":nul})").error().message),
                 "expected ident");
        QCOMPARE(QString::fromStdString(types::read_envelope<types::PlayerRef>(R"({"success":true,"data":nu)").error().message),
                 "EOF while parsing a value");

        using Objects = std::vector<types::JsonObject>;
        auto objects = types::read_envelope<Objects>(R"({"success":true,"data":[{"b":1,"a":2},{}]})");
        QVERIFY(objects && objects->data);
        QCOMPARE((*objects->data)[0].value.dump(), std::string(R"({"b":1,"a":2})"));
        QCOMPARE(QString::fromStdString(types::read_envelope<Objects>(R"({"success":true,"data":[{},1]})").error().message),
                 "invalid type: integer `1`, expected a map");
    }

    void daily_standing_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("expected");
        QTest::newRow("object") << QByteArray(R"({"rank": 3, "score": 1200})") << "3/1200";
        QTest::newRow("reordered") << QByteArray(R"({"score": 1200, "rank": 3})") << "3/1200";
        QTest::newRow("array") << QByteArray("[3, 1200]") << "3/1200";
        QTest::newRow("other keys") << QByteArray(R"({"rank": 1, "score": -5, "name": "x", "extra": {"a": [1, 2]}})") << "1/-5";
        QTest::newRow("zeros") << QByteArray(R"({"rank": 0, "score": 0})") << "0/0";
        QTest::newRow("top rank") << QByteArray(R"({"rank": 4294967295, "score": -9223372036854775808})") << "4294967295/-9223372036854775808";
        QTest::newRow("rank over") << QByteArray(R"({"rank": 4294967296, "score": 1})") << "invalid value: integer `4294967296`, expected u32";
        QTest::newRow("empty") << QByteArray("{}") << "missing field `rank`";
        QTest::newRow("score only") << QByteArray(R"({"score": 5})") << "missing field `rank`";
        QTest::newRow("rank only") << QByteArray(R"({"rank": 5})") << "missing field `score`";
        QTest::newRow("duplicate") << QByteArray(R"({"rank": 1, "rank": 2, "score": 3})") << "duplicate field `rank`";
        QTest::newRow("short array") << QByteArray("[]") << "invalid length 0, expected struct DailyStanding with 2 elements";
        QTest::newRow("one element") << QByteArray("[3]") << "invalid length 1, expected struct DailyStanding with 2 elements";
        QTest::newRow("long array") << QByteArray("[3, 1200, 7]") << "trailing characters";
        QTest::newRow("string") << QByteArray(R"("3")") << "invalid type: string \"3\", expected struct DailyStanding";
        QTest::newRow("number") << QByteArray("3") << "invalid type: integer `3`, expected struct DailyStanding";
        QTest::newRow("boolean") << QByteArray("true") << "invalid type: boolean `true`, expected struct DailyStanding";
        QTest::newRow("fraction rank") << QByteArray(R"({"rank": 1.0, "score": 2})") << "invalid type: floating point `1.0`, expected u32";
        QTest::newRow("text rank") << QByteArray(R"({"rank": "1", "score": 2})") << "invalid type: string \"1\", expected u32";
        QTest::newRow("null") << QByteArray(" null ") << "none";
        QTest::newRow("nul") << QByteArray("nul") << "EOF while parsing a value";
        QTest::newRow("nil") << QByteArray("nil") << "expected ident";
    }
    void daily_standing() {
        QFETCH(QByteArray, data);
        QFETCH(QString, expected);
        auto s = json::read<std::optional<types::DailyStanding>>(data.toStdString());
        QString got = !s ? QString::fromStdString(s.error().message)
                     : !*s ? QStringLiteral("none")
                           : QStringLiteral("%1/%2").arg((*s)->rank).arg((*s)->score);
        QCOMPARE(got, expected);
    }

    void invite_link_state_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("waiting") << QByteArray(R"("waiting")") << "0";
        QTest::newRow("withdrawn") << QByteArray(R"("withdrawn")") << "1";
        QTest::newRow("run out") << QByteArray(R"("run_out")") << "2";
        QTest::newRow("escaped letter") << QByteArray("\"w\\u0061iting\"") << "0";
        QTest::newRow("capital") << QByteArray(R"("Waiting")") << "3";
        QTest::newRow("ran out") << QByteArray(R"("ran_out")") << "3";
        QTest::newRow("upper case") << QByteArray(R"("RUN_OUT")") << "3";
        QTest::newRow("unknown") << QByteArray(R"("expired")") << "3";
        QTest::newRow("empty") << QByteArray(R"("")") << "3";
        QTest::newRow("tagged") << QByteArray(R"({"run_out": null})") << "2";
        QTest::newRow("tagged spaced") << QByteArray(" { \"withdrawn\" :  null } ") << "1";
        QTest::newRow("tagged unknown") << QByteArray(R"({"expired": null})") << "3";
        QTest::newRow("tagged value") << QByteArray(R"({"withdrawn": 1})") << "invalid type: integer `1`, expected unit";
        QTest::newRow("tagged object") << QByteArray(R"({"withdrawn": {}})") << "invalid type: map, expected unit";
        QTest::newRow("tagged empty") << QByteArray("{}") << "expected value";
        QTest::newRow("tagged two keys") << QByteArray(R"({"waiting": null, "withdrawn": null})") << "expected value";
        QTest::newRow("tagged unclosed") << QByteArray(R"({"waiting": null)") << "EOF while parsing an object";
        QTest::newRow("null") << QByteArray("null") << "expected value";
        QTest::newRow("zero") << QByteArray("0") << "expected value";
        QTest::newRow("true") << QByteArray("true") << "expected value";
        QTest::newRow("array") << QByteArray(R"(["waiting"])") << "expected value";
        QTest::newRow("cut") << QByteArray("\"wait") << "EOF while parsing a string";
        QTest::newRow("nothing") << QByteArray("") << "EOF while parsing a value";
    }
    void invite_link_state() {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        auto s = json::read<types::InviteLinkState>(value.toStdString());
        QCOMPARE(s ? QString::number(static_cast<int>(*s)) : QString::fromStdString(s.error().message), expected);
    }
};

QTEST_APPLESS_MAIN(EnvelopeTest)
#include "tst_envelope.moc"
