#pragma once

// The kept sign-in: one player's record per server, kept between runs in the desktop's
// secret service (or the kept file when none answers, see secret.h).
//
// Every store operation runs on one worker per store, in the order asked: a forget
// that follows a keep always runs after it, and a read never interleaves with either,
// so a sign-out is never undone by a keep or by a move out of the file that finished
// late. The worker is a thread that lives only while there is work. keep and forget
// return at once; the reads block their caller, so they belong on a background task.
//
// The token is a secret: no log line holds it.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "morvane-api/client/client.h"
#include "morvane-kit/signin/secret.h"

namespace morvane_kit::sign_in {

// Counts only when both texts are non-empty.
using SignIn = morvane_api::client::KeptSignIn;

// The kept text: {"token":…,"player_id":…}, compact. None when a text is not UTF-8.
std::optional<std::string> kept_text(const SignIn& sign_in);

// Reads a kept text: an object with string members "token" and "player_id" in any
// order (others skipped, none twice) or an array of exactly those two strings. None
// when unreadable or when either text is empty.
std::optional<SignIn> from_text(std::string_view text);

class Store {
public:
    // The session bus's secret service, else "sign-in.json" in the state folder.
    Store();
    explicit Store(secret::Places places);

    // Copies what it needs and returns; a failure is logged as "sign-in not kept".
    void keep(std::string_view server, const SignIn& sign_in) const;
    void forget(std::string_view server) const;

    // The kept sign-in, after everything asked before it has run. Blocks without limit.
    std::optional<SignIn> stored(std::string_view server) const;
    // The same, giving up after `wait` with the warning "kept sign-in not read in
    // time"; a late answer is dropped.
    std::optional<SignIn> stored_within(std::string_view server, std::chrono::milliseconds wait) const;

    // Waits at most `wait` for everything asked so far, for instance before the
    // program ends; true when it all ran.
    bool settle(std::chrono::milliseconds wait) const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

// The program's one store over the desktop's places, made on first use; the
// functions below use it.
const Store& kept();

inline void keep(std::string_view server, const SignIn& sign_in) { kept().keep(server, sign_in); }
inline void forget(std::string_view server) { kept().forget(server); }
inline std::optional<SignIn> stored(std::string_view server) { return kept().stored(server); }
inline std::optional<SignIn> stored_within(std::string_view server, std::chrono::milliseconds wait) {
    return kept().stored_within(server, wait);
}

}  // namespace morvane_kit::sign_in
