#pragma once

#include "morvane-api/http/response.h"

class QNetworkReply;

namespace morvane_api::http {

// Gathers a finished reply: status, final address, headers and the whole body. A
// reply that failed below HTTP (refused, reset, cut off) gives a body error; an HTTP
// error status still carries its body.
Response gather_reply(QNetworkReply& reply);

}  // namespace morvane_api::http
