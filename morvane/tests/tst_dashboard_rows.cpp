// The values of the dashboard's rows: a game row's title, lines, opponent and pills
// over fixtures in the server's wire form, an own open game's texts and computer
// offer, and the helpers they use (strength names, house-rule words, daily titles).

#include <QTest>

#include <ctime>

#include "morvane-api/json/reader.h"
#include "morvane-api/types/game.h"
#include "morvane-api/types/game_type.h"
#include "morvane-api/types/waiting_game.h"
#include "morvane-kit/text/text.h"
#include "morvane/dashboard/computers.h"
#include "morvane/dashboard/daily.h"
#include "morvane/dashboard/house_rules.h"
#include "morvane/dashboard/rows.h"
#include "morvane/dashboard/waiting.h"

using namespace morvane::dashboard;
namespace computers = morvane::computers;
namespace house_rules = morvane::house_rules;
namespace daily = morvane::daily;
namespace types = morvane_api::types;
using morvane_api::json::Json;

namespace {

// 2026-12-31T00:00:00Z, the shell tests' wall clock.
constexpr std::int64_t NOW = 1798675200;
constexpr std::int64_t HOUR = 3600;
constexpr std::int64_t DAY = 86400;

// Writes the fixture out as text and reads it back, so the types are filled by the same reader
// that takes wire text. A fixture that does not fit the type ends the whole run through qFatal, so
// the value is taken only from a successful read.
template <class T>
T read(const Json& wire) {
    auto r = morvane_api::json::read<T>(wire.dump());
    if (!r) qFatal("%s", r.error().text().c_str());
    return *std::move(r);
}

// Each type stands for different cases. Chess has replays, a choice and two house rules. Go has no
// replay and no options, its version 0.4 goes with the Beta pill, and its "easy" has another label
// than chess's. Reversi's "answer" goes with the Needs update pill. Changing a label, a default or
// the order here changes expected texts in many of the tables below.
const char* CATALOGUE = R"([
  {"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2,"replay":true,"version":"1.2",
   "strengths":[{"key":"easy","name":"Easy"},{"key":"hard","name":"Hard"}],
   "start_options":[
     {"key":"clock","label":"Clock","type":"choice","default":"day",
      "choices":[{"value":"day","label":"A day a move"},{"value":"week","label":"A week a move"}]},
     {"key":"castle","label":"Free castling","type":"toggle","default":false,"house_rule":true},
     {"key":"draw","label":"No draws","type":"toggle","default":false,"house_rule":true}]},
  {"key":"go","name":"Go","description":"","min_players":2,"max_players":2,"version":"0.4",
   "strengths":[{"key":"easy","name":"Beginner"},{"key":"pro","name":"Pro"},{"key":"dan","name":"Dan"}]},
  {"key":"reversi","name":"Reversi","description":"","min_players":2,"max_players":2,"answer":"update"}
])";

std::vector<types::GameType> catalogue() { return read<std::vector<types::GameType>>(Json::parse(CATALOGUE)); }

// Tests lay their own members over this game with update, which replaces a top-level member as a
// whole: a case that gives "options" or "players" gives all of it. The two times are equal, so the
// plain row has no "Last move" part.
Json base_game(std::string type = "chess") {
    return {{"id", "g1"},
            {"game_type", type},
            {"players", Json::array({{{"id", "me"}, {"name", "Me"}}, {{"id", "bo"}, {"name", "Bo"}}})},
            {"current_player", "bo"},
            {"created_at", NOW - 2 * HOUR},
            {"updated_at", NOW - 2 * HOUR},
            {"options", Json::object()}};
}

QStringList labels(const std::vector<Pill>& pills) {
    QStringList out;
    for (const auto& p : pills) out << QString::fromStdString(p.label);
    return out;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

class DashboardRowsTest : public QObject {
    Q_OBJECT

    std::vector<types::GameType> all_ = catalogue();
    // Built from all_, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    std::vector<types::Strength> known_ = computers::known(all_);
    std::set<std::string> online_{"bo"};

    // The signed-in player is "me" and the clock stands at NOW, so ages and time left come out the
    // same on each run. The online set is passed by address and therefore has to live as long as
    // the result is used.
    Around around(std::string_view style = "relative") const {
        return {"me", all_, known_, nullptr, style, NOW, &online_};
    }

private slots:
    // Expected texts hold clock times and English words, so zone and language are fixed before any
    // row is made. tzset makes the C library take up the changed variable.
    void initTestCase() {
        qputenv("TZ", "UTC0");
        tzset();
        morvane_kit::text::set_language("en");
    }

    // The strengths of all types are merged by key in catalogue order: chess gives easy and hard,
    // go adds pro and dan, and its second easy is dropped. That makes four, with dan at index 3.
    void known_strengths_keep_the_first_label() {
        QCOMPARE(known_.size(), std::size_t(4));
        QCOMPARE(q(known_[0].name), QString("Easy"));  // go's "Beginner" comes later
        QCOMPARE(q(known_[3].key), QString("dan"));
    }

    // An empty opponent cell means that the row has no opponent at all, and the online cell is
    // then not compared.
    void title_names_the_others_data() {
        QTest::addColumn<QString>("players");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("opponent");
        QTest::addColumn<bool>("online");
        QTest::newRow("person") << R"([{"id":"me","name":"Me"},{"id":"bo","name":"Bo"}])" << "Against Bo" << "face"
                                << true;
        QTest::newRow("computer, known strength")
            << R"([{"id":"c1","name":"Rook","computer":{"strength":"hard"}},{"id":"me","name":"Me"}])"
            << "Against Rook (Hard)" << "computer" << false;
        // The game is chess, which has no "dan". The label comes from the merged list of
        // strengths, where go supplied it.
        QTest::newRow("computer, strength of another type")
            << R"([{"id":"c1","name":"Rook","computer":{"strength":"dan"}},{"id":"me","name":"Me"}])"
            << "Against Rook (Dan)" << "computer" << false;
        // A strength that no type in the catalogue lists is shown by its key, in its own spelling.
        QTest::newRow("computer, unknown strength")
            << R"([{"id":"c1","name":"Rook","computer":{"strength":"wild"}},{"id":"me","name":"Me"}])"
            << "Against Rook (wild)" << "computer" << false;
        QTest::newRow("AI character")
            << R"([{"id":"me","name":"Me"},{"id":"c2","name":"Bramble","computer":{"ai_opponent":true,"character":"bramble"}}])"
            << "Against Bramble (AI)" << "character" << false;
        // The title names all the others in seat order, while the opponent shown is the first of
        // them. Here that is Bo, a person, who is in the online set.
        QTest::newRow("a person and a computer, in seat order")
            << R"([{"id":"bo","name":"Bo"},{"id":"me","name":"Me"},{"id":"c1","name":"Rook","computer":{"strength":"easy"}}])"
            << "Against Bo, Rook (Easy)" << "face" << true;
        // With nobody else to name, the title falls back to the game type's name.
        QTest::newRow("alone") << R"([{"id":"me","name":"Me"}])" << "Chess" << "" << false;
        QTest::newRow("no players") << "[]" << "Chess" << "" << false;
        // Names of 200 letters or in other scripts pass into the title uncut and in seat order.
        // The opponent is the first of them, "x", who is not in the online set.
        QTest::newRow("long, right-to-left and emoji names")
            << (R"([{"id":"me","name":"Me"},{"id":"x","name":")" + QString(200, 'W') +
                R"("},{"id":"y","name":"سارا"},{"id":"z","name":"Zoë 🦊"}])")
            << "Against " + QString(200, 'W') + ", سارا, Zoë 🦊" << "face" << false;
    }
    void title_names_the_others() {
        QFETCH(QString, players);
        QFETCH(QString, title);
        QFETCH(QString, opponent);
        QFETCH(bool, online);
        auto wire = base_game();
        wire["players"] = Json::parse(players.toStdString());
        const auto row = game_row("turn", 3, read<types::Game>(wire), around(), std::nullopt);
        QCOMPARE(q(row.title), title);
        QCOMPARE(row.opponent.has_value(), !opponent.isEmpty());
        if (row.opponent) {
            // The opponent's kind is used as an index here, so these words must stand in the order
            // of the enumerators.
            const char* kinds[] = {"face", "computer", "character"};
            QCOMPARE(QString(kinds[int(row.opponent->kind)]), opponent);
            QCOMPARE(row.opponent->online, online);
        }
        // The element id comes from the list and the position in it, the row id from the game. The
        // second therefore stays the same when the game moves to another place or list.
        QCOMPARE(q(row.element_id), QString("turn-3"));
        QCOMPARE(q(row.row_id), QString("reach-game-g1"));
    }

    void lines_data() {
        QTest::addColumn<QString>("extra");  // members laid over the base game
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<QString>("line3");
        QTest::newRow("plain") << "{}" << "relative" << "Chess" << "Standard rules · Started 2 h ago";
        // The time is NOW - 30, thirty seconds ago, which reads as "just now". It differs from the
        // creation time, so the "Last move" part appears.
        QTest::newRow("moved later")
            << R"({"updated_at":1798675170})" << "relative" << "Chess" << "Standard rules · Last move just now · Started 2 h ago";
        // Two hours before NOW, which is midnight UTC at the start of 31 December, is 22:00 on the
        // day before.
        QTest::newRow("clock")
            << "{}" << "clock_24" << "Chess" << "Standard rules · Started 30 December 22:00";
        QTest::newRow("empty detail")
            << R"({"detail":""})" << "relative" << "Chess" << "Standard rules · Started 2 h ago";
        QTest::newRow("detail")
            << R"({"detail":"Move 12"})" << "relative" << "Chess · Move 12" << "Standard rules · Started 2 h ago";
        // From 18:00 on the 29th to midnight at the start of the 31st is 30 hours, and whole days
        // are counted, so this is 1 day. The next case is exactly 48 hours and gives 2.
        QTest::newRow("waiting 30 hours on one")
            << R"({"turn":{"started_at":"2026-12-29T18:00:00Z","stalls_at":"2027-01-10T00:00:00Z"}})" << "relative"
            << "Chess · waiting 1 day" << "Standard rules · Started 2 h ago";
        QTest::newRow("waiting two days")
            << R"({"turn":{"started_at":"2026-12-29T00:00:00Z","stalls_at":"2027-01-10T00:00:00Z"}})" << "relative"
            << "Chess · waiting 2 days" << "Standard rules · Started 2 h ago";
        // At 23 hours no full day has passed, and the waiting part is left out rather than shown
        // as 0 days.
        QTest::newRow("under a day")
            << R"({"turn":{"started_at":"2026-12-30T01:00:00Z","stalls_at":"2027-01-10T00:00:00Z"}})" << "relative"
            << "Chess" << "Standard rules · Started 2 h ago";
        // The turn began 11 days ago, yet no waiting time is shown: for the player on turn, the
        // extended turn gives the day on which it now stalls.
        QTest::newRow("more time, on turn")
            << R"({"current_player":"me","turn":{"started_at":"2026-12-20T00:00:00Z","stalls_at":"2027-01-04T12:00:00Z","extended":true}})"
            << "relative" << "Chess · more time asked, until 4 January" << "Standard rules · Started 2 h ago";
        // A choice is written with its label, a house rule that is switched on by its label alone.
        // "draw" is off, as by default, and is left out. One active house rule is enough to take
        // the place of "Standard rules".
        QTest::newRow("options and house rules")
            << R"({"options":{"clock":"week","castle":true,"draw":false}})" << "relative" << "Chess"
            << "Clock: A week a move · Free castling · Started 2 h ago";
        // An option sent with its default value reads the same as one not sent, so "A day a move"
        // does not appear.
        QTest::newRow("house rules at their defaults")
            << R"({"options":{"clock":"day","draw":false}})" << "relative" << "Chess"
            << "Standard rules · Started 2 h ago";
        // The clock differs from its default, but a daily game's line names the day and the rules
        // and leaves the start options out.
        QTest::newRow("daily game")
            << R"({"daily_day":"2026-03-05","options":{"clock":"week"}})" << "relative" << "Chess"
            << "Daily · 5 March · Standard rules · Started 2 h ago";
        QTest::newRow("daily day that is no date")
            << R"({"daily_day":"someday"})" << "relative" << "Chess" << "Daily · someday · Standard rules · Started 2 h ago";
        // Without a catalogue entry the key serves as the name, and there are no options or rules
        // to describe, not even "Standard rules".
        QTest::newRow("type the catalogue lacks")
            << R"({"game_type":"noughts","options":{"clock":"week"}})" << "relative" << "noughts"
            << "Started 2 h ago";
    }
    void lines() {
        QFETCH(QString, extra);
        QFETCH(QString, style);
        QFETCH(QString, line2);
        QFETCH(QString, line3);
        auto wire = base_game();
        wire.update(Json::parse(extra.toStdString()));
        if (wire["game_type"] == "noughts") wire["players"] = Json::array({{{"id", "me"}, {"name", "Me"}}});
        // The temporary style string lives to the end of this whole expression, so it is still
        // there while game_row runs.
        const auto row = game_row("waiting", 0, read<types::Game>(wire), around(style.toStdString()), std::nullopt);
        QCOMPARE(q(row.line2), line2);
        QCOMPARE(q(row.line3), line3);
        // The parts are the line, in pieces.
        std::string joined;
        // The separator must match the one inside line3, or the joined parts could not equal the
        // line.
        for (const auto& p : row.detail_parts) joined += (joined.empty() ? "" : " · ") + p;
        QCOMPARE(q(joined), line3);
    }

    // "ghost" is on turn but is no player of this game, so it is not counted: Ann is named and Bo
    // and Cy make "2 more". With several on turn the names take the place of the waiting time,
    // although 11 days have passed.
    void three_on_turn_wait_by_name() {
        auto wire = base_game();
        wire["players"] = Json::parse(
            R"([{"id":"me","name":"Me"},{"id":"a","name":"Ann"},{"id":"b","name":"Bo"},{"id":"c","name":"Cy"}])");
        wire["on_turn"] = Json::array({"a", "b", "c", "ghost"});
        wire["turn"] = Json::parse(R"({"started_at":"2026-12-20T00:00:00Z","stalls_at":"2027-01-10T00:00:00Z"})");
        const auto row = game_row("waiting", 0, read<types::Game>(wire), around(), std::nullopt);
        QCOMPARE(q(row.line2), QString("Chess · waiting for Ann and 2 more"));
    }

    // The pills are compared in order. The badge handed to game_row comes last, after the pills
    // that the game itself brings.
    void pills_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QStringList>("pills");
        QTest::addColumn<bool>("playable");
        QTest::addColumn<bool>("replay");
        QTest::newRow("none") << "{}" << QStringList{"Your turn"} << true << true;
        // A stalled game gets its pill but can still be played and replayed.
        QTest::newRow("stalled")
            << R"({"turn":{"started_at":"2026-12-01T00:00:00Z","stalls_at":"2026-12-15T00:00:00Z","stalled":true}})"
            << QStringList{"Stalled", "Your turn"} << true << true;
        QTest::newRow("unavailable") << R"({"unavailable":{"code":"x","message":"y"}})"
                                     << QStringList{"Unavailable", "Your turn"} << false << false;
        // Both reasons get a pill, the server's first. Either one alone would stop play.
        QTest::newRow("not in this version and unavailable")
            << R"({"game_type":"noughts","unavailable":{"code":"x"}})"
            << QStringList{"Unavailable", "Not in this version", "Your turn"} << false << false;
        // A beta type stays playable. Replay is off because go's catalogue entry does not offer
        // it, not because of the pill.
        QTest::newRow("beta") << R"({"game_type":"go"})" << QStringList{"Beta", "Your turn"} << true << false;
        // The type is in the catalogue, so this is not "Not in this version", but play is still
        // blocked.
        QTest::newRow("needs update") << R"({"game_type":"reversi"})" << QStringList{"Needs update", "Your turn"}
                                      << false << false;
        QTest::newRow("one new message") << R"({"chat_unread":1})" << QStringList{"1 new message", "Your turn"} << true
                                         << true;
        QTest::newRow("new messages") << R"({"chat_unread":12})" << QStringList{"12 new messages", "Your turn"}
                                      << true << true;
    }
    void pills() {
        QFETCH(QString, extra);
        QFETCH(QStringList, pills);
        QFETCH(bool, playable);
        QFETCH(bool, replay);
        auto wire = base_game();
        wire.update(Json::parse(extra.toStdString()));
        const auto game = read<types::Game>(wire);
        // The list is "finished" so that replay can be on, while the badge is the one for a turn.
        // The row takes whichever badge it is given and does not check it against the list.
        const auto row = game_row("finished", 0, game, around(), turn_badge(game));
        QCOMPARE(labels(row.pills), pills);
        QCOMPARE(row.playable, playable);
        QCOMPARE(row.needs_update, wire["game_type"] == "reversi");
        QCOMPARE(row.replay, replay);
        // Replays belong to the finished list only.
        QVERIFY(!game_row("turn", 0, game, around(), std::nullopt).replay);
    }

    // One game is put through all three badge functions, so each case also shows which members a
    // badge ignores: winners change the result but not the turn or waiting badge.
    void badges_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("turn");
        QTest::addColumn<QString>("waiting");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("colour");
        QTest::newRow("won") << R"({"winners":["me"]})" << "Your turn" << "Waiting" << "Won" << int(colour::success);
        QTest::newRow("lost by claim") << R"({"winners":["bo"],"ended_by_claim":true})" << "Your turn" << "Waiting"
                                       << "Lost, stopped playing" << int(colour::danger);
        QTest::newRow("won by claim") << R"({"winners":["me"],"ended_by_claim":true})" << "Your turn" << "Waiting"
                                      << "Won, opponent stopped playing" << int(colour::success);
        // Being abandoned outranks having a winner: the result is neither won nor lost and takes
        // the muted colour.
        QTest::newRow("abandoned though won") << R"({"winners":["me"],"ended_abandoned":true})" << "Your turn"
                                              << "Waiting" << "No result" << int(colour::muted);
        // The result can come from "outcomes" instead of "winners". A draw has no side that
        // stopped playing, so the claim adds no words.
        QTest::newRow("drawn by claim") << R"({"outcomes":{"me":"drawn"},"ended_by_claim":true})" << "Your turn"
                                        << "Waiting" << "Drawn" << int(colour::muted);
        // An invitation renames the turn and waiting badges but not the result. Their colours stay
        // those of an ordinary turn and an ordinary wait.
        QTest::newRow("invitation") << R"({"invitation":{"started_by":"bo"},"winners":["bo"]})" << "Invitation"
                                    << "Invitation" << "Lost" << int(colour::danger);
    }
    void badges() {
        QFETCH(QString, extra);
        QFETCH(QString, turn);
        QFETCH(QString, waiting);
        QFETCH(QString, result);
        // This local has the name of the colour namespace. Both work below, because a name in
        // front of :: is looked up among namespaces and types and skips variables.
        QFETCH(int, colour);
        auto wire = base_game();
        wire.update(Json::parse(extra.toStdString()));
        const auto game = read<types::Game>(wire);
        QCOMPARE(q(turn_badge(game).label), turn);
        QCOMPARE(turn_badge(game).rgb, colour::rgb(colour::attention));
        QCOMPARE(q(waiting_badge(game).label), waiting);
        QCOMPARE(waiting_badge(game).rgb, colour::rgb(colour::muted));
        QCOMPARE(q(result_badge(game, "me").label), result);
        QCOMPARE(result_badge(game, "me").rgb, colour::rgb(std::size_t(colour)));
    }

    // A day that has begun counts as a whole one: 25 h is rounded up to 2 days, 24 h is exactly 1.
    // Under 24 h is a case of its own, as rounding up would call 86399 s "1 day left", and time
    // already run out falls into it too.
    void left_text_counts_started_days_data() {
        QTest::addColumn<qint64>("left");
        QTest::addColumn<QString>("text");
        QTest::newRow("25 h") << qint64(25 * HOUR) << "2 days left";
        QTest::newRow("24 h") << qint64(24 * HOUR) << "1 day left";
        QTest::newRow("86399 s") << qint64(DAY - 1) << "Less than a day left";
        QTest::newRow("run out") << qint64(-HOUR) << "Less than a day left";
        QTest::newRow("a week") << qint64(7 * DAY) << "7 days left";
    }
    void left_text_counts_started_days() {
        QFETCH(qint64, left);
        QFETCH(QString, text);
        QCOMPARE(q(left_text(NOW + left, NOW)), text);
    }

    void open_row_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("details");
        QTest::addColumn<bool>("withdraw");
        QTest::addColumn<QStringList>("strengths");
        // Members without braces, so that each case can add its own and close the object. The
        // computer_from time is a day before NOW, so the offer is already open.
        const QString mine = R"("started_by":"me","computer_from":"2026-12-30T00:00:00Z")";
        // The offer needs the player's own game, a free seat, permission and a computer_from that
        // has passed. There is one entry for each chess strength. The ids 16 and 17 for row 2 fit
        // eight numbers to a row, 2 * 8 + 0 and 2 * 8 + 1.
        QTest::newRow("one seat, offer") << "{" + mine + R"(,"open_seats":1})" << true
                                         << "waiting for 1 more player · 2 d ago · 2 days left"
                                         << "A day a move · Standard rules" << true
                                         << QStringList{"open-computer-16:easy", "open-computer-17:hard"};
        QTest::newRow("no seat left: plain form, no offer")
            << "{" + mine + R"(,"open_seats":0})" << true << "waiting for 0 more players · 2 d ago · 2 days left"
            << "A day a move · Standard rules" << true << QStringList{};
        QTest::newRow("not allowed") << "{" + mine + R"(,"open_seats":2})" << false
                                     << "waiting for 2 more players · 2 d ago · 2 days left"
                                     << "A day a move · Standard rules" << true << QStringList{};
        // The computer_from time is two days after NOW, so there is no offer yet, though
        // withdrawing is already possible.
        QTest::newRow("offer not yet")
            << R"({"started_by":"me","computer_from":"2027-01-02T00:00:00Z","open_seats":1})" << true
            << "waiting for 1 more player · 2 d ago · 2 days left" << "A day a move · Standard rules" << true
            << QStringList{};
        QTest::newRow("someone else's") << R"({"started_by":"bo","computer_from":"2026-12-30T00:00:00Z","open_seats":1})"
                                        << true << "waiting for 1 more player · 2 d ago · 2 days left"
                                        << "A day a move · Standard rules" << false << QStringList{};
        // An open game may send its house rules apart from its options, and both reach the
        // details. Unlike a game row's line, the choice is written without "Clock:", and the other
        // cases show it even at its default.
        QTest::newRow("house rules apart")
            << R"({"started_by":"bo","open_seats":1,"options":{"clock":"week"},"house_rules":{"draw":true}})" << true
            << "waiting for 1 more player · 2 d ago · 2 days left" << "A week a move · No draws" << false
            << QStringList{};
        // An unknown type leaves no details to write and no strengths to offer, but the player can
        // still withdraw the game.
        QTest::newRow("type the catalogue lacks")
            << "{" + mine + R"(,"open_seats":1,"game_type":"noughts"})" << true
            << "waiting for 1 more player · 2 d ago · 2 days left" << "" << true << QStringList{};
    }
    void open_row() {
        QFETCH(QString, extra);
        QFETCH(bool, allowed);
        QFETCH(QString, status);
        QFETCH(QString, details);
        QFETCH(bool, withdraw);
        QFETCH(QStringList, strengths);
        // Waiting began 48 hours before NOW, hence "2 d ago". It runs out 25 hours after NOW,
        // hence "2 days left".
        Json wire{{"id", "w1"},
                  {"game_type", "chess"},
                  {"waiting_since", "2026-12-29T00:00:00Z"},
                  {"runs_out_at", "2027-01-01T01:00:00Z"}};
        wire.update(Json::parse(extra.toStdString()));
        // The full name is needed: inside the class, plain open_row would find this test slot
        // instead of the function.
        const auto row = morvane::dashboard::open_row(2, read<types::WaitingGame>(wire), around(), allowed);
        QCOMPARE(q(row.element_id), QString("open-2"));
        QCOMPARE(q(row.status), status);
        QString joined;
        for (const auto& p : row.detail_parts) joined += (joined.isEmpty() ? "" : " · ") + q(p);
        QCOMPARE(joined, details);
        QCOMPARE(row.withdraw, withdraw);
        QStringList got;
        for (const auto& s : row.strengths) got << q(s.element_id + ":" + s.key);
        QCOMPARE(got, strengths);
        // The offer's text and its strengths come together: a row has both or neither.
        QCOMPARE(row.offer.empty(), strengths.isEmpty());
        QCOMPARE(q(row.pill), QString("Open"));
    }

    void house_rule_words_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("words");
        QTest::newRow("none chosen") << "{}" << "Standard rules";
        QTest::newRow("at defaults") << R"({"castle":false})" << "Standard rules";
        QTest::newRow("one") << R"({"draw":true})" << "No draws";
        // The words follow the order of the start options, castle before draw, not the order of
        // the chosen members.
        QTest::newRow("two, in the options' order") << R"({"draw":true,"castle":true})" << "Free castling, No draws";
        QTest::newRow("not an object") << "[1]" << "Standard rules";
    }
    void house_rule_words() {
        QFETCH(QString, chosen);
        QFETCH(QString, words);
        // Of the three start options of chess, the two marked "house_rule" are taken and the clock
        // is not. With no rules offered the words are empty, which differs from "Standard rules",
        // where rules exist and none is changed.
        const auto rules = house_rules::offered(all_[0].start_options);
        QCOMPARE(rules.size(), std::size_t(2));
        QCOMPARE(q(house_rules::words(rules, Json::parse(chosen.toStdString()))), words);
        QCOMPARE(q(house_rules::words({}, Json::parse(chosen.toStdString()))), QString());
    }

    void waiting_card_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QStringList>("seats");  // name: state
        QTest::addColumn<QStringList>("lines");  // label: text
        const QString players =
            R"("players":[{"id":"bo","name":"Bo"},{"id":"me","name":"Me"},{"id":"cy","name":"Cy"},)"
            R"({"id":"c1","name":"Rook","computer":{"strength":"easy"}}])";
        // Covers the four states of a seat. The starter counts as having agreed without being in
        // "accepted", and the player's own seat is marked "(you)".
        QTest::newRow("each state")
            << "{" + players + R"(,"invitation":{"started_by":"bo","accepted":["me"]}})"
            << QStringList{"Bo: Started it", "Me (you): Accepted", "Cy: Not answered", "Rook: Computer"}
            << QStringList{"House rules: Standard rules"};
        // Being a computer is looked at before having started the game. This invitation has no
        // "accepted" member, which reads as nobody having answered.
        QTest::newRow("a computer that started it is a computer")
            << R"({"players":[{"id":"c1","name":"Rook","computer":{}},{"id":"me","name":"Me"}],"invitation":{"started_by":"c1"}})"
            << QStringList{"Rook: Computer", "Me (you): Not answered"} << QStringList{"House rules: Standard rules"};
        // The players are those of the base game, so the seats follow its order. The start options
        // get a line of their own because the clock is not at its default; in the cases above that
        // line is absent.
        QTest::newRow("options and rules")
            << R"({"invitation":{"started_by":"me"},"options":{"clock":"week","draw":true}})"
            << QStringList{"Me (you): Started it", "Bo: Not answered"}
            << QStringList{"Start options: Clock: A week a move", "House rules: No draws"};
        QTest::newRow("no invitation: no card") << "{}" << QStringList{} << QStringList{};
    }
    void waiting_card() {
        QFETCH(QString, extra);
        QFETCH(QStringList, seats);
        QFETCH(QStringList, lines);
        auto wire = base_game();
        wire.update(Json::parse(extra.toStdString()));
        const auto card = morvane::waiting::card("My chess", &all_[0], all_[0].start_options, read<types::Game>(wire), "me");
        QCOMPARE(card.has_value(), !seats.isEmpty());
        // The case without an invitation ends here. Past this point the game has one, which the
        // second card below relies on when it is used without a check.
        if (!card) return;
        QCOMPARE(q(card->name), QString("My chess"));
        QCOMPARE(q(card->note), QString("The board is dealt when everyone has accepted."));
        QStringList got;
        for (const auto& s : card->seats) got << q(s.name + ": " + s.text);
        QCOMPARE(got, seats);
        got.clear();
        for (const auto& l : card->lines) got << q(l.label + ": " + l.text);
        QCOMPARE(got, lines);
        // Without offered rules the card has no rules line.
        const auto bare = morvane::waiting::card("Go", &all_[1], all_[1].start_options, read<types::Game>(wire), "me");
        QVERIFY(std::ranges::none_of(bare->lines, [](const auto& l) { return l.label == "House rules"; }));
    }

    void daily_words_in_each_language() {
        QCOMPARE(q(daily::game_words("2026-03-05")), QString("Daily · 5 March"));
        // 30 February has the form of a date but is none, so it is given back as it came. The same
        // goes for a good date with anything after it.
        QCOMPARE(q(daily::label("2026-02-30")), QString("2026-02-30"));
        QCOMPARE(q(daily::label("2026-03-05x")), QString("2026-03-05x"));
        morvane_kit::text::set_language("fr");
        QCOMPARE(q(daily::game_words("2026-03-05")), QString("Du jour · 5 mars"));
        // The language belongs to the text module, not to this object, so it is put back for
        // whatever runs afterwards.
        morvane_kit::text::set_language("en");
    }
};

QTEST_MAIN(DashboardRowsTest)
#include "tst_dashboard_rows.moc"
