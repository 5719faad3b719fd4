/*
 * Turns search text into a delayed server request and lets only the newest text's answer through.
 * changed() raises the generation, and the number it captures is compared twice: when the wait
 * ends and when the answer arrives.
 */
#include "morvane/friends/player_search.h"

#include "morvane-api/client/paths.h"
#include "morvane-api/types/open_seat_search.h"

namespace morvane::player_search {

// UTF-8 continuation bytes have the top bits 10 and are skipped: "é" is C3 A9, so it counts as 1.
std::size_t characters(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::optional<std::string> query_of(std::string_view text) {
    const auto trimmed = morvane_api::types::trim_white_space(text);
    if (characters(trimmed) < shortest) return std::nullopt;
    return std::string(trimmed);
}

std::string path_of(std::string_view query) { return "/players/search?q=" + morvane_api::client::encode(query); }

Search::Search(morvane_api::client::Client client, morvane_kit::Timers& timers, QObject* owner)
    : client_(std::move(client)), timers_(&timers), owner_(owner) {}

std::optional<std::string> Search::changed(std::string_view text, std::function<void(Found)> apply) {
    const std::uint64_t g = ++generation_;
    auto query = query_of(text);
    if (!query) {
        // Text that is too short still cancels the pending wait, and the raised generation shuts
        // out a request already sent.
        wait_ = {};
        return query;
    }
    // The query is copied into the wait because it is also returned.
    wait_ = timers_->once(rest, [this, g, q = *query, apply = std::move(apply)] {
        if (g != generation_) return;
        client_.get<std::vector<morvane_api::types::PlayerToAdd>>(path_of(q))
            .then(owner_, [this, g, apply](Found found) {
                // An answer for a text that changed since is dropped, failure or not.
                if (g == generation_) apply(std::move(found));
            });
    });
    return query;
}

}  // namespace morvane::player_search
