/*
 * Writes the e-mail choice as a JSON object with the single member "on".
 */
#include "morvane-api/types/yearly_switch.h"

namespace morvane_api::types {

void write_json(json::Writer& w, const GameEmailsRequest& r) {
    w.begin_object();
    json::write_field(w, "on", r.on);
    w.end_object();
}

}  // namespace morvane_api::types
