/*
 * Path geometry and time conversion for the Glide template: elapsed turns instants into float
 * seconds, along turns eased progress into a point, and from_seconds turns the time left back into
 * a clock duration.
 */
#include "morvane-kit/motion/glide.h"

#include <cmath>

namespace morvane_kit::glide {

float apart(At a, At b) { return std::hypot(a.x - b.x, a.y - b.y); }

At along(std::span<const At> path, float t) {
    if (path.empty()) return {};
    float total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) total += apart(path[i - 1], path[i]);
    if (path.size() == 1 || !(total > 0)) return path.back();
    const float target = total * t;
    float covered = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const At a = path[i - 1];
        const At b = path[i];
        const float length = apart(a, b);
        if (!(length > 0)) continue;  // never divide by a segment of no length
        // On (0, 0), (3, 0), (3, 1) the total is 4; t = 0.875 gives target 3.5, so the first
        // segment is passed and f = 0.5 on the second gives (3, 0.5).
        if (covered + length >= target) {
            const float f = (target - covered) / length;
            return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
        }
        covered += length;
    }
    return t <= 0 ? path.front() : path.back();
}

float elapsed(Instant origin, Instant now) {
    if (now <= origin) return 0;
    const auto d = now - origin;
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(d);
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(d - whole);
    return static_cast<float>(whole.count()) + static_cast<float>(nanos.count()) / 1e9f;
}

// Fractions of a clock tick are cut off, so a rest shorter than one tick becomes zero and
// Glide::left reports nothing running.
Duration from_seconds(float seconds) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(static_cast<double>(seconds)));
}

}  // namespace morvane_kit::glide
