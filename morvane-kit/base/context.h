#pragma once

// What kit operations reach beyond their arguments: the globals (the settings store
// among them), the desktop's appearance, motion and languages, and the request that
// every window redraws.

#include <functional>
#include <string>
#include <vector>

#include <QObject>

#include "morvane-kit/base/desktop.h"
#include "morvane-kit/base/globals.h"

namespace morvane_kit {

class Context : public QObject {
    Q_OBJECT
public:
    Context(AppearanceSource& appearance, MotionSource& motion, QObject* parent = nullptr);

    Globals& globals() { return globals_; }
    const Globals& globals() const { return globals_; }
    AppearanceSource& appearance() const { return *appearance_; }
    MotionSource& motion() const { return *motion_; }

    // The system's preferred languages, most wanted first, as tags such as "sv-SE" or
    // "pt_BR". By default those of the system locale.
    std::vector<std::string> languages() const { return languages_(); }
    void set_languages(std::function<std::vector<std::string>()> source) { languages_ = std::move(source); }

    // Asks every window to redraw: one invalidated() per turn of the event loop.
    void invalidate();

signals:
    void invalidated();

private:
    Globals globals_;
    AppearanceSource* appearance_;
    MotionSource* motion_;
    std::function<std::vector<std::string>()> languages_;
    bool pending_ = false;
};

}  // namespace morvane_kit
