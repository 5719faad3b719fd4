#pragma once

// What a game row offers to answer without opening its game: the invitation's
// replies, the delete request's answers with the one confirmation the dashboard shows
// at a time, and the row's menu. The rules are pure; the view beside the dashboard
// gives QML the blocks by game id and builds a row's menu when it opens.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QVariantMap>

#include "morvane-api/types/game.h"
#include "morvane-kit/base/view_model.h"
#include "morvane/dashboard/games_mark.h"
#include "morvane/invitation/reply.h"
#include "morvane/start/swipe.h"

namespace morvane::shell {
class Shell;
}
namespace morvane_kit::dropdown {
class Dropdown;
}

namespace morvane::dashboard {

namespace types = morvane_api::types;

enum class DeleteStanding : std::uint8_t { DeleteNow, AskFirst, Requested, Agreed };
// Without a request: deleted outright while no other person plays (the first person in
// seat order decides); with one: agreed or not yet.
DeleteStanding delete_standing(const types::Game& game, std::string_view me);

enum class InvitationRole : std::uint8_t { Inviter, Accepted, Invited };
std::optional<InvitationRole> invitation_role(const types::Game& game, std::string_view me);

// One thing a row or its menu does: reply to the invitation, open the confirmation,
// or answer the delete request (agree: ask, agree or delete; else refuse or withdraw).
struct Answer {
    enum class Does : std::uint8_t { Reply, Confirm, Delete, Keep };
    Does does = Does::Reply;
    invitation::Reply reply = invitation::Reply::Accept;
    bool agree = false;
    bool operator==(const Answer&) const = default;
};

struct RowButton {
    std::string id;         // element id
    std::string label_key;
    std::string look;       // the kit button's variant
    Answer answer;
    bool operator==(const RowButton&) const = default;
};

// The block under the row's main line; none when it has neither note nor button.
struct RequestBlock {
    std::string note;
    bool danger = false;  // the delete tone, else the invitation's
    std::vector<RowButton> buttons;
    bool operator==(const RequestBlock&) const = default;
};
std::optional<RequestBlock> request_block(const types::Game& game, std::string_view me,
                                          const std::optional<std::string>& deleting_game);
// What the block shows, as one text that changes whenever the block does; empty for
// no block.
QString block_key(const std::optional<RequestBlock>& block);

struct MenuEntry {
    std::string label_key;
    bool danger = false;  // agrees and confirms first
    Answer answer;
    bool operator==(const MenuEntry&) const = default;
};
// The invitation's replies only; else the delete answers for the standing.
std::vector<MenuEntry> row_menu(const types::Game& game, std::string_view me);

// What a swipe past the commit distance does: never more than the menu's first delete
// entry (Delete and Agree confirm first, Ask and Withdraw send); none with an invitation.
std::optional<MenuEntry> swipe_action(const types::Game& game, std::string_view me);

class RowAnswers : public morvane_kit::ViewModel {
    Q_OBJECT
    // By game id: "note", "danger", "buttons" (each "id", "label", "look", "index").
    Q_PROPERTY(QVariantMap blocks READ blocks NOTIFY changed)
    // The row slid by a swipe, and by how far; empty: none.
    Q_PROPERTY(QString swipedKey READ swiped_key NOTIFY changed)
    Q_PROPERTY(double swipeOffset READ swipe_offset NOTIFY changed)
    Q_PROPERTY(QString swipeLabel READ swipe_label NOTIFY changed)
public:
    explicit RowAnswers(shell::Shell& shell, QObject* parent = nullptr);

    QVariantMap blocks() const { return blocks_; }
    // One game's block, none without one. A row passes its block's version (its
    // "blockKey"), so that it asks again when its own block changes and the others
    // do not read every block on each change.
    Q_INVOKABLE QVariant blockOf(const QString& game_id, const QVariant& version = {}) const;
    QString swiped_key() const;
    double swipe_offset() const;
    // What the slid row uncovers: "Delete", "Ask to delete", …
    QString swipe_label() const;

    // A button of the game's block, by its place.
    Q_INVOKABLE void press(const QString& game_id, int index);
    // The row's menu as it stands now; none when it offers nothing.
    Q_INVOKABLE morvane_kit::dropdown::Dropdown* menu(const QString& game_id, double anchor_width);

    // An open row of the player's own: the withdraw and computer-seat buttons.
    Q_INVOKABLE void withdrawOpen(const QString& game_id);
    Q_INVOKABLE void seatComputer(const QString& game_id, const QString& strength);

    // One scroll event over a row: only touch gestures slide it (a line counts 16 px);
    // phase as swipe::Phase. Whether the event was used, so that the list does not
    // scroll too: never for a mouse wheel or a purely vertical movement.
    Q_INVOKABLE bool scroll(const QString& game_id, double dx, double dy, bool lines, bool touch, int phase,
                            double window_width);

    // Whether anything changed.
    bool rebuild();

private:
    void run(const std::string& game_id, const Answer& answer);

    // What the blocks were built from: the lists, the delete under way, the player
    // and the language.
    struct Basis {
        GamesMark games;
        std::optional<std::string> deleting;
        std::string me, language;
        bool operator==(const Basis&) const = default;
    };

    shell::Shell* shell_;
    std::optional<Basis> built_from_;
    QVariantMap blocks_;
    swipe::Swipe swipe_;
    double open_width_ = 0;
};

}  // namespace morvane::dashboard
