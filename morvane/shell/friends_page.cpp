// The friends page in the shell: one slot holding the page with the shell's
// subscriptions, made and dropped by each settle, fed at each settle while it stands,
// and the live channel's events and the window's activity passed on to it.

#include "morvane/friends/page_slot.h"
#include "morvane/shell/shell.h"

namespace morvane::shell {

void Shell::make_friends_page() {
    friends::ShellSide side;
    side.failed = [this](const Error& error) { view_failed(error); };
    side.redraw = [this] { notify(); };
    side.load_circle = [this] { load_circle(); };
    side.show_profile = [this](std::string id) { show_profile(Who{Who::Kind::Player, std::move(id)}); };
    side.remove_friend = [this](std::string id) { remove_friend(id); };
    side.start_with = [this](std::string id) { start_with(id); };
    side.take_open = [this](std::string id) { take_open(std::move(id)); };
    side.block_player = [this](std::string id) { block_player(id); };
    side.unblock_player = [this](std::string id) { unblock_player(id); };
    side.start_with_group = [this](types::Group group) { start_with_group(group); };
    side.asked = [this](types::AskedFriend answer) { friend_asked(std::move(answer)); };
    // The copy buttons' notices.
    side.info_toast = [this](const QString& text) { inform(text); };
    friends_slot_ = std::make_unique<friends::PageSlot>(std::move(side), context_, steady(), *timers_, wall_clock());
}

QObject* Shell::friends_page() const { return friends_slot_ ? friends_slot_->page() : nullptr; }

void Shell::sync_friends() {
    auto& s = session_;
    const bool wanted = s.friends_shown && s.own_player.has_value();
    // The one-shot inputs go to the page that is made now, and to it only.
    auto* page = friends_slot_->reconcile(wanted, [this] {
        auto& s = session_;
        friends::Birth birth{client_, s.own_player->id};
        birth.typist = s.typist;
        birth.focus_email_input = std::exchange(s.invite_requested, false);
        birth.pending_open = std::exchange(s.friend_chat, std::nullopt);
        birth.staged = std::exchange(s.friends_at, std::nullopt);
        return birth;
    });
    if (!page) {
        s.friends_view.reset();
        return;
    }
    // A place asked for while the page stands (the settings' blocked players) goes to it.
    if (s.friends_at) page->set_staged(std::exchange(s.friends_at, std::nullopt));
    Session::FriendsView view;
    view.chatting_with = [page] { return page->chatting_with(); };
    view.group_open = [page] { return page->group_open(); };
    s.friends_view = std::move(view);
    // The add-friend panel names the game types a found player plays as the player does.
    friends_slot_->set_known(type_names(), game_types_);
    friends_slot_->render(friend_list(), s.circle, [this] { show_friends(false); });
}

void Shell::friends_heard(const morvane_api::live::LiveEvent& event) {
    if (friends_slot_) friends_slot_->hear(event);
}

void Shell::friends_looking(bool active) {
    if (friends_slot_) friends_slot_->window_activation(active);
}

void Shell::drop_friends_page() {
    if (friends_slot_) friends_slot_->reconcile(false, {});
    session_.friends_view.reset();
}

}  // namespace morvane::shell
