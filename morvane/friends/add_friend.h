#pragma once

// The add-friend panel of the friends page: a search input; below two characters the
// players the player has played with who are not yet friends, from two on the players
// the server finds by name. Each row shows how the player stands to the signed-in
// player and the buttons that fit. The panel changes no lists of the shell's: asking,
// answering and opening leave as signals for the friends page and the shell.

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "morvane-api/client/client.h"
#include "morvane-api/types/found_players.h"
#include "morvane-api/types/friend_requests.h"
#include "morvane-api/types/game_type.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/motion/timers.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane/friends/beta_invites.h"
#include "morvane/friends/entries.h"
#include "morvane/friends/player_search.h"

namespace morvane_kit {
class Context;
}

namespace morvane::add_friend {

namespace types = morvane_api::types;

// Game type keys with their display names.
using Names = std::vector<std::pair<std::string, std::string>>;

// What can be done from a row; Open makes the whole row clickable.
enum class Action : std::uint8_t { Add, Open, Withdraw, Accept, Decline };

// How a listed player stands to the signed-in player.
struct Relation {
    enum class Kind : std::uint8_t { Stranger, Friend, Sent, Received, Declined };
    Kind kind = Kind::Stranger;
    std::string request;  // the request's id, for Sent and Received
    bool operator==(const Relation&) const = default;
};

// The relation's actions, in the order of their buttons.
std::vector<Action> actions(Relation::Kind kind);
// The key of the relation's status text; none for a stranger or a declined request.
std::optional<std::string_view> status_key(Relation::Kind kind);
// The verb of a button's action ("add", "withdraw", "accept", "decline"); empty for Open.
std::string_view verb(Action action);

// The first that holds: a friend, a request they sent, one sent to them, one declined.
Relation relation_of(std::string_view player, std::span<const friends::Friend> friends,
                     const types::FriendRequests& requests);

// "Plays Chess, Go": the player's game types by their known names, else their keys;
// empty without any.
std::string plays(const types::PlayerToAdd& player, const Names& known);

// The row's second line: the status text and the plays text, each when not empty,
// joined by " · ".
std::string second_line(Relation::Kind kind, const types::PlayerToAdd& player, const Names& known);

// Whether the text is long enough to be searched (two characters after trimming).
bool searching_text(std::string_view text);

// The players listed for the text: below two characters the played-with players who
// are not friends, in their order; from two on every search result.
std::vector<const types::PlayerToAdd*> listed(std::string_view text, std::span<const types::PlayerToAdd> shared,
                                              std::span<const types::PlayerToAdd> results,
                                              std::span<const friends::Friend> friends);

// The friend entry a row is drawn from: the second line as its shared-games line and
// the player's first open seat (else the first open game, unnamed).
friends::Friend row_friend(const types::PlayerToAdd& player, Relation::Kind kind, const Names& known,
                           std::span<const types::GameType> games);

// ---- what the panel tells its hosts

// A click on a friend's row: the friends page opens the chat, else the profile.
struct Open {
    std::string player;
    bool operator==(const Open&) const = default;
};

// A click on Withdraw, Accept or Decline: the friends page answers the request.
struct Answer {
    std::string request;
    std::string verb;  // "withdraw", "accept" or "decline"
    bool operator==(const Answer&) const = default;
};

// The server's answer to a friend request the panel sent: the shell takes it into its
// circle.
struct Asked {
    types::AskedFriend answer;
    bool operator==(const Asked&) const = default;
};

class AddFriend : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the friends page")
    // The search input's text; `textSet` only when the program replaced it.
    Q_PROPERTY(QString text READ text NOTIFY textSet)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    // "No Player found" when it shows, else empty.
    Q_PROPERTY(QString noPlayerText READ no_player_text NOTIFY changed)
    // The played-with heading when it shows, else empty.
    Q_PROPERTY(QString playedWithText READ played_with_text NOTIFY changed)
    Q_PROPERTY(QString takeText READ take_text NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(int drawn READ drawn NOTIFY changed)
public:
    using Client = morvane_api::client::Client;

    // Starts loading the played-with players at once.
    AddFriend(Client client, morvane_kit::Context* context = nullptr,
              morvane_kit::Timers& timers = morvane_kit::qt_timers(), QObject* parent = nullptr);

    // ---- what the hosts call

    // Each drawing of the friends page: its friends, the pending requests and the
    // request ids it is answering now. Redraws only when something differs.
    void view(std::vector<friends::Friend> friends, types::FriendRequests requests, std::set<std::string> answering);
    // The shell's known game types and their names; redraws only when they differ.
    void set_known(Names names, std::vector<types::GameType> games);
    // Puts the text into the input and searches for it as if typed.
    void stage(const QString& text);
    // A change of the input's text.
    void typed();
    // Sends a friend request; nothing while one for the player runs.
    void ask(const std::string& player_id);

    const std::vector<types::PlayerToAdd>& results() const { return results_; }
    const std::vector<types::PlayerToAdd>& shared() const { return shared_; }
    const std::optional<std::string>& pending() const { return pending_; }
    // The played-with players' load has answered, with them or with a failure.
    bool shared_loaded() const { return shared_loaded_; }
    const std::set<std::string>& asking() const { return asking_; }
    std::uint64_t generation() const { return search_.generation(); }

    // ---- for QML

    QString text() const { return text_; }
    QString placeholder() const;
    QString no_player_text() const { return no_player_; }
    QString played_with_text() const { return played_with_; }
    QString take_text() const;
    morvane_kit::ui::KeyedListModel* rows() { return &rows_; }
    int drawn() const { return drawn_; }

    // The player typed into the input.
    Q_INVOKABLE void edited(const QString& text);
    // A row's button by its verb; `key` is the row's key.
    Q_INVOKABLE void buttonClicked(const QString& key, const QString& verb);
    Q_INVOKABLE void rowClicked(const QString& key);
    Q_INVOKABLE void takeClicked(const QString& key);
    // The player's picture; `drawn` makes QML ask again after each drawing.
    Q_INVOKABLE QVariant pictureOf(const QString& player_id, int drawn) const;

signals:
    void textSet();
    void open(const morvane::add_friend::Open& event);
    void answer(const morvane::add_friend::Answer& event);
    void asked(const morvane::add_friend::Asked& event);
    void failed(const morvane::beta_invites::Failed& event);
    // The waiting game whose seat the player takes.
    void take_seat(const QString& game_id);

private:
    struct Drawn {
        QString key;
        types::PlayerToAdd player;
        Relation relation;
        std::optional<std::string> seat_game;
    };

    void load_shared();
    // Replaces the text as the program does: the input shows it and the change counts.
    void set_text(const QString& text);
    const Drawn* drawn_row(const QString& key) const;
    void settle() override;

    morvane_kit::Context* context_;
    player_search::Search search_;
    QString text_;
    std::vector<types::PlayerToAdd> results_;
    std::vector<types::PlayerToAdd> shared_;
    std::optional<std::string> pending_;
    bool shared_loaded_ = false;
    // The newest search failed: no "No Player found" for it.
    bool search_failed_ = false;
    std::set<std::string> asking_;
    Names known_names_;
    std::vector<types::GameType> known_games_;
    std::vector<friends::Friend> friends_;
    types::FriendRequests requests_;
    std::set<std::string> answering_;

    std::vector<Drawn> drawn_rows_;
    QString no_player_;
    QString played_with_;
    morvane_kit::ui::KeyedListModel rows_;
    int drawn_ = 0;
};

}  // namespace morvane::add_friend

Q_DECLARE_METATYPE(morvane::add_friend::Open)
Q_DECLARE_METATYPE(morvane::add_friend::Answer)
Q_DECLARE_METATYPE(morvane::add_friend::Asked)
