#pragma once

// The labels and buttons a table offers around its board: tags beside the headline,
// action buttons and tool buttons. The game screen draws them; pressing a tag does
// nothing, pressing a button calls back by the action's name.

#include <cstdint>
#include <string_view>

#include <QString>

namespace morvane_kit::protocol {

enum class Tone : std::uint8_t {
    Plain,  // outlined pill in the muted colour: variants, counts, rounds
    Good,   // outlined pill in green: a mode switched on, a gain
    News,   // filled green pill, one line of at most 420 px, the whole text as tooltip
    Alert,  // filled amber pill: an event aimed at the viewing player
};

struct Tag {
    QString text;  // translated, placeholders filled
    Tone tone = Tone::Plain;
    bool operator==(const Tag&) const = default;
};

enum class Weight : std::uint8_t {
    Main,    // the emphasised style: the affirmative choice, a toggle that is on
    Normal,  // the ordinary style
    Quiet,   // the subdued style, which tools always get
    Urgent,  // the ordinary style in a 2 px ring of #F4D03F
};

struct Action {
    QString label;          // translated, or a symbol such as "+"
    std::string_view name;  // fixed for the life of the program: "resign", "zoom_in"
    Weight weight = Weight::Normal;
    bool operator==(const Action&) const = default;
};

}  // namespace morvane_kit::protocol
