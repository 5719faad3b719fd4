#pragma once

// What the card tables around a trick run the same way, whatever their own rules: the
// view on screen while a past step is replayed, the opening of a replayed step, the
// cards the fade follows, the lifted card that clicks raise, lower or play, the felt
// press, the keys and the first steps of an action that put a held trick away, the
// cards the recent-play marks follow, the drop areas a carried card lands on, and the
// hand as the board's model keeps it. Each game passes what differs:
// its own card, view and move types, whether a card may be used now, and what a drop
// does.

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "cards/finished.h"
#include "cards/pieces.h"
#include "morvane-kit/marks/since.h"
#include "morvane-kit/protocol/position.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/ui/carried_drag.h"
#include "morvane-kit/ui/keyed_list_model.h"

namespace morvane_kit {
class Context;
}

namespace cards::table {

// The view on screen: the replayed step's while one is shown, else the live one.
template <class View, class Replayed>
const View* shown(const std::optional<Replayed>& replayed, const std::optional<View>& live) {
    if (replayed) return &replayed->view;
    if (live) return &*live;
    return nullptr;
}

// The cards a view has laid, the trick's and then the last trick's: the ones that fade
// in as they arrive.
template <class View>
auto placed(const View& view) {
    std::vector<std::decay_t<decltype(view.trick.front().card)>> out;
    for (const auto& laid : view.trick) out.push_back(laid.card);
    if (view.last_trick)
        for (const auto& laid : view.last_trick->cards) out.push_back(laid.card);
    return out;
}

// A click on a card with the table's lifted card: true when the card is to be played
// (a usable card clicked twice, the caller sends it); otherwise a usable card is lifted,
// or lowered when it already was, and a card that cannot be used lowers the lifted one.
template <class Card>
bool lift(std::optional<Card>& lifted, const Card& card, bool usable, int count) {
    if (usable && count >= 2) return true;
    if (usable && lifted != card) lifted = card;
    else lifted.reset();
    return false;
}

// The clicks a key press on a card counts: keys have no double click, so Enter or Space
// on the lifted card plays it as a double click does; on any other card it lifts.
template <class Card>
int key_clicks(const std::optional<Card>& lifted, const Card& card) {
    return lifted == card ? 2 : 1;
}

// A left press on the felt off the cards: puts a held trick away (not while a past step
// is shown), else lowers the lifted card. Whether the table changed.
template <class Card>
bool press_felt(finished::Finished& finished, bool replaying, std::optional<Card>& lifted,
                morvane_kit::Context& context) {
    if (!replaying && finished.put_away(context)) {
        lifted.reset();
        return true;
    }
    if (!lifted) return false;
    lifted.reset();
    return true;
}

// Space and Enter put a held trick away, never while a past step is shown; any other key
// is left to the game screen. Whether the key was used.
bool put_away_key(finished::Finished& finished, bool replaying, const morvane_kit::protocol::KeyStroke& stroke,
                  morvane_kit::Context& context);

// The marks of recent plays: the card each past step played, its move read with the
// game's own reader; steps that played no card mark nothing.
template <class Play, class Read>
auto recent_plays(std::span<const morvane_kit::protocol::Past> pasts, Read read) {
    using Card = std::decay_t<decltype(std::declval<const Play&>().card)>;
    using Past = morvane_kit::protocol::Past;
    return morvane_kit::since::Since<Card>::from(pasts, [&read](const Past& past) -> std::optional<Card> {
        auto move = read(past.moved);
        if (!move) return std::nullopt;
        if (const auto* play = std::get_if<Play>(&*move)) return play->card;
        return std::nullopt;
    });
}

// What an action does before its own work: nothing at all while a past step is shown,
// and a held trick is put away first, which is all "next_trick" asks. Whether the
// action's own work is still to do; the caller redraws either way.
bool before_action(finished::Finished& finished, bool replaying, std::string_view name, morvane_kit::Context& context);

// A replayed step as the table opens it: the step's view and who made its move.
template <class View>
struct Step {
    View view;
    std::string mover;
};

// The opening of a replay: without a step the table is live again (no value); else the
// step's view, read with the game's reader (its message when it does not read), and the
// mover's name, `unknown` for a seat the names do not reach.
template <class Replayed, class Read>
auto step(std::optional<Replayed>& replayed, const std::optional<morvane_kit::protocol::Past>& past, Read read,
          std::string_view unknown)
    -> std::expected<std::optional<Step<std::decay_t<decltype(*read(past->state))>>>, QString> {
    using View = std::decay_t<decltype(*read(past->state))>;
    if (!past) {
        replayed.reset();
        return std::optional<Step<View>>();
    }
    auto view = read(past->state);
    if (!view) return std::unexpected(QString::fromStdString(std::string(view.error())));
    const bool named = past->seat && *past->seat < past->names.size();
    return std::optional(Step<View>{std::move(*view), named ? past->names[*past->seat] : std::string(unknown)});
}

// The drop areas of a card table: the carried card (the table redraws as a drag starts
// when `redraw` says so); a middle row that takes a dropped card without lighting; a
// box that lights for any card and takes it too. Where the box lies inside the row it
// takes the drop itself, since only the innermost drop area hears it.
struct Drops {
    morvane_kit::drag::Carrier* carrier = nullptr;
    morvane_kit::drag::Landing* row = nullptr;
    morvane_kit::drag::Landing* box = nullptr;
};

enum class Areas : std::uint8_t { Row, RowAndBox, Box };

template <class Card, class Table>
Drops drops(Table* table, std::type_identity_t<void (*)(Table&, const Card&)> dropped, bool redraw, Areas areas) {
    namespace drag = morvane_kit::drag;
    Drops out;
    out.carrier = redraw ? drag::carry_held<Card>(table, [](Table& t, const Card&, QPointF) { t.notify(); })
                         : drag::carry_held<Card>(table, [](Table&, const Card&, QPointF) {});
    if (areas != Areas::Box)
        out.row =
            drag::takes<Card, int>(table, [dropped](Table& t, const Card& card, const int&) { dropped(t, card); });
    if (areas != Areas::Row)
        out.box = drag::landing<Card, int>(
            table, [](const Card&, const int&) { return true; },
            [dropped](Table& t, const Card& card, const int&) { dropped(t, card); });
    return out;
}

// The viewer's hand as the board's model holds it: keyed by card, so that a card keeps
// its delegate (and a double click its target) across redraws; a second copy of a card
// still gets a key of its own.
std::vector<morvane_kit::ui::KeyedListModel::Item> keyed(const trick::HandLook& look);

}  // namespace cards::table
