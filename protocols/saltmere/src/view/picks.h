#pragma once

// The things a player can pick on the table, by identifier: what fades in and what
// the marks since the viewer's turn name.

#include <cstdint>
#include <string>
#include <vector>

#include "morvane-kit/protocol/position.h"
#include "protocols/saltmere/src/lib/records.h"

namespace saltmere::view {

struct Pick {
    enum class Kind : std::uint8_t { card, landmark, breakthrough };
    Kind kind = Kind::card;
    std::string id;
    bool operator==(const Pick&) const = default;

    static Pick card(std::string id) { return {Kind::card, std::move(id)}; }
    static Pick landmark(std::string id) { return {Kind::landmark, std::move(id)}; }
    static Pick breakthrough(std::string id) { return {Kind::breakthrough, std::move(id)}; }
};

// What stands in the towns, town by town: built cards, built landmarks, breakthroughs.
std::vector<Pick> placed(const View& view);

// What a past move added to a town: a drafted or built landmark, a built or revived
// card, a taken breakthrough; nothing for a discard, a destruction, a resignation or a
// move that does not read.
std::vector<Pick> added(const morvane_kit::protocol::Past& past);

}  // namespace saltmere::view
