/*
 * Joins the app's version and game protocols into a declaration, which then yields the header
 * pairs for requests.
 */
#include "morvane-api/types/client_declaration.h"

namespace morvane_api::declaration {

Declaration Declaration::from(std::string_view app_version, std::span<const ProtocolVersion> protocols) {
    Declaration d;
    d.app_version = app_version;
    for (std::size_t i = 0; i < protocols.size(); ++i) {
        // The separator precedes every entry but the first, so none trails: "chess" at "1.0.1" and
        // "x" at "2" give "chess=1.0.1, x=2".
        if (i > 0) d.game_protocols += ", ";
        d.game_protocols.append(protocols[i].name).append("=").append(protocols[i].version);
    }
    return d;
}

std::vector<std::pair<std::string, std::string>> Declaration::headers() const {
    if (app_version.empty()) return {};
    return {{std::string(app_version_header), app_version},
            {std::string(game_types_header), game_protocols},
            {std::string(app_os_header), "linux"},
            {std::string(app_kind_header), "app"}};
}

}  // namespace morvane_api::declaration
