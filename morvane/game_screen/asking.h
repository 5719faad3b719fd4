#pragma once

// The table's actions as the game screen offers them: an action that asks first opens
// its question, and while a question is open the two answers stand in for the actions.
// The resign questions are set apart from the other actions. No state: the screen
// keeps which question is open.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>

#include "morvane-kit/protocol/labels.h"
#include "morvane-kit/protocol/moves.h"

namespace morvane::asking {

using morvane_kit::protocol::Action;
using morvane_kit::protocol::Ask;

struct Press {
    enum class Kind : std::uint8_t {
        Act,    // perform `id` at once
        Open,   // open the question of `id`
        Close,  // close the open question
    };
    Kind kind = Kind::Act;
    std::string id;
    bool operator==(const Press&) const = default;
};

struct Shown {
    Press press;
    Action action;
    bool operator==(const Shown&) const = default;
};

using AskOf = std::function<std::optional<Ask>(std::string_view)>;

// The entries, in the table's order; "ask-yes" and "ask-no" alone while the question of
// `asking` is open, that action is still offered and still asks.
std::vector<Shown> shown(std::vector<Action> actions, const std::optional<std::string>& asking, const AskOf& ask);

// Kept and apart (the entries that open a resign question), each in the given order.
std::pair<std::vector<Shown>, std::vector<Shown>> apart(std::vector<Shown> entries, const AskOf& ask);

// The yes and no labels of a question.
std::pair<QString, QString> answers(const Ask& ask);

}  // namespace morvane::asking
