// Where fresh notes go (desktop, corner toast, nowhere) and when they are taken away.

#include <QtTest>

#include "morvane-kit/tests/log_capture.h"
#include "morvane/notifications/routing.h"
#include "notify_seen.h"

using namespace morvane::notify;
using notify_seen::seen;

namespace {

// What reached the desktop service: "show KEY" / "withdraw KEY".
struct Desk {
    QStringList calls;
    // The sink is global and holds a pointer to this object, so use one Desk at a time and do not
    // copy or move it. A Note in the variant means show; a string is the key to withdraw.
    Desk() {
        platform::set_sink([this](platform::Out out) {
            if (const auto* note = std::get_if<Note>(&out.what))
                calls << "show " + QString::fromStdString(note->target.key());
            else
                calls << "withdraw " + QString::fromStdString(std::get<std::string>(out.what));
        });
    }
    // Takes the sink away before the list it writes to is gone.
    ~Desk() { platform::set_sink({}); }
};

// "game g1", "friends", "chat p2" or "none".
Place place_of(const QString& text) {
    // Any other text leaves the place empty: no game, no friends page, no chats.
    Place p;
    if (text == "game g1") p.game = Target::game("g1", "chess");
    if (text == "friends" || text == "chat p2") p.friends_open = true;
    if (text == "chat p2") p.chats = {Target::friend_of("p2")};
    return p;
}

// Keeps the order of the queue.
QStringList keys(const std::vector<Note>& notes) {
    QStringList out;
    for (const Note& n : notes) out << QString::fromStdString(n.target.key());
    return out;
}

// Lists the map's own keys, so they come sorted: "friend:" entries before "game:" ones.
QStringList keys(const std::map<std::string, Note>& notes) {
    QStringList out;
    for (const auto& [key, n] : notes) out << QString::fromStdString(key);
    return out;
}

// The starting state for most tests here. The sent request to p5 is what lets a row add
// "friends:p5" and have it read as an accepted request.
const QString base = "turns:g0 sent:p5 friends:p9";

}  // namespace

// fresh() compares a snapshot with the last one and sends each new note to the desktop, to the
// toast queue or nowhere. render() later hands out queued toasts and takes away whatever has
// closed. Desktop calls are seen through Desk, toasts through the routing's own lists.
class NotifyRoutingTest : public QObject {
    Q_OBJECT
private slots:
    // Everything in the first snapshot is recorded as already known, even with in-app on, so
    // neither the desktop nor the next render gets anything.
    void the_first_snapshot_notifies_nothing() {
        Desk desk;
        Routing routing;
        routing.fresh(seen("turns:g1 turns:g2 unread:p2=4 asked:p3"), Wanted{.in_app = true}, false, {});
        QVERIFY(routing.seen());
        QVERIFY(desk.calls.isEmpty());
        QVERIFY(routing.queued().empty());
        QVERIFY(routing.render(true, {}).show.empty());
    }

    void routes_data() {
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("wanted");  // settings switched from their defaults
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("arrives");  // added to the base snapshot
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QStringList>("toasts");
        const QStringList none;
        // While a game is open in the active window, a turn in another one is never put on the
        // desktop: it becomes a toast with in-app on, and is dropped with it off.
        QTest::newRow("turn, another game open, in-app off") << true << "" << "game g1" << "turns:g2" << none << none;
        QTest::newRow("turn, another game open, in-app on")
            << true << "in_app" << "game g1" << "turns:g2" << none << QStringList{"game:chess:g2"};
        QTest::newRow("turn, another game open, window inactive")
            << false << "in_app" << "game g1" << "turns:g2" << QStringList{"game:chess:g2"} << none;
        QTest::newRow("turn in the open game, window inactive")
            << false << "" << "game g1" << "turns:g1" << QStringList{"game:chess:g1"} << none;
        QTest::newRow("turn in the open game") << true << "in_app" << "game g1" << "turns:g1" << none << none;
        // With no game open the turn goes to the desktop, even with in-app on.
        QTest::newRow("turn, nothing open") << true << "in_app" << "none" << "turns:g2"
                                            << QStringList{"game:chess:g2"} << none;
        QTest::newRow("chat of the open game") << true << "" << "game g1" << "unread:g1=1" << none << none;
        // In-app does not cover chats, so this one goes to the desktop although the window is
        // active and a game is open.
        QTest::newRow("chat of another game, a game open")
            << true << "in_app" << "game g1" << "unread:g2=1" << QStringList{"game:chess:g2"} << none;
        QTest::newRow("chat open in the friends panel") << true << "" << "chat p2" << "unread:p2=1" << none << none;
        QTest::newRow("request, friends panel shown") << true << "" << "friends" << "asked:p3" << none << none;
        QTest::newRow("request, friends panel hidden")
            << true << "" << "none" << "asked:p3" << QStringList{"friend:p3"} << none;
        // Unlike a turn, an accepted request becomes a toast without a game being open. With
        // in-app off, or the window inactive, it falls back to the desktop.
        QTest::newRow("request accepted, in-app on")
            << true << "in_app" << "none" << "friends:p5" << none << QStringList{"friend:p5"};
        QTest::newRow("request accepted, in-app off")
            << true << "" << "none" << "friends:p5" << QStringList{"friend:p5"} << none;
        QTest::newRow("request accepted, inactive window")
            << false << "in_app" << "none" << "friends:p5" << QStringList{"friend:p5"} << none;
        QTest::newRow("outside off") << false << "outside" << "none" << "turns:g2 asked:p3" << none << none;
        QTest::newRow("turns off") << false << "turns" << "none" << "turns:g2" << none << none;
        QTest::newRow("turns off, no toast either") << true << "turns in_app" << "game g1" << "turns:g2" << none << none;
        // Each kind has its own switch: the chat is dropped, while the turn that arrives with it
        // is still told.
        QTest::newRow("chat off") << false << "chat" << "none" << "unread:g2=1 turns:g3" << QStringList{"game:chess:g3"}
                                  << none;
        QTest::newRow("friends off") << true << "friends in_app" << "none" << "asked:p3 friends:p5" << none << none;
    }
    void routes() {
        QFETCH(bool, active);
        QFETCH(QString, wanted);
        QFETCH(QString, place);
        QFETCH(QString, arrives);
        QFETCH(QStringList, desktop);
        QFETCH(QStringList, toasts);
        Wanted w;
        // Each word flips one setting from its default. In-app is the only one that starts off, so
        // naming it turns it on, while the other words turn theirs off.
        const QStringList flip = wanted.split(' ', Qt::SkipEmptyParts);
        w.turns = !flip.contains("turns");
        w.chat = !flip.contains("chat");
        w.friends = !flip.contains("friends");
        w.in_app = flip.contains("in_app");
        w.outside = !flip.contains("outside");
        Desk desk;
        Routing routing;
        // The first call only records the base, so whatever the second one sends comes from what
        // the row adds.
        routing.fresh(seen(base), w, active, place_of(place));
        routing.fresh(seen(base + " " + arrives), w, active, place_of(place));
        QStringList shows;
        for (const QString& d : desktop) shows << "show " + d;
        QCOMPARE(desk.calls, shows);
        QCOMPARE(keys(routing.shown()), desktop);
        QCOMPARE(keys(routing.queued()), toasts);
    }

    // A toast goes from the queue to the screen at a render and closes at a later one. Each render
    // returns only the changes: notes to show and keys to close.
    void toasts_show_once_and_close_with_a_log_line() {
        log_capture::Capture log;
        Routing routing;
        const Place playing = place_of("game g1");
        routing.fresh(seen(base), Wanted{.in_app = true}, true, playing);
        // Both turns wait in the queue; nothing is shown before a render asks for it.
        routing.fresh(seen(base + " turns:g2 turns:g3"), Wanted{.in_app = true}, true, playing);
        // g3's turn was played before the render: dropped unseen.
        routing.fresh(seen(base + " turns:g2"), Wanted{.in_app = true}, true, playing);
        const Toasts first = routing.render(true, playing);
        QCOMPARE(keys(first.show), QStringList{"game:chess:g2"});
        QVERIFY(first.close.empty());
        QCOMPARE(keys(routing.toasted()), QStringList{"game:chess:g2"});
        // g2 is already on screen, so a second render with the same place does not offer it again.
        QVERIFY(routing.render(true, playing).show.empty());

        // The player opens g2: its toast goes.
        const Toasts second = routing.render(true, Place{.game = Target::game("g2", "chess")});
        // What comes back is the key alone, which is enough to find the toast to close.
        QCOMPARE(second.close, std::vector<std::string>{"game:chess:g2"});
        QVERIFY(routing.toasted().empty());
        const auto lines = log.of("morvane::shell");
        // The single line is for the g2 toast that was on screen; g3, dropped from the queue
        // unseen, leaves none under this name.
        QCOMPARE(lines.size(), 1u);
        QVERIFY2(lines[0].text.find("turn toast closed") != std::string::npos &&
                     lines[0].text.find("game:chess:g2") != std::string::npos,
                 lines[0].text.c_str());
    }

    void a_desktop_note_closes_at_the_next_render() {
        Desk desk;
        Routing routing;
        routing.fresh(seen(base), {}, false, {});
        // The window is inactive, so the turn in g1 is shown even though g1 is the open game. The
        // friend's note comes first because its key sorts lower.
        routing.fresh(seen(base + " turns:g1 asked:p3"), {}, false, place_of("game g1"));
        QCOMPARE(desk.calls, (QStringList{"show friend:p3", "show game:chess:g1"}));
        // An inactive window's screen closes nothing.
        routing.render(false, place_of("game g1"));
        QCOMPARE(desk.calls.size(), 2);
        // Active with g1 open: its turn goes; the friends panel is not shown yet.
        routing.render(true, place_of("game g1"));
        // mid(2) skips the two shows checked above. The request stays, because an open game does
        // not count as looking at the friends page.
        QCOMPARE(desk.calls.mid(2), QStringList{"withdraw game:chess:g1"});
        routing.render(true, place_of("friends"));
        QCOMPARE(desk.calls.mid(3), QStringList{"withdraw friend:p3"});
        QVERIFY(routing.shown().empty());
    }

    void a_note_whose_claim_went_is_withdrawn_even_with_kinds_off() {
        Desk desk;
        Routing routing;
        routing.fresh(seen(base), {}, false, {});
        routing.fresh(seen(base + " turns:g1"), {}, false, {});
        // The switches decide only whether new notes are told. One already on the desktop must
        // still be withdrawn once its turn is gone, or it would stay there.
        routing.fresh(seen(base), Wanted{.turns = false, .chat = false, .friends = false}, false, {});
        // An inactive window does not hold this back: it only stops the place from closing notes,
        // not a claim that has gone.
        routing.render(false, {});
        QCOMPARE(desk.calls, (QStringList{"show game:chess:g1", "withdraw game:chess:g1"}));
    }

    // Shown notes are kept by target key. The chat comes after the turn and takes over the entry,
    // so from then on only the unread count decides when it closes.
    void a_turn_and_a_chat_of_one_game_share_one_entry() {
        Desk desk;
        Routing routing;
        routing.fresh(seen(base), {}, false, {});
        routing.fresh(seen(base + " turns:g1 unread:g1=2"), {}, false, {});
        QCOMPARE(desk.calls, (QStringList{"show game:chess:g1", "show game:chess:g1"}));
        QCOMPARE(routing.shown().size(), 1u);
        QCOMPARE(routing.shown().begin()->second.kind, Kind::Chat);
        // Reading the chat closes it, though the turn still waits.
        routing.fresh(seen(base + " turns:g1 unread:g1=0"), {}, false, {});
        routing.render(false, {});
        QCOMPARE(desk.calls.mid(2), QStringList{"withdraw game:chess:g1"});
    }

    void sign_out_withdraws_everything() {
        Desk desk;
        log_capture::Capture log;
        Routing routing;
        routing.fresh(seen(base), {}, false, {});
        // The window is active and in-app is on, yet both notes go to the desktop, which gives
        // forget() two entries to withdraw, in key order.
        routing.fresh(seen(base + " turns:g1 asked:p3"), Wanted{.in_app = true}, true, place_of("game g2"));
        routing.forget();
        QCOMPARE(desk.calls, (QStringList{"show friend:p3", "show game:chess:g1", "withdraw friend:p3",
                                          "withdraw game:chess:g1"}));
        // Two shows and two withdrawals, one line for each.
        QCOMPARE(log.of("morvane::notify").size(), 4u);
        QVERIFY(routing.shown().empty());
        QVERIFY(!routing.seen());
        // The next snapshot is again the first.
        routing.fresh(seen("turns:g7"), {}, false, {});
        // Still four calls: forget() dropped the snapshot too, so g7 is only recorded. Otherwise
        // the next player to sign in would be told about every game already waiting.
        QCOMPARE(desk.calls.size(), 4);
    }
};

// The moc output follows the class it belongs to, as Q_OBJECT is used inside this .cpp file.
QTEST_MAIN(NotifyRoutingTest)
#include "tst_notify_routing.moc"
