// Carried drag payloads without a window: typed items and places, what a carrier tells
// its table, and what landings light and take, also once the table is gone.

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "morvane-kit/ui/carried_drag.h"

using namespace morvane_kit;

namespace {
// Declared as a metatype below, so that a value can travel inside a QVariant. Card is the second,
// unrelated type: the tests hand it to objects made for Square to show that a payload of another
// type is turned away.
struct Square {
    std::string name;
    bool operator==(const Square&) const = default;
};
struct Card {
    int rank = 0;
};
}  // namespace

// These stand at global scope because the macro specialises a Qt template, which can't be done
// from inside the unnamed namespace.
Q_DECLARE_METATYPE(Square)
Q_DECLARE_METATYPE(Card)

class Board : public ViewModel {
    Q_OBJECT
public:
    // The handlers write here through the Board& they are given. The tests compare the whole list,
    // so a call too many fails as surely as a missing one.
    QStringList told;
};

class TestUiDragCarried : public QObject {
    Q_OBJECT
private slots:
    // A kind is derived from the item type, and its key is "carried:" followed by the kind.
    // held_as looks at the type stored in the QVariant: a Card or an invalid QVariant yields an
    // empty result, not a default Square.
    void kinds_follow_the_item_type() {
        QVERIFY(drag::kind_of<Square>() != drag::kind_of<Card>());
        QCOMPARE(drag::Carried::key_for("card"), QString("carried:card"));
        QVERIFY(drag::held_as<Square>(QVariant::fromValue(Square{"e2"})));
        QVERIFY(!drag::held_as<Square>(QVariant::fromValue(Card{3})));
        QVERIFY(!drag::held_as<Square>(QVariant()));
    }

    // Places come in as QVariant and are converted to the type the table asked for. An int 4 also
    // serves as std::size_t and a QString as std::string, but the number 7 is refused as a string,
    // although QVariant itself could turn it into "7". Asking for QVariant passes the value
    // through as it is.
    void places_convert() {
        QCOMPARE(drag::place_as<int>(QVariant(4)), std::optional<int>(4));
        QCOMPARE(drag::place_as<std::size_t>(QVariant(4)), std::optional<std::size_t>(4));
        QCOMPARE(drag::place_as<std::string>(QVariant(QString("e4"))), std::optional<std::string>("e4"));
        QCOMPARE(drag::place_as<QPoint>(QVariant(QPoint(2, 3))), std::optional<QPoint>(QPoint(2, 3)));
        QVERIFY(!drag::place_as<int>(QVariant()));
        QVERIFY(!drag::place_as<std::string>(QVariant(7)));
        QCOMPARE(drag::place_as<QVariant>(QVariant(7)), std::optional<QVariant>(QVariant(7)));
    }

    void lifting_tells_the_table_once_and_redraws() {
        Board board;
        QSignalSpy redraws(&board, &ViewModel::changed);
        auto* carrier = drag::carry<Square>(&board, [](Board& b, const Square& s) {
            b.told << QString::fromStdString("lift " + s.name);
        });
        auto* carried = carrier->lift(QVariant::fromValue(Square{"e2"}), QVariant("look"), QPointF(3, 4));
        QVERIFY(carried);
        // Compared before any event loop runs, so the handler has to be called within lift()
        // itself.
        QCOMPARE(board.told, QStringList{"lift e2"});
        // wait() counts only signals that arrive while it waits, so this passes only if changed()
        // comes after lift() has returned.
        QVERIFY(redraws.wait(1000));
        QCOMPARE(carried->kind(), drag::kind_of<Square>());
        QCOMPARE(carried->as<Square>()->name, std::string("e2"));
        QVERIFY(!carried->as<Card>());
        QCOMPARE(carried->look(), QVariant("look"));
        QCOMPARE(carried->grab(), QPointF(3, 4));
        // An item of another type is not carried and tells nothing.
        QVERIFY(!carrier->lift(QVariant::fromValue(Card{1}), {}, {}));
        QCOMPARE(board.told.size(), 1);
    }

    void lifting_from_a_gone_table_still_carries() {
        auto* board = new Board;
        auto* carrier = drag::carry_held<Square>(board, [](Board& b, const Square&, QPointF) { b.told << "held"; });
        // Without a parent the carrier does not go down with the board as its child; owned becomes
        // its only owner and deletes it at the end of the test.
        carrier->setParent(nullptr);
        std::unique_ptr<drag::Carrier> owned(carrier);
        delete board;
        auto* carried = carrier->lift(QVariant::fromValue(Square{"a1"}), {}, {});
        // The handler needs a Board& that no longer exists, yet the lift still has to return a
        // payload with its item.
        QVERIFY(carried);
        QCOMPARE(carried->as<Square>()->name, std::string("a1"));
    }

    void landings_light_and_take_their_own_kind() {
        Board board;
        // The first function only answers whether a place lights and gets no Board; the second
        // acts on the drop and does.
        auto* squares = drag::landing<Square, std::string>(
            &board, [](const Square& from, const std::string& to) { return from.name != to; },
            [](Board& b, const Square& from, const std::string& to) {
                b.told << QString::fromStdString(from.name + " to " + to);
            });
        // Payloads built by hand, with an empty look and grab and no carrier behind them. A
        // landing judges them by kind and item alone.
        drag::Carried e2(drag::kind_of<Square>(), QVariant::fromValue(Square{"e2"}), {}, {});
        drag::Carried card(drag::kind_of<Card>(), QVariant::fromValue(Card{5}), {}, {});
        QCOMPARE(squares->keys(), QStringList{"carried:" + drag::kind_of<Square>()});
        QVERIFY(squares->accepts(&e2, QString("e4")));
        QVERIFY(!squares->accepts(&e2, QString("e2")));
        QVERIFY(!squares->accepts(&card, QString("e4")));
        QVERIFY(!squares->accepts(nullptr, QString("e4")));
        // A drop is not checked against accepts.
        QVERIFY(squares->dropped(&e2, QString("e2")));
        QVERIFY(!squares->dropped(&card, QString("e4")));
        QVERIFY(!squares->dropped(&e2, QVariant(3)));  // a place of another type
        QCOMPARE(board.told, QStringList{"e2 to e2"});
    }

    // The two halves of a landing on their own: takes() has no say in lighting, so accepts() is
    // false even for a drop it then takes, while lit_while_carried() has nothing to act with, so
    // dropped() is false even where it lights.
    void takes_never_lights_and_lighting_never_takes() {
        Board board;
        auto* taker = drag::takes<Square, int>(&board, [](Board& b, const Square&, const int& p) {
            b.told << QString::number(p);
        });
        auto* lighter = drag::lit_while_carried<Square, int>(&board, [](const Square&, const int&) { return true; });
        drag::Carried e2(drag::kind_of<Square>(), QVariant::fromValue(Square{"e2"}), {}, {});
        QVERIFY(!taker->accepts(&e2, 1));
        QVERIFY(taker->dropped(&e2, 1));
        QVERIFY(lighter->accepts(&e2, 1));
        QVERIFY(!lighter->dropped(&e2, 1));
        QCOMPARE(board.told, QStringList{"1"});
    }

    void a_gone_table_takes_nothing() {
        auto* board = new Board;
        auto* squares = drag::takes<Square, int>(board, [](Board& b, const Square&, const int&) { b.told << "x"; });
        // Same detachment as for the carrier above: the landing has to outlive the board for the
        // drop to reach it.
        squares->setParent(nullptr);
        std::unique_ptr<drag::Landing> owned(squares);
        delete board;
        drag::Carried e2(drag::kind_of<Square>(), QVariant::fromValue(Square{"e2"}), {}, {});
        // Kind and place both fit, so the missing board is the only reason left for false.
        QVERIFY(!squares->dropped(&e2, 1));
    }

    void hover_moves_reach_the_table() {
        Board board;
        auto* shapes = drag::takes<Square, int>(&board, [](Board&, const Square&, const int&) {});
        // The cast has to name the very item, table and place types that takes() was given, since
        // static_cast does not check them at run time.
        static_cast<drag::LandingOf<Square, Board, int>*>(shapes)->on_over(
            [](Board& b, const Square& s, const int& p, QPointF at, QSizeF size) {
                b.told << QString("%1 %2 %3,%4 of %5").arg(QString::fromStdString(s.name)).arg(p).arg(at.x()).arg(at.y()).arg(size.width());
            });
        drag::Carried e2(drag::kind_of<Square>(), QVariant::fromValue(Square{"e2"}), {}, {});
        drag::Carried card(drag::kind_of<Card>(), QVariant::fromValue(Card{5}), {}, {});
        shapes->over(&e2, 4, {5, 6}, {60, 60});
        // A payload of another kind is passed over: only the Square's move is logged, as "e2 4 5,6
        // of 60".
        shapes->over(&card, 4, {5, 6}, {60, 60});
        QCOMPARE(board.told, QStringList{"e2 4 5,6 of 60"});
    }

    void a_carry_that_nothing_took_tells_the_carrier_once() {
        Board board;
        auto* carrier = drag::carry<Square>(&board, [](Board&, const Square&) {})
                            ->on_dropped_nowhere([](Board& b, const Square& s) {
                                b.told << QString::fromStdString("back " + s.name);
                            });
        auto* squares = drag::takes<Square, int>(&board, [](Board& b, const Square&, const int&) { b.told << "took"; });
        auto* lights = drag::lit_while_carried<Square, int>(&board, [](const Square&, const int&) { return true; });

        // Let go over nothing, or over a target that only lights: back, once.
        QPointer<drag::Carried> carried = carrier->lift(QVariant::fromValue(Square{"e2"}), {}, {});
        QVERIFY(!lights->dropped(carried, 1));
        QVERIFY(!carried->taken());
        QSignalSpy redraws(&board, &ViewModel::changed);
        carried->release();
        // The second call needs the payload to be still alive after the first, and must not add
        // another "back e2".
        carried->release();
        QCOMPARE(board.told, QStringList{"back e2"});
        QVERIFY(redraws.wait(1000));
        QTRY_VERIFY(!carried);

        // Taken by a landing: the carrier hears nothing more.
        board.told.clear();
        // A plain pointer is enough here, as the payload is not touched after its release.
        auto* again = carrier->lift(QVariant::fromValue(Square{"d2"}), {}, {});
        QVERIFY(squares->dropped(again, 3));
        QVERIFY(again->taken());
        again->release();
        QCOMPARE(board.told, QStringList{"took"});
    }

    void a_carry_ending_after_its_table_went_tells_nothing() {
        auto* board = new Board;
        auto* carrier = drag::carry<Square>(board, {})->on_dropped_nowhere([](Board& b, const Square&) { b.told << "x"; });
        carrier->setParent(nullptr);
        std::unique_ptr<drag::Carrier> owned(carrier);
        // The lift comes before the board is deleted, so the payload is already under way when its
        // table goes.
        auto* carried = carrier->lift(QVariant::fromValue(Square{"a1"}), {}, {});
        delete board;
        carried->release();  // nothing to tell, nothing to crash
        QVERIFY(true);
    }

    // The area is 120 by 80, with its left and top edges inside and its right and bottom edges
    // outside: x = 119.5 is in, x = 120 is out.
    void followers_hear_their_kind_wherever_the_pointer_is_data() {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("inside");
        QTest::newRow("top left corner") << QPointF(0, 0) << true;
        QTest::newRow("just inside the bottom right") << QPointF(119.5, 79.5) << true;
        QTest::newRow("on the right edge") << QPointF(120, 10) << false;
        QTest::newRow("on the bottom edge") << QPointF(10, 80) << false;
        QTest::newRow("left of it") << QPointF(-0.5, 10) << false;
        QTest::newRow("far above") << QPointF(60, -300) << false;
    }
    void followers_hear_their_kind_wherever_the_pointer_is() {
        QFETCH(QPointF, at);
        QFETCH(bool, inside);
        Board board;
        auto* follower = drag::follow<Square>(&board, [](Board& b, const Square& s, QPointF p, QSizeF size, bool in) {
            b.told << QString("%1 %2,%3 of %4x%5 %6")
                          .arg(QString::fromStdString(s.name))
                          .arg(p.x()).arg(p.y()).arg(size.width()).arg(size.height())
                          .arg(in ? "in" : "out");
        });
        drag::Carried e2(drag::kind_of<Square>(), QVariant::fromValue(Square{"e2"}), {}, {});
        drag::Carried card(drag::kind_of<Card>(), QVariant::fromValue(Card{5}), {}, {});
        // The follower hears its own kind outside the area too, with the position unclamped: (60,
        // -300) is logged as "e2 60,-300 of 120x80 out". The card and the null payload that follow
        // must add nothing.
        follower->moved(&e2, at, {120, 80});
        follower->moved(&card, at, {120, 80});
        follower->moved(nullptr, at, {120, 80});
        QCOMPARE(board.told, QStringList{QString("e2 %1,%2 of 120x80 %3").arg(at.x()).arg(at.y()).arg(inside ? "in" : "out")});
    }

    void redraws_ask_landings_again() {
        Board board;
        auto* squares = drag::lit_while_carried<Square, int>(&board, [](const Square&, const int&) { return true; });
        QSignalSpy revisions(squares, &drag::Landing::revisionChanged);
        board.notify();
        // The revision moves in a later turn of the event loop, not within notify(), so the test
        // has to wait before reading it.
        QVERIFY(revisions.wait(1000));
        QCOMPARE(squares->revision(), 1);
    }
};

QTEST_MAIN(TestUiDragCarried)
#include "tst_ui_drag_carried.moc"
