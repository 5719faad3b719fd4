// One drawn frame of the table, without a window: the stock in each of its cases, the
// waste fan, the foundations, the columns with a run lifted, drag handle numbers, the
// dimming of cards no move can take, lit targets, and the felt of each board theme.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/settings/apply.h"
#include "morvane-kit/text/text.h"

using namespace klondike;
using namespace klondike::view;
using cards::Picture;
using morvane_kit::protocol::Position;

namespace {

// The fixture with members of its state replaced.
Position edited(const char* name, const char* members, bool over = false) {
    // The edits replace whole top-level members of the state: a new "tableau" drops every column
    // of the fixture, while members not named keep their fixture values. The list of legal moves
    // lies outside the state and stays as the fixture has it, so an edited position may offer
    // moves that its cards would not suggest.
    Position position = fixture::position(name);
    const Json changes = fixture::j(members);
    for (const auto& [key, value] : changes.items()) position.state[key] = value;
    // The end of the game is a field of the position, not a member of its state, so the JSON
    // cannot set it and it comes as its own argument.
    position.over = over;
    return position;
}

// Looks a drawn thing up by key and aborts the whole run if it is missing, so callers can use the
// result unchecked. The message prints key.data() with %s, so a key must end in a null, as
// literals and std::string do. The reference points into the board, so read it before the next
// frame.
const Drawn& at(const Board& board, std::string_view key) {
    const Drawn* drawn = board.find(key);
    if (!drawn) qFatal("no %s on the board", key.data());
    return *drawn;
}

}  // namespace

// Qt Test calls the private slots by name; a slot ending in _data fills the rows for its namesake,
// which then runs once per row. Each test builds its own fixture table, so no position, lift or
// replay carries over from one to the next.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and each data row. Language and card letters are set through free
    // functions rather than on a table, so without this reset the French letters of one test would
    // still be in force in the tests after it.
    void cleanup() {
        morvane_kit::text::set_language("en");
        morvane_kit::settings::set_letters(std::nullopt);
    }

    void the_stock_in_each_case_data() {
        QTest::addColumn<QString>("members");
        QTest::addColumn<bool>("over");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("clicks");
        QTest::addColumn<bool>("pointer");
        QTest::addColumn<QString>("passes");  // "-" for none
        QTest::addColumn<QString>("count");
        // Kinds travel through the rows as ints, the form kind_index() returns.
        const int back = int(Picture::Kind::Back), slot = int(Picture::Kind::Slot);
        // The fixture's own stock is used here, hence the count of 10. A null passes_left means no
        // limit, so no passes text is drawn.
        QTest::newRow("cards, no limit") << R"({"passes_left":null})" << false << back << "" << true << true << "-" << "10";
        QTest::newRow("cards, two passes") << R"({"passes_left":2})" << false << back << "" << true << true
                                           << "\u21BB 2" << "10";
        // With nothing in the waste there is nothing to turn over: the place has no mark, takes no
        // click and shows neither text.
        QTest::newRow("empty with an empty waste") << R"({"stock":0,"waste":[]})" << false << slot << "" << false
                                                   << false << "-" << "-";
        QTest::newRow("empty, waste to turn") << R"({"stock":0,"passes_left":null})" << false << slot << "\u21BB"
                                              << true << true << "-" << "0";
        QTest::newRow("empty, one pass left") << R"({"stock":0,"passes_left":1})" << false << slot << "\u21BB"
                                              << true << true << "\u21BB 1" << "0";
        // The one row where clicks and pointer differ: the cross shows that no pass is left and
        // the hand pointer is gone, yet a click is still taken. The test below expects it to play
        // Draw, because the fixture's legal moves are untouched by the edit.
        QTest::newRow("empty, no pass left") << R"({"stock":0,"passes_left":0})" << false << slot << "\u2715"
                                             << true << false << "\u21BB 0" << "0";
        // The waste still holds cards here, so only the end of the game takes away the turn mark,
        // the click and the texts.
        QTest::newRow("empty, game over") << R"({"stock":0})" << true << slot << "" << false << false << "-" << "-";
    }
    void the_stock_in_each_case() {
        QFETCH(QString, members);
        QFETCH(bool, over);
        QFETCH(int, kind);
        QFETCH(QString, mark);
        QFETCH(bool, clicks);
        QFETCH(bool, pointer);
        QFETCH(QString, passes);
        QFETCH(QString, count);
        fixture::Table t;
        const Stock& stock = t.shown(edited("middle", members.toUtf8().constData(), over)).stock;
        QCOMPARE(stock.picture.kind_index(), kind);
        QCOMPARE(stock.picture.label, mark);
        QCOMPARE(stock.clicks, clicks);
        QCOMPARE(stock.pointer, pointer);
        QCOMPARE(stock.passes.value_or("-"), passes);
        QCOMPARE(stock.count.value_or("-"), count);
        // A click plays Draw exactly where the stock takes clicks.
        QSignalSpy played(t.table.get(), &KlondikeTable::played);
        // The spy is made after the position is shown, so it counts only what this click sends.
        t->draw();
        QCOMPARE(played.count(), clicks && !over ? 1 : 0);
    }

    void the_waste_fans_the_last_cards_of_a_draw_data() {
        QTest::addColumn<QString>("members");
        QTest::addColumn<QStringList>("shown");  // left to right
        QTest::newRow("draw three") << R"({"draw_count":3})" << QStringList{"clubs-5", "diamonds-9", "hearts-2"};
        QTest::newRow("draw one") << R"({"draw_count":1})" << QStringList{"hearts-2"};
        // The fan's size is draw_count held between one and three, then cut to the cards the waste
        // has: 0 gives one card, 5 gives three, and 3 with a waste of two gives two.
        QTest::newRow("draw zero counts as one") << R"({"draw_count":0})" << QStringList{"hearts-2"};
        QTest::newRow("draw five shows three") << R"({"draw_count":5})"
                                               << QStringList{"clubs-5", "diamonds-9", "hearts-2"};
        QTest::newRow("two cards of three")
            << R"({"draw_count":3,"waste":[{"suit":"clubs","rank":5},{"suit":"hearts","rank":2}]})"
            << QStringList{"clubs-5", "hearts-2"};
    }
    void the_waste_fans_the_last_cards_of_a_draw() {
        QFETCH(QString, members);
        QFETCH(QStringList, shown);
        fixture::Table t;
        const Board& board = t.shown(edited("middle", members.toUtf8().constData()));
        const float w = board.card;
        QStringList drawn;
        // Waste cards are picked out by place: top row, from 1.12 w up to 2.2 w. A full fan starts
        // its last card at 1.12 w + 2 * 0.3 w = 1.72 w, and the first foundation stands at 3 *
        // 1.12 w = 3.36 w, so no foundation card gets in. The hundredth of a pixel allows for
        // float rounding. The list must already run left to right, since it is compared unsorted.
        for (const auto& card : board.cards)
            if (card.y == 0 && card.x >= 1.12f * w - 0.01f && card.x < 2.2f * w) drawn << QString::fromStdString(card.key).mid(5);
        QCOMPARE(drawn, shown);
        for (int j = 0; j < shown.size(); ++j) {
            const Drawn& card = at(board, ("card-" + shown[j]).toStdString());
            QCOMPARE(card.x, 1.12f * w + 0.3f * w * float(j));
            // Only the top card is picked up.
            QCOMPARE(card.handle, j + 1 == shown.size() ? std::optional<int>(900) : std::nullopt);
        }
    }
    void an_empty_waste_is_a_bare_place() {
        fixture::Table t;
        const Board& board = t.shown("start");
        const Drawn& place = at(board, "slot-waste");
        QCOMPARE(place.picture.kind, Picture::Kind::Slot);
        QCOMPARE(place.picture.label, QString());
        QCOMPARE(place.x, 1.12f * board.card);
    }

    void handles_and_places() {
        fixture::Table t;
        const Board& board = t.shown("middle");
        const float w = board.card;
        // The height sets the card width. The divisor is the tallest layout in card widths: 1.52
        // above the columns, six face-down steps of 0.056, twelve face-up steps of 0.32 and a last
        // card of 1.4, so 1.52 + 0.336 + 3.84 + 1.4 = 7.096. That makes w about 92.2 pixels.
        QCOMPARE(w, 654.f / 7.096f);
        // Column 1's third face-up card, column 3's first, the waste, the hearts foundation.
        QCOMPARE(board.handle(2)->key, std::string("card-clubs-11"));
        // A column's handles start at a hundred times its index from zero, plus the card's index
        // among the face-up ones. Column 3 has two face-down cards that are not counted, so its
        // ten of diamonds is 2 * 100 + 0 = 200.
        QCOMPARE(board.handle(200)->key, std::string("card-diamonds-10"));
        QCOMPARE(board.handle(900)->key, std::string("card-hearts-2"));
        QCOMPARE(board.handle(801)->key, std::string("card-hearts-1"));
        // Foundation handles are 800 plus the suit's index: spades 0, hearts 1, diamonds 2, clubs
        // 3. The diamonds foundation is empty, so 802 finds nothing.
        QCOMPARE(board.handle(800)->key, std::string("card-spades-2"));
        QCOMPARE(board.handle(803)->key, std::string("card-clubs-1"));
        QCOMPARE(board.handle(802), nullptr);
        // The run a column card carries: itself to the exposed card, a face-up step apart.
        const DragRun& run = *board.handle(200)->run;
        QCOMPARE(run.cards, (std::vector<Card>{{Suit::Diamonds, 10}, {Suit::Spades, 9}, {Suit::Diamonds, 8}}));
        QCOMPARE(run.from, Pile::tableau(3));
        QCOMPARE(run.width, w);
        QCOMPARE(run.step, at(board, "card-spades-9").y - at(board, "card-diamonds-10").y);
        // The waste gives up a single card, so its run has no step.
        QCOMPARE(board.handle(900)->run->step, 0.f);
        // Places: the foundations from the fourth pitch, the columns under the top row.
        QCOMPARE(board.handle(803)->x, 6 * 1.12f * w);
        // Keys of face-down cards hold the column and the depth from the back, both from zero,
        // because the card itself is unknown. Keys of empty places count columns from one:
        // "back-2-0" is in column 3, "slot-tableau-7" is column 7.
        QCOMPARE(at(board, "back-2-0").x, 2 * 1.12f * w);
        QCOMPARE(at(board, "back-2-0").y, 1.52f * w);
        QCOMPARE(at(board, "back-2-1").y - at(board, "back-2-0").y, 0.1f * 1.4f * w);
        QCOMPARE(at(board, "card-diamonds-10").y, 1.52f * w + 2 * 0.14f * w);
        QCOMPARE(board.gap, 0.12f * w);
        QCOMPARE(board.column_height, 654.f - 1.52f * w);
        // An empty foundation and an empty column are marked places.
        QCOMPARE(at(board, "slot-foundation-diamonds").picture.label, QString("\u2666\uFE0E"));
        QCOMPARE(at(board, "slot-tableau-7").picture.label, QString("K"));
        // Four foundations and seven columns.
        QCOMPARE(board.zones.size(), 11u);
        QCOMPARE(board.zone(Pile::tableau(7))->height, board.column_height);
    }
    void the_king_place_speaks_the_card_letters() {
        fixture::Table t;
        // Set before the position is shown, because the label is made when the board is drawn.
        morvane_kit::settings::set_letters("fr");
        QCOMPARE(at(t.shown("middle"), "slot-tableau-7").picture.label, QString("R"));
    }
    void a_short_tableau_draws_seven_columns() {
        fixture::Table t;
        // A state with a single column: the other six must still be drawn as empty places and keep
        // their drop zones.
        const Board& board = t.shown(edited("middle", R"({"tableau":[{"hidden":1}]})"));
        QCOMPARE(at(board, "back-0-0").picture.kind, Picture::Kind::Back);
        for (int i = 2; i <= 7; ++i) QVERIFY(board.find("slot-tableau-" + std::to_string(i)));
        QCOMPARE(board.zones.size(), 11u);
        // An eighth column is ignored. Its cards would have had keys starting at "back-7-0".
        const Board& more = t.shown(edited("middle", R"({"tableau":[{"hidden":0},{"hidden":0},{"hidden":0},
            {"hidden":0},{"hidden":0},{"hidden":0},{"hidden":0},{"hidden":3}]})"));
        QVERIFY(!more.find("back-7-0"));
    }

    void cards_no_move_can_take_are_dimmed_data() {
        QTest::addColumn<bool>("hints");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("lit");
        // These numbers repeat the values of Lit, so a change to the order of that enum must be
        // made here too.
        const int plain = 0, movable = 1, dimmed = 4;
        QTest::newRow("run start") << true << "card-diamonds-10" << movable;
        // No legal move takes the nine and eight by themselves, but the run from the ten above can
        // move, and that is enough to light the nine.
        QTest::newRow("inside a movable run") << true << "card-spades-9" << movable;
        QTest::newRow("single") << true << "card-clubs-7" << movable;
        QTest::newRow("waste top") << true << "card-hearts-2" << movable;
        QTest::newRow("stuck") << true << "card-hearts-8" << dimmed;
        QTest::newRow("foundation top") << true << "card-spades-2" << dimmed;
        QTest::newRow("hints off") << false << "card-hearts-8" << plain;
        // Only the top of the waste has a handle. A card that cannot be picked up at all stays
        // plain instead of dimmed, unlike the foundation top, which has a handle but no move.
        QTest::newRow("under the waste top") << true << "card-diamonds-9" << plain;
    }
    void cards_no_move_can_take_are_dimmed() {
        QFETCH(bool, hints);
        QFETCH(QString, key);
        QFETCH(int, lit);
        fixture::Table t;
        t.set_app("show_playable", hints);
        QCOMPARE(int(at(t.shown("middle"), key.toStdString()).lit), lit);
    }
    void nothing_is_dimmed_without_moves_or_while_replaying() {
        fixture::Table t;
        t.shown("middle");
        // Sending must use a legal move to have an effect. From then until the next position no
        // other move can leave, so dimming cards for want of a move would mark the whole board.
        t->send(Play{Pile::tableau(5), Pile::foundation(Suit::Spades), 1});
        t->render();
        for (const auto& card : t->board().cards) QVERIFY2(card.lit == Lit::Plain, card.key.c_str());
        // A fresh table, because the first one is still waiting after its move.
        fixture::Table r;
        r.shown("middle");
        QVERIFY(r->replay(fixture::steps()[1]));
        r->render();
        for (const auto& card : r->board().cards) QVERIFY2(card.lit == Lit::Plain, card.key.c_str());
    }

    void a_lifted_run_leaves_the_rest_of_its_column_in_place() {
        fixture::Table t;
        // A copy, not a reference: the table redraws its one board, so a reference would show the
        // lifted frame and the comparisons below would compare it with itself.
        const Board before = t.shown("middle");
        const DragRun run = *before.handle(201)->run;  // the nine and eight of column 3
        t->lift(run, {10, 12});
        // The depth counts from the exposed card as 1, so a run lifted at the nine, with the eight
        // on it, has depth 2, which is also its number of cards.
        QCOMPARE(t->held(), (std::optional<Key>{{Pile::tableau(3), 2}}));
        QCOMPARE(t->grab(), (std::pair<float, float>{10, 12}));
        t->render();
        const Board& board = t->board();
        QVERIFY(at(board, "card-spades-9").held && at(board, "card-diamonds-8").held);
        QVERIFY(!at(board, "card-diamonds-10").held);
        // Held cards stay on the board and keep their places in the layout, so the column's steps
        // do not stretch or shrink during a drag.
        QCOMPARE(at(board, "card-diamonds-10").y, at(before, "card-diamonds-10").y);
        QCOMPARE(at(board, "card-spades-9").y, at(before, "card-spades-9").y);
        QVERIFY(board.zone(Pile::tableau(3))->own);
        // No legal move takes those two: nothing is lit.
        QVERIFY(t->targets().empty());
        for (const auto& zone : board.zones) QVERIFY(!zone.target);
    }
    void a_lifted_card_lights_where_it_may_go() {
        fixture::Table t;
        t.shown("middle");
        t->lift(*t->board().handle(300)->run, {});  // the seven of clubs
        t->render();
        const Board& board = t->board();
        QCOMPARE(t->targets(), (std::vector<Pile>{Pile::tableau(2), Pile::tableau(3)}));
        QVERIFY(board.zone(Pile::tableau(2))->target && board.zone(Pile::tableau(3))->target);
        QVERIFY(!board.zone(Pile::tableau(1))->target);
        // Only the exposed card of a target column gets the border: the eights take the seven of
        // clubs, while the ten further up column 3 stays unlit.
        QVERIFY(at(board, "card-hearts-8").border);
        QVERIFY(at(board, "card-diamonds-8").border);
        QVERIFY(!at(board, "card-diamonds-10").border);
        QVERIFY(!at(board, "card-clubs-11").border);
        // Its column shows the face-down card it leaves, unlit.
        QVERIFY(!at(board, "back-3-2").border);
        // Lifting the waste's card lights the foundation's top card and column 5's.
        t->lift(*board.handle(900)->run, {});
        t->render();
        // Targets follow the order of the legal moves. The second lift replaces the first without
        // a drop between them, so columns 2 and 3 are no longer targets.
        QCOMPARE(t->targets(), (std::vector<Pile>{Pile::foundation(Suit::Hearts), Pile::tableau(5)}));
        QVERIFY(at(t->board(), "card-hearts-1").border);
        QVERIFY(at(t->board(), "card-spades-3").border);
        QVERIFY(at(t->board(), "card-hearts-2").held);
        // With the waste card lifted the card under it is the top one to pick up.
        QCOMPARE(t->board().handle(900)->key, std::string("card-diamonds-9"));
        QVERIFY(!at(t->board(), "card-diamonds-9").held);
    }
    void lit_empty_places_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<int>("handle");
        QTest::addColumn<QString>("key");
        // The count must match the run that the handle carries: handle 0 is column 1's first
        // face-up card and its run has three cards, so a move of three lights the empty column.
        QTest::newRow("an empty column") << R"([{"type":"move","from":"tableau-1","to":"tableau-7","count":3}])" << 0
                                         << "slot-tableau-7";
        QTest::newRow("an empty foundation")
            << R"([{"type":"move","from":"tableau-6","to":"foundation-diamonds","count":1}])" << 500
            << "slot-foundation-diamonds";
    }
    void lit_empty_places() {
        QFETCH(QString, moves);
        QFETCH(int, handle);
        QFETCH(QString, key);
        fixture::Table t;
        auto position = fixture::position("middle");
        // The fixture's own moves are cleared so that the row's move is the only one that can
        // light a place.
        position.moves = {};
        for (const auto& move : fixture::j(moves.toUtf8().constData())) position.moves.push_back(move);
        t.shown(position);
        // Checked before the lift as well, to show that the border comes from the drag and not
        // from the move being legal.
        QVERIFY(!at(t->board(), key.toStdString()).border);
        t->lift(*t->board().handle(handle)->run, {});
        t->render();
        QVERIFY(at(t->board(), key.toStdString()).border);
    }

    void a_replayed_move_lights_its_destination() {
        fixture::Table t;
        t.shown("start");
        QVERIFY(t->replay(fixture::steps()[1]));
        t->render();
        // No card is lifted here: the target comes from the replayed move alone.
        QCOMPARE(t->targets(), std::vector<Pile>{Pile::tableau(1)});
        QVERIFY(at(t->board(), "card-clubs-6").border);
        QVERIFY(t->board().zone(Pile::tableau(1))->target);
    }

    void each_theme_has_its_felt_and_rim_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<uint>("felt");
        QTest::addColumn<uint>("rim");
        // Colours are plain 0xRRGGBB numbers with no alpha, held as uint to match the board's
        // fields.
        QTest::newRow("classic") << "classic" << 0x1F5540u << 0x1F130Au;
        QTest::newRow("midnight") << "midnight" << 0x1C2740u << 0x0D101Au;
        QTest::newRow("walnut") << "walnut" << 0x6B4A2Fu << 0x120A05u;
        QTest::newRow("casino") << "casino" << 0x7A1F2Bu << 0x0A0A0Cu;
    }
    void each_theme_has_its_felt_and_rim() {
        QFETCH(QString, theme);
        QFETCH(uint, felt);
        QFETCH(uint, rim);
        fixture::Table t;
        // Settings are read when a frame is drawn, so the theme is set before the first position
        // is shown.
        t.set_app("board_theme", theme.toStdString());
        const Board& board = t.shown("start");
        QCOMPARE(board.felt, felt);
        QCOMPARE(board.rim, rim);
        QCOMPARE(t->felt(), felt);
    }
    void the_card_back_is_the_players() {
        fixture::Table t;
        t.set_app("card_back", "green");
        QCOMPARE(t.shown("start").stock.picture.design, 2);
        // The sixth face-down card of column 7; the chosen back must reach the columns as well as
        // the stock.
        QCOMPARE(at(t->board(), "back-6-5").picture.design, 2);
    }

    void the_deepest_column_fills_its_height() {
        fixture::Table t;
        t.shown("start");
        t->stage("deepest");
        t->render();
        const Board& board = t->board();
        const float w = board.card;
        const Drawn& ace = at(board, "card-spades-1");
        // Both steps at their least: 0.056 w face down, 0.32 w face up.
        QCOMPARE(at(board, "back-6-1").y - at(board, "back-6-0").y, 0.056f * w);
        QCOMPARE(ace.y - at(board, "card-hearts-2").y, 0.32f * w);
        // Compared in tenths of a pixel, because the card's place is a sum of eighteen float
        // steps. Both sides come to 654 pixels, or 6540 after scaling, so the last card ends
        // exactly at the foot of the column.
        QCOMPARE(qRound((ace.y + 1.4f * w) * 10), qRound((1.52f * w + board.column_height) * 10));
        // Thirteen face-up cards in column 7 run from the king at 600 to the ace at 600 + 12.
        QCOMPARE(ace.handle, std::optional<int>(612));
        QCOMPARE(at(board, "card-spades-13").handle, std::optional<int>(600));
    }
};

// Supplies main() with the application object the tests need. The .moc include below it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestBoard)
#include "tst_klondike_board.moc"
