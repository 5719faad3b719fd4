/*
 * Spends a fresh ceremony at once or asks the server for a new one; both paths then meet in the
 * same local step, which makes no credential.
 */
#include "morvane/sign_in/web_passkey.h"

#include <utility>

namespace morvane::web_passkey {

using morvane_api::client::Call;
using morvane_api::client::Result;
namespace types = morvane_api::types;

bool fresh(const Ahead& ahead, Clock::time_point now) {
    const auto elapsed = now < ahead.prepared_at ? Clock::duration::zero() : now - ahead.prepared_at;
    // The bound is strict: 239 s still passes, exactly 240 s does not.
    return elapsed < fresh_for;
}

namespace {

// The platform's step from creation options to a credential: there is none here.
Added without_credential(std::string /*ceremony*/) { return added_as::NotMade{}; }

}  // namespace

Call<Added> add(morvane_api::client::Client client, std::optional<Ahead> ahead, Clock::time_point now) {
    std::optional<std::string> ceremony;
    if (ahead && fresh(*ahead, now)) ceremony = std::move(ahead->start.ceremony);
    ahead.reset();
    if (ceremony) return Call<Added>::ready(without_credential(std::move(*ceremony)));
    return client.start_passkey().map([](Result<types::PasskeyStart> started) -> Added {
        // Only this branch carries an error, which tells a failed start request from the absent
        // credential step.
        if (!started) return added_as::NotMade{std::move(started.error())};
        return without_credential(std::move(started->ceremony));
    });
}

}  // namespace morvane::web_passkey
