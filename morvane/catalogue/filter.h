#pragma once

// The all-games page's filter: seat counts and kinds the player ticked, in the order
// ticked. Both empty keeps every type.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "morvane-api/types/game_type.h"

namespace morvane::filter {

namespace types = morvane_api::types;

struct Seats {
    enum class Form : std::uint8_t { Exactly, AtLeast };
    Form form = Form::Exactly;
    std::uint32_t n = 0;
    bool operator==(const Seats&) const = default;
    // The chip's label: "2", or "4+".
    std::string label() const;
    bool fits(const types::GameType& type) const;
};

// The page's four seat chips, in their order.
std::vector<Seats> seat_choices();
// The page's kind chips, in their order.
std::vector<types::Kind> kind_choices();

// The list without the item when it held it, else with the item at the end.
template <class T>
std::vector<T> toggled(std::vector<T> list, const T& item) {
    if (std::ranges::find(list, item) != list.end())
        std::erase(list, item);
    else
        list.push_back(item);
    return list;
}

struct Filter {
    std::vector<Seats> seats;
    std::vector<types::Kind> kinds;
    bool operator==(const Filter&) const = default;

    bool empty() const { return seats.empty() && kinds.empty(); }
    Filter with_seats(Seats s) const;
    Filter with_kind(types::Kind k) const;
    bool matches(const types::GameType& type) const;
};

}  // namespace morvane::filter
