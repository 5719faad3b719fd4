#pragma once

// The little of Unicode the chats need on UTF-8 text: white space, lower case,
// character boundaries and counts.

#include <cstddef>
#include <string>
#include <string_view>

namespace morvane::chat::unicode {

// Unicode's White_Space property.
bool white_space(char32_t c);
// Whether a byte offset falls between two characters (the ends count).
bool boundary(std::string_view text, std::size_t at);
// The character that ends at a boundary `at` > 0; U+FFFD where the bytes are broken.
char32_t before(std::string_view text, std::size_t at);
// The text without white space at either end.
std::string_view trimmed(std::string_view text);
// Full lower case; plain ASCII is lowered without leaving this function.
std::string lower(std::string_view text);
// The number of characters (scalar values).
std::size_t scalars(std::string_view text);

}  // namespace morvane::chat::unicode
