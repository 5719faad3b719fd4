#pragma once

// Figures and tables that carry a hover note of where their numbers come from. The
// note keeps only its key: the tip asks for the text each time it opens
// (AdminBlocks.source), so it is in the language of that moment.

#include <string>
#include <string_view>

namespace morvane::admin {

struct Sourced {
    std::string id;   // the hoverable element's id
    std::string key;  // a ".source" translation key
    bool stretch = true;  // the content fills the hoverable element, which sits in an outer one
};

inline Sourced sourced(std::string id, std::string_view key, bool stretch = true) {
    return {std::move(id), std::string(key), stretch};
}

// The fixed-width cells of the sections' tables, their text at the right end.
inline constexpr float NUMBER_WIDTH = 84;
inline constexpr float DATE_WIDTH = 150;

struct FixedCell {
    std::string text;
    float width = NUMBER_WIDTH;
    bool wraps = true;
    bool operator==(const FixedCell&) const = default;
};

// A column head of the key's text; a number cell; and the wider date cells, of which
// only the head may wrap.
FixedCell head(std::string_view key);
FixedCell number(std::string text);
FixedCell date_head(std::string_view key);
FixedCell date(std::string text);

}  // namespace morvane::admin
