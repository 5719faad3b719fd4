// Start-up: the app in smoke mode, from the start of its process until it has written
// its first frame as a PNG file and ended, beside the least Qt Quick program that
// does the same (one window with one rectangle, same offscreen platform, same grab
// and quit). Both run as child processes, their repetitions interleaved. Each also
// tells on standard error when its first frame is drawn ("first frame drawn") and when
// its picture is written ("shot_written"); the times from the spawn to those lines are
// the counters first_frame_ms and written_ms. The wall time runs to the end of the
// process, so it also holds the program's shutting down.
//
//   ./build/bench/bench_start [benchmark flags]
//
// Ends with three lines from the medians: "app start is N.NNx a bare Qt Quick window
// (A ms against B ms)", "app first frame is N.NNx a bare Qt Quick window (...)" and
// "app picture written is N.NNx a bare Qt Quick window (...)".

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr std::string_view size = "1120x860";

fs::path shot_path(std::string_view name) {
    return fs::temp_directory_path() / ("morvane-bench-start-" + std::to_string(getpid()) + "-" + std::string(name) + ".png");
}

// The environment of this process with `set` on top (each "NAME=value").
std::vector<std::string> environment(const std::vector<std::string>& set) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        const auto name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const auto& s : set) replaced = replaced || s.starts_with(name);
        if (!replaced) out.emplace_back(entry);
    }
    out.insert(out.end(), set.begin(), set.end());
    return out;
}

constexpr std::string_view first_frame_line = "first frame drawn";
constexpr std::string_view written_line = "shot_written";

struct Ended {
    int status = -1;           // the exit status, or -1
    double first_frame_ms = 0; // from the spawn to the first frame's line; 0 when none came
    double written_ms = 0;     // from the spawn to the written picture's line; 0 when none came
};

// Runs the program to its end with standard output dropped, reading its standard
// error for the first frame's and the written picture's lines.
Ended run(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    int err[2];
    if (pipe2(err, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    pid_t pid = 0;
    const auto spawned = std::chrono::steady_clock::now();
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(err[1]);
    Ended ended;
    if (failed) {
        close(err[0]);
        return ended;
    }
    const auto since_spawn = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - spawned).count();
    };
    // Read to the end, so that the child never blocks on a full pipe.
    std::string seen;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(err[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (ended.written_ms > 0) continue;
        seen.append(buffer, static_cast<std::size_t>(n));
        if (ended.first_frame_ms <= 0 && seen.find(first_frame_line) != std::string::npos)
            ended.first_frame_ms = since_spawn();
        if (seen.find(written_line) != std::string::npos) ended.written_ms = since_spawn();
    }
    close(err[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return ended;
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ended;
}

// One start per iteration; fails the benchmark when no picture was written or no first
// frame told.
void measure(benchmark::State& state, const std::vector<std::string>& args, const std::vector<std::string>& set,
             const fs::path& shot) {
    const auto env = environment(set);
    double first_frame_ms = 0;
    double written_ms = 0;
    for (auto _ : state) {
        std::error_code ec;
        fs::remove(shot, ec);
        const Ended ended = run(args, env);
        if (ended.status != 0 || !fs::exists(shot) || fs::file_size(shot, ec) == 0) {
            state.SkipWithError(("no picture written (status " + std::to_string(ended.status) + ")").c_str());
            break;
        }
        if (ended.first_frame_ms <= 0 || ended.written_ms <= 0) {
            state.SkipWithError(ended.first_frame_ms <= 0 ? "no first frame told" : "no written picture told");
            break;
        }
        first_frame_ms += ended.first_frame_ms;
        written_ms += ended.written_ms;
    }
    state.counters["first_frame_ms"] = benchmark::Counter(first_frame_ms, benchmark::Counter::kAvgIterations);
    state.counters["written_ms"] = benchmark::Counter(written_ms, benchmark::Counter::kAvgIterations);
    std::error_code ec;
    fs::remove(shot, ec);
}

void BM_app_start(benchmark::State& state) {
    const fs::path shot = shot_path("app");
    measure(state, {MORVANE_APP_PATH},
            {"QT_QPA_PLATFORM=offscreen", "MORVANE_SMOKE=1", "MORVANE_SHOT=" + shot.string(), "MORVANE_SHOT_SETTLE=0",
             "MORVANE_SHOT_WAIT=0", "MORVANE_SIZE=" + std::string(size),
             // info: the level of the first frame's line
             "MORVANE_LOG_LEVEL=info"},
            shot);
}

void BM_bare_window_start(benchmark::State& state) {
    const fs::path shot = shot_path("bare");
    measure(state, {BARE_WINDOW_PATH, shot.string(), std::string(size)}, {"QT_QPA_PLATFORM=offscreen"}, shot);
}

BENCHMARK(BM_app_start)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(15);
BENCHMARK(BM_bare_window_start)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(15);

// Prints as usual and keeps each benchmark's median wall time for the closing ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.error_occurred) continue;
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!single && !median) continue;
            const double ms = run.GetAdjustedRealTime();  // in the benchmark's unit, milliseconds
            const auto counter = [&](const char* name) {
                const auto found = run.counters.find(name);
                return found == run.counters.end() ? 0.0 : found->second.value;
            };
            const Times times{ms, counter("first_frame_ms"), counter("written_ms")};
            const std::string name = run.run_name.function_name;
            if (name == "BM_app_start") app = times;
            else if (name == "BM_bare_window_start") bare = times;
        }
    }
    struct Times {
        double picture = 0;      // to the end of the process
        double first_frame = 0;
        double written = 0;      // to the written picture's line
    };
    Times app;
    Times bare;
};

// The console options the library would pick itself: --benchmark_color and
// --benchmark_counters_tabular are not visible to a reporter made here.
benchmark::ConsoleReporter::OutputOptions console_options(int argc, char** argv) {
    bool color = isatty(STDOUT_FILENO) != 0;
    bool tabular = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a.starts_with("--benchmark_color=")) {
            const auto v = a.substr(a.find('=') + 1);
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
    // Interleaved repetitions, so that a slow spell of the machine falls on both.
    std::vector<char*> args(argv, argv + argc);
    bool interleaving_given = false;
    for (int i = 1; i < argc; ++i)
        interleaving_given = interleaving_given || std::string_view(argv[i]).starts_with("--benchmark_enable_random_interleaving");
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (!interleaving_given) args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RatioReporter reporter(console_options(argc, argv));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto& app = reporter.app;
    const auto& bare = reporter.bare;
    if (app.picture > 0 && bare.picture > 0)
        std::printf("app start is %.2fx a bare Qt Quick window (%.1f ms against %.1f ms)\n", app.picture / bare.picture,
                    app.picture, bare.picture);
    if (app.first_frame > 0 && bare.first_frame > 0)
        std::printf("app first frame is %.2fx a bare Qt Quick window (%.1f ms against %.1f ms)\n",
                    app.first_frame / bare.first_frame, app.first_frame, bare.first_frame);
    if (app.written > 0 && bare.written > 0)
        std::printf("app picture written is %.2fx a bare Qt Quick window (%.1f ms against %.1f ms)\n",
                    app.written / bare.written, app.written, bare.written);
    return 0;
}
