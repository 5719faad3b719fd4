#pragma once

// The shell's side of the friends page: the one slot that holds the page with the
// shell's subscriptions to it, made and dropped by the shell's drawing, and the road
// of live hints and window activation to it. The shell keeps one PageSlot and calls:
//
//   reconcile(shown && signed_in, birth)   at every drawing, before anything reads the page
//   set_known(names, game types)           at every drawing while page() is set, before render
//   render(friends, circle, back)          at every drawing while page() is set
//   open_friend_chat(id)                   from Shell::open_friend_chat (false: keep the id)
//   hear(event)                            for every live event, after the shell's own steps
//   window_activation(active)              when the main window's activity changes
//
// Dropping the slot (or the PageSlot) drops the page and every subscription with it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "morvane-api/client/client.h"
#include "morvane-api/client/live/live.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/motion/timers.h"
#include "morvane-kit/motion/wall_clock.h"
#include "morvane/friends/circle.h"
#include "morvane/friends/entries.h"
#include "morvane/friends/friends_page.h"
#include "morvane/start/scene.h"

namespace morvane_kit {
class Context;
}

namespace morvane::friends {

// What the shell does for each event of the page, in the order the slot subscribes.
// Payloads are copies. Every member must be set.
struct ShellSide {
    std::function<void(const morvane_api::client::Error&)> failed;  // unless it signs out: show its text; redraw
    std::function<void()> redraw;                                    // any redraw of the page
    std::function<void()> load_circle;                               // Answered
    std::function<void(std::string)> show_profile;                   // OpenProfile
    std::function<void(std::string)> remove_friend;                  // RemoveFriend
    std::function<void(std::string)> start_with;                     // StartWith
    std::function<void(std::string)> take_open;                      // TakeSeat
    // ReadUp reloads the circle too (load_circle).
    std::function<void(std::string)> block_player;                   // BlockPlayer
    std::function<void(std::string)> unblock_player;                 // UnblockPlayer
    std::function<void(types::Group)> start_with_group;              // StartGame
    // The add-friend panel's: its failures go to `failed`, its seats to `take_open`.
    std::function<void(types::AskedFriend)> asked;                   // Asked: the circle holds the request
    // Not an event: the copy buttons' notices go to the window's information toasts.
    std::function<void(const QString&)> info_toast;
};

// What a new page is made of. The shell takes its focus request, pending friend chat
// and pending scene step out as it fills this in: they go to this page only.
struct Birth {
    morvane_api::client::Client client;
    std::string me;
    std::optional<morvane_api::live::Typist> typist;
    bool focus_email_input = false;
    std::optional<std::string> pending_open;
    std::optional<scene::FriendsAt> staged;
    bool referral = false;
};

class PageSlot {
public:
    PageSlot(ShellSide side, morvane_kit::Context* context = nullptr,
             const morvane_kit::Clock& clock = morvane_kit::steady_clock(),
             morvane_kit::Timers& timers = morvane_kit::qt_timers(),
             const morvane_kit::WallClock& wall_clock = morvane_kit::wall_clock());
    ~PageSlot();
    PageSlot(const PageSlot&) = delete;
    PageSlot& operator=(const PageSlot&) = delete;

    // While `wanted` (the page is shown and a player is signed in) the page is kept, or
    // made from `birth()` when the slot is empty; otherwise the slot is emptied.
    Friends* reconcile(bool wanted, const std::function<Birth()>& birth);
    Friends* page() const { return page_.get(); }
    // The subscriptions held with the page (none without one).
    std::size_t subscriptions() const { return subscriptions_.size(); }

    // The game types the add-friend panel names and summarises seats by; no redraw
    // when they are as before.
    void set_known(add_friend::Names names, std::vector<types::GameType> games);
    // The page's drawing: the friends as entries, the circle and the back action.
    void render(std::vector<Friend> friends, const Circle& circle, std::function<void()> back);
    // A friend chat to open: the page takes it for its next drawing; false when there
    // is no page, and the shell keeps the id for the next one.
    bool open_friend_chat(std::string player_id);
    // The live events that concern the page: reconnection refetches its open chats;
    // "typing" and "reaction" naming a chat, "chat" and "friends" reach it.
    void hear(const morvane_api::live::LiveEvent& event);
    // The open chats mark read when the window becomes active.
    void window_activation(bool active);

private:
    void drop();

    ShellSide side_;
    morvane_kit::Context* context_;
    const morvane_kit::Clock& clock_;
    morvane_kit::Timers& timers_;
    const morvane_kit::WallClock& wall_clock_;
    std::optional<bool> active_;
    // Declared after the page's handle: they go first.
    std::unique_ptr<Friends, void (*)(QObject*)> page_{nullptr, nullptr};
    std::unique_ptr<QObject> guard_;
    std::vector<morvane_kit::Subscription> subscriptions_;
};

}  // namespace morvane::friends
