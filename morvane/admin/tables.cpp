#include "morvane/admin/tables.h"

#include <algorithm>

#include <QString>

#include "morvane/admin/numbers.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin {

namespace {

QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string lowered(std::string_view text) { return q(text).toLower().toStdString(); }

}  // namespace

Known known(const morvane_api::types::GameType& type, std::string name) {
    Known k;
    k.key = type.key;
    k.name = std::move(name);
    for (const auto& option : type.start_options)
        if (option.house_rule) k.rule_options.emplace_back(option.key, option.label);
    k.single_player = type.max_players == 1;
    k.beta = type.is_beta();
    k.offers_computer = !type.strengths.empty();
    return k;
}

Known unknown(std::string_view key) {
    Known k;
    k.key = std::string(key);
    k.name = std::string(key);
    return k;
}

std::string label(std::string_view text) { return q(text).toUpper().toStdString(); }

std::vector<Listed> listed(const morvane_api::stats::GameTypeStatsMap& stats, std::span<const Known> known) {
    struct Keyed {
        std::string sort;
        Listed listed;
    };
    std::vector<Keyed> pairs;
    for (const auto& [key, figures] : stats) {
        const auto found = std::ranges::find(known, std::string_view(key), &Known::key);
        Known k = found != known.end() ? *found : unknown(key);
        pairs.push_back({lowered(k.name), Listed{std::move(k), &figures}});
    }
    std::ranges::stable_sort(pairs, [](const Keyed& a, const Keyed& b) {
        if (a.sort != b.sort) return a.sort < b.sort;
        return a.listed.known.key < b.listed.known.key;
    });
    std::vector<Listed> out;
    out.reserve(pairs.size());
    for (auto& p : pairs) out.push_back(std::move(p.listed));
    return out;
}

std::vector<Cell> cells(bool started_view, const morvane_api::types::GamesNow& now,
                        const morvane_api::types::GamesStarted& started, bool single_player,
                        const std::array<std::uint32_t, 4>& colours, const morvane_kit::ui::Palette& palette) {
    const auto hidden = [&](std::uint64_t n) { return Cell{count(n, single_player), single_player, std::nullopt}; };
    if (!started_view)
        return {Cell{count_text(now.ongoing)}, hidden(now.stalled), hidden(now.invitations),
                Cell{count_text(now.unavailable)}};
    return {Cell{count_text(started.started)},
            Cell{{}, false, stack(started, colours, palette.well, 10.0f)},
            Cell{count_text(started.finished)},
            hidden(started.claimed),
            hidden(started.stalled),
            Cell{percent(started.completion_rate)},
            single_player ? Cell{std::string(DASH), true, std::nullopt} : Cell{percent(started.drop_out_rate)}};
}

GameTypeRow game_type_row(const Listed& listed, bool started_view, const std::array<std::uint32_t, 4>& colours,
                          const morvane_kit::ui::Palette& palette) {
    const std::string view = started_view ? "started" : "now";
    GameTypeRow row;
    row.id = "admin-" + view + "-" + listed.known.key;
    row.reach_id = "reach-" + row.id;
    row.key = listed.known.key;
    row.name = listed.known.name;
    row.tags = tags(listed.known, palette);
    static const morvane_api::stats::GameTypeStats none;
    const auto& stats = listed.stats ? *listed.stats : none;
    row.cells = cells(started_view, stats.now, stats.started, listed.known.single_player, colours, palette);
    return row;
}

std::vector<Head> heads(bool started_view) {
    const auto head = [](std::string_view key) { return Head{texts::translate(key)}; };
    if (!started_view)
        return {head("admin.ongoing"), head("admin.stalled"), head("admin.invitations"), head("admin.unavailable")};
    return {head("admin.started"), Head{{}, BAR_WIDTH},       head("admin.finished"), head("admin.claimed"),
            head("admin.stalled"), head("admin.completion"), head("admin.drop_out")};
}

std::string player_id_normal(std::string_view id) {
    const QString text = q(id);
    QString kept;
    for (const char32_t c : text.toUcs4())
        if (QChar::isLetterOrNumber(c)) kept.append(QString::fromUcs4(&c, 1));
    return kept.toUpper().toStdString();
}

bool same_player(std::string_view a, std::string_view b) { return player_id_normal(a) == player_id_normal(b); }

}  // namespace morvane::admin
