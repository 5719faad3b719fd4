/*
 * Turns a game record into the plain values of one dashboard row, and a waiting game into those of
 * an open row. game_row finds the type in the shared Around, builds the texts line by line and
 * then the pills, with the section's badge last; the three badge functions supply that badge.
 * row_changes_at follows the same time-dependent texts and gives the moment at which they next
 * need drawing again. Nothing is kept between calls, so the same input, language and time zone
 * give the same row.
 */
#include "morvane/dashboard/rows.h"

#include <algorithm>
#include <limits>

#include "morvane-kit/ui/colours.h"
#include "morvane/dashboard/computers.h"
#include "morvane/dashboard/daily.h"
#include "morvane/dashboard/house_rules.h"
#include "morvane/dashboard/own_names.h"
#include "morvane/dashboard/row.h"
#include "morvane/dashboard/stall.h"
#include "morvane/shell/lists.h"
#include "morvane/texts/app_texts.h"

namespace morvane::dashboard {

std::uint32_t colour::rgb(std::size_t place) { return morvane_kit::ui::LIGHT.as_array().at(place); }

namespace {

// The separator goes in only once some text stands before it, so a single name comes out bare: Ann
// alone gives "Ann", Ann and Bob give "Ann, Bob".
std::string joined(std::span<const std::string> parts, std::string_view by) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += by;
        out += p;
    }
    return out;
}

Pill pill(std::string_view key, std::size_t place) { return {texts::translate(key), colour::rgb(place)}; }

// The pointer leads into the caller's list and holds only as long as that list; null when the type
// is not in it, which callers must check.
const types::GameType* type_of(std::span<const types::GameType> all, std::string_view key) {
    const auto it = std::ranges::find(all, key, &types::GameType::key);
    return it == all.end() ? nullptr : &*it;
}

std::int64_t seconds(const morvane_api::json::Timestamp& t) { return t.seconds.time_since_epoch().count(); }

}  // namespace

// Both conditions matter: a type this app does not have is never flagged here, and game_row gives
// it the "not in this version" pill instead.
bool needs_update(std::span<const types::GameType> all, std::string_view game_type) {
    return shell::built_in(game_type) && std::ranges::any_of(all, [&](const types::GameType& t) {
               return t.answer == types::Answer::Update && t.key == game_type;
           });
}

// The list name does more than form the element id: only a row of "finished" can offer a replay.
GameRow game_row(std::string_view list, std::size_t index, const types::Game& game, const Around& around,
                 std::optional<Pill> badge) {
    GameRow r;
    r.id = game.id;
    r.game_type = game.game_type;
    r.element_id = std::string(list) + "-" + std::to_string(index);
    r.row_id = "reach-game-" + game.id;

    // The names of the other players all go into the title, while only the first of them is drawn
    // as the opponent. The player's own seat is skipped wherever it stands.
    std::vector<std::string> names;
    const types::PlayerRef* first = nullptr;
    for (const auto& p : game.players) {
        if (p.id == around.me) continue;
        if (!first) first = &p;
        names.push_back(computers::named(p, around.known));
    }
    if (first) {
        Opponent o;
        o.id = first->id;
        o.name = first->name;
        // A computer without a character of its own stays Kind::Computer; a person keeps the
        // default Face.
        if (first->computer) {
            const auto character = first->character();
            o.kind = character ? Opponent::Kind::Character : Opponent::Kind::Computer;
            if (character) o.character = *character;
        }
        // Without a set of online players nobody counts as online.
        o.online = around.online && around.online->contains(first->id);
        r.opponent = std::move(o);
    }

    r.type_name = own_names::name(around.all, around.settings ? *around.settings : own_names::NOTHING, game.game_type);
    // With no other player in the game there is no one to play against, so the title falls back to
    // the type's name.
    r.title = first ? texts::translate("dashboard.against", {{"name", joined(names, ", ")}}) : r.type_name;

    const bool on_turn = game.is_on_turn(around.me);
    std::vector<std::string> second{r.type_name};
    if (game.detail) second.push_back(*game.detail);
    if (auto wait = stall::status(game, around.me, on_turn, around.now)) second.push_back(*std::move(wait));
    r.line2 = row::third_line(second);

    const auto* type = type_of(around.all, game.game_type);
    // For a daily game the day's words take the place of the start options. A type missing from
    // the list leaves the rules text empty, since there are no start options to read it by.
    const std::string start = game.daily_day ? daily::game_words(*game.daily_day) : row::start_words(type, game.options);
    const std::string rules = type ? house_rules::words(house_rules::offered(type->start_options), game.options) : "";
    const std::string head = row::third_line(std::vector{start, rules});
    const auto times = row::times(game.created_at, game.updated_at, around.now, around.times_style);
    r.detail_parts = row::detail_parts(head, times);
    r.line3 = row::third_line(r.detail_parts);

    const bool built_in = shell::built_in(game.game_type);
    r.needs_update = needs_update(around.all, game.game_type);
    // needs_update must be settled first, because playable depends on it and replay in turn
    // depends on playable.
    r.playable = built_in && !r.needs_update && !game.unavailable;
    r.replay = list == "finished" && r.playable && type && type->replay;

    // The order of these checks is the drawing order: trouble with the game first, then the state
    // of its type, then unread messages, and the caller's badge at the end.
    if (game.turn && game.turn->stalled) r.pills.push_back(pill("stall.pill", colour::danger));
    if (game.unavailable) r.pills.push_back(pill("dashboard.unavailable", colour::danger));
    if (!built_in) r.pills.push_back(pill("game_type.not_in_this_version", colour::muted));
    if (type && type->is_beta()) r.pills.push_back(pill("game_type.beta", colour::attention));
    if (r.needs_update) r.pills.push_back(pill("update.needs", colour::attention));
    if (game.chat_unread > 0)
        r.pills.push_back({texts::translate_counted("dashboard.new_messages", game.chat_unread), colour::rgb(colour::accent)});
    if (badge) r.pills.push_back(*std::move(badge));
    return r;
}

std::int64_t row_changes_at(const types::Game& game, const Around& around) {
    // The largest value stands for "never" and is what remains when no text of the row depends on
    // time. Each source can only bring the moment forward.
    std::int64_t at = std::numeric_limits<std::int64_t>::max();
    if (around.times_style == "relative") {
        at = std::min(at, row::ago_changes_at(game.created_at, around.now));
        // The update time counts only when it is later than the creation.
        if (game.updated_at > game.created_at) at = std::min(at, row::ago_changes_at(game.updated_at, around.now));
    }
    if (game.turn) at = std::min(at, stall::wait_changes_at(*game.turn, around.now));
    return at;
}

Pill turn_badge(const types::Game& game) {
    return pill(game.invitation ? "invitation.pill" : "dashboard.your_turn", colour::attention);
}

Pill waiting_badge(const types::Game& game) {
    return pill(game.invitation ? "invitation.pill" : "dashboard.waiting", colour::muted);
}

Pill result_badge(const types::Game& game, std::string_view me) {
    // Muted stays for an abandoned game and for a draw; only a win or a loss changes the colour.
    std::size_t place = colour::muted;
    if (!game.ended_abandoned) {
        const auto outcome = stall::outcome(game, me);
        if (outcome == types::Outcome::Won) place = colour::success;
        if (outcome == types::Outcome::Lost) place = colour::danger;
    }
    return {stall::outcome_pill(game, me), colour::rgb(place)};
}

// Hours are cut to whole ones and then rounded up to days: 90000 s is 25 hours, (25 + 23) / 24 = 2
// days, while 86400 s gives (24 + 23) / 24 = 1. Below 86400 the text has no count.
std::string left_text(std::int64_t runs_out_at, std::int64_t now) {
    const std::int64_t s = runs_out_at - now;
    if (s > 86399) return texts::translate_counted("invite_links.days_left", (s / 3600 + 23) / 24);
    return texts::translate("invite_links.hours_left");
}

OpenRow open_row(std::size_t position, const types::WaitingGame& game, const Around& around, bool computers_allowed) {
    OpenRow r;
    r.id = game.id;
    r.game_type = game.game_type;
    r.element_id = "open-" + std::to_string(position);
    r.name = own_names::name(around.all, around.settings ? *around.settings : own_names::NOTHING, game.game_type);

    r.status = row::third_line(std::vector{texts::translate_counted("open.waiting_for", game.open_seats),
                                           row::ago(seconds(game.waiting_since), around.now),
                                           left_text(seconds(game.runs_out_at), around.now)});

    const auto* type = type_of(around.all, game.game_type);
    std::string rules;
    // The options are copied before the separate rules are laid over them, so the game record
    // stays as it was. Options that are no object count as empty.
    if (type) {
        // The rules may come with the options or apart from them; apart wins.
        Json chosen = game.options.is_object() ? game.options : Json::object();
        if (game.house_rules.is_object())
            for (const auto& [key, value] : game.house_rules.items()) chosen[key] = value;
        rules = house_rules::words(house_rules::offered(type->start_options), chosen);
    }
    r.detail_parts = row::detail_parts(row::third_line(std::vector{row::seat_words(type, game.options), rules}), {});
    r.pill = texts::translate("open.pill");
    const bool mine = game.started_by == around.me;
    r.withdraw = mine;
    // The type is tested before its strengths are read, since it may be null. The offer is only
    // for the player who started the game, once its time has come and while a seat is still free.
    const bool offered = game.computer_from && seconds(*game.computer_from) <= around.now && mine &&
                         game.open_seats > 0 && computers_allowed && type && !type->strengths.empty();
    if (offered) {
        r.offer = texts::translate("open.computer_offer");
        // Eight numbers are set aside per row: strength 1 of row 2 gets 8 * 2 + 1 = 17. The ids
        // stay distinct between rows as long as a type has at most eight strengths.
        for (std::size_t i = 0; i < type->strengths.size(); ++i)
            r.strengths.push_back({"open-computer-" + std::to_string(8 * position + i), type->strengths[i].key,
                                   type->strengths[i].name});
    }
    return r;
}

std::string spoken_name(const GameRow& row) {
    std::string out;
    // Empty parts are left out together with their comma.
    const auto add = [&out](std::string_view part) {
        if (part.empty()) return;
        if (!out.empty()) out += ", ";
        out += part;
    };
    add(row.type_name);
    add(row.title);
    for (const auto& pill : row.pills) add(pill.label);
    return out;
}

}  // namespace morvane::dashboard
