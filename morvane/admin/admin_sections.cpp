/*
 * Gathers the page's statistics as blocks and hands them to two list models, one for the report
 * and one for the sections. settle_sections is where both paths meet: it takes the blocks of
 * report_blocks and keyed_sections, turns each into a look and gives it a key. The order of the
 * section calls is the order on the page. While game_ is set there are no sections, so the report
 * model alone carries content.
 */
#include "morvane-kit/ui/theme.h"
#include "morvane/admin/admin.h"
#include "morvane/admin/section_parts.h"
#include "morvane/admin/sections.h"
#include "morvane/texts/app_texts.h"

// The page's statistics blocks: the report area and the sections in their order.

namespace morvane::admin {

Blocks Admin::report_blocks() const {
    // Without statistics the report is an empty list, so settle_sections clears the report model
    // instead of leaving old rows in it.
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
        // The key is the section's name and the block's place in it, such as "money-0" and
        // "money-1". Two sections must therefore never share a name.
        for (std::size_t i = 0; i < blocks.size(); ++i)
            out.emplace_back(std::string(name) + "-" + std::to_string(i), std::move(blocks[i]));
    };
    // A section whose record never came shows its title and why, never nothing.
    const auto section = [&](std::string_view name, std::string_view title, bool present, auto blocks) {
        // A record that is present wins over a noted failure. With neither, the section is still
        // built and gets the empty optional. The blocks come as a callable, so a failed section is
        // never built at all.
        const auto failure = section_failures_.find(std::string(name));
        if (present || failure == section_failures_.end()) return append(name, blocks());
        append(name, {parts::title(title), FailedBlock{failure->second, std::string(name),
                                                        texts::translate("admin.try_again")}});
    };
    // The invitations come first among the sections; their card is drawn by its own block.
    section("activity", "admin.activity.title", activity_.has_value(), [&] { return activity::section(activity_); });
    section("games", "admin.games.title", game_activity_.has_value(),
            [&] { return games::section(game_activity_, known_); });
    section("strangers", "admin.strangers.title", strangers_.has_value(),
            [&] { return strangers::section(strangers_); });
    section("social", "admin.social.title", social_.has_value(), [&] { return social::section(social_); });
    section("settings", "admin.settings.title", settings_use_.has_value(),
            [&] { return settings_use::section(settings_use_, known_); });
    section("clients", "admin.clients.title", clients_.has_value(), [&] { return clients::section(clients_); });
    section("money", "admin.money.title", money_.has_value(), [&] { return money::section(money_); });
    section("email", "admin.email.title", email_.has_value(), [&] { return email::section(email_); });
    section("health", "admin.health.title", health_.has_value(), [&] { return health::section(health_, known_); });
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
    // The mode is part of each key, "report-0" against "game-" with the game's own key, so going
    // from one game to another replaces the rows instead of matching them by position.
    const std::string mode = game_ ? "game-" + *game_ + "-" : "report-";
    for (std::size_t i = 0; i < blocks.size(); ++i)
        report.push_back({QString::fromStdString(mode + std::to_string(i)), look(blocks[i])});
    report_model_.set(std::move(report));
}

}  // namespace morvane::admin
