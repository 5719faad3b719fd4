#pragma once

// The two small pieces of the "Your turn" button: the count badge's text and the glow
// that pulses around the button while games wait.

#include <chrono>
#include <cstdint>
#include <functional>

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/base/context.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/marks/looks.h"

namespace morvane_kit {
class Context;
}

namespace morvane::your_turn {

// The count in plain decimal digits: no grouping, no upper limit.
QString count_text(std::uint64_t n);

// The glow at progress t of its cycle (0 to 1, repeating): invisible at both ends,
// strongest half-way.
morvane_kit::Shadow glow(std::uint32_t rgb, double t);

// One pulse cycle.
inline constexpr std::chrono::milliseconds GLOW_CYCLE{2000};

// Drives the glow: while `pulsing` and motion is allowed, each frame reads the clock
// once and shows the glow of that instant; otherwise nothing glows and no frames are
// asked for.
class Glow : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(QVariantList shadows READ shadows NOTIFY changed)
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    Glow(morvane_kit::Context& context, Clock clock, QObject* parent = nullptr);

    void set_pulsing(bool on);
    void set_colour(std::uint32_t rgb);
    Q_INVOKABLE void frame();

    bool animating() const;
    double progress() const { return t_; }
    QVariantList shadows() const;

private:
    morvane_kit::Context& context_;
    Clock clock_;
    std::chrono::steady_clock::time_point start_{};
    bool pulsing_ = false;
    std::uint32_t rgb_ = 0;
    double t_ = 0;
};

}  // namespace morvane::your_turn
