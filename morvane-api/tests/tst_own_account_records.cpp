// The signed-in player's own account records: the settings document, the stored data
// list, the yearly plan offer, passkeys, and the bodies of the passkey, sign-in and
// game e-mail requests.

#include <QtTest>

#include "morvane-api/types/envelope.h"
#include "morvane-api/types/passkeys.h"
#include "morvane-api/types/settings_document.h"
#include "morvane-api/types/yearly_switch.h"
#include "record_text.h"

using namespace morvane_api;
using record_text::read_text;

namespace {

// Each key is the label a row gives in its type column, so a new row needs a label from this
// table. The labels are plain text: "Envelope<Passkeys>" stands for an envelope around a vector of
// Passkey, not for a C++ type of that name.
const QMap<QString, record_text::ReadText> readers{
    {"Settings", &read_text<types::Settings>},
    {"Stored", &read_text<types::Stored>},
    {"YearlySwitch", &read_text<types::YearlySwitch>},
    {"Envelope<YearlySwitch>", &read_text<types::Envelope<types::YearlySwitch>>},
    {"Passkey", &read_text<types::Passkey>},
    {"Envelope<Passkeys>", &read_text<types::Envelope<std::vector<types::Passkey>>>},
};

using record_text::columns;

// Hands the row's label and bytes to the shared reader with this file's table. A record that reads
// comes back as its text; a refusal comes back as "error: " and the message.
QString read_as(const QString& type, const QByteArray& input) { return record_text::read_with(readers, type, input); }

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data runs first and fills
// the table for its namesake, which then runs once for each row.
class OwnAccountRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // The expected text leaves out members that hold their default value, so "{}" here means that
    // the input was accepted and nothing in it differed from a fresh record.
    void reads_data() {
        columns();
        QTest::newRow("settings: {}") << "Settings" << QByteArray("{}") << "{}";
        // Both elements of the array form are optional, so an empty array is a whole Settings. The
        // same input is refused for Stored, whose items are required.
        QTest::newRow("settings: []") << "Settings" << QByteArray("[]") << "{}";
        // A null document counts as an absent one. The revision has no such leave: it may be
        // missing, but null is refused.
        QTest::newRow("settings: null document") << "Settings" << QByteArray(R"({"document":null,"revision":7})") << "{revision=7}";
        QTest::newRow("settings: revision only") << "Settings" << QByteArray(R"({"revision":7})") << "{revision=7}";
        // The document has to come back just as it was sent: b before a, y before x, and 1.0 not
        // shortened to 1. A map that sorts its keys would fail this row.
        QTest::newRow("settings: member order kept")
            << "Settings" << QByteArray(R"({"document":{"b":{"y":1,"x":2},"a":[1.0]}})") << R"({document={"b":{"y":1,"x":2},"a":[1.0]}})";
        // The number is 2^64 - 1, the largest unsigned 64-bit value. It would be lost if the
        // revision went through a double or a signed integer on its way.
        QTest::newRow("settings: array") << "Settings" << QByteArray(R"([{"k":true},18446744073709551615])")
                                         << R"({document={"k":true} revision=18446744073709551615})";

        QTest::newRow("stored: empty list") << "Stored" << QByteArray(R"({"items":[]})") << "{}";
        QTest::newRow("stored: items in order")
            << "Stored" << QByteArray(R"({"items":[{"section":"b","kind":"name","value":"P"},{"section":"a","kind":"games","count":3}]})")
            << R"({items=[{section="b" kind="name" value="P"},{section="a" kind="games" count=3}]})";
        // The outer array is the record in its array form and the inner one is its items, hence
        // one element that is an empty list.
        QTest::newRow("stored: one-element array") << "Stored" << QByteArray("[[]]") << "{}";

        // Times are printed in UTC: 00:30 on 1 January at +02:00 is 22:30 on 31 December, so even
        // the year changes. The amounts stay text, decimal comma included.
        QTest::newRow("yearly: object")
            << "YearlySwitch" << QByteArray(R"({"total":"96,00","tax":"19,20","currency":"EUR","renews_at":"2027-01-01T00:30:00+02:00"})")
            << R"({total="96,00" tax="19,20" currency="EUR" renews_at=2026-12-31T22:30:00Z})";
        QTest::newRow("yearly: array") << "YearlySwitch" << QByteArray(R"(["1","0","SEK","2027-01-01T00:00:00Z"])")
                                       << R"({total="1" tax="0" currency="SEK" renews_at=2027-01-01T00:00:00Z})";
        QTest::newRow("yearly: no offer") << "Envelope<YearlySwitch>" << QByteArray(R"({"success":true,"data":null})")
                                          << "{success=true}";

        QTest::newRow("passkey: required keys")
            << "Passkey" << QByteArray(R"({"id":"k","created_at":"2026-01-01T00:00:00Z","last_used_at":"2026-02-01T00:00:00Z"})")
            << R"({id="k" created_at=2026-01-01T00:00:00Z last_used_at=2026-02-01T00:00:00Z})";
        // In the array form made_on is the second element, so it takes up a place there even
        // though the object form may leave it out.
        QTest::newRow("passkey: array")
            << "Passkey" << QByteArray(R"(["k","Laptop","2026-01-01T00:00:00Z","2026-02-01T01:00:00+01:00"])")
            << R"({id="k" made_on="Laptop" created_at=2026-01-01T00:00:00Z last_used_at=2026-02-01T00:00:00Z})";
        // Null data and an empty list must stay apart: null leaves the envelope without data,
        // while [] gives a list that is there and has no entries.
        QTest::newRow("passkeys: null data is no list") << "Envelope<Passkeys>" << QByteArray(R"({"success":true,"data":null})")
                                                        << "{success=true}";
        QTest::newRow("passkeys: empty list") << "Envelope<Passkeys>" << QByteArray(R"({"success":true,"data":[]})")
                                              << "{success=true data=[]}";
    }
    void reads() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), expected);
    }

    // The expected column holds the bare message; refuses() puts "error: " in front before it
    // compares.
    void refuses_data() {
        columns();
        QTest::newRow("settings: document an array") << "Settings" << QByteArray(R"({"document":[]})")
                                                     << "invalid type: sequence, expected a map";
        QTest::newRow("settings: document a string") << "Settings" << QByteArray(R"({"document":"x"})")
                                                     << "invalid type: string \"x\", expected a map";
        QTest::newRow("settings: revision null") << "Settings" << QByteArray(R"({"revision":null})")
                                                 << "invalid type: null, expected u64";
        // An integer outside the range is an "invalid value", while a number of another kind, such
        // as 1.5 in the next row, is an "invalid type".
        QTest::newRow("settings: revision negative") << "Settings" << QByteArray(R"({"revision":-1})")
                                                     << "invalid value: integer `-1`, expected u64";
        QTest::newRow("settings: revision fraction") << "Settings" << QByteArray(R"({"revision":1.5})")
                                                     << "invalid type: floating point `1.5`, expected u64";
        // The reader takes the two elements it knows and then expects the closing bracket, so the
        // third is reported as trailing characters and not as a wrong length.
        QTest::newRow("settings: three elements") << "Settings" << QByteArray("[{},1,2]") << "trailing characters";
        QTest::newRow("settings: a number") << "Settings" << QByteArray("1") << "invalid type: integer `1`, expected struct Settings";

        QTest::newRow("stored: {}") << "Stored" << QByteArray("{}") << "missing field `items`";
        QTest::newRow("stored: items null") << "Stored" << QByteArray(R"({"items":null})") << "invalid type: null, expected a sequence";
        QTest::newRow("stored: []") << "Stored" << QByteArray("[]") << "invalid length 0, expected struct Stored with 1 element";
        // The first item has no section and still passes; the second has no kind and brings down
        // the whole list, not just itself.
        QTest::newRow("stored: one bad item") << "Stored" << QByteArray(R"({"items":[{"kind":"k"},{"section":"s"}]})")
                                              << "missing field `kind`";

        QTest::newRow("yearly: {}") << "YearlySwitch" << QByteArray("{}") << "missing field `total`";
        // With several keys missing, the message names the first one in the record's own order:
        // total, although tax and currency are missing too.
        QTest::newRow("yearly: only renewal") << "YearlySwitch" << QByteArray(R"({"renews_at":"2027-01-01T00:00:00Z"})")
                                              << "missing field `total`";
        QTest::newRow("yearly: total a number")
            << "YearlySwitch" << QByteArray(R"({"total":96,"tax":"1","currency":"EUR","renews_at":"2027-01-01T00:00:00Z"})")
            << "invalid type: integer `96`, expected a string";
        QTest::newRow("yearly: renewal null") << "YearlySwitch" << QByteArray(R"(["1","0","EUR",null])")
                                              << "invalid type: null, expected an RFC 3339 formatted date and time string";
        // The three elements are valid, so the reader gets as far as the fourth place, index 3,
        // before it finds nothing there. That index is the length in the message.
        QTest::newRow("yearly: three elements") << "YearlySwitch" << QByteArray(R"(["1","0","EUR"])")
                                                << "invalid length 3, expected struct YearlySwitch with 4 elements";
        QTest::newRow("yearly: no currency") << "YearlySwitch" << QByteArray(R"({"total":"1","tax":"0"})")
                                             << "missing field `currency`";

        QTest::newRow("passkey: {}") << "Passkey" << QByteArray("{}") << "missing field `id`";
        QTest::newRow("passkey: no last use") << "Passkey" << QByteArray(R"({"id":"k","created_at":"2026-01-01T00:00:00Z"})")
                                              << "missing field `last_used_at`";
        QTest::newRow("passkey: last use null")
            << "Passkey" << QByteArray(R"({"id":"k","created_at":"2026-01-01T00:00:00Z","last_used_at":null})")
            << "invalid type: null, expected an RFC 3339 formatted date and time string";
        QTest::newRow("passkey: made on null")
            << "Passkey"
            << QByteArray(R"({"id":"k","made_on":null,"created_at":"2026-01-01T00:00:00Z","last_used_at":"2026-01-01T00:00:00Z"})")
            << "invalid type: null, expected a string";
        // The length is 2 although one element was sent. The missing made_on at index 1 falls back
        // to its default, and the first required element that is missing is created_at at index 2.
        QTest::newRow("passkey: id only, array") << "Passkey" << QByteArray(R"(["k"])")
                                                 << "invalid length 2, expected struct Passkey with 4 elements";
        QTest::newRow("passkey: three elements") << "Passkey" << QByteArray(R"(["k","","2026-01-01T00:00:00Z"])")
                                                 << "invalid length 3, expected struct Passkey with 4 elements";
        QTest::newRow("passkey: []") << "Passkey" << QByteArray("[]") << "invalid length 0, expected struct Passkey with 4 elements";
        QTest::newRow("passkeys: one bad") << "Envelope<Passkeys>"
                                           << QByteArray(R"({"success":true,"data":[{"id":"k","created_at":"2026-01-01T00:00:00Z"}]})")
                                           << "missing field `last_used_at`";
    }
    void refuses() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), "error: " + expected);
    }

    // Compares typed members instead of text. The strings within each record differ, so two
    // swapped members would show up. The extra parentheses keep the commas inside the braces from
    // splitting the macro's argument.
    void members() {
        auto y = json::read<types::YearlySwitch>(R"(["t","x","c","2027-01-01T00:00:00Z"])");
        QVERIFY((*y == types::YearlySwitch{"t", "x", "c", *json::parse_timestamp("2027-01-01T00:00:00Z")}));
        auto p = json::read<types::Passkey>(R"(["k","m","2026-01-01T00:00:00Z","2026-02-01T00:00:00Z"])");
        QVERIFY((*p == types::Passkey{"k", "m", *json::parse_timestamp("2026-01-01T00:00:00Z"),
                                      *json::parse_timestamp("2026-02-01T00:00:00Z")}));
        // The revision comes before the document here, so this also checks that keys are matched
        // by name and not by position.
        auto s = json::read<types::Settings>(R"({"revision":3,"document":{"a":1}})");
        QCOMPARE(s->revision, 3u);
        QCOMPARE(s->document.dump(), std::string(R"({"a":1})"));
    }

    // What counts is whether the revisions differ, not which is larger: a fetched 7 is new against
    // 6 and also against 8, and not new against 7. With no revision held, the fetched document is
    // new.
    void fetched_revision() {
        const types::Settings fetched{json::Json::parse(R"({"theme":"dark"})"), 7};
        QVERIFY(types::fetched_is_new(fetched, std::nullopt));
        QVERIFY(types::fetched_is_new(fetched, 6));
        QVERIFY(types::fetched_is_new(fetched, 8));
        QVERIFY(!types::fetched_is_new(fetched, 7));
        QVERIFY(!types::fetched_is_new(types::Settings{}, 0));
    }

    // Bodies are compared as exact text, so key order and the lack of spaces count. The credential
    // must pass through with its own member order, z before a, and its nested null intact.
    void bodies() {
        const auto credential = json::Json::parse(R"({"type":"public-key","id":"abc","response":{"z":1,"a":[true,null]}})");
        QCOMPARE(record_text::body(types::PasskeyAnswer{"cer-1", credential}),
                 R"({"ceremony":"cer-1","credential":{"type":"public-key","id":"abc","response":{"z":1,"a":[true,null]}}})");
        // A default Json is null. It is still written, as is the empty ceremony, so the body keeps
        // both keys.
        const json::Json null_credential;
        QCOMPARE(record_text::body(types::PasskeyAnswer{"", null_credential}), R"({"ceremony":"","credential":null})");
        QCOMPARE(record_text::body(types::SignUpCodeRequest{"a@b.c", "123456"}), R"({"email":"a@b.c","code":"123456"})");
        QCOMPARE(record_text::body(types::RedeemRequest{"one-time", "verifier"}), R"({"code":"one-time","code_verifier":"verifier"})");
        QCOMPARE(record_text::body(types::GameEmailsRequest{true}), R"({"on":true})");
        // False is written out, unlike in the record texts of the reading tests, which leave
        // default values out.
        QCOMPARE(record_text::body(types::GameEmailsRequest{false}), R"({"on":false})");
        QCOMPARE(record_text::body(types::SignUpCodeRequest{"q\"", "\n"}), "{\"email\":\"q\\\"\",\"code\":\"\\n\"}");
    }

    // The sends column tells whether a code comes back at all. Where it is false, the sent column
    // is not compared.
    void cleaned_code_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<bool>("sends");
        QTest::newRow("digits") << "123456" << "123456" << true;
        QTest::newRow("groups with spaces") << "123 456" << "123456" << true;
        QTest::newRow("trailing line break") << "123456\r\n" << "123456" << true;
        QTest::newRow("tabs and no-break spaces") << "\t12\u00A034\u2003" << "1234" << true;
        QTest::newRow("only white space") << " \n\t " << "" << false;
        QTest::newRow("empty") << "" << "" << false;
        // Nothing but white space is taken out: the hyphen and the case of the letters stay.
        QTest::newRow("letters kept") << " ab-C " << "ab-C" << true;
    }
    void cleaned_code() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QFETCH(bool, sends);
        const auto code = types::cleaned_code(typed.toStdString());
        QCOMPARE(code.has_value(), sends);
        // The presence check above has already run, so this guard just keeps an empty optional
        // from being read in the rows that send nothing.
        if (code) QCOMPARE(QString::fromStdString(*code), sent);
    }
};

// This main creates no application object, so the tests here must do without an event loop. The
// moc include below it is needed because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(OwnAccountRecordsTest)
#include "tst_own_account_records.moc"
