#pragma once

// One secret-service item per server: attributes "service" (the application id and
// ".sign-in") and "username" (the server key), in the default collection. The
// service is reached through an opener so that tests can put a service of their own
// (or none) in its place.

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace morvane_kit::sign_in::keyring {

// Reverse-domain id of the desktop application.
inline constexpr std::string_view application_id = "app.morvane.Morvane";

// What the item operations fail with. `missing`: the service holds no such item,
// which is an answer rather than a fault and is never logged.
struct Failure {
    std::string message;
    bool missing = false;
};

// An opened connection to the secret service, used for the item operations of one
// read, write or delete and then dropped.
class Service {
public:
    virtual ~Service() = default;
    // The item's secret bytes.
    virtual std::expected<std::string, Failure> get(std::string_view server) = 0;
    // Creates the item or replaces its secret.
    virtual std::expected<void, std::string> write(std::string_view server, std::string_view secret) = 0;
    virtual std::expected<void, Failure> remove(std::string_view server) = 0;
};

// Opens the service; the failure text when none answers.
using Open = std::function<std::expected<std::unique_ptr<Service>, std::string>()>;

// The freedesktop Secret Service on the session bus, through libsecret. Blocking.
Open secret_service(std::string service = std::string(application_id) + ".sign-in");

// The item's label: "morvane sign-in for " and the server key.
std::string label(std::string_view server);

}  // namespace morvane_kit::sign_in::keyring
