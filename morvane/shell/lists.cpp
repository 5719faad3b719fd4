/*
 * Sorts, splits and picks games and game types for the shell's pages, in functions that keep no
 * state between calls. For games the main path is dashboard: mine and filtered narrow the lists,
 * then alone_split and turn_split deal out the active ones. For types, card_order leans on folded
 * and recent_first, and play_alone_types and open_seat_types both ask startable. Only
 * sort_newest_first changes the list it is given. Many results are pointers or views into the
 * caller's data, so they end when that is changed or freed.
 */
#include "morvane/shell/lists.h"

#include <algorithm>

#include <QString>

#include "morvane/games/registry.h"

namespace morvane::shell {

namespace {

bool seated(const types::Game& game, std::string_view id) {
    return std::ranges::any_of(game.players, [&](const auto& p) { return p.id == id; });
}

// Also true for a game without players, so it is meant for games that mine has already let
// through, where at least one seat is known to be taken.
bool alone(const types::Game& game, std::string_view me) {
    return std::ranges::all_of(game.players, [&](const auto& p) { return p.id == me; });
}

bool ids_less(std::string_view a, std::string_view b) { return a < b; }

}  // namespace

// Equal times fall back to the smaller id, so that the order does not depend on how the games were
// listed: at the same updated_at, "a1" comes before "a2".
bool newer(const types::Game& a, const types::Game& b) {
    if (a.updated_at != b.updated_at) return a.updated_at > b.updated_at;
    return ids_less(a.id, b.id);
}

void sort_newest_first(std::vector<types::Game>& games) {
    // Sorted by pointer and moved once: a game is a large record to move about.
    std::vector<types::Game*> order;
    order.reserve(games.size());
    for (auto& g : games) order.push_back(&g);
    std::ranges::stable_sort(order, [](const types::Game* a, const types::Game* b) { return newer(*a, *b); });
    std::vector<types::Game> sorted;
    // Without the reserve, growing sorted would move the records again.
    sorted.reserve(games.size());
    for (auto* g : order) sorted.push_back(std::move(*g));
    games = std::move(sorted);
}

Games mine(std::span<const types::Game> games, std::string_view me) {
    Games out;
    for (const auto& g : games)
        if (seated(g, me)) out.push_back(&g);
    return out;
}

Games filtered(const Games& games, const std::optional<std::string>& type_filter,
               const std::optional<std::string>& friend_filter) {
    Games out;
    for (const auto* g : games)
        if ((!type_filter || g->game_type == *type_filter) && (!friend_filter || seated(*g, *friend_filter)))
            out.push_back(g);
    return out;
}

Split alone_split(const Games& games, std::string_view me) {
    Split split;
    for (const auto* g : games) (alone(*g, me) ? split.first : split.rest).push_back(g);
    return split;
}

bool my_move(const types::Game& game, std::string_view me) {
    const auto& invitation = game.invitation;
    const auto& request = game.delete_request;
    const bool asked = invitation && types::awaits_answer_from(*invitation, me);
    const bool asked_to_delete = request && request->started_by != me && types::awaits_agreement_from(*request, me);
    if (asked || asked_to_delete) return true;
    if (invitation || request) return false;
    return game.is_on_turn(me);
}

Split turn_split(const Games& games, std::string_view me) {
    Split split;
    for (const auto* g : games) (my_move(*g, me) ? split.first : split.rest).push_back(g);
    return split;
}

std::size_t turn_count(std::span<const types::Game> active, std::string_view me) {
    std::size_t n = 0;
    for (const auto* g : mine(active, me)) n += !alone(*g, me) && my_move(*g, me);
    return n;
}

Dashboard dashboard(std::span<const types::Game> active, std::span<const types::Game> finished, std::string_view me,
                    const std::optional<std::string>& type_filter, const std::optional<std::string>& friend_filter) {
    Dashboard d;
    // Taken from all active games before the filters, so the count stays the same when a filter
    // narrows the lists below.
    d.turn_count = turn_count(active, me);
    auto [alone_games, with_others] = alone_split(filtered(mine(active, me), type_filter, friend_filter), me);
    // Only the games with others are split by turn; a game played alone goes to alone whether or
    // not a move is due.
    auto [your_turn, waiting] = turn_split(with_others, me);
    d.alone = std::move(alone_games);
    d.your_turn = std::move(your_turn);
    d.waiting = std::move(waiting);
    d.finished = filtered(mine(finished, me), type_filter, friend_filter);
    return d;
}

// Gives pairs of key and name, sorted by name. type_name is asked once per key, and keys that
// share a name end up next to each other under it.
std::vector<std::pair<std::string, std::string>> type_choices(
    const Games& active, const Games& finished, const std::function<std::string(std::string_view)>& type_name) {
    // Sorting every game's pair and dropping the repeats keeps, for each name, its keys
    // in the games' order with repeats in a row once; so does this, naming each type once.
    struct Named {
        std::string name;
        std::vector<std::string_view> keys;
    };
    std::vector<Named> names;
    std::vector<std::pair<std::string_view, std::size_t>> name_of;  // key, place in names
    for (const auto* list : {&active, &finished})
        for (const auto* g : *list) {
            const std::string_view key = g->game_type;
            auto known = std::ranges::find(name_of, key, &std::pair<std::string_view, std::size_t>::first);
            if (known == name_of.end()) {
                std::string name = type_name(key);
                auto same_name = std::ranges::find(names, name, &Named::name);
                if (same_name == names.end()) {
                    names.push_back({std::move(name), {}});
                    same_name = names.end() - 1;
                }
                // Holds a place and not a pointer, because names may move its entries when it
                // grows.
                name_of.emplace_back(key, std::size_t(same_name - names.begin()));
                known = name_of.end() - 1;
            }
            auto& keys = names[known->second].keys;
            if (keys.empty() || keys.back() != key) keys.push_back(key);
        }
    std::ranges::stable_sort(names, [](const Named& a, const Named& b) { return a.name < b.name; });
    std::vector<std::pair<std::string, std::string>> choices;
    for (const auto& n : names)
        for (const auto key : n.keys) choices.emplace_back(std::string(key), n.name);
    return choices;
}

// Drops accents so that accented names sort beside plain ones: é is C3 A9, A9 less A0 is 9, and
// base[9] is 'e'. Accented capitals lie outside the range, so the text must be in lower case
// first. Other bytes are copied as they are.
std::string folded(std::string_view text) {
    // U+00E0..U+00FF are C3 A0..C3 BF in UTF-8; '-' keeps the letter.
    static constexpr char base[] = "aaaaaa-ceeeeiiii-nooooo-ouuuuy-y";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0xC3 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0xA0 && next <= 0xBF && base[next - 0xA0] != '-') {
                out.push_back(base[next - 0xA0]);
                ++i;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// Moves the keys found in recent to the front, in their order, and keeps the rest behind. From all
// = a, b, c and recent = c, x, c comes c, a, b: x is unknown and the second c is a repeat. If
// nothing in recent is known, all comes back as it was.
std::vector<std::string_view> recent_first(std::vector<std::string_view> all, std::span<const std::string_view> recent) {
    std::vector<std::string_view> picked;
    for (auto r : recent)
        if (std::ranges::find(all, r) != all.end() && std::ranges::find(picked, r) == picked.end()) picked.push_back(r);
    if (picked.empty()) return all;
    for (auto a : all)
        if (std::ranges::find(picked, a) == picked.end()) picked.push_back(a);
    return picked;
}

std::vector<std::string_view> card_order(std::span<const OnCard> cards, std::span<const std::string_view> starred,
                                         std::span<const std::string_view> played) {
    struct Sorted {
        const OnCard* card;
        std::string name;
    };
    std::vector<Sorted> sorted;
    for (const auto& c : cards) sorted.push_back({&c, folded(QString::fromStdString(c.name).toLower().toStdString())});
    // Types that can be started come first, then the folded name decides, then the key, so that
    // equal names still have a fixed order.
    std::ranges::stable_sort(sorted, [](const Sorted& a, const Sorted& b) {
        if (a.card->startable != b.card->startable) return a.card->startable;
        if (a.name != b.name) return a.name < b.name;
        return a.card->key < b.card->key;
    });
    std::vector<std::string_view> pinned;
    // Starred keys go before played ones, and a key in both keeps its starred place, since
    // recent_first uses the first it meets. Keys that cannot be started are not pinned and stay in
    // the sorted part.
    for (auto list : {starred, played})
        for (auto key : list)
            if (std::ranges::any_of(cards, [&](const OnCard& c) { return c.key == key && c.startable; }))
                pinned.push_back(key);
    std::vector<std::string_view> ordered;
    for (const auto& s : sorted) ordered.push_back(s.card->key);
    return recent_first(std::move(ordered), pinned);
}

CardKind card_kind(std::string_view setting) {
    if (setting == "with_others") return CardKind::WithOthers;
    if (setting == "alone") return CardKind::Alone;
    return CardKind::All;
}

// The group does not count the player, hence the one added: with min_players 3, a group of 2 fits
// and a group of 1 does not. Without a group every type fits.
bool fits_group(const types::GameType& type, std::optional<std::size_t> group_members) {
    return !group_members || (type.max_players > 1 && *group_members + 1 >= type.min_players);
}

// A type for 1 to 4 players fits both kinds.
bool fits_kind(const types::GameType& type, CardKind kind) {
    switch (kind) {
    case CardKind::WithOthers:
        return type.max_players > 1;
    case CardKind::Alone:
        return type.min_players == 1 || type.max_players == 1;
    case CardKind::All:
        break;
    }
    return true;
}

bool built_in(std::string_view key) { return games::find(key) != nullptr; }

bool startable(const types::GameType& type, const types::Player& player) {
    return built_in(type.key) && type.answer != types::Answer::Update && type.startable_by(player);
}

GameTypes play_alone_types(std::span<const types::GameType> all, const types::Player& player) {
    GameTypes out;
    for (const auto& t : all)
        if ((t.min_players == 1 || t.max_players == 1) && startable(t, player)) out.push_back(&t);
    return out;
}

GameTypes open_seat_types(std::span<const types::GameType> all, const types::Player& player) {
    GameTypes out;
    for (const auto& t : all)
        if (t.max_players > 1 && !t.daily_puzzle && startable(t, player)) out.push_back(&t);
    return out;
}

// from is the lowest answer: without a game both are seated in it is returned unchanged, and an
// older shared game does not lower it.
std::int64_t last_shared(std::string_view friend_id, std::string_view me, std::span<const types::Game> active,
                         std::span<const types::Game> finished, std::int64_t from) {
    for (auto list : {active, finished})
        for (const auto& g : list)
            if (seated(g, friend_id) && seated(g, me)) from = std::max(from, g.updated_at);
    return from;
}

// Names follow the order of ids, not of the seats; an id with no seat is passed over.
std::vector<std::string> opponents(const types::Game& game, std::span<const std::string> ids, std::string_view me) {
    std::vector<std::string> names;
    for (const auto& id : ids) {
        if (id == me) continue;
        auto seat = std::ranges::find_if(game.players, [&](const auto& p) { return p.id == id; });
        if (seat != game.players.end()) names.push_back(seat->name);
    }
    return names;
}

std::string opponent_name(const types::Game& game, std::string_view me) {
    std::string out;
    for (const auto& p : game.players) {
        if (p.id == me) continue;
        if (!out.empty()) out += ", ";
        out += p.name;
    }
    return out;
}

std::vector<std::string_view> played(const std::optional<std::string>& picked, const types::Player* me,
                                     std::span<const types::Game> active, std::span<const types::Game> finished) {
    std::vector<std::string_view> keys;
    if (picked) keys.push_back(*picked);
    if (!me) return keys;
    Games games = mine(active, me->id);
    const Games done = mine(finished, me->id);
    games.insert(games.end(), done.begin(), done.end());
    std::ranges::stable_sort(games, [](const auto* a, const auto* b) { return newer(*a, *b); });
    for (const auto* g : games) keys.push_back(g->game_type);
    return keys;
}

// With chess games at times 5 and 9 and a go game at 7, newest holds chess at 9 and go at 7, which
// gives chess, go. If go is picked, it comes first and is not repeated. Without a player only the
// pick is returned.
std::vector<std::string_view> played_once(const std::optional<std::string>& picked, const types::Player* me,
                                          std::span<const types::Game> active, std::span<const types::Game> finished) {
    std::vector<std::string_view> keys;
    if (picked) keys.push_back(*picked);
    if (!me) return keys;
    // Each type's newest game, without sorting them all: a type comes where its newest does.
    std::vector<const types::Game*> newest;
    for (auto list : {active, finished})
        for (const auto& g : list) {
            if (!seated(g, me->id)) continue;
            const auto it = std::ranges::find(newest, g.game_type, [](const auto* n) -> const std::string& {
                return n->game_type;
            });
            if (it == newest.end())
                newest.push_back(&g);
            else if (newer(g, **it))
                *it = &g;
        }
    std::ranges::stable_sort(newest, [](const auto* a, const auto* b) { return newer(*a, *b); });
    for (const auto* g : newest)
        if (std::ranges::find(keys, g->game_type) == keys.end()) keys.push_back(g->game_type);
    return keys;
}

const types::GameType* find_type(std::span<const types::GameType> all, std::string_view key) {
    auto it = std::ranges::find_if(all, [&](const auto& t) { return t.key == key; });
    return it == all.end() ? nullptr : &*it;
}

// Active games are searched first, so an id in both lists gives the active one.
const types::Game* find_game(std::span<const types::Game> active, std::span<const types::Game> finished,
                             std::string_view id) {
    for (auto list : {active, finished}) {
        auto it = std::ranges::find_if(list, [&](const auto& g) { return g.id == id; });
        if (it != list.end()) return &*it;
    }
    return nullptr;
}

// An unknown type gives no image and its key as the name; a known type without a logo gives no
// image and its own name.
LogoFacts logo(std::span<const types::GameType> all, const logos::Logos<ui::Image>& logos, std::string_view key) {
    const auto* type = find_type(all, key);
    if (!type) return {nullptr, std::string(key)};
    return {type->logo.empty() ? nullptr : logos.get(type->logo), type->name};
}

}  // namespace morvane::shell
