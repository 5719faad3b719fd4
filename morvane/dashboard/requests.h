#pragma once

// The card of requests that operators answer, above the dashboard's columns: the
// invite requests' card, then the contact requests' card. Each view builds its own
// card; this only asks them and stacks what they give.

#include <functional>
#include <optional>

#include <QVariantList>
#include <QVariantMap>

namespace morvane::dashboard {

// A request view: its card for the operator flag, or none. Empty: no view.
using RequestView = std::function<std::optional<QVariantMap>(bool operator_flag)>;

// The cards to stack, in order; empty: no card at all. Nothing without an invite
// requests view, whatever the contact requests view has.
QVariantList invite_requests_card(bool operator_flag, const RequestView& invite, const RequestView& contact);

}  // namespace morvane::dashboard
