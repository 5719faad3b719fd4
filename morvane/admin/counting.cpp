/*
 * Takes the date from the front of a recorded-since text and words it as a clause, with another
 * text when there is no date to take.
 */
#include "morvane/admin/counting.h"

#include "morvane/admin/tiles.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin {

// The view points into the caller's string, which must outlive it. Only length and character
// boundary are checked, not that the ten bytes form a date.
std::optional<std::string_view> counting_day(const std::optional<std::string>& recorded_since) {
    if (!recorded_since || recorded_since->size() < 10) return std::nullopt;
    // A continuation byte at 10 means the cut would split a character.
    if (recorded_since->size() > 10 && (static_cast<unsigned char>((*recorded_since)[10]) & 0xc0) == 0x80)
        return std::nullopt;
    return std::string_view(*recorded_since).substr(0, 10);
}

std::string counting_clause(const std::optional<std::string>& recorded_since, std::string_view since_key,
                            std::string_view not_yet_key) {
    if (const auto date = counting_day(recorded_since)) return texts::translate(since_key, {{"day", day(*date)}});
    return texts::translate(not_yet_key);
}

}  // namespace morvane::admin
