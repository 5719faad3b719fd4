// What can be picked and how each thing is finished: what a view places and a move
// adds, the marks since the viewer's turn, fade-ins of newly placed things, clicks on
// things, the borders that show the selection and the dimming of covered cards.

#include <QtTest>

#include <chrono>

#include "fixture.h"
#include "morvane-kit/text/text.h"

using namespace std::chrono_literals;
using namespace saltmere;
using namespace saltmere::view;
using fixture::j;
using morvane_kit::protocol::Past;
using morvane_kit::protocol::Position;

namespace {

// Turns a pick list into one comparable string, such as "card:stone_pit landmark:chain_gate", in
// list order. An empty list gives an empty string, which the tests below use to say that nothing
// was placed or added.
QString picks(const std::vector<Pick>& list) {
    // The words are indexed by the numeric value of the pick's kind, so their order has to follow
    // the enum, and a new kind needs its word at the same index.
    static const char* const KINDS[] = {"card", "landmark", "breakthrough"};
    QStringList out;
    for (const auto& p : list) out << QString("%1:%2").arg(KINDS[int(p.kind)], QString::fromStdString(p.id));
    return out.join(' ');
}

// Loads a named fixture position and optionally changes it with a JSON merge patch. Such a patch
// merges objects member by member but replaces an array whole, so a patch that names "cities" has
// to give every town in full.
Position at(const QString& name, const char* patch = nullptr, std::string_view me = "p-ann") {
    Position position = fixture::position(name, me);
    if (patch) position.state.merge_patch(j(patch));
    return position;
}

// Ann's town with these built cards (JSON list of ids).
Position with_cards(std::initializer_list<const char*> ids) {
    Position position = fixture::position("play");
    // Starts as an explicit empty array, so that with_cards({}) gives a town with no cards and not
    // a null value, which a list field does not accept.
    Json cards = Json::array();
    for (const char* id : ids) cards.push_back({{"id", id}, {"kind", "craft"}});
    // Only the first town's cards are replaced. Its landmarks and breakthroughs and the whole
    // other town stay as in "play", so two such positions differ only in the built cards.
    position.state["cities"][0]["cards"] = cards;
    return position;
}

// Builds one entry of the recent-moves list as seen from seat 0. Seat 1 is then bob, and an empty
// seat stands for a move whose mover is not known. The move is given as JSON text.
Past past(std::optional<std::size_t> seat, const char* move) {
    Past p;
    p.me = 0;
    p.seat = seat;
    p.names = {"ann", "bob"};
    p.state = fixture::position("play").state;
    p.moved = j(move);
    return p;
}

// Names a thing's border for readable failures. The receded colour counts only together with its
// own alpha, and any other mix gives "?", which no test expects.
QString border(const Thing& thing) {
    if (thing.border == RECEDED) return thing.border_alpha == RECEDED_ALPHA ? "receded" : "?";
    if (thing.border == CREAM) return "cream";
    if (thing.border == AMBER) return "amber";
    return "?";
}

}  // namespace

// Each test builds its own table, shows a position and reads the board the table made of it. After
// a press, a replay step or a change of the clock, render() comes before the board's looks are
// read; the selection itself can be read right after a press.
class TestPicks : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot after each test function and each data row. The tests compare English
    // labels and tooltips, so the language must not depend on what ran before.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void what_a_view_places() {
        fixture::Table t;
        t.shown("play");
        // Built cards, built landmarks, breakthroughs, town by town; the layout, the
        // market and the discard pile place nothing.
        QCOMPARE(picks(placed(*t->live())),
                 QString("card:stone_pit landmark:chain_gate breakthrough:almanac card:brig"));
    }

    void what_a_move_adds_data() {
        QTest::addColumn<QByteArray>("move");
        QTest::addColumn<QString>("added");
        QTest::newRow("draft") << QByteArray(R"({"type": "draft", "landmark": "tide_clock"})") << "landmark:tide_clock";
        QTest::newRow("build") << QByteArray(R"({"type": "build", "card": "sawmill"})") << "card:sawmill";
        // A move in array form is read like one in object form, and a revived card counts as
        // placed again.
        QTest::newRow("revive") << QByteArray(R"(["revive", "brig"])") << "card:brig";
        QTest::newRow("landmark, not its card") << QByteArray(R"({"type": "landmark", "card": "sawmill", "landmark": "tide_clock"})")
                                                << "landmark:tide_clock";
        QTest::newRow("breakthrough") << QByteArray(R"({"type": "breakthrough", "breakthrough": "almanac"})")
                                      << "breakthrough:almanac";
        // Discarding and destroying name a card too, but put nothing into a town, so there is
        // nothing to mark or fade in.
        QTest::newRow("discard") << QByteArray(R"({"type": "discard", "card": "sawmill"})") << "";
        QTest::newRow("destroy") << QByteArray(R"({"type": "destroy", "card": "sawmill"})") << "";
        QTest::newRow("resign") << QByteArray(R"({"type": "resign"})") << "";
        // The card member alone is not enough: "pass" is no known type, so the move does not read
        // and gives an empty list instead of an error.
        QTest::newRow("unreadable") << QByteArray(R"({"type": "pass", "card": "sawmill"})") << "";
        QTest::newRow("none") << QByteArray("null") << "";
    }
    void what_a_move_adds() {
        QFETCH(QByteArray, move);
        QFETCH(QString, added);
        QCOMPARE(picks(view::added(past(1, move.constData()))), added);
    }

    void marks_name_the_last_mover() {
        fixture::Table t;
        t.shown("play");
        // Five moves leave three marks. Ropewalk is named by seat 0 and later by seat 1 and ends
        // up as one mark with bob's name, after brig. The move without a seat keeps its mark with
        // an empty name, and the closing pass adds none.
        t->recent({past(0, R"({"type": "build", "card": "ropewalk"})"),
                   past(1, R"({"type": "landmark", "card": "sawmill", "landmark": "fire_raft"})"),
                   past(std::nullopt, R"({"type": "build", "card": "brig"})"),
                   past(1, R"({"type": "build", "card": "ropewalk"})"), past(0, R"({"type": "pass"})")});
        t->render();
        QStringList marks;
        for (const auto& m : t->changes()) marks << picks({m.at}) + "=" + m.by;
        QCOMPARE(marks, (QStringList{"landmark:fire_raft=bob", "card:brig=", "card:ropewalk=bob"}));
        // The marks show on the things they name: a glow and a line in the tooltip.
        const Thing* covered = t->board().find("slot", 2);
        QVERIFY(covered && covered->glow);
        // A thing that already has a tooltip keeps it, and the mark follows on a new line. The
        // raft below has no text of its own, so its tooltip is the mark alone, without a leading
        // line break.
        QCOMPARE(covered->tooltip, QString("Covered: it becomes free when no card covers it.\nbob did this since your turn"));
        const Thing* raft = t->board().find("landmark", 10);
        QVERIFY(raft && raft->glow);
        QCOMPARE(raft->tooltip, QString("bob did this since your turn"));
        // Slot 3 holds the sawmill, which bob's landmark move named as the card used. Only the
        // landmark is marked by such a move, so the sawmill neither glows nor gets the extra line.
        QVERIFY(!t->board().find("slot", 3)->glow);
        QCOMPARE(t->board().find("slot", 3)->tooltip,
                 QString("Free: take it to build it, discard it for coins, or build a landmark with it."));
        QCOMPARE(t->board().find("discard", 0)->tooltip, QString());
        // Not while a replay step shows.
        QVERIFY(t->replay(fixture::steps()[0]));
        t->render();
        for (const auto& thing : t->board().things) QVERIFY(!thing.glow && !thing.tooltip.contains("since"));
    }

    void the_things_of_a_board() {
        fixture::Table t;
        t.shown("play");
        // The number in a key also tells the town: the first town's landmarks and cards count from
        // 0, the other town's landmarks from 10 and its cards from 100. Fire Raft is therefore
        // landmark-10 and Brig built-100.
        QStringList keys;
        for (const auto& thing : t->board().things) keys << thing.key() + "=" + thing.label;
        // A taken place and a face-down card are not things to pick.
        QCOMPARE(keys, (QStringList{"slot-2=Ropewalk", "slot-3=Sawmill", "slot-4=Harbour Court", "market-0=Dry Dock",
                                    "market-1=Tide Mills", "landmark-0=Tide Clock", "landmark-1=Chain Gate",
                                    "held-0=Almanac", "built-0=Stone Pit", "landmark-10=Fire Raft",
                                    "landmark-11=Great Granary", "built-100=Brig", "discard-0=Watch Post"}));
        t.shown("start");
        // The list still holds the keys of the "play" board, and the loop below only appends.
        keys.clear();
        for (const auto& thing : t->board().things) keys << thing.key();
        QCOMPARE(keys, (QStringList{"offer-0", "offer-1", "offer-2", "offer-3"}));
    }

    void clicks_change_the_selection() {
        fixture::Table t;
        t.shown("play");
        t->press("slot-3");
        QCOMPARE(t->pick(), std::optional(Pick::card("sawmill")));
        t->press("slot-3");  // again: unpicked
        QVERIFY(!t->pick());
        t->press("slot-3");
        // Tide Clock can be built with the sawmill: choosing it keeps the card picked.
        QVERIFY(t->builds_onto("tide_clock"));
        QVERIFY(!t->builds_onto("chain_gate"));
        t->press("landmark-0");
        QCOMPARE(t->pick(), std::optional(Pick::card("sawmill")));
        QCOMPARE(t->chosen_landmark(), std::optional<std::string>("tide_clock"));
        QCOMPARE(t->headline(), QString("What will you do with this card?"));
        // A second press on the chosen landmark takes the choice back, just as a second press on a
        // card unpicks it. The press after that chooses it again, so that the market press has a
        // choice to clear.
        t->press("landmark-0");
        QVERIFY(!t->chosen_landmark());
        t->press("landmark-0");
        // Another thing: the chosen landmark goes and the thing is picked.
        t->press("market-1");
        QCOMPARE(t->pick(), std::optional(Pick::breakthrough("tide_mills")));
        QVERIFY(!t->chosen_landmark());
        QVERIFY(!t->builds_onto("tide_clock"));
        // A landmark nothing builds is simply picked.
        t->press("landmark-1");
        QCOMPARE(t->pick(), std::optional(Pick::landmark("chain_gate")));
        // A key that belongs to nothing on the board leaves the selection as it was.
        t->press("nowhere-5");
        QCOMPARE(t->pick(), std::optional(Pick::landmark("chain_gate")));
        QVERIFY(!t->builds_onto("tide_clock"));
    }

    void borders_show_the_selection() {
        fixture::Table t;
        t.shown("start");
        // With nothing picked, all the offers stand out. Picking one turns it cream, but the
        // others stay amber and do not recede, unlike in play.
        for (const auto& thing : t->board().things) QCOMPARE(border(thing), QString("amber"));
        t->press("offer-2");
        t->render();
        QCOMPARE(border(*t->board().find("offer", 2)), QString("cream"));
        QCOMPARE(border(*t->board().find("offer", 1)), QString("amber"));

        t.shown("play");
        t->press("slot-3");
        t->render();
        QCOMPARE(border(*t->board().find("slot", 3)), QString("cream"));
        // Once the sawmill is picked, the landmark it can build stays amber as the possible next
        // press, while the built landmark and the other free card recede.
        QCOMPARE(border(*t->board().find("landmark", 0)), QString("amber"));
        QCOMPARE(border(*t->board().find("landmark", 1)), QString("receded"));
        QCOMPARE(border(*t->board().find("slot", 4)), QString("receded"));
        t->press("landmark-0");
        t->render();
        QCOMPARE(border(*t->board().find("landmark", 0)), QString("cream"));

        // A card to destroy stands out; while a replay step shows only the pick does.
        t.shown("destroy");
        QCOMPARE(border(*t->board().find("built", 100)), QString("amber"));
        QVERIFY(t->replay(fixture::steps()[3]));
        t->render();
        t->press("built-0");
        t->render();
        QCOMPARE(border(*t->board().find("built", 0)), QString("cream"));
        // Fixing the count at three makes sure the loop below really checks two other things and
        // does not pass on an empty board.
        QCOMPARE(t->board().things.size(), std::size_t(3));
        for (const auto& thing : t->board().things)
            if (thing.key() != "built-0") QCOMPARE(border(thing), QString("receded"));
    }

    void a_covered_card_shows_dimmed() {
        fixture::Table t;
        t.shown("play");
        QCOMPARE(t->board().find("slot", 2)->opacity, COVERED_OPACITY);
        QCOMPARE(t->board().find("slot", 3)->opacity, 1.0);
    }

    void new_things_fade_in() {
        fixture::Table t;
        t.shown(with_cards({"stone_pit"}));
        // The first position comes all at once.
        QVERIFY(t->appear().glide().tracks().empty());
        QVERIFY(t->settled());
        t.shown(with_cards({"stone_pit", "sawmill", "ropewalk"}));
        QCOMPARE(picks(t->appear().appeared()), QString("card:sawmill card:ropewalk"));
        auto tracks = t->appear().glide().tracks();
        // The stone pit was already there, so only the two new cards get a track. Their batch
        // starts at once, with 0.3 s for the first track.
        QCOMPARE(tracks.size(), std::size_t(2));
        QCOMPARE(tracks[0].start, 0.0f);
        QCOMPARE(tracks[0].duration, 0.3f);
        QVERIFY(!t->settled());
        QVERIFY(t->animating());
        // Still fading at 0.1 s: the next batch queues behind, faster.
        t.clock.advance(100ms);
        t.shown(with_cards({"stone_pit", "sawmill", "ropewalk", "lamp_works"}));
        tracks = t->appear().glide().tracks();
        QCOMPARE(tracks.size(), std::size_t(3));
        // The first batch ends at 0.0 + 0.3 = 0.3 s, so the lamp works start there and not at 0.1
        // s, when they were shown.
        QCOMPARE(tracks[2].start, 0.3f);
        QCOMPARE(tracks[2].duration, 0.16f);
        t->render();
        // One third of the way through, the eased value is p * p * (3 - 2 * p) = 1/9 * 7/3, about
        // 0.26. A linear fade would give 0.33 and fail here.
        const float p = 0.1f / 0.3f;
        QCOMPARE(float(t->board().find("built", 1)->opacity), p * p * (3 - 2 * p));
        QCOMPARE(t->board().find("built", 3)->opacity, 0.0);  // waits for its turn
        QCOMPARE(t->board().find("built", 0)->opacity, 1.0);
        // Halfway through its own track the card is half shown.
        t.clock.advance(280ms);
        // The clock is now at 0.38 s, which is 0.08 s into a track of 0.16 s that began at 0.3 s.
        // The easing maps one half to one half, so the expected opacity is exactly 0.5.
        t->render();
        QCOMPARE(float(t->board().find("built", 3)->opacity), 0.5f);
        t.clock.advance(50ms);
        t->render();
        QCOMPARE(t->board().find("built", 2)->opacity, 1.0);
        t.clock.advance(1s);
        // The clock stands at 1.43 s, well past the last track's end at 0.46 s. The table counts
        // as settled from the time alone, and animating() is asked after one more render.
        QVERIFY(t->settled());
        t->render();
        QVERIFY(!t->animating());
    }

    void fades_multiply_with_dimming() {
        fixture::Table t;
        t.shown("play");
        // The covered ropewalk of the layout is also newly built in Ann's town.
        t.shown(at("play", R"({"cities": [{"cards": [{"id": "stone_pit", "kind": "raw"}, {"id": "ropewalk", "kind": "craft"}]}, {}]})"));
        // Half of the 0.3 s fade, where the eased value is 0.5. Fades go by card id and not by
        // place, so the ropewalk in the layout fades along with the one newly built in the town,
        // and its opacity is the product of both factors.
        t.clock.advance(150ms);
        t->render();
        QCOMPARE(float(t->board().find("slot", 2)->opacity), float(COVERED_OPACITY * 0.5));
    }

    void nothing_fades_without_motion_or_in_a_replay() {
        fixture::Table t;
        t.set_app("movement", "off");
        t.shown(with_cards({}));
        // The sawmill is new here and would fade if motion were on.
        t.shown(with_cards({"sawmill"}));
        QVERIFY(t->appear().glide().tracks().empty());
        // The placed list was kept: with motion back only what is new after it fades.
        t.set_app("movement", "on");
        t.shown(with_cards({"sawmill", "lamp_works"}));
        QCOMPARE(picks(t->appear().appeared()), QString("card:lamp_works"));

        // A fresh table, with motion on again, so that only the replay step can be what keeps the
        // sawmill from fading.
        fixture::Table r;
        r.shown(with_cards({}));
        QVERIFY(r->replay(fixture::steps()[0]));
        r.shown(with_cards({"sawmill"}));
        QVERIFY(r->appear().glide().tracks().empty());
    }

    void a_landmark_fades_in_once_built() {
        fixture::Table t;
        t.shown("play");
        // A position that differs only in the track places nothing new, so no fade starts.
        QVERIFY(t->show(at("play", R"({"track": 5})")));
        QVERIFY(t->appear().glide().tracks().empty());
        // The flag is set in the state directly, because a merge patch on "cities" would replace
        // both towns. Tide Clock was already listed as unbuilt, and turning "built" on is what
        // makes it count as placed.
        Position built = at("play");
        built.state["cities"][0]["landmarks"][0]["built"] = true;
        QVERIFY(t->show(std::move(built)));
        QCOMPARE(picks(t->appear().appeared()), QString("landmark:tide_clock"));
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so the moc output has to be included
// here, after the class, for its slots to be found.
QTEST_MAIN(TestPicks)
#include "tst_saltmere_picks.moc"
