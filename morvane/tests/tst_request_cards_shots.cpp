// The operators' request cards drawn offscreen, light and dark: both cards with rows,
// one row on its way and one with an error. Real clicks on the buttons and the copy
// button, a message holding markup shown as typed, and the admin page placing the
// stack above its finder.

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>

#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/admin/admin.h"
#include "morvane/pictures/marks.h"
#include "morvane/tests/request_cards_host.h"
#include "morvane/tests/shot_setup.h"
#include "quick_find.h"

// Scenes built from inline QML are fed by an invite model and a contact model, which load their
// rows from a fake server set up by fill(). Each test signs in as op-1, waits until both models
// hold their rows and only then opens its scene. Items are looked up by name and judged by
// visibility, text, enabled state and position in the scene. One QML engine serves all the tests,
// and the shared theme goes back to light after each run.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace request_cards_host;
using quick_find::find;
using quick_find::shown;

namespace {

// The two required properties must come in as initial properties when the window is created. The
// admin flag has a default, so a test can leave it out and later turn it off from C++; the binding
// carries the change to the stack.
const char* CARDS = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property var invites
    required property var contacts
    property bool admin: true
    width: 640; height: 760; visible: true; color: Theme.page
    RequestCards {
        objectName: "stack"
        x: 16; y: 16; width: parent.width - 32
        invites: window.invites
        contacts: window.contacts
        admin: window.admin
    }
}
)";

// Here admin is typed, so the variant passed in has to hold an Admin pointer, while the two
// request models go through as plain var.
const char* PAGE = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property Admin admin
    required property var invites
    required property var contacts
    width: 880; height: 900; visible: true; color: Theme.page
    AdminPage {
        anchors.fill: parent
        admin: window.admin
        inviteRequests: window.invites
        contactRequests: window.contacts
    }
}
)";

// The dashboard's way: each card by the source its view gives, with the card as given.
const char* DASHBOARD = R"(
import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
Window {
    id: window
    required property var cards
    width: 640; height: 760; visible: true; color: Theme.page
    ColumnLayout {
        x: 16; y: 16; width: parent.width - 32
        Repeater {
            model: window.cards
            Loader {
                required property var modelData
                Layout.fillWidth: true
                Component.onCompleted: setSource(modelData.source, {card: modelData})
            }
        }
    }
}
)";

// Gives the middle of an item in scene coordinates, which is what a click on the window needs. A
// button 80 wide and 30 high at (500, 100) gives (540, 115).
QPoint centre(QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); }

// Four invite requests and three contact messages; invite 2 and message 5 stay on
// their way, invite 3 and message 6 have failed.
void fill(Host& host) {
    // The optional fields are spliced in as raw JSON members. Invite 2 says the visitor already
    // has an account, which changes its button's label; invite 3 has no optional field and a very
    // long address; invite 4 has an "already" mark but no note.
    host.server.answer("GET", "/admin/invite-requests",
                       list({invite_json(1, "lindqvist.ann@example.com", "\"note\":\"  My brother plays here every evening.  \""),
                             invite_json(2, "bo@example.com", "\"note\":\"Please!\",\"already\":\"account\""),
                             invite_json(3, "cyrille.montgomery-featherstonehaugh.the.third@example.com"),
                             invite_json(4, "di@example.com", "\"already\":\"beta_invite\"")}));
    // Id 4 is also an invite's id, so the two cards need differently named items for a lookup to
    // stay clear. Message 4 holds markup and message 6 only spaces.
    host.server.answer("GET", "/admin/contact-requests",
                       list({contact_json(4, "press@paper.example", "\"topic\":\"press\",\"message\":\"<b>Hi</b> see <a href='https://evil.example'>this</a>\""),
                             contact_json(5, "eve@example.com", "\"topic\":\"payment\",\"message\":\"I was charged twice for the year.\\nCan you look?\""),
                             contact_json(6, "fay@example.com", "\"topic\":\"Payment\",\"message\":\"   \"")}));
    // The digit is looked for anywhere in the body, so a row added with id 12 would be held back
    // like row 2. The 60000 keeps that reply outstanding long past the checks, and the other ids
    // are refused at once.
    host.server.answer_with("POST", "/admin/invite-requests/invite", [](const morvane_testing::Request& r) {
        if (r.body.contains("2")) return Reply{200, {{"content-type", "application/json"}}, R"({"success":true})", 60000};
        return refusal();
    });
    // Works as the invite handler does, with 5 as the held row, so clicking 5 and 6 gives one
    // pending and one failed message.
    host.server.answer_with("POST", "/admin/contact-requests/answered", [](const morvane_testing::Request& r) {
        if (r.body.contains("5")) return Reply{200, {{"content-type", "application/json"}}, R"({"success":true})", 60000};
        return refusal();
    });
}

}  // namespace

class RequestCardsShotsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the scenes opened later all find the
    // engine ready.
    void initTestCase() { shot_setup::init_scene(engine_); }
    // Runs after each data row too, even when a check has ended the test early. The theme is one
    // shared instance, so a dark row would otherwise colour the tests after it.
    void cleanup() { morvane_kit::ui::Theme::instance()->set_dark(false); }

    // Qt Test takes slots ending in _data as row sources and does not run them as tests.
    void themes_data() { shot_setup::theme_rows(); }

    void both_cards_data() { themes_data(); }
    void both_cards() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Host host;
        fill(host);
        host.sign_in("op-1");
        QTRY_VERIFY(host.invites->requests().size() == 4 && host.contacts->requests().size() == 3);
        // The scene gets bare pointers while the host keeps the models. The host is declared first
        // and so destroyed last, which keeps the models alive as long as the QML that binds to
        // them.
        auto scene = scene_shot::open(engine_, CARDS, "qrc:/cards.qml",
                                      {{"invites", QVariant::fromValue(host.invites.get())},
                                       {"contacts", QVariant::fromValue(host.contacts.get())}},
                                      60);
        auto* root = scene.root.get();
        QVERIFY(shown(root, "invite-requests-card"));
        QVERIFY(shown(root, "contact-requests-card"));
        // Invites first.
        QVERIFY(find(root, "invite-requests-card")->mapToScene({0, 0}).y() <
                find(root, "contact-requests-card")->mapToScene({0, 0}).y());
        QCOMPARE(find(root, "invite-request-2")->property("text").toString(), QString("Close request"));
        QCOMPARE(find(root, "invite-request-1")->property("text").toString(), QString("Invite"));

        // Real clicks: one row on its way, one failed, on each card.
        for (const char* button : {"invite-request-2", "invite-request-3", "contact-answered-5", "contact-answered-6"})
            QTest::mouseClick(scene.window, Qt::LeftButton, {}, centre(find(root, button)));
        // The refusals arrive through the event loop, so the errors are waited for, one on each
        // card.
        QTRY_VERIFY(shown(root, "invite-error-3") && shown(root, "contact-failure-6"));
        // A button whose answer is still out is disabled, which stops a second click from sending
        // the same answer again.
        QTRY_VERIFY(!find(root, "invite-request-2")->isEnabled());
        QTRY_VERIFY(!find(root, "contact-answered-5")->isEnabled());
        // After a failure the button works again, so the operator can retry.
        QVERIFY(find(root, "invite-request-3")->isEnabled());
        // Two clicks on each card must make exactly two requests: a count of three would mean one
        // was sent twice.
        QCOMPARE(host.sent("POST", "/admin/invite-requests/invite").size(), std::size_t(2));
        QCOMPARE(host.sent("POST", "/admin/contact-requests/answered").size(), std::size_t(2));

        // What visitors wrote shows as typed.
        auto* message = find(root, "contact-message-4");
        QCOMPARE(message->property("text").toString(), QString("<b>Hi</b> see <a href='https://evil.example'>this</a>"));
        // The text property reads the same in any format, so it proves little alone. Plain text is
        // what makes the tags appear as characters instead of bold type and a link.
        QCOMPARE(message->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(!shown(root, "invite-already-1"));
        QVERIFY(shown(root, "invite-already-4"));
        // Lets the event loop run so that the latest row states are drawn before the window is
        // grabbed.
        QTest::qWait(60);
        scene_shot::save(scene.window->grabWindow(), QString("request_cards_%1.png").arg(dark ? "dark" : "light"));

        // Row 5 still has its answer out, yet copying works, and only the address lands on the
        // clipboard.
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, centre(find(root, "contact-copy-5")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("eve@example.com"));

        // No operator: no cards.
        scene.root->setProperty("admin", false);
        QTRY_VERIFY(!shown(root, "invite-requests-card"));
        QVERIFY(!shown(root, "contact-requests-card"));
    }

    void the_dashboard_loads_each_card_from_its_source() {
        Host host;
        fill(host);
        host.sign_in("op-1");
        QTRY_VERIFY(host.invites->requests().size() == 4 && host.contacts->requests().size() == 3);
        // The cards are dereferenced here, so the wait above for loaded rows has to come first.
        // Each entry becomes the modelData of one Loader, which reads its source from it.
        const QVariantList cards{*host.invites->card(true), *host.contacts->card(true)};
        auto scene = scene_shot::open(engine_, DASHBOARD, "qrc:/dashboard.qml", {{"cards", cards}}, 60);
        QTRY_VERIFY(shown(scene.root.get(), "invite-requests-card"));
        QVERIFY(shown(scene.root.get(), "contact-requests-card"));
        // Checking the last row of each list shows that the loaded cards received their rows and
        // not just a frame.
        QVERIFY(shown(scene.root.get(), "invite-request-4"));
        QVERIFY(shown(scene.root.get(), "contact-copy-6"));
    }

    void the_admin_page_places_the_cards_above_its_finder() {
        Host host;
        fill(host);
        // These answers are in place before Admin is created, so a request it makes for one of
        // them finds a reply without data.
        for (const char* path : {"/admin/stats", "/admin/pictures/reported", "/admin/reports", "/admin/ai-opponent/usage",
                                 "/admin/ai-opponent/decisions", "/admin/invites/summary", "/admin/invites",
                                 "/admin/players/activity", "/admin/games/activity", "/admin/strangers/activity",
                                 "/admin/social/activity", "/admin/settings/in-use", "/admin/clients/in-use",
                                 "/admin/money", "/admin/email", "/admin/health", "/admin/subscriptions"})
            host.server.answer("GET", path, morvane_testing::no_data());
        // Passed to the scene by address, so it must be declared before the scene and outlive it.
        morvane::admin::Admin admin(host.client("op-1"), std::nullopt);
        host.sign_in("op-1");
        QTRY_VERIFY(host.invites->requests().size() == 4 && host.contacts->requests().size() == 3);
        auto scene = scene_shot::open(engine_, PAGE, "qrc:/page.qml",
                                      {{"admin", QVariant::fromValue(&admin)},
                                       {"invites", QVariant::fromValue(host.invites.get())},
                                       {"contacts", QVariant::fromValue(host.contacts.get())}},
                                      80);
        auto* root = scene.root.get();
        QTRY_VERIFY(shown(root, "adminRequestCards"));
        QVERIFY(shown(root, "invite-requests-card"));
        QVERIFY(find(root, "invite-requests-card")->mapToScene({0, 0}).y() <
                find(root, "admin-finder")->mapToScene({0, 0}).y());
        // An empty list takes its card away.
        host.server.answer("GET", "/admin/invite-requests", list({}));
        host.server.answer("GET", "/admin/contact-requests", list({}));
        // The models keep their old rows until they load again; the page stays open and has to
        // follow the change.
        host.invites->load();
        host.contacts->load();
        QTRY_VERIFY(!shown(root, "adminRequestCards"));
    }

private:
    QQmlEngine engine_;
};

// The windows and the clipboard need a GUI application, which this macro creates. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(RequestCardsShotsTest)
#include "tst_request_cards_shots.moc"
