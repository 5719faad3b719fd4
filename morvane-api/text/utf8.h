#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// One reader of UTF-8 for every place that walks a text character by character.
namespace morvane_api::utf8 {

inline constexpr char32_t replacement = U'\uFFFD';

// One character read from a text: its code point (`replacement` where the bytes are
// not a well-formed sequence), whether they were, and how many bytes it took.
struct Step {
    char32_t code = replacement;
    std::size_t length = 1;
    bool valid = false;
};

// The character at byte `at` (which must be inside `text`). Overlong forms, surrogates,
// values above U+10FFFF, cut-off sequences and stray continuation bytes are not
// valid; such a step takes one byte, so that reading resumes at the next one.
Step next(std::string_view text, std::size_t at);

// As `next`, but a lead byte takes as many bytes as it claims (no more than are left)
// even where they do not decode, and any other byte takes one: for readers of rows
// whose columns are counted that way. The code is still `replacement` unless the
// bytes taken are a well-formed sequence.
Step next_lenient(std::string_view text, std::size_t at);

// Whether the whole text is well-formed UTF-8.
bool valid(std::string_view text);

// How many characters the text holds, each malformed byte counted as one.
std::size_t count(std::string_view text);

// How many lenient steps the text takes.
std::size_t count_lenient(std::string_view text);

// The code of the lenient step at place `index` (counted in steps, not bytes): a board
// row's cell at a column. None where the text takes no more than `index` steps.
std::optional<char32_t> lenient_at(std::string_view text, std::size_t index);

// The largest byte offset no greater than `at` that does not fall inside a character
// (it may stop at a stray byte); `text.size()` where `at` is past the end.
std::size_t boundary_at_or_before(std::string_view text, std::size_t at);

// Keeps the first `characters` characters (each malformed byte counted as one) and
// ends the text with "…" when more followed; a shorter text stays as it is.
void cut(std::string& text, std::size_t characters);

// Whether a code point has the Unicode White_Space property.
bool white_space(char32_t code);

// The text without the white space at either end; a malformed byte is not white space.
std::string_view trimmed(std::string_view text);

// Appends the UTF-8 form of a code point; anything that is not a scalar value is
// written as `replacement`. Inline: the JSON reader writes its escapes with it.
inline void append(std::string& out, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = replacement;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace morvane_api::utf8
