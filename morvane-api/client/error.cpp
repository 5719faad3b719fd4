/*
 * Describes a client Error in three forms: a sentence for people, a debug form that names the
 * kind, and a short code to branch on. It also turns a server's refusal into the matching kind,
 * and code() gives back the code the refusal came with.
 */
#include "morvane-api/client/error.h"

namespace morvane_api::client {

namespace {

// Merges the lambdas into one visitor, so std::visit picks by kind; a new kind without a lambda
// does not compile.
template <class... F>
struct overloaded : F... {
    using F::operator()...;
};

}  // namespace

std::string Error::text() const {
    // std::visit needs one return type from all lambdas, hence the explicit std::string around
    // literals.
    return std::visit(overloaded{
                          [](const Transport& t) { return "could not reach the server: " + t.error.text(); },
                          [](const Server& s) { return s.message; },
                          [](const Empty&) { return std::string("the server sent an empty response"); },
                          [](const Cancelled&) { return std::string("the request was cancelled"); },
                          [](const NotPng&) { return std::string("the server sent a logo that is not a png"); },
                          [](const SignedOut& s) { return s.message; },
                      },
                      kind);
}

std::string Error::debug() const {
    return std::visit(overloaded{
                          [](const Transport& t) { return "Transport(" + t.error.debug() + ")"; },
                          [](const Server& s) {
                              return "Server { code: \"" + s.code + "\", message: \"" + s.message + "\" }";
                          },
                          [](const Empty&) { return std::string("Empty"); },
                          [](const Cancelled&) { return std::string("Cancelled"); },
                          [](const NotPng&) { return std::string("NotPng"); },
                          [](const SignedOut& s) { return "SignedOut { message: \"" + s.message + "\" }"; },
                      },
                      kind);
}

// For a Server error the view points into this object and must not outlive it. Kinds without a
// code give an empty view.
std::string_view Error::code() const {
    if (const auto* s = get<Server>()) return s->code;
    if (is<SignedOut>()) return "signed_out";
    return {};
}

Error refused(std::string code, std::string message) {
    // The code can be dropped because code() returns the same "signed_out" for this kind.
    if (code == "signed_out") return Error::SignedOut{std::move(message)};
    return Error::Server{std::move(code), std::move(message)};
}

}  // namespace morvane_api::client
