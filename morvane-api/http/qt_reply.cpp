/*
 * Turns a finished Qt reply into a Response. The address, status and headers are copied first,
 * whatever the outcome; then the reply's error code and the status together decide whether the
 * body holds the bytes or an Error.
 */
#include "morvane-api/http/qt_reply.h"

#include <QNetworkReply>

namespace morvane_api::http {

bool failed_below_http(QNetworkReply::NetworkError e) {
    // Network-layer codes (1 to 99), proxy codes (101 to 199) and a broken protocol;
    // Qt gives the other codes for HTTP error statuses, whose body still arrives
    // (400 comes as ProtocolInvalidOperationError).
    const int code = static_cast<int>(e);
    return (code >= 1 && code <= 199) || e == QNetworkReply::ProtocolUnknownError || e == QNetworkReply::ProtocolFailure;
}

Response gather_reply(QNetworkReply& reply) {
    Response r;
    r.url = reply.url().toString(QUrl::FullyEncoded).toStdString();
    // Without a status line the attribute is empty and this gives 0, which the transport case
    // below relies on.
    r.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    for (const auto& [name, value] : reply.rawHeaderPairs()) r.headers.push_back({name.toStdString(), value.toStdString(), false});
    const auto error = reply.error();
    // Comes first because both codes lie in the network range and would otherwise count as
    // transport or body failures.
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        r.body = std::unexpected(Error{Error::Kind::timeout, reply.errorString().toStdString(), std::nullopt, r.url});
    } else if (failed_below_http(error) && r.status == 0) {
        r.body = std::unexpected(Error{Error::Kind::transport, reply.errorString().toStdString(), std::nullopt, r.url});
    } else if (failed_below_http(error)) {
        // A status had arrived, so the connection broke while the body was coming.
        r.body = std::unexpected(Error{Error::Kind::body, reply.errorString().toStdString(), std::nullopt, r.url});
    } else {
        r.body = reply.readAll().toStdString();
    }
    return r;
}

}  // namespace morvane_api::http
