#pragma once

// A message from the contact page of the service's web site, listed for the operators.

#include <cstdint>
#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

struct ContactRequest {
    std::uint64_t number = 0;  // names it when it is marked answered
    std::string email;
    std::string topic;
    std::string message;
    std::string source;
    json::Timestamp sent_at;
    bool operator==(const ContactRequest&) const = default;
};

constexpr auto describe(std::type_identity<ContactRequest>) {
    using C = ContactRequest;
    return json::record<C>("ContactRequest", json::required("number", &C::number), json::required("email", &C::email),
                           json::with_reader(json::defaulted("topic", &C::topic), &json::read_name), json::with_reader(json::defaulted("message", &C::message), &json::read_note),
                           json::defaulted("source", &C::source), json::required("sent_at", &C::sent_at));
}

}  // namespace morvane_api::types
