#include "morvane/dashboard/own_names.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <QString>

#include "morvane-kit/settings/store.h"

namespace morvane::own_names {

namespace {

// Decodes one UTF-8 sequence at `at`; a broken byte counts as one character.
std::size_t next(std::string_view text, std::size_t at, char32_t& code) {
    const auto b = static_cast<unsigned char>(text[at]);
    std::size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    if (at + length > text.size()) length = 1;
    code = length == 1 ? b : b & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[at + i]);
        if ((c & 0xC0) != 0x80) {
            code = b;
            return 1;
        }
        code = (code << 6) | (c & 0x3F);
    }
    return length;
}

bool white(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

struct Char {
    std::size_t at;
    std::size_t length;
    bool white;
};

std::vector<Char> chars(std::string_view text) {
    std::vector<Char> out;
    for (std::size_t at = 0; at < text.size();) {
        char32_t code = 0;
        const auto length = next(text, at, code);
        out.push_back({at, length, white(code)});
        at += length;
    }
    return out;
}

std::string_view trimmed(std::string_view text) {
    const auto all = chars(text);
    auto first = std::ranges::find_if(all, [](const Char& c) { return !c.white; });
    auto end = all.end();
    while (end != first && std::prev(end)->white) --end;
    if (first == end) return {};
    const auto last = std::prev(end);
    return text.substr(first->at, last->at + last->length - first->at);
}

std::string lower(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdString();
}

const Json* stored(const Json& settings, std::string_view key) {
    const Json* value = morvane_kit::settings::at(settings, {"app", "game_names", key});
    return value != nullptr && value->is_string() ? value : nullptr;
}

std::optional<std::string> own(const Json& settings, std::string_view key) {
    const Json* value = stored(settings, key);
    if (value == nullptr) return std::nullopt;
    return cleaned(value->get_ref<const std::string&>());
}

}  // namespace

std::optional<std::string> cleaned(std::string_view text) {
    const auto all = chars(text);
    auto first = std::ranges::find_if(all, [](const Char& c) { return !c.white; });
    auto end = all.end();
    if (end - first > static_cast<std::ptrdiff_t>(LONGEST)) end = first + LONGEST;
    while (end != first && std::prev(end)->white) --end;
    if (first == end) return std::nullopt;
    const auto last = std::prev(end);
    return std::string(text.substr(first->at, last->at + last->length - first->at));
}

std::string name(std::span<const types::GameType> all, const Json& settings, std::string_view key) {
    if (auto text = own(settings, key)) return *std::move(text);
    const auto type = std::ranges::find(all, key, &types::GameType::key);
    if (type != all.end()) return type->name;
    return std::string(key);
}

bool found(std::string_view query, const types::GameType& type, const Json& settings) {
    const auto wanted = lower(trimmed(query));
    if (lower(type.name).find(wanted) != std::string::npos) return true;
    const auto mine = own(settings, type.key);
    return mine && lower(*mine).find(wanted) != std::string::npos;
}

}  // namespace morvane::own_names
