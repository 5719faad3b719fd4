#include "morvane/start/app_link.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <random>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "morvane-api/log/log.h"
#include "morvane-api/text/utf8.h"
#include "morvane-kit/text/text.h"
#include "morvane/start/folders.h"

namespace morvane::app_link {

namespace {

namespace log = morvane_api::log;

using morvane_kit::text::trimmed;

std::string_view without_trailing_slashes(std::string_view s) {
    while (!s.empty() && s.back() == '/') s.remove_suffix(1);
    return s;
}

bool hex_or_hyphen(char c) {
    return c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Decimal digits with one optional leading '+', at most `max`.
std::optional<std::uint64_t> unsigned_number(std::string_view s, std::uint64_t max) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > max) return std::nullopt;
    }
    return value;
}

// Reads lines from a socket whose receive limit is already set.
class Lines {
public:
    explicit Lines(int fd) : fd_(fd) {}
    // The next line with its "\n", or what came before the end of the stream; nothing
    // on an error, a time-out or a line longer than longest_line.
    std::optional<std::string> next() {
        for (;;) {
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl + 1);
                buffer_.erase(0, nl + 1);
                if (line.size() > longest_line) return std::nullopt;
                return line;
            }
            if (buffer_.size() > longest_line) return std::nullopt;
            if (ended_) return std::exchange(buffer_, {});
            std::array<char, 8192> chunk;
            const auto n = ::recv(fd_, chunk.data(), chunk.size(), 0);
            if (n < 0) {
                if (errno == EINTR) continue;
                return std::nullopt;
            }
            if (n == 0) ended_ = true;
            buffer_.append(chunk.data(), static_cast<std::size_t>(n));
        }
    }

private:
    int fd_;
    std::string buffer_;
    bool ended_ = false;
};

void set_read_limit(int fd) {
    timeval tv{};
    tv.tv_sec = 0;
    tv.tv_usec = static_cast<suseconds_t>(std::chrono::microseconds(limit).count());
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);  // a failure is ignored
}

bool send_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const auto n = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A connection to 127.0.0.1:port within the limit, or -1.
int connect_to(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    const auto address = loopback(port);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS) {
            ::close(fd);
            return -1;
        }
        pollfd p{fd, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        if (::poll(&p, 1, static_cast<int>(limit.count())) != 1 ||
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
            ::close(fd);
            return -1;
        }
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::uint64_t rotl(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

// SipHash with one compression and three finalisation rounds.
std::uint64_t siphash13(std::uint64_t k0, std::uint64_t k1, std::string_view data) {
    std::uint64_t v0 = 0x736f6d6570736575ULL ^ k0, v1 = 0x646f72616e646f6dULL ^ k1;
    std::uint64_t v2 = 0x6c7967656e657261ULL ^ k0, v3 = 0x7465646279746573ULL ^ k1;
    const auto round = [&] {
        v0 += v1, v1 = rotl(v1, 13), v1 ^= v0, v0 = rotl(v0, 32);
        v2 += v3, v3 = rotl(v3, 16), v3 ^= v2;
        v0 += v3, v3 = rotl(v3, 21), v3 ^= v0;
        v2 += v1, v1 = rotl(v1, 17), v1 ^= v2, v2 = rotl(v2, 32);
    };
    const std::size_t whole = data.size() / 8 * 8;
    for (std::size_t i = 0; i < whole; i += 8) {
        std::uint64_t m = 0;
        for (int k = 7; k >= 0; --k) m = (m << 8) | static_cast<unsigned char>(data[i + static_cast<std::size_t>(k)]);
        v3 ^= m;
        round();
        v0 ^= m;
    }
    std::uint64_t last = static_cast<std::uint64_t>(data.size() & 0xff) << 56;
    for (std::size_t k = 0; k < data.size() - whole; ++k)
        last |= static_cast<std::uint64_t>(static_cast<unsigned char>(data[whole + k])) << (8 * k);
    v3 ^= last;
    round();
    v0 ^= last;
    v2 ^= 0xff;
    round();
    round();
    round();
    return v0 ^ v1 ^ v2 ^ v3;
}

void put_le(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(i < 8 ? static_cast<unsigned char>(value >> (8 * i)) : 0);
}

// Writes the door file owner-only from its first byte, through a new file and a
// rename, so that neither a reader nor another user ever sees a wider or half file.
std::optional<std::string> write_door(const std::filesystem::path& file, std::string_view content) {
    if (auto made = folders::make_private(file.parent_path()); !made) return made.error();
    const auto fresh = file.string() + ".new";
    ::unlink(fresh.c_str());
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return std::string(std::strerror(errno));
    const bool written = ::fchmod(fd, 0600) == 0 && [&] {
        std::string_view rest = content;
        while (!rest.empty()) {
            const auto n = ::write(fd, rest.data(), rest.size());
            if (n <= 0) return false;
            rest.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }();
    const int error = errno;
    ::close(fd);
    if (!written || ::rename(fresh.c_str(), file.c_str()) != 0) {
        const std::string text = std::strerror(written ? errno : error);
        ::unlink(fresh.c_str());
        return text;
    }
    return std::nullopt;
}

void refuse_links(std::string_view error) {
    log::write({log::Level::warn, log_target, "links from a second start are not taken", {{"error", std::string(error)}},
                __FILE__});
}

}  // namespace

std::optional<std::string> from_args(std::span<const std::string> args) {
    for (std::size_t i = 1; i < args.size(); ++i)
        if (args[i].starts_with(scheme)) return args[i];
    return std::nullopt;
}

std::optional<std::string> id_in(std::string_view text) {
    text = without_trailing_slashes(text);
    if (text.size() != 36) return std::nullopt;
    std::string id;
    for (char c : text) {
        if (!hex_or_hyphen(c)) return std::nullopt;
        id += (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return id;
}

std::optional<Route> route(std::string_view link) {
    link = trimmed(link);
    if (!link.starts_with(scheme)) return std::nullopt;
    const std::string_view rest = without_trailing_slashes(link.substr(scheme.size()));
    if (rest == "friends") return Route{Route::Friends{}};
    if (rest == "profile") return Route{Route::Profile{}};
    if (rest == "settings") return Route{Route::Settings{}};
    const auto slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view head = rest.substr(0, slash);
    auto id = id_in(rest.substr(slash + 1));
    if (!id) return std::nullopt;
    if (head == "game") return Route{Route::Game{std::move(*id)}};
    if (head == "friends") return Route{Route::Friend{std::move(*id)}};
    return std::nullopt;
}

std::optional<std::filesystem::path> door() {
    auto folder = folders::data();
    if (!folder) return std::nullopt;
    return *folder / "link-door";
}

std::string token() {
    std::random_device random;
    const auto key = [&] { return (static_cast<std::uint64_t>(random()) << 32) ^ random(); };
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    std::string out;
    for (int index = 0; index < 2; ++index) {
        std::string message;
        put_le(message, static_cast<std::uint64_t>(now.count()), 16);  // as a 128-bit number
        put_le(message, static_cast<std::uint32_t>(::getpid()), 4);
        put_le(message, static_cast<unsigned>(index), 1);
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(siphash13(key(), key(), message)));
        out += hex;
    }
    return out;
}

Handed hand_over(std::string_view link) {
    const auto file = door();
    return file ? hand_over(link, *file) : Handed::nobody;
}

Handed hand_over(std::string_view link, const std::filesystem::path& door_file) {
    // The door file is a port and a token; anything longer is not one of ours.
    const int in = ::open(door_file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0) return Handed::nobody;
    std::array<char, 256> bytes;
    const auto n = ::read(in, bytes.data(), bytes.size());
    ::close(in);
    if (n <= 0 || static_cast<std::size_t>(n) == bytes.size()) return Handed::nobody;
    const std::string_view content = trimmed(std::string_view(bytes.data(), static_cast<std::size_t>(n)));
    const auto space = content.find(' ');
    if (space == std::string_view::npos) return Handed::nobody;
    const auto port = unsigned_number(content.substr(0, space), 65535);
    if (!port) return Handed::nobody;
    const std::string_view secret = content.substr(space + 1);

    const int fd = connect_to(static_cast<std::uint16_t>(*port));
    if (fd < 0) return Handed::nobody;
    set_read_limit(fd);
    std::string message(secret);
    message += '\n';
    message += link;
    message += '\n';
    auto handed = Handed::nobody;
    if (send_all(fd, message)) {
        Lines lines(fd);
        if (auto reply = lines.next(); reply && morvane_api::utf8::valid(*reply)) {
            const auto said = trimmed(*reply);
            handed = said == "ok" ? Handed::over : said == "refused" ? Handed::refused : Handed::nobody;
        }
    }
    ::close(fd);
    return handed;
}

Claim& Claim::operator=(Claim&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

Claim::~Claim() {
    if (fd_ >= 0) ::close(fd_);  // lets go of the lock
}

Begun begin(std::string_view line) {
    const auto file = door();
    if (!file) return {};
    return begin(line, *file, first_window_patience);
}

Begun begin(std::string_view line, const std::filesystem::path& door_file, std::chrono::milliseconds patience) {
    const auto handed = [&]() -> std::optional<Begun> {
        switch (hand_over(line, door_file)) {
        case Handed::over:
            return Begun{true, false, {}};
        case Handed::refused:
            // The user still asked for the app: the running one comes forward instead.
            (void)hand_over(activate, door_file);
            return Begun{true, true, {}};
        case Handed::nobody:
            break;
        }
        return std::nullopt;
    };
    if (auto done = handed()) return std::move(*done);
    if (!folders::make_private(door_file.parent_path())) return {};
    const std::string name = door_file.string() + ".lock";
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return {};
    Claim claim(fd);
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return {false, false, std::move(claim)};
        if (errno != EWOULDBLOCK && errno != EINTR) return {};
        // Another instance runs, or is opening its window and its door.
        if (auto done = handed()) return std::move(*done);
        if (std::chrono::steady_clock::now() >= until) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

std::optional<std::string> answer(int connection, std::string_view secret) {
    set_read_limit(connection);
    Exchange exchange(secret);
    std::array<char, 8192> chunk;
    for (;;) {
        const auto n = ::recv(connection, chunk.data(), chunk.size(), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        const auto state = n == 0 ? exchange.end() : exchange.add({chunk.data(), static_cast<std::size_t>(n)});
        if (state == Exchange::State::refused) return std::nullopt;
        if (state == Exchange::State::declined) {
            send_all(connection, "refused\n");  // a write error is ignored
            return std::nullopt;
        }
        if (state == Exchange::State::taken) {
            send_all(connection, "ok\n");  // a write error is ignored
            return exchange.link();
        }
    }
}

Exchange::State Exchange::add(std::string_view bytes) {
    if (state_ != State::more) return state_;
    buffer_.append(bytes);
    return settle();
}

Exchange::State Exchange::end() {
    if (state_ != State::more) return state_;
    ended_ = true;
    return settle();
}

Exchange::State Exchange::settle() {
    // Nothing is told to a peer before it showed the token.
    const auto refuse = [this] { return state_ = first_ ? State::declined : State::refused; };
    while (state_ == State::more) {
        std::string line;
        if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
            line = buffer_.substr(0, nl + 1);
            buffer_.erase(0, nl + 1);
        } else if (buffer_.size() > longest_line) {
            return refuse();
        } else if (ended_) {
            line = std::exchange(buffer_, {});
        } else {
            return state_;
        }
        if (line.size() > longest_line || !morvane_api::utf8::valid(line)) return refuse();
        if (!first_) {
            // A wrong token is refused at once: nothing behind it is read.
            if (trimmed(line) != token_) return state_ = State::refused;
            first_ = true;
            continue;
        }
        const std::string_view link = trimmed(line);
        // A NUL or another control character is in no link a browser means to pass.
        for (const char c : link)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return refuse();
        link_ = std::string(link);
        state_ = State::taken;
    }
    return state_;
}

namespace {

// A connection being read: its exchange must end before `until`.
struct Peer {
    int fd;
    std::chrono::steady_clock::time_point until;
    Exchange exchange;
    // Told "refused": what else it sends is read and dropped until it closes, so that
    // closing with its bytes unread does not reset the connection before it read that.
    bool told = false;
};

// At most this many connections are read at once; later ones wait in the listener's
// queue until one ends, which takes at most `limit`.
constexpr std::size_t most_peers = 64;

// The listener thread. Every connection is read as its bytes come, beside the others,
// and dropped when its exchange has not ended within `limit` of its acceptance: a slow
// or silent peer holds up nobody else's hand-over.
void serve(int listener, const std::string& secret, const links::Sender& sender, const std::stop_token& stop) {
    using clock = std::chrono::steady_clock;
    std::vector<Peer> peers;
    std::vector<pollfd> watched;
    const auto drop = [&](std::size_t i) {
        ::close(peers[i].fd);
        peers.erase(peers.begin() + static_cast<std::ptrdiff_t>(i));
    };
    const auto finish = [&] {
        for (const auto& peer : peers) ::close(peer.fd);
    };
    while (!stop.stop_requested()) {
        const auto now = clock::now();
        for (std::size_t i = peers.size(); i-- > 0;)
            if (peers[i].until <= now) drop(i);
        watched.clear();
        // A full table leaves new connections queued until a slot frees.
        watched.push_back({listener, static_cast<short>(peers.size() < most_peers ? POLLIN : 0), 0});
        auto wait = clock::time_point::max();
        for (const auto& peer : peers) {
            watched.push_back({peer.fd, POLLIN, 0});
            wait = std::min(wait, peer.until);
        }
        // Without peers the thread sleeps until a connection comes or the door closes
        // (the listener's shutdown wakes it).
        const int timeout =
            peers.empty()
                ? -1
                : static_cast<int>(std::max<std::chrono::milliseconds::rep>(
                      std::chrono::ceil<std::chrono::milliseconds>(wait - now).count(), 0));
        if (::poll(watched.data(), watched.size(), timeout) < 0) {
            if (errno == EINTR) continue;
            finish();
            return;
        }
        if (stop.stop_requested()) break;
        // Peers first, newest last: indexes in `watched` are one ahead of `peers`.
        for (std::size_t i = peers.size(); i-- > 0;) {
            if (watched[i + 1].revents == 0) continue;
            std::array<char, 8192> chunk;
            if (peers[i].told) {
                // A few chunks a turn: a peer that keeps sending holds up nobody else.
                for (int turn = 0; turn < 16; ++turn) {
                    const auto n = ::recv(peers[i].fd, chunk.data(), chunk.size(), 0);
                    if (n > 0 || (n < 0 && errno == EINTR)) continue;
                    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) drop(i);
                    break;
                }
                continue;
            }
            auto state = Exchange::State::more;
            for (;;) {
                const auto n = ::recv(peers[i].fd, chunk.data(), chunk.size(), 0);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) {
                    if (errno != EAGAIN && errno != EWOULDBLOCK) state = Exchange::State::refused;
                    break;
                }
                state = n == 0 ? peers[i].exchange.end()
                               : peers[i].exchange.add({chunk.data(), static_cast<std::size_t>(n)});
                if (n == 0 || state != Exchange::State::more) break;
            }
            if (state == Exchange::State::more) continue;
            if (state == Exchange::State::declined) {
                send_all(peers[i].fd, "refused\n");  // fits a fresh socket's buffer; an error is ignored
                ::shutdown(peers[i].fd, SHUT_WR);
                peers[i].told = true;
                log::write({log::Level::info, log_target, "a link from a second start is refused", {}, __FILE__});
                continue;
            }
            std::optional<std::string> link;
            if (state == Exchange::State::taken) {
                send_all(peers[i].fd, "ok\n");  // three bytes fit a fresh socket's buffer; an error is ignored
                link = peers[i].exchange.link();
            }
            drop(i);
            if (link && !sender.send(std::move(*link))) {
                ::shutdown(listener, SHUT_RDWR);  // nobody takes links any more: later starts go on alone
                finish();
                return;
            }
        }
        if (watched[0].revents == 0) continue;
        while (peers.size() < most_peers) {
            const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (connection >= 0) {
                peers.push_back({connection, clock::now() + limit, Exchange(secret), false});
                continue;
            }
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) break;
            if (errno == EINVAL || errno == EBADF) {  // the door was closed
                finish();
                return;
            }
            ::usleep(10000);  // out of descriptors: try again soon
            break;
        }
    }
    finish();
}

}  // namespace

Door::~Door() {
    thread_.request_stop();
    if (listener_ >= 0) ::shutdown(listener_, SHUT_RDWR);  // wakes the thread's poll
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

std::unique_ptr<Door> listen(links::Sender sender, const Claim& claim) {
    return listen(std::move(sender), claim, door());
}

std::unique_ptr<Door> listen(links::Sender sender, const Claim& claim, std::optional<std::filesystem::path> file) {
    if (!file) return nullptr;
    const auto fail = [&](std::string error) {
        refuse_links(error);
        return nullptr;
    };
    // The door file belongs to the running instance: one that started without the
    // lock would take every later link from it.
    if (!claim.held()) return fail("another instance holds " + file->filename().string() + ".lock");
    std::unique_ptr<Door> open(new Door);
    open->listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (open->listener_ < 0) return fail(std::strerror(errno));
    auto address = loopback(0);
    socklen_t size = sizeof address;
    if (::bind(open->listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(open->listener_, 16) != 0 ||
        ::getsockname(open->listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return fail(std::strerror(errno));
    open->port_ = ntohs(address.sin_port);
    std::string secret = token();
    if (auto error = write_door(*file, std::to_string(open->port_) + " " + secret)) return fail(*error);

    const int listener = open->listener_;
    open->thread_ = std::jthread([listener, secret = std::move(secret), sender = std::move(sender)](std::stop_token stop) {
        serve(listener, secret, sender, stop);
    });
    return open;
}

std::optional<std::string> handed_type(std::span<const std::pair<std::string, std::string>> games, std::string_view id) {
    for (const auto& [game_id, type] : games)
        if (game_id == id) return type;
    return std::nullopt;
}

}  // namespace morvane::app_link
