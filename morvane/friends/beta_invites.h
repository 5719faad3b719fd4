#pragma once

// The player's e-mail invitations as the friends page keeps them, and the one event
// every failed request of the page ends in.

#include <QMetaType>

#include "morvane-api/client/error.h"

namespace morvane::beta_invites {

// A request of the friends page (or its add-friend box) failed; the error is as the
// client gave it. The shell shows its text unless the error ends the sign-in.
struct Failed {
    morvane_api::client::Error error = morvane_api::client::Error::Cancelled{};
};

}  // namespace morvane::beta_invites

Q_DECLARE_METATYPE(morvane::beta_invites::Failed)
