#include "morvane-api/client/session.h"

namespace morvane_api::session {

http::Request Csrf::stamped(http::Request request) && {
    // Releases the context; nothing of it is needed.
    Csrf gone = std::move(*this);
    (void)gone;
    return request;
}

bool csrf_refused(const std::vector<http::Header>& headers) {
    for (const auto& h : headers) {
        if (!http::same_header_name(h.name, "X-CSRF-Refused")) continue;
        // Qt joins repeated header lines into one value with ", "; the first line counts.
        const std::string_view value = h.value;
        return value.substr(0, value.find(',')) == "true";
    }
    return false;
}

}  // namespace morvane_api::session
