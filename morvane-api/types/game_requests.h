#pragma once

// Bodies of the game requests: naming a game, having a move checked, and the empty
// object that every POST without data sends.

#include <functional>
#include <string_view>

#include "morvane-api/json/writer.h"

namespace morvane_api::types {

struct GameRequest {
    std::string_view game_id;
};

struct CheckRequest {
    std::string_view move_type;
    std::reference_wrapper<const json::Json> data;  // the move, written as the table made it

    // The move's own "type" when it is a text, else empty; borrows the move.
    static CheckRequest for_move(const json::Json& move);
};

struct NoBody {};

void write_json(json::Writer& w, const GameRequest& r);
void write_json(json::Writer& w, const CheckRequest& r);
void write_json(json::Writer& w, const NoBody& r);

}  // namespace morvane_api::types
