#pragma once

// The French-suited card that every card game shares: a suit and a rank, two bytes,
// copied by value. Two copies of the same card cannot be told apart.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace cards {

// The order is the suit's index; games use it to pick one of four places.
enum class Suit : std::uint8_t { Spades, Hearts, Diamonds, Clubs };

inline constexpr std::array<Suit, 4> SUITS = {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};

constexpr std::size_t index(Suit suit) { return static_cast<std::size_t>(suit); }

// The suit of an index 0 to 3; nothing for any other number.
constexpr std::optional<Suit> suit_at(std::size_t i) {
    if (i >= SUITS.size()) return std::nullopt;
    return SUITS[i];
}

// The only form the wire takes: lower case, exact.
constexpr std::string_view json_name(Suit suit) {
    constexpr std::array<std::string_view, 4> names = {"spades", "hearts", "diamonds", "clubs"};
    return names[index(suit)];
}

// The suit in texts and element identifiers built by games.
constexpr std::string_view text_name(Suit suit) {
    constexpr std::array<std::string_view, 4> names = {"Spades", "Hearts", "Diamonds", "Clubs"};
    return names[index(suit)];
}

// The suit sign followed by the text-presentation selector U+FE0E, so that no font
// turns it into a coloured emoji.
constexpr std::string_view symbol(Suit suit) {
    constexpr std::array<std::string_view, 4> signs = {"\u2660\uFE0E", "\u2665\uFE0E", "\u2666\uFE0E",
                                                       "\u2663\uFE0E"};
    return signs[index(suit)];
}

constexpr bool red(Suit suit) { return suit == Suit::Hearts || suit == Suit::Diamonds; }

// Ink of a suit's signs on a face, and of the black suits' text.
inline constexpr std::uint32_t RED_INK = 0xC0392B;
inline constexpr std::uint32_t BLACK_INK = 0x1D1B19;
constexpr std::uint32_t ink(Suit suit) { return red(suit) ? RED_INK : BLACK_INK; }

struct Card {
    Suit suit = Suit::Spades;
    std::uint8_t rank = 1;  // 1 the ace, 11 to 13 jack, queen, king; no bound beyond the byte
    bool operator==(const Card&) const = default;
};

inline constexpr std::uint8_t ACE = 1;
inline constexpr std::uint8_t JACK = 11;
inline constexpr std::uint8_t QUEEN = 12;
inline constexpr std::uint8_t KING = 13;

// The 52 cards, suit by suit in index order, ace to king.
std::vector<Card> deck();

}  // namespace cards
