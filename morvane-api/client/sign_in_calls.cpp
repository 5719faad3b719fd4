#include "morvane-api/client/client.h"
#include "morvane-api/types/sign_in.h"
#include "morvane-api/types/sign_in_methods.h"

namespace morvane_api::client {

Call<Result<KeptSignIn>> Client::sign_in_with_password(std::string_view email, std::string_view password) const {
    auto builder = http::RequestBuilder::post(base_ + "/sign-in/password");
    builder.json(types::PasswordRequest{email, password});
    // Moved, not copied: the one body holding the password goes with the exchange. The
    // answer's CSRF token is dropped by kept().
    return required(send<types::SignedIn>(std::move(builder))).map([](Result<types::SignedIn> r) -> Result<KeptSignIn> {
        if (!r) return std::unexpected(std::move(r.error()));
        return kept(std::move(*r));
    });
}

Call<Result<types::PasskeyStart>> Client::start_passkey() const {
    return required(send<types::PasskeyStart>(http::RequestBuilder::post(base_ + "/players/me/passkeys/start")));
}

}  // namespace morvane_api::client
