#pragma once

// The account's sign-in methods, the start of a passkey ceremony, and the body that
// adds a password.

#include <string>
#include <string_view>
#include <type_traits>

#include "morvane-api/json/record.h"
#include "morvane-api/json/writer.h"

namespace morvane_api::types {

// "method" is the server's word and kept whole: "password", "google", "apple",
// "passkey", or "passkey:" followed by more for one passkey among several.
struct SignInMethod {
    std::string method;
    json::Timestamp added_at;
    bool operator==(const SignInMethod&) const = default;
};

constexpr auto describe(std::type_identity<SignInMethod>) {
    return json::record<SignInMethod>("SignInMethod", json::required("method", &SignInMethod::method),
                                      json::required("added_at", &SignInMethod::added_at));
}

// True for "passkey" and for every "passkey:..." method.
inline bool is_passkey(std::string_view method) {
    return method == "passkey" || method.starts_with("passkey:");
}

struct PasskeyStart {
    std::string ceremony;
    json::Json options;  // handed on whole to the ceremony; null is a value like any other
};

constexpr auto describe(std::type_identity<PasskeyStart>) {
    return json::record<PasskeyStart>("PasskeyStart", json::required("ceremony", &PasskeyStart::ceremony),
                                      json::required("options", &PasskeyStart::options));
}

// Borrows the typed password; it is a secret and must never reach a log.
struct AddPasswordRequest {
    std::string_view password;
};

inline void write_json(json::Writer& w, const AddPasswordRequest& r) {
    w.begin_object();
    json::write_field(w, "password", r.password);
    w.end_object();
}

}  // namespace morvane_api::types
