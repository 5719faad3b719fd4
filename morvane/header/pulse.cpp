/*
 * Plays one timed glow: set_pulse starts it, frame moves it on by the clock, and shadows turns the
 * progress into a glow in the current colour. The motion setting is asked again on each read, so
 * turning motion off hides the glow before the next frame ends it.
 */
#include "morvane/header/pulse.h"

#include <QVariant>

#include "morvane-kit/settings/definitions.h"
#include "morvane/your_turn/turn_glow.h"

namespace morvane::header {

TurnPulse::TurnPulse(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : ViewModel(parent), context_(context), clock_(clock) {}

void TurnPulse::set_pulse(std::uint32_t pulse) {
    if (pulse == pulse_) return;
    pulse_ = pulse;
    t_ = 0;
    running_ = pulse != 0 && morvane_kit::settings::moving(context_);
    if (running_) start_ = clock_.now();
    notify();
}

void TurnPulse::set_colour(std::uint32_t rgb) {
    if (rgb == rgb_) return;
    rgb_ = rgb;
    notify();
}

bool TurnPulse::animating() const { return running_ && morvane_kit::settings::moving(context_); }

void TurnPulse::frame() {
    if (!animating()) {
        running_ = false;
        t_ = 0;
    } else {
        const auto in = clock_.now() - start_;
        t_ = std::chrono::duration<double>(in) / std::chrono::duration<double>(PULSE);
        // At 600 ms t_ is 0.5; from 1200 ms on, or with a clock reading before the start, the
        // pulse ends.
        if (t_ >= 1 || t_ < 0) {
            running_ = false;
            t_ = 0;
        }
    }
    notify();
}

QVariantList TurnPulse::shadows() const {
    if (!animating()) return {};
    return {QVariant::fromValue(your_turn::glow(rgb_, t_))};
}

}  // namespace morvane::header
