// The profile page drawn offscreen, light and dark, in a stand-in host: the own
// profile with its identity and picture cards and what others see, the name editor
// opened during a waiting period, the preview, and another player's profile with
// statistics and games together. Real clicks open the editor, save with Enter, copy
// the id and choose a picture tile. The pictures go to shots/.

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/pictures/marks.h"
#include "morvane/pictures/pictures.h"
#include "morvane/start/assets.h"
#include "morvane/tests/profile_fixture.h"
#include "quick_find.h"

// Runs the profile page against canned server answers and checks what it draws, what it sends and
// how it reacts to input. Each row builds a fresh Host, registers the answers its scene needs,
// shows the page and waits for its data before a QML window is opened on it. Checks for the scene
// come next, then the picture is grabbed. Further clicks follow only in light rows, after the
// grab, because they change the page. The QML engine, the theme and the clipboard are shared by
// the rows; the host and the window are not.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace profile_fixture;
using quick_find::find;
using Who = profile::Who;

namespace {

// The page object is a required property, so the window can't be created without an initial value
// for it. The height matters as well: the test clicks items at their scene position and never
// scrolls.
const char* SCENE = R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property var page
    width: 720; height: 1320; visible: true; color: Theme.surface
    ProfilePage { anchors.fill: parent; page: window.page }
}
)";

// Drawn in code so the test needs no image file. The second ellipse spans y 60 to 120 on a 96
// pixel image, so its lower part is cut off and reads as shoulders under the head.
QImage portrait() {
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(QColor("#3a7bd5"));
    QPainter p(&image);
    p.setBrush(QColor("#f4d03f"));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(28, 16, 40, 40));
    p.drawEllipse(QRectF(14, 60, 68, 60));
    return image;
}

// A name that isn't found counts as not shown, so a negated check covers items that were never
// created as well as hidden ones. isVisible() also turns false when a parent is hidden, and the
// size test rejects items that are laid out to nothing.
bool shown(QObject* root, const QString& name) {
    auto* item = find(root, name);
    return item && item->isVisible() && item->width() > 0 && item->height() > 0;
}

// Mouse events take window coordinates, so the item's middle is mapped from its own space to the
// scene's. The item must exist; there is no null check here.
QPoint centre(QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); }

// The rates are whole percents written by hand to match the counts: 7 of 12 is 58, 12 of 31 is 39,
// 1 of 2 is 50. Change the counts and the rates together.
const char* STATS = R"({"stats":[
    {"game_type":"chess","played":12,"won":7,"lost":4,"drawn":1,"win_rate":58,"best_score":340},
    {"game_type":"klondike","played":31,"won":12,"win_rate":39,"best_score":4120},
    {"game_type":"quoridor","played":2,"won":1,"lost":1,"win_rate":50}]})";

// The shared games work together with around(): g1 and g2 are also in the player's own running
// games, g3 is not. That leaves 3 - 2 = 1 for the line about finished games.
const char* BO = R"({"name":"Bo Ekström","player_code":"BO-7731","picture":"/p/bo.png","picture_uploaded":true,
    "friend":true,"online":true,"shows_favorite_games":true,"favorite_games":["chess","klondike","lastcard"],
    "shared_games":[{"id":"g1","game_type":"chess"},{"id":"g2","game_type":"lastcard"},{"id":"g3","game_type":"chess"}],
    "stats":[{"game_type":"chess","played":20,"won":11,"lost":8,"drawn":1,"win_rate":55},
             {"game_type":"klondike","played":12,"won":5,"lost":7,"win_rate":42,"best_score":900}]})";

// Marked both own and online, and without shared games. The preview scene relies on this to show
// that the online mark and the friend actions stay away even though online is true.
const char* PREVIEW = R"({"name":"Ann Lindqvist","player_code":"ANN-4207","own":true,"online":true,
    "shows_favorite_games":true,"favorite_games":["chess"],
    "stats":[{"game_type":"chess","played":12,"won":7,"lost":4,"drawn":1,"win_rate":58}]})";

// Builds on the fixture's surroundings and adds what these answers refer to: a known game type for
// lastcard, and the running games g1 and g2, one with each player on turn.
profile::Surroundings around() {
    auto s = Host::around();
    s.me.name = "Ann Lindqvist";
    s.known.push_back({"lastcard", "Last Card", nullptr, false});
    morvane_api::types::Game g1, g2;
    g1.id = "g1";
    g1.game_type = "chess";
    g1.on_turn = std::vector<std::string>{"me"};
    g2.id = "g2";
    g2.game_type = "lastcard";
    g2.on_turn = std::vector<std::string>{"bo"};
    s.games = {g1, g2};
    return s;
}

}  // namespace

// The _data slot feeds rows to the slot of the same name without the suffix. Since the class has
// Q_OBJECT inside a .cpp file, the generated .moc must be included at the end.
class ProfileShotsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all rows. The graphics API has to be chosen before the first window exists,
    // and the software renderer lets windows be grabbed without a GPU. The language is fixed
    // because later checks compare English sentences. The engine takes ownership of the image
    // provider.
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        engine_.addImportPath("qrc:/qt/qml");
        engine_.addImageProvider("assets", new morvane::assets::ImageProvider);
        morvane_kit::text::set_language("en");
    }

    void draws_the_profile_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("dark");
        // Five scenes in two themes give ten rows, named like "stats failed dark".
        for (const QString scene : {"own", "editor", "preview", "theirs", "stats failed"})
            for (const bool dark : {false, true})
                QTest::newRow(qPrintable(scene + (dark ? " dark" : " light"))) << scene << dark;
    }
    void draws_the_profile() {
        QFETCH(QString, scene);
        QFETCH(bool, dark);
        // The theme is a singleton that outlives a row. Setting it here keeps a row right even
        // when an earlier one stopped at a failed check before its reset to light.
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        // Declared before the window so that it is destroyed after it: the QML side holds a bare
        // pointer to the page this host owns.
        Host h;
        morvane::pictures::Pictures pictures;
        pictures.by_player["me"] = std::make_shared<const morvane::ui::Picture>(portrait());
        pictures.by_player["bo"] = std::make_shared<const morvane::ui::Picture>(portrait());
        h.desk.context.globals().install(std::move(pictures));
        h.answer_own(R"({"name":"Ann Lindqvist","player_code":"ANN-4207","picture":"/p/me.png"})");
        h.server.answer("GET", "/players/name",
                        data(R"({"name":"Ann Lindqvist","change_from":"2026-06-20T08:00:00Z"})"));
        h.server.answer("GET", "/players/picture",
                        data(R"({"picture":"gravatar","offered":["gravatar"],"path":"/p/me.png"})"));
        h.server.answer("GET", "/players/stats", data(STATS));
        // Replaces the good statistics answer registered just above, so this must come after it.
        // The body is HTML with status 500, which the page can't read as data.
        if (scene == "stats failed")
            h.server.answer("GET", "/players/stats", {500, {{"content-type", "text/html"}}, "<html>down</html>"});
        // Only chess is recorded as shared. That is why the own scene expects the chess switch on
        // and the klondike switch off, although both games have statistics.
        h.desk.edit().record({"app", "starred"}, morvane_api::json::Json::parse(R"({"chess":1,"klondike":2})"));
        h.desk.edit().record({"profile"}, morvane_api::json::Json::parse(R"({"stats":{"chess":true}})"));
        if (scene == "preview") h.server.answer("POST", "/players/profile", data(PREVIEW));
        if (scene == "theirs") h.server.answer("POST", "/players/profile", data(BO));
        const Who who = scene == "preview" ? Who::preview() : scene == "theirs" ? Who::player("bo") : Who::own();
        h.show(who, around());
        // The own profile loads from four answers: the profile, the name, the picture and the
        // statistics. The preview and another player's profile each come from the single profile
        // POST.
        h.settle(who == Who::own() ? 4 : 1);
        QTRY_VERIFY(h.page->profile().has_value());
        // Done before the window opens, so the editor is already part of the page's state when the
        // QML is first built.
        if (scene == "editor") {
            h.server.answer("POST", "/players/name", refusal("name_held", "That name is already held by another Player."));
            h.page->rename("Ann Lindqvist");
        }

        auto shot = scene_shot::open(engine_, SCENE, "qrc:/profile.qml", {{"page", QVariant::fromValue(h.page.get())}}, 100);
        auto* root = shot.root.get();
        auto* window = shot.window;

        if (scene == "own") {
            for (const char* id : {"profile-back", "preview-profile", "profile-identity", "change-name", "name-wait",
                                   "copy-player-id", "profile-picture", "picture-initial", "picture-gravatar",
                                   "picture-upload", "google-missing", "own-favorites", "share-favorites",
                                   "share-stats-chess", "share-stats-quoridor"})
                QVERIFY2(shown(root, id), id);
            // The picture answer offers only gravatar, so there is no Google tile and the
            // google-missing item stands instead.
            QVERIFY(!shown(root, "picture-google"));
            QVERIFY(!shown(root, "remove-picture"));
            // The name answer's change_from date is what holds the button back, and the waiting
            // line spells out the same date.
            QVERIFY(!find(root, "change-name")->isEnabled());
            QCOMPARE(find(root, "name-wait")->property("text").toString(), QString("You can change it again on 20 June 2026."));
            QVERIFY(find(root, "share-stats-chess")->property("checked").toBool());
            QVERIFY(!find(root, "share-stats-klondike")->property("checked").toBool());
        }
        if (scene == "editor") {
            QTRY_VERIFY(shown(root, "name-input"));
            auto* input = find(root, "name-input");
            QCOMPARE(input->property("text").toString(), QString("Ann Lindqvist"));
            // Key events are sent to the window and land on whichever item has focus, so typing
            // before this holds would be lost.
            QTRY_VERIFY(input->hasActiveFocus());
            // Typing and Enter save the trimmed name; the server's refusal shows in place.
            QTest::keyClick(window, Qt::Key_End);
            // Without Shift this types a small a, so the field reads "Ann Lindqvista " after the
            // space while the request carries "Ann Lindqvista".
            QTest::keyClick(window, Qt::Key_A);
            QTest::keyClick(window, Qt::Key_Space);
            QTest::keyClick(window, Qt::Key_Return);
            QTRY_VERIFY(h.page->name_error().has_value());
            QCOMPARE(QString::fromUtf8(h.server.last_request().body), QString(R"({"name":"Ann Lindqvista"})"));
            QTRY_COMPARE(find(root, "name-line")->property("text").toString(),
                         QString("That name is already held by another Player."));
            // A refusal leaves the field as typed, trailing space included; only the sent copy is
            // trimmed.
            QCOMPARE(input->property("text").toString(), QString("Ann Lindqvista "));
            QVERIFY(shown(root, "save-name") && shown(root, "cancel-name"));
            // Enter with the secondary modifier saves too.
            QTest::keyClick(window, Qt::Key_Return, Qt::ControlModifier);
            // Four loading requests and one for each Enter make six. The count is needed because
            // the second refusal reads the same as the first, so the text alone couldn't show that
            // another save was sent.
            QTRY_COMPARE(h.server.requests().size(), 6);
            QTRY_VERIFY(!h.page->saving());
        }
        if (scene == "stats failed") {
            // Why, and Try again, in the statistics' place; the empty line stays away.
            QTRY_VERIFY(shown(root, "stats-again"));
            QCOMPARE(find(root, "stats-again-text")->property("text").toString(),
                     QString("The server sent an answer the app cannot read"));
            QVERIFY(!shown(root, "stats-none-yet"));
            QVERIFY(!shown(root, "share-stats-chess"));
        }
        if (scene == "preview") {
            QVERIFY(shown(root, "preview-note"));
            QVERIFY(shown(root, "profile-favorites"));
            QVERIFY(shown(root, "profile-stats"));
            for (const char* id : {"their-online", "profile-remove-friend", "profile-block", "profile-report-picture",
                                   "profile-together"})
                QVERIFY2(!shown(root, id), id);
        }
        if (scene == "theirs") {
            for (const char* id : {"their-online", "profile-remove-friend", "profile-block", "profile-report-picture",
                                   "profile-together", "together-finished", "profile-favorites", "profile-stats"})
                QVERIFY2(shown(root, id), id);
            QCOMPARE(find(root, "together-finished")->property("text").toString(), QString("1 finished game together"));
            QVERIFY(!shown(root, "preview-note"));
        }
        QTest::qWait(50);
        // The scene name becomes part of the file name with spaces turned into hyphens, such as
        // profile-stats-failed-dark.png.
        scene_shot::save(window->grabWindow(),
                         QString("profile-%1-%2.png").arg(QString(scene).replace(' ', '-'), dark ? "dark" : "light"));
        if (scene == "stats failed" && !dark) {
            // The good answer must be in place before the click, since the click asks for the
            // statistics again.
            h.server.answer("GET", "/players/stats", data(STATS));
            QTest::mouseClick(window, Qt::LeftButton, {}, centre(find(root, "stats-again")));
            QTRY_VERIFY(shown(root, "share-stats-chess"));
            QVERIFY(!shown(root, "stats-again"));
        }
        if (scene == "stats failed") {
            morvane_kit::ui::Theme::instance()->set_dark(false);
            return;
        }

        // Dark rows end with their picture; the clicks below run once, in light.
        if (dark) {
            morvane_kit::ui::Theme::instance()->set_dark(false);
            return;
        }
        if (scene == "own") {
            // The id is copied with a click; a tile click chooses its source.
            QTest::mouseClick(window, Qt::LeftButton, {}, centre(find(root, "copy-player-id")));
            QTRY_COMPARE(h.toasts, QStringList{"Player id copied"});
            QCOMPARE(QGuiApplication::clipboard()->text(), QString("ANN-4207"));
            h.server.answer("POST", "/players/picture", data(R"({"picture":"initial","offered":["gravatar"],"path":""})"));
            QTest::mouseClick(window, Qt::LeftButton, {}, centre(find(root, "picture-initial")));
            // Waits on the page's own state, which starts as gravatar and changes with the
            // server's reply. By then the last request is surely the picture choice.
            QTRY_COMPARE(h.page->own_picture()->picture, std::string("initial"));
            QCOMPARE(QString::fromUtf8(h.server.last_request().body), QString(R"({"picture":"initial"})"));
            // Clicking the upload tile asks the chooser.
            QTest::mouseClick(window, Qt::LeftButton, {}, centre(find(root, "picture-upload")));
            QTRY_COMPARE(h.files.titles, QStringList{"Choose a picture"});
            // Where no desktop chooser answers, the page opens the toolkit's dialog.
            h.files.answer = {FileChoice::Outcome::Unavailable, {}};
            QTest::mouseClick(window, Qt::LeftButton, {}, centre(find(root, "picture-upload")));
            // A second title shows the desktop chooser is still asked first, before the page falls
            // back to its own dialog.
            QTRY_COMPARE(h.files.titles.size(), 2);
            auto* dialog = find(root, "profile-file-dialog");
            QVERIFY(dialog);
            // The dialog is created on demand, so its item is null until loading is done and must
            // be waited for before its title is read.
            QTRY_VERIFY(dialog->property("item").value<QObject*>());
            QCOMPARE(dialog->property("item").value<QObject*>()->property("title").toString(), QString("Choose a picture"));
            QTest::qWait(100);
            scene_shot::save(window->grabWindow(), "profile-file-dialog-light.png");
        }
        if (scene == "theirs") {
            // Remove Friend opens the question in place; Block asks in the dialog.
            QTest::mouseClick(window, Qt::LeftButton, {}, centre(find(root, "profile-remove-friend")));
            QTRY_VERIFY(shown(root, "remove-friend-question"));
            QVERIFY(shown(root, "profile-block"));
            QTest::qWait(50);
            scene_shot::save(window->grabWindow(), "profile-theirs-removing-light.png");
            // Keeping the friend closes the question and brings the button back, which leaves the
            // page ready for the Block click.
            QTest::mouseClick(window, Qt::LeftButton, {}, centre(find(root, "remove-friend-keep")));
            QTRY_VERIFY(shown(root, "profile-remove-friend"));
            QTest::mouseClick(window, Qt::LeftButton, {}, centre(find(root, "profile-block")));
            QTRY_VERIFY(h.page->block_layer()->current());
        }
        morvane_kit::ui::Theme::instance()->set_dark(false);
    }

private:
    QQmlEngine engine_;
};

QTEST_MAIN(ProfileShotsTest)
#include "tst_profile_shots.moc"
