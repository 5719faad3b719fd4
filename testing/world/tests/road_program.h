#pragma once

// One start of the program against the world, in a home of its own, as the road tests
// run it: its standard error kept, killed if it outlives its test.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "morvane-api/json/reader.h"
#include "testing/world/world.h"

namespace road_program {

// Ann's dashboard in a window 1120 wide and as tall as all its rows: the rows of her
// turn under the open seats and the players met in games, then Bob's invitation to play
// again (a taller row), then the games played alone under their heading.
constexpr int FIRST_ROW = 699;
constexpr int ROW_PITCH = 86;
constexpr int FIRST_ALONE_ROW = 2860;
constexpr const char* TALL_DASHBOARD = "1120x3100";

// Each game type's row on that dashboard, in its order: the recorded game first, the
// others by name, then those played alone by name. `types` maps keys to game types.
template <class Types>
std::vector<std::pair<std::string, int>> dashboard_rows(const Types& types) {
  std::vector<std::pair<std::string, const typename Types::mapped_type*>> turn, alone;
  for (const auto& [key, type] : types) {
    if (key == "four-in-a-row") continue;
    (type.max_players == 1 ? alone : turn).emplace_back(key, &type);
  }
  const auto by_name = [](const auto& a, const auto& b) { return a.second->name < b.second->name; };
  std::ranges::sort(turn, by_name);
  std::ranges::sort(alone, by_name);
  std::vector<std::pair<std::string, int>> rows{{"four-in-a-row", FIRST_ROW}};
  for (std::size_t i = 0; i < turn.size(); ++i) rows.emplace_back(turn[i].first, FIRST_ROW + int(i + 1) * ROW_PITCH);
  for (std::size_t i = 0; i < alone.size(); ++i) rows.emplace_back(alone[i].first, FIRST_ALONE_ROW + int(i) * ROW_PITCH);
  return rows;
}

struct Program {
  QTemporaryDir home;
  QProcess process;
  QString err;

  Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished(5000);
    }
  }
  bool running() const { return process.state() != QProcess::NotRunning; }

  // Ann's sign-in, kept as the program keeps it without a keyring.
  void keep_sign_in(const morvane_world::World& world, const std::string& token) {
    const QString folder = home.path() + "/state/morvane";
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile file(folder + "/sign-in.json");
    if (!file.open(QIODevice::WriteOnly)) qFatal("no sign-in file");
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    using Json = morvane_api::json::Json;
    file.write(QByteArray::fromStdString(Json{{world.base(), {{"player_id", "p-ann"}, {"token", token}}}}.dump(2)));
    file.close();
  }

  // The home, the offscreen platform and the world's address; each test adds its own.
  QProcessEnvironment environment(const morvane_world::World& world) const {
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("XDG_STATE_HOME", home.path() + "/state");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("MORVANE_SERVER", QString::fromStdString(world.base()));
    env.insert("MORVANE_FEED", world.url().toString() + "appcast.xml");
    return env;
  }

  void start(const QProcessEnvironment& env) {
    process.setProcessEnvironment(env);
    QObject::connect(&process, &QProcess::readyReadStandardError,
                     [this] { err += QString::fromUtf8(process.readAllStandardError()); });
    process.start(MORVANE_BINARY, {});
  }
};

}  // namespace road_program
