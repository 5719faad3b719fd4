#pragma once

// Scenes: one screen of the home shell, with what it needs, to open right after start
// instead of the plain dashboard. The automation mode takes its pictures of them.
// A Stage is what start-up hands the window: the screenshot to take, the scene, and
// forced language, size and appearance.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "morvane-kit/base/desktop.h"

namespace morvane::scene {

// A place inside the friends page.
struct FriendsAt {
    struct List {
        bool operator==(const List&) const = default;
    };
    struct Chat {
        std::string friend_id;
        bool operator==(const Chat&) const = default;
    };
    struct Embedded {  // a text for one of the page's embedded views
        std::string text;
        bool operator==(const Embedded&) const = default;
    };
    struct Shown {  // one of the page's display flags
        bool operator==(const Shown&) const = default;
    };
    struct Entry {  // an entry of one of the page's lists, by its text
        std::string text;
        bool operator==(const Entry&) const = default;
    };
    std::variant<List, Chat, Embedded, Shown, Entry> kind;
    bool operator==(const FriendsAt&) const = default;
};

// Where the named page's body stands: moved up by `value` pixels, or at its bottom.
struct Scroll {
    enum class Kind : std::uint8_t { Offset, Bottom };
    Kind kind = Kind::Offset;
    std::int32_t value = 0;
    bool operator==(const Scroll&) const = default;
};

struct Dashboard {
    bool operator==(const Dashboard&) const = default;
};
struct Browse {
    bool operator==(const Browse&) const = default;
};
struct DailyRow {
    std::string game_type;
    bool operator==(const DailyRow&) const = default;
};
struct GameAt {
    std::string game_id;
    std::optional<std::string> note;      // kept by the game screen
    std::optional<std::string> question;  // asked when the game is shown
    bool chat = false;                    // opens and fetches the game's chat
    bool display_a = false;               // the game screen's two display flags
    bool display_b = false;
    bool operator==(const GameAt&) const = default;
};
struct ReplayAt {
    std::string game_id;
    std::uint8_t choice = 0;  // zero: the step replay_step picks
    bool operator==(const ReplayAt&) const = default;
};
struct Changes {
    std::string game_type;
    bool operator==(const Changes&) const = default;
};
struct Settings {
    bool operator==(const Settings&) const = default;
};
struct Home {
    bool operator==(const Home&) const = default;
};
struct WaitingTurns {
    bool operator==(const WaitingTurns&) const = default;
};
// The new-game setup of a type, staged as if the player had filled it in.
struct NewGame {
    std::string game_type;
    std::optional<std::string> find_name;  // handed to the find-player panel to search for
    std::optional<std::string> seat;       // the label of a player to seat
    std::optional<std::pair<std::string, std::string>> with_friend;  // id, name
    bool anyone = false;      // the opponent seat is open to anyone
    bool computer = false;    // a computer takes the opponent seat
    bool seat_first = false;  // the panel seats the first player its search finds
    bool spare = false;       // carried for the scene's form; nothing reads it
    std::optional<std::uint8_t> character;  // 0 Wren, 1 Bramble, 2 Sorrel
    bool operator==(const NewGame&) const = default;
};
struct HouseRules {
    std::string game_type;
    bool changed = false;
    bool operator==(const HouseRules&) const = default;
};
struct Friends {
    FriendsAt at;
    bool operator==(const Friends&) const = default;
};
struct Admin {
    std::optional<std::string> section;
    bool operator==(const Admin&) const = default;
};
struct Profile {
    std::optional<std::string> player;
    bool operator==(const Profile&) const = default;
};
struct DailyBoard {
    std::string game_type;
    std::optional<std::string> day;
    bool operator==(const DailyBoard&) const = default;
};
struct Scores {
    std::string game_type;
    bool operator==(const Scores&) const = default;
};
struct OpenSeats {
    std::optional<std::string> game_type;
    std::optional<std::string> name;
    bool operator==(const OpenSeats&) const = default;
};
struct Outdated {
    bool operator==(const Outdated&) const = default;
};
struct UpdateOffer {
    bool operator==(const UpdateOffer&) const = default;
};
struct Updating {
    bool operator==(const Updating&) const = default;
};
struct Unopened {
    bool operator==(const Unopened&) const = default;
};
struct UnopenedNamed {
    std::string name;
    bool operator==(const UnopenedNamed&) const = default;
};
struct SignIn {  // one of the sign-in window's staged screens, by name
    std::string name;
    bool operator==(const SignIn&) const = default;
};

using Scene = std::variant<Dashboard, Browse, DailyRow, GameAt, ReplayAt, Changes, Settings, Home, WaitingTurns, NewGame,
                           HouseRules, Friends, Admin, Profile, DailyBoard, Scores, OpenSeats, Outdated, UpdateOffer,
                           Updating, Unopened, UnopenedNamed, SignIn>;

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

struct Stage {
    std::optional<std::filesystem::path> shot;  // the automation mode runs when present
    std::optional<Scene> scene;
    std::optional<Scroll> scroll;
    std::optional<std::string> language;
    std::optional<WindowSize> window_size;
    std::optional<morvane_kit::Mode> appearance;
    bool operator==(const Stage&) const = default;
};

// A scene written as its kind in lower_snake case, then its payload as words:
// required texts in order, optional texts as name=value, flags as their bare names,
// for example "settings", "changes chess", "game_at <id> chat question=resign".
std::optional<Scene> scene_from(std::string_view text);

// The stage the environment asks for: "MORVANE_SHOT" (the final screenshot's path),
// "MORVANE_SCENE", "MORVANE_LANGUAGE", "MORVANE_SIZE" (such as 1280x800) and
// "MORVANE_APPEARANCE" (light or dark). Values that do not parse are left out.
Stage stage_from_environment();

// A seated player as the game screen and the new-game staging show it.
struct SeatedPlayer {
    std::string name;
    std::optional<std::string> player_id;
    bool ai = false;
    std::uint8_t character = 0;
    bool operator==(const SeatedPlayer&) const = default;
};

std::string_view character_name(std::uint8_t character);  // "Wren", "Bramble", "Sorrel"

// Puts the AI character in the first seat with a player id, unless there is no
// character or some seat with a player id already is an AI.
std::vector<SeatedPlayer> with_wren(std::vector<SeatedPlayer> players, std::optional<std::uint8_t> character);

}  // namespace morvane::scene
