#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "morvane-api/http/error.h"
#include "morvane-api/http/request.h"

namespace morvane_api::http {

// A response whose body has been gathered whole (or failed to be).
struct Response {
    int status = 0;
    std::string url;
    std::vector<Header> headers;
    std::expected<std::string, Error> body;

    // The first header of that name, compared without regard to case.
    std::optional<std::string_view> header(std::string_view name) const;
    // Moves the body out; the response keeps its status, address and headers.
    std::expected<std::string, Error> take_body() && { return std::exchange(body, std::string{}); }
};

}  // namespace morvane_api::http
