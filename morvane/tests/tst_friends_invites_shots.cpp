// The friends page's requests, invitations, links and new-group form drawn offscreen,
// light and dark: the requests received and sent, the invite-by-email card with its
// daily-limit note and the invitation it saved, the invite links with their time
// left, and the new-group form.

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>

#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/tests/text_fit.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/pictures/marks.h"
#include "morvane/tests/friends_page_host.h"
#include "morvane/tests/friends_page_scene.h"
#include "morvane/tests/shot_setup.h"
#include "quick_find.h"

// Draws the friends page into a window from canned server answers, saves a picture for each scene
// and theme, then looks up items by name to check what is shown and what is hidden. Each test has
// its own Shell: fill() gives it lists and answers, render() makes the page, and the page goes
// into a QML scene as its "page" property. Answers and lists have to be in place before the
// drawing or click that uses them, as a new page starts loading at once. The QML engine and the
// theme are shared by the tests, so each test sets the theme again before it draws.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace friends_host;
using quick_find::find;
using quick_find::shown;

namespace {

// Kept at namespace scope so that the pointer from c_str(), passed to each scene, stays valid for
// the whole run.
const std::string PAGE = friends_scene::page_window(1180);

// The named item has to exist, as the result of find is used unchecked. An item without a "text"
// property gives an empty string.
QString text_of(QObject* root, const QString& name) { return find(root, name)->property("text").toString(); }

// The player's name doubles as the id, so the id has to match the server's spelling where a test
// joins the two, as "eve" and "gus" do in the add-friend test. The shared games are default-made
// entries: their number is what a caller chooses.
types::FriendRequest request(std::string id, std::string player, std::size_t shared) {
    types::FriendRequest r;
    r.id = std::move(id);
    r.player.id = player;
    r.player.name = player;
    r.shared_games.resize(shared);
    return r;
}

QByteArray link_json(const char* id, std::uint32_t uses, std::uint32_t used, const char* expires) {
    return QByteArray(R"({"id":")") + id + R"(","url":"https://morvane.app/j/)" + id + R"(","uses":)" +
           QByteArray::number(uses) + R"(,"used":)" + QByteArray::number(used) +
           R"(,"given_at":"2026-03-01T10:00:00Z","expires_at":")" + expires + R"(","state":"waiting"})";
}

// Call it before the first render(): the page asks for its invitations and links as it is made. A
// test may replace an answer afterwards, as the add-friend test does with empty lists.
void fill(Shell& shell) {
    shell.circle.friends = {server_friend("ann", "Ann Lindqvist", "room ann", true),
                            server_friend("bo", "Bo Berg", "room bo"), server_friend("cy", "Cy", "room cy", true)};
    // The group has an empty name and two members besides "me", so its row has to be drawn without
    // a name of its own.
    shell.circle.groups = {group("", {{"me", "Me"}, {"ann", "Ann Lindqvist"}, {"bo", "Bo Berg"}}, "g1", "room g1")};
    shell.circle.groups[0].chat_unread = 2;
    // One waiting invitation, with a long address so that the text-fit check has a hard line to
    // judge.
    shell.server.answer("GET", "/beta-invites",
                        json_reply(R"([{"id":"i1","email":"dee.a.very.long.address@example.com","state":"waiting","emailed":true}])"));
    // Two links that differ in uses and time: l1 expires 51 hours after it was given with 1 of its
    // 3 uses gone, l2 expires 10 hours after with none used.
    shell.server.answer("GET", "/invite-links",
                        json_reply("[" + link_json("l1", 3, 1, "2026-03-03T13:00:00Z") + "," +
                                   link_json("l2", 1, 0, "2026-03-01T20:00:00Z") + "]"));
}

}  // namespace

class FriendsInvitesShotsTest : public QObject {
    Q_OBJECT
private slots:
    // The engine is prepared once, before the first row, and then serves each scene.
    void initTestCase() { friends_scene::init(engine_); }

    // The names pick the branches in the_sections() and become part of the picture's file name, so
    // a new scene needs its name here and its branch there.
    void the_sections_data() {
        shot_setup::scene_rows({"requests", "invite", "links", "new_group"});
    }
    // The scene's state is set through the shell and the page's own methods first, and the QML is
    // opened on the finished state. The checks outside the scene branches run for all four scenes,
    // so what one scene adds is also checked to be absent from the others.
    void the_sections() {
        QFETCH(QString, scene);
        QFETCH(bool, dark);
        // The theme is one object for the whole process and keeps the last row's setting, so it is
        // set in light rows too.
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Shell shell;
        fill(shell);
        // Set before the first render(), since a new page takes the referral flag from the shell
        // as it is made.
        shell.referral = scene == "links";
        if (scene == "requests") {
            // Two received and one sent, so that the two headings show different counts. The sent
            // one must offer Withdraw and no Accept.
            shell.circle.requests.received = {request("r1", "Eve", 2), request("r2", "Fay", 0)};
            shell.circle.requests.sent = {request("r3", "Gus", 1)};
        }
        // The answer is there for all scenes, but just the invite scene calls give(). It reports
        // an invitation that was saved yet not emailed because of the daily limit, which feeds
        // both the note and the "Not emailed" status.
        shell.server.answer("POST", "/beta-invites",
                            json_reply(R"({"id":"i2","email":"hal@example.com","state":"waiting","emailed":false,"email_daily_limit":true})"));
        shell.render();
        auto* page = shell.page();
        // Invitations and links come by separate requests, so both are awaited before a scene acts
        // on them. pick_link("l1") needs the link to be there.
        QTRY_VERIFY(page->invites_loaded());
        QTRY_COMPARE(page->links().size(), std::size_t{2});
        if (scene == "invite") {
            // give() sends the address held by the page, so the edit comes first. The limit flag
            // arrives with the server's answer, hence the wait.
            page->emailEdited("hal@example.com");
            page->give();
            QTRY_VERIFY(page->daily_limit_hit());
        }
        if (scene == "links") page->pick_link("l1");
        if (scene == "new_group") {
            // Two picks make the count read "2 picked" and leave the start button enabled.
            page->open_new_group();
            page->toggle_pick("ann");
            page->toggle_pick("cy");
        }
        shell.render();
        // The view is declared after the shell, so it is destroyed first on return and the QML
        // does not outlive the page it is bound to.
        auto view = scene_shot::open(engine_, PAGE.c_str(), "qrc:/friends_invites.qml", {{"page", QVariant::fromValue(page)}});
        // Runs the event loop for a moment so that layout and drawing are done before the text is
        // measured and the window grabbed.
        QTest::qWait(100);
        TEXT_FIT_VERIFY(view.window);
        // Saved ahead of the checks below, so a check that fails still leaves its picture to look
        // at. The links scene in dark gives friends_page_links_dark.png.
        scene_shot::save(view.window->grabWindow(),
                         QString("friends_page_%1_%2.png").arg(scene, dark ? "dark" : "light"));

        auto* root = view.root.get();
        QCOMPARE(text_of(root, "groups-heading"), QString("GROUPS (1)"));
        QVERIFY(shown(root, "group-g1"));
        QVERIFY(shown(root, "new-group"));
        QVERIFY(shown(root, "link-l1"));
        QCOMPARE(text_of(root, "status-link-l1"), QString::fromUtf8("1 of 3 used · 3 days left"));
        // Under a day the time left is put in words instead of as a number of days.
        QCOMPARE(text_of(root, "status-link-l2"), QString::fromUtf8("0 of 1 used · Less than a day left"));
        QVERIFY(shown(root, "give-beta-invite"));
        QVERIFY(shown(root, "create-invite-link"));
        // Comparing with the scene's name checks both sides at once: the item is shown in its own
        // scene and hidden in the other three.
        QCOMPARE(shown(root, "invite-links-referral"), scene == "links");
        QCOMPARE(shown(root, "requests-heading"), scene == "requests");
        QCOMPARE(shown(root, "beta-invite-daily-limit"), scene == "invite");
        if (scene == "requests") {
            QCOMPARE(text_of(root, "requests-heading"), QString("FRIEND REQUESTS (2)"));
            QCOMPARE(text_of(root, "sent-heading"), QString("SENT (1)"));
            QVERIFY(shown(root, "accept-r1"));
            QVERIFY(shown(root, "decline-r2"));
            QVERIFY(shown(root, "withdraw-r3"));
            QVERIFY(!shown(root, "accept-r3"));
            // The one invitation and the two links from fill() are counted together, which makes
            // three.
            QCOMPARE(text_of(root, "waiting-heading"), QString("WAITING TO JOIN (3)"));
        }
        if (scene == "invite") {
            QVERIFY(shown(root, "friends-detail-invite"));
            QVERIFY(shown(root, "invite-detail-daily-limit"));
            QVERIFY(shown(root, "send-beta-invite"));
            // Comes from "emailed":false in the answer to the POST, so the pane shows the new
            // invitation i2 and not i1 from the list.
            QCOMPARE(text_of(root, "invite-detail-status"), QString("Not emailed"));
            QVERIFY(text_of(root, "invite-detail-message").contains("https://morvane.app/download"));
            // The field is emptied once the invitation is saved, even though no email went out.
            QCOMPARE(find(root, "beta-invite-email")->property("text").toString(), QString());
        }
        if (scene == "links") {
            QVERIFY(shown(root, "friends-detail-link"));
            QCOMPARE(text_of(root, "link-detail-url"), QString("https://morvane.app/j/l1"));
        }
        if (scene == "new_group") {
            QVERIFY(shown(root, "friends-detail-new-group"));
            QVERIFY(shown(root, "pick-ann"));
            QCOMPARE(text_of(root, "new-group-count"), QString("2 picked"));
            QVERIFY(!find(root, "start-group")->property("disabled").toBool());
        }
    }

    // The add-friend panel under its heading: the players played with, then a search
    // typed into its field with a row of each relation.
    void the_add_friend_panel_data() { shot_setup::scene_rows({"add_friend", "add_friend_search"}); }
    // A row's relation comes from the shell's lists and not from the search answer: Ann is a
    // friend through fill(), Eve has a request received, Gus a request sent, and Pat is in none of
    // them. Each therefore gets different buttons.
    void the_add_friend_panel() {
        QFETCH(QString, scene);
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Shell shell;
        fill(shell);
        // Replaces the answers set by fill(), so the waiting list is empty in these pictures.
        shell.server.answer("GET", "/beta-invites", json_reply("[]"));
        shell.server.answer("GET", "/invite-links", json_reply("[]"));
        // Hal's name has markup in it, so the picture tells whether names are drawn as plain text.
        // Ida has a long name with a letter outside ASCII, and an open game.
        shell.server.answer("GET", "/players/shared",
                            json_reply(R"([{"id":"ann","name":"Ann Lindqvist","plays":["chess"]},)"
                                       R"({"id":"hal","name":"Hal <i>Ek</i>","plays":["chess","go"]},)"
                                       R"({"id":"ida","name":"Ida Sandström-Wikander","plays":["quoridor"],"open_games":["w7"]}])"));
        shell.server.answer("GET", "/players/search",
                            json_reply(R"([{"id":"ann","name":"Ann Lindqvist"},{"id":"eve","name":"Eve","plays":["go"]},)"
                                       R"({"id":"gus","name":"Gus"},{"id":"pat","name":"Pat","plays":["chess"]}])"));
        // Names for two games. Ida plays "quoridor", which is not among them, so her row has a
        // game the shell gives no name for.
        shell.known = {{"chess", "Chess"}, {"go", "Go"}};
        shell.circle.requests.received = {request("r1", "eve", 0)};
        shell.circle.requests.sent = {request("r3", "gus", 0)};
        shell.render();
        auto* page = shell.page();
        auto* panel = page->add_friend();
        QTRY_VERIFY(page->settled());
        shell.render();
        auto view = scene_shot::open(engine_, PAGE.c_str(), "qrc:/friends_add.qml", {{"page", QVariant::fromValue(page)}});
        auto* root = view.root.get();
        QTRY_VERIFY(shown(root, "add-friend-hal"));
        if (scene == "add_friend_search") {
            auto* field = find(root, "add-friend-search");
            // The click needs window coordinates, so the middle of the field is mapped from the
            // item to the scene first.
            QTest::mouseClick(view.window, Qt::LeftButton, {},
                              field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
            // Key events go to the item with the focus, so typing has to wait for it.
            QTRY_VERIFY(field->hasActiveFocus());
            for (const char c : std::string("Pa")) QTest::keyClick(view.window, c);
            QCOMPARE(panel->text(), QString("Pa"));
            // The search waits on the shell's own clock, not on real time. Without this step no
            // request goes out, and the two key presses together give one search.
            shell.clock.advance(std::chrono::milliseconds(300));
            QTRY_VERIFY(shown(root, "add-friend-pat"));
            QCOMPARE(shell.count("GET", "/players/search"), std::size_t{1});
        }
        // The pointer rests off the rows, so that no button is drawn hovered.
        QTest::mouseMove(view.window, QPoint(900, 1100));
        QTest::qWait(100);
        TEXT_FIT_VERIFY(view.window);
        scene_shot::save(view.window->grabWindow(), QString("friends_page_%1_%2.png").arg(scene, dark ? "dark" : "light"));

        QVERIFY(shown(root, "add-friend-heading"));
        QVERIFY(shown(root, "add-friend-panel"));
        if (scene == "add_friend") {
            // The friend among the players played with is left out.
            QVERIFY(!find(root, "add-friend-ann"));
            QVERIFY(shown(root, "add-friend-played-with"));
            QVERIFY(shown(root, "add-friend-add-hal"));
            QVERIFY(shown(root, "add-friend-ida"));
            // What follows belongs to the search scene: its rows, and the click on Accept.
            return;
        }
        QVERIFY(!shown(root, "add-friend-played-with"));
        QVERIFY(shown(root, "add-friend-ann"));
        // A friend found by the search keeps a row, but has no button to be added again.
        QVERIFY(!find(root, "add-friend-add-ann"));
        QVERIFY(shown(root, "add-friend-accept-eve"));
        QVERIFY(shown(root, "add-friend-decline-eve"));
        QVERIFY(shown(root, "add-friend-withdraw-gus"));
        QVERIFY(shown(root, "add-friend-add-pat"));
        // A click on Accept is the page's answer to the request.
        shell.server.answer("POST", "/friend-requests/r1/accept", json_reply("{}"));
        auto* accept = find(root, "add-friend-accept-eve");
        QTest::mouseClick(view.window, Qt::LeftButton, {},
                          accept->mapToScene(QPointF(accept->width() / 2, accept->height() / 2)).toPoint());
        QTRY_COMPARE(shell.count("POST", "/friend-requests/r1/accept"), std::size_t{1});
        // The accepted request makes the shell load its circle again, which is its one call here.
        QTRY_COMPARE(shell.calls, QStringList{"load_circle"});
    }

    // Follows the address from the keys through the QML field into the page, out as one POST, and
    // back as an emptied field with the invitation's pane open.
    void enter_in_the_email_field_gives_and_empties_it() {
        morvane_kit::ui::Theme::instance()->set_dark(false);
        Shell shell;
        fill(shell);
        shell.server.answer("POST", "/beta-invites",
                            json_reply(R"({"id":"i2","email":"hal@example.com","state":"waiting","emailed":true,"email_daily_limit":false})"));
        // Set before the first render(), because the page takes the focus request when it is made.
        shell.focus_request = true;
        shell.render();
        auto* page = shell.page();
        auto view = scene_shot::open(engine_, PAGE.c_str(), "qrc:/friends_invites.qml", {{"page", QVariant::fromValue(page)}});
        auto* field = find(view.root.get(), "beta-invite-email");
        QVERIFY(field);
        // Asked for by the shell: the field has the focus already.
        QTRY_VERIFY(field->hasActiveFocus());
        for (const char c : std::string("hal@example.com")) QTest::keyClick(view.window, c);
        // Read from the page, which proves that each typed key got through the field and into the
        // page's own text.
        QCOMPARE(page->email_text(), std::string("hal@example.com"));
        QTest::keyClick(view.window, Qt::Key_Return);
        QTRY_COMPARE(shell.count("POST", "/beta-invites"), std::size_t{1});
        QTRY_COMPARE(field->property("text").toString(), QString());
        QCOMPARE(page->shown_detail(), morvane::friends::Detail::Invite);
    }

private:
    // Outlives the views, which are locals of the tests. Loading the QML modules once also spares
    // each row that work.
    QQmlEngine engine_;
};

QTEST_MAIN(FriendsInvitesShotsTest)
#include "tst_friends_invites_shots.moc"
