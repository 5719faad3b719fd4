/*
 * Holds at most one friends page and passes traffic both ways between it and the shell.
 * reconcile() builds the page, sets it up and connects its signals to the ShellSide callbacks, or
 * empties the slot; the other calls forward to the page and do nothing to it when there is none.
 * Window activity is the one thing remembered across pages, so that a page made later starts with
 * it.
 */
#include "morvane/friends/page_slot.h"

namespace morvane::friends {

namespace {

namespace live = morvane_api::live;
using morvane_kit::Subscription;

// Deletion waits for the event loop, so page code still on the call stack can finish. The slot's
// handle is null at once, though the object lives a little longer.
void later(QObject* object) {
    if (object) object->deleteLater();
}

std::string text(const QString& s) { return s.toStdString(); }

}  // namespace

// The clock, timers and wall clock are kept as references, so they must outlive the slot.
PageSlot::PageSlot(ShellSide side, morvane_kit::Context* context, const morvane_kit::Clock& clock,
                   morvane_kit::Timers& timers, const morvane_kit::WallClock& wall_clock)
    : side_(std::move(side)), context_(context), clock_(clock), timers_(timers), wall_clock_(wall_clock) {}

PageSlot::~PageSlot() { drop(); }

// The shell's side of the connections goes first, while the page still exists; the page then only
// has its deferred deletion ahead. Calling this on an empty slot changes nothing.
void PageSlot::drop() {
    subscriptions_.clear();
    guard_.reset();
    page_.reset();
}

Friends* PageSlot::reconcile(bool wanted, const std::function<Birth()>& birth) {
    if (!wanted) {
        drop();
        return nullptr;
    }
    // An existing page returns before birth() is called, so the one-time requests the shell hands
    // over there are not used up by an ordinary redraw.
    if (page_) return page_.get();
    Birth b = birth();
    auto* page = new Friends(std::move(b.client), std::move(b.me), std::move(b.typist), b.focus_email_input,
                             std::move(b.pending_open), context_, clock_, timers_);
    page->set_staged(std::move(b.staged));
    page->set_referral(b.referral);
    page->set_wall_clock(wall_clock_);
    // The notice callback may be empty here and is tested before the call; the callbacks connected
    // below are called untested, and an empty std::function would throw.
    page->set_toaster([s = &side_](const QString& text) {
        if (s->info_toast) s->info_toast(text);
    });
    // Before the first window_activation() there is nothing to pass on, and the page keeps its own
    // initial state.
    if (active_) page->set_looking(*active_);

    // Queued: the shell hears the page after the page's own update.
    const auto queued = Qt::QueuedConnection;
    // The shell hears the page through a context of its own, deleted at once when the
    // slot is emptied: an event already queued then is dropped with it.
    auto guard = std::make_unique<QObject>();
    auto* g = guard.get();
    std::vector<Subscription> subs;
    // The handlers reach side_ by address. PageSlot can be neither copied nor moved, so that
    // address holds for as long as the slot does.
    auto* s = &side_;
    subs.emplace_back(QObject::connect(page, &Friends::failed, g,
                                       [s](const beta_invites::Failed& f) { s->failed(f.error); }, queued));
    subs.emplace_back(QObject::connect(page, &Friends::changed, g, [s] { s->redraw(); }, queued));
    subs.emplace_back(QObject::connect(page, &Friends::answered, g, [s] { s->load_circle(); }, queued));
    subs.emplace_back(QObject::connect(page, &Friends::openProfile, g,
                                       [s](const QString& id) { s->show_profile(text(id)); }, queued));
    subs.emplace_back(QObject::connect(page, &Friends::removeFriend, g,
                                       [s](const QString& id) { s->remove_friend(text(id)); }, queued));
    subs.emplace_back(QObject::connect(page, &Friends::startWith, g,
                                       [s](const QString& id) { s->start_with(text(id)); }, queued));
    subs.emplace_back(QObject::connect(page, &Friends::takeSeat, g,
                                       [s](const QString& id) { s->take_open(text(id)); }, queued));
    subs.emplace_back(QObject::connect(page, &Friends::readUp, g, [s] { s->load_circle(); }, queued));
    subs.emplace_back(QObject::connect(page, &Friends::blockPlayer, g,
                                       [s](const QString& id) { s->block_player(text(id)); }, queued));
    subs.emplace_back(QObject::connect(page, &Friends::unblockPlayer, g,
                                       [s](const QString& id) { s->unblock_player(text(id)); }, queued));
    // Inside this handler g is the group from the signal, not the guard pointer of the same name
    // outside.
    subs.emplace_back(QObject::connect(page, &Friends::startGame, g,
                                       [s](const types::Group& g) { s->start_with_group(g); }, queued));
    // The page's add-friend panel: failures, seats and sent requests.
    auto* panel = page->add_friend();
    subs.emplace_back(QObject::connect(panel, &add_friend::AddFriend::failed, g,
                                       [s](const beta_invites::Failed& f) { s->failed(f.error); }, queued));
    subs.emplace_back(QObject::connect(panel, &add_friend::AddFriend::take_seat, g,
                                       [s](const QString& id) { s->take_open(text(id)); }, queued));
    subs.emplace_back(QObject::connect(panel, &add_friend::AddFriend::asked, g,
                                       [s](const add_friend::Asked& e) { s->asked(e.answer); }, queued));

    // The page handle was null at the check above, so this finds something to drop only if the
    // slot was filled again while birth() or the setup ran.
    drop();
    page_ = {page, &later};
    guard_ = std::move(guard);
    subscriptions_ = std::move(subs);
    return page;
}

void PageSlot::set_known(add_friend::Names names, std::vector<types::GameType> games) {
    if (page_) page_->add_friend()->set_known(std::move(names), std::move(games));
}

void PageSlot::render(std::vector<Friend> friends, const Circle& circle, std::function<void()> back) {
    if (page_) page_->page(std::move(friends), circle, std::move(back));
}

// On false the id passed in is lost with the parameter, so a caller that wants to keep it must
// pass a copy.
bool PageSlot::open_friend_chat(std::string player_id) {
    if (!page_) return false;
    page_->set_pending_open(std::move(player_id));
    return true;
}

// Without a page the event is dropped, not stored. A reconnection refetches the open chats, and a
// friends hint reloads the page's data; events and hints of other kinds are ignored.
void PageSlot::hear(const live::LiveEvent& event) {
    if (!page_) return;
    using E = live::LiveEvent;
    if (std::holds_alternative<E::Connected>(event.kind)) {
        page_->refetch_open_chats();
        return;
    }
    const auto* hinted = std::get_if<E::Hint>(&event.kind);
    if (!hinted) return;
    using H = live::Hint;
    const auto& kind = hinted->hint.kind;
    if (const auto* t = std::get_if<H::Typing>(&kind)) {
        // A typing hint that names no chat is skipped, as is such a reaction below; a chat hint is
        // passed on unchecked.
        if (!t->chat_id.empty()) page_->heard_typing(*t);
    } else if (const auto* c = std::get_if<H::Chat>(&kind)) {
        page_->chat_hint(*c);
    } else if (const auto* r = std::get_if<H::Reaction>(&kind)) {
        if (!r->chat_id.empty()) page_->reaction_hint(*r);
    } else if (std::holds_alternative<H::Friends>(kind)) {
        page_->load();
    }
}

void PageSlot::window_activation(bool active) {
    // Stored before the page check, so a change that comes while the slot is empty still reaches
    // the next page through reconcile(). That page is only told the state; open chats are marked
    // read on an activation that finds a page.
    active_ = active;
    if (!page_) return;
    page_->set_looking(active);
    if (active) page_->read_open_chats();
}

}  // namespace morvane::friends
