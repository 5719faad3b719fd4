// What the board draws, without a window: the peaks with their squares, owners,
// climbers and camp markers, the dice, the hover hints, the designs and the table
// design behind the felt, the fading in of new camps, and the designs' pictures.

#include <QtTest>

#include <QImage>
#include <QPainter>

#include "fixture.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/text/text.h"
#include "protocols/crestcount/src/settings/settings.h"

using namespace crestcount;
using namespace crestcount::view;
using fixture::j;
using morvane_kit::protocol::Position;
using namespace std::chrono_literals;

namespace {

// A fixture position seen by one player, with a JSON merge patch laid over its state. A merge
// patch replaces arrays whole, so a patch for one peak has to spell out all eleven entries; a null
// inside an array stays a value, while a null member would delete its key.
Position at(const QString& name, const QString& me = "p-ann", const QString& patch = {}) {
    Position p = fixture::position(name, me.toStdString());
    if (!patch.isEmpty()) p.state.merge_patch(Json::parse(patch.toStdString()));
    return p;
}

// A square of a peak by its number from the foot.
const SquareLook& square(const Board& board, std::size_t peak, int number) {
    // Squares are stored from the top down, so the foot is the last one: on the 13-square peak,
    // number 5 is index 8. The number must lie between 1 and the peak's height, as 0 would index
    // one past the end.
    const auto& squares = board.peaks[peak].squares;
    return squares[squares.size() - static_cast<std::size_t>(number)];
}

QColor seat_colour(std::size_t seat, double alpha = 1) { return morvane_kit::color(morvane_kit::seat::colour(seat), alpha); }

}  // namespace

// Qt Test finds the slots by name: a slot ending in _data fills the rows for the slot without that
// ending, which then runs once per row. Each test builds its own table, so settings and clock
// start afresh. Peaks are addressed by index throughout, which is the peak number less 2: index 5
// is peak 7.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and each data row. The hints are compared as English sentences, so the
    // language is put back for whatever runs next.
    void cleanup() { morvane_kit::text::set_language("en"); }

    // render() with no position shown must leave both the board and the list model empty rather
    // than draw a default one.
    void nothing_is_drawn_before_a_state() {
        fixture::Table t;
        t->render();
        QVERIFY(!t->has_board());
        QVERIFY(t->board().peaks.empty());
        QCOMPARE(t->peaks()->count(), 0);
    }

    void eleven_peaks_of_their_heights_from_the_top_down() {
        fixture::Table t;
        const auto& board = t.shown("start");
        QCOMPARE(board.peaks.size(), std::size_t(11));
        // Heights grow by two squares up to peak 7 and fall again. The front square carries the
        // height as its number and the back one carries 1, which pins the top-down order that
        // square() relies on.
        const int heights[] = {3, 5, 7, 9, 11, 13, 11, 9, 7, 5, 3};
        for (std::size_t c = 0; c < 11; ++c) {
            QCOMPARE(board.peaks[c].number, int(c + 2));
            QCOMPARE(board.peaks[c].squares.size(), std::size_t(heights[c]));
            QCOMPARE(board.peaks[c].squares.front().number, std::uint8_t(heights[c]));
            QCOMPARE(board.peaks[c].squares.back().number, std::uint8_t(1));
            QVERIFY(!board.peaks[c].owner);
        }
        QCOMPARE(square(board, 5, 1).fill, morvane_kit::color(0xdcbf91, 0.16));
        QCOMPARE(t->peaks()->count(), 11);
        // The list model must carry the same squares as the board: three for peak 2.
        QCOMPARE(t->peaks()->get(0)["squares"].toList().size(), 3);
        // A peak of no height draws no squares.
        QCOMPARE(t.shown(at("start", "p-ann", R"({"heights":[0,5,7,9,11,13,11,9,7,5,3]})")).peaks[0].squares.size(),
                 std::size_t(0));
    }

    // The patched runners hold a 4 at index 2, which is peak 4, already owned by seat 1. The
    // owner's colour wins on every square there and the climber is left out.
    void a_taken_peak_wears_its_owners_colour_and_no_climber() {
        fixture::Table t;
        // A runner on bob's peak is not drawn.
        const auto& board = t.shown(at("decide", "p-ann", R"({"runners":[0,3,4,0,0,5,0,1,0,0,0]})"));
        const auto& peak = board.peaks[2];
        QCOMPARE(peak.owner, std::optional<std::size_t>(1));
        for (const auto& s : peak.squares) {
            QCOMPARE(s.fill, seat_colour(1, 0.55));
            QVERIFY(!s.climber);
        }
        // The bar has the owner's colour at full strength, while the squares above carry it at
        // 0.55.
        QCOMPARE(t->peaks()->get(2)["bar"].value<QColor>(), seat_colour(1));
        QVERIFY(peak.tooltip.text.endsWith("Its summit is bob's: nobody can climb it now."));
        // The same position from bob's side: the viewer is now seat 1, the owner, so the hint says
        // "yours" instead of his name.
        QCOMPARE(t.shown(at("decide", "p-bob", R"({"seat":1})")).peaks[2].tooltip.text,
                 QString("Peak 4: a pair of dice adding up to 4 climbs it, one square at a time. "
                         "Its summit is yours: nobody can climb it now."));
    }

    void climbers_stand_where_this_turn_reached() {
        fixture::Table t;
        const auto& board = t.shown("decide");
        // Climbers stand at the runners' squares, not at the camps: this one is on square 5 of
        // peak 7, while the camp markers on that peak sit on square 4.
        const auto& climber = square(board, 5, 5).climber;
        QVERIFY(climber);
        QCOMPARE(climber->fill, morvane_kit::color(CLIMBER));
        QCOMPARE(climber->border, seat_colour(0));
        QCOMPARE(climber->border_width, 2.0);
        // The size is half a unit; the small tolerance is there for rounding.
        QVERIFY(std::abs(climber->size - 0.5 * board.unit) < 0.01);
        QVERIFY(square(board, 1, 3).climber && square(board, 7, 1).climber);
        // Three were checked by place above; the count over the whole board shows that no fourth
        // one is drawn anywhere.
        int climbers = 0;
        for (const auto& peak : board.peaks)
            for (const auto& s : peak.squares) climbers += s.climber ? 1 : 0;
        QCOMPARE(climbers, 3);
        // Seat 1's climber carries its shape.
        const auto& other = t.shown(at("decide", "p-ann", R"({"turn_seat":1})"));
        QCOMPARE(square(other, 5, 5).climber->glyph.text, QString("■"));
    }

    // Seats 1 and 2 both camp on square 4 of peak 7. Their markers are listed by rising seat
    // number, so the one at index 0 belongs to seat 1.
    void camp_markers_share_a_square_in_seat_order() {
        fixture::Table t;
        const auto& board = t.shown("decide");
        const auto& shared = square(board, 5, 4).markers;
        QCOMPARE(shared.size(), std::size_t(2));
        QCOMPARE(shared[0].seat, std::size_t(1));
        QCOMPARE(shared[1].seat, std::size_t(2));
        QCOMPARE(shared[0].mark, morvane_kit::seat::mark(1, 0.3f * board.unit));
        // Nothing was shown before this position, so the camps stand at full opacity and without a
        // glow.
        QCOMPARE(shared[0].opacity, 1.0f);
        QVERIFY(!shared[0].glow);
        QCOMPARE(square(board, 1, 2).markers.size(), std::size_t(1));
        // A marker above the peak's height draws nothing.
        const auto& high = t.shown(at("decide", "p-ann", R"({"markers":[[9,0,0,0,0,0,0,0,0,0,0]]})"));
        for (const auto& s : high.peaks[0].squares) QVERIFY(s.markers.empty());
    }

    // A running roll is drawn plain; once a storm has ended the turn, its dice stay on the board
    // but faded. Before any roll there are none.
    void dice_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QList<int>>("faces");
        QTest::addColumn<bool>("faded");
        QTest::newRow("this roll") << "decide" << QList<int>{3, 4, 2, 5} << false;
        QTest::newRow("the last turn's") << "busted" << QList<int>{1, 1, 6, 6} << true;
        QTest::newRow("none yet") << "start" << QList<int>{} << false;
    }
    void dice() {
        QFETCH(QString, fixture);
        QFETCH(QList<int>, faces);
        QFETCH(bool, faded);
        fixture::Table t;
        const auto& board = t.shown(fixture);
        QList<int> shown;
        // With no dice this loop checks nothing, so the comparison of the whole list afterwards is
        // what catches a die too many or too few.
        for (const auto& die : board.dice) {
            shown << die.face;
            QCOMPARE(die.faded, faded);
        }
        QCOMPARE(shown, faces);
        QCOMPARE(t->dice()->count(), int(faces.size()));
    }

    // Cells are read row by row from the top left, 1 for a pip. The last two rows pin the
    // fallback: a face outside 1 to 6 gets the six.
    void pips_data() {
        QTest::addColumn<int>("face");
        QTest::addColumn<QString>("cells");  // rows from the top
        QTest::newRow("1") << 1 << "000 010 000";
        QTest::newRow("2") << 2 << "100 000 001";
        QTest::newRow("3") << 3 << "100 010 001";
        QTest::newRow("4") << 4 << "101 000 101";
        QTest::newRow("5") << 5 << "101 010 101";
        QTest::newRow("6") << 6 << "101 101 101";
        QTest::newRow("0 is six") << 0 << "101 101 101";
        QTest::newRow("9 is six") << 9 << "101 101 101";
    }
    void pips() {
        QFETCH(int, face);
        QFETCH(QString, cells);
        // The namespace is needed: inside the class, plain pips would name this test slot.
        const auto grid = view::pips(static_cast<std::uint8_t>(face));
        QString out;
        // A space follows cells 2 and 5 but not cell 8, which gives the three groups used in the
        // rows.
        for (int i = 0; i < 9; ++i) out += QString(grid[i] ? "1" : "0") + (i % 3 == 2 && i < 8 ? " " : "");
        QCOMPARE(out, cells);
    }

    // The patch goes over the start position and the peak is an index, so 5 stands for peak 7. The
    // rows cover the count of summits in its three forms: "three" as a word, 4 as a numeral, and 1
    // with its singular verb.
    void hints_data() {
        QTest::addColumn<QString>("patch");
        QTest::addColumn<int>("peak");
        QTest::addColumn<QString>("hint");
        QTest::newRow("open") << "" << 5
                              << "Peak 7: a pair of dice adding up to 7 climbs it, one square at a time. "
                                 "Make camp at its top to reach the summit; three summits win.";
        QTest::newRow("four to win") << R"({"columns_to_win":4})" << 0
                                     << "Peak 2: a pair of dice adding up to 2 climbs it, one square at a time. "
                                        "Make camp at its top to reach the summit; 4 summits win.";
        QTest::newRow("one to win") << R"({"columns_to_win":1})" << 0
                                    << "Peak 2: a pair of dice adding up to 2 climbs it, one square at a time. "
                                       "Make camp at its top to reach the summit; 1 summit wins.";
        // Seat 9 has no name in the position, so the hint falls back to "A Player". The nulls keep
        // the other ten peaks free.
        QTest::newRow("an owner past the names") << R"({"owners":[9,null,null,null,null,null,null,null,null,null,null]})" << 0
                                                 << "Peak 2: a pair of dice adding up to 2 climbs it, one square at a time. "
                                                    "Its summit is A Player's: nobody can climb it now.";
    }
    void hints() {
        QFETCH(QString, patch);
        QFETCH(int, peak);
        QFETCH(QString, hint);
        fixture::Table t;
        const auto& board = t.shown(at("start", "p-ann", patch));
        QCOMPARE(board.peaks[peak].tooltip.text, hint);
        // The spoken text in the model must be the hint word for word.
        QCOMPARE(t->peaks()->get(peak)["spoken"].toString(), hint);
    }

    // The order matters: the position after step 4 is shown first as the one to compare with,
    // recent() then names the makers of what follows, and only then comes the position after step
    // 10. Steps 0 to 4 are ann's turn, 5 to 9 bob's, and 10 is cy's storm.
    void new_camps_fade_in_and_glow_with_their_maker() {
        fixture::Table t;
        const auto steps = fixture::steps();
        t.shown(at("start", "p-ann", QString::fromStdString(steps[4].state.dump())));
        t->recent(std::vector<morvane_kit::protocol::Past>(steps.begin() + 5, steps.end()));
        const auto& board = t.shown(at("start", "p-ann", QString::fromStdString(steps[10].state.dump())));
        // Bob's camps on peaks 5 and 7 are new: they fade in from nothing and glow.
        const auto& fresh = square(board, 3, 2).markers.at(0);
        QCOMPARE(fresh.seat, std::size_t(1));
        // QCOMPARE is fuzzy for floats, but against 0 it only accepts 0, so the fade must not have
        // moved before the clock does.
        QCOMPARE(fresh.opacity, 0.0f);
        QVERIFY(fresh.glow);
        QVERIFY(t->animating());
        QVERIFY(!t->settled());
        QVERIFY(board.peaks[3].tooltip.text.endsWith("\nbob did this since your turn"));
        // Ann's older camp neither fades nor glows.
        QCOMPARE(square(board, 6, 11).markers.at(0).opacity, 1.0f);
        QVERIFY(!square(board, 6, 11).markers.at(0).glow);
        // Nothing moves by itself: the test clock is advanced and frame() then works out the
        // opacity for the new time. After 150 ms the fade must be under way but not over; only
        // these bounds are tested, so its exact curve is free to change.
        t.clock.advance(150ms);
        t->frame();
        const float half = square(t->board(), 3, 2).markers.at(0).opacity;
        QVERIFY2(half > 0 && half < 1, qPrintable(QString::number(half)));
        // A further second takes the clock past the end of the fade, and the table must then
        // report itself at rest.
        t.clock.advance(1s);
        t->frame();
        QCOMPARE(square(t->board(), 3, 2).markers.at(0).opacity, 1.0f);
        QVERIFY(!t->animating());
        QVERIFY(t->settled());
        // During a replay nothing glows and no hint names a maker.
        QVERIFY(t->replay(steps[10]));
        t->render();
        QVERIFY(!square(t->board(), 3, 2).markers.at(0).glow);
        QVERIFY(!t->board().peaks[3].tooltip.text.contains("since your turn"));
    }

    // With no earlier state there is nothing to fade from, so the first position appears complete.
    void the_first_state_comes_at_once_and_motion_off_fades_nothing() {
        fixture::Table t;
        const auto& first = t.shown("decide");
        QCOMPARE(square(first, 5, 4).markers.at(0).opacity, 1.0f);
        QVERIFY(!t->animating());
        t.set_app("movement", "off");
        // The third row puts seat 2 on the foot of peak 11, index 9. With movement off its marker
        // has to be at full opacity in the first frame.
        const auto& next = t.shown(at("decide", "p-ann", R"({"markers":[[0,2,0,0,3,0,0,0,0,0,0],[0,0,7,0,0,4,0,0,0,0,0],[0,0,0,0,0,4,2,0,0,1,1]]})"));
        QCOMPARE(square(next, 9, 1).markers.at(0).opacity, 1.0f);
        QVERIFY(!t->animating());
    }

    // The felt takes its colours from the table design, so its three rows all differ. Alpine has
    // its own: classic and midnight give the same panel, numbers and frame.
    void designs_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<quint32>("panel");
        QTest::addColumn<quint32>("numbers");
        QTest::addColumn<quint32>("frame_top");
        QTest::newRow("felt, classic") << "felt" << "classic" << 0x1f5540u << 0xdcbf91u << 0x4a301cu;
        QTest::newRow("felt, midnight") << "felt" << "midnight" << 0x1c2740u << 0xb9c4ddu << 0x2b3145u;
        QTest::newRow("felt, casino") << "" << "casino" << 0x7a1f2bu << 0xe9dcc0u << 0x26262bu;
        QTest::newRow("alpine") << "alpine" << "classic" << 0xe9eef2u << 0x2e3e4cu << 0x8fa3b3u;
        QTest::newRow("alpine, midnight") << "alpine" << "midnight" << 0xe9eef2u << 0x2e3e4cu << 0x8fa3b3u;
        QTest::newRow("wood") << "wood" << "walnut" << 0xb98a55u << 0xfaf1e1u << 0x6b4a2au;
    }
    void designs() {
        QFETCH(QString, board);
        QFETCH(QString, theme);
        QFETCH(quint32, panel);
        QFETCH(quint32, numbers);
        QFETCH(quint32, frame_top);
        fixture::Table t;
        // An empty board leaves the setting untouched, so the casino row also checks that the felt
        // is what a table starts with.
        if (!board.isEmpty()) t.set("board", board.toStdString());
        t.set_app("board_theme", theme.toStdString());
        const auto& look = t.shown("decide").look;
        QCOMPARE(look.panel, panel);
        QCOMPARE(look.numbers, numbers);
        QCOMPARE(look.frame_top, frame_top);
        QCOMPARE(t->panel(), morvane_kit::color(panel));
    }

    // In a narrow room the frame takes the full 300 px at a unit of 18. In a wide one it stops
    // growing: at 2000 px the unit is 56 and the frame 788.
    void the_unit_follows_the_room() {
        fixture::Table t;
        t->fit(300, 686);
        QCOMPARE(t.shown("start").unit, 18.f);
        QCOMPARE(t->frame_width(), 300.0);
        t->fit(2000, 1200);
        t->render();
        QCOMPARE(t->unit(), 56.0);
        QCOMPARE(t->frame_width(), 788.0);
    }

    // The rows give each design's colours and opacities; index 7 lies past the three designs and
    // must come out as the felt.
    void previews_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<quint32>("face");
        QTest::addColumn<quint32>("edge");
        QTest::addColumn<quint32>("open");
        QTest::addColumn<float>("open_alpha");
        QTest::addColumn<float>("taken_alpha");
        QTest::newRow("felt") << 0 << 0x1f5540u << 0x3b2616u << 0xdcbf91u << 0.16f << 0.55f;
        QTest::newRow("alpine") << 1 << 0xe9eef2u << 0x5d7385u << 0x9fb3c4u << 0.4f << 0.85f;
        QTest::newRow("wood") << 2 << 0xb98a55u << 0x3a2a1eu << 0x4a2e1bu << 0.35f << 0.8f;
        QTest::newRow("past the designs") << 7 << 0x1f5540u << 0x3b2616u << 0xdcbf91u << 0.16f << 0.55f;
    }
    void previews() {
        QFETCH(int, index);
        QFETCH(quint32, face);
        QFETCH(quint32, edge);
        QFETCH(quint32, open);
        QFETCH(float, open_alpha);
        QFETCH(float, taken_alpha);
        const auto p = settings::preview_of(static_cast<std::size_t>(index));
        QCOMPARE(p.face, face);
        QCOMPARE(p.edge, edge);
        QCOMPARE(p.squares.size(), std::size_t(14));
        // Of the 14 squares, four are orange in the middle column and two are blue on the bottom
        // line. The other eight must have the open colour, so a square in any other fill fails in
        // the last branch.
        int orange = 0, blue = 0;
        for (const auto& s : p.squares) {
            if (s.fill == 0xf0a13a) {
                ++orange;
                QCOMPARE(s.x, 27.f);
                QCOMPARE(s.opacity, taken_alpha);
            } else if (s.fill == 0x4fb3d9) {
                ++blue;
                QCOMPARE(s.y, 32.f);
                QCOMPARE(s.opacity, taken_alpha);
            } else {
                QCOMPARE(s.fill, open);
                QCOMPARE(s.opacity, open_alpha);
            }
        }
        QCOMPARE(orange, 4);
        QCOMPARE(blue, 2);
        // The columns stand on one line, 11 px apart.
        QCOMPARE(p.squares[0].x, 5.f);
        QCOMPARE(p.squares[0].y, 32.f);
        QCOMPARE(p.squares.back().x, 49.f);
        QCOMPARE(p.squares[1].y, 24.f);
    }

    void the_felt_picture_ignores_the_table_design() {
        QImage before(64, 44, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels until it is filled.
        before.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the pixel is read.
            QPainter painter(&before);
            settings::preview(painter, QRectF(0, 0, 64, 44), 0);
        }
        // The picture's own middle column, at the taken opacity over the felt.
        const QColor middle(before.pixel(2 + 27 + 4, 2 + 16 + 3));
        // Orange 0xf0a13a at 0.55 over felt 0x1f5540 gives about red 146, green 127, blue 61,
        // inside these bounds. Bare felt, with red 31, would fail.
        QVERIFY2(middle.red() > 130 && middle.green() < 140 && middle.blue() < 100, qPrintable(middle.name()));
        fixture::Table t;
        t.set_app("board_theme", "midnight");
        QCOMPARE(settings::preview_of(0), settings::preview_of(0));
        // Midnight would turn the table's felt panel to 0x1c2740; the picture keeps the classic
        // green.
        QCOMPARE(settings::preview_of(0).face, 0x1f5540u);
    }
};

// The class is declared in a .cpp file, so its generated .moc has to be included after it.
QTEST_MAIN(TestBoard)
#include "tst_crestcount_board.moc"
