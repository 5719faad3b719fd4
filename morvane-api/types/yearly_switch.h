#pragma once

// The offer to switch a monthly paid plan to a yearly one, and the player's choice on
// e-mails about games with strangers.

#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"
#include "morvane-api/json/writer.h"

namespace morvane_api::types {

// The amounts are the server's formatted texts; they are shown, never computed with.
struct YearlySwitch {
    std::string total;
    std::string tax;
    std::string currency;
    json::Timestamp renews_at;
    bool operator==(const YearlySwitch&) const = default;
};

constexpr auto describe(std::type_identity<YearlySwitch>) {
    using R = YearlySwitch;
    return json::record<R>("YearlySwitch", json::required("total", &R::total), json::required("tax", &R::tax),
                           json::required("currency", &R::currency), json::required("renews_at", &R::renews_at));
}

struct GameEmailsRequest {
    bool on = false;  // always written, false included
};

void write_json(json::Writer& w, const GameEmailsRequest& r);

}  // namespace morvane_api::types
