/*
 * Decides which game types pass the ticked chips: a type must fit one ticked seat chip and have
 * one ticked kind, and a group with nothing ticked holds nothing back.
 */
#include "morvane/catalogue/filter.h"

#include <string>

namespace morvane::filter {

std::string Seats::label() const { return std::to_string(n) + (form == Form::AtLeast ? "+" : ""); }

bool Seats::fits(const types::GameType& type) const {
    // Only the upper bound counts here: "4+" takes a type for 2 to 6 or for 5 to 8 players, and
    // refuses one for 2 to 3.
    if (form == Form::AtLeast) return n <= type.max_players;
    return type.min_players <= n && n <= type.max_players;
}

std::vector<Seats> seat_choices() {
    using F = Seats::Form;
    return {{F::Exactly, 1}, {F::Exactly, 2}, {F::Exactly, 3}, {F::AtLeast, 4}};
}

std::vector<types::Kind> kind_choices() {
    using K = types::Kind;
    return {K::Card, K::Board, K::Tiles, K::Puzzle, K::Dice};
}

Filter Filter::with_seats(Seats s) const { return {toggled(seats, s), kinds}; }
Filter Filter::with_kind(types::Kind k) const { return {seats, toggled(kinds, k)}; }

bool Filter::matches(const types::GameType& type) const {
    if (!seats.empty() && std::ranges::none_of(seats, [&](const Seats& s) { return s.fits(type); })) return false;
    if (kinds.empty()) return true;
    return std::ranges::any_of(kinds, [&](types::Kind k) { return std::ranges::find(type.kinds, k) != type.kinds.end(); });
}

}  // namespace morvane::filter
