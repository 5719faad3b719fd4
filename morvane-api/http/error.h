#pragma once

// Errors of the HTTP layer beneath the API client.

#include <optional>
#include <string>

#include "morvane-api/json/reader.h"

namespace morvane_api::http {

struct Error {
    enum class Kind {
        builder,    // the request could not be built (bad address, header or body)
        transport,  // connecting, sending or receiving failed
        timeout,
        body,       // the response body could not be gathered
        decode,     // the body was gathered but did not read
        status,     // the server answered with an error status where success was required
    };
    Kind kind = Kind::transport;
    std::string message;
    std::optional<json::Error> source;  // the reading or writing error behind it
    std::string url;

    static Error builder(std::string message, std::optional<json::Error> source = std::nullopt) {
        return {Kind::builder, std::move(message), std::move(source), {}};
    }
    static Error decode(json::Error source, std::string url) {
        return {Kind::decode, "error decoding response body", std::move(source), std::move(url)};
    }
    // A status of 400 to 599 where the caller needs a success.
    static Error status_error(int status, std::string url);

    // For people and logs: the kind's text, the message and the address without its
    // query or fragment (queries may carry search texts or codes). The reading error
    // behind a decode failure stays out of it; debug() shows it.
    std::string text() const;
    std::string debug() const;
};

}  // namespace morvane_api::http
