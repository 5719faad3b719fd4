#pragma once

// The friend entries as drawn: the dashboard's friend cards, the friends page's rows
// and the new group's checkboxes. These views only draw and route clicks; every change
// they ask for goes to their host (the shell or the friends page) as a signal.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/base/view_model.h"
#include "morvane-kit/ui/dropdown.h"
#include "morvane-kit/ui/dropdown_menu.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane/friends/blocking.h"
#include "morvane/friends/entries.h"

namespace morvane_kit {
class Context;
}

namespace morvane::friends {

// Where the entries are drawn; the clicks differ by place.
enum class Place : std::uint8_t { Dashboard, FriendsPage };

// What a menu row of a friend does.
enum class MenuChoice : std::uint8_t { Profile, OurGames, Block, Remove };

// The menu rows of a friend's card or row, in order.
std::vector<MenuChoice> menu_choices(Place place);

// The friend cards of the dashboard (the closest or searched entries, numbered from 0)
// or the rows of the friends page's list.
class FriendCards : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell or the friends page")
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(morvane::blocking::Layer* blockLayer READ block_layer CONSTANT)
    Q_PROPERTY(bool dashboard READ dashboard CONSTANT)
    Q_PROPERTY(QString takeText READ take_text NOTIFY changed)
    Q_PROPERTY(QString removeYesText READ remove_yes_text NOTIFY changed)
    Q_PROPERTY(QString keepText READ keep_text NOTIFY changed)
public:
    FriendCards(Place place, morvane_kit::Context* context, QObject* parent = nullptr);

    // Each drawing hands the entries again with, on the friends page, the friend shown
    // beside the list. The friend awaiting removal stays until answered or reset.
    void set(std::vector<Friend> entries, std::optional<std::string> current = {});
    // The host's own change of the friend awaiting removal (none: no question).
    void set_removing(std::optional<std::string> id);
    const std::vector<Friend>& entries() const { return entries_; }
    const std::optional<std::string>& removing() const { return removing_; }

    morvane_kit::ui::KeyedListModel* rows() { return &rows_; }
    blocking::Layer* block_layer() { return &layer_; }
    bool dashboard() const { return place_ == Place::Dashboard; }
    QString take_text() const;
    QString remove_yes_text() const;
    QString keep_text() const;

    // The card or row itself.
    Q_INVOKABLE void bodyClicked(const QString& id);
    // The friend's name; a link on the dashboard only.
    Q_INVOKABLE void nameClicked(const QString& id);
    Q_INVOKABLE void takeClicked(const QString& game_id);
    // The removal question's buttons. On the friends page the click goes on to the row.
    Q_INVOKABLE void removeConfirmed(const QString& id);
    Q_INVOKABLE void removeKept(const QString& id);
    // A menu row's choice.
    void choose(const QString& id, MenuChoice choice);

    morvane_kit::dropdown::Menu menu(const QString& id);
    Q_INVOKABLE morvane_kit::dropdown::Dropdown* openMenu(const QString& id, double anchor_width);
    // The friend's picture; the row's `faceKey` makes QML ask again when it changes.
    Q_INVOKABLE QVariant pictureOf(const QString& id, const QVariant& version) const;

signals:
    void openChat(const QString& id);
    void filterGames(const QString& id);  // the dashboard's player filter
    void takeSeat(const QString& game_id);
    void removeFriend(const QString& id);
    void showProfile(const QString& id);
    void blockPlayer(const QString& id);  // after the block question's OK

private:
    void rebuild();
    const Friend* find(const QString& id) const;
    QString face_key(const std::string& id) const;

    Place place_;
    morvane_kit::Context* context_;
    morvane_kit::ui::KeyedListModel rows_;
    blocking::Layer layer_;
    std::vector<Friend> entries_;
    std::optional<std::string> removing_;
    std::optional<std::string> current_;
};

// The friends page's new-group checkboxes: every unticked box is disabled once seven
// friends are picked.
class NewGroupPicks : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the friends page")
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* rows READ rows CONSTANT)
public:
    explicit NewGroupPicks(QObject* parent = nullptr);
    void set(std::vector<Friend> entries, std::set<std::string> picked);
    morvane_kit::ui::KeyedListModel* rows() { return &rows_; }
    // A box's change; the page toggles its pick.
    Q_INVOKABLE void turned(const QString& id);

signals:
    void togglePick(const QString& id);

private:
    void rebuild();
    morvane_kit::ui::KeyedListModel rows_;
    std::vector<Friend> entries_;
    std::set<std::string> picked_;
};

// For QML (the singleton "FriendBadges"): the initial of an invited address.
class FriendBadges : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit FriendBadges(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE QString initial(const QString& email) const;
    Q_INVOKABLE QString heading(const QString& text) const;
};

}  // namespace morvane::friends
