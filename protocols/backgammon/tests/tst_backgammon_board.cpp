// What the board draws, without a window: the points' order for each side and view
// direction, the spots of stacks, stacks with their counts, lifted and gliding
// checkers, the bar, the trays, the dice and the opening roll, the marks and
// explanations of a point, and the design previews.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "fixture.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/board_theme.h"
#include "protocols/backgammon/src/settings/settings.h"

using namespace backgammon;
using namespace backgammon::view;
using morvane_kit::protocol::Position;

namespace {

// Widens the row to the list type of the test columns, so that QCOMPARE can compare the two
// directly.
QList<int> numbers(const std::array<std::uint8_t, 12>& row) {
    QList<int> out;
    for (const auto n : row) out << n;
    return out;
}

// Both ends are included and the direction follows the arguments: span(12, 1) counts down from 12
// to 1, and equal ends give one number.
QList<int> span(int from, int to) {
    QList<int> out;
    for (int n = from; from <= to ? n <= to : n >= to; n += from <= to ? 1 : -1) out << n;
    return out;
}

// The discs drawn on a point, visible ones only.
std::vector<const CheckerLook*> shown_on(const Drawing& d, std::uint8_t point) {
    // The pointers come from the drawing passed in, so read them before the table renders again.
    // Callers take back() for the disc that carries the label, the ring or the glow, which needs
    // at least one visible disc.
    std::vector<const CheckerLook*> out;
    for (const auto* c : d.on(point))
        if (c->kind == CheckerLook::Kind::Stack && !c->lifted) out.push_back(c);
    return out;
}

// Works on its own copy, so calls can be nested to change several points. The array starts at 0,
// so point 6 is entry 5. A positive count stands for White's checkers and a negative one for
// Black's: -1 puts a single checker of bob's there.
Position with_point(Position p, int point, int count) {
    p.state["points"][point - 1] = count;
    return p;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot with a matching "_data" partner once per
// row. The tests build their own table, so no position, setting or drag carries over from one to
// the next.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test and every row. The language is global, and a failed QCOMPARE returns
    // from the test at once, so a reset at the end of the French test itself could be skipped and
    // leave later tests comparing English texts with French ones.
    void cleanup() { morvane_kit::text::set_language("en"); }

    // Flipping reverses both rows and moves the tray to the other side, while changing the player
    // swaps the top and bottom rows. The tray at the top belongs to the opponent, so it depends on
    // the player and not on the flip.
    void points_stand_by_side_and_view_direction_data() {
        QTest::addColumn<bool>("black");
        QTest::addColumn<bool>("flipped");
        QTest::addColumn<QList<int>>("top");
        QTest::addColumn<QList<int>>("bottom");
        QTest::addColumn<bool>("tray_left");
        QTest::addColumn<int>("top_tray");  // 0 white, 1 black
        QTest::newRow("white") << false << false << span(13, 24) << span(12, 1) << false << 1;
        QTest::newRow("white flipped") << false << true << span(24, 13) << span(1, 12) << true << 1;
        QTest::newRow("black") << true << false << span(12, 1) << span(13, 24) << false << 0;
        QTest::newRow("black flipped") << true << true << span(1, 12) << span(24, 13) << true << 0;
    }
    void points_stand_by_side_and_view_direction() {
        QFETCH(bool, black);
        QFETCH(bool, flipped);
        QFETCH(QList<int>, top);
        QFETCH(QList<int>, bottom);
        QFETCH(bool, tray_left);
        QFETCH(int, top_tray);
        fixture::Table t;
        if (flipped) t.set("view_direction", "flipped");
        t.shown(fixture::position("start", black ? "p-bob" : "p-ann"));
        const Layout l = t->layout();
        QCOMPARE(numbers(l.row(true)), top);
        QCOMPARE(numbers(l.row(false)), bottom);
        QCOMPARE(l.tray_column().x < l.field().x, tray_left);
        // Relies on Color::White converting to 0 and Color::Black to 1, as the column lists them.
        QCOMPARE(int(l.tray_colour(true)), top_tray);
        QCOMPARE(l.bar_colour(false), black ? Color::Black : Color::White);  // the viewer's bar is at the bottom
        // The leftmost point of the top row starts the field; the bar follows the sixth.
        QCOMPARE(l.rect(Place::at(std::uint8_t(top[0])))->x, l.field().x);
        // Six points and a bar as wide as one of them come before the seventh point, hence 7
        // widths and not 6.
        QCOMPARE(l.rect(Place::at(std::uint8_t(top[6])))->x, l.field().x + 7 * POINT_WIDTH * l.scale());
    }

    // "p-zed" holds no seat, so there is no viewer colour and the layout falls back to White's
    // side.
    void a_watcher_sees_the_board_from_whites_side() {
        fixture::Table t;
        t.shown(fixture::position("start", "p-zed"));
        QVERIFY(!t->layout().from_black());
    }

    void spots_stack_from_the_wide_end() {
        fixture::Table t;
        // Comes before fit() on purpose: until the table has a size, a spot is empty rather than a
        // position made from default measures.
        QVERIFY(!t->spot_at(Place::at(13), 0));  // no layout yet
        // This size gives a scale of exactly 1, so the numbers below are plain unscaled pixels.
        t->fit(831, 552);
        QCOMPARE(t->scale(), 1.0f);
        QCOMPARE(t->layout().frame(), (Rect{0, 0, 831, 552}));
        const Rect r13 = *t->layout().rect(Place::at(13));
        const auto top = *t->spot_at(Place::at(13), 2);
        // A checker of 41 is centred on a point of 56, leaving 7.5 on each side.
        QCOMPARE(top.x, r13.x + (56 - 41) / 2.0f);
        // On a top point the stack grows downwards: slot 2 lies two checkers below the edge, 2 *
        // 41 = 82.
        QCOMPARE(top.y, r13.y + 82);
        const Rect r1 = *t->layout().rect(Place::at(1));
        // On a bottom point slot 0 rests on the lower edge, so its top is 205 - 41 = 164 below the
        // top of the point. Five checkers of 41 fill the 205 exactly.
        QCOMPARE(t->spot_at(Place::at(1), 0)->y, r1.y + 205 - 41);
        const Rect bar = *t->layout().rect(Place::bar(Color::White));
        // Slot 3 gives the centre all the same: checkers on the bar share one spot, since the bar
        // shows a single disc with a count.
        QCOMPARE(t->spot_at(Place::bar(Color::White), 3)->y, bar.y + (205 - 41) / 2.0f);
        // The bar and the tray are not points. Their numbers from the click input, 0 and 25, give
        // no rectangle when passed to Place::at.
        QVERIFY(!t->layout().rect(Place::at(0)));
        QVERIFY(!t->layout().rect(Place::at(25)));
    }

    // The lifted checker is taken off before the limit of five is applied. Six with one lifted
    // leaves five discs and no label, and five with one lifted leaves four.
    void stacks_show_five_discs_and_count_the_rest_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("lifted");
        QTest::addColumn<int>("discs");
        QTest::addColumn<int>("label");  // 0: none
        QTest::newRow("five") << 5 << false << 5 << 0;
        QTest::newRow("six") << 6 << false << 5 << 6;
        QTest::newRow("fifteen") << 15 << false << 5 << 15;
        QTest::newRow("six, one lifted") << 6 << true << 5 << 0;
        QTest::newRow("five, one lifted") << 5 << true << 4 << 0;
    }
    void stacks_show_five_discs_and_count_the_rest() {
        QFETCH(int, count);
        QFETCH(bool, lifted);
        QFETCH(int, discs);
        QFETCH(int, label);
        fixture::Table t;
        t->fit(900, 640);
        t.shown(with_point(fixture::position("start"), 6, count));
        if (lifted) {
            t->lift(6);
            // The drawing is read right after this, so it is rebuilt here to take in the lift.
            t->render();
        }
        const auto on = shown_on(t->drawing(), 6);
        QCOMPARE(int(on.size()), discs);
        // The label sits on the last visible disc. A missing label becomes 0, which is how the
        // rows write "none".
        QCOMPARE(on.back()->label.value_or(0), std::uint32_t(label));
        QVERIFY(on.back()->draggable);
        QCOMPARE(t->drawing().point(6)->shown, std::uint32_t(discs));
    }

    void the_bar_shows_one_disc_with_its_count() {
        fixture::Table t;
        t->fit(900, 640);
        Position p = fixture::position("bar");
        p.state["white_bar"] = 3;
        t.shown(p);
        const auto bar = std::find_if(t->drawing().checkers.begin(), t->drawing().checkers.end(),
                                      [](const CheckerLook& c) { return c.key == "bar-white"; });
        QVERIFY(bar != t->drawing().checkers.end());
        QCOMPARE(bar->label, std::optional<std::uint32_t>(3));
        QVERIFY(bar->draggable);
        // Place 0 is the bar. One checker of the three leaves with the drag, so the label must
        // drop to 2.
        t->lift(0);
        t->render();
        // Looked up again by key, because the render before it rebuilt the list that the first
        // iterator points into.
        const auto lifted = std::find_if(t->drawing().checkers.begin(), t->drawing().checkers.end(),
                                         [](const CheckerLook& c) { return c.key == "bar-white"; });
        QCOMPARE(lifted->label, std::optional<std::uint32_t>(2));
        // The bar the drag came from is marked as its source, and index 1 holds White's bar here.
        QVERIFY(t->drawing().bars[1].source);
        QCOMPARE(t->drawing().bars[1].colour, Color::White);
    }

    void trays_count_what_is_borne_off() {
        fixture::Table t;
        t->fit(900, 640);
        t.shown("bearoff");
        QCOMPARE(t->drawing().trays[1].slabs, 2u);
        QCOMPARE(t->drawing().trays[1].count, QString("2"));
        QCOMPARE(t->drawing().trays[1].rest, QString("off"));
        QCOMPARE(t->drawing().trays[0].slabs, 0u);
        morvane_kit::text::set_language("fr");
        // No new position is shown: a render alone has to fetch the tray texts again in the new
        // language.
        t->render();
        QCOMPARE(t->drawing().trays[0].count + " " + t->drawing().trays[0].rest, QString("0 sorti"));
    }

    // The last two rows replay neighbouring steps of one game: after the roll both dice are free,
    // and after the play that follows both are marked used. The fixture's own dice, 3 and 1, must
    // not show through in either.
    void dice_rows_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("step");  // -1: live
        QTest::addColumn<QString>("dice");  // value, u for used
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("opening");
        QTest::newRow("rolled") << "start" << -1 << "3 1" << false << false;
        QTest::newRow("not rolled") << "roll" << -1 << "" << false << false;
        QTest::newRow("other's roll") << "waiting" << -1 << "6 5" << true << false;
        QTest::newRow("a result hides them") << "round" << -1 << "" << false << false;
        QTest::newRow("the opening") << "opening" << -1 << "5 2" << false << true;
        QTest::newRow("a replayed play") << "start" << 3 << "6u 4u" << true << false;
        QTest::newRow("a replayed roll") << "start" << 2 << "6 4" << true << false;
    }
    void dice_rows() {
        QFETCH(QString, fixture);
        QFETCH(int, step);
        QFETCH(QString, dice);
        QFETCH(bool, dark);
        QFETCH(bool, opening);
        fixture::Table t;
        t->fit(900, 640);
        t.shown(fixture);
        if (step >= 0) {
            // The step replaces the live position on screen, so dice and colour must come from the
            // step's board and its mover.
            QVERIFY(t->replay(fixture::steps()[step]));
            t->render();
        }
        QStringList got;
        for (const auto& die : t->drawing().dice) {
            got << QString::number(die.value) + (die.used ? "u" : "");
            QCOMPARE(die.dark, dark);
            // Faces 1 to 5 have as many pips as their value, and everything else has six. A 4
            // passes both tests and expects 4; a 6 fails the second and a 7 the first, and both
            // expect 6.
            QCOMPARE(int(die.pips.size()), std::clamp(int(die.value), 1, 6) == die.value && die.value <= 5 ? int(die.value) : 6);
        }
        // Also covers the rows without dice, where the loop never runs: the joined text must then
        // be empty.
        QCOMPARE(got.join(' '), dice);
        QCOMPARE(t->drawing().opening.has_value(), opening);
    }

    // A double is drawn as four dice though the state lists two. With two 4s in used_moves the
    // first two are marked used and the other two stay free.
    void a_used_die_of_a_double_and_odd_faces() {
        fixture::Table t;
        t->fit(900, 640);
        Position p = fixture::position("start");
        p.state["dice"] = fixture::j("[4,4]");
        p.state["used_moves"] = fixture::j("[4,4]");
        t.shown(p);
        QStringList got;
        for (const auto& die : t->drawing().dice) got << QString::number(die.value) + (die.used ? "u" : "");
        QCOMPARE(got.join(' '), QString("4u 4u 4 4"));
        // A value that is no die face still gets six pips, so a board with an unset die can be
        // drawn.
        QCOMPARE(pip_cells(0).size(), std::size_t(6));
        QCOMPARE(pip_cells(7).size(), std::size_t(6));
        QCOMPARE(pip_cells(1), std::vector<int>{4});
    }

    void a_point_explains_itself() {
        fixture::Table t;
        t->fit(900, 640);
        t.shown("start");
        // Selects the checker on 24, and the targets checked below follow from that. With dice 3
        // and 1, 24 - 3 = 21 can be reached, while 22 would need a 2.
        t->click_point(24);
        t->render();
        const Drawing& d = t->drawing();
        QCOMPARE(d.point(24)->tooltip->text, QString("Your checkers: 2. Two or more hold the point: the other side "
                                                     "cannot land here."));
        QCOMPARE(d.point(21)->tooltip->text, QString("Your checker can move here."));
        QVERIFY(d.point(21)->target && !d.point(22)->target);
        QCOMPARE(d.point(1)->tooltip->text,
                 QString("bob's checkers: 2. Two or more hold the point: the other side cannot land here."));
        // An empty point that is no target has nothing to explain, so it has no tooltip at all.
        QVERIFY(!d.point(2)->tooltip);
        QVERIFY(d.point(24)->spoken.startsWith("24: Your checkers: 2."));
        // The selected checker carries the ring.
        QVERIFY(shown_on(d, 24).back()->selected);
    }

    // The same play is given with and without a seat. Without one it cannot be credited to the
    // other player, so the glow, the "since your turn" text and the departure note must all stay
    // away.
    void a_blot_and_the_other_players_landing_data() {
        QTest::addColumn<bool>("has_seat");
        QTest::newRow("a landing by bob") << true;
        QTest::newRow("a landing by nobody") << false;
    }
    void a_blot_and_the_other_players_landing() {
        QFETCH(bool, has_seat);
        fixture::Table t;
        t->fit(900, 640);
        // bob's 1/7, 7/11 landed on 11, where his checker still stands; 7 was passed through.
        Position p = with_point(with_point(fixture::position("start"), 11, -1), 7, -1);
        t.shown(p);
        auto steps = fixture::steps();
        // Keeps steps 0 to 3, so that bob's play is the latest thing that happened.
        steps.resize(4);
        if (!has_seat) steps[3].seat.reset();
        t->recent(steps);
        t->render();
        const QString blot = "bob's checker. Alone on its point, it is a blot: a checker of the other side landing "
                             "here hits it to the bar.";
        QCOMPARE(t->drawing().point(7)->tooltip->text, blot);
        // Point 7 holds a checker of bob's too, but his play only passed through it. The glow
        // marks where a play ends, not each stop on the way.
        QVERIFY(!shown_on(t->drawing(), 7).back()->glow);
        QCOMPARE(shown_on(t->drawing(), 11).back()->glow, has_seat);
        QCOMPARE(t->drawing().point(11)->tooltip->text.contains("bob did this since your turn"), has_seat);
        // The play's departure from 1 is told while the player is to act.
        QCOMPARE(t->drawing().point(1)->tooltip->text.contains("Checkers left from here in the last play."), has_seat);
        // A replay shows no recent marks.
        QVERIFY(t->replay(fixture::steps()[1]));
        t->render();
        for (const auto* disc : t->drawing().on(13)) QVERIFY(!disc->glow);
    }

    // The last row asks for an index past the list and expects the first design's colours, so an
    // out-of-range index has a defined result.
    void the_design_previews_paint_their_own_colours_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("fill");
        QTest::addColumn<int>("edge");
        QTest::addColumn<int>("odd");
        QTest::newRow("tournament") << 0 << 0x1f5540 << 0x1f130a << 0xdcbf91;
        QTest::newRow("wood") << 1 << 0xb8834f << 0x3a2312 << 0xf0d9ae;
        QTest::newRow("leather") << 2 << 0x8a5533 << 0xe2c79a << 0xf1e4c6;
        QTest::newRow("past the designs") << 9 << 0x1f5540 << 0x1f130a << 0xdcbf91;
    }
    void the_design_previews_paint_their_own_colours() {
        QFETCH(int, index);
        QFETCH(int, fill);
        QFETCH(int, edge);
        QFETCH(int, odd);
        QImage image(64, 44, QImage::Format_RGB32);
        // None of the designs uses magenta, so a pixel the preview failed to paint cannot pass for
        // a right one.
        image.fill(Qt::magenta);
        {
            // The inner block ends the painter before the pixels are read, so the painting is
            // finished by then.
            QPainter painter(&image);
            settings::preview(painter, QRectF(0, 0, 64, 44), std::size_t(index));
        }
        // Pixels of an RGB32 image carry 0xff in the top byte, while the expected values have 24
        // bits only, so that byte is masked off.
        const auto same = [](QRgb a, int b) { return (a & 0xffffff) == std::uint32_t(b); };
        QVERIFY(same(image.pixel(40, 40), fill));   // below the points
        QVERIFY(same(image.pixel(32, 1), edge));    // the border
        QVERIFY(same(image.pixel(2 + 4 + 3, 2 + 6), odd));  // the first point
        // Offsets count from the 2 px border. The bar begins at 2 + 29 = 31, and x = 33 lies well
        // inside it.
        QVERIFY(same(image.pixel(2 + 29 + 2, 30), settings::preview_colours(index).bar));  // the bar
        // The third point touches the bar; the fourth starts 6 px after it.
        QVERIFY(same(image.pixel(2 + 28, 2 + 10), odd));
        QVERIFY(same(image.pixel(2 + 29, 2 + 20), settings::preview_colours(index).bar));
        // At this height x = 38 is still field and x = 41 is inside the fourth point, which takes
        // the even colour.
        QVERIFY(same(image.pixel(2 + 36, 2 + 10), fill));
        QVERIFY(same(image.pixel(2 + 39, 2 + 10), settings::preview_colours(index).even_point));
    }

    // The same design gives two answers: on the table its field follows the application's board
    // theme, while the preview keeps its fixed colours. Sharing one lookup between the two would
    // break one of these checks.
    void the_tournament_preview_stays_classic_under_any_theme() {
        fixture::Table t;
        t.set_app("board_theme", "casino");
        t.shown("start");
        QCOMPARE(t->design().field_from, morvane_kit::ui::table_row(3)[0]);
        QCOMPARE(settings::preview_colours(0).field_from, 0x1f5540u);
    }
};

// Supplies main() with a Qt application object for the painting. The class is declared in a .cpp,
// so its moc output has to be included after it, or the meta-object would be missing at link time.
QTEST_MAIN(TestBoard)
#include "tst_backgammon_board.moc"
