#pragma once

// Readers for the answers that do not follow the usual envelope rules: the move
// check goes by status, the sign-up turns "has_account" into a result, and rules
// documents are plain text.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "morvane-api/client/exchange.h"
#include "morvane-api/types/refusal.h"

namespace morvane_api::client {

// What the server made of a sign-up it answered.
struct SignUp {
    // The code is on its way to the address.
    struct Sent {
        bool operator==(const Sent&) const = default;
    };
    // The address already has an account, with these sign-in methods in the server's order.
    struct Existing {
        std::vector<std::string> methods;
        bool operator==(const Existing&) const = default;
    };
    std::variant<Sent, Existing> outcome;
    bool operator==(const SignUp&) const = default;
};

// 204 is acceptable (body unread), 400 a bare refusal; a plain 404 is "not_found";
// every other answer is read as a refusal and becomes an error.
Decoder<std::optional<types::Refusal>> check_decoder();

// Every answer is read as the envelope, whatever its status: success is Sent, the code
// "has_account" is Existing, anything else a refusal.
Decoder<SignUp> sign_up_decoder();

// 400 to 599 fail unread; anything else is the body as UTF-8, bad bytes replaced.
Decoder<std::string> text_decoder();

}  // namespace morvane_api::client
