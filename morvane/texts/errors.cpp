#include "morvane/texts/errors.h"

#include <type_traits>
#include <variant>

#include "morvane/texts/app_texts.h"

namespace morvane::errors {

namespace client = morvane_api::client;

namespace {

bool answered(const morvane_api::http::Error& error) {
    using Kind = morvane_api::http::Error::Kind;
    return error.kind == Kind::decode || error.kind == Kind::status;
}

bool blank(std::string_view text) { return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos; }

bool plain_not_found(const client::Error::Server& server) {
    return server.code == "not_found" && server.message == "Not found.";
}

}  // namespace

std::optional<std::string> own(std::string_view name) {
    const std::string key = "error." + std::string(name);
    std::string found = texts::translate(key);
    if (found == key) return std::nullopt;
    return found;
}

std::string text(const client::Error& error) {
    const std::optional<std::string> name = std::visit(
        [](const auto& kind) -> std::optional<std::string> {
            using K = std::decay_t<decltype(kind)>;
            // An answer that came but could not be read is the server's failing, not
            // the network's.
            if constexpr (std::is_same_v<K, client::Error::Transport>)
                return answered(kind.error) ? "bad_answer" : "unreachable";
            if constexpr (std::is_same_v<K, client::Error::Server>) {
                // A 404 that is not the server's own refusal carries the client's bare
                // English words; it gets a sentence of the player's language instead.
                if (plain_not_found(kind)) return "nothing_there";
                return kind.code.empty() ? std::nullopt : std::optional<std::string>(kind.code);
            }
            if constexpr (std::is_same_v<K, client::Error::Cancelled>) return "cancelled";
            if constexpr (std::is_same_v<K, client::Error::SignedOut>) return "signed_out";
            if constexpr (std::is_same_v<K, client::Error::Empty> || std::is_same_v<K, client::Error::NotPng>)
                return "bad_answer";
            return std::nullopt;
        },
        error.kind);
    if (name)
        if (auto sentence = own(*name)) return std::move(*sentence);
    // A refusal without words would show as nothing at all.
    if (const auto* server = error.get<client::Error::Server>(); server && blank(server->message))
        if (auto sentence = own("no_reason")) return std::move(*sentence);
    return error.text();
}

}  // namespace morvane::errors
