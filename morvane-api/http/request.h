#pragma once

// A request under construction: it holds either the request or the error that
// building it met, so that a failure surfaces once, when the request is sent.

#include <chrono>
#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "morvane-api/http/error.h"
#include "morvane-api/json/writer.h"

namespace morvane_api::http {

struct Header {
    std::string name;
    std::string value;
    bool sensitive = false;  // never logged
};

bool same_header_name(std::string_view a, std::string_view b);

// A request's own time limit, in place of the client's default.
struct Limit {
    enum class Kind {
        total,  // from connecting until the whole body has arrived
        idle,   // no data sent or received for this long: for big downloads and uploads
    };
    Kind kind = Kind::total;
    std::chrono::milliseconds span{10'000};
    bool operator==(const Limit&) const = default;
};

struct Request {
    std::string method;
    std::string url;
    std::vector<Header> headers;
    std::string body;
    std::optional<Limit> limit;
    // A body cap of its own, below the client's; the lower of the two holds.
    std::optional<std::size_t> max_body;

    std::optional<std::string_view> header(std::string_view name) const;
};

class RequestBuilder {
public:
    // An address that does not parse as an absolute http or https URL makes the
    // builder fail.
    RequestBuilder(std::string method, std::string url);
    static RequestBuilder get(std::string url) { return {"GET", std::move(url)}; }
    static RequestBuilder post(std::string url) { return {"POST", std::move(url)}; }
    static RequestBuilder failed(Error error);

    // A value that cannot stand in a header (line breaks, control bytes) turns the
    // builder into an error.
    RequestBuilder& header(std::string name, std::string value, bool sensitive = false);
    RequestBuilder& body(std::string bytes);
    // A total time limit for this request instead of the client's.
    RequestBuilder& timeout(std::chrono::milliseconds span);
    // Fails the request only when no data moves for `span`, however long it takes.
    RequestBuilder& idle_timeout(std::chrono::milliseconds span);
    // A larger answer body fails this request; the client's own cap still holds.
    RequestBuilder& max_body(std::size_t bytes);

    // Writes `record` as the JSON body, adding "content-type: application/json"
    // unless a content type is set already. A builder that holds an error stays as it is.
    template <class T>
    RequestBuilder& json(const T& record) {
        if (!state_) return *this;
        auto bytes = json::to_json(record);
        if (!bytes) {
            state_ = std::unexpected(Error::builder("could not write the request body", std::move(bytes.error())));
            return *this;
        }
        set_json_body(std::move(*bytes));
        return *this;
    }

    bool ok() const { return state_.has_value(); }
    const std::expected<Request, Error>& state() const { return state_; }
    std::expected<Request, Error> build() &&;

private:
    void set_json_body(std::string bytes);
    std::expected<Request, Error> state_;
};

}  // namespace morvane_api::http
