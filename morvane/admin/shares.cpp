#include "morvane/admin/shares.h"

#include <array>

#include "morvane/admin/numbers.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin {

ShareRow share_row(std::string label, std::optional<double> share) {
    return share_row_written(std::move(label), share.has_value(), percent(share), share.value_or(0.0));
}

ShareRow share_row_written(std::string label, bool present, std::string text, double share) {
    float fill = present ? static_cast<float>(share) : 0.0f;
    if (!(fill > 0)) fill = 0;  // NaN and negative shares leave the bar empty
    return {std::move(label), std::move(text), fill};
}

ShareCard share_card(std::string title, std::vector<ShareRow> rows) { return {std::move(title), std::move(rows)}; }

std::vector<morvane_api::types::ComputerUseRow> computer_rows(std::string all_label,
                                                              const morvane_api::stats::GameStats& service,
                                                              std::span<const Listed> listed) {
    std::vector<morvane_api::types::ComputerUseRow> kept;
    for (const auto& l : listed) {
        const auto use = l.stats ? l.stats->with_computer : morvane_api::types::ComputerUse{};
        if (l.known.offers_computer || use.games != 0) kept.push_back({l.known.name, use});
    }
    return morvane_api::types::computer_use_rows(std::move(all_label), service.with_computer, kept);
}

ShareCard computer_card(std::span<const morvane_api::types::ComputerUseRow> rows) {
    std::vector<ShareRow> out;
    for (const auto& r : rows) out.push_back(share_row(r.label + " \u00b7 " + count_text(r.use.games), r.use.share));
    return share_card(texts::translate("admin.with_computer.title"), std::move(out));
}

ShareCard rule_card(const Known& known, std::span<const morvane_api::stats::HouseRuleUse> rules) {
    std::vector<ShareRow> out;
    for (const auto& rule : rules) {
        std::string name = rule.option;
        for (const auto& [key, text] : known.rule_options)
            if (key == rule.option) {
                name = text;
                break;
            }
        out.push_back(share_row(std::move(name), rule.share));
    }
    return share_card(known.name, std::move(out));
}

std::string origin_name(const morvane_api::stats::OriginStats& origin) {
    static constexpr std::array<std::string_view, 4> KNOWN = {"direct", "invite_link", "site_request",
                                                              "player_invite"};
    for (const auto k : KNOWN)
        if (origin.came_from == k) return texts::translate("admin.origin." + origin.came_from);
    return origin.came_from;
}

std::string still_playing(const morvane_api::stats::OriginStats& origin) {
    return origin.still_playing_after_30_days ? count_text(*origin.still_playing_after_30_days) : std::string(DASH);
}

std::vector<OriginRow> origin_table(std::span<const morvane_api::stats::OriginStats> origins) {
    std::vector<OriginRow> rows;
    for (std::size_t i = 0; i < origins.size(); ++i) {
        const auto& o = origins[i];
        rows.push_back({origin_name(o), o.tag, count_text(o.made), still_playing(o),
                        percent(o.retention_after_30_days), i + 1 < origins.size()});
    }
    return rows;
}

}  // namespace morvane::admin
