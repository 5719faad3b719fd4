// What the shell's lists and circle put into the snapshot the notifications compare:
// which games wait for the player, which are awaited, which chats are unread, the
// friend requests both ways and the friends, each with its finished texts and target.

#include <QtTest>

#include "morvane-api/json/reader.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::types::Player;
namespace notify = morvane::notify;
namespace types = morvane_api::types;

namespace {

// Fixtures go through the real JSON reader, so absent members end up as they would from a server's
// answer. Text that does not read is a mistake in the test itself and aborts the whole run, with
// the text printed.
template <class T>
T read(const std::string& wire) {
    auto r = morvane_api::json::read<T>(wire);
    if (!r) qFatal("fixture does not read: %s", wire.c_str());
    return std::move(*r);
}

// A chess game of "me" (Ann) and Bob, with these members added.
types::Game game(const QString& extra, const char* id = "g1",
                 const char* players = R"([{"id":"me","name":"Ann"},{"id":"p2","name":"Bob"}])") {
    // Both places are filled in one arg call, so a percent sign inside the players is not taken
    // for another place. The extra members come without a leading comma or closing brace:
    // "on_turn":["me"] is added after a comma, and the brace closes the record.
    QString wire = QString(R"({"id":"%1","game_type":"chess","players":%2)").arg(id, players);
    if (!extra.isEmpty()) wire += "," + extra;
    return read<types::Game>((wire + "}").toStdString());
}

// Gives for example "Your turn|Chess with Bob -> game:chess:g1": title, body, and the key of the
// target the note leads to.
QString line(const notify::Waiting& w) {
    return QString::fromStdString(w.title + "|" + w.body + " -> " + w.target.key());
}

// Every collection, one line per entry, collection by collection.
QStringList lines(const notify::Seen& seen) {
    // The collections come in a fixed order and each is sorted by key, so the expected lists don't
    // depend on the order in which games or friends were added. A collection added to Seen has to
    // be added here too, or the tests would not notice what it holds.
    QStringList out;
    for (const auto& [k, w] : seen.turns) out << "turns " + QString::fromStdString(k) + ": " + line(w);
    for (const auto& [k, w] : seen.pending) out << "pending " + QString::fromStdString(k) + ": " + line(w);
    for (const auto& k : seen.begun) out << "begun " + QString::fromStdString(k);
    // An unread entry is a pair: the number of messages, then the texts and target.
    for (const auto& [k, e] : seen.unread)
        out << QString("unread %1 %2: ").arg(QString::fromStdString(k)).arg(e.first) + line(e.second);
    for (const auto& [k, w] : seen.asked) out << "asked " + QString::fromStdString(k) + ": " + line(w);
    for (const auto& [k, w] : seen.sent) out << "sent " + QString::fromStdString(k) + ": " + line(w);
    for (const auto& k : seen.friends) out << "friends " + QString::fromStdString(k);
    return out;
}

// A started shell with Ann signed in and chess as the one known game type. Tests fill the
// session's lists and read snapshot() directly; nothing is routed here.
struct Made {
    Fixture f;
    std::unique_ptr<Shell> shell;
    explicit Made(const char* app = "{}") {
        morvane_kit::settings::Store store;
        store.player = "me";
        store.root["players"]["me"]["app"] = morvane_kit::settings::Json::parse(app);
        // Installed before the shell is built, so it starts with the player's own settings, such
        // as the renamed game in the test of names.
        f.desk.context.globals().install(std::move(store));
        shell = std::make_unique<Shell>(f.client(), f.desk.context, f.setup());
        QTRY_VERIFY(ShellProbe::settled(*shell));
        s().own_player = Player{.id = "me", .name = "Ann"};
        // The records carry only the key "chess"; the name "Chess" in the expected texts comes
        // from this type.
        types::GameType chess;
        chess.key = "chess";
        chess.name = "Chess";
        ShellProbe::game_types(*shell) = {chess};
    }
    Shell::Session& s() { return ShellProbe::session(*shell); }
};

}  // namespace

class NotifySnapshotTest : public QObject {
    Q_OBJECT
private slots:
    // The expected texts are the English ones; the language test switches back when it is done.
    void initTestCase() { morvane_kit::text::set_language("en"); }

    void one_game_of_the_player_data() {
        QTest::addColumn<QString>("extra");  // members of the game record
        QTest::addColumn<QStringList>("seen");
        const QString turn = "turns g1: Your turn|Chess with Bob -> game:chess:g1";
        const QString begun = "begun g1";
        // A running game on the player's turn gives two entries: the turn, and its id among the
        // begun games.
        QTest::newRow("on turn") << R"("on_turn":["me"])" << QStringList{turn, begun};
        QTest::newRow("current player, no on_turn") << R"("current_player":"me")" << QStringList{turn, begun};
        // A list that is present but empty means that nobody is on turn, and current_player is not
        // asked. It counts only when on_turn is absent, as in the row above.
        QTest::newRow("an empty on_turn decides") << R"("on_turn":[],"current_player":"me")" << QStringList{begun};
        QTest::newRow("their turn") << R"("on_turn":["p2"])" << QStringList{begun};
        QTest::newRow("nobody named") << "" << QStringList{begun};
        // A winner ends the turn although on_turn still names the player. The game stays among the
        // begun ones and its two unread messages are still told.
        QTest::newRow("won, still on turn, unread kept")
            << R"("on_turn":["me"],"winners":["p2"],"chat_unread":2)"
            << QStringList{begun, "unread g1 2: New message|In Chess with Bob -> game:chess:g1"};
        QTest::newRow("an outcome, still on turn") << R"("on_turn":["me"],"outcomes":{"me":"lost"})"
                                                   << QStringList{begun};
        // An invitation the player started, not yet accepted, is awaited. It is neither a turn nor
        // begun, even with "me" in on_turn.
        QTest::newRow("started by the player: awaited")
            << R"("on_turn":["me"],"invitation":{"started_by":"me","accepted":[]})"
            << QStringList{"pending g1: Invitation accepted|Chess with Bob -> game:chess:g1"};
        // The reverse case: an invitation from someone else waits for the player's answer, so it
        // is listed under turns although p2 is on turn, with "Invitation" as its title.
        QTest::newRow("from someone else, not my turn")
            << R"("on_turn":["p2"],"invitation":{"started_by":"p2","accepted":["p2"]})"
            << QStringList{"turns g1: Invitation|Chess with Bob -> game:chess:g1"};
        // Once the player has accepted, there is nothing to do and nothing to tell until the game
        // begins, so the snapshot is empty.
        QTest::newRow("already accepted") << R"("on_turn":["me"],"invitation":{"started_by":"p2","accepted":["me"]})"
                                          << QStringList{};
    }
    void one_game_of_the_player() {
        QFETCH(QString, extra);
        QFETCH(QStringList, seen);
        Made m;
        m.s().games = {game(extra)};
        QCOMPARE(lines(m.shell->snapshot()), seen);
    }

    void games_played_alone_or_by_others() {
        Made m;
        // Three seatings: one seat, two seats both held by "me", and a game between two others.
        // With no opponent there is no turn to announce, though the game counts as begun and its
        // chat is still told. Where "me" has no seat, even the five unread messages are ignored.
        m.s().games = {game(R"("on_turn":["me"],"chat_unread":3)", "solo", R"([{"id":"me","name":"Ann"}])"),
                       game(R"("on_turn":["me"],"chat_unread":1)", "all-mine",
                            R"([{"id":"me","name":"Ann"},{"id":"me","name":"Ann"}])"),
                       game(R"("on_turn":["p2"],"chat_unread":5)", "theirs",
                            R"([{"id":"p2","name":"Bob"},{"id":"p3","name":"Cy"}])")};
        // Finished games are only counted on the badge, never told.
        m.s().other_games = {game(R"("on_turn":["me"],"chat_unread":4)", "old")};
        // "all-mine" sorts before "solo" although it was added second. With no opponent to name,
        // the text has nothing between "with" and the arrow, hence the two spaces.
        QCOMPARE(lines(m.shell->snapshot()),
                 (QStringList{"begun all-mine", "begun solo",
                              "unread all-mine 1: New message|In Chess with  -> game:chess:all-mine",
                              "unread solo 3: New message|In Chess with  -> game:chess:solo"}));
    }

    void open_games_the_circle_and_the_player_s_own_names() {
        // The player's own name for chess replaces "Chess" in each text below that names the game.
        Made m(R"({"game_names":{"chess":"Kings"}})");
        auto& s = m.s();
        // The third seat shows that all opponents are named, joined by a comma, and that "Deleted
        // Player" is passed on like any other name.
        s.games = {game(R"("on_turn":["me"])", "g1",
                        R"([{"id":"me","name":"Ann"},{"id":"p2","name":"Bob"},{"id":"p3","name":"Deleted Player"}])")};
        // Of the two open games only w1 was started by the player, so only w1 is pending; w2
        // belongs to p2 and leaves no line.
        s.waiting_games.resize(2);
        s.waiting_games[0].id = "w1";
        s.waiting_games[0].game_type = "chess";
        s.waiting_games[0].started_by = "me";
        s.waiting_games[1].id = "w2";
        s.waiting_games[1].game_type = "go";
        s.waiting_games[1].started_by = "p2";  // someone else's open game
        // Unread chats are keyed by chat id but lead to the friend: c1 goes to friend:f1. Gus has
        // nothing unread and so no unread line, yet he is still listed among the friends.
        s.circle.friends = {read<types::Friend>(R"({"id":"f1","name":"Fay","chat_id":"c1","chat_unread":2})"),
                            read<types::Friend>(R"({"id":"f2","name":"Gus","chat_id":"c2","chat_unread":0})")};
        // A group's chat leads to a target of the friend kind as well, friend:grp, with "In Club"
        // instead of "From". The quiet group leaves no line at all, as groups are not listed among
        // the friends.
        s.circle.groups = {read<types::Group>(R"({"id":"grp","name":"Club","chat_id":"c3","chat_unread":1})"),
                           read<types::Group>(R"({"id":"quiet","name":"Q","chat_id":"c4","chat_unread":0})")};
        // A received request is keyed by the request's id, r1, while its target is the player who
        // asked, p4.
        s.circle.requests.received = {
            read<types::FriendRequest>(R"({"id":"r1","player":{"id":"p4","name":"Hal"}})")};
        // A sent request is keyed by the player's id, p5, not by its own id r2. That is the kind
        // of id the friends are listed by.
        s.circle.requests.sent = {read<types::FriendRequest>(R"({"id":"r2","player":{"id":"p5","name":"Ivy"}})")};
        QCOMPARE(lines(m.shell->snapshot()),
                 (QStringList{"turns g1: Your turn|Kings with Bob, Deleted Player -> game:chess:g1",
                              "pending w1: Someone took your open seat|Your Kings has begun. -> game:chess:w1",
                              "begun g1",
                              "unread c1 2: New message|From Fay -> friend:f1",
                              "unread c3 1: New message|In Club -> friend:grp",
                              "asked r1: Friend request|Hal wants to be your Friend -> friend:p4",
                              "sent p5: Friend request accepted|Ivy accepted your Friend request -> friend:p5",
                              "friends f1", "friends f2"}));
    }

    void texts_follow_the_language_and_nobody_signed_in_sees_nothing() {
        Made m;
        m.s().games = {game(R"("on_turn":["me"])")};
        // The texts are finished while the snapshot is taken, so switching back to English before
        // the comparison doesn't change them. It is done first because a failed QCOMPARE leaves
        // the function at once and later tests would run in French. "Chess" stays as it is, being
        // the game type's name and not a translated text.
        morvane_kit::text::set_language("fr");
        const auto seen = m.shell->snapshot();
        morvane_kit::text::set_language("en");
        QCOMPARE(lines(seen), (QStringList{"turns g1: À vous de jouer|Chess avec Bob -> game:chess:g1", "begun g1"}));
        // The game is still in the list, so the empty snapshot comes from the missing player
        // alone.
        m.s().own_player.reset();
        QVERIFY(m.shell->snapshot() == notify::Seen{});
    }
};

QTEST_MAIN(NotifySnapshotTest)
#include "tst_notify_snapshot.moc"
