// The offer to play a finished game again: the first game whose invitation follows
// it and still waits for the player, with who asked.

#include <QtTest>

#include "morvane/invitation/again.h"

using morvane::invitation::Again;
using morvane::invitation::asked_again;
using morvane_api::types::Game;

namespace {

Game offer(const char* id, const char* follows, const char* by, std::vector<std::string> accepted = {}) {
    Game g;
    g.id = id;
    g.game_type = "chess";
    g.players = {{"me", "Me"}, {"bo", "Bo"}};
    g.invitation.emplace();
    g.invitation->follows = follows;
    g.invitation->started_by = by;
    g.invitation->accepted = std::move(accepted);
    return g;
}

}  // namespace

class InvitationAgainTest : public QObject {
    Q_OBJECT
private slots:
    void the_first_offer_that_waits_for_the_player() {
        Game plain;
        plain.id = "plain";
        const std::vector<Game> games{plain, offer("other", "old2", "bo"), offer("mine", "old", "me"),
                                      offer("answered", "old", "bo", {"me"}), offer("new", "old", "bo"),
                                      offer("later", "old", "bo")};
        QCOMPARE(asked_again(games, "old", "me"), std::optional(Again{"new", "chess", "Bo"}));
        QCOMPARE(asked_again(games, "none", "me"), std::nullopt);
        QCOMPARE(asked_again({}, "old", "me"), std::nullopt);
        // An asker without a seat is named by the id.
        QCOMPARE(asked_again(std::vector{offer("g", "old", "zed")}, "old", "me"), std::optional(Again{"g", "chess", "zed"}));
    }
};

QTEST_MAIN(InvitationAgainTest)
#include "tst_invitation_again.moc"
