// A hand from the deal to the trick: dealt, read back from the position's JSON,
// sorted as the player asked, fanned across the bottom of the table, one card played
// into the trick and flown there frame by frame on a fake clock.

#include <QTest>

#include "cards/card_json.h"
#include "cards/hand.h"
#include "cards/motion.h"
#include "cards/pieces.h"
#include "cards/trick.h"

using cards::Card;
using cards::Suit;
using namespace cards;
using namespace std::chrono_literals;

namespace {

struct Table {
    float width = 800, height = 600, w = 72;

    // The viewer's hand fanned at the bottom, face up; the trick's cards in its box in
    // the middle, face up too.
    std::vector<motion::Placement> places(const std::vector<Card>& hand, const std::vector<Card>& trick) const {
        std::vector<motion::Placement> out;
        const float left = (width - 600) / 2, top = height - trick::HAND_ROOM * HEIGHT * w;
        const auto lefts = trick::fan(hand.size(), w, 600);
        for (std::size_t i = 0; i < hand.size(); ++i)
            out.push_back({hand[i], {left + lefts[i], top + trick::hand_top(trick::Lit::Movable, w), true}});
        const float box_left = (width - trick::ring_width(4, w)) / 2, box_top = 150;
        for (const Card& c : trick) {
            const auto [x, y] = trick::ring_place({0, 1, trick::Side::Bottom}, 4, w);
            out.push_back({c, {box_left + x, box_top + y, true}});
        }
        return out;
    }
};

}  // namespace

class TestPlay : public QObject {
    Q_OBJECT
private slots:
    void from_the_deal_to_the_trick() {
        // The server deals; the position carries the hand in the cards' JSON form.
        const auto deck = cards::deck();
        std::vector<Card> dealt;
        for (std::size_t i = 0; i < 52; i += 4) dealt.push_back(deck[(i * 7) % 52]);
        const auto read = read_cards(cards_json(dealt));
        QVERIFY(read.has_value());
        QCOMPARE(*read, dealt);

        // Sorted: suits alternating, highest first, trumps (clubs) on the right.
        const hand::Way way{hand::Sorting::Alternating, false, hand::TrumpPlace::Right};
        const auto sorted = hand::arranged(*read, hand::ACE_HIGH, Suit::Clubs, way);
        QCOMPARE(sorted.size(), dealt.size());
        for (std::size_t i = 0; i + 1 < sorted.size(); ++i)
            if (sorted[i].suit == Suit::Clubs) QCOMPARE(sorted[i + 1].suit, Suit::Clubs);
        QCOMPARE(sorted.back().suit, Suit::Clubs);

        // Fanned: every card a step right of the one before, the fan centred.
        Table table;
        const auto before = table.places(sorted, {});
        for (std::size_t i = 1; i < before.size(); ++i) QVERIFY(before[i].second.x > before[i - 1].second.x);

        // The player plays the fourth card; the rest close up and the card flies to
        // the trick, leaving first as the first flight of the after list's order.
        const Card played = sorted[3];
        std::vector<Card> rest = sorted;
        rest.erase(rest.begin() + 3);
        const auto after = table.places(rest, {played});
        morvane_kit::FakeClock clock;
        morvane_kit::FrameTime frame(clock);
        const motion::Motion m(motion::flights(before, after, 0), frame.tick());
        QVERIFY(m.running(frame.now()));
        const motion::Spot from = before[3].second, to = after.back().second;

        // Frames at 60 per second: the played card moves towards the trick, never
        // overshooting, and lands when the motion ends.
        float last_distance = std::hypot(to.x - from.x, to.y - from.y);
        int frames = 0;
        while (m.running(frame.now())) {
            clock.advance(16ms);
            frame.tick();
            ++frames;
            const auto at = m.ahead(played, frame.now());
            if (!at) break;
            const float distance = std::hypot(to.x - at->x, to.y - at->y);
            QVERIFY(distance <= last_distance + 1e-3f);
            last_distance = distance;
        }
        QCOMPARE(frames, 10);  // 0.15 s in frames of 16 ms
        QVERIFY(!m.running(frame.now()));
        QVERIFY(m.shown(frame.now()).empty());
        QCOMPARE(m.ahead(played, frame.now()), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestPlay)
#include "tst_play.moc"
