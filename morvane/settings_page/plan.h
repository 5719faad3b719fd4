#pragma once

// The plan card's rules: which payment actions a plan offers, and its wording.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/types/yearly_switch.h"

namespace morvane::shell {
struct PaidPlan;
}

namespace morvane::plan {

// The payment actions in their wire order; Shell::pay takes the number.
enum class Action : std::uint8_t {
    UpgradeYearly = 0,
    UpgradeMonthly = 1,
    Manage = 2,
    UpdateCard = 3,
    SwitchYearly = 4,
    ConfirmYearly = 5,
    KeepMonthly = 6,
};

// None while payments are closed; both upgrades on the free plan; nothing for a plan
// billed elsewhere than "paddle"; the card update when past due; the switch and the
// portal for a monthly plan that renews; else the portal.
std::vector<Action> actions(const shell::PaidPlan* plan, bool payments_open);
// With an offer held the card shows only its two answers.
std::vector<Action> card_actions(const shell::PaidPlan* plan, bool payments_open, bool offer_held);

std::string_view label_key(Action action);
// "Paid, monthly" and the other kinds; an unknown kind as it is.
std::string kind_name(std::string_view kind);
// The plan's second line: when it ends, renews or runs to, or that a payment failed.
std::string state_line(const shell::PaidPlan& plan);
// "Switching charges … Your plan then renews on …".
std::string offer(const morvane_api::types::YearlySwitch& offer);

}  // namespace morvane::plan
