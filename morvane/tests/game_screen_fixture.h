#pragma once

// What the game screen tests share: a table that records what reaches it (and drafts,
// shares and takes keys when told to), a game of that table, the fake server with
// game states in the server's wire form, timers the test steps, and a look at the
// screen's private state.

#include <QtTest>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "morvane-api/client/client.h"
#include "morvane-api/client/live/channel.h"
#include "morvane-api/client/live/live.h"
#include "morvane-api/log/log.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/motion/timers.h"
#include "morvane-kit/protocol/protocol.h"
#include "morvane-kit/tests/fake_table.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane-kit/text/text.h"
#include "morvane/game_screen/game_screen.h"
#include "testing/fake_server.h"

namespace morvane::game_screen {

// The tests read and arrange the screen's private state through this.
struct GameScreenProbe {
    static TaskSlot& fetch_task(GameScreen& s) { return s.fetch_task_; }
    static TaskSlot& retry_task(GameScreen& s) { return s.retry_task_; }
    static TaskSlot& send_task(GameScreen& s) { return s.send_task_; }
    static TaskSlot& check_task(GameScreen& s) { return s.check_task_; }
    static TaskSlot& total_task(GameScreen& s) { return s.total_task_; }
    static std::uint64_t& latest(GameScreen& s) { return s.latest_sequence_; }
    static std::uint64_t& fetched(GameScreen& s) { return s.fetched_sequence_; }
    static std::uint32_t attempts(GameScreen& s) { return s.load_attempts_; }
    static bool position_shown(GameScreen& s) { return s.position_shown_; }
    static std::optional<std::string>& step_label(GameScreen& s) { return s.step_label_; }
    static std::optional<std::string>& staged(GameScreen& s) { return s.staged_; }
    static std::optional<std::string>& pending_action(GameScreen& s) { return s.pending_action_; }
    static std::optional<std::string>& asking(GameScreen& s) { return s.asking_; }
    static bool& touched(GameScreen& s) { return s.touched_; }
    static bool asking_claim(GameScreen& s) { return s.asking_claim_; }
    static std::optional<morvane_kit::Instant> celebration(GameScreen& s) { return s.celebration_; }
    static std::optional<types::RunningTotal>& total(GameScreen& s) { return s.running_total_; }
    static std::vector<morvane_kit::protocol::Turn>& turns(GameScreen& s) { return s.turns_; }
    static std::size_t log_skipped(GameScreen& s) { return s.log_skipped_; }
    static std::size_t log_first_step(GameScreen& s) { return s.log_first_step_; }
    static bool& log_open(GameScreen& s) { return s.log_open_; }
    static std::optional<morvane_api::json::Json>& shared(GameScreen& s) { return s.shared_; }
    static std::set<std::string>& online(GameScreen& s) { return s.online_; }
    static std::set<std::string>& here(GameScreen& s) { return s.here_; }
    static std::set<std::string>& reported(GameScreen& s) { return s.reported_; }
    static std::optional<invitation::Again>& again(GameScreen& s) { return s.again_; }
    static Panel& panel(GameScreen& s) { return s.panel_; }
    static float panel_width(GameScreen& s) { return s.panel_width_; }
    static std::optional<Replaying>& replaying(GameScreen& s) { return s.replaying_; }
    static std::string& opened_name(GameScreen& s) { return s.opened_name_; }
    static std::optional<QString>& rules(GameScreen& s) { return s.rules_; }
    static std::vector<types::StartOption>& house_rules(GameScreen& s) { return s.house_rules_; }
    static friends::Circle& circle(GameScreen& s) { return s.circle_; }
    static bool startable(GameScreen& s) { return s.startable_; }
    static std::optional<types::GameType>& game_type(GameScreen& s) { return s.game_type_; }
    static std::vector<types::Strength>& strengths(GameScreen& s) { return s.strengths_; }
    static std::uint64_t draft_generation(GameScreen& s) { return s.draft_generation_; }
    static std::optional<QString>& error(GameScreen& s) { return s.error_; }
    static TaskSlot& chat_task(GameScreen& s) { return s.chat_task_; }
    static TaskSlot& older_task(GameScreen& s) { return s.older_task_; }
    static TaskSlot& post_task(GameScreen& s) { return s.post_task_; }
    static bool extend_queued(GameScreen& s) { return s.extend_queued_; }
    static chat::Chat& chat(GameScreen& s) { return s.chat_.chat(); }
};

}  // namespace morvane::game_screen

namespace game_screen_fixture {

// A window of the given size that holds a game screen over its `model` property; with
// `dark`, a `dark` property that turns the theme dark as the window opens.
inline std::string game_window(int width, int height, bool dark = false) {
    std::string qml = "import QtQuick\nimport Morvane\nimport Morvane.Kit\nWindow {\n    id: window\n"
                      "    required property GameScreenModel model\n";
    if (dark) qml += "    property bool dark: false\n";
    qml += "    width: " + std::to_string(width) + "; height: " + std::to_string(height) + "; visible: true\n";
    qml += "    color: Theme.page\n";
    if (dark) qml += "    Component.onCompleted: Theme.dark = dark\n";
    qml += "    GameScreen { anchors.fill: parent; screen: window.model }\n}\n";
    return qml;
}

using namespace std::chrono_literals;
namespace gs = morvane::game_screen;
namespace protocol = morvane_kit::protocol;
using Probe = gs::GameScreenProbe;
using morvane_api::json::Json;
using morvane_testing::Reply;

// The FakeTable, able to draft, share a move, refuse a state, take keys and answer
// actions, as the test sets it up.
class Table : public kit_fixture::FakeTable {
public:
    protocol::Shown show(Position position) override {
        if (refuse) {
            ++shows;
            return std::unexpected(*refuse);
        }
        return FakeTable::show(std::move(position));
    }
    std::vector<protocol::Action> actions() const override { return offered; }
    std::optional<protocol::Ask> ask(std::string_view name) const override {
        return name == "resign" ? std::optional(protocol::Ask::resign()) : std::nullopt;
    }
    morvane_kit::Subscription on_draft(QObject* receiver, protocol::DraftCallback callback) override {
        return subscribe_drafts(receiver, std::move(callback));
    }
    void checked(std::optional<protocol::Checked> verdict) override { verdicts.push_back(std::move(verdict)); }
    std::optional<Json> shared() const override { return sharing; }
    void watch(std::optional<protocol::Seat> seat, std::optional<Json> value) override {
        watched.emplace_back(seat, std::move(value));
    }
    void stage(std::string_view text) override { stages.emplace_back(text); }
    bool key(const protocol::KeyStroke& stroke) override {
        keys.push_back(stroke);
        return takes_keys;
    }
    std::optional<std::string_view> shortcut(std::string_view name) const override {
        if (name == "resign") return std::string_view("r");
        return std::nullopt;
    }
    std::vector<protocol::Choice> described_moves() const override { return choices; }
    void light(const protocol::Choice* choice) override {
        lit.push_back(choice ? std::optional(choice->value) : std::nullopt);
    }
    // One row per step, named by its mover's seat and its state.
    std::vector<protocol::Turn> turns(const std::vector<Past>& pasts) const override {
        std::vector<protocol::Turn> rows;
        for (const auto& p : pasts) rows.push_back({p.seat, QString::fromStdString(p.state.dump()), {}});
        return rows;
    }
    void draft(Json value) { emit_draft(std::move(value)); }
    // The table's own state changed: the host hears it after this update.
    void touch() { notify(); }

    std::optional<QString> refuse;
    std::vector<protocol::Action> offered;
    std::vector<protocol::Choice> choices;
    std::vector<std::optional<Json>> lit;
    std::vector<std::optional<protocol::Checked>> verdicts;
    std::optional<Json> sharing;
    std::vector<std::pair<std::optional<protocol::Seat>, std::optional<Json>>> watched;
    std::vector<std::string> stages;
    std::vector<protocol::KeyStroke> keys;
    bool takes_keys = false;
};

// The last table the fake game made.
inline Table* made = nullptr;

inline std::unique_ptr<protocol::TableHandle> open_table(morvane_kit::Context&) {
    auto table = std::make_unique<Table>();
    made = table.get();
    return std::make_unique<protocol::TableHandle>(std::move(table));
}

inline const protocol::Protocol FAKE_GAME = [] {
    protocol::Protocol p;
    p.name = "fake-game";
    p.version = "1.0.0";
    p.open = &open_table;
    p.seats = 3;
    p.min_width = 100;
    p.min_height = 100;
    return p;
}();

inline const protocol::Protocol FAKE_NO_REPLAY = [] {
    protocol::Protocol p = FAKE_GAME;
    p.replayable = false;
    return p;
}();

// A fixture file's JSON.
inline Json read_json(const QString& file) {
    std::ifstream in(file.toStdString());
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// Ann is the signed-in player; Bob and Cid play too.
inline Json players() {
    return Json::parse(R"([{"id":"p-ann","name":"Ann"},{"id":"p-bob","name":"Bob"},{"id":"p-cid","name":"Cid"}])");
}

// A game state on the wire at this sequence; `extra` members are put in last.
inline Json state(std::uint64_t sequence, std::string current = "p-ann", Json extra = Json::object()) {
    Json s = Json::object();
    s["game_id"] = "g-1";
    s["game_type"] = "fake-game";
    s["players"] = players();
    s["current_player"] = current;
    s["sequence"] = sequence;
    s["state"] = {{"at", sequence}};
    s["your_turn"] = current == "p-ann";
    s["options"] = Json::object();
    s["legal_moves"] = Json::parse(R"([{"type":"drop","column":1}])");
    for (auto it = extra.begin(); it != extra.end(); ++it) s[it.key()] = it.value();
    return s;
}

inline Reply ok(const Json& data, int delay_ms = 0) {
    Reply r;
    r.headers = {{"Content-Type", "application/json"}};
    r.body = QByteArray::fromStdString(Json{{"success", true}, {"data", data}}.dump());
    r.delay_ms = delay_ms;
    return r;
}

inline Reply refused(const std::string& code, const std::string& message, int delay_ms = 0) {
    Reply r;
    r.headers = {{"Content-Type", "application/json"}};
    r.body = QByteArray::fromStdString(Json{{"success", false}, {"code", code}, {"error", message}}.dump());
    r.delay_ms = delay_ms;
    return r;
}

// A replay step by a player, at a sequence.
inline Json step(std::uint64_t sequence, const std::string& player, std::string next = "p-ann") {
    return {{"number", sequence},
            {"sequence", sequence},
            {"player_id", player},
            {"move", {{"move_type", "drop"}, {"data", {{"type", "drop"}, {"column", sequence % 7}}}}},
            {"state", {{"at", sequence}}},
            {"current_player", next}};
}

inline Json replay(const std::vector<std::string>& movers) {
    Json steps = Json::array();
    for (std::size_t i = 0; i < movers.size(); ++i) steps.push_back(step(i + 1, movers[i]));
    return {{"players", players()}, {"steps", steps}};
}

// Keeps the log records a test writes, and restores the writer after.
struct Logs {
    std::vector<morvane_api::log::Record> records;
    std::vector<std::string> fields;  // "message game_id=… error=…" per record
    Logs() {
        morvane_api::log::set_sink([this](const morvane_api::log::Record& r) {
            if (r.target != "morvane::game_screen") return;
            records.push_back(r);
            std::string line(r.message);
            for (const auto& f : r.fields) line += " " + f.key + "=" + morvane_api::log::text_of(f.value);
            fields.push_back(line);
        });
    }
    ~Logs() { morvane_api::log::set_sink({}); }
};

struct Fixture {
    kit_fixture::Desk desk;
    morvane_testing::FakeServer server;
    morvane_kit::FakeClock clock;
    morvane_kit::FakeTimers timers{clock};

    Fixture() {
        server.start();
        // The follow-up loads answer nothing to show unless a test says otherwise.
        server.answer("GET", "/games/g-1/replay", ok(Json{{"players", players()}, {"steps", Json::array()}}));
        server.answer("GET", "/games/g-1/reports", ok(Json{{"reported", Json::array()}}));
        // The chat of a game with one is fetched with every state: an empty one.
        server.answer("GET", "/games/g-1/chat", ok(Json::object()));
        server.answer("GET", "/games/g-41/chat", ok(Json::object()));
        // No catch-up walks unless a test allows animations.
        desk.motion.reduce = true;
        morvane_kit::text::set_language("en");
    }

    std::string base() const { return server.url("/").toString().chopped(1).toStdString(); }

    morvane_api::client::Client client() const {
        auto c = morvane_api::client::Client::create(base());
        if (!c) qFatal("no client");
        return std::move(*c).signed_in("secret");
    }

    std::unique_ptr<gs::GameScreen> open(const protocol::Protocol& game = FAKE_GAME,
                                         std::optional<morvane_api::live::Typist> typist = std::nullopt,
                                         std::string me = "p-ann") {
        return std::make_unique<gs::GameScreen>(client(), game, "g-1", std::move(me), std::set<std::string>{"p-bob"},
                                                std::move(typist), desk.context,
                                                gs::ScreenServices{&timers, &clock});
    }

    // How many requests went to this path (any method).
    int asked(const QString& path) const {
        int n = 0;
        for (const auto& r : server.requests())
            if (r.path == path) ++n;
        return n;
    }
    QList<morvane_testing::Request> to(const QString& path) const {
        QList<morvane_testing::Request> out;
        for (const auto& r : server.requests())
            if (r.path == path) out.push_back(r);
        return out;
    }

    // Serves a recorded game (a fixture file's state) with nothing in its replay,
    // reports or chat, and signs in the player to move, who has seen the type's tips.
    // Returns that player's id.
    std::string serve(const Json& state, const std::string& type) {
        const QString at = "/games/" + QString::fromStdString(state.value("game_id", std::string("g-1")));
        server.answer("GET", at + "/replay", ok(Json{{"players", state["players"]}, {"steps", Json::array()}}));
        server.answer("GET", at + "/reports", ok(Json{{"reported", Json::array()}}));
        server.answer("GET", at + "/chat", ok(Json::object()));
        server.answer("POST", "/games/state", ok(state));
        const std::string me = state.value("current_player", Json()).is_string()
                                   ? state["current_player"].get<std::string>()
                                   : state["players"][0].value("id", std::string("p-ann"));
        desk.edit().set_player(me);
        desk.edit().record({"app", "tips_seen", type}, Json(true));
        return me;
    }
};

// Lets queued work (callbacks, events) run without waiting for anything else.
inline void turn() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace game_screen_fixture
