#pragma once

// The seats of the new-game form: one picker per seat position, re-offered their
// candidates whenever anything that decides them changes, and turned into the seats
// of the game the form asks the server to start.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include <QString>

#include "morvane-api/types/players.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/base/view_model.h"
#include "morvane/seats/seat_picker.h"
#include "morvane/seats/seat_row.h"

namespace morvane_kit {
class Context;
}

namespace morvane::seats {

using morvane_api::types::Seat;

// What each special choice starts as, by its label.
struct Specials {
    std::optional<std::pair<QString, Seat>> anyone;
    std::optional<std::pair<QString, Seat>> computer;
    std::vector<std::pair<QString, Seat>> characters;
};

// What every seat offers. The open seat and the computer go to every seat; a
// character only to the seats where no other seat has chosen it; a person only where
// no other seat holds them, the lowest seat keeping a person two seats hold.
std::vector<std::vector<SeatRow>> seat_rows(const RowsContext& context,
                                            std::span<const std::optional<SeatRow>> choices);

// The placeholder of seat i when n seats are shown: the player is player 1.
QString placeholder(std::size_t i, std::size_t n);

// The seat a chosen row asks for; none for an empty seat or somebody unknown.
std::optional<Seat> seat_to_start(const SeatRow* chosen, const Specials& specials, std::span<const Person> known);

class NewGameSeats {
public:
    // `redraw` is asked for after any seat's choice changed, once the change is over.
    NewGameSeats(morvane_kit::Context& context, std::function<void()> redraw);

    // Pickers for positions from..to (excluded), appended, each offered the rows.
    void create(std::size_t from, std::size_t to, const std::vector<SeatRow>& initial);
    std::size_t size() const { return pickers_.size(); }
    SeatPicker* picker(std::size_t i) const { return pickers_.at(i).get(); }
    // The first n pickers.
    std::vector<SeatPicker*> shown(std::size_t n) const;

    // Each seat's chosen row, or none.
    std::vector<std::optional<SeatRow>> choices() const;
    // The labels of the first n seats' choices, empty seats skipped.
    std::vector<QString> chosen_labels(std::size_t n) const;

    // Offers every seat its rows where they differ from the ones it was offered last.
    void reoffer(const RowsContext& context);
    // Gives the first n pickers their ids and placeholders.
    void draw(std::size_t n);

    std::vector<std::optional<Seat>> seats_to_start(const Specials& specials, std::span<const Person> known) const;
    // A person found through the player search takes the first empty shown seat, or
    // the last one when all are taken, unless a shown seat already holds them.
    void seat_found(const Person& person, std::size_t n, const RowsContext& context);

private:
    morvane_kit::Context& context_;
    std::function<void()> redraw_;
    std::vector<std::unique_ptr<SeatPicker>> pickers_;
    std::vector<std::vector<SeatRow>> last_offered_;
    std::vector<morvane_kit::Subscription> subscriptions_;
};

}  // namespace morvane::seats
