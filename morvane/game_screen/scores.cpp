/*
 * Turns scores, running totals and high-score boards into translated texts. The score functions
 * are independent one-step wordings that share the signed number form. Board labels take two
 * passes: first the options whose values differ between boards are picked, then each board is
 * described by its own values for them. Nothing is kept between calls.
 */
#include "morvane/game_screen/scores.h"

#include <QStringList>

#include "morvane-api/json/value.h"
#include "morvane-kit/marks/standings.h"
#include "morvane-kit/text/text.h"
#include "morvane/texts/app_texts.h"

namespace morvane::scores {

using morvane_api::json::Json;
using morvane_kit::standings::signed_number;

QString score(std::int64_t value) { return texts::qtranslate("score.game", {{"score", signed_number(value)}}); }

const char* score_slot(std::int64_t value) { return value >= 0 ? "green" : "muted"; }

std::optional<QString> told_total(bool score_shown, std::int64_t score,
                                  const std::optional<morvane_api::types::RunningTotal>& total, bool computer) {
    // A total equal to the score would repeat the score pill: score 5 with total 5 gives nothing,
    // score 5 with total 12 gives the pill.
    if (!score_shown || computer || !total || total->games == 0 || total->total == score) return std::nullopt;
    return texts::qtranslate("score.total", {{"total", signed_number(total->total)}});
}

QString yours(const morvane_api::types::RunningTotal& total) {
    // The key depends on the number of games, so the language can word one game and several
    // differently.
    const std::string key = morvane_kit::text::counted("score.yours", total.games);
    return texts::qtranslate(key, {{"total", signed_number(total.total)}, {"count", total.games}});
}

std::vector<QString> board_labels(const std::vector<morvane_api::types::StartOption>& options,
                                  const std::vector<Json>& boards) {
    std::vector<const morvane_api::types::StartOption*> chosen;
    // A single board has nothing to be told apart from, so its label stays empty.
    if (boards.size() > 1) {
        const Json& first = boards.front();
        for (const auto& option : options) {
            const bool has = first.is_object() && first.contains(option.key);
            for (std::size_t i = 1; i < boards.size(); ++i) {
                const Json& b = boards[i];
                const bool other_has = b.is_object() && b.contains(option.key);
                // Comparing with the first board is enough: if none differs from it, all are
                // alike. An option missing on one side only also counts as a difference.
                const bool differs = has ? (!other_has || !morvane_api::json::same_json(b.at(option.key),
                                                                                       first.at(option.key)))
                                         : other_has;
                if (differs) {
                    // Points into options, which outlives this call's use of it.
                    chosen.push_back(&option);
                    break;
                }
            }
        }
    }
    std::vector<QString> labels;
    labels.reserve(boards.size());
    for (const Json& board : boards) {
        QStringList parts;
        for (const auto* option : chosen) {
            // A board without the option gets no part for it, so its label may be shorter or
            // empty.
            if (!board.is_object() || !board.contains(option->key)) continue;
            const Json& v = board.at(option->key);
            const QString label = QString::fromStdString(option->label);
            const morvane_api::types::StartChoice* match = nullptr;
            // A matching choice's own label wins; otherwise a true boolean shows the option's
            // label, a false one the "without" wording, and other values follow the label.
            for (const auto& c : option->choices)
                if (morvane_api::json::same_json(c.value, v)) {
                    match = &c;
                    break;
                }
            if (match)
                parts << QString::fromStdString(match->label);
            else if (v.is_boolean())
                parts << (v.get<bool>() ? label
                                        : texts::qtranslate("score.without", {{"option", option->label}}));
            else if (v.is_string())
                parts << label + u' ' + QString::fromStdString(v.get<std::string>());
            else
                parts << label + u' ' + QString::fromStdString(v.dump());
        }
        labels.push_back(parts.join(QStringLiteral(", ")));
    }
    return labels;
}

}  // namespace morvane::scores
