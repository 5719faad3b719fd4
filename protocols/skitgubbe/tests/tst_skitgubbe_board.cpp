// One frame of the Palace table as the board view draws it: the card width for the
// room given, the other seats after the viewer's, the pile, the stock and the last
// pile with their captions and marks, the hand and table cards with their lights, the
// viewer who lost, and the felt of each board theme.

#include <QtTest>

#include "fixture.h"
#include "morvane-kit/ui/board_theme.h"
#include "protocols/skitgubbe/src/lib/texts.h"

using namespace skitgubbe;
using skitgubbe::view::Board;
using skitgubbe::view::Lit;
using skitgubbe::view::SkitgubbeTable;
using fixture::j;
using cards::Suit;

namespace {

// Checks the board the Palace view computes, mostly one frame at a time. A case makes a
// fixture::Table, sets any app setting first, then shows a fixture position and reads the Board
// that shown() returns. Where a case goes on to click, mark recent steps or replay a past one,
// that only reaches the board through render(), so each such case renders again before it reads
// board(). The helpers below turn short card names into cards, find a hand card's light and swap
// members of a fixture's state.
Card card(const char* text) {
    const std::string t(text);
    const char s = t.back();
    // Any last letter other than s, h or d reads as clubs, so a mistyped suit gives a club and no
    // error.
    const Suit suit = s == 's' ? Suit::Spades : s == 'h' ? Suit::Hearts : s == 'd' ? Suit::Diamonds : Suit::Clubs;
    const std::string r = t.substr(0, t.size() - 1);
    // The suit is always the last character, so "10d" leaves "10" here. Text that is neither a
    // face letter nor a number makes std::stoi throw.
    const int rank = r == "A" ? 1 : r == "J" ? 11 : r == "Q" ? 12 : r == "K" ? 13 : std::stoi(r);
    return {suit, static_cast<std::uint8_t>(rank)};
}

// The lights of the drawn hand by card.
Lit lit_of(const Board& b, const Card& c) {
    for (const auto& h : b.hand.cards)
        if (h.card == c) return h.lit;
    // qFatal ends the whole program, not just the running case, so a card missing from the hand
    // stops every later test too. It does not return, which is why no value follows.
    qFatal("no card in the hand");
}

// The fixture's position with members of its state replaced.
morvane_kit::protocol::Position with(const char* name, const char* members) {
    auto p = fixture::position(name);
    // The parsed object needs a name of its own: items() refers into it, and a temporary would be
    // gone before the loop below had read it.
    const Json parsed = Json::parse(members);
    // Each named member is replaced as a whole, not merged, so "up": [] drops every seat's face-up
    // cards. Members not named keep the fixture's values.
    for (const auto& [k, v] : parsed.items()) p.state[k] = v;
    return p;
}

}  // namespace

// Qt Test runs each private slot as a case. A slot ending in _data fills the table for the slot of
// the same name without the ending, which then runs once per row, and its QFETCH names must match
// the columns added there.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before every case and every data row. Captions are compared as English
    // text, so the language has to be set each time.
    void init() { morvane_kit::text::set_language("en"); }

    void the_card_width_fits_the_room_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("card");
        // The room is 760 - 34 = 726 px high, and a 110 px card needs 754.9. The height grows by
        // about 5.80 px for each px of card width, so 28.9 px too much takes off 4.98 and leaves
        // 105.02.
        QTest::newRow("the starting size halves down to fit") << 1088.0f << 760.0f << 105.02f;
        // Here the height does not cut the card: 49.40 needs about 403.3 px and 438 - 34 = 404 are
        // there.
        QTest::newRow("a narrow table keeps its estimate") << 400.0f << 438.0f << 49.40f;
        // Even a 24 px card needs 256 px and only 86 are there. The lower bound wins over the fit,
        // so the last check of the case leaves this row out.
        QTest::newRow("a very low table keeps 24 px") << 400.0f << 120.0f << 24.0f;
    }
    void the_card_width_fits_the_room() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, card);
        fixture::Table t;
        t->fit(width, height);
        const Board& b = t.shown("play");
        QVERIFY2(std::abs(b.card - card) < 0.01f, qPrintable(QString::number(b.card)));
        // Of the 1088 px, 1056 remain after the margin and are cut to 1000, so the panel is 1032
        // wide. The 400 px table gives 368 and gets its 400 back as the panel.
        QCOMPARE(b.width, std::clamp(width - 32, 0.0f, 1000.0f));
        QCOMPARE(b.panel, b.width + 32);
        // Where it fits, it fits: the table's height at the width found is within the room.
        if (card > 24) QVERIFY(view::needed(b.card, false) <= height - 34 + 0.01f);
    }

    // These three widths lie on one straight line, about 5.80 px of height per px of card. The
    // expected widths of the fitting case follow from it, so a change to the layout's heights
    // moves both sets of numbers.
    void the_height_budget() {
        QVERIFY(std::abs(view::needed(110, false) - 754.9f) < 0.1f);
        QVERIFY(std::abs(view::needed(36, false) - 325.6f) < 0.1f);
        QVERIFY(std::abs(view::needed(24, false) - 256.0f) < 0.1f);
        // Both calls use the same card width, so the difference is just what the second argument
        // adds to the height.
        QVERIFY(std::abs(view::needed(50, true) - view::needed(50, false) - 23.416f) < 0.001f);
    }

    void other_seats_come_after_the_viewer() {
        fixture::Table five;
        const Board& b = five.shown("five");
        QCOMPARE(b.others.size(), 4u);
        // Going round the table from the viewer in seat 2, the order is 3, 4, 0, 1. An index into
        // others is therefore a place in that order and not a seat number: others[2] below is seat
        // 0.
        QCOMPARE(b.others[0].seat, 3u);
        QCOMPARE(b.others[3].seat, 1u);
        QCOMPARE(b.others[0].label.second, QString());  // Dee is out: the detail stands in the text
        QVERIFY(b.others[0].label.text.contains("Out"));
        QCOMPARE(b.others[1].count, 2u);
        // The table cards of others are small and take no input.
        for (const auto& other : b.others)
            for (const auto& cell : other.cells) {
                QCOMPARE(cell.width, view::SMALL * b.card);
                QVERIFY(!cell.up_clickable && !cell.down_clickable && !cell.up_draggable);
                QCOMPARE(cell.lit, Lit::Plain);
            }
        QCOMPARE(b.others[2].cells[0].up_id, QString("skitgubbe-up-0"));
        QCOMPARE(b.others[0].cells[2].down_id, QString());
        // A watcher sees every seat and has no label or cells of its own.
        fixture::Table watch;
        const Board& w = watch.shown("watch");
        // With no viewer to leave out, all four seats are listed and the order starts at seat 0.
        QCOMPARE(w.others.size(), 4u);
        QCOMPARE(w.others[0].seat, 0u);
        QVERIFY(!w.seated);
        QVERIFY(watch->cell_list().isEmpty());
        QVERIFY(w.hand.cards.empty());
    }

    void the_pile_shows_its_last_six() {
        fixture::Table t;
        const Board& b = t.shown("five");
        QVERIFY(!b.pile.empty);
        QCOMPARE(b.pile.cards.size(), 6u);
        // The caption counts the whole pile while only the last six cards are drawn. With 8 laid,
        // the first two are left out and the drawn cards start at the third.
        QCOMPARE(b.pile.caption, QString("Pile 8"));
        QCOMPARE(b.pile.by->name, QString("bob"));
        // Each card covers the one before it except for 0.32 of a width. Six cards make five such
        // steps, so the pile is 1 + 5 * 0.32 = 2.6 cards wide and the last card starts at 1.6.
        QVERIFY(std::abs(b.pile.width - (b.card + 0.32f * b.card * 5)) < 0.01f);
        QCOMPARE(b.pile.cards[0].placed.picture.rank, 7);  // the third laid, the seven of diamonds
        QVERIFY(std::abs(b.pile.cards[5].placed.x - 0.32f * b.card * 5) < 0.01f);
        // A card played from a face-up slot has no ring; one turned up from face down has.
        QCOMPARE(b.pile.cards[5].border_width, 0.0f);
        fixture::Table blind;
        QCOMPARE(blind.shown("blind").pile.cards.back().border_width, 3.0f);
        fixture::Table empty;
        const Board& e = empty.shown("again");
        QVERIFY(e.pile.empty);
        QCOMPARE(e.pile.caption, QString("Empty pile"));
        // An empty pile has nobody to name, so "by" must be tested before it is read.
        QVERIFY(!e.pile.by);
    }

    void pile_cards_glow_with_what_changed_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("seated");
        QTest::newRow("three seats carry the layer's dot") << "play" << true;
        QTest::newRow("two seats do not") << "two" << false;
    }
    void pile_cards_glow_with_what_changed() {
        // The local name does not hide the namespace of the same name, since a name before :: is
        // looked up among namespaces and types only.
        QFETCH(QString, fixture);
        QFETCH(bool, seated);
        fixture::Table t;
        auto p = fixture::position("play");
        p.state["pile"] = j(R"([{"seat": 1, "card": {"suit": "spades", "rank": 5}},
                               {"seat": 2, "card": {"suit": "spades", "rank": 6}}])");
        // Both rows start from the "play" position. Cutting "cards" to two entries is what makes
        // this a table of two seats, as the seats are counted from that list.
        if (fixture == "two") p.state["cards"] = j("[8, 5]");
        t.shown(p);
        // The first step is bob's, so only the card laid by seat 1 may glow and carry his tip,
        // while seat 2's card stays plain.
        t->recent({fixture::steps()[0]});
        t->render();
        const auto& pile = t->board().pile.cards;
        QVERIFY(!pile[0].glow.empty());
        QCOMPARE(pile[0].tip->text, morvane_kit::since::by_text("bob"));
        QCOMPARE(pile[0].seated, seated);
        QVERIFY(pile[1].glow.empty());
        // A past step draws no marks.
        QVERIFY(t->replay(fixture::steps()[0]));
        t->render();
        for (const auto& c : t->board().pile.cards) QVERIFY(c.glow.empty());
    }

    void the_last_pile_says_what_became_of_it_data() {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("marked");  // the newest card
        const QString laid = R"({"seat": 1, "card": {"suit": "clubs", "rank": %1}})";
        QStringList ten;
        // Ranks 2 to 11 make ten cards. The last six are 6 to 11, which is why the case expects
        // rank 6 in front when six are shown.
        for (int r = 2; r < 12; ++r) ten << laid.arg(r);
        QTest::newRow("turned away") << R"({"seat": 2, "cards": [{"seat": 1, "card": ["hearts", 4]}]})"
                                     << "Turned away by cy" << 1 << false;
        // The caption names the card only in this row, where the taker's last card came "from":
        // "down". That same card is the one that gets the ring.
        QTest::newRow("taken with a turned card")
            << R"({"seat": 1, "taken": true, "cards": [{"seat": 1, "card": ["hearts", 4], "from": "down"}]})"
            << "bob turned the 4\u2665\uFE0E and took the pile" << 1 << true;
        QTest::newRow("taken, no cards") << R"({"seat": 0, "taken": true})" << "Taken by ann" << 0 << false;
        QTest::newRow("ten cards show six") << QString(R"({"seat": 0, "taken": true, "cards": [%1]})").arg(ten.join(','))
                                            << "Taken by ann" << 6 << false;
        // Seat 7 is beyond the table's three seats, so the caption falls back to a general word
        // instead of a name.
        QTest::newRow("a seat without a name") << R"({"seat": 7})" << "Turned away by A player" << 0 << false;
    }
    void the_last_pile_says_what_became_of_it() {
        QFETCH(QString, last);
        QFETCH(QString, caption);
        QFETCH(int, shown);
        QFETCH(bool, marked);
        fixture::Table t;
        auto p = fixture::position("play");
        p.state["last_pile"] = Json::parse(last.toStdString());
        const Board& b = t.shown(p);
        QVERIFY(b.last);
        QCOMPARE(b.last->text, caption);
        QCOMPARE(b.last->cards.size(), static_cast<std::size_t>(shown));
        if (shown == 6) QCOMPARE(b.last->cards.front().picture.rank, 6);  // the oldest of the last six
        if (shown > 0) QCOMPARE(b.last->cards.back().ringed, marked);
        fixture::Table none;
        auto q = fixture::position("play");
        // The member is removed altogether here, and the board then has no last pile at all. A
        // last pile without cards, as in two of the rows, is still shown with its caption.
        q.state.erase("last_pile");
        QVERIFY(!none.shown(q).last);
    }

    void the_stock_is_drawn_when_empty() {
        fixture::Table t;
        const Board& b = t.shown("only_take");
        QCOMPARE(b.stock, 0u);
        QCOMPARE(b.stock_caption, QString("Stock 0"));
        fixture::Table beyond;
        // The seats come from "cards"; lists shorter than that read as empty slots.
        const Board& o = beyond.shown(with("play", R"({"cards": [8, 5, 4], "up": [], "down": [[true]]})"));
        // Three entries in "cards" make three seats: the viewer in seat 0 and two others. Seat 2
        // holds 4 cards although neither table list reaches it.
        QCOMPARE(o.others.size(), 2u);
        QCOMPARE(o.others[1].seat, 2u);
        QCOMPARE(o.others[1].count, 4u);
        for (const auto& cell : o.others[1].cells) QVERIFY(cell.empty);
        QVERIFY(o.cells[0].down && !o.cells[0].up && o.cells[1].empty);
    }

    // The "lit" column holds Lit values as numbers, so a changed order in that enum breaks these
    // rows. 4 is Dimmed. With hints off, a card in no play gets the same 1 as a playable one and
    // can still be dragged.
    void hand_lights_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("hints");
        QTest::addColumn<QString>("card");
        QTest::addColumn<int>("lit");
        QTest::newRow("in a play") << "play" << true << "7s" << 1;
        QTest::newRow("in no play, hinted") << "play" << true << "5d" << 4;
        QTest::newRow("in no play, no hints") << "play" << false << "5d" << 1;
        QTest::newRow("every card swaps") << "start" << true << "4c" << 1;
        QTest::newRow("no legal moves") << "theirs" << true << "7s" << 0;
        QTest::newRow("lost: dimmed") << "lost" << true << "Kd" << 4;
    }
    void hand_lights() {
        QFETCH(QString, fixture);
        QFETCH(bool, hints);
        QFETCH(QString, card);
        QFETCH(int, lit);
        fixture::Table t;
        t.set_app("show_playable", hints);
        const Board& b = t.shown(fixture);
        // The fetched column hides the helper of the same name, so the call needs the leading ::
        // to reach the function.
        const Card c = ::card(card.toUtf8().constData());
        QCOMPARE(static_cast<int>(lit_of(b, c)), lit);
        for (const auto& h : b.hand.cards)
            if (h.card == c) QCOMPARE(h.draggable, lit == 1 || lit == 2);
    }

    void lifted_cards_stand_up_and_carry_together() {
        fixture::Table t;
        t.shown("play");
        t->answer(t->on_hand(card("8d"), 1));
        t->answer(t->on_hand(card("8s"), 1));
        t->render();
        const Board& b = t->board();
        QCOMPARE(lit_of(b, card("8s")), Lit::Held);
        for (const auto& h : b.hand.cards) {
            if (h.card == card("8s")) {
                // The y axis grows downwards, so a lifted card sits at 0 and the others lie below
                // it.
                QCOMPARE(h.placed.y, 0.0f);
                QCOMPARE(h.carried.cards.size(), 2u);  // every lifted card, in hand order
            }
            if (h.card == card("7s")) QVERIFY(h.placed.y > 0);
            // Dragging a card that is not lifted carries that card alone, even while two others
            // are lifted.
            if (h.card == card("7s")) QCOMPARE(h.carried.cards.size(), 1u);
        }
        // The hand is keyed by card, so lifting moves no delegate.
        QStringList keys;
        for (const auto& item : t->hand_model()->items()) keys << item.key;
        QCOMPARE(keys.size(), 8);
        // removeDuplicates() returns how many entries it took out, so 0 means that every key is
        // unique.
        QCOMPARE(keys.removeDuplicates(), 0);
        t->press_felt();
        t->render();
        QStringList after;
        for (const auto& item : t->hand_model()->items()) after << item.key;
        QCOMPARE(after, keys);
    }

    void own_table_cards_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("hints");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("lit");
        QTest::addColumn<bool>("draggable");
        // While swapping, a table card can be clicked but not dragged, so the draggable column
        // cannot be derived from the light: this row and the queen in play both have light 1.
        QTest::newRow("swapping: usable, not draggable") << "start" << "" << true << 0 << 1 << false;
        QTest::newRow("swapping: chosen") << "start" << "up1" << true << 1 << 2 << false;
        QTest::newRow("a queen in play") << "ups" << "" << true << 0 << 1 << true;
        QTest::newRow("the four in no play, hinted") << "ups" << "" << true << 1 << 4 << false;
        QTest::newRow("the four in no play, no hints") << "ups" << "" << false << 1 << 1 << true;
        QTest::newRow("a lifted queen") << "ups" << "up2" << true << 2 << 2 << true;
        QTest::newRow("not the viewer's move") << "theirs" << "" << true << 0 << 0 << false;
    }
    void own_table_cards() {
        QFETCH(QString, fixture);
        QFETCH(QString, steps);
        QFETCH(bool, hints);
        QFETCH(int, slot);
        QFETCH(int, lit);
        QFETCH(bool, draggable);
        fixture::Table t;
        t.set_app("show_playable", hints);
        t.shown(fixture);
        // The step names a slot after two letters: mid(2) cuts "up1" to "1", which clicks slot 1.
        // An empty step clicks nothing.
        if (!steps.isEmpty()) t->click_up(steps.mid(2).toULongLong(), 1);
        t->render();
        const auto& cell = t->board().cells[static_cast<std::size_t>(slot)];
        QCOMPARE(static_cast<int>(cell.lit), lit);
        QCOMPARE(cell.up_draggable, draggable);
        QCOMPARE(cell.up_clickable, lit == 1 || lit == 2);
        QCOMPARE(cell.width, view::CELL * t->board().card);
        // The face-up card lies a fifth of a card lower than the face-down one.
        QVERIFY(std::abs(cell.face.y - cell.width * 1.4f * 0.2f) < 0.001f);
        // A card is 1.4 times as high as wide, and the cell adds the fifth by which the upper card
        // is moved down. At a width of 50 that is 70 + 14 = 84.
        QVERIFY(std::abs(cell.height - cell.width * 1.4f * 1.2f) < 0.001f);
        QCOMPARE(cell.up_id, QString("skitgubbe-up-%1").arg(slot));
        // A past step leaves nothing to click.
        QVERIFY(t->replay(fixture::steps()[1]));
        t->render();
        for (const auto& c : t->board().cells) QVERIFY(!c.up_clickable && !c.down_clickable && c.lit == Lit::Plain);
    }

    void face_down_cards_take_clicks_where_turning_is_legal() {
        fixture::Table t;
        const Board& b = t.shown("blind");
        QVERIFY(b.cells[0].down && b.cells[0].down_clickable);
        QVERIFY(!b.cells[1].down && b.cells[1].empty);
        QVERIFY(b.cells[2].down_clickable);
        QCOMPARE(b.cells[2].down_id, QString("skitgubbe-down-2"));
        // A click on the empty slot sends nothing and draws nothing new.
        t->clickUp(1, 2);
        t->clickDown(1, 2);
        QVERIFY(!t->selection());
        fixture::Table playing;
        const Board& p = playing.shown("play");
        // A face-down card is there, but turning it is no legal move in this position, so it takes
        // no clicks.
        QVERIFY(p.cells[0].down && !p.cells[0].down_clickable);
    }

    void the_viewer_who_lost() {
        fixture::Table t;
        const Board& b = t.shown("lost");
        QVERIFY(b.lost);
        QCOMPARE(b.left, 3u);
        for (const auto& h : b.hand.cards) {
            QCOMPARE(h.lit, Lit::Dimmed);
            QVERIFY(!h.draggable);
        }
        QVERIFY(b.own.text.contains("ann"));
        // The room for the cards-left line is kept.
        fixture::Table other;
        QVERIFY(!other.shown("finished").lost);
        // Both tables have the same room. The extra line can only make the cards of the viewer who
        // lost smaller or leave them equal, never larger.
        QVERIFY(other->board().card >= b.card);
    }

    void the_felt_follows_the_board_theme_data() {
        QTest::addColumn<QString>("theme");
        // The number is the theme's row in the kit's colour table, so these rows depend on the
        // order of that table.
        QTest::addColumn<int>("row");
        QTest::newRow("classic") << "classic" << 0;
        QTest::newRow("midnight") << "midnight" << 1;
        QTest::newRow("walnut") << "walnut" << 2;
        QTest::newRow("casino") << "casino" << 3;
    }
    void the_felt_follows_the_board_theme() {
        QFETCH(QString, theme);
        QFETCH(int, row);
        fixture::Table t;
        t.set_app("board_theme", theme.toStdString());
        const Board& b = t.shown("play");
        // Column 0 of the row is the felt and column 5 its edge.
        QCOMPARE(b.felt, morvane_kit::ui::table_row(static_cast<std::size_t>(row))[0]);
        QCOMPARE(b.edge, morvane_kit::ui::table_row(static_cast<std::size_t>(row))[5]);
    }

    void no_view_draws_nothing() {
        fixture::Table t;
        t->render();
        QVERIFY(!t->board().shown);
        QVERIFY(!t->has_view());
        // A position that cannot be read makes show() return false, and the board stays as undrawn
        // as before any position came.
        QVERIFY(!t->show(fixture::position("unreadable")));
        t->render();
        QVERIFY(!t->board().shown);
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the generated .moc has to be included
// after it or the program does not link.
QTEST_MAIN(TestBoard)
#include "tst_skitgubbe_board.moc"
