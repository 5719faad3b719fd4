/*
 * Checks how a new game's opponent seats are offered, chosen and turned into seats for the server.
 * Rows are written as short codes such as "p:p-ann:Ann", which row() reads and codes() writes
 * back. offered() supplies the choices, seat_rows() divides them among the seats, and NewGameSeats
 * keeps one picker per seat in step with that. specials() then supplies what seat_to_start() needs
 * to map a chosen row to a seat. The tests go from the plain functions to live pickers, where
 * offers must be made before choices are settled.
 */
#include <QtTest>

#include "morvane-kit/tests/kit_fixture.h"
#include "morvane/seats/new_game_seats.h"
#include "morvane/tests/seats_rows.h"

using namespace morvane::seats;
using namespace seats_rows;
using morvane_api::types::Seat;
namespace kui = morvane_kit::ui;

namespace {

// The people are picked to clash: two share the name Ann, and one is called Anyone like the open
// seat's label. Code that told rows apart by label alone would fail on them.
RowsContext offered(kui::Palette palette = kui::LIGHT) {
    return {"Anyone",
            "Computer",
            {{"Wren (AI)", Character::Wren}, {"Bramble (AI)", Character::Bramble}},
            {{"Ann", "p-ann"}, {"Ann", "p-ann2"}, {"Anyone", "p-any"}},
            palette,
            {}};
}

// The labels repeat those in offered(), and the two must stay in step, since a character without
// an entry here gives no seat.
Specials specials() {
    Specials s;
    s.anyone = {"Anyone", Seat{Seat::Open{true}}};
    s.computer = {"Computer", Seat{Seat::Computer{"hard"}}};
    s.characters = {{"Wren (AI)", Seat{Seat::AiOpponent{Character::Wren, true}}},
                    {"Bramble (AI)", Seat{Seat::AiOpponent{Character::Bramble, true}}}};
    return s;
}

// An empty code stands for a seat without a choice.
std::optional<SeatRow> pick(const QString& c) { return c.isEmpty() ? std::nullopt : std::optional(row(c)); }

// Turns a seat into text so that a failed comparison reads clearly. A character prints as its enum
// number, so Bramble gives "ai 1", and reordering the enum would change the expected texts.
QString seat_text(const std::optional<Seat>& s) {
    if (!s) return "-";
    return std::visit(
        [](const auto& k) -> QString {
            using K = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<K, Seat::Player>) return "player " + QString::fromStdString(k.id);
            if constexpr (std::is_same_v<K, Seat::Computer>) return "computer " + QString::fromStdString(k.strength);
            if constexpr (std::is_same_v<K, Seat::AiOpponent>)
                return "ai " + QString::number(static_cast<int>(k.character));
            // Reached by whatever kind is not tested for above, so a kind added to Seat would also
            // read as "open" until it gets its own branch.
            return "open";
        },
        s->kind);
}

}  // namespace

class SeatsNewGameTest : public QObject {
    Q_OBJECT
private slots:
    void each_seat_is_offered_what_no_other_seat_holds_data() {
        QTest::addColumn<QStringList>("choices");  // one per seat, empty for none
        QTest::addColumn<QStringList>("seat1");    // what the second seat is offered
        // The order matters as well: open seat, computer, characters, then people, as the lists
        // are compared item by item.
        const QStringList all{"a:Anyone", "c:Computer", "w:Wren (AI)", "b:Bramble (AI)",
                              "p:p-ann:Ann", "p:p-ann2:Ann", "p:p-any:Anyone"};
        QTest::newRow("nothing chosen") << QStringList{"", "", ""} << all;
        QTest::newRow("open seat and computer go everywhere")
            << QStringList{"a:Anyone", "", "c:Computer"} << all;
        QTest::newRow("a character chosen elsewhere")
            << QStringList{"w:Wren (AI)", "", ""}
            << QStringList{"a:Anyone", "c:Computer", "b:Bramble (AI)", "p:p-ann:Ann", "p:p-ann2:Ann", "p:p-any:Anyone"};
        QTest::newRow("one Ann chosen, the other still offered")
            << QStringList{"p:p-ann:Ann", "", ""}
            << QStringList{"a:Anyone", "c:Computer", "w:Wren (AI)", "b:Bramble (AI)", "p:p-ann2:Ann", "p:p-any:Anyone"};
        QTest::newRow("the person named Anyone is not the open seat")
            << QStringList{"", "", "p:p-any:Anyone"}
            << QStringList{"a:Anyone", "c:Computer", "w:Wren (AI)", "b:Bramble (AI)", "p:p-ann:Ann", "p:p-ann2:Ann"};
        // Seats 0 and 1 both hold p-ann. Seat 0 wins, so the second seat's list lacks p-ann even
        // though that is its own choice.
        QTest::newRow("the lower seat keeps a person two seats hold")
            << QStringList{"p:p-ann:Ann", "p:p-ann:Ann", ""}
            << QStringList{"a:Anyone", "c:Computer", "w:Wren (AI)", "b:Bramble (AI)", "p:p-ann2:Ann", "p:p-any:Anyone"};
        // Seat 1 still sees p-ann because it holds her itself, while Bramble is missing because
        // seat 2 holds him.
        QTest::newRow("the seat's own choice stays")
            << QStringList{"", "p:p-ann:Ann", "b:Bramble (AI)"}
            << QStringList{"a:Anyone", "c:Computer", "w:Wren (AI)", "p:p-ann:Ann", "p:p-ann2:Ann", "p:p-any:Anyone"};
    }
    void each_seat_is_offered_what_no_other_seat_holds() {
        QFETCH(QStringList, choices);
        QFETCH(QStringList, seat1);
        std::vector<std::optional<SeatRow>> picks;
        for (const auto& c : choices) picks.push_back(pick(c));
        // Gives one list per pick. Only the middle one is compared, as it has neighbours on both
        // sides.
        const auto lists = seat_rows(offered(), picks);
        QCOMPARE(lists.size(), std::size_t(3));
        QCOMPARE(codes(lists[1]), seat1);
    }

    // n counts opponents, not players. Seat i belongs to player i + 2, so three seats run from
    // player 2 to player 4, and a single opponent gets a text without a number.
    void placeholders_count_from_player_two_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("two players") << 1 << QStringList{"Choose an opponent"};
        QTest::newRow("four players") << 3 << QStringList{"Choose player 2", "Choose player 3", "Choose player 4"};
    }
    void placeholders_count_from_player_two() {
        QFETCH(int, n);
        QFETCH(QStringList, texts);
        // Declared before the seats so that it outlives them, as they are built on its context.
        kit_fixture::Desk desk;
        NewGameSeats seats(desk.context, {});
        // Makes four pickers although fewer are drawn, so shown(n) has to leave out the rest.
        seats.create(0, 4, {});
        seats.draw(std::size_t(n));
        QStringList shown, ids;
        for (auto* p : seats.shown(std::size_t(n))) {
            shown << p->placeholder();
            ids << p->element_id();
        }
        QCOMPARE(shown, texts);
        QCOMPARE(ids.first(), QString("seat-0"));
        // Element ids count from 0, unlike the placeholders: with n = 3 the last is "seat-2".
        QCOMPARE(ids.last(), QString("seat-%1").arg(n - 1));
    }

    void a_steady_form_offers_nothing_and_choices_settle() {
        kit_fixture::Desk desk;
        int redraws = 0;
        NewGameSeats seats(desk.context, [&] { ++redraws; });
        seats.create(0, 2, {});
        // The two numbers are a start and an end that is not included: 0 to 2 and then 2 to 3 make
        // three pickers, and the second call adds to the first.
        seats.create(2, 3, {});
        QCOMPARE(seats.size(), std::size_t(3));
        const auto context = offered();
        seats.reoffer(context);
        // One open seat, one computer, two characters and three people make 7.
        QCOMPARE(codes(seats.picker(2)->options()).size(), 7);

        // Signal spies cannot be copied or moved, so the vector holds pointers to them.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (std::size_t i = 0; i < seats.size(); ++i)
            spies.push_back(std::make_unique<QSignalSpy>(seats.picker(i), &SeatPicker::changed));
        // Lets signals still queued from the first offer arrive, and the counts are then cleared.
        // Otherwise they would be blamed on the second offer, which must be silent because its
        // context is the same.
        QTest::qWait(0);
        for (auto& s : spies) s->clear();
        seats.reoffer(context);
        QTest::qWait(0);
        for (auto& s : spies) QCOMPARE(s->count(), 0);

        // The same person chosen in two seats by other means: the lower seat keeps them.
        seats.picker(0)->choose_same(row("p:p-ann:Ann"));
        seats.picker(2)->choose_same(row("p:p-ann:Ann"));
        QTRY_COMPARE(redraws, 2);  // queued after each change, not inside it
        // Pickers do not settle a clash on their own; this call finds p-ann in seats 0 and 2 and
        // empties seat 2.
        seats.reoffer(context);
        QCOMPARE(code(*seats.picker(0)->chosen()), QString("p:p-ann:Ann"));
        QVERIFY(!seats.picker(2)->chosen());
        QVERIFY(std::ranges::none_of(seats.picker(1)->options(), [](const SeatRow& r) { return r.face.player_id == "p-ann"; }));
        // Emptying seat 2 is itself a change, so it asks for one more redraw after the two
        // choices.
        QTRY_COMPARE(redraws, 3);
        seats.reoffer(context);
        // Seats without a choice add no label, so three seats give a list of one.
        QCOMPARE(seats.chosen_labels(3), (std::vector<QString>{"Ann"}));

        // A light/dark switch offers every seat again and keeps the choices.
        for (auto& s : spies) s->clear();
        seats.reoffer(offered(kui::DARK));
        QTest::qWait(0);
        // The labels are unchanged, but rows carry their palette, so new colours count as a new
        // offer and each picker reports it once.
        for (auto& s : spies) QCOMPARE(s->count(), 1);
        QCOMPARE(code(*seats.picker(0)->chosen()), QString("p:p-ann:Ann"));
        QCOMPARE(seats.picker(1)->options().front().palette, kui::DARK);
    }

    void choices_become_seats_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("seat");
        QTest::newRow("empty") << "" << "-";
        QTest::newRow("open seat") << "a:Anyone" << "open";
        // The strength "hard" comes from specials(); the chosen row says only that it is a
        // computer.
        QTest::newRow("computer") << "c:Computer" << "computer hard";
        QTest::newRow("character") << "b:Bramble (AI)" << "ai 1";
        QTest::newRow("character not offered") << "s:Sorrel (AI)" << "-";
        QTest::newRow("person") << "p:p-ann2:Ann" << "player p-ann2";
        // Both people are called Ann, so only the id in the row can decide between them.
        QTest::newRow("the second of two of one name") << "p:p-ann:Ann" << "player p-ann";
        QTest::newRow("a person named Anyone") << "p:p-any:Anyone" << "player p-any";
        QTest::newRow("a person nobody knows") << "p::Zed" << "-";
        // A person must still be in the list handed over; a stale choice gives no seat rather than
        // a player with an unknown id.
        QTest::newRow("an id no list holds") << "p:p-gone:Gone" << "-";
    }
    void choices_become_seats() {
        QFETCH(QString, chosen);
        QFETCH(QString, seat);
        const auto context = offered();
        const auto c = pick(chosen);
        // No choice is passed as a null pointer. c is a named variable so that the pointer stays
        // valid during the call.
        QCOMPARE(seat_text(seat_to_start(c ? &*c : nullptr, specials(), context.people)), seat);
    }

    void the_seats_to_start_follow_the_pickers() {
        kit_fixture::Desk desk;
        NewGameSeats seats(desk.context, {});
        seats.create(0, 3, {});
        const auto context = offered();
        seats.reoffer(context);
        seats.picker(0)->choose_same(row("p:p-any:Anyone"));
        // Choosing by text takes the open seat, although a person has the same label. That person
        // was chosen in seat 0 by the whole row, which includes the id.
        seats.picker(1)->choose("Anyone");
        QStringList out;
        for (const auto& s : seats.seats_to_start(specials(), context.people)) out << seat_text(s);
        // The empty third seat keeps its place in the result, so positions still match the
        // pickers.
        QCOMPARE(out, (QStringList{"player p-any", "open", "-"}));
    }

    void a_found_player_takes_the_first_empty_seat() {
        kit_fixture::Desk desk;
        NewGameSeats seats(desk.context, {});
        seats.create(0, 3, {});
        const auto context = offered();
        seats.reoffer(context);
        seats.picker(0)->choose("Computer");
        // The 2 is the number of seats shown. Seat 0 holds the computer, so seat 1 is the first
        // empty one.
        seats.seat_found({"Ann", "p-ann2"}, 2, context);
        QCOMPARE(code(*seats.picker(1)->chosen()), QString("p:p-ann2:Ann"));
        // Already seated: nothing moves.
        seats.seat_found({"Ann", "p-ann2"}, 2, context);
        QCOMPARE(code(*seats.picker(0)->chosen()), QString("c:Computer"));
        // All shown seats taken: the last shown one changes, the hidden one is left alone.
        seats.seat_found({"Anyone", "p-any"}, 2, context);
        // Seats 0 and 1 are full, so p-any replaces p-ann2 in seat 1. Seat 2 is empty, but it lies
        // beyond the two shown and must not be filled unseen.
        QCOMPARE(code(*seats.picker(1)->chosen()), QString("p:p-any:Anyone"));
        QVERIFY(!seats.picker(2)->chosen());
    }
};

QTEST_MAIN(SeatsNewGameTest)
#include "tst_seats_new_game.moc"
