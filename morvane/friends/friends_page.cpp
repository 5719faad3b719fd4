/*
 * Runs the friends page: it holds the lists, decides what the detail pane shows and opens and
 * closes the chats. page() takes the host's newest friends and circle, compares them with what is
 * held, adjusts the open chats and redraws just when something moved. settle() then spreads the
 * held state over the row models, the add-friend panel and the open chat. Clicks arrive as signals
 * from the cards, the boxes and the panel, connected in the constructor, and are handled here or
 * passed on to the host. Opening one thing in the detail pane first clears the others.
 */
#include "morvane/friends/friends_page.h"

#include <algorithm>

#include "morvane-kit/base/context.h"
#include "morvane/chat_panes/groups.h"
#include "morvane/pictures/pictures.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"

namespace morvane::friends {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The deleter of the owned chats and the panel. deleteLater() waits for the event loop, so an
// object can be released while one of its own functions is still on the stack.
void later(QObject* object) {
    if (object) object->deleteLater();
}

// A count of 3 puts " (3)" after the translated heading; zero is written out as " (0)".
QString counted_heading(const char* key, std::size_t count) {
    return texts::qtranslate(key) + QStringLiteral(" (%1)").arg(count);
}

}  // namespace

Friend former_row(const types::FormerFriend& former) {
    Friend out;
    // A deleted player comes without an id, and several of them would share the empty one. The
    // chat's id makes a distinct key: chat "c7" gives "deleted:c7". former_of() compares with
    // these made-up ids, so a click on such a row still finds its chat.
    if (former.id.empty()) {
        out.id = "deleted:" + former.chat_id;
        out.name = texts::translate("players.deleted");
    } else {
        out.id = former.id;
        out.name = former.name;
    }
    out.chat_id = former.chat_id;
    out.unread = former.chat_unread;
    return out;
}

// Works on its own copy of the circle and touches just the friends; an id that is not among them
// gives the circle back unchanged.
Circle removed(Circle circle, std::string_view friend_id) {
    std::erase_if(circle.friends, [&](const types::Friend& f) { return f.id == friend_id; });
    return circle;
}

// The order is the priority when several facts hold: with a waiting link picked and a friend chat
// open, the link is shown. A pick that no longer waits is false here and lets the next fact
// through.
Detail detail_of(const DetailFacts& f) {
    if (f.new_group) return Detail::NewGroup;
    if (f.group_chat) return Detail::GroupChat;
    if (f.picked_waiting_link) return Detail::Link;
    if (f.friend_chat) return Detail::FriendChat;
    if (f.picked_waiting_invite) return Detail::Invite;
    return Detail::Empty;
}

const char* detail_name(Detail detail) {
    switch (detail) {
    case Detail::NewGroup: return "new_group";
    case Detail::GroupChat: return "group_chat";
    case Detail::Link: return "link";
    case Detail::FriendChat: return "friend_chat";
    case Detail::Invite: return "invite";
    case Detail::Empty: return "empty";
    }
    // Reached just for a value outside the enum.
    return "empty";
}

// Wires up the parts and starts the first loading. pending_open_ is merely stored: the friends and
// groups are still unknown here, so open_pending() tries it once page() has brought them.
Friends::Friends(Client client, std::string me, std::optional<morvane_api::live::Typist> typist,
                 bool focus_email_input, std::optional<std::string> pending_open, morvane_kit::Context* context,
                 const morvane_kit::Clock& clock, morvane_kit::Timers& timers, QObject* parent)
    : ViewModel(parent),
      client_(std::move(client)),
      me_(std::move(me)),
      typist_(std::move(typist)),
      context_(context),
      clock_(clock),
      timers_(timers),
      cards_(Place::FriendsPage, context, this),
      pending_open_(std::move(pending_open)),
      focus_email_input_(focus_email_input),
      picks_(this),
      received_model_(this),
      sent_model_(this),
      group_model_(this),
      waiting_model_(this),
      layer_(this),
      former_model_(this),
      blocked_model_(this) {
    // The rows only draw and route; the page decides.
    connect(&cards_, &FriendCards::openChat, this, [this](const QString& id) { chat_with(id.toStdString()); });
    connect(&cards_, &FriendCards::showProfile, this, &Friends::openProfile);
    connect(&cards_, &FriendCards::blockPlayer, this, &Friends::blockPlayer);
    connect(&cards_, &FriendCards::removeFriend, this, &Friends::removeFriend);
    connect(&cards_, &FriendCards::takeSeat, this, &Friends::takeSeat);
    connect(&picks_, &NewGroupPicks::togglePick, this, [this](const QString& id) { toggle_pick(id.toStdString()); });
    // Whatever invalidates the context, such as a picture that has arrived, redraws the page as
    // well.
    if (context_) connect(context_, &morvane_kit::Context::invalidated, this, &Friends::notify);
    if (context_) layer_.follow(*context_);
    // The panel gets no parent; the smart pointer with later() as its deleter owns it.
    add_friend_ = {new add_friend::AddFriend(client_, context_, timers_), &later};
    auto* panel = add_friend_.get();
    connect(panel, &add_friend::AddFriend::changed, this, &Friends::notify);
    connect(panel, &add_friend::AddFriend::answer, this,
            [this](const add_friend::Answer& a) { answer(a.request, a.verb); });
    connect(panel, &add_friend::AddFriend::open, this, [this](const add_friend::Open& o) { open_found(o.player); });
    load();
}

Friends::~Friends() {
    // The chats and the panel go before the page they report to.
    friend_chat_.reset();
    group_chat_.reset();
    add_friend_.reset();
}

// ---- the drawing

void Friends::page(std::vector<Friend> friends, const Circle& circle, std::function<void()> back) {
    back_ = std::move(back);
    bool moved = false;
    if (clear_email_input_) {
        // The flag was set by give() after a successful invitation. The counter tells QML to empty
        // its input: each clearing makes a new number, so a second one is noticed as well, which a
        // flag left at true would not achieve.
        clear_email_input_ = false;
        email_text_.clear();
        ++email_clears_;
        moved = true;
    }
    if (focus_email_input_) {
        focus_email_input_ = false;
        ++email_focuses_;
        moved = true;
    }
    auto groups = circle.groups;
    // A group just started may be missing from a circle that was fetched earlier. It is put in
    // front until the circle contains it, and from then on the circle's own entry is used;
    // otherwise keep_group_chat() would close the new chat at once.
    if (started_group_) {
        if (std::ranges::find(groups, started_group_->id, &Group::id) == groups.end())
            groups.insert(groups.begin(), *started_group_);
        else
            started_group_.reset();
    }
    if (circle.failure != circle_failure_) {
        circle_failure_ = circle.failure;
        moved = true;
    }
    // Compared before storing: a drawing that brings equal lists moves nothing and causes no
    // redraw.
    if (friends != friends_ || circle.former != former_ || circle.blocked != blocked_ || groups != groups_ ||
        !(circle.requests == requests_)) {
        requests_ = circle.requests;
        blocked_ = circle.blocked;
        friends_ = std::move(friends);
        former_ = circle.former;
        groups_ = std::move(groups);
        moved = true;
    }
    // These use |= so that every step runs even when something has moved already; a
    // short-circuiting || would skip them. They come after the lists are stored because they
    // search them, and chats that lost their friend or group close before a pending one opens.
    moved |= keep_group_chat();
    moved |= keep_friend_chat();
    moved |= open_pending();
    moved |= apply_staged();
    if (moved) notify();
}

bool Friends::keep_group_chat() {
    if (!group_chat_) return false;
    auto* chat = group_chat_->chat.get();
    const auto it = std::ranges::find(groups_, chat->group().id, &Group::id);
    // The user is no longer in the group, or it is gone: its chat cannot stay open.
    if (it == groups_.end()) {
        close_group_chat();
        return true;
    }
    // The chat gets the newer group and names directly; the page's own state is unchanged, hence
    // false.
    chat->set_group(*it, named(friends_));
    return false;
}

bool Friends::keep_friend_chat() {
    if (!friend_chat_) return false;
    // A reference into the open chat: it must not be used after close_friend_chat().
    const std::string& id = friend_chat_->chat->friend_player();
    const bool is_friend = friend_of(id) != nullptr;
    if (is_friend || former_of(id)) {
        // A friend who became a former friend keeps the chat open but closed for writing as far as
        // set_closed() goes; becoming friends again reverses it.
        friend_chat_->chat->set_closed(!is_friend);
        return false;
    }
    close_friend_chat();
    return true;
}

bool Friends::open_pending() {
    if (!pending_open_) return false;
    // Copied, since pending_open_ is reset before the id is used.
    const std::string id = *pending_open_;
    // The id may name a friend, a former friend or a group, tried in that order. When none
    // matches, it is kept for a later drawing, for instance until the lists have loaded.
    if (friend_of(id) || former_of(id)) {
        pending_open_.reset();
        chat_with(id);
        return true;
    }
    if (std::ranges::find(groups_, id, &Group::id) != groups_.end()) {
        pending_open_.reset();
        open_group(id);
        return true;
    }
    return false;
}

void Friends::open_found(const std::string& player_id) {
    // Someone found through the panel need not be a friend: a friend gets the chat, and others get
    // their profile.
    if (friend_of(player_id))
        chat_with(player_id);
    else
        emit openProfile(q(player_id));
}

bool Friends::apply_staged() {
    if (!staged_) return false;
    using At = scene::FriendsAt;
    // The target is taken out first and put back at the end if it could not be applied, so one
    // that was applied does not run again at the next drawing.
    auto target = std::move(*staged_);
    staged_.reset();
    if (std::holds_alternative<At::Shown>(target.kind)) {
        // With nobody blocked there is no list to unfold yet, so the target waits.
        if (!blocked_.empty()) {
            show_blocked_ = true;
            return true;
        }
    } else if (const auto* embedded = std::get_if<At::Embedded>(&target.kind)) {
        add_friend_->stage(q(embedded->text));
        return true;
    } else if (const auto* entry = std::get_if<At::Entry>(&target.kind)) {
        // The friend must be in the list before the block question can show a name; until then the
        // target waits too.
        if (const Friend* f = friend_of(entry->text)) {
            const QPointer<Friends> self(this);
            blocking::ask_block(f->name, [self, id = q(f->id)] { if (self) emit self->blockPlayer(id); }, layer_);
            return true;
        }
    }
    // Not yet, or not for the page to apply: tried again at the next drawing.
    staged_ = std::move(target);
    return false;
}

void Friends::settle() {
    // Counts the drawings, so that a binding which passes this number on gets a new value each
    // time.
    ++drawn_;
    // The panel marks friends, requests and answers in flight as the page knows them;
    // an equal hand-over draws nothing.
    add_friend_->view(friends_, requests_, answering_);
    // The second argument marks the row of the friend whose chat is open; without a chat no row is
    // current.
    cards_.set(friends_, chatting_with());
    const auto current = chatting_with();
    // Folded, the model gets an empty list, which removes its rows; the blocked list below works
    // the same way.
    std::vector<morvane_kit::ui::KeyedListModel::Item> former;
    if (show_former_)
        for (const auto& f : former_) {
            const Friend row = former_row(f);
            former.push_back({q(row.id),
                              {{"id", q(row.id)},
                               {"elementId", "former-" + q(row.id)},
                               {"reachKey", "reach-former-" + q(row.id)},
                               {"name", q(row.name)},
                               {"unread", row.unread},
                               {"current", current && *current == row.id}}});
        }
    former_model_.set(std::move(former));
    std::vector<morvane_kit::ui::KeyedListModel::Item> blocked;
    if (show_blocked_)
        for (const auto& b : blocked_)
            blocked.push_back({q(b.id),
                               {{"id", q(b.id)}, {"elementId", "unblock-" + q(b.id)}, {"name", q(b.name)}}});
    blocked_model_.set(std::move(blocked));
    // The group chat marks the friends who are online.
    if (group_chat_) {
        auto online = online_ids(friends_);
        // The set is handed over just when it differs from the last one given. close_group_chat()
        // empties online_friends_, so a newly opened chat is not taken for one that already has
        // it.
        if (online != online_friends_) {
            online_friends_ = online;
            group_chat_->chat->set_online(
                [ids = std::set<std::string, std::less<>>(online.begin(), online.end())](std::string_view id) {
                    return ids.contains(id);
                });
        }
    }
    settle_invites();
    settle_groups();
    // The friend chat shows the presence the list shows; none for a former friend.
    if (friend_chat_) {
        const Friend* f = friend_of(friend_chat_->chat->friend_player());
        friend_chat_->chat->set_presence(f ? f->presence : std::string(), f && f->online);
    }
}

// ---- the chats

const Friend* Friends::friend_of(std::string_view id) const {
    // The pointer goes into friends_ and is good until page() stores the next list.
    const auto it = std::ranges::find(friends_, id, &Friend::id);
    return it == friends_.end() ? nullptr : &*it;
}

std::optional<Friend> Friends::former_of(std::string_view id) const {
    for (const auto& f : former_) {
        // The rows are made on the spot from former_, so there is no stored Friend to point to and
        // a copy is returned.
        Friend row = former_row(f);
        if (row.id == id) return row;
    }
    return std::nullopt;
}

void Friends::chat_with(const std::string& player_id) {
    // The chat is already open: building it again would fetch anew and lose what it holds.
    if (chatting_with() == player_id) return;
    std::optional<Friend> found;
    bool closed = false;
    if (const Friend* f = friend_of(player_id)) {
        found = *f;
    } else if (auto former = former_of(player_id)) {
        found = std::move(former);
        closed = true;
    }
    // Checked before anything is closed: an unknown player, or one without a chat, leaves the
    // detail pane as it is.
    if (!found || found->chat_id.empty()) return;

    auto* chat = new chat_panes::FriendChat(client_, me_, found->id, found->name, found->chat_id, closed, context_,
                                            clock_, timers_);
    // The chat gets a pointer into the page's own typist_, or null without one, so typist_ must
    // outlive the chat.
    chat->set_typist(typist_ ? &*typist_ : nullptr);
    chat->set_looking(looking_);
    chat->fetch();
    OpenFriendChat open{{chat, &later}, {}};
    // Queued, like the connections of the group chat: the page may close the chat in answer to a
    // signal, and by then the chat's emitting function has returned.
    open.subscriptions[0] = morvane_kit::Subscription(connect(
        chat, &chat_panes::FriendChat::startWith, this, [this](const QString& id) { emit startWith(id); },
        Qt::QueuedConnection));
    open.subscriptions[1] = morvane_kit::Subscription(
        connect(chat, &chat_panes::FriendChat::readUp, this, &Friends::readUp, Qt::QueuedConnection));

    // Clears the old detail, an earlier chat included, before the new chat is stored; the other
    // way round it would close the new one.
    clear_detail();
    // Unfolds the former friends, so that the row marked as current can be seen.
    if (closed) show_former_ = true;
    friend_chat_ = std::move(open);
    notify();
}

std::optional<std::string> Friends::chatting_with() const {
    if (!friend_chat_) return std::nullopt;
    return friend_chat_->chat->friend_player();
}

void Friends::open_group(const std::string& group_id) {
    if (group_open() == group_id) return;
    // Searches the stored groups; a group that is not listed leaves the detail pane untouched.
    const auto it = std::ranges::find(groups_, group_id, &Group::id);
    if (it == groups_.end()) return;
    auto* chat = new chat_panes::GroupChat(client_, me_, *it, context_, clock_, timers_);
    chat->set_typist(typist_ ? &*typist_ : nullptr);
    chat->set_looking(looking_);
    chat->fetch();
    chat->set_group(*it, named(friends_));
    OpenGroupChat open{{chat, &later}, {}};
    open.subscriptions[0] = morvane_kit::Subscription(connect(
        chat, &chat_panes::GroupChat::left, this,
        [this] {
            // Leaving a group closes its chat at once, without waiting for a circle that no longer
            // lists the group.
            close_group_chat();
            notify();
        },
        Qt::QueuedConnection));
    open.subscriptions[1] = morvane_kit::Subscription(
        connect(chat, &chat_panes::GroupChat::groupChanged, this, &Friends::answered, Qt::QueuedConnection));
    open.subscriptions[2] = morvane_kit::Subscription(
        connect(chat, &chat_panes::GroupChat::startGame, this, &Friends::startGame, Qt::QueuedConnection));
    open.subscriptions[3] = morvane_kit::Subscription(
        connect(chat, &chat_panes::GroupChat::readUp, this, &Friends::readUp, Qt::QueuedConnection));

    clear_detail();
    group_chat_ = std::move(open);
    notify();
}

std::optional<std::string> Friends::group_open() const {
    if (!group_chat_) return std::nullopt;
    return group_chat_->chat->group().id;
}

void Friends::close_group_chat() {
    group_chat_.reset();
    // Must go with the chat: settle() compares with this list, and a leftover equal one would keep
    // the next group chat from learning who is online.
    online_friends_.clear();
}

void Friends::close_friend_chat() { friend_chat_.reset(); }

chat_panes::FriendChat* Friends::friend_chat() const { return friend_chat_ ? friend_chat_->chat.get() : nullptr; }
chat_panes::GroupChat* Friends::group_chat() const { return group_chat_ ? group_chat_->chat.get() : nullptr; }

// ---- what the live channel and the window say

void Friends::heard_typing(const Hint::Typing& hint) {
    // The hint is not matched to a room here; whichever chat is open receives it as it came.
    if (group_chat_) group_chat_->chat->heard_typing(hint);
    if (friend_chat_) friend_chat_->chat->heard_typing(hint);
}

void Friends::reaction_hint(const Hint::Reaction& hint) {
    if (group_chat_) group_chat_->chat->reaction_hint(hint);
    if (friend_chat_) friend_chat_->chat->reaction_hint(hint);
}

void Friends::chat_hint(const Hint::Chat& hint) {
    // Each room fetches only for a message newer than the newest it holds.
    if (group_chat_) group_chat_->chat->chat_hint(hint);
    if (friend_chat_) friend_chat_->chat->chat_hint(hint);
}

void Friends::read_open_chats() {
    if (friend_chat_) friend_chat_->chat->mark_read();
    if (group_chat_) group_chat_->chat->mark_read();
}

void Friends::refetch_open_chats() {
    if (friend_chat_) friend_chat_->chat->fetch();
    if (group_chat_) group_chat_->chat->fetch();
}

void Friends::set_looking(bool looking) {
    // Remembered as well as passed on, because chat_with() and open_group() give the value to
    // chats opened later.
    looking_ = looking;
    if (friend_chat_) friend_chat_->chat->set_looking(looking);
    if (group_chat_) group_chat_->chat->set_looking(looking);
}

void Friends::set_pending_open(std::optional<std::string> id) {
    // Just stored here; page() opens it at a drawing where the id is known. A new value replaces
    // one still waiting, and none cancels it.
    pending_open_ = std::move(id);
    notify();
}

void Friends::set_staged(std::optional<scene::FriendsAt> staged) {
    staged_ = std::move(staged);
    notify();
}

bool Friends::settled() const {
    // True once the invitations were answered, the staged target was applied and the panel has
    // nothing under way. The invite links are not part of this.
    return invites_loaded_ && !staged_ && add_friend_->shared_loaded() && !add_friend_->pending();
}

// ---- loading

void Friends::load() {
    load_links();
    client_.beta_invites().then(this, [this](morvane_api::client::Result<std::vector<types::BetaInvite>> got) {
        // Set after a failure too: it means that an answer came, not that the list is there, so
        // settled() does not wait for ever on a failed load.
        invites_loaded_ = true;
        if (got) {
            beta_invites_ = std::move(*got);
            invites_failure_.reset();
        } else {
            // The invitations shown stay, with the failure beside them.
            invites_failure_ = errors::text(got.error());
            emit failed({got.error()});
        }
        notify();
    });
}

// ---- the detail pane

Detail Friends::shown_detail() const {
    // The facts are gathered anew at each call and no result is stored, so the pane follows a link
    // or invitation that stops waiting even while its id is still picked.
    DetailFacts facts;
    facts.new_group = new_group_.has_value();
    facts.group_chat = group_chat_.has_value();
    facts.picked_waiting_link =
        picked_link_ && std::ranges::any_of(links_, [&](const types::InviteLink& l) {
            return l.id == *picked_link_ && l.state == types::InviteLinkState::Waiting;
        });
    facts.friend_chat = friend_chat_.has_value();
    facts.picked_waiting_invite =
        picked_invite_ && std::ranges::any_of(beta_invites_, [&](const types::BetaInvite& i) {
            return i.id == *picked_invite_ && i.state == types::BetaInviteState::Waiting;
        });
    return detail_of(facts);
}

// ---- clicks

void Friends::backClicked() {
    if (back_) back_();
}

void Friends::toggleFormer() {
    show_former_ = !show_former_;
    notify();
}

void Friends::toggleBlocked() {
    show_blocked_ = !show_blocked_;
    notify();
}

// The id may be one that former_row() made for a deleted player; chat_with() knows those through
// former_of().
void Friends::formerClicked(const QString& id) { chat_with(id.toStdString()); }

void Friends::unblockClicked(const QString& id) {
    const std::string key = id.toStdString();
    const auto it = std::ranges::find(blocked_, key, &types::BlockedPlayer::id);
    if (it == blocked_.end()) return;
    // The question is answered later, so the page is held by a guarded pointer and the id by copy;
    // a page closed in between emits nothing.
    const QPointer<Friends> self(this);
    blocking::ask_unblock(it->name, [self, id] { if (self) emit self->unblockPlayer(id); }, layer_);
}

QVariant Friends::pictureOf(const QString& id, int) const {
    if (!context_) return {};
    const auto image = pictures::of(id.toStdString(), *context_);
    // A picture can be known and yet have no image; QML gets an invalid value in both cases.
    if (!image || image->image().isNull()) return {};
    return QVariant(image->image());
}

// ---- texts

QString Friends::title_text() const { return texts::qtranslate("friends.title"); }
QString Friends::back_text() const { return texts::qtranslate("settings.back"); }
QString Friends::friends_heading() const {
    // No count of friends that did not load.
    if (friends_.empty() && circle_failure_) return texts::qtranslate("friends.title");
    return counted_heading("friends.title", friends_.size());
}
QString Friends::none_text() const { return texts::qtranslate("friends.none"); }
QString Friends::former_heading() const { return counted_heading("friends.former", former_.size()); }
QString Friends::blocked_heading() const { return blocking::heading(blocked_).value_or(QString()); }
QString Friends::unblock_text() const { return texts::qtranslate("block.unblock"); }
QString Friends::pick_text() const { return texts::qtranslate("friends.pick"); }
QString Friends::invites_failure() const {
    // There is one place for both failures: the invitations' text goes first, and the links' shows
    // when the invitations loaded without one.
    return QString::fromStdString(invites_failure_ ? *invites_failure_ : links_failure_.value_or(""));
}
QString Friends::try_again_text() const { return texts::qtranslate("friends.try_again"); }

}  // namespace morvane::friends
