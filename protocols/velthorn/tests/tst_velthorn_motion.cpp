// What moves when a new state arrives, at chosen instants of a fake clock: tiles
// settling, rangers dropping and hopping off, fade-ins, and when the table is at rest.

#include <QtTest>

#include <chrono>

#include "fixture.h"
#include "morvane-kit/protocol/table_handle.h"
#include "protocols/velthorn/src/motion/motion.h"

using namespace velthorn;
using namespace velthorn::motion;
using namespace std::chrono_literals;
using fixture::j;

namespace {

// The text in rest goes straight after the "phase" key, so it must begin with a key of its own and
// carry no outer braces. Only "bay" has a shape, with a lake on its edge 0; a tile of another name
// has none.
View view_of(const char* rest) {
    auto read = read_view(j((std::string(R"({"tiles": {"bay": {"edges": ["lake", "moor", "moor", "moor"], "features": [{"kind": "lake", "edges": [0]}]}}, "turn_seat": 0, "phase": "p", )") + rest + "}").c_str()));
    if (!read) qFatal("view: %s", read.error().c_str());
    return *read;
}

// One hour past the clock's epoch, so that at(-1) and at(-5) still lie after it.
const morvane_kit::Instant T0 = morvane_kit::Instant{} + std::chrono::hours(1);

morvane_kit::Instant at(double seconds) {
    return T0 + std::chrono::duration_cast<morvane_kit::Duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

// Qt Test fills the table in a _data slot and then runs the slot of the same name once per row, so
// each QFETCH must match a column in name and type.
class TestMotion : public QObject {
    Q_OBJECT
private slots:
    void follow_starts_only_what_is_new() {
        Motion m;
        const auto tile = Spot::tile(0, 0);
        const auto ranger = Spot::ranger(0, 0, 1);
        m.follow({tile}, {}, true, at(0));
        QVERIFY(m.things().empty());  // the first state comes at once
        QVERIFY(m.last());
        m.follow({tile}, {}, true, at(1));
        QVERIFY(m.things().empty());  // nothing new
        m.follow({tile, Spot::tile(1, 0), ranger}, {}, true, at(2));
        QCOMPARE(m.things().size(), std::size_t(2));
        QCOMPARE(m.things()[0].first, Spot::tile(1, 0));
        QCOMPARE(m.things()[1].first, ranger);
        // With motion off the new ones are only remembered.
        m.follow({tile, Spot::tile(1, 0), ranger, Spot::tile(2, 0)}, {Left{0, {0.5f, 0.5f}, 0, 0}}, false, at(2.1));
        // The two entries started at 2 s run on, since neither is over at 2.1 s, while the new
        // tile and the ranger that left start nothing.
        QCOMPARE(m.things().size(), std::size_t(2));
        QVERIFY(m.lefts().empty());
        // The tile at (2, 0) is remembered although it never moved, so a later follow with motion
        // on does not take it for new.
        QCOMPARE(m.last()->size(), std::size_t(4));
        // Finished entries go at the next follow.
        m.follow(*m.last(), {}, true, at(2.5));
        QCOMPARE(m.things().size(), std::size_t(0));
    }

    // The rows rest on a tile taking 0.3 s, a ranger 0.42 s and a hop 0.36 s, all started at 0. At
    // 0.15 s the tile is therefore at 0.15 / 0.3 = 0.5.
    void progress_at_chosen_instants_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("tile");    // -1: at rest
        QTest::addColumn<double>("ranger");
        QTest::addColumn<double>("hop");
        QTest::addColumn<bool>("running");
        QTest::newRow("before the start") << -1.0 << 0.0 << 0.0 << 0.0 << true;
        QTest::newRow("start") << 0.0 << 0.0 << 0.0 << 0.0 << true;
        QTest::newRow("0.15 s") << 0.15 << 0.5 << 0.15 / 0.42 << 0.15 / 0.36 << true;
        // The end counts as rest: at exactly 0.3 s the tile has no progress any more, rather than
        // a progress of 1.
        QTest::newRow("tile done") << 0.3 << -1.0 << 0.3 / 0.42 << 0.3 / 0.36 << true;
        QTest::newRow("hop done") << 0.36 << -1.0 << 0.36 / 0.42 << -1.0 << true;
        QTest::newRow("all done") << 0.42 << -1.0 << -1.0 << -1.0 << false;
    }
    void progress_at_chosen_instants() {
        QFETCH(double, seconds);
        QFETCH(double, tile);
        QFETCH(double, ranger);
        QFETCH(double, hop);
        QFETCH(bool, running);
        Motion m;
        // An empty first state uses up the rule that the first one comes at once; without it the
        // next follow would start no tile or ranger.
        m.follow({}, {}, true, at(-5));
        m.follow({Spot::tile(0, 0), Spot::ranger(0, 0, 2)}, {Left{1, {0.5f, 0.13f}, 0, 0}}, true, at(0));
        const auto now = at(seconds);
        const auto t = m.progress(Spot::tile(0, 0), now);
        const auto r = m.progress(Spot::ranger(0, 0, 2), now);
        const auto hops = m.hopping(now);
        QCOMPARE(t ? double(*t) : -1.0, tile);
        // Fractions such as 0.15 / 0.42 have no exact float, so the ranger and the hop are
        // compared within 1e-5. The tile's -1, 0 and 0.5 are exact.
        QVERIFY(qAbs((r ? double(*r) : -1.0) - ranger) < 1e-5);
        QVERIFY(qAbs((hops.empty() ? -1.0 : double(hops[0].second)) - hop) < 1e-5);
        QCOMPARE(m.running(now), running);
        QVERIFY(!m.progress(Spot::ranger(0, 0, 1), now));  // another seat's ranger is at rest
    }

    // The tile is laid at 0 s, gone at 0.1 s and back at 0.2 s. The first entry would run until
    // 0.3 s, so both are in the list, and progress must answer from the second: 0, not 0.2 / 0.3.
    void a_thing_started_twice_counts_from_the_later_start() {
        Motion m;
        m.follow({}, {}, true, at(0));
        m.follow({Spot::tile(0, 0)}, {}, true, at(0));
        m.follow({}, {}, true, at(0.1));
        m.follow({Spot::tile(0, 0)}, {}, true, at(0.2));
        QCOMPARE(m.things().size(), std::size_t(2));
        QCOMPARE(double(*m.progress(Spot::tile(0, 0), at(0.2))), 0.0);
    }

    // The ease column follows 1 - (1 - p)^3, so 0.2 gives 1 - 0.512 = 0.488. The bounce rows
    // between 0 and 1 each fall on a different arc of the curve; the first arc is 7.5625 * p^2, so
    // 0.2 gives 0.3025.
    void curves_data() {
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("ease");
        QTest::addColumn<double>("bounce");
        QTest::newRow("0") << 0.0 << 0.0 << 0.0;
        QTest::newRow("0.2") << 0.2 << 0.488 << 0.3025;
        QTest::newRow("0.5") << 0.5 << 0.875 << 0.765625;
        QTest::newRow("0.8") << 0.8 << 0.992 << 0.94;
        QTest::newRow("0.95") << 0.95 << 0.999875 << 0.984531;
        QTest::newRow("1") << 1.0 << 1.0 << 1.0;
    }
    void curves() {
        QFETCH(double, p);
        QFETCH(double, ease);
        QFETCH(double, bounce);
        QVERIFY(qAbs(ease_out(float(p)) - ease) < 1e-5);
        // The name needs its namespace here, because the fetched variable bounce hides the
        // function.
        QVERIFY2(qAbs(motion::bounce(float(p)) - bounce) < 1e-4, qPrintable(QString::number(motion::bounce(float(p)))));
    }

    void rangers_that_left_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("left");
        const QString board = R"("board": [{"x": 2, "y": -1, "tile": "bay", "rotation": 1}, {"x": 3, "y": 0, "tile": "gone", "rotation": 0}])";
        // The bay lies at turn 1, which brings its lake from the top to the right side, hence the
        // post at 0.87, 0.5.
        QTest::newRow("hops from its post") << board + R"(, "rangers": [{"x": 2, "y": -1, "spot": 0, "seat": 1}])"
                                            << board << "1 at 0.87,0.5 on 2,-1";
        // A ranger is matched by its tile and seat, not by its spot, so going from spot 0 to 3 is
        // no departure.
        QTest::newRow("reposted on the same tile") << board + R"(, "rangers": [{"x": 2, "y": -1, "spot": 0, "seat": 1}])"
                                                   << board + R"(, "rangers": [{"x": 2, "y": -1, "spot": 3, "seat": 1}])" << "";
        // "gone" is on the board but not among the shapes, so there is no post to hop from and the
        // ranger is left out.
        QTest::newRow("no shape for its tile") << board + R"(, "rangers": [{"x": 3, "y": 0, "spot": 0, "seat": 1}])"
                                               << board << "";
        QTest::newRow("post out of range") << board + R"(, "rangers": [{"x": 2, "y": -1, "spot": 1, "seat": 1}])"
                                           << board << "";
        QTest::newRow("no tile there") << board + R"(, "rangers": [{"x": 9, "y": 9, "spot": 0, "seat": 1}])" << board << "";
    }
    void rangers_that_left() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, left);
        QStringList out;
        for (const auto& l : motion::left(view_of(before.toUtf8().constData()), view_of(after.toUtf8().constData())))
            out << QString("%1 at %2,%3 on %4,%5").arg(l.seat).arg(l.at.x, 0, 'g', 3).arg(l.at.y, 0, 'g', 3).arg(l.x).arg(l.y);
        QCOMPARE(out.join(' '), left);
    }

    void spots_are_tiles_then_rangers() {
        const View v = view_of(R"("board": [{"x": 0, "y": 0, "tile": "bay", "rotation": 0}, {"x": 0, "y": -1, "tile": "bay", "rotation": 0}], "rangers": [{"x": 0, "y": 0, "spot": 0, "seat": 3}])");
        // Tiles keep the order of the board and are not sorted by y, and the ranger is known by
        // its seat 3, not its spot 0.
        QCOMPARE(placed(v), (std::vector<Spot>{Spot::tile(0, 0), Spot::tile(0, -1), Spot::ranger(0, 0, 3)}));
    }

    void the_table_animates_what_a_state_brings() {
        fixture::Table t;
        t.clock.set(T0);
        QVERIFY(t->show(fixture::position("ranger")));
        t->render();
        QVERIFY(!t->animating());
        QVERIFY(t->settled());
        // theirs: the ranger is posted; scored: a tile laid and the ranger gone home.
        QVERIFY(t->show(fixture::position("theirs")));
        t->render();
        QVERIFY(t->animating());
        QVERIFY(!t->settled());
        const Spot posted = Spot::ranger(0, -1, 0);
        QCOMPARE(t->appear().appeared(), std::vector<Spot>{posted});
        QCOMPARE(double(t->appear().opacity(posted, at(0))), 0.0);
        QVERIFY(t->motions().progress(posted, at(0.21)));
        t.clock.set(at(0.15));
        QVERIFY(qAbs(t->appear().opacity(posted, at(0.15)) - 0.5f) < 1e-5);
        t.clock.set(at(0.42));
        t->render();
        QVERIFY(!t->animating());
        QVERIFY(t->settled());
        QVERIFY(t->show(fixture::position("scored")));
        QCOMPARE(t->motions().things().size(), std::size_t(1));
        QCOMPARE(t->motions().things()[0].first, Spot::tile(1, 0));
        QCOMPARE(t->motions().hopping(at(0.42)).size(), std::size_t(1));
        QCOMPARE(t->motions().hopping(at(0.42))[0].first.seat, std::size_t(0));
    }

    void nothing_moves_without_motion_or_in_a_replay_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("reduced by the desktop") << "system";
        QTest::newRow("switched off") << "off";
        QTest::newRow("while a step is shown") << "replay";
    }
    void nothing_moves_without_motion_or_in_a_replay() {
        QFETCH(QString, how);
        fixture::Table t;
        if (how == "system") t.desk.motion.reduce = true;
        if (how == "off") t.set_app("movement", "off");
        QVERIFY(t->show(fixture::position("ranger")));
        // The first show has already used up the state that comes at once, so in this case only
        // the replay can keep the next one still.
        if (how == "replay") QVERIFY(t->replay(fixture::steps()[0]));
        QVERIFY(t->show(fixture::position("scored")));
        t->render();
        QVERIFY(!t->animating());
        QVERIFY(t->motions().things().empty());
        QVERIFY(t->motions().lefts().empty());
        QVERIFY(t->appear().appeared().empty());
        // Stepping through the replay does not animate either.
        QVERIFY(t->replay(fixture::steps()[2]));
        t->render();
        QVERIFY(!t->animating());
    }

    void the_handle_sees_the_table_settle() {
        fixture::Table t;
        t.clock.set(T0);
        // The handle owns the table, which is given the fixture's context and clock, so t is
        // declared first and outlives it.
        morvane_kit::protocol::TableHandle handle(std::make_unique<view::VelthornTable>(t.desk.context, t.clock));
        QVERIFY(handle.show(fixture::position("ranger")));
        QVERIFY(handle.settled());
        QVERIFY(handle.show(fixture::position("theirs")));
        QVERIFY(!handle.settled());
        t.clock.set(at(0.41));
        QVERIFY(!handle.settled());
        t.clock.set(at(0.42));
        // No show or render comes between these checks: moving the clock alone settles the table,
        // at 0.42 s when the ranger's drop ends.
        QVERIFY(handle.settled());
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file, so its
// meta-object code has to be compiled here.
QTEST_MAIN(TestMotion)
#include "tst_velthorn_motion.moc"
