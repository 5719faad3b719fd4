#pragma once

// Reports that players filed about other players, as the operators review them.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"
#include "morvane-api/types/keep_out.h"

namespace morvane_api::types {

struct ReportParty {
    std::string name;
    std::string player_code;
    bool operator==(const ReportParty&) const = default;
};

struct FiledReport {
    std::string id;
    std::string game_id;
    std::string game_type;  // as sent, not checked against the catalogue
    std::string reason;     // "never_moves", "picture_or_name", "other" or a code this client does not know
    std::string note;
    json::Timestamp at;
    ReportParty reporter;
    ReportParty reported;
    std::uint32_t earlier = 0;  // earlier reports the server counts for this one
    std::optional<KeptOut> kept_out;
    bool operator==(const FiledReport&) const = default;
};

constexpr auto describe(std::type_identity<ReportParty>) {
    using R = ReportParty;
    return json::record<R>("ReportParty", json::with_reader(json::required("name", &R::name), &json::read_name),
                           json::required("player_code", &R::player_code));
}

constexpr auto describe(std::type_identity<FiledReport>) {
    using R = FiledReport;
    return json::record<R>("FiledReport", json::required("id", &R::id), json::required("game_id", &R::game_id),
                           json::required("game_type", &R::game_type), json::required("reason", &R::reason),
                           json::with_reader(json::defaulted("note", &R::note), &json::read_note), json::required("at", &R::at),
                           json::required("reporter", &R::reporter), json::required("reported", &R::reported),
                           json::defaulted("earlier", &R::earlier), json::optional_or_absent("kept_out", &R::kept_out));
}

}  // namespace morvane_api::types
