#include "morvane-api/client/tls.h"

#include <atomic>

#include <QSslKey>
#include <QSslSocket>

namespace morvane_api::tls {

namespace detail {
extern const int web_root_count;
extern const char web_roots_pem[];
}  // namespace detail

namespace {
std::atomic<bool> parsed{false};
}

const QList<QSslCertificate>& web_roots() {
    // Parsed once; the list itself never changes.
    static const QList<QSslCertificate> roots = [] {
        auto list = QSslCertificate::fromData(QByteArray(detail::web_roots_pem), QSsl::Pem);
        parsed = true;
        return list;
    }();
    return roots;
}

bool web_roots_parsed() { return parsed; }

std::optional<QSslConfiguration> config_with(const QList<QSslCertificate>& anchors) {
    if (!QSslSocket::supportsSsl() || !QSslSocket::isProtocolSupported(QSsl::TlsV1_2OrLater)) return std::nullopt;
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    // Replacing the list also stops Qt from loading system roots on demand.
    c.setCaCertificates(anchors);
    c.setProtocol(QSsl::TlsV1_2OrLater);
    c.setPeerVerifyMode(QSslSocket::VerifyPeer);
    c.setLocalCertificateChain({});
    c.setPrivateKey({});
    return c;
}

std::optional<QSslConfiguration> config() { return config_with(web_roots()); }

}  // namespace morvane_api::tls
