#pragma once

// What start-up asks of the window's root view: whether the start scene is on
// screen, and the links and keys it hands on. The home shell takes this place; until
// it does, the root is empty and its scene counts as shown at once.

#include <memory>
#include <optional>

#include <QObject>

#include "morvane/start/app_link.h"
#include "morvane/start/scene.h"
#include "morvane/update/updater.h"

namespace morvane {

class RootView : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~RootView() override = default;

    virtual bool scene_ready() const { return true; }
    virtual void set_scene(std::optional<scene::Scene> scene) { scene_ = std::move(scene); }
    const std::optional<scene::Scene>& scene() const { return scene_; }

    virtual void follow_link(const app_link::Route& route) { emit followed(route); }
    virtual void toggle_waiting() {}
    virtual void jump_to_longest() {}
    virtual void set_updater(std::shared_ptr<update::Updater> updater) { updater_ = std::move(updater); }
    virtual void watch_releases() {}
    const std::shared_ptr<update::Updater>& updater() const { return updater_; }

signals:
    void followed(const morvane::app_link::Route& route);

private:
    std::optional<scene::Scene> scene_;
    std::shared_ptr<update::Updater> updater_;
};

}  // namespace morvane
