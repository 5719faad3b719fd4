#pragma once

// One move a computer opponent chose, as the admin page's decisions card lists it.

#include <functional>
#include <string>

#include "morvane-api/json/timestamp.h"
#include "morvane-api/json/reader.h"
#include "morvane-api/types/ai_opponent_decisions.h"

namespace morvane::admin {

// Writes the chosen move. Until the replay's own move text is at hand the decisions
// card falls back to `plain_move`.
using MoveText = std::function<std::string(const morvane_api::json::Json&)>;

// A text move as it is, anything else as compact JSON.
std::string plain_move(const morvane_api::json::Json& move);

// "Wren", "Bramble", "Sorrel": names, never translated.
std::string_view character_name(morvane_api::types::Character character);

// "2026-12-24 18:05": the minute in UTC, whatever the viewer's zone.
std::string utc_minute(const morvane_api::json::Timestamp& at);

struct DecisionRow {
    std::string sentence;  // "Bramble at sequence 14: e5"
    std::string time;
    std::string reason;  // "No reason given." for an empty one
};
DecisionRow decision_row(const morvane_api::types::AIOpponentDecision& decision, const MoveText& move_text = plain_move);

}  // namespace morvane::admin
