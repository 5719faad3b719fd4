/*
 * Overwrites the name of every player flagged deleted with one shown name, in a bare list, a game,
 * a map of games, a state or a replay. All variants end in named_as, which takes the name
 * ready-made and so reads no language itself.
 */
#include "morvane/deletion/deleted.h"

#include "morvane/texts/app_texts.h"

namespace morvane::deleted {

std::string name() { return texts::translate("players.deleted"); }

namespace {

std::vector<types::PlayerRef> named_as(std::vector<types::PlayerRef> players, const std::string& shown) {
    for (auto& p : players)
        if (p.deleted) p.name = shown;
    return players;
}

}  // namespace

std::vector<types::PlayerRef> named(std::vector<types::PlayerRef> players) {
    return named_as(std::move(players), name());
}

types::Game in_game(types::Game game) {
    game.players = named(std::move(game.players));
    return game;
}

// Looks the name up once for the whole map, so all its games show the same one.
types::GameMap in_games(types::GameMap games) { return in_games(std::move(games), name()); }

types::GameMap in_games(types::GameMap games, const std::string& shown) {
    for (auto& [id, game] : games) game.players = named_as(std::move(game.players), shown);
    return games;
}

types::GameState in_state(types::GameState state) {
    state.players = named(std::move(state.players));
    return state;
}

types::Replay in_replay(types::Replay replay) {
    replay.players = named(std::move(replay.players));
    return replay;
}

}  // namespace morvane::deleted
