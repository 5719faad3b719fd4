/*
 * Builds the path and address text of requests and makes small checks on what comes back. Ids and
 * emoji go through encode before they are joined, while suffixes are appended as given and must
 * already be in their final form. The functions share no state, so they can be called in any
 * order.
 */
#include "morvane-api/client/paths.h"

#include <QString>

#include <algorithm>
#include <array>

namespace morvane_api::client {

std::string encode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // The cast keeps bytes above 0x7F positive; a negative value would index hex out of range.
        // Byte 0xC3 gives indexes 12 and 3, so "%C3".
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string chat_path(std::string_view game_id, std::string_view suffix) {
    return "/games/" + encode(game_id) + "/chat" + std::string(suffix);
}

std::string chat_room_path(std::string_view room_id, std::string_view suffix) {
    return "/chats/" + encode(room_id) + std::string(suffix);
}

std::string reaction_path(std::uint64_t message_id, std::string_view emoji) {
    return "/" + std::to_string(message_id) + "/reactions/" + encode(emoji);
}

std::optional<std::string> logo_url(std::string_view base, std::string_view reference) {
    // Unicode white space, as the server's references may carry any.
    const QString trimmed = QString::fromUtf8(reference.data(), static_cast<qsizetype>(reference.size())).trimmed();
    std::string rest = trimmed.toStdString();
    const auto first = rest.find_first_not_of('/');
    // An empty reference and one of slashes alone, such as "//", both end here.
    if (first == std::string::npos) return std::nullopt;
    return std::string(base) + "/" + rest.substr(first);
}

bool answers_json(const std::vector<http::Header>& headers) {
    for (const auto& h : headers) {
        if (!http::same_header_name(h.name, "content-type")) continue;
        const std::string_view v = h.value;
        const bool visible = std::ranges::all_of(v, [](char ch) {
            const auto c = static_cast<unsigned char>(ch);
            return c == '\t' || (c >= 0x20 && c <= 0x7E);
        });
        // The first content-type header decides; later ones are not looked at. The match is
        // case-sensitive and by prefix, so "; charset=utf-8" may follow.
        return !v.empty() && visible && v.size() >= 16 && v.starts_with("application/json");
    }
    return false;
}

Result<Bytes> png(Bytes bytes) {
    static constexpr std::array<std::uint8_t, 8> signature{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    // The size test must come first, as std::equal reads eight bytes from bytes without checking
    // its end.
    if (bytes.size() > 7 && std::equal(signature.begin(), signature.end(), bytes.begin())) return bytes;
    return std::unexpected(Error::NotPng{});
}

std::string url_path(std::string_view url) {
    auto rest = url;
    if (const auto scheme = rest.find("://"); scheme != std::string_view::npos) {
        rest.remove_prefix(scheme + 3);
        const auto slash = rest.find_first_of("/?#");
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
    }
    rest = rest.substr(0, rest.find_first_of("?#"));
    // An address without a path has the path "/", as URLs do.
    return rest.empty() ? std::string("/") : std::string(rest);
}

}  // namespace morvane_api::client
