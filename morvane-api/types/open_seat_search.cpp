#include "morvane-api/types/open_seat_search.h"

#include <array>
#include <utility>

#include "morvane-api/client/paths.h"
#include "morvane-api/json/value.h"
#include "morvane-api/json/writer.h"

namespace morvane_api::types {

namespace {

// Decodes one UTF-8 sequence at `i`; a malformed byte counts as one non-space unit.
char32_t next_code_point(std::string_view s, std::size_t& i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    i += len;
    return cp;
}

// The Unicode White_Space property.
bool is_white_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

}  // namespace

std::string_view trim_white_space(std::string_view s) {
    std::size_t begin = 0, end = 0, i = 0;
    bool seen = false;
    while (i < s.size()) {
        const std::size_t at = i;
        if (!is_white_space(next_code_point(s, i))) {
            if (!seen) begin = at;
            seen = true;
            end = i;
        }
    }
    return seen ? s.substr(begin, end - begin) : std::string_view{};
}

namespace {

std::string options_text(const json::Json& options) {
    auto text = json::to_json(options);
    if (text) return std::move(*text);
    // Only text put in by the program itself can be invalid UTF-8; keep the query whole.
    return options.dump(-1, ' ', false, json::Json::error_handler_t::replace);
}

}  // namespace

std::string OpenSearch::query() const {
    std::array<std::pair<std::string_view, std::optional<std::string>>, 7> pairs{{
        {"game_type", game_type},
        {"players", players ? std::optional(std::to_string(*players)) : std::nullopt},
        {"options", options.empty() ? std::nullopt : std::optional(options_text(options))},
        {"language", language},
        {"q", std::nullopt},
        {"limit", limit ? std::optional(std::to_string(*limit)) : std::nullopt},
        {"cursor", cursor},
    }};
    if (const auto q = trim_white_space(name); !q.empty()) pairs[4].second = std::string(q);
    std::string out;
    for (const auto& [key, text] : pairs) {
        if (!text) continue;
        if (!out.empty()) out.push_back('&');
        out.append(key).push_back('=');
        out.append(client::encode(*text));
    }
    return out;
}

bool OpenSearch::operator==(const OpenSearch& other) const {
    return game_type == other.game_type && players == other.players && json::same_json(options, other.options) &&
           language == other.language && name == other.name && limit == other.limit && cursor == other.cursor;
}

}  // namespace morvane_api::types
