#pragma once

// The one failure value of every server request.

#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "morvane-api/http/error.h"

namespace morvane_api::client {

struct Error {
    // No answer, an unreadable answer, or a request that could not be built.
    struct Transport {
        http::Error error;
    };
    // The server refused the request (any code but "signed_out"), or a plain 404.
    struct Server {
        std::string code;
        std::string message;
    };
    // A record was needed and the answer carried none; or a blank logo path.
    struct Empty {};
    // The request's task ended without a result.
    struct Cancelled {};
    // A downloaded logo or picture is no PNG file.
    struct NotPng {};
    // The server says the sign-in is gone.
    struct SignedOut {
        std::string message;
    };

    using Kind = std::variant<Transport, Server, Empty, Cancelled, NotPng, SignedOut>;
    Kind kind;

    Error(Transport v) : kind(std::move(v)) {}
    Error(Server v) : kind(std::move(v)) {}
    Error(Empty v) : kind(v) {}
    Error(Cancelled v) : kind(v) {}
    Error(NotPng v) : kind(v) {}
    Error(SignedOut v) : kind(std::move(v)) {}
    Error(http::Error e) : kind(Transport{std::move(e)}) {}

    template <class K>
    bool is() const { return std::holds_alternative<K>(kind); }
    template <class K>
    const K* get() const { return std::get_if<K>(&kind); }

    // What people see: fixed English texts, or the server's own message.
    std::string text() const;
    // The kind and its payload, for developers.
    std::string debug() const;
    // The refusal code as logged: the server's code, "signed_out", or empty.
    std::string_view code() const;
};

template <class T>
using Result = std::expected<T, Error>;

// The error for a refusal the server stated in its envelope.
Error refused(std::string code, std::string message);

}  // namespace morvane_api::client
