/*
 * Turns one decision record into display text, and that into a map for the view. decision_at()
 * finds the record for a replay step, or null; panel() accepts that null and fills only the header
 * and the "none" line. For a real decision it builds a row per shortlist entry through option(),
 * which formats the move and the score, and to_map() flattens the result. Nothing is kept between
 * calls.
 */
#include "morvane/game_screen/ai_decisions.h"

#include <charconv>
#include <cmath>

#include <QVariantList>

#include "morvane/texts/app_texts.h"

namespace morvane::game_screen::ai_decisions {

namespace {

// Never throws, whatever the text holds.
std::string compact(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The return after the switch answers for a value outside the listed characters.
std::string_view character_name(types::Character character) {
    switch (character) {
    case types::Character::Wren: return "Wren";
    case types::Character::Bramble: return "Bramble";
    case types::Character::Sorrel: return "Sorrel";
    }
    return "Wren";
}

QString qtext(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// For example, {"type": "play", "card": "7", "to": 2} becomes "play · card 7 · to 2": string
// values lose their quotes, other values are written as compact JSON.
std::string move_text(const Json& move) {
    if (!move.is_object()) return compact(move);
    std::vector<std::string> parts;
    const auto type = move.find("type");
    // A missing type, or one that is not a string, becomes an empty part, which the joining loop
    // skips so that no separator leads the line. The loop below passes over the type either way,
    // so it is not listed as a member.
    parts.push_back(type != move.end() && type->is_string() ? type->get<std::string>() : std::string());
    for (auto it = move.begin(); it != move.end(); ++it) {
        if (it.key() == "type") continue;
        parts.push_back(it.key() + " " + (it->is_string() ? it->get<std::string>() : compact(*it)));
    }
    std::string out;
    for (const auto& part : parts) {
        if (part.empty()) continue;
        if (!out.empty()) out += " \u00b7 ";
        out += part;
    }
    return out;
}

// 3.14159 becomes 314 and then "3.14", and 12.5 stays "12.5" without a padded zero. -0.004 rounds
// to minus zero, which the comparison with 0 catches and replaces.
std::string score_text(double score) {
    double rounded = std::round(score * 100) / 100;
    if (rounded == 0) rounded = 0;  // no "-0"
    // The shortest form of a double takes far fewer than 64 characters; should the conversion fail
    // all the same, the text is empty.
    char buffer[64];
    const auto [end, failed] = std::to_chars(buffer, buffer + sizeof buffer, rounded);
    if (failed != std::errc()) return {};
    return std::string(buffer, end);
}

Option option(std::size_t index, const types::AIOpponentConsidered& considered, bool chosen) {
    Option o;
    o.chosen = chosen;
    // The index counts from 0, so index 2 is marked "3". A chosen row shows the tick in place of
    // its number.
    o.mark = chosen ? QStringLiteral("\u2713") : QString::number(index + 1);
    o.move = qtext(move_text(considered.move));
    if (considered.score) o.score = qtext(score_text(*considered.score));
    return o;
}

Panel panel(const types::AIOpponentDecision* decision) {
    Panel p;
    p.title = texts::qtranslate("replay.decision.title");
    p.admin = texts::qtranslate("replay.decision.admin");
    if (!decision) {
        p.none = texts::qtranslate("replay.decision.none");
        return p;
    }
    p.decided = true;
    p.chose = texts::qtranslate("replay.decision.chose", {{"name", character_name(decision->character)}});
    // The record itself tells for each entry whether it was the one taken, so the rows keep the
    // shortlist's order.
    for (std::size_t i = 0; i < decision->shortlist.size(); ++i)
        p.shortlist.push_back(option(i, decision->shortlist[i], decision->chose(decision->shortlist[i])));
    p.reason_label = texts::qtranslate("replay.decision.reason");
    // The flag is kept beside the text because the reason is filled either way, and the view could
    // not otherwise tell a given reason from the substitute line.
    p.reason_given = !decision->reason.empty();
    p.reason = p.reason_given ? qtext(decision->reason) : texts::qtranslate("replay.decision.no_reason");
    p.model = texts::qtranslate("replay.decision.model", {{"model", decision->model},
                                                          {"tokens_in", std::to_string(decision->tokens_in)},
                                                          {"tokens_out", std::to_string(decision->tokens_out)}});
    return p;
}

QVariantMap to_map(const Panel& p) {
    QVariantList rows;
    for (std::size_t i = 0; i < p.shortlist.size(); ++i) {
        const auto& o = p.shortlist[i];
        rows.push_back(QVariantMap{{"key", QStringLiteral("option-%1").arg(i)},
                                   {"mark", o.mark},
                                   {"move", o.move},
                                   {"score", o.score},
                                   {"chosen", o.chosen}});
    }
    // The same keys are present for an undecided panel, with empty strings and an empty list for
    // what panel() left unset.
    return {{"title", p.title},    {"admin", p.admin},          {"decided", p.decided},
            {"none", p.none},      {"chose", p.chose},          {"shortlist", rows},
            {"reasonLabel", p.reason_label}, {"reason", p.reason}, {"reasonGiven", p.reason_given},
            {"model", p.model}};
}

// The first record with the step's sequence wins. The pointer refers into the caller's records, so
// it is valid only as long as they are.
const types::AIOpponentDecision* decision_at(std::span<const types::AIOpponentDecision> decisions,
                                             const types::ReplayStep& step) {
    for (const auto& d : decisions)
        if (d.sequence == step.sequence) return &d;
    return nullptr;
}

}  // namespace morvane::game_screen::ai_decisions
