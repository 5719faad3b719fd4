// Answering from a game row: the delete standing and invitation role of a game, the
// replies and notes, the request block and the row's menu per state; and the answers
// on the wire against the fake server, with exact paths and bodies, the answered
// marks, two games answered at once, failures, and the offer to play again.

#include <QSignalSpy>
#include <QtTest>

#include "morvane/dashboard/dashboard.h"
#include "morvane/dashboard/row_answers.h"
#include "morvane/invitation/invitation.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::dashboard::DeleteStanding;
using morvane::invitation::Reply;
using morvane::shell::ShellProbe;
namespace types = morvane_api::types;
namespace dash = morvane::dashboard;

namespace {

// Hand-built games, seen by the player "me", first go through the plain functions for delete
// standing, roles, notes, request blocks and menus. The later tests drive a signed-in shell held
// by Desk, whose fake server records the requests. They set the server's answers, act on the shell
// or on the dashboard's row answers, check the session's marks right after the call and then wait
// for the requests. The order matters: the immediate checks pin down what changes before the
// server has replied.
types::PlayerRef person(std::string id, std::string name) { return {.id = id, .name = name}; }
// What makes a player a computer is that its computer field is set; the name plays no part in
// that.
types::PlayerRef computer(std::string id) {
    types::PlayerRef p{.id = id, .name = "Rook"};
    p.computer = types::Computer{};
    return p;
}

// Starts with neither a delete request nor an invitation; the two helpers below add them.
types::Game game(std::string id, std::vector<types::PlayerRef> players) {
    types::Game g;
    g.id = std::move(id);
    g.game_type = "chess";
    g.players = std::move(players);
    return g;
}

// Takes the game by value and returns the changed copy, so one base game can serve several rows.
// The agreed list names the starter too: {"bo", "me"} with 2 needed reads as "2 of 2 agree".
types::Game with_request(types::Game g, std::string by, std::vector<std::string> agreed, std::uint32_t needed) {
    g.delete_request = types::DeleteRequest{.started_by = std::move(by), .agreed = std::move(agreed), .needed = needed};
    return g;
}

// One house rule is enough to change the wording of the note; without the flag the rules stay
// unset.
types::Game with_invitation(types::Game g, std::string by, std::vector<std::string> accepted, bool house = false) {
    types::Invitation inv;
    inv.started_by = std::move(by);
    inv.accepted = std::move(accepted);
    if (house) inv.house_rules = {{"castle", true}};
    g.invitation = inv;
    return g;
}

// The viewer: this id is passed to the functions under test and is also the player Desk signs in.
const auto ME = person("me", "Ann");
const auto BO = person("bo", "Bo");

// Keeps the order of the replies, so comparing the keys checks their order as well.
QStringList reply_keys(const std::vector<Reply>& replies) {
    QStringList out;
    for (auto r : replies) out << morvane::invitation::label_key(r);
    return out;
}

// A dangerous entry gets a "!" after its key, so "delete.delete!" checks the label and the warning
// in one string.
QStringList menu_keys(const std::vector<dash::MenuEntry>& entries) {
    QStringList out;
    for (const auto& e : entries) out << QString::fromStdString(e.label_key) + (e.danger ? "!" : "");
    return out;
}

// A missing block and a block without buttons both give an empty list; request_blocks tells them
// apart by the note.
QStringList button_ids(const std::optional<dash::RequestBlock>& block) {
    QStringList out;
    if (block)
        for (const auto& b : block->buttons) out << QString::fromStdString(b.id);
    return out;
}

// The fixture with the server is declared before the shell, so the shell is destroyed first and
// its server outlives it. The session pointer owns nothing and is valid only as long as the shell.
struct Desk {
    Fixture f;
    std::unique_ptr<morvane::shell::Shell> shell;
    morvane::shell::Shell::Session* s = nullptr;

    Desk() {
        // The answers must be in place before the shell is made, since it starts out with a token
        // and loads on its own.
        f.server.answer("GET", "/players", data("[]"));
        f.answer_empty_lists();
        shell = f.make("tok");
        // Waiting for the first loads to finish gives later counts a steady starting point.
        QTRY_VERIFY(ShellProbe::settled(*shell));
        s = &ShellProbe::session(*shell);
        // The player is set by hand because the server's player list is empty. Without it the
        // shell sends no answers, as signed_out_sends_nothing shows.
        s->own_player = types::Player{.id = "me", .name = "Ann"};
        f.desk.edit().set_player("me");
    }
    // The answers sent; the shell's other reports are left out.
    QList<morvane_testing::Request> posts() const {
        QList<morvane_testing::Request> out;
        for (const auto& r : f.server.requests())
            if (r.method == "POST" && r.path.startsWith("/games/")) out << r;
        return out;
    }
    // An error toast on screen, or one waiting for the next settle.
    bool error_shown() const {
        // LoadFailed is left out because a failed list load would otherwise pass for the error of
        // a refused answer.
        if (s->error_toast) return true;
        for (const auto& t : shell->toast_list())
            if (t.kind == morvane::shell::Toast::Kind::Error && t.key != "LoadFailed") return true;
        return false;
    }
    // Each matching request adds one, as true counts as 1. The first load is already in the total,
    // so tests compare with a count taken before they act.
    int loads() const {
        int n = 0;
        for (const auto& r : f.server.requests()) n += r.method == "GET" && r.path == "/games/active";
        return n;
    }
};

QString body(const morvane_testing::Request& r) { return QString::fromUtf8(r.body); }

}  // namespace

// Lets games travel in test columns, which are stored as variants. It has to stand at global
// scope.
Q_DECLARE_METATYPE(types::Game)

class RowAnswersTest : public QObject {
    Q_OBJECT
private slots:
    // Without an open request, one other human player is enough to require asking, wherever that
    // player stands in the list. With nobody else or only computers there is no one to ask. An
    // open request goes by whether "me" has agreed.
    void delete_standing_data() {
        QTest::addColumn<types::Game>("game");
        QTest::addColumn<int>("standing");
        QTest::newRow("against computers only") << game("g", {ME, computer("c1")}) << int(DeleteStanding::DeleteNow);
        QTest::newRow("no players") << game("g", {}) << int(DeleteStanding::DeleteNow);
        QTest::newRow("one other person") << game("g", {ME, BO}) << int(DeleteStanding::AskFirst);
        QTest::newRow("a computer, then another person") << game("g", {computer("c1"), BO, ME})
                                                          << int(DeleteStanding::AskFirst);
        QTest::newRow("requested by another") << with_request(game("g", {ME, BO}), "bo", {"bo"}, 2)
                                              << int(DeleteStanding::Requested);
        QTest::newRow("agreed") << with_request(game("g", {ME, BO}), "bo", {"bo", "me"}, 2)
                                << int(DeleteStanding::Agreed);
    }
    void delete_standing() {
        QFETCH(types::Game, game);
        QFETCH(int, standing);
        QCOMPARE(int(dash::delete_standing(game, "me")), standing);
    }

    void replies_by_role_data() {
        QTest::addColumn<types::Game>("game");
        QTest::addColumn<int>("role");
        QTest::addColumn<QStringList>("replies");
        const auto g = game("g", {ME, BO});
        // Having started the invitation outranks having accepted it: with "me" in both places the
        // role stays Inviter and the only reply is to withdraw.
        QTest::newRow("inviter") << with_invitation(g, "me", {}) << int(dash::InvitationRole::Inviter)
                                 << QStringList{"invitation.withdraw"};
        QTest::newRow("inviter also accepted") << with_invitation(g, "me", {"me"}) << int(dash::InvitationRole::Inviter)
                                               << QStringList{"invitation.withdraw"};
        QTest::newRow("accepted") << with_invitation(g, "bo", {"bo", "me"}) << int(dash::InvitationRole::Accepted)
                                  << QStringList{"invitation.decline"};
        QTest::newRow("invited") << with_invitation(g, "bo", {"bo"}) << int(dash::InvitationRole::Invited)
                                 << QStringList{"invitation.accept", "invitation.decline"};
    }
    void replies_by_role() {
        QFETCH(types::Game, game);
        QFETCH(int, role);
        QFETCH(QStringList, replies);
        // Taking the value needs a role to be there, which holds because each row carries an
        // invitation.
        QCOMPARE(int(dash::invitation_role(game, "me").value()), role);
        QCOMPARE(reply_keys(morvane::invitation::replies(*game.invitation, "me")), replies);
        // The menu offers the same replies, and nothing about deleting.
        QCOMPARE(menu_keys(dash::row_menu(game, "me")), replies);
    }

    void notes_data() {
        QTest::addColumn<types::Game>("game");
        QTest::addColumn<QString>("note");
        // The starter is not among the players, so there is no name to show and the id "x9" takes
        // its place.
        QTest::newRow("asked, starter not a player") << with_invitation(game("g", {ME}), "x9", {})
                                                     << "x9 invites you to play";
        QTest::newRow("asked by house rules") << with_invitation(game("g", {ME, BO}), "bo", {"bo"}, true)
                                              << "Bo invites you to play by house rules";
        // Computers count on neither side. Of me, bo and c1 two are people, and of the accepted me
        // and c1 one is, which gives 1 of 2.
        QTest::newRow("the starter, a computer listed") << with_invitation(game("g", {ME, BO, computer("c1")}), "me",
                                                                           {"me", "c1"})
                                                        << "Invitation: 1 of 2 accepted";
        QTest::newRow("no players") << with_invitation(game("g", {}), "me", {}) << "Invitation: 0 of 0 accepted";
        QTest::newRow("accepted, house rules") << with_invitation(game("g", {ME, BO}), "bo", {"bo", "me"}, true)
                                               << "House rules: 2 of 2 accepted";
    }
    void notes() {
        QFETCH(types::Game, game);
        QFETCH(QString, note);
        QCOMPARE(QString::fromStdString(morvane::invitation::note(*game.invitation, game.players, "me")), note);
    }

    void request_blocks_data() {
        QTest::addColumn<types::Game>("game");
        QTest::addColumn<QString>("deleting");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("menu");
        const auto two = game("g1", {ME, BO});
        // An empty deleting column means that no row is being confirmed, and "-" as the note means
        // that no block is expected.
        QTest::newRow("computers only") << game("g1", {ME, computer("c1")}) << "" << "-" << QStringList{}
                                        << QStringList{"delete.delete!"};
        QTest::newRow("one other person") << two << "" << "-" << QStringList{} << QStringList{"delete.ask"};
        QTest::newRow("requested by another") << with_request(two, "bo", {"bo"}, 2) << ""
                                              << "Bo asks to delete this game"
                                              << QStringList{"delete-agree", "delete-refuse"}
                                              << QStringList{"delete.agree!", "delete.refuse"};
        // Once "me" has agreed, agreeing and refusing both give way to withdrawing, in the block
        // and in the menu.
        QTest::newRow("agreed") << with_request(two, "bo", {"bo", "me"}, 2) << "" << "Delete asked: 2 of 2 agree"
                                << QStringList{"delete-withdraw"} << QStringList{"delete.withdraw"};
        // The id being confirmed matches this game, so the block's note and buttons turn into the
        // confirmation. The menu stays as it was.
        QTest::newRow("the confirmation") << with_request(two, "bo", {"bo"}, 2) << "g1" << "Delete this game for good?"
                                          << QStringList{"delete-yes", "delete-keep"}
                                          << QStringList{"delete.agree!", "delete.refuse"};
        QTest::newRow("another row confirms") << with_request(two, "bo", {"bo"}, 2) << "g2"
                                              << "Bo asks to delete this game"
                                              << QStringList{"delete-agree", "delete-refuse"}
                                              << QStringList{"delete.agree!", "delete.refuse"};
        // The confirmation names this very game, yet the invitation's block is shown. Its button
        // ids end in the game's id, unlike those for deleting.
        QTest::newRow("invited") << with_invitation(two, "bo", {"bo"}) << "g1" << "Bo invites you to play"
                                 << QStringList{"invitation.accept-g1", "invitation.decline-g1"}
                                 << QStringList{"invitation.accept", "invitation.decline"};
    }
    void request_blocks() {
        QFETCH(types::Game, game);
        QFETCH(QString, deleting);
        QFETCH(QString, note);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, menu);
        const auto block = dash::request_block(game, "me", deleting.isEmpty() ? std::nullopt
                                                                               : std::optional(deleting.toStdString()));
        QCOMPARE(block ? QString::fromStdString(block->note) : QString("-"), note);
        QCOMPARE(button_ids(block), buttons);
        QCOMPARE(menu_keys(dash::row_menu(game, "me")), menu);
    }

    // ---- on the wire

    void invitation_replies_data() {
        QTest::addColumn<int>("reply");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("marked");
        QTest::newRow("accept") << int(Reply::Accept) << "/games/g1/invitation/accept" << false;
        QTest::newRow("decline") << int(Reply::Decline) << "/games/g1/invitation/decline" << true;
        QTest::newRow("withdraw") << int(Reply::Withdraw) << "/games/g1/invitation/withdraw" << true;
    }
    void invitation_replies() {
        QFETCH(int, reply);
        QFETCH(QString, path);
        QFETCH(bool, marked);
        Desk d;
        auto answer = morvane_testing::no_data();
        // Holds the reply back, so a mark seen right after the call cannot have come from the
        // server.
        answer.delay_ms = 100;
        d.f.server.answer("POST", path, answer);
        // An error left from before must be gone once the new answer succeeds.
        d.s->error_toast = "an older failure";
        const int loads = d.loads();
        d.shell->reply_invitation("g1", Reply(reply));
        // Declining and withdrawing mark the game before the server answers.
        QCOMPARE(d.s->answered.contains("g1"), marked);
        // A failed wait ends the test here, so the first request is read only when there is one.
        QTRY_COMPARE(d.posts().size(), 1);
        QCOMPARE(d.posts()[0].path, path);
        QCOMPARE(body(d.posts()[0]), QString("{}"));
        // Success also reloads the active games, and the count taken earlier shows that this load
        // is a new one.
        QTRY_VERIFY(d.loads() > loads);
        QVERIFY(!d.s->error_toast);
    }

    void two_games_answered_at_once_both_go_out() {
        Desk d;
        auto slow = morvane_testing::no_data();
        // Both replies take 150 ms, so the second answer starts while the first is still out. Were
        // the second to replace the first, only one request might arrive.
        slow.delay_ms = 150;
        d.f.server.answer("POST", "/games/g1/invitation/decline", slow);
        d.f.server.answer("POST", "/games/g2/delete/refuse", slow);
        d.shell->reply_invitation("g1", Reply::Decline);
        d.shell->answer_delete("g2", false);
        QTRY_COMPARE(d.posts().size(), 2);
        QTRY_VERIFY(d.s->again_task.empty());
    }

    void a_refused_answer_toasts_and_reloads() {
        Desk d;
        d.f.server.answer("POST", "/games/g1/invitation/decline", refusal("not_found"));
        const int loads = d.loads();
        d.shell->reply_invitation("g1", Reply::Decline);
        QTRY_VERIFY(d.error_shown());
        // A refusal reloads the games just as success does, so the list is read afresh from the
        // server.
        QTRY_VERIFY(d.loads() > loads);
        QVERIFY(d.s->answered.contains("g1"));  // the mark stays
    }

    void delete_answers_data() {
        QTest::addColumn<bool>("agree");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("body");
        // Agreeing names the game in the body of a shared path; refusing names it in the path and
        // sends an empty object.
        QTest::newRow("agree") << true << "/games/delete" << R"({"game_id":"g1"})";
        QTest::newRow("refuse") << false << "/games/g1/delete/refuse" << "{}";
    }
    void delete_answers() {
        QFETCH(bool, agree);
        QFETCH(QString, path);
        QFETCH(QString, body);
        Desk d;
        d.f.server.answer("POST", path, morvane_testing::no_data());
        // Opens the confirmation first, so that its closing can be seen below.
        d.shell->confirm_delete("g1");
        QCOMPARE(d.s->deleting_game.value_or(""), std::string("g1"));
        d.shell->answer_delete("g1", agree);
        // The confirmation goes before the answer is sent.
        QVERIFY(!d.s->deleting_game);
        // Agreeing marks the game as answered, while refusing records it among the watched
        // refusals. Each answer must leave the other's record alone.
        QCOMPARE(d.s->answered.contains("g1"), agree);
        QCOMPARE(d.s->deletion_watch.refusals().contains("g1"), !agree);
        QTRY_COMPARE(d.posts().size(), 1);
        QCOMPARE(d.posts()[0].path, path);
        // The fetched column named body hides the helper of that name, so the helper is called
        // with its scope.
        QCOMPARE(::body(d.posts()[0]), body);
    }

    // The row's buttons act by their place; Keep closes the confirmation.
    void the_rows_buttons() {
        Desk d;
        // The games are put straight into the session, so the blocks have to be rebuilt by hand
        // before they show them.
        d.s->games = {with_request(game("g1", {ME, BO}), "bo", {"bo"}, 2)};
        auto* answers = d.shell->dashboard_view()->answers();
        answers->rebuild();
        QCOMPARE(answers->blocks().value("g1").toMap().value("note").toString(), QString("Bo asks to delete this game"));
        // Place 0 is the agree button, which only opens the confirmation. After the rebuild place
        // 1 is Keep, where it was refuse before; pressing by place depends on the blocks being up
        // to date.
        answers->press("g1", 0);
        QCOMPARE(d.s->deleting_game.value_or(""), std::string("g1"));
        answers->rebuild();
        QCOMPARE(answers->blocks().value("g1").toMap().value("note").toString(), QString("Delete this game for good?"));
        answers->press("g1", 1);
        QVERIFY(!d.s->deleting_game);
        // Gives a stray request time to reach the server; checking at once would pass even if one
        // were on its way.
        QTest::qWait(30);
        QVERIFY(d.posts().isEmpty());
    }

    void play_again() {
        Desk d;
        auto answer = morvane_testing::no_data();
        d.f.server.answer("POST", "/games/g9/invitation/accept", answer);
        d.f.server.answer("POST", "/games/g9/invitation/decline", answer);
        // Accepting opens the game's screen, which reads the game from here.
        d.f.server.answer("GET", "/games/g9", data(R"({"id":"g9","game_type":"chess"})"));
        const morvane::invitation::Again again{"g9", "chess", "Bo"};
        std::vector<std::optional<morvane::invitation::Again>> told;
        // Records each offer handed to the game screen; an entry without a value means the offer
        // was taken away.
        d.s->game_screen_again = [&](const std::optional<morvane::invitation::Again>& a) { told.push_back(a); };
        d.shell->answer_again(again, Reply::Decline);
        // The offer is cleared before the answer leaves.
        QCOMPARE(told.size(), std::size_t(1));
        QVERIFY(!told[0]);
        QVERIFY(d.s->answered.contains("g9"));
        QTRY_COMPARE(d.posts().size(), 1);
        QCOMPARE(d.posts()[0].path, QString("/games/g9/invitation/decline"));
        // The callback refers to the local list, which is destroyed before the desk, so it is
        // taken off before the shell goes on to open a game.
        d.s->game_screen_again = nullptr;

        d.shell->answer_again(again, Reply::Accept);
        QTRY_VERIFY(d.posts().size() >= 2);  // the opened screen then reports on its own
        QCOMPARE(d.posts()[1].path, QString("/games/g9/invitation/accept"));
        QTRY_VERIFY(d.shell->showing_game("g9"));
    }

    void a_refused_play_again_opens_nothing() {
        Desk d;
        d.f.server.answer("POST", "/games/g9/invitation/accept", refusal("not_found"));
        d.shell->answer_again({"g9", "chess", "Bo"}, Reply::Accept);
        // Seeing the error first proves that the refusal has arrived, so the closed screen below
        // is a result and not just an early look.
        QTRY_VERIFY(d.error_shown());
        QVERIFY(!d.shell->showing_game("g9"));
    }

    // ---- the swipe: one slide past half the window's width does what the menu leads with

    void a_swipe_past_half_the_width_data() {
        QTest::addColumn<types::Game>("game");
        QTest::addColumn<bool>("confirms");
        QTest::addColumn<QString>("label");
        // Deleting against computers takes effect without anyone else's word, so the swipe stops
        // at a confirmation. With another person it merely asks, so it sends at once.
        QTest::newRow("against computers: the confirmation") << game("g1", {ME, computer("c1")}) << true << "Delete";
        QTest::newRow("with another person: asks at once") << game("g1", {ME, BO}) << false << "Ask to delete";
    }
    void a_swipe_past_half_the_width() {
        QFETCH(types::Game, game);
        QFETCH(bool, confirms);
        QFETCH(QString, label);
        Desk d;
        d.f.server.answer("POST", "/games/delete", morvane_testing::no_data());
        d.s->games = {game};
        auto* answers = d.shell->dashboard_view()->answers();
        // The return value tells whether the row took the movement as a swipe. The numbers 0, 1
        // and 2 before the width mark its start, its course and its end.
        QVERIFY(answers->scroll("g1", -20, 0, false, true, 0, 800));
        QCOMPARE(answers->swiped_key(), QString("g1"));
        QCOMPARE(answers->swipe_label(), label);
        QVERIFY(answers->scroll("g1", -25, 0, true, true, 1, 800));  // lines: 400 px
        // The first 20 pixels and 25 lines of 16 pixels each add up to 420, just past the 400 that
        // is half of the width.
        QCOMPARE(answers->swipe_offset(), 420.0);
        // Nothing is done until the movement ends; then the row closes and the action runs.
        answers->scroll("g1", 0, 0, false, true, 2, 800);
        QVERIFY(answers->swiped_key().isEmpty());
        if (confirms) {
            QCOMPARE(d.s->deleting_game.value_or(""), std::string("g1"));
            QTest::qWait(30);
            QVERIFY(d.posts().isEmpty());
        } else {
            QTRY_COMPARE(d.posts().size(), 1);
            // Asking goes to the same path and with the same body as agreeing to delete.
            QCOMPARE(body(d.posts()[0]), QString(R"({"game_id":"g1"})"));
        }
    }

    void a_short_swipe_rests_open_or_closes() {
        Desk d;
        d.s->games = {game("g1", {ME, BO})};
        auto* answers = d.shell->dashboard_view()->answers();
        // Sixty pixels are well short of 400, so letting go sends nothing and the row settles at
        // the width of its action.
        answers->scroll("g1", -60, 0, false, true, 0, 800);
        answers->scroll("g1", 0, 0, false, true, 2, 800);
        QCOMPARE(answers->swiped_key(), QString("g1"));
        QCOMPARE(answers->swipe_offset(), 120.0);  // the "Ask to delete" action's width
        // From the resting 120, ten pixels further and a hundred back leave about 30, and letting
        // go there closes the row.
        answers->scroll("g1", -10, 0, false, true, 0, 800);
        answers->scroll("g1", 100, 0, false, true, 2, 800);
        QVERIFY(answers->swiped_key().isEmpty());
        QTest::qWait(30);
        QVERIFY(d.posts().isEmpty());
    }

    void wheels_and_vertical_scrolls_leave_the_row() {
        Desk d;
        d.s->games = {game("g1", {ME, computer("c1")}), with_invitation(game("g2", {ME, BO}), "bo", {"bo"})};
        auto* answers = d.shell->dashboard_view()->answers();
        // Counts the change signals from before the first scroll, since a movement the row
        // declines must not cause a redraw either.
        QSignalSpy redraws(answers, &dash::RowAnswers::changed);
        // A mouse wheel is never a swipe.
        QVERIFY(!answers->scroll("g1", -400, 0, false, false, 0, 800));
        // A vertical touch scroll is left to the list.
        QVERIFY(!answers->scroll("g1", 0, 30, false, true, 0, 800));
        // An invitation has no delete to swipe to.
        QVERIFY(!answers->scroll("g2", -400, 0, false, true, 0, 800));
        QVERIFY(answers->swiped_key().isEmpty());
        QCOMPARE(redraws.count(), 0);
    }

    void signed_out_sends_nothing() {
        Desk d;
        // With no player of its own the shell must neither send nor mark. Declining and agreeing
        // are used because both would otherwise mark the game at once.
        d.s->own_player.reset();
        d.shell->reply_invitation("g1", Reply::Decline);
        d.shell->answer_delete("g1", true);
        QTest::qWait(50);
        QVERIFY(d.posts().isEmpty());
        QVERIFY(d.s->answered.empty());
    }
};

QTEST_MAIN(RowAnswersTest)
#include "tst_row_answers.moc"
