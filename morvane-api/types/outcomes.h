#pragma once

// How a finished game ended for one participant, and whether this client build can
// play a game type of the catalogue. Both are only read, and neither has a value for
// names it does not know: an unknown name fails the whole answer.

#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

enum class Outcome { Won, Lost, Drawn };

constexpr auto describe_choice(std::type_identity<Outcome>) {
    return json::choice<Outcome>({{Outcome::Won, "won"}, {Outcome::Lost, "lost"}, {Outcome::Drawn, "drawn"}});
}

// The catalogue's answer to this client build for one game type.
enum class Answer { Play, Update };

constexpr auto describe_choice(std::type_identity<Answer>) {
    return json::choice<Answer>({{Answer::Play, "play"}, {Answer::Update, "update"}});
}

}  // namespace morvane_api::types
