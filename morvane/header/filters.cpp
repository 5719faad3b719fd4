/*
 * Narrows a list of games by type and by friend, and builds the rows that the filter and open-seat
 * dropdowns offer. type_options() and friend_options() make the choices from the games, passing()
 * applies the chosen values, and summary() puts the two counts into a sentence. In the open-seat
 * part a row carries a complete search, copied from the current one with one field changed, so
 * picking a row needs no merging. No state is held here: the start card's choices live in the
 * stored settings.
 */
#include "morvane/header/filters.h"

#include <algorithm>

#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane/texts/app_texts.h"

namespace morvane::header::filters {

namespace {

bool seats(const types::Game& game, std::string_view player) {
    return std::ranges::any_of(game.players, [&](const auto& p) { return p.id == player; });
}

}  // namespace

// With 8 games and no filter the row stays hidden, but with a filter on it shows even for a single
// game, so the filter can still be seen and taken off.
bool row_shown(std::size_t games, bool section, bool type_filter, bool friend_filter) {
    return section || type_filter || friend_filter || games >= ROW_FROM;
}

std::vector<Option> type_options(const Games& games, const std::function<std::string(std::string_view)>& type_name) {
    std::vector<Option> out;
    for (auto& [key, name] : shell::type_choices(games, {}, type_name)) out.push_back({std::move(key), std::move(name)});
    return out;
}

// A friend with no seat in these games gets no row, since filtering by them would leave an empty
// list.
std::vector<Option> friend_options(std::span<const types::Friend> friends, const Games& games) {
    std::vector<Option> out;
    for (const auto& f : friends)
        if (std::ranges::any_of(games, [&](const types::Game* g) { return seats(*g, f.id); }))
            out.push_back({f.id, f.name});
    return out;
}

std::size_t passing(const Games& games, const std::optional<std::string>& type_filter,
                    const std::optional<std::string>& friend_filter) {
    return static_cast<std::size_t>(std::ranges::count_if(games, [&](const types::Game* g) {
        // An absent filter lets a game through, so with both absent the result is the full count;
        // with both set a game has to match both.
        return (!type_filter || g->game_type == *type_filter) && (!friend_filter || seats(*g, *friend_filter));
    }));
}

std::optional<std::string> friend_name(std::span<const Option> friends, const std::optional<std::string>& friend_filter) {
    if (!friend_filter) return std::nullopt;
    // Looks among the options, not the whole friend list: a friend who no longer sits in any game
    // has no name here, even while the filter still holds their id.
    const auto it = std::ranges::find(friends, *friend_filter, &Option::value);
    if (it == friends.end()) return std::nullopt;
    return it->label;
}

std::optional<std::string> summary(const Games& games, const std::optional<std::string>& type_filter,
                                   const std::optional<std::string>& friend_filter,
                                   const std::optional<std::string>& name) {
    if (!type_filter && !friend_filter) return std::nullopt;
    const auto count = static_cast<std::int64_t>(games.size());
    const auto shown = static_cast<std::int64_t>(passing(games, type_filter, friend_filter));
    const auto key = morvane_kit::text::counted(name ? "home.filter.shown_with" : "home.filter.shown", count);
    if (name)
        return texts::translate(key, {texts::Named("shown", shown), texts::Named("count", count), texts::Named("name", *name)});
    return texts::translate(key, {texts::Named("shown", shown), texts::Named("count", count)});
}

// ---- the start card

bool start_card_list(const morvane_kit::Context& context) {
    const auto value = morvane_kit::settings::stored({"app", "start_card"}, context);
    // The type is checked before the text is read, because a stored value can be any JSON. A
    // missing entry or a number therefore means the grid.
    return value && value->is_string() && value->get<std::string>() == "list";
}

void set_start_card_list(bool list, morvane_kit::Context& context) {
    morvane_kit::settings::set_stored({"app", "start_card"},
                                      list ? std::optional<morvane_kit::settings::Json>("list") : std::nullopt, context);
}

shell::CardKind start_card_kind(const morvane_kit::Context& context) {
    const auto value = morvane_kit::settings::stored({"app", "start_card_kind"}, context);
    if (!value || !value->is_string()) return shell::CardKind::All;
    return shell::card_kind(value->get<std::string>());
}

void set_start_card_kind(shell::CardKind kind, morvane_kit::Context& context) {
    // Stays empty for All, which matches neither line below.
    std::optional<morvane_kit::settings::Json> value;
    if (kind == shell::CardKind::WithOthers) value = "with_others";
    if (kind == shell::CardKind::Alone) value = "alone";
    morvane_kit::settings::set_stored({"app", "start_card_kind"}, std::move(value), context);
}

// ---- the open-seat search

std::vector<SeatChoice> player_choices(const types::OpenSearch& current, const types::GameType& type) {
    std::vector<SeatChoice> out;
    auto any = current;
    any.players.reset();
    // The cursor was kept for the current search; these rows ask different ones, so they start
    // without it.
    any.cursor.reset();
    out.push_back({texts::translate("open.filter.any_players"), any});
    // A type for 1 to 4 players gives the rows 2, 3 and 4, and one for exactly 3 gives just 3.
    // With a maximum below 2 the loop does not run and the catch-all row stands alone.
    for (std::uint32_t n = std::max<std::uint32_t>(2, type.min_players); n <= type.max_players; ++n) {
        auto with = any;
        with.players = n;
        out.push_back({texts::translate_counted("open.filter.players", n), std::move(with)});
    }
    return out;
}

std::vector<SeatChoice> language_choices(const types::OpenSearch& current,
                                         std::span<const std::pair<std::string, std::string>> languages) {
    std::vector<SeatChoice> out;
    auto any = current;
    any.language.reset();
    any.cursor.reset();
    out.push_back({texts::translate("open.filter.any_language"), any});
    for (const auto& [code, name] : languages) {
        // A fresh copy for each row, so one language never carries over into the next.
        auto with = any;
        with.language = code;
        out.push_back({name, std::move(with)});
    }
    return out;
}

std::vector<SeatChoice> option_choices(const types::OpenSearch& current, std::string_view key, std::string_view name,
                                       std::span<const OptionValue> values) {
    std::vector<SeatChoice> out;
    auto any = current;
    any.cursor.reset();
    // Just this option's key goes; values chosen for other options stay in the search.
    if (any.options.is_object()) any.options.erase(std::string(key));
    out.push_back({texts::translate("open.filter.any_option", {texts::Named("option", std::string(name))}), any});
    for (const auto& v : values) {
        auto with = any;
        // Options that are not an object, such as null, are replaced by an empty one so that the
        // key has a place to go.
        if (!with.options.is_object()) with.options = morvane_api::json::Json::object();
        with.options[std::string(key)] = v.value;
        out.push_back({v.label, std::move(with)});
    }
    return out;
}

// The catch-all text covers three cases: the search has no options object, the object lacks this
// key, or it holds a value that none of the given rows has.
std::string option_label(const types::OpenSearch& current, std::string_view key, std::string_view name,
                         std::span<const OptionValue> values) {
    if (current.options.is_object()) {
        const auto it = current.options.find(std::string(key));
        if (it != current.options.end())
            for (const auto& v : values)
                if (v.value == *it) return v.label;
    }
    return texts::translate("open.filter.any_option", {texts::Named("option", std::string(name))});
}

bool checked(const SeatChoice& choice, const types::OpenSearch& current) { return choice.search == current; }

}  // namespace morvane::header::filters
