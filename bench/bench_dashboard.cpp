// The dashboard's C++ on loads of 500, 10 000 and 100 000 games: reading the lists
// from the wire, sorting them into the sections, wording every row and diffing the
// rows into the keyed models, first into empty models and then as a reload that
// changed one game.
//
//   ./build/bench/bench_dashboard [benchmark flags]
//
// Ends with one line per case and size: its time, its time per game, and the time
// beside the 16.7 ms of a frame at 60 Hz.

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

#include "games.h"

using namespace morvane_api;
using json::Json;
using morvane_kit::ui::KeyedListModel;
namespace dashboard = morvane::dashboard;
namespace shell = morvane::shell;

namespace {

using bench_games::body;
using bench_games::now;

std::vector<types::GameType> catalogue() {
    return *json::read<std::vector<types::GameType>>(bench_games::catalogue);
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

// The games of a run: four in five active, the rest finished.
int active_of(const benchmark::State& state) { return static_cast<int>(state.range(0)) * 4 / 5; }
int finished_of(const benchmark::State& state) { return static_cast<int>(state.range(0)) - active_of(state); }

void BM_decode(benchmark::State& state) {
    const auto active = body(false, active_of(state));
    const auto finished = body(true, finished_of(state));
    for (auto _ : state) {
        auto a = read_games(active);
        auto f = read_games(finished);
        benchmark::DoNotOptimize(a.size() + f.size());
    }
}

void BM_first_load(benchmark::State& state) {
    const auto active = body(false, active_of(state));
    const auto finished = body(true, finished_of(state));
    for (auto _ : state) {
        Models models;
        apply(active, finished, types_(), models);
        benchmark::DoNotOptimize(models.turn.count());
    }
}

void BM_reload_one_changed(benchmark::State& state) {
    const auto finished = body(true, finished_of(state));
    const std::string loads[] = {body(false, active_of(state), 17, 7), body(false, active_of(state), 17, 9)};
    Models models;
    apply(loads[0], finished, types_(), models);
    std::size_t turn = 0;
    for (auto _ : state) apply(loads[++turn % 2], finished, types_(), models);
}

// 100 000 games show whether any step grows faster than the list.
BENCHMARK(BM_decode)->Arg(500)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_first_load)->Arg(500)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_reload_one_changed)->Arg(500)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

class BudgetReporter : public benchmark::ConsoleReporter {
public:
    // By case, then games: milliseconds.
    std::map<std::string, std::map<long, double>> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                ms[run.run_name.function_name][std::stol(run.run_name.args)] = run.GetAdjustedRealTime();
    }
};

}  // namespace

int main(int argc, char** argv) {
    morvane_kit::text::set_language("en");
    benchmark::Initialize(&argc, argv);
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Microseconds per game stay flat when a step is linear.
    for (const auto& [name, by_games] : reporter.ms)
        for (const auto& [games, ms] : by_games)
            std::printf("%s: %.2f ms for %ld games, %.2f us a game; beside a frame of 16.7 ms: %.0f%%\n", name.c_str(),
                        ms, games, 1000.0 * ms / double(games), 100.0 * ms / 16.7);
    benchmark::Shutdown();
}
