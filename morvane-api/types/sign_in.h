#pragma once

// The answer to a sign-in, and the bodies of the password and forgotten-password
// requests.

#include <string>
#include <string_view>
#include <type_traits>

#include "morvane-api/json/record.h"
#include "morvane-api/json/writer.h"

namespace morvane_api::types {

// Holds secrets: never log or print the tokens.
struct SignedIn {
    std::string player_id;
    std::string token;       // the session token
    std::string csrf_token;  // empty when the server gives none
    bool operator==(const SignedIn&) const = default;
};

// Borrow the caller's texts while the body is written.
struct PasswordRequest {
    std::string_view email;
    std::string_view password;
};

struct ForgotPasswordRequest {
    std::string_view email;
};

void write_json(json::Writer& w, const PasswordRequest& r);
void write_json(json::Writer& w, const ForgotPasswordRequest& r);

constexpr auto describe(std::type_identity<SignedIn>) {
    return json::record<SignedIn>("SignedIn", json::required("player_id", &SignedIn::player_id),
                                  json::required("token", &SignedIn::token),
                                  json::defaulted("csrf_token", &SignedIn::csrf_token));
}

}  // namespace morvane_api::types
