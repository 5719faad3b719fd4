// How the shell reports a failed request: each error kind through fail, fail_load and
// signs_out, with and without a sign-in, the start warnings of a plan limit, the admin
// pages' refusals, and a lost session signing out only once.

#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::ShellProbe;
using morvane_api::client::Error;
using morvane_api::types::Player;

Q_DECLARE_METATYPE(Error)

namespace {

// Expected in error_toast when there was no sign-in to lose, and in load_failure when there was
// one. It is compared word for word with what the shell shows, so it holds for the English texts
// that initTestCase selects.
const QString signed_out_text = "You are signed out. Sign in again.";

// Test rows carry the kind as text, and this builds the matching Error when the row runs. A kind
// that is not listed falls through to SignedOut, so a row with a new kind needs its own branch
// here first.
Error error_of(const QString& kind) {
    if (kind == "transport") return Error::Transport{morvane_api::http::Error{}};
    // A code the text tables know, so its message "Game gone" must not reach the player; the next
    // kind has a code they do not know, and there the server's own message is shown.
    if (kind == "server known") return morvane_api::client::refused("game_unavailable", "Game gone");
    if (kind == "server unknown") return morvane_api::client::refused("odd_code", "Something odd");
    if (kind == "empty") return Error::Empty{};
    if (kind == "cancelled") return Error::Cancelled{};
    if (kind == "not png") return Error::NotPng{};
    return Error::SignedOut{"session over"};
}

Player ann() { return Player{.id = "p1", .name = "Ann"}; }

}  // namespace

// Each test makes its own Fixture and shell, then seeds and reads the session through ShellProbe,
// so no state but the language passes from one test to the next.
class ShellFailuresTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { morvane_kit::text::set_language("en"); }

    // Crosses five error kinds with both token states and three operations for 30 rows, then adds
    // three SignedOut rows without a token and three with one, 36 in all. A "-" stands for an
    // unset field, which the test produces with value_or("-").
    void reports_each_error_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("token");
        QTest::addColumn<QString>("toast");    // error_toast, "-" for none
        QTest::addColumn<QString>("failure");  // load_failure, "-" for none
        QTest::addColumn<bool>("signed_out");
        const QString texts[][2] = {{"transport", "Could not reach the server"},
                                    {"server known", ""},
                                    {"server unknown", "Something odd"},
                                    {"empty", "The server sent an answer the app cannot read"},
                                    {"cancelled", "The request was cancelled"},
                                    {"not png", "The server sent an answer the app cannot read"}};
        for (const auto& [kind, text] : texts) {
            const QString shown = kind == "server known" ? QString() : text;
            for (bool token : {false, true}) {
                const QString t = token ? " with a token" : "";
                // "server known" makes no rows here, as its wording comes from the tables and not
                // from the error; a_known_server_code_reads_from_the_tables checks it.
                if (shown.isEmpty()) continue;
                QTest::newRow(qPrintable("fail " + kind + t)) << kind << "fail" << token << shown << "-" << false;
                QTest::newRow(qPrintable("fail_load " + kind + t)) << kind << "fail_load" << token << "-" << shown << false;
                // For an error that is no sign-out, signs_out writes neither field and answers
                // false, which leaves the reporting to its caller.
                QTest::newRow(qPrintable("signs_out " + kind + t)) << kind << "signs_out" << token << "-" << "-" << false;
            }
        }
        // With no token there is nothing to sign out of, so SignedOut is reported like other
        // errors: fail writes error_toast, fail_load writes load_failure and signs_out writes
        // nothing.
        QTest::newRow("fail signed out") << "signed out" << "fail" << false << signed_out_text << "-" << false;
        QTest::newRow("fail_load signed out") << "signed out" << "fail_load" << false << "-" << signed_out_text << false;
        QTest::newRow("signs_out signed out") << "signed out" << "signs_out" << false << "-" << "-" << false;
        // With a token the three operations end alike. Even fail, which otherwise writes
        // error_toast, leaves that empty and puts the text in load_failure, because the session
        // has been cleared.
        for (const QString op : {"fail", "fail_load", "signs_out"})
            QTest::newRow(qPrintable(op + " lost session")) << "signed out" << op << true << "-" << signed_out_text << true;
    }
    void reports_each_error() {
        QFETCH(QString, kind);
        QFETCH(QString, operation);
        QFETCH(bool, token);
        QFETCH(QString, toast);
        QFETCH(QString, failure);
        QFETCH(bool, signed_out);
        Fixture f;
        auto shell = f.make(token ? std::optional<std::string>("tok") : std::nullopt);
        auto& s = ShellProbe::session(*shell);
        // A player and one game are put in by hand so that a sign-out has something to clear; with
        // an empty session the checks on both could not tell the two outcomes apart.
        s.own_player = ann();
        s.games.push_back({});
        const Error error = error_of(kind);
        bool answered = false;
        if (operation == "fail")
            shell->fail(error);
        else if (operation == "fail_load")
            shell->fail_load(error);
        else
            answered = shell->signs_out(error);
        QCOMPARE(s.error_toast.value_or("-"), toast);
        QCOMPARE(s.load_failure.value_or("-"), failure);
        QCOMPARE(!s.own_player.has_value(), signed_out);
        QCOMPARE(s.games.empty(), signed_out);
        // A token survives every error but the lost session: a "transport" row with a token
        // expects true && !false, so it is kept.
        QCOMPARE(shell->client().has_token(), token && !signed_out);
        // A true answer means that signs_out has itself ended the session, so rows for the other
        // two operations expect the initial false.
        QCOMPARE(answered, operation == "signs_out" && signed_out);
        // Polled, because the stored sign-in may be removed after the call has returned.
        QTRY_COMPARE(f.items->removes.load(), signed_out ? 1 : 0);  // the kept sign-in is forgotten
    }

    void a_known_server_code_reads_from_the_tables() {
        Fixture f;
        auto shell = f.make();
        shell->fail(error_of("server known"));
        QCOMPARE(*ShellProbe::session(*shell).error_toast, QString("This game cannot be read right now"));
    }

    // The first failure finds a token and signs out. The second finds none, so it takes the path
    // of the tokenless rows above and becomes a plain error toast, without removing the stored
    // sign-in again.
    void a_lost_session_signs_out_once() {
        Fixture f;
        // An empty player list is what leads to the sign-in page at the end of the test.
        f.server.answer("GET", "/players", data("[]"));
        auto shell = f.make("tok");
        ShellProbe::session(*shell).own_player = ann();
        shell->fail(error_of("signed out"));
        shell->fail(error_of("signed out"));
        auto& s = ShellProbe::session(*shell);
        QTRY_COMPARE(f.items->removes.load(), 1);
        QCOMPARE(s.load_failure.value_or("-"), signed_out_text);
        shell->settle();
        // The first is the lasting toast; the second is only an error toast.
        QStringList shown;
        for (const auto& t : shell->toast_list()) shown << (t.key == "LoadFailed" ? "lasting: " : "once: ") + t.text;
        // Sorting takes the order of the toasts out of the comparison; "lasting" comes before
        // "once" in the expected list for the same reason.
        shown.sort();
        QCOMPARE(shown, QStringList({"lasting: " + signed_out_text, "once: " + signed_out_text}));
        // No token, no read, no players to offer: the sign-in window once the list is in.
        QTRY_VERIFY(ShellProbe::settled(*shell));
        // The earlier settle() ran before the player list was known to be in, so the page is read
        // after another one.
        shell->settle();
        QCOMPARE(shell->page_kind(), QString("sign-in"));
    }

    // Three plan limit codes with payments open and closed give six rows, and a seventh shows that
    // open payments alone do not turn another refusal into a warning.
    void a_plan_limit_warns_while_payments_are_open_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("payments_open");
        QTest::addColumn<bool>("warned");
        for (const QString code : {"paid_game_type", "free_cap_reached", "ai_opponent_paid"}) {
            QTest::newRow(qPrintable(code + " open")) << code << true << true;
            QTest::newRow(qPrintable(code + " closed")) << code << false << false;
        }
        QTest::newRow("another code") << "game_unavailable" << true << false;
    }
    // fail_start sets exactly one of start_warning and error_toast: the warning when the code is a
    // plan limit and payments are open, the toast otherwise.
    void a_plan_limit_warns_while_payments_are_open() {
        QFETCH(QString, code);
        QFETCH(bool, payments_open);
        QFETCH(bool, warned);
        Fixture f;
        auto shell = f.make("tok");
        auto& s = ShellProbe::session(*shell);
        s.own_player = ann();
        s.payments_open = payments_open;
        shell->fail_start(morvane_api::client::refused(code.toStdString(), "Upgrade to start this"));
        QCOMPARE(s.start_warning.has_value(), warned);
        QCOMPARE(s.error_toast.has_value(), !warned);
    }

    // Losing the admin role is told by the code alone: "not_an_admin" closes the pages and clears
    // the player's flag, while another refusal leaves both as they were. Both rows show an error
    // toast.
    void admin_refusals_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("admin_left");
        QTest::newRow("not an admin") << "not_an_admin" << false;
        QTest::newRow("another refusal") << "game_unavailable" << true;
    }
    void admin_refusals() {
        QFETCH(QString, code);
        QFETCH(bool, admin_left);
        Fixture f;
        auto shell = f.make("tok");
        auto& s = ShellProbe::session(*shell);
        s.own_player = ann();
        // Flag and page are both on before the refusal, so that each can be seen to go or to stay.
        s.own_player->admin = true;
        shell->show_admin(true);
        shell->admin_refused(morvane_api::client::refused(code.toStdString(), "No"));
        QCOMPARE(s.admin_shown, admin_left);
        QCOMPARE(s.own_player->admin, admin_left);
        QVERIFY(s.error_toast.has_value());

        // The same method also handles a lost session, whichever refusal came before: the player
        // is cleared as a whole, not just the flag, and the lasting failure is set.
        shell->admin_refused(error_of("signed out"));
        QVERIFY(!s.own_player);
        QCOMPARE(s.load_failure.value_or("-"), signed_out_text);
    }
};

QTEST_MAIN(ShellFailuresTest)
#include "tst_shell_failures.moc"
