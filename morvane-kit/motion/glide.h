#pragma once

// Glides: when a table is given a new position, a piece that changed place travels
// from its old point to its new one, a piece that left fades out where it stood and a
// piece that arrived fades in. A table owns one Glide per kind of key, hands it the
// changes whenever its position is replaced, and on every frame asks it, with the one
// instant read for that frame, how long it still runs and where each gliding key is.
// Nothing here draws or reads a clock.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "morvane-kit/motion/clock.h"

namespace morvane_kit::glide {

// A point in whatever unit the table draws in (board squares, pixels); never scaled here.
struct At {
    float x = 0;
    float y = 0;
    bool operator==(const At&) const = default;
};

// The straight distance between two points, without overflow on the way.
float apart(At a, At b);

// The point reached after the fraction t of the path's length: pieces move at an even
// speed over segments of different lengths. No points give (0, 0); one point, or a
// path of no length, gives its last point. Segments of no length are stepped over.
At along(std::span<const At> path, float t);

// A piece of some kind at a point: the key of glides built by matched.
template <class P>
struct Placed {
    P piece;
    At at;
    bool operator==(const Placed&) const = default;
};

// Drawn at full opacity at a point travelling along the path (two or more points).
template <class T>
struct Moved {
    std::vector<At> path;
    T key;
    bool operator==(const Moved&) const = default;
};

// Drawn at its point, fading from 1 to 0.
template <class T>
struct Gone {
    T key;
    At at;
    bool operator==(const Gone&) const = default;
};

// Drawn at its point, fading from 0 to 1.
template <class T>
struct Came {
    T key;
    At at;
    bool operator==(const Came&) const = default;
};

template <class T>
using Change = std::variant<Moved<T>, Gone<T>, Came<T>>;

template <class T>
const T& key_of(const Change<T>& change) {
    return std::visit([](const auto& c) -> const T& { return c.key; }, change);
}

// A change placed on the timeline, in seconds after the glide's origin. A track is
// live until start + duration, also while its start still lies ahead.
template <class T>
struct Track {
    Change<T> change;
    float start = 0;
    float duration = 0;
    float end() const { return start + duration; }
};

// Where and how visible one key is at one instant.
struct Shown {
    At at;
    float opacity = 1;
    bool operator==(const Shown&) const = default;
};

// What moves from one layout to the next: the key and its point.
template <class T>
using Layout = std::vector<std::pair<T, At>>;

// A glide started on an idle timeline lasts this long; one asked for while another
// runs waits for everything on the timeline and then plays faster.
inline constexpr float first_duration = 0.3f;
inline constexpr float queued_duration = 0.16f;

// Smoothstep: slow at both ends.
inline float eased(float t) { return t * t * (3 - 2 * t); }

// Seconds from origin to now as the timeline counts them; an instant before the
// origin counts as the origin.
float elapsed(Instant origin, Instant now);
Duration from_seconds(float seconds);

template <class T>
class Glide {
public:
    // The origin only matters once tracks exist, and the first follow on an idle
    // timeline moves it to its own instant.
    Glide() = default;
    explicit Glide(Instant made) : origin_(made) {}

    // Adds one track per change. On an idle timeline the old tracks go, the origin
    // becomes now and every change runs at once for first_duration; while something
    // runs, the changes wait until the last track ends and run for queued_duration.
    // All changes of one call share their start: no stagger between keys.
    void follow(std::vector<Change<T>> changes, Instant now) {
        if (changes.empty()) return;
        float base = 0;
        float duration = first_duration;
        if (left(now) != Duration::zero()) {
            base = last_end();
            duration = queued_duration;
        } else {
            tracks_.clear();
            origin_ = now;
        }
        const float start = std::max(base, elapsed(origin_, now));
        tracks_.reserve(tracks_.size() + changes.size());
        for (auto& change : changes) tracks_.push_back(Track<T>{std::move(change), start, duration});
    }

    // The time until the last track ends; zero when nothing runs. A table asks for
    // another frame while this is not zero.
    Duration left(Instant now) const {
        const float rest = last_end() - elapsed(origin_, now);
        return rest > 0 ? from_seconds(rest) : Duration::zero();
    }
    bool running(Instant now) const { return left(now) != Duration::zero(); }

    // Every key with a live track, once, in the order of its first live track, drawn by
    // its live track that starts first (the earlier one on a tie). Keys not listed are
    // drawn at rest.
    std::vector<std::pair<T, Shown>> shown(Instant now) const {
        const float e = elapsed(origin_, now);
        std::vector<std::pair<T, Shown>> out;
        std::vector<const Track<T>*> drawing;
        for (const auto& track : tracks_) {
            if (!(e < track.end())) continue;
            const T& key = key_of(track.change);
            std::size_t i = 0;
            while (i < out.size() && !(out[i].first == key)) ++i;
            if (i == out.size()) {
                out.emplace_back(key, Shown{});
                drawing.push_back(&track);
            } else if (track.start < drawing[i]->start) {
                drawing[i] = &track;
            }
        }
        for (std::size_t i = 0; i < out.size(); ++i) out[i].second = look(*drawing[i], e);
        return out;
    }

    // The same answer as shown() for one key, without building the list; none when
    // the key has no live track.
    std::optional<Shown> shown(const T& key, Instant now) const {
        const float e = elapsed(origin_, now);
        const Track<T>* drawing = nullptr;
        for (const auto& track : tracks_) {
            if (!(e < track.end()) || !(key_of(track.change) == key)) continue;
            if (!drawing || track.start < drawing->start) drawing = &track;
        }
        if (!drawing) return std::nullopt;
        return look(*drawing, e);
    }

    // Nothing glides afterwards; the origin stays.
    void clear() { tracks_.clear(); }

    const std::vector<Track<T>>& tracks() const { return tracks_; }
    Instant origin() const { return origin_; }

private:
    float last_end() const {
        float end = 0;
        for (const auto& track : tracks_) end = std::max(end, track.end());
        return end;
    }

    static Shown look(const Track<T>& track, float e) {
        const float t = track.duration > 0 ? std::clamp((e - track.start) / track.duration, 0.0f, 1.0f) : 1.0f;
        const float p = eased(t);
        return std::visit(
            [p](const auto& c) -> Shown {
                using C = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<C, Moved<T>>) return {along(c.path, p), 1};
                else if constexpr (std::is_same_v<C, Gone<T>>) return {c.at, 1 - p};
                else return {c.at, p};
            },
            track.change);
    }

    std::vector<Track<T>> tracks_;
    Instant origin_{};
};

namespace detail {
// The entries of from that no entry of without absorbs; each entry of without absorbs
// at most one equal entry of from. Order kept.
template <class T>
Layout<T> less(const Layout<T>& from, const Layout<T>& without) {
    Layout<T> rest = without;
    Layout<T> out;
    for (const auto& entry : from) {
        auto it = std::find(rest.begin(), rest.end(), entry);
        if (it != rest.end()) rest.erase(it);
        else out.push_back(entry);
    }
    return out;
}

template <class T>
bool has_key(const Layout<T>& layout, const T& key) {
    return std::any_of(layout.begin(), layout.end(), [&](const auto& e) { return e.first == key; });
}
}  // namespace detail

// For pieces told apart only by kind (chess men, checkers, pegs). Pieces still in
// place give nothing; each displaced old piece, in the old order, glides to the
// nearest arrival of its kind (the first on equal distances) or fades out; arrivals
// left over fade in. Greedy in the old order, not a best overall pairing. Keys are the
// new layout's entries for Moved and Came and the old one's for Gone, so a table can
// tell from a layout entry whether it glides.
template <class P>
std::vector<Change<Placed<P>>> matched(const Layout<P>& before, const Layout<P>& after) {
    const Layout<P> displaced = detail::less(before, after);
    Layout<P> arrived = detail::less(after, before);
    std::vector<Change<Placed<P>>> out;
    for (const auto& [kind, from] : displaced) {
        auto nearest = arrived.end();
        float best = 0;
        for (auto it = arrived.begin(); it != arrived.end(); ++it) {
            if (!(it->first == kind)) continue;
            const float d = apart(from, it->second);
            if (nearest == arrived.end() || d < best) {
                nearest = it;
                best = d;
            }
        }
        if (nearest == arrived.end()) {
            out.push_back(Gone<Placed<P>>{{kind, from}, from});
        } else {
            const At to = nearest->second;
            out.push_back(Moved<Placed<P>>{{from, to}, {kind, to}});
            arrived.erase(nearest);
        }
    }
    for (const auto& [kind, at] : arrived) out.push_back(Came<Placed<P>>{{kind, at}, at});
    return out;
}

// For items with their own identity: a key whose point changed glides from its first
// old point; keys only in the old layout fade out, keys only in the new one fade in.
template <class T>
std::vector<Change<T>> changes(const Layout<T>& before, const Layout<T>& after) {
    std::vector<Change<T>> out;
    for (const auto& [key, to] : after) {
        auto old = std::find_if(before.begin(), before.end(), [&](const auto& e) { return e.first == key; });
        if (old != before.end() && !(old->second == to)) out.push_back(Moved<T>{{old->second, to}, key});
    }
    for (const auto& [key, at] : before)
        if (!detail::has_key(after, key)) out.push_back(Gone<T>{key, at});
    for (const auto& [key, at] : after)
        if (!detail::has_key(before, key)) out.push_back(Came<T>{key, at});
    return out;
}

}  // namespace morvane_kit::glide
