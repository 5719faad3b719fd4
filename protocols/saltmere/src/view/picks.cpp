/*
 * Turns views and moves into identifiers of things in the towns, so that the table can tell what
 * has newly arrived and what recent moves brought.
 */
#include "protocols/saltmere/src/view/picks.h"

namespace saltmere::view {

std::vector<Pick> placed(const View& view) {
    std::vector<Pick> out;
    for (const auto& city : view.cities) {
        for (const auto& card : city.cards) out.push_back(Pick::card(card.id));
        // Unbuilt landmarks are listed in a city too and do not count.
        for (const auto& landmark : city.landmarks)
            if (landmark.built) out.push_back(Pick::landmark(landmark.id));
        for (const auto& b : city.breakthroughs) out.push_back(Pick::breakthrough(b.id));
    }
    return out;
}

std::vector<Pick> added(const morvane_kit::protocol::Past& past) {
    const auto move = read_move(past.moved);
    if (!move) return {};
    if (const auto* m = std::get_if<Draft>(&*move)) return {Pick::landmark(m->landmark)};
    if (const auto* m = std::get_if<Build>(&*move)) return {Pick::card(m->card)};
    if (const auto* m = std::get_if<Revive>(&*move)) return {Pick::card(m->card)};
    // The move names a card as well, yet what is reported as added is the landmark alone.
    if (const auto* m = std::get_if<BuildLandmark>(&*move)) return {Pick::landmark(m->landmark)};
    if (const auto* m = std::get_if<TakeBreakthrough>(&*move)) return {Pick::breakthrough(m->breakthrough)};
    return {};
}

}  // namespace saltmere::view
