/*
 * Builds a check request from a move and writes the game request bodies as JSON objects.
 */
#include "morvane-api/types/game_requests.h"

namespace morvane_api::types {

CheckRequest CheckRequest::for_move(const json::Json& move) {
    std::string_view type;
    if (move.is_object()) {
        const auto it = move.find("type");
        // {"type":"pass"} gives pass, while {"type":5}, no type or a non-object leaves the view
        // empty. get_ref refers to the move's own string; a view of a copy would dangle.
        if (it != move.end() && it->is_string()) type = it->get_ref<const std::string&>();
    }
    return {type, move};
}

void write_json(json::Writer& w, const GameRequest& r) {
    w.begin_object();
    json::write_field(w, "game_id", r.game_id);
    w.end_object();
}

void write_json(json::Writer& w, const CheckRequest& r) {
    w.begin_object();
    json::write_field(w, "move_type", r.move_type);
    json::write_field(w, "data", r.data.get());
    w.end_object();
}

void write_json(json::Writer& w, const NoBody&) { w.begin_object().end_object(); }

}  // namespace morvane_api::types
