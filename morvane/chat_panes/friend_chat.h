#pragma once

// The chat between the signed-in player and one friend, as the friends page shows it:
// the friend's face, name and presence over the thread and the composer. When the two
// are no longer friends the chat stays readable but closed: a notice takes the
// composer's place, and the presence, the online dot and "Start a Game" go.

#include <string>

#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "morvane-api/client/client.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/motion/timers.h"
#include "morvane/chats/chat_room.h"

namespace morvane::chat_panes {

class FriendChat : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The friends page opens a friend chat")
    Q_PROPERTY(morvane::chat::ChatRoom* room READ room CONSTANT)
    Q_PROPERTY(QString friendId READ friend_id CONSTANT)
    Q_PROPERTY(QString friendName READ friend_name CONSTANT)
    Q_PROPERTY(QVariant picture READ picture NOTIFY changed)
    Q_PROPERTY(bool closed READ closed NOTIFY changed)
    // Empty while closed.
    Q_PROPERTY(QString presence READ presence NOTIFY changed)
    // False while closed.
    Q_PROPERTY(bool online READ online NOTIFY changed)
    Q_PROPERTY(QString startText READ start_text NOTIFY changed)
    Q_PROPERTY(QString closedText READ closed_text NOTIFY changed)
public:
    // `room` is the friend's chat room id; `closed` when the player is only a former friend.
    FriendChat(morvane_api::client::Client client, std::string me, std::string friend_id, std::string friend_name,
               std::string room, bool closed, morvane_kit::Context* context = nullptr,
               const morvane_kit::Clock& clock = morvane_kit::steady_clock(),
               morvane_kit::Timers& timers = morvane_kit::qt_timers(), QObject* parent = nullptr);

    chat::ChatRoom* room() { return &room_; }
    const chat::ChatRoom& chat_room() const { return room_; }
    const std::string& friend_player() const { return friend_; }

    // ---- what the host calls

    void set_typist(const morvane_api::live::Typist* typist) { room_.set_typist(typist); }
    void set_looking(std::optional<bool> looking) { room_.set_looking(looking); }
    void fetch() { room_.fetch(); }
    void mark_read() { room_.mark_read(); }
    void chat_hint(const morvane_api::live::Hint::Chat& hint) { room_.chat_hint(hint); }
    // Only the friend's typing shows.
    void heard_typing(const morvane_api::live::Hint::Typing& hint);
    void reaction_hint(const morvane_api::live::Hint::Reaction& hint) { room_.reaction_hint(hint); }
    // The friends list changed: a change either way loads the chat again.
    void set_closed(bool closed);
    // The friend's presence line from the friends list (empty: none) and whether they are online.
    void set_presence(std::string presence, bool online);

    // The "Start a Game" button.
    Q_INVOKABLE void startClicked();

    QString friend_id() const { return QString::fromStdString(friend_); }
    QString friend_name() const { return QString::fromStdString(friend_name_); }
    QVariant picture() const;
    bool closed() const { return closed_; }
    QString presence() const;
    bool online() const { return online_ && !closed_; }
    QString start_text() const;
    QString closed_text() const;

signals:
    // A read mark for this chat was answered.
    void readUp();
    // Start a game with the friend (their player id).
    void startWith(const QString& player_id);

private:
    morvane_kit::Context* context_;
    std::string friend_;
    std::string friend_name_;
    chat::ChatRoom room_;
    std::string presence_;
    bool online_ = false;
    bool closed_ = false;
};

}  // namespace morvane::chat_panes
