// The table as the game screen drives it: taking positions (and refusing what it
// cannot read or draw), the one move that may leave per position, actions and tags
// per draw-offer state, seat words and marks, staged clicks, width, and the handle.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/text/text.h"
#include "protocols/draughts/src/lib/protocol.h"

using namespace draughts;
using namespace draughts::view;
using fixture::j;
using morvane_kit::protocol::Choice;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;
using morvane_kit::protocol::Tone;
using morvane_kit::protocol::Weight;

namespace {

// The first argument of each emission is a Played. Dumping its value to JSON text lets a test
// compare whole lists of sent moves at once, in order.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args.at(0).value<Played>().value.dump());
    return out;
}

// The position is taken by value, so the caller's copy stays as it was. A merge patch replaces the
// keys it names and leaves the other keys of the state alone.
Position with_state(Position position, const char* patch) {
    position.state.merge_patch(j(patch));
    return position;
}

// The old list is dropped rather than added to, so "[]" gives a position in which nothing may be
// played.
Position with_moves(Position position, const char* moves) {
    position.moves.clear();
    for (const auto& move : j(moves)) position.moves.push_back(move);
    return position;
}

// Whether the table asked for a redraw since the spy was made.
bool redrawn(QSignalSpy& spy) {
    // Pending events run first, so that a redraw request still waiting in the event loop is
    // counted. The spy is not cleared here: a second call still sees what the first one saw.
    QCoreApplication::processEvents();
    return !spy.isEmpty();
}

}  // namespace

// A slot with a partner ending in _data runs once per row of it. The tests build their own
// fixture::Table, so no position, pick or setting passes from one to the next; the language lives
// outside the table and has to be put back by cleanup.
class TestTable : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test and each data row, also after a failed one. Without it the
    // French set by quiet_moves_in_french_and_italian would reach the English texts expected
    // further down.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void show_takes_the_view_and_the_readable_moves() {
        fixture::Table t;
        QVERIFY(t->show(fixture::position("capture")));
        QCOMPARE(t->view()->board[6], std::string(".d...d.."));
        // The two unreadable entries are left out.
        QCOMPARE(t->moves().size(), std::size_t(5));
        QCOMPARE(t->moves().back(), Move(Resign{}));
        QCOMPARE(t->position()->game_id, std::string("g-33"));
    }

    void an_unreadable_state_keeps_the_drawing_but_takes_the_moves() {
        fixture::Table t;
        t.shown("middle");
        // Picks the piece at row 4, column 3, so that there is a path that the next show can drop.
        t->clicked({4, 3});
        // A state that fails to read does not stop the moves from being taken. The call reports
        // the error and the board stays the one of "middle", while the list shrinks to the single
        // step that came with the unreadable state.
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("missing field `board`"));
        QCOMPARE(t->view()->board[4], std::string("...d...."));
        QCOMPARE(t->moves(), (std::vector<Move>{Step{{{5, 0}, {4, 1}}}}));
        QVERIFY(t->path().empty());  // the moves changed
    }

    // Unlike an unreadable state, a board over the limit is refused as a whole: view, moves, path
    // and stored position all stay those of "middle", and no redraw is asked for. The fixture has
    // 21 rows, one more than can be shown.
    void a_board_too_large_is_refused_and_nothing_changes() {
        fixture::Table t;
        t.shown("middle");
        t->clicked({4, 3});
        QCoreApplication::processEvents();  // the redraws asked for so far
        // Made only after the pending events have run, so that the redraws caused by showing
        // "middle" and by the click are not blamed on the refused position.
        QSignalSpy redraws(t.table.get(), &DraughtsTable::changed);
        const auto shown = t->show(fixture::position("huge"));
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("This board has 21 rows; at most 20 can be shown"));
        QCOMPARE(t->view()->size(), std::uint64_t(8));
        QCOMPARE(t->moves().size(), std::size_t(10));
        QCOMPARE(t->path(), (std::vector<Cell>{Cell{4, 3}}));
        QCOMPARE(t->position()->state["board"].size(), std::size_t(8));
        QVERIFY(!redrawn(redraws));
    }

    // The pick hangs on the list of moves. Showing "middle" again brings an equal list and the
    // path survives; the same board with nothing but a resignation clears it, since the picked
    // piece no longer has a move to finish.
    void the_same_moves_keep_the_pick_and_other_moves_drop_it() {
        fixture::Table t;
        t.shown("middle");
        t->clicked({4, 3});
        QVERIFY(t->show(fixture::position("middle")));
        QCOMPARE(t->path(), (std::vector<Cell>{Cell{4, 3}}));
        QVERIFY(t->show(with_moves(fixture::position("middle"), R"([{"type":"resign"}])")));
        QVERIFY(t->path().empty());
    }

    void only_a_listed_move_leaves_and_only_once() {
        fixture::Table t;
        QSignalSpy played(t.table.get(), &DraughtsTable::played);
        // With no position there is no list to find the move in. The spy already exists, so the
        // count of 0 below covers this call as well.
        t->send(Resign{});  // nothing shown yet
        t.shown("middle");
        QCoreApplication::processEvents();  // the redraws asked for so far
        QSignalSpy redraws(t.table.get(), &DraughtsTable::changed);
        // Neither this step nor the accepted draw is in the list of "middle". A refused send
        // leaves the ten moves in place and asks for no redraw, which is where it differs from
        // act.
        t->send(Step{{{4, 3}, {2, 5}}});
        t->send(AcceptDraw{});
        QCOMPARE(played.count(), 0);
        QVERIFY(!redrawn(redraws));
        QCOMPARE(t->moves().size(), std::size_t(10));
        t->send(Resign{});
        // The first resignation empties the list as it leaves, so the second finds nothing to
        // match. This is what keeps a double click from sending two moves for one position.
        t->send(Resign{});
        QCOMPARE(sent(played), QStringList{R"({"type":"resign"})"});
        QCOMPARE(played.at(0).at(0).value<Played>().automatic, false);
        QVERIFY(t->moves().empty());
        QVERIFY(t->actions().empty());
    }

    // The expected names stand in a fixed order, accept_draw, offer_draw, resign, whatever the
    // order of the moves. The last row lists them as offer, resign, accept to show this, and the
    // row before it has a step on the board, which yields no action.
    void actions_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("none") << "[]" << QStringList{};
        QTest::newRow("no offer open: one may be made")
            << R"([{"type":"resign"},{"type":"offer_draw"}])" << QStringList{"offer_draw", "resign"};
        QTest::newRow("the other side offers")
            << R"([{"type":"resign"},{"type":"accept_draw"},{"type":"move","path":[[5,0],[4,1]]}])"
            << QStringList{"accept_draw", "resign"};
        QTest::newRow("all three") << R"([{"type":"offer_draw"},{"type":"resign"},{"type":"accept_draw"}])"
                                   << QStringList{"accept_draw", "offer_draw", "resign"};
    }
    void actions() {
        QFETCH(QString, moves);
        QFETCH(QStringList, names);
        fixture::Table t;
        t.shown(with_moves(fixture::position("middle"), moves.toStdString().c_str()));
        QStringList got;
        for (const auto& action : t->actions()) {
            got << QString::fromUtf8(action.name.data(), qsizetype(action.name.size()));
            // The weight follows from the name alone: accepting a draw stands out most and
            // resigning least.
            const Weight weight = action.name == "accept_draw"  ? Weight::Main
                                  : action.name == "offer_draw" ? Weight::Normal
                                                                : Weight::Quiet;
            QCOMPARE(action.weight, weight);
        }
        QCOMPARE(got, names);
        QSignalSpy played(t.table.get(), &DraughtsTable::played);
        for (const auto& name : names) {
            // The position is shown afresh before each action, because a sent move uses up the
            // list and the next action would find nothing.
            t.shown(with_moves(fixture::position("middle"), moves.toStdString().c_str()));
            t->act(name.toStdString());
        }
        QCOMPARE(played.count(), names.size());
        // Replaying: nothing is offered.
        t.shown(with_moves(fixture::position("middle"), moves.toStdString().c_str()));
        // The position just shown still lists its moves, so it is the replay that hides the
        // actions.
        QVERIFY(t->replay(fixture::steps()[0]));
        QVERIFY(t->actions().empty());
    }

    void act_sends_only_what_is_listed_and_always_redraws() {
        fixture::Table t;
        t.shown(with_moves(fixture::position("middle"), R"([{"type":"offer_draw"}])"));
        QSignalSpy played(t.table.get(), &DraughtsTable::played);
        QCoreApplication::processEvents();  // the redraws asked for so far
        QSignalSpy redraws(t.table.get(), &DraughtsTable::changed);
        // "resign" is an action the game knows but this position does not list, and "jump" is no
        // action at all. Neither sends anything, yet a redraw follows, unlike with a move refused
        // by send.
        t->act("resign");
        t->act("jump");
        QCOMPARE(played.count(), 0);
        QVERIFY(redrawn(redraws));
        t->act("offer_draw");
        QCOMPARE(sent(played), QStringList{R"({"type":"offer_draw"})"});
        // The question to put before an action depends on its name and not on the list: resigning
        // has one even though it was not listed here, offering a draw has none.
        QCOMPARE(t->ask("resign"), std::optional(morvane_kit::protocol::Ask::resign()));
        QCOMPARE(t->ask("offer_draw"), std::nullopt);
    }

    // The quiet count is halved, rounding down, and shown from 20 on: 19 gives no tag, 20 gives
    // "10 of 40" and 25 gives "12 of 40". The draw offer comes first when both are there. A result
    // in the state, even an empty object, hides both.
    void tags_data() {
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("tones");
        QTest::newRow("no offer, few quiet moves") << R"({"quiet":19})" << QStringList{} << QList<int>{};
        QTest::newRow("dark offers") << R"({"draw_offer":"dark","quiet":25})"
                                     << QStringList{"Dark offers a draw", "12 of 40 moves without a capture"}
                                     << QList<int>{int(Tone::News), int(Tone::Plain)};
        QTest::newRow("light offers") << R"({"draw_offer":"lite","quiet":19})"
                                      << QStringList{"Light offers a draw"} << QList<int>{int(Tone::News)};
        QTest::newRow("quiet only") << R"({"quiet":20})" << QStringList{"10 of 40 moves without a capture"}
                                    << QList<int>{int(Tone::Plain)};
        QTest::newRow("once ended, neither") << R"({"draw_offer":"dark","quiet":30,"result":{}})" << QStringList{}
                                             << QList<int>{};
    }
    void tags() {
        QFETCH(QString, patch);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, tones);
        fixture::Table t;
        // Asking for tags before any position is shown has to work and gives none.
        QVERIFY(t->tags().empty());
        t.shown(with_state(fixture::position("middle"), patch.toStdString().c_str()));
        QStringList got;
        QList<int> kinds;
        for (const auto& tag : t->tags()) {
            got << tag.text;
            kinds << int(tag.tone);
        }
        QCOMPARE(got, texts);
        QCOMPARE(kinds, tones);
    }

    void quiet_moves_in_french_and_italian() {
        fixture::Table t;
        t.shown(with_state(fixture::position("middle"), R"({"quiet":21})"));
        // The position is not shown again after the language changes: the words are chosen when
        // tags is called. 21 quiet moves are halved to 10 in both languages.
        morvane_kit::text::set_language("it");
        QCOMPARE(t->tags().at(0).text, QString("10 mosse su 40 senza catture"));
        morvane_kit::text::set_language("fr");
        QCOMPARE(t->tags().at(0).text, QString("10 coups sur 40 sans prise"));
    }

    // Men and kings are counted apart: four "l" and one "L" read "4 pieces, 1 king". The kings are
    // left out when there are none, whereas men are named even at 0. Seat 0 is dark and any other
    // number counts as light, as the row with seat 3 shows.
    void seat_words_and_marks_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("expected");
        QTest::newRow("twelve dark men") << "start" << 0 << "Dark · 12 pieces";
        QTest::newRow("light with men and a king") << R"(["L.......","........","........","........","........","........","........",".l.l.l.l"])"
                                                   << 1 << "Light · 4 pieces, 1 king";
        QTest::newRow("no men, two kings") << R"(["L.L","...","..."])" << 1 << "Light · 0 pieces, 2 kings";
        QTest::newRow("one man") << R"(["d"])" << 0 << "Dark · 1 piece";
        QTest::newRow("any other seat is light") << R"(["l"])" << 3 << "Light · 1 piece";
    }
    void seat_words_and_marks() {
        QFETCH(QString, board);
        QFETCH(int, seat);
        QFETCH(QString, expected);
        fixture::Table t;
        // Before a position is shown a seat has neither words nor a mark.
        QCOMPARE(t->player_detail(0), std::nullopt);
        QCOMPARE(t->player_mark(0), std::nullopt);
        Position p = fixture::position("start");
        // "start" is a word for the fixture's own board; any other text is read as JSON and
        // replaces the rows.
        if (board != "start") p.state["board"] = j(board.toStdString().c_str());
        t.shown(p);
        QCOMPARE(t->player_detail(std::size_t(seat)), std::optional<QString>(expected));
        QCOMPARE(t->player_mark(std::size_t(seat)), std::optional(morvane_kit::seat::side(seat != 0, 18)));
    }

    // The text after "chosen-" is split at the dots and the parts that are no numbers are dropped;
    // exactly two must remain. "4.x.3" leaves 4 and 3 and picks, "x.3" leaves one number and does
    // not. "+4" reads as 4, but "-4" is dropped, so "chosen--4.3" picks nothing.
    void stage_data() {
        QTest::addColumn<QString>("staged");
        QTest::addColumn<bool>("picks");
        QTest::newRow("row and column") << "chosen-4.3" << true;
        QTest::newRow("a part that is no number is dropped") << "chosen-4.x.3" << true;
        QTest::newRow("a leading plus") << "chosen-+4.3" << true;
        QTest::newRow("one number") << "chosen-4" << false;
        QTest::newRow("three numbers") << "chosen-4.3.5" << false;
        QTest::newRow("no row") << "chosen-x.3" << false;
        QTest::newRow("no hyphen") << "chosen4.3" << false;
        QTest::newRow("a negative number") << "chosen--4.3" << false;
        QTest::newRow("another text") << "offer_draw" << false;
    }
    void stage() {
        QFETCH(QString, staged);
        QFETCH(bool, picks);
        fixture::Table t;
        t.shown("middle");
        t->stage(staged.toStdString());
        QCOMPARE(t->path(), (picks ? std::vector<Cell>{Cell{4, 3}} : std::vector<Cell>{}));
    }

    // The side is what remains of the smaller measure after 22 for the border, shared among the
    // rows and cut to a whole number: (686 - 22) / 8 = 83, and for 10 rows 66.4 becomes 66. For 8
    // rows a room of 300 would give 34, which is raised to 35. The cap of 88 beats the least side:
    // 3 rows in 300 would get 92.
    void width_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("side");
        QTest::newRow("8 rows, the first room") << 8 << 1088.f << 686.f << 83.f;
        QTest::newRow("10 rows, the first room") << 10 << 1088.f << 686.f << 66.f;
        QTest::newRow("raised to the least") << 8 << 300.f << 300.f << 35.f;
        QTest::newRow("at most 88") << 8 << 2000.f << 2000.f << 88.f;
        QTest::newRow("3 rows: the cap wins") << 3 << 300.f << 300.f << 88.f;
        QTest::newRow("no rows") << 0 << 300.f << 300.f << 88.f;
        QTest::newRow("height not a number") << 8 << 300.f << std::nanf("") << 34.f + 1;
    }
    void width() {
        QFETCH(int, rows);
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, side);
        fixture::Table t;
        // No position means no board to measure, so there is no width yet.
        QCOMPARE(t->wide(), std::nullopt);
        Position p = fixture::position("start");
        p.state["board"] = Json::array();
        // Builds a square board of empty cells. With 0 rows the array stays empty, and such a
        // position must still be accepted by show.
        for (int i = 0; i < rows; ++i) p.state["board"].push_back(std::string(std::size_t(rows), '.'));
        QVERIFY(t->show(p));
        QCoreApplication::processEvents();  // the redraws asked for so far
        QSignalSpy redraws(t.table.get(), &DraughtsTable::changed);
        t->fit(width, height);
        // Fitting must not ask for a redraw by itself, so the requests left over from show are run
        // off before the spy is made.
        QVERIFY(!redrawn(redraws));
        // The 22 taken off before dividing is added back: 8 rows of 83 give 686. With no rows just
        // the 22 remain.
        QCOMPARE(t->wide(), std::optional<float>(float(rows) * side + 22));
        t->render();
        QCOMPARE(t->board().side, side);
    }

    void the_handle_drives_the_table_and_hands_moves_over_after_the_update() {
        fixture::Table t;
        // The plain pointer is taken before the table moves into the handle. Afterwards the
        // fixture no longer holds it, and the subscriptions below still need its type and address.
        auto* table = t.table.get();
        morvane_kit::protocol::TableHandle handle(std::move(t.table));
        std::vector<Played> got;
        auto subscription = handle.on_played(table, [&](const Played& p) { got.push_back(p); });
        QVERIFY(handle.show(fixture::position("middle")));
        QCOMPARE(handle.headline(), QString("Your turn: move a piece diagonally forward"));
        // The path is written with row and col objects, while other tests write pairs such as
        // [5,0]. The value that arrives must equal the one in the choice.
        const Choice choice{"", std::nullopt, j(R"({"type":"move","path":[{"row":4,"col":3},{"row":3,"col":4}]})")};
        handle.play_choice(choice);
        QVERIFY(got.empty());  // queued after the update
        QCoreApplication::processEvents();
        QCOMPARE(got.size(), std::size_t(1));
        QCOMPARE(got[0].value, choice.value);
        // The first choice used up the list of moves, so playing it again adds nothing even after
        // the events have run.
        handle.play_choice(choice);
        QCoreApplication::processEvents();
        QCOMPARE(got.size(), std::size_t(1));
        // This table has no drafts to report, so the subscription comes back unconnected instead
        // of failing.
        QVERIFY(!handle.on_draft(table, [](const auto&) {}).connected());
        QVERIFY(handle.table_look());
        QVERIFY(handle.settled());
    }

    void the_registry_entry() {
        QCOMPARE(PROTOCOL.name, std::string_view("draughts"));
        QCOMPARE(PROTOCOL.version, std::string_view("1.0.0"));
        QCOMPARE(PROTOCOL.min_width, 342.f);
        QCOMPARE(PROTOCOL.min_height, 342.f);
        QCOMPARE(PROTOCOL.seats, std::size_t(2));
        QVERIFY(PROTOCOL.replayable);
        QCOMPARE(PROTOCOL.settings.size(), std::size_t(2));
        // Opening through the registry needs only a context. With no position shown, the headline
        // is the game's title.
        kit_fixture::Desk desk;
        auto handle = PROTOCOL.open(desk.context);
        QVERIFY(handle);
        QCOMPARE(handle->headline(), QString("Checkers"));
    }
};

// The macro supplies main. The .moc file has to be included after the class, because a Q_OBJECT
// class declared in a source file gets its meta-object code that way.
QTEST_MAIN(TestTable)
#include "tst_draughts_table.moc"
