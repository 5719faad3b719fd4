#pragma once

// Adding a passkey through the browser. The server starts a ceremony and hands out
// creation options; this desktop has no step that turns them into a credential, so an
// addition ends without a passkey once a ceremony exists. A ceremony started ahead of
// time is used for a while, so that a click need not wait for the start request.

#include <chrono>
#include <optional>
#include <string>
#include <variant>

#include "morvane-api/client/client.h"
#include "morvane-api/client/error.h"
#include "morvane-api/types/passkeys.h"
#include "morvane-api/types/sign_in_methods.h"

namespace morvane::web_passkey {

using Clock = std::chrono::steady_clock;

// A ceremony the server started before the player asked.
struct Ahead {
    morvane_api::types::PasskeyStart start;
    Clock::time_point prepared_at;
};

// How long an Ahead may be used after it arrived.
inline constexpr std::chrono::seconds fresh_for{240};

// Less than 240 s since it arrived; a clock that went back counts as no time at all.
bool fresh(const Ahead& ahead, Clock::time_point now);

namespace added_as {
struct Made {
    morvane_api::types::Passkey passkey;
};
struct Abandoned {};
// With an error when a server exchange failed, without one when no credential was made.
struct NotMade {
    std::optional<morvane_api::client::Error> error;
};
}  // namespace added_as

using Added = std::variant<added_as::Made, added_as::Abandoned, added_as::NotMade>;

// Returns at once; the work starts when the call is awaited. A fresh `ahead` saves the
// start request (only its ceremony is kept); a stale one is dropped here.
morvane_api::client::Call<Added> add(morvane_api::client::Client client, std::optional<Ahead> ahead,
                                     Clock::time_point now);

}  // namespace morvane::web_passkey
