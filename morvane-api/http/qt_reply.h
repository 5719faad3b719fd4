#pragma once

#include "morvane-api/http/response.h"

#include <QNetworkReply>

namespace morvane_api::http {

// A failure of the connection itself, as opposed to an HTTP error status.
bool failed_below_http(QNetworkReply::NetworkError e);

// Gathers a finished reply: status, final address, headers and the whole body. A
// reply that failed below HTTP (refused, reset, cut off) gives a body error; an HTTP
// error status still carries its body.
Response gather_reply(QNetworkReply& reply);

}  // namespace morvane_api::http
