#pragma once

// The glow of the "Your turn" button: one 1.2 s pulse for each fresh turn the shell
// counts. A counter that stays the same does not replay it, and with motion off it
// never plays. Each frame reads the injected clock once.

#include <chrono>
#include <cstdint>

#include <QString>
#include <QVariantList>

#include "morvane-kit/base/view_model.h"
#include "morvane-kit/motion/clock.h"

namespace morvane_kit {
class Context;
}

namespace morvane::header {

inline constexpr std::chrono::milliseconds PULSE{1200};

class TurnPulse : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(QVariantList shadows READ shadows NOTIFY changed)
    Q_PROPERTY(QString elementId READ element_id NOTIFY changed)
public:
    TurnPulse(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent = nullptr);

    // The shell's counter of fresh turns; a new value other than 0 starts the pulse.
    void set_pulse(std::uint32_t pulse);
    void set_colour(std::uint32_t rgb);
    Q_INVOKABLE void frame();

    bool animating() const;
    // 0 to 1 over the pulse; 0 while none plays.
    double progress() const { return t_; }
    QVariantList shadows() const;
    QString element_id() const { return "your-turn-pulse-" + QString::number(pulse_); }

private:
    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    morvane_kit::Instant start_{};
    std::uint32_t pulse_ = 0;
    std::uint32_t rgb_ = 0xF0A13A;
    bool running_ = false;
    double t_ = 0;
};

}  // namespace morvane::header
