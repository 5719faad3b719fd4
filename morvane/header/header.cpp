/*
 * Feeds the QML header bar and the dashboard's filter row from the shell's state. Both models
 * listen to Shell::changed and work out their fields afresh in rebuild(), which is the one place
 * that writes them. Header gathers Facts, lets shows() decide what is visible, and emits its own
 * change only when something the bar reads differs; FilterRow emits every time. Presses run the
 * other way: the invokable methods hand them to the shell and leave the fields here alone, so the
 * shell's session stays the single source of truth.
 */
#include "morvane/header/header.h"

#include <tuple>

#include <QQmlEngine>

#include "morvane-kit/text/text.h"
#include "morvane/dashboard/row.h"
#include "morvane/header/menus.h"
#include "morvane/pictures/pictures.h"
#include "morvane/shell/shell.h"
#include "morvane/texts/app_texts.h"
#include "morvane/update/screen.h"
#include "morvane/your_turn/queue.h"

namespace morvane::header {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Accepts a null pointer, an empty image and one whose pixels are null, and answers all three with
// an invalid QVariant, which QML sees as undefined.
QVariant picture(const ui::Image* image) {
    // A picture that does not decode is none.
    if (!image || !*image || (*image)->image().isNull()) return {};
    return QVariant((*image)->image());
}

std::int64_t seconds(const morvane_api::json::Timestamp& t) { return t.seconds.time_since_epoch().count(); }

}  // namespace

// ---- the header bar

Header::Header(shell::Shell& shell, QObject* parent)
    : ViewModel(parent),
      shell_(&shell),
      rows_(std::make_unique<KeyedListModel>()),
      pulse_(std::make_unique<TurnPulse>(shell.context(), shell.steady())) {
    // These objects belong to the unique_ptrs. Without this mark the QML engine could take over a
    // parentless object handed to it and delete it, and the unique_ptr would then delete it a
    // second time.
    QQmlEngine::setObjectOwnership(rows_.get(), QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(pulse_.get(), QQmlEngine::CppOwnership);
    // The shell's change is already one per turn of the event loop: follow it at once,
    // so the bar draws the same turn as the page.
    connect(shell_, &shell::Shell::changed, this, [this] {
        if (rebuild()) emit changed();
    });
    // Fills the fields before QML first reads them; the result is dropped because nobody can be
    // connected to this object yet.
    rebuild();
}

Header::~Header() = default;

Facts Header::facts() const { return facts(shell_->waiting_turns().size()); }

// Takes the number of waiting games as an argument so that rebuild(), which already holds the
// list, does not fetch it twice.
Facts Header::facts(std::size_t waiting) const {
    const auto& s = shell_->session();
    Facts f;
    f.signed_in = s.own_player.has_value();
    f.outdated = shell_->client().app_outdated();
    f.update_shown = shell_->update().shown();
    f.offline = s.offline;
    f.game_screen = shell_->open_screen() != nullptr;
    f.friends_shown = s.friends_shown;
    f.settings_shown = s.settings_shown;
    f.admin_shown = s.admin_shown;
    f.profile = s.profile_who.has_value();
    f.daily_page = s.daily_page.has_value();
    f.scores_page = s.scores_page.has_value();
    // Reads f.outdated, so that field has to be set before this line.
    f.needing = update::needing(shell_->all_game_types(), f.outdated).size();
    f.offer = shell_->update().offer().has_value();
    f.waiting = waiting;
    return f;
}

// The second argument is not read. A QML binding that passes a property there is evaluated again
// when that property changes.
QVariant Header::logoOf(const QString& game_type, const QVariant&) const {
    return shell_->logo_value(game_type.toStdString());
}

// Returns whether the bar has to be read again. The order matters: shows_ comes first because the
// type, the rows and waiting_open() depend on it, and account_name_ has to be set before words()
// copies it.
bool Header::rebuild() {
    const auto& s = shell_->session();
    // The tuple holds copies, not references, so it still has the old values when it is compared
    // at the end.
    const auto before = std::tuple(shows_, type_key_, type_name_, type_logo_, turn_count_, waiting_all_,
                                   friends_badge_, account_name_, account_id_, account_picture_);
    const auto waiting = shell_->waiting_turns();
    const auto f = facts(waiting.size());
    shows_ = shows(f);

    // Cleared first, so that leaving a game, or covering it with another page, does not leave the
    // last type's name and logo behind.
    type_key_ = type_name_ = {};
    type_logo_ = {};
    if (shows_.game_type)
        if (const auto key = shell_->open_game_type()) {
            type_key_ = q(*key);
            type_name_ = shell_->type_title(type_key_);
            type_logo_ = shell_->logo_value(*key);
        }

    // The one update button: games that need a newer app, else the offer.
    if (auto* update = shell_->update_header()) update->set_needing(shows_.update ? f.needing : 0);

    std::vector<KeyedListModel::Item> rows;
    // Zero while the button is hidden, which empties the rows and the "all" text too. The number
    // on the button counts all waiting games, even when the rows stop at WAITING_ROWS.
    const std::size_t count = shows_.your_turn ? waiting.size() : 0;
    turn_count_ = QString::number(count);
    waiting_all_ = count == 0 ? QString() : q(texts::translate_counted("your_turn.all", std::int64_t(count)));
    const std::string me = s.own_player ? s.own_player->id : std::string();
    const auto now = seconds(shell_->wall_clock().now());
    for (std::size_t i = 0; i < count && i < WAITING_ROWS; ++i) {
        const auto& g = *waiting[i];
        const auto key = q(g.id);
        const auto logo = shell_->logo_of(g.game_type);
        // The game's id is the row's key, while elementId and index follow its position: a game
        // that moves from second to first keeps its key and gets index 0. The image's cache key is
        // part of the row so that a changed logo makes the rows differ.
        rows.push_back({key,
                        {{"elementId", "waiting-turn-" + QString::number(i)},
                         {"index", int(i)},
                         {"gameType", q(g.game_type)},
                         {"logoKey", logo ? QString::number(logo->cacheKey()) : QString()},
                         {"typeName", shell_->type_title(q(g.game_type))},
                         {"opponents", q(shell::opponent_name(g, me))},
                         {"ago", q(dashboard::row::ago(seconds(your_turn::waiting_since(g)), now))}}});
    }
    // Setting equal rows again would disturb the view for nothing. The rows are not part of the
    // returned answer, so a change in them alone does not make Header emit changed.
    if (rows_->items() != rows) rows_->set(std::move(rows));

    const auto badge = friends_badge(s.circle);
    friends_badge_ = badge > 0 ? QString::number(badge) : QString();
    account_name_ = s.own_player ? q(s.own_player->name) : QString();
    account_id_ = s.own_player ? q(s.own_player->id) : QString();
    if (s.own_player) {
        const auto face = pictures::of(s.own_player->id, shell_->context());
        account_picture_ = picture(&face);
    } else {
        account_picture_ = {};
    }
    pulse_->set_pulse(s.turn_pulse);
    // What the bar read last time, against what it would read now.
    const bool open = waiting_open();
    // The open state and the translated words are not in the tuple, so they are compared on their
    // own. A change of language, for instance, can alter the words while all the fields stay
    // equal.
    auto words_now = words();
    const bool read_again = open != open_shown_ || words_now != words_shown_;
    open_shown_ = open;
    words_shown_ = std::move(words_now);
    return read_again || before != std::tuple(shows_, type_key_, type_name_, type_logo_, turn_count_, waiting_all_,
                                              friends_badge_, account_name_, account_id_, account_picture_);
}

// The session may still say open when the button is hidden, for example once no game waits; the
// list counts as open only when both hold.
bool Header::waiting_open() const { return shows_.your_turn && shell_->session().waiting_open; }

QVariantMap Header::words() const {
    return {{"games", texts::qtranslate("header.games")},
            {"offline", texts::qtranslate("header.offline")},
            {"yourTurn", texts::qtranslate("your_turn.header")},
            {"keys", texts::qtranslate("your_turn.keys")},
            {"friends", texts::qtranslate("friends.title")},
            {"account", account_name_}};
}

// Does nothing while signed out, since shows_.home follows the sign-in.
void Header::goHome() {
    if (shows_.home) shell_->go_home();
}

void Header::back() { shell_->close_game(); }

void Header::toggleWaiting() { shell_->toggle_waiting(); }

void Header::pressWaiting(int index) {
    // A negative index is dropped before the cast, which would turn -1 into a huge position.
    if (index >= 0) shell_->open_waiting(static_cast<std::size_t>(index));
}

void Header::pressAll() { shell_->see_all_waiting(); }

void Header::pressedOutside() { shell_->press_outside_waiting(); }

void Header::friends() { shell_->show_friends(true); }

// Returns null when nobody is signed in, so the QML side has to be ready for no menu. Whether the
// player is an admin is read at the moment of opening.
morvane_kit::dropdown::Dropdown* Header::accountMenu(double anchor_width) {
    const auto& player = shell_->session().own_player;
    if (!player) return nullptr;
    return menus::open(menus::account(*shell_, player->admin), shell_->context(), anchor_width, this);
}

void Header::setWidth(double width) {
    // The limit itself is not compact: a width of 819.5 is, 820 is not.
    if (auto* update = shell_->update_header()) update->set_compact(width < 820);
}

// ---- the filter row

FilterRow::FilterRow(shell::Shell& shell, QObject* parent) : ViewModel(parent), shell_(&shell) {
    connect(shell_, &shell::Shell::changed, this, [this] {
        rebuild();
        emit changed();
    });
    rebuild();
}

void FilterRow::rebuild() {
    const auto& s = shell_->session();
    const auto games = shell_->filter_games();
    // Never shown while signed out, whatever the number of games. The list filter counts here as
    // the section standing alone.
    shown_ = s.own_player &&
             filters::row_shown(games.size(), s.list_filter.has_value(), s.type_filter.has_value(), s.friend_filter.has_value());
    types_ = filters::type_options(games, [this](std::string_view key) { return shell_->type_name(key).toStdString(); });
    friends_ = filters::friend_options(s.circle.friends, games);
    type_active_ = s.type_filter.has_value();
    friend_active_ = s.friend_filter.has_value();
    type_label_ = s.type_filter ? shell_->type_name(*s.type_filter) : texts::qtranslate("home.filter.all_types");
    // Needs friends_ from this same rebuild. The name then serves both the chip and the sentence,
    // so the two agree on whom they mention.
    const auto name = filters::friend_name(friends_, s.friend_filter);
    friend_label_ = name ? q(*name) : texts::qtranslate("home.filter.all_friends");
    const auto sentence = filters::summary(games, s.type_filter, s.friend_filter, name);
    summary_ = sentence ? q(*sentence) : QString();
    // Wider than the sentence: with just a section open, summary() gives nothing but the clear
    // button still shows.
    clear_shown_ = s.list_filter || s.type_filter || s.friend_filter;
}

QString FilterRow::clear_label() const { return texts::qtranslate("home.filter.clear"); }

// The menu is put together from types_ as the last rebuild() left it, together with the filter now
// in the session. The callback goes through the shell's setter, with an optional that can also
// carry no filter.
morvane_kit::dropdown::Menu FilterRow::type_menu() const {
    return menus::choices(*shell_, texts::qtranslate("home.filter.all_types"), types_, shell_->session().type_filter,
                          [](shell::Shell& s, std::optional<std::string> key) { s.set_type_filter(std::move(key)); });
}

morvane_kit::dropdown::Menu FilterRow::friend_menu() const {
    return menus::choices(*shell_, texts::qtranslate("home.filter.all_friends"), friends_,
                          shell_->session().friend_filter,
                          [](shell::Shell& s, std::optional<std::string> id) { s.set_friend_filter(std::move(id)); });
}

morvane_kit::dropdown::Dropdown* FilterRow::typeMenu(double anchor_width) {
    return menus::open(type_menu(), shell_->context(), anchor_width, this);
}

morvane_kit::dropdown::Dropdown* FilterRow::friendMenu(double anchor_width) {
    return menus::open(friend_menu(), shell_->context(), anchor_width, this);
}

void FilterRow::clear() { shell_->clear_filters(); }

// Has to run before any QML that names these types is loaded. The static local makes later calls
// do nothing, and the types are uncreatable because QML is meant to receive them, not build them.
void register_qml_types() {
    static const bool done = [] {
        qmlRegisterUncreatableType<Header>("Morvane", 1, 0, "HeaderModel", "made by the shell");
        qmlRegisterUncreatableType<FilterRow>("Morvane", 1, 0, "FilterRowModel", "made by the shell");
        qmlRegisterUncreatableType<TurnPulse>("Morvane", 1, 0, "TurnPulse", "made by the shell");
        return true;
    }();
    (void)done;
}

}  // namespace morvane::header
