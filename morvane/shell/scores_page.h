#pragma once

// The record of an open high scores page of one game type.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "morvane-api/json/value.h"
#include "morvane-api/types/leader_boards.h"

namespace morvane::shell {

struct ScoresPage {
    std::string game_type;
    morvane_api::json::Json wanted = morvane_api::json::Json::object();  // the option set asked for
    std::vector<morvane_api::json::Json> boards;  // the option sets with a board; empty until answered
    std::size_t chosen = 0;                       // position in `boards`
    std::optional<morvane_api::types::Board> board;
    std::optional<QString> failure;  // why the boards or the board did not come
    bool operator==(const ScoresPage&) const = default;
};

}  // namespace morvane::shell
