#pragma once

// What start-up asks of the window's root view: whether the start scene is on
// screen, and the links and keys it hands on. The home shell (shell/shell.h) is the
// one the program makes; this plain one shows nothing and counts its scene as shown.

#include <memory>
#include <optional>

#include "morvane-kit/base/view_model.h"

#include "morvane/start/app_link.h"
#include "morvane/start/scene.h"
#include "morvane/update/updater.h"

namespace morvane {

class RootView : public morvane_kit::ViewModel {
    Q_OBJECT
public:
    using ViewModel::ViewModel;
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
