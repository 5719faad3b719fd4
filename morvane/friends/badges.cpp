/*
 * Turns an invited address into its capital initial and picks out the beta invites still waiting.
 */
#include "morvane/friends/badges.h"

namespace morvane::friends {

QString initial(std::string_view email) {
    const QString text = QString::fromUtf8(email.data(), qsizetype(email.size()));
    if (text.isEmpty()) return {};
    // A character outside the BMP takes two UTF-16 units; cutting after one would leave half a
    // surrogate pair.
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text.left(first).toUpper();
}

std::vector<std::reference_wrapper<const morvane_api::types::BetaInvite>> waiting(
    std::span<const morvane_api::types::BetaInvite> invites) {
    // The entries refer into the caller's storage, which must outlive the result.
    std::vector<std::reference_wrapper<const morvane_api::types::BetaInvite>> out;
    for (const auto& invite : invites)
        if (invite.state == morvane_api::types::BetaInviteState::Waiting) out.push_back(std::cref(invite));
    return out;
}

}  // namespace morvane::friends
