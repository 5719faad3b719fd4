/*
 * Connects the dashboard's friend cards to the shell in both directions. Card signals and the
 * invokable methods become shell calls, and whenever the shell reports a change the cards are
 * rebuilt from its session. The search text lives in that session too, so an edit goes to the
 * shell first and shows up here when the properties are read again.
 */
#include "morvane/friends_strip/strip.h"

#include <algorithm>

#include <QQmlEngine>

#include "morvane/shell/shell.h"
#include "morvane/texts/app_texts.h"

namespace morvane::friends_strip {

FriendsStrip::FriendsStrip(shell::Shell& shell, QObject* parent)
    : ViewModel(parent),
      shell_(&shell),
      cards_(std::make_unique<friends::FriendCards>(friends::Place::Dashboard, &shell.context())) {
    auto* cards = cards_.get();
    using friends::FriendCards;
    // The cards' signals come from a click, outside any update of the shell.
    connect(cards, &FriendCards::openChat, this, [this](const QString& id) { shell_->open_friend_chat(id.toStdString()); });
    connect(cards, &FriendCards::filterGames, this,
            [this](const QString& id) { shell_->set_friend_filter(id.toStdString()); });
    connect(cards, &FriendCards::takeSeat, this, [this](const QString& id) { shell_->take_open(id.toStdString()); });
    connect(cards, &FriendCards::removeFriend, this, [this](const QString& id) { shell_->remove_friend(id.toStdString()); });
    connect(cards, &FriendCards::showProfile, this, [this](const QString& id) {
        shell_->show_profile(shell::Who{shell::Who::Kind::Player, id.toStdString()});
    });
    connect(cards, &FriendCards::blockPlayer, this, [this](const QString& id) { shell_->block_player(id.toStdString()); });
    // Rebuilding comes before the signal, so that whoever reads the properties on changed, empty
    // among them, sees the new cards and not the previous ones.
    connect(shell_, &shell::Shell::changed, this, [this] {
        rebuild();
        emit changed();
    });
    // Fills the cards once at construction, without waiting for the shell's first change.
    rebuild();
}

FriendsStrip::~FriendsStrip() = default;

QVariantMap FriendsStrip::words() const {
    using texts::qtranslate;
    return {
        {"title", qtranslate("friends.title")},
        {"invite", qtranslate("beta_invites.invite")},
        {"seeAll", qtranslate("friends.see_all")},
        {"none", qtranslate("friends.none")},
        {"search", qtranslate("home.friends.search")},
    };
}

// An open search with no text typed yet still counts as shown; search_text() gives an empty string
// both then and when no search is open.
bool FriendsStrip::search_shown() const { return shell_->session().friends_search.has_value(); }

QString FriendsStrip::search_text() const {
    const auto& search = shell_->session().friends_search;
    return search ? *search : QString();
}

void FriendsStrip::rebuild() {
    const auto& s = shell_->session();
    std::vector<friends::Friend> all;
    // Without a signed-in player the list stays empty, which also closes an open removal question
    // below.
    if (s.own_player) all = shell_->friend_list();
    // A friend gone from the circle takes the question about them along.
    if (const auto& asking = cards_->removing())
        if (std::ranges::none_of(all, [&](const friends::Friend& f) { return f.id == *asking; }))
            cards_->set_removing(std::nullopt);
    auto shown = friends::searched(std::move(all), search_text().toStdString(), friends::DASHBOARD_FRIENDS);
    // Equal entries are not set again, so a shell change that leaves the friends alone does not
    // touch the cards.
    if (shown != cards_->entries()) cards_->set(std::move(shown));
}

void FriendsStrip::invite() { shell_->invite_friends(); }

void FriendsStrip::seeAll() { shell_->show_friends(true); }

void FriendsStrip::search(const QString& text) { shell_->set_friends_search(text); }

void FriendsStrip::close_removal() {
    if (cards_->removing()) cards_->set_removing(std::nullopt);
}

void register_qml_types() {
    // The static's initialiser runs on the first call only, so calling this repeatedly registers
    // the type once.
    static const bool done = [] {
        qmlRegisterUncreatableType<FriendsStrip>("Morvane", 1, 0, "FriendsStripModel", "made by the shell");
        return true;
    }();
    (void)done;
}

}  // namespace morvane::friends_strip
