// What the board draws, without a window: star points, the halves of the grid lines,
// the sizes of the marks, territory only while a pass would end the game or once it
// has, the preview, ko and newest marks with their explanations, recent glows, stones
// fading in and out on the test clock, the board designs and their previews, and the
// cells as the board view reads them.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"
#include "protocols/go/src/settings/settings.h"

using namespace gogame;
using namespace gogame::view;
using fixture::j;
using morvane_kit::protocol::Past;
using morvane_kit::protocol::Position;

namespace {

// A merge patch changes only the keys it names, replaces arrays whole and removes a key set to
// null: {"count":{"points":null}} drops the points but keeps the rest of the count.
Position with_state(Position position, const char* patch) {
    position.state.merge_patch(j(patch));
    return position;
}

// The other fields stay as in the start fixture. With the moves cleared no point is playable,
// which suits tests that look at lines and sizes alone.
Position empty_board(std::uint64_t size) {
    auto p = fixture::position("start");
    p.state["size"] = size;
    p.state["board"] = Json::array();
    p.moves.clear();
    return p;
}

// A missing point and a point without a tooltip both give an empty string, so a failed comparison
// reports text instead of reading through null.
QString tip(const PointLook* point) { return point && point->tooltip ? point->tooltip->text : QString(); }

using namespace std::chrono_literals;

}  // namespace

// Each test builds its own table on a fixture, shows it a position and reads back the drawn board
// or the grid cells. A slot ending in _data supplies the rows for the test of the same name, which
// then runs once per row.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test, even a failed one. The language is shared by the whole
    // process, so a test that switched to French would otherwise change the texts expected by
    // those that follow.
    void cleanup() { morvane_kit::text::set_language("en"); }

    // The expected points are listed row by row from the top, because the test collects them in
    // the order of board.points and the list comparison minds the order.
    void star_points_data() {
        QTest::addColumn<quint64>("size");
        QTest::addColumn<QList<QPoint>>("stars");
        QTest::newRow("9") << 9ull << QList<QPoint>{{2, 2}, {6, 2}, {4, 4}, {2, 6}, {6, 6}};
        QList<QPoint> thirteen, nineteen;
        for (int y : {3, 6, 9})
            for (int x : {3, 6, 9}) thirteen << QPoint(x, y);
        for (int y : {3, 9, 15})
            for (int x : {3, 9, 15}) nineteen << QPoint(x, y);
        QTest::newRow("13") << 13ull << thirteen;
        QTest::newRow("19") << 19ull << nineteen;
        // Sizes without star points, one below and one between those that have them, so the
        // nearest known pattern must not be borrowed.
        QTest::newRow("7") << 7ull << QList<QPoint>{};
        QTest::newRow("15") << 15ull << QList<QPoint>{};
    }
    void star_points() {
        QFETCH(quint64, size);
        QFETCH(QList<QPoint>, stars);
        fixture::Table t;
        const auto& board = t.shown(empty_board(size));
        QList<QPoint> drawn;
        for (const auto& p : board.points)
            if (p.star) drawn << QPoint(int(p.at.x), int(p.at.y));
        QCOMPARE(drawn, stars);
    }

    void grid_lines_stop_at_the_edges_data() {
        QTest::addColumn<quint64>("size");
        QTest::addColumn<quint64>("x");
        QTest::addColumn<quint64>("y");
        // One letter for each half that is drawn and a dot for each that is not, in the order
        // left, right, up, down: ".r.d" is a top left corner.
        QTest::addColumn<QString>("halves");  // l r u d
        QTest::newRow("top left") << 9ull << 0ull << 0ull << ".r.d";
        QTest::newRow("bottom right") << 9ull << 8ull << 8ull << "l.u.";
        QTest::newRow("top edge") << 9ull << 4ull << 0ull << "lr.d";
        QTest::newRow("left edge") << 9ull << 0ull << 5ull << ".rud";
        QTest::newRow("inside") << 9ull << 3ull << 3ull << "lrud";
        // On a single line the point is first and last at once; the halves expected are those of a
        // top left corner.
        QTest::newRow("one line") << 1ull << 0ull << 0ull << ".r.d";
    }
    void grid_lines_stop_at_the_edges() {
        QFETCH(quint64, size);
        QFETCH(quint64, x);
        QFETCH(quint64, y);
        QFETCH(QString, halves);
        fixture::Table t;
        const auto* p = t.shown(empty_board(size)).at(x, y);
        QVERIFY(p);
        const QString got = QString(p->left ? "l" : ".") + (p->right ? "r" : ".") + (p->up ? "u" : ".") +
                            (p->down ? "d" : ".");
        QCOMPARE(got, halves);
    }

    // Cells follow from the room: 458 less the frame of 18, over 11 cells, is 40, and 668 over 21
    // is rounded down to 31. With 25 lines in 100 px only about 3 px would be left per cell, so
    // the minimum floor(286 / 27) = 10 applies. Stars are a fifth of the cell in the larger rows,
    // but 4 rather than 2 at 10 px.
    void marks_are_sized_by_the_cell_data() {
        QTest::addColumn<quint64>("size");
        QTest::addColumn<float>("room");
        QTest::addColumn<float>("cell");
        QTest::addColumn<float>("star");
        QTest::addColumn<float>("territory");
        QTest::addColumn<float>("label");
        QTest::newRow("at the 4 px floor") << 25ull << 100.f << 10.f << 4.f << 3.f << 8.f;
        QTest::newRow("40 px cells") << 9ull << 458.f << 40.f << 8.f << 13.f << 13.f;
        QTest::newRow("31 px cells") << 19ull << 686.f << 31.f << 6.2f << 10.f << 11.78f;
    }
    void marks_are_sized_by_the_cell() {
        QFETCH(quint64, size);
        QFETCH(float, room);
        QFETCH(float, cell);
        QFETCH(float, star);
        QFETCH(float, territory);
        QFETCH(float, label);
        fixture::Table t;
        // The room has to be set before the position is shown, as the cell size is worked out when
        // the board is drawn.
        t->fit(room, room);
        const auto& board = t.shown(empty_board(size));
        QCOMPARE(board.cell, cell);
        QCOMPARE(board.star_side(), star);
        QCOMPARE(board.territory_side(), territory);
        QCOMPARE(board.label_size(), label);
        QCOMPARE(board.stone_side(), 0.92f * cell);
        QCOMPARE(board.ko_side(), 0.4f * cell);
        QCOMPARE(board.newest_side(), 0.3f * cell);
    }

    // Territory comes from the count while exactly one pass stands, and from the result once the
    // game is over. The rows change the passes or remove the points, to show that each source
    // needs its points and that an ended game ignores the passes.
    void territory_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("one pass, counted") << "passed" << "{}" << true;
        QTest::newRow("no pass") << "passed" << R"({"passes":0})" << false;
        QTest::newRow("two passes") << "passed" << R"({"passes":2})" << false;
        QTest::newRow("counted without points") << "passed" << R"({"count":{"points":null}})" << false;
        QTest::newRow("over") << "finished" << "{}" << true;
        QTest::newRow("over, whatever the passes") << "finished" << R"({"passes":1})" << true;
        QTest::newRow("over without points") << "finished" << R"({"result":{"points":null}})" << false;
    }
    void territory() {
        QFETCH(QString, fixture);
        QFETCH(QString, patch);
        QFETCH(bool, drawn);
        fixture::Table t;
        // The local string named fixture does not hide the namespace, since only namespaces, types
        // and templates are considered before "::". The bytes made by toUtf8() live until the end
        // of the whole expression, long enough for the patch to be read.
        const auto& board = t.shown(with_state(fixture::position(fixture), patch.toUtf8().constData()));
        QCOMPARE(board.at(0, 0)->territory, drawn ? std::optional(true) : std::nullopt);
        QCOMPARE(board.at(8, 2)->territory, drawn ? std::optional(false) : std::nullopt);
        QCOMPARE(board.at(4, 7)->territory, std::nullopt);  // in neither list
    }

    // Two reasons for a bare point are kept apart here: a stone standing on counted territory, and
    // a replayed step whose own state holds a count.
    void a_stone_hides_territory_and_a_replay_hides_the_count() {
        fixture::Table t;
        // (2, 0) holds a black stone.
        auto p = with_state(fixture::position("passed"),
                            R"({"count":{"points":{"black":[{"x":2,"y":0}],"white":[{"x":6,"y":0}]}}})");
        const auto& board = t.shown(p);
        QCOMPARE(board.at(2, 0)->stone, std::optional(U'b'));
        QCOMPARE(board.at(2, 0)->territory, std::nullopt);
        QCOMPARE(board.at(6, 0)->territory, std::nullopt);
        // A replayed step that was counted shows no territory of its count.
        Past past = fixture::steps()[2];
        // This state does draw territory at (0, 0) when it is shown live, as the territory test
        // checks, so it is the replay that leaves the point bare.
        past.state = fixture::position("passed").state;
        QVERIFY(t->replay(past));
        t->render();
        QCOMPARE(t->board().at(0, 0)->territory, std::nullopt);
    }

    // A preview is not a stone: the point has pending set while its stone stays empty. Its colour
    // comes from the side to play in the view, not from the seat of the viewer.
    void the_preview_takes_the_colour_to_play() {
        fixture::Table t;
        t.shown("start");
        t->clicked({4, 4});
        t->render();
        const auto* p = t->board().at(4, 4);
        QVERIFY(p->pending && p->pending_black);
        QVERIFY(!p->stone);
        // The ring of labels shifts every point by one row and one column, so (4, 4) on nine lines
        // is cell 5 × 11 + 5 = 60.
        QCOMPARE(t->cells()->get(5 * 11 + 5)["pending"], QVariant(true));
        QCOMPARE(t->cells()->get(5 * 11 + 5)["pendingColor"].value<QColor>(), morvane_kit::color(0x161616, 0.55));
        fixture::Table white;
        // Only the side to play is patched. The legal moves are still those of the start fixture,
        // so the same click is accepted and just the colour differs.
        white.shown(with_state(fixture::position("start"), R"({"next":"white"})"));
        white->clicked({4, 4});
        white->render();
        QVERIFY(white->board().at(4, 4)->pending && !white->board().at(4, 4)->pending_black);
        // Nothing marks a legal point apart from an illegal one but what a click does.
        QVERIFY(white->board().at(0, 0)->playable);
    }

    // One position holds the newest stone, an older stone, a ko point and an empty legal point, so
    // each explanation is checked beside points that must not carry it.
    void marks_and_their_explanations() {
        fixture::Table t;
        const auto& board = t.shown("middle");
        const auto* newest = board.at(5, 3);
        QVERIFY(newest->newest);
        QCOMPARE(tip(newest), QString("A black stone. Placed last."));
        const auto* ko = board.at(4, 3);
        QVERIFY(ko->ko && !ko->stone && !ko->playable);
        QCOMPARE(tip(ko), QString("Ko: no stone may be placed here this turn, as it would bring back the board as "
                                  "it was."));
        QCOMPARE(tip(board.at(5, 2)), QString("A white stone."));
        QVERIFY(!board.at(5, 2)->newest);
        QCOMPARE(board.at(0, 0)->tooltip, std::nullopt);
        QVERIFY(board.at(0, 0)->playable);
        morvane_kit::text::set_language("fr");
        // Tooltips are worked out when the board is drawn, so a new language appears only after
        // another render.
        t->render();
        QCOMPARE(tip(t->board().at(5, 3)), QString("Une pierre noire. Posée en dernier."));
        // A replayed step shows no ko of the live position.
        Past past = fixture::steps()[0];
        // The replayed step gets the very state that was live a moment ago. The ko mark and the
        // playable points can therefore vanish only because a replay is on screen.
        past.state = fixture::position("middle").state;
        QVERIFY(t->replay(past));
        t->render();
        QVERIFY(!t->board().at(4, 3)->ko);
        QVERIFY(!t->board().at(0, 0)->playable);
    }

    void recent_stones_glow_and_name_their_player() {
        fixture::Table t;
        auto steps = fixture::steps();
        // The marks are set before the position, so the first drawing already includes them. Of
        // the two points placed on, only the one that still holds a stone in the shown position
        // may glow.
        t->recent({steps[0], steps[1]});
        const auto& board = t.shown("middle");  // E5 (4, 4) holds a stone, C3 (2, 6) none
        QVERIFY(board.at(4, 4)->glow);
        QVERIFY(tip(board.at(4, 4)).startsWith("A black stone."));
        QVERIFY2(tip(board.at(4, 4)).contains("ann"), qPrintable(tip(board.at(4, 4))));
        QVERIFY(!board.at(2, 6)->glow);
        // The grid cell must carry the glow too: with 19 lines a row has 21 cells, so (4, 4) is
        // cell 5 × 21 + 5 = 110.
        QVERIFY(t->cells()->data_of(5 * 21 + 5).glow);
        // Not while a step is shown.
        QVERIFY(t->replay(steps[1]));
        t->render();
        QVERIFY(!t->board().at(4, 4)->glow);
    }

    // The first position gives the glide something to start from; the second brings a stone that
    // fades in, the third takes it away again. Time passes only when the test advances its clock,
    // so each opacity is read at a known moment.
    void stones_fade_in_and_out_on_the_clock() {
        fixture::Table t;
        t.shown("start");
        // Black places at E5; then White takes nothing but a stone appears at C3 and E5
        // is gone (as a capture would leave it).
        auto p = fixture::position("start");
        // The fifth character of the fifth row is the point (4, 4).
        p.state["board"][4] = "....b....";
        t.shown(p);
        const auto* arriving = t->board().at(4, 4);
        QCOMPARE(arriving->stone, std::optional(U'b'));
        QCOMPARE(arriving->opacity, 0.f);
        QVERIFY(t->animating());
        t.clock.advance(150ms);
        t->frame();
        // The range is wide on purpose of not fixing the curve: halfway through, the stone must
        // merely be neither absent nor complete. The point is fetched again after each frame,
        // since drawing replaces the board and earlier pointers no longer hold.
        QVERIFY(t->board().at(4, 4)->opacity > 0.3f && t->board().at(4, 4)->opacity < 0.7f);
        QCOMPARE(t->cells()->data_of(5 * 11 + 5).fade, double(t->board().at(4, 4)->opacity));
        t.clock.advance(200ms);
        t->frame();
        // 350 ms after its arrival the stone is fully there and the table stops asking for frames.
        QCOMPARE(t->board().at(4, 4)->opacity, 1.f);
        QVERIFY(!t->animating());
        auto q = fixture::position("start");
        q.state["board"][6] = "..w......";
        t.shown(q);
        const auto* leaving = t->board().at(4, 4);
        // The view no longer has this stone. It is still drawn at full opacity because its fading
        // has only begun, but it has no tooltip and is not the newest, as those belong to stones
        // on the board.
        QCOMPARE(leaving->stone, std::optional(U'b'));  // only in the glide
        QCOMPARE(leaving->opacity, 1.f);
        QCOMPARE(leaving->tooltip, std::nullopt);
        QVERIFY(!leaving->newest);
        t.clock.advance(400ms);
        t->frame();
        QCOMPARE(t->board().at(4, 4)->stone, std::nullopt);
        QCOMPARE(t->board().at(2, 6)->opacity, 1.f);
    }

    // Motion is turned off in two situations: during a running fade, which the next render must
    // cut short, and before a new position, which must not start one.
    void motion_off_places_stones_at_once() {
        fixture::Table t;
        t.shown("start");
        auto p = fixture::position("start");
        p.state["board"][4] = "....b....";
        t.shown(p);
        QVERIFY(t->animating());
        t.set_app("movement", "off");
        t->render();
        QVERIFY(!t->animating());
        QCOMPARE(t->board().at(4, 4)->opacity, 1.f);
        // The start position lacks the stone, so with motion off it has to be gone in the first
        // drawing, with no track left in the glide.
        t.shown("start");
        QVERIFY(t->glide().tracks().empty());
        QCOMPARE(t->board().at(4, 4)->stone, std::nullopt);
    }

    // The colours stand in the order of the BoardLook fields, as the test builds the expected look
    // from them directly. A name that matches no design gives the same look as kaya.
    void designs_data() {
        QTest::addColumn<QString>("stored");  // empty: nothing stored
        QTest::addColumn<quint32>("board_from");
        QTest::addColumn<quint32>("board_to");
        QTest::addColumn<quint32>("black_from");
        QTest::addColumn<quint32>("black_to");
        QTest::addColumn<quint32>("white_from");
        QTest::addColumn<quint32>("white_to");
        QTest::addColumn<quint32>("line");
        QTest::newRow("nothing stored") << "" << 0xdcb35cu << 0xdcb35cu << 0x161616u << 0x161616u << 0xf7f5efu
                                        << 0xf7f5efu << 0x3b2f1eu;
        QTest::newRow("kaya") << "kaya" << 0xdcb35cu << 0xdcb35cu << 0x161616u << 0x161616u << 0xf7f5efu
                              << 0xf7f5efu << 0x3b2f1eu;
        QTest::newRow("slate") << "slate" << 0xd6a352u << 0xc18c3fu << 0x45494du << 0x16171au << 0xfdfcf7u
                               << 0xe0dbcdu << 0x33240fu;
        QTest::newRow("paper") << "paper" << 0xf6f2e7u << 0xf6f2e7u << 0x1c1c1cu << 0x1c1c1cu << 0xffffffu
                               << 0xffffffu << 0x2b2b2bu;
        QTest::newRow("unknown") << "marble" << 0xdcb35cu << 0xdcb35cu << 0x161616u << 0x161616u << 0xf7f5efu
                                 << 0xf7f5efu << 0x3b2f1eu;
    }
    void designs() {
        QFETCH(QString, stored);
        QFETCH(quint32, board_from);
        QFETCH(quint32, board_to);
        QFETCH(quint32, black_from);
        QFETCH(quint32, black_to);
        QFETCH(quint32, white_from);
        QFETCH(quint32, white_to);
        QFETCH(quint32, line);
        fixture::Table t;
        if (!stored.isEmpty()) t.set("board", stored.toStdString());
        // With no position there is nothing to draw, yet the look is still read, so the colours
        // are right before the first board appears.
        t->render();  // also before the first position
        const design::BoardLook expected{board_from, board_to, black_from, black_to, white_from, white_to, line};
        QCOMPARE(t->look(), expected);
        t.shown("middle");
        QCOMPARE(t->board_to(), morvane_kit::color(board_to));
        // Cell 4 × 21 + 4 is the black stone at (3, 3) and 3 × 21 + 6 the white one at (5, 2). The
        // second colour of each pair is compared because slate is the design where it differs from
        // the first.
        QCOMPARE(t->cells()->get(4 * 21 + 4)["stoneTo"].value<QColor>(), morvane_kit::color(black_to));
        QCOMPARE(t->cells()->get(3 * 21 + 6)["stoneTo"].value<QColor>(), morvane_kit::color(white_to));
    }

    // The board stays open while the setting changes; no new position is shown, so the render
    // alone must bring the new colours.
    void a_new_choice_recolours_the_open_board() {
        fixture::Table t;
        t.shown("start");
        QCOMPARE(t->look(), design::KAYA);
        t.set("board", "paper");
        t->render();
        QCOMPARE(t->look(), design::PAPER);
        QCOMPARE(t->line(), morvane_kit::color(0x2b2b2b));
    }

    void previews_show_each_design() {
        // Index 7 lies beyond the three choices and must give the kaya preview.
        const std::pair<std::size_t, const design::BoardLook*> rows[] = {
            {0, &design::KAYA}, {1, &design::SLATE}, {2, &design::PAPER}, {7, &design::KAYA}};
        for (const auto& [index, look] : rows) {
            const auto s = settings::swatch(index);
            QCOMPARE(s.fill, look->board_from);  // the first colour of each pair only
            QCOMPARE(s.edge, look->line);
            QVERIFY(s.squares.empty());
            // Three lines across come first, then four down, which is why entries 0 and 2 run the
            // width of 64 and entries 3 and 6 the height of 44.
            QCOMPARE(s.lines.size(), std::size_t(7));
            QCOMPARE(s.lines[0], (morvane_kit::design::Line{0, 10, 64, 1, look->line}));
            QCOMPARE(s.lines[2], (morvane_kit::design::Line{0, 30, 64, 1, look->line}));
            QCOMPARE(s.lines[3], (morvane_kit::design::Line{12, 0, 1, 44, look->line}));
            QCOMPARE(s.lines[6], (morvane_kit::design::Line{48, 0, 1, 44, look->line}));
            QCOMPARE(s.discs.size(), std::size_t(2));
            QCOMPARE(s.discs[0], morvane_kit::design::disc(look->black_from, look->line, 17, 14, 13));
            QCOMPARE(s.discs[1], morvane_kit::design::disc(look->white_from, look->line, 29, 4, 13));
        }
        // Addresses are compared: the setting has to point at this very list of choices, not at an
        // equal copy.
        QCOMPARE(settings::SETTINGS[0].choices, &settings::BOARD);
        QCOMPARE(settings::BOARD.choices.size(), std::size_t(3));
        QCOMPARE(settings::BOARD.game, std::optional<std::string_view>("go"));
    }

    void the_cells_carry_the_labels_and_the_points() {
        fixture::Table t;
        t.shown("start");
        auto* cells = t->cells();
        QCOMPARE(cells->columns(), 11);
        QCOMPARE(cells->rows(), 11);
        // The smaller side of the room decides: 686 less 18 is 668, over 11 cells a little more
        // than 60, rounded down.
        QCOMPARE(cells->cell_width(), 60.0);
        QCOMPARE(t->cell_count(), 11);
        // Corners are empty; letters across without I, numbers down from 9.
        QCOMPARE(cells->get(0)["label"], QVariant(QString()));
        QCOMPARE(cells->get(0)["isPoint"], QVariant(false));
        QCOMPARE(cells->get(1)["label"], QVariant(QString("A")));
        QCOMPARE(cells->get(9)["label"], QVariant(QString("J")));
        QCOMPARE(cells->get(10 * 11 + 9)["label"], QVariant(QString("J")));
        QCOMPARE(cells->get(11)["label"], QVariant(QString("9")));
        // Row 9 is the lowest line of the board, and column 10 the label cell to its right.
        QCOMPARE(cells->get(9 * 11 + 10)["label"], QVariant(QString("1")));
        const auto point = cells->get(5 * 11 + 5);
        QCOMPARE(point["isPoint"], QVariant(true));
        QCOMPARE(point["px"], QVariant(4));
        QCOMPARE(point["py"], QVariant(4));
        QCOMPARE(point["star"], QVariant(true));
        QCOMPARE(point["playable"], QVariant(true));
        // Without a tooltip the spoken text is the bare name of the point; with one, the
        // explanation follows after a comma.
        QCOMPARE(point["spoken"], QVariant(QString("E5")));
        // Before a position there are no cells.
        fixture::Table none;
        none->render();
        QCOMPARE(none->cells()->count(), 0);
        QVERIFY(!none->has_board());
    }
};

QTEST_MAIN(TestBoard)
#include "tst_go_board.moc"
