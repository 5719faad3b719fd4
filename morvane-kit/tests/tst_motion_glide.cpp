// The glide timeline stepped on a fake clock, and the two ways tables turn an old and
// a new layout into changes.

#include <map>
#include <string>

#include <QtTest>

#include "morvane-kit/motion/glide.h"

using namespace morvane_kit;
using namespace morvane_kit::glide;
using namespace std::chrono_literals;

namespace {

using Key = std::string;

// Four significant digits, which is why 1.5625 reads 1.563 in the rows below.
QString num(float v) { return QString::number(static_cast<double>(v), 'g', 4); }
QString point(At a) { return num(a.x) + "," + num(a.y); }

// "key@x,y/opacity" per shown key, in order.
QString text(const std::vector<std::pair<Key, Shown>>& shown) {
    QStringList out;
    for (const auto& [key, s] : shown) out << QString("%1@%2/%3").arg(QString::fromStdString(key), point(s.at), num(s.opacity));
    return out.join(' ');
}

// One follow call: the changes in a step share the instant and are handed over as one batch.
struct Step {
    int ms;
    std::vector<Change<Key>> changes;
};

// Timelines: follow calls at times in milliseconds after the clock's start.
std::map<QString, std::vector<Step>> scripts() {
    return {
        {"one of each",
         {{0, {Moved<Key>{{{0, 0}, {10, 0}}, "a"}, Gone<Key>{"b", {3, 3}}, Came<Key>{"c", {4, 4}}}}}},
        // The second batch moves a again and brings d while the first still runs.
        {"queued",
         {{0, {Moved<Key>{{{0, 0}, {10, 0}}, "a"}}},
          {100, {Moved<Key>{{{10, 0}, {10, 10}}, "a"}, Came<Key>{"d", {1, 1}}}}}},
        // The first glide has ended when the second comes: it starts afresh.
        {"after a pause",
         {{0, {Moved<Key>{{{0, 0}, {10, 0}}, "a"}}}, {500, {Gone<Key>{"b", {2, 2}}}}}},
        // A route over several squares, walked at an even speed.
        {"route", {{0, {Moved<Key>{{{0, 0}, {10, 0}, {10, 30}}, "r"}}}}},
        {"standing", {{0, {Moved<Key>{{{5, 5}}, "s"}, Moved<Key>{{{2, 2}, {2, 2}}, "t"}, Moved<Key>{{}, "u"}}}}},
    };
}

// A new clock on each call, so all instants rest on every FakeClock having the same start.
Instant at(int ms) { return FakeClock().now() + std::chrono::milliseconds(ms); }

Glide<Key> play(const std::vector<Step>& script, int until) {
    Glide<Key> glide(at(0));
    // Later steps are left out, so a row never sees a batch that had not been given yet at its
    // instant.
    for (const auto& step : script)
        if (step.ms <= until) glide.follow(step.changes, at(step.ms));
    return glide;
}

// Rounded to whole milliseconds, as durations pass through floating point and could miss 300 by a
// tiny fraction.
int ms(Duration d) { return qRound(std::chrono::duration<double, std::milli>(d).count()); }

// Layouts as "P0,0 N2,3": a kind letter and a point.
Layout<char> kinds(const QString& s) {
    // Empty text gives an empty layout because empty parts are skipped; without that, token[0]
    // would be read from an empty token.
    Layout<char> out;
    for (const auto& token : s.split(' ', Qt::SkipEmptyParts)) {
        const auto xy = token.mid(1).split(',');
        out.push_back({token[0].toLatin1(), {xy[0].toFloat(), xy[1].toFloat()}});
    }
    return out;
}

// Layouts as "a@0,0 b@1,2": a named item and a point.
Layout<Key> named(const QString& s) {
    Layout<Key> out;
    for (const auto& token : s.split(' ', Qt::SkipEmptyParts)) {
        const auto parts = token.split('@');
        const auto xy = parts[1].split(',');
        out.push_back({parts[0].toStdString(), {xy[0].toFloat(), xy[1].toFloat()}});
    }
    return out;
}

// Works for both ways of building changes: name turns a key into text, whether it is a plain
// string or a whole layout entry.
template <class T, class Name>
QString text(const std::vector<Change<T>>& changes, Name name) {
    QStringList out;
    for (const auto& change : changes) {
        if (const auto* m = std::get_if<Moved<T>>(&change)) {
            QStringList path;
            for (auto p : m->path) path << point(p);
            out << "move " + name(m->key) + " " + path.join('>');
        } else if (const auto* g = std::get_if<Gone<T>>(&change)) {
            out << "gone " + name(g->key) + " " + point(g->at);
        } else if (const auto* c = std::get_if<Came<T>>(&change)) {
            out << "came " + name(c->key) + " " + point(c->at);
        }
    }
    return out.join(" | ");
}

// A matched key must be the layout entry itself: the new point for moves and arrivals,
// the old one for pieces that left.
QString placed(const Placed<char>& p) { return QString(QChar(p.piece)) + "@" + point(p.at); }

}  // namespace

// The _data slots fill the rows and the slots of the same name check them one at a time; the
// others are single scenarios.
class TestMotionGlide : public QObject {
    Q_OBJECT
private slots:
    void timeline_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("left");

        QTest::newRow("start: move at its first point, fade-out full, fade-in hidden")
            << "one of each" << 0 << "a@0,0/1 b@3,3/1 c@4,4/0" << 300;
        // The easing fits 3t²-2t³: for t = 0.25 that is 0.1875 - 0.03125 = 0.15625. The move has
        // covered 1.5625 of its 10, the leaver is down to 0.84375 and the arrival is up to
        // 0.15625.
        QTest::newRow("a quarter of the time is eased to 0.156")
            << "one of each" << 75 << "a@1.563,0/1 b@3,3/0.8438 c@4,4/0.1563" << 225;
        QTest::newRow("half way") << "one of each" << 150 << "a@5,0/1 b@3,3/0.5 c@4,4/0.5" << 150;
        // The end itself no longer counts as running: at exactly 300 ms nothing is shown any more.
        QTest::newRow("at its end a track is over") << "one of each" << 300 << "" << 0;
        QTest::newRow("long after") << "one of each" << 5000 << "" << 0;

        // A third of the first track eases to 0.2593, so a is at 2.593, though its second move is
        // already queued. The time left covers both batches: 200 ms of the first plus 160 of the
        // second.
        QTest::newRow("queued: the running track draws a, d waits hidden")
            << "queued" << 100 << "a@2.593,0/1 d@1,1/0" << 360;
        // At 300 ms the second track of a takes over at its first point, 10,0, where the first one
        // ended, so the piece does not jump.
        QTest::newRow("queued: the second batch begins where the first ended")
            << "queued" << 300 << "a@10,0/1 d@1,1/0" << 160;
        // 80 of 160 ms have passed, which eases to 0.5: a is 5 up its 10 long leg and d is half
        // visible.
        QTest::newRow("queued: the second batch half way after 0.08 s")
            << "queued" << 380 << "a@10,5/1 d@1,1/0.5" << 80;
        QTest::newRow("queued: over after 0.46 s") << "queued" << 461 << "" << 0;

        // The first glide ended at 300 ms, so the batch at 500 is not queued behind it and gets
        // the full 300 ms. At 650 it is half way.
        QTest::newRow("after a pause: the new glide runs its full time from its own instant")
            << "after a pause" << 650 << "b@2,2/0.5" << 150;
        QTest::newRow("after a pause: over 0.3 s after it began") << "after a pause" << 800 << "" << 0;

        // The legs are 10 and 30 long, 40 together. The eased 0.15625 of that is 6.25, still on
        // the first leg.
        QTest::newRow("route: a quarter of the way is the corner") << "route" << 75 << "r@6.25,0/1" << 225;
        // Half of 40 is 20: the first leg uses 10, and the other 10 lie on the second leg of 30.
        // Speed follows length, not the number of legs.
        QTest::newRow("route: half of the length is a third up the second leg")
            << "route" << 150 << "r@10,10/1" << 150;

        // None of the three paths has a length to divide by, yet each still occupies its track for
        // the full 300 ms.
        QTest::newRow("a path without length stands still; an empty one stands at 0,0")
            << "standing" << 150 << "s@5,5/1 t@2,2/1 u@0,0/1" << 150;
    }
    void timeline() {
        QFETCH(QString, script);
        QFETCH(int, at);
        QFETCH(QString, shown);
        QFETCH(int, left);
        const auto glide = play(scripts().at(script), at);
        const auto now = ::at(at);
        const auto list = glide.shown(now);
        QCOMPARE(text(list), shown);
        QCOMPARE(ms(glide.left(now)), left);
        // Running must turn false at the same instant at which the time left reaches zero.
        QCOMPARE(glide.running(now), left != 0);
        // Asking for one key has to agree with the whole list, also for a in the queued script,
        // which has two tracks but is shown once.
        for (const auto& [key, s] : list) QCOMPARE(glide.shown(key, now), std::optional(s));
        QCOMPARE(glide.shown(Key("nobody"), now), std::nullopt);
    }

    void timeline_is_cleaned_only_by_a_fresh_start() {
        // Finished tracks stay until the next glide on an idle timeline replaces them.
        auto glide = play(scripts().at("after a pause"), 400);
        // The track ended at 300 ms but is still stored at 400; only what is shown has become
        // empty.
        QCOMPARE(glide.tracks().size(), 1u);
        // An empty batch must not count as a fresh start, or it would move the origin for nothing.
        glide.follow({}, at(400));  // nothing to do: tracks and origin stay
        QCOMPARE(glide.tracks().size(), 1u);
        QCOMPARE(glide.origin(), at(0));
        QCOMPARE(glide.left(at(400)), Duration::zero());
        glide.follow({Gone<Key>{"b", {2, 2}}}, at(500));
        QCOMPARE(glide.tracks().size(), 1u);
        QCOMPARE(glide.origin(), at(500));
        // Starts are counted from the origin, so a fresh start at 500 ms moves the origin there
        // and begins at 0.
        QCOMPARE(glide.tracks()[0].start, 0.0f);
        QCOMPARE(glide.tracks()[0].duration, first_duration);
    }

    void queued_batch_shares_one_start() {
        const auto glide = play(scripts().at("queued"), 100);
        QCOMPARE(glide.tracks().size(), 3u);
        // Both changes of the second batch begin when the first track ends, not one after the
        // other.
        QCOMPARE(glide.tracks()[1].start, first_duration);
        QCOMPARE(glide.tracks()[2].start, first_duration);
        QCOMPARE(glide.tracks()[2].duration, queued_duration);
    }

    void instants_before_the_origin_count_as_the_origin() {
        // The origin is 100 ms here, so asking at 40 must give the same picture as at 100 and 300
        // ms left, not 360.
        Glide<Key> glide(at(100));
        glide.follow({Came<Key>{"c", {}}}, at(100));
        QCOMPARE(text(glide.shown(at(40))), text(glide.shown(at(100))));
        QCOMPARE(ms(glide.left(at(40))), 300);
    }

    void clear_ends_everything() {
        auto glide = play(scripts().at("one of each"), 0);
        glide.clear();
        // At 100 ms the glide would still be running had it not been cleared.
        QCOMPARE(text(glide.shown(at(100))), QString());
        QCOMPARE(glide.left(at(100)), Duration::zero());
        // The next glide starts afresh.
        glide.follow({Came<Key>{"c", {}}}, at(120));
        // Had the old tracks survived, this one would be queued behind their end at 300 ms and the
        // time left would be 180 + 160 = 340.
        QCOMPARE(ms(glide.left(at(120))), 300);
    }

    void matched_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("changes");
        // The order of a layout carries no meaning for matching; only kind and point do.
        QTest::newRow("nothing changed") << "P0,0 N1,0" << "N1,0 P0,0" << "";
        QTest::newRow("a piece moves") << "P0,0 N1,0" << "P0,1 N1,0" << "move P@0,1 0,0>0,1";
        // Kinds compare by exact letter, so P and p are never paired, although they share a point
        // afterwards.
        QTest::newRow("a capture: the taker moves, the taken fades out")
            << "P0,0 p1,1" << "P1,1" << "move P@1,1 0,0>1,1 | gone p@1,1 1,1";
        QTest::newRow("a changed kind on the same point is not a move")
            << "P0,7 K4,4" << "Q0,7 K4,4" << "gone P@0,7 0,7 | came Q@0,7 0,7";
        // The first P is 4 away from the first arrival and 1 from the second, so it takes the
        // nearer one. The other P gets what remains.
        QTest::newRow("greedy in the old order: the first takes its nearest")
            << "P0,0 P3,0" << "P4,0 P1,0" << "move P@1,0 0,0>1,0 | move P@4,0 3,0>4,0";
        // Both old pieces are 1 away from 1,0. The first in the list takes it, and the second has
        // to travel 8 to 10,0; the total distance is not minimised.
        QTest::newRow("greedy even when it leaves the second a longer way")
            << "P0,0 P2,0" << "P1,0 P10,0" << "move P@1,0 0,0>1,0 | move P@10,0 2,0>10,0";
        // Both arrivals are 2 away, so the tie goes to the one listed first in the new layout, and
        // the other fades in.
        QTest::newRow("equal distances: the first arrival wins")
            << "P5,5" << "P5,7 P5,3" << "move P@5,7 5,5>5,7 | came P@5,3 5,3";
        QTest::newRow("one of two equal pieces stays, the other moves")
            << "P0,0 P0,0" << "P0,0 P0,2" << "move P@0,2 0,0>0,2";
        QTest::newRow("a new piece and no old ones") << "" << "N2,2" << "came N@2,2 2,2";
        // There are two a pieces and one new a. The one at 2,2 is nearer to 3,3, but the one at
        // 0,0 is listed first and takes it, so the nearer piece fades out.
        QTest::newRow("moves and fades in the old order, arrivals last")
            << "a0,0 b1,1 a2,2" << "c9,9 a3,3" << "move a@3,3 0,0>3,3 | gone b@1,1 1,1 | gone a@2,2 2,2 | came c@9,9 9,9";
    }
    void matched() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, changes);
        // The slot's own variable is also called changes, and the slots share the names of the
        // functions under test, hence the qualified call.
        QCOMPARE(text(glide::matched(kinds(before), kinds(after)), placed), changes);
    }

    void changes_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("changes");
        QTest::newRow("a key keeps its point") << "a@1,1 b@2,2" << "b@2,2 a@1,1" << "";
        QTest::newRow("a key moves") << "a@1,1 b@2,2" << "a@1,1 b@2,5" << "move b 2,2>2,5";
        // Here things are matched by key, not by kind and distance. c comes before a because the
        // new layout lists it first, b leaves from its old point, and d arrives last.
        QTest::newRow("moves in the new order, then leavers, then arrivals")
            << "a@0,0 b@1,1 c@2,2" << "d@5,5 c@3,3 a@0,1"
            << "move c 2,2>3,3 | move a 0,0>0,1 | gone b 1,1 | came d 5,5";
        // The second a at 4,4 gives no fade-out, because its key is still present in the new
        // layout.
        QTest::newRow("a key twice in the old layout moves from its first point")
            << "a@0,0 a@4,4" << "a@1,0" << "move a 0,0>1,0";
    }
    void changes() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, changes);
        QCOMPARE(text(glide::changes(named(before), named(after)), [](const Key& k) { return QString::fromStdString(k); }),
                 changes);
    }
};

// No application object is needed, as time comes from the fake clock and not from an event loop.
QTEST_APPLESS_MAIN(TestMotionGlide)
#include "tst_motion_glide.moc"
