/*
 * Walks UTF-8 text by byte offset, with a strict and a lenient reader that share one decoder.
 * `claimed` takes a length from the lead byte and `decode` checks the bytes; the two readers
 * differ in how far a malformed sequence moves them. The other walks add each step's length to
 * their offset, and they end because a step takes at least one byte.
 */
#include "morvane-api/text/utf8.h"

#include <algorithm>

namespace morvane_api::utf8 {

namespace {

// How many bytes a lead byte claims; 0 for a byte that cannot start a sequence.
std::size_t claimed(unsigned char lead) {
    // Only the leading bits are tested, so 0xC0 claims two bytes and 0xF5 four, though neither can
    // begin a valid character. `decode` refuses those later.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

bool scalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// The code point of exactly `length` bytes at `at`, or nothing where they are not one
// shortest well-formed sequence.
bool decode(std::string_view text, std::size_t at, std::size_t length, char32_t& out) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // A length shortened by the lenient reader no longer matches the claim, so a cut-off sequence
    // fails here before any byte past the end is read.
    if (claimed(lead) != length || at + length > text.size()) return false;
    if (length == 1) {
        out = lead;
        return true;
    }
    // Indexed by length: the smallest code point that needs that many bytes. C0 80 decodes to 0,
    // below 0x80, and is refused as overlong.
    static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // Keeps the lead byte's payload bits. For E2 80 A6 the mask is 0x0F, giving 2, then 0x80, then
    // 0x2026.
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if (!continuation(next)) return false;
        c = (c << 6) | (next & 0x3F);
    }
    if (c < least[length] || !scalar(c)) return false;
    out = c;
    return true;
}

}  // namespace

Step next(std::string_view text, std::size_t at) {
    const std::size_t length = claimed(static_cast<unsigned char>(text[at]));
    Step step;
    // On failure the step keeps its defaults: `replacement`, one byte, not valid.
    if (length != 0 && decode(text, at, length, step.code)) {
        step.length = length;
        step.valid = true;
    }
    return step;
}

Step next_lenient(std::string_view text, std::size_t at) {
    // E2 41 42 is one step of three bytes here, but three steps in `next`. With two bytes left, E2
    // takes two.
    const std::size_t length =
        std::min(std::max<std::size_t>(claimed(static_cast<unsigned char>(text[at])), 1), text.size() - at);
    Step step;
    step.length = length;
    step.valid = decode(text, at, length, step.code);
    if (!step.valid) step.code = replacement;
    return step;
}

bool valid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Step step = next(text, i);
        if (!step.valid) return false;
        i += step.length;
    }
    return true;
}

std::size_t count(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) i += next(text, i).length;
    return count;
}

void cut(std::string& text, std::size_t characters) {
    if (text.size() <= characters) return;  // never more characters than bytes
    std::size_t at = 0;
    for (std::size_t n = 0; n < characters && at < text.size(); ++n) at += next(text, at).length;
    // The text held no more than `characters` characters, only more bytes, so no ellipsis is
    // added.
    if (at >= text.size()) return;
    text.resize(at);
    text += "\u2026";  // …
}

std::size_t count_lenient(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) i += next_lenient(text, i).length;
    return count;
}

std::optional<char32_t> lenient_at(std::string_view text, std::size_t index) {
    for (std::size_t i = 0; i < text.size(); --index) {
        const Step step = next_lenient(text, i);
        // Returning at zero comes before the loop's decrement, so the unsigned index does not
        // wrap.
        if (index == 0) return step.code;
        i += step.length;
    }
    return std::nullopt;
}

std::size_t boundary_at_or_before(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    // A character is at most four bytes: more continuation bytes than that are strays.
    std::size_t start = at;
    while (start > 0 && at - start < 3 && continuation(static_cast<unsigned char>(text[start]))) --start;
    if (start == at) return at;
    const Step step = next(text, start);
    // With a three-byte character at 0 and `at` 2, the step ends at 3, past `at`, so 0 is
    // returned. A step ending earlier means `at` is a stray byte.
    return step.valid && start + step.length > at ? start : at;
}

bool white_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view trimmed(std::string_view text) {
    std::size_t begin = 0, end = 0;
    bool seen = false;
    for (std::size_t i = 0; i < text.size();) {
        const Step step = next(text, i);
        if (!step.valid || !white_space(step.code)) {
            if (!seen) begin = i;
            seen = true;
            // Moves with each character kept, so inner spaces survive: " a b " gives begin 1, end
            // 4.
            end = i + step.length;
        }
        i += step.length;
    }
    return seen ? text.substr(begin, end - begin) : std::string_view{};
}

}  // namespace morvane_api::utf8
