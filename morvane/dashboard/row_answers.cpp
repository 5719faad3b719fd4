/*
 * Works out what a player can answer about a game's invitation or deletion, and passes the chosen
 * answer to the shell. Free functions derive the request block, the menu and the swipe action from
 * the game and the player's id, and in each of them an invitation comes before deletion.
 * RowAnswers keeps the blocks ready for the view and refreshes them when the shell signals a
 * change. Button presses, menu choices and committed swipes all end in run, which turns an Answer
 * into a shell call.
 */
#include "morvane/dashboard/row_answers.h"

#include <algorithm>

#include "morvane-api/log/logging.h"
#include "morvane-kit/text/text.h"
#include "morvane/deletion/deletion.h"
#include "morvane/header/menus.h"
#include "morvane/invitation/invitation.h"
#include "morvane/shell/shell.h"
#include "morvane/texts/app_texts.h"

namespace morvane::dashboard {

namespace {

using texts::qtranslate;
using Does = Answer::Does;

bool listed(const std::vector<std::string>& ids, std::string_view id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

// A pending request decides first, by whether this player is among those who agreed. Without one,
// a single other human player is enough for AskFirst; computer players are passed over, so a game
// against computers alone gives DeleteNow.
DeleteStanding delete_standing(const types::Game& game, std::string_view me) {
    if (game.delete_request) return listed(game.delete_request->agreed, me) ? DeleteStanding::Agreed : DeleteStanding::Requested;
    for (const auto& p : game.players) {
        if (p.computer) continue;
        if (p.id != me) return DeleteStanding::AskFirst;
    }
    return DeleteStanding::DeleteNow;
}

std::optional<InvitationRole> invitation_role(const types::Game& game, std::string_view me) {
    if (!game.invitation) return std::nullopt;
    // Tested before the accepted list, so whoever started the invitation stays Inviter even if
    // listed there as well.
    if (game.invitation->started_by == me) return InvitationRole::Inviter;
    if (listed(game.invitation->accepted, me)) return InvitationRole::Accepted;
    return InvitationRole::Invited;
}

std::optional<RequestBlock> request_block(const types::Game& game, std::string_view me,
                                          const std::optional<std::string>& deleting_game) {
    RequestBlock block;
    if (game.invitation) {
        block.note = invitation::note(*game.invitation, game.players, me);
        for (const auto reply : invitation::replies(*game.invitation, me)) {
            const std::string key = invitation::label_key(reply);
            block.buttons.push_back({key + "-" + game.id, key, reply == invitation::Reply::Accept ? "primary" : "ghost",
                                     {Does::Reply, reply, false}});
        }
        return block;
    }
    // This player's own open confirmation replaces the block for a deletion request, so its yes
    // and keep buttons do not mix with agree or refuse.
    if (deleting_game == game.id) {
        block.note = texts::translate("delete.confirm");
        block.danger = true;
        block.buttons = {{"delete-yes", "delete.yes", "danger", {Does::Delete, {}, true}},
                         {"delete-keep", "delete.keep", "ghost", {Does::Keep, {}, false}}};
        return block;
    }
    block.note = deletion::note(game, me).value_or("");
    block.danger = true;
    switch (delete_standing(game, me)) {
        case DeleteStanding::Agreed:
            block.buttons = {{"delete-withdraw", "delete.withdraw", "ghost", {Does::Delete, {}, false}}};
            break;
        case DeleteStanding::Requested:
            block.buttons = {{"delete-agree", "delete.agree", "outline", {Does::Confirm, {}, true}},
                             {"delete-refuse", "delete.refuse", "ghost", {Does::Delete, {}, false}}};
            break;
        case DeleteStanding::DeleteNow:
        case DeleteStanding::AskFirst:
            break;
    }
    // DeleteNow and AskFirst add no buttons, so there the block exists only if deletion::note has
    // something to say.
    if (block.note.empty() && block.buttons.empty()) return std::nullopt;
    return block;
}

// The order of entries matters beyond the menu: swipe_action takes the first one, so reordering
// them changes what a swipe does.
std::vector<MenuEntry> row_menu(const types::Game& game, std::string_view me) {
    std::vector<MenuEntry> out;
    if (game.invitation) {
        for (const auto reply : invitation::replies(*game.invitation, me))
            out.push_back({invitation::label_key(reply), false, {Does::Reply, reply, false}});
        return out;
    }
    // Deleting outright and agreeing go through Confirm, while asking, refusing and withdrawing go
    // straight to Delete. There the last field tells them apart: true asks, false refuses or
    // withdraws.
    switch (delete_standing(game, me)) {
        case DeleteStanding::DeleteNow: out.push_back({"delete.delete", true, {Does::Confirm, {}, true}}); break;
        case DeleteStanding::AskFirst: out.push_back({"delete.ask", false, {Does::Delete, {}, true}}); break;
        case DeleteStanding::Requested:
            out.push_back({"delete.agree", true, {Does::Confirm, {}, true}});
            out.push_back({"delete.refuse", false, {Does::Delete, {}, false}});
            break;
        case DeleteStanding::Agreed: out.push_back({"delete.withdraw", false, {Does::Delete, {}, false}}); break;
    }
    return out;
}

std::optional<MenuEntry> swipe_action(const types::Game& game, std::string_view me) {
    if (game.invitation) return std::nullopt;
    auto entries = row_menu(game, me);
    if (entries.empty()) return std::nullopt;
    return entries.front();
}

// ---- the view

RowAnswers::RowAnswers(shell::Shell& shell, QObject* parent) : ViewModel(parent), shell_(&shell) {
    // Followed at once, as the dashboard does, so the rows draw the same turn.
    connect(shell_, &shell::Shell::changed, this, [this] {
        if (rebuild()) emit changed();
    });
    rebuild();
}

// Folds what a block shows into one string: note, danger mark, and each button's id, text and
// look, in order. Labels enter translated, so a change of language alters the key. No block gives
// an empty key, while even a bare block gives at least "|".
QString block_key(const std::optional<RequestBlock>& block) {
    if (!block) return {};
    QString key = QString::fromStdString(block->note) + (block->danger ? "|!" : "|");
    for (const auto& b : block->buttons)
        key += '|' + QString::fromStdString(b.id) + ':' + qtranslate(b.label_key) + ':' + QString::fromStdString(b.look);
    return key;
}

QVariant RowAnswers::blockOf(const QString& game_id, const QVariant&) const {
    const auto it = blocks_.constFind(game_id);
    return it == blocks_.constEnd() ? QVariant() : *it;
}

bool RowAnswers::rebuild() {
    const auto& s = shell_->session();
    if (!s.own_player) {
        // Forgetting the basis makes the next session with a player build again. Otherwise the
        // same player returning to the same games would match the old basis and keep the emptied
        // blocks.
        built_from_.reset();
        if (blocks_.isEmpty()) return false;
        blocks_.clear();
        return true;
    }
    // Holds what the blocks are built from; the language belongs here because notes and labels are
    // stored already translated. Anything further that request_block comes to depend on must be
    // added, or rows would keep outdated blocks.
    Basis basis{games_mark(s), s.deleting_game, s.own_player->id, morvane_kit::text::language()};
    if (built_from_ == basis) return false;
    built_from_ = std::move(basis);
    blocks_.clear();
    for (const auto* list : {&s.games, &s.other_games})
        for (const auto& g : *list) {
            const auto block = request_block(g, s.own_player->id, s.deleting_game);
            if (!block) continue;
            QVariantList buttons;
            // The position in the block is handed to the view as "index" and comes back through
            // press, so the button order here must be the one request_block gives.
            for (std::size_t i = 0; i < block->buttons.size(); ++i) {
                const auto& b = block->buttons[i];
                buttons.append(QVariantMap{{"id", QString::fromStdString(b.id)},
                                           {"label", qtranslate(b.label_key)},
                                           {"look", QString::fromStdString(b.look)},
                                           {"index", int(i)}});
            }
            blocks_.insert(QString::fromStdString(g.id), QVariantMap{{"note", QString::fromStdString(block->note)},
                                                                     {"danger", block->danger},
                                                                     {"buttons", buttons}});
        }
    return true;
}

// Only the fields that fit the kind are read: reply for Reply, agree for Delete. Confirm and Keep
// ignore both.
void RowAnswers::run(const std::string& game_id, const Answer& answer) {
    switch (answer.does) {
        case Does::Reply: shell_->reply_invitation(game_id, answer.reply); break;
        case Does::Confirm: shell_->confirm_delete(game_id); break;
        case Does::Delete: shell_->answer_delete(game_id, answer.agree); break;
        case Does::Keep: shell_->keep_game(); break;
    }
}

void RowAnswers::press(const QString& game_id, int index) {
    const auto& s = shell_->session();
    const auto* game = shell_->find_game(game_id.toStdString());
    if (!game || !s.own_player || index < 0) return;
    // Derived anew from the current session, since the stored blocks carry no answers. The index
    // is then checked against this block, so a press beyond its present buttons does nothing.
    const auto block = request_block(*game, s.own_player->id, s.deleting_game);
    if (!block || std::size_t(index) >= block->buttons.size()) return;
    run(game->id, block->buttons[std::size_t(index)].answer);
}

// One swipe state serves all rows, so at most one game is dragged or open at a time; in any other
// state the key is empty.
QString RowAnswers::swiped_key() const {
    if (const auto* d = std::get_if<swipe::Dragging>(&swipe_)) return QString::fromStdString(d->key);
    if (const auto* o = std::get_if<swipe::Open>(&swipe_)) return QString::fromStdString(o->key);
    return {};
}

double RowAnswers::swipe_offset() const {
    if (const auto* d = std::get_if<swipe::Dragging>(&swipe_)) return d->offset;
    if (std::holds_alternative<swipe::Open>(swipe_)) return open_width_;
    return 0;
}

// The action is looked up again on each call, so the label follows the game's present standing and
// is empty once the game is no longer found.
QString RowAnswers::swipe_label() const {
    const auto key = swiped_key();
    const auto& s = shell_->session();
    const auto* game = key.isEmpty() ? nullptr : shell_->find_game(key.toStdString());
    if (!game || !s.own_player) return {};
    const auto action = swipe_action(*game, s.own_player->id);
    return action ? qtranslate(action->label_key) : QString();
}

bool RowAnswers::scroll(const QString& game_id, double dx, double dy, bool lines, bool touch, int phase,
                        double window_width) {
    // Keeps the cast to swipe::Phase below within 0 to 3; other phases and input that is not touch
    // leave the swipe as it was.
    if (!touch || phase < 0 || phase > 3) return false;
    // Deltas given in lines are scaled to the unit of the widths below: 3 lines count as 48.
    if (lines) {
        dx *= 16;
        dy *= 16;
    }
    const std::string id = game_id.toStdString();
    const auto& s = shell_->session();
    const auto* game = shell_->find_game(id);
    if (!game || !s.own_player) return false;
    const auto action = swipe_action(*game, s.own_player->id);
    if (!action) return false;
    const float width = action->label_key == "delete.delete" ? 96 : 120;
    const auto stepped = swipe::step(swipe_, {id, float(dx), float(dy), width, float(window_width / 2),
                                              static_cast<swipe::Phase>(phase)});
    // The width is stored together with the new state because swipe_offset reports it for an open
    // row. An event that leaves the state alone sends no signal.
    if (stepped.swipe != swipe_) {
        swipe_ = stepped.swipe;
        open_width_ = width;
        emit changed();
    }
    // The new swipe state is stored and signalled before the answer runs, so whatever the shell
    // changes in response finds the swipe already settled.
    if (stepped.committed) {
        morvane_api::log::write({morvane_api::log::Level::info, "morvane::shell", "delete", {{"why", "swipe"}}, __FILE__});
        run(id, action->answer);
    }
    // A purely vertical event gives false, even when it changed the swipe state.
    return dx != 0;
}

void RowAnswers::withdrawOpen(const QString& game_id) { shell_->withdraw_open(game_id.toStdString()); }

void RowAnswers::seatComputer(const QString& game_id, const QString& strength) {
    shell_->seat_open_computer(game_id.toStdString(), strength.toStdString());
}

morvane_kit::dropdown::Dropdown* RowAnswers::menu(const QString& game_id, double anchor_width) {
    using morvane_kit::dropdown::Menu;
    using morvane_kit::dropdown::Row;
    const auto& s = shell_->session();
    const auto* game = shell_->find_game(game_id.toStdString());
    if (!game || !s.own_player) return nullptr;
    Menu menu;
    for (const auto& entry : row_menu(*game, s.own_player->id)) {
        // Copied for the handler, which runs when an entry is chosen, after this loop's entries
        // are gone.
        const std::string id = game->id;
        const Answer answer = entry.answer;
        menu = std::move(menu).row(Row(qtranslate(entry.label_key))
                                       .danger(entry.danger)
                                       .on_choose(header::menus::on(*this, [id, answer](RowAnswers& self) {
                                           self.run(id, answer);
                                       })));
    }
    return header::menus::open(std::move(menu), shell_->context(), anchor_width, this);
}

}  // namespace morvane::dashboard
