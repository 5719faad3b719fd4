#pragma once

// What happened last, in words: the line under the headline and a replayed step's
// caption, the summary of a new hand, and the small lists the drawing needs (cards
// played since the player last looked, the seats round the table).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "morvane-kit/protocol/position.h"
#include "protocols/lastcard/src/lib/records.h"

namespace lastcard::view {

// A seat's display name.
using Names = std::function<std::string(std::uint64_t seat)>;

// The names of a list by seat; "A player" beyond it.
Names names_of(const std::vector<std::string>& names);

// The main line and the effect line that exist, joined by " · "; possibly empty.
std::string described(const Last& last, const Names& name);

// A past step's caption: its last play described with the step's own names.
std::string caption(const View& view, const std::vector<std::string>& names);

// "Hand n dealt", who went out (left out when nobody did) and who scored.
std::string dealt_again(const View& view, const Names& name);

// One card played, with the seat that played it.
using Played = std::pair<Card, std::uint64_t>;

// Every card played in the steps, oldest first; steps that do not read are skipped.
std::vector<Played> missed(const std::vector<morvane_kit::protocol::Past>& pasts);

// The pairs whose card is not the given one.
std::vector<Played> beneath(const std::vector<Played>& played, std::uint32_t top);

// The other seats, starting after the player's own and wrapping round; every seat
// for an onlooker.
std::vector<std::uint64_t> around(std::uint64_t seats, std::optional<std::uint64_t> own);

}  // namespace lastcard::view
