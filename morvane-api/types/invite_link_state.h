#pragma once

#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

// Where an invite link stands. A name this client does not know reads as Other.
enum class InviteLinkState { Waiting, Withdrawn, RunOut, Other };

constexpr auto describe_choice(std::type_identity<InviteLinkState>) {
    return json::choice<InviteLinkState>({{InviteLinkState::Waiting, "waiting"},
                                          {InviteLinkState::Withdrawn, "withdrawn"},
                                          {InviteLinkState::RunOut, "run_out"}},
                                         InviteLinkState::Other);
}

}  // namespace morvane_api::types
