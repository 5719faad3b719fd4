/*
 * Maps settings, payment and account operations to HTTP requests, each method choosing the verb,
 * path, body and answer type. Some pass a bare path to get or post; the others prefix base_
 * themselves and go through send, whose result holds an optional value. That optional is made
 * plain by required, kept as it is by app_changes, or discarded by ignore_data where only success
 * or failure matters.
 */
#include "morvane-api/client/client.h"
#include "morvane-api/types/game_requests.h"
#include "morvane-api/types/payment_links.h"
#include "morvane-api/types/push_key.h"
#include "morvane-api/types/release_notes.h"
#include "morvane-api/types/settings_document.h"
#include "morvane-api/types/yearly_switch.h"

namespace morvane_api::client {

namespace {

// A success whose data, if any, nobody reads.
Result<void> ignore_data(Result<std::optional<json::Json>> r) {
    // The error moves on unchanged; a success counts the same with or without a value.
    if (!r) return std::unexpected(std::move(r.error()));
    return {};
}

}  // namespace

Call<Result<types::Settings>> Client::settings() const { return get<types::Settings>("/settings"); }

Call<Result<types::Settings>> Client::send_settings(const json::Json& changes) const {
    return required(send<types::Settings>(http::RequestBuilder("PATCH", base_ + "/settings").json(changes)));
}

Call<Result<types::GameEmails>> Client::set_game_emails(bool on) const {
    return required(
        send<types::GameEmails>(http::RequestBuilder("PUT", base_ + "/players/me/game-emails").json(types::GameEmailsRequest{on})));
}

Call<Result<std::optional<std::vector<types::Release>>>> Client::app_changes() const {
    // Without required, the optional stays in the result, so callers must handle a success that
    // brings no list.
    return send<std::vector<types::Release>>(http::RequestBuilder::get(base_ + "/app/changes"));
}

Call<Result<types::PaymentLink>> Client::checkout(std::string_view plan) const {
    return post<types::PaymentLink>("/payments/checkout", types::CheckoutAsk{plan});
}

Call<Result<types::PaymentLink>> Client::billing_portal() const {
    return post<types::PaymentLink>("/payments/portal", types::NoBody{});
}

Call<Result<types::YearlySwitch>> Client::yearly_offer() const {
    return required(send<types::YearlySwitch>(http::RequestBuilder::get(base_ + "/payments/yearly")));
}

Call<Result<void>> Client::switch_to_yearly() const {
    // Json serves as the answer type because ignore_data drops the value whatever it holds.
    return send<json::Json>(http::RequestBuilder::post(base_ + "/payments/yearly").json(types::NoBody{})).map(&ignore_data);
}

Call<Result<void>> Client::delete_account() const {
    return send<json::Json>(http::RequestBuilder::post(base_ + "/players/delete").json(types::NoBody{})).map(&ignore_data);
}

}  // namespace morvane_api::client
