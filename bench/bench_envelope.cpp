// Reading a list of games from an answer envelope: the typed reader against general
// JSON tree parses of the same bytes (plain and member-ordered trees), on a body of 200
// and one of 500 games, and the typed reader on pretty-printed bytes.
//
//   ./build/bench/bench_envelope [benchmark flags]
//
// Ends with one line per body size: "typed read of N games is A.Ax nlohmann::json::parse
// and B.Bx nlohmann::ordered_json::parse".

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "morvane-api/json/record.h"
#include "morvane-api/types/envelope.h"
#include "morvane-api/types/game.h"
#include "morvane-api/types/players.h"

using namespace morvane_api;
using json::Json;

namespace {

// ---- the body, built the same way on every run

constexpr int small_count = 200;
constexpr int large_count = 500;

// A fixed linear congruential sequence: the same body on every machine.
struct Sequence {
    // Each body starts from this same state, so the small body's 200 games are also the first 200
    // of the large one.
    std::uint64_t state = 0x2545F4914F6CDD1DULL;
    std::uint32_t next() {
        // Unsigned arithmetic wraps modulo 2^64, which is the modulus the sequence relies on.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The low bits of such a sequence repeat after short periods, so the top 31 are used;
        // results stay below 2^31.
        return static_cast<std::uint32_t>(state >> 33);
    }
    // Gives 0 to n - 1; n must not be zero, as it is the divisor.
    std::uint32_t below(std::uint32_t n) { return next() % n; }
    // Uses up one draw whatever the answer: chance(0) is never true, chance(100) always.
    bool chance(std::uint32_t percent) { return below(100) < percent; }
};

// The factor turns milliseconds into nanoseconds: 999 becomes 999,000,000. The product is 32 bits
// wide and wraps from 4295 up, so callers pass less than 1000.
std::string rfc3339(std::int64_t seconds, std::uint32_t millis) {
    json::Timestamp t{date::sys_seconds{std::chrono::seconds{seconds}}, millis * 1'000'000u};
    return json::format_timestamp(t);
}

// All values come from one shared sequence, and some draws happen only on certain branches.
// Adding, removing or moving a draw therefore changes every later value in this game and in the
// games after it, and with them the body size; figures from before and after such a change are not
// on the same bytes.
Json make_game(Sequence& s, int index) {
    static const char* const types[] = {"rummy", "backgammon", "word_tiles", "hearts", "yacht_dice", "sudoku_duel"};
    static const char* const names[] = {"Ada",   "Björn",     "Chloé",   "Dmitri",     "Eun-ji", "Farah",
                                        "Gus",   "Hélène",    "Ingrid",  "Jun",        "Kofi",   "Łucja",
                                        "María", "Nils \"N\"", "Oksana", "Priya Raman"};
    static const char* const strengths[] = {"easy", "medium", "hard"};
    static const char* const characters[] = {"wren", "bramble", "sorrel"};
    static const char* const outcomes[] = {"won", "lost", "drawn"};

    char id[32];
    // The index keeps ids distinct even if the drawn half repeats. With indexes up to 499 the text
    // is 17 characters, well inside the buffer.
    std::snprintf(id, sizeof id, "g-%06d-%08x", index, s.next());
    Json g = Json::object();
    g["id"] = id;
    g["game_type"] = types[s.below(6)];

    const int seats = 2 + static_cast<int>(s.below(3));
    Json players = Json::array();
    std::vector<std::string> ids;
    for (int k = 0; k < seats; ++k) {
        char pid[24];
        std::snprintf(pid, sizeof pid, "p-%07u", s.below(10'000'000));
        ids.emplace_back(pid);
        Json p = Json::object();
        p["id"] = pid;
        // The first seat is a person in each game; for it the short circuit also skips the draw.
        if (k > 0 && s.chance(20)) {
            p["name"] = "Computer";
            Json c = Json::object();
            c["strength"] = strengths[s.below(3)];
            c["ai_opponent"] = s.chance(50);
            // Both arms are wrapped in Json so that the conditional has one type; the character is
            // drawn only when it is not null.
            c["character"] = s.chance(30) ? Json(nullptr) : Json(characters[s.below(3)]);
            p["computer"] = c;
        } else {
            p["name"] = names[s.below(16)];
            p["computer"] = nullptr;
        }
        p["deleted"] = s.chance(3);
        players.push_back(p);
    }
    g["players"] = players;

    const bool ended = s.chance(30);
    // A reference into ids, which must not grow from here on. The draw is made for ended games
    // too, though they do not use the result.
    const std::string& mover = ids[s.below(static_cast<std::uint32_t>(seats))];
    g["current_player"] = ended ? "" : mover;
    if (!ended && s.chance(40)) g["on_turn"] = Json::array({mover});
    else g["on_turn"] = nullptr;

    const std::int64_t created = 1'735'689'600 + s.below(30'000'000);
    // Adding to the creation time keeps the update from ever lying before it.
    const std::int64_t updated = created + s.below(3'000'000);
    g["created_at"] = created;  // whole seconds, as the game lists send them
    g["updated_at"] = updated;
    g["sequence"] = s.below(2000);

    Json winners = Json::array();
    Json outcome = Json::object();
    if (ended) {
        winners.push_back(ids[0]);
        // Outcomes are drawn apart from the winners list, so the listed winner may read "lost"
        // here. The body has the shape of real games, not their logic.
        for (const auto& pid : ids) outcome[pid] = outcomes[s.below(3)];
    }
    g["winners"] = winners;
    g["outcomes"] = outcome;
    Json scores = Json::object();
    // The cast comes before the subtraction because the draw is unsigned: 30 - 100 would wrap to
    // 4294967226 instead of giving -70. Scores run from -100 to 499.
    for (const auto& pid : ids) scores[pid] = static_cast<std::int64_t>(s.below(600)) - 100;
    g["scores"] = scores;
    g["chat_unread"] = s.chance(70) ? 0u : s.below(40);

    if (!ended) {
        Json turn = Json::object();
        turn["started_at"] = rfc3339(updated, s.below(1000));
        // 86,400 * 14 seconds is the same span as the 14 in "days" below.
        turn["stalls_at"] = rfc3339(updated + 86'400 * 14, 0);
        turn["extended"] = s.chance(10);
        turn["stalled"] = false;
        turn["days"] = 14;
        g["turn"] = turn;
    } else {
        g["turn"] = nullptr;
    }
    g["ended_by_claim"] = ended && s.chance(20);
    g["ended_abandoned"] = ended && s.chance(10);
    g["began_open"] = s.chance(25);
    // The line break here, like the quotes in one player's name, has to be escaped in JSON, so the
    // readers meet escape sequences as well as plain strings.
    if (s.chance(5)) g["unavailable"] = Json{{"code", "maintenance"}, {"message", "The game server is busy.\nTry again."}};
    g["detail"] = s.chance(30) ? Json("Round " + std::to_string(1 + s.below(9)) + " of 9") : Json(nullptr);
    if (s.chance(10))
        g["invitation"] = Json{{"started_by", ids[0]}, {"started_at", rfc3339(created, 0)}, {"accepted", Json::array({ids[0]})}};

    Json options = Json::object();
    options["hand_size"] = 7 + s.below(7);
    options["scoring"] = s.chance(50) ? "standard" : "tournament";
    options["turn_limit_s"] = 86'400 * (1 + s.below(7));
    options["house_rules"] = Json::array({"jokers_wild", "double_down"});
    options["ranked"] = s.chance(60);
    // The one number with a fraction in the whole body; the others are integers.
    options["target"] = s.chance(50) ? Json(nullptr) : Json(250.5);
    g["options"] = options;
    // Days run from 10 to 28, so they need no zero padding and exist in the month.
    if (s.chance(15)) g["daily_day"] = "2026-01-" + std::to_string(10 + s.below(19));
    if (s.chance(20)) g["server_shard"] = Json{{"region", "eu-west"}, {"node", s.below(64)}};  // a key the client skips
    return g;
}

Json make_envelope(int game_count) {
    Sequence s;
    Json data = Json::array();
    for (int i = 0; i < game_count; ++i) data.push_back(make_game(s, i));
    Json envelope = Json::object();
    envelope["success"] = true;
    // Moved, since a copy would duplicate the whole tree of games.
    envelope["data"] = std::move(data);
    return envelope;
}

// Both bodies are built on the first call, whichever size is asked for, and live until the program
// ends. The benchmarks call this before their timed loop, so building is not measured. A count
// other than small_count gets the large body.
const std::string& compact_body(int game_count) {
    static const std::string small = make_envelope(small_count).dump();
    static const std::string large = make_envelope(large_count).dump();
    return game_count == small_count ? small : large;
}

// The same games as the small compact body, with line breaks and a two-space indent.
const std::string& pretty_body() {
    static const std::string body = make_envelope(small_count).dump(2);
    return body;
}

// ---- benchmarks

void typed_read(benchmark::State& state, const std::string& body, int game_count) {
    // One untimed read first: without it, a reader that failed early would be timed as a very fast
    // one.
    const auto check = types::read_envelope<std::vector<types::Game>>(body);
    if (!check) {
        state.SkipWithError(("typed read failed: " + check.error().text()).c_str());
        return;
    }
    if (!check->data || check->data->size() != static_cast<std::size_t>(game_count)) {
        state.SkipWithError("typed read gave the wrong number of games");
        return;
    }
    for (auto _ : state) {
        // The result is destroyed at the end of each pass, so the time covers freeing the games as
        // well as reading them.
        auto envelope = types::read_envelope<std::vector<types::Game>>(body);
        benchmark::DoNotOptimize(envelope);
    }
    // The library turns this into the bytes_per_second counter, which RatioReporter needs for the
    // closing lines.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(body.size()));
    state.counters["body_bytes"] = static_cast<double>(body.size());
}

void BM_typed_envelope(benchmark::State& state) {
    const int games = static_cast<int>(state.range(0));
    typed_read(state, compact_body(games), games);
}

// Works like typed_read, with freeing the tree inside the timed pass, so that the two speeds can
// be set side by side.
template <class Tree>
void tree_parse(benchmark::State& state) {
    const std::string& body = compact_body(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto tree = Tree::parse(body);
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(body.size()));
    state.counters["body_bytes"] = static_cast<double>(body.size());
}

void BM_nlohmann_parse(benchmark::State& state) { tree_parse<nlohmann::json>(state); }
void BM_ordered_json_parse(benchmark::State& state) { tree_parse<nlohmann::ordered_json>(state); }

// Registered without an Arg, so its run has no size in its name and stays out of the closing
// ratios.
void BM_typed_envelope_pretty(benchmark::State& state) { typed_read(state, pretty_body(), small_count); }

// RatioReporter finds runs by these function names and by the Arg as text; a renamed function or
// another size would drop out of the ratios.
BENCHMARK(BM_typed_envelope)->Unit(benchmark::kMicrosecond)->Arg(small_count)->Arg(large_count);
BENCHMARK(BM_nlohmann_parse)->Unit(benchmark::kMicrosecond)->Arg(small_count)->Arg(large_count);
BENCHMARK(BM_ordered_json_parse)->Unit(benchmark::kMicrosecond)->Arg(small_count)->Arg(large_count);
BENCHMARK(BM_typed_envelope_pretty)->Unit(benchmark::kMicrosecond);

// Prints as usual and keeps each benchmark's bytes per second (the median when
// repetitions are asked for) for the closing ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
    // The library calls this again for each group of results, so the speeds gather in the members
    // over the whole run.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.error_occurred) continue;
            // With --benchmark_repetitions=5 the five separate runs are passed over and only their
            // median is kept; without repetitions the single run counts.
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!single && !median) continue;
            const auto it = run.counters.find("bytes_per_second");
            if (it == run.counters.end()) continue;
            // "BM_typed_envelope/200" and the like
            const std::string& args = run.run_name.args;
            // "200" picks small and "500" picks large; anything else gives null and is skipped.
            Speeds* speeds = args == std::to_string(small_count) ? &small : args == std::to_string(large_count) ? &large : nullptr;
            if (!speeds) continue;
            const std::string name = run.run_name.function_name;
            if (name == "BM_typed_envelope") speeds->typed = it->second.value;
            else if (name == "BM_nlohmann_parse") speeds->tree = it->second.value;
            else if (name == "BM_ordered_json_parse") speeds->ordered = it->second.value;
        }
    }
    struct Speeds {
        // Zero means not measured, for example when a filter left the benchmark out.
        double typed = 0;
        double tree = 0;
        double ordered = 0;
    };
    Speeds small;
    Speeds large;
};

// "typed read of 200 games is 6.1x nlohmann::json::parse and 10.2x nlohmann::ordered_json::parse (...)"
void print_ratio(int games, const RatioReporter::Speeds& s) {
    // Needs the typed speed and at least one tree speed; a tree that was not measured shows as
    // 0.0x. Both sides read the same bytes, so 600 MiB/s against 100 prints 6.0x.
    if (s.typed <= 0 || (s.tree <= 0 && s.ordered <= 0)) return;
    // The library's M is 2^20.
    std::printf("typed read of %d games is %.1fx nlohmann::json::parse and %.1fx nlohmann::ordered_json::parse "
                "(%.1f MiB/s against %.1f and %.1f MiB/s)\n",
                games, s.tree > 0 ? s.typed / s.tree : 0.0, s.ordered > 0 ? s.typed / s.ordered : 0.0,
                s.typed / 1048576.0, s.tree / 1048576.0, s.ordered / 1048576.0);
}

// The console options the library would pick itself: --benchmark_color and
// --benchmark_counters_tabular are not visible to a reporter made here.
benchmark::ConsoleReporter::OutputOptions console_options(int argc, char** argv) {
    bool color = isatty(STDOUT_FILENO) != 0;
    bool tabular = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a.starts_with("--benchmark_color=")) {
            const auto v = a.substr(a.find('=') + 1);
            // "auto" keeps the terminal check's answer; a value not listed here turns colour off.
            if (v != "auto") color = v == "true" || v == "yes" || v == "1";
        } else if (a == "--benchmark_counters_tabular=true") {
            tabular = true;
        }
    }
    int o = benchmark::ConsoleReporter::OO_None;
    if (color) o |= benchmark::ConsoleReporter::OO_Color;
    if (tabular) o |= benchmark::ConsoleReporter::OO_Tabular;
    return static_cast<benchmark::ConsoleReporter::OutputOptions>(o);
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before Initialize, which takes the flags it knows out of argv.
    const auto options = console_options(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(options);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The speeds are complete only once the benchmarks have run.
    print_ratio(small_count, reporter.small);
    print_ratio(large_count, reporter.large);
    return 0;
}
