#pragma once

// What every game's shot test shares: one engine drawing with the software renderer,
// the game's scene opened around its table, its picture kept under shots/ as
// <game>_<name>.png, and the light theme again after each test.

#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QVariantMap>

#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/ui/theme.h"

namespace scene_shot {

class GameShots {
public:
    // scene: a Window with a `required property` table; game: the first part of every
    // picture's name and of the scene's address (qrc:/<game>_shot.qml).
    GameShots(const char* scene, QString game) : scene_(scene), game_(std::move(game)) {
        // Before any window: the pictures must not depend on the machine's GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }

    QQmlEngine& engine() { return engine_; }

    // The scene opened around the table (with more properties) and let settle.
    template <class Table>
    Scene show(Table* table, QVariantMap more = {}, int settle_ms = 40) {
        more.insert("table", QVariant::fromValue(table));
        return open(engine_, scene_, "qrc:/" + game_ + "_shot.qml", more, settle_ms);
    }

    // The window's picture, kept as <game>_<name>.png.
    QImage keep(QQuickWindow* window, const QString& name) const {
        QImage image = window->grabWindow();
        save(image, game_ + "_" + name + ".png");
        return image;
    }

    // Both at once, for a test that has no more to do with the scene.
    template <class Table>
    QImage take(Table* table, const QString& name, QVariantMap more = {}, int settle_ms = 40) {
        const Scene scene = show(table, std::move(more), settle_ms);
        return keep(scene.window, name);
    }

    // For `cleanup()`: a test that turned the theme dark leaves it light.
    static void light() { morvane_kit::ui::Theme::instance()->set_dark(false); }

    // Data rows "<theme>_light" and "<theme>_dark" of every board theme, in columns
    // `theme` (QString) and `dark` (bool).
    static void theme_rows() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("dark");
        for (const char* theme : {"classic", "midnight", "walnut", "casino"})
            for (bool dark : {false, true}) QTest::addRow("%s_%s", theme, dark ? "dark" : "light") << theme << dark;
    }

private:
    QQmlEngine engine_;
    const char* scene_;
    QString game_;
};

}  // namespace scene_shot
