/*
 * Writes the request for a plan's payment page, an object with "plan" alone.
 */
#include "morvane-api/types/payment_links.h"

namespace morvane_api::types {

void write_json(json::Writer& w, const CheckoutAsk& r) {
    w.begin_object();
    json::write_field(w, "plan", r.plan);
    w.end_object();
}

}  // namespace morvane_api::types
