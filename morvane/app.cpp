#include "morvane/app.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QUrl>

namespace morvane {

bool open_main_window(QQmlApplicationEngine& engine) {
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Morvane/shell/Main.qml")));
    return !engine.rootObjects().isEmpty();
}

int run(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("morvane");
    QGuiApplication::setApplicationDisplayName("Morvane");
    QQuickStyle::setStyle("Basic");
    QQmlApplicationEngine engine;
    if (!open_main_window(engine)) return 1;
    return QGuiApplication::exec();
}

}  // namespace morvane
