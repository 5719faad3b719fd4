#pragma once

// Links of the program's own scheme, "morvane://": found among the arguments, read
// into a Route for the shell, and handed from a second start to the instance that
// already runs. The first instance opens a door: a loopback listener whose port and a
// fresh secret token it writes to the owner-only file "link-door"; a second start
// that reads the file sends the token and its link, and exits once told "ok" or
// "refused".

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "morvane/start/link_channel.h"

namespace morvane::app_link {

inline constexpr std::string_view scheme = "morvane://";
inline constexpr std::string_view log_target = "morvane::app_link";
// Each side waits this long to connect and for each line.
inline constexpr std::chrono::milliseconds limit{800};
// A line longer than this ends the exchange: a link is short, and the door is open to
// every local process.
inline constexpr std::size_t longest_line = 8192;

struct Route {
    struct Game {
        std::string id;
        bool operator==(const Game&) const = default;
    };
    struct Friends {
        bool operator==(const Friends&) const = default;
    };
    struct Friend {
        std::string id;
        bool operator==(const Friend&) const = default;
    };
    struct Profile {
        bool operator==(const Profile&) const = default;
    };
    struct Settings {
        bool operator==(const Settings&) const = default;
    };
    std::variant<Game, Friends, Friend, Profile, Settings> kind;
    bool operator==(const Route&) const = default;
};

// The first argument after the program's own that starts with the scheme.
std::optional<std::string> from_args(std::span<const std::string> args);
std::optional<Route> route(std::string_view link);
// 36 hyphens and hexadecimal digits (trailing slashes dropped), lower-cased.
std::optional<std::string> id_in(std::string_view text);

// "link-door" in "morvane" in the per-user data folder.
std::optional<std::filesystem::path> door();
// 32 lowercase hexadecimal digits, new at every call.
std::string token();

// What the running instance said to a handed link: took it, refused it (too long, not
// UTF-8, a control character in it), or nothing, as when no instance runs.
enum class Handed { over, refused, nobody };
// Gives up quietly on any failure.
Handed hand_over(std::string_view link);
Handed hand_over(std::string_view link, const std::filesystem::path& door_file);

// What a start without a link hands over: the running instance brings its window up.
inline constexpr std::string_view activate = "activate";
// How long a start waits for an instance that holds the lock to open its door: that
// instance is still opening its window.
inline constexpr std::chrono::milliseconds first_window_patience{15000};

// The lock that makes one process the user's running instance: "link-door.lock"
// beside the door file, held from the start until the process ends (the system lets
// go of a dead process's lock, so a crashed instance holds up nobody).
class Claim {
public:
    Claim() = default;
    explicit Claim(int fd) : fd_(fd) {}
    Claim(Claim&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Claim& operator=(Claim&& other) noexcept;
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    ~Claim();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// A start's first step: `line` (its link, or `activate`) handed to the running
// instance, or this process made the running instance. While another process holds
// the lock but its door does not take the line yet, tries again until `patience` has
// passed, then starts without the lock. A lock that cannot be opened starts as well.
// A line the running instance refuses ends the start too (`handed`), once it has
// asked that instance to bring its window up: the link is no reason for a second one.
struct Begun {
    bool handed = false;
    bool refused = false;
    Claim claim;
};
Begun begin(std::string_view line);
Begun begin(std::string_view line, const std::filesystem::path& door_file, std::chrono::milliseconds patience);

// The running instance's side of one accepted connection: the link when the peer
// showed the token (it is then told "ok"), else nothing (a peer with the token whose
// link is refused is told "refused"). Closes nothing.
std::optional<std::string> answer(int connection, std::string_view token);

// What one peer sent, read as the exchange's two lines as the bytes come: the token,
// then the link. A first line that is not the token, or longer than longest_line, or
// not UTF-8, refuses the peer unanswered; behind the right token, a link like that or
// with a control character in it is `declined`, which the peer is told. The end of
// the stream ends the line under way.
class Exchange {
public:
    enum class State { more, refused, declined, taken };
    explicit Exchange(std::string_view token) : token_(token) {}
    State add(std::string_view bytes);
    // The peer closed its side.
    State end();
    // The handed link, trimmed, once taken.
    const std::string& link() const { return link_; }

private:
    State settle();
    std::string token_;
    std::string buffer_;
    std::string link_;
    bool first_ = false;
    bool ended_ = false;
    State state_ = State::more;
};

// The open door: the listener thread reads every connection beside the others, each
// dropped when it has not handed its link within `limit`, and sends each handed link
// on the channel, until a send fails or the door is closed. Only the process holding
// the claim opens one, so no other start ever rewrites the door file.
class Door {
public:
    ~Door();
    Door(const Door&) = delete;
    Door& operator=(const Door&) = delete;
    std::uint16_t port() const { return port_; }

private:
    friend std::unique_ptr<Door> listen(links::Sender sender, const Claim& claim,
                                        std::optional<std::filesystem::path> file);
    Door() = default;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::jthread thread_;
};

// Opens the door at `file` (by default door()) when `claim` is held; logs why when it
// cannot. Without a path, without the claim, or on failure, the sender is released and
// nothing is returned.
std::unique_ptr<Door> listen(links::Sender sender, const Claim& claim, std::optional<std::filesystem::path> file);
std::unique_ptr<Door> listen(links::Sender sender, const Claim& claim);

// The type of the first of the player's games with this id.
std::optional<std::string> handed_type(std::span<const std::pair<std::string, std::string>> games, std::string_view id);

}  // namespace morvane::app_link
