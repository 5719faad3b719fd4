#pragma once

// Bodies of the requests the client posts. Each is a short-lived view of the caller's
// data: it borrows its texts, seats, options and move data, and is written as one
// compact JSON object with its keys in declaration order.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "morvane-api/json/writer.h"
#include "morvane-api/types/players.h"

namespace morvane_api::types {

struct RenameGroupRequest {
    std::string_view name;
};

struct CreateGameRequest {
    std::string_view game_type;
    std::optional<std::vector<std::string_view>> player_ids;
    std::optional<std::span<const Seat>> seats;
    std::reference_wrapper<const json::Json> options;  // a JSON object, written even when empty
    std::optional<std::string_view> follows;            // set only on the play-again path

    // Sends only the players' ids when every seat names a player, the full seats
    // otherwise. Borrows all three; the caller keeps them alive until the body is written.
    static CreateGameRequest seating(std::string_view game_type, std::span<const Seat> seats,
                                     const json::Json& options);
};

struct ScoreRequest {
    std::string_view game_type;
    std::reference_wrapper<const json::Json> options;
    bool daily = false;  // written only when true
};

template <class Data = json::Json>
struct MoveRequest {
    std::string_view game_id;
    std::string_view move_type;
    std::reference_wrapper<const Data> data;  // written as it is, null included
};

struct PlayerPictureRequest {
    std::string_view picture;
};

struct LinkStartRequest {
    std::string_view code_challenge;
    std::uint16_t port = 0;
    bool finish = false;
};

struct ChatReadRequest {
    std::uint64_t sequence = 0;
};

struct KeepOutRequest {
    std::string_view player_code;
    std::uint32_t days = 0;
};

struct BetaInviteRequest {
    std::string_view email;
};

void write_json(json::Writer& w, const RenameGroupRequest& r);
void write_json(json::Writer& w, const CreateGameRequest& r);
void write_json(json::Writer& w, const ScoreRequest& r);
void write_json(json::Writer& w, const PlayerPictureRequest& r);
void write_json(json::Writer& w, const LinkStartRequest& r);
void write_json(json::Writer& w, const ChatReadRequest& r);
void write_json(json::Writer& w, const KeepOutRequest& r);
void write_json(json::Writer& w, const BetaInviteRequest& r);

template <class Data>
void write_json(json::Writer& w, const MoveRequest<Data>& r) {
    w.begin_object();
    json::write_field(w, "game_id", r.game_id);
    json::write_field(w, "move_type", r.move_type);
    json::write_field(w, "data", r.data.get());
    w.end_object();
}

// Whether a game has a chat: at least one person plays, and persons plus AI
// opponents come to two or more. Plain computer opponents count for nothing.
bool has_chat(std::span<const PlayerRef> players);

}  // namespace morvane_api::types
