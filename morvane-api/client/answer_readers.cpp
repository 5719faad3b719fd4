/*
 * Turns answers that the usual envelope handling does not fit into results, and holds the client
 * operations that use them. Each decoder is a pair of functions: the first decides from status and
 * headers whether the body is wanted, the second builds the result from the response. The two must
 * agree, so both call the same status helpers. An operation builds its request and passes it with
 * its decoder to exchange.
 */
#include "morvane-api/client/answer_readers.h"

#include <QString>

#include "morvane-api/client/client.h"
#include "morvane-api/client/paths.h"
#include "morvane-api/json/reader.h"
#include "morvane-api/types/envelope.h"
#include "morvane-api/types/game_requests.h"
#include "morvane-api/types/player_account.h"
#include "morvane-api/types/sign_in.h"

namespace morvane_api::client {

namespace {

bool error_status(int status) { return status >= 400 && status <= 599; }

// A 404 whose headers do not announce JSON has no refusal to parse; a 404 with JSON does and is
// read like other refusals.
bool plain_404(int status, const std::vector<http::Header>& headers) {
    return status == 404 && !answers_json(headers);
}

Result<types::Refusal> read_refusal(http::Response&& response) {
    // Copied before take_body consumes the response, because a decode error further down still has
    // to name the url.
    std::string url = response.url;
    auto body = std::move(response).take_body();
    if (!body) return std::unexpected(Error(std::move(body.error())));
    auto refusal = json::read<types::Refusal>(*body);
    if (!refusal) return std::unexpected(Error(http::Error::decode(std::move(refusal.error()), std::move(url))));
    return std::move(*refusal);
}

}  // namespace

// Success has two forms here: an empty optional means the move is acceptable, a filled one carries
// the reason it is not. A 400 with a readable refusal is thus a value, while the same body under
// 409 comes back as an error.
Decoder<std::optional<types::Refusal>> check_decoder() {
    using Out = Result<std::optional<types::Refusal>>;
    return {
        [](int status, const std::vector<http::Header>& headers) { return status != 204 && !plain_404(status, headers); },
        [](http::Response&& response) -> Out {
            // The two cases without a wanted body are settled first, before read_refusal would try
            // to parse one.
            if (response.status == 204) return std::optional<types::Refusal>();
            if (plain_404(response.status, response.headers))
                return std::unexpected(Error::Server{"not_found", "Not found."});
            // Taken before the response is moved away, since the status decides below whether the
            // refusal is a value or an error.
            const bool answer = response.status == 400;
            auto refusal = read_refusal(std::move(response));
            // An unreadable body is an error even under 400, so a broken answer never passes for a
            // refused move.
            if (!refusal) return std::unexpected(std::move(refusal.error()));
            if (answer) return std::optional<types::Refusal>(std::move(*refusal));
            return std::unexpected(refused(std::move(refusal->code), std::move(refusal->error)));
        },
    };
}

Decoder<SignUp> sign_up_decoder() {
    return {
        [](int, const std::vector<http::Header>&) { return true; },
        [](http::Response&& response) -> Result<SignUp> {
            auto envelope = types::read_response_envelope<types::HasAccount>(std::move(response));
            if (!envelope) return std::unexpected(Error(std::move(envelope.error())));
            // Success is tested before the code, so a code in a successful envelope has no effect.
            if (envelope->success) return SignUp{SignUp::Sent{}};
            if (envelope->code == "has_account") {
                std::vector<std::string> methods;
                // Without data the account is still reported as existing, with an empty list of
                // methods.
                if (envelope->data) methods = std::move(envelope->data->methods);
                return SignUp{SignUp::Existing{std::move(methods)}};
            }
            return std::unexpected(refused(std::move(envelope->code), std::move(envelope->error)));
        },
    };
}

Decoder<std::string> text_decoder() {
    return {
        [](int status, const std::vector<http::Header>&) { return !error_status(status); },
        [](http::Response&& response) -> Result<std::string> {
            // The body was not asked for in this range, so the error is made from status and url
            // alone. 399 and 600 lie outside it and are read as text.
            if (error_status(response.status))
                return std::unexpected(Error(http::Error::status_error(response.status, response.url)));
            auto body = std::move(response).take_body();
            if (!body) return std::unexpected(Error(std::move(body.error())));
            // Always UTF-8, whatever character set the answer names; bad bytes become U+FFFD.
            return QString::fromUtf8(body->data(), static_cast<qsizetype>(body->size())).toStdString();
        },
    };
}

// ---- the operations that use them

Call<Result<std::optional<types::Refusal>>> Client::check_move(std::string_view game_id, std::string_view move_type,
                                                               const json::Json& move) const {
    // The body is written here, so the move need not outlive this call.
    auto builder = http::RequestBuilder::post(base_ + "/games/" + encode(game_id) + "/check");
    builder.json(types::CheckRequest{move_type, move});
    return exchange<std::optional<types::Refusal>>(std::move(builder), check_decoder());
}

// A result without an error does not mean a code was sent: callers must look at the outcome, which
// may be Existing.
Call<Result<SignUp>> Client::sign_up_with_password(std::string_view email, std::string_view password) const {
    // The body borrows the texts only while it is written; the caller's password is
    // not kept by the call.
    auto builder = http::RequestBuilder::post(base_ + "/sign-up/password");
    builder.json(types::PasswordRequest{email, password});
    // Moved, not copied: the one body holding the password goes with the exchange.
    return exchange<SignUp>(std::move(builder), sign_up_decoder());
}

Call<Result<std::string>> Client::rules(std::string_view path) const {
    auto url = logo_url(base_, path);
    // Nothing to ask for; the shell takes any failure as "no rules text".
    if (!url) return Call<Result<std::string>>::ready(std::unexpected(Error::Empty{}));
    return exchange<std::string>(http::RequestBuilder::get(std::move(*url)), text_decoder());
}

}  // namespace morvane_api::client
