#pragma once

// The places on the boards where a stone can lie. A stone is followed by its place
// alone, never by its colour: one that stays put never fades in again, and a place
// that was empty before holds a stone that has just arrived.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "protocols/runnelby/src/lib/records.h"

namespace runnelby::view {

struct Spot {
    enum class Kind : std::uint8_t { Loading, Quay, Ballast };
    Kind kind = Kind::Loading;
    std::size_t seat = 0;
    std::size_t a = 0;  // Loading: the row; Quay: the row; Ballast: the index
    std::size_t b = 0;  // Loading: the slot; Quay: the column; Ballast: 0
    bool operator==(const Spot&) const = default;

    static Spot loading(std::size_t seat, std::size_t row, std::size_t slot) { return {Kind::Loading, seat, row, slot}; }
    static Spot quay(std::size_t seat, std::size_t row, std::size_t column) { return {Kind::Quay, seat, row, column}; }
    static Spot ballast(std::size_t seat, std::size_t index) { return {Kind::Ballast, seat, index, 0}; }
};

// The first slot of row r (0 to 4) that holds a stone; the filled slots are the
// rightmost ones. A row's slots from here to r hold stones when its colour is set.
std::size_t first_filled(std::size_t row, std::uint64_t count);

// Every occupied place, seat by seat: loading rows top to bottom, the quay row by
// row, then the ballast left to right.
std::vector<Spot> placed(const View& view);

}  // namespace runnelby::view
