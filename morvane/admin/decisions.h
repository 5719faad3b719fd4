#pragma once

// One move a computer opponent chose, as the admin page's decisions card lists it.

#include <string>

#include "morvane-api/json/timestamp.h"
#include "morvane-api/json/reader.h"
#include "morvane-api/types/ai_opponent_decisions.h"

namespace morvane::admin {

// "Wren", "Bramble", "Sorrel": names, never translated.
std::string_view character_name(morvane_api::types::Character character);

// "2026-12-24 18:05": the minute in UTC, whatever the viewer's zone.
std::string utc_minute(const morvane_api::json::Timestamp& at);

struct DecisionRow {
    std::string sentence;  // "Bramble at sequence 14: e5"
    std::string time;
    std::string reason;  // "No reason given." for an empty one
};
// The chosen move is written as the replay's decision panel writes moves.
DecisionRow decision_row(const morvane_api::types::AIOpponentDecision& decision);

}  // namespace morvane::admin
