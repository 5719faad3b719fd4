#pragma once

// The dashboard's lists, derived from the lists the loads keep: the player's games,
// the filters, the splits by who plays and whose move it is, the game types each page
// offers and a few look-ups. Pure: every result keeps its input's order and refers
// into the lists it was given, so those must outlive it.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "morvane-api/types/game.h"
#include "morvane-api/types/game_type.h"
#include "morvane-api/types/player.h"
#include "morvane/pictures/image.h"
#include "morvane/pictures/logos.h"

namespace morvane::shell {

namespace types = morvane_api::types;

using Games = std::vector<const types::Game*>;
using GameTypes = std::vector<const types::GameType*>;

// The order of a freshly loaded list: the latest change first, then by id in byte order.
bool newer(const types::Game& a, const types::Game& b);
// Sorts stably with newer.
void sort_newest_first(std::vector<types::Game>& games);

// The games in which the player holds a seat.
Games mine(std::span<const types::Game> games, std::string_view me);
// The games of the type filter's type with a seat of the friend filter's player.
Games filtered(const Games& games, const std::optional<std::string>& type_filter,
               const std::optional<std::string>& friend_filter);

struct Split {
    Games first;
    Games rest;
};
// Games where every seat is the player's (or there is none) first.
Split alone_split(const Games& games, std::string_view me);
// A request the player still has to answer (an invitation or a delete request someone
// else started) makes it the player's move, one the player started or answered makes
// it not; otherwise whether the player is on turn.
bool my_move(const types::Game& game, std::string_view me);
// The player's move first.
Split turn_split(const Games& games, std::string_view me);
// Over the player's own active games with others, before any filter.
std::size_t turn_count(std::span<const types::Game> active, std::string_view me);

// The dashboard's lists for one drawing.
struct Dashboard {
    std::size_t turn_count = 0;
    Games your_turn;
    Games waiting;
    Games alone;
    Games finished;
};
Dashboard dashboard(std::span<const types::Game> active, std::span<const types::Game> finished, std::string_view me,
                    const std::optional<std::string>& type_filter, const std::optional<std::string>& friend_filter);

// (key, name shown) for the type filter: sorted by name, runs of equal pairs once.
std::vector<std::pair<std::string, std::string>> type_choices(
    const Games& active, const Games& finished, const std::function<std::string(std::string_view)>& type_name);

// Lower-case Latin-1 accented letters (U+00E0 to U+00FF) as their base letters;
// æ, ð, ÷ and þ and everything else stay.
std::string folded(std::string_view text);
// The recent texts that are in `all`, each once, then the rest of `all` in order.
std::vector<std::string_view> recent_first(std::vector<std::string_view> all, std::span<const std::string_view> recent);

// One game type as a start card shows it.
struct OnCard {
    std::string name;
    std::string_view key;
    bool startable = false;
};
// Startable cards first, then by folded lower-cased name, then key; starred and then
// played keys of startable cards lead.
std::vector<std::string_view> card_order(std::span<const OnCard> cards, std::span<const std::string_view> starred,
                                         std::span<const std::string_view> played);

// Whom the start card offers games for.
enum class CardKind : std::uint8_t { All, WithOthers, Alone };
// "with_others" and "alone"; anything else is all.
CardKind card_kind(std::string_view setting);
// For a game with a group (its member count): two seats at least and no more needed
// than the group and the player.
bool fits_group(const types::GameType& type, std::optional<std::size_t> group_members);
bool fits_kind(const types::GameType& type, CardKind kind);

// A type this client plays (its key in the game registry), no update needed, beta
// only for beta testers.
bool built_in(std::string_view key);
bool startable(const types::GameType& type, const types::Player& player);
GameTypes play_alone_types(std::span<const types::GameType> all, const types::Player& player);
GameTypes open_seat_types(std::span<const types::GameType> all, const types::Player& player);

// The latest last move of a game the player shares with the friend, or `from`.
std::int64_t last_shared(std::string_view friend_id, std::string_view me, std::span<const types::Game> active,
                         std::span<const types::Game> finished, std::int64_t from);
// The names of the listed players other than the player, by their first seat; ids
// without a seat are dropped.
std::vector<std::string> opponents(const types::Game& game, std::span<const std::string> ids, std::string_view me);
// Everyone else at the game, in seat order, joined by ", ".
std::string opponent_name(const types::Game& game, std::string_view me);
// The picked type first, then the types of the player's games, latest change first.
std::vector<std::string_view> played(const std::optional<std::string>& picked, const types::Player* me,
                                     std::span<const types::Game> active, std::span<const types::Game> finished);
// The same, each type once where it first comes.
std::vector<std::string_view> played_once(const std::optional<std::string>& picked, const types::Player* me,
                                          std::span<const types::Game> active, std::span<const types::Game> finished);

const types::GameType* find_type(std::span<const types::GameType> all, std::string_view key);
const types::Game* find_game(std::span<const types::Game> active, std::span<const types::Game> finished,
                             std::string_view id);

// What a game type's logo shows: its picture once fetched, and its name (the key for
// an unknown type).
struct LogoFacts {
    const ui::Image* image = nullptr;
    std::string name;
};
LogoFacts logo(std::span<const types::GameType> all, const logos::Logos<ui::Image>& logos, std::string_view key);

}  // namespace morvane::shell
