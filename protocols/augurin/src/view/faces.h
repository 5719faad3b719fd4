#pragma once

// How an Augurin card looks face up, the bid mark of the score sheet, and which action
// the bar above the table offers for a legal move. Plain values; the board's QML draws
// them as they are.

#include <cstdint>
#include <optional>
#include <string_view>

#include <QString>
#include <QVariantMap>

#include "morvane-kit/ui/colours.h"
#include "protocols/augurin/src/lib/records.h"

namespace augurin::view {

// A face w wide and 1.4w high: the corner index (text over an optional pip) and the
// centre sign, in the card kind's ink on its paper (the Joker's paper is a gradient).
struct Face {
    float width = 0;
    std::uint32_t ink = 0;
    QString corner;
    QString pip;  // empty: none
    QString centre;
    std::uint32_t paper = 0;
    bool gradient = false;
    std::uint32_t from = 0, to = 0;  // the gradient at 160 degrees
    std::uint32_t edge = 0;
    bool trump = false;  // a numbered card of the trump suit: the trump pip

    float height() const { return 1.4f * width; }
    float radius() const { return 0.08f * width; }
    float corner_size() const { return 0.24f * width; }
    float pip_size() const { return 0.2f * width; }
    float centre_size() const { return 0.5f * width; }
    float corner_top() const { return 0.05f * width; }
    float corner_left() const { return 0.07f * width; }
    float centre_top() const { return 0.36f * 1.4f * width; }
    QVariantMap map() const;
    bool operator==(const Face&) const = default;
};

Face face(const Card& card, float w, std::optional<Suit> trump = std::nullopt);

// A made bid is its number framed in green; a missed one "bid→took" in the quiet ink.
struct Mark {
    QString text;
    bool made = false;
    std::uint32_t colour = 0;
    QVariantMap map() const;
    bool operator==(const Mark&) const = default;
};
Mark mark(std::uint32_t bid, std::uint32_t took, const morvane_kit::ui::Palette& palette);

// The action a legal move is offered under: bids of 0 to 20 tricks as "bid_N", the
// naming of a trump suit as "trump_<suit>"; plays, resigning and larger bids nothing.
struct Offer {
    std::string_view name;
    QString label;
    bool operator==(const Offer&) const = default;
};
std::optional<Offer> offer(const Move& move);

inline constexpr std::uint32_t ACCENT = 0xF0A13A;
inline constexpr std::uint32_t INK = 0xF4F1EA;

}  // namespace augurin::view
