#pragma once

// Where a kept sign-in lives: the secret service when one answers, else the kept
// file. A record found in the file while a service answers is moved into the
// service. Every operation here blocks; the store in sign_in.h runs them on its
// worker, never on the interface thread.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "morvane-kit/signin/keyring.h"

namespace morvane_kit::sign_in::secret {

struct Places {
    keyring::Open open;
    // None when there is no state folder.
    std::optional<std::filesystem::path> file;
};

// "sign-in.json" in "morvane" under XDG_STATE_HOME when that is absolute, else under
// ~/.local/state; none without a home folder.
std::optional<std::filesystem::path> kept_file();

// The session bus's secret service and kept_file().
Places desktop();

// The server's secret bytes; none when neither place holds them.
std::optional<std::string> read(const Places& places, std::string_view server);
// Into the service when it answers (no fallback when it then fails), else the file.
std::expected<void, std::string> write(const Places& places, std::string_view server, std::string_view secret);
// From both places.
void remove(const Places& places, std::string_view server);

}  // namespace morvane_kit::sign_in::secret
