// Reading rules shared by every record: forms, presence rules, value kinds, errors.

#include <QtTest>

#include "morvane-api/json/record.h"
#include "morvane-api/json/value.h"

using namespace morvane_api;
using json::Json;

namespace sample {

// Checks the JSON reading rules against small sample records that stand for no real data. Each
// record or enum in the sample namespace has a describe or describe_choice overload giving its
// keys and their presence rules, and json::read<T> is run on these types. Most of the error tables
// go through outcome(), which reduces a read to "ok" or the bare message; further tests look at
// the values read, error positions, nesting depth, large objects, flattened records and equality
// of JSON values.
enum class Colour { Red, Green, Blue };
// The parameter carries no data; its type picks the overload. Keeping the function in the enum's
// own namespace lets argument-dependent lookup find it from elsewhere. The order of the names is
// also their order in the "expected one of" message.
constexpr auto describe_choice(std::type_identity<Colour>) {
    return json::choice<Colour>({{Colour::Red, "red"}, {Colour::Green, "green"}, {Colour::Blue, "blue"}});
}

enum class Side { Left, Right };
constexpr auto describe_choice(std::type_identity<Side>) {
    return json::choice<Side>({{Side::Left, "left"}, {Side::Right, "right"}});
}

// required, defaulted, required: the array form's length rule
struct Triple {
    std::string a;
    // The default is not zero, so record_values() can tell a kept default from a value that was
    // merely zeroed.
    std::uint32_t b = 7;
    std::string c;
};
// Declaration order matters twice: it fixes the positions in the array form, and it decides which
// missing field is reported first.
constexpr auto describe(std::type_identity<Triple>) {
    return json::record<Triple>("Triple", json::required("a", &Triple::a), json::defaulted("b", &Triple::b),
                                json::required("c", &Triple::c));
}

// One record with many value kinds, so a kinds_data() row can name just the key it tests; no field
// is required and the rest keep their defaults.
struct Kinds {
    bool flag = false;
    std::uint32_t u32 = 0;
    std::uint64_t u64 = 0;
    std::int64_t i64 = 0;
    double f64 = 0;
    std::string text;
    std::optional<std::string> maybe;
    std::optional<std::string> gone;
    std::vector<std::int32_t> list;
    json::TextMap<std::uint32_t> counts;
    Json raw;
    // Starts as an empty object because a default Json is null, and kind_values() expects an
    // object even when the key is absent.
    Json options = Json::object();
    Colour colour = Colour::Red;
    json::Timestamp at;
};
constexpr auto describe(std::type_identity<Kinds>) {
    // null_as_empty turns null into an empty value, whereas defaulted covers only an absent key
    // and hands null to the field's own reader. For options, with_reader narrows the accepted JSON
    // to objects; raw, also a Json, takes anything.
    return json::record<Kinds>(
        "Kinds", json::defaulted("flag", &Kinds::flag), json::defaulted("u32", &Kinds::u32),
        json::defaulted("u64", &Kinds::u64), json::defaulted("i64", &Kinds::i64), json::defaulted("f64", &Kinds::f64),
        json::defaulted("text", &Kinds::text), json::optional_or_absent("maybe", &Kinds::maybe),
        json::optional_or_absent("gone", &Kinds::gone), json::null_as_empty("list", &Kinds::list),
        json::null_as_empty("counts", &Kinds::counts), json::defaulted("raw", &Kinds::raw),
        json::with_reader(json::null_as_empty("options", &Kinds::options), &json::read_object),
        json::defaulted("colour", &Kinds::colour), json::defaulted("at", &Kinds::at));
}

struct Pair {
    std::string id;
    std::optional<std::string> note;  // optional: must be present in the array form
    // Lets QCOMPARE check whole pairs in record_values().
    bool operator==(const Pair&) const = default;
};
// In the object form a missing note reads as no value, but the array form must spell it out:
// ["id",null] is accepted and ["id"] is not.
constexpr auto describe(std::type_identity<Pair>) {
    return json::record<Pair>("Pair", json::required("id", &Pair::id), json::optional("note", &Pair::note));
}

// A single field, to cover the singular wording "with 1 element" in the length error.
struct One {
    std::string id;
};
constexpr auto describe(std::type_identity<One>) { return json::record<One>("One", json::required("id", &One::id)); }

// Carries another record's keys at its own level.
struct Inner {
    std::string x;
    std::uint32_t y = 0;
};
constexpr auto describe(std::type_identity<Inner>) {
    return json::record<Inner>("Inner", json::required("x", &Inner::x), json::defaulted("y", &Inner::y));
}
// The keys of inner sit beside id in the same JSON object, as in {"id":"o","x":"i"}, and not under
// a key of their own.
struct Outer {
    std::string id;
    Inner inner;
};
// Flattened keys have no fixed position, so a record with a flattened part is read from an object
// only; flattened() expects an array to be refused.
constexpr auto describe(std::type_identity<Outer>) {
    return json::record<Outer>("Outer", json::required("id", &Outer::id), json::flatten(&Outer::inner));
}

}  // namespace sample

using namespace sample;

// Returns the message without its position, so the tables need no line and column; positions()
// covers those.
template <class T>
static QString outcome(std::string_view text) {
    auto r = json::read<T>(text);
    return r ? QStringLiteral("ok") : QString::fromStdString(r.error().message);
}

class JsonReaderTest : public QObject {
    Q_OBJECT
private slots:
    // Each row is read as a Triple, where a and c are required and b may be absent. The rows cover
    // the object form, the array form, other kinds of value and malformed JSON.
    void record_errors_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");
        // object form
        QTest::newRow("all given") << QByteArray(R"({"a":"x","b":1,"c":"y"})") << "ok";
        // The unknown z appears twice and is still accepted: only declared keys are checked for
        // repeats. A is unknown as well, because keys are case sensitive.
        QTest::newRow("any order, unknown keys") << QByteArray(R"({"z":[{"q":[1,{}]}],"c":"y","A":1,"a":"x","z":2})") << "ok";
        QTest::newRow("escaped key is the key") << QByteArray(R"({"\u0061":"x","c":"y"})") << "ok";
        QTest::newRow("empty object") << QByteArray("{}") << "missing field `a`";
        QTest::newRow("first missing in declaration order") << QByteArray(R"({"b":1})") << "missing field `a`";
        QTest::newRow("second required missing") << QByteArray(R"({"a":"x"})") << "missing field `c`";
        QTest::newRow("duplicate even if equal") << QByteArray(R"({"a":"x","a":"x","c":"y"})") << "duplicate field `a`";
        // The text ends right after the repeated key, yet the duplicate is reported and not the
        // end of input: the check comes before the colon and value are read.
        QTest::newRow("duplicate before its value") << QByteArray(R"({"a":"x","a")") << "duplicate field `a`";
        // Required field a is missing too, but missing fields are only looked for once the object
        // ends, and the bad b stops the read earlier.
        QTest::newRow("value error before missing") << QByteArray(R"({"b":null})") << "invalid type: null, expected u32";
        QTest::newRow("null in defaulted text") << QByteArray(R"({"a":null,"c":"y"})") << "invalid type: null, expected a string";
        // array form
        QTest::newRow("array full") << QByteArray(R"(["x",1,"y"])") << "ok";
        QTest::newRow("array empty") << QByteArray("[]") << "invalid length 0, expected struct Triple with 3 elements";
        // x fills position 0, b at position 1 takes its default, and c at position 2 is required.
        // The length reported is therefore 2, although the array holds one element.
        QTest::newRow("array skips defaulted") << QByteArray(R"(["x"])") << "invalid length 2, expected struct Triple with 3 elements";
        QTest::newRow("array too long") << QByteArray(R"(["x",1,"y",2])") << "trailing characters";
        QTest::newRow("array trailing comma") << QByteArray(R"(["x",1,"y",])") << "trailing comma";
        QTest::newRow("array missing comma") << QByteArray(R"(["x" 1,"y"])") << "expected `,` or `]`";
        // other values
        QTest::newRow("null") << QByteArray("null") << "invalid type: null, expected struct Triple";
        QTest::newRow("string") << QByteArray(R"("x")") << "invalid type: string \"x\", expected struct Triple";
        QTest::newRow("number") << QByteArray("12") << "invalid type: integer `12`, expected struct Triple";
        QTest::newRow("boolean") << QByteArray("true") << "invalid type: boolean `true`, expected struct Triple";
        // malformed JSON
        QTest::newRow("empty body") << QByteArray("") << "EOF while parsing a value";
        QTest::newRow("only whitespace") << QByteArray(" \n\t ") << "EOF while parsing a value";
        // The three bytes are a UTF-8 byte-order mark, which is not skipped as whitespace.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF{}") << "expected value";
        QTest::newRow("cut in object") << QByteArray(R"({"a":"x",)") << "EOF while parsing an object";
        QTest::newRow("missing colon") << QByteArray(R"({"a" "x"})") << "expected `:`";
        QTest::newRow("object trailing comma") << QByteArray(R"({"a":"x","c":"y",})") << "trailing comma";
        QTest::newRow("key not a string") << QByteArray(R"({a:1})") << "key must be a string";
        QTest::newRow("members without comma") << QByteArray(R"({"a":"x" "c":"y"})") << "expected `,` or `}`";
        QTest::newRow("second value") << QByteArray(R"({"a":"x","c":"y"}{})") << "trailing characters";
        QTest::newRow("trailing whitespace") << QByteArray("{\"a\":\"x\",\"c\":\"y\"} \r\n\t") << "ok";
        // z is unknown and its value is thrown away, but it still has to be well-formed JSON. The
        // same holds for the skipped rows that follow.
        QTest::newRow("bad literal") << QByteArray(R"({"a":"x","c":"y","z":nul})") << "expected ident";
        QTest::newRow("bad skipped value") << QByteArray(R"({"a":"x","c":"y","z":[1,,2]})") << "expected value";
        QTest::newRow("skipped trailing comma") << QByteArray(R"({"a":"x","c":"y","z":[1,2,]})") << "trailing comma";
        QTest::newRow("skipped bad escape") << QByteArray(R"({"a":"x","c":"y","z":"\q"})") << "invalid escape";
        QTest::newRow("raw control character") << QByteArray("{\"a\":\"x\ty\",\"c\":\"y\"}")
                                               << "control character (\\u0000-\\u001F) found while parsing a string";
        QTest::newRow("cut string") << QByteArray("{\"a\":\"x") << "EOF while parsing a string";
        QTest::newRow("leading zero") << QByteArray(R"({"b":01})") << "invalid number";
        QTest::newRow("bare minus") << QByteArray(R"({"b":-})") << "invalid number";
        QTest::newRow("no fraction digits") << QByteArray(R"({"b":1.})") << "invalid number";
        // A skipped number is checked for its form only and never converted, so its size does not
        // matter. The same kind of value in a real field fails in the "f64 overflow" row.
        QTest::newRow("huge exponent") << QByteArray(R"({"z":1e999,"a":"x","c":"y"})") << "ok";
        // C3 opens a two-byte UTF-8 sequence, and 28 is not a valid second byte.
        QTest::newRow("invalid utf-8") << QByteArray("{\"a\":\"\xC3\x28\",\"c\":\"y\"}") << "invalid unicode code point";
        QTest::newRow("lone surrogate") << QByteArray(R"({"a":"\ud800x","c":"y"})") << "lone leading surrogate in hex escape";
    }
    void record_errors() {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(outcome<Triple>(input.toStdString()), expected);
    }

    void record_values() {
        // The newline after the array is legal whitespace, so the failure comes from the missing c
        // alone.
        auto t = json::read<Triple>(R"(["x"])" "\n");
        QVERIFY(!t);
        auto ok = json::read<Triple>(R"({"c":"y","a":"x"})");
        QVERIFY(ok);
        QCOMPARE(ok->b, 7u);  // the default
        auto p = json::read<Pair>(R"(["id"])");
        QVERIFY(!p);
        QCOMPARE(QString::fromStdString(p.error().message), "invalid length 1, expected struct Pair with 2 elements");
        QCOMPARE(*json::read<Pair>(R"(["id",null])"), (Pair{"id", std::nullopt}));
        QCOMPARE(*json::read<Pair>(R"({"id":"id"})"), (Pair{"id", std::nullopt}));
        QCOMPARE(*json::read<Pair>(R"({"note":"n","id":"id"})"), (Pair{"id", "n"}));
        // With one declared field the message says "element", not "elements".
        QCOMPARE(QString::fromStdString(json::read<One>("[]").error().message),
                 "invalid length 0, expected struct One with 1 element");
        QCOMPARE(json::read<std::vector<Pair>>(R"([{"id":"a"},["b","n"]])")->size(), 2u);
        // The first pair is valid, but the empty second one fails the entire list.
        QCOMPARE(QString::fromStdString(json::read<std::vector<Pair>>(R"([{"id":"a"},{}])").error().message),
                 "missing field `id`");
    }

    // Lines and columns count from 1, and the column falls where reading stopped, which is not
    // always where the faulty text begins.
    void positions_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing field after the brace") << QByteArray("{\n  \"b\": 1\n}") << "missing field `a` at line 3 column 1";
        // The array takes columns 1 to 11 and the space column 12; the stray x at column 13 has
        // only been looked at but is counted.
        QTest::newRow("peeked byte counts") << QByteArray("[\"x\",1,\"y\"] x") << "trailing characters at line 1 column 13";
        // The word true covers columns 7 to 10, so the error points at its last letter.
        QTest::newRow("after the bad value") << QByteArray("{\"a\": true}") << "invalid type: boolean `true`, expected a string at line 1 column 10";
        // On the second line the key ends at column 3. The expected column 4 is the space after
        // it, ahead of the colon, so the value has not been reached.
        QTest::newRow("duplicate at the key") << QByteArray("{\"a\":\"x\",\n\"a\" :1}") << "duplicate field `a` at line 2 column 4";
        QTest::newRow("empty body") << QByteArray("") << "EOF while parsing a value at line 1 column 1";
    }
    void positions() {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        auto r = json::read<Triple>(input.toStdString());
        QVERIFY(!r);
        // text() adds the line and column to what message holds.
        QCOMPARE(QString::fromStdString(r.error().text()), expected);
    }

    // Each row sets a single field of Kinds and is mostly about the edge of what that field
    // accepts.
    void kinds_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("u32 top") << QByteArray(R"({"u32":4294967295})") << "ok";
        QTest::newRow("u32 over") << QByteArray(R"({"u32":4294967296})") << "invalid value: integer `4294967296`, expected u32";
        QTest::newRow("u32 negative") << QByteArray(R"({"u32":-1})") << "invalid value: integer `-1`, expected u32";
        // Integer fields go by how the number is written, not by its value: 3.0 is whole and 1e2
        // in the next row is 100, yet both are refused as floating point.
        QTest::newRow("u32 fraction") << QByteArray(R"({"u32":3.0})") << "invalid type: floating point `3.0`, expected u32";
        QTest::newRow("u32 exponent") << QByteArray(R"({"u32":1e2})") << "invalid type: floating point `1e2`, expected u32";
        QTest::newRow("u32 string") << QByteArray(R"({"u32":"1"})") << "invalid type: string \"1\", expected u32";
        QTest::newRow("u64 top") << QByteArray(R"({"u64":18446744073709551615})") << "ok";
        // One past the unsigned 64-bit maximum. The message must still quote all the digits,
        // although the number fits no integer type used here.
        QTest::newRow("u64 over") << QByteArray(R"({"u64":18446744073709551616})") << "invalid value: integer `18446744073709551616`, expected u64";
        QTest::newRow("u64 negative") << QByteArray(R"({"u64":-1})") << "invalid value: integer `-1`, expected u64";
        QTest::newRow("i64 bottom") << QByteArray(R"({"i64":-9223372036854775808})") << "ok";
        QTest::newRow("i64 under") << QByteArray(R"({"i64":-9223372036854775809})") << "invalid value: integer `-9223372036854775809`, expected i64";
        QTest::newRow("i64 over") << QByteArray(R"({"i64":9223372036854775808})") << "invalid value: integer `9223372036854775808`, expected i64";
        QTest::newRow("f64 integer") << QByteArray(R"({"f64":3})") << "ok";
        QTest::newRow("f64 null") << QByteArray(R"({"f64":null})") << "invalid type: null, expected f64";
        QTest::newRow("f64 overflow") << QByteArray(R"({"f64":1e400})") << "number out of range";
        // Too small for a double, so it rounds to zero and is accepted; only a number that is too
        // large is an error.
        QTest::newRow("f64 underflow") << QByteArray(R"({"f64":-1e-400})") << "ok";
        // 400 zeros and a 1 after the point make 1e-401, so the underflow rule has to hold without
        // an exponent being written.
        QTest::newRow("f64 underflow without exponent") << ("{\"f64\":0." + QByteArray(400, '0') + "1}") << "ok";
        // A 1 followed by 400 zeros equals 1e400, beyond the double maximum of about 1.8e308.
        QTest::newRow("f64 long integer part") << ("{\"f64\":1" + QByteArray(400, '0') + "}") << "number out of range";
        QTest::newRow("bool string") << QByteArray(R"({"flag":"true"})") << "invalid type: string \"true\", expected a boolean";
        QTest::newRow("bool number") << QByteArray(R"({"flag":1})") << "invalid type: integer `1`, expected a boolean";
        QTest::newRow("optional null") << QByteArray(R"({"maybe":null})") << "ok";
        QTest::newRow("optional wrong") << QByteArray(R"({"maybe":[]})") << "invalid type: sequence, expected a string";
        QTest::newRow("list null as empty") << QByteArray(R"({"list":null})") << "ok";
        QTest::newRow("list not array") << QByteArray(R"({"list":{}})") << "invalid type: map, expected a sequence";
        QTest::newRow("list bad element") << QByteArray(R"({"list":[1,"2"]})") << "invalid type: string \"2\", expected i32";
        QTest::newRow("map not object") << QByteArray(R"({"counts":[]})") << "invalid type: sequence, expected a map";
        QTest::newRow("map negative") << QByteArray(R"({"counts":{"a":-1}})") << "invalid value: integer `-1`, expected u32";
        QTest::newRow("options not object") << QByteArray(R"({"options":[]})") << "invalid type: sequence, expected a map";
        QTest::newRow("options null") << QByteArray(R"({"options":null})") << "ok";
        QTest::newRow("raw anything") << QByteArray(R"({"raw":[1,{"a":null},"x",true,-2.5]})") << "ok";
        QTest::newRow("choice string") << QByteArray(R"({"colour":"green"})") << "ok";
        // A choice may also be written as an object with the name as its only key and null as the
        // value.
        QTest::newRow("choice tagged") << QByteArray(R"({"colour": { "blue" : null } })") << "ok";
        QTest::newRow("choice unknown") << QByteArray(R"({"colour":"pink"})") << "unknown variant `pink`, expected one of `red`, `green`, `blue`";
        QTest::newRow("choice case") << QByteArray(R"({"colour":"Red"})") << "unknown variant `Red`, expected one of `red`, `green`, `blue`";
        QTest::newRow("choice tagged value") << QByteArray(R"({"colour":{"red":1}})") << "invalid type: integer `1`, expected unit";
        // After the first name and its null the object must close, so a second key is an error
        // even though blue is a valid name.
        QTest::newRow("choice tagged second key") << QByteArray(R"({"colour":{"red":null,"blue":null}})") << "expected value";
        QTest::newRow("choice empty object") << QByteArray(R"({"colour":{}})") << "expected value";
        QTest::newRow("choice null") << QByteArray(R"({"colour":null})") << "expected value";
        QTest::newRow("choice number") << QByteArray(R"({"colour":2})") << "expected value";
        QTest::newRow("choice array") << QByteArray(R"({"colour":["red"]})") << "expected value";
        QTest::newRow("timestamp") << QByteArray(R"({"at":"2026-03-01T10:00:00+02:00"})") << "ok";
        QTest::newRow("timestamp number") << QByteArray(R"({"at":5})") << "invalid type: integer `5`, expected an RFC 3339 formatted date and time string";
        // Without an offset the text does not fix one moment in time, so it is refused and UTC is
        // not assumed.
        QTest::newRow("timestamp no offset") << QByteArray(R"({"at":"2026-03-01T10:00:00"})") << "input is not enough for unique date and time";
    }
    void kinds() {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(outcome<Kinds>(input.toStdString()), expected);
    }

    // Reads many kinds at once and checks the values, since the rows in kinds_data() only show
    // whether the input was accepted.
    void kind_values() {
        auto k = json::read<Kinds>(
            "{\"u64\":18446744073709551615,\"i64\":-9223372036854775808,\"f64\":3,"
            "\"text\":\"a\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\","
            R"("list":null,"counts":{"a":1,"b":2,"a":3},"raw":{"z":1,"y":1.0,"z":2},"colour":{"blue":null},)"
            R"("at":"2026-03-01 10:00:00.5+02:00"})");
        // The error text is asked for only when there is no value, because a successful result has
        // no error to read.
        QVERIFY2(k, k ? "" : k.error().text().c_str());
        // A detour through double would round this maximum up to 2^64, out of range for the type.
        QCOMPARE(k->u64, UINT64_MAX);
        QCOMPARE(k->i64, INT64_MIN);
        QCOMPARE(k->f64, 3.0);
        QCOMPARE(k->text, std::string("a\"\\/\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80"));
        QVERIFY(k->list.empty());
        QCOMPARE(k->counts.size(), 2u);
        QCOMPARE(k->counts["a"], 3u);  // the later value
        QCOMPARE(k->raw.dump(), std::string(R"({"z":2,"y":1.0})"));  // first place, later value
        // A number keeps its written kind in raw JSON: 2 stays an integer and 1.0 a floating point
        // value, which same_json() also tells apart.
        QVERIFY(k->raw["z"].is_number_integer());
        QVERIFY(k->raw["y"].is_number_float());
        QVERIFY(k->options.is_object() && k->options.empty());
        QCOMPARE(k->colour, Colour::Blue);
        // 10:00:00.5 at +02:00 is 08:00:00.500 in UTC. The input also shows that a space may stand
        // in for the T between date and time.
        QCOMPARE(json::format_timestamp(k->at), std::string("2026-03-01T08:00:00.500Z"));
        QCOMPARE(k->maybe, std::optional<std::string>{});
    }

    void nesting_limit() {
        // Builds balanced text such as [[[]]] for three levels.
        auto nested = [](int levels, char open, char close) {
            return std::string(static_cast<std::size_t>(levels), open) + std::string(static_cast<std::size_t>(levels), close);
        };
        // 127 levels are the deepest accepted and 128 are refused. The objects below show that
        // they have the same limit as arrays.
        QVERIFY(json::read<Json>(nested(127, '[', ']')));
        QCOMPARE(QString::fromStdString(json::read<Json>(nested(128, '[', ']')).error().message), "recursion limit exceeded");
        std::string objects;
        for (int i = 0; i < 127; ++i) objects += "{\"a\":";
        objects += "1" + std::string(127, '}');
        QVERIFY(json::read<Json>(objects));
        // The record counts as a level; a skipped value does not count at all.
        const std::string deep = "{\"a\":\"x\",\"c\":\"y\",\"z\":" + nested(5000, '[', ']') + "}";
        QCOMPARE(outcome<Triple>(deep), QString("ok"));
        // One level for the record and 126 for the arrays make 127, just within the limit; the
        // case after it makes 128 and fails.
        std::string raw126 = "{\"raw\":" + nested(126, '[', ']') + "}";
        QCOMPARE(outcome<Kinds>(raw126), QString("ok"));
        std::string raw127 = "{\"raw\":" + nested(127, '[', ']') + "}";
        QCOMPARE(outcome<Kinds>(raw127), QString("recursion limit exceeded"));
    }

    // Builds k0 to k4999 and then repeats k7 with a value of another type.
    void large_objects() {
        // Many members, a repeated one among them: linear, first place, later value.
        std::string text = "{";
        for (int i = 0; i < 5000; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        text += "\"k7\":\"again\"}";
        auto j = json::read<Json>(text);
        QVERIFY(j);
        // The repeat replaces the earlier k7 and adds no member, so the size stays at 5000.
        QCOMPARE(j->size(), 5000u);
        QCOMPARE(j->begin().key(), std::string("k0"));
        QCOMPARE((*j)["k7"].get<std::string>(), std::string("again"));
        QCOMPARE(std::next(j->begin(), 7).key(), std::string("k7"));
    }

    // Keys of both records arrive mixed in one object, and q, which belongs to neither, is
    // ignored.
    void flattened() {
        auto o = json::read<Outer>(R"({"x":"inner","id":"o","q":[1],"y":4})");
        QVERIFY2(o, o ? "" : o.error().text().c_str());
        QCOMPARE(o->id, std::string("o"));
        QCOMPARE(o->inner.x, std::string("inner"));
        QCOMPARE(o->inner.y, 4u);
        // A required field of the inner record is just as required when flattened, and its errors
        // read as if x were the outer record's own key.
        QCOMPARE(outcome<Outer>(R"({"id":"o"})"), QString("missing field `x`"));
        QCOMPARE(outcome<Outer>(R"({"id":"o","x":1})"), QString("invalid type: integer `1`, expected a string"));
        QCOMPARE(outcome<Outer>(R"(["o","x"])"), QString("invalid type: sequence, expected struct Outer"));
        // What is set aside for the flattened record counts against nesting.
        const std::string deep = "{\"id\":\"o\",\"x\":\"i\",\"z\":" + std::string(126, '[') + std::string(126, ']') + "}";
        QCOMPARE(outcome<Outer>(deep), QString("ok"));
        const std::string deeper = "{\"id\":\"o\",\"x\":\"i\",\"z\":" + std::string(127, '[') + std::string(127, ']') + "}";
        QCOMPARE(outcome<Outer>(deeper), QString("recursion limit exceeded"));
    }

    // Equality ignores the order of object keys but respects array order, letter case and the
    // difference between an integer and a fraction.
    void json_equality_data() {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("integer and fraction") << QByteArray("1") << QByteArray("1.0") << false;
        QTest::newRow("integers") << QByteArray("-3") << QByteArray("-3") << true;
        QTest::newRow("object order") << QByteArray(R"({"a":1,"b":[true]})") << QByteArray(R"({"b":[true],"a":1})") << true;
        QTest::newRow("array order") << QByteArray("[1,2]") << QByteArray("[2,1]") << false;
        QTest::newRow("texts") << QByteArray(R"("a")") << QByteArray(R"("A")") << false;
        QTest::newRow("null and false") << QByteArray("null") << QByteArray("false") << false;
    }
    void json_equality() {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, same);
        // Both sides are dereferenced directly, so each row must hold valid JSON.
        QCOMPARE(json::same_json(*json::read<Json>(a.toStdString()), *json::read<Json>(b.toStdString())), same);
    }
};

QTEST_APPLESS_MAIN(JsonReaderTest)
#include "tst_json_reader.moc"
