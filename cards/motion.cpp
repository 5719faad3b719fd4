/*
 * Finds which cards fly between two layouts and where each one is at a given instant. flights
 * compares the layouts, and a Motion keeps the result with its start; its queries turn the instant
 * into seconds with elapsed, and those that need a position ask place. flying then turns such a
 * position into the box to draw.
 */
#include "cards/motion.h"

#include <algorithm>
#include <cmath>

namespace cards::motion {

namespace {

float ease_out(float p) {
    const float q = 1 - p;
    return 1 - q * q * q;
}

float smoothstep(float p) { return p * p * (3 - 2 * p); }

}  // namespace

std::vector<Flight> flights(std::span<const Placement> before, std::span<const Placement> after, float stagger) {
    std::vector<Flight> out;
    for (const auto& [card, to] : after) {
        const auto old = std::find_if(before.begin(), before.end(), [&](const Placement& p) { return p.first == card; });
        // The delay counts flights already made, not cards looked at, so cards that stay leave no
        // gap in the stagger.
        if (old == before.end() || old->second == to) continue;
        out.push_back(Flight{static_cast<float>(out.size()) * stagger, old->second, to, card});
    }
    return out;
}

float elapsed(Instant start, Instant now) {
    if (now <= start) return 0;
    const auto since = now - start;
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(since);
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since - whole);
    return static_cast<float>(whole.count()) + static_cast<float>(nanos.count()) / 1'000'000'000.0f;
}

Shown place(const Flight& f, float e) {
    const float t = e - f.delay;
    const bool turns = f.from.up != f.to.up;
    // Clamping keeps a waiting card at its old spot and a landed one at its new spot.
    const float p = std::clamp(t / f.duration(), 0.0f, 1.0f);
    const float k = ease_out(p);
    Shown s{f.from.x + (f.to.x - f.from.x) * k, f.from.y + (f.to.y - f.from.y) * k, 1, f.from.up};
    if (turns) {
        const float side = smoothstep(p);
        // At p = 0.25 side is 0.156 and the width factor 0.69; at p = 0.5 the factor is 0, just
        // where the side showing changes.
        s.scale = std::abs(1 - 2 * side);
        s.up = side < 0.5f ? f.from.up : f.to.up;
    }
    return s;
}

Duration Motion::left(Instant now) const {
    float last = 0;
    // The last flight to leave may not end last, since a turn takes longer than a slide.
    for (const Flight& f : flights_) last = std::max(last, f.end());
    const float rest = last - elapsed(start_, now);
    if (!(rest > 0)) return Duration::zero();
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(rest));
}

std::optional<Spot> Motion::ahead(const Card& card, Instant now) const {
    const float e = elapsed(start_, now);
    for (const Flight& f : flights_) {
        if (f.card != card || !(f.end() > e)) continue;
        const Shown s = place(f, e);
        return Spot{s.x, s.y, s.up};
    }
    return std::nullopt;
}

std::vector<std::pair<Card, Shown>> Motion::shown(Instant now) const {
    const float e = elapsed(start_, now);
    std::vector<const Flight*> live;
    for (const Flight& f : flights_)
        if (f.end() > e) live.push_back(&f);
    // Later entries are drawn on top. Cards that have left compare equal, so the stable sort keeps
    // their flight order.
    std::stable_sort(live.begin(), live.end(), [e](const Flight* a, const Flight* b) {
        const bool a_waits = e < a->delay, b_waits = e < b->delay;
        if (a_waits != b_waits) return a_waits;
        return a_waits && a->from.y < b->from.y;
    });
    std::vector<std::pair<Card, Shown>> out;
    out.reserve(live.size());
    for (const Flight* f : live) out.emplace_back(f->card, place(*f, e));
    return out;
}

Flying flying(const Card& card, const Shown& shown, Design design, float w) {
    // With w 100 and scale 0.6, lost is 40: the box starts 20 further right, and card_left -20
    // cancels that for the card inside.
    const float lost = w - w * shown.scale;
    Flying out;
    out.picture = shown.up ? face(card, w) : back(design, w);
    out.left = shown.x + lost / 2;
    out.top = shown.y;
    out.width = w * shown.scale;
    out.height = HEIGHT * w;
    out.radius = RADIUS * w;
    out.card_left = -lost / 2;
    out.scale = shown.scale;
    return out;
}

}  // namespace cards::motion
