// The query text of an open-seat search, its equality, and start-option choices.

#include <QtTest>

#include "morvane-api/types/open_seat_search.h"
#include "record_text.h"

using namespace morvane_api;
using json::Json;
using types::OpenSearch;

// Lets a whole search be a column in a data table, which QtTest stores by type. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(types::OpenSearch)

namespace {

// The name is stored untouched; trimming is left to query(), which the rows below rely on.
OpenSearch named(std::string name) {
    OpenSearch s;
    s.name = std::move(name);
    return s;
}

// The text must be valid JSON, as the result is used without a check. Key order and number forms
// are kept, and rows depend on both.
OpenSearch with_options(const char* options) {
    OpenSearch s;
    s.options = *json::read<Json>(options);
    return s;
}

}  // namespace

class OpenSeatSearchTest : public QObject {
    Q_OBJECT
private slots:
    void query_data() {
        QTest::addColumn<OpenSearch>("search");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing set") << OpenSearch{} << "";
        QTest::newRow("blank name") << named(" \t\r\n ") << "";
        QTest::newRow("name trimmed") << named(" Ann ") << "q=Ann";
        // White space of several bytes must be removed as whole characters. The literal is split
        // before Ann because a hex escape would otherwise take the A as another digit.
        QTest::newRow("name trimmed of Unicode white space")
            << named("\xE3\x80\x80\xC2\xA0" "Ann\xE2\x80\x83\xC2\x85") << "q=Ann";
        QTest::newRow("only Unicode white space") << named("\xE2\x80\xA8\xE3\x80\x80") << "";
        QTest::newRow("white space inside kept") << named("Ann\xC2\xA0Lee") << "q=Ann%C2%A0Lee";
        // Not in the set that is trimmed, so it counts as a name and is sent.
        QTest::newRow("zero-width space is not white space") << named("\xE2\x80\x8B") << "q=%E2%80%8B";
        // Characters with a meaning in a query are encoded, so a name cannot end its own parameter
        // or start another.
        QTest::newRow("reserved characters") << named("a&b=c+d/e?f#g%") << "q=a%26b%3Dc%2Bd%2Fe%3Ff%23g%25";
        {
            OpenSearch s;
            s.game_type = "sample";
            s.players = 2;
            s.language = "en";
            s.name = " Ann Lee ";
            s.limit = 20;
            QTest::newRow("players, language, name and limit") << s << "game_type=sample&players=2&language=en&q=Ann%20Lee&limit=20";
        }
        {
            OpenSearch s;
            s.players = 0;
            s.limit = 0;
            // A count is written when it is set, whatever its value. Testing for nonzero would
            // lose both of these.
            QTest::newRow("zero counts are values") << s << "players=0&limit=0";
        }
        {
            OpenSearch s;
            s.cursor = "";
            QTest::newRow("empty cursor kept") << s << "cursor=";
        }
        {
            OpenSearch s;
            s.game_type = "";
            s.language = "";
            // Here too being set is enough, in contrast to the name, which is left out when it is
            // empty.
            QTest::newRow("empty game type and language kept") << s << "game_type=&language=";
        }
        {
            OpenSearch s = with_options(R"({"size":"9x9"})");
            s.game_type = "go";
            s.players = 4294967295u;
            s.language = "sv";
            s.name = "Bo";
            s.limit = 50;
            s.cursor = "c-1_2.3~";
            // Fixes the order of the parameters, whatever order the members were set in. The
            // cursor shows that hyphen, underscore, dot and tilde stay unencoded.
            QTest::newRow("all seven, in order")
                << s << "game_type=go&players=4294967295&options=%7B%22size%22%3A%229x9%22%7D&language=sv&q=Bo&limit=50&cursor=c-1_2.3~";
        }
        QTest::newRow("one option") << with_options(R"({"a":1})") << "options=%7B%22a%22%3A1%7D";
        QTest::newRow("options in insertion order, 2.0 stays 2.0")
            << with_options(R"({"b":2.0,"a":"x y"})") << "options=%7B%22b%22%3A2.0%2C%22a%22%3A%22x%20y%22%7D";
        QTest::newRow("nested options, shortest numbers, é unescaped before encoding")
            << with_options(R"({"k":[true,null,-1,0.1,1e21,{"z":"é"}]})")
            << "options=%7B%22k%22%3A%5Btrue%2Cnull%2C-1%2C0.1%2C1e%2B21%2C%7B%22z%22%3A%22%C3%A9%22%7D%5D%7D";
        // Two layers of escaping: JSON puts a backslash before the quote, then both are encoded as
        // %5C%22.
        QTest::newRow("escaped quote in an option")
            << with_options("{\"s\":\"q\\\"\"}") << "options=%7B%22s%22%3A%22q%5C%22%22%7D";
        QTest::newRow("empty options left out") << with_options("{}") << "";
        QTest::newRow("language encoded") << [] {
            OpenSearch s;
            s.language = "pt-BR é";
            return s;
        }() << "language=pt-BR%20%C3%A9";
    }
    void query() {
        QFETCH(OpenSearch, search);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(search.query()), expected);
    }

    void query_keeps_options_in_insertion_order() {
        OpenSearch a, b;
        a.options["x"] = 1;
        a.options["a"] = 2;
        b.options["a"] = 2;
        b.options["x"] = 1;
        QCOMPARE(QString::fromStdString(a.query()), "options=%7B%22x%22%3A1%2C%22a%22%3A2%7D");
        QCOMPARE(QString::fromStdString(b.query()), "options=%7B%22a%22%3A2%2C%22x%22%3A1%7D");
        QVERIFY(a == b);
    }

    // The stray byte is handled in two ways. Inside options it becomes the replacement character,
    // %EF%BF%BD, as JSON text must be valid UTF-8, while in the name the byte itself is encoded as
    // %FF. Neither may throw.
    void query_survives_text_that_is_not_utf8() {
        OpenSearch s;
        s.options["k"] = std::string("a\xFF");
        s.name = "\xFF";
        QCOMPARE(QString::fromStdString(s.query()), "options=%7B%22k%22%3A%22a%EF%BF%BD%22%7D&q=%FF");
    }

    void equality_data() {
        QTest::addColumn<OpenSearch>("a");
        QTest::addColumn<OpenSearch>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("both empty") << OpenSearch{} << OpenSearch{} << true;
        QTest::newRow("options in another order") << with_options(R"({"a":1,"b":[1,2]})") << with_options(R"({"b":[1,2],"a":1})") << true;
        // An integer and a decimal count as different, in line with the query, which writes 1 and
        // 1.0 differently.
        QTest::newRow("1 and 1.0") << with_options(R"({"a":1})") << with_options(R"({"a":1.0})") << false;
        QTest::newRow("array order") << with_options(R"({"a":[1,2]})") << with_options(R"({"a":[2,1]})") << false;
        QTest::newRow("one more option") << with_options(R"({"a":1})") << with_options(R"({"a":1,"b":1})") << false;
        // Names are compared untrimmed, so these two differ although both would send q=Ann.
        QTest::newRow("names as typed") << named(" Ann") << named("Ann") << false;
        OpenSearch zero_limit, empty_cursor, no_type, empty_type;
        zero_limit.limit = 0;
        empty_cursor.cursor = "";
        empty_type.game_type = "";
        // In this row and the two after it, an unset member is not the same as one set to 0 or to
        // empty text.
        QTest::newRow("no limit and limit 0") << OpenSearch{} << zero_limit << false;
        QTest::newRow("no cursor and empty cursor") << OpenSearch{} << empty_cursor << false;
        QTest::newRow("no game type and empty game type") << no_type << empty_type << false;
    }
    // Compared both ways round, so the answer cannot depend on which search is on the left.
    void equality() {
        QFETCH(OpenSearch, a);
        QFETCH(OpenSearch, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
        QCOMPARE(b == a, equal);
    }

    void choices_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("value and label") << QByteArray(R"({"label":"Two","value":2,"x":{}})") << R"({value=2 label="Two"})";
        // A null value is accepted and not written out, but leaving the key out is an error, as a
        // row below shows. A choice meaning "any" can thus be told from a broken one.
        QTest::newRow("value null") << QByteArray(R"({"value":null,"label":"Any"})") << R"({label="Any"})";
        QTest::newRow("value an object, order kept") << QByteArray(R"({"value":{"b":1,"a":[1.0]},"label":"L"})")
                                                     << R"({value={"b":1,"a":[1.0]} label="L"})";
        // By position the value comes first and the label second.
        QTest::newRow("array") << QByteArray(R"(["x","X"])") << R"({value="x" label="X"})";
        QTest::newRow("no value") << QByteArray(R"({"label":"L"})") << "error: missing field `value`";
        QTest::newRow("no label") << QByteArray(R"({"value":1})") << "error: missing field `label`";
        QTest::newRow("label null") << QByteArray(R"({"value":1,"label":null})") << "error: invalid type: null, expected a string";
        QTest::newRow("value twice") << QByteArray(R"({"value":1,"value":1,"label":"L"})") << "error: duplicate field `value`";
        QTest::newRow("array of one") << QByteArray(R"(["x"])") << "error: invalid length 1, expected struct StartChoice with 2 elements";
        QTest::newRow("array of three") << QByteArray(R"(["x","X",1])") << "error: trailing characters";
        QTest::newRow("a number") << QByteArray("5") << "error: invalid type: integer `5`, expected struct StartChoice";
    }
    // Accepted and refused inputs share this slot, so the expected texts carry the "error: "
    // prefix themselves.
    void choices() {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(record_text::read_text<types::StartChoice>(input.toStdString()), expected);
    }

    // A choice's value is put into the options as JSON, not as text or a plain number, so 2.0 from
    // the choice is still 2.0 in the query.
    void choice_value_goes_into_a_search() {
        auto choice = json::read<types::StartChoice>(R"({"value":2.0,"label":"Double"})");
        QVERIFY(choice);
        OpenSearch s;
        s.options["stake"] = choice->value;
        QCOMPARE(QString::fromStdString(s.query()), "options=%7B%22stake%22%3A2.0%7D");
    }
};

QTEST_APPLESS_MAIN(OpenSeatSearchTest)
#include "tst_open_seat_search.moc"
