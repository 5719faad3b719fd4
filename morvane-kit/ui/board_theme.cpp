/*
 * Passes the context's board theme choice to the index overload, which wraps it.
 */
#include "morvane-kit/ui/board_theme.h"

#include "morvane-kit/settings/definitions.h"

namespace morvane_kit::ui {

const TableRow& table_row(const Context& context) {
    return table_row(settings::choice(settings::BOARD_THEME, context));
}

}  // namespace morvane_kit::ui
