#pragma once

// The CSRF step of every request attempt, and the test for an answer that refused it.

#include <memory>
#include <string>
#include <vector>

#include "morvane-api/http/client.h"
#include "morvane-api/http/request.h"

namespace morvane_api::session {

// The context of one attempt: made afresh before each.
struct Csrf {
    std::string base;
    std::shared_ptr<http::Client> http;
    bool signed_in = false;

    // Gives the request to send. Nothing needs adding today; the step stays so that a
    // stamp, when one is needed, goes on in one place for the first try and the repeat.
    http::Request stamped(http::Request request) &&;
};

// True when the answer carries "X-CSRF-Refused" (any letter case in the name) whose
// first value is exactly "true"; values of repeated lines may come joined by ",".
bool csrf_refused(const std::vector<http::Header>& headers);

}  // namespace morvane_api::session
