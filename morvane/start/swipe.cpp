/*
 * Works out the next swipe state from the current one and one event, storing nothing itself.
 * Started decides which row is dragged, and the later phases go by the key and offset kept in
 * Dragging, leaving Idle and Open as they are.
 */
#include "morvane/start/swipe.h"

#include <algorithm>

namespace morvane::swipe {

Stepped step(const Swipe& current, const Input& in) {
    const auto* dragging = std::get_if<Dragging>(&current);
    switch (in.phase) {
    case Phase::Started: {
        if (in.dy != 0) return {Idle{}};  // a vertical movement closes any open row
        // A resting row continues from its open width: 96 wide with dx 10, the offset is 86.
        if (const auto* open = std::get_if<Open>(&current); open && open->key == in.key)
            return {Dragging{open->key, std::max(0.0f, in.open_width - in.dx)}};
        if (in.dx < 0) return {Dragging{std::string(in.key), -in.dx}};
        return {Idle{}};
    }
    case Phase::Moved:
        if (dragging) return {Dragging{dragging->key, std::max(0.0f, dragging->offset - in.dx)}};
        return {current};
    case Phase::Ended:
        if (dragging) {
            const float d = dragging->offset - in.dx;
            if (d >= in.commit_distance) return {Idle{}, true};
            if (d >= rests_open_from) return {Open{dragging->key}};
            return {Idle{}};
        }
        return {current};
    case Phase::Cancelled:
        if (dragging) return {Idle{}};
        return {current};
    }
    return {current};
}

}  // namespace morvane::swipe
