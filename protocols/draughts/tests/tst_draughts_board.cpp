// What the board draws and what input does, on the C++ table: orientation, square
// looks (colours by design and theme, marks, guidance, glows, descriptions), picking,
// multi-jumps built click by click, drops, and the glide of the pieces on the clock.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"

using namespace draughts;
using namespace draughts::view;
using fixture::j;
using morvane_kit::protocol::Choice;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;
using namespace std::chrono_literals;

namespace {

// Dumps the move value of each recorded signal as JSON text, in order of sending, so that a test
// compares both which moves went out and how many.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args.at(0).value<Played>().value.dump());
    return out;
}

// Reads squares written as [[row, column], ...]; "[]" gives an empty list, which the tables below
// use for "nothing picked".
std::vector<Cell> cells(const char* text) {
    std::vector<Cell> out;
    for (const auto& c : j(text)) out.push_back({c[0].get<std::uint64_t>(), c[1].get<std::uint64_t>()});
    return out;
}

// Builds the exact text that sent() gives for a move along these squares. The comparison is by
// text, so type must stay before path, and the cells go through write_cell to get the same form as
// a sent move.
QString path_json(const char* text) {
    Json path = Json::array();
    for (const Cell c : cells(text)) path.push_back(write_cell(c));
    return QString::fromStdString(Json{{"type", "move"}, {"path", path}}.dump());
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot it is named after. Each test builds its own fixture::Table, so picks, clocks and settings
// start afresh.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test and each data row. The language is set for the whole
    // program rather than for one table, so it is put back here.
    void cleanup() { morvane_kit::text::set_language("en"); }

    // Only seat 1 sees the board turned; a player without a seat gets the same view as seat 0.
    void orientation_data() {
        QTest::addColumn<QString>("me");
        QTest::addColumn<bool>("turned");
        QTest::newRow("seat 0") << "p-ann" << false;
        QTest::newRow("seat 1") << "p-bob" << true;
        QTest::newRow("a watcher") << "p-eve" << false;
    }
    void orientation() {
        QFETCH(QString, me);
        QFETCH(bool, turned);
        fixture::Table t;
        const Board& board = t.shown("start", me.toStdString());
        QCOMPARE(board.turned, turned);
        // a1 (row 7, column 0) at the bottom left, or the top right when turned.
        const std::size_t a1 = turned ? 7 : 56;
        // The squares are stored by display row, then display column. Unturned, a1 is at x 0, y 7,
        // so its index is 7 × 8 + 0 = 56; turned, it is at x 7, y 0, so 0 × 8 + 7 = 7.
        QCOMPARE(board.squares[a1].cell, (Cell{7, 0}));
        QCOMPARE(board.squares[a1].name, QString("a1"));
        QVERIFY(board.squares[a1].dark);
        // Pieces are looked up by display x, then y, the reverse of a Cell's row and column.
        const PieceLook* corner = board.piece_at(turned ? 7 : 0, turned ? 0 : 7);
        QVERIFY(corner);
        QVERIFY(corner->piece.dark);
        QCOMPARE(t->orientation().at({7, 0}), (glide::At{turned ? 7.f : 0.f, turned ? 0.f : 7.f}));
    }

    // Equal from and to values describe a flat square, unequal ones a gradient. Only the folding
    // design has a rim of another colour here.
    void colours_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<uint>("light_from");
        QTest::addColumn<uint>("light_to");
        QTest::addColumn<uint>("dark_from");
        QTest::addColumn<uint>("dark_to");
        QTest::addColumn<uint>("rim");
        QTest::addColumn<uint>("frame");
        QTest::newRow("tournament on casino") << "tournament" << "casino" << 0xe7d9b8u << 0xe7d9b8u << 0x7a1f2bu
                                              << 0x7a1f2bu << 0x191613u << 0x26262bu;
        QTest::newRow("wood on midnight") << "wood" << "midnight" << 0xe9cc9fu << 0xdcb987u << 0x7a4b2au << 0x663e21u
                                          << 0x191613u << 0x2b3145u;
        QTest::newRow("folding on walnut") << "folding" << "walnut" << 0xc23a30u << 0xae2f27u << 0x232020u
                                           << 0x161414u << 0xd8cfc0u << 0x2e1c10u;
        // An unknown design name must still give a usable board: it gets the same light squares
        // and rim as the tournament row.
        QTest::newRow("an unknown design on classic") << "slate" << "classic" << 0xe7d9b8u << 0xe7d9b8u << 0x1f5540u
                                                      << 0x1f5540u << 0x191613u << 0x4a301cu;
    }
    void colours() {
        QFETCH(QString, design);
        QFETCH(QString, theme);
        QFETCH(uint, light_from);
        QFETCH(uint, light_to);
        QFETCH(uint, dark_from);
        QFETCH(uint, dark_to);
        QFETCH(uint, rim);
        QFETCH(uint, frame);
        fixture::Table t;
        // The design is the game's own setting and the theme an application one. Both are set
        // before the position is shown, because drawing reads them.
        t.set("board", design.toStdString());
        t.set_app("board_theme", theme.toStdString());
        const Board& board = t.shown("start");
        // Square 0 is light and square 1 dark whichever way the board is turned: dark squares have
        // an odd row + column, and the top left is (0,0) or (7,7), both even.
        QCOMPARE(board.squares[0].from, light_from);
        QCOMPARE(board.squares[0].to, light_to);
        QCOMPARE(board.squares[1].from, dark_from);
        QCOMPARE(board.squares[1].to, dark_to);
        QCOMPARE(t->palette().rim, rim);
        QCOMPARE(t->frame_from(), morvane_kit::color(frame));
    }

    void the_last_move_and_what_it_took() {
        fixture::Table t;
        Position p = fixture::position("middle");
        // The board rows below are edited to agree with this move: (2,1) is emptied, the jumped
        // square (3,2) is bare and the light man stands on (4,3).
        p.state["last"] = j(R"({"side":"light","path":[[2,1],[4,3]],"captured":[[3,2]]})");
        p.state["board"][3] = "........";
        p.state["board"][4] = "...l....";
        p.state["board"][2] = "...l.l.l";
        const Board& board = t.shown(p);
        const SquareLook* from = board.at({2, 1});
        // The path's squares are tinted and the jumped square is marked as taken, never both on
        // one square here, so each gets its own sentence.
        QVERIFY(from->tint && !from->taken);
        QCOMPARE(from->tooltip->text, QString("Part of the last move."));
        const SquareLook* taken = board.at({3, 2});
        QVERIFY(taken->taken && !taken->tint);
        QCOMPARE(taken->tooltip->text, QString("A piece was taken here in the last move."));
        QCOMPARE(board.at({4, 3})->tooltip->text,
                 QString("A light piece. Part of the last move. It moves diagonally forward, takes by jumping over a "
                         "piece of the other colour, and becomes a king on the far row."));
        // A light square says nothing and takes nothing.
        QVERIFY(!board.at({0, 0})->tooltip && !board.at({0, 0})->pointing && !board.at({0, 0})->draggable);
    }

    void must_capture_rings_and_guidance() {
        fixture::Table t;
        const Board& board = t.shown("capture");
        QVERIFY(t->must_capture());
        // There is one start for each listed move, so (6,1) appears twice for its two routes,
        // while capturers names a square once however many captures begin there.
        QCOMPARE(t->capturers(), cells("[[6,1],[6,5]]"));
        QCOMPARE(t->starts(), cells("[[6,1],[6,1],[6,5]]"));
        QVERIFY(board.at({6, 1})->ring && board.at({6, 5})->ring);
        QVERIFY(!board.at({7, 0})->ring);
        QCOMPARE(board.at({6, 1})->lit, Lit::Movable);
        QVERIFY(board.at({6, 1})->draggable);
        QVERIFY(board.at({6, 1})->tooltip->text.contains("This piece can take, and taking is compulsory."));
        // An idle piece of the side to move is dimmed; the other side's are not.
        QCOMPARE(board.at({7, 0})->lit, Lit::Dimmed);
        // x 0, y 7 is the square (7,0): the piece itself fades along with the dimmed mark on its
        // square.
        QCOMPARE(board.piece_at(0, 7)->opacity, 0.55f);
        QCOMPARE(board.at({5, 2})->lit, Lit::Plain);
        QCOMPARE(board.piece_at(2, 5)->opacity, 1.f);
        // Picked: rings go, the targets show.
        t->clicked({6, 1});
        // board() returns what was last drawn, so a frame is drawn after the click before the
        // looks are read.
        t->render();
        QVERIFY(!t->board().at({6, 1})->ring);
        QCOMPARE(t->board().at({6, 1})->lit, Lit::Held);
        QCOMPARE(t->board().at({4, 3})->lit, Lit::Target);
        QVERIFY(t->board().at({4, 3})->landing);
        QCOMPARE(t->board().at({4, 3})->tooltip->text, QString("Your piece can move here."));
        // Guidance off: no target marks, no dimming; the held mark stays.
        t.set("highlight_legal_moves", false);
        // The setting is read while drawing, so the change shows with this frame and the pick made
        // earlier is kept.
        t->render();
        QCOMPARE(t->board().at({4, 3})->lit, Lit::Plain);
        QCOMPARE(t->board().at({6, 1})->lit, Lit::Held);
        QCOMPARE(t->board().piece_at(0, 7)->opacity, 1.f);
        // Turning guidance off removes hints, not input: the other capturer can still be carried,
        // but without the pointing hand.
        QVERIFY(t->board().at({6, 5})->draggable && !t->board().at({6, 5})->pointing);
    }

    void a_lit_choice_lights_its_ends() {
        fixture::Table t;
        t.shown("capture");
        // The path must match a listed move. Its first and last squares are lit, and the landing
        // between them, (4,3), stays plain.
        const Choice choice{"", std::nullopt, j(R"({"type":"move","path":[[6,1],[4,3],[2,5]]})")};
        t->light(&choice);
        t->render();
        QCOMPARE(t->board().at({6, 1})->lit, Lit::Held);
        QCOMPARE(t->board().at({2, 5})->lit, Lit::Target);
        QCOMPARE(t->board().at({4, 3})->lit, Lit::Plain);
        const Choice other{"", std::nullopt, j(R"({"type":"move","path":[[6,1],[5,0]]})")};
        // A path that is not listed does not leave the earlier light on: lit() is empty
        // afterwards, just as it is after a null choice.
        t->light(&other);
        QVERIFY(!t->lit());
        t->light(&choice);
        t->light(nullptr);
        QVERIFY(!t->lit());
    }

    void a_replay_shows_no_guidance() {
        fixture::Table t;
        t->recent(fixture::steps());
        t.shown("capture");
        // The live position has compulsory captures, so any ring or mark found below would have
        // leaked from it into the replayed step.
        QVERIFY(t->replay(fixture::steps()[1]));
        t->render();
        for (const auto& square : t->board().squares) {
            QCOMPARE(square.lit, Lit::Plain);
            QVERIFY(!square.ring && !square.glow && !square.draggable);
        }
        QVERIFY(t->board().at({3, 0})->tint);  // the replayed last move
        // In the live position this click would pick the piece up; during a replay it must leave
        // the path empty.
        t->clicked({6, 1});
        QVERIFY(t->path().empty());
    }

    void recent_steps_glow_and_name_the_mover() {
        fixture::Table t;
        // The steps are handed over before the position is shown, so the drawing made by shown()
        // already has the glows.
        t->recent(fixture::steps());
        const Board& board = t.shown("middle");
        // The second step touched (2,1) and (3,0); the draw offer touched nothing.
        QVERIFY(board.at({2, 1})->glow && board.at({3, 0})->glow);
        QVERIFY(board.at({5, 2})->glow);  // the first step's start
        QVERIFY(!board.at({5, 0})->glow);
        QVERIFY(board.at({3, 0})->tooltip->text.endsWith("bob did this since your turn"));
        QCOMPARE(moved(fixture::steps()[2]), std::vector<Cell>{});
        // A copy of the second step is given a taken square, to check the order: the path (2,1),
        // (3,0) first, then the captured (4,1).
        auto capture = fixture::steps()[1];
        capture.state["last"]["captured"] = j("[[4,1]]");
        QCOMPARE(moved(capture), cells("[[2,1],[3,0],[4,1]]"));
    }

    // Each row gives the fixture, the squares clicked, the path left over and the move sent. A
    // sent move leaves an empty path, and so does a dropped pick; the last column tells them
    // apart.
    void clicks_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("path");  // after the clicks
        QTest::addColumn<QString>("sent");  // empty: nothing
        QTest::newRow("pick and step") << "middle" << "[[5,0],[4,1]]" << "[]" << path_json("[[5,0],[4,1]]");
        QTest::newRow("pick and put down") << "middle" << "[[5,6],[5,6]]" << "[]" << "";
        // Both squares hold pieces that can move, so the second click moves the pick instead of
        // dropping it.
        QTest::newRow("the pick moves") << "middle" << "[[5,6],[6,1]]" << "[[6,1]]" << "";
        QTest::newRow("an empty square drops the pick") << "middle" << "[[5,6],[3,6]]" << "[]" << "";
        QTest::newRow("an opponent's piece drops the pick") << "middle" << "[[5,6],[2,3]]" << "[]" << "";
        QTest::newRow("a piece that cannot move") << "middle" << "[[7,0]]" << "[]" << "";
        // The first landing only extends the path; the move goes out when the squares make up a
        // whole listed path, here at the second jump.
        QTest::newRow("pick, jump, jump") << "capture" << "[[6,1],[4,3],[2,1]]" << "[]"
                                          << path_json("[[6,1],[4,3],[2,1]]");
        // After (6,1) and (4,3) only (2,1) or (2,5) can follow. The start, another capturer, an
        // unrelated square and the current landing must all leave the path as it is, unlike a
        // plain pick, which such clicks move or drop.
        QTest::newRow("half built, other clicks change nothing")
            << "capture" << "[[6,1],[4,3],[6,1],[6,5],[3,6],[4,3]]" << "[[6,1],[4,3]]" << "";
        QTest::newRow("a single capture") << "capture" << "[[6,5],[4,7]]" << "[]" << path_json("[[6,5],[4,7]]");
    }
    void clicks() {
        QFETCH(QString, fixture);
        QFETCH(QString, clicks);
        QFETCH(QString, path);
        QFETCH(QString, sent);
        // The fetched string named fixture does not hide the namespace here, because a name before
        // :: is looked up among namespaces and types only.
        fixture::Table t;
        t.shown(fixture);
        // The spy is attached after the position is shown, so it records only what the clicks
        // send.
        QSignalSpy played(t.table.get(), &DraughtsTable::played);
        for (const Cell c : cells(clicks.toStdString().c_str())) t->clicked(c);
        QCOMPARE(t->path(), cells(path.toStdString().c_str()));
        // The leading :: reaches the helper function, which the fetched column of the same name
        // hides.
        QCOMPARE(::sent(played), sent.isEmpty() ? QStringList{} : QStringList{sent});
    }

    void half_built_captures_show_their_dots() {
        fixture::Table t;
        t.shown("capture");
        t->clicked({6, 1});
        t->clicked({4, 3});
        t->render();
        QVERIFY(t->board().at({4, 3})->dot);
        // The piece has not moved yet: until the whole path is sent, its start keeps the held mark
        // and the chosen landing gets a dot.
        QCOMPARE(t->board().at({6, 1})->lit, Lit::Held);
        // The landings are the next squares of the listed paths that begin with (6,1), (4,3), so
        // one square for each of the two routes.
        QCOMPARE(t->landings(), cells("[[2,1],[2,5]]"));
        // A piece cannot be carried in the middle of a capture.
        QVERIFY(!t->board().at({6, 1})->draggable);
        // Nor can the other capturer be carried: the half-built capture comes first.
        QVERIFY(!t->board().at({6, 5})->draggable);
    }

    void a_whole_path_is_sent_even_when_a_longer_one_goes_on() {
        fixture::Table t;
        Position p = fixture::position("capture");
        // The first move is also the beginning of the second. Reaching (4,3) completes a listed
        // path, so it is sent at once and the table does not wait for a further jump.
        p.moves = {j(R"({"type":"move","path":[[6,1],[4,3]]})"), j(R"({"type":"move","path":[[6,1],[4,3],[2,5]]})")};
        t.shown(p);
        QSignalSpy played(t.table.get(), &DraughtsTable::played);
        t->clicked({6, 1});
        t->clicked({4, 3});
        QCOMPARE(sent(played), QStringList{path_json("[[6,1],[4,3]]")});
    }

    // A drop may name just the two ends of a move. The path column shows whether the pick is kept,
    // extended or cleared when nothing is sent.
    void drops_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("moves");  // empty: the fixture's
        QTest::addColumn<QString>("drop");   // from, to
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("sent");
        QTest::newRow("a step") << "middle" << "" << "[[5,0],[4,1]]" << "[]" << path_json("[[5,0],[4,1]]");
        // Only one listed path leads from (6,1) to (2,1), so the drop sends all of it. The
        // replacement puts the landing (4,3) in before (2,1), giving the text for (6,1), (4,3),
        // (2,1).
        QTest::newRow("the last square of the only route") << "capture" << "" << "[[6,1],[2,1]]" << "[]"
                                                           << path_json("[[6,1],[2,1]]").replace(
                                                                  R"({"row":2)", R"({"row":4,"col":3},{"row":2)");
        // No listed path ends on (4,3), but two go through it, so the drop counts as the first
        // landing and the capture is built on from there.
        QTest::newRow("the first landing of a longer capture") << "capture" << "" << "[[6,1],[4,3]]"
                                                              << "[[6,1],[4,3]]" << "";
        // Putting the piece back keeps it picked, so that the move can be finished by clicks; a
        // drop on an unrelated square, in the next row, clears the pick.
        QTest::newRow("back on its own square") << "middle" << "" << "[[5,0],[5,0]]" << "[[5,0]]" << "";
        QTest::newRow("an unrelated square") << "middle" << "" << "[[5,0],[2,3]]" << "[]" << "";
        QTest::newRow("a piece that cannot move") << "middle" << "" << "[[7,0],[6,1]]" << "[]" << "";
        // Both paths run from (6,1) to (0,3), one through (2,5) and one through (2,1). The ends do
        // not tell which is meant, so nothing is sent and the piece stays picked for the player to
        // choose by clicking.
        QTest::newRow("two routes end there")
            << "capture"
            << R"([{"type":"move","path":[[6,1],[4,3],[2,5],[0,3]]},{"type":"move","path":[[6,1],[4,3],[2,1],[0,3]]}])"
            << "[[6,1],[0,3]]" << "[[6,1]]" << "";
    }
    void drops() {
        QFETCH(QString, fixture);
        QFETCH(QString, moves);
        QFETCH(QString, drop);
        QFETCH(QString, path);
        QFETCH(QString, sent);
        fixture::Table t;
        Position p = fixture::position(fixture);
        if (!moves.isEmpty()) {
            // The row's own moves replace those of the fixture, so the table knows no others.
            p.moves.clear();
            for (const auto& m : j(moves.toStdString().c_str())) p.moves.push_back(m);
        }
        t.shown(p);
        QSignalSpy played(t.table.get(), &DraughtsTable::played);
        const auto ends = cells(drop.toStdString().c_str());
        // The board lets only a piece that can move be carried; any piece may be dropped.
        if (t->board().at(ends[0])->draggable) {
            t->drag_start(ends[0]);
            QCOMPARE(t->dragged(), std::optional<Cell>(ends[0]));
            t->render();
            // While carried, the piece stays drawn on its home square, but faintly. The arguments
            // are column, then row, because pieces are found by x and y.
            QCOMPARE(t->board().piece_at(float(ends[0].col), float(ends[0].row))->opacity, 0.35f);
        }
        t->dropped(ends[0], ends[1]);
        // Every drop ends the carry, whether it sends a move, extends the path or does nothing.
        QVERIFY(!t->dragged());
        QCOMPARE(t->path(), cells(path.toStdString().c_str()));
        QCOMPARE(::sent(played), sent.isEmpty() ? QStringList{} : QStringList{sent});
    }

    void a_carry_let_go_over_nothing_keeps_the_pick() {
        fixture::Table t;
        t.shown("middle");
        // Starting a carry also picks the piece, and letting go ends only the carry, so a click on
        // a landing can still finish the move.
        t->drag_start({5, 0});
        t->let_go();
        QVERIFY(!t->dragged());
        QCOMPARE(t->path(), cells("[[5,0]]"));
    }

    void a_move_glides_along_its_whole_path() {
        fixture::Table t;
        t.shown("capture");
        t->clicked({6, 1});
        t->clicked({4, 3});
        t->clicked({2, 1});
        // The answer: the man jumped twice and was crowned? No: it stands on (2,1).
        Position after = fixture::position("capture");
        // The next position has the man on (2,1) and both jumped squares, (5,2) and (3,2), empty.
        // It is light's turn, so no moves are listed.
        after.moves.clear();
        after.state["board"] = j(R"(["........","l.......",".d......","....l...","........","......l.",".....d..","d.d....."])");
        // The slide takes its corner at (4,3) from this path; the two boards alone show only where
        // the man left and where he arrived.
        after.state["last"] = j(R"({"side":"dark","path":[[6,1],[4,3],[2,1]],"captured":[[5,2],[3,2]]})");
        after.state["next"] = "light";
        t.shown(after);
        const auto& tracks = t->glide().tracks();
        // One slide for the man and one fade for each of the two taken pieces.
        QCOMPARE(tracks.size(), std::size_t(3));
        const auto* slide = std::get_if<glide::Moved<Placed>>(&tracks[0].change);
        QVERIFY(slide);
        // The squares (6,1), (4,3), (2,1) become display cells with the column first. The key
        // below is the piece where it ends up, not where it started.
        QCOMPARE(slide->path, (std::vector<glide::At>{{1, 6}, {3, 4}, {1, 2}}));
        QCOMPARE(slide->key, (Placed{{true, false}, {1, 2}}));
        QVERIFY(std::holds_alternative<glide::Gone<Placed>>(tracks[1].change));
        QCOMPARE(tracks[0].duration, 0.3f);
        QVERIFY(t->animating());
        // Half way in time the eased stroke is half way along: at the middle landing.
        t.clock.advance(150ms);
        t->render();
        const PieceLook* mid = t->board().piece_at(3, 4);
        QVERIFY(mid);
        // A gliding piece already bears the key of its destination, so it stays the same item in
        // the list of pieces when it comes to rest.
        QCOMPARE(mid->key, QString("at-1-2"));
        QVERIFY(!t->board().piece_at(1, 2));  // not drawn twice
        // The taken pieces fade out over the same time.
        bool fading = false;
        // With 0.15 of the 0.3 seconds gone, a fading piece is at half opacity. It is found by its
        // key prefix, which only pieces that are leaving have.
        for (const auto& piece : t->board().pieces)
            if (piece.key.startsWith("gone") && piece.opacity == 0.5f) fading = true;
        QVERIFY(fading);
        // 150 + 200 = 350 ms is past the 300 ms of the glide, so the pieces are at rest and the
        // faded ones are no longer drawn.
        t.clock.advance(200ms);
        t->render();
        QVERIFY(!t->animating());
        QCOMPARE(t->board().piece_at(1, 2)->key, QString("at-1-2"));
        // One for each letter on the board given above: four dark and three light.
        QCOMPARE(t->board().pieces.size(), std::size_t(7));
    }

    void a_crowned_man_glides_as_a_king_and_a_turned_board_turns_the_path() {
        fixture::Table t;
        t.shown("middle", "p-bob");
        Position after = fixture::position("middle", "p-bob");
        after.state["board"][2] = ".D.l.l.l";
        after.state["board"][4] = "........";
        after.state["last"] = j(R"({"side":"dark","path":[[4,3],[2,1]],"crowned":true})");
        t.shown(after);
        const auto* slide = std::get_if<glide::Moved<Placed>>(&t->glide().tracks().at(0).change);
        QVERIFY(slide);
        // For seat 1 each coordinate is taken from 7: (4,3) is shown at x 7 - 3 = 4, y 7 - 4 = 3,
        // and (2,1) at x 6, y 5.
        QCOMPARE(slide->path, (std::vector<glide::At>{{4, 3}, {6, 5}}));
        // The slide carries the piece as it stands in the new position, so the crown shows from
        // the start of the glide.
        QVERIFY(slide->key.piece.king);
    }

    void a_dropped_move_does_not_glide() {
        fixture::Table t;
        t.shown("middle");
        t->drag_start({5, 0});
        // The drop sends the listed move and the player has already brought the piece to (4,1) by
        // hand, so the position that answers it must not slide it there again.
        t->dropped({5, 0}, {4, 1});
        Position after = fixture::position("middle");
        after.state["board"][5] = "....d.d.";
        after.state["board"][4] = ".d.d....";
        after.state["last"] = j(R"({"side":"dark","path":[[5,0],[4,1]]})");
        t.shown(after);
        QVERIFY(t->glide().tracks().empty());
        QVERIFY(!t->animating());
        // The next change glides again.
        after.state["board"][3] = "l.l.....";
        after.state["board"][2] = ".....l.l";
        after.state["last"] = j(R"({"side":"light","path":[[2,3],[3,2]]})");
        t.shown(after);
        // Skipping the glide holds for one position only, so the opponent's step from (2,3) to
        // (3,2) gets its slide.
        QCOMPARE(t->glide().tracks().size(), std::size_t(1));
    }

    void other_changes_fall_back_to_matching_and_queue_behind() {
        fixture::Table t;
        t.shown("start");
        Position next = fixture::position("start");
        // A dark man leaves (5,0) and one appears on (4,1); with no last move to follow, the two
        // are paired as one piece moving.
        next.state["board"][5] = "..d.d.d.";
        next.state["board"][4] = ".d......";  // no last move: matched
        t.shown(next);
        QCOMPARE(t->glide().tracks().size(), std::size_t(1));
        QVERIFY(std::holds_alternative<glide::Moved<Placed>>(t->glide().tracks()[0].change));
        t.clock.advance(100ms);
        next.state["board"][3] = "..l.....";
        next.state["board"][2] = "...l.l.l";
        t.shown(next);
        QCOMPARE(t->glide().tracks().size(), std::size_t(2));
        QCOMPARE(t->glide().tracks()[1].duration, 0.16f);
        // The second change arrives 0.1 s into the first glide, yet its track starts at 0.3: it
        // waits for the first to end instead of cutting it short.
        QCOMPARE(t->glide().tracks()[1].start, 0.3f);
    }

    void motion_off_shows_every_change_at_once() {
        fixture::Table t;
        // Set before the first position, so the step below never gets a track at all, rather than
        // one that is cut off.
        t.set_app("movement", "off");
        t.shown("start");
        Position next = fixture::position("start");
        next.state["board"][5] = "..d.d.d.";
        next.state["board"][4] = ".d......";
        t.shown(next);
        QVERIFY(t->glide().tracks().empty());
        // Turned off while a piece glides: it stops at once.
        t.set_app("movement", "on");
        // The man goes from (4,1) to (4,3), which is no draughts move, but a change of the board
        // is enough to start a glide.
        next.state["board"][4] = "...d....";
        t.shown(next);
        QVERIFY(t->animating());
        t.set_app("movement", "off");
        // Drawing reads the movement setting, so this frame drops the running track without the
        // clock moving on.
        t->render();
        QVERIFY(t->glide().tracks().empty());
        QVERIFY(!t->animating());
    }
};

// Supplies main, which runs the slots of TestBoard. The include after it is needed because a
// Q_OBJECT class declared in a .cpp file has its generated code pulled in there.
QTEST_MAIN(TestBoard)
#include "tst_draughts_board.moc"
