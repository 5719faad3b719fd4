#pragma once

// Building request addresses, and the small checks made on answers.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/client/error.h"
#include "morvane-api/http/request.h"

namespace morvane_api::client {

using Bytes = std::vector<std::uint8_t>;

// Percent-encodes every byte but ASCII letters, digits and "-", "." "_" "~", so the
// text stays one path segment or one query value.
std::string encode(std::string_view text);

// "/games/" + encoded id + "/chat" + suffix (the suffix is already path or query text).
std::string chat_path(std::string_view game_id, std::string_view suffix);
// "/chats/" + encoded room id + suffix.
std::string chat_room_path(std::string_view room_id, std::string_view suffix);
// "/" + message id + "/reactions/" + encoded emoji; a suffix for the two above.
std::string reaction_path(std::uint64_t message_id, std::string_view emoji);

// The base, one "/" and the reference without surrounding white space and leading
// "/"; none when nothing is left.
std::optional<std::string> logo_url(std::string_view base, std::string_view reference);

// The answer's first content type is visible ASCII and starts with "application/json".
bool answers_json(const std::vector<http::Header>& headers);

// The bytes when they start with the PNG signature, else NotPng.
Result<Bytes> png(Bytes bytes);

// The URL's path as it stands in the URL: no scheme, host, query or fragment.
std::string url_path(std::string_view url);

}  // namespace morvane_api::client
