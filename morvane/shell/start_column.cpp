// The shell's side of the dashboard's new-game column: starting with a group, a group
// waiting for the circle, and the column's few state changes.

#include "morvane/groups/start.h"
#include "morvane/shell/shell.h"

namespace morvane::shell {

void Shell::start_with_group(types::Group group) {
    auto& s = session_;
    if (!s.own_player) return;
    auto start = groups::start_of(group, s.own_player->id, s.circle.blocked);
    go_home();
    s.group_start = std::move(start);
    // The offer narrows to what the group fits: a pick outside it goes.
    if (!picked()) s.picked_type.reset();
    notify();
}

void Shell::start_staged_group() {
    auto& s = session_;
    if (!s.staged_group) return;
    const auto& found = s.circle.groups;
    const auto it = std::ranges::find(found, *s.staged_group, &types::Group::id);
    // Not known yet (or gone): it stays staged for a later circle.
    if (it == found.end()) return;
    types::Group group = *it;
    s.staged_group.reset();
    start_with_group(std::move(group));
}

void Shell::cancel_group_start() {
    if (!session_.group_start) return;
    session_.group_start.reset();
    notify();
}

void Shell::take_reveal() { session_.reveal_pick = false; }

void Shell::open_picked_scores() {
    const auto& key = session_.total_key;
    if (!key) return;
    open_scores(key->first, key->second);
}

}  // namespace morvane::shell
