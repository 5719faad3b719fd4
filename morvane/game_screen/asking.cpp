/*
 * Maps the table's actions to entries that pair a label with what pressing it does. shown() gives
 * either the two answers of the open question or one entry per action; apart() then splits those
 * entries by asking for each question again. Both rely on the caller's ask function, which must
 * answer alike across the calls.
 */
#include "morvane/game_screen/asking.h"

#include <algorithm>

#include "morvane/texts/app_texts.h"

namespace morvane::asking {

using morvane_kit::protocol::Weight;

std::vector<Shown> shown(std::vector<Action> actions, const std::optional<std::string>& asking, const AskOf& ask) {
    if (asking) {
        // The remembered question may be out of date; if its action is gone or no longer asks, the
        // ordinary entries are returned.
        const bool offered =
            std::ranges::any_of(actions, [&](const Action& a) { return a.name == std::string_view(*asking); });
        if (offered && ask(*asking)) {
            if (const auto question = ask(*asking)) {
                auto [yes, no] = answers(*question);
                return {
                    {{Press::Kind::Act, *asking}, {std::move(yes), "ask-yes", Weight::Main}},
                    {{Press::Kind::Close, {}}, {std::move(no), "ask-no", Weight::Normal}},
                };
            }
        }
    }
    std::vector<Shown> out;
    out.reserve(actions.size());
    for (auto& a : actions) {
        const auto kind = ask(a.name) ? Press::Kind::Open : Press::Kind::Act;
        // The name is copied into the press before the action is moved, an order the braces
        // guarantee.
        out.push_back({{kind, std::string(a.name)}, std::move(a)});
    }
    return out;
}

std::pair<std::vector<Shown>, std::vector<Shown>> apart(std::vector<Shown> entries, const AskOf& ask) {
    std::pair<std::vector<Shown>, std::vector<Shown>> out;
    for (auto& e : entries) {
        bool resigns = false;
        // Only entries that open a question are looked up, so the "ask-yes" answer to a resign
        // question stays with the kept ones.
        if (e.press.kind == Press::Kind::Open)
            if (const auto q = ask(e.press.id)) resigns = q->resigns();
        (resigns ? out.second : out.first).push_back(std::move(e));
    }
    return out;
}

std::pair<QString, QString> answers(const Ask& ask) {
    if (const auto* c = std::get_if<Ask::Confirm>(&ask.kind)) return {c->yes, c->no};
    return {texts::qtranslate("game.resign_yes"), texts::qtranslate("game.resign_no")};
}

}  // namespace morvane::asking
