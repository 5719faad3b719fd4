/*
 * Filters the legal moves by variant kind into plain lists, and works out which firing option a
 * click on a furnace leads to. Each filter is one pass that copies its matches in order. firings()
 * yields the kind of option list that refired() searches, and refired() answers with an index into
 * that list.
 */
#include "protocols/kilnbrook/src/lib/analysis.h"

#include <algorithm>

namespace kilnbrook {

std::vector<std::uint32_t> opening_bids(const std::vector<Move>& moves, std::uint32_t furnace) {
    std::vector<std::uint32_t> out;
    for (const auto& move : moves)
        if (const auto* open = std::get_if<Open>(&move); open && open->furnace == furnace) out.push_back(open->bid);
    return out;
}

std::vector<std::uint32_t> raises(const std::vector<Move>& moves) {
    std::vector<std::uint32_t> out;
    for (const auto& move : moves)
        if (const auto* bid = std::get_if<Bid>(&move)) out.push_back(bid->bid);
    return out;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> purchases(const std::vector<Move>& moves, std::string_view fuel) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
    for (const auto& move : moves)
        if (const auto* buy = std::get_if<Buy>(&move); buy && buy->fuel == fuel) out.emplace_back(buy->amount, buy->cost);
    return out;
}

std::vector<Firings> firings(const std::vector<Move>& moves) {
    std::vector<Firings> out;
    for (const auto& move : moves)
        if (const auto* fire = std::get_if<Fire>(&move)) out.push_back(fire->furnaces);
    return out;
}

std::vector<Move> discards(const std::vector<Move>& moves) {
    std::vector<Move> out;
    for (const auto& move : moves)
        if (std::holds_alternative<Discard>(move)) out.push_back(move);
    return out;
}

namespace {

Firings without(const Firings& firings, std::uint32_t furnace) {
    Firings out;
    for (const auto& f : firings)
        if (f.furnace != furnace) out.push_back(f);
    return out;
}

std::optional<Firing> own(const Firings& firings, std::uint32_t furnace) {
    for (const auto& f : firings)
        if (f.furnace == furnace) return f;
    return std::nullopt;
}

}  // namespace

// Say the options fire {}, {1}, {1,2}, {2}, the choice is {2} and furnace 1 is clicked. Options 2
// and 3 agree on the rest, so the cycle is not fired, then 1's firing; the answer is index 2.
// Another click wraps round to index 3.
std::optional<std::size_t> refired(const std::vector<Firings>& options, const Firings& chosen, std::uint32_t furnace) {
    if (options.empty()) return std::nullopt;
    const Firings others = without(chosen, furnace);
    // Vector equality counts order and fuel, so an option listing the other furnaces in another
    // order does not agree.
    const auto agrees = [&](const Firings& option) { return without(option, furnace) == others; };
    // Not fired first, then each distinct own firing of an agreeing option.
    std::vector<std::optional<Firing>> cycle{std::nullopt};
    for (const auto& option : options) {
        if (!agrees(option)) continue;
        const auto mine = own(option, furnace);
        // Without the duplicate check a repeated firing would be its own successor, and clicks
        // would stick on it.
        if (mine && std::find(cycle.begin(), cycle.end(), mine) == cycle.end()) cycle.push_back(mine);
    }
    const auto at = std::find(cycle.begin(), cycle.end(), own(chosen, furnace));
    // The present firing of this furnace is in no agreeing option, so there is no place to step
    // from.
    if (at == cycle.end()) return std::nullopt;
    const std::size_t place = static_cast<std::size_t>(at - cycle.begin());
    const std::optional<Firing>& next = cycle[(place + 1) % cycle.size()];
    // Finds nothing when the step is to "not fired" but no agreeing option leaves the furnace out;
    // among duplicates the first wins.
    for (std::size_t i = 0; i < options.size(); ++i)
        if (agrees(options[i]) && own(options[i], furnace) == next) return i;
    return std::nullopt;
}

std::vector<std::pair<std::string, std::uint32_t>> held(const Fuels& fuels) {
    std::vector<std::pair<std::string, std::uint32_t>> out;
    if (fuels.wood) out.emplace_back("wood", fuels.wood);
    if (fuels.coal) out.emplace_back("coal", fuels.coal);
    if (fuels.oil) out.emplace_back("oil", fuels.oil);
    if (fuels.peat) out.emplace_back("peat", fuels.peat);
    return out;
}

}  // namespace kilnbrook
