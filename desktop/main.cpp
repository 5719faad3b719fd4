// Writes the files that make an installed program known to the desktop, under the
// installation's share folder, and prints each path written:
//   morvane_desktop_files SHARE EXEC

#include <cstdio>

#include <QFile>
#include <QGuiApplication>

#include "morvane/start/assets.h"
#include "morvane/start/desktop_files.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SHARE EXEC\n", argv[0]);
        return 2;
    }
    // The icon is drawn without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFile icon(QString::fromUtf8(morvane::assets::app_icon.data(), morvane::assets::app_icon.size()));
    if (!icon.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "the application icon is not in the program\n");
        return 1;
    }
    const auto written = morvane::desktop_files::write(argv[1], argv[2], icon.readAll());
    for (const auto& file : written.files) std::printf("%s\n", file.c_str());
    if (written.error) {
        std::fprintf(stderr, "%s\n", written.error->c_str());
        return 1;
    }
    return 0;
}
