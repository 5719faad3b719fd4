/*
 * Parses the release notes text in one pass, cutting one line at a time off the front of a view. A
 * heading line starts a Release, and change lines after it go to the last one started. The views
 * are copied into strings as they are stored, so the result does not depend on the text given.
 */
#include "morvane-api/types/open_answer.h"

#include "morvane-api/types/release_notes.h"

namespace morvane_api::types {

std::vector<Release> read_release_notes(std::string_view text) {
    std::vector<Release> releases;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a newline the rest is the last line; emptying the text then ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::size_t last = line.find_last_not_of(" \t\r\f\v");
        // Trimming comes before the prefix tests, so a heading with nothing after "## " shrinks to
        // "##" and opens no release.
        line = last == std::string_view::npos ? std::string_view{} : line.substr(0, last + 1);

        if (line.starts_with("## ")) {
            std::string_view rest = line.substr(3);
            Release& r = releases.emplace_back();
            // "## 1.4 (May)" gives version "1.4" and date "May"; without " (" the whole rest is
            // the version and the date is left as it was made.
            const std::size_t open = rest.find(" (");
            r.version = rest.substr(0, open);
            if (open != std::string_view::npos) {
                std::string_view date = rest.substr(open + 2);
                while (date.ends_with(')')) date.remove_suffix(1);
                r.date = date;
            }
        } else if (line.starts_with("- [") && !releases.empty()) {
            const std::string_view rest = line.substr(3);
            const std::size_t close = rest.find("] ");
            // "- [fix] Faster start" gives kind "fix" and text "Faster start". A change with no
            // text has lost the space after "]" to the trimming, so it is skipped here too.
            if (close == std::string_view::npos) continue;
            releases.back().changes.push_back({std::string(rest.substr(0, close)), std::string(rest.substr(close + 2))});
        }
    }
    return releases;
}

}  // namespace morvane_api::types
