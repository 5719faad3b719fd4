#pragma once

// The parts of a game type's info page that come from data: the players line, a
// release's date in words, the marker of each change, and the release list every
// page that shows release notes draws (the info page, the update screen, the
// what's-new card and page). Pure functions of their arguments.

#include <cstdint>
#include <string_view>
#include <vector>

#include <QString>
#include <QVariantList>

#include "morvane-api/types/release_notes.h"

namespace morvane::game_type_info {

using morvane_api::types::Change;
using morvane_api::types::Release;

// "2", or "2 to 6" for a range; never reordered.
QString players(std::uint32_t min, std::uint32_t max);

// "7 May 2024" for 2024-05-07; any text that is not three numbers with a month of
// 1 to 12 stays as written.
QString date(std::string_view text);

// The palette colour a change marker is drawn in; QML reads it by its name.
enum class Tone : std::uint8_t { Green, Red, Blue, Amber, Muted };
QString tone_name(Tone tone);

struct Marker {
    QString text;
    Tone tone = Tone::Muted;
    bool operator==(const Marker&) const = default;
};
// The five known kinds translated; an empty kind gives an empty marker and any other
// kind shows as written, both muted.
Marker marker(std::string_view kind);

// The releases as QML rows, in list order: version, date (in words), first (no
// separator above it) and changes, each {marker, tone, text}.
QVariantList releases(const std::vector<Release>& releases);

}  // namespace morvane::game_type_info
