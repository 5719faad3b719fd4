#pragma once

// What the moderation cards of the admin page show: a row per reported picture, a row
// per filed report with its keep-out buttons, and the computer opponents' decisions in
// runs of one game type. Pure: the page (moderation.cpp) turns them into rows for QML.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/types/ai_opponent_decisions.h"
#include "morvane-api/types/filed_reports.h"
#include "morvane-api/types/reports.h"
#include "morvane/admin/tables.h"

namespace morvane::admin {

// The largest picture a player can upload; a bigger download is no picture of theirs.
inline constexpr std::size_t PICTURE_LIMIT = std::size_t{10} << 20;

struct KeepOutChoice {
    std::uint32_t days = 0;  // 0: for good
    std::string_view key;
};
inline constexpr std::array<KeepOutChoice, 3> KEEP_OUT_CHOICES{{
    {7, "admin.reports.keep_week"},
    {30, "admin.reports.keep_month"},
    {0, "admin.reports.keep_for_good"},
}};

// "admin-keep-out-1-30"
std::string keep_out_id(std::size_t position, std::uint32_t days);

struct ModerationButton {
    std::string id;
    std::string label;
    std::optional<std::uint32_t> days;  // none: lets the player in again
    bool danger = false;
    bool operator==(const ModerationButton&) const = default;
};

struct PictureRow {
    std::string name;
    std::string code;
    std::string reported_by;  // "Reported by 3"
    std::string picture;      // the key into the page's images
    std::string keep_id;      // "admin-keep-picture-0"
    std::string remove_id;    // "admin-remove-picture-0"
};
PictureRow picture_row(const morvane_api::types::ReportedPicture& picture, std::size_t position);

struct FiledRow {
    std::string name;
    std::string code;
    std::string earlier;  // empty without earlier reports
    std::string kept;     // empty while the player is not kept out
    std::string reason;   // "Never makes their moves: note"
    std::string by;       // "Reported by Ann (K7Q2) in Chess, 5 March"
    std::vector<ModerationButton> buttons;
};
FiledRow filed_row(const morvane_api::types::FiledReport& report, std::size_t position, std::span<const Known> known);

// The known name of a game type, else its key.
std::string game_name(std::string_view key, std::span<const Known> known);

// One run of decisions of the same game type, as the decisions card shows it.
struct DecisionRun {
    std::string heading;  // empty when one game type is shown on its own
    std::vector<const morvane_api::types::AIOpponentDecision*> rows;
};
// Rows shown per run for the whole service; a game shown on its own shows them all.
inline constexpr std::size_t DECISIONS_PER_RUN = 3;
// None: no card. Runs cut wherever the game type changes, in the server's order.
std::optional<std::vector<DecisionRun>> decision_runs(
    const std::optional<std::vector<morvane_api::types::AIOpponentDecision>>& decisions,
    const std::optional<std::string>& game, std::span<const Known> known);

}  // namespace morvane::admin
