#include "morvane-kit/ui/theme.h"
#include "morvane/admin/admin.h"
#include "morvane/admin/sections.h"

// The page's statistics blocks: the report area and the sections in their order.

namespace morvane::admin {

Blocks Admin::report_blocks() const {
    if (!stats_) return {};
    const auto* theme = morvane_kit::ui::Theme::instance();
    const auto colours = outcome_colours(theme->dark());
    const auto palette = theme->palette();
    if (const auto game = shown_game()) return game_type(period_, *game, game_stats(), colours, palette);
    return report(period_, *stats_, known_, colours, palette);
}

Blocks Admin::section_blocks() const {
    if (game_) return {};
    Blocks out;
    const auto append = [&out](Blocks blocks) {
        out.insert(out.end(), std::make_move_iterator(blocks.begin()), std::make_move_iterator(blocks.end()));
    };
    // The invitations come first among the sections; their card is drawn by its own block.
    append(activity::section(activity_));
    append(games::section(game_activity_, known_));
    append(strangers::section(strangers_));
    append(social::section(social_));
    append(settings_use::section(settings_use_, known_));
    append(clients::section(clients_));
    append(money::section(money_));
    append(email::section(email_));
    append(health::section(health_, known_));
    return out;
}

}  // namespace morvane::admin
