#pragma once

// The chat of one group, as the friends page shows it: a header with the group's
// title, the other members' faces and the four group actions (start a game, add a
// friend, rename, leave) with the question that is open, over the thread, whose
// membership lines show as quiet notices among the messages, and the composer.

#include <functional>
#include <string>
#include <string_view>

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-api/client/client.h"
#include "morvane-api/types/groups.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/motion/timers.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane/chat_panes/groups.h"
#include "morvane/chats/chat_room.h"
#include "morvane/shell/task_slot.h"

Q_DECLARE_METATYPE(morvane_api::types::Group)

namespace morvane::chat_panes {

// The question the header has open.
enum class Asking { Nothing, Adding, Renaming, Leaving };

class GroupChat : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The friends page opens a group chat")
    Q_PROPERTY(morvane::chat::ChatRoom* room READ room CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString countText READ count_text NOTIFY changed)
    // Rows: id, name, online; the members but the signed-in player.
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* faces READ faces CONSTANT)
    // "nothing", "adding", "renaming" or "leaving".
    Q_PROPERTY(QString asking READ asking_name NOTIFY changed)
    // A rename, add or leave is on its way.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool addDisabled READ add_disabled NOTIFY changed)
    // Rows: id, name; the friends who can be added while the list is open.
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* candidates READ candidates CONSTANT)
    // What the rename field starts with.
    Q_PROPERTY(QString renameStart READ rename_start NOTIFY changed)
    Q_PROPERTY(QString leaveAskText READ leave_ask_text NOTIFY changed)
    Q_PROPERTY(QString noneToAddText READ none_to_add_text NOTIFY changed)
    Q_PROPERTY(QString startText READ start_text NOTIFY changed)
    Q_PROPERTY(QString addText READ add_text NOTIFY changed)
    Q_PROPERTY(QString renameText READ rename_text NOTIFY changed)
    Q_PROPERTY(QString leaveText READ leave_text NOTIFY changed)
    Q_PROPERTY(QString saveText READ save_text NOTIFY changed)
    Q_PROPERTY(QString cancelText READ cancel_text NOTIFY changed)
    Q_PROPERTY(QString leaveYesText READ leave_yes_text NOTIFY changed)
    Q_PROPERTY(QString namePlaceholder READ name_placeholder NOTIFY changed)
    // Counts the header's redraws; bindings that call functions pass it to be asked again.
    Q_PROPERTY(int drawn READ drawn NOTIFY changed)
public:
    using Group = morvane_api::types::Group;
    using Online = std::function<bool(std::string_view)>;

    GroupChat(morvane_api::client::Client client, std::string me, Group group,
              morvane_kit::Context* context = nullptr, const morvane_kit::Clock& clock = morvane_kit::steady_clock(),
              morvane_kit::Timers& timers = morvane_kit::qt_timers(), QObject* parent = nullptr);

    chat::ChatRoom* room() { return &room_; }
    const chat::ChatRoom& chat_room() const { return room_; }
    const Group& group() const { return group_; }
    const groups::Friends& friends() const { return friends_; }
    const std::vector<groups::ChatLine>& lines() const { return lines_; }
    Asking asking() const { return asking_; }
    // The rename field's text; none unless renaming.
    const std::optional<std::string>& rename_field() const { return rename_field_; }

    // ---- what the host calls

    void set_typist(const morvane_api::live::Typist* typist) { room_.set_typist(typist); }
    void set_looking(std::optional<bool> looking) { room_.set_looking(looking); }
    void fetch() { room_.fetch(); }
    void mark_read() { room_.mark_read(); }
    void chat_hint(const morvane_api::live::Hint::Chat& hint) { room_.chat_hint(hint); }
    void heard_typing(const morvane_api::live::Hint::Typing& hint) { room_.heard_typing(hint); }
    void reaction_hint(const morvane_api::live::Hint::Reaction& hint) { room_.reaction_hint(hint); }
    // Who is online, for the faces' dots.
    void set_online(Online online);
    // A newer record of the group and the friends list; a new name or member list
    // loads the chat again, for the server's lines about it.
    void set_group(Group group, groups::Friends friends);

    // ---- the header's actions

    void ask(Asking asking);
    // "Add a Friend": opens the list, or closes it when it is open.
    Q_INVOKABLE void toggleAdding();
    // "Rename": a new field holding the group's name.
    Q_INVOKABLE void startRenaming();
    Q_INVOKABLE void askLeaving();
    // Either "Cancel".
    Q_INVOKABLE void cancel();
    // The rename field's every edit.
    Q_INVOKABLE void renameEdited(const QString& text);
    // "Save" or Enter in the field: sends the name, trimmed and cut to 40 characters.
    // Nothing happens unless the field is open, nor while a request runs.
    Q_INVOKABLE void rename();
    Q_INVOKABLE void add(const QString& player_id);
    // "Leave the Group".
    Q_INVOKABLE void leave();
    Q_INVOKABLE void startClicked();
    // A member's picture, for the faces; none without one. `redraw` (drawn) only makes
    // the binding ask again when the header is drawn again.
    Q_INVOKABLE QVariant pictureOf(const QString& player_id, const QVariant& redraw = {}) const;

    bool busy() const { return pending_.running(); }
    int drawn() const { return drawn_; }
    QString title() const;
    QString count_text() const;
    morvane_kit::ui::KeyedListModel* faces() { return &faces_; }
    QString asking_name() const;
    bool add_disabled() const { return group_.members.size() >= groups::MOST_MEMBERS; }
    morvane_kit::ui::KeyedListModel* candidates() { return &candidates_; }
    QString rename_start() const;
    QString leave_ask_text() const;
    QString none_to_add_text() const;
    QString start_text() const;
    QString add_text() const;
    QString rename_text() const;
    QString leave_text() const;
    QString save_text() const;
    QString cancel_text() const;
    QString leave_yes_text() const;
    QString name_placeholder() const;

signals:
    // The player left the group; comes before groupChanged.
    void left();
    // A rename, an add or a leave went through: the friends and groups want reloading.
    void groupChanged();
    // Start a game with the group.
    void startGame(const morvane_api::types::Group& group);
    // A read mark for this chat was answered.
    void readUp();

private:
    using Answer = morvane_api::client::Result<Group>;
    void done(Answer answer);
    // The names and notices the thread takes from the group, the friends and the lines.
    void name_thread();
    void settle() override;

    morvane_api::client::Client client_;
    std::string me_;
    Group group_;
    groups::Friends friends_;
    morvane_kit::Context* context_;
    chat::ChatRoom room_;
    std::vector<groups::ChatLine> lines_;
    Asking asking_ = Asking::Nothing;
    std::optional<std::string> rename_field_;
    Online online_;
    shell::TaskSlot pending_;
    morvane_kit::ui::KeyedListModel faces_;
    morvane_kit::ui::KeyedListModel candidates_;
    int drawn_ = 0;
};

}  // namespace morvane::chat_panes
