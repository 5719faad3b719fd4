// libsecret's headers bring GLib, whose D-Bus structs have members named "signals":
// no Qt header may come before them in this file.
#include <libsecret/secret.h>

#include "morvane-kit/signin/keyring.h"

#include <utility>

namespace morvane_kit::sign_in::keyring {

namespace {

// Receives the GError that a call sets through its last argument and frees it on every return. The
// message is copied out, so it may outlive the guard.
struct ErrorGuard {
    GError* error = nullptr;
    ~ErrorGuard() {
        if (error) g_error_free(error);
    }
    std::string message() const { return error && error->message ? error->message : "unknown secret service error"; }
};

// Borrows its strings: they must outlive the table.
struct Attributes {
    // Created without free functions, so dropping the table releases neither keys nor values; that
    // is what lets it hold borrowed pointers.
    GHashTable* table = g_hash_table_new(g_str_hash, g_str_equal);
    Attributes() = default;
    // The source is left with null, so the table is released once only.
    Attributes(Attributes&& other) noexcept : table(std::exchange(other.table, nullptr)) {}
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;
    Attributes& operator=(Attributes&&) = delete;
    ~Attributes() {
        if (table) g_hash_table_unref(table);
    }
};

// D-Bus strings must be UTF-8 without NUL bytes; GLib would abort on anything else.
bool sendable(std::string_view text) {
    // The length is passed because a string_view need not end in a NUL.
    return text.find('\0') == std::string_view::npos &&
           g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr);
}

// Holds one reference to an opened service and releases it at the end. Each operation checks the
// server key, builds a fresh attribute table and makes one blocking libsecret call.
class LibsecretService final : public Service {
public:
    LibsecretService(SecretService* service, std::string attribute) : service_(service), attribute_(std::move(attribute)) {}
    ~LibsecretService() override { g_object_unref(service_); }

    std::expected<std::string, Failure> get(std::string_view server) override {
        if (!sendable(server)) return std::unexpected(Failure{"server key is not valid UTF-8 text"});
        // A named copy, because the table keeps a pointer into it until the lookup has returned.
        const std::string username(server);
        Attributes attributes = filled(username);
        ErrorGuard e;
        SecretValue* value = secret_service_lookup_sync(service_, nullptr, attributes.table, nullptr, &e.error);
        if (!value) {
            // A null value has two meanings: with an error set the lookup failed, without one
            // there is no such item, which is reported as missing.
            if (e.error) return std::unexpected(Failure{e.message()});
            return std::unexpected(Failure{"no matching entry found in secure storage", true});
        }
        gsize length = 0;
        const gchar* bytes = secret_value_get(value, &length);
        // Copied by length, so NUL bytes inside the secret survive, and before the unref, since
        // the bytes belong to the value.
        std::string secret(bytes ? bytes : "", bytes ? length : 0);
        secret_value_unref(value);
        return secret;
    }

    std::expected<void, std::string> write(std::string_view server, std::string_view secret) override {
        if (!sendable(server)) return std::unexpected("server key is not valid UTF-8 text");
        const std::string username(server);
        const std::string name = label(server);
        Attributes attributes = filled(username);
        SecretValue* value = secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
        ErrorGuard e;
        const gboolean stored = secret_service_store_sync(service_, nullptr, attributes.table, SECRET_COLLECTION_DEFAULT,
                                                          name.c_str(), value, nullptr, &e.error);
        // Our reference is dropped whether or not the store succeeded, ahead of the return for a
        // failure.
        secret_value_unref(value);
        if (!stored) return std::unexpected(e.message());
        return {};
    }

    std::expected<void, Failure> remove(std::string_view server) override {
        if (!sendable(server)) return std::unexpected(Failure{"server key is not valid UTF-8 text"});
        const std::string username(server);
        Attributes attributes = filled(username);
        ErrorGuard e;
        // False covers both a failed call and nothing to remove; only the error tells them apart.
        if (secret_service_clear_sync(service_, nullptr, attributes.table, nullptr, &e.error)) return {};
        if (e.error) return std::unexpected(Failure{e.message()});
        return std::unexpected(Failure{"no matching entry found in secure storage", true});
    }

private:
    // No schema: the item carries exactly the two attributes, nothing of libsecret's own.
    Attributes filled(const std::string& username) const {
        Attributes a;
        // The casts only satisfy GLib's non-const parameters. The attribute lives as long as this
        // object, but the username is the caller's and must outlast the returned table.
        g_hash_table_insert(a.table, const_cast<char*>("service"), const_cast<char*>(attribute_.c_str()));
        g_hash_table_insert(a.table, const_cast<char*>("username"), const_cast<char*>(username.c_str()));
        return a;
    }

    SecretService* service_;
    std::string attribute_;
};

}  // namespace

std::string label(std::string_view server) { return "morvane sign-in for " + std::string(server); }

// Nothing is contacted until the returned function is called. It holds its own copy of the
// attribute, so it can be called repeatedly.
Open secret_service(std::string service) {
    return [service = std::move(service)]() -> std::expected<std::unique_ptr<Service>, std::string> {
        ErrorGuard e;
        // A connection of its own each time, so that a service that went away or came
        // back is seen as it is now.
        SecretService* opened =
            secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, nullptr, &e.error);
        // The session is set up as part of opening, so a failure there is also reported here and
        // not by the first item operation.
        if (!opened) return std::unexpected(e.message());
        // The new object takes over the reference that opening returned.
        return std::make_unique<LibsecretService>(opened, service);
    };
}

}  // namespace morvane_kit::sign_in::keyring
