// Friend entries as the shell's lists make them: the shared-games line, presence with
// the later last-seen time, the open seat, the closest-friends order, the dashboard's
// search, the visible online set, and the invite initials and waiting invites.

#include <cstdlib>
#include <ctime>

#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane/friends/badges.h"
#include "morvane/friends/circle.h"
#include "morvane/friends/entries.h"

namespace friends = morvane::friends;
namespace types = morvane_api::types;
using morvane_api::json::Timestamp;

namespace {

// 2026-03-10 12:00:00 UTC, a Tuesday.
constexpr std::int64_t NOON = 1773144000;

// The fraction is kept apart from the whole seconds: at(NOON - 60, 100'000'000) is 59.9 s before
// NOON, not 60.1.
Timestamp at(std::int64_t seconds, std::uint32_t nanos = 0) {
    return Timestamp{date::sys_seconds{std::chrono::seconds{seconds}}, nanos};
}

// Sets only id and name; chat, last-seen time and the not-in-app mark are left for the test to
// add.
types::Friend record(std::string id, std::string name) {
    types::Friend f;
    f.id = std::move(id);
    f.name = std::move(name);
    return f;
}

// The players are given by id alone. last_move goes into updated_at, which comes back as
// last_played in the entries.
types::Game game(std::string id, std::vector<std::string> players, std::int64_t last_move) {
    types::Game g;
    g.id = std::move(id);
    g.game_type = "chess";
    for (auto& p : players) g.players.push_back({std::move(p), "", std::nullopt, false});
    g.updated_at = last_move;
    return g;
}

friends::Friend entry(std::string name, bool online, std::int64_t last_played, std::string id = "") {
    friends::Friend f;
    // Must run before the next line, which moves name away; the other way round, an entry without
    // an id of its own would get an emptied string.
    f.id = id.empty() ? name : std::move(id);
    f.name = std::move(name);
    f.online = online;
    f.last_played = last_played;
    return f;
}

// Reduces a list to its ids, so a failed comparison prints the two orders instead of two opaque
// vectors.
QStringList ids(const std::vector<friends::Friend>& list) {
    QStringList out;
    for (const auto& f : list) out << QString::fromStdString(f.id);
    return out;
}

types::StartOption choice_option(std::string key, std::string label, bool house_rule,
                                 std::vector<std::pair<std::string, std::string>> choices) {
    types::StartOption o;
    o.key = std::move(key);
    o.label = std::move(label);
    o.house_rule = house_rule;
    for (auto& [value, text] : choices) o.choices.push_back({morvane_api::json::Json(value), text});
    // The first choice given becomes the default, so a test that wants to see a chosen value must
    // pick a later one. An option without choices keeps no default.
    if (!o.choices.empty()) o.default_value = o.choices.front().value;
    return o;
}

}  // namespace

// The order rows carry whole friend lists as test data, which QTest stores by meta type. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(std::vector<morvane::friends::Friend>)

class FriendsEntriesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Central European time: one hour ahead of UTC in March.
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        // Makes the C library take up the changed TZ. Without it, local-time calls may go on using
        // the zone read at start, and the day borders below would move.
        tzset();
        morvane_kit::text::set_language("en");
    }

    // NOON is 13:00 local time, so local midnight is NOON minus 13 hours; the rows around midnight
    // are built from that. Most of the others sit on either side of a border where the wording
    // changes.
    void presence_data() {
        QTest::addColumn<bool>("online");
        QTest::addColumn<qint64>("seen");  // seconds since the epoch; 0: none
        QTest::addColumn<qint64>("now");
        QTest::addColumn<QString>("expected");
        const qint64 n = NOON;
        // Last seen 25 hours ago, which would read as yesterday; being online wins.
        QTest::newRow("online whatever the time") << true << n - 90000 << n << "Online";
        QTest::newRow("online, never seen") << true << qint64(0) << n << "Online";
        QTest::newRow("offline, never seen") << false << qint64(0) << n << "";
        QTest::newRow("59 s") << false << n - 59 << n << "Seen just now";
        QTest::newRow("60 s") << false << n - 60 << n << "Seen 1 min ago";
        // Minutes are cut, not rounded: 3599 / 60 is 59.98 and gives 59.
        QTest::newRow("3599 s") << false << n - 3599 << n << "Seen 59 min ago";
        QTest::newRow("3600 s, same day") << false << n - 3600 << n << "Seen 1 h ago";
        // A time 500 s ahead of now, as when two clocks disagree, must not turn into a negative
        // age.
        QTest::newRow("future") << false << n + 500 << n << "Seen just now";
        // 23:50 local yesterday to 00:20 local today: under an hour, minutes win.
        QTest::newRow("30 min across midnight") << false << n - 13 * 3600 - 600 << n - 13 * 3600 + 1200
                                                 << "Seen 30 min ago";
        // 22:00 local yesterday to 01:00 local today.
        QTest::newRow("3 h across midnight") << false << n - 15 * 3600 << n - 12 * 3600 << "Seen yesterday";
        // 23 hours before 13:00 is 14:00 the day before. From one hour on, the calendar day is
        // asked before the hours are, so this does not read "23 h ago".
        QTest::newRow("23 h, yesterday") << false << n - 23 * 3600 << n << "Seen yesterday";
        // Local midnight to 23:59:59 the same day.
        QTest::newRow("86399 s same day") << false << n - 13 * 3600 << n - 13 * 3600 + 86399 << "Seen 23 h ago";
        QTest::newRow("2 d") << false << n - 2 * 86400 << n << "Seen 2 d ago";
        // One second short of seven days: 604799 / 86400 is 6.99 and is cut to 6. The next row, at
        // seven full days, changes to the date, 10 March less 7.
        QTest::newRow("604799 s") << false << n - 604799 << n << "Seen 6 d ago";
        QTest::newRow("604800 s") << false << n - 604800 << n << "Seen 3 March";
        // 31 December 20:00 UTC (21:00 local) seen from 1 January 12:00 UTC.
        QTest::newRow("new year's eve is yesterday") << false << qint64(1798747200) << qint64(1798804800)
                                                     << "Seen yesterday";
    }
    void presence() {
        QFETCH(bool, online);
        QFETCH(qint64, seen);
        QFETCH(qint64, now);
        QFETCH(QString, expected);
        // The column can only hold a number, so 0 stands for no time at all; passing it on as a
        // time would mean 1970.
        const auto last = seen == 0 ? std::nullopt : std::optional(at(seen));
        QCOMPARE(QString::fromStdString(friends::presence_in(online, last, at(now), morvane::chat::Zone::local())),
                 expected);
    }

    // First, 59.9 s must be cut to 59; leaving out the nanoseconds would give 60 and "1 min ago".
    // Then the zone argument must decide the day: at +13 h NOON is 01:00 on the 11th and four
    // hours earlier is 21:00 on the 10th, while in the local zone both fall on the 10th.
    void presence_counts_whole_seconds_toward_zero() {
        // 59.9 s is still under a minute.
        QCOMPARE(friends::presence_in(false, at(NOON - 60, 100'000'000), at(NOON), morvane::chat::Zone::local()),
                 std::string("Seen just now"));
        // A fixed zone decides the day too: 03:00 at +5 h is the next day of 23:00 UTC.
        QCOMPARE(friends::presence_in(false, at(NOON - 4 * 3600), at(NOON),
                                      morvane::chat::Zone::fixed(std::chrono::hours{13})),
                 std::string("Seen yesterday"));
    }

    // Runs one call over lists made to overlap, so that each friend settles a different question:
    // p1 the merged times and shared games, p2 online and the seat, p3 not in the app, p4
    // completed games only.
    void entries_from_the_shells_lists() {
        std::vector<types::Friend> server{record("me", "Me"), record("p1", "Ann"), record("p2", "Bo"),
                                          record("p3", "Cy"), record("p4", "Di")};
        // Index 0 is the player's own record, which the result leaves out, so server[1] comes back
        // as out[0].
        server[1].chat_id = "room 1";
        server[1].chat_unread = 3;
        server[1].last_seen = at(NOON - 7200);
        server[2].last_seen = at(NOON - 7200);
        server[3].not_in_app = true;
        // g3 is a game between two friends without "me". It must not count for either of them, and
        // its 9999 would show at once as a wrong last move.
        const std::vector<types::Game> active{game("g1", {"me", "p1"}, 500), game("g2", {"p1", "me", "p2"}, 900),
                                              game("g3", {"p1", "p4"}, 9999)};
        const std::vector<types::Game> completed{game("g4", {"me", "p4"}, 300), game("g5", {"p4", "me"}, 700),
                                                 game("g6", {"p3", "me"}, 50)};
        const std::set<std::string> online{"p2"};
        // The shell saw Ann a minute ago, later than the server's record says.
        const std::map<std::string, Timestamp> last_seen{{"p1", at(NOON - 60)}, {"p4", at(NOON - 90)}};
        friends::Lists lists;
        lists.me = "me";
        lists.friends = server;
        lists.active = active;
        lists.completed = completed;
        // The online set and the last-seen map are handed over by address, so both must outlive
        // the call to entries.
        lists.online = &online;
        lists.last_seen = &last_seen;
        lists.now = at(NOON);
        // Asked with a friend's id, not a game's; nullopt means no open seat.
        lists.open_seat_of = [](std::string_view id) -> std::optional<friends::FriendSeat> {
            if (id != "p2") return std::nullopt;
            return friends::FriendSeat{"w1", "Chess", "", ""};
        };
        const auto out = friends::entries(lists);
        QCOMPARE(ids(out), (QStringList{"p1", "p2", "p3", "p4"}));

        QCOMPARE(out[0].together, std::string("2 games in play"));
        // Two times are known for Ann, two hours ago from the server and one minute ago from the
        // shell, and the later one counts.
        QCOMPARE(out[0].presence, std::string("Seen 1 min ago"));
        // Counts active and completed games together, while the line above it speaks only of those
        // in play. For Ann the two agree, for p4 they do not.
        QCOMPARE(out[0].games_together, 2u);
        // The later of g1 at 500 and g2 at 900.
        QCOMPARE(out[0].last_played, 900);
        QCOMPARE(out[0].unread, 3u);
        QCOMPARE(out[0].chat_id, std::string("room 1"));
        QVERIFY(!out[0].online);
        QVERIFY(!out[0].open_seat);

        QCOMPARE(out[1].together, std::string("1 game in play"));
        // Bo also has a last-seen time two hours back, which being online overrides.
        QCOMPARE(out[1].presence, std::string("Online"));
        QVERIFY(out[1].online);
        QCOMPARE(out[1].open_seat->game_id, std::string("w1"));

        // Not in the app yet wins over shared games, on both lines.
        QCOMPARE(out[2].together, std::string("Not in the app yet"));
        QCOMPARE(out[2].presence, std::string("Not in the app yet"));
        // The game is still counted although the line does not mention it: g6, a completed one.
        QCOMPARE(out[2].games_together, 1u);

        // Two completed games only: none in play, both counted, the latest from them.
        QCOMPARE(out[3].together, std::string("No games together"));
        QCOMPARE(out[3].games_together, 2u);
        // The later of g4 at 300 and g5 at 700, whatever their order in the list.
        QCOMPARE(out[3].last_played, 700);
        // Only the shell's own time is known.
        QCOMPARE(out[3].presence, std::string("Seen 1 min ago"));
    }

    // Only "me" is set, so the pointers and the seat lookup stay at their defaults; with no
    // friends, that must be enough.
    void empty_lists_give_no_entries() {
        friends::Lists lists;
        lists.me = "me";
        QVERIFY(friends::entries(lists).empty());
        QVERIFY(friends::closest({}, 8).empty());
        QVERIFY(friends::searched({}, "ann", 8).empty());
    }

    // The order is online first, then the later shared move, then the name without regard to case,
    // then the order given. Each row holds two friends who tie on all that comes before the rule
    // it tests.
    void closest_order_data() {
        QTest::addColumn<std::vector<friends::Friend>>("given");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("online without games before offline with a recent one")
            << std::vector{entry("Old", false, NOON - 60), entry("New", true, 0)} << QStringList{"New", "Old"};
        QTest::newRow("later shared move first")
            << std::vector{entry("A", false, 10), entry("B", false, 20)} << QStringList{"B", "A"};
        QTest::newRow("bob and Alice") << std::vector{entry("bob", true, 5), entry("Alice", true, 5)}
                                       << QStringList{"Alice", "bob"};
        // Compared byte by byte, "Bert" would come first, since capitals sort before small
        // letters.
        QTest::newRow("anna before Bert") << std::vector{entry("Bert", false, 0), entry("anna", false, 0)}
                                          << QStringList{"anna", "Bert"};
        // The names tie once case is ignored, so the sort has to be stable. The ids tell the two
        // apart, and the next row swaps the input to show that the result follows it.
        QTest::newRow("Anna and anna keep the server order")
            << std::vector{entry("anna", false, 0, "x"), entry("Anna", false, 0, "y")} << QStringList{"x", "y"};
        QTest::newRow("Anna and anna, other way round")
            << std::vector{entry("Anna", false, 0, "y"), entry("anna", false, 0, "x")} << QStringList{"y", "x"};
        QTest::newRow("Ann before Anna") << std::vector{entry("Anna", false, 0), entry("Ann", false, 0)}
                                         << QStringList{"Ann", "Anna"};
    }
    void closest_order() {
        QFETCH(std::vector<friends::Friend>, given);
        QFETCH(QStringList, expected);
        QCOMPARE(ids(friends::closest(given, 8)), expected);
        // Checks the comparison by itself: it must be true exactly when the second friend given
        // ends up first. For a tie it must be false, as sorting needs a strict order.
        if (given.size() == 2) QCOMPARE(friends::closer(given[1], given[0]), expected[0] == ids({given[1]})[0]);
    }

    void search_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty: the 8 closest") << "" << QStringList{"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7"};
        QTest::newRow("spaces only: as empty") << "   " << QStringList{"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7"};
        // The text is trimmed and matched anywhere in the name, so "Joanna" is found too. The
        // limit of 8 holds only for the empty search: here all eleven matches come back.
        QTest::newRow("ann anywhere, any case, more than 8")
            << " ANN " << QStringList{"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "joanna"};
        QTest::newRow("no match") << "zed" << QStringList{};
    }
    void search() {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        std::vector<friends::Friend> list;
        list.push_back(entry("Joanna", false, 0, "joanna"));
        // Added from n9 down to n0, the reverse of what is expected, so the order has to come from
        // the sort. n0 has the latest move, 100; n9 alone is offline and so falls behind n8 but
        // stays ahead of Joanna, whose last move is 0.
        for (int i = 9; i >= 0; --i) list.push_back(entry("Anna " + std::to_string(i), i != 9, 100 - i, "n" + std::to_string(i)));
        list.push_back(entry("Bert", false, 0, "bert"));
        QCOMPARE(ids(friends::searched(list, text.toStdString(), friends::DASHBOARD_FRIENDS)), expected);
    }

    void three_friends_all_show() {
        // Fewer friends than the limit: the cut must not reach past the end of the list.
        std::vector list{entry("A", false, 0), entry("B", false, 0), entry("C", false, 0)};
        QCOMPARE(friends::searched(list, "", friends::DASHBOARD_FRIENDS).size(), std::size_t{3});
    }

    // Only ids on the block list drop out; an empty circle lets every online player through.
    void visible_online_leaves_blocked_players_out() {
        friends::Circle circle;
        circle.blocked.push_back({"p2", "Bo", {}});
        QCOMPARE(friends::visible_online({"p1", "p2", "p3"}, circle), (std::set<std::string>{"p1", "p3"}));
        QVERIFY(friends::visible_online({}, circle).empty());
        QCOMPARE(friends::visible_online({"p1"}, friends::Circle{}), std::set<std::string>{"p1"});
    }

    void open_seat_summary() {
        types::GameType chess;
        chess.key = "chess";
        // The default of each option is its first choice, "Slow" and "Allowed", so the words
        // checked below can only come from the waiting game's own values.
        chess.start_options = {choice_option("clock", "Clock", false, {{"slow", "Slow"}, {"fast", "Fast"}}),
                               choice_option("castle", "Castling", true, {{"yes", "Allowed"}, {"no", "Never"}})};
        types::WaitingGame w;
        w.id = "w1";
        w.game_type = "chess";
        w.options = {{"clock", "fast"}};
        w.house_rules = {{"castle", "no"}};
        const std::vector<types::GameType> known{chess};
        const auto seat = friends::open_seat(w, "Chess", known);
        QCOMPARE(seat.game_id, std::string("w1"));
        QCOMPARE(seat.game_name, std::string("Chess"));
        // Shows the choice's label, not its stored value "fast", and puts the option before the
        // house rule.
        QVERIFY2(seat.summary.starts_with("Fast · "), seat.summary.c_str());
        QVERIFY2(seat.summary.find("Never") != std::string::npos, seat.summary.c_str());
        QVERIFY2(seat.details.starts_with("Clock"), seat.details.c_str());

        // An unknown type: no details, no option words.
        w.game_type = "mystery";
        // The game still carries its option values, but the labels for them live in the type, so
        // without a known type there is nothing to show. The name is used as passed in.
        const auto unknown = friends::open_seat(w, "mystery", known);
        QCOMPARE(unknown.details, std::string());
        QCOMPARE(unknown.summary, std::string());
        QCOMPARE(unknown.game_name, std::string("mystery"));
    }

    void open_game_of_a_friend() {
        std::vector<types::WaitingGame> open(3);
        open[0].id = "full";
        // No open seats are set on this one, so it must be passed over although p1 started it and
        // it comes first.
        open[0].started_by = "p1";
        open[1].id = "mine";
        open[1].started_by = "me";
        open[1].open_seats = 1;
        open[2].id = "free";
        open[2].started_by = "p1";
        open[2].open_seats = 2;
        QCOMPARE(friends::open_game_of("p1", open)->id, std::string("free"));
        // The result is a pointer, null when the player has no game with a free seat, so callers
        // must check it before use.
        QCOMPARE(friends::open_game_of("p9", open), nullptr);

        // The shell's lookup names the seat by its type, or by the key of a type it
        // does not know.
        open[2].game_type = "mystery";
        // The name lookup answers an unknown key with an empty string, and the finder then falls
        // back to the key itself.
        const auto find = friends::seat_finder(open, {}, [](std::string_view key) {
            return key == "chess" ? std::string("Chess") : std::string();
        });
        QCOMPARE(find("p1")->game_name, std::string("mystery"));
        QCOMPARE(find("p1")->game_id, std::string("free"));
        QVERIFY(!find("me2"));
        open[2].game_type = "chess";
        // An empty function in place of the name lookup must not be called; the key serves as the
        // name.
        QCOMPARE(friends::seat_finder(open, {}, {})("p1")->game_name, std::string("chess"));
        QCOMPARE(friends::seat_finder(open, {}, [](std::string_view) { return std::string("Chess"); })("p1")->game_name,
                 std::string("Chess"));
    }

    void list_helpers_keep_the_order() {
        // The ids are out of order on purpose: a helper that sorted would put p1 first in the
        // pairs.
        const std::vector list{entry("Bo", true, 0, "p2"), entry("Ann", false, 0, "p1"), entry("Cy", true, 0, "p3")};
        QCOMPARE(friends::online_ids(list), (std::vector<std::string>{"p2", "p3"}));
        const auto pairs = friends::named(list);
        QCOMPARE(pairs.size(), std::size_t{3});
        QCOMPARE(pairs[1].first, std::string("p1"));
        QCOMPARE(pairs[1].second, std::string("Ann"));
    }

    // A ticked box stays enabled at the limit so that it can be cleared again. The row with nine
    // picked shows that the test is for seven or more, not for exactly seven.
    void picks_data() {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("picked");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("none picked") << false << 0 << true;
        QTest::newRow("six picked") << false << 6 << true;
        QTest::newRow("seven picked, unticked") << false << 7 << false;
        QTest::newRow("seven picked, ticked") << true << 7 << true;
        QTest::newRow("more than seven, unticked") << false << 9 << false;
    }
    void picks() {
        QFETCH(bool, ticked);
        QFETCH(int, picked);
        QFETCH(bool, enabled);
        QCOMPARE(friends::pick_enabled(ticked, std::size_t(picked)), enabled);
    }

    void initials_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lower case") << "ann@example.com" << "A";
        // One letter becomes two, so the upper case has to be taken of a string; converting a
        // single character cannot give "SS".
        QTest::newRow("sharp s") << QString::fromUtf8("ßen@example.com") << "SS";
        QTest::newRow("accented") << QString::fromUtf8("élodie@example.com") << QString::fromUtf8("É");
        // This letter takes two UTF-16 units. Taking only the first unit would leave half a
        // character, which has no upper case.
        QTest::newRow("beyond the basic plane") << QString::fromUtf8("\U00010428x@example.com")
                                                << QString::fromUtf8("\U00010400");
        // There is no first letter to read, and the result is empty too.
        QTest::newRow("empty") << "" << "";
    }
    void initials() {
        QFETCH(QString, email);
        QFETCH(QString, expected);
        QCOMPARE(friends::initial(email.toStdString()), expected);
    }

    // The result holds references into invites, so the vector must outlive it and must not be
    // resized meanwhile. With i1 joined, i0, i2 and i3 remain, in that order.
    void waiting_invites_keep_their_order() {
        std::vector<types::BetaInvite> invites(4);
        for (int i = 0; i < 4; ++i) invites[i].id = "i" + std::to_string(i);
        invites[1].state = types::BetaInviteState::Joined;
        const auto kept = friends::waiting(invites);
        QCOMPARE(kept.size(), std::size_t{3});
        QCOMPARE(kept[0].get().id, std::string("i0"));
        QCOMPARE(kept[2].get().id, std::string("i3"));
        for (auto& i : invites) i.state = types::BetaInviteState::Joined;
        QVERIFY(friends::waiting(invites).empty());
        QCOMPARE(friends::heading_text("Waiting to join"), QString("WAITING TO JOIN"));
    }
};

// Nothing here opens a window, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(FriendsEntriesTest)
#include "tst_friends_entries.moc"
