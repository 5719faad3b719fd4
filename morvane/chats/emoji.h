#pragma once

// The emoji catalogue of the chats: every fully-qualified emoji of Unicode Emoji 15.0
// with its group, English name, short code and version, read from the Unicode test
// file compiled into the program. On it: the short-code map that turns ":heart:" into
// its emoji, what the platform can draw, the colon suggestions of the composer and the
// rows of the emoji deck.
//
// The tables are built once, on first use, by whichever thread asks first; everything
// here may be called from any thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QStringView>


namespace morvane::chat::emoji {

// The family every emoji of reactions, pickers and suggestions is drawn in.
inline constexpr std::string_view FONT = "Noto Color Emoji";

struct Emoji {
    std::string_view glyph;  // borrowed from the compiled text, like group and name
    std::string code;        // ASCII lower-case letters, digits and "_"
    std::string_view group;  // as in the file's group header: "People & Body"
    std::string_view name;   // the English name: "thumbs up: medium skin tone"
    std::uint16_t version = 0;  // the emoji version times ten: E13.1 is 131
};

// The compiled Unicode file, byte for byte.
std::string_view source();

// Every row, in the file's order.
const std::vector<Emoji>& all();
// Short code to glyph.
const std::unordered_map<std::string_view, std::string_view>& codes();

// What the platform can draw.
struct System {
    std::uint16_t version = 0;
    bool flags = false;
};
const System& this_system();

bool drawable(const Emoji& row, const System& system = this_system());

// "E13.1" gives 131; a field without the "E", the "." or two 16-bit numbers gives none.
std::optional<std::uint16_t> version(std::string_view field);
// An English name as a short code: "piñata" gives "pinata".
std::string spelled(std::string_view name);
// A row's short code: popular names keep their well-known code, also before ": ".
std::string code(std::string_view name);
// The text with every ":code:" of the map replaced by its emoji.
std::string with_codes(std::string_view text);

// The deck's nine tabs, in order.
struct DeckGroup {
    std::string_view name;  // the group as the file names it
    std::string_view key;   // the tab's tooltip
    std::string_view icon;
};
inline constexpr std::array<DeckGroup, 9> DECK_GROUPS{{
    {"Smileys & Emotion", "emoji.group.smileys", "\U0001F600"},
    {"People & Body", "emoji.group.people", "\U0001F44B"},
    {"Animals & Nature", "emoji.group.nature", "\U0001F43B"},
    {"Food & Drink", "emoji.group.food", "\U0001F355"},
    {"Travel & Places", "emoji.group.travel", "\U0001F6B2"},
    {"Activities", "emoji.group.activities", "\u26BD"},
    {"Objects", "emoji.group.objects", "\U0001F4A1"},
    {"Symbols", "emoji.group.symbols", "\u2764\uFE0F"},
    {"Flags", "emoji.group.flags", "\U0001F3C1"},
}};

// A short code being typed: where its ":" stands and what follows it up to the cursor.
struct Typed {
    std::size_t colon = 0;  // byte offset
    std::string_view query;
    bool operator==(const Typed&) const = default;
};
// The code the cursor (a byte offset) ends, if any: a ":" that starts the text or
// follows white space, then at least two ASCII letters, digits or "_".
std::optional<Typed> typing(std::string_view text, std::size_t cursor);

// At most six rows for a typed code: exact code, then popular and other codes that
// begin with it, then codes that contain it. Skin tones only when the query asks.
std::vector<const Emoji*> suggested(std::string_view query);

// The deck's rows: up to 120 whose name holds the search, or with a blank search the
// rows of the group (an index past the last is the last), skin tones left out.
std::vector<const Emoji*> deck(std::size_t group, std::string_view search);

// The deck's columns for the width its grid was measured at.
std::size_t columns(double width);

// Where a text holds emoji of the catalogue, in UTF-16 units: each run is one or more
// whole sequences side by side. A text font has its own faces for some emoji, and the
// colour font has its own digits and spaces, so only these runs take the colour font.
struct Run {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const Run&) const = default;
};
std::vector<Run> runs(QStringView text);

}  // namespace morvane::chat::emoji
