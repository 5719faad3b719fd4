#pragma once

// Which lists of games a view drew from: the shell's revision of them, and the very
// vectors (tests set them by hand, past the revision). Two marks alike mean the same
// games, in the same order.

#include <cstddef>
#include <cstdint>

namespace morvane::dashboard {

struct GamesMark {
    std::uint64_t revision = 0;
    const void* active = nullptr;
    std::size_t active_size = 0;
    const void* finished = nullptr;
    std::size_t finished_size = 0;
    bool operator==(const GamesMark&) const = default;
};

// Of the shell's session (a template, so that this needs no shell header).
template <class Session>
GamesMark games_mark(const Session& s) {
    return {s.games_revision, s.games.data(), s.games.size(), s.other_games.data(), s.other_games.size()};
}

}  // namespace morvane::dashboard
