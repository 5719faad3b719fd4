#pragma once

// The server's reason for turning down a move it was asked to check, and the body of
// a failed request.

#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

struct Refusal {
    std::string code;   // machine reason; "signed_out" is the one the client tests
    std::string error;  // for people
    json::Json data;    // the server's details, kept as sent; null when none
    bool operator==(const Refusal&) const = default;
};

constexpr auto describe(std::type_identity<Refusal>) {
    return json::record<Refusal>("Refusal", json::defaulted("code", &Refusal::code),
                                 json::defaulted("error", &Refusal::error), json::defaulted("data", &Refusal::data));
}

}  // namespace morvane_api::types
