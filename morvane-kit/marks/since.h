#pragma once

// Since marks: what the other players changed since the player's own last turn.
// Each changed thing carries one mark naming who changed it last; the table draws
// marked things with a glow and names the mover in a tooltip.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include <QString>

#include "morvane-kit/marks/looks.h"
#include "morvane-kit/protocol/position.h"

namespace morvane_kit::since {

// The accent every table passes to the glows.
inline constexpr std::uint32_t AMBER = 0xF0A13A;

template <class K>
struct Mark {
    std::optional<std::size_t> seat;  // copied unchanged from the step's mover
    QString by;                       // the mover's name; empty when the step names no valid seat
    K at;                             // the changed thing, in the game's own terms
    bool operator==(const Mark&) const = default;
};

namespace detail {
template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};
}  // namespace detail

// The marks of one table, oldest first. Keys need only equality and copying.
template <class K>
class Since {
public:
    Since() = default;

    // producer(past) yields the keys one step changed: a list, or one optional key.
    template <class Producer>
    static Since from(std::span<const protocol::Past> pasts, Producer&& producer) {
        return from_each(pasts, [&](std::size_t, const protocol::Past& past) { return producer(past); });
    }

    // producer(index, past), the index counting the steps from 0.
    template <class Producer>
    static Since from_each(std::span<const protocol::Past> pasts, Producer&& producer) {
        Since since;
        for (std::size_t i = 0; i < pasts.size(); ++i) {
            const auto& past = pasts[i];
            // One name per step, shared by all its marks.
            const QString name = past.seat && *past.seat < past.names.size()
                                     ? QString::fromStdString(past.names[*past.seat])
                                     : QString();
            std::vector<Mark<K>> fresh;
            auto keys = producer(i, past);
            if constexpr (detail::is_optional<std::decay_t<decltype(keys)>>::value) {
                if (keys) fresh.push_back(Mark<K>{past.seat, name, std::move(*keys)});
            } else {
                fresh.reserve(std::size(keys));
                for (auto& key : keys) fresh.push_back(Mark<K>{past.seat, name, std::move(key)});
            }
            if (fresh.empty()) continue;
            std::erase_if(since.marks_, [&](const Mark<K>& old) {
                for (const auto& mark : fresh)
                    if (mark.at == old.at) return true;
                return false;
            });
            since.marks_.reserve(since.marks_.size() + fresh.size());
            for (auto& mark : fresh) since.marks_.push_back(std::move(mark));
        }
        return since;
    }

    // The first mark on this thing, or null.
    const Mark<K>* find(const K& key) const {
        for (const auto& mark : marks_)
            if (mark.at == key) return &mark;
        return nullptr;
    }

    const std::vector<Mark<K>>& marks() const { return marks_; }
    bool empty() const { return marks_.empty(); }
    std::size_t size() const { return marks_.size(); }
    auto begin() const { return marks_.begin(); }
    auto end() const { return marks_.end(); }
    bool operator==(const Since&) const = default;

private:
    std::vector<Mark<K>> marks_;
};

// One shadow of the glows: the colour as hue, saturation and lightness at full
// opacity, no offset.
Shadow ring(std::uint32_t rgb, bool inset, float blur, float spread);

// A sharp 2.5 px white outline and a soft halo of the colour outside it.
std::vector<Shadow> halo(std::uint32_t rgb);
// A soft glow of the colour inside the edge and a 2 px white inner rim.
std::vector<Shadow> halo_inside(std::uint32_t rgb);

template <class Element>
concept Shadowed = requires(Element e) { e.shadows = std::vector<Shadow>{}; };
template <class Element>
concept Tipped = requires(Element e) { e.tooltip = std::optional<TooltipLook>{}; };

// The element with its shadow list replaced by the halo; earlier shadows are dropped.
template <Shadowed Element>
Element glow(Element element, std::uint32_t rgb) {
    element.shadows = halo(rgb);
    return element;
}
template <Shadowed Element>
Element glow_inside(Element element, std::uint32_t rgb) {
    element.shadows = halo_inside(rgb);
    return element;
}

// "since.by" in the current language with the name filled in; the key itself when
// no table has it.
QString by_text(const QString& name);

// The mover tooltip, at the framework's own size limits, in place of any earlier one.
template <Tipped Element>
Element told(Element element, const QString& name) {
    element.tooltip = TooltipLook{by_text(name), 0, false};
    return element;
}

}  // namespace morvane_kit::since
