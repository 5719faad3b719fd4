#pragma once

// The player's name and picture, and the sign-in methods of an account that already
// exists for an e-mail address.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/json/writer.h"

namespace morvane_api::types {

struct PlayerName {
    std::string name;
    std::optional<json::Timestamp> change_from;  // when the name may be changed again
    bool operator==(const PlayerName&) const = default;
};

constexpr auto describe(std::type_identity<PlayerName>) {
    return json::record<PlayerName>("PlayerName", json::with_reader(json::defaulted("name", &PlayerName::name), &json::read_name),
                                    json::optional_or_absent("change_from", &PlayerName::change_from));
}

// Besides the offered sources the client knows "initial" and "upload".
struct PlayerPicture {
    std::string picture;               // the source in use
    std::vector<std::string> offered;  // in the server's order
    std::string path;                  // empty when there is no picture
    bool operator==(const PlayerPicture&) const = default;
};

constexpr auto describe(std::type_identity<PlayerPicture>) {
    return json::record<PlayerPicture>("PlayerPicture", json::defaulted("picture", &PlayerPicture::picture),
                                       json::null_as_empty("offered", &PlayerPicture::offered),
                                       json::defaulted("path", &PlayerPicture::path));
}

struct HasAccount {
    std::vector<std::string> methods;  // such as "password", in the server's order
    bool operator==(const HasAccount&) const = default;
};

constexpr auto describe(std::type_identity<HasAccount>) {
    return json::record<HasAccount>("HasAccount", json::defaulted("methods", &HasAccount::methods));
}

// Written as given: the server decides what a valid name is.
struct PlayerNameRequest {
    std::string_view name;
};

inline void write_json(json::Writer& w, const PlayerNameRequest& r) {
    w.begin_object();
    json::write_field(w, "name", r.name);
    w.end_object();
}

}  // namespace morvane_api::types
