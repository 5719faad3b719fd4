/*
 * Works on copies of the invitation list and of the set of ids being mailed, matching by invite id
 * and leaving the inputs untouched, and picks the text key for an invite's mail status. It also
 * builds the message that carries the download link.
 */
#include "morvane/friends/beta_invites.h"

#include <algorithm>

#include "morvane/start/service.h"
#include "morvane/texts/app_texts.h"

namespace morvane::beta_invites {

// The fresh invite goes first, and an older entry with its id is dropped, so giving the same
// invite again moves it to the front instead of listing it twice.
std::vector<BetaInvite> given(std::span<const BetaInvite> invites, const BetaInvite& fresh) {
    std::vector<BetaInvite> out{fresh};
    for (const auto& i : invites)
        if (i.id != fresh.id) out.push_back(i);
    return out;
}

// Keeps the length and order; an id not in the list changes nothing.
std::vector<BetaInvite> replaced(std::span<const BetaInvite> invites, const BetaInvite& changed) {
    std::vector<BetaInvite> out(invites.begin(), invites.end());
    for (auto& i : out)
        if (i.id == changed.id) i = changed;
    return out;
}

std::vector<BetaInvite> withdrawn(std::span<const BetaInvite> invites, std::string_view id) {
    std::vector<BetaInvite> out;
    for (const auto& i : invites)
        if (i.id != id) out.push_back(i);
    return out;
}

// An id stays only while the list holds its invite and that invite is not yet marked as mailed, so
// ids of withdrawn invites fall out too.
std::set<std::string> still_sending(const std::set<std::string>& sending, std::span<const BetaInvite> invites) {
    std::set<std::string> out;
    for (const auto& id : sending)
        if (std::ranges::any_of(invites, [&](const BetaInvite& i) { return i.id == id && !i.emailed; }))
            out.insert(id);
    return out;
}

// The invite's own record outranks the sending set: an id still in the set reads as emailed once
// the record says so. The views point at string literals, so they stay valid after the call.
std::optional<std::string_view> status_key(const BetaInvite& invite, const std::set<std::string>& sending) {
    if (invite.state != morvane_api::types::BetaInviteState::Waiting) return std::nullopt;
    if (invite.emailed) return "beta_invites.emailed";
    if (sending.contains(invite.id)) return "beta_invites.sending";
    return "beta_invites.not_emailed";
}

// A program constant, not a setting: the text goes out to other people.
std::string download_page() { return std::string(service::web_site) + "/download"; }

std::string message() { return texts::translate("beta_invites.message", {{"link", download_page()}}); }

}  // namespace morvane::beta_invites
