/*
 * Turns cards, score-sheet bids and legal moves into plain display values. A card becomes a Face
 * and a bid with its result a Mark, and each has a map() that packs it for QML with its colours
 * converted. A move becomes an Offer, or nothing when the bar has no button for it.
 */
#include "protocols/augurin/src/view/faces.h"

#include <array>
#include <string>

#include "morvane-kit/marks/looks.h"
#include "protocols/augurin/src/lib/texts.h"

namespace augurin::view {

namespace {

// Indexed by the bid itself, so entry N must stay "bid_N". Offer::name is a view into these
// literals, which live as long as the program.
constexpr std::array<std::string_view, 21> BID_NAMES = {
    "bid_0",  "bid_1",  "bid_2",  "bid_3",  "bid_4",  "bid_5",  "bid_6",  "bid_7",  "bid_8",  "bid_9", "bid_10",
    "bid_11", "bid_12", "bid_13", "bid_14", "bid_15", "bid_16", "bid_17", "bid_18", "bid_19", "bid_20"};
// Indexed by cards::index, so the order here has to follow that function's numbering of the suits.
constexpr std::array<std::string_view, 4> TRUMP_NAMES = {"trump_spades", "trump_hearts", "trump_diamonds",
                                                         "trump_clubs"};

}  // namespace

// The sizes are worked out from width at this point: a width of 100 gives a height of 140 and a
// radius of 8. QML finds the values by these key strings, so renaming one has to be done on both
// sides.
QVariantMap Face::map() const {
    return {{"width", width},
            {"height", height()},
            {"ink", morvane_kit::color(ink)},
            {"corner", corner},
            {"pip", pip},
            {"centre", centre},
            {"paper", morvane_kit::color(paper)},
            {"gradient", gradient},
            {"from", morvane_kit::color(from)},
            {"to", morvane_kit::color(to)},
            {"edge", morvane_kit::color(edge)},
            {"radius", radius()},
            {"cornerSize", corner_size()},
            {"pipSize", pip_size()},
            {"centreSize", centre_size()},
            {"cornerTop", corner_top()},
            {"cornerLeft", corner_left()},
            {"centreTop", centre_top()},
            {"trump", trump}};
}

Face face(const Card& card, float w, std::optional<Suit> trump) {
    Face f;
    f.width = w;
    switch (card.kind) {
    case Card::Kind::Numbered: {
        const QString sign = QString::fromUtf8(cards::symbol(card.suit).data(),
                                               static_cast<qsizetype>(cards::symbol(card.suit).size()));
        f.ink = cards::ink(card.suit);
        f.corner = QString::number(card.number);
        f.pip = sign;
        f.centre = sign;
        f.paper = 0xFBF8F1;
        f.edge = 0xB9B2A4;
        // With no trump given this is false; Jokers and Pass cards never reach it and keep the
        // default false, as they keep an empty pip.
        f.trump = trump && *trump == card.suit;
        break;
    }
    case Card::Kind::Star:
        f.ink = 0xE2B33A;
        f.corner = f.centre = QStringLiteral("\u2605");
        f.gradient = true;
        f.from = 0x24306B;
        f.to = 0x0E1430;
        f.paper = 0x24306B;
        f.edge = 0x8A6508;
        break;
    case Card::Kind::Fool:
        f.ink = 0x5B4A7A;
        f.corner = f.centre = QStringLiteral("\u263E");
        f.paper = 0xEBE7F3;
        f.edge = 0x9D93B5;
        break;
    }
    return f;
}

QVariantMap Mark::map() const { return {{"text", text}, {"made", made}, {"colour", morvane_kit::color(this->colour)}}; }

// Only an exact match counts as made, so a bid of 0 with 0 taken is green. A bid of 3 with 1 taken
// reads "3→1".
Mark mark(std::uint32_t bid, std::uint32_t took, const morvane_kit::ui::Palette& palette) {
    if (bid == took) return {QString::number(bid), true, palette.green};
    return {QString::number(bid) + QStringLiteral("\u2192") + QString::number(took), false, palette.muted};
}

std::optional<Offer> offer(const Move& move) {
    if (const auto* bid = std::get_if<Bid>(&move)) {
        // Keeps the index inside the 21 names: 20 gives "bid_20", 21 gives no offer.
        if (bid->tricks > 20) return std::nullopt;
        return Offer{BID_NAMES[bid->tricks], QString::number(bid->tricks)};
    }
    if (const auto* t = std::get_if<Trump>(&move))
        return Offer{TRUMP_NAMES[cards::index(t->suit)],
                     QString::fromStdString(trump_name(cards::json_name(t->suit)))};
    return std::nullopt;
}

}  // namespace augurin::view
