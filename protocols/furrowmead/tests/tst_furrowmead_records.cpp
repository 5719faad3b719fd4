// Furrowmead's records as the server sends them: the state in object and array form,
// what may be left out, every way it fails to read and the texts it fails with; the
// moves both ways; crops and seasons; and the shape geometry the server's legal
// drawings are listed in.

#include <QtTest>

#include "protocols/furrowmead/src/lib/records.h"

using namespace furrowmead;

namespace {

// The smallest state that reads: the seven required keys and no others. It has no nested objects,
// so its text holds a single closing brace, and the row with two nulls counts on that when it
// splices a member in before it. Whatever is added here also changes what the rows built by with()
// and without() prove.
Json minimal() {
    return Json::parse(R"({"seat":0,"season":0,"seasons":[],"wishes":[],"time":0,"drawn":[],"done":[]})");
}

// Turns a value into bytes so that a row can store it and the test body can parse it again. The
// reader is therefore given what a parser makes of the characters, not values built in C++.
QByteArray text(const Json& value) { return QByteArray::fromStdString(value.dump()); }

// Sets one top-level key of the minimal state, replacing it if it is there, as with seat, or
// adding it if it is not, as with crofts. The value is JSON source, so a string has to bring its
// own quotes and null gives a JSON null.
QByteArray with(const char* key, const char* value) {
    Json state = minimal();
    state[key] = Json::parse(value);
    return text(state);
}

// Takes keys out of the minimal state. The rows below remove one key each, so the field named in
// the error can only be the one taken out.
QByteArray without(std::initializer_list<const char*> keys) {
    Json state = minimal();
    for (const auto* key : keys) state.erase(key);
    return text(state);
}

// The positional form, each field's value in order.
constexpr const char* ARRAY_FIELDS[] = {"0",  "0",  "[]", "[]", "0",  "[]", "[]", "null", "[]", "[]",
                                        "[]", "0",  "[]", "[]", "[]", "false", "[]", "[]", "null", "null"};

// Builds the array form of a state with count elements, putting value in place of the element at
// index at. With the default of -1 no index matches and value is not touched, so the null default
// is harmless; a call that gives an index has to give a value too.
QByteArray positional(std::size_t count, int at = -1, const char* value = nullptr) {
    QByteArray out = "[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) out += ",";
        // The modulo lets count pass 20: element 20 repeats field 0, so an array of 21 is well
        // formed in each element and wrong only in its length.
        out += (int(i) == at ? value : ARRAY_FIELDS[i % 20]);
    }
    return out + "]";
}

// Builds a state whose crofts list holds one grid of the given size, zeros except for the code in
// its last row and last column. The size and that one code can then be wrong independently: 10 by
// 11 is short of a row, 11 by 10 is short of a code in its rows.
QByteArray croft(int rows, int columns, const char* last = "0") {
    QByteArray out = "[";
    for (int r = 0; r < rows; ++r) {
        out += r ? ",[" : "[";
        for (int c = 0; c < columns; ++c) out += (c ? "," : "") + QByteArray(r == rows - 1 && c == columns - 1 ? last : "0");
        out += "]";
    }
    out += "]";
    // The extra pair of brackets makes the grid the one entry of the crofts list. The joined text
    // is a temporary that lives until the end of this statement, and with() has parsed it by then,
    // so passing its pointer is fine.
    return with("crofts", ("[" + out + "]").constData());
}

// Writes cells as "row,column" pairs in the order given, without sorting or dropping repeats, so a
// comparison of two texts checks order and duplicates as well. No cells give an empty string.
QString cells_text(const Cells& cells) {
    QStringList out;
    for (const auto& cell : cells) out << QString("%1,%2").arg(cell.row).arg(cell.column);
    return out.join(' ');
}

// The reverse of cells_text. Empty text gives no cells because empty parts are skipped, and each
// pair must contain a comma. The numbers are read as 64 bits wide, which the row with the
// coordinate 4294967297 needs.
Cells cells_of(const QString& text) {
    Cells out;
    for (const auto& pair : text.split(' ', Qt::SkipEmptyParts)) {
        const auto parts = pair.split(',');
        out.push_back({parts[0].toULongLong(), parts[1].toULongLong()});
    }
    return out;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name without that ending, which then runs once per row. Renaming one of a pair
// without the other cuts the test off from its rows.
class TestRecords : public QObject {
    Q_OBJECT
private slots:
    // An empty error: the state reads.
    void reading_a_state_data() {
        // The error column has three forms: empty when the state must read, plain text when the
        // whole message must match, and a leading exclamation mark when only the start of the
        // message is fixed.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        QTest::newRow("the seven required fields") << text(minimal()) << "";
        QTest::newRow("an extra member") << with("weather", R"({"rain":[1,2]})") << "";
        QTest::newRow("no seat") << without({"seat"}) << "missing field `seat`";
        // Only the key's first letter changes, so the error shows that keys are matched by case
        // and that the unknown Seat is passed over rather than reported.
        QTest::newRow("Seat is another key") << QByteArray(text(minimal()).replace("\"seat\"", "\"Seat\"")) << "missing field `seat`";
        QTest::newRow("no drawn") << without({"drawn"}) << "missing field `drawn`";
        QTest::newRow("neither season nor over") << without({"season"}) << "missing field `season`";
        QTest::newRow("done null") << with("done", "null") << "invalid type: null, expected a sequence";
        // Leaving crofts out is fine, as the minimal state shows, but a null in its place is not.
        // The card in the next row differs: there null reads the same as no card.
        QTest::newRow("crofts null") << with("crofts", "null") << "invalid type: null, expected a sequence";
        QTest::newRow("card null") << with("card", "null") << "";
        // Replacing the closing brace adds a second member to the finished text. It works because
        // null brings no brace of its own; a value with an object in it would be spliced in two
        // places.
        QTest::newRow("last and resigned seat null") << QByteArray(with("last", "null").replace("}", R"(,"resigned_seat":null})")) << "";
        QTest::newRow("a watcher") << with("seat", "-1") << "";
        QTest::newRow("coins below zero") << with("coins", "-3") << "";
        // A number written with a fraction is refused even where its value is whole, so 2.0 does
        // not pass for 2.
        QTest::newRow("time with a fraction") << with("time", "2.0") << "!invalid type";
        QTest::newRow("season below zero") << with("season", "-1") << "!invalid";
        QTest::newRow("a string") << QByteArray(R"("view")") << R"(invalid type: string "view", expected struct View)";
        QTest::newRow("array of 20, nulls at 7, 18, 19") << positional(20) << "";
        // Too short and too long fail with different texts: the short array names the struct and
        // the 20 elements it needs, the long one only asks for fewer elements. The nested lists
        // below follow the same split.
        QTest::newRow("array of 19") << positional(19) << "invalid length 19, expected struct View with 20 elements";
        QTest::newRow("array of 15") << positional(15) << "invalid length 15, expected struct View with 20 elements";
        QTest::newRow("array of 21") << positional(21) << "invalid length 21, expected fewer elements in array";
        // This array has two errors, a string at index 4 and one element too many. The type error
        // wins, so elements are read in order before the surplus at the end is noticed.
        QTest::newRow("array failing before its end") << positional(21, 4, "\"x\"") << "!invalid type";
        QTest::newRow("a croft of 10 rows") << croft(10, 11) << "invalid length 10, expected an array of length 11";
        QTest::newRow("a row of 10 codes") << croft(11, 10) << "invalid length 10, expected an array of length 11";
        QTest::newRow("a row of 12 codes") << croft(11, 12) << "invalid length 12, expected fewer elements in array";
        // A code must fit the range of a byte, so 256 and -1 fail. Within that range it is not
        // checked against the crops: 9 reads, though crop_value gives nothing above 6.
        QTest::newRow("a code of 256") << croft(11, 11, "256") << "!invalid";
        QTest::newRow("a code of -1") << croft(11, 11, "-1") << "!invalid";
        QTest::newRow("a code of 9") << croft(11, 11, "9") << "";
        QTest::newRow("a croft that is no array") << with("crofts", "[{}]") << "invalid type: map, expected an array of length 11";
        QTest::newRow("a square of one number") << with("bracken", "[[4]]") << "invalid length 1, expected an array of length 2";
        QTest::newRow("a square of three") << with("steadings", "[[4,5,6]]") << "invalid length 3, expected fewer elements in array";
        QTest::newRow("a square holding -1") << with("bracken", "[[-1,0]]") << "!invalid";
        QTest::newRow("a square that is a number") << with("bracken", "[4]") << "invalid type: integer `4`, expected an array of length 2";
        QTest::newRow("a season as an array") << with("seasons", "[[8,[0,1]]]") << "";
        QTest::newRow("a season of one element") << with("seasons", "[[8]]") << "invalid length 1, expected struct Season with 2 elements";
        QTest::newRow("a season of three") << with("seasons", "[[8,[0],1]]") << "invalid length 3, expected fewer elements in array";
        QTest::newRow("a season without wishes") << with("seasons", R"([{"threshold":8}])") << "missing field `wishes`";
        QTest::newRow("a score that is a string") << with("scored", R"([["x"]])") << R"(invalid type: string "x", expected struct Scored)";
        // The nesting is list of crofts, then list of seasons, then one score. The innermost array
        // here is [[1],2], wishes and coins without bracken, hence a length of 2 where 3 are
        // needed.
        QTest::newRow("a score of two") << with("scored", "[[[[1],2]]]") << "invalid length 2, expected struct Scored with 3 elements";
        QTest::newRow("an event of three") << with("happened", R"([["bracken-crook",[],1]])") << "invalid length 3, expected fewer elements in array";
        // Both fields are absent and only the first one is named, so reading stops at the first
        // missing field.
        QTest::newRow("an event missing both") << with("happened", "[{}]") << "missing field `card`";
        QTest::newRow("a card of seven") << with("card", R"([1,"rig",2,[],[],false,0])") << "invalid length 7, expected fewer elements in array";
        QTest::newRow("a card with no crops or options") << with("card", R"({"index":1,"key":"rig","time":2,"crops":[],"options":[],"steading":false})") << "";
        QTest::newRow("shapes in both forms") << with("card", R"({"index":1,"key":"rig","time":2,"crops":["kale"],
            "options":[{"shape":"dot","cells":[[0,0]],"coin":true},["bar",[[0,0],[0,1]],false]],"steading":false})") << "";
        QTest::newRow("a shape of two") << with("card", R"([1,"rig",2,[],[["dot",[]]],false])") << "invalid length 2, expected struct Shape with 3 elements";
        QTest::newRow("a wish without cells") << with("wishes", R"([{"key":"copses","kind":0,"crops":[],"points":1}])") << "missing field `cells`";
        QTest::newRow("a drawing of five") << with("last", R"([1,null,[],"kale",0])") << "invalid length 5, expected fewer elements in array";
        QTest::newRow("a drawing that is a string") << with("last", R"("kale")") << R"(invalid type: string "kale", expected struct Drawing)";
    }
    // Checks one row of the table above. The error text is only asked for when reading failed,
    // since a result that holds a state has no error to give.
    void reading_a_state() {
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        const auto read = read_view(Json::parse(value.toStdString()));
        if (error.isEmpty()) {
            QVERIFY2(read, read ? "" : read.error().c_str());
        } else if (error.startsWith('!')) {
            QVERIFY(!read);
            // Drops the exclamation mark before comparing, and compares the start only, so the
            // rest of the message may change without breaking the row.
            QVERIFY2(QString::fromStdString(read.error()).startsWith(error.mid(1)), read.error().c_str());
        } else {
            QVERIFY(!read);
            QCOMPARE(QString::fromStdString(read.error()), error);
        }
    }

    // Pins the value each optional field takes when its key is absent: empty lists, zero coins,
    // not over, and no card, last drawing or resigned seat. Code that reads a state relies on
    // these without asking whether the key was sent.
    void what_may_be_left_out() {
        const auto read = read_view(minimal());
        QVERIFY(read);
        QVERIFY(!read->card);
        QVERIFY(read->crofts.empty() && read->happened.empty() && read->scored.empty() && read->out.empty());
        QCOMPARE(read->coins, 0);
        QVERIFY(!read->over);
        QVERIFY(!read->last && !read->resigned_seat);
        QVERIFY(!read->own());  // no crofts: the viewer watches
    }

    // Fills the state with values that differ from the defaults and mixes array and object forms,
    // even within one list: the first season is an array and the second an object. A field read
    // into the wrong place shows up as a wrong value here.
    void a_full_state_reads_field_by_field() {
        const auto read = read_view(Json::parse(R"({"seat":1,"season":2,"seasons":[[6,[0,1]],{"threshold":9,"wishes":[1]}],
            "wishes":[["copses",3,["woodlot"],4,[[1,2]]]],"time":5,"drawn":[7],"done":[true,false],
            "card":{"index":4,"key":"yard","time":2,"crops":["kale"],"options":[["bar",[[0,0],[0,1]],true]],"steading":true},
            "happened":[["bracken-crook",[[0,10]]]],"crofts":[],"steadings":[[6,6]],"coins":2,"bracken":[[9,10]],
            "scored":[[[[3,0,5],2,1]]],"scores":[9],"over":true,"winner_seats":[0],"out":[false],"resigned_seat":1,
            "last":{"card":4,"cells":[[2,2]],"crop":"kale"}})"));
        QVERIFY2(read, read ? "" : read.error().c_str());
        QCOMPARE(read->seat, 1);
        QCOMPARE(read->seasons.at(0), (Season{6, {0, 1}}));
        QCOMPARE(read->wishes.at(0), (Wish{"copses", 3, {"woodlot"}, 4, {{1, 2}}}));
        QCOMPARE(read->card->options.at(0), (Shape{"bar", {{0, 0}, {0, 1}}, true}));
        QVERIFY(read->card->steading);
        QCOMPARE(read->happened.at(0), (Event{"bracken-crook", {{0, 10}}}));
        QCOMPARE(read->scored.at(0).at(0), (Scored{{3, 0, 5}, 2, 1}));
        // Wishes 3, 0 and 5 make 8, two coins add 2 and one bracken takes 1 away, which leaves 9.
        QCOMPARE(read->scored.at(0).at(0).total(), 9);
        QCOMPARE(read->last, (std::optional<Drawing>(Drawing{4, std::nullopt, {{2, 2}}, "kale"})));
        QCOMPARE(read->resigned_seat, std::optional<std::uint64_t>(1));
    }

    // One square off the diagonal is set, row 3 and column 7. Checking that 7,3 is still empty as
    // well catches a reader that swaps the two indexes.
    void a_croft_reads_by_row_then_column() {
        Json state = minimal();
        Json grid = Json::array();
        for (int r = 0; r < 11; ++r) {
            Json row = Json::array();
            for (int c = 0; c < 11; ++c) row.push_back(r == 3 && c == 7 ? 7 : 0);
            grid.push_back(row);
        }
        state["crofts"] = Json::array({grid});
        const auto read = read_view(state);
        QVERIFY(read);
        QCOMPARE(int(read->crofts.at(0)[3][7]), 7);
        QCOMPARE(int(read->crofts.at(0)[7][3]), 0);
        // Seat 0 lies within the one croft sent, so the viewer has a croft of their own; with the
        // same seat and no crofts, own() gave nothing.
        QCOMPARE(read->own(), std::optional<std::size_t>(0));
    }

    // A total is the sum of the wishes plus coins minus bracken, in 32 bits. It may be negative,
    // as 0 + 0 - 5 is, and it wraps round at the top: 2147483647 + 1 becomes -2147483648. That
    // number is spelled -2147483647 - 1 because 2147483648 on its own does not fit an int.
    void totals_wrap_and_go_below_zero_data() {
        QTest::addColumn<QByteArray>("scored");
        QTest::addColumn<int>("total");
        QTest::newRow("wishes, coins, bracken") << QByteArray(R"({"wishes":[3,0,5],"coins":2,"bracken":1})") << 9;
        QTest::newRow("no wishes") << QByteArray(R"({"wishes":[],"coins":2,"bracken":0})") << 2;
        QTest::newRow("only bracken") << QByteArray(R"({"wishes":[],"coins":0,"bracken":5})") << -5;
        QTest::newRow("past the top") << QByteArray(R"({"wishes":[2147483647],"coins":1,"bracken":0})") << int(-2147483647 - 1);
    }
    void totals_wrap_and_go_below_zero() {
        QFETCH(QByteArray, scored);
        QFETCH(int, total);
        Json state = minimal();
        // Two arrays are wrapped round the score because scored is listed by croft and then by
        // season; the result is read back at [0][0].
        state["scored"] = Json::array({Json::array({Json::parse(scored.toStdString())})});
        const auto read = read_view(state);
        QVERIFY(read);
        QCOMPARE(read->scored[0][0].total(), total);
    }

    // Names map to the codes 1 to 6 by exact spelling, and whatever else is given yields 0, so
    // callers can take 0 as no crop. Kale with a capital and the empty string both land there.
    void crops_are_named_exactly_data() {
        QTest::addColumn<QString>("crop");
        QTest::addColumn<int>("code");
        QTest::newRow("pasture") << "pasture" << 1;
        QTest::newRow("barley") << "barley" << 2;
        QTest::newRow("kale") << "kale" << 3;
        QTest::newRow("woodlot") << "woodlot" << 4;
        QTest::newRow("water") << "water" << 5;
        QTest::newRow("bracken") << "bracken" << 6;
        QTest::newRow("capitalised") << "Kale" << 0;
        QTest::newRow("cairn has no crop") << "cairn" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void crops_are_named_exactly() {
        QFETCH(QString, crop);
        QFETCH(int, code);
        QCOMPARE(int(crop_value(crop.toStdString())), code);
    }

    // Gives the positions of the seasons that list a wish, in the order of the seasons. Wish 0 is
    // in the first and third lists, so the result is 0 and 2, wherever it stands within each list.
    // A wish in no list gives an empty result, not an error.
    void seasons_of_a_wish() {
        Json state = minimal();
        state["seasons"] = Json::parse(R"([[6,[0,1]],[7,[2]],[8,[1,0]],[9,[3]]])");
        const auto read = read_view(state);
        QVERIFY(read);
        QCOMPARE(read->seasons_of(0), (std::vector<std::uint64_t>{0, 2}));
        QCOMPARE(read->seasons_of(3), (std::vector<std::uint64_t>{3}));
        QVERIFY(read->seasons_of(5).empty());
    }

    // Read, then written back: "!" and the start of the error for one that does not read.
    void moves_both_ways_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("draw") << QByteArray(R"({"type":"draw","card":7,"option":1,"cells":[[2,3],[2,4],[3,4]],"crop":"barley"})")
                              << R"({"type":"draw","card":7,"option":1,"cells":[[2,3],[2,4],[3,4]],"crop":"barley"})";
        QTest::newRow("keys in another order") << QByteArray(R"({"crop":"barley","cells":[[5,5]],"option":0,"card":7,"type":"draw"})")
                                               << R"({"type":"draw","card":7,"option":0,"cells":[[5,5]],"crop":"barley"})";
        // A move without an option is written back without the key; the row below shows that an
        // option of null is written the same way.
        QTest::newRow("single square") << QByteArray(R"({"type":"draw","card":7,"cells":[[5,5]],"crop":"water"})")
                                       << R"({"type":"draw","card":7,"cells":[[5,5]],"crop":"water"})";
        QTest::newRow("option null") << QByteArray(R"({"type":"draw","card":3,"option":null,"cells":[[0,0]],"crop":"kale"})")
                                     << R"({"type":"draw","card":3,"cells":[[0,0]],"crop":"kale"})";
        QTest::newRow("draw as an array") << QByteArray(R"(["draw",7,null,[[1,1]],"kale"])")
                                          << R"({"type":"draw","card":7,"cells":[[1,1]],"crop":"kale"})";
        // After the tag, a draw array needs exactly four values: card, option, cells and crop.
        // Three or five fail, and a missing option has to be written as null to keep the places of
        // the others.
        QTest::newRow("draw array of three") << QByteArray(R"(["draw",7,null,[[1,1]]])") << "!";
        QTest::newRow("draw array of five") << QByteArray(R"(["draw",7,null,[[1,1]],"kale",1])") << "!";
        QTest::newRow("pass, tag last") << QByteArray(R"({"card":3,"type":"pass"})") << R"({"type":"pass","card":3})";
        QTest::newRow("pass as an array") << QByteArray(R"(["pass",3])") << R"({"type":"pass","card":3})";
        QTest::newRow("pass array of two") << QByteArray(R"(["pass",3,4])") << "!";
        QTest::newRow("resign with extra") << QByteArray(R"({"type":"resign","card":3})") << R"({"type":"resign"})";
        // Resign has no fields, so its array may carry extra values and they are ignored, while a
        // pass with one value too many is refused.
        QTest::newRow("resign array with extra") << QByteArray(R"(["resign",1,2])") << R"({"type":"resign"})";
        QTest::newRow("tags are lower case") << QByteArray(R"({"type":"Draw","card":3,"cells":[],"crop":"kale"})")
                                             << "!unknown variant `Draw`, expected one of `draw`, `pass`, `resign`";
        QTest::newRow("no type") << QByteArray(R"({"card":3})") << "!missing field `type`";
        QTest::newRow("empty array") << QByteArray("[]") << "!missing field `type`";
        QTest::newRow("card below zero") << QByteArray(R"({"type":"draw","card":-1,"cells":[],"crop":"kale"})") << "!";
        QTest::newRow("draw without card") << QByteArray(R"({"type":"draw","cells":[],"crop":"kale"})") << "!missing field `card`";
        QTest::newRow("square of one") << QByteArray(R"({"type":"draw","card":1,"cells":[[4]],"crop":"kale"})") << "!";
        QTest::newRow("square of three") << QByteArray(R"({"type":"draw","card":1,"cells":[[4,5,6]],"crop":"kale"})") << "!";
        QTest::newRow("a number") << QByteArray("7") << "!invalid type";
    }
    // Reads a move and writes it back. Comparing the written text, rather than the move, also
    // fixes the order of the keys and which of them are left out.
    void moves_both_ways() {
        QFETCH(QByteArray, value);
        QFETCH(QString, written);
        const auto read = read_move(Json::parse(value.toStdString()));
        if (written.startsWith('!')) {
            QVERIFY(!read);
            QVERIFY2(QString::fromStdString(read.error()).startsWith(written.mid(1)), read.error().c_str());
            return;
        }
        QVERIFY2(read, read ? "" : read.error().c_str());
        QCOMPARE(QString::fromStdString(write_move(*read).dump()), written);
    }

    // Equality takes in each field and the kind of move. Option 0 is not the same as no option,
    // the same cells in another order make a different move, and a pass and a draw for card 0
    // differ by kind alone. Looking up a drawing among the legal ones needs the cells in the
    // server's order for this reason.
    void moves_are_equal_field_by_field() {
        const Draw with_option{7, 0, {{1, 1}}, "kale"};
        QVERIFY(Move(with_option) != Move(Draw{7, std::nullopt, {{1, 1}}, "kale"}));
        QVERIFY(Move(Draw{7, 1, {{1, 1}, {1, 2}}, "kale"}) != Move(Draw{7, 1, {{1, 2}, {1, 1}}, "kale"}));
        QVERIFY(Move(Pass{3}) != Move(Pass{4}));
        QVERIFY(Move(Resign{}) == Move(Resign{}));
        QVERIFY(Move(Pass{0}) != Move(Draw{0, std::nullopt, {}, ""}));
    }

    // Five entries go in and two come out, in their order: the draw lacks its card, plough is no
    // known type and 7 is no object. One unreadable entry does not cost the player the rest.
    void unreadable_legal_moves_are_left_out() {
        const auto list = Json::parse(R"([{"type":"draw","cells":[[0,0]],"crop":"kale"},{"type":"plough","card":1},
            {"type":"pass","card":3},7,{"type":"resign"}])");
        const auto moves = legal_moves({list.begin(), list.end()});
        QCOMPARE(moves, (std::vector<Move>{Pass{3}, Resign{}}));
        QVERIFY(legal_moves({}).empty());
    }

    // Cells as "row,column" pairs; the results in the order the server lists drawings.
    void orientations_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<int>("turns");
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<QString>("expected");
        const QString ell = "0,0 1,0 1,1";
        // A turn is a quarter clockwise: row r, column c goes to row c, column -r, and the result
        // is shifted back to the origin and sorted. The L's 0,0 1,0 1,1 becomes 0,0 0,-1 1,-1,
        // which shifts to 0,1 0,0 1,0 and sorts to 0,0 0,1 1,0.
        QTest::newRow("L as given") << ell << 0 << false << "0,0 1,0 1,1";
        QTest::newRow("L one turn") << ell << 1 << false << "0,0 0,1 1,0";
        QTest::newRow("L two turns") << ell << 2 << false << "0,0 0,1 1,1";
        QTest::newRow("L three turns") << ell << 3 << false << "0,1 1,0 1,1";
        // Turns count modulo four, so four give the shape as it was and five equal one.
        QTest::newRow("L four turns") << ell << 4 << false << "0,0 1,0 1,1";
        QTest::newRow("L five turns") << ell << 5 << false << "0,0 0,1 1,0";
        QTest::newRow("L mirrored") << ell << 0 << true << "0,1 1,0 1,1";
        // The mirror comes before the turn. Mirrored, the L is 0,1 1,0 1,1, and a clockwise turn
        // of that gives 0,0 1,0 1,1. Turning first would give 0,0 0,1 1,1 instead, which is not
        // what is expected here.
        QTest::newRow("L mirrored, one turn") << ell << 1 << true << "0,0 1,0 1,1";
        QTest::newRow("L mirrored, two turns") << ell << 2 << true << "0,0 0,1 1,0";
        QTest::newRow("L mirrored, three turns") << ell << 3 << true << "0,0 0,1 1,1";
        const QString ess = "0,1 0,2 1,0 1,1";
        QTest::newRow("S one turn") << ess << 1 << false << "0,0 1,0 1,1 2,1";
        QTest::newRow("S mirrored") << ess << 0 << true << "0,0 0,1 1,1 1,2";
        QTest::newRow("S mirrored, one turn") << ess << 1 << true << "0,1 1,0 1,1 2,0";
        const QString tee = "0,0 0,1 0,2 1,1";
        QTest::newRow("tee one turn") << tee << 1 << false << "0,1 1,0 1,1 2,1";
        QTest::newRow("tee mirrored is the tee") << tee << 0 << true << "0,0 0,1 0,2 1,1";
        QTest::newRow("tee three turns") << tee << 3 << false << "0,0 1,0 1,1 2,0";
        QTest::newRow("one cell, turned and mirrored") << "4,7" << 3 << true << "0,0";
        QTest::newRow("away from the origin") << "2,3 2,4" << 0 << false << "0,0 0,1";
        QTest::newRow("input order does not matter") << "1,0 0,0" << 0 << false << "0,0 1,0";
        QTest::newRow("a duplicate stays") << "0,1 0,0 0,1" << 0 << false << "0,0 0,1 0,1";
        // 4294967297 is 2 to the power 32 plus 1, so its low 32 bits are 1 and the cell is treated
        // as 1,0.
        QTest::newRow("low 32 bits of each coordinate") << "0,0 4294967297,0" << 0 << false << "0,0 1,0";
        QTest::newRow("nothing") << "" << 1 << true << "";
    }
    void orientations() {
        QFETCH(QString, cells);
        QFETCH(int, turns);
        QFETCH(bool, mirror);
        QFETCH(QString, expected);
        const Cells given = cells_of(cells);
        QCOMPARE(cells_text(oriented(given, std::uint64_t(turns), mirror)), expected);
        QCOMPARE(cells_text(given), cells_text(cells_of(cells)));  // the input stays as it was
    }

    // The smallest row and the smallest column are found separately and may come from different
    // cells. For 5,2 and 3,9 they are 3 and 2, which gives 2,0 and 0,7, then sorted by row.
    // Negative input is allowed, since a turn or a mirror produces it.
    void normalized_moves_to_the_origin_and_sorts() {
        QCOMPARE(cells_text(normalized({{-1, -1}, {0, -1}, {0, 0}})), QString("0,0 1,0 1,1"));
        QCOMPARE(cells_text(normalized({{5, 2}, {3, 9}})), QString("0,7 2,0"));
        QVERIFY(normalized({}).empty());
    }
};

// Starts the tests without a GUI application: records and geometry need no window or display.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_furrowmead_records.moc"
