#pragma once

// The notes of one released version, of the app or of a game type. A game type's
// changes document is a bare list of them, without the answer envelope.

#include <expected>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/open_answer.h"

namespace morvane_api::types {

struct Release {
    std::string version;  // dot-separated whole numbers, such as "0.39.0"
    std::string date;     // such as "2026-12-21"; any text reads
    std::vector<Change> changes;  // in the order written
    bool operator==(const Release&) const = default;
};

constexpr auto describe(std::type_identity<Release>) {
    using R = Release;
    return json::record<R>("Release", json::required("version", &R::version), json::required("date", &R::date),
                           json::null_as_empty("changes", &R::changes));
}

// A whole changes document: one JSON array of releases and only white space around it.
std::expected<std::vector<Release>, json::Error> read_changes(std::string_view body);

}  // namespace morvane_api::types
