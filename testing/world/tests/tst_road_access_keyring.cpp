// The main road as a screen reader hears it: the program itself under Xvfb, with the
// accessibility bus on the test's private session bus (testing/keyring_session) and
// Ann's sign-in kept in its secret service, against the local world. Each screen is
// walked on the bus by testing/access/walk.py, which reports visible interactive
// nodes without a name, choices without a checked state, radio groups with nothing
// chosen and sibling nodes that share a name. Accessibility is on from the start, and
// once turned on only after the screen is drawn.

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "testing/world/tests/kept_sign_in.h"
#include "testing/world/world.h"

using Json = nlohmann::json;

namespace {

// An X server of the test's own, on the first free display it finds.
struct XServer {
  QProcess x;
  QString name;
  bool start() {
    x.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1000x24", "-nolisten", "tcp"});
    if (!x.waitForStarted(5000)) return false;
    if (!QTest::qWaitFor([&] { return x.canReadLine() || x.state() == QProcess::NotRunning; }, 10000)) return false;
    const QByteArray line = x.readLine().trimmed();
    if (line.isEmpty()) return false;
    name = ":" + QString::fromLatin1(line);
    return true;
  }
  ~XServer() {
    x.terminate();
    x.waitForFinished(3000);
  }
};

struct Walk {
  std::vector<Json> nodes;
  Json findings = Json::array();
  QString error;
  int interactive = 0;
};

Walk walk_of(qint64 pid) {
  QProcess py;
  py.start("/usr/bin/python3", {QStringLiteral(MORVANE_SOURCE_DIR "/testing/access/walk.py"), QString::number(pid),
                                "--wait", "20"});
  Walk w;
  if (!py.waitForFinished(60000)) {
    py.kill();
    w.error = "the walk did not end";
    return w;
  }
  for (const QByteArray& line : py.readAllStandardOutput().split('\n')) {
    if (line.trimmed().isEmpty()) continue;
    Json j = Json::parse(line.toStdString(), nullptr, false);
    if (j.is_discarded()) continue;
    if (j.contains("findings")) w.findings = j["findings"];
    else if (j.contains("error")) w.error = QString::fromStdString(j["error"].get<std::string>());
    else w.nodes.push_back(std::move(j));
  }
  if (w.nodes.empty() && w.error.isEmpty()) w.error = QString::fromUtf8(py.readAllStandardError());
  static const std::set<std::string> roles = {"push button", "toggle button", "check box", "radio button",
                                              "combo box", "menu item", "entry", "password text", "link",
                                              "slider", "spin button", "page tab", "push button menu", "text"};
  for (const auto& n : w.nodes)
    if (roles.contains(n["role"].get<std::string>())) ++w.interactive;
  return w;
}

// The walk beside the pictures, for a reader of a failed run.
void keep(const Walk& w, const QString& name) {
  QDir().mkpath(MORVANE_SHOTS_DIR);
  QFile f(QDir(MORVANE_SHOTS_DIR).filePath("access_" + name + ".jsonl"));
  if (!f.open(QIODevice::WriteOnly)) return;
  for (const auto& n : w.nodes) f.write(QByteArray::fromStdString(n.dump() + "\n"));
}

// "role|name" or "role|name|state": a node the screen must hold, in that state if so
// said; "*" stands for any role or name.
bool holds(const Walk& w, const QString& wanted) {
  const QStringList p = wanted.split('|');
  return std::ranges::any_of(w.nodes, [&](const Json& n) {
    if (p[0] != "*" && n["role"] != p[0].toStdString()) return false;
    if (p[1] != "*" && n["name"] != p[1].toStdString()) return false;
    return p.size() < 3 || std::ranges::any_of(n["states"], [&](const Json& s) { return s == p[2].toStdString(); });
  });
}

QString describe(const Walk& w) {
  QString out;
  for (const auto& f : w.findings) {
    out += QString::fromStdString(f.dump()) + "\n";
    std::vector<int> ids;
    if (f.contains("node")) ids.push_back(f["node"].get<int>());
    if (f.contains("nodes")) ids = f["nodes"].get<std::vector<int>>();
    for (const int id : ids) {
      if (id < 0 || id >= int(w.nodes.size())) continue;
      out += "    at " + QString::fromStdString(w.nodes[id].dump()) + "\n";
      // The parent tells which row a repeated control stands in.
      const int parent = w.nodes[id]["parent"].get<int>();
      if (parent >= 0 && parent < int(w.nodes.size()))
        out += "      in " + QString::fromStdString(w.nodes[parent].dump()) + "\n";
    }
  }
  return out;
}

// One start of the program on a scene, in a home of its own, drawn on `display`.
struct App {
  QTemporaryDir home;
  QProcess process;
  QString err;

  App(const morvane_world::World& world, const QString& display, const QString& scene, bool from_start,
      const QString& steps = {}) {
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("XDG_STATE_HOME", home.path() + "/state");
    env.insert("DISPLAY", display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    if (from_start) env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    else env.remove("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    env.insert("MORVANE_SERVER", QString::fromStdString(world.base()));
    env.insert("MORVANE_FEED", world.url().toString() + "appcast.xml");
    env.insert("MORVANE_SCENE", scene);
    env.insert("MORVANE_SHOT", home.path() + "/shot.png");
    // Kept open while the bus is walked; the test ends it.
    env.insert("MORVANE_SHOT_WAIT", "90000");
    env.insert("MORVANE_SIZE", "1120x860");
    env.insert("MORVANE_LANGUAGE", "en");
    env.insert("MORVANE_APPEARANCE", "light");
    env.insert("TZ", "UTC0");
    for (const char* name : {"MORVANE_SMOKE", "MORVANE_LOG_FORMAT", "MORVANE_STEPS", "MORVANE_CLICK", "WAYLAND_DISPLAY"})
      env.remove(name);
    if (!steps.isEmpty()) env.insert("MORVANE_STEPS", steps);
    process.setProcessEnvironment(env);
    QObject::connect(&process, &QProcess::readyReadStandardError,
                     [this] { err += QString::fromUtf8(process.readAllStandardError()); });
    process.start(MORVANE_BINARY, {});
  }
  bool ready() {
    return QTest::qWaitFor([this] { return err.contains("msg=scene_ready") || process.state() == QProcess::NotRunning; },
                           60000) &&
           err.contains("msg=scene_ready");
  }
  ~App() {
    process.kill();
    process.waitForFinished(5000);
  }
};

// Accessibility switched on for the desktop, as a screen reader's start does.
bool turn_on_accessibility() {
  return QProcess::execute("gdbus", {"call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus",
                                     "--method", "org.freedesktop.DBus.Properties.Set", "org.a11y.Status",
                                     "IsEnabled", "<true>"}) == 0;
}

bool tools_present() {
  return !QStandardPaths::findExecutable("Xvfb").isEmpty() && QFile::exists("/usr/libexec/at-spi-bus-launcher") &&
         QProcess::execute("/usr/bin/python3", {"-c", "import gi; gi.require_version('Atspi', '2.0')"}) == 0;
}

}  // namespace

class AccessRoadTest : public QObject {
  Q_OBJECT

  std::unique_ptr<morvane_world::World> world_;
  std::unique_ptr<XServer> display_;
  std::unique_ptr<kept_sign_in::Kept> kept_;
  QProcess bus_;
  QString kept_player_;

  // The world's players the walks sign in as: Ann plays, Cy runs the service.
  void sign_in_as(const QString& player) {
    if (player == kept_player_) return;
    kept_.reset();
    kept_player_ = player;
    if (player == "ann") kept_ = std::make_unique<kept_sign_in::Kept>(*world_, "ann@world.test", "ann-plays-here", "p-ann");
    else if (player == "cy") kept_ = std::make_unique<kept_sign_in::Kept>(*world_, "cy@world.test", "cy-keeps-order", "p-cy");
    if (kept_) QVERIFY(kept_->ok);
  }

private slots:
  void initTestCase() {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) QSKIP("no private session bus: run through testing/keyring_session");
    if (!tools_present()) QSKIP("no Xvfb, accessibility bus or its Python bindings (scripts/deps installs them)");
    world_ = std::make_unique<morvane_world::World>();
    const auto loaded = world_->load(morvane_world::default_data());
    QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error()));
    QVERIFY(world_->start());
    display_ = std::make_unique<XServer>();
    QVERIFY2(display_->start(), "Xvfb did not start");
    bus_.start("/usr/libexec/at-spi-bus-launcher", {"--launch-immediately"});
    QVERIFY(bus_.waitForStarted(5000));

    sign_in_as("ann");
  }
  void cleanupTestCase() {
    kept_.reset();
    bus_.terminate();
    bus_.waitForFinished(3000);
  }

  // Turned on after the screen is drawn, the chosen entries still say so.
  void settings_with_accessibility_turned_on_later() {
    App app(*world_, display_->name, "settings", false);
    QVERIFY2(app.ready(), qPrintable(app.err.right(4000)));
    QVERIFY(turn_on_accessibility());
    const Walk w = walk_of(app.process.processId());
    QEXPECT_FAIL("", "Qt 6.4 reads whether a screen reader listens only when the program starts", Abort);
    QVERIFY2(w.error.isEmpty(), qPrintable(w.error));
    QVERIFY2(w.findings.empty(), qPrintable(describe(w)));
    QVERIFY(std::ranges::any_of(w.nodes, [](const Json& n) {
      return n["role"] == "radio button" &&
             std::ranges::any_of(n["states"], [](const Json& s) { return s == "checked"; });
    }));
  }

  void screens_data() {
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("player");  // who is signed in; none when empty
    QTest::addColumn<QStringList>("expected");  // names a walker must find on the screen
    QTest::addColumn<QString>("steps");
    QTest::newRow("dashboard") << "dashboard" << "ann"
                               << QStringList{"radio button|All|checked", "check box|Your turn 24"} << "";
    QTest::newRow("game") << "game_at w-four-in-a-row" << "ann" << QStringList{"panel|Your turn: drop a disc in a column|focused"} << "";
    // The open Moves menu: its search field holds the focus, the lit entry says so.
    QTest::newRow("moves") << "game_at w-four-in-a-row" << "ann"
                           << QStringList{"popup menu|Moves|focused", "text|Find a Move|focused",
                                          "menu item|Drop in column 4|focused"}
                           << "key m; shot moves";
    QTest::newRow("settings") << "settings" << "ann"
                              << QStringList{"radio button|System|checked", "radio button|Classic|checked",
                                             "radio button|Date and 24-hour clock|checked",
                                             "radio button|Blue|checked", "check box|Boards grow with the window"}
                              << "";
    QTest::newRow("friends") << "friends" << "ann" << QStringList{} << "";
    // Bob's chat on the friends page: each message is one item, who, when and what.
    QTest::newRow("chat") << "friends chat=p-bob" << "ann"
                          << QStringList{"list item|Bob, 16:58: Your move in Four in a Row.",
                                         "list item|You, 17:02: Thinking about it."}
                          << "";
    QTest::newRow("all_games") << "browse" << "ann" << QStringList{} << "";
    QTest::newRow("open_seats") << "open_seats" << "ann" << QStringList{} << "";
    QTest::newRow("new_game") << "new_game chess" << "ann" << QStringList{} << "";
    QTest::newRow("profile") << "profile" << "ann" << QStringList{} << "";
    QTest::newRow("profile_bob") << "profile p-bob" << "ann" << QStringList{} << "";
    QTest::newRow("admin") << "admin" << "cy" << QStringList{} << "";
    QTest::newRow("admin_game") << "admin w-chess" << "cy" << QStringList{} << "";
    QTest::newRow("sign_in") << "sign_in has-account" << ""
                             << QStringList{"text|Email address|focused", "page tab|Create an Account|checked"} << "";
  }
  void screens() {
    QFETCH(QString, scene);
    QFETCH(QString, player);
    QFETCH(QStringList, expected);
    QFETCH(QString, steps);
    sign_in_as(player);
    App app(*world_, display_->name, scene, true, steps);
    QVERIFY2(app.ready(), qPrintable(app.err.right(4000)));
    // The steps run once the scene is ready; a last shot step says they all ran.
    if (!steps.isEmpty())
      QVERIFY2(QTest::qWaitFor([&] { return app.err.contains("msg=step_shot_written"); }, 60000),
               qPrintable(app.err.right(4000)));
    // What a scene loads after it is ready (a chat's messages) can come a moment later
    // on a loaded machine: the walk is taken again until it holds what is looked for.
    Walk w = walk_of(app.process.processId());
    QDeadlineTimer patience(60000);
    while (w.error.isEmpty() && !patience.hasExpired() &&
           !std::ranges::all_of(expected, [&](const QString& wanted) { return holds(w, wanted); })) {
      QTest::qWait(1000);
      w = walk_of(app.process.processId());
    }
    QVERIFY2(w.error.isEmpty(), qPrintable(w.error));
    keep(w, QTest::currentDataTag());
    qInfo("%s: %d interactive nodes, %d findings", qPrintable(scene), w.interactive, int(w.findings.size()));
    QVERIFY2(w.findings.empty(), qPrintable(describe(w)));
    for (const QString& wanted : expected) QVERIFY2(holds(w, wanted), qPrintable(wanted));
  }

};

QTEST_GUILESS_MAIN(AccessRoadTest)
#include "tst_road_access_keyring.moc"
