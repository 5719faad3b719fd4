#pragma once

// Render tests' windows: a QML scene made with its initial properties, shown offscreen
// and let settle, and its picture kept under the build tree's shots/.

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QVariantMap>

#include <memory>

namespace scene_shot {

struct Scene {
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

inline Scene open(QQmlEngine& engine, const char* qml, const QString& url, const QVariantMap& properties,
                  int settle_ms = 40) {
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(url));
    Scene scene{std::unique_ptr<QObject>(component.createWithInitialProperties(properties))};
    if (!scene.root) qFatal("%s", qPrintable(component.errorString()));
    scene.window = qobject_cast<QQuickWindow*>(scene.root.get());
    if (!scene.window || !QTest::qWaitForWindowExposed(scene.window)) qFatal("no window");
    QTest::qWait(settle_ms);
    return scene;
}

#ifdef MORVANE_SHOTS_DIR
inline void save(const QImage& image, const QString& file) {
    QDir().mkpath(MORVANE_SHOTS_DIR);
    image.save(QDir(MORVANE_SHOTS_DIR).filePath(file));
}
#endif

}  // namespace scene_shot
