#pragma once

// Scores and running totals as texts: the game's score pill, the running-total pill
// when it says something the score does not, the dashboard's sentence, and the names
// of a game type's high-score boards.

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "morvane-api/json/value.h"
#include "morvane-api/types/daily_puzzles.h"
#include "morvane-api/types/start_options.h"

namespace morvane::scores {

// "Score %{score}", the score signed ("+5", "0", "-3").
QString score(std::int64_t value);
// The palette slot a score is drawn in: "green" from 0 up, "muted" below.
const char* score_slot(std::int64_t value);

// "Running total %{total}" only with the score pill shown, no computer player, a total
// of at least one game and a total other than the game's score.
std::optional<QString> told_total(bool score_shown, std::int64_t score,
                                  const std::optional<morvane_api::types::RunningTotal>& total, bool computer);

// "Your running total: %{total} over %{count} Games", counted by the number of games.
QString yours(const morvane_api::types::RunningTotal& total);

// One label per board, from the options that tell the boards apart.
std::vector<QString> board_labels(const std::vector<morvane_api::types::StartOption>& options,
                                  const std::vector<morvane_api::json::Json>& boards);

}  // namespace morvane::scores
