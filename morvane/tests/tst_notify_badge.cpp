// The launcher count: what waits for the player in their games and circle, and its label.

#include <QtTest>

#include "morvane-kit/tests/log_capture.h"
#include "morvane/notifications/badge.h"

namespace types = morvane_api::types;
using morvane::badge::Parts;

// Checks the count shown on the launcher: the tests build games and a friends circle in memory,
// turn them into four Parts, sum those to a total, and pass totals through a Count that decides
// what is sent. Most cases are rows of a data slot whose twin slot fetches the columns, and the
// metatype declarations let optionals and games travel as such columns. Permission for the badge
// is state kept outside the tests, so the slot that installs one has to take it away again.
Q_DECLARE_METATYPE(std::optional<std::string>)
Q_DECLARE_METATYPE(morvane_api::types::Game)

namespace {

// "me": the signed-in player. seats: ids; on_turn: ids; flags: "won", "outcome",
// "invited by X", "accepted".
types::Game game(QStringList seats, QStringList on_turn, std::uint32_t unread = 0, QString flags = {}) {
    types::Game g;
    g.id = "g";
    for (const QString& s : seats) g.players.push_back({.id = s.toStdString()});
    std::vector<std::string> turn;
    for (const QString& s : on_turn) turn.push_back(s.toStdString());
    g.on_turn = turn;
    g.chat_unread = unread;
    // Flags are found as substrings of one string, so several can be combined. The win and the
    // outcome are given to p2, which lets the rows show that a game decided for someone else stops
    // asking "me" for a turn.
    if (flags.contains("won")) g.winners = {"p2"};
    if (flags.contains("outcome")) g.outcomes["p2"] = types::Outcome::Lost;
    if (flags.contains("invited by ")) {
        types::Invitation inv;
        // Takes what follows "invited by " and cuts it at the next space: "invited by p2 accepted"
        // becomes "p2 accepted", then "p2". "accepted" has an effect only together with an
        // inviter.
        inv.started_by = flags.section("invited by ", 1).section(' ', 0, 0).toStdString();
        if (flags.contains("accepted")) inv.accepted = {"me"};
        g.invitation = inv;
    }
    return g;
}

}  // namespace

class NotifyBadgeTest : public QObject {
    Q_OBJECT
private slots:
    void counts_games_data() {
        QTest::addColumn<types::Game>("game");
        QTest::addColumn<int>("turns");
        QTest::addColumn<int>("chats");
        QTest::newRow("my turn") << game({"me", "p2"}, {"me"}) << 1 << 0;
        QTest::newRow("their turn") << game({"me", "p2"}, {"p2"}) << 0 << 0;
        // A finished game asks for no turn even with "me" on turn, yet its three unread messages
        // still count.
        QTest::newRow("won, with unread chat") << game({"me", "p2"}, {"me"}, 3, "won") << 0 << 3;
        QTest::newRow("an outcome") << game({"me", "p2"}, {"me"}, 0, "outcome") << 0 << 0;
        QTest::newRow("solitaire on turn") << game({"me"}, {"me"}, 2) << 0 << 2;
        QTest::newRow("every seat mine") << game({"me", "me"}, {"me"}) << 0 << 0;
        // An open invitation counts as one turn although p2 is on turn, because the answer is
        // awaited from "me".
        QTest::newRow("invited by another, turn elsewhere") << game({"me", "p2"}, {"p2"}, 0, "invited by p2") << 1 << 0;
        // With "me" in the accepted list nothing is left to answer, and being on turn adds nothing
        // while the invitation is present.
        QTest::newRow("invitation accepted") << game({"me", "p2"}, {"me"}, 0, "invited by p2 accepted") << 0 << 0;
        QTest::newRow("my own invitation, my turn") << game({"me", "p2"}, {"me"}, 1, "invited by me") << 0 << 1;
    }
    void counts_games() {
        QFETCH(types::Game, game);
        QFETCH(int, turns);
        QFETCH(int, chats);
        const Parts p = morvane::badge::parts({&game}, "me", {});
        QCOMPARE(int(p.turns), turns);
        QCOMPARE(int(p.chats), chats);
        // Both fields are unsigned, so a sum of zero proves each is zero unless they wrap; games
        // alone must not feed the circle's parts.
        QCOMPARE(p.requests + p.friend_chats, 0u);
    }

    void nothing_waits_in_empty_lists() {
        QVERIFY(morvane::badge::parts({}, "me", {}) == Parts{});
        QCOMPARE(Parts{}.total(), 0u);
    }

    void sums_over_games_and_circle() {
        const auto a = game({"me", "p2"}, {"me"}, 2);
        const auto b = game({"me", "p3"}, {"me"}, 5);
        morvane::friends::Circle circle;
        circle.friends.push_back({.id = "f", .chat_unread = 3});
        circle.former.push_back({.id = "o", .chat_unread = 1});
        circle.groups.push_back({.id = "g", .chat_unread = 4});
        circle.requests.received.resize(2);
        // The one sent request must stay out of the count, since it waits for somebody else; only
        // the two received ones appear in the expected parts.
        circle.requests.sent.resize(1);
        const Parts p = morvane::badge::parts({&a, &b}, "me", circle);
        // Chats are 2 + 5 = 7 from the games; friend chats are 3 + 1 + 4 = 8 from friend, former
        // friend and group. The total is 2 + 7 + 2 + 8 = 19.
        QVERIFY(p == (Parts{.turns = 2, .chats = 7, .requests = 2, .friend_chats = 8}));
        QCOMPARE(p.total(), 19u);
    }

    void sums_wrap_at_32_bits() {
        const auto a = game({"me", "p2"}, {}, 0xffffffffu);
        const auto b = game({"me", "p2"}, {}, 2);
        // 0xffffffff + 2 is 2^32 + 1, which leaves 1 in 32 bits.
        QCOMPARE(morvane::badge::parts({&a, &b}, "me", {}).chats, 1u);
    }

    // Each step: parts as "turns chats requests friend_chats", "off" (no player or the
    // switch off) or "forget"; what went to the launcher after all steps.
    void sends_a_total_only_when_it_changed_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<uint>>("sent");
        QTest::newRow("first, even 0") << QStringList{"off"} << QList<uint>{0};
        // All three steps total 3 though their parts differ, so the comparison is on the total and
        // not on the parts.
        QTest::newRow("repeats held back") << QStringList{"1 2 0 0", "0 3 0 0", "1 2 0 0"} << QList<uint>{3};
        QTest::newRow("each change") << QStringList{"1 0 0 0", "1 1 0 0", "0 0 0 0"} << QList<uint>{1, 2, 0};
        QTest::newRow("switch off sends 0 once") << QStringList{"2 0 1 0", "off", "off"} << QList<uint>{3, 0};
        QTest::newRow("forgotten after a load: equal sent again")
            << QStringList{"1 0 0 0", "forget", "1 0 0 0", "1 0 0 0"} << QList<uint>{1, 1};
    }
    void sends_a_total_only_when_it_changed() {
        QFETCH(QStringList, steps);
        QFETCH(QList<uint>, sent);
        QList<uint> got;
        morvane::badge::Count count([&](std::uint32_t n) { got << n; });
        for (const QString& step : steps) {
            if (step == "forget") {
                count.forget();
                continue;
            }
            std::optional<Parts> parts;
            if (step != "off") {
                const QStringList n = step.split(' ');
                // Values fill the aggregate in declaration order, so the numbers in a step must
                // keep the order turns, chats, requests, friend chats.
                parts = Parts{n[0].toUInt(), n[1].toUInt(), n[2].toUInt(), n[3].toUInt()};
            }
            count.sync(parts);
        }
        QCOMPARE(got, sent);
    }

    void logs_each_total_it_sends() {
        log_capture::Capture logs;
        morvane::badge::Count count([](std::uint32_t) {});
        QVERIFY(count.sync(Parts{.turns = 2, .chats = 5, .requests = 1, .friend_chats = 3}));
        // The same parts again return false and add no log line, so the single line expected below
        // belongs to the first call, with 2 + 5 + 1 + 3 = 11.
        QVERIFY(!count.sync(Parts{.turns = 2, .chats = 5, .requests = 1, .friend_chats = 3}));
        const auto lines = logs.of("morvane::shell");
        QCOMPARE(lines.size(), 1u);
        QCOMPARE(QString::fromStdString(lines[0].text), QString("badge count=11 turns=2 chats=5 requests=1 friend_chats=3"));
        QCOMPARE(count.sent(), std::optional<std::uint32_t>(11));
    }

    void labels_data() {
        QTest::addColumn<uint>("count");
        QTest::addColumn<std::optional<std::string>>("label");
        // Zero has no label at all, which is different from an empty string.
        QTest::newRow("0") << 0u << std::optional<std::string>();
        QTest::newRow("7") << 7u << std::optional<std::string>("7");
        QTest::newRow("99") << 99u << std::optional<std::string>("99");
        QTest::newRow("100") << 100u << std::optional<std::string>("99+");
        QTest::newRow("4000") << 4000u << std::optional<std::string>("99+");
    }
    void labels() {
        QFETCH(uint, count);
        QFETCH(std::optional<std::string>, label);
        QCOMPARE(morvane::badge::label(count), label);
    }

    void the_blocked_note_shows_only_when_the_system_says_no() {
        QVERIFY(!morvane::badge::blocked_note());
        morvane::badge::install_permission(morvane::badge::BadgePermission{"app.morvane.Morvane", true});
        QVERIFY(!morvane::badge::blocked_note());
        morvane::badge::install_permission(morvane::badge::BadgePermission{"app.morvane.Morvane", false});
        const auto note = morvane::badge::blocked_note();
        QVERIFY(note);
        QCOMPARE(note->button_id, std::string("open-notification-settings"));
        QVERIFY(note->address.ends_with("app.morvane.Morvane"));
        // The installed permission outlives this slot, so it is cleared for whatever asks next.
        morvane::badge::install_permission(std::nullopt);
    }
};

QTEST_MAIN(NotifyBadgeTest)
#include "tst_notify_badge.moc"
