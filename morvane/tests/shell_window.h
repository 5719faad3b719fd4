#pragma once

// What the window tests share: the real main window, offscreen, over a shell signed in
// as Ann ("me") against a fake server that answers a games load with the lists a test
// gives; and finding, clicking and grabbing what the window shows.

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <optional>
#include <string>
#include <vector>

#include "morvane/tests/shell_fixture.h"
#include "morvane/tests/shot_setup.h"

namespace shell_window {

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
using morvane_api::types::Player;

// The first item of that name that is visible itself, popups included.
inline QQuickItem* find_visible(QQuickItem* item, const QString& id) {
    if (item->objectName() == id && item->isVisible()) return item;
    for (auto* child : item->childItems())
        if (auto* found = find_visible(child, id)) return found;
    return nullptr;
}

// Games keyed by their ids, as the games lists come.
inline QByteArray games_map(const std::vector<Json>& games) {
    Json out = Json::object();
    for (const auto& g : games) out[g["id"].get<std::string>()] = g;
    return QByteArray::fromStdString(out.dump());
}

// What the server answers to the sign-in's players and to a games load.
struct Lists {
    QByteArray players = R"([{"id":"me","name":"Ann"},{"id":"bo","name":"Bo Lindqvist"}])";
    QByteArray active = "{}";
    QByteArray finished = "{}";
    QByteArray mine = "[]";
    QByteArray types = "{}";
    QByteArray search = R"({"open_games":[],"count":0})";
    QByteArray counts = "{}";
};

struct ShellWindow {
    Fixture f;
    std::unique_ptr<Shell> shell;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;

    void answer(const Lists& lists) {
        f.server.answer("GET", "/players", data(lists.players));
        f.server.answer("GET", "/games/active", data(lists.active));
        f.server.answer("GET", "/games/completed", data(lists.finished));
        f.server.answer("GET", "/open-games/mine", data(lists.mine));
        f.server.answer("GET", "/game-types", data(lists.types));
        f.server.answer("GET", "/open-games/search", data(lists.search));
        f.server.answer("GET", "/open-games/counts", data(lists.counts));
    }
    // The shell, its kept sign-in read; the fixture's clock drives its frames.
    bool start(std::optional<std::string> token = std::nullopt) {
        auto setup = f.setup();
        setup.clock = &f.clock;
        shell = f.make(std::move(token), std::move(setup));
        return QTest::qWaitFor([&] { return ShellProbe::settled(*shell); }, 10000);
    }
    Shell::Session& session() const { return ShellProbe::session(*shell); }
    // Signed in as the player, with the games and the game types loaded.
    bool sign_in(Player me = Player{.id = "me", .name = "Ann"}) {
        session().own_player = std::move(me);
        shell->load_games();
        shell->load_game_types();
        const bool landed = QTest::qWaitFor([&] {
            return !session().games_task.running() && !session().open_games_task.running() &&
                   !ShellProbe::game_types(*shell).empty();
        }, 10000);
        shell->notify();
        return landed;
    }
    // The server answers the lists, and the shell is signed in as Ann.
    bool start_signed_in(const Lists& lists) {
        answer(lists);
        return start() && sign_in();
    }
    bool open(QSize size = {1120, 860}) {
        QString error;
        window = shot_setup::open(engine, *shell, QRect(QPoint(0, 0), size), &error);
        if (!window) qWarning() << error;
        return window != nullptr;
    }

    QQuickItem* root() const {
        return window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem();
    }
    QQuickItem* item(const QString& id) const { return find_visible(root(), id); }
    QPoint centre(QQuickItem* it) const { return it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint(); }
    void click(const QString& id) const {
        auto* it = item(id);
        QVERIFY2(it, qPrintable(id));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre(it));
    }
    // The window into shots/ under that file name.
    void shoot(const QString& file) const {
        QTest::qWait(60);
        QVERIFY(shot_setup::save(window->grabWindow(), file));
    }

    ~ShellWindow() {
        if (shell) shell->set_window(nullptr);
    }
};

}  // namespace shell_window
