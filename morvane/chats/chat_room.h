#pragma once

// The chat controller every chat host shares: a friend chat, a group chat and a game's
// own chat differ only in where their requests go (ChatPlace) and in what the host
// decides (whether the player is looking, whose typing shows, the names it knows). It
// loads the latest and older pages, sends read marks, typing signals and messages,
// toggles reactions and follows the live channel's chat, typing and reaction hints.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-api/client/client.h"
#include "morvane-api/client/live/hint.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/motion/timers.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane/chats/chat_model.h"
#include "morvane/shell/task_slot.h"

namespace morvane_kit {
class Context;
}
namespace morvane_api::live {
class Typist;
}

namespace morvane::chat {

// Where one chat's requests go.
struct ChatPlace {
    enum class Kind { Room, Game };
    Kind kind = Kind::Room;
    std::string id;  // the chat room id, or the game id

    static ChatPlace room(std::string id) { return {Kind::Room, std::move(id)}; }
    static ChatPlace game(std::string id) { return {Kind::Game, std::move(id)}; }
    // The chat's path with `suffix` (path or query text) after it.
    std::string path(std::string_view suffix) const;
    // Whether a live hint naming this chat room or game is about this chat.
    bool names(std::string_view chat_id, std::string_view game_id) const;
};

// The names behind a reaction: "You" for the signed-in player, the known name, or
// "Deleted Player" for an id the host has no name for; in the reaction's order.
std::vector<std::string> reacted_by(std::span<const std::string> players, std::string_view me,
                                    const std::map<std::string, std::string, std::less<>>& names);
// The emoji of the message's reactions that the signed-in player gave.
std::vector<std::string> own_emoji(const ChatMessage& message, std::string_view me);

class ChatRoom : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A chat host makes its own")
    Q_PROPERTY(morvane::chat::ChatModel* model READ model CONSTANT)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // The latest page did not come: the error line offers to ask again.
    Q_PROPERTY(bool fetchFailed READ fetch_failed NOTIFY changed)
    Q_PROPERTY(QString againText READ again_text NOTIFY changed)
    Q_PROPERTY(bool fetchingOlder READ fetching_older NOTIFY changed)
    Q_PROPERTY(bool olderShown READ older_shown NOTIFY changed)
    Q_PROPERTY(QString writingText READ writing_text NOTIFY changed)
    // Rows: kind ("day", "notice", "message"), text, and for a message: sequence, mine,
    // sender (empty: no label), deleted, time, extended, reactions (emoji, count,
    // selected, tip), picking, picks (emoji, selected).
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool scrollToPicker READ scroll_to_picker NOTIFY changed)
    Q_PROPERTY(QString olderText READ older_text NOTIFY changed)
    Q_PROPERTY(QString sendText READ send_text NOTIFY changed)
    // The accessible names of the thread and of the composer, which shows no placeholder.
    Q_PROPERTY(QString threadName READ thread_name NOTIFY changed)
    Q_PROPERTY(QString inputName READ input_name NOTIFY changed)
    Q_PROPERTY(QString reactTip READ react_tip NOTIFY changed)
    Q_PROPERTY(QString moreTip READ more_tip NOTIFY changed)
public:
    using Names = std::map<std::string, std::string, std::less<>>;

    ChatRoom(morvane_api::client::Client client, ChatPlace place, std::string me, morvane_kit::Context* context = nullptr,
             const morvane_kit::Clock& clock = morvane_kit::steady_clock(),
             morvane_kit::Timers& timers = morvane_kit::qt_timers(), QObject* parent = nullptr);

    ChatModel* model() { return &model_; }
    Chat& chat() { return model_.chat(); }
    const Chat& chat() const { return model_.chat(); }
    const ChatPlace& place() const { return place_; }
    const std::string& me() const { return me_; }

    // ---- what the host decides

    // The main window's activity; none until the shell first set it (then marks go on).
    void set_looking(std::optional<bool> looking) { looking_ = looking; }
    // Sends the typing signals; none: they are only counted.
    void set_typist(const morvane_api::live::Typist* typist) { typist_ = typist; }
    // The players whose typing shows, with their names; reaction tooltips use them too.
    void set_names(Names names);
    const Names& names() const { return names_; }
    // The new-game notices the thread puts between messages (a game's chat), or a
    // group's membership lines.
    void set_notices(std::vector<GameNotice> notices);

    // ---- what a pane adds (friend and group chats)

    // Names the senders and the writing line instead of the names above; the
    // reactions keep those.
    void set_namer(std::function<std::string(std::string_view)> namer);
    // Sees every latest and older page that is taken, before the thread is redrawn.
    void on_page(std::function<void(const morvane_api::types::ChatPage&)> seen);
    // An error of the pane's own requests in the one error line; none clears it.
    void show_error(std::optional<std::string> text);

    // ---- loading and read marks

    // The latest page, in place of any still on its way.
    void fetch();
    Q_INVOKABLE void fetchAgain() { fetch(); }
    bool fetch_failed() const { return fetch_failed_; }
    // The page before the first held message; refused while one loads, on an empty
    // chat and once message 1 is held.
    Q_INVOKABLE void fetchOlder();
    // Tells the server everything held is read, while the player looks and something is
    // unread.
    void mark_read();
    // The live channel's word of a new message.
    void chat_hint(const morvane_api::live::Hint::Chat& hint);

    // ---- typing

    void heard_typing(const morvane_api::live::Hint::Typing& hint);

    // ---- sending

    Q_INVOKABLE void send();
    bool sending() const { return sending_.running(); }

    // ---- reactions

    // Adds (on) or takes back the player's reaction; the chat changes with the answer.
    void react(std::uint64_t sequence, std::string_view emoji, bool on);
    // A chip or quick-picker click: takes back an emoji the player gave, adds another.
    Q_INVOKABLE void toggle(quint64 sequence, const QString& emoji);
    // Opens the quick picker on a message (-1 closes it).
    Q_INVOKABLE void pick(qint64 sequence);
    // Opens the emoji deck for a message (-1 closes it).
    Q_INVOKABLE void deck(qint64 sequence);
    void reaction_hint(const morvane_api::live::Hint::Reaction& hint);

    // ---- the thread's scroll position

    // The list view's place: contentY from the top, the largest contentY.
    Q_INVOKABLE void scrolled(double content_y, double most);
    // Once the older page is laid out: where contentY must go to keep the messages in
    // view, or -1 when nothing is kept. Takes `keep`.
    Q_INVOKABLE double keptPlace();
    // Read by the view once after it scrolled to the picker's message.
    Q_INVOKABLE void pickerShown();

    QString error() const { return error_ ? QString::fromStdString(*error_) : QString(); }
    bool fetching_older() const { return fetching_older_.running(); }
    bool older_shown() const;
    QString writing_text() const;
    morvane_kit::ui::KeyedListModel* rows() { return &rows_; }
    bool scroll_to_picker() const { return chat().scroll_to_picker; }
    QString older_text() const;
    QString again_text() const;
    QString send_text() const;
    QString thread_name() const;
    QString input_name() const;
    QString react_tip() const;
    QString more_tip() const;

signals:
    // A read mark was answered, whatever the answer.
    void readUp();
    // Newer messages came, or a message was sent: the view goes to the bottom.
    void toBottom();
    // An older page was put in front: the view restores its place on the next frame.
    void olderTaken();
    // A request failed with this text, for a host that shows failures its own way.
    void failure(const QString& text);

private:
    void failed(const morvane_api::client::Error& error);
    void settle() override;

    morvane_api::client::Client client_;
    ChatPlace place_;
    std::string me_;
    morvane_kit::Context* context_;
    const morvane_kit::Clock& clock_;
    ChatModel model_;
    std::optional<bool> looking_;
    const morvane_api::live::Typist* typist_ = nullptr;
    Names names_;
    std::vector<GameNotice> notices_;
    std::optional<std::string> error_;
    bool fetch_failed_ = false;
    shell::TaskSlot fetching_;
    shell::TaskSlot fetching_older_;
    shell::TaskSlot sending_;
    morvane_kit::ui::KeyedListModel rows_;
    std::function<std::string(std::string_view)> namer_;
    std::function<void(const morvane_api::types::ChatPage&)> page_seen_;
};

}  // namespace morvane::chat
