#pragma once

// What the legal moves allow, sliced by kind: the table offers these and nothing else.
// Every list keeps the server's order (duplicates too); an empty one means that kind of
// move is not legal now.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "protocols/kilnbrook/src/lib/records.h"

namespace kilnbrook {

using Firings = std::vector<Firing>;

// The opening bids of every Open of this furnace.
std::vector<std::uint32_t> opening_bids(const std::vector<Move>& moves, std::uint32_t furnace);
// The bids of every Bid.
std::vector<std::uint32_t> raises(const std::vector<Move>& moves);
// (amount, cost) of every Buy of exactly this fuel kind.
std::vector<std::pair<std::uint32_t, std::uint32_t>> purchases(const std::vector<Move>& moves, std::string_view fuel);
// The furnaces of every Fire; an empty option fires nothing.
std::vector<Firings> firings(const std::vector<Move>& moves);
// Every Discard.
std::vector<Move> discards(const std::vector<Move>& moves);
// The option to move to when the player clicks this furnace: the furnace steps through
// not fired and each distinct way it may be fired, the other furnaces keep their choice.
// None when no option does that.
std::optional<std::size_t> refired(const std::vector<Firings>& options, const Firings& chosen, std::uint32_t furnace);
// The kinds held, wood, coal, oil, peat, with their non-zero amounts.
std::vector<std::pair<std::string, std::uint32_t>> held(const Fuels& fuels);

}  // namespace kilnbrook
