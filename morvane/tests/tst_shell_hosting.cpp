// The pages the shell hosts as views of their own, against the fake server: when each
// view is made and dropped (the profile page's per profile shown), what its events make
// the shell do, the social actions' exact requests and their reloads, the dashboard's
// friends strip, and the main road from the sign-in window to the dashboard.

#include <QSignalSpy>
#include <QtTest>

#include "morvane-kit/settings/change.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane/admin/admin.h"
#include "morvane/friends/friend_cards.h"
#include "morvane/friends/find_player.h"
#include "morvane/friends/friends_page.h"
#include "morvane/friends_strip/strip.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/profile/profile_page.h"
#include "morvane/settings_page/account_cards.h"
#include "morvane/settings_page/settings_page.h"
#include "morvane/sign_in/sign_in_methods.h"
#include "morvane/sign_in/sign_in_window.h"
#include "morvane/tests/failed_answers.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane::shell::Who;
namespace types = morvane_api::types;
using morvane_api::client::Error;

namespace {

// Every circle request answers with these friends and nothing else.
void answer_circle(morvane_testing::FakeServer& server, QByteArray friends = "[]") {
    // These are the five requests that make up a circle. A later answer for the same path takes
    // the place of this one, so a test can call this first and then override a single path, or
    // call it again to bring a failed path back to health.
    server.answer("GET", "/friends", data(friends));
    server.answer("GET", "/friends/former", data("[]"));
    server.answer("GET", "/groups", data("[]"));
    server.answer("GET", "/blocks", data("[]"));
    server.answer("GET", "/friend-requests", data(R"({"received":[],"sent":[],"declined":[]})"));
}

// Every profile asked for answers with this one; the own profile's three extras too.
void answer_profile(morvane_testing::FakeServer& server,
                    QByteArray profile = R"({"name":"Bob","player_code":"BO-7","picture":"/p/bob.png","friend":true})") {
    server.answer("POST", "/players/profile", data(profile));
    server.answer("GET", "/players/name", data(R"({"name":"Ann"})"));
    server.answer("GET", "/players/picture", data(R"({"picture":"initial","offered":[],"path":""})"));
    server.answer("GET", "/players/stats", data(R"({"stats":[]})"));
}

// Ids come from the position in the list, not from the name: {"Bob", "Cleo"} gives Bob "f0" and
// Cleo "f1". Tests write those ids by hand, so changing the order of the names in a test changes
// which friend its "f0" means.
std::vector<types::Friend> friends_named(const QStringList& names) {
    std::vector<types::Friend> out;
    int i = 0;
    for (const auto& n : names) out.push_back({.id = "f" + std::to_string(i++), .name = n.toStdString()});
    return out;
}

// A shell with Ann signed in (an operator when asked), the lists empty.
struct Desk {
    // The order of these members matters. C++ destroys them in reverse, so the shell goes first
    // while the fixture's server and settings still stand. The session is a bare pointer into the
    // shell and owns nothing; tests go on reading it after sign_out().
    Fixture f;
    std::unique_ptr<Shell> shell;
    Shell::Session* s = nullptr;

    // The answers are set before make(), because a shell made with a token may start asking at
    // once. The own player is put in by hand after the shell has settled, and the views that
    // depend on it are made at the next settle(), so a test can still add answers between building
    // a Desk and the first drawing.
    explicit Desk(bool admin = false) {
        f.server.answer("GET", "/players", data("[]"));
        f.answer_empty_lists();
        answer_circle(f.server);
        // The friends page's own lists.
        f.server.answer("GET", "/beta-invites", data("[]"));
        f.server.answer("GET", "/invite-links", data("[]"));
        f.server.answer("GET", "/players/shared", data("[]"));
        shell = f.make("tok");
        QTRY_VERIFY(ShellProbe::settled(*shell));
        s = &ShellProbe::session(*shell);
        s->own_player = types::Player{.id = "p1", .name = "Ann", .admin = admin};
    }
    // Counts exact matches over everything the server has received since it was made, the requests
    // of the start included. Tests that need a difference note the number first and compare with
    // that number plus one.
    int count(const QByteArray& method, const QString& path) const {
        int n = 0;
        for (const auto& r : f.server.requests()) n += r.method == method && r.path == path;
        return n;
    }
    // What the shell posted; a profile page's own load left out.
    QList<morvane_testing::Request> posts() const {
        QList<morvane_testing::Request> out;
        for (const auto& r : f.server.requests())
            if (r.method == "POST" && r.path != "/players/profile") out << r;
        return out;
    }
    // The error toasts waiting or on screen.
    QStringList errors() const {
        // An error can be in two places: held in the session's error_toast, or already in the
        // toast list. Both are read so a test need not know how far it has got. Toasts with the
        // key "LoadFailed" are left out, so a failed load's own notice does not count here.
        QStringList out;
        if (s->error_toast) out << *s->error_toast;
        for (const auto& t : shell->toast_list())
            if (t.kind == morvane::shell::Toast::Kind::Error && t.key != "LoadFailed") out << t.text;
        return out;
    }
    morvane::friends_strip::FriendsStrip& strip() const { return *shell->friends_strip(); }
    // One drawing: the views follow the state, then the strip reads the shell.
    void draw() const {
        // Tests that change the session's circle by hand must call this before they read the
        // strip. Nothing in a plain assignment to the circle tells the views that it changed.
        shell->settle();
        shell->friends_strip()->rebuild();
    }
    // Names in the order the cards hold them, after the strip has applied its search and its
    // limit. So the size is the number of rows shown, not the number of friends.
    QStringList shown_names() const {
        QStringList out;
        for (const auto& e : strip().cards()->entries()) out << QString::fromStdString(e.name);
        return out;
    }
};

}  // namespace

// Qt Test runs each private slot as a test of its own. A slot ending in _data fills the rows for
// the slot of the same name, which then runs once per row and reads its values with QFETCH.
// Helpers must therefore stay outside the slots section, as texts_signed_out() does.
class ShellHostingTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test. The environment variable is removed so that a value set in
    // the calling environment does not change how the shell starts here.
    void initTestCase() {
        ::unsetenv("MORVANE_SMOKE");
        // Many tests compare English texts word for word, and the language belongs to the whole
        // process, so it is fixed here. A test that switches it has to put it back.
        morvane_kit::text::set_language("en");
        // Known to the meta-object system, these types can be carried as arguments of queued
        // signals. Tests emit failures and wait for the effect, so the argument has to outlive the
        // emit.
        qRegisterMetaType<morvane::admin::Failed>();
        qRegisterMetaType<morvane::sign_in_window::SignedIn>();
    }

    // ---- the reconciler

    void the_sign_in_window_waits_for_the_kept_sign_in_read() {
        // The delay must be set before make(), which starts the read of the kept sign-in. With 300
        // ms to wait, the first settle() surely comes before the answer, and that is the state the
        // first two checks look at.
        Fixture f;
        f.server.answer("GET", "/players", data("[]"));
        f.items->delay = 300ms;  // the keyring is slow to answer
        auto shell = f.make();
        shell->settle();
        QVERIFY(!ShellProbe::sign_in_window(*shell));
        // "signing-in" and "sign-in" are two different pages. The first stands while it is not yet
        // known whether there is a sign-in, the second once there is none and the window is up.
        // Without the difference a person with a kept sign-in would see the window flash by.
        QCOMPARE(shell->page_kind(), QString("signing-in"));
        QTRY_VERIFY(ShellProbe::settled(*shell));
        shell->settle();
        QVERIFY(shell->sign_in_window_view());
        QCOMPARE(shell->page_kind(), QString("sign-in"));
        // The window stays the same across drawings, so it keeps what was typed.
        auto* window = qobject_cast<morvane::sign_in_window::SignInWindow*>(shell->sign_in_window_view());
        QVERIFY(window);
        window->edit_email("ann@example.com");
        shell->settle();
        // Comparing the pointers proves that the window was kept, not replaced by an equal one; a
        // new window would have lost the typed address checked next.
        QCOMPARE(shell->sign_in_window_view(), window);
        QCOMPARE(window->email(), QString("ann@example.com"));
        // A sign-in given to the shell drops the window at the next drawing.
        shell->signed_in_from_window({"p1", "tok-1"});
        shell->settle();
        QVERIFY(!shell->sign_in_window_view());
        // The window is gone but no own player has been loaded yet, so the page is back at the one
        // that also covers the keyring read.
        QCOMPARE(shell->page_kind(), QString("signing-in"));
    }

    // A first start, with no kept sign-in: nothing that needs a sign-in is asked, so
    // nothing is refused; the sign-in window greets without an error.
    void a_first_start_asks_nothing_and_greets() {
        Fixture f;
        // This refusal is a tripwire. Were the players asked for without a sign-in, the 401 would
        // turn into a load failure or a toast, and the checks at the end would see it.
        f.server.answer("GET", "/players", refusal("signed_out", 401));
        auto shell = f.make();
        QTRY_VERIFY(ShellProbe::settled(*shell));
        shell->settle();
        // Gives a request sent late the time to arrive before the server's list is read. Checking
        // straight after the first drawing could pass merely because nothing had been sent yet.
        QTest::qWait(100);
        shell->settle();
        QVERIFY(shell->sign_in_window_view());
        QCOMPARE(shell->page_kind(), QString("sign-in"));
        // The test is on the start of the path, so "/players/me" and everything else below
        // "/players" is ruled out too.
        for (const auto& r : f.server.requests()) QVERIFY2(!r.path.startsWith("/players"), qPrintable(r.path));
        QVERIFY(!ShellProbe::session(*shell).load_failure);
        QVERIFY(shell->toast_list().empty());
        QVERIFY(ShellProbe::known_players(*shell).empty());
    }

    void the_scene_stages_the_first_window_only() {
        Fixture f;
        f.server.answer("GET", "/players", data("[]"));
        auto setup = f.setup();
        // The scene has to be in the setup before the shell is made. It names the screen on which
        // the first sign-in window opens.
        setup.scene = morvane::scene::SignIn{"forgot"};
        auto shell = f.make(std::nullopt, std::move(setup));
        QTRY_VERIFY(ShellProbe::settled(*shell));
        shell->settle();
        auto* window = qobject_cast<morvane::sign_in_window::SignInWindow*>(shell->sign_in_window_view());
        QVERIFY(window);
        QCOMPARE(window->screen_text(), QString("forgot"));
        // Drops the window behind the shell's back, without signing in. The next settle() finds
        // none and makes another, which opens on "start" because the scene was used up by the
        // first.
        ShellProbe::sign_in_window(*shell).reset();
        shell->settle();
        window = qobject_cast<morvane::sign_in_window::SignInWindow*>(shell->sign_in_window_view());
        QVERIFY(window);
        QCOMPARE(window->screen_text(), QString("start"));
    }

    void the_admin_view_lives_while_an_operator_has_the_page_open_data() {
        QTest::addColumn<bool>("operator_mark");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("made");
        // Two conditions have to hold together, the operator's mark and the open page. The last
        // row lacks the mark, so there the page asked for must not stay open.
        QTest::newRow("operator, page open") << true << true << true;
        QTest::newRow("operator, page shut") << true << false << false;
        QTest::newRow("no mark: the page closes") << false << true << false;
    }
    void the_admin_view_lives_while_an_operator_has_the_page_open() {
        QFETCH(bool, operator_mark);
        QFETCH(bool, shown);
        QFETCH(bool, made);
        Desk d(operator_mark);
        d.shell->show_admin(shown);
        d.shell->settle();
        QCOMPARE(d.shell->admin_view() != nullptr, made);
        // Compared with what was made, not with what was asked for. In the last row
        // show_admin(true) is called, yet the flag must be false after settle(); otherwise page
        // state and view would disagree.
        QCOMPARE(d.s->admin_shown, made);
        if (made) QCOMPARE(d.shell->page(), QString("admin"));
    }

    void the_admin_view_goes_with_the_page_and_comes_back_fresh() {
        Desk d(true);
        types::GameType chess;
        chess.key = "chess";
        chess.name = "Chess";
        // The shell's game types are filled before the page opens, so the page can turn the key
        // "chess" into the name "Chess" checked below.
        ShellProbe::game_types(*d.shell) = {chess};
        d.shell->show_admin(true);
        d.shell->settle();
        auto* first = qobject_cast<morvane::admin::Admin*>(d.shell->admin_view());
        QVERIFY(first);
        // A QPointer becomes null when its object is deleted. That lets the test tell two moments
        // apart: the shell no longer giving the view out, and the object really being gone a
        // little later.
        QPointer<morvane::admin::Admin> watched(first);
        // The page names the game types as the shell does.
        first->pickGame("chess");
        QCOMPARE(first->shown_game()->name, std::string("Chess"));
        // The shell's Back leaves the game type first, then closes the page.
        d.shell->go_back();
        // One step back per call. The first leaves the chosen game type and keeps the page, so the
        // page flag is still true here; the second has no game type to leave and closes the page.
        QVERIFY(!first->game());
        QVERIFY(d.s->admin_shown);
        d.shell->go_back();
        d.shell->settle();
        // Let go of at once; deleted once the window has had the change that drops its page.
        QVERIFY(!d.shell->admin_view());
        QTRY_VERIFY(watched.isNull());
        d.shell->show_admin(true);
        d.shell->settle();
        QVERIFY(d.shell->admin_view());
        // Signing out drops it with the session.
        d.shell->sign_out();
        // There is no settle() between sign_out() and this check: the view must go with the
        // sign-out itself and not wait for the next drawing.
        QVERIFY(!d.shell->admin_view());
    }

    void the_admin_views_failures_reach_the_shell_data() {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<bool>("page_open");
        QTest::addColumn<bool>("mark_kept");
        QTest::addColumn<bool>("signed_in");
        QTest::addColumn<bool>("toast");
        // The rows differ in how much is lost. "not_an_admin" takes the mark and the page but
        // keeps the sign-in, "signed_out" ends the session and shows no toast, and any other code
        // leaves everything in place and only tells the person.
        QTest::newRow("not an operator") << QByteArray("not_an_admin") << false << false << true << true;
        QTest::newRow("signed out") << QByteArray("signed_out") << false << false << false << false;
        QTest::newRow("any other") << QByteArray("broken") << true << true << true << true;
    }
    void the_admin_views_failures_reach_the_shell() {
        QFETCH(QByteArray, code);
        QFETCH(bool, page_open);
        QFETCH(bool, mark_kept);
        QFETCH(bool, signed_in);
        QFETCH(bool, toast);
        Desk d(true);
        // Every other load of the page answers without data.
        for (const char* path : {"/admin/ai-opponent/decisions", "/admin/ai-opponent/usage", "/admin/clients/in-use",
                                 "/admin/email", "/admin/games/activity", "/admin/health", "/admin/invites",
                                 "/admin/invites/summary", "/admin/money", "/admin/pictures/reported",
                                 "/admin/players/activity", "/admin/reports", "/admin/settings/in-use",
                                 "/admin/social/activity", "/admin/strangers/activity", "/admin/subscriptions"})
            d.f.server.answer("GET", path, morvane_testing::no_data());
        // The only load of the page that is refused. With the others answering without data, the
        // one toast compared below can come from nowhere else, and a second toast would make the
        // comparison fail.
        d.f.server.answer("GET", "/admin/stats", refusal(code));
        d.shell->show_admin(true);
        d.shell->settle();
        QVERIFY(d.shell->admin_view());
        // Waits for either outcome, since the "signed_out" row gives no toast to wait for and the
        // other two rows keep the own player. The settle() after it lets the views follow the new
        // state.
        QTRY_VERIFY(!d.errors().isEmpty() || !d.s->own_player);
        d.shell->settle();
        QCOMPARE(d.s->own_player.has_value(), signed_in);
        QCOMPARE(d.s->admin_shown, page_open);
        QCOMPARE(d.shell->admin_view() != nullptr, page_open);
        // Read only while signed in, because the own player is an empty optional after a lost
        // session and must not be looked into.
        if (signed_in) QCOMPARE(d.s->own_player->admin, mark_kept);
        QCOMPARE(d.errors(), toast ? QStringList{"refused: " + QString(code)} : QStringList{});
        // A lost session is told through the session's load failure instead of a toast, so this is
        // where its text is looked for.
        if (!signed_in) QCOMPARE(*d.s->load_failure, texts_signed_out());
    }

    void the_request_views_live_while_an_operator_is_signed_in_data() {
        QTest::addColumn<bool>("operator_in");
        QTest::newRow("an operator") << true;
        QTest::newRow("a player") << false;
    }
    void the_request_views_live_while_an_operator_is_signed_in() {
        QFETCH(bool, operator_in);
        // The Desk has made no operator's view yet, since the mark was set after its shell had
        // settled. The answers below are thus in place before the first settle() makes the two
        // views and their loads go out.
        Desk d(operator_in);
        d.f.server.answer("GET", "/admin/invite-requests",
                          data("[{\"number\":1,\"email\":\"v@example.com\",\"asked_at\":\"2026-12-31T23:57:00Z\"}]"));
        d.f.server.answer("GET", "/admin/contact-requests", data("[]"));
        d.shell->settle();
        QCOMPARE(d.shell->invite_requests_view() != nullptr, operator_in);
        QCOMPARE(d.shell->contact_requests_view() != nullptr, operator_in);
        // In the session these two are callables that can be empty, so bool() asks whether one has
        // been set, not what it returns. They must be set and cleared together with their views,
        // or a card would call into a view that is gone.
        QCOMPARE(bool(d.s->invite_requests), operator_in);
        QCOMPARE(bool(d.s->contact_requests), operator_in);
        if (!operator_in) {
            // A count of zero proves something only after a wait, as a request could still be on
            // its way. The player's row ends here, because it has no views to look at further.
            QTest::qWait(50);
            QCOMPARE(d.count("GET", "/admin/invite-requests"), 0);
            return;
        }
        // Each loads at once, once, and the dashboard's card follows its list.
        QTRY_COMPARE(d.count("GET", "/admin/invite-requests"), 1);
        QTRY_COMPARE(d.count("GET", "/admin/contact-requests"), 1);
        // The callable yields a value once the list has arrived, but only when given true. With
        // false it yields nothing even though the same list is loaded.
        QTRY_VERIFY(d.s->invite_requests(true).has_value());
        QVERIFY(!d.s->invite_requests(false));
        d.shell->settle();
        // Another drawing must not ask again. If settle() reloaded, every redraw would send
        // requests, and each answer would bring another redraw.
        QCOMPARE(d.count("GET", "/admin/invite-requests"), 1);
        // Each opening of the admin page reads both again.
        d.shell->show_admin(true);
        d.shell->settle();
        QTRY_COMPARE(d.count("GET", "/admin/invite-requests"), 2);
        QTRY_COMPARE(d.count("GET", "/admin/contact-requests"), 2);
        // Signing out drops both with their cards.
        QPointer<QObject> invites(d.shell->invite_requests_view());
        // The guarded pointer is taken just before this, while the view still exists, so its
        // deletion can be watched after the shell has stopped giving it out.
        d.shell->sign_out();
        QVERIFY(!d.shell->invite_requests_view());
        QTRY_VERIFY(invites.isNull());
        QVERIFY(!d.shell->contact_requests_view());
        QVERIFY(!d.s->invite_requests);
        QVERIFY(!d.s->contact_requests);
    }

    void a_refused_request_view_ends_the_operators_views() {
        Desk d(true);
        // Only this one of the two is refused. That the contact requests' view goes as well shows
        // that both hang on the operator's mark, which the refusal removes.
        d.f.server.answer("GET", "/admin/invite-requests", refusal("not_an_admin"));
        d.f.server.answer("GET", "/admin/contact-requests", data("[]"));
        d.shell->settle();
        QTRY_VERIFY(!d.s->own_player->admin);
        d.shell->settle();
        QVERIFY(!d.shell->invite_requests_view());
        QVERIFY(!d.shell->contact_requests_view());
        QVERIFY(!d.s->invite_requests);
        // A single toast for the whole fall from operator to player. If the other view failed in
        // its turn, a second text would be in this list.
        QCOMPARE(d.errors(), QStringList{"refused: not_an_admin"});
    }

    void the_sign_in_methods_live_with_the_settings_page() {
        Desk d;
        d.f.server.answer("GET", "/players/me/sign-in-methods", data("[]"));
        d.shell->show_settings(true);
        d.shell->settle();
        QVERIFY(d.shell->sign_in_methods_view());
        // One request for one opening of the page. The view is made by the settle() after
        // show_settings(true) and dropped by the settle() after show_settings(false).
        QTRY_COMPARE(d.count("GET", "/players/me/sign-in-methods"), 1);
        d.shell->show_settings(false);
        d.shell->settle();
        QVERIFY(!d.shell->sign_in_methods_view());
    }

    // A language chosen on the settings page reaches the sign-in methods card at once:
    // its title, its rows and their days, with nothing of the language before.
    void the_sign_in_methods_follow_a_language_switch() {
        Desk d;
        d.f.server.answer("GET", "/players/me/sign-in-methods",
                          data(R"([{"method":"password","added_at":"2026-03-05T10:00:00Z"}])"));
        d.f.server.answer("GET", "/players/me/passkeys", data("[]"));
        d.shell->show_settings(true);
        d.shell->settle();
        auto* card = qobject_cast<morvane::sign_in_methods::SignInMethods*>(d.shell->sign_in_methods_view());
        QVERIFY(card);
        // Both conditions are needed: a list with no rows can mean that the load has not finished,
        // and the next lines read the row at index 0.
        QTRY_VERIFY(!card->loading() && card->rows()->count() == 1);
        const auto english_title = card->words()["title"].toString();
        // Title and row values are copied out before the switch, so the later comparison is with
        // the old texts and not with the same live object twice.
        const auto english_row = card->rows()->items()[0].values;
        QCOMPARE(english_title, QString("Sign-in methods"));
        auto& context = d.f.desk.context;
        d.f.desk.edit().set_player("p1");
        morvane_kit::settings::set_choice(morvane_kit::settings::LANGUAGE, 2, context);  // "sv"
        // The spy starts after the choice was made, so it sees only changes announced later, once
        // the event loop runs. Waiting for one gives the card time to take the new language before
        // its texts are read.
        QSignalSpy changed(card, &morvane_kit::ViewModel::changed);
        QTRY_VERIFY(changed.count() > 0);
        QVERIFY(card->words()["title"].toString() != english_title);
        const auto swedish_row = card->rows()->items()[0].values;
        // Each key is compared on its own, so a single text left in the old language is named in
        // the failure message. One changed key is not enough to pass.
        for (const char* key : {"name", "detail", "removeName", "rule"})
            QVERIFY2(swedish_row[key] != english_row[key], qPrintable(QString(key) + ": " + english_row[key].toString()));
        // Undoes both the setting and the language of the process. Left in Swedish, later tests
        // would compare their English texts with Swedish ones.
        morvane_kit::settings::set_choice(morvane_kit::settings::LANGUAGE, 0, context);
        morvane_kit::text::set_language("en");
    }

    void the_friends_search_follows_the_count_of_friends() {
        Desk d;
        QStringList names;
        // Eleven friends, "Friend 0" to "Friend 10", the smallest number that brings the search
        // field. The text "friend 1" matches two of them, "Friend 1" and "Friend 10".
        for (int i = 0; i < 11; ++i) names << QString("Friend %1").arg(i);
        d.s->circle.friends = friends_named(names);
        d.draw();
        QVERIFY(d.strip().search_shown());
        d.strip().search("friend 1");
        d.draw();
        QCOMPARE(d.strip().search_text(), QString("friend 1"));
        d.s->circle.friends.pop_back();  // ten left: the field goes with its text
        d.draw();
        QVERIFY(!d.strip().search_shown());
        // Eight rows prove that the text no longer filters. After "Friend 10" has gone the old
        // text would match only "Friend 1", and one row would be left instead of the usual eight
        // of ten.
        QCOMPARE(d.shown_names().size(), 8);
        d.s->circle.friends = friends_named(names);
        d.draw();
        QVERIFY(d.strip().search_shown());
        // The field comes back empty. A text that was merely hidden would start filtering again as
        // soon as the eleventh friend returned.
        QCOMPARE(d.strip().search_text(), QString());
    }

    // ---- the friends page

    void the_friends_page_takes_its_one_shot_inputs() {
        Desk d;
        d.s->circle.friends = friends_named({"Bob", "Cleo"});
        // Two wishes are left in the session before a page exists: to invite, and to open Cleo's
        // chat ("f1"). The settle() that makes the page hands both over and clears them, so a page
        // made later does not act on them again.
        d.shell->invite_friends();
        d.s->friend_chat = "f1";
        d.shell->settle();
        auto* page = qobject_cast<morvane::friends::Friends*>(d.shell->friends_page());
        QVERIFY(page);
        QCOMPARE(d.shell->page(), QString("friends"));
        QCOMPARE(page->email_focuses(), 1);  // the first drawing moved the focus there
        QVERIFY(!d.s->invite_requested && !d.s->friend_chat);  // taken by this page only
        // Fed at each drawing with the circle's friends; the same page stays.
        QCOMPARE(page->friends().size(), 2u);
        d.s->circle.friends.pop_back();
        d.shell->settle();
        // The page must be the same object after the circle changed. It is fed with the new
        // friends in place, which is why the count falls from 2 to 1 without a new page.
        QCOMPARE(d.shell->friends_page(), page);
        QCOMPARE(page->friends().size(), 1u);
        // A chat asked for while the page stands goes to it.
        d.shell->open_friend_chat("f0");
        // No settle() is needed here. With a page standing the chat goes to it directly and is not
        // parked in the session, where the next page could pick it up.
        QVERIFY(!d.s->friend_chat);
        QCOMPARE(page->pending_open(), std::optional<std::string>("f0"));
        // The page's Back closes it; a later visit gets a fresh page.
        QPointer<morvane::friends::Friends> watched(page);
        page->backClicked();
        d.shell->settle();
        QVERIFY(!d.shell->friends_page());
        QTRY_VERIFY(watched.isNull());
        d.shell->show_friends(true);
        d.shell->settle();
        QVERIFY(d.shell->friends_page());
        // The wish to invite belonged to the first visit. This page was opened by show_friends(),
        // so its email field must not take the focus.
        QVERIFY(!qobject_cast<morvane::friends::Friends*>(d.shell->friends_page())->focus_email_input());
        d.shell->sign_out();
        QVERIFY(!d.shell->friends_page());
    }

    // A circle that did not load is not an empty one: the friends page says why where
    // "No Friends yet" would, without a toast, and Try again loads it again. A later
    // failure keeps the friends shown, with the failure beside them.
    void a_failed_circle_is_no_empty_list_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kind");
        // One row for each kind of failed answer the helper knows, so a kind added there is tested
        // here without a change.
        for (const auto& kind : failed_answers::kinds())
            QTest::newRow(qPrintable("friends, " + kind)) << "/friends" << kind;
        // The last of the five: one failure keeps the whole circle.
        QTest::newRow("requests, refused") << "/friend-requests" << "refused";
    }
    void a_failed_circle_is_no_empty_list() {
        QFETCH(QString, path);
        QFETCH(QString, kind);
        // An answer that is valid JSON but of the wrong shape for its path: "/friends" gives a
        // list, so the wrong one is an object; "/friend-requests" gives an object, so the wrong
        // one is a list. The same text for both would be the right shape for one of them.
        const QByteArray wrong = path == "/friends" ? R"({"id":7})" : "[7]";
        const QByteArray garbled = R"([{"id":"@@","name":"Bob","chat_id":"c1"}])";
        Desk d;
        d.f.server.answer("GET", path, failed_answers::answer(kind, wrong, garbled));
        d.shell->show_friends(true);
        d.shell->settle();
        auto* page = qobject_cast<morvane::friends::Friends*>(d.shell->friends_page());
        QVERIFY(page);
        // Asked for explicitly, as the failing answer was put in only after the Desk had been
        // built. The page is already open, so it has to learn of the failure while it stands.
        d.shell->load_circle();
        QTRY_COMPARE(page->circle_failure(), failed_answers::shown(kind));
        // The circle holds no friends at this point, yet the page must not say so. Having none and
        // not knowing are kept apart by the failure.
        QVERIFY(!page->no_friends());
        QVERIFY(!d.s->circle_loaded);

        answer_circle(d.f.server);
        page->retryCircle();
        QTRY_VERIFY(d.s->circle_loaded);
        QTRY_COMPARE(page->circle_failure(), QString());
        // Now the empty list is a real answer, so the same page may say that there are no friends.
        QVERIFY(page->no_friends());

        // The second half starts from a circle with one friend in it. The failure that follows
        // must leave Bob in place, also when "/friend-requests" failed and "/friends" itself
        // answered well.
        answer_circle(d.f.server, R"([{"id":"f1","name":"Bob","chat_id":"c1"}])");
        d.shell->load_circle();
        QTRY_COMPARE(page->friends().size(), 1u);
        d.f.server.answer("GET", path, failed_answers::answer(kind, wrong, garbled));
        d.shell->load_circle();
        QTRY_COMPARE(page->circle_failure(), failed_answers::shown(kind));
        QCOMPARE(page->friends().size(), 1u);
        QCOMPARE(page->friends()[0].name, std::string("Bob"));
        // Checked at the end, so it covers both failures: each was shown on the page and neither
        // became an error toast.
        QVERIFY(d.errors().isEmpty());
    }

    void the_friends_pages_events_reach_the_shell() {
        Desk d;
        d.f.server.answer("POST", "/friends/remove", morvane_testing::no_data());
        d.f.server.answer("POST", "/blocks/remove", morvane_testing::no_data());
        d.s->circle.friends = friends_named({"Bob"});
        d.shell->show_friends(true);
        d.shell->settle();
        auto* page = qobject_cast<morvane::friends::Friends*>(d.shell->friends_page());
        QVERIFY(page);
        emit page->openProfile("p9");
        // The page only announces what it wants; the shell acts on it when the event arrives,
        // which may be after the emit has returned. Hence the waiting form of the check here and
        // after the other events.
        QTRY_COMPARE(d.s->profile_who, std::optional<Who>(Who{Who::Kind::Player, "p9"}));
        emit page->removeFriend("f0");
        emit page->unblockPlayer("p5");
        QTRY_COMPARE(d.posts().size(), 2);
        // Both go out at once, so they may arrive in either order.
        QStringList paths{d.posts()[0].path, d.posts()[1].path};
        paths.sort();
        QCOMPARE(paths, (QStringList{"/blocks/remove", "/friends/remove"}));
        // A lost session signs out without a notice; any other failure is a toast.
        emit page->failed({Error::Server{"broken", "Broken."}});
        QTRY_COMPARE(d.errors(), QStringList{"Broken."});
        // The reloads after the removal and the unblocking have come to rest first.
        int circles = -1;
        // Starts at -1 so that the body runs at least once, then repeats until the count has stood
        // still for 300 ms. Without this rest a late reload from the removal or the unblocking
        // could be taken for the one that answered() causes.
        while (circles != d.count("GET", "/friends")) {
            circles = d.count("GET", "/friends");
            QTest::qWait(300);
        }
        emit page->answered();
        QTRY_COMPARE(d.count("GET", "/friends"), circles + 1);
        // The earlier toast is still in the list, so the comparison with that one text shows that
        // losing the session added none.
        emit page->failed({Error::SignedOut{"over"}});
        QTRY_VERIFY(!d.s->own_player);
        QCOMPARE(d.errors(), QStringList{"Broken."});
    }

    void the_friends_page_tells_the_window_and_reads_the_shells_clock() {
        Desk d;
        // The fixture's clock stands at 2026-12-31T00:00:00Z: 3 days and 1 hour are left.
        d.f.server.answer("GET", "/invite-links",
                          data(R"([{"id":"l1","url":"https://morvane.app/j/l1","uses":3,"used":1,)"
                               R"("given_at":"2026-12-30T10:00:00Z","expires_at":"2027-01-03T01:00:00Z","state":"waiting"}])"));
        d.shell->show_friends(true);
        d.shell->settle();
        auto* page = qobject_cast<morvane::friends::Friends*>(d.shell->friends_page());
        QVERIFY(page);
        QTRY_COMPARE(page->links().size(), 1u);
        page->pick_link("l1");
        // A day that has begun counts as a whole one: from 2026-12-31 00:00 to 2027-01-03 01:00 is
        // 73 hours, a little over 3 days, so the text says 4. A page reading the computer's own
        // clock would give another number.
        QCOMPARE(page->link_detail()["status"].toString(), QString::fromUtf8("1 of 3 used · 4 days left"));
        // A copy button's notice is one of the window's information toasts.
        page->copyInvite();
        // The list is searched again at each try, since the notice reaches the shell a little
        // later. The kind is checked with the text, so the same words shown as an error would not
        // pass.
        const auto told = [&] {
            return std::ranges::any_of(d.shell->toast_list(), [](const morvane::shell::Toast& t) {
                return t.kind == morvane::shell::Toast::Kind::Info && t.text == "Invite text copied";
            });
        };
        QTRY_VERIFY(told());
    }

    void a_friends_hint_reaches_the_page() {
        Desk d;
        d.shell->show_friends(true);
        d.shell->settle();
        QVERIFY(d.shell->friends_page());
        // The page's first load has to be over before the hint is sent. Only then does a count of
        // 2 belong to the hint and not to the opening.
        QTRY_COMPARE(d.count("GET", "/invite-links"), 1);
        using E = morvane_api::live::LiveEvent;
        d.shell->hear(E{E::Hint{morvane_api::live::Hint{morvane_api::live::Hint::Kind{morvane_api::live::Hint::Friends{}}}}});
        // The shell reloads the circle; the page reloads its own lists.
        QTRY_COMPARE(d.count("GET", "/invite-links"), 2);
    }

    // ---- the profile page

    void the_profile_view_follows_the_profile_shown() {
        Desk d;
        answer_profile(d.f.server);
        types::GameType chess, klondike;
        chess.key = "chess";
        chess.name = "Chess";
        chess.max_players = 2;
        klondike.key = "klondike";
        klondike.name = "Klondike";
        klondike.max_players = 1;
        ShellProbe::game_types(*d.shell) = {chess, klondike};
        d.s->circle.blocked = {{.id = "p7", .name = "Cy"}};
        // Asks the shell anew at each call. Views are replaced during this test, so a pointer kept
        // from an earlier step could belong to a deleted page.
        const auto page = [&] { return qobject_cast<morvane::profile::ProfilePage*>(d.shell->profile_page()); };
        // Nobody signed in: no view, whatever profile is asked for.
        const auto me = std::exchange(d.s->own_player, std::nullopt);
        d.s->profile_who = Who::own();
        d.shell->settle();
        QVERIFY(!page());
        d.s->own_player = me;
        d.shell->settle();
        QVERIFY(page());
        QCOMPARE(page()->who(), Who::own());
        QCOMPARE(d.shell->page(), QString("profile"));
        // Handed what the shell knows around it.
        const auto& around = page()->surroundings();
        QCOMPARE(around.me.id, std::string("p1"));
        QCOMPARE(around.known.size(), 2u);
        QCOMPARE(around.known[0].name, std::string("Chess"));
        // What the page gets is worked out, not copied: the game with max_players 1 is marked
        // solo, the one with 2 is not.
        QVERIFY(!around.known[0].solo && around.known[1].solo);
        QCOMPARE(around.blocked_ids, std::vector<std::string>{"p7"});
        QTRY_VERIFY(page()->profile().has_value());
        // The same page stays across drawings and takes what changed.
        QPointer<QObject> own(page());
        // A change in the surroundings must reach the standing page. Comparing the pointers after
        // the drawing shows that it was not answered with a new view.
        d.shell->set_online({"p2"});
        d.shell->settle();
        QCOMPARE(page(), own.data());
        QVERIFY(page()->surroundings().online_ids.contains("p2"));
        // Equal surroundings are not handed again, so the page and the shell fall quiet.
        QTest::qWait(100);
        // The spy begins after a pause in which redraws already under way can finish. The quarter
        // of a second that follows must then bring none; a page and a shell that kept waking each
        // other would show up here.
        QSignalSpy redraws(d.shell.get(), &morvane_kit::ViewModel::changed);
        QTest::qWait(250);
        QCOMPARE(redraws.count(), 0);
        // Player A, then B: a new view each time; B again: a fresh view of B.
        d.shell->show_profile(Who::player("p2"));
        d.shell->settle();
        QTRY_VERIFY(own.isNull());
        QCOMPARE(page()->who(), Who::player("p2"));
        QCOMPARE(d.shell->page(), QString("profile-p2"));
        QPointer<QObject> a(page());
        d.shell->show_profile(Who::player("p3"));
        d.shell->settle();
        QTRY_VERIFY(a.isNull());
        QCOMPARE(page()->who(), Who::player("p3"));
        QPointer<QObject> b(page());
        // The same player is asked for twice in a row. Each call of show_profile() counts as a new
        // visit, so the view is replaced although the player did not change.
        d.shell->show_profile(Who::player("p3"));
        d.shell->settle();
        QTRY_VERIFY(b.isNull());
        QCOMPARE(page()->who(), Who::player("p3"));
        // One load for each view made so far: the own profile, p2, p3 and p3 again. The change of
        // who is online and the repeated drawings added none.
        QTRY_COMPARE(d.count("POST", "/players/profile"), 4);
        // No profile: no view; signing out drops a standing one.
        d.shell->show_profile(std::nullopt);
        d.shell->settle();
        QVERIFY(!page());
        // A view is put up again so that the sign-out has something to drop. No settle() follows
        // sign_out(), so the shell must let go of it at once, while the deletion may come later.
        d.shell->show_profile(Who::player("p3"));
        d.shell->settle();
        QPointer<QObject> last(page());
        QVERIFY(last);
        d.shell->sign_out();
        QVERIFY(!d.shell->profile_page());
        QTRY_VERIFY(last.isNull());
    }

    void a_profile_pages_failure_data() {
        QTest::addColumn<QString>("who");  // "own", else a player's id
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<bool>("signed_in");
        QTest::addColumn<QStringList>("toasts");
        // A player who is gone: the page shows its own failure, the shell nothing.
        QTest::newRow("a player gone") << "p9" << QByteArray("not_found") << true << QStringList{};
        QTest::newRow("the own profile") << "own" << QByteArray("broken") << true << QStringList{"refused: broken"};
        QTest::newRow("a lost session") << "p9" << QByteArray("signed_out") << false << QStringList{};
    }
    void a_profile_pages_failure() {
        QFETCH(QString, who);
        QFETCH(QByteArray, code);
        QFETCH(bool, signed_in);
        QFETCH(QStringList, toasts);
        Desk d;
        answer_profile(d.f.server);
        // Replaces the good answer that answer_profile() has just set for this path, so this line
        // has to come after it. The other paths keep their good answers.
        d.f.server.answer("POST", "/players/profile", refusal(code));
        d.shell->show_profile(who == "own" ? Who::own() : Who::player(who.toStdString()));
        d.shell->settle();
        // The pointer is guarded because in the lost-session row the page may be deleted while the
        // test waits. The wait therefore ends on either a missing page or a failure shown, and it
        // asks for the page first.
        QPointer<morvane::profile::ProfilePage> page(qobject_cast<morvane::profile::ProfilePage*>(d.shell->profile_page()));
        QVERIFY(page);
        QTRY_VERIFY(!page || page->load_error());
        // Time for a toast that should not be there to turn up; two of the three rows expect none.
        QTest::qWait(50);
        d.shell->settle();
        QCOMPARE(d.s->own_player.has_value(), signed_in);
        QCOMPARE(d.errors(), toasts);
        if (signed_in) {
            // With the sign-in kept, the page stays and carries the failure itself, in the row
            // with a toast as well as in the one without.
            QCOMPARE(d.shell->profile_page(), page.data());
            QCOMPARE(*page->load_error(), "refused: " + code.toStdString());
        } else {
            QVERIFY(!d.shell->profile_page());
            QTRY_VERIFY(page.isNull());
            QCOMPARE(*d.s->load_failure, texts_signed_out());
        }
    }

    void the_profile_pages_events_reach_the_shell() {
        Desk d;
        answer_profile(d.f.server);
        for (const char* path : {"/friends/remove", "/blocks", "/blocks/remove"})
            d.f.server.answer("POST", path, morvane_testing::no_data());
        // The server answers with the name it has stored. It is that answer the own record takes
        // on further down, once the name is saved.
        d.f.server.answer("POST", "/players/name", data(R"({"name":"Annie"})"));
        d.s->circle.friends = friends_named({"Bob"});
        const auto page = [&] { return qobject_cast<morvane::profile::ProfilePage*>(d.shell->profile_page()); };
        d.shell->show_profile(Who::player("f0"));
        d.shell->settle();
        QTRY_VERIFY(page()->profile().has_value());
        // Block asks first; only OK sends it.
        page()->ask_block();
        // The question is up and nothing has been sent yet; the request is counted only after
        // ok().
        QVERIFY(page()->block_layer()->current());
        page()->block_layer()->current()->ok();
        QTRY_COMPARE(d.count("POST", "/blocks"), 1);
        emit page()->unblock_player("f0");
        QTRY_COMPARE(d.count("POST", "/blocks/remove"), 1);
        // Removing the friend shows the profile again, in a fresh view.
        QPointer<QObject> before(page());
        page()->open_removal();
        page()->confirm_removal();
        QTRY_COMPARE(d.count("POST", "/friends/remove"), 1);
        // posts() leaves out the loads of the profile pages, so the last entry is the removal,
        // although the fresh view sends a POST of its own.
        QCOMPARE(d.posts().last().body, QByteArray(R"({"player_id":"f0"})"));
        QTRY_VERIFY(before.isNull());
        QCOMPARE(page()->who(), Who::player("f0"));
        // One load for the first view and one for the view that replaced it. Asking for the
        // profile afresh is how the page learns that the player is no longer a friend.
        QTRY_COMPARE(d.count("POST", "/players/profile"), 2);
        // An event of a view already dropped reaches nobody.
        emit page()->block_player("f0");
        // The block was emitted while the view stood, and the view is dropped before the event
        // loop has run. The count stays at the 1 from the earlier OK, so an event still under way
        // must end with its view.
        d.shell->show_profile(std::nullopt);
        d.shell->settle();
        QTest::qWait(50);
        QCOMPARE(d.count("POST", "/blocks"), 1);

        // "Choose a name": the own profile opens on its name editor, with the own name.
        d.shell->choose_name();
        d.shell->settle();
        QVERIFY(page()->is_own());
        QVERIFY(page()->editing());
        // The editor is handed the name once, as text still to be put in its field. The mark that
        // a name is being chosen is cleared too, so the next own profile opens without the editor.
        QCOMPARE(page()->take_pending(), QString("Ann"));
        QVERIFY(!d.s->choosing_name);
        // The loaded picture reaches the own record.
        QTRY_COMPARE(d.s->own_player->picture, std::string("/p/bob.png"));
        // A saved name is the shell's too.
        page()->type_name("Annie");
        page()->save_name();
        // The own record changes only after the server's answer, so this is waited for; the editor
        // has closed by then.
        QTRY_COMPARE(d.s->own_player->name, std::string("Annie"));
        QVERIFY(!page()->editing());
        // The preview, and back from it to the own profile, then out.
        page()->open_preview();
        // Pages stack up by one step each: the preview goes back to the own profile, and that goes
        // back to the dashboard. A direct way from the preview to the dashboard would fail at the
        // middle check.
        QTRY_COMPARE(d.shell->page(), QString("profile-preview"));
        QCOMPARE(page()->who(), Who::preview());
        page()->go_back();
        QTRY_COMPARE(d.shell->page(), QString("profile"));
        QVERIFY(page()->is_own());
        page()->go_back();
        QTRY_COMPARE(d.shell->page(), QString("dashboard"));
        QVERIFY(!page());
    }

    // ---- the social actions

    void each_action_posts_its_path_and_body_then_reloads_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("path");
        // Blocking and unblocking can change which open games are offered, so these two search
        // again. Removing a friend reloads the circle alone, and the last row checks that it stays
        // so.
        QTest::addColumn<bool>("reloads_open_games");
        QTest::newRow("block") << "block" << "/blocks" << true;
        QTest::newRow("unblock") << "unblock" << "/blocks/remove" << true;
        QTest::newRow("remove friend") << "remove" << "/friends/remove" << false;
    }
    void each_action_posts_its_path_and_body_then_reloads() {
        QFETCH(QString, action);
        QFETCH(QString, path);
        QFETCH(bool, reloads_open_games);
        // Both outcomes run through the same checks, each with a Desk of its own so that requests
        // and toasts do not mix. The reload must come after a refusal as well, because a refused
        // action may have left the screen out of step with the server.
        for (const bool fails : {false, true}) {
            Desk d;
            d.s->circle.friends = friends_named({"Bob"});
            // The server keeps Bob in its circle whatever is done to him. After a removal he is
            // therefore back once the reload has come in, which shows that the server's list has
            // the last word.
            answer_circle(d.f.server, R"([{"id":"f0","name":"Bob"}])");
            d.f.server.answer("POST", path, fails ? refusal("broken") : morvane_testing::no_data());
            // Noted after the start, as the Desk's own loading may already have asked for these
            // paths. The checks below look at the increase.
            const int circles = d.count("GET", "/friends");
            const int opens = d.count("GET", "/open-games/search");
            const std::string id = "f0";
            if (action == "block")
                d.shell->block_player(id);
            else if (action == "unblock")
                d.shell->unblock_player(id);
            else
                d.shell->remove_friend(id);
            QTRY_COMPARE(d.count("GET", "/friends"), circles + 1);
            QCOMPARE(d.posts().size(), 1);
            QCOMPARE(d.posts()[0].path, path);
            QCOMPARE(d.posts()[0].body, QByteArray(R"({"player_id":"f0"})"));
            // The count above tells that the request went out, not that its answer was taken in.
            // The circle is read only when its task has come to rest.
            QTRY_VERIFY(!d.s->circle_task.running());
            QCOMPARE(d.count("GET", "/open-games/search") > opens, reloads_open_games);
            // The reload shows the server's circle, whatever the answer was.
            QCOMPARE(d.s->circle.friends.size(), 1u);
            QCOMPARE(d.errors(), fails ? QStringList{"refused: broken"} : QStringList{});
        }
    }

    void a_removal_takes_the_friend_out_before_the_reload() {
        Desk d;
        d.s->circle.friends = friends_named({"Bob", "Cleo"});
        // The 300 ms hold back the reload's answer, so there is a stretch in which the friend can
        // be missing only because the shell took him out itself. The next checks have to fall into
        // it.
        d.f.server.answer("GET", "/friends", data(R"([{"id":"f1","name":"Cleo"}])", 300));
        d.f.server.answer("POST", "/friends/remove", morvane_testing::no_data());
        answer_profile(d.f.server);
        d.shell->show_profile(Who{Who::Kind::Player, "f0"});
        d.shell->settle();
        QPointer<QObject> before(d.shell->profile_page());
        QVERIFY(before);
        d.shell->remove_friend("f0");
        QTRY_COMPARE(d.s->circle.friends.size(), 1u);
        QVERIFY(d.s->circle_task.running());  // still before the reload's answer
        QCOMPARE(d.s->circle.friends[0].id, std::string("f1"));
        // The open profile of that friend stays open, shown afresh in a new view.
        d.shell->settle();
        QCOMPARE(d.shell->page(), QString("profile-f0"));
        QTRY_VERIFY(before.isNull());
        auto* page = qobject_cast<morvane::profile::ProfilePage*>(d.shell->profile_page());
        QVERIFY(page);
        // The view was replaced, but for the same player: the removal changes what the page has to
        // show, not whom it shows.
        QCOMPARE(page->who(), Who::player("f0"));
    }

    void a_removal_closes_the_dashboards_question_at_once() {
        Desk d;
        d.s->circle.friends = friends_named({"Bob"});
        auto slow = morvane_testing::no_data();
        // The answer is held back so that a question which waited for it would still be open at
        // the check after the confirmation.
        slow.delay_ms = 300;
        d.f.server.answer("POST", "/friends/remove", slow);
        d.draw();
        auto* cards = d.strip().cards();
        cards->choose("f0", morvane::friends::MenuChoice::Remove);
        QCOMPARE(cards->removing(), std::optional<std::string>("f0"));
        cards->removeConfirmed("f0");
        QVERIFY(!cards->removing());
        QTRY_COMPARE(d.posts().size(), 1);
    }

    void a_friend_gone_meanwhile_leaves_no_question() {
        Desk d;
        d.s->circle.friends = friends_named({"Bob", "Cleo"});
        d.draw();
        d.strip().cards()->choose("f0", morvane::friends::MenuChoice::Remove);
        // Takes out Bob, "f0", while the question about him is open, as a reload could. The next
        // drawing must close it, or OK would ask to remove someone who is no longer in the list.
        d.s->circle.friends.erase(d.s->circle.friends.begin());
        d.draw();
        QVERIFY(!d.strip().cards()->removing());
    }

    void show_profile_names_the_page_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("page");
        QTest::newRow("own") << int(Who::Kind::Own) << "" << "profile";
        // The signed-in player is "p1" in every Desk, so asking for that id as just another player
        // must lead to the own profile and its page name.
        QTest::newRow("own id") << int(Who::Kind::Player) << "p1" << "profile";
        QTest::newRow("preview") << int(Who::Kind::Preview) << "" << "profile-preview";
        QTest::newRow("another") << int(Who::Kind::Player) << "p2" << "profile-p2";
    }
    void show_profile_names_the_page() {
        QFETCH(int, kind);
        QFETCH(QString, id);
        QFETCH(QString, page);
        Desk d;
        // Opened before the profile so that there is a page to return to. Without it, closing the
        // profile would lead to the dashboard.
        d.shell->show_friends(true);
        d.shell->show_profile(Who{Who::Kind(kind), id.toStdString()});
        d.shell->settle();
        QCOMPARE(d.shell->page(), page);
        // The friends page stays beneath; closing the profile shows it again.
        d.shell->show_profile(std::nullopt);
        d.shell->settle();
        QCOMPARE(d.shell->page(), QString("friends"));
        // Opening the friends page closes a profile.
        d.shell->show_profile(Who{Who::Kind(kind), id.toStdString()});
        d.shell->show_friends(true);
        // Read without a settle(): show_friends(true) clears the profile itself, so the two pages
        // do not compete at the next drawing.
        QVERIFY(!d.s->profile_who);
    }

    void a_sent_request_joins_the_circle_and_the_open_game() {
        Desk d;
        types::AskedFriend answer;
        answer.request = {.id = "r1", .player = {.id = "p2", .name = "Bob"}};
        // No game screen: only the circle changes.
        d.shell->friend_asked(answer);
        QCOMPARE(d.s->circle.requests.sent.size(), 1u);
        QCOMPARE(d.s->circle.requests.sent[0].id, std::string("r1"));
        // With one open, it gets the new circle too.
        std::optional<morvane::friends::Circle> handed;
        // A plain object is enough to stand for an open game screen, since the test is about the
        // callback beside it. The callback stores the circle it is given, and a value there proves
        // that it was called.
        d.s->game_screen = std::make_unique<QObject>();
        d.s->game_screen_circle = [&](const morvane::friends::Circle& c, const std::set<std::string>&) { handed = c; };
        answer.request.id = "r2";
        answer.request.player = {.id = "p3", .name = "Cleo"};
        d.shell->friend_asked(answer);
        QVERIFY(handed);
        // Two, because the first request stayed in the circle when the second joined it. The
        // screen is given the whole circle, not just the new request.
        QCOMPARE(handed->requests.sent.size(), 2u);
    }

    void the_add_friend_panels_events_reach_the_shell() {
        Desk d;
        d.f.server.answer("GET", "/players/shared", data(R"([{"id":"p2","name":"Pat","open_games":["w7"]}])"));
        // Used up by the first request, after which the lasting answer for the same path below
        // takes over. The first click is therefore refused and the second accepted, with no change
        // to the server between them.
        d.f.server.answer_once("POST", "/friend-requests", refusal("boom"));
        d.f.server.answer("POST", "/friend-requests",
                          data(R"({"request":{"id":"r9","player":{"id":"p2","name":"Pat"}},"friends":false})"));
        d.shell->show_friends(true);
        d.shell->settle();
        auto* page = qobject_cast<morvane::friends::Friends*>(d.shell->friends_page());
        QVERIFY(page);
        auto* panel = page->add_friend();
        // The row for Pat comes from "/players/shared", so the click has to wait until that list
        // is in; before that there is no row to press.
        QTRY_COMPARE(panel->rows()->rowCount(), 1);
        // A refused request is the shell's error toast; the circle stays.
        panel->buttonClicked("p2", "add");
        QTRY_COMPARE(d.errors(), QStringList{"refused: boom"});
        QVERIFY(d.s->circle.requests.sent.empty());
        // No game screen is open: the sent request joins the circle only.
        panel->buttonClicked("p2", "add");
        QTRY_COMPARE(d.s->circle.requests.sent.size(), 1u);
        QCOMPARE(d.s->circle.requests.sent[0].id, std::string("r9"));
        QVERIFY(!d.s->game_screen);
        // The page hands the panel the shell's circle: the row now offers Withdraw.
        d.shell->settle();
        // The way down is row, list of buttons, first button, its verb. value(0) gives an empty
        // value when there are no buttons yet, so the wait can go on trying instead of reading
        // past the end.
        QTRY_VERIFY(panel->rows()->data(panel->rows()->index(0), morvane_kit::ui::KeyedListModel::RowRole)
                        .toMap()["buttons"].toList().value(0).toMap()["verb"] == "withdraw");
        // A lost session signs out; the page goes with the sign-in.
        emit panel->failed({Error::SignedOut{"over"}});
        // The failure came from a panel inside the page, yet it ends the session just as one from
        // the page does, and again without a further toast.
        QTRY_VERIFY(!d.s->own_player);
        QCOMPARE(d.errors(), QStringList{"refused: boom"});
        d.shell->settle();
        QVERIFY(!d.shell->friends_page());
    }

    void blocked_players_open_the_friends_page_on_its_blocked_list() {
        Desk d;
        d.s->circle.blocked = {types::BlockedPlayer{.id = "p7", .name = "Zed"}};
        // An earlier place with a text, left from before, gives way.
        d.s->friends_at = morvane::scene::FriendsAt{morvane::scene::FriendsAt::Embedded{"Pat"}};
        d.shell->show_settings(true);
        d.shell->settle();
        QVERIFY(!d.shell->friends_page());
        // Pressed on the settings page, which is open at this point. The shell has to go to the
        // friends page and also override the place left in friends_at.
        d.shell->settings_page_view()->privacy()->blocked();
        d.shell->settle();
        auto* page = qobject_cast<morvane::friends::Friends*>(d.shell->friends_page());
        QVERIFY(page);
        QCOMPARE(d.shell->page(), QString("friends"));
        QVERIFY(page->show_blocked());
        // Nothing of the older place may be left: not as a stage on the page, not in the session
        // for the next page, and its text "Pat" not in the add-friend field.
        QVERIFY(!page->staged() && !d.s->friends_at);
        QCOMPARE(page->add_friend()->text(), QString());
        // The page already open, its blocked list folded, and a friend's chat asked for.
        page->toggleBlocked();
        d.s->friends_at = morvane::scene::FriendsAt{morvane::scene::FriendsAt::Chat{"f0"}};
        d.shell->show_blocked();
        d.shell->settle();
        QCOMPARE(d.shell->friends_page(), page);
        QVERIFY(page->show_blocked());
        QVERIFY(!page->staged());
    }

    void a_seated_player_is_offered_once() {
        Desk d;
        d.shell->seated_player({.id = "p7", .name = "Dita"});
        d.shell->seated_player({.id = "p7", .name = "Dita M."});
        // The same id came twice and makes one entry. The name last heard is the one kept in
        // seated_name, so a changed name is taken over without offering the player twice.
        QCOMPARE(d.s->picked_players.size(), 1u);
        QCOMPARE(d.s->seated_name, std::optional<QString>("Dita M."));
        // Signing out forgets them.
        d.shell->sign_out();
        QVERIFY(d.s->picked_players.empty());
    }

    void the_find_player_panel_lives_with_the_sign_in() {
        Desk d;
        d.shell->settle();
        auto* finder = qobject_cast<morvane::find_player::FindPlayer*>(d.shell->find_player_view());
        QVERIFY(finder);
        types::PlayerToAdd found;
        found.id = "p7";
        found.name = "Dita";
        // Sent twice before the event loop runs, as a double click would. Both reach the shell,
        // which must sort them out by id.
        emit finder->seated({found});
        emit finder->seated({found});
        QTRY_COMPARE(d.s->seated_name, std::optional<QString>("Dita"));
        // The name is already there after the first of the two events. This short wait lets the
        // second arrive, so that the count below would show a duplicate.
        QTest::qWait(20);
        QCOMPARE(d.s->picked_players.size(), 1u);
        QCOMPARE(d.s->picked_players[0].id, std::string("p7"));
        QPointer<QObject> watched(finder);
        d.shell->sign_out();
        d.shell->settle();
        QVERIFY(!d.shell->find_player_view());
        QTRY_VERIFY(watched.isNull());
    }

    // ---- the friends strip

    void the_strip_shows_the_closest_or_the_matches_data() {
        QTest::addColumn<int>("friends");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("search");
        QTest::addColumn<int>("rows");
        // The field needs more than 10 friends, and without a text at most 8 are shown. A text
        // lifts that limit, which is why 12 matches give 12 rows.
        QTest::newRow("10 friends: no search, 8 shown") << 10 << "" << false << 8;
        QTest::newRow("11 friends: search, 8 shown") << 11 << "" << true << 8;
        QTest::newRow("a text matching 12: all 12") << 14 << "ann" << true << 12;
        QTest::newRow("blanks match all: the closest 8") << 14 << "   " << true << 8;
        // "NNA 1" is found inside "Joanna 1", "Joanna 10" and "Joanna 11", hence three. The row
        // before it shows that a text of blanks alone counts as no text at all.
        QTest::newRow("capitals match inside names") << 14 << "NNA 1" << true << 3;
        QTest::newRow("nobody matches") << 14 << "zed" << true << 0;
    }
    void the_strip_shows_the_closest_or_the_matches() {
        QFETCH(int, friends);
        QFETCH(QString, text);
        QFETCH(bool, search);
        QFETCH(int, rows);
        Desk d;
        QStringList names;
        // The first twelve are called Joanna and the rest Bo, so of 14 friends "ann" matches the
        // Joannas 0 to 11 and leaves out "Bo 12" and "Bo 13".
        for (int i = 0; i < friends; ++i) names << (i < 12 ? QString("Joanna %1").arg(i) : QString("Bo %1").arg(i));
        d.s->circle.friends = friends_named(names);
        // This record would spoil the counts if it were not left out: with 10 friends it would be
        // the eleventh and bring the field, and with "ann" it would be a thirteenth match.
        d.s->circle.friends.push_back({.id = "p1", .name = "Ann"});  // the player's own record
        d.draw();
        QCOMPARE(d.strip().search_shown(), search);
        if (search) d.strip().search(text);
        d.draw();
        QCOMPARE(d.shown_names().size(), rows);
        QVERIFY(!d.shown_names().contains("Ann"));
        QCOMPARE(d.strip().empty(), rows == 0);
    }

    void the_strips_controls_reach_the_shell() {
        Desk d;
        d.s->circle.friends = friends_named({"Bob", "Cleo"});
        d.draw();
        auto* cards = d.strip().cards();
        using morvane::friends::MenuChoice;
        // "Our games" for Cleo while Bob is the filter: Cleo's, saved at once.
        d.shell->set_friend_filter("f0");
        // The choice replaces the filter instead of adding to it. It must reach the store without
        // a further step, which is why the saved value is read straight afterwards.
        cards->choose("f1", MenuChoice::OurGames);
        QCOMPARE(d.s->friend_filter, std::optional<std::string>("f1"));
        const auto* saved = d.f.desk.context.globals().get<morvane_kit::settings::Store>().device("home_filter");
        QVERIFY(saved);
        QCOMPARE(QString::fromStdString((*saved)["friend"].get<std::string>()), QString("f1"));
        cards->choose("f0", MenuChoice::Profile);
        QCOMPARE(d.s->profile_who, std::optional<Who>(Who{Who::Kind::Player, "f0"}));
        // Block asks first; only OK sends it.
        cards->choose("f0", MenuChoice::Block);
        QVERIFY(cards->block_layer()->current());
        cards->block_layer()->current()->ok();
        QTRY_COMPARE(d.posts().size(), 1);
        QCOMPARE(d.posts()[0].path, QString("/blocks"));
        // "Invite" opens the friends page on its form; "See all" without it.
        d.strip().seeAll();
        QVERIFY(d.s->friends_shown);
        QVERIFY(!d.s->invite_requested);
        // Closed again so that invite() starts from the same place as seeAll() did. The difference
        // to look for is the invite_requested mark, which makes the page open on its form.
        d.shell->show_friends(false);
        d.strip().invite();
        QVERIFY(d.s->friends_shown && d.s->invite_requested);
    }

    // ---- the game screen's player events

    void the_game_screens_player_events_open_and_block() {
        Desk d;
        d.f.server.answer("POST", "/blocks", morvane_testing::no_data());
        d.f.server.answer("POST", "/games/state", data("{}"));
        types::Game g;
        g.id = "g-41";
        g.game_type = "four-in-a-row";
        g.players = {{.id = "p1", .name = "Ann"}, {.id = "p2", .name = "Bob"}};
        // The game is put into the session's list before it is opened, with the own player and Bob
        // in it. The state the server gives for it is an empty object, as the test needs the
        // screen and not the board.
        d.s->games = {g};
        d.shell->open_game("g-41", "four-in-a-row");
        auto* screen = d.shell->open_screen();
        QVERIFY(screen);
        emit screen->open_profile(morvane::game_screen::OpenProfile{"p2"});
        QTRY_COMPARE(d.s->profile_who, std::optional<Who>(Who{Who::Kind::Player, "p2"}));
        // The profile page covers the game, in a view of its own.
        d.shell->settle();
        QCOMPARE(d.shell->page(), QString("profile-p2"));
        auto* page = qobject_cast<morvane::profile::ProfilePage*>(d.shell->profile_page());
        QVERIFY(page);
        QCOMPARE(page->who(), Who::player("p2"));
        // The profile page lies over the game by now, but the screen is still alive beneath it,
        // and the shell must go on hearing its events.
        emit screen->block_player(morvane::blocking::BlockPlayer{"p2"});
        QTRY_VERIFY(d.count("POST", "/blocks") == 1);
    }

    // ---- the main road without a kept sign-in

    void the_sign_in_window_signs_in_and_the_dashboard_follows() {
        Fixture f;
        f.server.answer_once("GET", "/players", data("[]"));
        f.server.answer("GET", "/players", data(R"([{"id":"p1","name":"Ann"}])"));
        f.server.answer("GET", "/players/me", data(R"({"id":"p1","name":"Ann"})"));
        f.server.answer("POST", "/sign-in/password", data(R"({"player_id":"p1","token":"tok-7"})"));
        f.answer_empty_lists();
        answer_circle(f.server);
        auto shell = f.make();
        QTRY_VERIFY(ShellProbe::settled(*shell));
        shell->settle();
        auto* window = qobject_cast<morvane::sign_in_window::SignInWindow*>(shell->sign_in_window_view());
        QVERIFY(window);
        window->edit_email("ann@example.com");
        window->edit_password("secret words");
        window->submit();
        QTRY_VERIFY(ShellProbe::session(*shell).own_player.has_value());
        shell->settle();
        QVERIFY(!shell->sign_in_window_view());
        QCOMPARE(shell->page(), QString("dashboard"));
        // The token from the password answer has been given to the client, so later requests can
        // carry it. The loop below looks at the one that asks who has signed in.
        QCOMPARE(ShellProbe::client(*shell).has_token(), true);
        for (const auto& r : f.server.requests())
            if (r.path == "/players/me") QCOMPARE(r.header("authorization"), QByteArray("Bearer tok-7"));
    }

    // Sign in, sign out, and sign in as someone else, as one person after another at
    // the same computer: each gets the sign-in window and then their own dashboard.
    void signing_out_and_in_again_as_another_player() {
        Fixture f;
        // The server in this test decides by the token whose data it gives. A request still
        // carrying the token of the person before would bring back that person's games or players,
        // and the comparisons further down would show it.
        const auto token_of = [](const morvane_testing::Request& r) { return r.header("authorization"); };
        f.server.answer_with("POST", "/sign-in/password", [](const morvane_testing::Request& r) {
            return r.body.contains("bob@") ? data(R"({"player_id":"p2","token":"tok-bob"})")
                                           : data(R"({"player_id":"p1","token":"tok-ann"})");
        });
        // Without one of the two known tokens the answer is a 401. A request sent between the two
        // sign-ins would therefore leave a failure, and the end of the test checks that there is
        // none.
        f.server.answer_with("GET", "/players/me", [&](const morvane_testing::Request& r) {
            if (token_of(r) == "Bearer tok-ann") return data(R"({"id":"p1","name":"Ann"})");
            if (token_of(r) == "Bearer tok-bob") return data(R"({"id":"p2","name":"Bob"})");
            return refusal("signed_out", 401);
        });
        f.server.answer_with("GET", "/players", [&](const morvane_testing::Request& r) {
            if (token_of(r) == "Bearer tok-ann") return data(R"([{"id":"p1","name":"Ann"},{"id":"p3","name":"Cleo"}])");
            if (token_of(r) == "Bearer tok-bob") return data(R"([{"id":"p2","name":"Bob"}])");
            return refusal("signed_out", 401);
        });
        // The id is written twice, as the key of the object and inside the game. Each person gets
        // one game with a different id, so a single id tells whose list is shown.
        const auto game = [](const char* id, const char* name) {
            return QByteArray("{\"") + id + "\":{\"id\":\"" + id + "\",\"game_type\":\"chess\",\"players\":[{\"id\":\"x\",\"name\":\"" +
                   name + "\"}],\"updated_at\":1,\"sequence\":1}}";
        };
        f.server.answer_with("GET", "/games/active", [&](const morvane_testing::Request& r) {
            return data(token_of(r) == "Bearer tok-bob" ? game("g-bob", "Dita") : game("g-ann", "Cleo"));
        });
        f.server.answer("GET", "/games/completed", data("{}"));
        f.server.answer("GET", "/open-games/mine", data("[]"));
        f.server.answer("GET", "/game-types", data("{}"));
        f.server.answer("GET", "/open-games/search", data(R"({"open_games":[],"count":0})"));
        f.server.answer("GET", "/open-games/counts", data("{}"));
        f.server.answer("POST", "/sign-out", data("{}"));
        answer_circle(f.server);
        auto shell = f.make();
        // One reference is used for both people, so signing out must empty the session in place
        // and the next sign-in must fill the same one.
        auto& s = ShellProbe::session(*shell);
        // The same steps for each person, beginning with the check that the sign-in window is
        // really up. On the second call this also proves that signing out led back to a window
        // that can be used.
        const auto sign_in_as = [&](const char* email) {
            QTRY_VERIFY(ShellProbe::settled(*shell));
            shell->settle();
            auto* window = qobject_cast<morvane::sign_in_window::SignInWindow*>(shell->sign_in_window_view());
            QVERIFY(window);
            QCOMPARE(shell->page_kind(), QString("sign-in"));
            window->edit_email(email);
            window->edit_password("secret words");
            window->submit();
            QTRY_VERIFY(s.own_player.has_value());
            // The own player and the games arrive by separate requests, so each is waited for.
            // Reading the games after the first wait alone could find the list still empty.
            QTRY_VERIFY(s.games_loaded);
            shell->settle();
            QVERIFY(!shell->sign_in_window_view());
            QCOMPARE(shell->page(), QString("dashboard"));
        };
        const auto game_ids = [&] {
            QStringList ids;
            for (const auto& g : s.games) ids << QString::fromStdString(g.id);
            return ids;
        };

        sign_in_as("ann@example.com");
        QCOMPARE(s.own_player->id, std::string("p1"));
        QCOMPARE(game_ids(), QStringList{"g-ann"});
        // Ann herself and Cleo. For Bob the count must be 1 later on; Ann's two left in place
        // would make it 3.
        QCOMPARE(ShellProbe::known_players(*shell).size(), 2u);

        shell->sign_out();
        shell->settle();
        // Nothing of Ann's stays in sight: not her players, not her games.
        QCOMPARE(shell->page_kind(), QString("sign-in"));
        QVERIFY(ShellProbe::known_players(*shell).empty());
        QVERIFY(s.games.empty());
        // The settings must forget the player too. If they still named Ann, Bob's choices could be
        // read from hers or saved among them until his own sign-in was complete.
        QVERIFY(!f.desk.context.globals().write<morvane_kit::settings::Store>()->player);

        sign_in_as("bob@example.com");
        QCOMPARE(s.own_player->id, std::string("p2"));
        QCOMPARE(game_ids(), QStringList{"g-bob"});
        QCOMPARE(ShellProbe::known_players(*shell).size(), 1u);
        QCOMPARE(f.desk.context.globals().write<morvane_kit::settings::Store>()->player, std::optional<std::string>("p2"));
        // No session was lost on the way, so nothing says one was, and no request went
        // out without a sign-in but the sign-ins themselves.
        QVERIFY(!s.load_failure);
        QVERIFY(shell->toast_list().empty());
        // Runs over both sessions and the time between them. The game types are let through as
        // well as the sign-ins, since they are asked for with or without a token; the sign-out has
        // to carry one.
        for (const auto& r : f.server.requests())
            if (!r.path.startsWith("/sign-in") && r.path != "/game-types")
                QVERIFY2(r.has_header("authorization"), qPrintable(r.path));
    }

private:
    // The exact English text, which is one more reason for the language to be fixed at the start.
    // It is a plain private function and not a slot, so Qt Test does not run it as a test.
    static QString texts_signed_out() { return "You are signed out. Sign in again."; }
};

// Supplies main() with the application object and event loop that the waiting checks need. The
// include after it brings in the meta-object code for the class, which is required because
// Q_OBJECT stands in a source file and not in a header.
QTEST_MAIN(ShellHostingTest)
#include "tst_shell_hosting.moc"
