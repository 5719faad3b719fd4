/*
 * Picks the board's colours and side names from its design value, and joins a side's name into the
 * keys that look up its texts.
 */
#include "protocols/fourinarow/src/settings/design.h"

namespace fourinarow::design {

std::string Look::key(char32_t side, std::string_view suffix) const {
    std::string key = "in_a_row.";
    key += side_name(side);
    key += suffix;
    return key;
}

Look of(std::string_view board, const morvane_kit::ui::TableRow& row) {
    if (board == "wood") return WOOD;
    if (board == "classic") return CLASSIC;
    return felt(row);
}

}  // namespace fourinarow::design
