#pragma once

// One decision a computer opponent took for one turn, as the operators' pages show it.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/json/value.h"
#include "morvane-api/types/ai_opponent_considered.h"
#include "morvane-api/types/players.h"

namespace morvane_api::types {

struct AIOpponentDecision {
    std::string game_id;
    std::string game_type;
    std::uint64_t sequence = 0;  // the turn the decision was taken for
    Character character = Character::Wren;
    std::vector<AIOpponentConsidered> shortlist;  // in the server's order
    json::Json chosen;                            // same form as a shortlisted move; null included
    std::string reason;
    std::string model;
    std::uint64_t tokens_in = 0;
    std::uint64_t tokens_out = 0;
    json::Timestamp created_at;

    // Whether the option is the chosen move: 3 and 3.0 differ, member order does not
    // matter. Several options may match.
    bool chose(const AIOpponentConsidered& option) const { return json::same_json(option.move, chosen); }
};

constexpr auto describe(std::type_identity<AIOpponentDecision>) {
    using D = AIOpponentDecision;
    return json::record<D>("AIOpponentDecision", json::required("game_id", &D::game_id),
                           json::defaulted("game_type", &D::game_type), json::required("sequence", &D::sequence),
                           json::defaulted("character", &D::character), json::defaulted("shortlist", &D::shortlist),
                           json::required("chosen", &D::chosen), json::with_reader(json::defaulted("reason", &D::reason), &json::read_line),
                           json::defaulted("model", &D::model), json::defaulted("tokens_in", &D::tokens_in),
                           json::defaulted("tokens_out", &D::tokens_out),
                           json::required("created_at", &D::created_at));
}

}  // namespace morvane_api::types
