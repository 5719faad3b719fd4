#include "morvane/chat_panes/friend_chat.h"

#include "morvane-kit/base/context.h"
#include "morvane/pictures/pictures.h"
#include "morvane/texts/app_texts.h"

namespace morvane::chat_panes {

FriendChat::FriendChat(morvane_api::client::Client client, std::string me, std::string friend_id,
                       std::string friend_name, std::string room, bool closed, morvane_kit::Context* context,
                       const morvane_kit::Clock& clock, morvane_kit::Timers& timers, QObject* parent)
    : ViewModel(parent),
      context_(context),
      friend_(std::move(friend_id)),
      friend_name_(std::move(friend_name)),
      room_(std::move(client), chat::ChatPlace::room(std::move(room)), std::move(me), context, clock, timers, this),
      closed_(closed) {
    // Every label names the friend as the pane was opened, whoever the sender.
    room_.set_names({{friend_, friend_name_}});
    room_.set_namer([this](std::string_view) { return friend_name_; });
    connect(&room_, &chat::ChatRoom::readUp, this, &FriendChat::readUp);
    // A new picture of the friend and a new language come with the app-wide redraw.
    if (context_) connect(context_, &morvane_kit::Context::invalidated, this, &FriendChat::notify);
    if (closed_) room_.chat().input.reset();
}

void FriendChat::heard_typing(const morvane_api::live::Hint::Typing& hint) {
    if (hint.player_id == friend_) room_.heard_typing(hint);
}

void FriendChat::set_closed(bool closed) {
    if (closed == closed_) return;
    closed_ = closed;
    // A closed chat has no composer; an open one makes its own on the first edit.
    if (closed_) room_.chat().input.reset();
    room_.fetch();
    notify();
}

void FriendChat::set_presence(std::string presence, bool online) {
    if (presence == presence_ && online == online_) return;
    presence_ = std::move(presence);
    online_ = online;
    notify();
}

void FriendChat::startClicked() {
    if (closed_) return;
    emit startWith(QString::fromStdString(friend_));
}

QVariant FriendChat::picture() const {
    if (!context_) return {};
    const auto image = pictures::of(friend_, *context_);
    if (!image || image->image().isNull()) return {};
    return QVariant(image->image());
}

QString FriendChat::presence() const { return closed_ ? QString() : QString::fromStdString(presence_); }
QString FriendChat::start_text() const { return texts::qtranslate("friends.start_game"); }
QString FriendChat::closed_text() const { return texts::qtranslate("friends.chat_closed"); }

}  // namespace morvane::chat_panes
