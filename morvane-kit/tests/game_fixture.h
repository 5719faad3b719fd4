#pragma once

// For the game tables' tests: positions as the server sends them (the test's
// FIXTURES_DIR/*.json: game records with their legal moves, and replay steps), turned
// into what the game screen hands a table; and a table on a desk of its own with a
// clock that the test steps. Ann ("p-ann") is the signed-in player unless a test says
// otherwise.

#include <QFile>
#include <QString>
#include <QTest>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/game_state.h"
#include "morvane-api/types/replay_steps.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/position.h"
#include "morvane-kit/tests/kit_fixture.h"

namespace game_fixture {

namespace types = morvane_api::types;
using morvane_api::json::Json;

inline std::string bytes(const QString& name) {
    QFile file(QStringLiteral(FIXTURES_DIR "/") + name + ".json");
    if (!file.open(QIODevice::ReadOnly)) qFatal("no fixture %s", qPrintable(name));
    return file.readAll().toStdString();
}

inline types::GameState game(const QString& name) {
    auto read = morvane_api::json::read<types::GameState>(bytes(name));
    if (!read) qFatal("fixture %s: %s", qPrintable(name), read.error().text().c_str());
    return std::move(*read);
}

// The position that the player `me` sees.
inline morvane_kit::protocol::Position position(const QString& name, std::string_view me = "p-ann") {
    return morvane_kit::protocol::position(game(name), me);
}

// The replay steps, each as the game screen hands it to the table; the players are
// those of the "start" fixture.
inline std::vector<morvane_kit::protocol::Past> steps(const QString& name = "steps") {
    auto read = morvane_api::json::read<std::vector<types::ReplayStep>>(bytes(name));
    if (!read) qFatal("fixture %s: %s", qPrintable(name), read.error().text().c_str());
    const std::vector<types::PlayerRef> players = game("start").players;
    std::vector<morvane_kit::protocol::Past> out;
    for (const auto& step : *read) out.push_back(morvane_kit::protocol::past(step, players, "p-ann", true));
    return out;
}

inline Json j(const char* text) { return Json::parse(text); }

// A table of type T (made from a context and a clock) with a settings store whose
// signed-in player is "p", animations on unless the test says otherwise, and a clock
// that stands still. `game` is the game's key in the settings.
template <class T>
struct Table {
    explicit Table(std::string game) : game_(std::move(game)) {}

    kit_fixture::Desk desk{signed_in()};
    morvane_kit::FakeClock clock;
    std::unique_ptr<T> table = std::make_unique<T>(desk.context, clock);

    static morvane_kit::settings::Store signed_in() {
        morvane_kit::settings::Store store;
        store.player = "p";
        store.root["players"]["p"] = Json::object();
        return store;
    }
    // Stores a setting of the game for the signed-in player.
    void set(const char* key, Json value) {
        desk.edit().root["players"]["p"]["games"][game_][key] = std::move(value);
    }
    void set_app(const char* key, Json value) { desk.edit().root["players"]["p"]["app"][key] = std::move(value); }

    T* operator->() { return table.get(); }
    T& operator*() { return *table; }

    // Shows a position and draws a frame, as the board view would.
    const auto& shown(morvane_kit::protocol::Position position) {
        const auto shown = table->show(std::move(position));
        if (!shown) qFatal("show: %s", qPrintable(shown.error()));
        table->render();
        return table->board();
    }
    const auto& shown(const QString& name, std::string_view me = "p-ann") { return shown(position(name, me)); }

private:
    std::string game_;
};

}  // namespace game_fixture
