/*
 * Derives from an invitation and the player's id which replies to offer, the text key and request
 * path of each, and the status line. replies makes its own tests while note relies on
 * awaits_answer_from, so a change to who may still answer concerns both.
 */
#include "morvane/invitation/invitation.h"

#include <algorithm>

#include "morvane/texts/app_texts.h"

namespace morvane::invitation {

namespace types = morvane_api::types;

std::vector<Reply> replies(const types::Invitation& invitation, std::string_view me) {
    if (invitation.started_by == me) return {Reply::Withdraw};
    if (std::ranges::find(invitation.accepted, me) != invitation.accepted.end()) return {Reply::Decline};
    return {Reply::Accept, Reply::Decline};
}

const char* label_key(Reply reply) {
    switch (reply) {
        case Reply::Accept: return "invitation.accept";
        case Reply::Decline: return "invitation.decline";
        // Withdraw leaves the switch for the final return, which also gives any value outside the
        // enum a result.
        case Reply::Withdraw: break;
    }
    return "invitation.withdraw";
}

const char* action(Reply reply) {
    switch (reply) {
        case Reply::Accept: return "invitation/accept";
        case Reply::Decline: return "invitation/decline";
        case Reply::Withdraw: break;
    }
    return "invitation/withdraw";
}

std::string note(const types::Invitation& invitation, std::span<const types::PlayerRef> players, std::string_view me) {
    // An empty object counts as no house rules, just like a value that is not an object.
    const bool house = invitation.house_rules.is_object() && !invitation.house_rules.empty();
    if (types::awaits_answer_from(invitation, me)) {
        const auto starter = std::ranges::find(players, invitation.started_by, &types::PlayerRef::id);
        const std::string name = starter == players.end() ? invitation.started_by : starter->name;
        return texts::translate(house ? "invitation.asked" : "invitation.asked_plain", {{"name", name}});
    }
    // Persons only: a computer never answers, even when listed as accepted.
    std::size_t accepted = 0, needed = 0;
    // Two persons and a computer, with one person and the computer accepted, give 1 of 2. Counting
    // runs over the players, so an accepted id that is listed twice or has no seat adds nothing
    // extra.
    for (const auto& p : players) {
        if (p.computer) continue;
        ++needed;
        if (std::ranges::find(invitation.accepted, p.id) != invitation.accepted.end()) ++accepted;
    }
    return texts::translate(house ? "invitation.waiting" : "invitation.waiting_plain",
                            {{"accepted", std::to_string(accepted)}, {"needed", std::to_string(needed)}});
}

}  // namespace morvane::invitation
