#pragma once

// Signing in through the desktop's web browser (RFC 7636 with a loop-back listener).
// The window makes a proof-key pair and a listener on 127.0.0.1, has the browser open
// the server's start page with the challenge and the port, and polls a Waiting until
// the browser comes back to the listener with the outcome in its query.
//
// The verifier never leaves the process except in the final exchange of the code
// with the server: it is not in the browser's address, not given to the listener's
// threads, not logged and not written anywhere.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace morvane_kit::browser {

struct Pkce {
    std::string verifier;   // 43 characters, unpadded base64url of 32 random bytes
    std::string challenge;  // the same encoding of the verifier's SHA-256 digest (S256)
};

namespace returned_as {
struct Code {
    std::string code;
    bool operator==(const Code&) const = default;
};
struct Closed {
    bool share_my_email = false;
    bool operator==(const Closed&) const = default;
};
struct HasAccount {
    std::vector<std::string> methods;
    bool operator==(const HasAccount&) const = default;
};
struct Linked {
    std::string linked;
    bool operator==(const Linked&) const = default;
};
struct MethodRefused {
    std::string error;  // "sign_in_method_held" or "sign_in_method_taken"
    bool operator==(const MethodRefused&) const = default;
};
struct Cancelled {
    bool operator==(const Cancelled&) const = default;
};
struct Failed {
    bool operator==(const Failed&) const = default;
};
}  // namespace returned_as

// What the browser brought back.
using Returned = std::variant<returned_as::Code, returned_as::Closed, returned_as::HasAccount, returned_as::Linked,
                              returned_as::MethodRefused, returned_as::Cancelled, returned_as::Failed>;

// A socket descriptor, closed when it goes.
class Socket {
public:
    Socket() = default;
    explicit Socket(int fd) : fd_(fd) {}
    Socket(Socket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Socket& operator=(Socket&& other) noexcept;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();
    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

struct Listening {
    Socket listener;  // non-blocking, on 127.0.0.1 only
    std::uint16_t port = 0;
};

// None when the system's random source fails.
std::optional<Pkce> pkce();

// A non-blocking listener on 127.0.0.1 at a port the system picks; none on any
// failure, with nothing left open. Not inherited by programs this one starts.
std::optional<Listening> listen();

// Reads one request from an accepted connection (at most 4096 bytes, within 2
// seconds), answers it and closes it. A GET of "/" or "/?…" that brings an outcome
// gets a page showing `page`; anything else "404 Not Found"; a connection that sends
// nothing in time gets no answer.
std::optional<Returned> answer(Socket connection, std::string_view page);

// The outcome named by a request target, which must be "/" or begin with "/?".
std::optional<Returned> returned(std::string_view target);

// One wait for the browser. Owns the listener: dropping the wait closes it, and an
// outcome that arrives later is dropped.
class Waiting {
public:
    Waiting(Socket listener, std::string page);
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

    // Never blocks. Takes the next pending connection when no other is being
    // answered (one at a time, each on a short thread of its own), then hands out the
    // oldest outcome that has arrived, if any.
    std::optional<Returned> step();

    struct Shared;

private:
    Socket listener_;
    std::string page_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace morvane_kit::browser
