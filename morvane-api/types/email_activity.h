#pragma once

// The operators' e-mail figures.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"

namespace morvane_api::activity {

struct EmailDay {
    std::string day;
    json::TextMap<std::uint64_t> sent;  // by kind, in byte order of the kind; a missing kind is 0
    std::uint64_t unsubscribed = 0;
    std::uint64_t bounced = 0;
    std::uint64_t complained = 0;
    bool operator==(const EmailDay&) const = default;
};

constexpr auto describe(std::type_identity<EmailDay>) {
    using D = EmailDay;
    return json::record<D>("EmailDay", json::defaulted("day", &D::day), json::defaulted("sent", &D::sent),
                           json::defaulted("unsubscribed", &D::unsubscribed), json::defaulted("bounced", &D::bounced),
                           json::defaulted("complained", &D::complained));
}

struct EmailActivity {
    std::vector<std::string> kinds;  // in the page's order
    std::uint64_t unsubscribed = 0;
    std::optional<std::uint64_t> bounces;     // none: not recorded, unlike 0
    std::optional<std::uint64_t> complaints;  // none: not recorded, unlike 0
    std::vector<EmailDay> days;               // oldest first; the last is today
    bool operator==(const EmailActivity&) const = default;
};

constexpr auto describe(std::type_identity<EmailActivity>) {
    using E = EmailActivity;
    return json::record<E>("EmailActivity", json::defaulted("kinds", &E::kinds),
                           json::defaulted("unsubscribed", &E::unsubscribed),
                           json::optional_or_absent("bounces", &E::bounces),
                           json::optional_or_absent("complaints", &E::complaints), json::defaulted("days", &E::days));
}

}  // namespace morvane_api::activity
