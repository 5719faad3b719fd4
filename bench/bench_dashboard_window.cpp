// The dashboard as the player sees it: the main window rendered offscreen by the
// software scene graph, over the fake server's lists of 26, 500, 1 000 and 10 000 games.
// Each size times the first picture, a refresh that changes nothing, a refresh that
// changes one game, coming back from a game screen, a scroll step through the list
// and a hover over a row; the wall time, the main thread's own time and the resident
// memory after each case.
//
//   ./build/bench/bench_dashboard_window                 every size, then the ratios
//   ./build/bench/bench_dashboard_window --games=500     one size [benchmark flags]
//
// Without --games it runs itself once per size, so that each size's memory is its own,
// and ends with each figure beside the 26-game run's as a ratio. Every wait is long, so
// that a loaded machine makes the figures slower, not missing.

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/box_item.h"
#include "morvane/app.h"
#include "morvane/dashboard/dashboard.h"
#include "morvane/header/header.h"
#include "morvane/pictures/marks.h"
#include "morvane/start/assets.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

#include "games.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;

namespace {

double resident_mib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double thread_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

QQuickItem* find(QQuickItem* item, const QString& id) {
    if (item->objectName() == id) return item;
    for (auto* child : item->childItems())
        if (auto* found = find(child, id)) return found;
    return nullptr;
}

QQuickItem* first_flickable(QQuickItem* item) {
    if (item->inherits("QQuickFlickable")) return item;
    for (auto* child : item->childItems())
        if (auto* found = first_flickable(child)) return found;
    return nullptr;
}

// Waits long: a loaded machine slows every step, and a run that gives up prints nothing.
bool until(const std::function<bool()>& done, int ms = 20 * 60000) {
    QElapsedTimer t;
    t.start();
    // Sleeps between events rather than spinning, so that the main thread's time is
    // the program's work; the tick only bounds the wait.
    QTimer tick;
    tick.start(10);
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Asks for a frame and waits until it is on the screen.
bool frame(QQuickWindow* window) {
    QEventLoop loop;
    bool swapped = false;
    const auto c = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
    QObject::disconnect(c);
    return swapped;
}

struct World {
    int games = 0;
    QThread server_thread;
    Fixture fixture;
    std::unique_ptr<morvane::shell::Shell> shell;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
    std::string active, active_changed[2], finished;
    std::string turn_game;  // a chess game of the your-turn section, to open

    explicit World(int count) : games(count) {
        const int active_count = count * 4 / 5;
        active = bench_games::body(false, active_count);
        // The same games, one of them with more unread messages (two versions, so
        // that each refresh changes it again).
        active_changed[0] = bench_games::body(false, active_count, 7, 1);
        active_changed[1] = bench_games::body(false, active_count, 7, 2);
        finished = bench_games::body(true, count - active_count);
        Json types = Json::object();
        for (const auto& t : Json::parse(bench_games::catalogue)) types[t["key"].get<std::string>()] = t;
        auto& s = fixture.server;
        s.answer("GET", "/players", data("[]"));
        s.answer("GET", "/games/completed", data(QByteArray::fromStdString(finished)));
        s.answer("GET", "/open-games/mine", data("[]"));
        s.answer("GET", "/game-types", data(QByteArray::fromStdString(types.dump())));
        s.answer("GET", "/open-games/search", data(R"({"open_games":[],"count":0})"));
        s.answer("GET", "/open-games/counts", data("{}"));
        serve(active);
        // The server answers from a thread of its own: what it spends writing the lists
        // is no part of the program's main thread.
        server_thread.start();
        s.moveToThread(&server_thread);
        shell = fixture.make();
        if (!until([&] { return ShellProbe::settled(*shell); })) std::abort();
        auto& session = ShellProbe::session(*shell);
        session.own_player = morvane_api::types::Player{.id = "me", .name = "Ann"};
        session.online = {"p1", "p2"};
        load();
        // The dashboard takes the loaded games on its next turn of the event loop.
        if (!until([&] { return !shell->dashboard_view()->turn_rows()->items().empty(); })) std::abort();
        for (const auto& row : shell->dashboard_view()->turn_rows()->items())
            if (row.values.value("gameType").toString() == "chess") {
                turn_game = row.key.toStdString();
                break;
            }
        if (turn_game.empty()) std::abort();
    }

    void serve(const std::string& text) {
        auto& s = fixture.server;
        const auto answer = [&s, &text] { s.answer("GET", "/games/active", data(QByteArray::fromStdString(text))); };
        if (s.thread() == QThread::currentThread()) answer();
        else QMetaObject::invokeMethod(&s, answer, Qt::BlockingQueuedConnection);
    }
    void load() {
        shell->load_games();
        auto& session = ShellProbe::session(*shell);
        if (!until([&] { return !session.games_task.running() && !session.open_games_task.running(); })) std::abort();
    }
    QQuickItem* root() const { return window->contentItem(); }
    QQuickItem* page() const { return find(root(), "page-dashboard"); }
    QQuickItem* scroll() const { return page() ? first_flickable(page()) : nullptr; }
};

World* world = nullptr;

// Times one step: wall time by the benchmark, the main thread's own time and the
// memory after as counters.
struct Step {
    benchmark::State& state;
    double cpu = 0;
    explicit Step(benchmark::State& s) : state(s) {}
    template <typename F>
    void run(F&& f) {
        const double t = thread_ms();
        f();
        cpu += thread_ms() - t;
    }
    ~Step() {
        state.counters["main_ms"] = benchmark::Counter(cpu / double(state.iterations()));
        state.counters["rss_mib"] = resident_mib();
        state.counters["box_textures"] = world->window ? morvane_kit::ui::BoxItem::textures_in(world->window) : 0;
    }
};

void open_window() {
    world->engine = std::make_unique<QQmlApplicationEngine>();
    world->engine->addImageProvider("assets", new morvane::assets::ImageProvider);
    morvane::WindowOptions options;
    options.bounds = QRect(0, 0, 1280, 800);
    QString error;
    if (!morvane::open_main_window(*world->engine, options, &error, world->shell.get())) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::abort();
    }
    world->window = qobject_cast<QQuickWindow*>(world->engine->rootObjects().first());
    world->shell->set_window(world->window);
    if (!until([] { return find(world->root(), "turn-0") != nullptr; })) std::abort();
    frame(world->window);
}

// The cases after the first picture need its window, also when a filter left it out.
void with_window() {
    if (!world->window) open_window();
}

void first_picture(benchmark::State& state) {
    Step step(state);
    for (auto _ : state) step.run(open_window);
}

void refresh_unchanged(benchmark::State& state) {
    with_window();
    Step step(state);
    world->serve(world->active);
    world->load();
    frame(world->window);
    for (auto _ : state)
        step.run([] {
            world->load();
            frame(world->window);
        });
}

void refresh_one_changed(benchmark::State& state) {
    with_window();
    Step step(state);
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world->serve(world->active_changed[turn++ % 2]);
        state.ResumeTiming();
        step.run([] {
            world->load();
            frame(world->window);
        });
    }
}

// The main thread's part of a refresh alone: the shell's change over the lists it
// holds, the rows' diff, the bindings and the frame, without the wire.
void change_only(benchmark::State& state) {
    with_window();
    Step step(state);
    for (auto _ : state)
        step.run([] {
            world->shell->notify();
            QCoreApplication::processEvents();
            frame(world->window);
        });
}

void back_from_a_game(benchmark::State& state) {
    with_window();
    Step step(state);
    for (auto _ : state) {
        state.PauseTiming();
        world->shell->dashboard_view()->open(QString::fromStdString(world->turn_game), "chess");
        if (!until([] { return world->shell->open_screen() != nullptr; })) std::abort();
        frame(world->window);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        step.run([] {
            world->shell->go_back();
            until([] { return world->shell->open_screen() == nullptr; });
            until([] {
                auto* page = world->page();
                return page && page->isVisible() && find(page, "turn-0");
            });
            frame(world->window);
        });
    }
}

void scroll_step(benchmark::State& state) {
    with_window();
    Step step(state);
    auto* scroll = world->scroll();
    if (!scroll) std::abort();
    const QPointF middle(640, 500);
    for (auto _ : state) {
        const double y = scroll->property("contentY").toDouble();
        const double room = scroll->property("contentHeight").toDouble() - scroll->height();
        if (y >= room - 1) {
            state.PauseTiming();
            scroll->setProperty("contentY", 0);
            frame(world->window);
            state.ResumeTiming();
        }
        step.run([&] {
            // Three lines of the wheel, as one notch scrolls.
            QWheelEvent wheel(middle, world->window->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(world->window, &wheel);
            frame(world->window);
        });
    }
    scroll->setProperty("contentY", 0);
    frame(world->window);
}

void hover(benchmark::State& state) {
    with_window();
    Step step(state);
    auto* a = find(world->root(), "turn-0");
    auto* b = find(world->root(), "turn-1");
    if (!a || !b) std::abort();
    const QPoint at[] = {a->mapToScene(QPointF(a->width() / 2, a->height() / 2)).toPoint(),
                         b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint()};
    int turn = 0;
    for (auto _ : state)
        step.run([&] {
            QTest::mouseMove(world->window, at[turn++ % 2]);
            frame(world->window);
        });
}

// One size in this process: the cases as a benchmark run.
int run_one(int games, int argc, char** argv) {
    world = new World(games);
    const auto add = [](const char* name, auto fn, int iterations) {
        benchmark::RegisterBenchmark(name, fn)->Iterations(iterations)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    add("first_picture", first_picture, 1);
    add("refresh_unchanged", refresh_unchanged, 10);
    add("refresh_one_changed", refresh_one_changed, 10);
    add("change_only", change_only, 20);
    add("back_from_a_game", back_from_a_game, 5);
    add("scroll_step", scroll_step, 60);
    add("hover", hover, 30);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The window and the shell go with the process.
    std::fflush(stdout);
    std::_Exit(0);
}

// Every size, each in a child process, then the figures side by side, each with its
// ratio to the 26-game run's. A size whose run fails is reported and left out.
int run_all(const char* self) {
    const int sizes[] = {26, 500, 1000, 10000};
    // By size, case, figure.
    std::map<int, std::map<std::string, std::map<std::string, double>>> figures;
    std::vector<std::string> order;
    std::vector<int> ran;
    for (const int games : sizes) {
        QProcess child;
        child.start(QString::fromLocal8Bit(self), {QString("--games=%1").arg(games), "--benchmark_format=json"});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            // The app's own log, kept out of the way unless the run failed.
            std::fprintf(stderr, "the %d-game run failed:\n%s\n", games, child.readAllStandardError().right(4000).data());
            continue;
        }
        std::fprintf(stderr, "%d games done\n", games);
        ran.push_back(games);
        const auto doc = QJsonDocument::fromJson(child.readAllStandardOutput());
        for (const auto& b : doc.object().value("benchmarks").toArray()) {
            const auto o = b.toObject();
            const std::string name = o.value("name").toString().section('/', 0, 0).toStdString();
            if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
            auto& f = figures[games][name];
            f["wall_ms"] = o.value("real_time").toDouble();
            f["main_ms"] = o.value("main_ms").toDouble();
            f["rss_mib"] = o.value("rss_mib").toDouble();
            f["box_textures"] = o.value("box_textures").toDouble();
        }
    }
    if (ran.empty()) return 1;
    const int base_size = ran.front();
    std::printf("%-20s %-12s", "case", "figure");
    for (const int games : ran) std::printf(" %10d g %8s", games, games == base_size ? "" : "ratio");
    std::printf("\n");
    for (const auto& name : order)
        for (const char* figure : {"wall_ms", "main_ms", "rss_mib", "box_textures"}) {
            const double base = figures[base_size][name][figure];
            std::printf("%-20s %-12s", name.c_str(), figure);
            for (const int games : ran) {
                const double v = figures[games][name][figure];
                if (games == base_size)
                    std::printf(" %12.2f %8s", v, "");
                else
                    std::printf(" %12.2f %8.2f", v, base > 0 ? v / base : 0.0);
            }
            std::printf("\n");
        }
    std::printf("memory beyond the %d-game run after the first picture:", base_size);
    for (const int games : ran)
        if (games != base_size)
            std::printf(" %d games %+.1f MiB", games,
                        figures[games]["first_picture"]["rss_mib"] - figures[base_size]["first_picture"]["rss_mib"]);
    std::printf("\n");
    return ran.size() == std::size(sizes) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    int games = 0;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--games=", 0) == 0)
            games = std::atoi(a.c_str() + 8);
        else
            rest.push_back(argv[i]);
    }
    if (games == 0) return run_all(argv[0]);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "UTC0");
    qputenv("FONTCONFIG_FILE", MORVANE_FONTS_CONF);
    int qt_argc = 1;
    QGuiApplication app(qt_argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    morvane::ui::register_qml_types();
    morvane::update::register_qml_types();
    morvane::shell::register_qml_types();
    morvane_kit::text::set_language("en");
    int rest_argc = static_cast<int>(rest.size());
    return run_one(games, rest_argc, rest.data());
}
