#pragma once

// TLS settings of every server connection: only the compiled-in web PKI roots are
// trusted (never the system store), TLS 1.2 or newer, no client certificate.

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <optional>

namespace morvane_api::tls {

// The compiled-in roots (the Mozilla list of server-authentication anchors).
const QList<QSslCertificate>& web_roots();
// Whether web_roots has parsed them yet.
bool web_roots_parsed();

// A fresh configuration on each call; none when the TLS backend cannot offer the
// protocol versions, and the caller then keeps Qt's own set-up.
std::optional<QSslConfiguration> config();

// The same settings with other anchors in place of the web roots, for a private
// service (and for tests with their own authority).
std::optional<QSslConfiguration> config_with(const QList<QSslCertificate>& anchors);

}  // namespace morvane_api::tls
