// What one frame draws and where, without a window: the viewport and the mapping of
// the camera, the camera's zoom, pan, clamp and remembered sights, the open squares in
// each placing mode, rings, rangers in motion, the drawn tile and its turn options.

#include <QtTest>

#include <chrono>

#include "fixture.h"
#include "protocols/velthorn/src/view/camera.h"

using namespace velthorn;
using namespace velthorn::view;
using fixture::j;
using morvane_kit::protocol::Position;

namespace {

// Shows the position and draws one frame, so that board() is up to date for the checks. A refused
// position ends the whole run: a QtTest check in here would return from this helper alone and let
// the test go on.
void must_show(fixture::Table& t, Position p) {
    const auto shown = t->show(std::move(p));
    if (!shown) qFatal("show: %s", qPrintable(shown.error()));
    t->render();
}

// A position of a game of its own, so that sights remembered by other tests stay apart.
Position game(const QString& name, const std::string& id) {
    Position p = fixture::position(name);
    p.game_id = id;
    return p;
}

// Unit squares at the given places; the kind "t" and turn 0 are fillers, as the checks on these
// tiles depend on their squares alone.
std::vector<Placed> tiles_at(std::initializer_list<std::pair<int, int>> squares) {
    std::vector<Placed> out;
    for (const auto& [x, y] : squares) out.push_back({x, y, "t", 0});
    return out;
}

// The map point under a pixel of the board area.
Point under(const Board& b, double px, double py) {
    // The inverse of to_pixels: the middle of the area shows b.center, and zoom is pixels per
    // square. With centre (0.5, 0), zoom 72 and an area of 1086 by 640, pixel (573, 380) is 30
    // right and 60 down of the middle, so about (0.92, 0.83) on the map.
    return {static_cast<float>(b.center.x + (px - b.w / 2) / b.zoom), static_cast<float>(b.center.y + (py - b.h / 2) / b.zoom)};
}

}  // namespace

// QtTest runs each private slot as a test, and one with a matching _data slot once per row. Tables
// are made anew in each test, but remembered sights outlive them, which is why tests that move the
// camera use game ids of their own.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    // The expected zooms follow one rule: on each axis, pixels divided by the squares spanned plus
    // one, the smaller of the two taken and held between 1 and 72. The centre is the middle of the
    // span, where a square reaches from its coordinate to the next integer.
    void fitted_frames_the_map_data() {
        QTest::addColumn<QString>("squares");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("zoom");
        QTest::addColumn<float>("cx");
        QTest::addColumn<float>("cy");
        // 1000 / 2 and 500 / 2 are both far above the cap, so 72 decides.
        QTest::newRow("one tile, never above 72") << "0,0" << 1000.0f << 500.0f << 72.0f << 0.5f << 0.5f;
        // Ten squares across: 220 / 11 = 20, less than 500 / 2 = 250, so the width decides.
        QTest::newRow("a row of ten") << "0,0 9,0" << 220.0f << 500.0f << 20.0f << 5.0f << 0.5f;
        // An empty map is framed as if square (0, 0) were there: 100 / 2 = 50.
        QTest::newRow("nothing at all") << "" << 100.0f << 100.0f << 50.0f << 0.5f << 0.5f;
        // The zoom stops at 1 instead of reaching 0, which would break divisions by it such as the
        // one in under().
        QTest::newRow("no room") << "0,0" << 0.0f << 0.0f << 1.0f << 0.5f << 0.5f;
        // The span ends at the far edges, x -4 to 0 and y -2 to 2, so four squares each way: 100 /
        // 5 = 20 about (-2, 0).
        QTest::newRow("negative squares") << "-4,-2 -1,1" << 100.0f << 100.0f << 20.0f << -2.0f << 0.0f;
    }
    void fitted_frames_the_map() {
        QFETCH(QString, squares);
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, zoom);
        QFETCH(float, cx);
        QFETCH(float, cy);
        std::vector<Placed> tiles;
        // Without SkipEmptyParts the empty string would split into one empty part and read as a
        // tile on (0, 0). The "nothing at all" row would still pass, but no longer test an empty
        // map.
        for (const auto& s : squares.split(' ', Qt::SkipEmptyParts))
            tiles.push_back({s.section(',', 0, 0).toInt(), s.section(',', 1, 1).toInt(), "t", 0});
        const Framed f = fitted(tiles, {}, width, height);
        QVERIFY2(qAbs(f.zoom - zoom) < 1e-3, qPrintable(QString::number(f.zoom)));
        QCOMPARE(f.center, (Point{cx, cy}));
        // Extra squares count as tiles do.
        QCOMPARE(fitted({}, {{0, 0}, {9, 0}}, 220, 500).zoom, 20.0f);
    }

    void kept_clamps_to_the_tiles() {
        // These tiles cover x -2 to 4 and y 0 to 2, far edges included. Each coordinate is clamped
        // on its own, and with no tiles there are no bounds, so the point stays as it is.
        const auto tiles = tiles_at({{-2, 0}, {3, 1}});
        QCOMPARE(kept(tiles, {10, 0.5f}), (Point{4, 0.5f}));
        QCOMPARE(kept(tiles, {-5, 9}), (Point{-2, 2}));
        QCOMPARE(kept({}, {-5, 9}), (Point{-5, 9}));
    }

    void the_viewport_and_the_mapping() {
        fixture::Table t;
        // Before any fit() the table is 1088 by 686; the viewport is 2 pixels narrower and 46
        // lower.
        QCOMPARE(t->viewport(), (std::pair<float, float>{1086, 640}));
        // Less 2 and 46 this size would be negative, so both sides stop at 0.
        t->fit(1, 40);
        QCOMPARE(t->viewport(), (std::pair<float, float>{0, 0}));
        t->fit(1088, 686);
        t.set("hints", "fit");
        must_show(t, game("start", "map"));
        const Board& b = t->board();
        // The open squares and the tile: x -1 to 1, y -1 to 0, framed at 72.
        QCOMPARE(b.zoom, 72.0f);
        // With far edges the span is x -1 to 2 and y -1 to 1, whose middle is (0.5, 0).
        QCOMPARE(b.center, (Point{0.5f, 0}));
        // The viewport's middle is (543, 320), and x 1 lies half a square, 36 pixels, to its
        // right.
        QCOMPARE(b.to_pixels({1, 0}), QPointF(543 + 36, 320));
        // A tile's x is its left edge, here half a square left of the middle.
        QCOMPARE(b.tiles.at(0).x, 543 - 36.0);
        QCOMPARE(b.mark, 0.28f * 72);
    }

    void zoom_about_a_point() {
        fixture::Table t;
        must_show(t, game("start", "zoom"));
        QVERIFY(t->camera().fitting);
        // A point whose zoom keeps the centre over the tiles.
        const Point before = under(t->board(), 543 + 30, 320 + 60);
        // zoom_at measures from the middle of the area and under() from its corner, so (30, 60)
        // here is the same pixel as (573, 380) there.
        t->zoom_at(1.5f, 30, 60);
        t->render();
        QVERIFY(!t->camera().fitting);
        QCOMPARE(t->camera().zoom, 108.0f);  // from the fitted 72
        const Point after = under(t->board(), 543 + 30, 320 + 60);
        // The centre moves to about (0.64, 0.28), still within the tile. Were it clamped, the map
        // point under the pointer would shift and this would fail.
        QVERIFY(qAbs(after.x - before.x) < 1e-4 && qAbs(after.y - before.y) < 1e-4);
        // Never above 128; back below the fit zoom is fit mode, the zoom kept.
        t->zoom_at(10, 0, 0);
        QCOMPARE(t->camera().zoom, 128.0f);
        // 128 * 0.1 = 12.8 is below the fit zoom of 72.
        t->zoom_at(0.1f, 0, 0);
        QVERIFY(t->camera().fitting);
        QCOMPARE(t->camera().zoom, 128.0f);
        // A factor of 1 at the fit zoom is fit mode too.
        t->zoom_button("zoom_in");
        t->fit(2000, 2000);  // the table grew: the fit zoom is 72 again, above 90 no more
        // 90 * 0.8 = 72 lands exactly on the fit zoom: reaching it is enough, going below it is
        // not needed.
        t->zoom_at(0.8f, 0, 0);
        QVERIFY(t->camera().fitting);
    }

    void buttons_and_the_fit() {
        fixture::Table t;
        must_show(t, game("start", "buttons"));
        t->zoom_button("zoom_in");
        // A button step is a factor of 1.25, taken from the fitted 72 and not from the stored
        // zoom.
        QCOMPARE(t->camera().zoom, 90.0f);
        t->zoom_button("zoom_in");
        t->zoom_button("zoom_out");
        // Out undoes in: 90 to 112.5 and back to 90.
        QCOMPARE(t->camera().zoom, 90.0f);
        t->zoom_button("fit");
        QVERIFY(t->camera().fitting);
        // An unknown name is ignored and leaves the camera in fit mode.
        t->zoom_button("nothing");
        QVERIFY(t->camera().fitting);
    }

    void panning_data() {
        QTest::addColumn<bool>("fitting");
        QTest::addColumn<QString>("path");  // x,y moves from a press at 100,100
        QTest::addColumn<bool>("dragged");
        QTest::addColumn<float>("cx");
        // Travel is the sum of both axes: 3 + 1 = 4 is not yet past 4.
        QTest::newRow("within 4 pixels") << false << "103,101" << false << 0.5f;
        // 3 + 2 = 5 starts the pan, though the straight distance is only about 3.6. The centre
        // then moves by all 3 pixels from the press, at zoom 90, not just by the part beyond the
        // threshold.
        QTest::newRow("past 4 pixels by the whole travel") << false << "103,101 103,102" << true << 0.5f - 3 / 90.0f;
        // Dragging left moves the centre right until it meets the tile's far edge at x 1.
        QTest::newRow("stops at the far edge") << false << "-5000,100" << true << 1.0f;
        QTest::newRow("fit mode does not move") << true << "50,100" << false << 0.5f;
    }
    void panning() {
        QFETCH(bool, fitting);
        QFETCH(QString, path);
        QFETCH(bool, dragged);
        QFETCH(float, cx);
        fixture::Table t;
        // The row's name goes into the game id; otherwise the zoom remembered from one row would
        // carry over, and the fit mode row would not start in fit mode.
        must_show(t, game("start", std::string("pan ") + QTest::currentDataTag()));
        if (!fitting) t->zoom_button("zoom_in");
        t->press(100, 100);
        for (const auto& step : path.split(' '))
            t->move(step.section(',', 0, 0).toFloat(), step.section(',', 1, 1).toFloat(), true);
        t->release();
        t->render();
        QCOMPARE(t->dragged(), dragged);
        QVERIFY2(qAbs(t->board().center.x - cx) < 1e-4, qPrintable(QString::number(t->board().center.x)));
        // A move without the button ends the drag.
        t->press(0, 0);
        // The unheld move drops the press, so the held one after it has no start to measure from.
        // The dragged flag of the first pan must be gone by now too.
        t->move(50, 0, false);
        t->move(100, 0, true);
        QVERIFY(!t->dragged());
    }

    void scrolling_data() {
        QTest::addColumn<bool>("fitting");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<bool>("control");
        QTest::addColumn<QString>("result");  // zoom, pan or nothing
        QTest::newRow("a wheel zooms") << false << true << false << "zoom";
        QTest::newRow("a wheel zooms in fit mode") << true << true << false << "zoom";
        QTest::newRow("a touchpad pans") << false << false << false << "pan";
        QTest::newRow("with Control it zooms") << false << false << true << "zoom";
        QTest::newRow("no pan in fit mode") << true << false << false << "nothing";
    }
    void scrolling() {
        QFETCH(bool, fitting);
        QFETCH(bool, lines);
        QFETCH(bool, control);
        QFETCH(QString, result);
        fixture::Table t;
        must_show(t, game("start", std::string("scroll ") + QTest::currentDataTag()));
        if (!fitting) t->zoom_button("zoom_in");
        t->render();
        // A copy, because board() returns a reference to the board that the next render replaces.
        const Board before = t->board();
        // The centre starts at y 0, the tiles' near edge. The pixel delta is negative so that the
        // pan goes down the map; the other way the clamp would hold it and the result would read
        // as nothing.
        t->scroll(0, lines ? 3 : -30, lines, control, 543, 320);
        t->render();
        const Board& after = t->board();
        // Zoom is compared first, since a zoom can move the centre as well.
        const QString seen = after.zoom != before.zoom ? "zoom" : after.center != before.center ? "pan" : "nothing";
        QCOMPARE(seen, result);
    }

    void a_pinch_zooms_about_its_centre() {
        fixture::Table t;
        must_show(t, game("start", "g-pinch"));
        // The delta is added to 1: 72 * 1.5 = 108. Unlike zoom_at, pinch takes pixels from the
        // area's corner.
        t->pinch(0.5, 543 + 30, 320 + 60);  // synthetic: half as large again
        t->render();
        QVERIFY(!t->camera().fitting);
        QCOMPARE(t->camera().zoom, 108.0f);
        const Point p = under(t->board(), 543 + 30, 320 + 60);
        QVERIFY(qAbs(p.x - (0.5f + 30 / 72.0f)) < 1e-4 && qAbs(p.y - 60 / 72.0f) < 1e-4);
        // 108 * 0.1 = 10.8 is below the fit zoom, so the pinch ends in fit mode.
        t->pinch(-0.9, 0, 0);
        QVERIFY(t->camera().fitting);
    }

    void sights_are_remembered_per_game() {
        {
            // The first table is gone before the second is made, so what the second finds comes
            // from the store.
            fixture::Table first;
            must_show(first, game("start", "g-remembered"));
            first->zoom_button("zoom_in");
            // 45 pixels at zoom 90 are half a square, taking the centre from x 0.5 to 1, just
            // within the clamp.
            first->slide(first->board().center, -45, 0);
        }
        fixture::Table again;
        must_show(again, game("start", "g-remembered"));
        QVERIFY(!again->camera().fitting);
        QCOMPARE(again->camera().zoom, 90.0f);
        QCOMPARE(*again->camera().center, (Point{1, 0}));
        // A game never touched leaves a new table in fit mode.
        fixture::Table other;
        must_show(other, game("start", "g-untouched"));
        QVERIFY(other->camera().fitting);
        QVERIFY(!remembered_sight(""));
    }

    void a_replay_keeps_the_live_camera() {
        fixture::Table t;
        must_show(t, game("start", "g-replayed"));
        t->zoom_button("zoom_in");
        const Sight live = t->camera();
        QVERIFY(t->replay(fixture::steps()[0]));
        // Entering a replay sets the live camera aside; it stays there until the replay ends.
        QCOMPARE(*t->saved(), live);
        t->zoom_button("zoom_in");
        QCOMPARE(remembered_sight("g-replayed"), std::optional(live));  // nothing stored meanwhile
        // A finished step frames the map; the next unfinished one brings the camera back.
        QVERIFY(t->replay(fixture::steps()[4]));
        QVERIFY(t->camera().fitting);
        // The camera set aside returns, without the zoom made during the replay.
        QVERIFY(t->replay(fixture::steps()[2]));
        QCOMPARE(t->camera(), live);
        // Ending the replay restores the live camera and empties the saved one.
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->camera(), live);
        QVERIFY(!t->saved());
    }

    void the_end_of_a_game_frames_the_map() {
        fixture::Table t;
        must_show(t, game("start", "g-ending"));
        t->zoom_button("zoom_in");
        // The game id is the same in both positions, so it is the end of the game that resets the
        // camera, not a change of game.
        must_show(t, game("over", "g-ending"));
        QVERIFY(t->camera().fitting);
        // A remembered sight of the game shown wins over the switch.
        remember_sight("g-over-remembered", Sight{Point{1, 1}, 100, false});
        fixture::Table u;
        // The sight has to be stored before this call, as showing the game is what loads it.
        must_show(u, game("over", "g-over-remembered"));
        QVERIFY(!u->camera().fitting);
        QCOMPARE(u->camera().zoom, 100.0f);
    }

    void open_squares_by_mode_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("looks");  // per square in order: preview turn, ring, ghost, badge, dashed
        // The looks are in the order (1, 0), (-1, 0), (0, -1). Painted mode rings all three,
        // whether or not they take the current turn 0.
        QTest::newRow("painted") << "painted" << "" << "-R-.. -R-.. -R-..";
        // The current turn 0 does not fit (1, 0), so the preview takes the first that does, 1 out
        // of 1 and 3.
        QTest::newRow("painted, hovered") << "painted" << "hover" << "1.-.. -R-.. -R-..";
        QTest::newRow("painted, picked") << "painted" << "pick" << "1.-.. -R-.. -R-..";
        // A badge marks the squares that do not take the current turn. Only (0, -1) takes turn 0.
        QTest::newRow("fit") << "fit" << "" << "-.-B. -.-B. -.-..";
        // At turn 1 it is the reverse: the first two squares fit and (0, -1) gets the badge.
        QTest::newRow("fit, turned") << "fit" << "rotate" << "-.-.. -.-.. -.-B.";
        // Hovering previews turn 1 on that square but leaves the table's turn at 0, so (-1, 0)
        // keeps its badge.
        QTest::newRow("fit, hovered") << "fit" << "hover" << "1.-.. -.-B. -.-..";
        // A square that takes the current turn shows a ghost in it; the others get a dashed frame.
        QTest::newRow("turns") << "turns" << "" << "-.-.D -.-.D -.0..";
        // Unlike hovering, a pick turns the tile itself to 1, so the ghost moves to (-1, 0) and
        // (0, -1) becomes dashed.
        QTest::newRow("turns, picked") << "turns" << "pick" << "1.-.. -.1.. -.-.D";
    }
    void open_squares_by_mode() {
        QFETCH(QString, mode);
        QFETCH(QString, then);
        QFETCH(QString, looks);
        fixture::Table t;
        t.set("hints", mode.toStdString());
        must_show(t, game("start", "g-squares"));  // (1, 0) turns 1 and 3, (-1, 0) turn 1, (0, -1) turn 0
        if (then == "hover") t->hover(1, 0, true);
        if (then == "pick") t->click_square(1, 0);
        if (then == "rotate") t->rotate();  // to turn 1
        t->render();
        QStringList out;
        for (const auto& s : t->board().squares) {
            QString look = s.preview ? QString::number(*s.preview) : "-";
            look += s.ring ? "R" : ".";
            look += s.ghost ? QString::number(*s.ghost) : "-";
            look += s.badge ? "B" : ".";
            look += s.frame_dashed ? "D" : ".";
            out << look;
        }
        QCOMPARE(out.join(' '), looks);
    }

    void hover_leaves_out_of_order() {
        fixture::Table t;
        must_show(t, game("start", "g-hover"));
        t->hover(1, 0, true);
        t->hover(-1, 0, true);
        // The leave of the old square can arrive after the enter of the new one. It must not clear
        // the hover unless it names the square hovered now.
        t->hover(1, 0, false);
        QCOMPARE(t->hovered(), std::optional(Square{-1, 0}));
        t->hover(-1, 0, false);
        QVERIFY(!t->hovered());
    }

    void rings_and_their_poster_data() {
        QTest::addColumn<QString>("me");
        QTest::addColumn<int>("poster");
        QTest::newRow("the viewer's ranger") << "p-bob" << 1;
        QTest::newRow("a spectator sees the seat on turn") << "p-zed" << 0;
    }
    void rings_and_their_poster() {
        QFETCH(QString, me);
        QFETCH(int, poster);
        fixture::Table t;
        must_show(t, fixture::position("ranger", me.toStdString()));
        QCOMPARE(t->board().rings.size(), std::size_t(1));
        const auto& ring = t->board().rings[0];
        // The bay's post, 0.13 into the tile on (0, -1), centred on the mark.
        const QPointF at = t->board().to_pixels({0.5f, -1 + 0.13f});
        // x and y are the ring's corner, so half its size is added to reach the centre.
        QCOMPARE(QPointF(ring.x + ring.size / 2, ring.y + ring.size / 2), at);
        // A poster appears once the ring is picked. The single click below picks it without
        // sending the move.
        QVERIFY(!ring.poster);
        t->click_ring(0);
        t->render();
        // The poster is a seat index: the viewer's own seat, or for a spectator the seat on turn.
        QCOMPARE(t->board().rings[0].poster, std::optional<std::size_t>(poster));
        // Without the skip move there are no posts.
        QVERIFY(t->show(fixture::position("theirs")));
        t->render();
        QVERIFY(t->board().rings.empty());
    }

    void motion_as_drawn_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<double>("lift");      // in marks
        QTest::addColumn<double>("ripple");    // in marks; 0 none
        QTest::addColumn<double>("dust");      // in marks; 0 none
        QTest::addColumn<double>("highlight"); // in squares
        // The ranger's motion lasts 420 ms, so it is at 0.357 here, late in the first fall of a
        // bounce from 1.4 marks. The dust starts at 0.35 and has just appeared. The tile settles
        // in 300 ms: half is left, and 0.5 cubed is 0.125.
        QTest::newRow("at 0.15 s") << 150 << 1.4 * (1 - 7.5625 * std::pow(150 / 420.0, 2)) << 1 + 1.2 * 150 / 420.0
                                   << 1.1 * ((150 / 420.0 - 0.35) / 0.65) + 0.8 << 0.125 * 0.18;
        // Halfway, the ranger is in its second bounce: 1.4 * (1 - 0.765625) = 0.328125. The ripple
        // is 1 + 1.2 * 0.5, and the tile has 0.3 of its time left.
        QTest::newRow("at 0.21 s") << 210 << 0.328125 << 1.6 << 1.1 * (0.15 / 0.65) + 0.8 << std::pow(0.3, 3) * 0.18;
        QTest::newRow("at rest") << 420 << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void motion_as_drawn() {
        QFETCH(int, ms);
        QFETCH(double, lift);
        QFETCH(double, ripple);
        QFETCH(double, dust);
        QFETCH(double, highlight);
        fixture::Table t;
        t.set("hints", "painted");
        must_show(t, fixture::position("ranger"));
        // The ranger is posted, and a tile laid where the highlight shows it settling.
        Position next = fixture::patched("theirs", R"({"last": {"x": 1, "y": 0}})");
        // A merge patch replaces arrays whole, so the tile is appended afterwards to keep the rest
        // of the board.
        next.state["board"].push_back(j(R"({"x": 1, "y": 0, "tile": "road", "rotation": 0})"));
        QVERIFY(t->show(std::move(next)));
        // The fixture's clock moves only when told to, so the frame falls exactly ms after the
        // position was shown.
        t.clock.advance(std::chrono::milliseconds(ms));
        t->render();
        const Board& b = t->board();
        QCOMPARE(b.rangers.size(), std::size_t(1));
        const auto& r = b.rangers[0];
        // Sizes are drawn in pixels; dividing by the mark or the zoom gives the units of the table
        // above.
        QVERIFY2(qAbs(r.lift / b.mark - lift) < 1e-3, qPrintable(QString::number(r.lift / b.mark)));
        QVERIFY(qAbs(r.ripple.value_or(0) / b.mark - ripple) < 1e-3);
        QVERIFY2(qAbs(r.dust.value_or(0) / b.mark - dust) < 1e-3, qPrintable(QString::number(r.dust.value_or(0) / b.mark)));
        QVERIFY(b.highlight);
        QVERIFY2(qAbs(b.highlight->lift / b.zoom - highlight) < 1e-4, qPrintable(QString::number(b.highlight->lift / b.zoom)));
        // The shadow lasts as long as the tile is lifted.
        QCOMPARE(b.highlight->shadow, highlight > 0);
        QVERIFY(b.highlight->rounded);
        QVERIFY(b.tiles.empty());  // the painted map shows the tiles
        // The ranger's motion is the longest one here, so animating ends with it.
        QCOMPARE(t->animating(), ms < 420);
    }

    void a_leaving_ranger_hops_off() {
        fixture::Table t;
        must_show(t, fixture::position("theirs"));
        QVERIFY(t->show(fixture::position("scored")));
        t.clock.advance(std::chrono::milliseconds(180));
        t->render();
        const Board& b = t->board();
        QCOMPARE(b.leaving.size(), std::size_t(1));
        QVERIFY(qAbs(b.leaving[0].raise / b.mark - 1.4) < 1e-4);
        QVERIFY(qAbs(b.leaving[0].opacity - 0.5) < 1e-4);
        // The ranger leaves the standing ones at once; its hop is drawn from the leaving list
        // alone.
        QVERIFY(b.rangers.empty());
    }

    void a_replay_draws_no_marks_squares_or_posts() {
        fixture::Table t;
        must_show(t, fixture::position("ranger"));
        t->recent({fixture::steps()[0]});
        t->render();
        QCOMPARE(t->board().changes.size(), std::size_t(1));
        QVERIFY(!t->board().rings.empty());
        QVERIFY(t->replay(fixture::steps()[0]));
        t->render();
        QVERIFY(t->board().changes.empty());
        QVERIFY(t->board().rings.empty());
        QVERIFY(t->board().squares.empty());
        // In painted mode the tile list is empty and the painting shows the tiles, so either one
        // counts.
        QVERIFY(!t->board().tiles.empty() || t->board().painted);
    }

    void the_turn_options_data() {
        QTest::addColumn<float>("height");
        QTest::addColumn<double>("side");
        // The side is not in proportion to the height: the 200 pixels up to here add 26.5 to it,
        // the next 286 only 1.5.
        QTest::newRow("400 high") << 400.0f << 54.5;
        QTest::newRow("686 high") << 686.0f << 56.0;
        QTest::newRow("200 high") << 200.0f << 28.0;
    }
    void the_turn_options() {
        QFETCH(float, height);
        QFETCH(double, side);
        fixture::Table t;
        t.set("hints", "turns");
        t->fit(800, height);
        must_show(t, fixture::position("start"));
        t->rotate();  // turn 1
        t->render();
        const auto& d = *t->board().drawn;
        QVERIFY(d.turns_form);
        QCOMPARE(d.side, side);
        QStringList options;
        for (const auto& o : d.options) options << QString("%1 %2%3").arg(o.count, o.key, o.chosen ? " *" : "");
        // Each count is the number of open squares that take the turn: (0, -1) takes 0, (1, 0) and
        // (-1, 0) take 1, none takes 2, and (1, 0) takes 3 as well. The key is the turn plus one.
        QCOMPARE(options, (QStringList{"1 square key 1", "2 squares key 2 *", "0 squares key 3", "1 square key 4"}));
    }

    void the_drawn_tile_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("panel");  // form, turn, left
        QTest::newRow("tile form at the turn") << "fit" << "start" << "" << "tile 1 40 left";
        // With no tile to place, turns mode falls back to the tile form, and rotate() leaves the
        // turn at 0.
        QTest::newRow("turns mode, not placing") << "turns" << "theirs" << "" << "tile 0 40 left";
        // A drawn tile without a known shape still gets its panel, with the count and no picture.
        QTest::newRow("no shape: the count only") << "fit" << "start" << R"({"drawn": "none", "tiles_left": 1})" << "tile - 1 left";
        QTest::newRow("no tile drawn") << "fit" << "start" << R"({"drawn": ""})" << "none";
    }
    void the_drawn_tile() {
        QFETCH(QString, mode);
        QFETCH(QString, fixture);
        QFETCH(QString, patch);
        QFETCH(QString, panel);
        fixture::Table t;
        t.set("hints", mode.toStdString());
        // An empty text is not valid JSON, so "{}" is merged instead and changes nothing. The
        // UTF-8 bytes are a temporary that lasts until the end of this statement, long enough for
        // patched() to parse them.
        must_show(t, fixture::patched(fixture, patch.isEmpty() ? "{}" : patch.toUtf8().constData()));
        t->rotate();
        t->render();
        const auto& d = t->board().drawn;
        QString seen = "none";
        if (d) seen = QString("%1 %2 %3").arg(d->turns_form ? "turns" : "tile", d->tile ? QString::number(d->tile->turn) : "-", d->left);
        QCOMPARE(seen, panel);
    }

    void the_key_and_the_width() {
        fixture::Table t;
        // 620 is the narrowest wide table; 619.5 below is already narrow.
        t->fit(620, 400);
        must_show(t, fixture::position("start"));
        QVERIFY(t->board().wide);
        QCOMPARE(t->board().key.size(), std::size_t(6));
        QCOMPARE(t->board().key[5].label, QString("Open post"));
        t->fit(619.5f, 400);
        // fit() just stores the size, so the board keeps its old layout until this frame.
        t->render();
        QVERIFY(!t->board().wide);
        // Settings are read at each frame, so the new palette needs no new position.
        t.set("board", "autumn");
        t->render();
        QCOMPARE(t->background(), morvane_kit::color(0x2a2320));
        QCOMPARE(t->panel(), morvane_kit::color(0x120e0c));
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included here, after the
// class.
QTEST_MAIN(TestBoard)
#include "tst_velthorn_board.moc"
