/*
 * Words a computer player's strength, puts it in brackets after the name, and gathers the
 * strengths of several game types into one list without repeated keys.
 */
#include "morvane/dashboard/computers.h"

#include <algorithm>

#include "morvane/texts/app_texts.h"

namespace morvane::computers {

std::optional<std::string> strength_of(const types::PlayerRef& player, std::span<const types::Strength> strengths) {
    if (!player.computer) return std::nullopt;
    // An AI opponent gets this label whatever its strength says.
    if (player.computer->ai_opponent) return texts::translate("computer.ai");
    const auto& key = player.computer->strength;
    if (key.empty()) return std::nullopt;
    const auto found = std::ranges::find(strengths, key, &types::Strength::key);
    // A key the list lacks is shown as it stands.
    std::string label = found != strengths.end() ? found->name : key;
    if (label.empty()) return std::nullopt;
    return label;
}

std::string named(const types::PlayerRef& player, std::span<const types::Strength> strengths) {
    // A player "Bo" with the strength "Hard" becomes "Bo (Hard)".
    if (auto strength = strength_of(player, strengths)) return player.name + " (" + *strength + ")";
    return player.name;
}

std::vector<types::Strength> known(std::vector<types::Strength> so_far, const types::Strength& next) {
    // The first strength with a key wins; a later one with another name is dropped.
    if (std::ranges::find(so_far, next.key, &types::Strength::key) == so_far.end()) so_far.push_back(next);
    return so_far;
}

std::vector<types::Strength> known(std::span<const types::GameType> all) {
    std::vector<types::Strength> out;
    for (const auto& type : all)
        for (const auto& s : type.strengths) out = known(std::move(out), s);
    return out;
}

}  // namespace morvane::computers
