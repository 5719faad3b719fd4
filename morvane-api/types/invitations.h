#pragma once

// Pending agreements between the players of a game: an invitation that starts the game
// once everyone accepted, a request to delete a running game, and why an address that
// asked for a beta invite needs none.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

struct Invitation {
    std::string started_by;
    std::optional<json::Timestamp> started_at;
    std::optional<json::Timestamp> ends_at;
    std::vector<std::string> accepted;
    json::Json house_rules = json::Json::object();  // rule name to value, in the order sent; empty: standard rules
    std::optional<std::string> follows;              // the finished game this one is played again from
    // house_rules compares with nlohmann's ==, which is not the server's equality of values
    bool operator==(const Invitation&) const = default;
};

struct DeleteRequest {
    std::string started_by;
    std::vector<std::string> agreed;
    std::uint32_t needed = 0;
    std::optional<json::Timestamp> ends_at;
    bool operator==(const DeleteRequest&) const = default;
};

// A reason this client does not know reads as Other and is no error.
enum class Already { Account, BetaInvite, Other };

constexpr auto describe_choice(std::type_identity<Already>) {
    return json::choice<Already>({{Already::Account, "account"}, {Already::BetaInvite, "beta_invite"}},
                                 Already::Other);
}

constexpr auto describe(std::type_identity<Invitation>) {
    return json::record<Invitation>(
        "Invitation", json::defaulted("started_by", &Invitation::started_by),
        json::optional_or_absent("started_at", &Invitation::started_at),
        json::optional_or_absent("ends_at", &Invitation::ends_at),
        json::null_as_empty("accepted", &Invitation::accepted),
        json::with_reader(json::null_as_empty("house_rules", &Invitation::house_rules), &json::read_object),
        json::optional_or_absent("follows", &Invitation::follows));
}

constexpr auto describe(std::type_identity<DeleteRequest>) {
    return json::record<DeleteRequest>("DeleteRequest", json::defaulted("started_by", &DeleteRequest::started_by),
                                       json::null_as_empty("agreed", &DeleteRequest::agreed),
                                       json::defaulted("needed", &DeleteRequest::needed),
                                       json::optional_or_absent("ends_at", &DeleteRequest::ends_at));
}

// The invitation is a question to this player: neither its maker nor among those who
// accepted.
bool awaits_answer_from(const Invitation& invitation, std::string_view player_id);
// An offer to play the finished game again: it follows that game, another player made
// it and this player has not accepted yet.
bool is_play_again(const Invitation& invitation, std::string_view finished_game_id, std::string_view player_id);
// The deletion is a question to this player until they agreed.
bool awaits_agreement_from(const DeleteRequest& request, std::string_view player_id);

}  // namespace morvane_api::types
