#include "morvane/chats/unicode.h"

#include <algorithm>

#include <QString>

namespace morvane::chat::unicode {

namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The character that starts at `at`, and how many bytes it takes.
std::pair<char32_t, std::size_t> at_(std::string_view text, std::size_t at) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = b(at);
    std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (n == 0 || at + n > text.size()) return {U'\uFFFD', 1};
    char32_t c = n == 1 ? lead : lead & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if (!continuation(text[at + i])) return {U'\uFFFD', 1};
        c = (c << 6) | (b(at + i) & 0x3F);
    }
    return {c, n};
}

}  // namespace

bool white_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool boundary(std::string_view text, std::size_t at) {
    return at == text.size() || (at < text.size() && !continuation(text[at]));
}

char32_t before(std::string_view text, std::size_t at) {
    std::size_t start = at - 1;
    while (start > 0 && at - start < 4 && continuation(text[start])) --start;
    const auto [c, n] = at_(text, start);
    return start + n == at ? c : U'\uFFFD';
}

std::string_view trimmed(std::string_view text) {
    std::size_t from = 0;
    while (from < text.size()) {
        const auto [c, n] = at_(text, from);
        if (!white_space(c)) break;
        from += n;
    }
    std::size_t to = text.size();
    while (to > from) {
        const char32_t c = before(text, to);
        if (!white_space(c)) break;
        std::size_t start = to - 1;
        while (start > from && continuation(text[start])) --start;
        to = start;
    }
    return text.substr(from, to - from);
}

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
