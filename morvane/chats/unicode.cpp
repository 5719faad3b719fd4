/*
 * Finds character boundaries in UTF-8 from the bytes alone: a byte of the form 10xxxxxx continues
 * a character, and any other byte starts one. Decoding, white space and trimming go to the shared
 * utf8 helpers, lower case beyond ASCII to Qt.
 */
#include "morvane/chats/unicode.h"

#include <algorithm>

#include <QString>

#include "morvane-api/text/utf8.h"

namespace morvane::chat::unicode {

namespace utf8 = morvane_api::utf8;

namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

bool white_space(char32_t c) { return utf8::white_space(c); }

bool boundary(std::string_view text, std::size_t at) {
    return at == text.size() || (at < text.size() && !continuation(text[at]));
}

char32_t before(std::string_view text, std::size_t at) {
    // A character has at most four bytes, which bounds the walk back. For the bytes C3 A9 and `at`
    // 2, start goes from 1 to 0.
    std::size_t start = at - 1;
    while (start > 0 && at - start < 4 && continuation(text[start])) --start;
    const auto step = utf8::next(text, start);
    // If the decoded character does not end exactly at `at`, the bytes are broken.
    return start + step.length == at ? step.code : utf8::replacement;
}

std::string_view trimmed(std::string_view text) { return utf8::trimmed(text); }

std::string lower(std::string_view text) {
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    }
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdString();
}

std::size_t scalars(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return !continuation(c); }));
}

}  // namespace morvane::chat::unicode
