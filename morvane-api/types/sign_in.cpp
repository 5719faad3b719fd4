/*
 * Writes the two request bodies as JSON objects straight from borrowed texts, which must stay
 * alive until the call returns.
 */
#include "morvane-api/types/sign_in.h"

namespace morvane_api::types {

void write_json(json::Writer& w, const PasswordRequest& r) {
    w.begin_object();
    json::write_field(w, "email", r.email);
    json::write_field(w, "password", r.password);
    w.end_object();
}

void write_json(json::Writer& w, const ForgotPasswordRequest& r) {
    w.begin_object();
    json::write_field(w, "email", r.email);
    w.end_object();
}

}  // namespace morvane_api::types
