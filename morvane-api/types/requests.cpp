/*
 * Writes the request bodies as JSON objects and holds the two decisions behind them: how a new
 * game's seats are sent and whether a game has a chat. Each write_json opens an object, writes its
 * fields in a fixed order and closes it. The requests only borrow their data, so writing must
 * happen while the caller's data is alive.
 */
#include "morvane-api/types/requests.h"

namespace morvane_api::types {

using json::write_field;

CreateGameRequest CreateGameRequest::seating(std::string_view game_type, std::span<const Seat> seats,
                                             const json::Json& options) {
    // The values follow the declaration order of the members. The types:: prefix is needed because
    // a bare player_ids would name the data member here, not the free function.
    CreateGameRequest r{game_type, types::player_ids(seats), std::nullopt, options, std::nullopt};
    // Just one of the two is set. Three named players give three ids and no seats; a computer
    // among them gives seats and no ids. An empty seat list counts as all named and gives an empty
    // id list.
    if (!r.player_ids) r.seats = seats;
    return r;
}

bool has_chat(std::span<const PlayerRef> players) {
    std::size_t persons = 0, ai_opponents = 0;
    for (const auto& p : players) {
        if (!p.computer) ++persons;
        else if (p.computer->ai_opponent) ++ai_opponents;
    }
    // One person with one AI opponent gives 1 + 1 = 2, so there is a chat. One person with a plain
    // computer gives 1, and two AI opponents have no person, so neither has one.
    return persons > 0 && persons + ai_opponents >= 2;
}

void write_json(json::Writer& w, const RenameGroupRequest& r) {
    w.begin_object();
    write_field(w, "name", r.name);
    w.end_object();
}

void write_json(json::Writer& w, const CreateGameRequest& r) {
    w.begin_object();
    write_field(w, "game_type", r.game_type);
    write_field(w, "player_ids", r.player_ids);
    // The key is written only when seats are set, and each seat goes through the Seat overload
    // from players.h.
    if (r.seats) {
        w.key("seats").begin_array();
        for (const auto& seat : *r.seats) write_json(w, seat);
        w.end_array();
    }
    write_field(w, "options", r.options.get());
    write_field(w, "follows", r.follows);
    w.end_object();
}

void write_json(json::Writer& w, const ScoreRequest& r) {
    w.begin_object();
    write_field(w, "game_type", r.game_type);
    write_field(w, "options", r.options.get());
    // The flag is passed as a literal true, since a false one leaves the key out altogether.
    if (r.daily) write_field(w, "daily", true);
    w.end_object();
}

void write_json(json::Writer& w, const PlayerPictureRequest& r) {
    w.begin_object();
    write_field(w, "picture", r.picture);
    w.end_object();
}

void write_json(json::Writer& w, const LinkStartRequest& r) {
    w.begin_object();
    write_field(w, "code_challenge", r.code_challenge);
    write_field(w, "port", r.port);
    write_field(w, "finish", r.finish);
    w.end_object();
}

void write_json(json::Writer& w, const ChatReadRequest& r) {
    w.begin_object();
    write_field(w, "sequence", r.sequence);
    w.end_object();
}

void write_json(json::Writer& w, const KeepOutRequest& r) {
    w.begin_object();
    write_field(w, "player_code", r.player_code);
    write_field(w, "days", r.days);
    w.end_object();
}

void write_json(json::Writer& w, const BetaInviteRequest& r) {
    w.begin_object();
    write_field(w, "email", r.email);
    w.end_object();
}

}  // namespace morvane_api::types
