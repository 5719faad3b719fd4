/*
 * Keeps the panel's text, search results and drawn rows in step. Text from the input comes in
 * through edited and text from the program through set_text; both end in typed, which passes it to
 * the search. The answer replaces the results or marks a failure, and settle derives the rows and
 * the no-player text from that state. seatClicked looks a row's key up in drawn_rows_ and passes
 * the full record to seat.
 */
#include "morvane/friends/find_player.h"

#include <algorithm>
#include <map>

#include "morvane/pictures/pictures.h"
#include "morvane/texts/app_texts.h"

namespace morvane::find_player {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Returns pointers into both spans, so the lists must stay alive and unmoved while the result is
// used. Repeats within one list are kept.
std::vector<const types::Player*> seatable(std::span<const types::Player> first, std::span<const types::Player> second,
                                           std::string_view own) {
    std::vector<const types::Player*> out;
    for (const auto& p : first)
        if (p.id != own) out.push_back(&p);
    for (const auto& p : second) {
        if (p.id == own) continue;
        if (std::ranges::any_of(first, [&](const types::Player& f) { return f.id == p.id; })) continue;
        out.push_back(&p);
    }
    return out;
}

types::Player sought(const Seated& seated) {
    const auto& p = seated.player;
    return types::Player{.id = p.id, .name = p.name, .picture = p.picture.value_or(std::string()), .active = true};
}

FindPlayer::FindPlayer(Client client, morvane_kit::Context* context, morvane_kit::Timers& timers, QObject* parent)
    : ViewModel(parent), context_(context), search_(std::move(client), timers, this), rows_(this) {
    notify();
}

void FindPlayer::set_known(add_friend::Names names) {
    // Equal names cause no redraw.
    if (names == known_names_) return;
    known_names_ = std::move(names);
    notify();
}

void FindPlayer::set_text(const QString& text) {
    text_ = text;
    emit textSet();
    // The input raises no change for a text it already has, so the panel counts the
    // program's change itself.
    typed();
}

void FindPlayer::stage(const QString& text, bool seat_first) {
    seat_first_ = seat_first;
    set_text(text);
}

void FindPlayer::edited(const QString& text) {
    text_ = text;
    typed();
}

void FindPlayer::typed() {
    search_failed_ = false;
    const auto query = search_.changed(text_.toStdString(), [this](player_search::Found found) {
        searching_ = false;
        // The wish is taken on failure as well as success, so one staged name seats at most one
        // player.
        const bool first = std::exchange(seat_first_, false);
        if (found) {
            results_ = std::move(*found);
            if (first && !results_.empty()) emit seated(Seated{results_.front()});
        } else {
            // The rows stay as they were; the shell shows the error.
            search_failed_ = true;
            emit failed(beta_invites::Failed{std::move(found.error())});
        }
        notify();
    });
    searching_ = query.has_value();
    // While a new search runs, the earlier results stay listed; they go at once only when the text
    // gives no query.
    if (!query) results_.clear();
    notify();
}

// The player is taken by value because the caller's record may sit in drawn_rows_ or results_,
// both of which are emptied along the way.
void FindPlayer::seat(types::PlayerToAdd player) {
    // Clearing the text is a change too: it supersedes any search under way.
    set_text({});
    results_.clear();
    emit seated(Seated{std::move(player)});
    notify();
}

void FindPlayer::seatClicked(const QString& key) {
    // Returns straight after seating, since a redraw clears the very list this loop walks.
    for (const auto& [k, player] : drawn_rows_)
        if (k == key) return seat(player);
}

QString FindPlayer::placeholder() const { return texts::qtranslate("new_game.find_player"); }
QString FindPlayer::seat_text() const { return texts::qtranslate("new_game.seat_found"); }

void FindPlayer::settle() {
    ++drawn_;
    const bool long_enough = player_search::query_of(text_.toStdString()).has_value();
    // The text needs a finished, successful search with no results, so it does not flash up while
    // an answer is awaited.
    no_player_ = long_enough && !searching_ && !search_failed_ && results_.empty()
                     ? texts::qtranslate("friends.no_player")
                     : QString();
    drawn_rows_.clear();
    std::map<std::string, int> seen;
    std::vector<morvane_kit::ui::KeyedListModel::Item> items;
    for (const auto& p : results_) {
        // Row keys must differ even if the server repeats an id: the first "p7" keeps its id as
        // key, the second becomes "p7#2", the third "p7#3".
        const int n = seen[p.id]++;
        const QString key = n == 0 ? q(p.id) : q(p.id) + "#" + QString::number(n + 1);
        items.push_back({key,
                         {{"playerId", q(p.id)},
                          {"elementId", "seat-found-" + q(p.id)},
                          {"name", q(p.name)},
                          {"plays", q(add_friend::plays(p, known_names_))}}});
        drawn_rows_.emplace_back(key, p);
    }
    rows_.set(std::move(items));
}

QVariant FindPlayer::pictureOf(const QString& player_id, int) const {
    // An invalid QVariant tells QML there is no picture to draw, be it for want of a context, an
    // entry or pixels.
    if (!context_) return {};
    const auto image = pictures::of(player_id.toStdString(), *context_);
    if (!image || image->image().isNull()) return {};
    return QVariant(image->image());
}

}  // namespace morvane::find_player
