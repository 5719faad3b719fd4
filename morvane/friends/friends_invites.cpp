// The friends page's friend requests, e-mail invitations, invite links and groups.

#include <algorithm>

#include <QClipboard>
#include <QGuiApplication>

#include "morvane-api/client/paths.h"
#include "morvane-api/types/game_requests.h"
#include "morvane-api/types/invite_summary.h"
#include "morvane-kit/motion/timers.h"
#include "morvane/chat_panes/groups.h"
#include "morvane/friends/badges.h"
#include "morvane/friends/friends_page.h"
#include "morvane/friends/invite_links.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"

namespace morvane::friends {

namespace {

namespace http = morvane_api::http;
namespace json = morvane_api::json;
using morvane_api::client::Result;
using namespace std::chrono_literals;

// fromStdString reads the bytes as UTF-8, so names and texts beyond ASCII come through whole.
QString q(const std::string& s) { return QString::fromStdString(s); }
// The polls after an e-mail was asked for: about 2 s, then 8 s more.
constexpr std::array look_again_waits{morvane_kit::Duration(2s), morvane_kit::Duration(8s)};

// The verb becomes the last part of the request's path as it stands, so answer() lets just these
// three through.
bool is_verb(std::string_view verb) { return verb == "accept" || verb == "decline" || verb == "withdraw"; }

}  // namespace

// Without a value there is no status to tell, and the rows and the detail then draw an empty text.
// The ids in sending_ take part, so a change there can change the text without a change of the
// invitation.
std::optional<std::string_view> Friends::status(const types::BetaInvite& invite) const {
    return beta_invites::status_key(invite, sending_);
}

// ---- loading

void Friends::load_links() {
    // A failed load leaves links_ as it was and sets the failure text beside it; an answer without
    // a body counts as an empty list.
    client_.send<std::vector<types::InviteLink>>(http::RequestBuilder::get(client_.base() + "/invite-links"))
        .then(this, [this](Result<std::optional<std::vector<types::InviteLink>>> got) {
            if (!got) {
                links_failure_ = errors::text(got.error());
                emit failed({got.error()});
                notify();
                return;
            }
            links_failure_.reset();
            links_ = got->value_or(std::vector<types::InviteLink>{});
            // A picked link that is no longer waiting after the reload, say used up or withdrawn
            // elsewhere, is unpicked, so the pick does not outlive what the list shows.
            if (picked_link_) {
                const auto waiting = invite_links::waiting(links_);
                if (std::ranges::none_of(waiting, [&](const types::InviteLink& l) { return l.id == *picked_link_; }))
                    picked_link_.reset();
            }
            notify();
        });
}

// Marks the invitation as being sent and polls the list until the waits run out. With two waits
// the steps are: n = 0 waits 2 s and fetches, n = 1 waits 8 s more and fetches, n = 2 ends it. The
// mark goes earlier when a fetched list shows, by still_sending(), that the sending is over, but
// the remaining poll still runs.
void Friends::look_again(const std::string& invite_id) {
    sending_.insert(invite_id);
    notify();
    // The polls run on a context of the page's: they stop with it.
    auto* task = new shell::TaskContext();
    task->setParent(this);
    // The step function calls itself through a weak pointer. A strong one captured inside its own
    // closure would be a cycle that is never freed; the owning copy is kept by the task below.
    auto pass = std::make_shared<std::function<void(std::size_t)>>();
    *pass = [this, task, invite_id, weak = std::weak_ptr(pass)](std::size_t n) {
        if (n == look_again_waits.size()) {
            // Gives up on a mail that still was not seen as sent: the mark goes, so it can be
            // asked for again. The redraw is skipped if an earlier poll already took the mark off.
            if (sending_.erase(invite_id)) notify();
            task->deleteLater();
            return;
        }
        task->keep(std::make_unique<morvane_kit::Timer>(timers_.once(look_again_waits[n], [this, task, weak, n] {
            client_.beta_invites().then(task, [this, weak, n](Result<std::vector<types::BetaInvite>> got) {
                if (got) {
                    sending_ = beta_invites::still_sending(sending_, *got);
                    beta_invites_ = std::move(*got);
                    notify();
                }
                // The next step runs after a failed fetch as well, so one lost answer does not
                // leave the mark in place for good. If the task has gone, the lock gives null and
                // the chain stops.
                if (auto next = weak.lock()) (*next)(n + 1);
            });
        })));
    };
    // The task keeps its own steps alive.
    task->keep(std::make_unique<std::shared_ptr<std::function<void(std::size_t)>>>(pass));
    (*pass)(0);
}

// ---- friend requests

void Friends::answer(const std::string& request_id, std::string_view verb) {
    // An unknown verb is dropped before anything is marked, so no request stays busy without an
    // answer on its way.
    if (!is_verb(verb)) return;
    // insert() reports false when the id is already there: a second click while the first answer
    // is in flight sends nothing. The same set makes the row busy in settle_invites() and is
    // handed to the add-friend panel in settle().
    if (!answering_.insert(request_id).second) return;
    notify();
    const std::string path =
        "/friend-requests/" + morvane_api::client::encode(request_id) + "/" + std::string(verb);
    client_.send<json::Json>(http::RequestBuilder::post(client_.base() + path).json(types::NoBody{}))
        .then(this, [this, request_id](Result<std::optional<json::Json>> got) {
            answering_.erase(request_id);
            if (!got) emit failed({got.error()});
            // After a failure too: the circle shows what the server now holds.
            emit answered();
            notify();
        });
}

void Friends::answerClicked(const QString& request_id, const QString& verb) {
    answer(request_id.toStdString(), verb.toStdString());
}

// ---- e-mail invitations

void Friends::emailEdited(const QString& text) {
    email_text_ = text.toStdString();
    // The limit note goes at the first change of the address.
    if (std::exchange(daily_limit_hit_, false)) notify();
}

void Friends::give() {
    // Surrounding spaces are cut before the check, so a text of spaces alone sends nothing.
    // giving_ keeps a second click from inviting twice while the first request runs.
    const std::string email = QString::fromStdString(email_text_).trimmed().toStdString();
    if (email.empty() || giving_) return;
    daily_limit_hit_ = false;
    giving_ = true;
    notify();
    client_.give_beta_invite(email).then(this, [this](Result<types::GivenBetaInvite> got) {
        giving_ = false;
        if (!got) {
            emit failed({got.error()});
        } else {
            const auto& invite = got->invite;
            daily_limit_hit_ = got->email_daily_limit;
            // The input is emptied at the next page() and not here. A failed request leaves the
            // flag alone, so the typed address stays for another try.
            clear_email_input_ = true;
            // Must come before the pick: clear_detail() resets picked_invite_ too, and in the
            // other order the new invitation would not be shown.
            clear_detail();
            picked_invite_ = invite.id;
            // Polling makes sense just for a mail still on its way: not when the daily limit held
            // it back, and not when the answer says it already went out.
            if (!daily_limit_hit_ && !invite.emailed) look_again(invite.id);
            beta_invites_ = beta_invites::given(beta_invites_, invite);
        }
        notify();
    });
}

void Friends::email_again(const std::string& invite_id) {
    // The id is in the set while this request runs and also while look_again() polls, so a click
    // during either does nothing.
    if (!sending_.insert(invite_id).second) return;
    daily_limit_hit_ = false;
    notify();
    const std::string path = "/beta-invites/" + morvane_api::client::encode(invite_id) + "/email";
    client_.post<types::GivenBetaInvite>(path, types::NoBody{})
        .then(this, [this, invite_id](Result<types::GivenBetaInvite> got) {
            // The request's own mark goes first. On success without the limit, look_again() sets
            // it again for the polls; after a failure or at the limit it stays off, and the
            // invitation can be sent again.
            sending_.erase(invite_id);
            if (!got) {
                emit failed({got.error()});
            } else {
                daily_limit_hit_ = got->email_daily_limit;
                if (!daily_limit_hit_) look_again(invite_id);
                beta_invites_ = beta_invites::replaced(beta_invites_, got->invite);
            }
            notify();
        });
}

void Friends::withdraw(const std::string& invite_id) {
    const std::string path = "/beta-invites/" + morvane_api::client::encode(invite_id) + "/withdraw";
    client_.send<json::Json>(http::RequestBuilder::post(client_.base() + path).json(types::NoBody{}))
        .then(this, [this, invite_id](Result<std::optional<json::Json>> got) {
            if (got) {
                beta_invites_ = beta_invites::withdrawn(beta_invites_, invite_id);
                if (picked_invite_ == invite_id) picked_invite_.reset();
            } else {
                emit failed({got.error()});
                // The failure may mean that the invitation changed on the server, so both lists
                // are fetched again instead of guessing its state.
                load();
            }
            notify();
        });
}

// The invitation takes the detail pane from whatever was there; the pick is set after
// clear_detail(), which would otherwise wipe it.
void Friends::pick_invite(const std::string& invite_id) {
    clear_detail();
    picked_invite_ = invite_id;
    notify();
}

void Friends::copyInvite() {
    // Qt has no clipboard to give without a GUI application object, hence the check.
    if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setText(q(beta_invites::message()));
    if (toast_) toast_(texts::qtranslate("beta_invites.copied"));
}

// ---- invite links

bool Friends::link_limit_reached() const { return invite_links::waiting(links_).size() >= invite_links::MOST_WAITING; }
// Links that are no longer waiting do not count towards the limit, so withdrawing one makes room
// for another. The same check guards the request in create_link().
bool Friends::can_create_link() const { return !creating_link_ && !link_limit_reached(); }

void Friends::fewerUses() {
    link_uses_ = invite_links::fewer(link_uses_);
    notify();
}

void Friends::moreUses() {
    link_uses_ = invite_links::more(link_uses_);
    notify();
}

void Friends::create_link() {
    if (!can_create_link()) return;
    creating_link_ = true;
    notify();
    client_.post<types::InviteLink>("/invite-links", types::InviteLinkRequest{link_uses_})
        .then(this, [this](Result<types::InviteLink> got) {
            creating_link_ = false;
            if (!got) {
                emit failed({got.error()});
            } else {
                // The id is copied before the link is moved into the list, because got's strings
                // cannot be relied on after the move.
                const std::string id = got->id;
                links_.insert(links_.begin(), std::move(*got));
                // The link must be in links_ before it is picked: shown_detail() looks the picked
                // id up there and would find nothing.
                pick_link(id);
            }
            notify();
        });
}

void Friends::withdraw_link(const std::string& link_id) {
    const std::string path = "/invite-links/" + morvane_api::client::encode(link_id) + "/withdraw";
    client_.send<json::Json>(http::RequestBuilder::post(client_.base() + path).json(types::NoBody{}))
        .then(this, [this, link_id](Result<std::optional<json::Json>> got) {
            if (got) {
                std::erase_if(links_, [&](const types::InviteLink& l) { return l.id == link_id; });
                // With no link picked the comparison is false, and a pick that points to another
                // link stays.
                if (picked_link_ == link_id) picked_link_.reset();
            } else {
                emit failed({got.error()});
                load_links();
            }
            notify();
        });
}

void Friends::pick_link(const std::string& link_id) {
    clear_detail();
    picked_link_ = link_id;
    notify();
}

void Friends::copyLink(const QString& id) {
    const std::string key = id.toStdString();
    const auto it = std::ranges::find(links_, key, &types::InviteLink::id);
    // The list may have been reloaded since the row was drawn; a link that has gone copies nothing
    // and shows no toast.
    if (it == links_.end()) return;
    // Exactly as the server sent it.
    if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setText(q(it->url));
    if (toast_) toast_(texts::qtranslate("invite_links.copied"));
}

void Friends::waitingClicked(const QString& kind, const QString& id) {
    // The kinds are the ones settle_invites() writes into its rows, "link" and "invite"; whatever
    // is not "link" is taken as an invitation.
    if (kind == "link") pick_link(id.toStdString());
    else pick_invite(id.toStdString());
}

// ---- groups

void Friends::open_new_group() {
    // Also drops an earlier form with its picks and its request, so the new form starts empty.
    clear_detail();
    new_group_ = NewGroup{};
    notify();
}

void Friends::toggle_pick(const std::string& player_id) {
    if (!new_group_) return;
    auto& picked = new_group_->picked;
    // erase() returns 0 when the player was not picked, and then the player is added. No upper
    // limit is checked here: NewGroupPicks::turned() does so before it asks, and start_group()
    // before it sends.
    if (!picked.erase(player_id)) picked.insert(player_id);
    notify();
}

void Friends::groupNameEdited(const QString& text) {
    // Stored without a redraw, as the input already shows the text; the name is read when the
    // group is started.
    if (new_group_) new_group_->name = text.toStdString();
}

void Friends::start_group() {
    if (!new_group_ || group_start_.running()) return;
    const auto n = new_group_->picked.size();
    // The other players must number from 2 up to GROUP_PICKS: with 0 or 1 picked nothing is sent.
    // group_form() uses the same bounds for "canStart", so change both together.
    if (n < 2 || n > GROUP_PICKS) return;
    std::vector<std::string> ids(new_group_->picked.begin(), new_group_->picked.end());
    // The form owns the request's context: a closed form never hears the answer.
    auto* task = group_start_.start();
    new_group_->creating = true;
    client_.start_group(std::move(ids), groups::new_name(new_group_->name))
        .then(task, [this, task](Result<std::optional<types::Group>> got) {
            // An answer whose task is not the current one belongs to a form that was closed or
            // replaced, and is ignored.
            if (!group_start_.finish(task)) return;
            // A success without a group is turned into an error here, so that the code below may
            // dereference both levels.
            if (got && !*got) got = std::unexpected(morvane_api::client::Error{morvane_api::client::Error::Empty{}});
            if (!got) {
                if (new_group_) {
                    // The form stays open with its picks and name, now with the error text, so the
                    // user can try again.
                    new_group_->creating = false;
                    new_group_->problem = errors::text(got.error());
                }
                notify();
                return;
            }
            const types::Group group = **got;
            drop_new_group();
            // Until the circle's reload brings it, the drawings keep it in front.
            started_group_ = group;
            // open_group() searches groups_, so the group has to be in the list before the call.
            groups_.insert(groups_.begin(), group);
            open_group(group.id);
            emit answered();
            notify();
        });
    notify();
}

void Friends::cancel_group() {
    drop_new_group();
    notify();
}

// Form and request go together: clearing group_start_ is what keeps a late answer from opening a
// group the user has cancelled.
void Friends::drop_new_group() {
    new_group_.reset();
    group_start_.clear();
}

// Empties every claim on the detail pane, so that one thing is shown at a time. Callers set their
// own choice after this call and do the redraw themselves.
void Friends::clear_detail() {
    picked_invite_.reset();
    picked_link_.reset();
    close_friend_chat();
    close_group_chat();
    drop_new_group();
}

// ---- what QML draws

void Friends::settle_invites() {
    using Item = morvane_kit::ui::KeyedListModel::Item;
    auto request_rows = [&](const std::vector<types::FriendRequest>& list, bool incoming) {
        std::vector<Item> rows;
        for (const auto& r : list) {
            // A sent request just says it is waiting. A received one tells the shared games: with
            // 3 of them the counted text gets 3, and with none it has a text of its own.
            std::string line;
            if (!incoming)
                line = texts::translate("friends.sent_waiting");
            else if (r.shared_games.empty())
                line = texts::translate("friends.shared_none");
            else
                line = texts::translate_counted("friends.shared_many", std::int64_t(r.shared_games.size()));
            rows.push_back({q(r.id),
                            {{"id", q(r.id)},
                             {"playerId", q(r.player.id)},
                             {"name", q(r.player.name)},
                             {"line", q(line)},
                             {"incoming", incoming},
                             {"busy", answering_.contains(r.id)}}});
        }
        return rows;
    };
    received_model_.set(request_rows(requests_.received, true));
    sent_model_.set(request_rows(requests_.sent, false));

    // Read once, so that the links' statuses in one drawing are measured from the same moment.
    const auto now = wall_clock_->now();
    // Links and invitations share one model, links first. The prefixes in the row keys keep a link
    // and an invitation with equal ids apart.
    std::vector<Item> waiting;
    for (const types::InviteLink& l : invite_links::waiting(links_))
        waiting.push_back({"link:" + q(l.id),
                           {{"kind", "link"},
                            {"id", q(l.id)},
                            {"elementId", "link-" + q(l.id)},
                            {"reachKey", "reach-link-" + q(l.id)},
                            {"title", texts::qtranslate("invite_links.title")},
                            {"status", q(invite_links::status(l, now))},
                            {"picked", picked_link_ == l.id}}});
    for (const types::BetaInvite& i : waiting_invites()) {
        const auto key = status(i);
        waiting.push_back({"invite:" + q(i.id),
                           {{"kind", "invite"},
                            {"id", q(i.id)},
                            {"elementId", "pick-" + q(i.id)},
                            {"reachKey", "reach-pick-" + q(i.id)},
                            {"title", q(i.email)},
                            {"status", key ? texts::qtranslate(*key) : QString()},
                            {"picked", picked_invite_ == i.id}}});
    }
    waiting_model_.set(std::move(waiting));
}

std::vector<std::reference_wrapper<const types::BetaInvite>> Friends::waiting_invites() const {
    // The references point into beta_invites_; use them before that vector is assigned again and
    // do not store them.
    return friends::waiting(beta_invites_);
}

void Friends::settle_groups() {
    const auto open = group_open();
    std::vector<morvane_kit::ui::KeyedListModel::Item> rows;
    for (const auto& g : groups_)
        rows.push_back({q(g.id),
                        {{"id", q(g.id)},
                         {"elementId", "group-" + q(g.id)},
                         {"reachKey", "reach-group-" + q(g.id)},
                         {"title", q(types::group_title(g, me_))},
                         {"unread", g.chat_unread},
                         {"open", open == g.id}}});
    group_model_.set(std::move(rows));
    // Without an open form the boxes are left as they were; they are filled again at the first
    // drawing with a form.
    if (new_group_) picks_.set(friends_, new_group_->picked);
}

QVariantMap Friends::invite_detail() const {
    // This check also guarantees that picked_invite_ holds a value, which the loop dereferences
    // unchecked.
    if (shown_detail() != Detail::Invite) return {};
    for (const types::BetaInvite& i : waiting_invites()) {
        if (i.id != *picked_invite_) continue;
        const auto key = status(i);
        return {{"id", q(i.id)},
                {"email", q(i.email)},
                {"status", key ? texts::qtranslate(*key) : QString()},
                {"message", q(beta_invites::message())},
                {"dailyLimit", daily_limit_hit_ && !i.emailed},
                {"canSend", !i.emailed && !sending_.contains(i.id)}};
    }
    return {};
}

QVariantMap Friends::link_detail() const {
    // As with the invitation, Detail::Link implies a value in picked_link_.
    if (shown_detail() != Detail::Link) return {};
    for (const types::InviteLink& l : invite_links::waiting(links_))
        if (l.id == *picked_link_)
            return {{"id", q(l.id)}, {"url", q(l.url)}, {"status", q(invite_links::status(l, wall_clock_->now()))}};
    return {};
}

QVariantMap Friends::group_form() const {
    if (!new_group_) return {};
    // The picks are counted once for both the text and the button: one pick gives a count of 1 but
    // "canStart" false, two make it true unless a start is already running.
    const auto n = new_group_->picked.size();
    return {{"name", q(new_group_->name)},
            {"error", new_group_->problem ? q(*new_group_->problem) : QString()},
            {"count", q(texts::translate_counted("groups.new.picked", std::int64_t(n)))},
            {"canStart", n >= 2 && n <= GROUP_PICKS && !group_start_.running()},
            {"starting", group_start_.running()},
            {"noFriends", no_friends()}};
}

// The number is not read; a QML binding that passes a changing value is evaluated again and so
// fetches the text anew.
QString Friends::text(const QString& key, int) const { return texts::qtranslate(key.toStdString()); }

}  // namespace morvane::friends
