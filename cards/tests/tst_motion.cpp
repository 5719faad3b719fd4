// Card flights on a fake clock: which cards fly, when they leave and land, where they
// are and which side shows on the way, the order they are drawn in, and the flying
// card's box.

#include <QTest>

#include "cards/motion.h"

using cards::Card;
using cards::Suit;
using namespace cards::motion;
using namespace std::chrono_literals;

namespace {

const Card ace{Suit::Spades, 1}, two{Suit::Hearts, 2}, three{Suit::Clubs, 3};

std::chrono::duration<double> seconds(float s) { return std::chrono::duration<double>(s); }

Duration later(float s) { return std::chrono::duration_cast<Duration>(seconds(s)); }

double in_seconds(Duration d) { return std::chrono::duration<double>(d).count(); }

bool close(float a, float b) { return std::abs(a - b) < 1e-4f; }

}  // namespace

class TestMotion : public QObject {
    Q_OBJECT
private slots:
    void which_cards_fly() {
        const std::vector<Placement> before{{ace, {0, 0, true}}, {two, {10, 0, true}}, {ace, {99, 99, false}}};
        const std::vector<Placement> after{{three, {5, 5, true}}, {two, {10, 0, true}}, {ace, {50, 20, true}}};
        const auto made = flights(before, after, 0.05f);
        // three is new, two stayed; ace is compared with its first entry only.
        QCOMPARE(made.size(), std::size_t{1});
        QCOMPARE(made[0], (Flight{0, {0, 0, true}, {50, 20, true}, ace}));
        // Listed twice, the second entry is compared with the first: it flies.
        QCOMPARE(flights(before, before, 0).size(), std::size_t{1});
        const std::vector<Placement> once{{ace, {0, 0, true}}, {two, {10, 0, true}}};
        QVERIFY(flights(once, once, 0).empty());
    }

    // A NaN coordinate never equals itself, so such a card always flies.
    void a_spot_with_no_number_always_flies() {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const std::vector<Placement> before{{ace, {nan, 0, true}}};
        QCOMPARE(flights(before, before, 0).size(), std::size_t{1});
    }

    void stagger_and_time_left() {
        morvane_kit::FakeClock clock;
        const std::vector<Placement> before{{ace, {0, 0, true}}, {two, {0, 10, true}}, {three, {0, 20, true}}};
        const std::vector<Placement> after{{ace, {100, 0, true}}, {two, {100, 10, true}}, {three, {100, 20, true}}};
        const Motion staggered(flights(before, after, 0.05f), clock.now());
        QCOMPARE(staggered.flights().size(), std::size_t{3});
        QVERIFY(close(staggered.flights()[1].delay, 0.05f));
        QVERIFY(close(staggered.flights()[2].delay, 0.1f));
        QVERIFY(std::abs(in_seconds(staggered.left(clock.now())) - 0.25) < 1e-6);

        const Motion together(flights(before, after, 0), clock.now());
        QVERIFY(std::abs(in_seconds(together.left(clock.now())) - 0.15) < 1e-6);
        // One card turning over makes the whole motion last 0.2 s.
        std::vector<Placement> turned = after;
        turned[1].second.up = false;
        const Motion turning(flights(before, turned, 0), clock.now());
        QVERIFY(std::abs(in_seconds(turning.left(clock.now())) - 0.2) < 1e-6);
        clock.advance(later(0.05f));
        QVERIFY(std::abs(in_seconds(turning.left(clock.now())) - 0.15) < 1e-5);
    }

    void the_empty_motion() {
        morvane_kit::FakeClock clock;
        const Motion none;
        QVERIFY(!none.running(clock.now()));
        QCOMPARE(none.left(clock.now()), Duration::zero());
        QVERIFY(none.shown(clock.now()).empty());
        QCOMPARE(none.ahead(ace, clock.now()), std::nullopt);
        const Motion still({}, clock.now());
        QVERIFY(!still.running(clock.now()));
    }

    // Where a flight is: ease-out over 0.15 s for a slide; a turn narrows to nothing
    // at its middle, where its side switches, over 0.2 s.
    void where_a_flight_is_data() {
        QTest::addColumn<bool>("turns");
        QTest::addColumn<float>("at");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("scale");
        QTest::addColumn<bool>("up");
        QTest::newRow("slide, before it leaves") << false << 0.05f << 0.0f << 1.0f << true;
        QTest::newRow("slide, halfway") << false << 0.1f + 0.075f << 87.5f << 1.0f << true;
        QTest::newRow("slide, landed") << false << 0.3f << 100.0f << 1.0f << true;
        QTest::newRow("turn, leaving") << true << 0.1f << 0.0f << 1.0f << true;
        QTest::newRow("turn, a quarter") << true << 0.15f << 57.8125f << 0.6875f << true;
        QTest::newRow("turn, middle") << true << 0.2f << 87.5f << 0.0f << false;
        QTest::newRow("turn, landed") << true << 0.3f << 100.0f << 1.0f << false;
    }
    void where_a_flight_is() {
        QFETCH(bool, turns);
        QFETCH(float, at);
        QFETCH(float, x);
        QFETCH(float, scale);
        QFETCH(bool, up);
        const Flight f{0.1f, {0, 40, true}, {100, 40, !turns}, ace};
        const Shown s = place(f, at);
        QVERIFY2(close(s.x, x), qPrintable(QString::number(s.x)));
        QVERIFY(close(s.y, 40));
        QVERIFY2(close(s.scale, scale), qPrintable(QString::number(s.scale)));
        QCOMPARE(s.up, up);
    }

    // A card that only turns over turns in place.
    void turning_in_place() {
        const Shown s = place(Flight{0, {30, 40, false}, {30, 40, true}, ace}, 0.1f);
        QCOMPARE(s, (Shown{30, 40, 0, true}));
    }

    void ahead_and_the_end_of_a_flight() {
        morvane_kit::FakeClock clock;
        const Motion m({Flight{0.05f, {0, 0, true}, {100, 0, true}, ace}}, clock.now());
        QCOMPARE(m.ahead(ace, clock.now()), (std::optional<Spot>{Spot{0, 0, true}}));  // waiting: its old spot
        QCOMPARE(m.ahead(two, clock.now()), std::nullopt);
        clock.advance(later(0.05f + 0.075f));
        const auto mid = m.ahead(ace, clock.now());
        QVERIFY(mid && close(mid->x, 87.5f));
        QVERIFY(m.running(clock.now()));
        // At the instant it ends it is gone from everything.
        clock.set(m.start() + later(0.2f));
        QVERIFY(!m.running(clock.now()));
        QCOMPARE(m.ahead(ace, clock.now()), std::nullopt);
        QVERIFY(m.shown(clock.now()).empty());
    }

    // Waiting cards first, a lower one after a higher one; cards in the air after
    // every waiting card, in flight order.
    void drawing_order() {
        morvane_kit::FakeClock clock;
        const Card four{Suit::Diamonds, 4};
        const Motion m({Flight{0, {0, 50, true}, {9, 9, true}, ace}, Flight{0.1f, {0, 80, true}, {9, 9, true}, two},
                        Flight{0.1f, {0, 10, true}, {9, 9, true}, three}, Flight{0, {0, 5, true}, {9, 9, true}, four}},
                       clock.now());
        clock.advance(later(0.01f));
        const auto shown = m.shown(clock.now());
        QCOMPARE(shown.size(), std::size_t{4});
        QCOMPARE(shown[0].first, three);  // waiting, higher on the table
        QCOMPARE(shown[1].first, two);    // waiting, lower
        QCOMPARE(shown[2].first, ace);    // in the air, in list order
        QCOMPARE(shown[3].first, four);
    }

    // The box narrows about the card's middle; the whole card sits inside, shifted.
    void the_flying_card() {
        const Flying f = flying(ace, Shown{10, 20, 0.5f, false}, 2, 100);
        QCOMPARE(f.picture, cards::back(2, 100));
        QVERIFY(close(f.left, 35));
        QVERIFY(close(f.top, 20));
        QVERIFY(close(f.width, 50));
        QVERIFY(close(f.height, 140));
        QVERIFY(close(f.radius, 8));
        QVERIFY(close(f.card_left, -25));
        QCOMPARE(flying(ace, Shown{0, 0, 1, true}, 2, 60).picture, cards::face(ace, 60));
    }

    // Cards land again while an earlier motion runs: the new flights leave from where
    // the cards are drawn at that instant.
    void a_new_motion_leaves_from_where_the_cards_are() {
        morvane_kit::FakeClock clock;
        std::vector<Placement> rest{{ace, {0, 0, true}}};
        std::vector<Placement> first{{ace, {100, 0, true}}};
        Motion m(flights(rest, first, 0), clock.now());
        clock.advance(later(0.075f));
        std::vector<Placement> from;
        for (const auto& [card, spot] : rest) from.emplace_back(card, m.ahead(card, clock.now()).value_or(spot));
        std::vector<Placement> second{{ace, {0, 100, true}}};
        m = Motion(flights(from, second, 0), clock.now());
        QVERIFY(close(m.flights()[0].from.x, 87.5f));
        QVERIFY(close(m.shown(clock.now())[0].second.x, 87.5f));
    }

    void elapsed_seconds() {
        morvane_kit::FakeClock clock;
        const auto start = clock.now();
        QCOMPARE(elapsed(start, start - 1s), 0.0f);
        QVERIFY(close(elapsed(start, start + 2s + 250ms), 2.25f));
    }
};

QTEST_APPLESS_MAIN(TestMotion)
#include "tst_motion.moc"
