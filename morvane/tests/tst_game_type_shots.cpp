// The pages of one game type in the real main window, offscreen: the rules page of a
// text with lists and code, the info page with release notes, the game-type page with
// settings and house rules, the house-rules page; and the AI characters dialog over a
// window of its own, opened from a button and closed again. Light and dark, and the
// info page in French. The pictures go to shots/.

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/app.h"
#include "morvane/game_type/type_pages.h"
#include "morvane/pictures/marks.h"
#include "morvane/tests/quick_find.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

// Renders pages of a real window with a software renderer and keeps each picture as a PNG,
// checking on the way that the expected items stand in the item tree. A data row of
// draws_the_pages() first scripts the fake server, then brings a shell to its page, and builds the
// window around that shell last, so that the window loads with the page's data already there. The
// dialog test needs just a small QML window and the shell's type pages. Theme and language are
// shared by the whole process, so each row sets what it needs.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
namespace types = morvane_api::types;

namespace {

using quick_find::find;

// Holds one of each form the rules page must lay out: two heading levels, emphasis, a numbered
// list nested in a bullet list, inline code, a fenced block and a link. Dropping a form here takes
// it out of the pictures as well.
const QByteArray RULES = R"(# Chess

Two players move in turn. **White** moves first.

## Moving

- A *pawn* moves one square forward.
- A knight jumps: two squares, then one aside.
  1. Castling moves the king two squares.
  2. It needs an empty path.

Write a move as `e2e4`:

```
1. e4 e5
2. Nf3 Nc6
```

See [the long rules](https://morvane.app/rules/chess) for the rest.
)";

// The last release has a date that is no date and a change with an empty kind, so the info page is
// drawn with both. The info scene looks for release-2, so the list can't simply be cut short.
const QByteArray NOTES = R"([
 {"version":"1.2.0","date":"2026-12-24","changes":[
   {"kind":"new","text":"A clock for every move, set when the game starts."},
   {"kind":"house-rule","text":"Free castling can be a house rule."},
   {"kind":"perf","text":"Boards draw faster on large screens."}]},
 {"version":"1.1.0","date":"2026-11-02","changes":[
   {"kind":"fix","text":"A stalemate is no longer shown as a loss."},
   {"kind":"rules","text":"Draw by repetition after three times."},
   {"kind":"look","text":"Darker squares in the dark look."}]},
 {"version":"1.0.0","date":"someday","changes":[{"kind":"","text":"First release."}]}])";

// Three of the four options are marked house_rule, and the row numbers checked below follow from
// that. The clock is unmarked and takes no number, castle becomes row 0 and start becomes row 1
// with choices 0 to 2. The number option is marked too, yet the test expects no row 2 for it.
const QByteArray TYPES = R"({
  "chess":{"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2,"version":"0.9.3",
    "rules":"/rules/chess.md","changes":"/changes/chess.json",
    "start_options":[
      {"key":"clock","label":"Clock","type":"choice","default":"day",
       "choices":[{"value":"day","label":"A day a move"},{"value":"week","label":"A week a move"}]},
      {"key":"castle","label":"Free castling","description":"Castle through check, once a game.","type":"toggle",
       "default":false,"house_rule":true},
      {"key":"start","label":"Opening","description":"How the pieces stand at the start.","type":"choice",
       "default":"classic","house_rule":true,
       "choices":[{"value":"classic","label":"Classic"},{"value":"shuffled","label":"Shuffled back row"},
                  {"value":"mirror","label":"Mirrored shuffle"}]},
      {"key":"time","label":"Minutes","type":"number","default":5,"house_rule":true}]}})";

// The name typePages is no id in this text: the test must set it as a context property before it
// creates the component. The alias on the window is how the C++ side reaches the dialog, through
// root->property("dialog").
const char* DIALOG = R"QML(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    width: 600; height: 560; visible: true; color: Theme.page
    property alias dialog: who
    Text { x: 16; y: 16; objectName: "behind"; text: "Wren (AI)"; color: Theme.ink }
    Button { x: 16; y: 48; elementId: "who-button"; text: "Who is this?"; onClicked: who.open() }
    CharactersDialog { id: who; pages: typePages }
}
)QML";

}  // namespace

class GameTypeShotsTest : public QObject {
    Q_OBJECT
private slots:
    // The graphics API has to be chosen before the first Quick window exists, and the QML types
    // registered before an engine loads text that uses them. The folder is made here because
    // saving an image creates none. The fixed time zone keeps shown times the same on each
    // machine.
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        morvane::update::register_qml_types();
        morvane::shell::register_qml_types();
        QDir().mkpath(MORVANE_SHOTS_DIR);
        qputenv("TZ", "UTC0");
    }
    // Qt Test calls this before each data row, so the French row can't leave its language to
    // whatever runs next.
    void init() { morvane_kit::text::set_language("en"); }

    void draws_the_pages_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("language");
        // Four scenes in two looks give eight rows, and the French info page makes nine. Qt Test
        // stores a plain string literal as a QString, which is why "en" fits the language column.
        for (const QString scene : {"rules", "info", "game", "house-rules"})
            for (const bool dark : {false, true})
                QTest::newRow(qPrintable(scene + (dark ? " dark" : " light"))) << scene << dark << "en";
        QTest::newRow("info french") << "info" << false << "fr";
    }
    void draws_the_pages() {
        QFETCH(QString, scene);
        QFETCH(bool, dark);
        QFETCH(QString, language);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Fixture f;
        // The replies are in place before make(), so that what the shell asks for at its start
        // already finds them.
        f.server.answer("GET", "/players", data("[]"));
        f.answer_empty_lists();
        f.server.answer("GET", "/game-types", data(TYPES));
        morvane_testing::Reply rules;
        rules.headers = {{"content-type", "text/markdown"}};
        rules.body = RULES;
        f.server.answer("GET", "/rules/chess.md", rules);
        morvane_testing::Reply notes;
        notes.headers = {{"content-type", "application/json"}};
        notes.body = NOTES;
        f.server.answer("GET", "/changes/chess.json", notes);
        auto shell = f.make("tok");
        QTRY_VERIFY(ShellProbe::settled(*shell));
        auto& s = ShellProbe::session(*shell);
        // The player is put straight into the session, with no sign-in over the server. The
        // settings store gets the same id on the next line, before anything is stored, so that
        // session and store speak of one player.
        s.own_player = types::Player{.id = "me", .name = "Ann"};
        f.desk.edit().set_player("me");
        shell->load_game_types();
        // The types arrive later than the call that asks for them. The scenes below name chess, so
        // its type must be there first.
        QTRY_VERIFY(shell->find_type("chess"));
        morvane_kit::text::set_language(language.toStdString());
        // A choice other than the default "classic" is stored for each scene. The click at the end
        // of the house-rules scene needs it: without a stored value there would be nothing to
        // remove.
        morvane_kit::settings::set_stored({"house_rules", "chess", "start"}, Json("shuffled"), f.desk.context);

        // Stays empty for the rules scene, which skips the general wait for a page below and waits
        // for rules-page instead.
        QString id;
        if (scene == "rules") {
            shell->open_rules("chess");
            QTRY_VERIFY(shell->rules_of("chess"));
        } else if (scene == "info") {
            shell->show_info("chess");
            QTRY_VERIFY(shell->changes_of("chess"));
            id = "page-info";
        } else if (scene == "game") {
            morvane_kit::settings::set_stored({"app", "game_names", "chess"}, Json("Evening chess"), f.desk.context);
            shell->show_game_page("chess");
            id = "page-game-chess";
        } else {
            shell->open_house_rules("chess");
            id = "page-house-rules";
        }
        // The fake server knows no friends: their failures are no part of these pages.
        QTRY_VERIFY(!s.circle_task.running());
        QTest::qWait(100);
        // The keys are copied out first, because dismissing a toast while walking toast_list()
        // could change the list under the loop.
        std::vector<QString> toasts;
        for (const auto& toast : shell->toast_list()) toasts.push_back(toast.key);
        for (const auto& key : toasts) shell->dismiss_toast(key);
        shell->notify();

        // Declared after the shell and the fixture, so it is destroyed before them, and its QML
        // objects are gone before the objects they are bound to.
        QQmlApplicationEngine engine;
        morvane::WindowOptions options;
        options.bounds = QRect(0, 0, 1000, 760);
        QString error;
        QVERIFY2(morvane::open_main_window(engine, options, &error, shell.get()), qPrintable(error));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        shell->set_window(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* root = window->contentItem();
        if (!id.isEmpty()) QTRY_VERIFY(find(root, id));

        if (scene == "rules") {
            QTRY_VERIFY(find(root, "rules-page") && find(root, "rules-page")->isVisible());
            QVERIFY(find(root, "rules-back")->isVisible());
            // The loading item must still be found in the tree, only hidden; the call on it would
            // have no object otherwise.
            QVERIFY(!find(root, "rules-loading")->isVisible());
            // The area is the page's height less 220.
            const auto* area = find(root, "rules-page");
            // An upper bound and not an equality, since a short text may need less height than the
            // area allows. The half pixel leaves room for rounding.
            QVERIFY(area->height() <= shell->type_pages()->rules()->area_height() + 0.5);
        } else if (scene == "info") {
            QTRY_VERIFY(find(root, "info-releases") && find(root, "info-releases")->isVisible());
            QVERIFY(find(root, "info-beta")->isVisible());
            QVERIFY(find(root, "info-whats-new")->isVisible());
            QVERIFY(find(root, "release-2"));
        } else if (scene == "game") {
            for (const char* name : {"game-page-back", "game-page-star", "own-name", "game-page-settings",
                                     "game-page-house-rules"})
                QVERIFY2(find(root, name) && find(root, name)->isVisible(), name);
            QCOMPARE(find(root, "game-page-title")->property("text").toString(), QString("Evening chess"));
        } else {
            for (const char* name : {"house-rules-back", "house-rule-0", "house-rule-1-0", "house-rule-1-2"})
                QVERIFY2(find(root, name) && find(root, name)->isVisible(), name);
            // The number option is marked as a house rule in TYPES, but it must not get a row of
            // its own.
            QVERIFY(!find(root, "house-rule-2"));
        }
        QTest::qWait(50);
        // Examples are game-type-rules-dark.png and game-type-info-light-fr.png: English adds no
        // ending, so its names stay short and the French picture doesn't overwrite the English
        // one.
        const QString file = QString("game-type-%1-%2%3.png")
                                 .arg(scene, dark ? "dark" : "light", language == "en" ? "" : "-" + language);
        QVERIFY(window->grabWindow().save(QDir(MORVANE_SHOTS_DIR).filePath(file)));

        // The checks that click and type run in the light row alone, after the picture is saved,
        // so they can't show up in it.
        if (scene == "house-rules" && !dark) {
            // A click on the standard choice removes the stored one.
            auto* classic = find(root, "house-rule-1-0");
            // The centre is mapped from the item's own coordinates to the scene's, since
            // mouseClick() takes a point in the window.
            QTest::mouseClick(window, Qt::LeftButton, {}, classic->mapToScene(classic->boundingRect().center()).toPoint());
            QTRY_VERIFY(!morvane_kit::settings::stored({"house_rules", "chess", "start"}, f.desk.context));
        }
        if (scene == "game" && !dark) {
            // Typing stores the name; the field takes no 41st character.
            auto* field = find(root, "own-name");
            // The field starts with "Evening chess". Emptying it first makes the 41 key presses
            // below give exactly 40 times x.
            field->setProperty("text", QString());
            QTest::mouseClick(window, Qt::LeftButton, {}, field->mapToScene(field->boundingRect().center()).toPoint());
            QTRY_VERIFY(field->hasActiveFocus());
            for (int i = 0; i < 41; ++i) QTest::keyClick(window, 'x');
            QTRY_COMPARE(field->property("text").toString(), QString(40, 'x'));
            QCOMPARE(morvane_kit::settings::stored({"app", "game_names", "chess"}, f.desk.context),
                     std::optional(Json(std::string(40, 'x'))));
        }
        // The window dies with the engine, before the shell does, so the shell has to let go of
        // its pointer here.
        shell->set_window(nullptr);
        morvane_kit::ui::Theme::instance()->set_dark(false);
    }

    void the_characters_dialog_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void the_characters_dialog() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Fixture f;
        f.server.answer("GET", "/players", data("[]"));
        auto shell = f.make();
        QTRY_VERIFY(ShellProbe::settled(*shell));
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        // Set before create(), because the bindings in DIALOG read typePages while the objects are
        // being made.
        engine.rootContext()->setContextProperty("typePages", shell->type_pages());
        QQmlComponent component(&engine);
        component.setData(DIALOG, QUrl("qrc:/dialog.qml"));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const auto page_before = shell->page();
        auto* button = find(window->contentItem(), "who-button");
        QTest::mouseClick(window, Qt::LeftButton, {}, button->mapToScene(button->boundingRect().center()).toPoint());
        auto* dialog = root->property("dialog").value<QObject*>();
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(), QString("Who are Wren, Bramble and Sorrel?"));
        // Gives the dialog a quarter of a second more after it reports itself opened, so the
        // picture doesn't catch it halfway.
        QTest::qWait(250);
        QVERIFY(window->grabWindow().save(
            QDir(MORVANE_SHOTS_DIR).filePath(QString("game-type-characters-%1.png").arg(dark ? "dark" : "light"))));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // Nothing behind it changed.
        QCOMPARE(shell->page(), page_before);
        QCOMPARE(find(window->contentItem(), "behind")->property("text").toString(), QString("Wren (AI)"));
        morvane_kit::ui::Theme::instance()->set_dark(false);
    }
};

QTEST_MAIN(GameTypeShotsTest)
#include "tst_game_type_shots.moc"
