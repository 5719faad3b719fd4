#pragma once

// The profile page's helpers that keep no state: which profile a page shows, the game
// types it names, the texts of numbers and dates, the games played together, the
// picture sources offered, the sharing switches, and the checks on a picture file.

#include <array>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "morvane-api/client/error.h"
#include "morvane-api/client/paths.h"
#include "morvane-api/json/timestamp.h"
#include "morvane-api/json/value.h"
#include "morvane-api/types/friends.h"
#include "morvane-api/types/game.h"
#include "morvane-api/types/leader_boards.h"
#include "morvane-api/types/player.h"
#include "morvane-api/types/player_account.h"
#include "morvane/pictures/image.h"

namespace morvane::profile {

namespace types = morvane_api::types;
using morvane_api::client::Bytes;
using morvane_api::client::Error;
using morvane_api::json::Json;
using morvane_api::json::Timestamp;

// Which profile a page shows; a page's never changes.
struct Who {
    enum class Kind : std::uint8_t { Own, Preview, Player };
    Kind kind = Kind::Own;
    std::string player_id;  // for Player only

    static Who own() { return {}; }
    static Who preview() { return {Kind::Preview, {}}; }
    static Who player(std::string id) { return {Kind::Player, std::move(id)}; }
    // Ids count for Player only, compared byte for byte.
    bool operator==(const Who& other) const {
        return kind == other.kind && (kind != Kind::Player || player_id == other.player_id);
    }
};

// "profile", "profile-preview", or "profile-" and the id as given.
std::string page_id(const Who& who);
// The profile asked for by a player's id: the own profile for the own id.
Who for_player(std::string_view player_id, std::string_view own_id);

// One game type as the host hands it to the page.
struct Known {
    std::string key;
    std::string name;
    ui::Image logo;     // none while the host has none
    bool solo = false;  // at most one player
};

// What the host knows around the page; handed in again whenever it changes.
struct Surroundings {
    types::Player me;                         // the signed-in player, as the host holds it
    std::vector<Known> known;                 // game types
    std::vector<types::Game> games;           // the signed-in player's games in play
    std::unordered_set<std::string> online_ids;
    std::vector<std::string> blocked_ids;
};

// The first entry with the key; none without one.
const Known* find_known(std::span<const Known> known, std::string_view key);
// The first entry's name for the key, else the key itself.
std::string game_name(std::span<const Known> known, std::string_view key);

enum class Standing : std::uint8_t { YourTurn, TheirTurn };
// The shared games that are among the player's games in play, in the shared order,
// with whose turn it is there.
std::vector<std::pair<types::SharedGame, Standing>> together(std::span<const types::SharedGame> shared,
                                                             std::span<const types::Game> games,
                                                             std::string_view me);

// A key's text in the language, with its fallbacks; the key itself where none has it.
std::string text_in(std::string_view key, std::string_view locale);
// The counted form of the key for the count, with "count" filled.
std::string counted_in(std::string_view key, std::int64_t count, std::string_view locale);
// "12 played · 7 won · 4 lost · 1 drawn · 58% · best 340"; a solo game counts only
// played and won.
std::string numbers(const types::PlayedStats& stats, bool solo, std::string_view locale);
// "25 December 2026" in the language's words; a month outside the list is empty.
std::string long_date(std::uint32_t day, std::uint32_t month, std::int32_t year, std::string_view locale);

// The stock picture sources, in the order the tiles show them.
inline constexpr std::array<std::string_view, 3> stock_sources = {"initial", "gravatar", "google"};
inline constexpr std::string_view upload_source = "upload";
// "initial" always, then each other stock source the server offers, in stock order.
std::vector<std::string> offered(std::span<const std::string> offered_by_server);

// The sharing switches read from the player's stored settings: on only for a stored
// true.
bool favorites_shared(const Json* settings);
bool stats_shared(const Json* settings, std::string_view game_type);
// The starred games, oldest star first, that are among the known game types.
std::vector<std::string> favorites(const Json* settings, std::span<const Known> known);

// The waiting period of a name change: the name may change again only after this.
bool waiting(const std::optional<types::PlayerName>& name, const Timestamp& now);

// A local problem with a picture file, as the server's refusal of that code.
Error refused(std::string code);
inline constexpr std::uintmax_t largest_picture = 10'485'760;
// A regular file's bytes, checked by its size before it is read; at most `limit`
// bytes are ever read, so a file that grows while read is refused too.
std::expected<Bytes, Error> read_picture(const std::filesystem::path& path,
                                         std::uintmax_t limit = largest_picture);

}  // namespace morvane::profile
