// morvane-world [--port N] [--data DIR]: the stand-in service on 127.0.0.1 until stopped.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

#include "testing/world/world.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser options;
  options.setApplicationDescription(QStringLiteral("A local world of players and games for the desktop client."));
  options.addHelpOption();
  const QCommandLineOption port({QStringLiteral("port")}, QStringLiteral("Port on 127.0.0.1 (0: any free one)."),
                                QStringLiteral("N"), QStringLiteral("0"));
  const QCommandLineOption data({QStringLiteral("data")}, QStringLiteral("Folder holding world.json."),
                                QStringLiteral("DIR"), morvane_world::default_data());
  options.addOption(port);
  options.addOption(data);
  options.process(app);

  // toUInt reports through `number` whether the text was a number at all: "abc" and "-1" fail
  // there, 70000 fails the range test, and 0 passes. Wrong use exits with 2, a failed start with
  // 1.
  bool number = false;
  const uint asked = options.value(port).toUInt(&number);
  if (!number || asked > 65535) {
    std::fprintf(stderr, "morvane-world: --port wants a number up to 65535\n");
    return 2;
  }
  morvane_world::World world;
  // Connected before load() and start(), so that lines said during them reach stderr too; stdout
  // is left to the address.
  QObject::connect(&world, &morvane_world::World::said, [](const QString& line) {
    std::fprintf(stderr, "morvane-world: %s\n", qPrintable(line));
  });
  if (auto loaded = world.load(options.value(data)); !loaded) {
    std::fprintf(stderr, "morvane-world: %s\n", qPrintable(loaded.error()));
    return 1;
  }
  if (!world.start(static_cast<quint16>(asked))) {
    std::fprintf(stderr, "morvane-world: cannot listen on 127.0.0.1:%u\n", asked);
    return 1;
  }
  // The address on stdout, alone and first, for scripts that start the world.
  std::printf("%s\n", world.base().c_str());
  // Stdout to a pipe is buffered and exec() does not return while the world runs, so without the
  // flush a waiting script would not get the address.
  std::fflush(stdout);
  return app.exec();
}
