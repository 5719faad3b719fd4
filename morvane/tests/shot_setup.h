#pragma once

// What the shot tests share: the software renderer with the app's types registered,
// for a scene of its own or for the real main window (then with the pictures' folder
// made); the main window opened over a shell, with the app's icons, and handed to it, the shell's toasts
// cleared before a picture, a click on an item's middle, and a picture saved into shots/.

#include <QDir>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <initializer_list>
#include <vector>

#include "morvane-kit/text/text.h"
#include "morvane/app.h"
#include "morvane/pictures/marks.h"
#include "morvane/shell/shell.h"
#include "morvane/start/assets.h"
#include "morvane/update/update_views.h"

namespace shot_setup {

// For scenes of a test's own, loaded through that engine.
inline void init_scene(QQmlEngine& engine) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    morvane::ui::register_qml_types();
    engine.addImportPath("qrc:/qt/qml");
    morvane_kit::text::set_language("en");
}

inline void init_main_window() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    morvane::ui::register_qml_types();
    morvane::update::register_qml_types();
    morvane::shell::register_qml_types();
    QDir().mkpath(MORVANE_SHOTS_DIR);
    morvane_kit::text::set_language("en");
}

// The main window over the shell, shown; none, with the reason in error, when it
// could not be opened or never came on screen.
inline QQuickWindow* open(QQmlApplicationEngine& engine, morvane::shell::Shell& shell, QRect bounds,
                          QString* error) {
    morvane::WindowOptions options;
    options.bounds = bounds;
    // The app's icons, as the real window has them.
    if (!engine.imageProvider("assets")) engine.addImageProvider("assets", new morvane::assets::ImageProvider);
    if (!morvane::open_main_window(engine, options, error, &shell)) return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    shell.set_window(window);
    if (QTest::qWaitForWindowExposed(window)) return window;
    *error = "the window never showed";
    return nullptr;
}

// A data table of the two looks: a "dark" column, rows "light" and "dark".
inline void theme_rows() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// A data table of each scene in both looks: "scene" and "dark" columns, rows
// "<scene> light" and "<scene> dark".
inline void scene_rows(std::initializer_list<const char*> scenes) {
    QTest::addColumn<QString>("scene");
    QTest::addColumn<bool>("dark");
    for (const QString scene : scenes)
        for (const bool dark : {false, true}) QTest::newRow(qPrintable(scene + (dark ? " dark" : " light"))) << scene << dark;
}

// The toasts a fake server's gaps raised are no part of a picture.
inline void dismiss_toasts(morvane::shell::Shell& shell) {
    std::vector<QString> toasts;
    for (const auto& toast : shell.toast_list()) toasts.push_back(toast.key);
    for (const auto& key : toasts) shell.dismiss_toast(key);
}

inline void click(QQuickWindow* window, QQuickItem* item) {
    QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
}

inline bool save(const QImage& shot, const QString& file) {
    return shot.save(QDir(MORVANE_SHOTS_DIR).filePath(file));
}

}  // namespace shot_setup
