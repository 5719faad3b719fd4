// The friend cards drawn offscreen, light and dark, in a small stand-in host: the
// dashboard's cards (online, offline, unread, open seat), the friends page's rows with
// the menu open and the removal question, the badges and a group row, and the new
// group's checkboxes at seven picks. Real clicks check where each one stops.

#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>

#include "morvane-kit/settings/apply.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/tests/text_fit.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/friends/friend_cards.h"
#include "morvane/pictures/marks.h"
#include "morvane/pictures/pictures.h"
#include "morvane/start/assets.h"
#include "quick_find.h"

// Opens inline QML scenes on the software renderer, feeds them friend models built in C++, saves
// pictures of them and then drives them with real mouse and key events. A test first sets the
// process-wide theme, then fills its model, and opens the scene last, so the first frame already
// has the final state. Host joins the two sides: it owns the card model and writes down each
// request the cards emit as one short string. Tests compare that whole list, so a click that sets
// off two requests fails as surely as one that sets off none.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

namespace friends = morvane::friends;

namespace {

// The window takes its model as a required property, so opening the scene without "cards" among
// the initial properties fails. The list starts at x 16, which leaves room for the frames that
// reach out to its left.
const char* CARDS = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property var cards
    width: 360; height: 520; visible: true; color: Theme.surface
    FriendCardList { objectName: "list"; x: 16; y: 16; width: parent.width - 32; cards: window.cards }
}
)";

const char* PAGE = R"(
import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
Window {
    id: window
    required property var cards
    width: 420; height: 560; visible: true; color: Theme.surface
    ColumnLayout {
        x: 16; y: 16; width: parent.width - 32
        spacing: 0.5 * Theme.rem
        FriendSubheading { label: "Friends" }
        FriendCardList { Layout.fillWidth: true; cards: window.cards }
        FriendSubheading { label: "Groups and invites" }
        FriendGroupRow { Layout.fillWidth: true; groupId: "g1"; name: "Friday chess"; unread: 4 }
        RowLayout {
            spacing: 0.75 * Theme.rem
            LinkBadge { objectName: "link-badge"; size: 32 }
            InvitedAvatar { objectName: "invited-ss"; email: "\u00dfen@example.com"; size: 32 }
            InvitedAvatar { objectName: "invited-empty"; email: ""; size: 32 }
            InvitedAvatar { email: "ann@example.com"; size: 48 }
        }
    }
}
)";

const char* PICKS = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property var picks
    width: 320; height: 400; visible: true; color: Theme.surface
    NewGroupPickList { x: 16; y: 16; width: parent.width - 32; picks: window.picks }
}
)";

using quick_find::find;

// True only for an item that exists, is visible along with its ancestors and has a real size. A
// negated check therefore passes both when the item was never created and when it is merely
// hidden.
bool shown(QObject* root, const QString& name) {
    auto* item = find(root, name);
    return item && item->isVisible() && item->width() > 0 && item->height() > 0;
}

// Gives window coordinates as whole pixels, the form QTest's mouse calls take. The item must
// exist, so a mistyped object name crashes here instead of failing a check.
QPoint centre(QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); }

QImage portrait() {
    QImage image(96, 96, QImage::Format_ARGB32);
    // A QImage made from a size starts with undefined pixels, so the fill has to come before any
    // drawing.
    image.fill(QColor("#3a7bd5"));
    QPainter p(&image);
    p.setBrush(QColor("#f4d03f"));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(28, 16, 40, 40));
    // The ellipse runs down to y 120 in an image 96 high, so its lower part is cut off at the
    // edge.
    p.drawEllipse(QRectF(14, 60, 68, 60));
    return image;
}

// Sets only what every caller gives; unread counts and open seats keep their defaults until the
// caller adds them.
friends::Friend entry(std::string id, std::string name, std::string together, std::string presence, bool online) {
    friends::Friend f;
    f.id = std::move(id);
    f.name = std::move(name);
    f.together = std::move(together);
    f.presence = std::move(presence);
    f.online = online;
    return f;
}

// The order matters: p1 to p4 become friend-0 to friend-3 in the scenes. Bo's shared-games line
// and presence differ on purpose, so a test can tell which of the two a place shows.
std::vector<friends::Friend> cast() {
    auto ann = entry("p1", "Ann Lindqvist", "2 games in play", "Online", true);
    ann.unread = 3;
    // The tags belong to the name. A label that read names as markup would drop them and draw "Ek"
    // in bold, which the pictures would show.
    auto bo = entry("p2", "Bo <b>Ek</b>", "No games together", "Seen 3 h ago", false);
    bo.open_seat = friends::FriendSeat{"w1", "Chess", "Fast, White · No castling", "Clock: Fast\nSide: White"};
    auto cy = entry("p3", "Cyrille Montgomery-Featherstonehaugh the Third of Ashby", "1 game in play", "Seen yesterday", false);
    // A seat that is there but has no words, unlike Ann and Di, who have no seat at all. The card
    // must still offer it without leaving an empty summary line.
    cy.open_seat = friends::FriendSeat{"w2", "", "", ""};
    auto di = entry("p4", "Di", "Not in the app yet", "Not in the app yet", false);
    return {ann, bo, cy, di};
}

// Stands in for the shell or the friends page: keeps what the cards asked for.
struct Host {
    explicit Host(friends::Place place) : cards(place, &desk.context) {
        morvane::pictures::Pictures pictures;
        // Only p1 gets a picture, so the same scene also shows how the other three faces look
        // without one.
        pictures.by_player["p1"] = std::make_shared<const morvane::ui::Picture>(portrait());
        desk.context.globals().install(std::move(pictures));
        // Builds one recorder per signal. The inner lambda stores the bare pointer, which is fine
        // for string literals, as they last as long as the program; a temporary string's buffer
        // would not.
        const auto keep = [this](const char* what) {
            return [this, what](const QString& id) { asked << QString("%1 %2").arg(what, id); };
        };
        // The connections capture this, so a Host must stay where it was built and not be copied
        // or moved. The recorded id is whatever the signal carries: a seat gives its game, as in
        // "take w1", the others give the player, as in "chat p4".
        QObject::connect(&cards, &friends::FriendCards::openChat, keep("chat"));
        QObject::connect(&cards, &friends::FriendCards::filterGames, keep("filter"));
        QObject::connect(&cards, &friends::FriendCards::takeSeat, keep("take"));
        QObject::connect(&cards, &friends::FriendCards::removeFriend, keep("remove"));
        QObject::connect(&cards, &friends::FriendCards::showProfile, keep("profile"));
        QObject::connect(&cards, &friends::FriendCards::blockPlayer, keep("block"));
    }
    // Must stay above cards, whose constructor takes the address of desk.context: members are
    // built in this order and destroyed in reverse.
    kit_fixture::Desk desk;
    friends::FriendCards cards;
    QStringList asked;
};

}  // namespace

// One engine serves all tests, while models and scenes are local to each. The model is declared
// before the scene, so the scene is torn down first and its bindings never see a dead model.
class FriendsCardsShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Qt takes the graphics API only before the first window is set up, so this cannot move
        // into a test. The software renderer lets the pictures be drawn without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        engine_.addImportPath("qrc:/qt/qml");
        // The engine takes ownership of the provider, so nothing here deletes it.
        engine_.addImageProvider("assets", new morvane::assets::ImageProvider);
        morvane_kit::text::set_language("en");
    }

    // QTest does not run slots ending in _data as tests, so this can sit among them as shared rows
    // for the other data functions.
    void themes_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void dashboard_cards_data() { themes_data(); }
    // The steps go from the resting state to clicks, keys and finally the hover, because a pointer
    // left on a card would colour the first picture.
    void dashboard_cards() {
        QFETCH(bool, dark);
        // The theme is a single shared object and keeps the last test's value, so every test sets
        // it, even one that only needs light.
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Host host(friends::Place::Dashboard);
        host.cards.set(cast());
        auto scene = scene_shot::open(engine_, CARDS, "qrc:/cards.qml", {{"cards", QVariant::fromValue(&host.cards)}}, 100);
        TEXT_FIT_VERIFY(scene.window);
        scene_shot::save(scene.window->grabWindow(), QString("friends_dashboard_cards_%1.png").arg(dark ? "dark" : "light"));
        auto* root = scene.root.get();

        QVERIFY(shown(root, "friend-0"));
        QVERIFY(shown(root, "friend-3"));
        QVERIFY(shown(root, "friend-online-p1"));
        QVERIFY(!shown(root, "friend-online-p2"));
        QVERIFY(shown(root, "friend-unread-p1"));
        QVERIFY(!shown(root, "friend-unread-p2"));
        QVERIFY(shown(root, "seat-line-w1"));
        QVERIFY(shown(root, "seat-summary-w1"));
        QVERIFY(!shown(root, "seat-summary-w2"));  // one line without words
        QVERIFY(shown(root, "friend-name-p1"));
        QCOMPARE(find(root, "seat-hover-w1")->property("text").toString(), "Clock: Fast\nSide: White");
        QCOMPARE(find(root, "seat-hover-w2")->property("text").toString(), "");
        // The dashboard shows the shared-games line here; for the same friend the friends page
        // shows "Seen 3 h ago".
        QCOMPARE(find(root, "friend-line-p2")->property("text").toString(), "No games together");
        // The dot hangs 2 px past the face's lower right corner.
        auto* dot = find(root, "friend-online-p1");
        // Takes the dot's parent as the 32 px face, so the dot must remain a direct child of it.
        // In the face's own coordinates the dot then ends at 34, 34.
        const QRectF face = dot->parentItem()->mapRectToScene(QRectF(0, 0, 32, 32));
        const QRectF at = dot->mapRectToScene(QRectF(0, 0, dot->width(), dot->height()));
        QCOMPARE(at.right(), face.right() + 2);
        QCOMPARE(at.bottom(), face.bottom() + 2);
        // The frame reaches 8 px past the list on both sides.
        auto* frame = find(root, "friend-frame-p1");
        auto* list = find(root, "list");
        // With the list at x 16 in the scene, the frame has to start at x 8.
        QCOMPARE(frame->mapToScene(QPointF(0, 0)).x(), list->mapToScene(QPointF(0, 0)).x() - 8);

        // Where each click stops.
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, centre(find(root, "take-w1")));
        // The name lies inside the card, which has a click of its own. If the name let the press
        // through, "chat p1" would turn up in the list as well.
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, centre(find(root, "friend-name-p1")));
        auto* card = find(root, "friend-3");
        // A point 20 px from the right edge and 10 px down, on Di's card, which has no seat line
        // or button there to catch the click.
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, card->mapToScene(QPointF(card->width() - 20, 10)).toPoint());
        QTRY_COMPARE(host.asked, (QStringList{"take w1", "filter p1", "chat p4"}));

        // From the keyboard the name is its own stop too.
        host.asked.clear();
        find(root, "friend-name-p1")->forceActiveFocus();
        QTest::keyClick(scene.window, Qt::Key_Return);
        // Cards are named by position and requests by player, so friend-2 answers with p3.
        find(root, "friend-2")->forceActiveFocus();
        QTest::keyClick(scene.window, Qt::Key_Space);
        QTRY_COMPARE(host.asked, (QStringList{"filter p1", "chat p3"}));
        // A long name is cut inside the card.
        QVERIFY(find(root, "friend-name-text-p3")->property("truncated").toBool());
        // The short name guards the check above: a label that was cut regardless of its length
        // would pass that one alone.
        QVERIFY(!find(root, "friend-name-text-p1")->property("truncated").toBool());

        // Resting on the seat line opens its hover card; the card under the pointer
        // takes the hover colour.
        auto* seat = find(root, "seat-line-w1");
        QTest::mouseMove(scene.window, seat->mapToScene(QPointF(seat->width() - 30, 10)).toPoint());
        // The hover card need not open in the same instant the pointer arrives, so this polls
        // instead of checking once.
        QTRY_VERIFY(find(root, "seat-hover-w1")->property("shown").toBool());
        QTest::qWait(50);
        // The texts are checked a second time because the hover card's own words were not on show
        // in the first pass.
        TEXT_FIT_VERIFY(scene.window);
        scene_shot::save(scene.window->grabWindow(), QString("friends_dashboard_seat_hover_%1.png").arg(dark ? "dark" : "light"));
    }

    // Keeping the friend closes the question and sends nothing, neither a removal nor the chat
    // that a click on the card would open. On the friends page the answer does carry on to the
    // row.
    void dashboard_removal_stops_at_its_buttons() {
        morvane_kit::ui::Theme::instance()->set_dark(false);
        Host host(friends::Place::Dashboard);
        host.cards.set(cast());
        // Choosing Remove only raises the question; the empty list at the end shows that no
        // request left the model at this point.
        host.cards.choose("p2", friends::MenuChoice::Remove);
        auto scene = scene_shot::open(engine_, CARDS, "qrc:/cards.qml", {{"cards", QVariant::fromValue(&host.cards)}}, 100);
        auto* root = scene.root.get();
        QVERIFY(shown(root, "remove-friend-question"));
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, centre(find(root, "remove-friend-keep")));
        QTRY_VERIFY(!shown(root, "remove-friend-question"));
        QCOMPARE(host.asked, QStringList{});
    }

    // The menu column picks the scene's second half: true opens the context menu, false puts up
    // the removal question instead.
    void friends_page_rows_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("menu");
        QTest::newRow("menu light") << false << true;
        QTest::newRow("menu dark") << true << true;
        QTest::newRow("removal light") << false << false;
        QTest::newRow("removal dark") << true << false;
    }
    void friends_page_rows() {
        QFETCH(bool, dark);
        QFETCH(bool, menu);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Host host(friends::Place::FriendsPage);
        // The menu's colours follow the context's theme.
        host.desk.appearance.system_dark = dark;
        host.desk.context.globals().install(morvane_kit::settings::Theme{dark});
        host.cards.set(cast(), std::string("p3"));
        if (!menu) host.cards.choose("p2", friends::MenuChoice::Remove);
        auto scene = scene_shot::open(engine_, PAGE, "qrc:/page.qml", {{"cards", QVariant::fromValue(&host.cards)}}, 100);
        auto* root = scene.root.get();
        QCOMPARE(find(root, "friend-line-p2")->property("text").toString(), "Seen 3 h ago");
        // On the dashboard this item is the name's own click target, so its absence means that a
        // click on the name here belongs to the row.
        QVERIFY(!shown(root, "friend-name-p1"));  // plain text on the page
        // The upper case of a sharp s is two letters. The label is looked up inside this one
        // avatar, since the page holds several.
        QCOMPARE(find(root, "invited-ss")->findChild<QQuickItem*>("invited-initial")->property("text").toString(), "SS");
        // Without an address there is no initial, but the avatar keeps its full 32 px so the row
        // does not shift.
        QCOMPARE(find(root, "invited-empty")->width(), 32.0);
        if (menu) {
            auto* row = find(root, "friend-p1");
            QTest::mouseClick(scene.window, Qt::RightButton, {}, row->mapToScene(QPointF(120, 12)).toPoint());
            // A fixed wait, because the next line expects nothing to happen: a polling check would
            // pass at once, before a wrong request had time to arrive.
            QTest::qWait(150);
            QVERIFY(host.asked.isEmpty());
        } else {
            QVERIFY(shown(root, "remove-friend-question"));
        }
        TEXT_FIT_VERIFY(scene.window);
        scene_shot::save(scene.window->grabWindow(),
                         QString("friends_page_rows_%1_%2.png").arg(menu ? "menu" : "removal", dark ? "dark" : "light"));
        // The answer is clicked only after the picture is saved, so that the question is still in
        // it.
        if (!menu) {
            // On the page the answer goes on to the row: the chat opens too.
            QTest::mouseClick(scene.window, Qt::LeftButton, {}, centre(find(root, "remove-friend-yes")));
            QTRY_COMPARE(host.asked, (QStringList{"remove p2", "chat p2"}));
        }
    }

    void new_group_picks_data() { themes_data(); }
    // Seven picks is the limit, so unticked boxes must go dead while ticked ones can still be
    // cleared.
    void new_group_picks() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        friends::NewGroupPicks picks;
        std::vector<friends::Friend> list;
        std::set<std::string> picked;
        const char* names[] = {"Ann", "Bo <b>Ek</b>", "Cy", "Di", "Eve", "Fay", "Gus", "Hal", "Ida"};
        for (int i = 0; i < 9; ++i) {
            list.push_back(entry("p" + std::to_string(i), names[i], "", "", false));
            // Leaves out 3 and 7, so of the nine friends exactly seven are picked: 0, 1, 2, 4, 5,
            // 6 and 8.
            if (i % 4 != 3) picked.insert("p" + std::to_string(i));
        }
        picks.set(list, picked);
        QSignalSpy toggled(&picks, &friends::NewGroupPicks::togglePick);
        auto scene = scene_shot::open(engine_, PICKS, "qrc:/picks.qml", {{"picks", QVariant::fromValue(&picks)}}, 100);
        TEXT_FIT_VERIFY(scene.window);
        scene_shot::save(scene.window->grabWindow(), QString("friends_new_group_picks_%1.png").arg(dark ? "dark" : "light"));
        auto* root = scene.root.get();
        QVERIFY(!find(root, "pick-p3")->isEnabled());
        QVERIFY(find(root, "pick-p0")->isEnabled());
        QVERIFY(find(root, "pick-p0")->property("checked").toBool());
        // The disabled box is clicked first. Had it sent anything, the count would be 2 and the
        // first recorded id p3 instead of p0.
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, centre(find(root, "pick-p3")));
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, centre(find(root, "pick-p0")));
        QTRY_COMPARE(toggled.count(), 1);
        QCOMPARE(toggled.at(0).at(0).toString(), "p0");
    }

private:
    QQmlEngine engine_;
};

// Opening windows needs the full GUI application that this macro creates.
QTEST_MAIN(FriendsCardsShotsTest)
#include "tst_friends_cards_shots.moc"
