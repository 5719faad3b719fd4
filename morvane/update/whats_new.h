#pragma once

// The app's own release notes: compiled in as one Markdown text per interface
// language, read into releases, and the choices of which notes a player has not seen
// yet and which belong to a coming version.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/types/release_notes.h"

namespace morvane_kit {
class Context;
}

namespace morvane::whats_new {

using morvane_api::types::Release;

// The device setting that holds the version whose notes the player has seen.
inline constexpr std::string_view SEEN_KEY = "app_notes_seen";

// The compiled notes for "en", "sv", "fr", "pt" or "it"; English for any other code.
std::string_view notes_text(std::string_view language);
// The same, read into releases in text order (newest first).
std::vector<Release> own(std::string_view language);

// The releases, in list order, not newer than the app and newer than the seen
// version; none without a seen version.
std::vector<Release> since(const std::vector<Release>& releases, std::string_view app_version,
                           std::optional<std::string_view> seen);

// The releases, in list order, newer than the app and, when a version is offered,
// not newer than it.
std::vector<Release> upcoming(const std::vector<Release>& releases, std::string_view app_version,
                              std::optional<std::string_view> offered);

// The seen version from the settings; none when absent or not a text.
std::optional<std::string> seen(const morvane_kit::Context& context);

// On a first run (no seen version at all), counts this version's notes as seen and
// saves the settings; any value already there, whatever it is, stays.
void count_current_as_seen(morvane_kit::Context& context);

// The player has read the notes: this version's notes count as seen.
void notes_read(morvane_kit::Context& context);

}  // namespace morvane::whats_new
