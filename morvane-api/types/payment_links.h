#pragma once

// Asking for the payment page of a plan, and the page's address.

#include <string>
#include <string_view>
#include <type_traits>

#include "morvane-api/json/record.h"
#include "morvane-api/json/writer.h"

namespace morvane_api::types {

struct CheckoutAsk {
    std::string_view plan;  // "monthly" or "yearly"
};

// Only data here: the code that opens the address checks it there.
struct PaymentLink {
    std::string url;
    bool operator==(const PaymentLink&) const = default;
};

void write_json(json::Writer& w, const CheckoutAsk& r);

constexpr auto describe(std::type_identity<PaymentLink>) {
    return json::record<PaymentLink>("PaymentLink", json::required("url", &PaymentLink::url));
}

}  // namespace morvane_api::types
