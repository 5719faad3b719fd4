/*
 * Works out plain display values from the game state, the friendship circle and the presence sets.
 * Nothing is remembered between calls, so a caller gets fresh results by filling a new Input and
 * asking again. The whole-table function builds one card per seat, while the after-game offers
 * walk the players separately; both rely on friends::offer for the state of a friendship. Inside a
 * card the order of steps matters: the turn decides the glow and the pill, and the offer, opened
 * and reported flags decide the buttons and the menu.
 */
#include "morvane/game_screen/seats.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morvane::game_screen::seats {

namespace {

// A null set counts as empty, so an Input without online, here or reported data gives cards with
// no presence and no reported mark.
bool holds(const std::set<std::string>* set, const std::string& id) { return set && set->contains(id); }

bool blocked(const friends::Circle& circle, const std::string& id) {
    return std::any_of(circle.blocked.begin(), circle.blocked.end(), [&](const auto& b) { return b.id == id; });
}

}  // namespace

// Needs a non-null in.state and a seat that indexes its players; the caller checks the state, as
// cards() does. The other pointers in Input may be null.
Card card(const Input& in, std::size_t seat) {
    static const friends::Circle none;
    const auto& state = *in.state;
    // Both branches are const lvalues, so this binds a reference without copying the circle. The
    // fallback is static so that it outlives the reference.
    const auto& circle = in.circle ? *in.circle : none;
    const auto& player = state.players.at(seat);
    Card c;
    c.id = player.id;
    c.own = player.id == in.me;
    c.computer = player.computer.has_value();
    c.compact = state.players.size() >= COMPACT_FROM;

    // In a replay the turn comes from the step shown, not from the live state, and with no step
    // nobody is on turn. In a live game, a finished game or a pending invitation leaves every seat
    // off turn.
    if (in.replaying) c.on_turn = in.step && in.step->is_on_turn(player.id);
    else c.on_turn = !state.is_game_over && !state.invitation && state.is_on_turn(player.id);
    // A replay never gives an own turn, so the viewer's card can then glow still but cannot pulse
    // or show the pill.
    c.own_turn = c.on_turn && !in.replaying && c.own;
    if (c.own_turn)
        c.glow = in.visible && !in.touched && in.moving && !in.reduced ? Glow::Pulsing : Glow::Still;
    else if (c.on_turn) c.glow = Glow::Still;
    // Depends on whose card it is, not on whose turn it is live: the viewer's card on turn gets
    // 0.85 even in a replay, another player's gets 0.3, and a card off turn gets 0.
    c.glow_strength = c.glow == Glow::None ? 0.f : c.own ? 0.85f : 0.3f;

    // The name is the player's own name except in the last branch, where the viewer's narrow card
    // holds a text key instead and the suffix stays empty.
    if (!c.own) c.name = player.name;
    else if (in.roomy) {
        c.name = player.name;
        c.suffix = "game.you_suffix";
    } else c.name = "game.you_alone";

    c.present = !c.own && holds(in.online, player.id);
    // The here set is consulted only for a player already found online; an id in here but not in
    // online shows no presence at all.
    if (c.present) c.presence = holds(in.here, player.id) ? "game.here" : "game.online";
    c.offer = c.computer ? friends::Offer::None : friends::offer(circle, in.me, player.id);
    const bool person_other = !c.computer && !c.own;
    // An empty open_player equals no id, so no card is opened. The viewer's seat and computer
    // seats stay closed even if open_player names them.
    c.opened = person_other && in.open_player == player.id;
    // A computer seat can get true here as well; its menu still stays empty because of the
    // computer check below.
    c.can_block = !c.own && !blocked(circle, player.id);
    c.reported = holds(in.reported, player.id);
    c.pill = c.own_turn && in.wide;
    c.pressable = person_other || (c.own && in.seat_viewed);

    const bool asks = c.offer == friends::Offer::Add || c.offer == friends::Offer::Accept;
    // For offers other than Accept this falls to the add label, which does no harm because the key
    // is read only when asks is true.
    const char* ask_key = c.offer == friends::Offer::Accept ? "friends.accept_request" : "friends.add_friend";
    if (c.opened && asks) {
        c.befriend_button = true;
        // Any request in flight disables the button, whoever it is for, while loading marks only
        // its target. With a request to "b" running, an opened card for "a" is disabled but not
        // loading.
        c.befriend_enabled = !in.befriending;
        c.befriend_loading = in.befriending == player.id;
    }
    c.report_button = c.opened && !c.reported;

    // Rows are pushed in display order, and the last field marks a warning row. Unlike the action
    // row's buttons, these do not depend on the card being opened.
    if (!c.computer) {
        using D = MenuRow::Does;
        c.menu.push_back({D::Profile, "profile.title", false});
        if (c.can_block) c.menu.push_back({D::Block, "block.block", true});
        if (!c.own && !c.reported) c.menu.push_back({D::Report, "report.report", true});
        if (asks) c.menu.push_back({D::Befriend, ask_key, false});
    }
    return c;
}

std::vector<Card> cards(const Input& in) {
    std::vector<Card> out;
    // A missing state or a game with fewer than two players gives no cards. Otherwise the result
    // is parallel to players, so out[i] belongs to seat i.
    if (!in.state || in.state->players.size() < 2) return out;
    for (std::size_t i = 0; i < in.state->players.size(); ++i) out.push_back(card(in, i));
    return out;
}

std::vector<AfterOffer> befriend_offers(const Input& in) {
    static const friends::Circle none;
    std::vector<AfterOffer> out;
    if (!in.state || !in.state->began_open) return out;
    for (const auto& p : in.state->players) {
        if (p.computer) continue;
        const auto offer = friends::offer(in.circle ? *in.circle : none, in.me, p.id);
        // Only Add and Sent produce an entry; any other offer, Accept included, is passed over. A
        // sent entry is never marked loading, even if befriending still names that player.
        if (offer == friends::Offer::Add) out.push_back({p.id, p.name, false, in.befriending == p.id});
        else if (offer == friends::Offer::Sent) out.push_back({p.id, p.name, true, false});
    }
    return out;
}

// A raised cosine running from 0 to 1 and back: p = 0 gives 0, 0.25 gives 0.5, 0.5 gives 1 and 1
// gives 0 again. Value and slope match at both ends, so the cycle repeats without a jump.
float pulse(float p) { return 0.5f - 0.5f * std::cos(2.f * std::numbers::pi_v<float> * p); }

}  // namespace morvane::game_screen::seats
