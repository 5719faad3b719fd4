#pragma once

// Reporting a player of a game, the players already reported in a game, and the
// pictures that players reported.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/json/writer.h"

namespace morvane_api::types {

// Borrows the form's texts; the form trims the note and checks it before building this.
struct ReportRequest {
    std::string_view player_id;
    std::string_view reason;  // "never_moves", "picture_or_name" or "other"
    std::string_view note;    // left out when empty
};

struct ReportedInGame {
    std::vector<std::string> reported;
    bool operator==(const ReportedInGame&) const = default;
};

struct ReportedPicture {
    std::string name;
    std::string player_code;
    std::string picture;
    std::uint32_t reports = 0;
    json::Timestamp first_reported_at;
    bool operator==(const ReportedPicture&) const = default;
};

void write_json(json::Writer& w, const ReportRequest& r);

constexpr auto describe(std::type_identity<ReportedInGame>) {
    return json::record<ReportedInGame>("ReportedInGame", json::required("reported", &ReportedInGame::reported));
}

constexpr auto describe(std::type_identity<ReportedPicture>) {
    using P = ReportedPicture;
    return json::record<P>("ReportedPicture", json::with_reader(json::required("name", &P::name), &json::read_name),
                           json::required("player_code", &P::player_code), json::defaulted("picture", &P::picture),
                           json::defaulted("reports", &P::reports),
                           json::required("first_reported_at", &P::first_reported_at));
}

// What the report form may send: a known reason, the note trimmed of white space at
// both ends, at most 280 characters, and not empty for "other". Borrows the texts.
std::optional<ReportRequest> report_request(std::string_view player_id, std::string_view reason,
                                            std::string_view note);
inline constexpr std::size_t report_note_limit = 280;

}  // namespace morvane_api::types
