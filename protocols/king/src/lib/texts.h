#pragma once

// The game's wording (every key has a text in each of the five languages) and the
// names of game values: hands (with their fixed Portuguese names), bids, trumps,
// cards and signed numbers.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "morvane-kit/text/text.h"

namespace king {

// The text for the key in the language of the tag, else along the kit's language
// chain, else the key itself.
std::string text(std::string_view key, std::string_view language);
std::optional<std::string> try_text(std::string_view language, std::string_view key);
// The same in the current interface language, with the placeholders filled.
std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {});
std::vector<std::string_view> text_keys();

// The eight-or-down call's fixed name, the same in every language.
inline constexpr std::string_view CALL = "8 ou nulos";

struct HandName {
    std::string name;
    std::optional<std::string> translated;  // only beside a fixed Portuguese name
    bool operator==(const HandName&) const = default;
};

// "king.rule." + rule, or the played-down positive hand's name whatever the rule.
std::string rule_name(std::string_view rule, bool down, std::string_view language);
std::optional<std::string> portuguese_name(std::string_view rule, bool down);
HandName hand_name(std::string_view rule, bool down, bool portuguese, std::string_view language);
// "3 up", "2 down".
std::string bid_name(std::uint32_t tricks, bool down);
// A suit's sign, or "No trump" for any other text.
std::string trump_name(std::string_view trump);
// The rank in the player's card letters and the suit's sign: "Q♥︎".
std::string card_name(const cards::Card& card);
// "+15", "0", "-75".
std::string signed_text(std::int64_t number);

}  // namespace king
