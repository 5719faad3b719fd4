#include "protocols/zovivove/src/settings/settings.h"

#include "morvane-kit/ui/board_theme.h"

namespace zovivove::settings {

bool jokers_first(const morvane_kit::Context& context) { return ks::choice(SORTING, context) == 1; }

Theme theme(const morvane_kit::Context& context) {
    const auto row = morvane_kit::ui::table_row(context);
    // Colour 0 is the felt, colour 5 the table's edge.
    return {row[0], row[5]};
}

}  // namespace zovivove::settings
