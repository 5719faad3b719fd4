/*
 * Turns the server's game state and replay steps into the records a table works with. Both
 * position and past find seats by matching player ids, and copy names in player order so that a
 * seat number indexes them. The signed-in player's score and outcome are looked up by id instead
 * of by seat.
 */
#include "morvane-kit/protocol/position.h"

namespace morvane_kit::protocol {

namespace {

std::vector<std::string> names_of(std::span<const morvane_api::types::PlayerRef> players) {
    std::vector<std::string> names;
    names.reserve(players.size());
    for (const auto& player : players) names.push_back(player.name);
    return names;
}

std::vector<std::string> ids_of(std::span<const morvane_api::types::PlayerRef> players) {
    std::vector<std::string> ids;
    ids.reserve(players.size());
    for (const auto& player : players) ids.push_back(player.id);
    return ids;
}

// An empty map answers nothing without a lookup.
template <class Map>
auto entry(const Map& map, std::string_view id) -> std::optional<typename Map::mapped_type> {
    if (map.empty()) return std::nullopt;
    auto it = map.find(id);
    if (it == map.end()) return std::nullopt;
    // Returned by value, so the result does not refer into the map.
    return it->second;
}

}  // namespace

std::optional<Seat> seat_of(std::span<const morvane_api::types::PlayerRef> players, std::string_view id) {
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i].id == id) return i;
    // A watcher's id, or a current player not in the list, ends here. Seat 0 is a real seat, so
    // absence needs the empty optional.
    return std::nullopt;
}

Position position(const morvane_api::types::GameState& game, std::string_view me) {
    Position p;
    p.me = seat_of(game.players, me);
    p.turn = seat_of(game.players, game.current_player);
    p.score = entry(game.scores, me);
    p.game_id = game.game_id;
    p.state = game.state;
    p.moves = game.legal_moves;
    // Anything but an object, null included, becomes an empty object, so readers of options can
    // rely on its type.
    p.options = game.options.is_object() ? game.options : Json::object();
    p.names = names_of(game.players);
    p.ids = ids_of(game.players);
    p.your_turn = game.your_turn;
    p.over = game.is_game_over;
    p.outcome = entry(game.outcomes, me);
    return p;
}

Past past(const morvane_api::types::ReplayStep& step, std::span<const morvane_api::types::PlayerRef> players,
          std::string_view me, bool forward) {
    Past p;
    p.me = seat_of(players, me);
    p.seat = seat_of(players, step.player_id);
    p.names = names_of(players);
    p.state = step.state;
    // A step without a move gives a null value, as a default-made Json is null.
    p.moved = step.move ? step.move->data : Json();
    p.forward = forward;
    return p;
}

}  // namespace morvane_kit::protocol
