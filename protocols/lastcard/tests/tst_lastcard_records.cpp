// Last Card records: views, last plays and cards read from the server's JSON in both
// forms, the reader's failure texts, moves read in either form and written back in
// their key order.

#include <QtTest>

#include "protocols/lastcard/src/lib/records.h"

using namespace lastcard;

// Holds the JSON reader and writer to exact results: which inputs read, the precise failure text
// of those that do not, and the text a move is written back as. Records come in two forms, a map
// keyed by member name or an array read by position, and the tables cover both. Tests of field
// values go through a parsed tree and decode_view, while the two large tables read from raw text
// with json::read, where repeated keys are still visible. Failure texts are compared word for
// word, so a changed wording in the reader has to be changed here too.
Q_DECLARE_METATYPE(std::string)

namespace {

Json j(const std::string& text) { return Json::parse(text); }

// The two members a view cannot be read without, as a fragment without braces so that view() can
// append more.
const std::string TOP = R"("top":{"id":1,"colour":"teal","kind":"number","number":4},"turn_seat":0)";

// Adds the comma only when there is something to follow it, so view("") is still valid JSON. A
// member already in TOP must not be given again, or it becomes a duplicate.
std::string view(const std::string& rest) { return "{" + TOP + (rest.empty() ? "" : "," + rest) + "}"; }

}  // namespace

class LastCardRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void the_smallest_view_takes_every_default() {
        auto v = decode_view(j(view("")));
        // The conditional keeps error() from being called on a result that holds a value.
        QVERIFY2(v, v ? "" : v.error().c_str());
        QVERIFY(!v->seat);
        QVERIFY(v->hand.empty());
        // A missing direction means 1, not the zero an integer would otherwise start from.
        QCOMPARE(v->direction, 1);
        // No colour is in play although the top card is teal: the answer comes from the view's own
        // colour member, not from the card.
        QVERIFY(!v->in_play());
        QCOMPARE(v->top.number, std::optional<std::uint8_t>(4));
        QCOMPARE(v->top.colour, std::optional(Colour::teal));
    }

    // The view is only the "state" part of the stored position. The values below belong to that
    // fixture file, so the two must change together.
    void a_full_view_reads_every_member() {
        QFile file(FIXTURES_DIR "/owed.json");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Json position = Json::parse(file.readAll().toStdString());
        auto v = decode_view(position["state"]);
        QVERIFY2(v, v ? "" : v.error().c_str());
        QCOMPARE(v->seat, std::optional<std::int64_t>(0));
        QCOMPARE(v->hand.size(), std::size_t(7));
        QCOMPARE(v->hand[4].kind, Kind::wild);
        QVERIFY(!v->hand[4].colour);
        QCOMPARE(v->direction, -1);
        QCOMPARE(v->in_play(), std::optional(Colour::orange));
        QVERIFY(v->last);
        QCOMPARE(v->last->kind, std::string("play"));
        QCOMPARE(v->last->target, std::optional<std::uint64_t>(0));
        QCOMPARE(v->last->owed, std::uint64_t(2));
        QCOMPARE(v->last->card->kind, Kind::draw_two);
        QCOMPARE(v->owed, std::uint64_t(2));
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(v->totals, (std::vector<std::uint64_t>{12, 30, 0}));
        QCOMPARE(v->out, (std::vector<std::uint8_t>{0, 0, 0}));
    }

    void views_read_data() {
        QTest::addColumn<std::string>("input");
        QTest::addColumn<QString>("expected");  // empty: reads
        QTest::newRow("seat null") << view(R"("seat":null)") << "";
        QTest::newRow("seat -1") << view(R"("seat":-1)") << "";
        QTest::newRow("direction -1") << view(R"("direction":-1)") << "";
        // An empty colour is a valid string and reads, whereas null is refused further down: this
        // member may be absent or empty but not null, unlike the seat.
        QTest::newRow("empty colour") << view(R"("colour":"")") << "";
        // Members the view does not know are skipped together with whatever is nested in them.
        QTest::newRow("an unnamed member") << view(R"("table":{"x":[1,2]})") << "";
        // A card needs only its id and kind; colour and number may be absent or null, as the rows
        // below show.
        QTest::newRow("wild without colour or number") << view(R"("hand":[{"id":7,"kind":"wild"}])") << "";
        QTest::newRow("wild with nulls") << view(R"("hand":[{"id":7,"colour":null,"kind":"wild","number":null}])")
                                         << "";
        // A named value may also be written as a map with that name as its single key and null as
        // its value.
        QTest::newRow("colour as a single-key map") << view(R"("hand":[{"id":7,"colour":{"lime":null},"kind":"skip"}])")
                                                    << "";
        // The number, last in the array form, may be left off, so three values are enough.
        QTest::newRow("card as an array") << view(R"("hand":[[3,null,"skip"]])") << "";
        // In array form the first nine values are required and the remaining ten of the 19 take
        // defaults. The row with eight values fails for that reason.
        QTest::newRow("nine values") << std::string(R"([null,[],[],[1,"teal","number",4],"",1,0,0,0])") << "";
        QTest::newRow("no top") << std::string(R"({"turn_seat":0})") << "missing field `top`";
        QTest::newRow("no turn seat") << std::string(R"({"top":[1,null,"wild"]})") << "missing field `turn_seat`";
        // The direction is a signed 8-bit integer, which ends at 127, so 200 is a range error and
        // not a type error.
        QTest::newRow("direction 200") << view(R"("direction":200)")
                                       << "invalid value: integer `200`, expected i8";
        QTest::newRow("colour null") << view(R"("colour":null)") << "invalid type: null, expected a string";
        QTest::newRow("last colour null") << view(R"("last":{"seat":0,"kind":"pass","colour":null})")
                                          << "invalid type: null, expected a string";
        QTest::newRow("capital colour") << view(R"("hand":[{"id":7,"colour":"Lime","kind":"skip"}])")
                                        << "unknown variant `Lime`, expected one of `orange`, `teal`, `plum`, `lime`";
        QTest::newRow("unknown kind") << view(R"("hand":[{"id":7,"kind":"joker"}])")
                                      << "unknown variant `joker`, expected one of `number`, `skip`, `reverse`, "
                                         "`draw_two`, `wild`, `wild_four`";
        QTest::newRow("card without id") << view(R"("hand":[{"kind":"wild"}])") << "missing field `id`";
        QTest::newRow("card without kind") << view(R"("hand":[{"id":2}])") << "missing field `kind`";
        // Only visible when reading the raw text, since a parsed tree keeps one value per key.
        QTest::newRow("duplicate field") << view(R"("owed":1,"owed":2)") << "duplicate field `owed`";
        // The written form decides: 3.0 is a whole number but is spelled as a floating point one,
        // and is refused.
        QTest::newRow("fraction") << view(R"("owed":3.0)") << "invalid type: floating point `3.0`, expected u64";
        QTest::newRow("digits as a string") << view(R"("owed":"3")")
                                            << "invalid type: string \"3\", expected u64";
        QTest::newRow("negative") << view(R"("owed":-3)") << "invalid value: integer `-3`, expected u64";
        // The text says 2 although the array holds one value: the colour at index 1 may be left
        // out, but the kind at index 2 may not, and that index is reported.
        QTest::newRow("short card array") << view(R"("hand":[[3]])")
                                          << "invalid length 2, expected struct Card with 4 elements";
        // A card takes at most four values, so the fifth is found where the closing bracket should
        // be.
        QTest::newRow("long card array") << view(R"("hand":[[3,null,"number",4,5]])")
                                         << "trailing characters";
        QTest::newRow("eight values") << std::string(R"([null,[],[],[1,"teal","number",4],"",1,0,0])")
                                      << "invalid length 8, expected struct View with 19 elements";
        QTest::newRow("a number") << std::string("5") << "invalid type: integer `5`, expected struct View";
    }
    void views_read() {
        QFETCH(std::string, input);
        QFETCH(QString, expected);
        // Read from the text itself: a parsed tree would already have dropped a repeated key.
        const auto read = json::read<View>(input);
        // Reduces the reader's error to its message, so both outcomes can be checked through one
        // expected value.
        const std::expected<View, Decoded> v =
            read ? std::expected<View, Decoded>(*read) : std::unexpected(read.error().message);
        if (expected.isEmpty()) QVERIFY2(v, v ? "" : v.error().c_str());
        else {
            QVERIFY(!v);
            QCOMPARE(QString::fromStdString(v.error()), expected);
        }
    }

    // A leading "!" cannot be confused with a written move, since those are JSON objects and start
    // with a brace.
    void moves_read_and_write_data() {
        QTest::addColumn<std::string>("input");
        QTest::addColumn<QString>("written");  // starts with "!": the failure text
        QTest::newRow("draw") << std::string(R"({"type":"draw"})") << R"({"type":"draw"})";
        // The map form ignores members a draw has no use for, while the array form further down
        // refuses extra values.
        QTest::newRow("draw ignores members") << std::string(R"({"type":"draw","card":5})") << R"({"type":"draw"})";
        QTest::newRow("draw array") << std::string(R"(["draw"])") << R"({"type":"draw"})";
        QTest::newRow("keep, pass, resign") << std::string(R"(["resign"])") << R"({"type":"resign"})";
        // The tag may come after the data, so the card has to be kept until the type is known.
        // Writing puts the type first again.
        QTest::newRow("tag after data") << std::string(R"({"card":5,"type":"play"})") << R"({"type":"play","card":5})";
        // Null and, in the next row, an empty map both count as no colour, and the key is then
        // left out of the written move.
        QTest::newRow("colour null") << std::string(R"({"type":"play","card":5,"colour":null})") << R"({"type":"play","card":5})";
        QTest::newRow("colour {}") << std::string(R"({"type":"play","card":5,"colour":{}})") << R"({"type":"play","card":5})";
        // An empty list of further cards is not written, so it comes out the same as a play
        // without one.
        QTest::newRow("empty then") << std::string(R"({"type":"play","card":5,"then":[]})") << R"({"type":"play","card":5})";
        QTest::newRow("several") << std::string(R"({"type":"play","then":[23,5],"card":17})")
                                 << R"({"type":"play","card":17,"then":[23,5]})";
        // Whatever order the input has, the output is type, card, then, colour, and a colour given
        // as a map is written as a plain name.
        QTest::newRow("wild named") << std::string(R"({"colour":{"lime":null},"type":"play","card":101})")
                                    << R"({"type":"play","card":101,"colour":"lime"})";
        QTest::newRow("play array") << std::string(R"(["play",17,[23,5]])") << R"({"type":"play","card":17,"then":[23,5]})";
        // Positions are fixed in the array form, so a single card with a colour needs the empty
        // list to hold the place of the further cards.
        QTest::newRow("play array with colour") << std::string(R"(["play",9,[],"teal"])")
                                                << R"({"type":"play","card":9,"colour":"teal"})";
        QTest::newRow("draw with data") << std::string(R"(["draw",5])") << "!trailing characters";
        QTest::newRow("play without card") << std::string(R"({"type":"play"})") << "!missing field `card`";
        // The length counts the values after the tag, which is 0 here; in the next row the four
        // values after "play" give 4.
        QTest::newRow("play array without card") << std::string(R"(["play"])")
                                                 << "!invalid length 0, expected struct variant Move::Play with 3 elements";
        QTest::newRow("play array too long") << std::string(R"(["play",1,[],"teal",2])")
                                             << "!invalid length 4, expected fewer elements in array";
        QTest::newRow("capital tag") << std::string(R"({"type":"Play","card":5})")
                                     << "!unknown variant `Play`, expected one of `play`, `draw`, `keep`, `pass`, `resign`";
        QTest::newRow("no tag") << std::string(R"({"card":5})") << "!missing field `type`";
        QTest::newRow("two tags") << std::string(R"({"type":"draw","type":"pass"})") << "!duplicate field `type`";
        QTest::newRow("a string") << std::string(R"("draw")") << "!invalid type: string \"draw\", expected internally tagged enum Move";
        // 4294967296 is one more than the largest unsigned 32-bit value, so the card is refused
        // and not wrapped to 0.
        QTest::newRow("card too large") << std::string(R"({"type":"play","card":4294967296})")
                                        << "!invalid value: integer `4294967296`, expected u32";
    }
    void moves_read_and_write() {
        QFETCH(std::string, input);
        QFETCH(QString, written);
        const auto read = json::read<Move>(input);
        const std::expected<Move, Decoded> m =
            read ? std::expected<Move, Decoded>(*read) : std::unexpected(read.error().message);
        if (written.startsWith('!')) {
            QVERIFY(!m);
            QCOMPARE(QString::fromStdString(m.error()), written.mid(1));
        } else {
            QVERIFY2(m, m ? "" : m.error().c_str());
            // Comparing the dumped text, not the parsed value, is what makes the key order part of
            // the check.
            QCOMPARE(QString::fromStdString(encode(*m).dump()), written);
        }
    }

    // An absent list and an empty one give equal moves, but the order of the further cards and the
    // colour both count. The rules tests rely on this equality to compare whole lists of moves.
    void plays_compare_by_cards_order_and_colour() {
        QCOMPARE(*decode_move(j(R"({"type":"play","card":5,"then":[]})")), Move::play(5));
        QVERIFY(Move::play(5, {6, 7}) != Move::play(5, {7, 6}));
        QVERIFY(Move::play(5, {}, Colour::lime) != Move::play(5));
        QVERIFY(Move::keep() != Move::pass());
        QCOMPARE(encode(Colour::plum).dump(), std::string("\"plum\""));
    }

    void faces_data() {
        QTest::addColumn<std::string>("card");
        QTest::addColumn<QString>("face");
        QTest::newRow("0") << std::string(R"({"id":1,"colour":"teal","kind":"number","number":0})") << "0";
        // 255 is the largest number the 8-bit field can hold, and it is shown in full.
        QTest::newRow("255") << std::string(R"({"id":1,"colour":"teal","kind":"number","number":255})") << "255";
        // A number card whose number is absent still reads; its face is empty text.
        QTest::newRow("no number") << std::string(R"({"id":1,"colour":"teal","kind":"number"})") << "";
        QTest::newRow("skip") << std::string(R"({"id":1,"colour":"teal","kind":"skip"})") << "»";
        QTest::newRow("reverse") << std::string(R"({"id":1,"colour":"teal","kind":"reverse"})") << "⇄";
        QTest::newRow("draw two") << std::string(R"({"id":1,"colour":"teal","kind":"draw_two"})") << "+2";
        QTest::newRow("wild") << std::string(R"({"id":1,"kind":"wild"})") << "✦";
        QTest::newRow("wild four") << std::string(R"({"id":1,"kind":"wild_four"})") << "+4";
    }
    void faces() {
        QFETCH(std::string, card);
        QFETCH(QString, face);
        // The card is read as the top of a minimal view, so the face is taken from a decoded card
        // and not from one built by hand.
        const auto v = decode_view(j(R"({"turn_seat":0,"top":)" + card + "}"));
        QVERIFY2(v, v ? "" : v.error().c_str());
        QCOMPARE(QString::fromStdString(v->top.face()), face);
    }

    // The lookup neither folds case nor trims, so "Lime" and "lime " name nothing, and neither
    // does the empty string.
    void colour_in_play_is_the_exact_name() {
        QCOMPARE(colour_named("lime"), std::optional(Colour::lime));
        QVERIFY(!colour_named("Lime"));
        QVERIFY(!colour_named(""));
        QVERIFY(!colour_named("lime "));
    }
};

// Only values and one fixture file are needed, so no application object is created.
QTEST_APPLESS_MAIN(LastCardRecordsTest)
#include "tst_lastcard_records.moc"
