/*
 * Parses a changes document into releases, or hands back the json::Error.
 */
#include "morvane-api/types/release_notes.h"

namespace morvane_api::types {

std::expected<std::vector<Release>, json::Error> read_changes(std::string_view body) {
    return json::read<std::vector<Release>>(body);
}

}  // namespace morvane_api::types
