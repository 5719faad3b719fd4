#pragma once

// The card a game shows while its invitation is still open: the game, who started
// it, who accepted, who has not answered, and the chosen options. Pure: reads the
// current language.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/types/game.h"
#include "morvane-api/types/game_type.h"

namespace morvane::waiting {

namespace types = morvane_api::types;

struct Seat {
    enum class State : std::uint8_t { Started, Accepted, NotAnswered, Computer };
    std::string name;  // "%{name} (you)" for the player
    State state = State::NotAnswered;
    std::string text;
    std::string tone;  // the theme's colour: "green", "amber" or "muted"
    bool operator==(const Seat&) const = default;
};

// A labelled line of the card; none for an empty text.
struct Line {
    std::string label;
    std::string text;
    bool operator==(const Line&) const = default;
};
std::optional<Line> line(std::string_view label_key, std::string text);

struct Card {
    std::string name;  // the type's name as the game screen shows it
    std::string note;  // "The board is dealt when everyone has accepted."
    std::vector<Seat> seats;
    std::vector<Line> lines;  // the start options, then the house rules; each only with words
    bool operator==(const Card&) const = default;
};

// None for a game without an invitation. `options` are the start options the game
// screen holds for the type; `type` may be none.
std::optional<Card> card(std::string_view type_name, const types::GameType* type,
                         std::span<const types::StartOption> options, const types::Game& game, std::string_view me);

}  // namespace morvane::waiting
