#pragma once

// What one seat card shows, worked out from the screen's state on every pass: whose
// turn it is and how the card glows, the name, presence, the friendship offer, the
// opened action row and the seat menu's rows.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include "morvane-api/types/game_state.h"
#include "morvane-api/types/replay_steps.h"
#include "morvane/friends/asked.h"

namespace morvane::game_screen::seats {

namespace types = morvane_api::types;

enum class Glow : std::uint8_t { None = 0, Still = 1, Pulsing = 2 };

// Five seats and more draw every card compact.
inline constexpr std::size_t COMPACT_FROM = 5;

struct Input {
    const types::GameState* state = nullptr;
    std::string me;
    const friends::Circle* circle = nullptr;
    const std::set<std::string>* online = nullptr;
    const std::set<std::string>* here = nullptr;
    const std::set<std::string>* reported = nullptr;
    std::optional<std::string> befriending;  // the player of the request in flight
    std::optional<std::string> open_player;
    bool replaying = false;
    const types::ReplayStep* step = nullptr;  // the replay's step; none past the last
    bool touched = false;
    bool moving = true;        // the animation setting allows movement
    bool reduced = false;      // the desktop asks for reduced motion
    bool visible = true;       // the window is exposed and not minimised
    bool wide = false;         // each card gets at least 230 px
    bool roomy = false;        // at least 200 px
    bool seat_viewed = false;  // the table is shown from some seat's view now
};

// A row of the seat menu.
struct MenuRow {
    enum class Does : std::uint8_t { Profile, Block, Report, Befriend };
    Does does = Does::Profile;
    std::string key;  // the label's text key
    bool warning = false;
    bool operator==(const MenuRow&) const = default;
};

struct Card {
    std::string id;
    std::string name;
    std::string suffix;  // "(you)" beside the own name when roomy
    bool own = false;
    bool computer = false;
    bool compact = false;
    bool on_turn = false;
    bool own_turn = false;
    Glow glow = Glow::None;
    float glow_strength = 0;  // of the still glow: 0.85 own seat, 0.3 another
    bool present = false;
    std::string presence;  // "game.here" or "game.online" when present
    friends::Offer offer = friends::Offer::None;
    bool opened = false;
    bool can_block = false;
    bool reported = false;
    bool pill = false;       // "Your turn"
    bool pressable = false;  // opens and closes the action row, or leaves a seat's view
    // The action row's befriend button (add or accept, opened only).
    bool befriend_button = false;
    bool befriend_enabled = false;
    bool befriend_loading = false;
    bool report_button = false;  // opened and not reported yet
    std::vector<MenuRow> menu;   // empty for a computer seat
    bool operator==(const Card&) const = default;
};

Card card(const Input& in, std::size_t seat);
std::vector<Card> cards(const Input& in);

// The after-game offers: one per person the viewer may ask or has asked.
struct AfterOffer {
    std::string id;
    std::string name;
    bool sent = false;     // "Request sent" in place of the button
    bool loading = false;  // the request to this player is in flight
    bool operator==(const AfterOffer&) const = default;
};
std::vector<AfterOffer> befriend_offers(const Input& in);

// The pulsing glow's strength at progress p of its 2-second cycle.
float pulse(float p);

}  // namespace morvane::game_screen::seats
