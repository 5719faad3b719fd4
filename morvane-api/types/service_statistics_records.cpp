/*
 * Puts together the rows of the computer use table from an overall figure and the per-type rows.
 */
#include "morvane-api/types/service_statistics_records.h"

namespace morvane_api::types {

std::vector<ComputerUseRow> computer_use_rows(std::string all_label, const ComputerUse& all,
                                              std::span<const ComputerUseRow> per_game_type) {
    std::vector<ComputerUseRow> rows;
    // Both conditions must hold: with all.games 0 and two game type rows, the table still has
    // three rows.
    if (per_game_type.empty() && all.games == 0) return rows;
    rows.reserve(per_game_type.size() + 1);
    rows.push_back({std::move(all_label), all});
    rows.insert(rows.end(), per_game_type.begin(), per_game_type.end());
    return rows;
}

}  // namespace morvane_api::types
