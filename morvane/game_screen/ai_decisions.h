#pragma once

// The operators' panel of how a computer opponent chose one move: its shortlist with
// the computer's scores, the move it took, the model's reason, and which model answered
// with how many tokens. A pure view of one decision record.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QString>
#include <QVariantMap>

#include "morvane-api/json/value.h"
#include "morvane-api/types/ai_opponent_decisions.h"
#include "morvane-api/types/replay_steps.h"

namespace morvane::game_screen::ai_decisions {

namespace types = morvane_api::types;
using morvane_api::json::Json;

// A move as one line: a value that is no object as compact JSON (a string keeps its
// quotes); an object as its "type" text, then "key value" for every other member in
// the received order, joined with " · ".
std::string move_text(const Json& move);

// The score rounded to two decimals, half away from zero, in its shortest form.
std::string score_text(double score);

// One shortlist row.
struct Option {
    QString mark;   // "✓" on a chosen row, else its place from 1
    QString move;
    QString score;  // empty without a score
    bool chosen = false;
    bool operator==(const Option&) const = default;
};
Option option(std::size_t index, const types::AIOpponentConsidered& considered, bool chosen);

struct Panel {
    QString title;
    QString admin;
    bool decided = false;  // false: only the "none" line follows the header
    QString none;
    QString chose;
    std::vector<Option> shortlist;
    QString reason_label;
    QString reason;
    bool reason_given = false;  // false: the muted "No reason given."
    QString model;
};
Panel panel(const types::AIOpponentDecision* decision);
QVariantMap to_map(const Panel& panel);

// The decision that explains the step, matched by its sequence; none when absent.
const types::AIOpponentDecision* decision_at(std::span<const types::AIOpponentDecision> decisions,
                                             const types::ReplayStep& step);

}  // namespace morvane::game_screen::ai_decisions
