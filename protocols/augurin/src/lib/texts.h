#pragma once

// The game's wording: every key begins with "augurin." and has a text in each of the
// five languages. Keys the game does not have come back unchanged, so that the kit can
// answer them from its own table. Also how cards, trumps and scores are written, and
// the order the viewer's hand is shown in.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/hand.h"
#include "morvane-kit/text/text.h"
#include "protocols/augurin/src/lib/records.h"

namespace augurin {

// The text for the key in the language (along the kit's language chain), else the key.
std::string text(std::string_view key, std::string_view language);

// The same in the current interface language, placeholders filled.
std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {});

// Every key of the game's table, in table order.
std::vector<std::string_view> text_keys();

// "7♣︎" for a numbered card; "Joker" and "Pass" for the others, whatever their number.
std::string card_name(const Card& card);
// A suit's name gives its sign; any other text "No trump".
std::string trump_name(std::string_view trump);
// "+20", "0", "-10".
std::string signed_score(std::int64_t score);

// The hand in display order: the numbered cards as the player arranges them, between
// the Jokers and the Pass cards (Jokers first when the highest card comes first).
std::vector<Card> arranged(const std::vector<Card>& hand, std::optional<Suit> trump, cards::hand::Way way);

}  // namespace augurin
