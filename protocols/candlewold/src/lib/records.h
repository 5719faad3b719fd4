#pragma once

// Candlewold as it travels between the server and the client: the state of the fair
// (the candle, the goods on offer, the bag, every seat's weights, goods and points, the
// ledger, the running auction, the last move) and the moves. The server decides every
// rule; the client reads the state and the legal moves and writes back the one picked.

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "morvane-api/json/flags.h"
#include "morvane-api/json/record.h"

namespace candlewold {

using morvane_api::json::Json;
using Counts = morvane_api::json::TextMap<std::uint32_t>;

// The twelve goods, in the order a seat's holdings are listed.
inline constexpr std::array<std::string_view, 12> GOODS = {
    "saffron", "pepper", "cinnamon", "clove", "nutmeg", "wool", "red-cloth", "blue-cloth", "green-cloth",
    "lantern", "silver", "toll"};

struct Last {
    std::uint64_t seat = 0;
    std::string type;
    std::optional<std::string> good;
    std::optional<std::uint32_t> weight;
    std::optional<std::uint64_t> auctioneer;  // present when the move settled an offer
    std::optional<std::uint64_t> winner;      // absent when nobody bid
    std::optional<std::uint32_t> price;
    std::optional<std::vector<std::string>> lot;
    std::optional<std::vector<std::string>> discarded;
    bool ended = false;
    bool operator==(const Last&) const = default;
};

struct Entry {
    std::uint32_t evening = 0;
    std::uint64_t seat = 0;
    std::string source;
    std::int32_t points = 0;
    bool operator==(const Entry&) const = default;
};

struct Bid {
    std::uint64_t seat = 0;
    std::uint32_t weight = 0;
    bool operator==(const Bid&) const = default;
};

struct Auction {
    std::uint64_t auctioneer = 0;
    std::vector<Bid> bids;
    bool operator==(const Auction&) const = default;
};

struct Weight {
    std::uint32_t value = 0;
    bool up = false;
    bool operator==(const Weight&) const = default;
};

struct View {
    std::int32_t seat = 0;  // not read: the viewer's seat comes from the position
    std::uint32_t evening = 0;
    std::uint32_t evenings = 0;
    std::uint32_t candle = 0;
    std::uint32_t candle_length = 0;
    std::vector<std::string> block;
    std::uint64_t block_size = 0;
    std::uint64_t smallest_lot = 0;
    std::uint64_t bag = 0;
    Counts flames;
    std::vector<std::vector<Weight>> weights;  // one list per seat: its length is the number of seats
    std::vector<Counts> holdings;
    std::vector<std::int32_t> scores;
    std::vector<Entry> ledger;
    std::uint64_t turn_seat = 0;
    std::optional<Auction> auction;
    bool over = false;
    std::vector<std::uint64_t> winner_seats;
    std::vector<bool> out;
    std::optional<std::uint64_t> resigned_seat;
    std::optional<Last> last;
    bool operator==(const View&) const = default;

    std::size_t seats() const { return weights.size(); }
    // The goods the seat holds, in the order of GOODS, counts above 0 only.
    std::vector<std::pair<std::string, std::uint32_t>> held(std::uint64_t seat) const;
    // The points of the ledger entries of that evening, seat and source, in ledger order.
    std::vector<std::int32_t> tally(std::uint32_t evening, std::uint64_t seat, std::string_view source) const;
};

constexpr auto describe(std::type_identity<Last>) {
    namespace json = morvane_api::json;
    return json::record<Last>(
        "Last", json::required("seat", &Last::seat), json::required("type", &Last::type),
        json::optional("good", &Last::good), json::optional("weight", &Last::weight),
        json::optional("auctioneer", &Last::auctioneer), json::optional("winner", &Last::winner),
        json::optional("price", &Last::price), json::optional("lot", &Last::lot),
        json::optional("discarded", &Last::discarded), json::required("ended", &Last::ended));
}

constexpr auto describe(std::type_identity<Entry>) {
    namespace json = morvane_api::json;
    return json::record<Entry>("Entry", json::required("evening", &Entry::evening), json::required("seat", &Entry::seat),
                               json::required("source", &Entry::source), json::required("points", &Entry::points));
}

constexpr auto describe(std::type_identity<Bid>) {
    namespace json = morvane_api::json;
    return json::record<Bid>("Bid", json::required("seat", &Bid::seat), json::required("weight", &Bid::weight));
}

constexpr auto describe(std::type_identity<Auction>) {
    namespace json = morvane_api::json;
    return json::record<Auction>("Auction", json::required("auctioneer", &Auction::auctioneer),
                                 json::required("bids", &Auction::bids));
}

constexpr auto describe(std::type_identity<Weight>) {
    namespace json = morvane_api::json;
    return json::record<Weight>("Weight", json::required("value", &Weight::value), json::required("up", &Weight::up));
}

constexpr auto describe(std::type_identity<View>) {
    namespace json = morvane_api::json;
    return json::record<View>(
        "View", json::required("seat", &View::seat), json::required("evening", &View::evening),
        json::required("evenings", &View::evenings), json::required("candle", &View::candle),
        json::required("candle_length", &View::candle_length), json::required("block", &View::block),
        json::required("block_size", &View::block_size), json::required("smallest_lot", &View::smallest_lot),
        json::required("bag", &View::bag), json::required("flames", &View::flames),
        json::required("weights", &View::weights), json::required("holdings", &View::holdings),
        json::required("scores", &View::scores), json::required("ledger", &View::ledger),
        json::required("turn_seat", &View::turn_seat), json::optional("auction", &View::auction),
        json::required("over", &View::over), json::required("winner_seats", &View::winner_seats),
        json::required("out", &View::out),
        json::optional("resigned_seat", &View::resigned_seat), json::optional("last", &View::last));
}

// The moves: add a good from the bag, ring the bell, bid a weight, pass, resign.
struct Add {
    bool operator==(const Add&) const = default;
};
struct Ring {
    bool operator==(const Ring&) const = default;
};
struct Bidding {
    std::uint32_t weight = 0;
    bool operator==(const Bidding&) const = default;
};
struct Pass {
    bool operator==(const Pass&) const = default;
};
struct Resign {
    bool operator==(const Resign&) const = default;
};

using Move = std::variant<Add, Ring, Bidding, Pass, Resign>;

// The state of a position or of a history step; the error is the reader's message.
std::expected<View, std::string> read_view(const Json& value);
// One move, as an object tagged by "type" or as an array starting with the tag.
std::expected<Move, std::string> read_move(const Json& value);
// {"type": ...} with "weight" after it for a bid.
Json write_move(const Move& move);
// The moves that read, in the server's order; the others are left out.
std::vector<Move> legal_moves(const std::vector<Json>& values);

}  // namespace candlewold
