// What happened last, in words: each kind of event with its effect, the replay
// caption with the step's own names, the new-hand summary, the cards played since the
// player last looked, and the seats round the table.

#include <QtTest>

#include "protocols/lastcard/src/view/described.h"

using namespace lastcard;
using namespace lastcard::view;

// Turns short JSON texts into views and last events, hands them to the view layer's wording and
// ordering functions, and compares the results with exact strings or lists. A slot ending in _data
// fills a table, and QtTest runs the slot of the same name once per row, QFETCH taking the columns
// by name. The JSON columns are std::string, which has to be declared as a metatype before
// addColumn accepts it. A fixture that does not decode stops the run through qFatal, so a failed
// comparison concerns the wording and not the input.
Q_DECLARE_METATYPE(std::string)

namespace {

// The index is the seat: seat 0 is Ann, seat 2 is Cy, and from seat 3 on there is no name.
const std::vector<std::string> NAMES = {"Ann", "Ben", "Cy"};

// Wraps one event in a view with just the members a view must have, top and turn_seat. The
// argument has to be one complete JSON value, since the text is cut right after the "last" key and
// closed with a brace.
Last last_of(const std::string& json) {
    auto v = decode_view(Json::parse(R"({"top":[1,null,"wild"],"turn_seat":0,"last":)" + json + "}"));
    // The two causes are told apart here: a failed decode has an error text, while a view that
    // decoded without an event has none to ask for.
    if (!v || !v->last) qFatal("fixture does not read: %s", v ? "no last" : v.error().c_str());
    return *v->last;
}

View view_of(const std::string& json) {
    auto v = decode_view(Json::parse(json));
    if (!v) qFatal("fixture does not read: %s", v.error().c_str());
    return *v;
}

}  // namespace

class LastCardDescribedTest : public QObject {
    Q_OBJECT
private slots:
    void lines_data() {
        QTest::addColumn<std::string>("last");
        QTest::addColumn<QString>("line");
        // The wrapping in std::string is needed: a bare literal would be streamed as a QString and
        // not match the column's type. A card in array form is id, colour, kind and an optional
        // number, so this is card 5, an orange five.
        QTest::newRow("a single card") << std::string(R"({"seat":0,"kind":"play","card":[5,"orange","number",5]})")
                                       << "Ann played orange 5";
        QTest::newRow("a reverse turns play round")
            << std::string(R"({"seat":1,"kind":"play","card":[5,"teal","reverse"]})")
            << "Ben played teal reverse · Play turns round";
        // The target is a seat, so 2 becomes Cy; with no forced cards the effect is only the
        // missed turn.
        QTest::newRow("a skip strikes a seat")
            << std::string(R"({"seat":0,"kind":"play","card":[5,"plum","skip"],"target":2})")
            << "Ann played plum skip · Cy misses a turn";
        QTest::newRow("a wild four named")
            << std::string(R"({"seat":0,"kind":"play","card":[9,null,"wild_four"],"colour":"lime","target":1,"forced":4})")
            << "Ann played a wild four and named lime · Ben draws 4 and misses a turn";
        // The event's colour is read as free text, so "Lime" decodes, but it matches no colour
        // name exactly and the naming clause is dropped.
        QTest::newRow("a colour that is no name") << std::string(R"({"seat":0,"kind":"play","card":[9,null,"wild"],"colour":"Lime"})")
                                                  << "Ann played a wild";
        // Both a target and an owed count are given. The owed count decides the effect, and Ann,
        // the target, is not mentioned.
        QTest::newRow("owed before target")
            << std::string(R"({"seat":2,"kind":"play","card":[5,"teal","draw_two"],"target":0,"forced":0,"owed":4})")
            << "Cy played teal draw two · 4 to draw, unless a draw two answers it";
        QTest::newRow("several cards")
            << std::string(R"({"seat":1,"kind":"play","cards":[[1,"orange","number",5],[2,"teal","number",5],[3,"lime","number",5]]})")
            << "Ben played orange 5, teal 5, lime 5";
        // The number drawn comes from forced, 2, not from owed, 3, and for a draw the owed count
        // adds no clause of its own.
        QTest::newRow("a draw that took owed cards")
            << std::string(R"({"seat":1,"kind":"draw","target":1,"forced":2,"owed":3})")
            << "Ben drew 2 cards and missed a turn";
        QTest::newRow("one owed card") << std::string(R"({"seat":1,"kind":"draw","target":1,"forced":1})")
                                       << "Ben drew 1 card and missed a turn";
        QTest::newRow("a blocked draw") << std::string(R"({"seat":2,"kind":"draw","blocked":true})")
                                        << "Cy had no card that fitted and drew one";
        QTest::newRow("a draw") << std::string(R"({"seat":2,"kind":"draw"})") << "Cy drew a card";
        QTest::newRow("keep") << std::string(R"({"seat":0,"kind":"keep"})") << "Ann kept the card they drew";
        QTest::newRow("pass") << std::string(R"({"seat":0,"kind":"pass"})") << "Ann passed";
        QTest::newRow("resign") << std::string(R"({"seat":1,"kind":"resign"})") << "Ben resigned";
        QTest::newRow("turned with a skip")
            << std::string(R"({"seat":0,"kind":"turned","card":[4,"orange","skip"],"target":0})")
            << "The first card turned up: orange skip · Ann misses a turn";
        // A kind without a sentence gives empty text, not a failure. The next row shows that its
        // effect is still told, without the separating dot in front.
        QTest::newRow("unknown kind") << std::string(R"({"seat":0,"kind":"swap"})") << "";
        QTest::newRow("unknown kind with an effect") << std::string(R"({"seat":0,"kind":"swap","owed":1})")
                                                     << "1 to draw, unless a draw two answers it";
        QTest::newRow("a seat beyond the names") << std::string(R"({"seat":7,"kind":"pass"})") << "A player passed";
    }
    void lines() {
        QFETCH(std::string, last);
        QFETCH(QString, line);
        QCOMPARE(QString::fromStdString(described(last_of(last), names_of(NAMES))), line);
    }

    // The names passed with the call decide the wording: seat 1 lies beyond a list of one name and
    // becomes "A player", while a second name makes it Eve. A view without a last event has an
    // empty caption.
    void a_caption_uses_the_steps_own_names() {
        const View v = view_of(R"({"top":[1,null,"wild"],"turn_seat":0,"last":{"seat":1,"kind":"pass"}})");
        QCOMPARE(QString::fromStdString(caption(v, {"Dee"})), QString("A player passed"));
        QCOMPARE(QString::fromStdString(caption(v, {"Dee", "Eve"})), QString("Eve passed"));
        QCOMPARE(caption(view_of(R"({"top":[1,null,"wild"],"turn_seat":0})"), NAMES), std::string());
    }

    // The hand announced is hands_played plus one. Points are listed by seat, leaving out zeros
    // and the seat that went out: with scored [20,12,3] and seat 0 out, Ann's 20 is not shown.
    void new_hand_summary_data() {
        QTest::addColumn<std::string>("rest");
        QTest::addColumn<QString>("summary");
        QTest::newRow("went out and scorers") << std::string(R"("hands_played":1,"went_out":[0],"scored":[20,12,3])")
                                              << "Hand 2 dealt · Ann went out · Ben +12, Cy +3";
        QTest::newRow("zero left out") << std::string(R"("hands_played":2,"went_out":[1],"scored":[0,9,4])")
                                       << "Hand 3 dealt · Ben went out · Cy +4";
        QTest::newRow("no scorers") << std::string(R"("hands_played":1,"went_out":[2],"scored":[0,0,5])")
                                    << "Hand 2 dealt · Cy went out";
        // Without went_out the middle clause disappears along with its separator.
        QTest::newRow("nobody went out") << std::string(R"("hands_played":4,"scored":[0,6,0])")
                                         << "Hand 5 dealt · Ben +6";
    }
    void new_hand_summary() {
        QFETCH(std::string, rest);
        QFETCH(QString, summary);
        // The row supplies bare members that follow a comma, so it must not be empty or carry its
        // own braces.
        const View v = view_of(R"({"top":[1,null,"wild"],"turn_seat":0,)" + rest + "}");
        QCOMPARE(QString::fromStdString(dealt_again(v, names_of(NAMES))), summary);
    }

    // Checks that a run of past steps is flattened into pairs of card and seat, in step order and,
    // within a step, in the order the cards were played.
    void missed_cards_come_oldest_first() {
        using morvane_kit::protocol::Past;
        const auto step = [](const std::string& last) {
            Past past;
            past.state = Json::parse(R"({"top":[1,null,"wild"],"turn_seat":0,"last":)" + last + "}");
            return past;
        };
        // This state has no top and cannot be decoded. Such a step adds nothing and must not stop
        // the steps after it from being read.
        Past broken;
        broken.state = Json::parse(R"({"turn_seat":0})");
        const auto played = missed({step(R"({"seat":1,"kind":"play","cards":[[3,"teal","number",5],[4,"lime","number",5]]})"),
                                    step(R"({"seat":2,"kind":"draw"})"), broken,
                                    step(R"({"seat":0,"kind":"play","card":[8,"lime","skip"]})")});
        // The four steps give 2 + 0 + 0 + 1 cards: the draw and the broken step contribute none.
        QCOMPARE(played.size(), std::size_t(3));
        QCOMPARE(played[0].first.id, 3u);
        QCOMPARE(played[0].second, 1u);
        QCOMPARE(played[1].first.id, 4u);
        QCOMPARE(played[2].first.id, 8u);
        QCOMPARE(played[2].second, 0u);
        // Card 8 is the last one played, so what lies beneath it is cards 3 and 4, with 4
        // uppermost at the back.
        const auto under = beneath(played, 8);
        QCOMPARE(under.size(), std::size_t(2));
        QCOMPARE(under.back().first.id, 4u);
    }

    // The order starts with the seat after one's own and wraps, leaving one's own out: with 4
    // seats and own seat 1 it is 2, 3, 0. An onlooker gets all seats from 0.
    void seats_around_data() {
        QTest::addColumn<int>("seats");
        QTest::addColumn<int>("own");  // -1: an onlooker
        QTest::addColumn<std::vector<std::uint64_t>>("order");
        QTest::newRow("own seat 1") << 4 << 1 << std::vector<std::uint64_t>{2, 3, 0};
        QTest::newRow("own seat 3") << 4 << 3 << std::vector<std::uint64_t>{0, 1, 2};
        QTest::newRow("onlooker") << 4 << -1 << std::vector<std::uint64_t>{0, 1, 2, 3};
        QTest::newRow("no seats") << 0 << 0 << std::vector<std::uint64_t>{};
    }
    void seats_around() {
        QFETCH(int, seats);
        QFETCH(int, own);
        QFETCH(std::vector<std::uint64_t>, order);
        // The table holds plain ints, so -1 is turned into an empty optional here, before any
        // conversion to an unsigned seat could make it a huge number.
        const auto mine = own < 0 ? std::nullopt : std::optional<std::uint64_t>(own);
        QCOMPARE(around(std::uint64_t(seats), mine), order);
    }
};

// No application object is created, as only values are compared. The moc file included below
// supplies the meta-object for a Q_OBJECT class that is defined in a .cpp file.
QTEST_APPLESS_MAIN(LastCardDescribedTest)
#include "tst_lastcard_described.moc"
