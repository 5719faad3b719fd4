// Records of the account: the sign-in answer and requests, payment links, and what
// the service stores about the player.

#include <QtTest>

#include "morvane-api/types/envelope.h"
#include "morvane-api/types/payment_links.h"
#include "morvane-api/types/sign_in.h"
#include "morvane-api/types/stored_items.h"
#include "record_text.h"

using namespace morvane_api;
using record_text::body;
using record_text::read_text;

namespace {

// The names that the "type" column of the rows may use. Each one picks a read_text made for that
// type, so a row can name its record as plain text. A new name in a row needs an entry here first,
// because read_with asserts that the name is known and then calls the pointer it finds.
const QMap<QString, record_text::ReadText> readers{
    {"SignedIn", &read_text<types::SignedIn>},
    {"Envelope<SignedIn>", &read_text<types::Envelope<types::SignedIn>>},
    {"PaymentLink", &read_text<types::PaymentLink>},
    {"Envelope<PaymentLink>", &read_text<types::Envelope<types::PaymentLink>>},
    {"StoredItem", &read_text<types::StoredItem>},
    {"StoredItems", &read_text<std::vector<types::StoredItem>>},
};

using record_text::columns;

// Gives text in both outcomes, the record's text or "error: " and the message, which is why reads
// and refuses can share it.
QString read_as(const QString& type, const QByteArray& input) { return record_text::read_with(readers, type, input); }

}  // namespace

// Qt Test runs the private slots as tests and calls a slot's _data partner first to get its rows.
// Accepted input, refused input, written bodies and the grouping into sections each have such a
// pair; the last test stands alone because it compares addresses, which a table of texts can't
// hold.
class AccountRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // Expected texts list the fields in the record's described order, whatever order the input
    // had, and leave out those equal to a default-made record.
    void reads_data() {
        columns();
        QTest::newRow("signed in without csrf token") << "SignedIn" << QByteArray(R"({"player_id":"p","token":"t1"})")
                                                      << R"({player_id="p" token="t1"})";
        QTest::newRow("signed in, every key, unknown skipped")
            << "SignedIn" << QByteArray(R"({"csrf_token":"c","expires":5,"token":"t","player_id":"p"})")
            << R"({player_id="p" token="t" csrf_token="c"})";
        // In the array form the fields go by position, and csrf_token, the last one, may be left
        // off.
        QTest::newRow("signed in array of two") << "SignedIn" << QByteArray(R"(["p","t"])") << R"({player_id="p" token="t"})";
        QTest::newRow("signed in array of three") << "SignedIn" << QByteArray(R"(["p","t","c"])")
                                                  << R"({player_id="p" token="t" csrf_token="c"})";
        // Null data reads as an absent payload, the same as a default-made envelope, so data isn't
        // shown; success is, because true differs from its default.
        QTest::newRow("sign-in answer null") << "Envelope<SignedIn>" << QByteArray(R"({"success":true,"data":null})")
                                             << "{success=true}";
        // The url was read, but an empty one equals the default and drops out of the text. A
        // missing url is an error instead, as refuses_data shows, so {} here does prove that the
        // key was accepted.
        QTest::newRow("payment link, empty address kept") << "PaymentLink" << QByteArray(R"({"url":""})") << "{}";
        QTest::newRow("payment link, other keys ignored")
            << "PaymentLink" << QByteArray("{\"session\":{\"id\":1},\"url\":\"https://pay.test/s/1\"}")
            << "{url=\"https://pay.test/s/1\"}";
        QTest::newRow("payment link array") << "PaymentLink" << QByteArray("[\"javascript:alert(1)\"]")
                                            << "{url=\"javascript:alert(1)\"}";
        QTest::newRow("payment answer without data") << "Envelope<PaymentLink>" << QByteArray(R"({"success":true})")
                                                     << "{success=true}";
        QTest::newRow("stored: only the kind") << "StoredItem" << QByteArray(R"({"kind":"friends"})") << R"({kind="friends"})";
        // These six fields are optional and take null as absent. section and values are not:
        // refuses_data has a null for each of them.
        QTest::newRow("stored: nulls give absent")
            << "StoredItem"
            << QByteArray(R"({"kind":"k","count":null,"present":null,"value":null,"system":null,"client":null,"at":null})")
            << R"({kind="k"})";
        // The count is 2^64 - 1, the largest value the field can hold, so a detour through a
        // signed or floating type would show. present=false appears because the default is absent,
        // not false. The values keep their order b, a, and the unknown key x is skipped along with
        // its array.
        QTest::newRow("stored: every field")
            << "StoredItem"
            << QByteArray(R"({"at":"2026-04-01T12:00:00Z","client":"web","system":"linux","values":["b","a"],)"
                          R"("value":"v","present":false,"count":18446744073709551615,"kind":"sign_ins","section":"account","x":[]})")
            << R"({section="account" kind="sign_ins" count=18446744073709551615 present=false value="v" )"
               R"(values=["b","a"] system="linux" client="web" at=2026-04-01T12:00:00Z})";
        QTest::newRow("stored: array of two") << "StoredItem" << QByteArray(R"(["","friends"])") << R"({kind="friends"})";
        // The places are section, kind, count, present, value, values, system, client, at. The
        // nulls and the empty list equal the defaults, so four of the nine leave no trace in the
        // text.
        QTest::newRow("stored: array of nine")
            << "StoredItem" << QByteArray(R"(["s","k",1,true,null,[],null,"app",null])")
            << R"({section="s" kind="k" count=1 present=true client="app"})";
    }
    void reads() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), expected);
    }

    // The expected column holds the bare message; refuses puts "error: " in front.
    void refuses_data() {
        columns();
        // With both required fields missing, the one that comes first in the record is reported.
        QTest::newRow("signed in without either") << "SignedIn" << QByteArray(R"({"csrf_token":"c"})")
                                                  << "missing field `player_id`";
        QTest::newRow("signed in without player") << "SignedIn" << QByteArray(R"({"token":"t","csrf_token":"c"})")
                                                  << "missing field `player_id`";
        QTest::newRow("signed in without token") << "SignedIn" << QByteArray(R"({"player_id":"p"})") << "missing field `token`";
        // csrf_token may be left out but not be null: it is a string with a default, not an
        // optional.
        QTest::newRow("csrf token null") << "SignedIn" << QByteArray(R"({"player_id":"p","token":"t","csrf_token":null})")
                                         << "invalid type: null, expected a string";
        QTest::newRow("token twice") << "SignedIn" << QByteArray(R"({"token":"t","token":"t"})") << "duplicate field `token`";
        QTest::newRow("signed in empty array") << "SignedIn" << QByteArray("[]")
                                               << "invalid length 0, expected struct SignedIn with 3 elements";
        QTest::newRow("signed in array of one") << "SignedIn" << QByteArray(R"(["p"])")
                                                << "invalid length 1, expected struct SignedIn with 3 elements";
        // One element too many is reported as trailing characters, while too few is a length
        // error.
        QTest::newRow("signed in array of four") << "SignedIn" << QByteArray(R"(["p","t","c","d"])") << "trailing characters";
        QTest::newRow("payment link url null") << "PaymentLink" << QByteArray(R"({"url":null})")
                                               << "invalid type: null, expected a string";
        QTest::newRow("payment link without url") << "PaymentLink" << QByteArray(R"({"href":"x"})") << "missing field `url`";
        QTest::newRow("payment link url twice") << "PaymentLink" << QByteArray(R"({"url":"a","url":"b"})")
                                                << "duplicate field `url`";
        QTest::newRow("payment link empty array") << "PaymentLink" << QByteArray("[]")
                                                  << "invalid length 0, expected struct PaymentLink with 1 element";
        QTest::newRow("payment link array of two") << "PaymentLink" << QByteArray(R"(["a","b"])") << "trailing characters";
        QTest::newRow("stored: no kind") << "StoredItem"
                                         << QByteArray(R"({"section":"s","count":1,"present":true,"value":"v","values":[],"system":"s","client":"c","at":"2026-01-01T00:00:00Z"})")
                                         << "missing field `kind`";
        QTest::newRow("stored: values null") << "StoredItem" << QByteArray(R"({"kind":"k","values":null})")
                                             << "invalid type: null, expected a sequence";
        QTest::newRow("stored: section null") << "StoredItem" << QByteArray(R"({"kind":"k","section":null})")
                                              << "invalid type: null, expected a string";
        // The value is a string, so its type passes and the message comes from reading it as a
        // time; it doesn't name the field.
        QTest::newRow("stored: at not a date") << "StoredItem" << QByteArray(R"({"kind":"k","at":"last week"})")
                                               << "input contains invalid characters";
        QTest::newRow("stored: count negative") << "StoredItem" << QByteArray(R"({"kind":"k","count":-1})")
                                                << "invalid value: integer `-1`, expected u64";
        // The length in the message is the place of the first required element that is missing.
        // section, at place 0, has a default and is passed over, so the reading stops at kind,
        // place 1. That is why [] and ["s"] give the same message, while an empty SignedIn array,
        // whose first element is required, reports 0.
        QTest::newRow("stored: empty array") << "StoredItem" << QByteArray("[]")
                                             << "invalid length 1, expected struct StoredItem with 9 elements";
        QTest::newRow("stored: array of one") << "StoredItem" << QByteArray(R"(["s"])")
                                              << "invalid length 1, expected struct StoredItem with 9 elements";
        QTest::newRow("stored: array of ten") << "StoredItem" << QByteArray(R"(["s","k",1,true,null,[],null,null,null,0])")
                                              << "trailing characters";
        // The first item is good, yet no partial list comes back, and the message doesn't say
        // which item failed.
        QTest::newRow("stored: one bad item fails the list") << "StoredItems" << QByteArray(R"([{"kind":"a"},{"kind":1}])")
                                                             << "invalid type: integer `1`, expected a string";
    }
    void refuses() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        // A record that is read after all gives text starting with a brace or bracket, so it can't
        // match the prefix by chance.
        QCOMPARE(read_as(type, input), "error: " + expected);
    }

    // body runs while the rows are being built, so the column already holds the finished JSON, or
    // "error: " and a message if the writing failed.
    void bodies_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");
        QTest::newRow("password") << body(types::PasswordRequest{"a@x.test", "pw"}) << R"({"email":"a@x.test","password":"pw"})";
        QTest::newRow("empty password still written") << body(types::PasswordRequest{"a@x.test", ""})
                                                      << R"({"email":"a@x.test","password":""})";
        // The password is a"b\c, and both the quote and the backslash get a backslash in the JSON.
        QTest::newRow("password with quote and backslash") << body(types::PasswordRequest{"e", "a\"b\\c"})
                                                           << "{\"email\":\"e\",\"password\":\"a\\\"b\\\\c\"}";
        QTest::newRow("forgotten password") << body(types::ForgotPasswordRequest{"a@x.test"}) << R"({"email":"a@x.test"})";
        QTest::newRow("forgotten password, empty") << body(types::ForgotPasswordRequest{""}) << R"({"email":""})";
        QTest::newRow("checkout yearly") << body(types::CheckoutAsk{"yearly"}) << R"({"plan":"yearly"})";
        QTest::newRow("checkout monthly") << body(types::CheckoutAsk{"monthly"}) << R"({"plan":"monthly"})";
    }
    void bodies() {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        QCOMPARE(written, expected);
    }

    void sections_data() {
        QTest::addColumn<QByteArray>("items");
        QTest::addColumn<QString>("expected");  // heading:count, in order
        // Only neighbours with the same section are joined: account, account, games, account gives
        // runs of 2, 1 and 1. Sorting the items or collecting them by name would give account:3
        // and fail here.
        QTest::newRow("a section that comes back is a second heading")
            << QByteArray(R"([{"section":"account","kind":"a"},{"section":"account","kind":"b"},{"section":"games","kind":"c"},{"section":"account","kind":"d"}])")
            << "account:2 games:1 account:1";
        QTest::newRow("no items") << QByteArray("[]") << "";
        // The missing section reads as an empty heading, which leaves nothing before the colon.
        QTest::newRow("one item without a section") << QByteArray(R"([{"kind":"a"}])") << ":1";
        QTest::newRow("sections differ by case") << QByteArray(R"([{"section":"A","kind":"a"},{"section":"a","kind":"b"}])")
                                                 << "A:1 a:1";
    }
    void sections() {
        QFETCH(QByteArray, items);
        QFETCH(QString, expected);
        // The list needs a name of its own, because the sections point into it and must not
        // outlive it.
        const auto list = json::read<std::vector<types::StoredItem>>(items.toStdString());
        // Leaves the test if the reading failed, before *list is used.
        QVERIFY(list);
        QStringList got;
        for (const auto& s : types::stored_sections(*list))
            got << QString::fromStdString(std::string(s.section)) + ":" + QString::number(s.items.size());
        QCOMPARE(got.join(' '), expected);
    }

    void sections_keep_item_order() {
        const auto list = *json::read<std::vector<types::StoredItem>>(
            R"([{"section":"s","kind":"b"},{"section":"s","kind":"a"},{"section":"t","kind":"c"}])");
        const auto sections = types::stored_sections(list);
        // Also guards the lines below: on a mismatch the test returns before it indexes a section
        // that isn't there.
        QCOMPARE(sections.size(), 2u);
        // The kinds come as b, then a, so a sort by kind inside a section would be noticed.
        QCOMPARE(QString::fromStdString(sections[0].items[0].kind), "b");
        QCOMPARE(QString::fromStdString(sections[0].items[1].kind), "a");
        // Two items belong to "s", so the first item of "t" is number 2 of the list, and the
        // section must hold that very object. A change to copies would keep the kinds right and
        // fail only here.
        QCOMPARE(&sections[1].items[0], &list[2]);  // views, not copies
    }
};

// Makes a main without an application object, which these tests don't need as they use no event
// loop. The .moc include below is required because the Q_OBJECT class is declared in this source
// file.
QTEST_APPLESS_MAIN(AccountRecordsTest)
#include "tst_account_records.moc"
