// The program at rest: a real start (its own process, the link door open, Ann signed
// in against the local world), left alone after its first picture. Each case is the
// dashboard or one game's screen opened from it by a click, as a player opens it; the
// figure is the whole process's CPU (every thread, from /proc) over five seconds once
// the screen has come up, as a share of one core.
//
//   ./build/bench/bench_rest [benchmark flags]
//   MORVANE_APP=path/to/morvane ./build/bench/bench_rest    another build of the program
//
// Ends with the case that used the most.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "morvane-api/client/client.h"
#include "morvane-api/json/reader.h"
#include "morvane-api/types/game_type.h"
#include "testing/world/tests/road_program.h"
#include "testing/world/tests/world_call.h"
#include "testing/world/world.h"

namespace {

using Json = morvane_api::json::Json;
using morvane_api::client::Client;

// The dashboard as tall as its every row, so that each game's row is in reach of a click.
constexpr auto SIZE = road_program::TALL_DASHBOARD;
// The screen's own coming up (the click, the game's load, its pieces coming in) is
// over by then; the five seconds after it are measured.
constexpr int SETTLE_MS = 3000;
constexpr int MEASURED_MS = 5000;

using world_call::await;

// The world, Ann's token and where each game's row lies on her dashboard.
struct Stage {
    morvane_world::World world;
    std::string token;
    std::vector<std::pair<std::string, int>> rows;  // game type, the row's y

    Stage() {
        if (auto loaded = world.load(morvane_world::default_data()); !loaded) qFatal("%s", qPrintable(loaded.error()));
        if (!world.start()) qFatal("the world did not start");
        auto client = Client::create(world.base());
        auto kept = await(client->sign_in_with_password("ann@world.test", "ann-plays-here"));
        if (!kept) qFatal("Ann not signed in");
        token = kept->token;
        const auto ann = std::move(*Client::create(world.base())).signed_in(token);
        const auto types = await(ann.game_types());
        if (!types) qFatal("no game types");
        rows = road_program::dashboard_rows(*types);
    }
};

Stage& stage() {
    static Stage s;
    return s;
}

// utime + stime of every thread the process had, in clock ticks.
long long cpu_ticks(qint64 pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stoll(field);
        if (i == 15) stime = std::stoll(field);
    }
    return utime + stime;
}

// One start of the program, as the road tests make it.
struct Run : road_program::Program {
    void start(const Stage& s, const QString& steps) {
        keep_sign_in(s.world, s.token);
        auto env = environment(s.world);
        env.insert("FONTCONFIG_FILE", MORVANE_FONTS_CONF);
        env.insert("MORVANE_SIZE", SIZE);
        env.insert("MORVANE_LANGUAGE", "en");
        env.insert("MORVANE_APPEARANCE", "light");
        env.insert("MORVANE_SCENE", "dashboard");
        env.insert("MORVANE_STEPS", steps);
        env.insert("MORVANE_SHOT", home.path() + "/end.png");
        env.insert("MORVANE_LOG_LEVEL", "info");
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        env.remove("MORVANE_SMOKE");
        env.remove("MORVANE_LOG_FORMAT");
        process.setProcessEnvironment(env);
        QObject::connect(&process, &QProcess::readyReadStandardError,
                         [this] { err += QString::fromUtf8(process.readAllStandardError()); });
        const QString program = qEnvironmentVariable("MORVANE_APP", MORVANE_APP_PATH);
        process.start(program, {});
    }
};

std::map<std::string, double> most;  // each case's share of one core, in %

// One start per iteration: the dashboard scene once its games are in, then the steps;
// `opened` is the world's path the steps must have asked for.
void measure(benchmark::State& state, const std::string& name, const QString& steps, const QString& opened) {
    auto& s = stage();
    double share = 0;
    for (auto _ : state) {
        Run run;
        run.start(s, steps);
        if (!QTest::qWaitFor([&] { return run.err.contains("scene_ready") || !run.process.isOpen(); }, 60000) ||
            run.process.state() != QProcess::Running) {
            state.SkipWithError("the dashboard did not come up");
            break;
        }
        QTest::qWait(SETTLE_MS);
        const long long before = cpu_ticks(run.process.processId());
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(MEASURED_MS);
        const long long after = cpu_ticks(run.process.processId());
        const double seconds = double(clock.elapsed()) / 1000.0;
        if (before < 0 || after < 0 || run.process.state() != QProcess::Running) {
            state.SkipWithError("the program ended before it was measured");
            break;
        }
        if (!opened.isEmpty() && !run.err.contains(opened)) {
            state.SkipWithError(("the click did not open " + opened.toStdString()).c_str());
            break;
        }
        share = 100.0 * double(after - before) / double(sysconf(_SC_CLK_TCK)) / seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["cpu_pct"] = share;
    most[name] = share;
}

void register_cases() {
    benchmark::RegisterBenchmark("BM_rest/dashboard", [](benchmark::State& state) {
        measure(state, "dashboard", "wait 20000", {});
    })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    for (const auto& [type, y] : stage().rows) {
        const std::string name = type;
        const QString steps = QString("click 400,%1; wait 20000").arg(y);
        const QString opened = QString("path=/games/w-%1/").arg(QString::fromStdString(type));
        benchmark::RegisterBenchmark(("BM_rest/" + name).c_str(), [=](benchmark::State& state) {
            measure(state, name, steps, opened);
        })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    register_cases();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!most.empty()) {
        const auto top = std::ranges::max_element(most, {}, [](const auto& p) { return p.second; });
        std::printf("at rest, the busiest case is %s at %.1f %% of one core (%zu cases)\n", top->first.c_str(),
                    top->second, most.size());
    }
    return 0;
}
