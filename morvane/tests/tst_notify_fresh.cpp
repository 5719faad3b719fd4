// Which notes a new snapshot brings against the previous one, and their order.

#include <QtTest>

#include "morvane/notifications/notes.h"
#include "notify_seen.h"

using namespace morvane::notify;

namespace {

using notify_seen::seen;

// There is no default case, so a compiler that checks enum switches can point at a claim kind that
// has no name here. A value outside the cases prints as "?", which matches no expected row and so
// fails the comparison.
const char* claim_name(Claim::Of of) {
    switch (of) {
    case Claim::Of::Turns: return "Turns";
    case Claim::Of::Unread: return "Unread";
    case Claim::Of::Asked: return "Asked";
    case Claim::Of::Begun: return "Begun";
    case Claim::Of::Friends: return "Friends";
    }
    return "?";
}

// "Kind Claim(key) target-key title", one per note.
QStringList describe(const std::vector<Note>& notes) {
    QStringList out;
    // The notes stay in the order fresh() gave them, so comparing two lists checks the order too.
    // The five-argument arg() fills its places in one pass, so a percent sign inside a key or
    // title is not taken for another place.
    for (const Note& n : notes)
        out << QString("%1 %2(%3) %4 %5")
                   .arg(QString::fromStdString(std::string(kind_name(n.kind))), claim_name(n.claim.of),
                        QString::fromStdString(n.claim.key), QString::fromStdString(n.target.key()),
                        QString::fromStdString(n.title));
    return out;
}

}  // namespace

class NotifyFreshTest : public QObject {
    Q_OBJECT
private slots:
    // Both snapshots are written as words of the form "claim:key", with "=n" for an unread count.
    // The last word of an expected note is its title, which names the entry the text was taken
    // from: "pending" or "sent" means it came from the earlier snapshot.
    void fresh_notes_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("nothing before: turns, chats, requests; no begun or accepted")
            << "" << "turns:g1 unread:p2=2 asked:p3 begun:g4 friends:p5"
            << QStringList{"Chat Unread(p2) friend:p2 unread", "Friend Asked(p3) friend:p3 asked",
                           "Turn Turns(g1) game:chess:g1 turns"};
        // The pending and begun rule looks only at the two snapshots given: g4 is pending before
        // and begun now, so it is told again even though nothing changed. p5 was already a friend
        // before, so the sent request yields nothing.
        QTest::newRow("identical: only games still pending and begun")
            << "turns:g1 unread:g2=3 asked:p3 pending:g4 begun:g4 sent:p5 friends:p5"
            << "turns:g1 unread:g2=3 asked:p3 pending:g4 begun:g4 sent:p5 friends:p5"
            << QStringList{"Turn Begun(g4) game:chess:g4 pending"};
        QTest::newRow("a turn that came back") << "turns:g2" << "turns:g1 turns:g2"
                                                << QStringList{"Turn Turns(g1) game:chess:g1 turns"};
        // g1 meets two rules at once, a new turn and a begun game, yet gives a single note. It
        // carries the Turns claim, so it lives as long as the turn does, but its text is that of
        // the pending entry.
        QTest::newRow("begun on the player's turn: once, from the invitation")
            << "pending:g1" << "turns:g1 begun:g1" << QStringList{"Turn Turns(g1) game:chess:g1 pending"};
        QTest::newRow("begun on another's turn") << "pending:g1" << "begun:g1"
                                                  << QStringList{"Turn Begun(g1) game:chess:g1 pending"};
        QTest::newRow("begun, never pending: a plain turn") << "" << "turns:g1 begun:g1"
                                                             << QStringList{"Turn Turns(g1) game:chess:g1 turns"};
        // Only a rising count makes a note: 3 to 5 does, 5 to 5 and 5 to 2 do not. A key missing
        // from the earlier snapshot counts as 0, so absent to 1 is a rise.
        QTest::newRow("unread 3 to 5") << "unread:g1=3" << "unread:g1=5"
                                        << QStringList{"Chat Unread(g1) game:chess:g1 unread"};
        QTest::newRow("unread 5 to 5") << "unread:g1=5" << "unread:g1=5" << QStringList{};
        QTest::newRow("unread 5 to 2") << "unread:g1=5" << "unread:g1=2" << QStringList{};
        QTest::newRow("unread absent to 1") << "turns:g9" << "turns:g9 unread:g1=1"
                                             << QStringList{"Chat Unread(g1) game:chess:g1 unread"};
        QTest::newRow("a request answered by a new friend")
            << "sent:p1 friends:p2" << "friends:p1 friends:p2"
            << QStringList{"Friend Friends(p1) friend:p1 sent"};
        QTest::newRow("a request to someone already a friend") << "sent:p1 friends:p1" << "friends:p1"
                                                                << QStringList{};
        QTest::newRow("a request seen before") << "asked:p1" << "asked:p1" << QStringList{};
        // The order follows the target key, where the game type stands before the id. That is why
        // g1 of xiangqi comes after g9 of chess, and g10 comes before g9, since the byte "1" is
        // below "9".
        QTest::newRow("friends by id bytes, then games; 10 before 9; turn before chat")
            << "turns:g0" << "turns:g0 turns:g9 turns:g10 unread:g10=1 asked:pb asked:pa turns:xiangqi/g1"
            << QStringList{"Friend Asked(pa) friend:pa asked", "Friend Asked(pb) friend:pb asked",
                           "Turn Turns(g10) game:chess:g10 turns", "Chat Unread(g10) game:chess:g10 unread",
                           "Turn Turns(g9) game:chess:g9 turns", "Turn Turns(g1) game:xiangqi:g1 turns"};
    }
    void fresh_notes() {
        QFETCH(QString, before);
        QFETCH(QString, now);
        QFETCH(QStringList, notes);
        QCOMPARE(describe(fresh(seen(before), seen(now))), notes);
    }

    // Keys compare as unsigned bytes: a non-ASCII id sorts after every ASCII one.
    void keys_sort_as_unsigned_bytes() {
        Seen now;
        // The map keys x and y run against the expected order, so walking the map is not enough to
        // pass. The first byte of this id is 0xC3: 195 unsigned, above "z" at 122, but -61 as a
        // signed char, which would sort it first.
        now.asked["x"] = {Target::friend_of("\xc3\xa9"), "t", "b"};
        now.asked["y"] = {Target::friend_of("z"), "t", "b"};
        const auto notes = fresh({}, now);
        QCOMPARE(notes.size(), 2u);
        QCOMPARE(notes[0].target, Target::friend_of("z"));
    }

    // The body holds & and <, so the comparison also pins that the text comes through unescaped.
    void a_note_copies_its_entry() {
        Seen now;
        now.turns["g1"] = {Target::game("g1", "chess"), "Your turn", "Ann played & waits <here>"};
        const auto notes = fresh({}, now);
        QCOMPARE(notes.size(), 1u);
        QVERIFY(notes[0] == (Note{Kind::Turn, Target::game("g1", "chess"), "Your turn", "Ann played & waits <here>",
                                  {Claim::Of::Turns, "g1"}}));
    }
};

// The test class has Q_OBJECT inside a .cpp file, so its moc output must be included here, after
// the class is complete.
QTEST_MAIN(NotifyFreshTest)
#include "tst_notify_fresh.moc"
