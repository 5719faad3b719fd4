/*
 * Derives what the open-seats page and the dashboard strip show from the shell's session, and
 * hands the user's actions back to the shell. Each model rebuilds once in its constructor and
 * again on the shell's changed signal, and only then emits its own changed, so QML reads members
 * that are already fresh. The actions write no member here; what they alter shows at the next
 * rebuild. A filter row carries the complete search it runs, so choosing one needs no merging with
 * the current search.
 */
#include "morvane/open_seats/page.h"

#include <algorithm>
#include <map>

#include <QQmlEngine>

#include "morvane/header/menus.h"
#include "morvane/new_game/seat_card.h"
#include "morvane/shell/shell.h"
#include "morvane/texts/app_texts.h"

namespace morvane::open_seats {

namespace {

namespace filters = header::filters;
using filters::SeatChoice;
namespace seats = types::open_seats;

QString q(const std::string& s) { return QString::fromStdString(s); }

// Null has two meanings: no type is set, or the set one is not offered. Callers that must tell
// them apart look at search.game_type. The pointer is one of those in `offered`, not a copy.
const types::GameType* selected(const types::OpenSearch& search, const shell::GameTypes& offered) {
    if (!search.game_type) return nullptr;
    const auto it = std::ranges::find_if(offered, [&](const types::GameType* t) { return t->key == *search.game_type; });
    return it == offered.end() ? nullptr : *it;
}

Filter type_filter(const types::OpenSearch& search, const shell::GameTypes& offered, const types::GameType* chosen,
                   const std::function<std::string(std::string_view)>& type_name) {
    // The label follows the chosen type, but the active flag follows the search, so a type that is
    // set yet not offered still marks the button as active.
    Filter f{"seats-type", chosen ? type_name(chosen->key) : texts::translate("home.filter.all_types"),
             search.game_type.has_value(), {}};
    f.choices.push_back({texts::translate("home.filter.all_types"), seats::with_game_type(search, std::nullopt)});
    for (const auto* t : offered) f.choices.push_back({type_name(t->key), seats::with_game_type(search, t->key)});
    return f;
}

Filter players_filter(const types::OpenSearch& search, const shell::GameTypes& offered, const types::GameType* chosen) {
    // Without a chosen type the counts span every offered type; none offered: just 2.
    types::GameType range;
    // With offered types for 2 to 4 and 3 to 6 players and none chosen, the range becomes 2 to 6;
    // once the second is chosen it is 3 to 6.
    if (chosen) {
        range.min_players = chosen->min_players;
        range.max_players = chosen->max_players;
    } else if (offered.empty()) {
        // This case has to come before the next one: std::ranges::min and max need at least one
        // element.
        range.min_players = range.max_players = 2;
    } else {
        range.min_players = std::ranges::min(offered, {}, &types::GameType::min_players)->min_players;
        range.max_players = std::ranges::max(offered, {}, &types::GameType::max_players)->max_players;
    }
    Filter f{"seats-players",
             search.players ? texts::translate_counted("open.filter.players", *search.players)
                            : texts::translate("open.filter.any_players"),
             search.players.has_value(), filters::player_choices(search, range)};
    return f;
}

Filter language_filter(const types::OpenSearch& search) {
    std::vector<std::pair<std::string, std::string>> languages;
    for (auto code : seats::languages) languages.emplace_back(std::string(code), seats::language_name(code));
    return {"seats-language",
            search.language ? seats::language_name(*search.language) : texts::translate("open.filter.any_language"),
            search.language.has_value(), filters::language_choices(search, languages)};
}

}  // namespace

// The order of the result matters beyond the layout: filter_values() and menu() use the same
// positions, and QML names a filter by its index. Option filters exist only with a chosen type, so
// language is at index 2 without one and at index 4 when the chosen type offers two options.
std::vector<Filter> page_filters(const types::OpenSearch& search, const shell::GameTypes& offered,
                                 const std::function<std::string(std::string_view)>& type_name) {
    const auto* chosen = selected(search, offered);
    std::vector<Filter> out;
    out.push_back(type_filter(search, offered, chosen, type_name));
    out.push_back(players_filter(search, offered, chosen));
    if (chosen) {
        std::size_t position = 0;
        for (const auto& option : seats::options_offered(chosen->start_options)) {
            std::vector<filters::OptionValue> values;
            for (const auto& c : option.choices) values.push_back({c.label, c.value});
            // Options that are not a JSON object count as nothing set, the same rule as in
            // filtered().
            const bool set = search.options.is_object() && search.options.contains(option.key);
            // The id takes the option's position, not its key, so the first option is always
            // seats-option-0 whatever the type calls it.
            out.push_back({"seats-option-" + std::to_string(position++),
                           filters::option_label(search, option.key, option.label, values), set,
                           filters::option_choices(search, option.key, option.label, values)});
        }
    }
    out.push_back(language_filter(search));
    return out;
}

// Decides whether the clear button shows. A name of nothing but white space and an empty options
// object both count as unset.
bool filtered(const types::OpenSearch& search) {
    return search.game_type || search.players || search.language || (search.options.is_object() && !search.options.empty()) ||
           !types::trim_white_space(search.name).empty();
}

// Games with the ids a, b, a, a get the keys a, b, a#2, a#3. The first listing keeps the plain id,
// so games appended later leave the earlier keys as they were. The map's keys are views into the
// games' own ids, which outlive it.
std::vector<QString> card_keys(std::span<const types::WaitingGame> games) {
    std::map<std::string_view, int> seen;
    std::vector<QString> out;
    for (const auto& g : games) {
        const int n = seen[g.id]++;
        out.push_back(n == 0 ? q(g.id) : q(g.id) + "#" + QString::number(n + 1));
    }
    return out;
}

// ---- the page

SeatsPage::SeatsPage(shell::Shell& shell, QObject* parent)
    : ViewModel(parent), shell_(&shell), cards_(std::make_unique<KeyedListModel>()) {
    // Passing `this` as the context ends the connection when the model is destroyed. The rebuild
    // must come before the signal, or QML would read the old values. The shell is held by plain
    // pointer and has to outlive the model.
    connect(shell_, &shell::Shell::changed, this, [this] {
        rebuild();
        emit changed();
    });
    rebuild();
}

SeatsPage::~SeatsPage() = default;

// Without a page in the session the filters, cards, texts and flags are emptied, so nothing of a
// closed page stays on show. With one, everything is derived anew from the session.
void SeatsPage::rebuild() {
    const auto& page = shell_->session().seats_page;
    open_ = page.has_value();
    if (!page) {
        filters_.clear();
        cards_->set({});
        clear_shown_ = more_shown_ = loading_ = false;
        count_line_.clear();
        empty_text_.clear();
        failure_.clear();
        return;
    }
    filters_ = page_filters(page->search, shell_->open_seat_types(),
                            [this](std::string_view key) { return shell_->type_name(key).toStdString(); });
    clear_shown_ = filtered(page->search);
    loading_ = page->loading;
    more_shown_ = page->next_cursor.has_value();
    name_ = q(page->search.name);
    const bool any = !page->games.empty();
    count_line_ = any ? q(texts::translate_counted("open.found", page->count)) : QString();
    // A search that failed found nothing: its failure stands where "none found" would.
    const auto& failed = shell_->session().seats_failure;
    // With no games there are three states: loading gives an empty failure and the loading text, a
    // failed search gives its failure and no empty text, and a search that worked gives the "none
    // found" text. An old failure is thus hidden while a retry runs.
    failure_ = !any && !page->loading && failed ? *failed : QString();
    empty_text_ = any || !failure_.isEmpty() ? QString()
                                             : texts::qtranslate(page->loading ? "open.loading" : "open.none_found");

    // One key per game in the same order, so keys[i] belongs to games[i] below.
    const auto keys = card_keys(page->games);
    std::vector<KeyedListModel::Item> items;
    for (std::size_t i = 0; i < page->games.size(); ++i)
        items.push_back({keys[i], new_game::values(new_game::seat_card("seats-page", i, page->games[i], *shell_))});
    cards_->set(std::move(items));
}

// Looked up at each read, not kept by rebuild(). The back and clear words use keys from outside
// this module's own table, so they change along with those.
QVariantMap SeatsPage::words() const {
    return {{"title", texts::qtranslate("open.page_title")},
            {"back", texts::qtranslate("rules.back")},
            {"search", texts::qtranslate("open.search_name")},
            {"clear", texts::qtranslate("home.filter.clear")},
            {"more", texts::qtranslate("open.more")},
            {"tryAgain", texts::qtranslate("open.try_again")}};
}

// QML gets only what a button needs. The searches stay in filters_, and the button's index leads
// back to them through openMenu().
QVariantList SeatsPage::filter_values() const {
    QVariantList out;
    for (const auto& f : filters_) out.push_back(QVariantMap{{"elementId", q(f.id)}, {"label", q(f.label)}, {"active", f.active}});
    return out;
}

morvane_kit::dropdown::Menu SeatsPage::menu(std::size_t index) const {
    using header::menus::Row;
    morvane_kit::dropdown::Menu m;
    // An index past the end or a closed page gives an empty menu.
    if (index >= filters_.size() || !shell_->session().seats_page) return m;
    const auto& current = shell_->session().seats_page->search;
    // The check marks compare with the session's current search. Each row captures its own copy of
    // its search, because a rebuild while the dropdown is open replaces filters_ and would leave a
    // reference dangling.
    for (const auto& choice : filters_[index].choices)
        m = std::move(m).row(Row(q(choice.label))
                                 .checked(filters::checked(choice, current))
                                 .on_choose(header::menus::on(*shell_, [search = choice.search](shell::Shell& s) {
                                     s.search_seats(search);
                                 })));
    return m;
}

morvane_kit::dropdown::Dropdown* SeatsPage::openMenu(int index, double anchor_width) {
    // Tested before the cast, which would turn -1 into a huge index. Negative gives null, while an
    // index past the end goes on to menu().
    if (index < 0) return nullptr;
    return header::menus::open(menu(std::size_t(index)), shell_->context(), anchor_width, this);
}

void SeatsPage::back() { shell_->close_seats(); }
// Opens the page with a default search, which has no filter and no name. The extra signal is for
// the name box, which changed alone does not tell to empty.
void SeatsPage::clear() {
    shell_->open_seats_page({});
    emit cleared();
}
void SeatsPage::more() { shell_->more_seats(); }
void SeatsPage::retry() {
    const auto& page = shell_->session().seats_page;
    // Does nothing while a search is running, so repeated presses do not start it again.
    if (page && !page->loading) shell_->search_seats(page->search);
}
void SeatsPage::typed(const QString& text) { shell_->seats_name_typed(text.toStdString()); }
void SeatsPage::take(const QString& game_id) { shell_->take_open(game_id.toStdString()); }

// ---- the dashboard's strip

SeatsStrip::SeatsStrip(shell::Shell& shell, QObject* parent)
    : ViewModel(parent), shell_(&shell), cards_(std::make_unique<KeyedListModel>()) {
    connect(shell_, &shell::Shell::changed, this, [this] {
        rebuild();
        emit changed();
    });
    rebuild();
}

SeatsStrip::~SeatsStrip() = default;

QString SeatsStrip::heading() const { return texts::qtranslate("dashboard.heading.open_seats"); }

void SeatsStrip::rebuild() {
    const auto& s = shell_->session();
    const auto& games = s.open_seats;
    // The strip hides while a list filter is set, even when there are open seats.
    shown_ = !s.list_filter && !games.empty();
    // The total is never below the games in hand: a reported total of 0 with 2 games listed gives
    // 2.
    total_ = std::max<std::uint32_t>(s.open_total, std::uint32_t(games.size()));
    see_all_ = texts::qtranslate("open.see_all", {{"total", std::to_string(total_)}});
    std::vector<KeyedListModel::Item> items;
    if (shown_) {
        // A view of the session's games, not a copy: 5 games give the first 3, 2 games give both.
        const std::span<const types::WaitingGame> first(games.data(), std::min(games.size(), shown_cards));
        const auto keys = card_keys(first);
        for (std::size_t i = 0; i < first.size(); ++i)
            items.push_back({keys[i], new_game::values(new_game::seat_card("open-seat", i, first[i], *shell_))});
    }
    // Also runs when the strip is hidden; the empty list then removes the old cards.
    cards_->set(std::move(items));
}

void SeatsStrip::openPage() { shell_->open_seats_page({}); }
void SeatsStrip::take(const QString& game_id) { shell_->take_open(game_id.toStdString()); }

void register_qml_types() {
    // The static's initialiser runs once, so later calls register nothing again. QML can name
    // these types but not create them, since a model needs its shell.
    static const bool done = [] {
        qmlRegisterUncreatableType<SeatsPage>("Morvane", 1, 0, "SeatsPageModel", "made by the shell");
        qmlRegisterUncreatableType<SeatsStrip>("Morvane", 1, 0, "SeatsStripModel", "made by the shell");
        return true;
    }();
    (void)done;
}

}  // namespace morvane::open_seats
