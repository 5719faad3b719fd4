/*
 * Computes the pulsing shadow of the button and its count text. `set_pulsing` marks the start
 * time, each `frame` turns the time since then into a progress, and `shadows` draws from that
 * stored progress.
 */
#include "morvane/your_turn/turn_glow.h"

#include <cmath>
#include <numbers>

#include <QVariant>

#include "morvane-kit/settings/definitions.h"

namespace morvane::your_turn {

QString count_text(std::uint64_t n) { return QString::number(n); }

morvane_kit::Shadow glow(std::uint32_t rgb, double t) {
    // A cosine wave from 0 to 1 and back: t = 0.25 gives p = 0.5, and t = 0.5 gives p = 1 with
    // alpha 0.9, blur 16 and spread 4.
    const double p = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * t);
    morvane_kit::Shadow s;
    s.colour = QColor::fromRgb(rgb & 0xffffff);
    s.colour.setAlphaF(static_cast<float>(0.9 * p));
    s.blur = static_cast<float>(4 + 12 * p);
    s.spread = static_cast<float>(1 + 3 * p);
    return s;
}

Glow::Glow(morvane_kit::Context& context, Clock clock, QObject* parent)
    : ViewModel(parent), context_(context), clock_(std::move(clock)) {}

void Glow::set_pulsing(bool on) {
    // Repeating the same state must not restart a running pulse.
    if (on == pulsing_) return;
    pulsing_ = on;
    start_ = clock_();
    t_ = 0;
    notify();
}

void Glow::set_colour(std::uint32_t rgb) {
    if (rgb == rgb_) return;
    rgb_ = rgb;
    notify();
}

bool Glow::animating() const { return pulsing_ && morvane_kit::settings::moving(context_); }

void Glow::frame() {
    if (!animating()) {
        t_ = 0;
    } else {
        const auto cycle = GLOW_CYCLE.count();
        const auto in = std::chrono::duration_cast<std::chrono::milliseconds>(clock_() - start_).count();
        // The second modulo keeps a negative time in range: -500 ms becomes 1500, progress 0.75.
        t_ = static_cast<double>(((in % cycle) + cycle) % cycle) / static_cast<double>(cycle);
    }
    notify();
}

QVariantList Glow::shadows() const {
    if (!animating()) return {};
    return {QVariant::fromValue(glow(rgb_, t_))};
}

}  // namespace morvane::your_turn
