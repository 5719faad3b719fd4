// Input and motion: clicks, carries and drops picking a listed move by its start and
// end holes, and the glide of the pegs between positions.

#include <algorithm>

#include "protocols/chinesecheckers/src/view/table.h"

namespace chinesecheckers::view {

morvane_kit::lit::Guide<Hole> StarTable::guide() const {
    // A replay lights nothing.
    if (replayed_) return {std::nullopt, {}, {}, false};
    morvane_kit::lit::Guide<Hole> out;
    out.held = selected_;
    out.movable = movable(moves_);
    if (selected_) out.targets = targets(ends(*selected_));
    out.shown = highlight_;
    return out;
}

void StarTable::clicked(Hole hole) {
    if (replayed_) return;
    const auto reach = selected_ ? ends(*selected_) : std::vector<std::pair<Hole, Step>>{};
    const auto end = std::find_if(reach.begin(), reach.end(), [&](const auto& e) { return e.first == hole; });
    // Holes that start nothing and end nothing take no clicks.
    if (end == reach.end() && !starts(hole)) return;
    if (end != reach.end()) {
        send(end->second);
        return;
    }
    if (selected_ == hole) selected_.reset();
    else selected_ = hole;
    notify();
}

void StarTable::drag_start(Hole hole) {
    if (!replayed_ && starts(hole)) selected_ = hole;
    notify();
}

void StarTable::dropped(Hole a, Hole b) {
    const auto reach = ends(a);
    const auto end = std::find_if(reach.begin(), reach.end(), [&](const auto& e) { return e.first == b; });
    if (end != reach.end() && !replayed_) send(Step{a, end->second.path});
    else selected_.reset();
    notify();
}

glide::Layout<std::size_t> pegs(const View& view, std::uint64_t k) {
    glide::Layout<std::size_t> out;
    for (std::size_t seat = 0; seat < view.pegs.size(); ++seat)
        for (const Hole hole : view.pegs[seat]) {
            const Point p = point_of(hole, k);
            out.emplace_back(seat, glide::At{p.x, p.y});
        }
    return out;
}

namespace {

glide::At at(Hole hole, std::uint64_t k) {
    const Point p = point_of(hole, k);
    return {p.x, p.y};
}

}  // namespace

void StarTable::animate(std::optional<View> old, bool moving, morvane_kit::Instant now) {
    const View* shown = shown_view();
    if (!old || !moving || !shown) {
        glide_.clear();
        return;
    }
    const std::uint64_t k = turn();
    const View& v = *shown;
    // The moved peg hops hole by hole along the last move, when the last move explains
    // the change: its peg stood on the start hole before and stands on the end now.
    if (v.last && v.last->from && !v.last->path.empty()) {
        const Hole f = *v.last->from;
        const Hole e = v.last->path.back();
        const std::uint64_t s = v.last->seat;
        if (old->owner(f) == s && v.owner(e) == s && !(*old == v)) {
            std::vector<glide::At> path{at(f, k)};
            for (const Hole hole : v.last->path) path.push_back(at(hole, k));
            std::vector<glide::Change<Placed>> changes;
            changes.push_back(glide::Moved<Placed>{std::move(path), Placed{static_cast<std::size_t>(s), at(e, k)}});
            glide_.follow(std::move(changes), now);
            return;
        }
    }
    glide_.follow(glide::matched(pegs(*old, k), pegs(v, k)), now);
}

}  // namespace chinesecheckers::view
