#pragma once

// A context for kit tests: a desktop whose appearance and motion the test sets, and a
// settings store kept in memory unless the test gives it a file.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "morvane-kit/base/context.h"
#include "morvane-kit/base/desktop.h"
#include "morvane-kit/settings/store.h"

namespace kit_fixture {

class FakeAppearance : public morvane_kit::AppearanceSource {
public:
    bool dark() const override { return system_dark; }
    void request(std::optional<morvane_kit::Mode> mode) override { requests.push_back(mode); }

    bool system_dark = false;
    std::vector<std::optional<morvane_kit::Mode>> requests;
};

class FakeMotion : public morvane_kit::MotionSource {
public:
    bool reduced() const override { return reduce; }
    bool reduce = false;
};

struct Desk {
    FakeAppearance appearance;
    FakeMotion motion;
    morvane_kit::Context context{appearance, motion};
    std::vector<std::string> languages{"en-GB"};

    explicit Desk(morvane_kit::settings::Store store = {}) {
        context.globals().install(std::move(store));
        context.set_languages([this] { return languages; });
    }
    const morvane_kit::settings::Store& store() const {
        return context.globals().get<morvane_kit::settings::Store>();
    }
    morvane_kit::settings::Store& edit() {
        // Tests arrange the store directly; the write guard's notice is harmless here.
        return *context.globals().write<morvane_kit::settings::Store>();
    }
};

}  // namespace kit_fixture
