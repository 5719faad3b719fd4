/*
 * Turns one recorded decision of an AI opponent into the texts of a row: a sentence on the move,
 * the time and the reason.
 */
#include "morvane/admin/decisions.h"

#include <chrono>

#include <date/date.h>

#include "morvane/admin/numbers.h"
#include "morvane/game_screen/ai_decisions.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin {

std::string_view character_name(morvane_api::types::Character character) {
    using morvane_api::types::Character;
    switch (character) {
    case Character::Wren: return "Wren";
    case Character::Bramble: return "Bramble";
    case Character::Sorrel: return "Sorrel";
    }
    // A value outside the three listed characters is also shown as Wren.
    return "Wren";
}

// Seconds are cut off, not rounded: 14:05:59 is written as 14:05. The text itself does not say
// that it is UTC.
std::string utc_minute(const morvane_api::json::Timestamp& at) {
    return date::format("%Y-%m-%d %H:%M", std::chrono::floor<std::chrono::minutes>(at.seconds));
}

DecisionRow decision_row(const morvane_api::types::AIOpponentDecision& decision) {
    DecisionRow row;
    row.sentence = texts::translate("admin.decisions.move", {{"name", std::string(character_name(decision.character))},
                                                              {"sequence", count_text(decision.sequence)},
                                                              {"chosen", game_screen::ai_decisions::move_text(decision.chosen)}});
    row.time = utc_minute(decision.created_at);
    // An empty reason is replaced by a translated line, so the row does not show a blank.
    row.reason = decision.reason.empty() ? texts::translate("replay.decision.no_reason") : decision.reason;
    return row;
}

}  // namespace morvane::admin
