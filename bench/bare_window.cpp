// The yardstick for the start benchmark: the least a Qt Quick program does to show
// something. One window holding one rectangle, drawn on the same platform as the
// app, grabbed into a PNG file, then the program ends. Its first frame and its written
// picture are told on standard error ("first frame drawn", "shot_written"), as the app
// logs them.
//
//   bench_bare_window <picture.png> <width>x<height>

#include <cstdio>
#include <memory>

#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>
#include <QTimer>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <picture.png> <width>x<height>\n", argv[0]);
        return 2;
    }
    const QString shot = QString::fromLocal8Bit(argv[1]);
    const QStringList size = QString::fromLocal8Bit(argv[2]).split('x');
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{"width", size.value(0).toInt()}, {"height", size.value(1).toInt()}});
    engine.loadData(R"(
import QtQuick
Window {
    visible: false
    Rectangle { anchors.fill: parent; color: "#f4f1ea" }
}
)");
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) return 1;
    // Told on standard error as the app tells it, for the benchmark's time to the first frame.
    auto first_frame = std::make_shared<QMetaObject::Connection>();
    *first_frame = QObject::connect(
        window, &QQuickWindow::afterRendering, window,
        [first_frame] {
            if (!QObject::disconnect(*first_frame)) return;
            std::fputs("first frame drawn\n", stderr);
            std::fflush(stderr);
        },
        Qt::DirectConnection);
    // As the app's shot does: once the event loop runs, grab the window, save it, tell
    // it on standard error ("shot_written", as the app logs it) and quit.
    QTimer::singleShot(0, &app, [&] {
        const bool saved = window->grabWindow().save(shot);
        if (saved) {
            std::fputs("shot_written\n", stderr);
            std::fflush(stderr);
        }
        QCoreApplication::exit(saved ? 0 : 1);
    });
    return QGuiApplication::exec();
}
