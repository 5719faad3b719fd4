/*
 * Picks the waiting links out of a list and words one link's use count and time left. status()
 * builds on left_text(), and both take the current time as an argument.
 */
#include "morvane/friends/invite_links.h"

#include "morvane/texts/app_texts.h"

namespace morvane::invite_links {

// The references point into the caller's links, which must outlive the result.
std::vector<std::reference_wrapper<const InviteLink>> waiting(std::span<const InviteLink> links) {
    std::vector<std::reference_wrapper<const InviteLink>> out;
    for (const auto& l : links)
        if (l.state == morvane_api::types::InviteLinkState::Waiting) out.push_back(std::cref(l));
    return out;
}

std::string left_text(const Timestamp& expires, const Timestamp& now) {
    // Whole seconds, truncated toward zero.
    const auto span = (expires.seconds - now.seconds) + std::chrono::nanoseconds(std::int64_t(expires.nanos)) -
                      std::chrono::nanoseconds(std::int64_t(now.nanos));
    const std::int64_t s = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    // Days are whole hours rounded up: 86400 s is 24 hours and (24 + 23) / 24 = 1 day, while 90000
    // s is 25 hours and gives 2. Zero and negative spans fall through to the last text.
    if (s > 86399) return texts::translate_counted("invite_links.days_left", (s / 3600 + 23) / 24);
    return texts::translate("invite_links.hours_left");
}

std::string status(const InviteLink& link, const Timestamp& now) {
    return texts::translate("invite_links.used",
                            {{"used", std::int64_t(link.used)}, {"uses", std::int64_t(link.uses)}}) +
           " \u00b7 " + left_text(link.expires_at, now);
}

}  // namespace morvane::invite_links
