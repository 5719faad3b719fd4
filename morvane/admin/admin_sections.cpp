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

std::vector<std::pair<std::string, Block>> Admin::keyed_sections() const {
    std::vector<std::pair<std::string, Block>> out;
    if (game_) return out;
    const auto append = [&out](std::string_view name, Blocks blocks) {
        for (std::size_t i = 0; i < blocks.size(); ++i)
            out.emplace_back(std::string(name) + "-" + std::to_string(i), std::move(blocks[i]));
    };
    // The invitations come first among the sections; their card is drawn by its own block.
    append("activity", activity::section(activity_));
    append("games", games::section(game_activity_, known_));
    append("strangers", strangers::section(strangers_));
    append("social", social::section(social_));
    append("settings", settings_use::section(settings_use_, known_));
    append("clients", clients::section(clients_));
    append("money", money::section(money_));
    append("email", email::section(email_));
    append("health", health::section(health_, known_));
    return out;
}

Blocks Admin::section_blocks() const {
    Blocks out;
    for (auto& [key, block] : keyed_sections()) out.push_back(std::move(block));
    return out;
}

void Admin::settle_sections() {
    std::vector<morvane_kit::ui::KeyedListModel::Item> sections;
    for (const auto& [key, block] : keyed_sections()) sections.push_back({QString::fromStdString(key), look(block)});
    sections_model_.set(std::move(sections));
    std::vector<morvane_kit::ui::KeyedListModel::Item> report;
    const Blocks blocks = report_blocks();
    const std::string mode = game_ ? "game-" + *game_ + "-" : "report-";
    for (std::size_t i = 0; i < blocks.size(); ++i)
        report.push_back({QString::fromStdString(mode + std::to_string(i)), look(blocks[i])});
    report_model_.set(std::move(report));
}

}  // namespace morvane::admin
