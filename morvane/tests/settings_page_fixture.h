/*
 * Building a Window scripts the server, makes the shell, waits for its start-up loads and then
 * writes a signed-in beta tester straight into its session. A test calls open next, because
 * finding, scrolling, clicking and grabbing all go through the window that open sets. Items are
 * looked up by object name from the content item down, and the page is scrolled by writing its
 * contentY. The destructor takes the window away from the shell before the members are destroyed.
 */
#pragma once

// What the settings page's shot tests share: the real main window over a signed-in
// shell with a fake server answering the page's loads, an updater that only records,
// and helpers that find shown items, scroll the page, click and grab pictures.

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "morvane-kit/settings/apply.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/app.h"
#include "morvane/pictures/marks.h"
#include "morvane/settings_page/settings_page.h"
#include "morvane/tests/shot_setup.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

namespace settings_page_fixture {

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::types::Player;
namespace update = morvane::update;


// Only items on screen count: the page's parts left out stay in the tree, hidden.
inline QQuickItem* find_shown(QQuickItem* item, const QString& id) {
    // A hidden item ends the search of its whole branch. Nothing is missed by that, since Qt
    // reports the children of a hidden item as not visible either.
    if (!item->isVisible()) return nullptr;
    if (item->objectName() == id) return item;
    for (auto* child : item->childItems())
        if (auto* found = find_shown(child, id)) return found;
    return nullptr;
}

class FakeUpdater : public update::Updater {
public:
    // Nothing is fetched: the call is counted and its report kept for the test, a later call
    // replacing the report of the one before.
    void download(update::Report report, morvane_kit::Context&) override {
        ++downloads;
        last = std::move(report);
    }
    // Does nothing, so the test's own process carries on when the page asks for a restart.
    void restart(morvane_kit::Context&) override {}
    int downloads = 0;
    update::Report last;
};

inline const QByteArray NOTES = R"([
  {"version":"0.40.0","date":"2027-01-12","changes":[{"kind":"new","text":"Replays show the chat beside the board"},
                                                     {"kind":"fix","text":"Long names no longer push the clock away"}]},
  {"version":"0.39.0","date":"2026-12-21","changes":[{"kind":"new","text":"The settings page"}]}])";

// The order of the members matters, as they are destroyed from the last to the first: the engine
// with its window goes before the shell, and the shell before the fixture, whose timers and clock
// it was given by pointer.
struct Window {
    Fixture f;
    std::unique_ptr<Shell> shell;
    std::shared_ptr<FakeUpdater> updater = std::make_shared<FakeUpdater>();
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;

    Window() {
        // The answers are set before the shell is made, because it starts its first loads by
        // itself.
        f.server.answer("GET", "/players", data(R"([{"id":"p1","name":"Ann"}])"));
        f.server.answer("GET", "/app/changes", data(NOTES));
        f.server.answer("GET", "/players/me/stored", data(R"({"items":[]})"));
        f.server.answer("PUT", "/players/me/game-emails", data(R"({"game_emails":false})"));
        f.answer_empty_lists();
        auto setup = f.setup();
        setup.watches_releases = true;
        shell = f.make(std::nullopt, std::move(setup));
        // The session is filled in after the start-up tasks have ended, so that their results
        // can't land on top of the values set below.
        QTRY_VERIFY(ShellProbe::settled(*shell));
        shell->set_updater(updater);
        // The client is moved out, signed in and moved back, so requests the shell makes through
        // it from here on carry the token.
        ShellProbe::client(*shell) = std::move(ShellProbe::client(*shell)).signed_in("tok");
        auto& s = ShellProbe::session(*shell);
        s.own_player = Player{.id = "p1", .name = "Ann", .beta_tester = true};
        s.game_emails = true;
        s.seats_ai_opponent = true;
        morvane_kit::settings::set_player("p1", f.desk.context);
        // The fields above were written behind the shell's back, so it has to be told by hand that
        // they changed.
        shell->notify();
    }
    bool open(QSize size = {1000, 760}) {
        QString error;
        window = shot_setup::open(engine, *shell, QRect(QPoint(0, 0), size), &error);
        if (!window) qWarning() << error;
        return window != nullptr;
    }
    QQuickItem* item(const QString& id) const { return find_shown(window->contentItem(), id); }
    // Scrolls the settings page until the item is in view.
    void reveal(const QString& id) const {
        auto* flick = item("settings-page");
        auto* it = item(id);
        if (!flick || !it) return;
        // Measured inside the scrolled content, the position doesn't depend on how far the page is
        // scrolled now. An item at 500 puts contentY at 380, leaving 120 above it; one at 80 would
        // give -40 and is held at 0.
        const double y = it->mapToItem(flick->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
        flick->setProperty("contentY", std::max(0.0, y - 120));
        // Runs the event loop for a moment, so that the scroll has been handled before click works
        // out where the item is.
        QTest::qWait(30);
    }
    void scroll_to(double fraction) const {
        auto* flick = item("settings-page");
        QTest::qWait(60);
        // The fraction runs from 0, the top, to 1, the end. With content 1800 high in a view of
        // 700 the room is 1100, so 0.5 scrolls to 550; content shorter than the view leaves no
        // room and stays at the top.
        const double room = std::max(0.0, flick->property("contentHeight").toDouble() - flick->height());
        flick->setProperty("contentY", room * fraction);
    }
    void click(const QString& id) const {
        reveal(id);
        auto* it = item(id);
        // A missing item fails the test here, since reveal just returns when it finds none.
        QVERIFY2(it, qPrintable(id));
        QTest::mouseClick(window, Qt::LeftButton, {}, it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint());
    }
    void shoot(const QString& name, bool dark) const {
        QTest::qWait(60);
        QVERIFY(shot_setup::save(window->grabWindow(), QString("%1-%2.png").arg(name, dark ? "dark" : "light")));
    }
    ~Window() {
        // The engine, and the window with it, is destroyed before the shell, which must not be
        // left holding a pointer to it.
        if (shell) shell->set_window(nullptr);
    }
};

}  // namespace settings_page_fixture
