#pragma once

// The body that creates an invite link.

#include <cstdint>

#include "morvane-api/json/writer.h"

namespace morvane_api::types {

struct InviteLinkRequest {
    std::uint32_t uses = 0;  // how many people may join with the link
};

inline void write_json(json::Writer& w, const InviteLinkRequest& r) {
    w.begin_object();
    json::write_field(w, "uses", r.uses);
    w.end_object();
}

}  // namespace morvane_api::types
