// The shell in the real main window, offscreen: the "Signing in…" page, the players
// page, the what's-new page, the empty dashboard frame and the toasts over it, each in
// light and dark, with their element ids; the pictures go to shots/.

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/app.h"
#include "morvane/pictures/marks.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

// Needed for the main window as well: its QML comes from these statically linked modules, and
// without the references the linker could drop them.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::types::Player;

namespace {

// By element id, through the item tree (a Repeater's items have no object parent).
QQuickItem* find(QQuickItem* item, const QString& id) {
    // The item itself is tried first, then its children in depth. The result is null when nothing
    // matches, so callers check it before use.
    if (item->objectName() == id) return item;
    for (auto* child : item->childItems())
        if (auto* found = find(child, id)) return found;
    return nullptr;
}

}  // namespace

// Each row makes a shell, brings its session into the state that leads to one page, opens the real
// main window on it, and then looks for items by id. Only when the ids are right is the picture
// taken, so a saved picture shows the page its name promises.
class ShellViewsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Qt wants the graphics API chosen before the first window is made. The software renderer
        // lets the windows be drawn and grabbed without a graphics card.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // The types must be registered before an engine loads QML that uses them; once for the
        // whole run is enough.
        morvane::ui::register_qml_types();
        morvane::update::register_qml_types();
        morvane::shell::register_qml_types();
        // Saving an image does not create its folder, so without this each save would fail.
        QDir().mkpath(MORVANE_SHOTS_DIR);
        morvane_kit::text::set_language("en");
    }

    void shows_each_page_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("dark");
        for (const QString page : {"signing-in", "players", "whats-new", "dashboard", "toasts"}) {
            QTest::newRow(qPrintable(page + " light")) << page << false;
            QTest::newRow(qPrintable(page + " dark")) << page << true;
        }
    }
    void shows_each_page() {
        QFETCH(QString, page);
        QFETCH(bool, dark);
        // The theme is one object for the whole process, so each row sets it anew and the end of
        // the test puts it back to light.
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Fixture f;
        if (page == "signing-in") {  // a keyring that is slow to answer
            // The slow answer holds the shell on its first page for 3 seconds. That is why this
            // page alone does not wait for the shell to settle.
            f.items->delay = 3s;
        }
        f.server.answer("GET", "/players", data("[]"));
        f.answer_empty_lists();
        auto shell = f.make();
        if (page != "signing-in") QTRY_VERIFY(ShellProbe::settled(*shell));
        auto& s = ShellProbe::session(*shell);
        if (page == "players") {
            // Put straight into the shell, since the server offers an empty list. No own player is
            // set, and that leads to the players page instead of the dashboard.
            ShellProbe::known_players(*shell) = {Player{.id = "p1", .name = "Ann Lindqvist"},
                                                 Player{.id = "p2", .name = "Bo"},
                                                 Player{.id = "p3", .name = "Carolina Moreira da Silva"}};
        } else if (page != "signing-in") {
            s.own_player = Player{.id = "p1", .name = "Ann"};
            s.whats_new_shown = page == "whats-new";
        }
        // The fields were written behind the shell's back, so it has to be told before the window
        // is opened on it.
        shell->notify();

        QQmlApplicationEngine engine;
        morvane::WindowOptions options;
        options.bounds = QRect(0, 0, 1000, 700);
        QString error;
        QVERIFY2(morvane::open_main_window(engine, options, &error, shell.get()), qPrintable(error));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        shell->set_window(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(50);
        if (page == "toasts") {
            // After the reload that an activated window asks for, whose success would
            // clear the load failure.
            QTRY_VERIFY(!s.games_task.running());
            s.error_toast = "Could not reach the server";
            s.start_warning = "Free plans play up to 10 games at once. Upgrade to start more.";
            s.info_toasts = {"Your game waits for players. It begins when every open seat is taken."};
            s.load_failure = "The server sent an answer the app cannot read";
            shell->notify();
        }

        // The signing-in page has no id, and the toasts lie over the dashboard: "players" gives
        // "page-players", "toasts" gives "page-dashboard".
        const QString id = page == "signing-in" ? QString() : "page-" + (page == "toasts" ? QString("dashboard") : page);
        QCOMPARE(shell->page_id(), id);
        if (!id.isEmpty()) QVERIFY(find(window->contentItem(), id));
        if (page == "players") {
            for (const char* id : {"reach-player-p1", "reach-player-p2", "reach-player-p3"})
                QVERIFY(find(window->contentItem(), id));
            QVERIFY(find(window->contentItem(), "reload-players"));
        }
        if (page == "toasts") {
            // QML makes the toast's item some time after the model changes, hence the wait.
            QTRY_VERIFY(find(window->contentItem(), "toast-LoadFailed"));
            QVERIFY(find(window->contentItem(), "upgrade-offer"));
            // One each of error, warning, info and load failure.
            QCOMPARE(shell->toasts()->count(), 4);
            // The failure stays until a load works: the Refresh that asks for one is
            // never under the toasts.
            auto* refresh = find(window->contentItem(), "reload-games");
            auto* stack = find(window->contentItem(), "toasts");
            QVERIFY(refresh && stack);
            // Until it is laid out the stack has no height, and a rectangle without height
            // intersects nothing: the check below would pass without saying anything.
            QTRY_VERIFY(stack->height() > 0);
            // The button and the stack have different parents, so both are mapped to the scene
            // before they are compared.
            const QRectF button = refresh->mapRectToScene(QRectF(0, 0, refresh->width(), refresh->height()));
            const QRectF toasts = stack->mapRectToScene(QRectF(0, 0, stack->width(), stack->height()));
            QVERIFY2(!button.intersects(toasts), qPrintable(QString("Refresh at y %1–%2, toasts from %3")
                                                                .arg(button.top()).arg(button.bottom()).arg(toasts.top())));
        } else {
            // Leftover toasts would spoil the pictures of the other pages.
            QTRY_COMPARE(shell->toasts()->count(), 0);
        }
        const QImage shot = window->grabWindow();
        QVERIFY(shot.save(QDir(MORVANE_SHOTS_DIR).filePath("shell-" + page + (dark ? "-dark" : "-light") + ".png")));
        if (page == "whats-new") {
            auto* back = find(window->contentItem(), "whats-new-back");
            QVERIFY(back);
            QMetaObject::invokeMethod(back, "clicked");
            QTRY_COMPARE(shell->page(), QString("dashboard"));
            QTRY_VERIFY(find(window->contentItem(), "page-dashboard"));
            // Coming back shows the page again.
            s.whats_new_shown = true;
            shell->notify();
            QTRY_COMPARE(shell->page(), QString("whats-new"));
            QTRY_VERIFY(find(window->contentItem(), "whats-new-back"));
            QTest::qWait(50);
            // Compared pixel by pixel with the first picture. The page must come back just as it
            // was, with no trace of the press on its button.
            QCOMPARE(window->grabWindow(), shot);
        }
        // The engine is declared after the shell and so goes first, taking the window with it. The
        // shell has to let go of the window before that.
        shell->set_window(nullptr);
        morvane_kit::ui::Theme::instance()->set_dark(false);
    }
};

QTEST_MAIN(ShellViewsTest)
#include "tst_shell_views.moc"
