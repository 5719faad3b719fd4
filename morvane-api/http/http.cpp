/*
 * Builds requests step by step and turns HTTP errors into readable text. A RequestBuilder holds
 * either a Request or the first Error it met; each setter looks at that state and leaves an error
 * untouched, so a chain of calls can run to its end and build() hands out whichever of the two is
 * there. Addresses are checked once in the constructor and headers as they are added. Header
 * lookups on requests and responses share one search that ignores case.
 */
#include <algorithm>

#include <QUrl>

#include "morvane-api/http/error.h"
#include "morvane-api/http/request.h"
#include "morvane-api/http/response.h"

namespace morvane_api::http {

namespace {

std::string_view kind_text(Error::Kind kind) {
    switch (kind) {
    case Error::Kind::builder: return "builder error";
    case Error::Kind::transport: return "error sending request";
    case Error::Kind::timeout: return "operation timed out";
    case Error::Kind::body: return "error reading response body";
    case Error::Kind::decode: return "error decoding response body";
    case Error::Kind::status: return "HTTP status error";
    }
    return "error";
}

// scheme://host/path, without query and fragment.
std::string_view without_query(std::string_view url) {
    // Cuts at whichever mark comes first: "/find?q=cats#top" and "/find#top" both give "/find".
    // The result is a view of the caller's text, not a copy.
    const auto cut = url.find_first_of("?#");
    return cut == std::string_view::npos ? url : url.substr(0, cut);
}

}  // namespace

// The number is not range-checked: 503 gives "HTTP status server error (503)", and whatever is
// below 500 is worded as a client error.
Error Error::status_error(int status, std::string url) {
    std::string message = status >= 500 ? "HTTP status server error (" : "HTTP status client error (";
    message += std::to_string(status) + ")";
    return {Kind::status, std::move(message), std::nullopt, std::move(url)};
}

std::string Error::text() const {
    std::string s(kind_text(kind));
    // A status message already says everything, so it replaces the kind's text. For other kinds
    // the message follows the kind's text unless both are the same, as in a decode error, which
    // would otherwise say it twice.
    if (kind == Kind::status && !message.empty()) s = message;
    else if (!message.empty() && message != s) s += ": " + message;
    if (kind != Kind::decode && source) s += ": " + source->text();
    if (!url.empty()) {
        s += " for url (";
        s += without_query(url);
        s += ")";
    }
    return s;
}

std::string Error::debug() const {
    std::string s = "http::Error { kind: ";
    s += kind_text(kind);
    s += ", message: \"" + message + "\"";
    if (source) s += ", source: \"" + source->text() + "\"";
    if (!url.empty()) s += ", url: \"" + std::string(without_query(url)) + "\"";
    s += " }";
    return s;
}

// Folds only A to Z, so the result does not depend on the locale; other bytes must match exactly,
// and so must the lengths.
bool same_header_name(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

namespace {

// The view points into the matching header's value, so it holds only while that list is unchanged.
// With repeated names the first one wins.
std::optional<std::string_view> find_header(const std::vector<Header>& headers, std::string_view name) {
    for (const auto& h : headers)
        if (same_header_name(h.name, name)) return h.value;
    return std::nullopt;
}

// Tab is the one control byte let through. The cast matters where char is signed: a byte such as
// 0xC3 would be negative there and be refused as a control byte.
bool valid_header_value(std::string_view v) {
    return std::ranges::none_of(v, [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && u != '\t') || u == 0x7F;
    });
}

bool valid_header_name(std::string_view n) {
    // The empty test is needed because all_of holds for an empty range.
    return !n.empty() && std::ranges::all_of(n, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}

}  // namespace

std::optional<std::string_view> Request::header(std::string_view name) const { return find_header(headers, name); }

std::optional<std::string_view> Response::header(std::string_view name) const { return find_header(headers, name); }

namespace {

// Absolute http(s) addresses only, already percent-encoded where needed.
std::optional<std::string> url_problem(const std::string& url) {
    const QUrl parsed = QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode);
    // Tested before validity, so that "/v1/items" is reported as relative rather than as merely
    // invalid.
    if (url.empty() || parsed.isRelative()) return "relative URL without a base";
    if (!parsed.isValid()) return "invalid URL: " + parsed.errorString().toStdString();
    if (parsed.scheme() != "http" && parsed.scheme() != "https") return "URL scheme is not allowed";
    if (parsed.host().isEmpty()) return "empty host";
    return std::nullopt;
}

}  // namespace

RequestBuilder::RequestBuilder(std::string method, std::string url) {
    if (auto problem = url_problem(url)) {
        state_ = std::unexpected(Error::builder(std::move(*problem)));
        return;
    }
    state_ = Request{std::move(method), std::move(url), {}, {}, std::nullopt, std::nullopt};
}

// Shares one field with idle_timeout(), so the later of the two calls decides both the kind of
// limit and its length.
RequestBuilder& RequestBuilder::timeout(std::chrono::milliseconds span) {
    if (state_) state_->limit = Limit{Limit::Kind::total, span};
    return *this;
}

RequestBuilder& RequestBuilder::idle_timeout(std::chrono::milliseconds span) {
    if (state_) state_->limit = Limit{Limit::Kind::idle, span};
    return *this;
}

RequestBuilder& RequestBuilder::max_body(std::size_t bytes) {
    if (state_) state_->max_body = bytes;
    return *this;
}

RequestBuilder RequestBuilder::failed(Error error) {
    // The address only has to pass the constructor's check; the next line replaces the whole
    // state, so no request to it can come out of build().
    RequestBuilder b("GET", "http://failed.invalid");
    b.state_ = std::unexpected(std::move(error));
    return b;
}

RequestBuilder& RequestBuilder::header(std::string name, std::string value, bool sensitive) {
    if (!state_) return *this;
    if (!valid_header_name(name)) {
        state_ = std::unexpected(Error::builder("invalid HTTP header name"));
    } else if (!valid_header_value(value)) {
        state_ = std::unexpected(Error::builder("failed to parse header value"));
    } else {
        // Adds without replacing: setting a name twice keeps both entries, and header() then finds
        // the earlier one.
        state_->headers.push_back({std::move(name), std::move(value), sensitive});
    }
    return *this;
}

RequestBuilder& RequestBuilder::body(std::string bytes) {
    if (state_) state_->body = std::move(bytes);
    return *this;
}

// Needs a builder that holds a request, since state_ is used unchecked; json() makes sure of that
// before calling.
void RequestBuilder::set_json_body(std::string bytes) {
    if (!state_->header("content-type")) state_->headers.push_back({"content-type", "application/json", false});
    state_->body = std::move(bytes);
}

std::expected<Request, Error> RequestBuilder::build() && { return std::move(state_); }

}  // namespace morvane_api::http
