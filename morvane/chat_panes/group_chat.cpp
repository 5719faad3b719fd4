/*
 * Runs the chat pane of one group: its thread with notices between the messages, the faces in the
 * header, and the questions for adding, renaming and leaving. The three requests share one pending
 * slot, and an answer that finish() turns down is dropped. A successful add or rename returns the
 * group, which goes through done() into set_group(); that loads the chat again when the name or
 * the members differ. name_thread() keeps the thread's names in step with the group and friends,
 * and settle() does so for the header's lists.
 */
#include "morvane/chat_panes/group_chat.h"

#include <algorithm>

#include <QVariantMap>

#include "morvane-api/client/paths.h"
#include "morvane-api/json/value.h"
#include "morvane-api/types/game_requests.h"
#include "morvane-api/types/requests.h"
#include "morvane-kit/base/context.h"
#include "morvane/pictures/pictures.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"

namespace morvane::chat_panes {

namespace types = morvane_api::types;
using morvane_api::client::encode;

namespace {

// The length is passed along because a string_view need not end in a zero.
QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A row's key by the player's id; a second row with the same id gets its place after it.
QString key_for(const std::vector<morvane_kit::ui::KeyedListModel::Item>& rows, const QString& key) {
    const bool taken = std::ranges::any_of(rows, [&](const auto& row) { return row.key == key; });
    // With face-a and face-b already in the list, another face-a becomes face-a-2.
    return taken ? key + "-" + QString::number(rows.size()) : key;
}

// Only the id is encoded; the action goes in as given, so it must already be a plain path segment.
std::string group_path(const types::Group& group, std::string_view action) {
    return "/groups/" + encode(group.id) + "/" + std::string(action);
}

// The same name and, place by place, the same members.
bool same_look(const types::Group& a, const types::Group& b) { return a.name == b.name && a.members == b.members; }

}  // namespace

// client_ and me_ take copies because room_ moves from the same parameters, and the chat id is
// read from group_ because group has been moved from. Members are initialised in the order the
// class declares them, so these three must be declared before room_.
GroupChat::GroupChat(morvane_api::client::Client client, std::string me, Group group, morvane_kit::Context* context,
                     const morvane_kit::Clock& clock, morvane_kit::Timers& timers, QObject* parent)
    : ViewModel(parent),
      client_(client),
      me_(me),
      group_(std::move(group)),
      context_(context),
      room_(std::move(client), chat::ChatPlace::room(group_.chat_id), std::move(me), context, clock, timers, this),
      faces_(this),
      candidates_(this) {
    // The namer reads group_ and friends_ at each call, so it follows later changes without being
    // set again.
    room_.set_namer([this](std::string_view id) { return groups::name_of(group_, friends_, id); });
    room_.on_page([this](const types::ChatPage& page) {
        // A page adds to the lines already held, and the notices are then made again from the
        // whole list.
        lines_ = groups::merged_lines(std::move(lines_), page.lines);
        name_thread();
    });
    connect(&room_, &chat::ChatRoom::readUp, this, &GroupChat::readUp);
    // New pictures and a new language reach the header with the app-wide redraw.
    if (context_) connect(context_, &morvane_kit::Context::invalidated, this, &GroupChat::notify);
    name_thread();
    notify();  // the first drawing of the header
}

// Builds the names and the notices together, since a notice's text has names written into it. Call
// it after a change to the names, the friends or lines_, or old names stay in the thread.
void GroupChat::name_thread() {
    chat::ChatRoom::Names names;
    for (const auto& m : group_.members) names.insert_or_assign(m.id, groups::name_of(group_, friends_, m.id));
    room_.set_names(std::move(names));
    const auto namer = [this](std::string_view id) { return groups::name_of(group_, friends_, id); };
    std::vector<chat::GameNotice> notices;
    for (const auto& line : lines_)
        if (auto text = groups::line_text(line, namer)) notices.push_back({line.after, line.at, std::move(*text)});
    room_.set_notices(std::move(notices));
}

// An empty function is allowed: settle() then shows each face as offline.
void GroupChat::set_online(Online online) {
    online_ = std::move(online);
    notify();
}

void GroupChat::set_group(Group group, groups::Friends friends) {
    // This must be compared before friends_ is overwritten by the next line.
    const bool new_friends = friends != friends_;
    friends_ = std::move(friends);
    if (same_look(group, group_)) {
        // Stored even when it looks the same, as fields other than the name and members may
        // differ.
        group_ = std::move(group);
        // The add list and the names follow the friends; nothing to load.
        if (new_friends) {
            name_thread();
            notify();
        }
        return;
    }
    group_ = std::move(group);
    name_thread();
    room_.fetch();
    notify();
}

// ---- the questions

void GroupChat::ask(Asking asking) {
    // Drops the typed name whenever the rename question is left or asked again.
    if (asking_ == Asking::Renaming) rename_field_.reset();
    asking_ = asking;
    room_.show_error(std::nullopt);
    notify();
}

void GroupChat::toggleAdding() { ask(asking_ == Asking::Adding ? Asking::Nothing : Asking::Adding); }

void GroupChat::startRenaming() {
    ask(Asking::Renaming);
    // Filled only after ask(), which would clear it if a rename were already open.
    rename_field_ = group_.name;
}

void GroupChat::askLeaving() { ask(Asking::Leaving); }

void GroupChat::cancel() { ask(Asking::Nothing); }

void GroupChat::renameEdited(const QString& text) {
    // An edit that arrives after the question has closed is ignored.
    if (rename_field_) rename_field_ = text.toStdString();
}

// ---- the requests

void GroupChat::rename() {
    if (asking_ != Asking::Renaming || !rename_field_) return;
    // A rename already sent may be applied by now; its answer must not be dropped.
    if (pending_.running()) return;
    const std::string name = groups::new_name(*rename_field_);
    auto* task = pending_.start();
    client_.post<types::Group>(group_path(group_, "rename"), types::RenameGroupRequest{name})
        .then(task, [this, task](Answer answer) {
            // This check comes before anything else, so that a dropped answer changes neither the
            // group nor the open question.
            if (!pending_.finish(task)) return;
            done(std::move(answer));
        });
    notify();
}

void GroupChat::add(const QString& player_id) {
    auto* task = pending_.start();
    client_.add_to_group(group_.id, player_id.toStdString()).then(task, [this, task](Answer answer) {
        if (!pending_.finish(task)) return;
        done(std::move(answer));
    });
    notify();
}

void GroupChat::leave() {
    auto* task = pending_.start();
    // Any answer, with data or without, is a success.
    client_
        .send<morvane_api::json::Json>(
            morvane_api::http::RequestBuilder::post(client_.base() + group_path(group_, "leave")).json(types::NoBody{}))
        .then(task, [this, task](morvane_api::client::Result<std::optional<morvane_api::json::Json>> answer) {
            if (!pending_.finish(task)) return;
            if (!answer) {
                // A failure takes the same path as the other requests, leaving the question open
                // with the error shown. Success does not go through done(), because no group comes
                // back to store.
                done(std::unexpected(std::move(answer.error())));
                return;
            }
            notify();
            emit left();
            emit groupChanged();
        });
    notify();
}

void GroupChat::done(Answer answer) {
    if (!answer) {
        // The question stays open for another try.
        room_.show_error(errors::text(answer.error()));
        notify();
        return;
    }
    if (asking_ == Asking::Renaming) rename_field_.reset();
    asking_ = Asking::Nothing;
    // The friends are passed back unchanged, so only a new name or new members make set_group()
    // load the chat.
    set_group(std::move(*answer), friends_);
    // set_group() returns without notifying when the group looks the same, yet the question has
    // just closed and must still be redrawn.
    notify();
    emit groupChanged();
}

void GroupChat::startClicked() { emit startGame(group_); }

QVariant GroupChat::pictureOf(const QString& player_id, const QVariant&) const {
    if (!context_) return {};
    const auto image = pictures::of(player_id.toStdString(), *context_);
    // No context, no picture and a null image all give an empty QVariant.
    if (!image || image->image().isNull()) return {};
    return QVariant(image->image());
}

// ---- the header

void GroupChat::settle() {
    ++drawn_;
    std::vector<morvane_kit::ui::KeyedListModel::Item> faces;
    for (const auto& m : group_.members) {
        // The player gets no face but is counted in count_text(): a group of four shows three
        // faces.
        if (m.id == me_) continue;
        // Keys come from ids, not places, so a face keeps its key when other members come or go.
        faces.push_back({key_for(faces, "face-" + q(m.id)),
                         {{"id", q(m.id)},
                          {"name", q(m.name)},
                          {"online", online_ && online_(m.id)}}});
    }
    faces_.set(std::move(faces));

    std::vector<morvane_kit::ui::KeyedListModel::Item> offered;
    if (asking_ == Asking::Adding && !add_disabled())
        for (const auto& [id, name] : groups::addable(friends_, group_))
            offered.push_back({key_for(offered, "group-add-" + q(id)), {{"id", q(id)}, {"name", q(name)}}});
    // Set even when nothing is offered, which empties the list once the add question closes.
    candidates_.set(std::move(offered));
}

QString GroupChat::title() const { return q(types::group_title(group_, me_)); }

QString GroupChat::count_text() const {
    return q(texts::translate_counted("groups.members", static_cast<std::int64_t>(group_.members.size())));
}

QString GroupChat::asking_name() const {
    switch (asking_) {
        case Asking::Nothing: return "nothing";
        case Asking::Adding: return "adding";
        case Asking::Renaming: return "renaming";
        case Asking::Leaving: return "leaving";
    }
    // The switch has no default, so a compiler can warn when Asking gains a value; this line
    // covers a value outside the enum.
    return "nothing";
}

// Gives the stored name, not the text being typed, which is held in rename_field_; empty when no
// rename is open.
QString GroupChat::rename_start() const { return rename_field_ ? q(group_.name) : QString(); }
QString GroupChat::leave_ask_text() const {
    return texts::qtranslate("groups.leave_ask", {texts::Named("name", types::group_title(group_, me_))});
}
QString GroupChat::none_to_add_text() const { return texts::qtranslate("groups.none_to_add"); }
QString GroupChat::start_text() const { return texts::qtranslate("friends.start_game"); }
QString GroupChat::add_text() const { return texts::qtranslate("groups.add"); }
QString GroupChat::rename_text() const { return texts::qtranslate("groups.rename"); }
QString GroupChat::leave_text() const { return texts::qtranslate("groups.leave"); }
QString GroupChat::save_text() const { return texts::qtranslate("groups.save"); }
QString GroupChat::cancel_text() const { return texts::qtranslate("groups.cancel"); }
QString GroupChat::leave_yes_text() const { return texts::qtranslate("groups.leave_yes"); }
QString GroupChat::name_placeholder() const { return texts::qtranslate("groups.new.name"); }

}  // namespace morvane::chat_panes
