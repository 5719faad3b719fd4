#pragma once

// The one JSON form of cards and suits in every card game's positions and moves.
//
// Written: a suit as its lower-case name, a card as {"suit": …, "rank": …} in that
// member order. Read: a suit also as {"name": null}; a card also as [suit, rank].
// Games nest Card, Suit and their optionals and lists in described records, which
// read them through the Codecs below; a lone value is read with read_card and friends.

#include <expected>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cards/card.h"
#include "morvane-api/json/reader.h"
#include "morvane-api/json/record.h"
#include "morvane-api/json/writer.h"

namespace cards {

using morvane_api::json::Json;

// Reading rules on the pull reader. `in_move`: the move reader buffers its members
// first and then also takes an empty object where a suit object wants null.
bool read_suit(morvane_api::json::Reader& r, Suit& out, bool in_move = false);
bool read_card(morvane_api::json::Reader& r, Card& out, bool in_move = false);

// For json::with_reader on the card and suit fields of a move record.
bool read_suit_in_move(morvane_api::json::Reader& r, Suit& out);
bool read_card_in_move(morvane_api::json::Reader& r, Card& out);

// A lone value. The error is the reader's message, without a position: the text it
// would point into is only the value's own rendering.
std::expected<Suit, std::string> read_suit(const Json& value);
std::expected<Card, std::string> read_card(const Json& value);
std::expected<std::optional<Card>, std::string> read_optional_card(const Json& value);
std::expected<std::vector<Card>, std::string> read_cards(const Json& value);
std::expected<std::vector<std::optional<Card>>, std::string> read_optional_cards(const Json& value);
std::expected<std::vector<std::vector<std::optional<Card>>>, std::string> read_optional_card_rows(const Json& value);

// Into a JSON value; nlohmann finds these, so `Json j = card;` and lists of cards work.
void to_json(Json& out, Suit suit);
void to_json(Json& out, const Card& card);
Json cards_json(std::span<const Card> list);

// Into request bytes written with json::Writer.
void write_json(morvane_api::json::Writer& w, Suit suit);
void write_json(morvane_api::json::Writer& w, const Card& card);

}  // namespace cards

namespace morvane_api::json {

template <>
struct Codec<cards::Suit> {
    static bool read(Reader& r, cards::Suit& out) { return cards::read_suit(r, out); }
};

template <>
struct Codec<cards::Card> {
    static bool read(Reader& r, cards::Card& out) { return cards::read_card(r, out); }
};

}  // namespace morvane_api::json
