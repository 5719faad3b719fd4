#pragma once

// The dashboard's friends strip: a heading with "Invite", the search field once the
// player has 11 friends, the closest eight friends (every match while searching) as
// friend cards with their menus, and "See all" or the no-friends line. It holds no
// state of its own beyond the cards' open question: every change goes to the shell.

#include <memory>

#include <QString>
#include <QVariantMap>

#include "morvane-kit/base/view_model.h"
#include "morvane/friends/friend_cards.h"

namespace morvane::shell {
class Shell;
}

namespace morvane::friends_strip {

class FriendsStrip : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(QVariantMap words READ words NOTIFY changed)
    Q_PROPERTY(bool searchShown READ search_shown NOTIFY changed)
    Q_PROPERTY(QString searchText READ search_text NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(morvane::friends::FriendCards* cards READ cards CONSTANT)
    Q_MOC_INCLUDE("morvane/friends/friend_cards.h")
public:
    explicit FriendsStrip(shell::Shell& shell, QObject* parent = nullptr);
    ~FriendsStrip() override;

    QVariantMap words() const;
    bool search_shown() const;
    QString search_text() const;
    // No card is shown: the no-friends line takes the place of "See all".
    bool empty() const { return cards_->entries().empty(); }
    friends::FriendCards* cards() const { return cards_.get(); }

    Q_INVOKABLE void invite();
    Q_INVOKABLE void seeAll();
    // Each edit of the search field.
    Q_INVOKABLE void search(const QString& text);

    // The removal was confirmed elsewhere (or sent): the question closes.
    void close_removal();
    void rebuild();

private:
    shell::Shell* shell_;
    std::unique_ptr<friends::FriendCards> cards_;
};

void register_qml_types();

}  // namespace morvane::friends_strip
