#pragma once

// What the friends page's shot tests share: the page on a window of the test's height,
// and an engine that finds the app's views and its drawn assets.

#include <QQmlEngine>

#include <string>

#include "morvane/start/assets.h"
#include "morvane/tests/shot_setup.h"

namespace friends_scene {

inline std::string page_window(int height) {
    return R"(
import QtQuick
import Morvane.Kit
import Morvane
Window {
    id: window
    required property var page
    width: 964; height: )" +
           std::to_string(height) + R"(; visible: true; color: Theme.page
    FriendsPage { x: 12; y: 0; width: 940; height: parent.height - 12; page: window.page }
}
)";
}

inline void init(QQmlEngine& engine) {
    shot_setup::init_scene(engine);
    engine.addImageProvider("assets", new morvane::assets::ImageProvider);
}

}  // namespace friends_scene
