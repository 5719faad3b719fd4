#pragma once

// The card of one open seat in another player's game: who started it, what it waits
// for and since when, its options and the house rules a taker accepts, and the button
// that takes the seat.

#include <cstddef>
#include <string_view>

#include <QString>
#include <QVariantMap>

#include "morvane-api/types/waiting_game.h"

namespace morvane::shell {
class Shell;
}

namespace morvane::new_game {

struct SeatCard {
    QString element_id;  // the id text and the position
    QString title;
    QString line;     // how many it waits for, and for how long
    QString details;  // the seat's options and the house rules; empty for none
    QString hover;    // the options one per line, for the hover card
    QString button_id;
    QString button_text;
    bool busy = false;  // a start or a join is under way
    QString game_id;
    QString game_type;
    bool operator==(const SeatCard&) const = default;
};

SeatCard seat_card(std::string_view id_text, std::size_t position, const morvane_api::types::WaitingGame& game,
                   const shell::Shell& shell);
QVariantMap values(const SeatCard& card);

}  // namespace morvane::new_game
