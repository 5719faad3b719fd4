/*
 * Turns the state of a paid plan into the buttons and wording of the plan card. PlanCard takes its
 * buttons from card_actions and their text keys from label_key, while kind_name, state_line and
 * offer return finished wording. Nothing is stored between calls.
 */
#include "morvane/settings_page/plan.h"

#include <chrono>

#include "morvane/settings_page/privacy.h"
#include "morvane/shell/shell.h"
#include "morvane/texts/app_texts.h"

namespace morvane::plan {

namespace {

// Rounds down to the whole day, with no shift to the player's time zone.
std::string day_of(const morvane_api::json::Timestamp& at) {
    return privacy::long_date(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(at.seconds)));
}

}  // namespace

std::vector<Action> actions(const shell::PaidPlan* plan, bool payments_open) {
    // Tested before the missing plan, so closed payments hide the upgrades too.
    if (!payments_open) return {};
    if (!plan) return {Action::UpgradeYearly, Action::UpgradeMonthly};
    if (plan->provider.value_or("") != "paddle") return {};
    // Comes before the monthly case, so an unpaid monthly plan cannot be offered the switch.
    if (plan->past_due) return {Action::UpdateCard};
    if (plan->plan.value_or("") == "monthly" && !plan->ends) return {Action::SwitchYearly, Action::Manage};
    return {Action::Manage};
}

std::vector<Action> card_actions(const shell::PaidPlan* plan, bool payments_open, bool offer_held) {
    // A held offer wins over everything, even closed payments.
    if (offer_held) return {Action::ConfirmYearly, Action::KeepMonthly};
    return actions(plan, payments_open);
}

std::string_view label_key(Action action) {
    switch (action) {
    case Action::UpgradeYearly: return "plan.upgrade_yearly";
    case Action::UpgradeMonthly: return "plan.upgrade_monthly";
    case Action::Manage: return "plan.manage";
    case Action::UpdateCard: return "plan.update_card";
    case Action::SwitchYearly: return "plan.switch_yearly";
    case Action::ConfirmYearly: return "plan.confirm_yearly";
    case Action::KeepMonthly: return "plan.keep_monthly";
    }
    // Reached only by a number outside the enum.
    return {};
}

std::string kind_name(std::string_view kind) {
    if (kind == "monthly" || kind == "yearly" || kind == "beta_year" || kind == "admin_gift" || kind == "referral_month")
        return texts::translate("plan." + std::string(kind));
    return std::string(kind);
}

// The first match decides: a plan both past due and ending reports the failed payment. A
// "beta_year" plan with neither mark falls through to "plan.until".
std::string state_line(const shell::PaidPlan& plan) {
    const std::string date = day_of(plan.paid_until);
    if (plan.past_due) return texts::translate("plan.past_due");
    if (plan.ends) return texts::translate("plan.ends", {{"date", date}});
    const std::string kind = plan.plan.value_or("");
    if (kind == "monthly" || kind == "yearly") return texts::translate("plan.renews", {{"date", date}});
    return texts::translate("plan.until", {{"date", date}});
}

std::string offer(const morvane_api::types::YearlySwitch& offer) {
    return texts::translate("plan.switch_offer", {{"total", offer.total},
                                                  {"currency", offer.currency},
                                                  {"tax", offer.tax},
                                                  {"date", day_of(offer.renews_at)}});
}

}  // namespace morvane::plan
