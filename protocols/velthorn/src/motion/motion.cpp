/*
 * Works out what changed between two game states and times the short animations for it. placed()
 * and left() turn views into the lists that follow() takes; follow() compares the things with the
 * list it kept and stamps new entries with a start instant. running(), hopping() and progress()
 * turn those instants into fractions for drawing. The queries merely skip finished entries;
 * follow() removes them.
 */
#include "protocols/velthorn/src/motion/motion.h"

#include <algorithm>
#include <chrono>

namespace velthorn::motion {

namespace {

float seconds_of(const Spot& thing) { return thing.kind == Spot::Kind::Tile ? TILE_SECONDS : RANGER_SECONDS; }

}  // namespace

std::vector<Spot> placed(const View& view) {
    std::vector<Spot> out;
    out.reserve(view.board.size() + view.rangers.size());
    for (const auto& tile : view.board) out.push_back(Spot::tile(tile.x, tile.y));
    for (const auto& ranger : view.rangers) out.push_back(Spot::ranger(ranger.x, ranger.y, ranger.seat));
    return out;
}

std::vector<Left> left(const View& before, const View& after) {
    std::vector<Left> out;
    for (const auto& ranger : before.rangers) {
        // The post is not compared, so a ranger of the same seat that changed post on its square
        // counts as staying.
        const bool stays = std::any_of(after.rangers.begin(), after.rangers.end(), [&](const Ranger& r) {
            return r.x == ranger.x && r.y == ranger.y && r.seat == ranger.seat;
        });
        if (stays) continue;
        const Placed* tile = before.at(ranger.x, ranger.y);
        if (!tile) continue;
        const Shape* shape = before.shape(tile->tile);
        if (!shape) continue;
        const auto at = shape->anchor(ranger.spot, tile->rotation);
        if (!at) continue;
        out.push_back({ranger.seat, *at, ranger.x, ranger.y});
    }
    return out;
}

float elapsed(morvane_kit::Instant start, morvane_kit::Instant now) {
    if (now <= start) return 0;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now - start).count();
    // Whole seconds and remainder are converted apart to limit float rounding: 2,500,000,000 ns
    // becomes 2 + 0.5.
    const auto whole = ns / 1'000'000'000;
    return static_cast<float>(whole) + static_cast<float>(ns % 1'000'000'000) / 1e9f;
}

void Motion::follow(std::vector<Spot> things, std::vector<Left> lefts, bool animate, morvane_kit::Instant now) {
    if (animate && last_) {
        // Needs the old last_, so it runs before the list is replaced; the first call has none and
        // starts nothing.
        for (const auto& thing : things)
            if (std::find(last_->begin(), last_->end(), thing) == last_->end()) things_.emplace_back(thing, now);
        for (auto& gone : lefts) lefts_.emplace_back(std::move(gone), now);
    }
    // Replaced even without animate, so a later animated call does not start things already shown.
    last_ = std::move(things);
    std::erase_if(things_, [&](const auto& entry) { return elapsed(entry.second, now) / seconds_of(entry.first) >= 1; });
    std::erase_if(lefts_, [&](const auto& entry) { return elapsed(entry.second, now) / LEFT_SECONDS >= 1; });
}

bool Motion::running(morvane_kit::Instant now) const {
    for (const auto& [thing, start] : things_)
        if (elapsed(start, now) / seconds_of(thing) < 1) return true;
    for (const auto& entry : lefts_)
        if (elapsed(entry.second, now) / LEFT_SECONDS < 1) return true;
    return false;
}

std::vector<std::pair<Left, float>> Motion::hopping(morvane_kit::Instant now) const {
    std::vector<std::pair<Left, float>> out;
    for (const auto& [gone, start] : lefts_) {
        const float p = elapsed(start, now) / LEFT_SECONDS;
        if (p < 1) out.emplace_back(gone, p);
    }
    return out;
}

std::optional<float> Motion::progress(const Spot& thing, morvane_kit::Instant now) const {
    // Searched from the back because a thing that left and came back may have two entries; the
    // newest decides.
    for (auto it = things_.rbegin(); it != things_.rend(); ++it) {
        if (it->first != thing) continue;
        const float p = elapsed(it->second, now) / seconds_of(thing);
        if (p < 1) return p;
        return std::nullopt;
    }
    return std::nullopt;
}

// last_ stays, so the next follow() still knows which things are new.
void Motion::clear() {
    things_.clear();
    lefts_.clear();
}

float ease_out(float p) {
    const float q = 1 - p;
    return 1 - q * q * q;
}

float bounce(float p) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (p < 1 / d) return n * p * p;
    if (p < 2 / d) {
        const float q = p - 1.5f / d;
        return n * q * q + 0.75f;
    }
    if (p < 2.5f / d) {
        const float q = p - 2.25f / d;
        return n * q * q + 0.9375f;
    }
    const float q = p - 2.625f / d;
    return n * q * q + 0.984375f;
}

}  // namespace velthorn::motion
