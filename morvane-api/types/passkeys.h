#pragma once

// Passkeys registered to the signed-in player's account, and the bodies of the
// passkey and sign-in exchanges. The bodies borrow the caller's texts and JSON value,
// which must outlive the writing of the request.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "morvane-api/json/record.h"
#include "morvane-api/json/writer.h"

namespace morvane_api::types {

struct Passkey {
    std::string id;
    std::string made_on;  // the server's words; empty when it says nothing
    json::Timestamp created_at;
    json::Timestamp last_used_at;
    bool operator==(const Passkey&) const = default;
};

constexpr auto describe(std::type_identity<Passkey>) {
    using R = Passkey;
    return json::record<R>("Passkey", json::required("id", &R::id), json::defaulted("made_on", &R::made_on),
                           json::required("created_at", &R::created_at),
                           json::required("last_used_at", &R::last_used_at));
}

// Finishes a passkey creation: the ceremony the start answered and what it produced.
struct PasskeyAnswer {
    std::string_view ceremony;
    std::reference_wrapper<const json::Json> credential;  // written as held, member order kept
};

struct SignUpCodeRequest {
    std::string_view email;
    std::string_view code;
};

// A one-time sign-in code and the verifier whose challenge started the sign-in.
struct RedeemRequest {
    std::string_view code;
    std::string_view code_verifier;
};

void write_json(json::Writer& w, const PasskeyAnswer& r);
void write_json(json::Writer& w, const SignUpCodeRequest& r);
void write_json(json::Writer& w, const RedeemRequest& r);

// The typed sign-up code without any white space (ASCII and Unicode spaces and line
// breaks); none when nothing is left, so that nothing is sent.
std::optional<std::string> cleaned_code(std::string_view typed);

}  // namespace morvane_api::types
