/*
 * Computes everything the game bar shows from one Input: headline, chips, and buttons with what
 * each does. bar() first settles which question is open, since that decides the headline, whether
 * the table's tags appear and which buttons stand in for the actions. An open claim question
 * returns early with its two answers alone. The table's actions pass through the asking functions,
 * and the other buttons are placed around them in a fixed order. The remaining functions are plain
 * layout arithmetic on measured sizes and hold no state.
 */
#include "morvane/game_screen/bar.h"

#include <algorithm>
#include <cmath>

#include "morvane-kit/text/keys.h"
#include "morvane/game_screen/asking.h"
#include "morvane/game_screen/scores.h"
#include "morvane/texts/app_texts.h"

namespace morvane::game_screen::bar {

namespace protocol = morvane_kit::protocol;
using texts::qtranslate;

namespace {

Look look_of(protocol::Weight weight) {
    switch (weight) {
    case protocol::Weight::Main: return Look::Primary;
    case protocol::Weight::Normal: return Look::Outline;
    case protocol::Weight::Quiet: return Look::Ghost;
    case protocol::Weight::Urgent: return Look::Ring;
    }
    return Look::Outline;
}

// An id that matches no player is shown as it stands, so the text is not left without a name.
std::string name_of(const types::GameState& game, std::string_view id) {
    for (const auto& p : game.players)
        if (p.id == id) return p.name;
    return std::string(id);
}

bool has(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

Chip outlined(QString text, std::string slot) { return {std::move(text), Chip::Shape::Outlined, std::move(slot)}; }

}  // namespace

Bar bar(const Input& in) {
    Bar b;
    // The table is required and dereferenced unchecked, whereas the game may be null and is tested
    // before each use.
    auto& table = *in.table;
    const types::GameState* game = in.game;
    const auto acts = table.actions();

    // The open question, if the action is still offered and still asks.
    std::optional<protocol::Ask> ask;
    std::string asked;
    if (in.asking && *in.asking) {
        asked = **in.asking;
        const bool offered =
            std::any_of(acts.begin(), acts.end(), [&](const protocol::Action& a) { return a.name == asked; });
        // Without an offered action ask stays empty, so a question left over from an earlier state
        // neither sets the headline nor hides the tags.
        if (offered) ask = table.ask(asked);
    }
    b.confirming = ask.has_value();
    std::optional<QString> question;
    if (ask) {
        if (const auto* c = std::get_if<protocol::Ask::Confirm>(&ask->kind)) question = c->question;
        if (const auto* r = std::get_if<protocol::Ask::ResignSaying>(&ask->kind)) question = r->question;
    }

    // A finished game does not count as stalled, even if its last turn still carries the mark.
    const bool stalled = game && game->turn && game->turn->stalled && !game->is_game_over;
    const bool may_claim = stalled && !game->your_turn;
    // The wish to claim counts only while a claim is possible. Once the turn moves on or the game
    // ends, the question disappears although in.claiming may still be set.
    b.claim_confirm = in.claiming && may_claim;

    // The first match wins: the claim question, then an abandoned game, then the action's own
    // question, and the table's headline when none of these applies.
    if (b.claim_confirm)
        b.headline = qtranslate("stall.claim_ask");
    else if (game && game->ended_abandoned)
        b.headline = qtranslate("game.result.no_result");
    else if (question)
        b.headline = *question;
    else
        b.headline = table.headline();

    // Gives an empty string for an id without a shortcut.
    auto tooltip = [&](std::string_view id) {
        const auto key = table.shortcut(id);
        return key ? morvane_kit::keys::told(*key) : QString();
    };

    // Returning here keeps the chips and the other buttons out while the claim is being confirmed,
    // so nothing else can be pressed from the bar.
    if (b.claim_confirm) {
        b.buttons.push_back({"claim-yes", qtranslate("stall.claim_yes"), Look::Primary, Does::ClaimYes});
        b.buttons.push_back({"claim-no", qtranslate("stall.claim_no"), Look::Outline, Does::ClaimNo});
        return b;
    }

    // Chips.
    if (stalled) b.status.push_back(outlined(qtranslate("stall.pill"), "red"));
    if (game && game->invitation) {
        const auto& inv = *game->invitation;
        // An empty object of house rules reads as no house rules and picks the plain wording.
        const bool house = inv.house_rules.is_object() && !inv.house_rules.empty();
        // Someone who has already accepted is no longer treated as being asked, and sees the same
        // progress count as the player who started the invitation.
        const bool invitee = inv.started_by != in.me && !has(inv.accepted, in.me);
        QString line;
        if (invitee)
            line = qtranslate(house ? "invitation.asked" : "invitation.asked_plain",
                              {{"name", name_of(*game, inv.started_by)}});
        else {
            // Only persons answer an invitation; computer players are left out of both counts.
            std::size_t accepted = 0, needed = 0;
            // With three persons and one computer at the table and two of the persons in the
            // accepted list, the line gets 2 accepted of 3 needed.
            for (const auto& p : game->players) {
                if (p.computer) continue;
                ++needed;
                if (has(inv.accepted, p.id)) ++accepted;
            }
            line = qtranslate(house ? "invitation.waiting" : "invitation.waiting_plain",
                              {{"accepted", accepted}, {"needed", needed}});
        }
        b.status.push_back(outlined(line, "amber"));
    }
    if (game && game->ended_by_claim) {
        if (has(game->winners, in.me))
            b.status.push_back(outlined(qtranslate("stall.won_by_claim"), "green"));
        else
            b.status.push_back(outlined(qtranslate("stall.lost_by_claim"), "red"));
    }
    if (game && game->daily_day)
        b.group.push_back(outlined(qtranslate("daily.game", {{"day", *game->daily_day}}), "amber"));
    // While a question is open the tags give way to it. Otherwise a note about caught-up steps
    // replaces the tags instead of joining them.
    if (!question) {
        if (in.steps_note && *in.steps_note) {
            b.group.push_back({qtranslate("game.caught_up_move", {{"name", **in.steps_note}}), Chip::Shape::Filled,
                               "amber"});
        } else {
            for (const auto& tag : table.tags()) {
                switch (tag.tone) {
                case protocol::Tone::Plain: b.group.push_back(outlined(tag.text, "muted")); break;
                case protocol::Tone::Good: b.group.push_back(outlined(tag.text, "green")); break;
                case protocol::Tone::News: b.group.push_back({tag.text, Chip::Shape::Cut, "green"}); break;
                case protocol::Tone::Alert: b.group.push_back({tag.text, Chip::Shape::Filled, "amber"}); break;
                }
            }
        }
    }
    if (game) {
        // The player may have no score in this game. Then no score chip is added, and told_total()
        // gets 0 together with scored as false, so that the 0 can be told from a real score.
        const auto own = game->scores.find(std::string(in.me));
        const bool scored = own != game->scores.end();
        if (scored) b.group.push_back(outlined(scores::score(own->second), scores::score_slot(own->second)));
        const bool computer = std::any_of(game->players.begin(), game->players.end(),
                                          [](const types::PlayerRef& p) { return p.computer.has_value(); });
        const std::optional<types::RunningTotal> none;
        if (auto told = scores::told_total(scored, scored ? own->second : 0, in.total ? *in.total : none, computer))
            b.group.push_back(outlined(*told, "muted"));
        // Only a game with a single player shows the detail here, which is why index 0 is enough.
        if (game->players.size() == 1)
            if (auto detail = table.player_detail(0)) b.group.push_back({*detail, Chip::Shape::Plain, "muted"});
    }
    // An invitation to play again matters only once this game is over. The same flag adds the chip
    // and both answers, and holds back "play-again" below.
    const bool again_shown = game && in.again && *in.again && game->is_game_over;
    if (again_shown)
        b.again = Chip{qtranslate("game.again_asked", {{"name", (*in.again)->name}}), Chip::Shape::Filled, "amber"};

    // Buttons, in the bar's order.
    auto& out = b.buttons;
    if (game && game->invitation) {
        const auto& inv = *game->invitation;
        // The id serves as the text key as well, so renaming a button here also changes which text
        // is looked up.
        auto answer = [&](const char* id, invitation::Reply reply, Look look) {
            out.push_back({id, qtranslate(id), look, Does::Invite, {}, reply, true});
        };
        if (inv.started_by == in.me) {
            answer("invitation.withdraw", invitation::Reply::Withdraw, Look::Ghost);
        } else if (has(inv.accepted, in.me)) {
            // A player who has accepted can still decline until the invitation is gone.
            answer("invitation.decline", invitation::Reply::Decline, Look::Ghost);
        } else {
            answer("invitation.accept", invitation::Reply::Accept, Look::Primary);
            answer("invitation.decline", invitation::Reply::Decline, Look::Ghost);
        }
    }
    if (again_shown) {
        // The labels are those of an ordinary invitation, but the ids carry their own prefix,
        // which keeps the two sets of buttons distinct.
        out.push_back({"again-invitation.accept", qtranslate("invitation.accept"), Look::Primary, Does::Again, {},
                       invitation::Reply::Accept, true});
        out.push_back({"again-invitation.decline", qtranslate("invitation.decline"), Look::Ghost, Does::Again, {},
                       invitation::Reply::Decline, true});
    }
    if (!table.described_moves().empty())
        out.push_back({"moves", qtranslate("moves.button"), Look::Outline, Does::Moves, {}, {}, false,
                       morvane_kit::keys::told("m")});
    const asking::AskOf ask_of = [&](std::string_view id) { return table.ask(id); };
    // shown() must run before apart(), which sorts its entries. The ones that open a resign
    // question end up in b.apart, outside the main row of buttons.
    auto [kept, set_apart] =
        asking::apart(asking::shown(acts, in.asking ? *in.asking : std::nullopt, ask_of), ask_of);
    // The button's own id and the id it acts on can differ: the yes answer is named "ask-yes" but
    // carries the asked action's id with Does::Run, so pressing it performs that action.
    const auto button_of = [&](asking::Shown& e) {
        const Does does = e.press.kind == asking::Press::Kind::Open    ? Does::Prompt
                          : e.press.kind == asking::Press::Kind::Close ? Does::Close
                                                                       : Does::Run;
        const std::string id(e.action.name);
        return Button{id, std::move(e.action.label), look_of(e.action.weight), does, std::move(e.press.id), {}, false,
                      tooltip(id)};
    };
    for (auto& e : kept) out.push_back(button_of(e));
    for (auto& e : set_apart) b.apart.push_back(button_of(e));
    // One deleted player is enough to withhold this button. A daily game offers a new puzzle in
    // its place, under the same id.
    if (game && game->is_game_over && in.startable && !again_shown &&
        std::none_of(game->players.begin(), game->players.end(), [](const types::PlayerRef& p) { return p.deleted; }))
        out.push_back({"play-again", qtranslate(game->daily_day ? "game.new_puzzle" : "game.play_again"),
                       Look::Primary, Does::PlayAgain});
    // Reached only while the claim question is closed, since an open one returned above; pressing
    // this is what asks for it.
    if (may_claim) out.push_back({"claim", qtranslate("stall.claim"), Look::Primary, Does::Claim});
    if (in.replayable && !(game && game->invitation))
        out.push_back({"replay", qtranslate("replay.title"), Look::Ghost, Does::Replay});
    // A daily game has its board whether or not a running total is present; other games need a
    // total that says it has one.
    if (game && (game->daily_day || (in.total && *in.total && (*in.total)->has_board)))
        out.push_back({"high-scores", qtranslate(game->daily_day ? "daily.board" : "score.high_scores"), Look::Ghost,
                       Does::Scores});
    for (const auto& tool : table.tools())
        out.push_back({std::string(tool.name), tool.label, Look::Ghost, Does::Tool, std::string(tool.name), {}, true});
    return b;
}

bool two_rows(std::optional<float> bar_width, std::optional<float> buttons_width, double headline_width,
              double chips_width, bool claim_confirm) {
    // Until both widths have been measured the bar stays on one row, as it does for the claim
    // question.
    if (!bar_width || !buttons_width || claim_confirm) return false;
    // With a bar of 800 and buttons of 300 the limit is 456.5. Headline and chips of 456 together
    // fit on one row, 457 take two. The extra half absorbs small rounding differences in the
    // measured widths.
    const double limit = double(*bar_width) - 44 - double(*buttons_width) + 0.5;
    // A width that cannot be compared counts as not fitting.
    return !(headline_width + chips_width <= limit);
}

// A content height of 70.2 is rounded up to 71 and gives 23 extra; 48 or less gives 0, as does a
// height that is not finite.
float extra_height(double height, bool two) {
    if (!two || !std::isfinite(height)) return 0;
    return float(std::max(std::ceil(height) - 48, 0.0));
}

Point menu_anchor(double window_width, std::optional<Bounds> column, Bounds moves) {
    if (column) {
        // A column at 100 that is 600 wide puts the menu at 712, which needs a window at least
        // 1020 wide. In a narrower one, or without a column, the menu goes 4 below the moves
        // button, aligned with its left edge.
        const double x = column->x + column->width + 12;
        if (window_width >= x + 300 + 8) return {x, moves.y};
    }
    return {moves.x, moves.y + moves.height + 4};
}

}  // namespace morvane::game_screen::bar

namespace morvane::game_screen::gear {

double limit(double window_height, std::optional<float> gear_bottom) {
    // A window 900 high with no measured gear gives 900 - 80 - 8 - 16 = 796. At 240 the sum would
    // be 136, so the floor of 160 applies.
    return std::max(window_height - double(gear_bottom.value_or(80)) - 8 - 16, 160.0);
}

}  // namespace morvane::game_screen::gear
