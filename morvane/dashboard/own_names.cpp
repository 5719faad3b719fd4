/*
 * Cleans, looks up and searches the names that the settings hold for game types. Reading goes
 * through own, which cleans the stored text each time, so name and found apply the same trimming
 * and length limit even to a value that was stored uncleaned. Lengths are counted in code points,
 * so a cut falls between characters and not inside a UTF-8 sequence.
 */
#include "morvane/dashboard/own_names.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <QString>

#include "morvane-api/text/utf8.h"
#include "morvane-kit/settings/store.h"

namespace morvane::own_names {

namespace {

struct Char {
    std::size_t at;
    std::size_t length;
    bool white;
};

// Byte offsets are kept beside each code point, so a range chosen by counting characters maps back
// to a slice of the original text.
std::vector<Char> chars(std::string_view text) {
    std::vector<Char> out;
    for (std::size_t at = 0; at < text.size();) {
        const auto step = morvane_api::utf8::next(text, at);
        out.push_back({at, step.length, morvane_api::utf8::white_space(step.code)});
        at += step.length;
    }
    return out;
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
    // Leading white space is dropped before counting and trailing white space after the cut: if
    // the 40th character is a space it goes too, leaving 39 or fewer.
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

// A blank query matches every type, since an empty string is found at position 0.
bool found(std::string_view query, const types::GameType& type, const Json& settings) {
    const auto wanted = lower(morvane_api::utf8::trimmed(query));
    if (lower(type.name).find(wanted) != std::string::npos) return true;
    const auto mine = own(settings, type.key);
    return mine && lower(*mine).find(wanted) != std::string::npos;
}

}  // namespace morvane::own_names
