/*
 * Holds what the server tells the signed-in player about their own account, and reads it from
 * JSON. Only the id and the name must be there; other members may be left out, which leaves flags
 * false, texts empty and optionals without a value. to_player narrows the record to the public
 * Player shape used for listed players.
 */
#pragma once

// The signed-in player's own account record.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"
#include "morvane-api/types/keep_out.h"
#include "morvane-api/types/player.h"

namespace morvane_api::types {

struct OwnPlayer {
    std::string id;
    std::string name;
    std::string email;
    std::string player_code;
    bool beta_tester = false;
    bool admin = false;
    bool seats_computers = false;
    bool choose_player_name = false;
    bool seats_ai_opponent = false;
    std::optional<std::string> ai_opponent_closed;
    // None and 0 are different answers here: none means the server gave no figure, 0 is a figure.
    std::optional<std::uint32_t> ai_opponent_month_left;
    // A record of its own, read through the description of KeptOut; a value being present is what
    // tells that the player is kept out.
    std::optional<KeptOut> kept_out_of_open_seats;
    bool paid = false;
    std::optional<json::Timestamp> paid_until;
    std::optional<std::string> plan;
    std::optional<std::string> plan_provider;
    bool plan_ends = false;
    bool plan_past_due = false;
    bool payments_open = false;
    bool paid_limits = false;
    // Optional for the same reason as the month's figure: a missing count must not read as zero.
    std::optional<std::uint32_t> started_unfinished;
    bool game_emails = false;
    bool operator==(const OwnPlayer&) const = default;
};

// A new field needs an entry here as well as in the struct; without one it keeps its default
// whatever the server sends.
constexpr auto describe(std::type_identity<OwnPlayer>) {
    using O = OwnPlayer;
    return json::record<O>(
        "OwnPlayer", json::required("id", &O::id), json::with_reader(json::required("name", &O::name), &json::read_name),
        json::defaulted("email", &O::email), json::defaulted("player_code", &O::player_code),
        json::defaulted("beta_tester", &O::beta_tester), json::defaulted("admin", &O::admin),
        json::defaulted("seats_computers", &O::seats_computers),
        json::defaulted("choose_player_name", &O::choose_player_name),
        json::defaulted("seats_ai_opponent", &O::seats_ai_opponent),
        json::optional_or_absent("ai_opponent_closed", &O::ai_opponent_closed),
        json::optional_or_absent("ai_opponent_month_left", &O::ai_opponent_month_left),
        json::optional_or_absent("kept_out_of_open_seats", &O::kept_out_of_open_seats),
        json::defaulted("paid", &O::paid), json::optional_or_absent("paid_until", &O::paid_until),
        json::optional_or_absent("plan", &O::plan), json::optional_or_absent("plan_provider", &O::plan_provider),
        json::defaulted("plan_ends", &O::plan_ends), json::defaulted("plan_past_due", &O::plan_past_due),
        json::defaulted("payments_open", &O::payments_open), json::defaulted("paid_limits", &O::paid_limits),
        json::optional_or_absent("started_unfinished", &O::started_unfinished),
        json::defaulted("game_emails", &O::game_emails));
}

// The signed-in player as a listed player: the account and plan fields stay behind.
inline Player to_player(OwnPlayer own) {
    // Filled by position, so it relies on the field order of Player: the two empty braces are
    // avatar and picture, and true is active. The record is taken by value so that its texts can
    // be moved out; a caller that still needs its own passes a copy.
    return Player{std::move(own.id), std::move(own.name), std::move(own.email), {}, {}, true, own.beta_tester,
                  own.admin};
}

}  // namespace morvane_api::types
