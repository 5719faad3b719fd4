#pragma once

// The program's entry and its start-up: early exits (declaration listing, hand-over
// to a running instance, start guard), logging, settings, the API client, the main
// window, and what runs once that window is open.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include "morvane-api/client/client.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/protocol/protocol.h"
#include "morvane-kit/settings/store.h"
#include "morvane/start/app_link.h"
#include "morvane/start/link_channel.h"
#include "morvane/start/root_view.h"
#include "morvane/start/scene.h"

class QQmlApplicationEngine;
#include <QQuickWindow>

namespace morvane {

struct WindowOptions {
    QString title = "morvane";
    QRect bounds{0, 0, 1120, 860};
    QSize minimum{672, 480};
    // What the tables need, before any screen's room capped it.
    QSize wanted_minimum{672, 480};
    // Whether the window is fitted again to its real frame and to the screen it is
    // moved to; the automation's pictures keep the size they asked for.
    bool refits = true;
    bool show = true;
    bool focus = true;
};

// Loads the main window into the engine with these options and the root view it
// shows (none: an empty window); false when it could not be loaded. What went wrong is
// in `error` when given.
bool open_main_window(QQmlApplicationEngine& engine, const WindowOptions& options = {}, QString* error = nullptr,
                      QObject* root = nullptr);

// The declaration the client sends: the app version and each protocol's version.
morvane_api::declaration::Declaration declaration();

// The window options start-up works out: bounds from the saved ones or the default,
// the tables' minimum, and no focus or showing in smoke mode.
WindowOptions window_options(const morvane_kit::settings::Store& store, const scene::Stage& stage);

// The running program once its event loop is up.
class App : public QObject {
    Q_OBJECT
public:
    // `claim` is the user's running-instance lock: only with it held does the app open
    // its door to later starts.
    App(morvane_api::client::Client client, morvane_kit::settings::Store store, scene::Stage stage,
        std::optional<std::string> link, links::Sender sender, links::Receiver receiver, app_link::Claim claim,
        QObject* parent = nullptr);
    ~App() override;

    // Opens the main window with the home shell in it; on failure logs and ends the
    // program with status 1. While the application quits it opens nothing and logs
    // "app is quitting".
    void run_step();
    // The application has begun to quit (its aboutToQuit).
    void quitting() { quitting_ = true; }

    QQuickWindow* window() const { return window_; }
    RootView* root() const { return root_; }
    morvane_kit::Context& context() { return *context_; }
    // The door of this instance, when it takes links from later starts.
    const app_link::Door* door() const { return door_.get(); }

    // True once the window has drawn a frame and the root shows its scene.
    bool scene_ready();

signals:
    void window_opened();

private:
    void opened_first();
    void fit_window(bool frame_known);
    void drain_links();
    void activate();

    morvane_api::client::Client client_;
    std::unique_ptr<morvane_kit::AppearanceSource> appearance_;
    std::unique_ptr<morvane_kit::MotionSource> motion_;
    std::unique_ptr<morvane_kit::Context> context_;
    morvane_kit::Subscription theme_;
    morvane_kit::Subscription cards_;
    std::optional<morvane_kit::settings::Store> store_;  // until it becomes a global
    scene::Stage stage_;
    std::optional<std::string> link_;
    std::optional<links::Sender> sender_;
    std::optional<links::Receiver> receiver_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QPointer<QQuickWindow> window_;
    QSize wanted_minimum_;
    QPointer<RootView> root_;
    app_link::Claim claim_;  // let go of after the door has closed
    std::unique_ptr<app_link::Door> door_;
    bool drawn_ = false;
    bool quitting_ = false;
};

// The whole program; returns the exit status.
int run_desktop(int argc, char** argv);

}  // namespace morvane
