/*
 * Turns a game whose invitation is open into the finished texts of its card: one seat per player
 * in the game's order, then up to two labelled lines. Words are translated while the card is built
 * and stored as plain strings, so a card made before a change of language keeps the old words
 * until it is built again.
 */
#include "morvane/dashboard/waiting.h"

#include <algorithm>

#include "morvane/dashboard/house_rules.h"
#include "morvane/dashboard/row.h"
#include "morvane/texts/app_texts.h"

namespace morvane::waiting {

std::optional<Line> line(std::string_view label_key, std::string text) {
    if (text.empty()) return std::nullopt;
    return Line{texts::translate(label_key), std::move(text)};
}

std::optional<Card> card(std::string_view type_name, const types::GameType* type,
                         std::span<const types::StartOption> options, const types::Game& game, std::string_view me) {
    if (!game.invitation) return std::nullopt;
    const auto& invitation = *game.invitation;
    Card c;
    c.name = std::string(type_name);
    c.note = texts::translate("waiting.dealt_later");
    for (const auto& p : game.players) {
        Seat seat;
        seat.name = p.id == me ? texts::translate("waiting.you", {{"name", p.name}}) : p.name;
        // The first match wins: a computer player reads as Computer even if its id is in the
        // accepted list, and the starter reads as Started, not Accepted. A player matching none
        // keeps the default, NotAnswered.
        if (p.computer)
            seat.state = Seat::State::Computer;
        else if (p.id == invitation.started_by)
            seat.state = Seat::State::Started;
        else if (std::ranges::find(invitation.accepted, p.id) != invitation.accepted.end())
            seat.state = Seat::State::Accepted;
        switch (seat.state) {
        case Seat::State::Started:
            seat.text = texts::translate("waiting.started");
            seat.tone = "green";
            break;
        case Seat::State::Accepted:
            seat.text = texts::translate("waiting.accepted");
            seat.tone = "green";
            break;
        case Seat::State::NotAnswered:
            seat.text = texts::translate("waiting.waiting");
            seat.tone = "amber";
            break;
        case Seat::State::Computer:
            seat.text = texts::translate("waiting.computer");
            seat.tone = "muted";
            break;
        }
        c.seats.push_back(std::move(seat));
    }
    // An empty text gives no line, so a game without such words leaves no bare label.
    if (auto l = line("waiting.options", dashboard::row::start_words(type, game.options))) c.lines.push_back(*l);
    if (auto l = line("waiting.house_rules", house_rules::words(house_rules::offered(options), game.options)))
        c.lines.push_back(*l);
    return c;
}

}  // namespace morvane::waiting
