// What a frame draws: the candle, the goods on offer, the tally, the auction line and
// the seat strips with their chips, goods and lit bids; the designs and the pictures
// of the settings; a click on a lit chip.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "fixture.h"
#include "morvane-kit/tests/pixels.h"
#include "morvane-kit/text/text.h"
#include "protocols/candlewold/src/view/pieces.h"

using namespace candlewold;
using namespace candlewold::view;
using morvane_kit::protocol::Played;

// Most checks here compare the plain Board data a table draws from a named position, with no
// window involved; only pictures paints into images and reads pixels back. A test calls fit before
// shown where sizes matter, since shown yields a board already laid out. After a change that
// brings no new position, such as a setting, a replay or a sent bid, it calls render itself before
// looking again. Tests that need a table make their own, so no position or sent move carries over
// from one to the next.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after each test function and data row, so a language set by one cannot
    // reach the English texts the others expect.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void sizes_follow_the_unit() {
        fixture::Table t;
        // Width decides the unit here: (1088 - 22) / 19.6 is about 54.4, and the unit is a whole
        // number of pixels, so 54.
        t->fit(1088, 686);
        auto position = fixture::position("five");
        // Shortening weights alone is enough to drop a seat: the strips and the tally rows both
        // follow its length.
        position.state["weights"].erase(4);  // four seats
        const Board& board = t.shown(std::move(position));
        QCOMPARE(board.unit, 54.0);
        // The board is 19.6 units wide, and 54 x 19.6 = 1058.4; at four seats it is 9.46 units
        // high, and 54 x 9.46 = 510.84.
        QVERIFY(qAbs(board.width - 1058.4) < 0.01);
        QVERIFY(qAbs(board.height - 510.84) < 0.01);
        QCOMPARE(board.strips.size(), std::size_t{4});
        QCOMPARE(board.tally.size(), std::size_t{4});
    }

    void the_candle() {
        fixture::Table t;
        // The width would give (300 - 22) / 19.6, about 14, so the unit stops at its lower bound
        // of 28 and the board outgrows the room.
        t->fit(300, 200);  // unit 28
        auto full = fixture::position("auction");
        full.state["candle"] = 8;
        // Kept as a copy, because the same table draws the burnt candle further down.
        const Board board = t.shown(std::move(full));
        const double u = board.unit;
        QCOMPARE(u, 28.0);
        QVERIFY(qFuzzyCompare(board.candle_body.height(), 1.65 * u));
        // Body and flame share the 0.3 offset, so with a full candle the flame's top is 0.55 -
        // 0.13 = 0.42 units above the wax, 11.76 pixels at unit 28.
        QVERIFY(qFuzzyCompare(board.candle_body.top(), 0.3 * u + 0.55 * u));
        QVERIFY(qFuzzyCompare(board.flame->top(), 0.3 * u + 0.13 * u));
        QCOMPARE(board.candle_count, QString("8/8"));
        auto out = fixture::position("auction");
        out.state["candle"] = 0;
        // A length of 0 leaves no ratio of candle to length to work with; the height must still be
        // exactly 0, not NaN.
        out.state["candle_length"] = 0;
        const Board burnt = t.shown(std::move(out));
        QVERIFY(!burnt.flame);
        QCOMPARE(burnt.candle_body.height(), 0.0);
        QCOMPARE(burnt.candle_count, QString("0/0"));
    }

    void the_goods_on_offer() {
        fixture::Table t;
        const Board& board = t.shown("auction");
        QCOMPARE(board.places.size(), std::size_t{4});
        QCOMPARE(*board.places[0].good, std::string("saffron"));
        QCOMPARE(board.places[0].flames, 1u);
        QCOMPARE(board.places[1].flames, 0u);
        QCOMPARE(board.places[2].flames, 2u);
        QCOMPARE(board.places[2].caption, QString("a lantern"));
        // A place without a good stays in the list with an empty caption, so the goods after a gap
        // would keep their index.
        QVERIFY(!board.places[3].good);
        QCOMPARE(board.places[3].caption, QString());
    }

    void the_tally() {
        fixture::Table t;
        Board board = t.shown("auction");
        QCOMPARE(board.tally_title, QString("Evening 1 scored"));
        // Cells follow the order of COLUMNS. Seat 0 has two spices entries this evening, 4 and 1,
        // which the cell adds up to 5; a source without entries shows a dot instead of 0.
        QCOMPARE(board.tally[0].cells, (std::vector<QString>{"5", "2", "\u00b7", "\u00b7", "\u00b7", "\u00b7", "\u00b7"}));
        QCOMPARE(board.tally[1].cells[4], QString("-2"));
        QCOMPARE(board.tally[2].cells[0], QString("\u00b7"));  // "Spices" is not a column
        board = t.shown("five");
        QCOMPARE(board.tally_title, QString("Evening 3 scored"));
        QCOMPARE(board.tally[1].cells[3], QString("6"));
        QCOMPARE(board.tally[0].cells[0], QString("\u00b7"));  // evening 1 is not shown
        board = t.shown("over");
        QCOMPARE(board.tally_title, QString("Final scoring"));
        auto empty = fixture::position("turn");
        empty.state["ledger"] = Json::array();
        board = t.shown(std::move(empty));
        QCOMPARE(board.tally_title, QString("Nothing scored yet"));
        for (const auto& row : board.tally)
            for (const auto& cell : row.cells) QCOMPARE(cell, QString("\u00b7"));
    }

    void the_auction_line() {
        fixture::Table t;
        Board board = t.shown("five");
        QCOMPARE(board.line.size(), std::size_t{4});
        QCOMPARE(board.line[0].text, QString("eve is selling"));
        QVERIFY(board.line[0].bold);
        // A bidder's part fills both optionals: seat for the marked name and weight for the chip
        // drawn after it.
        QCOMPARE(*board.line[3].weight, 9u);
        QCOMPARE(*board.line[3].seat, std::uint64_t{0});
        auto none = fixture::position("auction");
        // An auction without bids still gets its selling part, followed by a faded placeholder, so
        // the line does not fall back to the last move.
        none.state["auction"]["bids"] = Json::array();
        board = t.shown(std::move(none));
        QCOMPARE(board.line[1].text, QString("no bids yet"));
        QCOMPARE(board.line[1].opacity, 0.7);
        // With no auction running, the line is a single part telling what the last move settled;
        // when that settled nothing either, as in must_ring, it has no parts at all.
        board = t.shown("turn");
        QCOMPARE(board.line.size(), std::size_t{1});
        QCOMPARE(board.line[0].text, QString("cid bought 1 good from bob for 6"));
        board = t.shown("must_ring");
        QVERIFY(board.line.empty());
    }

    void seat_strips() {
        fixture::Table t;
        Board board = t.shown("auction");
        // This refers into board.strips, so it may be used only until board is assigned the next
        // position.
        const Strip& ann = board.strips[0];
        QVERIFY(ann.own && ann.turn);
        QCOMPARE(ann.detail, QString("12 points"));
        QCOMPARE(board.strips[1].detail, QString("1 point \u00b7 selling"));
        QCOMPARE(board.strips[2].detail, QString("-3 points \u00b7 bid 2"));
        // Chips by value, equal values in the server's order; only face-up legal bids of
        // the viewer's own seat are lit.
        QStringList chips;
        // Each chip becomes its value, u or d for face up or down, and a star when lit: "5u*" is a
        // face-up 5 that can be bid, "5d" a spent one.
        for (const auto& c : ann.chips) chips << QString("%1%2%3").arg(c.value).arg(c.up ? "u" : "d").arg(c.clickable ? "*" : "");
        QCOMPARE(chips.join(' '), QString("2d 3u* 5u* 5d"));
        QVERIFY(!board.strips[1].chips[0].clickable);
        QCOMPARE(ann.chips[0].tip, QString("A weight face down: it was paid for a lot sold this evening, and turns face up "
                                           "when the evening ends."));
        QCOMPARE(ann.goods.size(), std::size_t{2});
        QCOMPARE(ann.goods[0].good, std::string("saffron"));
        QCOMPARE(ann.goods[1].count, 1u);
        // The seller who also bid, and a resigned seat.
        board = t.shown("five");
        // The auction line for this position ends on a 9 for seat 0 while the strip says 7, so the
        // two texts do not pick the same bid.
        QCOMPARE(board.strips[0].detail, QString("20 points \u00b7 bid 7"));
        QCOMPARE(board.strips[4].detail, QString("Resigned"));
        QVERIFY(board.strips[4].out);
        QVERIFY(board.strips[3].turn);
        board = t.shown("over");
        for (const auto& s : board.strips) QVERIFY(!s.turn);
    }

    void chip_sizes() {
        fixture::Table t;
        // This inverts the width rule, (width - 22) / 19.6 = 40, and 2000 pixels of height keep
        // the height from being the limit.
        t->fit(40 * 19.6f + 22, 2000);  // unit 40
        const Board& board = t.shown("five");
        QCOMPARE(board.unit, 40.0);
        QCOMPARE(board.strips[2].chip, 36.0);  // one chip
        // Chips are 0.9 units high, 36 pixels at unit 40, until a row of them gets too long;
        // twelve shrink to about half. A seat with no chips keeps the full size.
        QVERIFY(qAbs(board.strips[1].chip - 17.97) < 0.01);  // twelve chips
        QCOMPARE(board.strips[4].chip, 36.0);  // none
    }

    void nothing_is_lit_while_replaying() {
        fixture::Table t;
        // Live, this position lights the 3 and the face-up 5 of seat 0, so the loop below would
        // fail if the replay left them lit.
        t.shown("auction");
        QVERIFY(t->replay(fixture::steps()[0]));
        t->render();
        for (const auto& c : t->board().strips[0].chips) QVERIFY(!c.clickable);
    }

    void a_lit_chip_sends_its_bid_once() {
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t.shown("auction");
        t->click(0, 2);  // face down
        t->click(1, 4);  // another seat's
        t->click(0, 9);  // no such chip
        QVERIFY(spy.isEmpty());
        // The first click sends the bid. The repeat and the 3, which was lit as well, are dropped,
        // because one move may leave per position.
        t->click(0, 5);
        t->click(0, 5);
        t->click(0, 3);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(QString::fromStdString(spy[0][0].value<Played>().value.dump()), QString(R"({"type":"bid","weight":5})"));
        t->render();
        // The 3 is still on the board but unlit in the new frame, so the player sees that no
        // further bid is accepted until the next position.
        QVERIFY(!t->board().chip(0, 3)->clickable);
    }

    // An empty design or theme means the setting is left alone. "Beeswax" with a capital matches
    // no key and gives the same coin colour as nothing stored, while the theme in that row still
    // applies.
    void designs_reach_the_next_frame_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<uint>("coin");
        QTest::addColumn<uint>("surface");
        QTest::newRow("nothing stored") << "" << "" << 0xf5d27au << 0x1f5540u;
        QTest::newRow("beeswax, casino") << "beeswax" << "casino" << 0xf0b48cu << 0x7a1f2bu;
        QTest::newRow("bayberry, midnight") << "bayberry" << "midnight" << 0xe6e9ecu << 0x1c2740u;
        QTest::newRow("a value of no choice") << "Beeswax" << "walnut" << 0xf5d27au << 0x6b4a2fu;
    }
    void designs_reach_the_next_frame() {
        QFETCH(QString, design);
        QFETCH(QString, theme);
        QFETCH(uint, coin);
        QFETCH(uint, surface);
        fixture::Table t;
        t.shown("turn");
        if (!design.isEmpty()) t.set("board", design.toStdString());
        if (!theme.isEmpty()) t.set_app("board_theme", theme.toStdString());
        // The position was shown before the settings changed; render reads them again, so no new
        // position is needed.
        t->render();
        QCOMPARE(t->wax()[2], coin);
        QCOMPARE(t->palette()[0], surface);
    }

    void pictures() {
        for (std::size_t i = 0; i < 3; ++i) {
            QImage image(64, 44, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            settings::preview(painter, QRectF(0, 0, 64, 44), i);
            painter.end();
            const auto wax = settings::wax_of(settings::BOARD.choices[i].key);
            // The background is the default table colour for each of the three waxes, so a preview
            // does not depend on the chosen theme.
            QVERIFY(pixels::near(image.pixel(32, 40), pixels::rgb(0x1f5540)));
            QVERIFY2(pixels::near(image.pixel(2 + 17, 2 + 16), pixels::rgb(wax[0]), 24), settings::BOARD.choices[i].key.data());
        }
        QImage tile(50, 50, QImage::Format_ARGB32);
        tile.fill(Qt::black);
        QPainter painter(&tile);
        good_tile(painter, "pepper", 3, QRectF(0, 0, 50, 50));
        painter.end();
        QVERIFY(pixels::near(tile.pixel(25, 25), pixels::rgb(0x3b3330)));
        // Flames are laid from the right in steps of 9 pixels, at 39, 30 and 21; each is sampled 3
        // pixels in, with a tolerance for smoothed edges.
        for (const int x : {39, 30, 21}) QVERIFY(pixels::near(tile.pixel(x + 3, 6), pixels::rgb(0xff9a2e), 20));
        QCOMPARE(good_look("Wool").mark, Mark::Disc);
        QCOMPARE(good_look("Wool").ground, 0x7a2e24u);
    }
};

QTEST_MAIN(TestBoard)
#include "tst_candlewold_board.moc"
