#include <algorithm>

#include "morvane-api/http/error.h"
#include "morvane-api/http/request.h"
#include "morvane-api/http/response.h"

namespace morvane_api::http {

std::string Error::text() const {
    std::string s;
    switch (kind) {
    case Kind::builder: s = "builder error"; break;
    case Kind::transport: s = "error sending request"; break;
    case Kind::timeout: s = "operation timed out"; break;
    case Kind::body: s = "error reading response body"; break;
    case Kind::decode: s = "error decoding response body"; break;
    }
    if (!message.empty() && message != s) s += ": " + message;
    if (source) s += ": " + source->text();
    if (!url.empty()) s += " for url (" + url + ")";
    return s;
}

bool same_header_name(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

namespace {

std::optional<std::string_view> find_header(const std::vector<Header>& headers, std::string_view name) {
    for (const auto& h : headers)
        if (same_header_name(h.name, name)) return h.value;
    return std::nullopt;
}

bool valid_header_value(std::string_view v) {
    return std::ranges::none_of(v, [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && u != '\t') || u == 0x7F;
    });
}

bool valid_header_name(std::string_view n) {
    return !n.empty() && std::ranges::all_of(n, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}

}  // namespace

std::optional<std::string_view> Request::header(std::string_view name) const { return find_header(headers, name); }

std::optional<std::string_view> Response::header(std::string_view name) const { return find_header(headers, name); }

RequestBuilder::RequestBuilder(std::string method, std::string url)
    : state_(Request{std::move(method), std::move(url), {}, {}}) {}

RequestBuilder RequestBuilder::failed(Error error) {
    RequestBuilder b("GET", {});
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
        state_->headers.push_back({std::move(name), std::move(value), sensitive});
    }
    return *this;
}

RequestBuilder& RequestBuilder::body(std::string bytes) {
    if (state_) state_->body = std::move(bytes);
    return *this;
}

void RequestBuilder::set_json_body(std::string bytes) {
    if (!state_->header("content-type")) state_->headers.push_back({"content-type", "application/json", false});
    state_->body = std::move(bytes);
}

std::expected<Request, Error> RequestBuilder::build() && { return std::move(state_); }

}  // namespace morvane_api::http
