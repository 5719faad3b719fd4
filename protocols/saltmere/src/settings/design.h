#pragma once

// The board designs: the table's four colours in each, the harbour taking its first
// three from the app's board theme.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace saltmere::design {

struct Palette {
    std::uint32_t start = 0;  // the background gradient, from
    std::uint32_t end = 0;    // to
    std::uint32_t border = 0;
    std::uint32_t card = 0;   // the light face of layout cards and draft tiles
    bool operator==(const Palette&) const = default;
};

// Any name but exactly "chart" or "driftwood" is the harbour; the theme index counts
// for the harbour only.
Palette palette_of(std::string_view design, std::size_t theme);

}  // namespace saltmere::design
