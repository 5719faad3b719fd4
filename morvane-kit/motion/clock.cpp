/*
 * Gives all callers one SteadyClock, built on the first call.
 */
#include "morvane-kit/motion/clock.h"

namespace morvane_kit {

const Clock& steady_clock() {
    static const SteadyClock clock;
    return clock;
}

}  // namespace morvane_kit
