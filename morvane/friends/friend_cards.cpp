/*
 * Turns friend entries into rows for QML to draw, and clicks on them into signals. set() and
 * set_removing() store new state and call rebuild(), which makes the row list afresh from the
 * entries, the current friend and the friend awaiting removal. A friend's id that comes back with
 * a click is looked up in the stored entries before a signal goes out, so a click on a row that
 * has since gone does nothing. The place given at construction decides the menu, the ids and where
 * a click leads. The new-group boxes change their ticks when the host calls set() again.
 */
#include "morvane/friends/friend_cards.h"

#include <QPointer>

#include "morvane-kit/ui/dropdown.h"
#include "morvane/friends/badges.h"
#include "morvane/pictures/pictures.h"
#include "morvane/texts/app_texts.h"

namespace morvane::friends {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

const char* key_of(MenuChoice choice) {
    switch (choice) {
    case MenuChoice::Profile: return "profile.title";
    case MenuChoice::OurGames: return "home.friends.our_games";
    case MenuChoice::Block: return "block.block";
    case MenuChoice::Remove: return "friends.remove";
    }
    // Reached just for a value outside the enum; with no default label, the compiler can warn when
    // a new choice lacks its key.
    return "";
}

}  // namespace

std::vector<MenuChoice> menu_choices(Place place) {
    if (place == Place::Dashboard)
        return {MenuChoice::Profile, MenuChoice::OurGames, MenuChoice::Block, MenuChoice::Remove};
    return {MenuChoice::Profile, MenuChoice::Block, MenuChoice::Remove};
}

FriendCards::FriendCards(Place place, morvane_kit::Context* context, QObject* parent)
    : ViewModel(parent), place_(place), context_(context), rows_(this), layer_(this) {
    if (context_) layer_.follow(*context_);
}

void FriendCards::set(std::vector<Friend> entries, std::optional<std::string> current) {
    entries_ = std::move(entries);
    current_ = std::move(current);
    rebuild();
}

void FriendCards::set_removing(std::optional<std::string> id) {
    removing_ = std::move(id);
    rebuild();
}

// The picture object's address serves as its version: the key stays equal while the same object is
// handed out, and is empty without a context or picture.
QString FriendCards::face_key(const std::string& id) const {
    if (!context_) return {};
    const auto picture = pictures::of(id, *context_);
    return picture ? QString::number(reinterpret_cast<quintptr>(picture.get())) : QString();
}

void FriendCards::rebuild() {
    std::vector<morvane_kit::ui::KeyedListModel::Item> items;
    items.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Friend& f = entries_[i];
        const QString id = q(f.id);
        // At most one friend awaits removal, so the question shows on that friend's row; if the
        // friend is not among the entries, no row asks.
        const bool asking = removing_ && *removing_ == f.id;
        QVariantMap row{
            {"id", id},
            // Dashboard cards follow their position; the page's rows their friend.
            {"elementId", dashboard() ? QString("friend-%1").arg(i) : "friend-" + id},
            {"reachKey", "reach-friend-" + id},
            {"menuId", (dashboard() ? "friend-menu-" : "friends-page-menu-") + id},
            {"name", q(f.name)},
            // The page shows presence where the dashboard shows the shared games.
            {"line", q(dashboard() ? f.together : f.presence)},
            {"unread", f.unread},
            {"online", f.online},
            {"current", current_ && *current_ == f.id},
            {"nameLink", dashboard()},
            {"removing", asking},
            {"removeAsk", asking ? texts::qtranslate("friends.remove_ask", {{"name", f.name}}) : QString()},
            {"seat", f.open_seat.has_value()},
            // The picture's version: a card asks for its picture again when it changes,
            // and a drawing that changes nothing touches no card.
            {"faceKey", face_key(f.id)},
        };
        // The seat keys exist in the row just when "seat" is true, so QML must check that first.
        if (f.open_seat) {
            const FriendSeat& s = *f.open_seat;
            row["seatGame"] = q(s.game_id);
            row["seatTitle"] = s.game_name.empty() ? texts::qtranslate("open.player_seat")
                                                   : texts::qtranslate("open.friend_seat", {{"game", s.game_name}});
            row["seatSummary"] = q(s.summary);
            row["seatDetails"] = q(s.details);
        }
        items.push_back({id, std::move(row)});
    }
    rows_.set(std::move(items));
    notify();
}

QString FriendCards::take_text() const { return texts::qtranslate("open.take"); }
QString FriendCards::remove_yes_text() const { return texts::qtranslate("friends.remove_yes"); }
QString FriendCards::keep_text() const { return texts::qtranslate("delete.keep"); }

// The pointer goes into entries_ and holds until the next set() replaces the vector; null means
// the id is unknown.
const Friend* FriendCards::find(const QString& id) const {
    const std::string key = id.toStdString();
    for (const auto& f : entries_)
        if (f.id == key) return &f;
    return nullptr;
}

void FriendCards::bodyClicked(const QString& id) {
    if (find(id)) emit openChat(id);
}

void FriendCards::nameClicked(const QString& id) {
    // On the page the name is plain text: its click is the row's.
    if (!dashboard()) return bodyClicked(id);
    if (find(id)) emit filterGames(id);
}

// This id names a game, not a friend, so it is passed on without a lookup in the entries.
void FriendCards::takeClicked(const QString& game_id) { emit takeSeat(game_id); }

void FriendCards::removeConfirmed(const QString& id) {
    if (!find(id)) return;
    // The question is cleared and the rows redrawn before the signal, so a host that calls set()
    // while handling it does not draw the question again.
    removing_.reset();
    rebuild();
    emit removeFriend(id);
    // bodyClicked() looks the id up again: if the host already dropped the friend while handling
    // the signal, no chat opens.
    if (!dashboard()) bodyClicked(id);
}

void FriendCards::removeKept(const QString& id) {
    removing_.reset();
    rebuild();
    if (!dashboard()) bodyClicked(id);
}

void FriendCards::choose(const QString& id, MenuChoice choice) {
    const Friend* f = find(id);
    if (!f) return;
    switch (choice) {
    case MenuChoice::Profile: emit showProfile(id); break;
    case MenuChoice::OurGames:
        if (dashboard()) emit filterGames(id);
        break;
    case MenuChoice::Block: {
        // The answer to the question comes later, when these cards may be gone; the QPointer is
        // then null and nothing is emitted.
        const QPointer<FriendCards> self(this);
        blocking::ask_block(f->name, [self, id] { if (self) emit self->blockPlayer(id); }, layer_);
        break;
    }
    case MenuChoice::Remove:
        // One question at a time: asking for another friend moves it there.
        removing_ = f->id;
        rebuild();
        break;
    }
}

morvane_kit::dropdown::Menu FriendCards::menu(const QString& id) {
    namespace dropdown = morvane_kit::dropdown;
    dropdown::Menu out;
    // The rows' handlers live in the returned menu, which can outlast this object, so they hold a
    // guarded pointer and their own copy of the id.
    const QPointer<FriendCards> self(this);
    for (const MenuChoice choice : menu_choices(place_))
        out = std::move(out).row(dropdown::Row(texts::qtranslate(key_of(choice)))
                                     .danger(choice == MenuChoice::Block || choice == MenuChoice::Remove)
                                     .on_choose([self, id, choice](morvane_kit::Context&) {
                                         if (self) self->choose(id, choice);
                                     }));
    return out;
}

morvane_kit::dropdown::Dropdown* FriendCards::openMenu(const QString& id, double anchor_width) {
    if (!context_ || !find(id)) return nullptr;
    auto* made = new morvane_kit::dropdown::Dropdown(menu(id), *context_, float(anchor_width), this);
    // Deletion is queued because the dropdown is the sender: it must not go while its own signal
    // is still running. Until then this object is its parent, and takes it along if destroyed
    // first.
    connect(made, &morvane_kit::dropdown::Dropdown::dismissed, made, &QObject::deleteLater, Qt::QueuedConnection);
    return made;
}

QVariant FriendCards::pictureOf(const QString& id, const QVariant&) const {
    if (!context_) return {};
    const auto image = pictures::of(id.toStdString(), *context_);
    if (!image || image->image().isNull()) return {};
    return QVariant(image->image());
}

// ---- new group

NewGroupPicks::NewGroupPicks(QObject* parent) : ViewModel(parent), rows_(this) {}

void NewGroupPicks::set(std::vector<Friend> entries, std::set<std::string> picked) {
    entries_ = std::move(entries);
    picked_ = std::move(picked);
    rebuild();
}

void NewGroupPicks::rebuild() {
    std::vector<morvane_kit::ui::KeyedListModel::Item> items;
    for (const auto& f : entries_) {
        // Whether a box is enabled depends on the size of the whole pick set, so one tick can
        // change other rows too; that is why the full list is rebuilt.
        const bool ticked = picked_.contains(f.id);
        items.push_back({q(f.id),
                         {{"id", q(f.id)},
                          {"elementId", "pick-" + q(f.id)},
                          {"name", q(f.name)},
                          {"checked", ticked},
                          {"enabled", pick_enabled(ticked, picked_.size())}}});
    }
    rows_.set(std::move(items));
    notify();
}

void NewGroupPicks::turned(const QString& id) {
    const std::string key = id.toStdString();
    for (const auto& f : entries_)
        if (f.id == key) {
            // The same rule as in rebuild() is checked again, so a click on a box that should be
            // disabled asks for nothing. picked_ itself is left to the host.
            if (pick_enabled(picked_.contains(key), picked_.size())) emit togglePick(id);
            return;
        }
}

// The namespace is spelled out because the member of the same name hides the free function here.
QString FriendBadges::initial(const QString& email) const { return friends::initial(email.toStdString()); }
QString FriendBadges::heading(const QString& text) const { return heading_text(text); }

}  // namespace morvane::friends
