#pragma once

// What the replay and moves-log tests share: the recording table able to caption a
// step, refuse one and give turns with single moves, a game of that table, and
// replays with players of any kind.

#include "game_screen_fixture.h"

namespace replay_fixture {

using namespace game_screen_fixture;

// How many single moves each turn of the next table made holds.
inline std::size_t next_moves = 0;

class ReplayTable : public Table {
public:
    protocol::Shown replay(std::optional<Past> past) override {
        const bool refused = past && refuse_step;
        FakeTable::replay(std::move(past));
        if (refused) return std::unexpected(*refuse_step);
        return {};
    }
    QString caption() const override { return step_caption; }
    std::optional<QString> start_caption() const override { return first_caption; }
    // One turn per step; each holds `moves_per_turn` single moves.
    std::vector<protocol::Turn> turns(const std::vector<Past>& pasts) const override {
        std::vector<protocol::Turn> rows;
        for (const auto& p : pasts) {
            const QString who = p.seat && *p.seat < p.names.size() ? QString::fromStdString(p.names[*p.seat]) : "Someone";
            protocol::Turn t{p.seat, QStringLiteral("%1 played move %2").arg(who, QString::fromStdString(p.state["at"].dump())), {}};
            for (std::size_t i = 0; i < moves_per_turn; ++i) t.lines.push_back(QStringLiteral("piece %1 to the left").arg(i + 1));
            rows.push_back(std::move(t));
        }
        asked_turns.push_back(pasts);
        return rows;
    }

    std::optional<QString> refuse_step;
    QString step_caption = "Bob dropped in column 3";
    std::optional<QString> first_caption;
    std::size_t moves_per_turn = next_moves;
    mutable std::vector<std::vector<Past>> asked_turns;
};

inline ReplayTable* table = nullptr;

inline std::unique_ptr<protocol::TableHandle> open_replay_table(morvane_kit::Context&) {
    auto t = std::make_unique<ReplayTable>();
    table = t.get();
    made = t.get();
    return std::make_unique<protocol::TableHandle>(std::move(t));
}

inline const protocol::Protocol REPLAY_GAME = [] {
    protocol::Protocol p = FAKE_GAME;
    p.open = &open_replay_table;
    return p;
}();

// Ann, Bob, and Wren played by the AI service or by the plain computer.
inline Json players_with_computer(bool ai) {
    Json p = players();
    Json computer = ai ? Json{{"strength", ""}, {"ai_opponent", true}, {"character", "bramble"}}
                       : Json{{"strength", "easy"}};
    p[2] = {{"id", "p-cid"}, {"name", "Cid"}, {"computer", computer}};
    return p;
}

// A replay of these movers; the first step holds the start when `start` is set.
inline Json replay_of(const std::vector<std::string>& movers, bool start = false, Json people = players()) {
    Json steps = Json::array();
    if (start) {
        Json s = step(0, "");
        s.erase("move");
        steps.push_back(s);
    }
    for (std::size_t i = 0; i < movers.size(); ++i) steps.push_back(step(i + 1, movers[i]));
    return {{"players", std::move(people)}, {"steps", steps}};
}

inline Json decision(std::uint64_t sequence) {
    return {{"game_id", "g-1"},
            {"game_type", "fake-game"},
            {"sequence", sequence},
            {"character", "bramble"},
            {"shortlist", Json::array({{{"move", {{"type", "drop"}, {"column", 3}}}, {"score", 0.5}}})},
            {"chosen", {{"type", "drop"}, {"column", 3}}},
            {"reason", "The centre"},
            {"model", "m-1"},
            {"tokens_in", 12000},
            {"tokens_out", 40},
            {"created_at", "2026-12-24T18:05:00Z"}};
}

constexpr auto STATE = "/games/state";
constexpr auto REPLAY = "/games/g-1/replay";
constexpr auto DECISIONS = "/admin/ai-opponent/games/g-1/decisions";

// A screen with its first state settled and its moves log loaded.
inline std::unique_ptr<gs::GameScreen> settled(Fixture& fx, Json state_json = state(5)) {
    fx.server.answer("POST", STATE, ok(state_json));
    auto screen = fx.open(REPLAY_GAME);
    if (!QTest::qWaitFor([&] {
            return Probe::position_shown(*screen) && !Probe::fetch_task(*screen).running() && fx.asked(REPLAY) >= 1;
        }))
        qWarning("the game did not load");
    turn();
    return screen;
}

}  // namespace replay_fixture
