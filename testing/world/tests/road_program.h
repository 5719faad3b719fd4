#pragma once

// One start of the program against the world, in a home of its own, as the road tests
// run it: its standard error kept, killed if it outlives its test.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

#include "morvane-api/json/reader.h"
#include "testing/world/world.h"

namespace road_program {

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
