/*
 * Receives the outcome of a browser sign-in on a loopback port. listen() opens the port, and
 * Waiting::step(), meant to be called repeatedly, accepts a connection without blocking and hands
 * it to a detached thread. There answer() reads the request line, lets returned() turn its target
 * into an outcome and replies with a page or a 404. The outcome goes into a queue guarded by a
 * mutex, from which a later step() takes it. pkce() stands apart and makes a random verifier with
 * its challenge.
 */
#include "morvane-kit/signin/browser.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <QStringList>

namespace morvane_kit::browser {

namespace {

constexpr std::size_t request_limit = 4096;
// Bounds the whole read of a request, and also serves as the socket's timeout for a single receive
// or send.
constexpr std::chrono::seconds request_time{2};

std::string base64url(const QByteArray& bytes) {
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).toStdString();
}

bool random_bytes(unsigned char* out, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::getrandom(out + got, size - got, 0);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // Leaves the loop for the device below, which carries on after the bytes already filled.
        if (n < 0 && errno == ENOSYS) break;
        return false;
    }
    if (got == size) return true;
    // Kernels without the call still have the device.
    Socket device(::open("/dev/urandom", O_RDONLY | O_CLOEXEC));
    if (!device) return false;
    while (got < size) {
        const ssize_t n = ::read(device.fd(), out + got, size - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        return false;
    }
    return true;
}

// UTF-8 with every invalid sequence replaced by U+FFFD.
std::string lossy(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString();
}

int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "+" is a space; "%" and two hex digits is that byte, any other "%" stays as it is.
std::string form_decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            // "%4a" gives 4 * 16 + 10 = 74, the letter J.
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    // Repaired only after all bytes are decoded, since one character can be spread over several
    // escapes: "%C3%A9" is a single é.
    return lossy(out);
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs form_pairs(std::string_view query) {
    Pairs pairs;
    std::size_t start = 0;
    // With no further "&" the end is the query's size, so start becomes size + 1 and the loop
    // ends. "a=1&&b=x=y" gives (a, 1) and (b, x=y): empty pieces are skipped, and the first "="
    // splits.
    while (start <= query.size()) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string_view piece = query.substr(start, end - start);
        if (!piece.empty()) {
            const std::size_t eq = piece.find('=');
            if (eq == std::string_view::npos)
                pairs.emplace_back(form_decoded(piece), std::string());
            else
                pairs.emplace_back(form_decoded(piece.substr(0, eq)), form_decoded(piece.substr(eq + 1)));
        }
        start = end + 1;
    }
    return pairs;
}

const std::string* first(const Pairs& pairs, std::string_view key) {
    // The pointer leads into pairs and is good only as long as they are.
    for (const auto& [k, v] : pairs)
        if (k == key) return &v;
    return nullptr;
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    // from must not be empty, or the search would find the same place for ever. Inserted text is
    // not searched again.
    std::string out;
    std::size_t at = 0;
    for (std::size_t found; (found = text.find(from, at)) != std::string_view::npos; at = found + from.size()) {
        out.append(text.substr(at, found - at));
        out.append(to);
    }
    out.append(text.substr(at));
    return out;
}

// Stops at the first line feed, at the size limit, at the end of the stream or when
// the time is up; false when nothing could be read.
bool read_request(int fd, std::string& out) {
    // One deadline for the whole request, so a client that sends byte by byte cannot stretch it.
    const auto deadline = std::chrono::steady_clock::now() + request_time;
    char buffer[request_limit] = {};
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return !out.empty();
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0) {
            if (errno == EINTR) continue;
            return !out.empty();
        }
        if (ready == 0) return !out.empty();
        // This does not ask for zero bytes: the function has returned by the time out reaches the
        // limit.
        const ssize_t n = ::recv(fd, buffer, request_limit - out.size(), 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            return !out.empty();
        }
        // A stream that ended counts as read even with no bytes; answer() then replies with
        // not_found.
        if (n == 0) return true;
        out.append(buffer, static_cast<std::size_t>(n));
        if (out.size() >= request_limit || out.find('\n') != std::string::npos) return true;
    }
}

void write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE, which by
        // default ends the process.
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Closing with unread request bytes would reset the connection and could cut the
// answer short in the browser: say we are done, then read off what is left for a
// short while before the descriptor is closed.
void finish(int fd) {
    if (::shutdown(fd, SHUT_WR) != 0) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    char buffer[4096];
    // Stops once 64 * 4096 = 262144 bytes are read or the 200 ms have passed.
    for (std::size_t drained = 0; drained < 64 * request_limit;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        drained += static_cast<std::size_t>(n);
    }
}

std::string page_reply(std::string_view text) {
    // The "&" has to be replaced first: "a<b" must become "a&lt;b", and a later pass over "&"
    // would make it "a&amp;lt;b".
    std::string escaped = replaced(replaced(replaced(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
    const std::string page =
        "<!doctype html><html><head><meta charset=\"utf-8\"><title>morvane</title></head>"
        "<body style=\"font: 20px -apple-system, system-ui, sans-serif; text-align: center; margin-top: 30vh\">" +
        escaped + "</body></html>";
    return "HTTP/1.1 200 OK\r\ncontent-type: text/html; charset=utf-8\r\ncontent-length: " + std::to_string(page.size()) +
           "\r\nconnection: close\r\n\r\n" + page;
}

constexpr std::string_view not_found = "HTTP/1.1 404 Not Found\r\ncontent-length: 0\r\nconnection: close\r\n\r\n";

}  // namespace

Socket& Socket::operator=(Socket&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        // The source is left with -1, so the descriptor has one owner and is closed once.
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

Socket::~Socket() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<Pkce> pkce() {
    // 32 bytes become 43 base64url characters without padding.
    unsigned char bytes[32];
    if (!random_bytes(bytes, sizeof bytes)) return std::nullopt;
    Pkce pair;
    pair.verifier = base64url(QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes));
    // The hash is taken over the verifier's text and not over the raw bytes, because the text is
    // what the other side gets to check.
    const QByteArray digest =
        QCryptographicHash::hash(QByteArrayView(pair.verifier.data(), qsizetype(pair.verifier.size())),
                                 QCryptographicHash::Sha256);
    pair.challenge = base64url(digest);
    return pair;
}

std::optional<Listening> listen() {
    // Not inherited: the browser is started from this process, and a listener left
    // open in it would outlive the wait.
    Socket s(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!s) return std::nullopt;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free one; getsockname() below finds out which.
    address.sin_port = 0;
    if (::bind(s.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return std::nullopt;
    if (::listen(s.fd(), 16) != 0) return std::nullopt;
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    if (::getsockname(s.fd(), reinterpret_cast<sockaddr*>(&bound), &length) != 0 || bound.sin_family != AF_INET)
        return std::nullopt;
    return Listening{std::move(s), ntohs(bound.sin_port)};
}

std::optional<Returned> returned(std::string_view target) {
    std::string_view query;
    // Another path, such as "/favicon.ico", gives no outcome, so answer() replies with a 404 and
    // the wait goes on.
    if (target == "/")
        query = {};
    else if (target.starts_with("/?"))
        query = target.substr(2);
    else
        return std::nullopt;

    // A query with HTML escapes still splits as meant: "error=closed&amp;hint=x" would otherwise
    // give the key "amp;hint".
    const Pairs pairs = form_pairs(replaced(query, "&amp;", "&"));
    const std::string* code = first(pairs, "code");
    const std::string* error = first(pairs, "error");
    const std::string* linked = first(pairs, "linked");
    if (!code && !error && !linked) return std::nullopt;

    using namespace returned_as;
    // The order decides when several keys are present: a non-empty code wins over an error, an
    // error over an empty code, and linked counts only without the other two.
    if (code && !code->empty()) return Code{*code};
    if (error) {
        if (*error == "closed") {
            const std::string* hint = first(pairs, "hint");
            return Closed{hint && *hint == "share_my_email"};
        }
        if (*error == "cancelled") return Cancelled{};
        if (*error == "has_account") {
            HasAccount has;
            // The key may be repeated: "method=a&method=b" gives both, in that order.
            for (const auto& [k, v] : pairs)
                if (k == "method") has.methods.push_back(v);
            return has;
        }
        if (*error == "sign_in_method_held" || *error == "sign_in_method_taken") return MethodRefused{*error};
        return Failed{};
    }
    if (code) return Failed{};
    // linked cannot be null here: at least one of the three keys was found, and the other two are
    // ruled out by now.
    if (!linked->empty()) return Linked{*linked};
    return Failed{};
}

std::optional<Returned> answer(Socket connection, std::string_view page) {
    const int fd = connection.fd();
    const int flags = ::fcntl(fd, F_GETFL);
    // In blocking mode a full send buffer makes the reply wait, up to the timeout set below,
    // instead of failing at once.
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return std::nullopt;
    const timeval limit{static_cast<time_t>(request_time.count()), 0};
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) != 0) return std::nullopt;
    // A browser that never reads the answer cannot hold the one answering thread.
    if (::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0) return std::nullopt;

    std::string bytes;
    if (!read_request(fd, bytes)) return std::nullopt;

    const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    std::optional<Returned> outcome;
    if (!text.isEmpty()) {
        // Without a line feed, left(-1) keeps the whole text. "GET /?code=abc HTTP/1.1" has
        // "/?code=abc" as its second word, which returned() turns into Code with abc.
        QString line = text.left(text.indexOf(u'\n'));
        if (line.endsWith(u'\r') && text.indexOf(u'\n') >= 0) line.chop(1);
        const QStringList words = line.simplified().split(u' ', Qt::SkipEmptyParts);
        if (words.size() >= 2 && words[0] == QLatin1String("GET")) outcome = returned(words[1].toStdString());
    }

    if (outcome)
        write_all(fd, page_reply(page));
    else
        write_all(fd, not_found);
    finish(fd);
    return outcome;
}

// Held by the Waiting and by the answering thread, so it outlives whichever goes first. The mutex
// guards the other three: answering is true while a thread has a connection, and open turns false
// when the Waiting is destroyed.
struct Waiting::Shared {
    std::mutex m;
    std::deque<Returned> arrived;
    bool answering = false;
    bool open = true;
};

Waiting::Waiting(Socket listener, std::string page)
    : listener_(std::move(listener)), page_(std::move(page)), shared_(std::make_shared<Shared>()) {}

Waiting::~Waiting() {
    // The thread is not joined; a late outcome finds open false and is dropped.
    std::lock_guard lock(shared_->m);
    shared_->open = false;
    shared_->arrived.clear();
}

std::optional<Returned> Waiting::step() {
    std::unique_lock lock(shared_->m);
    if (!shared_->answering && listener_) {
        // The lock is not held over the accept. Nothing else sets answering in between as long as
        // step() has one caller at a time.
        lock.unlock();
        Socket connection(::accept4(listener_.fd(), nullptr, nullptr, SOCK_CLOEXEC));
        lock.lock();
        // Would block, or any other failure: the next step tries again.
        if (connection) {
            // Set before the thread exists, so that the next step does not start a second one.
            shared_->answering = true;
            try {
                // The page is copied and the shared state co-owned, because the thread can still
                // be running after the Waiting is gone.
                std::thread([shared = shared_, connection = std::move(connection), page = page_]() mutable {
                    auto outcome = answer(std::move(connection), page);
                    // Locked only after answer() has returned, so a slow browser does not hold up
                    // step(). Queueing the outcome and clearing answering happen under the same
                    // lock.
                    std::lock_guard done(shared->m);
                    if (outcome && shared->open) shared->arrived.push_back(std::move(*outcome));
                    shared->answering = false;
                }).detach();
            } catch (const std::system_error&) {
                // The connection went with the thread that was not made.
                shared_->answering = false;
            }
        }
    }
    // A thread started above cannot have delivered yet, as it needs the lock held here; its
    // outcome comes out of a later step, one per call.
    if (shared_->arrived.empty()) return std::nullopt;
    Returned next = std::move(shared_->arrived.front());
    shared_->arrived.pop_front();
    return next;
}

}  // namespace morvane_kit::browser
