/*
 * Puts a position's last play and a new deal into sentences, and prepares past plays and the seat
 * order for display. caption wraps the player names in a lookup and hands the last play to
 * described, which joins what was done (main_line) with what it caused (effect_line). An empty
 * string stands for nothing to say throughout, and joined drops such pieces so that no stray
 * separator appears. The wording comes from text_now and counting, in the interface language at
 * the time of the call.
 */
#include "protocols/lastcard/src/view/described.h"

#include <algorithm>

#include "protocols/lastcard/src/lib/texts.h"

namespace lastcard::view {

namespace {

constexpr std::string_view DOT = " · ";

std::string joined(const std::vector<std::string>& pieces, std::string_view between) {
    std::string out;
    for (const auto& piece : pieces) {
        if (piece.empty()) continue;
        if (!out.empty()) out += between;
        out += piece;
    }
    return out;
}

// Gives an empty string for a kind it does not know and for a play or a turned card that arrives
// without its card, so the caption loses that part instead of showing a broken sentence.
std::string main_line(const Last& last, const Names& name) {
    const std::string who = name(last.seat);
    if (last.kind == "play") {
        if (last.cards.size() >= 2) {
            std::vector<std::string> cards;
            for (const auto& card : last.cards) cards.push_back(card_name(card));
            std::string list;
            for (const auto& c : cards) list += (list.empty() ? "" : ", ") + c;
            return text_now("last_card.last.played_several", {{"name", who}, {"cards", list}});
        }
        if (!last.card) return {};
        const std::string card = card_name(*last.card);
        // An empty or unknown colour text gives none here and falls through to the plain sentence.
        if (auto colour = colour_named(last.colour)) {
            const std::string named = colour_name(*colour);
            return text_now("last_card.last.played_named", {{"name", who}, {"card", card}, {"colour", named}});
        }
        return text_now("last_card.last.played", {{"name", who}, {"card", card}});
    }
    if (last.kind == "draw") {
        // A target on a draw marks owed cards being taken; forced is then how many.
        if (last.target) return counting("last_card.last.took", last.forced, who);
        return text_now(last.blocked ? "last_card.last.drew_blocked" : "last_card.last.drew", {{"name", who}});
    }
    if (last.kind == "keep") return text_now("last_card.last.kept", {{"name", who}});
    if (last.kind == "pass") return text_now("last_card.last.passed", {{"name", who}});
    if (last.kind == "resign") return text_now("last_card.last.resigned", {{"name", who}});
    if (last.kind == "turned" && last.card) return text_now("last_card.last.turned", {{"card", card_name(*last.card)}});
    return {};
}

// The order matters: owed cards come first, even when a target is set too. A target with forced at
// 0 was merely skipped; with forced at 2 the sentence counts the two cards.
std::string effect_line(const Last& last, const Names& name) {
    if (last.owed > 0) return counting("last_card.effect.owed", last.owed);
    if (last.target) {
        const std::string target = name(*last.target);
        if (last.forced == 0) return text_now("last_card.effect.skipped", {{"name", target}});
        return counting("last_card.effect.forced", last.forced, target);
    }
    if (last.card && last.card->kind == Kind::reverse) return text_now("last_card.effect.turned_round");
    return {};
}

}  // namespace

Names names_of(const std::vector<std::string>& names) {
    // Captures a copy of the names, so the lookup may outlive the caller's vector. A seat beyond
    // the list gets the unknown player text.
    return [names](std::uint64_t seat) {
        return seat < names.size() ? names[seat] : text_now("last_card.unknown_player");
    };
}

std::string described(const Last& last, const Names& name) {
    // Without the early return below, effect_line would see the same target and forced count and
    // tell them a second time.
    const std::string main = main_line(last, name);
    // A draw that took owed cards says all there is to say.
    if (last.kind == "draw" && last.target) return main;
    return joined({main, effect_line(last, name)}, DOT);
}

std::string caption(const View& view, const std::vector<std::string>& names) {
    if (!view.last) return {};
    return described(*view.last, names_of(names));
}

std::string dealt_again(const View& view, const Names& name) {
    // hands_played counts finished hands, so after 2 the new one is number 3.
    const std::string number = std::to_string(view.hands_played + 1);
    std::vector<std::string> pieces{text_now("last_card.new_hand", {{"number", number}})};
    std::vector<std::string> out;
    for (const auto seat : view.went_out) out.push_back(name(seat));
    // Nobody went out: no sentence without a name in it.
    if (!out.empty()) {
        std::string names;
        for (const auto& n : out) names += (names.empty() ? "" : ", ") + n;
        pieces.push_back(text_now("last_card.went_out", {{"names", names}}));
    }
    std::string scorers;
    for (std::uint64_t seat = 0; seat < view.scored.size(); ++seat) {
        // Seats that scored nothing or are already named as having gone out are left out: scored
        // 0, 35, 12 with seat 1 out lists just seat 2 with +12.
        if (view.scored[seat] == 0 || std::ranges::find(view.went_out, seat) != view.went_out.end()) continue;
        scorers += (scorers.empty() ? "" : ", ") + name(seat) + " +" + std::to_string(view.scored[seat]);
    }
    // May be empty when nobody is left to list; joined then skips it.
    pieces.push_back(scorers);
    return joined(pieces, DOT);
}

// Flattens the past plays into one entry per card, in the order they went down, each with the seat
// that played it. States that do not decode, or whose last move was not a play, are passed over.
std::vector<Played> missed(const std::vector<morvane_kit::protocol::Past>& pasts) {
    std::vector<Played> out;
    for (const auto& past : pasts) {
        auto view = decode_view(past.state);
        if (!view || !view->last || view->last->kind != "play") continue;
        const Last& last = *view->last;
        // cards wins over card when both are filled, so a play of several is not also counted by
        // its single card.
        if (!last.cards.empty()) {
            for (const auto& card : last.cards) out.emplace_back(card, last.seat);
        } else if (last.card) {
            out.emplace_back(*last.card, last.seat);
        }
    }
    return out;
}

// Matches by id, not by look, so another card with the same colour and number stays in.
std::vector<Played> beneath(const std::vector<Played>& played, std::uint32_t top) {
    std::vector<Played> out;
    for (const auto& entry : played)
        if (entry.first.id != top) out.push_back(entry);
    return out;
}

std::vector<std::uint64_t> around(std::uint64_t seats, std::optional<std::uint64_t> own) {
    std::vector<std::uint64_t> out;
    for (std::uint64_t i = 0; i < seats; ++i) {
        if (!own) {
            out.push_back(i);
            continue;
        }
        // Starts at the seat after the own one and wraps: 4 seats with own 1 give 2, 3, 0. The
        // last step lands on the own seat, which the test below drops. With no seats the loop
        // never runs, so there is no division by zero.
        const std::uint64_t seat = (i + *own + 1) % seats;
        if (seat != *own) out.push_back(seat);
    }
    return out;
}

}  // namespace lastcard::view
