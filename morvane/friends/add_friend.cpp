/*
 * Decides what the add-friend panel lists and turns clicks on its rows into signals or a friend
 * request. The free functions work out each player's relation, buttons and texts from the lists
 * passed in. The hosts hand in friends, requests and game names, the input hands in text, and
 * server answers fill the results; each of these ends in notify(). settle() then rebuilds the rows
 * from that state and keeps a copy of each in drawn_rows_, which the click handlers look up by
 * key, so a click acts on what was drawn.
 */
#include "morvane/friends/add_friend.h"

#include <algorithm>
#include <map>

#include <QPointer>

#include "morvane-api/types/friend_records.h"
#include "morvane/pictures/pictures.h"
#include "morvane/texts/app_texts.h"

namespace morvane::add_friend {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The first match wins; on nullptr the callers show the key itself. The pointer leads into `known`
// and must not outlive it.
const std::string* name_in(const Names& known, std::string_view key) {
    for (const auto& [k, name] : known)
        if (k == key) return &name;
    return nullptr;
}

bool is_friend(std::string_view player, std::span<const friends::Friend> friends) {
    return std::ranges::any_of(friends, [&](const friends::Friend& f) { return f.id == player; });
}

}  // namespace

// Both settle() and buttonClicked() go through this list, so a button that is not drawn for a
// relation cannot be triggered by its verb either.
std::vector<Action> actions(Relation::Kind kind) {
    switch (kind) {
    case Relation::Kind::Stranger: return {Action::Add};
    case Relation::Kind::Friend: return {Action::Open};
    case Relation::Kind::Sent: return {Action::Withdraw};
    case Relation::Kind::Received: return {Action::Accept, Action::Decline};
    case Relation::Kind::Declined: return {};
    }
    return {};
}

std::optional<std::string_view> status_key(Relation::Kind kind) {
    switch (kind) {
    case Relation::Kind::Friend: return "friends.is_friend";
    case Relation::Kind::Sent: return "friends.request_sent";
    case Relation::Kind::Received: return "friends.asked_you";
    case Relation::Kind::Stranger:
    case Relation::Kind::Declined: return std::nullopt;
    }
    return std::nullopt;
}

std::string_view verb(Action action) {
    switch (action) {
    case Action::Add: return "add";
    case Action::Withdraw: return "withdraw";
    case Action::Accept: return "accept";
    case Action::Decline: return "decline";
    case Action::Open: return "";
    }
    return "";
}

// Only Received and Sent carry a request id. For the other kinds it stays empty, so their rows
// have nothing that could be answered.
Relation relation_of(std::string_view player, std::span<const friends::Friend> friends,
                     const types::FriendRequests& requests) {
    if (is_friend(player, friends)) return {Relation::Kind::Friend, {}};
    for (const auto& r : requests.received)
        if (r.player.id == player) return {Relation::Kind::Received, r.id};
    for (const auto& r : requests.sent)
        if (r.player.id == player) return {Relation::Kind::Sent, r.id};
    for (const auto& d : requests.declined)
        if (d.player.id == player) return {Relation::Kind::Declined, {}};
    return {};
}

std::string plays(const types::PlayerToAdd& player, const Names& known) {
    if (player.plays.empty()) return {};
    std::string games;
    for (const auto& key : player.plays) {
        if (!games.empty()) games += ", ";
        // With only "chess" known as "Chess", a player of "chess" and "go" gives "Chess, go",
        // which then fills the translated sentence.
        const auto* name = name_in(known, key);
        games += name ? *name : key;
    }
    return texts::translate("players.plays", {{"games", games}});
}

std::string second_line(Relation::Kind kind, const types::PlayerToAdd& player, const Names& known) {
    std::string out;
    if (const auto key = status_key(kind)) out = texts::translate(*key);
    // The separator goes in only between two non-empty parts: a received request and one game give
    // "Asked you · Plays Chess", a stranger just "Plays Chess".
    if (auto games = plays(player, known); !games.empty()) {
        if (!out.empty()) out += " · ";
        out += games;
    }
    return out;
}

bool searching_text(std::string_view text) { return player_search::query_of(text).has_value(); }

// The pointers lead into `shared` or `results` and hold only while those vectors stay unchanged.
// Friends are filtered from the played-with list but kept among search results, where their row
// opens them.
std::vector<const types::PlayerToAdd*> listed(std::string_view text, std::span<const types::PlayerToAdd> shared,
                                              std::span<const types::PlayerToAdd> results,
                                              std::span<const friends::Friend> friends) {
    std::vector<const types::PlayerToAdd*> out;
    if (searching_text(text)) {
        for (const auto& p : results) out.push_back(&p);
        return out;
    }
    for (const auto& p : shared)
        if (!is_friend(p.id, friends)) out.push_back(&p);
    return out;
}

friends::Friend row_friend(const types::PlayerToAdd& player, Relation::Kind kind, const Names& known,
                           std::span<const types::GameType> games) {
    friends::Friend f;
    f.id = player.id;
    f.name = player.name;
    f.together = second_line(kind, player, known);
    if (!player.open_seats.empty()) {
        const auto& game = player.open_seats.front();
        const auto* name = name_in(known, game.game_type);
        f.open_seat = friends::open_seat(game, name ? *name : game.game_type, games);
    } else if (!player.open_games.empty()) {
        // Here only the game id is known. The empty game name makes settle() choose the general
        // seat title.
        f.open_seat = friends::FriendSeat{player.open_games.front(), {}, {}, {}};
    }
    return f;
}

// ---- the panel

AddFriend::AddFriend(Client client, morvane_kit::Context* context, morvane_kit::Timers& timers, QObject* parent)
    : ViewModel(parent), context_(context), search_(std::move(client), timers, this), rows_(this) {
    load_shared();
    notify();
}

void AddFriend::view(std::vector<friends::Friend> friends, types::FriendRequests requests,
                     std::set<std::string> answering) {
    // The friends page draws again on every change of the panel: an equal hand-over
    // must not ask for another drawing.
    if (friends == friends_ && requests == requests_ && answering == answering_) return;
    friends_ = std::move(friends);
    requests_ = std::move(requests);
    answering_ = std::move(answering);
    notify();
}

void AddFriend::set_known(Names names, std::vector<types::GameType> games) {
    // The catalogue is loaded once per session: its keys tell a new one.
    if (names == known_names_ && std::ranges::equal(games, known_games_, {}, &types::GameType::key, &types::GameType::key))
        return;
    known_names_ = std::move(names);
    known_games_ = std::move(games);
    notify();
}

void AddFriend::set_text(const QString& text) {
    text_ = text;
    emit textSet();
    // The input raises no change for a text it already has, so the panel counts the
    // program's change itself.
    typed();
}

void AddFriend::stage(const QString& text) { set_text(text); }

// Emits no textSet, because the input already shows what was typed.
void AddFriend::edited(const QString& text) {
    text_ = text;
    typed();
}

void AddFriend::typed() {
    // A failure belongs to the previous text; left set, it would hide "No Player found" for the
    // new one.
    search_failed_ = false;
    pending_ = search_.changed(text_.toStdString(), [this](player_search::Found found) {
        // Cleared before notify(), since settle() treats a set pending_ as a search still waiting
        // for its answer.
        pending_.reset();
        if (found) {
            results_ = std::move(*found);
        } else {
            // The rows stay as they were; the shell shows the error.
            search_failed_ = true;
            emit failed(beta_invites::Failed{std::move(found.error())});
        }
        notify();
    });
    // While a search waits, the old results stay listed. Without one they are dropped, so they
    // cannot reappear when the next search starts.
    if (!pending_) results_.clear();
    notify();
}

void AddFriend::ask(const std::string& player_id) {
    // insert() reports false when the player is already in the set, which stops a second request
    // while the first is under way.
    if (!asking_.insert(player_id).second) return;
    notify();
    search_.client()
        .post<types::AskedFriend>("/friend-requests", types::AskFriendRequest{player_id})
        .then(this, [this, player_id](morvane_api::client::Result<types::AskedFriend> answer) {
            // Removed on success and failure alike, or the Add button would stay disabled. The
            // row's relation changes only once the host passes new lists to view().
            asking_.erase(player_id);
            if (answer)
                emit asked(Asked{std::move(*answer)});
            else
                emit failed(beta_invites::Failed{std::move(answer.error())});
            notify();
        });
}

void AddFriend::load_shared() {
    search_.client()
        .get<std::vector<types::PlayerToAdd>>("/players/shared")
        .then(this, [this](player_search::Found found) {
            // Set on failure too: it means the load has answered, not that there are players.
            // After a failure shared_ stays empty.
            shared_loaded_ = true;
            if (found)
                shared_ = std::move(*found);
            else
                emit failed(beta_invites::Failed{std::move(found.error())});
            notify();
        });
}

QString AddFriend::placeholder() const { return texts::qtranslate("friends.search_hint"); }
QString AddFriend::take_text() const { return texts::qtranslate("open.take"); }

// Rebuilds everything shown from the current state. The drawing count goes up each time, even when
// the rows come out equal, so a picture that has arrived since can be fetched again.
void AddFriend::settle() {
    ++drawn_;
    const std::string text = text_.toStdString();
    const bool searching = searching_text(text);
    const auto players = listed(text, shared_, results_, friends_);

    // An empty list means "nobody found" only once a search has succeeded. While one is pending or
    // after it failed, the list may be empty for another reason.
    no_player_ = searching && !pending_ && !search_failed_ && players.empty() ? texts::qtranslate("friends.no_player")
                                                                              : QString();
    // The heading also goes when every played-with player is a friend by now, since the filtered
    // list is then empty.
    played_with_ = !searching && !players.empty() ? texts::qtranslate("friends.played_with") : QString();

    // Cleared and refilled in step with the items, so each key QML sends back from this drawing
    // has its entry.
    drawn_rows_.clear();
    std::map<std::string, int> seen;
    std::vector<morvane_kit::ui::KeyedListModel::Item> items;
    for (const auto* p : players) {
        // Keys stay unique when an answer lists a player twice.
        const int n = seen[p->id]++;
        // A player "p7" listed twice gets the keys "p7" and "p7#2". The playerId below stays "p7"
        // for both.
        const QString key = n == 0 ? q(p->id) : q(p->id) + "#" + QString::number(n + 1);
        Relation relation = relation_of(p->id, friends_, requests_);
        const auto f = row_friend(*p, relation.kind, known_names_, known_games_);
        const QString id = q(p->id);

        QVariantList buttons;
        bool open = false;
        for (const Action a : actions(relation.kind)) {
            if (a == Action::Open) {
                open = true;
                continue;
            }
            const bool primary = a == Action::Add || a == Action::Accept;
            // A stranger has no request id yet, so Add is tracked by player id in asking_; the
            // other buttons are tracked by request id in answering_.
            const bool disabled = a == Action::Add ? asking_.contains(p->id) : answering_.contains(relation.request);
            // Open was skipped above, so the last branch can only be Decline.
            const char* label = a == Action::Add        ? "friends.add_friend"
                                : a == Action::Withdraw ? "beta_invites.withdraw"
                                : a == Action::Accept   ? "friends.accept"
                                                        : "friends.decline";
            const QString v = QString::fromUtf8(verb(a));
            buttons.push_back(QVariantMap{{"elementId", "add-friend-" + v + "-" + id},
                                          {"verb", v},
                                          {"label", texts::qtranslate(label)},
                                          {"spoken", texts::qtranslate(label) + ", " + q(f.name)},
                                          {"variant", primary ? "primary" : "ghost"},
                                          {"disabled", disabled}});
        }
        QVariantMap row{{"rowKey", key},
                        {"playerId", id},
                        {"elementId", "add-friend-" + id},
                        {"reachKey", "reach-add-friend-" + id},
                        {"name", q(f.name)},
                        {"line", q(f.together)},
                        {"open", open},
                        {"buttons", buttons},
                        {"seat", f.open_seat.has_value()}};
        std::optional<std::string> seat_game;
        if (f.open_seat) {
            const auto& s = *f.open_seat;
            seat_game = s.game_id;
            row["seatGame"] = q(s.game_id);
            row["seatTitle"] = s.game_name.empty() ? texts::qtranslate("open.player_seat")
                                                   : texts::qtranslate("open.friend_seat", {{"game", s.game_name}});
            row["seatSummary"] = q(s.summary);
            row["seatDetails"] = q(s.details);
        }
        items.push_back({key, std::move(row)});
        // Copies the player, because `p` points into results_ or shared_, which a later answer may
        // replace while the row is still on screen. The relation is moved last, after its kind and
        // request id were read.
        drawn_rows_.push_back({key, *p, std::move(relation), std::move(seat_game)});
    }
    rows_.set(std::move(items));
}

const AddFriend::Drawn* AddFriend::drawn_row(const QString& key) const {
    for (const auto& d : drawn_rows_)
        if (d.key == key) return &d;
    return nullptr;
}

// An unknown key, or a verb that does not fit the drawn relation, does nothing.
void AddFriend::buttonClicked(const QString& key, const QString& verb_text) {
    const Drawn* d = drawn_row(key);
    if (!d) return;
    const std::string v = verb_text.toStdString();
    for (const Action a : actions(d->relation.kind)) {
        // Open has an empty verb, so without this check an empty verb text would match it.
        if (a == Action::Open || verb(a) != v) continue;
        // Needs no check for a running request here, as ask() turns a repeat away itself.
        if (a == Action::Add) return ask(d->player.id);
        // A disabled button takes no click.
        if (answering_.contains(d->relation.request)) return;
        emit answer(Answer{d->relation.request, v});
        return;
    }
}

void AddFriend::rowClicked(const QString& key) {
    const Drawn* d = drawn_row(key);
    // The same condition that marks a row as open in settle(): Friend is the one relation with
    // Action::Open.
    if (d && d->relation.kind == Relation::Kind::Friend) emit open(Open{d->player.id});
}

void AddFriend::takeClicked(const QString& key) {
    // The seat the row shows is the one taken.
    const Drawn* d = drawn_row(key);
    if (d && d->seat_game) emit take_seat(q(*d->seat_game));
}

QVariant AddFriend::pictureOf(const QString& player_id, int) const {
    if (!context_) return {};
    const auto image = pictures::of(player_id.toStdString(), *context_);
    // Without a context or a loaded image QML gets an invalid QVariant rather than a null picture.
    if (!image || image->image().isNull()) return {};
    return QVariant(image->image());
}

}  // namespace morvane::add_friend
