#pragma once

// The player search both the add-friend panel and the find-player panel run: every
// change of the search text starts a new generation; a query of two characters or
// more waits 300 ms without a further change, then asks the server; only the answer
// of the newest generation is applied. The owner's QObject is the context of every
// wait and answer, so nothing reaches an owner that is gone.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>

#include "morvane-api/client/client.h"
#include "morvane-api/types/found_players.h"
#include "morvane-kit/motion/timers.h"

namespace morvane::player_search {

using Found = morvane_api::client::Result<std::vector<morvane_api::types::PlayerToAdd>>;

// How long the text must rest before it is searched.
inline constexpr auto rest = std::chrono::milliseconds(300);
// The shortest query sent, in characters after trimming.
inline constexpr std::size_t shortest = 2;

// Unicode scalar values in UTF-8 text.
std::size_t characters(std::string_view text);
// The query a search text gives: trimmed of white space at both ends; none below two
// characters.
std::optional<std::string> query_of(std::string_view text);
// The request path of a query, percent-encoded.
std::string path_of(std::string_view query);

class Search {
public:
    Search(morvane_api::client::Client client, morvane_kit::Timers& timers, QObject* owner);
    // Its waits hold it by address.
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;

    // A change of the text: a new generation, and its query (none below two
    // characters, which starts nothing). `apply` gets the answer, on the owner's
    // thread, only while no later change came.
    std::optional<std::string> changed(std::string_view text, std::function<void(Found)> apply);

    std::uint64_t generation() const { return generation_; }
    const morvane_api::client::Client& client() const { return client_; }

private:
    morvane_api::client::Client client_;
    morvane_kit::Timers* timers_;
    QObject* owner_;
    std::uint64_t generation_ = 0;
    // The newest wait; a change replaces it, which cancels the older one.
    morvane_kit::Timer wait_;
};

}  // namespace morvane::player_search
