#pragma once

// The server's answer around a payload.

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/http/response.h"
#include "morvane-api/json/record.h"

namespace morvane_api::types {

template <class T>
struct Envelope {
    bool success = false;
    std::optional<T> data;  // "data": null and no "data" both give none
    std::string error;      // the server's message for people, with a refusal
    std::string code;       // the machine-readable reason, such as "signed_out"
};

template <class T>
constexpr auto describe(std::type_identity<Envelope<T>>) {
    using E = Envelope<T>;
    return json::record<E>("Envelope",
                           json::required("success", &E::success),
                           json::optional("data", &E::data),
                           json::defaulted("error", &E::error),
                           json::defaulted("code", &E::code));
}

// A payload that is a list of JSON objects, each kept as it was sent.
struct JsonObject {
    json::Json value = json::Json::object();
};

template <class T>
std::expected<Envelope<T>, json::Error> read_envelope(std::string_view body) {
    return json::read<Envelope<T>>(body);
}

// Gathers the body of a response and reads it. A body that cannot be gathered gives
// the transport's error unchanged; one that does not read gives a decode error whose
// source is the reading error and which carries the response's address.
template <class T>
std::expected<Envelope<T>, http::Error> read_response_envelope(http::Response&& response) {
    auto body = std::move(response).take_body();
    if (!body) return std::unexpected(std::move(body.error()));
    auto envelope = read_envelope<T>(*body);
    if (!envelope) return std::unexpected(http::Error::decode(std::move(envelope.error()), response.url));
    return std::move(*envelope);
}

}  // namespace morvane_api::types

template <>
struct morvane_api::json::Codec<morvane_api::types::JsonObject> {
    static bool read(Reader& r, morvane_api::types::JsonObject& out) { return r.read_json_object(out.value); }
};
