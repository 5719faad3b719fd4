/*
 * Reads dotted version numbers and finds the one announced in an update feed. `newer` passes both
 * texts to `version_parts`, which cuts at the dots and gives the pieces to `part`; one bad piece
 * rejects the whole text, so an unreadable version is neither newer nor older than another.
 * `appcast_version` trims its text but does not check its form.
 */
#include "morvane/update/version.h"

#include <charconv>

namespace morvane::update {

namespace {

std::optional<std::uint64_t> part(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone can still overflow: 18446744073709551616 is one past the largest value and
    // gives none.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

std::optional<std::array<std::uint64_t, 3>> version_parts(std::string_view text) {
    std::array<std::uint64_t, 3> parts{};
    std::size_t count = 0;
    while (true) {
        const auto dot = text.find('.');
        const auto piece = text.substr(0, dot);
        const auto value = part(piece);
        if (!value) return std::nullopt;
        if (count < parts.size()) parts[count] = *value;
        ++count;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (count != parts.size()) return std::nullopt;
    return parts;
}

bool newer(std::string_view a, std::string_view b) {
    const auto left = version_parts(a);
    const auto right = version_parts(b);
    if (!left || !right) return false;
    // Arrays compare part by part as numbers, so 1.10.0 is newer than 1.9.9.
    return *left > *right;
}

std::optional<std::string> appcast_version(std::string_view document) {
    constexpr std::string_view opening = "<sparkle:shortVersionString>";
    const auto at = document.find(opening);
    if (at == std::string_view::npos) return std::nullopt;
    const auto from = at + opening.size();
    const auto end = document.find('<', from);
    if (end == std::string_view::npos) return std::nullopt;
    auto text = document.substr(from, end - from);
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace morvane::update
