// Fade-ins of new keys stepped on a fake clock.

#include <map>

#include <QtTest>

#include "morvane-kit/motion/appear.h"

using namespace morvane_kit;

namespace {

using Keys = std::vector<QString>;

// Steps must be listed in rising time, because play stops at the first one that lies beyond the
// instant asked for.
struct Step {
    int ms;
    enum { Follow, Still, See } what;  // follow animated, follow with motion off, see
    Keys keys;
};

// Each call makes a new clock, so instants are comparable only as long as every FakeClock starts
// at the same time.
Instant at(int ms) { return FakeClock().now() + std::chrono::milliseconds(ms); }

std::map<QString, std::vector<Step>> scripts() {
    return {
        {"first position", {{0, Step::Follow, {"a", "b"}}}},
        {"seen first", {{0, Step::See, {"a"}}, {0, Step::Follow, {"a", "b"}}}},
        {"new disc", {{0, Step::Follow, {"a"}}, {100, Step::Follow, {"a", "b"}}}},
        // Recorded with motion off, then only what is new to that recording fades.
        {"motion off then on",
         {{0, Step::Follow, {"a"}}, {100, Step::Still, {"a", "b"}}, {200, Step::Follow, {"a", "b", "c"}}}},
        {"leaves and returns",
         {{0, Step::Follow, {"a", "b"}}, {100, Step::Follow, {"a"}}, {1000, Step::Follow, {"a", "b"}}}},
        {"marked just before",
         {{0, Step::Follow, {"a"}}, {100, Step::See, {"t"}}, {100, Step::Follow, {"a", "t", "u"}}}},
        {"quick succession",
         {{0, Step::Follow, {"a"}}, {100, Step::Follow, {"a", "b"}}, {200, Step::Follow, {"a", "b", "c"}}}},
    };
}

// Runs the steps up to and including until, so a row sees the fades as they stood at that moment,
// untouched by later steps.
appear::Appear<QString> play(const std::vector<Step>& script, int until) {
    appear::Appear<QString> fades(at(0));
    for (const auto& step : script) {
        if (step.ms > until) break;
        // Marking takes no instant: it only adds to the recording and starts no fade.
        if (step.what == Step::See) fades.see(step.keys);
        else fades.follow(step.keys, step.what == Step::Follow, at(step.ms));
    }
    return fades;
}

}  // namespace

class TestMotionAppear : public QObject {
    Q_OBJECT
private slots:
    void timeline_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("opacities");  // "key:opacity" of every key asked
        QTest::addColumn<bool>("settled");

        QTest::newRow("the first position comes all at once") << "first position" << 0 << "a:1 b:1" << true;
        // The mark on a already counts as a recording, so this follow is not treated as the first
        // position, and b fades from 0 ms. At 150 of 300 ms it is half visible.
        QTest::newRow("after see, the first position fades in what was not marked")
            << "seen first" << 150 << "a:1 b:0.5" << false;
        QTest::newRow("a new key starts invisible") << "new disc" << 100 << "a:1 b:0" << false;
        QTest::newRow("half way") << "new disc" << 250 << "a:1 b:0.5" << false;
        QTest::newRow("done after 0.3 s") << "new disc" << 400 << "a:1 b:1" << true;
        // Only the steps at 0 and 100 ms have run. Key b was new at 100, yet stands at full
        // opacity at once.
        QTest::newRow("motion off records without a fade") << "motion off then on" << 150 << "a:1 b:1" << true;
        QTest::newRow("then only keys new to the recording fade")
            << "motion off then on" << 350 << "a:1 b:1 c:0.5" << false;
        // Follow replaces the recording, so b is forgotten at 100 ms and new again at 1000; 150 ms
        // later it is half way.
        QTest::newRow("a key that left and came back fades in again")
            << "leaves and returns" << 1150 << "a:1 b:0.5" << false;
        QTest::newRow("a key marked with see just before does not fade")
            << "marked just before" << 250 << "a:1 t:1 u:0.5" << false;
        // b fades from 100 to 400 ms. c arrives at 200 and has to wait for that end, so at 250 it
        // is still at 0.
        QTest::newRow("quick succession: the second waits hidden")
            << "quick succession" << 250 << "b:0.5 c:0" << false;
        QTest::newRow("quick succession: the second starts when the first ends")
            << "quick succession" << 400 << "b:1 c:0" << false;
        // c runs from 400 to 560 ms, and 480 is its middle. The row below asks at 561, just past
        // the end.
        QTest::newRow("quick succession: and takes 0.16 s") << "quick succession" << 480 << "b:1 c:0.5" << false;
        QTest::newRow("quick succession: over") << "quick succession" << 561 << "b:1 c:1" << true;
    }
    void timeline() {
        QFETCH(QString, script);
        QFETCH(int, at);
        QFETCH(QString, opacities);
        QFETCH(bool, settled);
        const auto fades = play(scripts().at(script), at);
        QStringList got;
        for (const auto& entry : opacities.split(' ')) {
            const QString key = entry.section(':', 0, 0);
            // The column variable at hides the helper of the same name, hence the leading colons.
            got << key + ":" + QString::number(static_cast<double>(fades.opacity(key, ::at(at))), 'g', 3);
        }
        QCOMPARE(got.join(' '), opacities);
        QCOMPARE(fades.settled(::at(at)), settled);
        // Settled and zero time left must always agree, also while a queued fade has yet to begin.
        QCOMPARE(fades.left(::at(at)) == Duration::zero(), settled);
    }

    void fades_are_came_changes_at_the_origin_point() {
        const auto fades = play(scripts().at("new disc"), 100);
        // Key a was in the first position, so b alone gets a track.
        QCOMPARE(fades.glide().tracks().size(), 1u);
        const auto* came = std::get_if<glide::Came<QString>>(&fades.glide().tracks()[0].change);
        QVERIFY(came);
        QCOMPARE(came->key, QString("b"));
        QCOMPARE(came->at, glide::At{});
    }

    void seen_and_appeared_follow_the_positions() {
        auto fades = play(scripts().at("marked just before"), 100);
        QCOMPARE(*fades.seen(), (Keys{"a", "t", "u"}));  // marks not in the position are forgotten
        QCOMPARE(fades.appeared(), Keys{"u"});
        // The recording shrinks to a alone, while the list of arrivals is replaced only when
        // something new comes.
        fades.follow({"a"}, true, at(500));  // nothing new: the last arrivals are kept
        QCOMPARE(fades.appeared(), Keys{"u"});
        // x is added once despite being given twice, and a, already recorded, is not repeated.
        fades.see(Keys{"x", "x", "a"});
        QCOMPARE(*fades.seen(), (Keys{"a", "x"}));
    }

    void a_key_twice_in_a_position_fades_twice() {
        auto fades = play(scripts().at("new disc"), 0);
        fades.follow({"a", "n", "n"}, true, at(100));
        // Follow does not merge duplicates within a position: each n gets its own track.
        QCOMPARE(fades.glide().tracks().size(), 2u);
    }
};

QTEST_APPLESS_MAIN(TestMotionAppear)
#include "tst_motion_appear.moc"
