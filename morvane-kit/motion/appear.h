#pragma once

// Fade-ins for items that were not there before: a tile just laid, a disc just placed, a
// card just dealt. Appear remembers which keys the table showed last, finds the new
// ones in each position and fades them in on a glide timeline; the table asks it for
// each item's opacity while drawing.

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "morvane-kit/motion/clock.h"
#include "morvane-kit/motion/glide.h"

namespace morvane_kit::appear {

template <class T>
class Appear {
public:
    Appear() = default;
    explicit Appear(Instant made) : glide_(made) {}

    // Marks keys as already shown, so the next follow brings them without a fade.
    template <class Keys>
    void see(const Keys& keys) {
        if (!seen_) seen_.emplace();
        for (const auto& key : keys)
            if (std::find(seen_->begin(), seen_->end(), key) == seen_->end()) seen_->push_back(key);
    }

    // Records the keys of the new position and fades in those not seen before. Nothing
    // fades with animate off, nor before anything was seen: a table's first position
    // comes all at once. While fades run, the new ones queue behind them.
    void follow(std::vector<T> keys, bool animate, Instant now) {
        std::vector<glide::Change<T>> fades;
        if (animate && seen_) {
            std::vector<T> fresh;
            for (const auto& key : keys) {
                if (std::find(seen_->begin(), seen_->end(), key) != seen_->end()) continue;
                fades.push_back(glide::Came<T>{key, {}});
                fresh.push_back(key);
            }
            if (!fresh.empty()) appeared_ = std::move(fresh);
        }
        glide_.follow(std::move(fades), now);
        seen_ = std::move(keys);
    }

    // 0 until the key's fade starts, rising to 1 at its end; 1 for a key not fading.
    float opacity(const T& key, Instant now) const {
        const auto shown = glide_.shown(key, now);
        return shown ? shown->opacity : 1.0f;
    }

    Duration left(Instant now) const { return glide_.left(now); }
    // What the fading tables answer when asked whether they have come to rest.
    bool settled(Instant now) const { return !glide_.running(now); }
    // Ends running fades at once, for motion switched off while they run.
    void clear() { glide_.clear(); }

    const glide::Glide<T>& glide() const { return glide_; }
    const std::optional<std::vector<T>>& seen() const { return seen_; }
    // The keys that faded in at the latest follow that brought any.
    const std::vector<T>& appeared() const { return appeared_; }

private:
    glide::Glide<T> glide_;
    std::optional<std::vector<T>> seen_;
    std::vector<T> appeared_;
};

}  // namespace morvane_kit::appear
