#pragma once

// The friends page: one long-lived view model the shell makes when the page is shown
// and drops when it is left. It keeps copies of the shell's lists (refreshed by every
// drawing, so that clicks see what the screen shows), the one friend chat and the one
// group chat it may have open, and what its detail pane shows. It never changes the
// shell's data: everything that concerns the shell leaves as a signal.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-api/client/client.h"
#include "morvane-api/client/live/hint.h"
#include "morvane-api/client/live/live.h"
#include "morvane-api/types/beta_invite_records.h"
#include "morvane-api/types/invite_links.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/motion/timers.h"
#include "morvane-kit/motion/wall_clock.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane/chat_panes/friend_chat.h"
#include "morvane/chat_panes/group_chat.h"
#include "morvane/friends/add_friend.h"
#include "morvane/friends/beta_invites.h"
#include "morvane/friends/blocking.h"
#include "morvane/friends/circle.h"
#include "morvane/friends/entries.h"
#include "morvane/friends/friend_cards.h"
#include "morvane/shell/task_slot.h"
#include "morvane/start/scene.h"

namespace morvane_kit {
class Context;
}

namespace morvane::friends {

// The row a former friend is drawn and matched by: a deleted account's row is named
// "deleted:" and its chat id, and "Deleted Player".
Friend former_row(const types::FormerFriend& former);

// The circle without the friends of that id; everything else as it was.
Circle removed(Circle circle, std::string_view friend_id);

// What the detail pane shows: the first that holds of these, in this order.
enum class Detail : std::uint8_t { NewGroup, GroupChat, Link, FriendChat, Invite, Empty };

struct DetailFacts {
    bool new_group = false;
    bool group_chat = false;
    bool picked_waiting_link = false;    // the picked link is among the waiting ones
    bool friend_chat = false;
    bool picked_waiting_invite = false;  // the picked invitation still waits
};
Detail detail_of(const DetailFacts& facts);
const char* detail_name(Detail detail);

class Friends : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes the friends page")
    Q_PROPERTY(morvane::friends::FriendCards* cards READ cards CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* formerRows READ former_rows CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* blockedRows READ blocked_rows CONSTANT)
    Q_PROPERTY(morvane::blocking::Layer* questions READ questions CONSTANT)
    // The add-friend panel under the list's add-a-friend heading.
    Q_PROPERTY(morvane::add_friend::AddFriend* addFriend READ add_friend CONSTANT)
    // "new_group", "group_chat", "link", "friend_chat", "invite" or "empty".
    Q_PROPERTY(QString detail READ detail_text NOTIFY changed)
    Q_PROPERTY(morvane::chat_panes::FriendChat* friendChat READ friend_chat NOTIFY changed)
    Q_PROPERTY(morvane::chat_panes::GroupChat* groupChat READ group_chat NOTIFY changed)
    Q_PROPERTY(bool showFormer READ show_former NOTIFY changed)
    Q_PROPERTY(bool showBlocked READ show_blocked NOTIFY changed)
    Q_PROPERTY(bool hasFormer READ has_former NOTIFY changed)
    Q_PROPERTY(bool hasBlocked READ has_blocked NOTIFY changed)
    Q_PROPERTY(bool noFriends READ no_friends NOTIFY changed)
    Q_PROPERTY(QString titleText READ title_text NOTIFY changed)
    Q_PROPERTY(QString backText READ back_text NOTIFY changed)
    Q_PROPERTY(QString friendsHeading READ friends_heading NOTIFY changed)
    Q_PROPERTY(QString noneText READ none_text NOTIFY changed)
    Q_PROPERTY(QString formerHeading READ former_heading NOTIFY changed)
    Q_PROPERTY(QString blockedHeading READ blocked_heading NOTIFY changed)
    Q_PROPERTY(QString unblockText READ unblock_text NOTIFY changed)
    Q_PROPERTY(QString pickText READ pick_text NOTIFY changed)
    // Why the lists or the invitations did not load (empty: they did), and the button
    // that asks again.
    Q_PROPERTY(QString circleFailure READ circle_failure NOTIFY changed)
    Q_PROPERTY(QString invitesFailure READ invites_failure NOTIFY changed)
    Q_PROPERTY(QString tryAgainText READ try_again_text NOTIFY changed)
    // ---- requests, invitations, links and groups
    // Rows: id, name, line, incoming, busy.
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* receivedRows READ received_rows CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* sentRows READ sent_rows CONSTANT)
    // Rows: id, title, unread, open.
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* groupRows READ group_rows CONSTANT)
    // Rows: kind ("link" or "invite"), id, elementId, reachKey, title, status, picked.
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* waitingRows READ waiting_rows CONSTANT)
    Q_PROPERTY(morvane::friends::NewGroupPicks* groupPicks READ group_picks CONSTANT)
    // The picked waiting invitation or link as the detail pane shows it (empty: none).
    Q_PROPERTY(QVariantMap inviteDetail READ invite_detail NOTIFY changed)
    Q_PROPERTY(QVariantMap linkDetail READ link_detail NOTIFY changed)
    // The new-group form: its name, error, count text and whether it can start.
    Q_PROPERTY(QVariantMap groupForm READ group_form NOTIFY changed)
    Q_PROPERTY(bool giving READ giving NOTIFY changed)
    Q_PROPERTY(bool dailyLimitHit READ daily_limit_hit NOTIFY changed)
    Q_PROPERTY(bool referral READ referral NOTIFY changed)
    Q_PROPERTY(int linkUses READ link_uses NOTIFY changed)
    Q_PROPERTY(bool canCreateLink READ can_create_link NOTIFY changed)
    Q_PROPERTY(bool linkLimitReached READ link_limit_reached NOTIFY changed)
    Q_PROPERTY(bool creatingLink READ creating_link NOTIFY changed)
    // Rises each time the e-mail field is to be emptied, or focused.
    Q_PROPERTY(int emailClears READ email_clears NOTIFY changed)
    Q_PROPERTY(int emailFocuses READ email_focuses NOTIFY changed)
    // Counts the drawings; bindings that call functions pass it to be asked again.
    Q_PROPERTY(int drawn READ drawn NOTIFY changed)
public:
    using Client = morvane_api::client::Client;
    using Hint = morvane_api::live::Hint;
    using Group = types::Group;

    // `pending_open`: a friend, former friend or group whose chat the first drawing
    // that knows them opens. The invitations and links start loading at once.
    Friends(Client client, std::string me, std::optional<morvane_api::live::Typist> typist, bool focus_email_input,
            std::optional<std::string> pending_open, morvane_kit::Context* context = nullptr,
            const morvane_kit::Clock& clock = morvane_kit::steady_clock(),
            morvane_kit::Timers& timers = morvane_kit::qt_timers(), QObject* parent = nullptr);
    ~Friends() override;

    // ---- what the shell calls

    // Each drawing: the friends as entries, the circle, and the back button's action.
    // Copies the lists, keeps the open chats in step, opens a pending chat and
    // applies a staged target. Redraws only when something changed.
    void page(std::vector<Friend> friends, const Circle& circle, std::function<void()> back = {});
    // Reloads the invitations and links.
    void load();
    // The first invitations load answered, nothing staged waits, and the add-friend
    // panel has its played-with players and no search in flight.
    bool settled() const;
    void heard_typing(const Hint::Typing& hint);
    void chat_hint(const Hint::Chat& hint);
    void reaction_hint(const Hint::Reaction& hint);
    void read_open_chats();
    void refetch_open_chats();
    // Whether the main window is active; the open chats mark read only while it is.
    void set_looking(bool looking);
    void set_pending_open(std::optional<std::string> id);
    void set_staged(std::optional<scene::FriendsAt> staged);
    void set_referral(bool referral) { referral_ = referral; }
    // Where the copy buttons tell the window (its information toasts).
    void set_toaster(std::function<void(const QString&)> toast) { toast_ = std::move(toast); }
    // The wall clock the links' time left is read from.
    void set_wall_clock(const morvane_kit::WallClock& clock) { wall_clock_ = &clock; }

    // ---- the chats

    // Opens the chat with a friend or former friend; nothing for anyone else, for a
    // row without a chat, or for the chat already open.
    void chat_with(const std::string& player_id);
    std::optional<std::string> chatting_with() const;
    // Opens a group's chat; nothing for a group the page does not know or already open.
    void open_group(const std::string& group_id);
    std::optional<std::string> group_open() const;

    // ---- what the page holds

    const std::string& me() const { return me_; }
    const std::vector<Friend>& friends() const { return friends_; }
    const std::vector<types::FormerFriend>& former() const { return former_; }
    const std::vector<types::BlockedPlayer>& blocked() const { return blocked_; }
    const std::vector<Group>& groups() const { return groups_; }
    const std::optional<std::string>& pending_open() const { return pending_open_; }
    const std::optional<scene::FriendsAt>& staged() const { return staged_; }
    const std::optional<NewGroup>& new_group() const { return new_group_; }
    bool referral() const { return referral_; }
    bool focus_email_input() const { return focus_email_input_; }
    bool invites_loaded() const { return invites_loaded_; }
    Detail shown_detail() const;
    const std::vector<types::BetaInvite>& beta_invites() const { return beta_invites_; }
    const std::vector<types::InviteLink>& links() const { return links_; }
    const std::set<std::string>& sending() const { return sending_; }
    const std::set<std::string>& answering() const { return answering_; }
    const std::optional<std::string>& picked_invite() const { return picked_invite_; }
    const std::optional<std::string>& picked_link() const { return picked_link_; }
    const std::string& email_text() const { return email_text_; }
    bool group_starting() const { return group_start_.running(); }
    // The e-mail status key of an invitation, none once its invitee joined.
    std::optional<std::string_view> status(const types::BetaInvite& invite) const;

    // ---- loading (also `load` above)

    void load_links();
    // Polls the invitations twice, about 2 s and 10 s from now, while the e-mail of
    // this one is awaited.
    void look_again(const std::string& invite_id);

    // ---- friend requests: verb "accept", "decline" or "withdraw"

    void answer(const std::string& request_id, std::string_view verb);

    // ---- e-mail invitations

    void give();
    void email_again(const std::string& invite_id);
    void withdraw(const std::string& invite_id);
    void pick_invite(const std::string& invite_id);

    // ---- invite links

    void create_link();
    void withdraw_link(const std::string& link_id);
    void pick_link(const std::string& link_id);

    // ---- groups

    void open_new_group();
    void toggle_pick(const std::string& player_id);
    void start_group();
    void cancel_group();

    // ---- for QML

    FriendCards* cards() { return &cards_; }
    morvane_kit::ui::KeyedListModel* former_rows() { return &former_model_; }
    morvane_kit::ui::KeyedListModel* blocked_rows() { return &blocked_model_; }
    blocking::Layer* questions() { return &layer_; }
    add_friend::AddFriend* add_friend() const { return add_friend_.get(); }
    chat_panes::FriendChat* friend_chat() const;
    chat_panes::GroupChat* group_chat() const;
    QString detail_text() const { return detail_name(shown_detail()); }
    bool show_former() const { return show_former_; }
    bool show_blocked() const { return show_blocked_; }
    bool has_former() const { return !former_.empty(); }
    bool has_blocked() const { return !blocked_.empty(); }
    // No friends after a load that worked: a failed one may have left some out.
    bool no_friends() const { return friends_.empty() && !circle_failure_; }
    QString circle_failure() const { return QString::fromStdString(circle_failure_.value_or("")); }
    // The first of the invitations' and the links' failures.
    QString invites_failure() const;
    QString try_again_text() const;
    QString title_text() const;
    QString back_text() const;
    QString friends_heading() const;
    QString none_text() const;
    QString former_heading() const;
    QString blocked_heading() const;
    QString unblock_text() const;
    QString pick_text() const;
    int drawn() const { return drawn_; }

    Q_INVOKABLE void backClicked();
    // The lists' "Try again": the shell loads the circle again.
    Q_INVOKABLE void retryCircle() { emit answered(); }
    // The invitations' "Try again".
    Q_INVOKABLE void retryInvites() { load(); }
    Q_INVOKABLE void toggleFormer();
    Q_INVOKABLE void toggleBlocked();
    Q_INVOKABLE void formerClicked(const QString& id);
    // Asks first; the answer's OK emits unblockPlayer.
    Q_INVOKABLE void unblockClicked(const QString& id);
    // A friend's picture for the former rows; `drawn` makes QML ask again.
    Q_INVOKABLE QVariant pictureOf(const QString& id, int drawn) const;

    // A text by key in the current language; `drawn` makes QML ask again.
    Q_INVOKABLE QString text(const QString& key, int drawn) const;
    Q_INVOKABLE void answerClicked(const QString& request_id, const QString& verb);
    Q_INVOKABLE void emailEdited(const QString& text);
    Q_INVOKABLE void emailEntered() { give(); }
    Q_INVOKABLE void giveClicked() { give(); }
    Q_INVOKABLE void waitingClicked(const QString& kind, const QString& id);
    Q_INVOKABLE void copyInvite();
    Q_INVOKABLE void sendAgainClicked(const QString& id) { email_again(id.toStdString()); }
    Q_INVOKABLE void withdrawInviteClicked(const QString& id) { withdraw(id.toStdString()); }
    Q_INVOKABLE void fewerUses();
    Q_INVOKABLE void moreUses();
    Q_INVOKABLE void createLinkClicked() { create_link(); }
    Q_INVOKABLE void copyLink(const QString& id);
    Q_INVOKABLE void withdrawLinkClicked(const QString& id) { withdraw_link(id.toStdString()); }
    Q_INVOKABLE void newGroupClicked() { open_new_group(); }
    Q_INVOKABLE void groupClicked(const QString& id) { open_group(id.toStdString()); }
    Q_INVOKABLE void groupNameEdited(const QString& text);
    Q_INVOKABLE void startGroupClicked() { start_group(); }
    Q_INVOKABLE void cancelGroupClicked() { cancel_group(); }

    morvane_kit::ui::KeyedListModel* received_rows() { return &received_model_; }
    morvane_kit::ui::KeyedListModel* sent_rows() { return &sent_model_; }
    morvane_kit::ui::KeyedListModel* group_rows() { return &group_model_; }
    morvane_kit::ui::KeyedListModel* waiting_rows() { return &waiting_model_; }
    NewGroupPicks* group_picks() { return &picks_; }
    QVariantMap invite_detail() const;
    QVariantMap link_detail() const;
    QVariantMap group_form() const;
    bool giving() const { return giving_; }
    bool daily_limit_hit() const { return daily_limit_hit_; }
    int link_uses() const { return int(link_uses_); }
    bool can_create_link() const;
    bool link_limit_reached() const;
    bool creating_link() const { return creating_link_; }
    int email_clears() const { return email_clears_; }
    int email_focuses() const { return email_focuses_; }

signals:
    void failed(const morvane::beta_invites::Failed& failure);
    void openProfile(const QString& player_id);
    void removeFriend(const QString& player_id);
    // The circle wants reloading: a request was answered, a group started or changed.
    void answered();
    void takeSeat(const QString& game_id);
    void startGame(const morvane_api::types::Group& group);
    void readUp();
    void startWith(const QString& player_id);
    void blockPlayer(const QString& player_id);
    void unblockPlayer(const QString& player_id);

private:
    struct OpenFriendChat {
        std::unique_ptr<chat_panes::FriendChat, void (*)(QObject*)> chat;
        std::array<morvane_kit::Subscription, 2> subscriptions;  // StartWith, ReadUp
    };
    struct OpenGroupChat {
        std::unique_ptr<chat_panes::GroupChat, void (*)(QObject*)> chat;
        std::array<morvane_kit::Subscription, 4> subscriptions;  // Left, Changed, StartGame, ReadUp
    };

    const Friend* friend_of(std::string_view id) const;
    std::optional<Friend> former_of(std::string_view id) const;
    // Steps of a drawing; each says whether it changed anything.
    bool keep_group_chat();
    bool keep_friend_chat();
    bool open_pending();
    // The add-friend panel's Open: a friend's chat, else the player's profile.
    void open_found(const std::string& player_id);
    bool apply_staged();
    void close_group_chat();
    void close_friend_chat();
    void drop_new_group();
    std::vector<std::reference_wrapper<const types::BetaInvite>> waiting_invites() const;
    // Clears every other choice of the detail pane.
    void clear_detail();
    void settle_invites();
    void settle_groups();
    void settle() override;

    Client client_;
    std::string me_;
    std::optional<morvane_api::live::Typist> typist_;
    morvane_kit::Context* context_;
    const morvane_kit::Clock& clock_;
    morvane_kit::Timers& timers_;

    std::vector<types::BetaInvite> beta_invites_;
    std::optional<std::string> picked_invite_;
    std::set<std::string> sending_;
    std::set<std::string> answering_;
    // The friend rows; they hold the friend whose removal is being asked.
    FriendCards cards_;
    std::vector<Friend> friends_;
    std::vector<types::FormerFriend> former_;
    std::vector<types::BlockedPlayer> blocked_;
    std::optional<std::string> pending_open_;
    std::optional<scene::FriendsAt> staged_;
    std::optional<OpenFriendChat> friend_chat_;
    std::vector<Group> groups_;
    std::optional<OpenGroupChat> group_chat_;
    std::optional<NewGroup> new_group_;
    std::vector<types::InviteLink> links_;
    std::optional<std::string> picked_link_;
    std::uint32_t link_uses_ = 1;
    bool invites_loaded_ = false;
    std::optional<std::string> circle_failure_;
    std::optional<std::string> invites_failure_;
    std::optional<std::string> links_failure_;
    bool daily_limit_hit_ = false;
    bool giving_ = false;
    bool clear_email_input_ = false;
    bool focus_email_input_ = false;
    bool show_former_ = false;
    bool show_blocked_ = false;
    bool creating_link_ = false;
    bool referral_ = false;

    types::FriendRequests requests_;
    // A group this page started, kept in front until the shell's circle has it.
    std::optional<Group> started_group_;
    std::string email_text_;
    // The new-group form's start request; dropped with the form.
    shell::TaskSlot group_start_;
    int email_clears_ = 0;
    int email_focuses_ = 0;
    std::function<void(const QString&)> toast_;
    const morvane_kit::WallClock* wall_clock_ = &morvane_kit::wall_clock();
    NewGroupPicks picks_;
    morvane_kit::ui::KeyedListModel received_model_;
    morvane_kit::ui::KeyedListModel sent_model_;
    morvane_kit::ui::KeyedListModel group_model_;
    morvane_kit::ui::KeyedListModel waiting_model_;

    std::optional<bool> looking_;
    std::vector<std::string> online_friends_;  // what the open group chat was told
    std::function<void()> back_;
    blocking::Layer layer_;
    morvane_kit::ui::KeyedListModel former_model_;
    morvane_kit::ui::KeyedListModel blocked_model_;
    int drawn_ = 0;
    // Made with the page; its events reach the page and, through the shell's slot, the shell.
    std::unique_ptr<add_friend::AddFriend, void (*)(QObject*)> add_friend_{nullptr, nullptr};
};

}  // namespace morvane::friends
