// The dashboard on a load of 500 games: reading the lists from the wire, sorting
// them into the sections, wording every row and diffing the rows into the keyed
// models, first into empty models and then as a reload that changed one game.
//
//   ./build/bench/bench_dashboard [benchmark flags]
//
// Ends with one line per case: its time beside the 16.7 ms of a frame at 60 Hz.

#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "morvane-api/json/record.h"
#include "morvane-api/types/game.h"
#include "morvane-api/types/game_type.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane/dashboard/computers.h"
#include "morvane/dashboard/dashboard.h"
#include "morvane/dashboard/rows.h"
#include "morvane/shell/lists.h"

using namespace morvane_api;
using json::Json;
using morvane_kit::ui::KeyedListModel;
namespace dashboard = morvane::dashboard;
namespace shell = morvane::shell;

namespace {

constexpr int active_count = 400;
constexpr int finished_count = 100;
constexpr std::int64_t now = 1798675200;

struct Sequence {
    std::uint64_t state = 0x2545F4914F6CDD1DULL;
    std::uint32_t below(std::uint32_t n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state >> 33) % n;
    }
};

const char* type_keys[] = {"chess", "go", "reversi", "draughts", "sueca", "kilnbrook"};

Json game(Sequence& s, int index, bool finished, std::uint32_t unread_bump = 0) {
    Json players = Json::array({{{"id", "me"}, {"name", "Ann"}}});
    const auto others = s.below(10) == 0 ? 0 : 1 + s.below(3);
    for (std::uint32_t i = 0; i < others; ++i) {
        Json p{{"id", "p" + std::to_string(s.below(5000))}, {"name", "Player " + std::to_string(s.below(5000))}};
        if (s.below(4) == 0) p["computer"] = {{"strength", s.below(2) ? "easy" : "hard"}};
        players.push_back(p);
    }
    Json g{{"id", "g-" + std::to_string(index)},
           {"game_type", type_keys[s.below(6)]},
           {"players", players},
           {"current_player", s.below(2) ? "me" : players.back()["id"]},
           {"created_at", now - 86400 * (1 + s.below(60))},
           {"updated_at", now - 60 * s.below(20000)},
           {"sequence", 1 + s.below(500)},
           {"chat_unread", s.below(4) == 0 ? s.below(5) + unread_bump : unread_bump},
           {"options", {{"clock", s.below(2) ? "day" : "week"}, {"castle", s.below(3) == 0}}}};
    if (!finished && s.below(3) == 0)
        g["turn"] = {{"started_at", "2026-12-20T00:00:00Z"}, {"stalls_at", "2027-01-03T00:00:00Z"},
                     {"stalled", s.below(10) == 0}};
    if (!finished && s.below(12) == 0) g["invitation"] = {{"started_by", "p1"}, {"accepted", Json::array()}};
    if (finished) g["winners"] = Json::array({s.below(2) ? "me" : "p1"});
    return g;
}

std::string body(bool finished, int count, int changed = -1, std::uint32_t bump = 0) {
    Sequence s;
    if (finished) s.state ^= 0x9E3779B97F4A7C15ULL;
    Json map = Json::object();
    for (int i = 0; i < count; ++i) {
        Json g = game(s, finished ? 10000 + i : i, finished, i == changed ? bump : 0);
        const std::string id = g["id"].get<std::string>();
        map[id] = std::move(g);
    }
    return map.dump();
}

std::vector<types::GameType> catalogue() {
    const auto text = R"([
      {"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2,"replay":true,
       "strengths":[{"key":"easy","name":"Easy"},{"key":"hard","name":"Hard"}],
       "start_options":[{"key":"clock","label":"Clock","type":"choice","default":"day",
         "choices":[{"value":"day","label":"A day a move"},{"value":"week","label":"A week a move"}]},
         {"key":"castle","label":"Free castling","type":"toggle","default":false,"house_rule":true}]},
      {"key":"draughts","name":"Draughts","description":"","min_players":2,"max_players":2},
      {"key":"go","name":"Go","description":"","min_players":2,"max_players":2,"version":"0.9"},
      {"key":"reversi","name":"Reversi","description":"","min_players":2,"max_players":2,"answer":"update"},
      {"key":"sueca","name":"Sueca","description":"","min_players":4,"max_players":4}])";
    return *json::read<std::vector<types::GameType>>(text);
}

std::vector<types::Game> read_games(const std::string& text) {
    auto map = json::read<types::GameMap>(text);
    if (!map) std::abort();
    auto list = types::games_of(std::move(*map));
    shell::sort_newest_first(list);
    return list;
}

struct Models {
    KeyedListModel turn, waiting, alone, finished;
};

// What the dashboard's view model does with the shell's lists on a change.
void apply(const std::string& active_text, const std::string& finished_text, const std::vector<types::GameType>& all,
           Models& models) {
    const auto active = read_games(active_text);
    const auto finished = read_games(finished_text);
    const auto lists = shell::dashboard(active, finished, "me", std::nullopt, std::nullopt);
    const auto known = morvane::computers::known(all);
    const std::set<std::string> online{"p1", "p2"};
    const dashboard::Around around{"me", all, known, nullptr, "relative", now, &online};
    const auto rows = [&](const shell::Games& games, const char* list, auto badge, std::size_t limit) {
        std::vector<KeyedListModel::Item> items;
        for (std::size_t i = 0; i < games.size() && i < limit; ++i)
            items.push_back({QString::fromStdString(games[i]->id),
                             dashboard::values(dashboard::game_row(list, i, *games[i], around, badge(*games[i])))});
        return items;
    };
    const auto all_rows = std::numeric_limits<std::size_t>::max();
    models.turn.set(rows(lists.your_turn, "turn", [](const auto& g) { return std::optional(dashboard::turn_badge(g)); },
                         all_rows));
    models.waiting.set(rows(lists.waiting, "waiting",
                            [](const auto& g) { return std::optional(dashboard::waiting_badge(g)); }, all_rows));
    models.alone.set(rows(lists.alone, "alone", [](const auto&) { return std::optional<dashboard::Pill>(); }, all_rows));
    models.finished.set(rows(lists.finished, "finished",
                             [](const auto& g) { return std::optional(dashboard::result_badge(g, "me")); }, 5));
}

const std::vector<types::GameType>& types_() {
    static const auto all = catalogue();
    return all;
}

void BM_first_load(benchmark::State& state) {
    const auto active = body(false, active_count);
    const auto finished = body(true, finished_count);
    for (auto _ : state) {
        Models models;
        apply(active, finished, types_(), models);
        benchmark::DoNotOptimize(models.turn.count());
    }
}
BENCHMARK(BM_first_load)->Unit(benchmark::kMillisecond);

void BM_reload_one_changed(benchmark::State& state) {
    const auto finished = body(true, finished_count);
    const std::string loads[] = {body(false, active_count, 17, 7), body(false, active_count, 17, 9)};
    Models models;
    apply(loads[0], finished, types_(), models);
    std::size_t turn = 0;
    for (auto _ : state) apply(loads[++turn % 2], finished, types_(), models);
}
BENCHMARK(BM_reload_one_changed)->Unit(benchmark::kMillisecond);

class BudgetReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                ms[run.run_name.function_name] = run.GetAdjustedRealTime();  // in the run's unit, ms
    }
};

}  // namespace

int main(int argc, char** argv) {
    morvane_kit::text::set_language("en");
    benchmark::Initialize(&argc, argv);
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [name, ms] : reporter.ms)
        std::printf("%s: %.2f ms for %d games, beside a frame of 16.7 ms (%.0f%%)\n", name.c_str(), ms,
                    active_count + finished_count, 100.0 * ms / 16.7);
    benchmark::Shutdown();
}
