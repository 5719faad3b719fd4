// High-score boards, played statistics, daily boards and release notes, with the bare
// changes document of a game type.

#include <QtTest>

#include "morvane-api/types/daily_boards.h"
#include "morvane-api/types/envelope.h"
#include "morvane-api/types/leader_boards.h"
#include "morvane-api/types/release_notes.h"
#include "record_text.h"

using namespace morvane_api;
using record_text::read_text;

namespace {

// The bare list of releases goes through types::read_changes instead of read_text, so it needs a
// function of its own that fits the readers table. A failure is turned into "error: " plus the
// message, the form refuses() compares with.
QString read_changes_text(std::string_view body) {
    auto r = types::read_changes(body);
    if (!r) return QStringLiteral("error: ") + QString::fromStdString(r.error().message);
    return QString::fromStdString(record_text::text_of(*r));
}

// Each key is the text that a row puts in its type column, so a row for another type needs an
// entry here first. Keys are labels, not C++ names: "Envelope<Releases>" reads an Envelope around
// a vector of Release.
const QMap<QString, record_text::ReadText> readers{
    {"Board", &read_text<types::Board>},
    {"Envelope<Board>", &read_text<types::Envelope<types::Board>>},
    {"PlayedStats", &read_text<types::PlayedStats>},
    {"DailyBoard", &read_text<types::DailyBoard>},
    {"Envelope<DailyBoard>", &read_text<types::Envelope<types::DailyBoard>>},
    {"DailyBoardRow", &read_text<types::DailyBoardRow>},
    {"Release", &read_text<types::Release>},
    {"Envelope<Releases>", &read_text<types::Envelope<std::vector<types::Release>>>},
    {"changes document", &read_changes_text},
};

using record_text::columns;

QString read_as(const QString& type, const QByteArray& input) { return record_text::read_with(readers, type, input); }

// One board row as a JSON object, spliced into the rows array of the "every field" case. That case
// spells the same values out again in its expected text, so the two must change together.
constexpr const char* row = R"({"rank":1,"player":{"id":"p","name":"P"},"total":-5,"games":3,"average":-1.5})";

}  // namespace

// Qt Test runs the private slots as tests and pairs reads with reads_data, and refuses with
// refuses_data, by name. Renaming one of a pair without the other cuts the test off from its rows.
class BoardsAndReleasesTest : public QObject {
    Q_OBJECT
private slots:
    // Rows of input that must be accepted, with the record written back as text. The columns have
    // to exist before the first newRow, so columns() comes first.
    void reads_data() {
        columns();
        QTest::newRow("board: two required keys") << "Board" << QByteArray(R"({"game_type":"sudoku","minimum_games":5})")
                                                  << R"({game_type="sudoku" minimum_games=5})";
        // Null for options, rows and you reads like a missing key. The minimum of 0 is a valid
        // value for the required key, but the text leaves it out, so just game_type remains.
        QTest::newRow("board: nulls") << "Board"
                                      << QByteArray(R"({"game_type":"s","minimum_games":0,"options":null,"rows":null,"you":null})")
                                      << R"({game_type="s"})";
        // In array form the position picks the field: game_type, options, minimum_games, rows,
        // you. The empty options object has to be there to get to minimum_games, while the two
        // fields at the end may be missing.
        QTest::newRow("board: array of three") << "Board" << QByteArray(R"(["s",{},5])") << R"({game_type="s" minimum_games=5})";
        // The keys come in reverse order, yet the text follows the order of the fields. The outer
        // "average" is not a key of the board and is skipped, while the one inside "you" is kept.
        // That standing has no rank, so none is printed.
        QTest::newRow("board: every field, unknown key skipped")
            << "Board"
            << QByteArray(R"({"average":2,"you":{"total":9,"games":1,"average":9.0},"rows":[)" + QByteArray(row) +
                          R"(],"minimum_games":3,"options":{"size":9,"level":"easy"},"game_type":"s"})")
            << R"({game_type="s" options={"size":9,"level":"easy"} minimum_games=3 )"
               R"(rows=[{rank=1 player={id="p" name="P"} total=-5 games=3 average=-1.5}] you={total=9 games=1 average=9.0}})";
        QTest::newRow("board answer: null") << "Envelope<Board>" << QByteArray(R"({"success":true,"data":null})") << "{success=true}";

        QTest::newRow("stats: game type only") << "PlayedStats" << QByteArray(R"({"game_type":"go"})") << R"({game_type="go"})";
        QTest::newRow("stats: one-element array") << "PlayedStats" << QByteArray(R"(["go"])") << R"({game_type="go"})";
        // Read by position, -120 lands in best_score, which may be negative; a negative played
        // count is refused further down.
        QTest::newRow("stats: every field")
            << "PlayedStats" << QByteArray(R"(["go",10,5,4,1,50,-120,true])")
            << R"({game_type="go" played=10 won=5 lost=4 drawn=1 win_rate=50 best_score=-120 shared=true})";
        QTest::newRow("stats: best score null") << "PlayedStats" << QByteArray(R"({"game_type":"go","best_score":null})")
                                                << R"({game_type="go"})";

        QTest::newRow("daily: two required keys") << "DailyBoard" << QByteArray(R"({"game_type":"sudoku","day":"2026-03-01"})")
                                                  << R"({game_type="sudoku" day="2026-03-01"})";
        QTest::newRow("daily: two-element array") << "DailyBoard" << QByteArray(R"(["sudoku","2026-03-01"])")
                                                  << R"({game_type="sudoku" day="2026-03-01"})";
        // The day is kept as plain text and not checked as a date.
        QTest::newRow("daily: any day text") << "DailyBoard" << QByteArray(R"(["sudoku","Monday"])")
                                             << R"({game_type="sudoku" day="Monday"})";
        // An empty string satisfies the required day, but the text leaves an empty string out, so
        // the result looks as if no day had been given.
        QTest::newRow("daily: empty day") << "DailyBoard" << QByteArray(R"(["sudoku",""])") << R"({game_type="sudoku"})";
        QTest::newRow("daily: nulls") << "DailyBoard" << QByteArray(R"({"game_type":"s","day":"d","rows":null,"you":null})")
                                      << R"({game_type="s" day="d"})";
        // 4294967295 is the largest value a u32 holds. The two rows mix the array and object
        // forms, the second with its keys in another order, and both must give the same kind of
        // record.
        QTest::newRow("daily: every field")
            << "DailyBoard"
            << QByteArray(R"(["s","d",true,4294967295,[[1,["p","P"],-3],{"score":9,"player":{"id":"q","name":"Q"},"rank":2}],)"
                          R"({"rank":7,"score":1}])")
            << R"({game_type="s" day="d" today=true solved=4294967295 rows=[{rank=1 player={id="p" name="P"} score=-3},)"
               R"({rank=2 player={id="q" name="Q"} score=9}] you={rank=7 score=1}})";
        QTest::newRow("daily answer: absent data") << "Envelope<DailyBoard>" << QByteArray(R"({"success":true})")
                                                   << "{success=true}";

        QTest::newRow("release: version and date") << "Release" << QByteArray(R"({"version":"0.39.0","date":"2026-12-21"})")
                                                   << R"({version="0.39.0" date="2026-12-21"})";
        QTest::newRow("release: null changes") << "Release" << QByteArray(R"({"version":"1","date":"soon","changes":null})")
                                               << R"({version="1" date="soon"})";
        QTest::newRow("release: two-element array") << "Release" << QByteArray(R"(["1",""])") << R"({version="1"})";
        // A change may also be an object or an array, and the list keeps the order of the input.
        QTest::newRow("release: changes in order")
            << "Release" << QByteArray(R"(["1","d",[{"kind":"new","text":"A"},["fix","B"]]])")
            << R"({version="1" date="d" changes=[{kind="new" text="A"},{kind="fix" text="B"}]})";
        // Null data and an empty list stay apart: null leaves data out of the text, while the next
        // row's [] is printed as data=[].
        QTest::newRow("app notes: null") << "Envelope<Releases>" << QByteArray(R"({"success":true,"data":null})")
                                         << "{success=true}";
        QTest::newRow("app notes: empty") << "Envelope<Releases>" << QByteArray(R"({"success":true,"data":[]})")
                                          << "{success=true data=[]}";

        QTest::newRow("document: empty") << "changes document" << QByteArray("[]") << "[]";
        // An ordinary literal is used because \n, \r and \t must be real white space here; a raw
        // literal would hold backslashes. White space after the list does not count as trailing
        // characters, and version 2 stays ahead of version 1 as sent.
        QTest::newRow("document: white space around")
            << "changes document" << QByteArray(" \n[[\"2\",\"b\"],{\"version\":\"1\",\"date\":\"a\"}]\r\n\t")
            << R"([{version="2" date="b"},{version="1" date="a"}])";
    }
    void reads() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), expected);
    }

    // Rows of input that must be refused. The expected column holds the bare message, since
    // refuses() adds the "error: " in front.
    void refuses_data() {
        columns();
        // Both required keys are missing, and the message names the one that comes first in field
        // order.
        QTest::newRow("board: {}") << "Board" << QByteArray("{}") << "missing field `game_type`";
        QTest::newRow("board: no minimum") << "Board" << QByteArray(R"({"game_type":"s"})") << "missing field `minimum_games`";
        // The array has one element, yet the message says length 2. Options, at index 1, may be
        // missing, so reading goes on and first fails at index 2, where minimum_games is required.
        QTest::newRow("board: game type only, array") << "Board" << QByteArray(R"(["s"])")
                                                      << "invalid length 2, expected struct Board with 5 elements";
        QTest::newRow("board: minimum null") << "Board" << QByteArray(R"({"game_type":"s","minimum_games":null})")
                                             << "invalid type: null, expected u32";
        // A null still counts as the key having been seen, so the second rows is a duplicate
        // although the first carried no list.
        QTest::newRow("board: rows twice, first null") << "Board"
                                                       << QByteArray(R"({"game_type":"s","minimum_games":1,"rows":null,"rows":[]})")
                                                       << "duplicate field `rows`";
        QTest::newRow("board: options an array") << "Board" << QByteArray(R"({"game_type":"s","minimum_games":1,"options":[]})")
                                                 << "invalid type: sequence, expected a map";
        QTest::newRow("board: bad row") << "Board" << QByteArray(R"({"game_type":"s","minimum_games":1,"rows":[{"rank":1}]})")
                                        << "missing field `player`";
        // The null fills the fifth and last field, so the 0 after it is left over and the array is
        // refused.
        QTest::newRow("board: six elements") << "Board" << QByteArray(R"(["s",{},1,[],null,0])") << "trailing characters";

        QTest::newRow("stats: {}") << "PlayedStats" << QByteArray("{}") << "missing field `game_type`";
        QTest::newRow("stats: fractional rate") << "PlayedStats" << QByteArray(R"({"game_type":"g","win_rate":50.5})")
                                                << "invalid type: floating point `50.5`, expected u32";
        // An integer outside the range of u32 is an "invalid value", whereas the 50.5 above is an
        // "invalid type", because a fraction is not an integer at all.
        QTest::newRow("stats: negative played") << "PlayedStats" << QByteArray(R"({"game_type":"g","played":-1})")
                                                << "invalid value: integer `-1`, expected u32";
        // The shared flag may be absent but not null, unlike best_score, which takes null.
        QTest::newRow("stats: shared null") << "PlayedStats" << QByteArray(R"({"game_type":"g","shared":null})")
                                            << "invalid type: null, expected a boolean";
        QTest::newRow("stats: []") << "PlayedStats" << QByteArray("[]")
                                   << "invalid length 0, expected struct PlayedStats with 8 elements";

        QTest::newRow("daily: {}") << "DailyBoard" << QByteArray("{}") << "missing field `game_type`";
        QTest::newRow("daily: no day") << "DailyBoard" << QByteArray(R"({"game_type":"s"})") << "missing field `day`";
        QTest::newRow("daily: one element") << "DailyBoard" << QByteArray(R"(["s"])")
                                            << "invalid length 1, expected struct DailyBoard with 6 elements";
        QTest::newRow("daily: solved null") << "DailyBoard" << QByteArray(R"({"game_type":"s","day":"d","solved":null})")
                                            << "invalid type: null, expected u32";
        QTest::newRow("daily: row without score") << "DailyBoardRow" << QByteArray(R"({"rank":1,"player":["p","P"]})")
                                                  << "missing field `score`";
        // With two keys missing, rank is reported because it comes before score in the record.
        QTest::newRow("daily: row without rank and score") << "DailyBoardRow" << QByteArray(R"({"player":["p","P"]})")
                                                           << "missing field `rank`";
        QTest::newRow("daily: two-element row") << "DailyBoardRow" << QByteArray(R"([1,["p","P"]])")
                                                << "invalid length 2, expected struct DailyBoardRow with 3 elements";
        QTest::newRow("daily: negative rank") << "DailyBoardRow" << QByteArray(R"([-1,["p","P"],5])")
                                              << "invalid value: integer `-1`, expected u32";
        // The error of the nested player comes up unchanged, without saying which record it was
        // in.
        QTest::newRow("daily: player without name") << "DailyBoardRow" << QByteArray(R"([1,{"id":"p"},5])")
                                                    << "missing field `name`";
        // The false and 0 fill today and solved so that the fifth element is read as the rows
        // list.
        QTest::newRow("daily: row a string") << "DailyBoard" << QByteArray(R"(["s","d",false,0,["x"]])")
                                             << "invalid type: string \"x\", expected struct DailyBoardRow";

        QTest::newRow("release: {}") << "Release" << QByteArray("{}") << "missing field `version`";
        QTest::newRow("release: no date") << "Release" << QByteArray(R"({"version":"1"})") << "missing field `date`";
        QTest::newRow("release: one element") << "Release" << QByteArray(R"(["1"])")
                                              << "invalid length 1, expected struct Release with 3 elements";
        QTest::newRow("release: numeric version") << "Release" << QByteArray(R"({"version":39,"date":"d"})")
                                                  << "invalid type: integer `39`, expected a string";
        QTest::newRow("release: bad change") << "Release" << QByteArray(R"(["1","d",[{"kind":"new"}]])")
                                             << "missing field `text`";

        QTest::newRow("document: second value") << "changes document" << QByteArray("[] []") << "trailing characters";
        // The changes document is the list itself, so an answer wrapped in success and data is
        // refused here.
        QTest::newRow("document: envelope instead") << "changes document" << QByteArray(R"({"success":true,"data":[]})")
                                                    << "invalid type: map, expected a sequence";
        // The first release is good, but the second lacks its date, at index 1. That fails the
        // whole document, and no partial list is returned.
        QTest::newRow("document: one bad release") << "changes document" << QByteArray(R"([["1","a"],["2"]])")
                                                   << "invalid length 1, expected struct Release with 3 elements";
        // An empty body is an error, unlike the document "[]", which reads as a list without
        // releases.
        QTest::newRow("document: empty body") << "changes document" << QByteArray("") << "EOF while parsing a value";
    }
    // The prefix also guards against input that is accepted by mistake: the text of a record does
    // not start with "error: ", so the comparison fails.
    void refuses() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(read_as(type, input), "error: " + expected);
    }

    // Compares the members themselves, since the text used by the other tests leaves out some
    // values, such as zero and the empty string.
    void members() {
        auto b = json::read<types::Board>(R"(["s",{"a":1},3,[],{"rank":2,"total":1,"games":4,"average":0.25}])");
        QVERIFY(b);
        QCOMPARE(b->game_type, std::string("s"));
        // The options are held as a JSON value rather than as typed fields, so they are compared
        // through their dumped text.
        QCOMPARE(b->options.dump(), std::string(R"({"a":1})"));
        QCOMPARE(b->minimum_games, 3u);
        QVERIFY(b->rows.empty());
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // argument. An average of 0.25 is exact in binary, so comparing with == is sound.
        QVERIFY((b->you == types::BoardStanding{2, 1, 4, 0.25}));
        auto p = json::read<types::PlayedStats>(R"(["g",1,2,3,4,5,6,true])");
        // The numbers 1 to 6 all differ, so two swapped members would make the comparison fail.
        QVERIFY((*p == types::PlayedStats{"g", 1, 2, 3, 4, 5, 6, true}));
        auto d = json::read<types::DailyBoard>(R"(["g","d",true,2,[],{"rank":1,"score":-2}])");
        QVERIFY((*d == types::DailyBoard{"g", "d", true, 2, {}, types::DailyStanding{1, -2}}));
        auto r = json::read<types::Release>(R"(["v","d",[["k","t"]]])");
        QVERIFY((*r == types::Release{"v", "d", {{"k", "t"}}}));
    }
};

// The tests need no application object, so this main creates none. The .moc include below it
// brings in the meta-object code that a Q_OBJECT class declared in a .cpp file needs.
QTEST_APPLESS_MAIN(BoardsAndReleasesTest)
#include "tst_boards_and_releases.moc"
