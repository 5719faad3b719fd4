/*
 * Holds the replay's step arithmetic: which step it opens on, where a control or a wanted step
 * leads, and what the counter says. A Pick is a rule that is given the step count later, through
 * opening().
 */
#include "morvane/game_screen/replay_card.h"

#include <algorithm>

#include "morvane/texts/app_texts.h"

namespace morvane::game_screen::replay {

Pick from_start() {
    return [](std::size_t) { return std::size_t(0); };
}

Pick latest() {
    return [](std::size_t steps) { return steps == 0 ? 0 : steps - 1; };
}

Pick at_most(std::size_t step) {
    // The step is captured now and limited once the count is known: 7 of 5 steps gives 4.
    return [step](std::size_t steps) { return std::min(step, steps == 0 ? 0 : steps - 1); };
}

Pick middle() {
    return [](std::size_t steps) { return steps / 2; };
}

std::size_t opening(const Pick& pick, std::size_t steps) {
    if (steps == 0) return 0;
    // An empty pick opens at the start, and whatever a pick returns is kept within the steps.
    return std::min(pick ? pick(steps) : 0, steps - 1);
}

Moved moved(Control control, std::size_t at, std::size_t steps) {
    const std::size_t last = steps == 0 ? 0 : steps - 1;
    switch (control) {
    case Control::First: return {0, false};
    case Control::Back: return {at == 0 ? 0 : std::min(at - 1, last), false};
    case Control::Forward: {
        const std::size_t next = std::min(at + 1, last);
        // True only for a real advance by one; at the last step Forward stays put and gives false.
        return {next, next == at + 1};
    }
    case Control::Last: return {last, false};
    }
    return {std::min(at, last), false};
}

Moved gone(std::int64_t wanted, std::size_t at, std::size_t steps) {
    const auto last = static_cast<std::int64_t>(steps == 0 ? 0 : steps - 1);
    const auto i = static_cast<std::size_t>(std::clamp<std::int64_t>(wanted, 0, last));
    // Reaching the next step this way counts as an advance too, while a longer jump does not.
    return {i, i == at + 1 && i < steps};
}

bool at_start(std::span<const types::ReplayStep> steps, std::size_t at) {
    return at < steps.size() && !steps[at].move;
}

QString counter(std::span<const types::ReplayStep> steps, std::size_t at) {
    const std::size_t n = steps.size();
    std::size_t shown = std::min(at + 1, n);
    std::size_t total = n;
    if (n > 0 && !steps.front().move) {
        // A first step without a move is not counted: 10 steps then start at 0 of 9, otherwise at
        // 1 of 10.
        shown = std::min(at, n - 1);
        total = n - 1;
    }
    return texts::qtranslate("replay.counter",
                             {{"at", std::to_string(shown)}, {"total", std::to_string(total)}});
}

QString leave_label(const types::GameState* game) {
    return texts::qtranslate(game && game->is_game_over ? "replay.close" : "replay.back_to_game");
}

}  // namespace morvane::game_screen::replay
