/*
 * Writes the body naming one request, such as {"number":7} for number 7.
 */
#include "morvane-api/types/invite_links.h"

namespace morvane_api::types {

void write_json(json::Writer& w, const InviteRequestAnswer& r) {
    w.begin_object();
    json::write_field(w, "number", r.number);
    w.end_object();
}

}  // namespace morvane_api::types
