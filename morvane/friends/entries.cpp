/*
 * Turns server friend records and the shell's lists into the entries the screens draw, then orders
 * and searches them. entries joins each record with the online set, the shared games and the
 * last-seen times, and calls the lookup in Lists for an open seat; seat_finder makes such a lookup
 * from the waiting games. closest sorts finished entries by online state, last shared move and
 * name, and searched filters by name before handing over to it. Nothing is kept between calls, but
 * some results point into the caller's lists.
 */
#include "morvane/friends/entries.h"

#include <algorithm>
#include <chrono>

#include "morvane/chats/unicode.h"
#include "morvane/dashboard/house_rules.h"
#include "morvane/dashboard/row.h"
#include "morvane/texts/app_texts.h"

namespace morvane::friends {

namespace {

// Joins the whole seconds and the nanosecond part into one count, so that two times can be
// subtracted exactly before rounding to seconds.
std::int64_t nanos_of(const Timestamp& t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.seconds.time_since_epoch()).count() +
           static_cast<std::int64_t>(t.nanos);
}

std::string seen(std::string when) { return texts::translate("friends.seen", {{"when", std::move(when)}}); }

bool has(const types::Game& game, std::string_view id) {
    return std::any_of(game.players.begin(), game.players.end(), [&](const auto& p) { return p.id == id; });
}

}  // namespace

std::string presence_in(bool online, const std::optional<Timestamp>& last_seen, const Timestamp& now,
                        const chat::Zone& zone) {
    if (online) return texts::translate("game.online");
    if (!last_seen) return {};
    // Whole seconds, toward zero: a time a little in the future counts as now.
    const std::int64_t d = (nanos_of(now) - nanos_of(*last_seen)) / 1'000'000'000;
    // Yesterday is a calendar day in the zone, not a span of 24 hours: someone seen at 23:00 reads
    // as yesterday at 01:00, though d is only 7200.
    const auto yesterday = date::year_month_day{date::sys_days{zone.date_of(now)} - date::days{1}};
    const bool was_yesterday = zone.date_of(*last_seen) == yesterday;
    // The order of the tests decides the text. Minutes come before yesterday, so 23:50 looked at
    // from 00:10 gives d = 1200 and 20 minutes. Hours come after it, so they are used only when
    // the last visit was not on the day before.
    if (d <= 59) return seen(texts::translate("times.just_now"));
    if (d <= 3599) return seen(texts::translate_counted("times.minutes", d / 60));
    if (was_yesterday) return texts::translate("friends.seen_yesterday");
    if (d <= 86399) return seen(texts::translate_counted("times.hours", d / 3600));
    if (d >= 604800) return texts::translate("friends.seen_on", {{"day", chat::day_in(*last_seen, zone)}});
    // Only 86400 to 604799 seconds get here, so the count runs from 1 to 6. One day is possible
    // despite the yesterday test: 23:30 on Monday seen from 00:30 on Wednesday gives 90000 / 86400
    // = 1.
    return seen(texts::translate_counted("times.days", d / 86400));
}

// An unknown game type is not an error: type stays null, the list of offered options is empty, and
// the row helpers are given the null pointer.
FriendSeat open_seat(const types::WaitingGame& game, std::string game_name, std::span<const types::GameType> known) {
    const auto it = std::find_if(known.begin(), known.end(), [&](const auto& t) { return t.key == game.game_type; });
    const types::GameType* type = it == known.end() ? nullptr : &*it;
    const auto offered = type ? house_rules::offered(type->start_options) : std::vector<types::StartOption>{};
    const std::string house = house_rules::words(offered, game.house_rules);
    const std::string seats = dashboard::row::seat_words(type, game.options);

    FriendSeat out;
    out.game_id = game.id;
    out.game_name = std::move(game_name);
    // Empty parts are skipped and the separator is added only after earlier text, so the summary
    // never starts or ends with a lone dot.
    for (const std::string* part : {&seats, &house}) {
        if (part->empty()) continue;
        if (!out.summary.empty()) out.summary += " · ";
        out.summary += *part;
    }
    for (const auto& line : dashboard::row::seat_details(type, game.options)) {
        if (!out.details.empty()) out.details += '\n';
        out.details += line;
    }
    return out;
}

// The result points into the caller's list and is valid only as long as that list; null means the
// friend has no game with a free seat.
const types::WaitingGame* open_game_of(std::string_view friend_id, std::span<const types::WaitingGame> open) {
    const auto it = std::find_if(open.begin(), open.end(),
                                 [&](const auto& g) { return g.started_by == friend_id && g.open_seats > 0; });
    return it == open.end() ? nullptr : &*it;
}

std::function<std::optional<FriendSeat>(std::string_view)> seat_finder(
    std::span<const types::WaitingGame> open, std::span<const types::GameType> known,
    std::function<std::string(std::string_view)> names) {
    // The spans are captured as views, not as copies of the games, so the returned function must
    // not outlive the two lists or be called after they were reallocated. Only names is owned by
    // it.
    return [open, known, names = std::move(names)](std::string_view friend_id) -> std::optional<FriendSeat> {
        const types::WaitingGame* game = open_game_of(friend_id, open);
        if (!game) return std::nullopt;
        std::string name = names ? names(game->game_type) : std::string();
        if (name.empty()) name = game->game_type;
        return open_seat(*game, std::move(name), known);
    };
}

std::vector<std::string> online_ids(std::span<const Friend> friends) {
    std::vector<std::string> out;
    for (const auto& f : friends)
        if (f.online) out.push_back(f.id);
    return out;
}

std::vector<std::pair<std::string, std::string>> named(std::span<const Friend> friends) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& f : friends) out.emplace_back(f.id, f.name);
    return out;
}

std::vector<Friend> entries(const Lists& lists) {
    std::vector<Friend> out;
    for (const auto& record : lists.friends) {
        if (record.id == lists.me) continue;
        Friend f;
        f.id = record.id;
        f.name = record.name;
        f.chat_id = record.chat_id;
        f.unread = record.chat_unread;
        // Without an online set everyone counts as offline.
        f.online = lists.online && lists.online->contains(record.id);

        std::int64_t in_play = 0;
        // The loop walks pointers to the two spans themselves, which lets the address test below
        // tell active games from completed ones. Both kinds count towards games_together and
        // last_played, but only active ones towards in_play.
        for (const auto* list : {&lists.active, &lists.completed})
            for (const auto& game : *list) {
                // Both players must be seated, as the lists may hold games without the signed-in
                // player or the friend.
                if (!has(game, record.id) || !has(game, lists.me)) continue;
                ++f.games_together;
                f.last_played = std::max(f.last_played, game.updated_at);
                if (list == &lists.active) ++in_play;
            }

        if (record.not_in_app) {
            f.together = texts::translate("friends.not_in_app");
            f.presence = f.together;
        } else {
            f.together = in_play > 0 ? texts::translate_counted("players.many_together", in_play)
                                     : texts::translate("players.none_together");
            // The later of the server's time and the shell's own wins, so an older record cannot
            // push back a visit the shell has already noted.
            std::optional<Timestamp> last = record.last_seen;
            if (lists.last_seen)
                if (const auto kept = lists.last_seen->find(record.id); kept != lists.last_seen->end())
                    if (!last || *last < kept->second) last = kept->second;
            f.presence = presence_in(f.online, last, lists.now, lists.zone);
        }
        if (lists.open_seat_of) f.open_seat = lists.open_seat_of(record.id);
        out.push_back(std::move(f));
    }
    return out;
}

// The comparison in closest repeats this order on names lowered beforehand; a change to one must
// be made in the other.
bool closer(const Friend& a, const Friend& b) {
    if (a.online != b.online) return a.online;
    if (a.last_played != b.last_played) return a.last_played > b.last_played;
    return chat::unicode::lower(a.name) < chat::unicode::lower(b.name);
}

std::vector<Friend> closest(std::vector<Friend> friends, std::size_t n) {
    // Holds the lowered name beside the entry, so it is made once per friend and not again at
    // every comparison.
    struct Keyed {
        std::string lowered;
        Friend entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(friends.size());
    // Braces evaluate from left to right, so the name is lowered before the entry is moved away.
    for (auto& f : friends) keyed.push_back({chat::unicode::lower(f.name), std::move(f)});
    // The sort is stable, so friends equal in all three keys keep the order they came in.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.entry.online != b.entry.online) return a.entry.online;
        if (a.entry.last_played != b.entry.last_played) return a.entry.last_played > b.entry.last_played;
        return a.lowered < b.lowered;
    });
    std::vector<Friend> out;
    for (auto& k : keyed) {
        if (out.size() == n) break;
        out.push_back(std::move(k.entry));
    }
    return out;
}

std::vector<Friend> searched(std::vector<Friend> friends, std::string_view text, std::size_t n) {
    const std::string query = chat::unicode::lower(chat::unicode::trimmed(text));
    if (query.empty()) return closest(std::move(friends), n);
    std::erase_if(friends, [&](const Friend& f) { return chat::unicode::lower(f.name).find(query) == std::string::npos; });
    // A real search is not cut to n: with n = 8 and 12 matching names, all 12 are returned. The
    // count is taken before the move empties the list.
    const std::size_t all = friends.size();
    return closest(std::move(friends), all);
}

}  // namespace morvane::friends
