#pragma once

// What the service stores about the player, as the privacy section words it, and the
// player's data archive saved into the Downloads folder.

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "morvane-api/types/stored_items.h"

namespace morvane::privacy {

// A section's heading: "privacy.section." and the id for the known ids; any other id
// as it is.
std::string section(std::string_view id);
// A stored kind's label: "privacy.stored." and the kind for the known kinds (the game
// e-mails switch is worded as on the settings page); any other kind as it is.
std::string label(std::string_view kind);
// The shown value, by the first rule that applies: count, present, the last client,
// how the player came, a value, sign-in methods, values, the day stored, "None".
std::string value(const morvane_api::types::StoredItem& item);
std::string came_from(std::string_view value);
// An operating system's shown name; "Unknown system" for any other id.
std::string system(std::string_view id);
// A calendar day in words: "5 January 2027".
std::string long_date(std::chrono::year_month_day day);

// Where archives go: the desktop's Downloads folder (its user-dirs setting), else the
// home folder; none when neither is known.
struct Folders {
    std::optional<std::filesystem::path> downloads;
    std::optional<std::filesystem::path> home;
};
// From $HOME and the user-dirs file in $XDG_CONFIG_HOME (or ~/.config).
Folders folders();

// "morvane-data-YYYY-MM-DD.zip", else with " (2)", " (3)" … before ".zip". Each name
// is created exclusively, so nothing at a name (a file, a symlink, a dangling one) is
// ever written through or replaced; a failed write leaves no file behind.
std::expected<std::filesystem::path, std::string> save_archive(std::span<const std::uint8_t> bytes,
                                                               std::chrono::year_month_day day,
                                                               const Folders& where);

}  // namespace morvane::privacy

namespace morvane::delete_account {

// Whether the typed text names the player: both without surrounding white space and
// in lower case; inner blanks count as typed; an empty or blank name never confirms.
bool confirmed(std::string_view typed, std::string_view name);

}  // namespace morvane::delete_account
