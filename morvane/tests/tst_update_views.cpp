/*
 * Tests the update screen, header button and notes card at three depths. Plain functions such as
 * screen() and needing() are checked for the texts and ids they compute, then the view objects are
 * driven on top of an Update, and finally the views are drawn in a QML window and saved as
 * pictures. A QuietUpdater takes the place of a real updater: it keeps the report callback it is
 * given, and a test calls that callback to move the screen to a chosen step. Expected texts are
 * English, so the language set in initTestCase has to hold between tests.
 */
#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cmath>
#include <limits>

#include "morvane-kit/tests/kit_fixture.h"
#include "morvane-kit/text/text.h"
#include "morvane/games/registry.h"
#include "morvane/pictures/marks.h"
#include "morvane/update/screen.h"
#include "morvane/update/update_views.h"

// These macros link in the static QML plugins, without which the imports of Morvane and
// Morvane.Kit in the drawing test would not be found. They have to stand outside any namespace.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace morvane::update;
using morvane_api::types::GameType;

// Lets a Download be stored in a test table and fetched again. It must come before the first use
// of the type as a column.
Q_DECLARE_METATYPE(Download)

namespace {

// An updater that reports nothing by itself, so the screen keeps the step a test sets.
class QuietUpdater : public Updater {
public:
    // Keeps the callback instead of calling it, so the step changes only when a test calls last().
    // A further download replaces the kept callback.
    void download(Report report, morvane_kit::Context&) override {
        ++downloads;
        last = std::move(report);
    }
    void restart(morvane_kit::Context&) override { ++restarts; }
    int downloads = 0;
    int restarts = 0;
    // Filled by download() alone, so a test has to open the update screen or press its way to a
    // download before calling it.
    Report last;
};

// Builds a game type with only the fields these tests need; the flag chooses between the answers
// Update and Play.
GameType type(std::string key, std::string name, bool needs) {
    GameType t;
    t.key = std::move(key);
    t.name = std::move(name);
    t.answer = needs ? morvane_api::types::Answer::Update : morvane_api::types::Answer::Play;
    return t;
}

// Gives a name from the registry, used as the key of a game this build contains. The registry must
// not be empty, since front() is used unchecked.
std::string built_in() { return std::string(morvane::games::all().front()->name); }

}  // namespace

class UpdateViewsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The graphics API has to be chosen before the first Quick window exists. The software
        // renderer lets the pictures be drawn without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        register_qml_types();
        engine_.addImportPath("qrc:/qt/qml");
        // QImage::save does not create folders, so the one for the pictures is made beforehand.
        QDir().mkpath(MORVANE_SHOTS_DIR);
        morvane_kit::text::set_language("en");
    }

    void percentages() {
        // The fraction is cut off, not rounded: 45.7 becomes 45, and 99.9 stays 99 so that 100
        // does not appear early. Values outside 0 to 1 are clamped to the nearest end.
        QCOMPARE(percent(0.457), 45);
        QCOMPARE(percent(0.999), 99);
        QCOMPARE(percent(1.2), 100);
        QCOMPARE(percent(-0.3), 0);
        // NaN needs a case of its own, because it passes through ordinary comparisons and
        // converting it to an integer is undefined.
        QCOMPARE(percent(std::numeric_limits<double>::quiet_NaN()), 0);
    }

    void lays_out_each_step_data() {
        QTest::addColumn<Download>("step");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");  // "id|label", empty for none
        QTest::addColumn<double>("bar");      // -1 for none
        QTest::newRow("idle") << Download(Download::Idle{}) << QString::fromUtf8("Downloading… 0%") << "" << 0.0;
        // The bar value is the float widened to double. A plain 0.457 differs from it at about the
        // eighth digit, which is too much for QCOMPARE on doubles.
        QTest::newRow("progress") << Download(Download::Progress{0.457f}) << QString::fromUtf8("Downloading… 45%") << ""
                                  << double(0.457f);
        // Text and bar are clamped alike: 1.2 shows as 100% with a full bar, and -0.5 in the next
        // row as 0% with an empty one.
        QTest::newRow("past full") << Download(Download::Progress{1.2f}) << QString::fromUtf8("Downloading… 100%") << ""
                                   << 1.0;
        QTest::newRow("below zero") << Download(Download::Progress{-0.5f}) << QString::fromUtf8("Downloading… 0%") << ""
                                    << 0.0;
        // A finished download has no step text and no bar, only the button.
        QTest::newRow("ready") << Download(Download::Ready{}) << "" << "update-restart|Restart now" << -1.0;
        QTest::newRow("not yet out") << Download(Download::NotYetOut{})
                                     << "The new version is on its way. The app keeps looking for it and offers it "
                                        "here as soon as it is out."
                                     << "update-retry|Check now" << -1.0;
        QTest::newRow("failed") << Download(Download::Failed{}) << "The update could not be downloaded."
                                << "update-retry|Try again" << -1.0;
        QTest::newRow("elsewhere") << Download(Download::Elsewhere{})
                                   << "Download the new version, close this one and start the new one in its place."
                                   << "update-open-download|Download" << -1.0;
        QTest::newRow("nix") << Download(Download::ByManager{{Manager::Nix}})
                             << "This copy came from Nix. Update it the way you installed it, then start it again."
                             << "update-managed|How to update with Nix" << -1.0;
        QTest::newRow("flathub") << Download(Download::ByManager{{Manager::Flatpak}})
                                 << "This copy came from Flathub, which keeps it up to date. Update it in your software "
                                    "center or with flatpak update, then start it again."
                                 << "update-managed|Open morvane on Flathub" << -1.0;
        QTest::newRow("store") << Download(Download::ByManager{{Manager::WindowsStore}})
                               << "This copy came from the Microsoft Store, which keeps it up to date. Updates arrive "
                                  "there, usually within a day of a release."
                               << "update-managed|Open updates in the Microsoft Store" << -1.0;
        QTest::newRow("winget") << Download(Download::ByManager{{Manager::Winget}})
                                << "This copy came from winget. Update it with winget upgrade morvane, then start it again."
                                << "update-managed|How to update with winget" << -1.0;
        // No version is passed to screen(), so 0.39.0 is the app's own and this row has to change
        // along with it.
        QTest::newRow("current") << Download(Download::Current{}) << "You have the newest version, 0.39.0."
                                 << "update-check-again|Check now" << -1.0;
    }
    void lays_out_each_step() {
        QFETCH(Download, step);
        QFETCH(QString, text);
        QFETCH(QString, button);
        QFETCH(double, bar);
        const auto look = screen({{}, step, false});
        QCOMPARE(look.title, QString("Update morvane"));
        QCOMPARE(look.step_text, text);
        // Id and label are joined with a bar so that one column covers both, and an empty string
        // means that there is no button.
        QCOMPARE(look.button ? look.button->id + "|" + look.button->label : QString(), button);
        // A real bar lies between 0 and 1, so -1 cannot be mistaken for one.
        QCOMPARE(look.progress.value_or(-1.0), bar);
        // The back button can be dereferenced here because the input is never marked outdated; an
        // outdated app has none.
        QCOMPARE(look.back->id, QString("update-back"));
        QCOMPARE(look.back->label, QString("Back to Games"));
    }

    void gives_the_reason_data() {
        QTest::addColumn<bool>("outdated");
        QTest::addColumn<bool>("types");
        QTest::addColumn<bool>("current");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("back");
        // The rows show an order of precedence: a current version gives no reason at all, then an
        // outdated app wins over waiting game types, and the optional text is left for the rest.
        // The back button follows the outdated flag alone.
        QTest::newRow("optional") << false << false << false
                                  << "A new version of morvane is ready. Everything plays as usual until you restart."
                                  << true;
        QTest::newRow("game types") << false << true << false
                                    << "These games can be played again after the update. Everything else plays as "
                                       "usual meanwhile."
                                    << true;
        QTest::newRow("outdated beats game types")
            << true << true << false
            << "This version no longer works with the server. Restart into the new version to keep playing. Your "
               "Games are safe."
            << false;
        // Both flags are set and still no reason is given, because the step is Current. The back
        // button stays hidden all the same.
        QTest::newRow("current has no reason") << true << true << true << "" << false;
    }
    void gives_the_reason() {
        QFETCH(bool, outdated);
        QFETCH(bool, types);
        QFETCH(bool, current);
        QFETCH(QString, reason);
        QFETCH(bool, back);
        Screen input;
        if (types) input.game_types = {"Chess", "Go"};
        input.app_outdated = outdated;
        // Failed serves as an ordinary step; what matters for the reason is only that it is not
        // Current.
        input.step = current ? Download(Download::Current{}) : Download(Download::Failed{});
        const auto look = screen(input);
        QCOMPARE(look.reason, reason);
        QCOMPARE(look.back.has_value(), back);
        // The extra parentheses keep the commas inside the braces from being read as macro
        // arguments. The names are listed even in the rows whose reason does not mention them.
        QCOMPARE(look.game_types, (types ? QStringList{"Chess", "Go"} : QStringList{}));
        QCOMPARE(look.marker, QString("Needs update"));
    }

    void header_buttons() {
        const auto games = header_button(12, false);
        QCOMPARE(games.id, QString("update-header"));
        QCOMPARE(games.label, QString("Update"));
        QCOMPARE(games.badge, QString("12"));
        QVERIFY(header_button(1, true).compact);
        // An offer that is ready names its version in the label, while one that is merely
        // available, checked below, does not.
        const auto ready = offer_button({Offer::Ready, "0.40.0"}, false);
        QCOMPARE(ready.id, QString("update-offer"));
        QCOMPARE(ready.label, QString("Restart for 0.40.0"));
        QVERIFY(ready.badge.isEmpty());
        QCOMPARE(offer_button({Offer::Available, "0.40.0"}, true).label, QString("Update available"));
        morvane_kit::text::set_language("sv");
        QCOMPARE(offer_button({Offer::Ready, "0.40.0"}, false).label, QString::fromUtf8("Starta om för 0.40.0"));
        // The language outlives this test, and the later ones compare English texts, so it has to
        // be set back.
        morvane_kit::text::set_language("en");
    }

    void names_the_game_types_that_need_a_newer_app() {
        // Only the first entry passes both conditions: its answer is Update and its key belongs to
        // a built-in game. The second has an unknown key, and the third can still be played.
        const std::vector<GameType> types{type(built_in(), "Four in a row", true), type("not_built", "Elsewhere", true),
                                          type(built_in(), "Again", false)};
        QCOMPARE(needing(types, false), (std::vector<QString>{"Four in a row"}));
        // With the second argument true the list is empty, even though the first type would
        // qualify.
        QCOMPARE(needing(types, true), (std::vector<QString>{}));
        // A naming function replaces the type's own name in the result; it does not affect which
        // types are chosen.
        const TypeName upper = [](const GameType& t) { return QString::fromStdString(t.name).toUpper(); };
        QCOMPARE(needing(types, false, upper), (std::vector<QString>{"FOUR IN A ROW"}));
    }

    void the_header_prefers_games_over_offers_and_routes_presses() {
        kit_fixture::Desk desk;
        Update update(desk.context, {}, true);
        auto fake = std::make_shared<QuietUpdater>();
        update.set_updater(fake);
        UpdateHeaderView header(update);
        // With neither a known release nor waiting games there is nothing to offer, so the header
        // stays hidden.
        QVERIFY(!header.shown());
        update.heard_release("0.40.0");
        QCOMPARE(header.button_id(), QString("update-offer"));
        // Waiting games push the offer aside without removing it: once the count is back at 0, the
        // offer button returns.
        header.set_needing(3);
        QCOMPARE(header.button_id(), QString("update-header"));
        QCOMPARE(header.badge(), QString("3"));
        // Pressing opens the update screen, which in turn starts a single download and thereby
        // fills fake->last.
        header.press();
        QVERIFY(update.shown());
        QCOMPARE(fake->downloads, 1);
        header.set_needing(0);
        // The offer came from heard_release, so a step reported by the download does not turn its
        // label into the "Restart for" form.
        fake->last(Download::Ready{}, desk.context);
        QCOMPARE(header.label(), QString("Update available"));
    }

    void the_screen_routes_its_buttons() {
        kit_fixture::Desk desk;
        Update update(desk.context, {}, true);
        auto fake = std::make_shared<QuietUpdater>();
        update.set_updater(fake);
        UpdateScreenView view(update);
        // Opening the screen starts the first download. Without it there would be no callback to
        // report the following steps with.
        update.open_update();
        QCOMPARE(view.step_text(), QString::fromUtf8("Downloading… 0%"));
        fake->last(Download::Elsewhere{}, desk.context);
        QCOMPARE(view.button_id(), QString("update-open-download"));
        // In the Elsewhere step the button leads to the updater's restart(), whereas after a
        // failure it leads to download().
        view.pressButton();
        QCOMPARE(fake->restarts, 1);
        fake->last(Download::Failed{}, desk.context);
        view.pressButton();  // try again: not a manual check, so a new download
        QCOMPARE(fake->downloads, 2);
        view.pressBack();
        QVERIFY(!update.shown());
        // An outdated app must not be left for the Games, so the way back disappears.
        view.set_app_outdated(true);
        QVERIFY(!view.back_shown());
    }

    void the_screen_shows_what_the_coming_version_brings() {
        kit_fixture::Desk desk;
        Update update(desk.context, {}, true);
        UpdateScreenView view(update);
        // Until a newer release has been heard of there is no version to describe, so the title is
        // empty.
        QVERIFY(view.coming_title().isEmpty());
        update.heard_release("0.40.0");
        // The server lists a version beyond the one on offer. Only 0.40.0 is shown, because 0.41.0
        // is later than the release heard above.
        view.set_server_notes(std::vector<morvane_api::types::Release>{
            {"0.41.0", "2027-01-09", {{"new", "Later"}}}, {"0.40.0", "2027-01-02", {{"fix", "Sooner"}}}});
        QCOMPARE(view.coming_title(), QString("What the new version brings"));
        const auto coming = view.coming();
        QCOMPARE(coming.size(), 1);
        const auto row = coming[0].toMap();
        QCOMPARE(row["version"].toString(), QString("0.40.0"));
        // The kind "fix" from the server is turned into the marker text "Fix", which is what the
        // view displays.
        QCOMPARE(row["changes"].toList()[0].toMap()["marker"].toString(), QString("Fix"));
    }

    void the_whats_new_card_shows_until_read() {
        kit_fixture::Desk desk;
        // The last version whose notes were read is older than the app's 0.39.0, which is what
        // brings up the card. It is set before the card is made.
        desk.edit().set_device("app_notes_seen", morvane_kit::settings::Json("0.38.0"));
        WhatsNewCard card(desk.context);
        QVERIFY(card.shown());
        QCOMPARE(card.title(), QString("What's new in morvane 0.39.0"));
        // The notes are not passed in by the test, so this count depends on those the app itself
        // carries.
        QCOMPARE(card.releases().size(), 2);
        card.done();
        QVERIFY(!card.shown());
        // Closing the card stores the app's version on the device, so the same notes count as read
        // from then on.
        QCOMPARE(desk.store().device("app_notes_seen")->get<std::string>(), std::string("0.39.0"));
    }

    void draws_the_update_views_data() {
        QTest::addColumn<Download>("step");
        QTest::addColumn<bool>("outdated");
        QTest::addColumn<QString>("file");
        QTest::newRow("downloading") << Download(Download::Progress{0.457f}) << false << "update_screen_progress.png";
        QTest::newRow("flathub") << Download(Download::ByManager{{Manager::Flatpak}}) << false
                                 << "update_screen_managed.png";
        QTest::newRow("outdated") << Download(Download::Elsewhere{}) << true << "update_screen_outdated.png";
    }
    void draws_the_update_views() {
        QFETCH(Download, step);
        QFETCH(bool, outdated);
        QFETCH(QString, file);
        kit_fixture::Desk desk;
        // The setup makes every part visible at once: old notes for the card, a heard release for
        // the offer buttons, and a games count for the third header.
        desk.edit().set_device("app_notes_seen", morvane_kit::settings::Json("0.38.0"));
        Update update(desk.context, {}, true);
        auto fake = std::make_shared<QuietUpdater>();
        update.set_updater(fake);
        update.heard_release("0.40.0");
        update.open_update();
        // Has to follow open_update(), which is what hands the callback to the fake updater.
        fake->last(step, desk.context);
        UpdateScreenView screen_view(update);
        screen_view.set_game_types({"Chess", "Backgammon"});
        screen_view.set_app_outdated(outdated);
        screen_view.set_server_notes(std::vector<morvane_api::types::Release>{
            {"0.40.0", "2027-01-02", {{"new", "Rooms for clubs."}, {"fix", "Faster start."}}}});
        // The three headers share one Update but keep their own width and games count, so one
        // picture shows three forms of the button.
        UpdateHeaderView wide(update), narrow(update);
        narrow.set_compact(true);
        UpdateHeaderView games(update);
        games.set_needing(12);
        WhatsNewCard card(desk.context);
        // The QML below refers to the views by these names, so they have to be set before the
        // component is created.
        engine_.rootContext()->setContextProperty("screenView", &screen_view);
        engine_.rootContext()->setContextProperty("wideHeader", &wide);
        engine_.rootContext()->setContextProperty("narrowHeader", &narrow);
        engine_.rootContext()->setContextProperty("gamesHeader", &games);
        engine_.rootContext()->setContextProperty("notesCard", &card);

        QQmlComponent component(&engine_);
        component.setData(R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    width: 1000; height: 640; visible: true; color: Theme.page
    UpdateScreen { objectName: "screen"; x: 0; y: 0; width: 600; height: 640; view: screenView }
    Column {
        x: 620; y: 16; spacing: 12; width: 364
        Row { spacing: 8
              UpdateHeaderButton { view: wideHeader }
              UpdateHeaderButton { view: narrowHeader }
              UpdateHeaderButton { view: gamesHeader } }
        WhatsNewCard { width: 364; view: notesCard }
    }
}
)",
                          QUrl("qrc:/update_views.qml"));
        // create() returns null when the QML does not load; the check below then prints the
        // reason.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Leaves a moment after the window is exposed for the content to settle before the picture
        // is taken.
        QTest::qWait(30);
        const QImage shot = window->grabWindow();
        // The picture is only saved for looking at. The test itself judges the items found below.
        shot.save(QDir(MORVANE_SHOTS_DIR).filePath(file));

        // The element ids are the screen's button names.
        QVERIFY(root->findChild<QQuickItem*>("update-offer"));
        QVERIFY(root->findChild<QQuickItem*>("update-header"));
        QVERIFY(root->findChild<QQuickItem*>("whats-new-done"));
        auto* back = root->findChild<QQuickItem*>("update-back");
        QVERIFY(back);
        QCOMPARE(back->isVisible(), !outdated);
        if (step.is<Download::Progress>()) {
            auto* bar = root->findChild<QQuickItem*>("update-progress");
            QVERIFY(bar && bar->isVisible());
            // The filled part is expected to be the bar's first child. With a bar 400 wide it
            // should measure 182.8, give or take half a pixel.
            const auto fill = bar->childItems().front();
            QVERIFY(qAbs(fill->width() - bar->width() * 0.457) < 0.5);
        }
        if (step.is<Download::ByManager>()) {
            auto* button = root->findChild<QQuickItem*>("update-managed");
            QVERIFY(button && button->isVisible());
            // A click on the button runs the screen's act handler.
            QTest::mouseClick(window, Qt::LeftButton, {}, button->mapToScene(QPointF(5, 5)).toPoint());
            // Reaching the fake updater shows the whole path working, from the mouse click through
            // the view and the Update to restart().
            QTRY_COMPARE(fake->restarts, 1);
        }
        // The window goes first, so that no binding sees its view turn null. Then the names are
        // cleared, because the engine lives on while the views end with this function.
        root.reset();
        for (const char* name : {"screenView", "wideHeader", "narrowHeader", "gamesHeader", "notesCard"})
            engine_.rootContext()->setContextProperty(name, nullptr);
    }

private:
    // One engine serves all rows of the drawing test, so whatever a row puts into its root context
    // remains until it is cleared.
    QQmlEngine engine_;
};

// Creates a GUI application, which the Quick windows need.
QTEST_MAIN(UpdateViewsTest)
#include "tst_update_views.moc"
