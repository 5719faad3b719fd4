/*
 * Turns a Klondike position and a table size into pixel places, glides between two positions and
 * one complete frame of the board. card_width() sets the scale for piles, gaps and steps.
 * found_spots() gives the rest place of each face-up card, and spots() and moved() build on it.
 * draw() works out its own places by the same formulas, so the two must change together or cards
 * would jump when a glide ends. In a frame, cards in the air are left out of the resting cards and
 * passed on separately, while carried ones stay listed but marked as held.
 */
#include "protocols/klondike/src/view/board.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace klondike::view {

namespace {

using cards::HEIGHT;

constexpr float TOP = HEIGHT + GAP;  // from the card area's top to the columns, per card width

// A placement and, for a column's card, the column's index.
struct Found {
    Placement placed;
    std::optional<std::size_t> column;
};

// Lists the foundations by rank, then the waste, then the columns. Covered cards are included too,
// since a later move may uncover or lift them. Only column cards carry an index, which moved()
// needs to find the face-down card beside them.
std::vector<Found> found_spots(const View& view, const Room& room) {
    const float c = room.card;
    std::vector<Found> out;
    for (std::uint8_t rank = 1; rank <= cards::KING; ++rank)
        for (const Suit suit : cards::SUITS)
            if (view.foundations.of(suit) >= rank)
                out.push_back({{Card{suit, rank}, Spot{float(3 + cards::index(suit)) * PITCH * c, 0, true}}, {}});
    const std::size_t t = fanned(view.draw_count);
    const std::size_t n = view.waste.size();
    // The cards before the fan share its first place. With 5 cards and a fan of 3, stacked is 2:
    // cards 0, 1 and 2 lie at step 0, card 3 at step 1 and card 4 at step 2.
    const std::size_t stacked = n > t ? n - t : 0;
    for (std::size_t k = 0; k < n; ++k) {
        const float at = float(k > stacked ? k - stacked : 0);
        out.push_back({{view.waste[k], Spot{PITCH * c + at * WASTE_STEP * c, 0, true}}, {}});
    }
    for (std::size_t i = 0; i < view.tableau.size(); ++i) {
        const Column& column = view.tableau[i];
        const auto [a, b] = column_steps(column, room);
        for (std::size_t k = 0; k < column.cards.size(); ++k) {
            // The face-up run starts below all face-down cards: with 2 hidden cards, the card at k
            // = 3 lies 2a + 3b below the column's top.
            const float y = TOP * c + float(column.hidden) * a + float(k) * b;
            out.push_back({{column.cards[k], Spot{float(i) * PITCH * c, y, true}}, i});
        }
    }
    return out;
}

// Compares the card alone, not its spot, so a card that only changed place counts as present in
// both lists.
bool has_card(const std::vector<Found>& list, const Card& card) {
    return std::any_of(list.begin(), list.end(), [&](const Found& f) { return f.placed.first == card; });
}

template <class List>
bool in(const List& list, const Card& card) {
    return std::find(list.begin(), list.end(), card) != list.end();
}

std::string suit_key(const Card& card) {
    return std::string(cards::json_name(card.suit)) + "-" + std::to_string(card.rank);
}

// Unique keys even for a view that holds a card twice.
class Keys {
public:
    // Returns the key unchanged the first time, then with the lowest free number from 2 up:
    // "card-x", "card-x#2", "card-x#3". The result depends on the order of calls, so drawing in a
    // fixed order keeps the keys stable between frames.
    std::string operator()(std::string key) {
        if (used_.insert(key).second) return key;
        for (int n = 2;; ++n) {
            std::string again = key + "#" + std::to_string(n);
            if (used_.insert(again).second) return again;
        }
    }

private:
    std::set<std::string> used_;
};

}  // namespace

// Takes the smaller of two limits: the look's own fitting width, and the width at which the
// tallest column still fits. A height of 800 leaves 768 inside the padding, and 768 / 7.096 caps
// the card at about 108 px.
float card_width(float width, float height) {
    const float inner_width = width - 2 * PADDING, inner_height = height - 2 * PADDING;
    const float fitting = cards::Look::fitting(0, std::min(inner_width, 1000.0f), inner_height).width;
    const float deepest = inner_height / DEEPEST;
    const float w = std::isnan(deepest) ? fitting : std::min(fitting, deepest);
    // The floor beats both limits, so on a very small table the board can be larger than the space
    // it was given.
    return std::max(36.0f, w);
}

Room Room::of(std::pair<float, float> size) {
    const float c = card_width(size.first, size.second);
    // Must match column_height in draw(): both feed cards::steps, and different heights would give
    // glides other column steps than the resting cards.
    return Room{size.second - 2 * PADDING - TOP * c, c};
}

std::uint64_t fanned(std::uint64_t draw_count) { return std::clamp<std::uint64_t>(draw_count, 1, 3); }

std::pair<float, float> column_steps(const Column& column, const Room& room) {
    return cards::steps(column.hidden, column.cards.size(), room.card, room.height);
}

std::vector<Placement> spots(const View& view, const Room& room) {
    std::vector<Placement> out;
    for (auto& found : found_spots(view, room)) out.push_back(found.placed);
    return out;
}

std::optional<Spot> top_hidden(const View& view, const Room& room, std::size_t i) {
    // The check for hidden cards also protects the unsigned hidden - 1 below, which would wrap
    // around at zero.
    if (i >= view.tableau.size() || view.tableau[i].hidden == 0) return std::nullopt;
    const Column& column = view.tableau[i];
    const float a = column_steps(column, room).first;
    return Spot{float(i) * PITCH * room.card, TOP * room.card + float(column.hidden - 1) * a, false};
}

// Builds two lists, where cards come from and where they go, and hands them to
// cards::motion::flights. Both views are laid out with the same room, so only the change of
// position counts, not a change of size.
Motion moved(const std::optional<View>& before, const View& after, bool moving, Instant now,
             const Motion& current, const std::optional<Dropped>& dropped, const Room& room) {
    // Without an earlier view there is nothing to glide from, so the cards appear in place at
    // once.
    if (!moving || !before) return {};
    const auto old_spots = found_spots(*before, room);
    const auto new_spots = found_spots(after, room);
    std::vector<Placement> from;
    // A card can enter this list up to three times: at its drop spot, at its place in the air and
    // at its old rest spot. The order of these steps ranks them, so keep the most current place
    // first.
    if (dropped) from = dropped->spots;
    for (const auto& old : old_spots)
        if (auto at = current.ahead(old.placed.first, now)) from.push_back({old.placed.first, *at});
    for (const auto& old : old_spots) from.push_back(old.placed);
    for (const auto& spot : new_spots) {
        if (has_card(old_spots, spot.placed.first)) continue;
        // A card that was not face up before was either turned over in its column or came out of
        // the stock. The column is looked up in the earlier view, where the card still lay face
        // down.
        const auto hidden = spot.column ? top_hidden(*before, room, *spot.column) : std::nullopt;
        from.push_back({spot.placed.first, hidden.value_or(STOCK_SPOT)});
    }
    std::vector<Placement> to;
    for (const auto& spot : new_spots) to.push_back(spot.placed);
    for (const auto& old : old_spots) {
        if (has_card(new_spots, old.placed.first)) continue;
        // The reverse case, such as an undo: a card no longer face up goes to the last face-down
        // card of its old column in the new view, or else to the stock.
        const auto hidden = old.column ? top_hidden(after, room, *old.column) : std::nullopt;
        to.push_back({old.placed.first, hidden.value_or(STOCK_SPOT)});
    }
    // Only a gain of two or more foundation cards is staggered: from 10 to 12 they follow one
    // another, from 10 to 11 there is no delay.
    const float stagger = after.foundations.sum() > before->foundations.sum() + 1 ? STAGGER : 0;
    return Motion(cards::motion::flights(from, to, stagger), now);
}

std::vector<Placement> release_spots(const DragRun& run, std::pair<float, float> pointer,
                                     std::pair<float, float> origin, std::pair<float, float> grab) {
    std::vector<Placement> out;
    // Taking off the origin and the grab offset gives the card's top-left corner: pointer 500,
    // origin 100 and grab 20 put it at x = 380. Later cards of the run follow below by run.step
    // each.
    const float x = pointer.first - origin.first - grab.first;
    const float y = pointer.second - origin.second - grab.second;
    for (std::size_t i = 0; i < run.cards.size(); ++i)
        out.push_back({run.cards[i], Spot{x, y + float(i) * run.step, true}});
    return out;
}

// The pointer leads into the cards vector, so it is good only until the board is changed or
// replaced. The same holds for handle() and zone().
const Drawn* Board::find(std::string_view key) const {
    for (const auto& card : cards)
        if (card.key == key) return &card;
    return nullptr;
}

const Drawn* Board::handle(int number) const {
    for (const auto& card : cards)
        if (card.handle == number) return &card;
    return nullptr;
}

const Zone* Board::zone(const Pile& pile) const {
    for (const auto& z : zones)
        if (z.pile == pile) return &z;
    return nullptr;
}

// Fills the board in drawing order: waste, foundations, then columns from left to right, with
// later cards above earlier ones. Each pile skips cards in the air and keeps held ones, so that a
// drag does not lose the item it started from.
Board draw(const Frame& f) {
    const View& view = f.view;
    const float c = card_width(f.size.first, f.size.second);
    Board board;
    board.shown = true;
    board.card = c;
    board.gap = GAP * c;
    board.column_height = f.size.second - 2 * PADDING - TOP * c;
    // Seven cards, six gaps, the padding and 2 px more: 806 for a card width of 100.
    // KlondikeTable::wide() repeats this sum and must agree with it.
    board.width = 7 * c + 6 * GAP * c + 2 * PADDING + 2;
    board.height = f.size.second;
    board.felt = f.felt;
    board.rim = f.rim;
    std::vector<Card> flying;
    for (const auto& [card, shown] : f.flying) flying.push_back(card);
    board.flying = f.flying;
    Keys keys;
    const auto held_from = [&](const Pile& pile) -> std::size_t {
        return f.held && f.held->first == pile ? f.held->second : 0;
    };
    const auto lit_target = [&](const Pile& pile) {
        return std::find(f.targets.begin(), f.targets.end(), pile) != f.targets.end();
    };
    // The depth counts from the pile's open end, 1 being the last card, which is how the guide's
    // keys are numbered in KlondikeTable::render().
    const auto dimmed = [&](const Pile& pile, std::size_t depth) { return f.guide.lit({pile, depth}, true); };
    const auto zone = [&](const Pile& pile, std::string name, float x, float y, float h) {
        board.zones.push_back({pile, std::move(name), x, y, c, h, lit_target(pile), f.held && f.held->first == pile});
    };

    // The stock.
    Stock& stock = board.stock;
    const auto passes = [&]() -> std::optional<QString> {
        if (!view.passes_left) return std::nullopt;
        return QStringLiteral("\u21BB ") + QString::number(*view.passes_left);
    };
    if (view.stock > 0) {
        stock = {cards::back(f.look, c), true, true, passes(), QString::number(view.stock)};
    } else if (f.finished || view.waste.empty()) {
        // Tested before the passes, so a finished game or an empty waste never offers to turn the
        // waste over.
        stock = {cards::slot({}, c), false, false, {}, {}};
    } else if (!view.passes_left || *view.passes_left > 0) {
        stock = {cards::slot(QStringLiteral("\u21BB"), c), true, true, passes(), QStringLiteral("0")};
    } else {
        // No passes are left: the stock still takes clicks but shows no pointing hand. A click
        // sends a move only if drawing is among the legal ones.
        stock = {cards::slot(QStringLiteral("\u2715"), c), true, false, passes(), QStringLiteral("0")};
    }

    // The waste: the last cards of the draw fanned out, the top one playable.
    {
        const std::size_t k = fanned(view.draw_count);
        const std::size_t all = view.waste.size();
        const std::size_t n = all - std::min(all, held_from(Pile::waste()));
        // The fan is built from the cards left after lifting, so an earlier card moves into view.
        // With 5 cards, a fan of 3 and one held, n is 4 and first is 1: cards 1 to 3 are fanned.
        const std::size_t first = n > k ? n - k : 0;
        const bool any = std::any_of(view.waste.begin() + std::ptrdiff_t(first), view.waste.begin() + std::ptrdiff_t(n),
                                     [&](const Card& card) { return !in(flying, card); });
        if (!any) board.cards.push_back(Drawn{keys("slot-waste"), cards::slot({}, c), PITCH * c, 0});
        for (std::size_t p = first; p < all; ++p) {
            const Card& card = view.waste[p];
            const bool held = p >= n;
            if (!held && in(flying, card)) continue;
            // The cap keeps a held card at the fan's last step: in the case above card 4 would get
            // step 3, but stays at step 2, where it lay before it was lifted.
            const std::size_t j = std::min(p - first, k - 1);
            Drawn drawn{keys("card-" + suit_key(card)), cards::face(card, c), PITCH * c + WASTE_STEP * c * float(j), 0};
            if (p + 1 == n || held) {
                drawn.lit = held ? Lit::Plain : dimmed(Pile::waste(), 1);
                drawn.handle = 900;
                drawn.run = DragRun{{card}, Pile::waste(), c, f.look, 0};
            }
            drawn.held = held;
            board.cards.push_back(std::move(drawn));
        }
    }

    // The foundations in suit order, each showing its highest card not in the air.
    for (const Suit suit : cards::SUITS) {
        const Pile pile = Pile::foundation(suit);
        const float x = float(3 + cards::index(suit)) * PITCH * c;
        const std::size_t count = view.foundations.of(suit);
        const std::size_t lifted = std::min(count, held_from(pile));
        // Cards still on their way must not show as already landed. With 5 cards and the five in
        // the air the four is shown; if none remains, the empty slot is.
        std::size_t r = count - lifted;
        while (r >= 1 && in(flying, Card{suit, std::uint8_t(r)})) --r;
        if (r >= 1) {
            const Card card{suit, std::uint8_t(r)};
            Drawn drawn{keys("card-" + suit_key(card)), cards::face(card, c), x, 0, dimmed(pile, 1), lit_target(pile)};
            drawn.handle = 800 + int(cards::index(suit));
            drawn.run = DragRun{{card}, pile, c, f.look, 0};
            board.cards.push_back(std::move(drawn));
        } else {
            Drawn drawn{keys("slot-" + pile_text(pile)), cards::slot(QString::fromUtf8(cards::symbol(suit).data(),
                                                                                     cards::symbol(suit).size()),
                                                                   c),
                        x, 0};
            drawn.border = lit_target(pile);
            board.cards.push_back(std::move(drawn));
        }
        if (lifted > 0) {
            const Card card{suit, std::uint8_t(count)};
            Drawn drawn{keys("card-" + suit_key(card)), cards::face(card, c), x, 0};
            drawn.held = true;
            drawn.handle = 800 + int(cards::index(suit));
            drawn.run = DragRun{{card}, pile, c, f.look, 0};
            board.cards.push_back(std::move(drawn));
        }
        zone(pile, "foundation-" + std::to_string(cards::index(suit)), x, 0, HEIGHT * c);
    }

    // The seven columns: face-down cards, then the face-up run; steps from the whole
    // run, so lifting part of it leaves the rest where it was.
    static const Column empty;
    // Draws seven columns even when the view lists fewer, with the missing ones as empty slots
    // that still get a drop zone.
    for (std::size_t i = 0; i < 7; ++i) {
        const Column& column = i < view.tableau.size() ? view.tableau[i] : empty;
        const Pile pile = Pile::tableau(i + 1);
        const float x = float(i) * PITCH * c, top = TOP * c;
        const std::size_t h = column.hidden, m = column.cards.size();
        const std::size_t v = m - std::min(m, held_from(pile));
        const auto [a, b] = cards::steps(h, m, c, board.column_height);
        if (h + v == 0) {
            Drawn drawn{keys("slot-" + pile_text(pile)), cards::slot(f.king, c), x, top};
            drawn.border = lit_target(pile);
            board.cards.push_back(std::move(drawn));
        }
        for (std::size_t k = 0; k < h; ++k) {
            Drawn drawn{keys("back-" + std::to_string(i) + "-" + std::to_string(k)), cards::back(f.look, c), x,
                        top + a * float(k)};
            // With the whole face-up run lifted, the last face-down card carries the target border
            // in its place.
            drawn.border = v == 0 && k + 1 == h && lit_target(pile);
            board.cards.push_back(std::move(drawn));
        }
        for (std::size_t p = 0; p < m; ++p) {
            const Card& card = column.cards[p];
            const bool held = p >= v;
            if (!held && in(flying, card)) continue;
            Drawn drawn{keys("card-" + suit_key(card)), cards::face(card, c), x, top + a * float(h) + b * float(p)};
            // The depth m - p is the length of the run that starts at this card: in a run of 5,
            // the card at p = 2 is tested as a run of 3.
            drawn.lit = held ? Lit::Plain : dimmed(pile, m - p);
            drawn.border = !held && p + 1 == v && lit_target(pile);
            drawn.held = held;
            // Column index and place in the run: the card at p = 3 in column index 2 gets 203. The
            // foundations start at 800 and the waste uses 900, above the columns' numbers.
            drawn.handle = int(100 * i + p);
            drawn.run = DragRun{{column.cards.begin() + std::ptrdiff_t(p), column.cards.end()}, pile, c, f.look, b};
            board.cards.push_back(std::move(drawn));
        }
        zone(pile, "column-" + std::to_string(i), x, top, board.column_height);
    }
    return board;
}

// Adds up to a full deck: 12 cards in the stock, 21 face down and 19 face up make 52.
View deepest() {
    View view;
    view.stock = 12;
    view.draw_count = 1;
    const Card tops[] = {{Suit::Clubs, 13}, {Suit::Diamonds, 12}, {Suit::Clubs, 9},
                         {Suit::Diamonds, 7}, {Suit::Clubs, 5}, {Suit::Diamonds, 3}};
    for (std::size_t i = 0; i < 6; ++i) view.tableau.push_back(Column{i, {tops[i]}});
    Column last{6, {}};
    // Odd ranks are spades and even ones hearts, so the colours alternate from the king of spades
    // to the ace of spades.
    for (std::uint8_t r = 13; r >= 1; --r) last.cards.push_back(Card{r % 2 == 1 ? Suit::Spades : Suit::Hearts, r});
    view.tableau.push_back(std::move(last));
    return view;
}

}  // namespace klondike::view
