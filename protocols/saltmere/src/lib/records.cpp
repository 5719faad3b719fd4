/*
 * Converts between JSON and the game's typed views and moves, and answers small lookups on them.
 * An incoming move is first matched to its tag, which yields an index, and the remaining fields
 * are then read into the struct for that index. Writing goes the other way, from the variant's
 * index back to the tag. Failures travel as strings in std::expected.
 */
#include "protocols/saltmere/src/lib/records.h"

#include <algorithm>
#include <array>

#include "morvane-api/json/tree.h"

namespace saltmere {

namespace {

// The order is shared by three places: this table, the alternatives of Move and the cases in
// move_of. Index 3, for instance, is "landmark", BuildLandmark and case 3. Moving an entry in one
// place alone would make moves read or write under the wrong tag.
constexpr std::array<std::string_view, 8> MOVE_NAMES = {"draft",        "build",   "discard", "landmark",
                                                        "breakthrough", "destroy", "revive",  "resign"};

// The fields of one move on their own, so that the record reader words the failures;
// "type" is one of the keys they skip.
struct CardField {
    std::string card;
};
struct LandmarkField {
    std::string landmark;
};
struct BreakthroughField {
    std::string breakthrough;
};
struct BothFields {
    std::string card;
    std::string landmark;
};

// The empty type_identity argument selects the overload by type alone. All four descriptions carry
// the name "Move", not that of the helper struct.
constexpr auto describe(std::type_identity<CardField>) {
    return json::record<CardField>("Move", json::required("card", &CardField::card));
}
constexpr auto describe(std::type_identity<LandmarkField>) {
    return json::record<LandmarkField>("Move", json::required("landmark", &LandmarkField::landmark));
}
constexpr auto describe(std::type_identity<BreakthroughField>) {
    return json::record<BreakthroughField>("Move", json::required("breakthrough", &BreakthroughField::breakthrough));
}
constexpr auto describe(std::type_identity<BothFields>) {
    return json::record<BothFields>("Move", json::required("card", &BothFields::card),
                                    json::required("landmark", &BothFields::landmark));
}

template <class Fields>
std::expected<Fields, std::string> fields_of(const Json& fields) {
    return json::read_tree<Fields>(fields);
}

// A new kind of move needs its own case, because the default turns every other index into a
// resignation.
std::expected<Move, std::string> move_of(std::size_t kind, const Json& fields) {
    switch (kind) {
    case 0:
        if (auto f = fields_of<LandmarkField>(fields)) return Draft{std::move(f->landmark)};
        else return std::unexpected(f.error());
    case 1:
        if (auto f = fields_of<CardField>(fields)) return Build{std::move(f->card)};
        else return std::unexpected(f.error());
    case 2:
        if (auto f = fields_of<CardField>(fields)) return Discard{std::move(f->card)};
        else return std::unexpected(f.error());
    case 3:
        if (auto f = fields_of<BothFields>(fields)) return BuildLandmark{std::move(f->card), std::move(f->landmark)};
        else return std::unexpected(f.error());
    case 4:
        if (auto f = fields_of<BreakthroughField>(fields)) return TakeBreakthrough{std::move(f->breakthrough)};
        else return std::unexpected(f.error());
    case 5:
        if (auto f = fields_of<CardField>(fields)) return Destroy{std::move(f->card)};
        else return std::unexpected(f.error());
    case 6:
        if (auto f = fields_of<CardField>(fields)) return Revive{std::move(f->card)};
        else return std::unexpected(f.error());
    default:
        // A resignation carries nothing: in array form the tag stands alone.
        if (fields.is_array() && !fields.empty())
            return std::unexpected(json::invalid_length(fields.size() + 1, "Resign", 1));
        // In object form extra keys are ignored here. In array form one stray field is reported as
        // length 2 where 1 was expected, the tag being counted.
        return Resign{};
    }
}

}  // namespace

// The pointer leads into this view's own vectors, so it must not be kept once the view is changed
// or destroyed. Slots without a card are passed over.
const Card* View::card(std::string_view id) const {
    for (const auto& slot : layout)
        if (slot.card && slot.card->id == id) return &*slot.card;
    for (const auto& city : cities)
        for (const auto& c : city.cards)
            if (c.id == id) return &c;
    for (const auto& c : discard)
        if (c.id == id) return &c;
    return nullptr;
}

std::string_view tag_of(const Move& move) { return MOVE_NAMES[move.index()]; }

std::expected<View, std::string> read_view(const Json& value) { return json::read_tree<View>(value); }

std::expected<Move, std::string> read_move(const Json& value) {
    auto tagged = json::tagged_tree(value, MOVE_NAMES);
    if (!tagged) return std::unexpected(tagged.error());
    return move_of(tagged->kind, tagged->fields);
}

// Each field is written only if the move's struct has a member of that name, decided at compile
// time. A Build of "x" gives "type" and "card", while Resign gives "type" alone. A member with a
// new name needs its own line here, or it would be left out silently.
Json write_move(const Move& move) {
    Json out = Json::object();
    out["type"] = std::string(tag_of(move));
    std::visit(
        [&](const auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (requires { m.card; }) out["card"] = m.card;
            if constexpr (requires { m.landmark; }) out["landmark"] = m.landmark;
            if constexpr (requires { m.breakthrough; }) out["breakthrough"] = m.breakthrough;
            (void)sizeof(M);
        },
        move);
    return out;
}

std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, read_move); }

// Variants are equal only when they hold the same alternative and its members match, so Build of
// "x" differs from Discard of "x".
bool holds(const std::vector<Move>& moves, const Move& move) {
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

}  // namespace saltmere
