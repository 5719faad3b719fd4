// Players, game kinds, the own player record, keep-outs, names, pictures, accounts,
// profiles, high-score board lines, sign-in methods, the push key and game e-mails.

#include <QtTest>

#include "morvane-api/types/envelope.h"
#include "morvane-api/types/high_score_board.h"
#include "morvane-api/types/own_player.h"
#include "morvane-api/types/player.h"
#include "morvane-api/types/player_account.h"
#include "morvane-api/types/profile.h"
#include "morvane-api/types/push_key.h"
#include "morvane-api/types/sign_in_methods.h"
#include "record_text.h"

using namespace morvane_api;
using record_text::body;
using record_text::read_text;

namespace {

// Rows in the data tables name a record type by one of these labels, and check_reads and
// check_refuses turn the label into the matching read_text instantiation. That keeps one row
// format for single records, lists and answers wrapped in an Envelope. A label is free text, so
// "Players" stands for a vector of Player. A type needs an entry here before a row can use it, and
// the spelling must match exactly.
const QMap<QString, record_text::ReadText> readers{
    {"Player", &read_text<types::Player>},
    {"Players", &read_text<std::vector<types::Player>>},
    {"Envelope<Players>", &read_text<types::Envelope<std::vector<types::Player>>>},
    {"Kind", &read_text<types::Kind>},
    {"Kinds", &read_text<std::vector<types::Kind>>},
    {"OwnPlayer", &read_text<types::OwnPlayer>},
    {"Envelope<OwnPlayer>", &read_text<types::Envelope<types::OwnPlayer>>},
    {"KeptOut", &read_text<types::KeptOut>},
    {"Envelope<KeptOut>", &read_text<types::Envelope<types::KeptOut>>},
    {"PlayerName", &read_text<types::PlayerName>},
    {"PlayerPicture", &read_text<types::PlayerPicture>},
    {"HasAccount", &read_text<types::HasAccount>},
    {"Envelope<HasAccount>", &read_text<types::Envelope<types::HasAccount>>},
    {"Profile", &read_text<types::Profile>},
    {"Envelope<Profile>", &read_text<types::Envelope<types::Profile>>},
    {"OwnStats", &read_text<types::OwnStats>},
    {"BoardRow", &read_text<types::BoardRow>},
    {"BoardRows", &read_text<std::vector<types::BoardRow>>},
    {"BoardStanding", &read_text<types::BoardStanding>},
    {"SignInMethod", &read_text<types::SignInMethod>},
    {"Envelope<SignInMethods>", &read_text<types::Envelope<std::vector<types::SignInMethod>>>},
    {"PasskeyStart", &read_text<types::PasskeyStart>},
    {"PushKey", &read_text<types::PushKey>},
    {"Envelope<PushKey>", &read_text<types::Envelope<types::PushKey>>},
    {"GameEmails", &read_text<types::GameEmails>},
};

using record_text::columns;

// Runs one row of a read table: the input is parsed as the named type and its text form compared
// with the expected text. The lookup is verified first because QMap::value returns a
// default-constructed entry for an unknown label, which can't be called. Since the QtTest macros
// leave just the function they stand in when they fail, a caller that does more work after this
// one would still carry on.
void check_reads() {
    QFETCH(QString, type);
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);
    QVERIFY2(readers.contains(type), qPrintable(type));
    QCOMPARE(readers.value(type)(input.toStdString()), expected);
}

// The counterpart for input that must be refused. A failed read comes back from the reader as text
// starting with "error: ", so the tables hold the bare message and the prefix is added here. The
// whole string is compared, so a change in wording, backticks or the reported element count fails
// the row.
void check_refuses() {
    QFETCH(QString, type);
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);
    QVERIFY2(readers.contains(type), qPrintable(type));
    QCOMPARE(readers.value(type)(input.toStdString()), "error: " + expected);
}

// Dereferences the parse result without checking it, so pass literals known to parse. It serves
// the request bodies in bodies_data, which need timestamp values and not text.
json::Timestamp at(std::string_view text) { return *json::parse_timestamp(text); }

}  // namespace

// QtTest pairs a slot with the slot of the same name plus "_data": the data slot fills a table,
// then the test slot runs once per row. Renaming one without the other breaks the pair. In the
// expected texts, plain fields that hold false, zero, an empty string or an empty list are left
// out, while an optional that holds a value is printed even if that value is empty or zero. Times
// are printed in UTC.
class PlayerRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // columns() has to run before the first newRow, because QtTest needs the columns in place
    // before rows are added. The values streamed into a row must then follow the order type,
    // input, expected.
    void players_read_data() {
        columns();
        QTest::newRow("only id and name") << "Player" << QByteArray(R"({"id":"p","name":"Ann"})") << R"({id="p" name="Ann"})";
        // Fields come out in the record's own order although the input has them nearly reversed.
        // The unknown key "x" is skipped with its nested content, and "ID" counts as unknown too
        // because keys are case-sensitive: the id stays "p" and no duplicate is reported.
        QTest::newRow("every field, unknown keys skipped")
            << "Player"
            << QByteArray(R"({"admin":true,"beta_tester":true,"active":true,"picture":"/p/1.png","avatar":"a1",)"
                          R"("email":"a@b.c","x":[{"y":[]}],"name":"Ann","id":"p","ID":"q"})")
            << R"({id="p" name="Ann" email="a@b.c" avatar="a1" picture="/p/1.png" active=true beta_tester=true admin=true})";
        // A record may also arrive as an array whose positions follow the field order. Trailing
        // fields with defaults may be left off, so for Player two elements are enough, the id and
        // the name.
        QTest::newRow("array of two") << "Player" << QByteArray(R"(["p","Ann"])") << R"({id="p" name="Ann"})";
        // The last three positions are active, beta_tester and admin. With true, false, true the
        // middle one is left out of the text, which shows that the flags land in the right places.
        QTest::newRow("array of eight") << "Player" << QByteArray(R"(["p","Ann","e","a","pic",true,false,true])")
                                        << R"({id="p" name="Ann" email="e" avatar="a" picture="pic" active=true admin=true})";
        // This row and the next keep two answers apart: null data means no list came at all, while
        // [] is a list that is present and empty and is printed as data=[].
        QTest::newRow("players answer null") << "Envelope<Players>" << QByteArray(R"({"success":true,"data":null})")
                                             << "{success=true}";
        QTest::newRow("players answer empty") << "Envelope<Players>" << QByteArray(R"({"success":true,"data":[]})")
                                              << "{success=true data=[]}";
        // Object and array forms may be mixed within one list. The repeated "b" stays in place, so
        // reading neither sorts nor removes duplicates.
        QTest::newRow("players keep order and repeats")
            << "Players" << QByteArray(R"([["b","B"],{"id":"a","name":"A"},["b","B"]])")
            << R"([{id="b" name="B"},{id="a" name="A"},{id="b" name="B"}])";
        QTest::newRow("kind card") << "Kind" << QByteArray("\"card\"") << "card";
        QTest::newRow("kind board") << "Kind" << QByteArray("\"board\"") << "board";
        QTest::newRow("kind tiles") << "Kind" << QByteArray("\"tiles\"") << "tiles";
        QTest::newRow("kind puzzle") << "Kind" << QByteArray("\"puzzle\"") << "puzzle";
        QTest::newRow("kind dice") << "Kind" << QByteArray("\"dice\"") << "dice";
        // Kinds are matched exactly. Another capitalisation, a plural, a trailing space or an
        // empty string reads as <other> and not as an error, so a kind this code doesn't know
        // can't make the surrounding answer fail.
        QTest::newRow("kind capitalised") << "Kind" << QByteArray("\"Card\"") << "<other>";
        QTest::newRow("kind plural") << "Kind" << QByteArray("\"cards\"") << "<other>";
        QTest::newRow("kind trailing space") << "Kind" << QByteArray("\"dice \"") << "<other>";
        QTest::newRow("kind empty") << "Kind" << QByteArray("\"\"") << "<other>";
        // A kind may also be written as an object with one key, the kind's name, holding null. It
        // reads the same as the plain string, and an unknown name in this form falls back to
        // <other> as well.
        QTest::newRow("kind tagged") << "Kind" << QByteArray(R"({ "dice" : null })") << "dice";
        QTest::newRow("kind tagged unknown") << "Kind" << QByteArray(R"({"word":null})") << "<other>";
        QTest::newRow("kinds in order with repeats") << "Kinds" << QByteArray(R"(["card","x","card",{"board":null}])")
                                                     << "[card,<other>,card,board]";
    }
    void players_read() { check_reads(); }

    // Expected texts in the refused tables leave off the "error: " prefix, which check_refuses
    // adds. Where an input has several faults, the row also fixes which of them is reported.
    void players_refused_data() {
        columns();
        // Both id and name are missing, and the one that comes first in field order is reported.
        QTest::newRow("empty object") << "Player" << QByteArray("{}") << "missing field `id`";
        QTest::newRow("no name") << "Player" << QByteArray(R"({"id":"p"})") << "missing field `name`";
        QTest::newRow("no id") << "Player" << QByteArray(R"({"name":"n"})") << "missing field `id`";
        // Leaving email out is fine, but an explicit null is not: a field with a default is still
        // a plain string or boolean once its key is present. Compare the optionals in OwnPlayer,
        // which do take null.
        QTest::newRow("email null") << "Player" << QByteArray(R"({"id":"p","name":"n","email":null})")
                                    << "invalid type: null, expected a string";
        QTest::newRow("active null") << "Player" << QByteArray(R"({"id":"p","name":"n","active":null})")
                                     << "invalid type: null, expected a boolean";
        QTest::newRow("flag a string") << "Player" << QByteArray(R"({"id":"p","name":"n","admin":"true"})")
                                       << "invalid type: string \"true\", expected a boolean";
        QTest::newRow("id a number") << "Player" << QByteArray(R"({"id":1,"name":"n"})") << "invalid type: integer `1`, expected a string";
        // A repeated key is refused even when both values agree, so neither the first nor the last
        // one silently wins.
        QTest::newRow("admin twice, equal") << "Player" << QByteArray(R"({"id":"p","name":"n","admin":true,"admin":true})")
                                            << "duplicate field `admin`";
        // The message names the full count of 8 although 2 elements would have been accepted. The
        // number in it is the size of the record, not the smallest allowed length.
        QTest::newRow("array of one") << "Player" << QByteArray(R"(["p"])") << "invalid length 1, expected struct Player with 8 elements";
        QTest::newRow("empty array") << "Player" << QByteArray("[]") << "invalid length 0, expected struct Player with 8 elements";
        // The first eight elements fill the record, and the ninth is reported as trailing
        // characters and not as a wrong length.
        QTest::newRow("array of nine") << "Player" << QByteArray(R"(["p","n","","","",false,false,false,1])") << "trailing characters";
        QTest::newRow("a number") << "Player" << QByteArray("5") << "invalid type: integer `5`, expected struct Player";
        // A list is read as a whole or not at all: the good first player is not returned when the
        // second has no name.
        QTest::newRow("one bad player fails the list") << "Players" << QByteArray(R"([{"id":"a","name":"A"},{"id":"b"}])")
                                                       << "missing field `name`";
        // In the object form the key already names the kind, so its value may be nothing but null,
        // which the message calls unit.
        QTest::newRow("kind tag holding a number") << "Kind" << QByteArray(R"({"dice":1})") << "invalid type: integer `1`, expected unit";
        // Two keys, no key, or a value that is neither a string nor an object give the same short
        // message. The fallback to <other> covers unknown names, not a wrong JSON shape.
        QTest::newRow("kind two tags") << "Kind" << QByteArray(R"({"dice":null,"card":null})") << "expected value";
        QTest::newRow("kind empty object") << "Kind" << QByteArray("{}") << "expected value";
        QTest::newRow("kind null") << "Kind" << QByteArray("null") << "expected value";
        QTest::newRow("kind number") << "Kind" << QByteArray("1") << "expected value";
        QTest::newRow("kind boolean") << "Kind" << QByteArray("true") << "expected value";
        QTest::newRow("kind array") << "Kind" << QByteArray(R"(["card"])") << "expected value";
        // The tag and its null are complete but the closing brace is not there, so the message
        // speaks of an object. The row below has no input at all and gets the message about a
        // value.
        QTest::newRow("kind cut off") << "Kind" << QByteArray(R"({"dice":null)") << "EOF while parsing an object";
        QTest::newRow("kind nothing") << "Kind" << QByteArray("") << "EOF while parsing a value";
        QTest::newRow("kinds with a null") << "Kinds" << QByteArray(R"(["card",null])") << "expected value";
    }
    void players_refused() { check_refuses(); }

    void own_player_read_data() {
        columns();
        QTest::newRow("only id and name") << "OwnPlayer" << QByteArray(R"({"id":"p","name":"Ann"})") << R"({id="p" name="Ann"})";
        QTest::newRow("array of two") << "OwnPlayer" << QByteArray(R"(["p","Ann"])") << R"({id="p" name="Ann"})";
        // These seven fields are optionals, so null reads the same as a missing key.
        // started_unfinished is among them: null there means no count was sent, which is not the
        // same as zero.
        QTest::newRow("null optionals are none")
            << "OwnPlayer"
            << QByteArray(R"({"id":"p","name":"n","paid_until":null,"plan":null,"kept_out_of_open_seats":null,)"
                          R"("ai_opponent_closed":null,"ai_opponent_month_left":null,"plan_provider":null,"started_unfinished":null})")
            << R"({id="p" name="n"})";
        // An optional string keeps "" apart from absence and therefore shows up in the text. The
        // next row shows the same for a number, where 0 left is a real answer and must not be
        // taken for no value.
        QTest::newRow("empty plan is present") << "OwnPlayer" << QByteArray(R"({"id":"p","name":"n","plan":""})")
                                               << R"({id="p" name="n" plan=""})";
        QTest::newRow("zero left is present") << "OwnPlayer" << QByteArray(R"({"id":"p","name":"n","ai_opponent_month_left":0})")
                                              << R"({id="p" name="n" ai_opponent_month_left=0})";
        // The keys arrive in reverse order to show that order has no influence. Midnight on 1
        // January 2027 at +02:00 is two hours earlier in UTC and prints as 2026-12-31T22:00:00Z,
        // and 4294967295 is the largest count 32 bits can hold.
        QTest::newRow("every field")
            << "OwnPlayer"
            << QByteArray(R"({"game_emails":true,"started_unfinished":4294967295,"paid_limits":true,"payments_open":true,)"
                          R"("plan_past_due":true,"plan_ends":true,"plan_provider":"paddle","plan":"yearly",)"
                          R"("paid_until":"2027-01-01T00:00:00+02:00","paid":true,)"
                          R"("kept_out_of_open_seats":{"since":"2026-01-01T00:00:00Z","reason":"claims"},)"
                          R"("ai_opponent_month_left":12,"ai_opponent_closed":"cap","seats_ai_opponent":true,)"
                          R"("choose_player_name":true,"seats_computers":true,"admin":true,"beta_tester":true,)"
                          R"("player_code":"AB12","email":"a@b.c","name":"Ann","id":"p","extra":{"a":[]}})")
            << R"({id="p" name="Ann" email="a@b.c" player_code="AB12" beta_tester=true admin=true seats_computers=true )"
               R"(choose_player_name=true seats_ai_opponent=true ai_opponent_closed="cap" ai_opponent_month_left=12 )"
               R"(kept_out_of_open_seats={since=2026-01-01T00:00:00Z reason="claims"} paid=true )"
               R"(paid_until=2026-12-31T22:00:00Z plan="yearly" plan_provider="paddle" plan_ends=true plan_past_due=true )"
               R"(payments_open=true paid_limits=true started_unfinished=4294967295 game_emails=true})";
        // Position decides the meaning, so inserting or moving a field in OwnPlayer breaks this
        // row. The optionals hold their places with null, and the keep-out in the twelfth place is
        // itself an array, of one element, because a nested record accepts that form too.
        QTest::newRow("all 22 as an array")
            << "OwnPlayer"
            << QByteArray(R"(["p","n","","c",false,false,false,false,false,null,null,["2026-01-01T00:00:00Z"],)"
                          R"(true,null,null,null,false,false,false,false,7,true])")
            << R"({id="p" name="n" player_code="c" kept_out_of_open_seats={since=2026-01-01T00:00:00Z} paid=true )"
               R"(started_unfinished=7 game_emails=true})";
        QTest::newRow("own answer null") << "Envelope<OwnPlayer>" << QByteArray(R"({"success":true,"data":null})") << "{success=true}";

        // 10:00 at +02:00 is stored and printed as 08:00Z. The offset that was sent is not kept.
        QTest::newRow("keep-out since only") << "KeptOut" << QByteArray(R"({"since":"2026-03-01T10:00:00+02:00"})")
                                             << "{since=2026-03-01T08:00:00Z}";
        QTest::newRow("keep-out until null") << "KeptOut" << QByteArray(R"({"until":null,"since":"2026-03-01T08:00:00Z"})")
                                             << "{since=2026-03-01T08:00:00Z}";
        QTest::newRow("keep-out array of one") << "KeptOut" << QByteArray(R"(["2026-03-01T08:00:00Z"])")
                                               << "{since=2026-03-01T08:00:00Z}";
        // A space may stand in for the T between date and time. The half second prints as .500,
        // since fractions are written in groups of three digits.
        QTest::newRow("keep-out in full")
            << "KeptOut" << QByteArray(R"(["2026-03-01T08:00:00Z","2026-03-31 08:00:00.5Z","claims"])")
            << R"({since=2026-03-01T08:00:00Z until=2026-03-31T08:00:00.500Z reason="claims"})";
        QTest::newRow("keep-out answer null") << "Envelope<KeptOut>" << QByteArray(R"({"success":true,"data":null})") << "{success=true}";
    }
    void own_player_read() { check_reads(); }

    // Covers OwnPlayer and the KeptOut record nested in it, so a fault in KeptOut is seen both
    // directly and through its parent.
    void own_player_refused_data() {
        columns();
        QTest::newRow("empty object") << "OwnPlayer" << QByteArray("{}") << "missing field `id`";
        QTest::newRow("no name") << "OwnPlayer" << QByteArray(R"({"id":"p"})") << "missing field `name`";
        // paid is a plain flag and refuses null, unlike paid_until beside it. Turning such a field
        // into an optional, or the reverse, changes which inputs are accepted.
        QTest::newRow("paid null") << "OwnPlayer" << QByteArray(R"({"id":"p","name":"n","paid":null})")
                                   << "invalid type: null, expected a boolean";
        QTest::newRow("email null") << "OwnPlayer" << QByteArray(R"({"id":"p","name":"n","email":null})")
                                    << "invalid type: null, expected a string";
        QTest::newRow("email a number") << "OwnPlayer" << QByteArray(R"({"id":"p","name":"n","email":5})")
                                        << "invalid type: integer `5`, expected a string";
        // Digits inside quotes are not converted. A string where a count belongs is an invalid
        // type, whereas a whole number outside the range is an invalid value, as the next two rows
        // show.
        QTest::newRow("unfinished a string") << "OwnPlayer" << QByteArray(R"({"id":"p","name":"n","started_unfinished":"3"})")
                                             << "invalid type: string \"3\", expected u32";
        QTest::newRow("month left negative") << "OwnPlayer" << QByteArray(R"({"id":"p","name":"n","ai_opponent_month_left":-1})")
                                             << "invalid value: integer `-1`, expected u32";
        // 4294967296 is one more than the largest 32-bit value. It has to be refused, because
        // cutting it down to 32 bits would give 0 and read as nothing left.
        QTest::newRow("month left over 32 bits")
            << "OwnPlayer" << QByteArray(R"({"id":"p","name":"n","ai_opponent_month_left":4294967296})")
            << "invalid value: integer `4294967296`, expected u32";
        QTest::newRow("month left fraction") << "OwnPlayer" << QByteArray(R"({"id":"p","name":"n","ai_opponent_month_left":1.5})")
                                             << "invalid type: floating point `1.5`, expected u32";
        // Even two nulls count as a repeat, so the reader must track that a key was seen and can't
        // go by whether the optional holds a value.
        QTest::newRow("unfinished twice, both null")
            << "OwnPlayer" << QByteArray(R"({"id":"p","name":"n","started_unfinished":null,"started_unfinished":null})")
            << "duplicate field `started_unfinished`";
        QTest::newRow("paid until empty") << "OwnPlayer" << QByteArray(R"({"id":"p","name":"n","paid_until":""})")
                                          << "premature end of input";
        // Without a Z or an offset the text doesn't fix a single moment, so it is refused and not
        // taken as UTC or local time.
        QTest::newRow("paid until without offset")
            << "OwnPlayer" << QByteArray(R"({"id":"p","name":"n","paid_until":"2026-01-01T00:00:00"})")
            << "input is not enough for unique date and time";
        // The keep-out may be null or absent, but once an object is there its own rules apply and
        // since is required.
        QTest::newRow("bad keep-out") << "OwnPlayer" << QByteArray(R"({"id":"p","name":"n","kept_out_of_open_seats":{}})")
                                      << "missing field `since`";
        QTest::newRow("keep-out a string") << "OwnPlayer" << QByteArray(R"({"id":"p","name":"n","kept_out_of_open_seats":"x"})")
                                           << "invalid type: string \"x\", expected struct KeptOut";
        QTest::newRow("array of one") << "OwnPlayer" << QByteArray(R"(["p"])")
                                      << "invalid length 1, expected struct OwnPlayer with 22 elements";
        // One element more than the 22 fields. The surplus 0 at the end is what gets refused, as
        // the 22 before it are valid.
        QTest::newRow("array of 23")
            << "OwnPlayer"
            << QByteArray(R"(["p","n","","",false,false,false,false,false,null,null,null,false,null,null,null,false,false,false,false,null,false,0])")
            << "trailing characters";
        QTest::newRow("a boolean") << "OwnPlayer" << QByteArray("true") << "invalid type: boolean `true`, expected struct OwnPlayer";

        QTest::newRow("keep-out empty object") << "KeptOut" << QByteArray("{}") << "missing field `since`";
        QTest::newRow("keep-out empty array") << "KeptOut" << QByteArray("[]") << "invalid length 0, expected struct KeptOut with 3 elements";
        QTest::newRow("keep-out since null") << "KeptOut" << QByteArray(R"({"since":null})")
                                             << "invalid type: null, expected an RFC 3339 formatted date and time string";
        QTest::newRow("keep-out since a number") << "KeptOut" << QByteArray(R"({"since":5})")
                                                 << "invalid type: integer `5`, expected an RFC 3339 formatted date and time string";
        QTest::newRow("keep-out reason null") << "KeptOut" << QByteArray(R"({"since":"2026-01-01T00:00:00Z","reason":null})")
                                              << "invalid type: null, expected a string";
        // since is missing too, yet the repeat is reported: duplicates are found while the keys
        // are read, missing fields only after the object has ended.
        QTest::newRow("keep-out until twice") << "KeptOut" << QByteArray(R"({"until":null,"until":null})") << "duplicate field `until`";
        QTest::newRow("keep-out array of four") << "KeptOut" << QByteArray(R"(["2026-01-01T00:00:00Z",null,"",1])")
                                                << "trailing characters";
        QTest::newRow("keep-out a string") << "KeptOut" << QByteArray("\"x\"") << "invalid type: string \"x\", expected struct KeptOut";
    }
    void own_player_refused() { check_refuses(); }

    // Checks the conversion from the own record to the form other players are shown in. Fields
    // that Player doesn't have, such as player_code, paid and plan, are dropped. The rest is
    // copied as it stands, with no trimming of the name and no change of case in the e-mail.
    void own_record_to_public_player() {
        auto own = json::read<types::OwnPlayer>(
            R"({"id":"p1","name":" Ann ","email":"A@b.c","player_code":"AB12","beta_tester":true,"admin":false,)"
            R"("paid":true,"plan":"yearly","seats_computers":true})");
        QVERIFY(own);
        // The record is moved from, so own must not be read after this line. The second half of
        // the test therefore parses a record of its own.
        const types::Player p = types::to_player(std::move(*own));
        // active=true comes from the conversion, since OwnPlayer has no such field. The admin flag
        // was false and so is not in the text.
        QCOMPARE(record_text::text_of(p),
                 std::string(R"({id="p1" name=" Ann " email="A@b.c" active=true beta_tester=true})"));
        auto admin = json::read<types::OwnPlayer>(R"({"id":"p2","name":"B","admin":true})");
        QVERIFY(admin);
        // Passing an lvalue works as well as moving. The expected value is filled by position:
        // three empty strings for e-mail, avatar and picture, then active true, beta_tester false,
        // admin true.
        QCOMPARE(types::to_player(*admin), (types::Player{"p2", "B", "", "", "", true, false, true}));
    }

    // PlayerName, PlayerPicture and HasAccount have no required field, so {} is a valid record for
    // the three of them and reads as defaults.
    void account_read_data() {
        columns();
        QTest::newRow("name from empty object") << "PlayerName" << QByteArray("{}") << "{}";
        QTest::newRow("name from empty array") << "PlayerName" << QByteArray("[]") << "{}";
        QTest::newRow("name from array of one") << "PlayerName" << QByteArray(R"(["Ann"])") << R"({name="Ann"})";
        QTest::newRow("change from null") << "PlayerName" << QByteArray(R"({"name":"A","change_from":null})") << R"({name="A"})";
        // Milliseconds survive the shift to UTC: 12:00:00.250 at +02:00 becomes 10:00:00.250Z.
        QTest::newRow("change from with offset")
            << "PlayerName" << QByteArray(R"({"change_from":"2026-05-01T12:00:00.250+02:00","name":"A"})")
            << R"({name="A" change_from=2026-05-01T10:00:00.250Z})";
        QTest::newRow("picture from empty object") << "PlayerPicture" << QByteArray("{}") << "{}";
        QTest::newRow("offered null") << "PlayerPicture" << QByteArray(R"({"offered":null})") << "{}";
        // The offered list is kept as sent, including the second "initial". Code that shows it as
        // a set of choices has to deal with repeats itself.
        QTest::newRow("picture in full, repeats kept")
            << "PlayerPicture" << QByteArray(R"({"path":"/p/x.png","offered":["initial","upload","initial"],"picture":"upload"})")
            << R"({picture="upload" offered=["initial","upload","initial"] path="/p/x.png"})";
        // The null in second place is the offered list, which takes null as empty. The empty path
        // in third place is left out of the text like other empty strings.
        QTest::newRow("picture array") << "PlayerPicture" << QByteArray(R"(["initial",null,""])") << R"({picture="initial"})";
        QTest::newRow("account from empty object") << "HasAccount" << QByteArray("{}") << "{}";
        // Methods are plain strings with no check against a known set, so the part after
        // "passkey:" arrives untouched.
        QTest::newRow("account methods as sent")
            << "HasAccount" << QByteArray(R"({"methods":["password","google","apple","passkey:k1"]})")
            << R"({methods=["password","google","apple","passkey:k1"]})";
        QTest::newRow("account array") << "HasAccount" << QByteArray(R"([["password"]])") << R"({methods=["password"]})";
        // success is false and therefore not printed, which leaves the code alone. An answer that
        // reports failure is still a valid read and not an error.
        QTest::newRow("sign-up refused, account exists, no data")
            << "Envelope<HasAccount>" << QByteArray(R"({"success":false,"code":"has_account","data":null})")
            << R"({code="has_account"})";
        // Data is read even when success is false. A caller can thus learn from the refusal which
        // sign-in methods the existing account has.
        QTest::newRow("sign-up refused, account exists")
            << "Envelope<HasAccount>" << QByteArray(R"({"success":false,"code":"has_account","data":{"methods":["google"]}})")
            << R"({data={methods=["google"]} code="has_account"})";
    }
    void account_read() { check_reads(); }

    void account_refused_data() {
        columns();
        QTest::newRow("name twice, equal") << "PlayerName" << QByteArray(R"({"name":"a","name":"a"})") << "duplicate field `name`";
        // PlayerName has two positions, name and change_from, so the third element is refused.
        QTest::newRow("name array of three") << "PlayerName" << QByteArray(R"(["a",null,1])") << "trailing characters";
        QTest::newRow("change from empty") << "PlayerName" << QByteArray(R"({"change_from":""})") << "premature end of input";
        QTest::newRow("name a number") << "PlayerName" << QByteArray(R"({"name":5})") << "invalid type: integer `5`, expected a string";
        QTest::newRow("name null") << "PlayerName" << QByteArray(R"({"name":null})") << "invalid type: null, expected a string";
        QTest::newRow("name record a string") << "PlayerName" << QByteArray("\"Ann\"")
                                              << "invalid type: string \"Ann\", expected struct PlayerName";
        QTest::newRow("picture null") << "PlayerPicture" << QByteArray(R"({"picture":null})") << "invalid type: null, expected a string";
        // picture and path refuse null, while offered in the same record accepts it. The rule
        // belongs to the field and not to the record.
        QTest::newRow("path null") << "PlayerPicture" << QByteArray(R"({"path":null})") << "invalid type: null, expected a string";
        QTest::newRow("offered a number") << "PlayerPicture" << QByteArray(R"({"offered":[1]})") << "invalid type: integer `1`, expected a string";
        QTest::newRow("offered an object") << "PlayerPicture" << QByteArray(R"({"offered":{}})") << "invalid type: map, expected a sequence";
        QTest::newRow("picture array of four") << "PlayerPicture" << QByteArray(R"(["a",[],"",""])") << "trailing characters";
        QTest::newRow("picture null record") << "PlayerPicture" << QByteArray("null") << "invalid type: null, expected struct PlayerPicture";
        // Unlike offered in PlayerPicture, this list refuses null. Leaving the key out is the
        // accepted way to send no methods.
        QTest::newRow("methods null") << "HasAccount" << QByteArray(R"({"methods":null})") << "invalid type: null, expected a sequence";
        QTest::newRow("methods with null") << "HasAccount" << QByteArray(R"({"methods":[null]})") << "invalid type: null, expected a string";
        QTest::newRow("account array of two") << "HasAccount" << QByteArray("[[],1]") << "trailing characters";
        // A bare number is neither an object nor an array, so the message names the record that
        // was wanted and not one of its fields.
        QTest::newRow("account a number") << "HasAccount" << QByteArray("5") << "invalid type: integer `5`, expected struct HasAccount";
    }
    void account_refused() { check_refuses(); }

    void profile_read_data() {
        columns();
        QTest::newRow("only the name") << "Profile" << QByteArray(R"({"name":"Ann"})") << R"({name="Ann"})";
        QTest::newRow("array of one") << "Profile" << QByteArray(R"(["Ann"])") << R"({name="Ann"})";
        // The three lists of a profile take null as empty, and the text can't tell null, [] and a
        // missing key apart. Code that reads a Profile can't either, so don't hang a meaning on
        // the difference.
        QTest::newRow("null lists are empty")
            << "Profile" << QByteArray(R"({"name":"Ann","shared_games":null,"favorite_games":null,"stats":null})") << R"({name="Ann"})";
        // The first shared game is an object and the second an array, and both give the same
        // shape. The stats entry prints just what differs from its defaults, the game type and 3
        // played.
        QTest::newRow("every field, unknown keys skipped")
            << "Profile"
            << QByteArray(R"({"x":{"y":[null]},"stats":[{"game_type":"chess","played":3}],"favorite_games":["chess","go"],)"
                          R"("shows_favorite_games":true,"shared_games":[{"id":"g1","game_type":"chess"},["g2","go"]],)"
                          R"("friend":true,"own":true,"online":true,"picture_uploaded":true,"picture":"/p/a.png",)"
                          R"("player_code":"AB12","name":"Ann"})")
            << R"({name="Ann" player_code="AB12" picture="/p/a.png" picture_uploaded=true online=true own=true friend=true )"
               R"(shared_games=[{id="g1" game_type="chess"},{id="g2" game_type="go"}] shows_favorite_games=true )"
               R"(favorite_games=["chess","go"] stats=[{game_type="chess" played=3}]})";
        // The fifth place is online and the eighth is shared_games, given as null. The tenth is
        // favorite_games, while the empty stats list at the end leaves no trace in the text.
        QTest::newRow("all 11 as an array") << "Profile" << QByteArray(R"(["Ann","","",false,true,false,false,null,false,["go"],[]])")
                                            << R"({name="Ann" online=true favorite_games=["go"]})";
        QTest::newRow("profile answer null") << "Envelope<Profile>" << QByteArray(R"({"success":true,"data":null})") << "{success=true}";
        QTest::newRow("own stats empty object") << "OwnStats" << QByteArray("{}") << "{}";
        QTest::newRow("own stats null list") << "OwnStats" << QByteArray(R"({"stats":null})") << "{}";
        // The brackets here are the record in array form with its one field left off, not an empty
        // stats list.
        QTest::newRow("own stats empty array") << "OwnStats" << QByteArray("[]") << "{}";
        // The outer brackets are the record and the inner ones its list, so a list of stats sent
        // without the outer pair would not match this form.
        QTest::newRow("own stats array") << "OwnStats" << QByteArray(R"([[{"game_type":"go","won":1}]])")
                                         << R"({stats=[{game_type="go" won=1}]})";
    }
    void profile_read() { check_reads(); }

    void profile_refused_data() {
        columns();
        QTest::newRow("empty object") << "Profile" << QByteArray("{}") << "missing field `name`";
        // Every other field is present, which proves that the name is required and the missing one
        // is named correctly.
        QTest::newRow("everything but the name")
            << "Profile" << QByteArray(R"({"player_code":"","picture":"","picture_uploaded":false,"online":false,"own":false,)"
                                       R"("friend":false,"shared_games":[],"shows_favorite_games":false,"favorite_games":[],"stats":[]})")
            << "missing field `name`";
        QTest::newRow("name twice") << "Profile" << QByteArray(R"({"name":"a","name":"b"})") << "duplicate field `name`";
        QTest::newRow("empty array") << "Profile" << QByteArray("[]") << "invalid length 0, expected struct Profile with 11 elements";
        QTest::newRow("online null") << "Profile" << QByteArray(R"({"name":"a","online":null})") << "invalid type: null, expected a boolean";
        // A list that is null is accepted as empty, but a null inside the list is not: an element
        // must be a full SharedGame.
        QTest::newRow("null shared game") << "Profile" << QByteArray(R"({"name":"a","shared_games":[null]})")
                                          << "invalid type: null, expected struct SharedGame";
        QTest::newRow("bad stats") << "Profile" << QByteArray(R"({"name":"a","stats":[{}]})") << "missing field `game_type`";
        QTest::newRow("favourite a number") << "Profile" << QByteArray(R"({"name":"a","favorite_games":[1]})")
                                            << "invalid type: integer `1`, expected a string";
        QTest::newRow("array of 12") << "Profile" << QByteArray(R"(["a","","",false,false,false,false,[],false,[],[],0])")
                                     << "trailing characters";
        QTest::newRow("a string") << "Profile" << QByteArray("\"a\"") << "invalid type: string \"a\", expected struct Profile";
        QTest::newRow("own stats twice") << "OwnStats" << QByteArray(R"({"stats":[],"stats":[]})") << "duplicate field `stats`";
        QTest::newRow("own stats array of two") << "OwnStats" << QByteArray("[[],1]") << "trailing characters";
        // An empty object doesn't pass for an empty list, even though null does for this field.
        QTest::newRow("own stats an object list") << "OwnStats" << QByteArray(R"({"stats":{}})") << "invalid type: map, expected a sequence";
        QTest::newRow("own stats a number") << "OwnStats" << QByteArray("5") << "invalid type: integer `5`, expected struct OwnStats";
    }
    void profile_refused() { check_refuses(); }

    void board_read_data() {
        columns();
        // Totals are signed and may be negative, while games and rank are unsigned. The average is
        // read as sent and not worked out again: here -10 over 4 games comes with 2.5 and is
        // accepted.
        QTest::newRow("row in any order") << "BoardRow"
                                          << QByteArray(R"({"average":2.5,"games":4,"total":-10,"player":{"id":"p","name":"P"},"rank":1})")
                                          << R"({rank=1 player={id="p" name="P"} total=-10 games=4 average=2.5})";
        QTest::newRow("row as an array") << "BoardRow" << QByteArray(R"([1,{"id":"p","name":"P"},-10,4,2.5])")
                                         << R"({rank=1 player={id="p" name="P"} total=-10 games=4 average=2.5})";
        // A whole number is accepted for the average and prints as 3.0. The zero total and games
        // are left out of the text, although both must be present in the input.
        QTest::newRow("integer average") << "BoardRow" << QByteArray(R"([4294967295,["p","P"],0,0,3])")
                                         << R"({rank=4294967295 player={id="p" name="P"} average=3.0})";
        // Rank 2 comes before rank 1 and stays there. Reading does not sort, so code that wants
        // rank order has to rely on the sender or sort the rows.
        QTest::newRow("rows keep order") << "BoardRows" << QByteArray(R"([[2,["b","B"],1,1,1.0],[1,["a","A"],2,1,2.0]])")
                                         << R"([{rank=2 player={id="b" name="B"} total=1 games=1 average=1.0},)"
                                            R"({rank=1 player={id="a" name="A"} total=2 games=1 average=2.0}])";
        // The rank of a standing is optional, and the next row shows null meaning the same as a
        // missing key.
        QTest::newRow("standing without rank") << "BoardStanding" << QByteArray(R"({"total":120,"games":4,"average":30.0})")
                                               << "{total=120 games=4 average=30.0}";
        QTest::newRow("standing rank null") << "BoardStanding" << QByteArray(R"({"rank":null,"total":120,"games":4,"average":30})")
                                            << "{total=120 games=4 average=30.0}";
        // Rank 0 is printed because the optional holds a value, while the zero total, games and
        // average are left out. It must not be taken for having no place.
        QTest::newRow("standing rank zero") << "BoardStanding" << QByteArray(R"({"rank":0,"total":0,"games":0,"average":0})")
                                            << "{rank=0}";
        // In array form the null is needed to hold the first place, otherwise 120 would be read as
        // the rank.
        QTest::newRow("standing array, no place") << "BoardStanding" << QByteArray("[null,120,4,30.0]")
                                                  << "{total=120 games=4 average=30.0}";
        QTest::newRow("standing array with place") << "BoardStanding" << QByteArray("[7,-1,1,0.5]")
                                                   << "{rank=7 total=-1 games=1 average=0.5}";
    }
    void board_read() { check_reads(); }

    void board_refused_data() {
        columns();
        QTest::newRow("row without average") << "BoardRow" << QByteArray(R"({"rank":1,"player":["p","P"],"total":1,"games":1})")
                                             << "missing field `average`";
        // With two required fields missing, the first in field order is reported, whatever order
        // the sender used.
        QTest::newRow("row without rank and average") << "BoardRow" << QByteArray(R"({"player":["p","P"],"total":1,"games":1})")
                                                      << "missing field `rank`";
        QTest::newRow("rank negative") << "BoardRow" << QByteArray(R"([-1,["p","P"],0,0,0])") << "invalid value: integer `-1`, expected u32";
        QTest::newRow("rank over 32 bits") << "BoardRow" << QByteArray(R"([4294967296,["p","P"],0,0,0])")
                                           << "invalid value: integer `4294967296`, expected u32";
        // 2.0 is refused for a rank although it is a whole number, because the decimal point makes
        // it floating point. The reverse is allowed: an integer is fine for the average.
        QTest::newRow("rank with fraction") << "BoardRow" << QByteArray(R"([2.0,["p","P"],0,0,0])")
                                            << "invalid type: floating point `2.0`, expected u32";
        QTest::newRow("games negative") << "BoardRow" << QByteArray(R"([1,["p","P"],0,-1,0])") << "invalid value: integer `-1`, expected u32";
        QTest::newRow("player null") << "BoardRow" << QByteArray("[1,null,0,0,0]") << "invalid type: null, expected struct PlayerRef";
        QTest::newRow("average null") << "BoardRow" << QByteArray(R"([1,["p","P"],0,0,null])") << "invalid type: null, expected f64";
        QTest::newRow("row empty array") << "BoardRow" << QByteArray("[]") << "invalid length 0, expected struct BoardRow with 5 elements";
        // A BoardRow has no fields with defaults, so all five positions are needed. Four elements
        // fail where four would be plenty for a Player.
        QTest::newRow("row array of four") << "BoardRow" << QByteArray(R"([1,["p","P"],0,0])")
                                           << "invalid length 4, expected struct BoardRow with 5 elements";
        QTest::newRow("row array of six") << "BoardRow" << QByteArray(R"([1,["p","P"],0,0,0,0])") << "trailing characters";
        QTest::newRow("row a string") << "BoardRow" << QByteArray("\"x\"") << "invalid type: string \"x\", expected struct BoardRow";
        QTest::newRow("one bad row fails the rows") << "BoardRows" << QByteArray(R"([[1,["p","P"],0,0,0],[1]])")
                                                    << "invalid length 1, expected struct BoardRow with 5 elements";
        // An empty array is reported as length 1, not 0. The rank in first place may be absent, so
        // the first element really missed is the total, and by then one position has been counted.
        QTest::newRow("standing empty array") << "BoardStanding" << QByteArray("[]")
                                              << "invalid length 1, expected struct BoardStanding with 4 elements";
        QTest::newRow("standing array of two") << "BoardStanding" << QByteArray("[null,1]")
                                               << "invalid length 2, expected struct BoardStanding with 4 elements";
        QTest::newRow("standing without total, games, average") << "BoardStanding" << QByteArray(R"({"rank":1})") << "missing field `total`";
        QTest::newRow("standing empty object") << "BoardStanding" << QByteArray("{}") << "missing field `total`";
        // The null total is reported although games and average are missing too, since a bad value
        // stops the read before missing fields are looked for.
        QTest::newRow("standing total null") << "BoardStanding" << QByteArray(R"({"total":null})") << "invalid type: null, expected i64";
        QTest::newRow("standing array of five") << "BoardStanding" << QByteArray("[null,1,1,1,1]") << "trailing characters";
        QTest::newRow("standing a number") << "BoardStanding" << QByteArray("1") << "invalid type: integer `1`, expected struct BoardStanding";
    }
    void board_refused() { check_refuses(); }

    void sign_in_read_data() {
        columns();
        QTest::newRow("method with offset") << "SignInMethod" << QByteArray(R"({"added_at":"2026-01-01T12:00:00+02:00","method":"google"})")
                                            << R"({method="google" added_at=2026-01-01T10:00:00Z})";
        QTest::newRow("method array, space separator") << "SignInMethod" << QByteArray(R"(["apple","2026-01-01 10:00:00Z"])")
                                                       << R"({method="apple" added_at=2026-01-01T10:00:00Z})";
        // The name after the colon may hold spaces and stays part of the method text.
        // types::is_passkey is what tells such a method from the others.
        QTest::newRow("passkey with a name kept whole") << "SignInMethod" << QByteArray(R"(["passkey:Work laptop","2026-01-01T10:00:00Z"])")
                                                        << R"({method="passkey:Work laptop" added_at=2026-01-01T10:00:00Z})";
        QTest::newRow("methods answer null") << "Envelope<SignInMethods>" << QByteArray(R"({"success":true,"data":null})") << "{success=true}";
        QTest::newRow("methods answer empty") << "Envelope<SignInMethods>" << QByteArray(R"({"success":true,"data":[]})")
                                              << "{success=true data=[]}";
        // The options are carried as arbitrary JSON and not as a record: keys keep the order z, a,
        // m instead of being sorted, and 1.0 doesn't turn into 1.
        QTest::newRow("passkey options kept in order")
            << "PasskeyStart" << QByteArray(R"({"options":{"z":1,"a":[1.0,null],"m":{"y":2,"b":-3}},"ceremony":"c1"})")
            << R"({ceremony="c1" options={"z":1,"a":[1.0,null],"m":{"y":2,"b":-3}}})";
        // Null options print like absent ones, yet the key itself is required, as the refused
        // table shows.
        QTest::newRow("passkey options null") << "PasskeyStart" << QByteArray(R"({"ceremony":"c1","options":null})") << R"({ceremony="c1"})";
        QTest::newRow("passkey options text") << "PasskeyStart" << QByteArray(R"(["c1","opts"])") << R"({ceremony="c1" options="opts"})";
        QTest::newRow("passkey options a number") << "PasskeyStart" << QByteArray(R"(["c",5])") << R"({ceremony="c" options=5})";
    }
    void sign_in_read() { check_reads(); }

    void sign_in_refused_data() {
        columns();
        QTest::newRow("empty object") << "SignInMethod" << QByteArray("{}") << "missing field `method`";
        QTest::newRow("no time") << "SignInMethod" << QByteArray(R"({"method":"password"})") << "missing field `added_at`";
        QTest::newRow("time a number") << "SignInMethod" << QByteArray(R"({"method":"password","added_at":5})")
                                       << "invalid type: integer `5`, expected an RFC 3339 formatted date and time string";
        // A number fails on its type, while text that isn't a date gets as far as the timestamp
        // parser and fails with that parser's message.
        QTest::newRow("time not a date") << "SignInMethod" << QByteArray(R"({"method":"password","added_at":"yesterday"})")
                                         << "input contains invalid characters";
        QTest::newRow("method null") << "SignInMethod" << QByteArray(R"({"method":null})") << "invalid type: null, expected a string";
        QTest::newRow("method twice") << "SignInMethod" << QByteArray(R"({"method":"a","method":"a"})") << "duplicate field `method`";
        QTest::newRow("array of one") << "SignInMethod" << QByteArray(R"(["password"])")
                                      << "invalid length 1, expected struct SignInMethod with 2 elements";
        QTest::newRow("array of three") << "SignInMethod" << QByteArray(R"(["password","2026-01-01T10:00:00Z",1])") << "trailing characters";
        QTest::newRow("a string") << "SignInMethod" << QByteArray("\"password\"")
                                  << "invalid type: string \"password\", expected struct SignInMethod";
        // The first method is valid, but the second has no time, and that fails the answer as a
        // whole, envelope included.
        QTest::newRow("one bad method fails the answer")
            << "Envelope<SignInMethods>" << QByteArray(R"({"success":true,"data":[["a","2026-01-01T10:00:00Z"],["b"]]})")
            << "invalid length 1, expected struct SignInMethod with 2 elements";
        QTest::newRow("passkey without options") << "PasskeyStart" << QByteArray(R"({"ceremony":"c"})") << "missing field `options`";
        QTest::newRow("passkey without ceremony") << "PasskeyStart" << QByteArray(R"({"options":{}})") << "missing field `ceremony`";
        QTest::newRow("passkey array of one") << "PasskeyStart" << QByteArray(R"(["c"])")
                                              << "invalid length 1, expected struct PasskeyStart with 2 elements";
        QTest::newRow("passkey ceremony null") << "PasskeyStart" << QByteArray(R"({"ceremony":null})") << "invalid type: null, expected a string";
        // The options accept a JSON value of whatever kind, but the key may still appear just
        // once.
        QTest::newRow("passkey options twice") << "PasskeyStart" << QByteArray(R"({"options":1,"options":1})") << "duplicate field `options`";
        QTest::newRow("passkey a number") << "PasskeyStart" << QByteArray("1") << "invalid type: integer `1`, expected struct PasskeyStart";
    }
    void sign_in_refused() { check_refuses(); }

    // Passkey options come from the server and have to be passed on as they were received. The
    // test reads them, writes them back and compares the two texts byte for byte, so a change in
    // key order, nesting or number format would show.
    void passkey_options_written_back_unchanged() {
        // The literal is written without spaces because the comparison is on the exact text. The
        // value 60000.0 is there to catch a writer that shortens it to 60000, and -7 covers a
        // negative number inside a nested list.
        const std::string options = R"({"rp":{"name":"M","id":"m"},"challenge":"xyz","pubKeyCredParams":[{"alg":-7,"type":"public-key"}],"timeout":60000.0})";
        // The joined JSON is a temporary that is gone after this statement, while the options are
        // used below. What was read must therefore not point into its input.
        auto start = json::read<types::PasskeyStart>(R"({"ceremony":"c","options":)" + options + "}");
        QVERIFY(start);
        QCOMPARE(*json::to_json(start->options), options);
    }

    // A method is a passkey if it is the bare word or the word followed by a colon, with or
    // without a name after it. "passkeys" shows that testing for the prefix alone would be too
    // loose, and "Passkey" that case counts.
    void passkey_methods() {
        QVERIFY(types::is_passkey("passkey"));
        QVERIFY(types::is_passkey("passkey:"));
        QVERIFY(types::is_passkey("passkey:Work laptop"));
        QVERIFY(!types::is_passkey("passkeys"));
        QVERIFY(!types::is_passkey("Passkey"));
        QVERIFY(!types::is_passkey("google"));
    }

    void push_read_data() {
        columns();
        QTest::newRow("push key") << "PushKey" << QByteArray(R"({"key":"BNc1","x":[]})") << R"({key="BNc1"})";
        QTest::newRow("push key array") << "PushKey" << QByteArray(R"(["k"])") << R"({key="k"})";
        QTest::newRow("push key answer null") << "Envelope<PushKey>" << QByteArray(R"({"success":true,"data":null})") << "{success=true}";
        // {} is the text for a flag that is false. It does not mean the key was missing, which is
        // refused for this record. The key "on" is unknown and has no effect.
        QTest::newRow("game e-mails false among other keys")
            << "GameEmails" << QByteArray(R"({"on":true,"game_emails":false,"x":{}})") << "{}";
        QTest::newRow("game e-mails array") << "GameEmails" << QByteArray("[true]") << "{game_emails=true}";
    }
    void push_read() { check_reads(); }

    // PushKey and GameEmails have one required field each, so neither can be read from an empty
    // object or array.
    void push_refused_data() {
        columns();
        QTest::newRow("push key empty object") << "PushKey" << QByteArray("{}") << "missing field `key`";
        QTest::newRow("push key empty array") << "PushKey" << QByteArray("[]") << "invalid length 0, expected struct PushKey with 1 element";
        QTest::newRow("push key array of two") << "PushKey" << QByteArray(R"(["k","x"])") << "trailing characters";
        QTest::newRow("push key null") << "PushKey" << QByteArray(R"({"key":null})") << "invalid type: null, expected a string";
        QTest::newRow("push key twice") << "PushKey" << QByteArray(R"({"key":"a","key":"a"})") << "duplicate field `key`";
        QTest::newRow("push key a number") << "PushKey" << QByteArray("5") << "invalid type: integer `5`, expected struct PushKey";
        QTest::newRow("game e-mails empty object") << "GameEmails" << QByteArray("{}") << "missing field `game_emails`";
        QTest::newRow("game e-mails empty array") << "GameEmails" << QByteArray("[]")
                                                  << "invalid length 0, expected struct GameEmails with 1 element";
        // Flags are not converted: 0 does not stand for false, nor the string "true" for true.
        QTest::newRow("game e-mails zero") << "GameEmails" << QByteArray(R"({"game_emails":0})") << "invalid type: integer `0`, expected a boolean";
        QTest::newRow("game e-mails text") << "GameEmails" << QByteArray(R"({"game_emails":"true"})")
                                           << "invalid type: string \"true\", expected a boolean";
        QTest::newRow("game e-mails null") << "GameEmails" << QByteArray(R"({"game_emails":null})") << "invalid type: null, expected a boolean";
        QTest::newRow("game e-mails a boolean") << "GameEmails" << QByteArray("true") << "invalid type: boolean `true`, expected struct GameEmails";
    }
    void push_refused() { check_refuses(); }

    // Tests the writing direction, so the table has its own two columns instead of those from
    // columns(). body() is called while the table is built, and the slot below is left with
    // comparing two finished strings.
    void bodies_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name") << body(types::PlayerNameRequest{"Ann Lee"}) << R"({"name":"Ann Lee"})";
        QTest::newRow("name with a quote") << body(types::PlayerNameRequest{"A\"B"}) << "{\"name\":\"A\\\"B\"}";
        QTest::newRow("name with a line break") << body(types::PlayerNameRequest{"A\nB"}) << "{\"name\":\"A\\nB\"}";
        QTest::newRow("name with an accent, untouched") << body(types::PlayerNameRequest{"  Jos\xC3\xA9 "})
                                                        << QString::fromUtf8("{\"name\":\"  Jos\xC3\xA9 \"}");
        // The empty name is still written, whereas the next row shows an empty player_id being
        // left out. A request without player_id is how the own profile is asked for.
        QTest::newRow("empty name") << body(types::PlayerNameRequest{""}) << R"({"name":""})";
        QTest::newRow("own profile") << body(types::ProfileRequest{}) << "{}";
        QTest::newRow("someone's profile") << body(types::ProfileRequest{"p1"}) << R"({"player_id":"p1"})";
        // Midnight at +01:00 goes out as 23:00Z on the day before. A time on a whole second is
        // written without a fraction.
        QTest::newRow("gift to a whole second") << body(types::GiveGiftRequest{"AB12", at("2027-01-01T00:00:00+01:00")})
                                                << R"({"player_code":"AB12","until":"2026-12-31T23:00:00Z"})";
        // .25 is padded to three digits, while the next row needs six to hold a single
        // microsecond. The fraction is as long as the value needs, in steps of three, so no
        // precision is lost.
        QTest::newRow("gift with milliseconds") << body(types::GiveGiftRequest{"AB12", at("2027-01-01T00:00:00.25Z")})
                                                << R"({"player_code":"AB12","until":"2027-01-01T00:00:00.250Z"})";
        QTest::newRow("gift with microseconds") << body(types::GiveGiftRequest{"x", at("2027-01-01T00:00:00.000001Z")})
                                                << R"({"player_code":"x","until":"2027-01-01T00:00:00.000001Z"})";
        // The password is a, a quote, b, a backslash and c. Both special characters must be
        // escaped, or the body would be broken JSON or carry a different password.
        QTest::newRow("password escaped") << body(types::AddPasswordRequest{"a\"b\\c"}) << "{\"password\":\"a\\\"b\\\\c\"}";
    }
    void bodies() {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        QCOMPARE(written, expected);
    }
};

// This main creates no application object, which suits tests that just read and write text. A test
// that needs an event loop would need another of the QtTest main macros. The moc include after it
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(PlayerRecordsTest)
#include "tst_player_records.moc"
