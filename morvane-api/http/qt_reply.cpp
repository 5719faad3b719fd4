#include "morvane-api/http/qt_reply.h"

#include <QNetworkReply>

namespace morvane_api::http {

bool failed_below_http(QNetworkReply::NetworkError e) {
    const bool http_status = (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError) ||
                             (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError);
    return e != QNetworkReply::NoError && !http_status;
}

Response gather_reply(QNetworkReply& reply) {
    Response r;
    r.url = reply.url().toString(QUrl::FullyEncoded).toStdString();
    r.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    for (const auto& [name, value] : reply.rawHeaderPairs()) r.headers.push_back({name.toStdString(), value.toStdString(), false});
    const auto error = reply.error();
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        r.body = std::unexpected(Error{Error::Kind::timeout, reply.errorString().toStdString(), std::nullopt, r.url});
    } else if (failed_below_http(error) && r.status == 0) {
        r.body = std::unexpected(Error{Error::Kind::transport, reply.errorString().toStdString(), std::nullopt, r.url});
    } else if (failed_below_http(error)) {
        r.body = std::unexpected(Error{Error::Kind::body, reply.errorString().toStdString(), std::nullopt, r.url});
    } else {
        r.body = reply.readAll().toStdString();
    }
    return r;
}

}  // namespace morvane_api::http
