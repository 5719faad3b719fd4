#pragma once

// The state of a beta invite, and the answer to giving one or sending its e-mail again.

#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

// No catch-all: any other text fails.
enum class BetaInviteState { Waiting, Joined };

constexpr auto describe_choice(std::type_identity<BetaInviteState>) {
    return json::choice<BetaInviteState>({{BetaInviteState::Waiting, "waiting"}, {BetaInviteState::Joined, "joined"}});
}

// The state read from a value that its holder buffered first (inside a given invite):
// a one-key object may also hold {}, and wrong kinds fail with other messages.
bool read_buffered_beta_invite_state(json::Reader& r, BetaInviteState& out);

// While one of these lives on a thread, beta invite states read there are read the
// buffered way. A given invite's reader holds one while its invite is read from the
// keys it set aside; the invite's own reader cannot tell the two apart otherwise.
class BufferedBetaInviteStates {
public:
    BufferedBetaInviteStates();
    ~BufferedBetaInviteStates();
    BufferedBetaInviteStates(const BufferedBetaInviteStates&) = delete;
    BufferedBetaInviteStates& operator=(const BufferedBetaInviteStates&) = delete;
    static bool active();

private:
    bool outer_;
};

struct BetaInvite;

// One invite whose keys stand beside "email_daily_limit" in the same object. A
// template only so that this header and the invite's, which needs the state above,
// can include each other: use GivenBetaInvite.
template <class Invite = BetaInvite>
struct GivenBetaInviteOf {
    Invite invite;
    bool email_daily_limit = false;  // saved, not e-mailed: the day's limit was reached
    bool operator==(const GivenBetaInviteOf&) const = default;
};
using GivenBetaInvite = GivenBetaInviteOf<>;

template <class Invite>
constexpr auto describe(std::type_identity<GivenBetaInviteOf<Invite>>) {
    using G = GivenBetaInviteOf<Invite>;
    return json::record<G>("GivenBetaInvite", json::flatten(&G::invite),
                           json::defaulted("email_daily_limit", &G::email_daily_limit));
}

}  // namespace morvane_api::types

template <>
struct morvane_api::json::Codec<morvane_api::types::BetaInviteState> {
    static bool read(Reader& r, morvane_api::types::BetaInviteState& out);
};

// As any record with a flattened member, with the invite's states read the buffered way.
template <class Invite>
struct morvane_api::json::Codec<morvane_api::types::GivenBetaInviteOf<Invite>> {
    static bool read(Reader& r, morvane_api::types::GivenBetaInviteOf<Invite>& out) {
        morvane_api::types::BufferedBetaInviteStates buffered;
        return read_record(r, out);
    }
};

// The invite itself; its header includes this one for the state.
#include "morvane-api/types/beta_invite_records.h"
