// Settling who arrived: which keys move to the answered id, in which order, which
// record the shell takes, and the sign-in kept again under the answered id.

#include <QtTest>

#include "morvane-kit/settings/store.h"
#include "morvane-kit/tests/log_capture.h"
#include "morvane/friends/who_am_i.h"

using morvane_api::types::OwnPlayer;
using morvane_api::types::Player;
namespace who_am_i = morvane::who_am_i;
namespace settings = morvane_kit::settings;

namespace {

// A store holding one player's section under `key`.
settings::Store store_with(const std::string& key) {
    // The section's content does not matter to the tests; they ask only under which key a section
    // is found afterwards.
    settings::Store store;
    settings::insert(store.root, {"players", key}, settings::Json::object({{"board", "wood"}}));
    return store;
}

}  // namespace

// The answered id is "p1" throughout. arrival() works out what has to happen and settle() carries
// it out on a store, so the first tests need no store at all.
class WhoAmITest : public QObject {
    Q_OBJECT
private slots:
    void arrival_data() {
        QTest::addColumn<QString>("held");   // "-": no held sign-in
        QTest::addColumn<QString>("email");
        QTest::addColumn<QStringList>("moved_from");
        QTest::addColumn<bool>("changed");
        QTest::newRow("nothing held, no e-mail") << "-" << "" << QStringList{} << false;
        QTest::newRow("nothing held, e-mail") << "-" << "ann@x.org" << QStringList{"ann@x.org"} << false;
        QTest::newRow("held for the answered id") << "p1" << "ann@x.org" << QStringList{"ann@x.org"} << false;
        QTest::newRow("held for another id") << "old" << "ann@x.org" << QStringList{"old", "ann@x.org"} << true;
        QTest::newRow("held under the e-mail") << "ann@x.org" << "ann@x.org" << QStringList{"ann@x.org"} << true;
        // An empty held id is no key to move from, yet it still differs from "p1", so the sign-in
        // counts as changed.
        QTest::newRow("held with an empty id") << "" << "" << QStringList{} << true;
        QTest::newRow("e-mail equal to the id") << "-" << "p1" << QStringList{} << false;
        QTest::newRow("letter case counts") << "P1" << "" << QStringList{"P1"} << true;
    }
    void arrival() {
        QFETCH(QString, held);
        QFETCH(QString, email);
        QFETCH(QStringList, moved_from);
        QFETCH(bool, changed);
        OwnPlayer own{.id = "p1", .name = "Ann", .email = email.toStdString()};
        // "-" stands for no sign-in because the empty string is a case of its own above.
        const std::optional<std::string> held_id =
            held == "-" ? std::nullopt : std::optional(held.toStdString());
        const auto a = who_am_i::arrival(own, held_id, {});
        QStringList got;
        for (const auto& m : a.moved_from) got << QString::fromStdString(m);
        QCOMPARE(got, moved_from);
        QCOMPARE(a.changed, changed);
        QCOMPARE(a.player.id, std::string("p1"));
        QCOMPARE(a.player.email, email.toStdString());  // made from the own record
    }

    // With the answered player in the list, the list's record is taken whole: the name is "Ann L."
    // and the picture is kept, though the own record says "Ann".
    void a_listed_record_wins() {
        const std::vector<Player> players{Player{.id = "p2", .name = "Bo"},
                                          Player{.id = "p1", .name = "Ann L.", .picture = "/pics/p1.png"}};
        const auto a = who_am_i::arrival(OwnPlayer{.id = "p1", .name = "Ann"}, std::nullopt, players);
        QCOMPARE(a.player, players[1]);
    }

    void settling_moves_and_keeps_again_data() {
        QTest::addColumn<QString>("held");  // "-": none
        QTest::addColumn<QString>("kept_under");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("kept_again");
        QTest::newRow("nothing to move") << "-" << "p1" << 0 << false;
        QTest::newRow("held for another id") << "old" << "old" << 2 << true;
        QTest::newRow("kept under the e-mail") << "p1" << "ann@x.org" << 1 << false;
    }
    // Follows the real order of calls: arrival() first, then settle() with its result, the held
    // sign-in or null, and the store to change.
    void settling_moves_and_keeps_again() {
        QFETCH(QString, held);
        QFETCH(QString, kept_under);
        QFETCH(int, lines);
        QFETCH(bool, kept_again);
        auto store = store_with(kept_under.toStdString());
        // The e-mail is left empty only in the row that expects no log lines; with no held id
        // either, that row has nothing to move.
        const OwnPlayer own{.id = "p1", .name = "Ann", .email = lines == 0 ? "" : "ann@x.org"};
        std::optional<morvane_kit::sign_in::SignIn> held_sign_in;
        if (held != "-") held_sign_in = morvane_kit::sign_in::SignIn{held.toStdString(), "tok"};
        const auto a = who_am_i::arrival(own, held_sign_in ? std::optional(held_sign_in->player_id) : std::nullopt, {});
        // The capture has to exist before settle() runs, since the lines are counted from what it
        // collects.
        log_capture::Capture logs;
        const auto again = who_am_i::settle(a, held_sign_in ? &*held_sign_in : nullptr, store);
        QCOMPARE(int(logs.of("morvane::who_am_i").size()), lines);
        QVERIFY(settings::at(store.root, {"players", "p1"}));
        // The section must be moved, not copied: nothing may stay under the old key.
        if (kept_under != "p1") QVERIFY(!settings::at(store.root, {"players", kept_under.toStdString()}));
        QCOMPARE(again.has_value(), kept_again);
        // Only the id is replaced; the token "tok" is carried over unchanged.
        if (again) QCOMPARE(*again, (morvane_kit::sign_in::SignIn{"p1", "tok"}));
    }
};

QTEST_MAIN(WhoAmITest)
#include "tst_friends_who_am_i.moc"
