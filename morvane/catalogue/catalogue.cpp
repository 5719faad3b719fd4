/*
 * Keeps the lists of game types that QML draws, and passes the user's choices on to the shell.
 * Whenever the shell reports a change, rebuild() reads its types again, turns each into a map of
 * plain values through facts() and entry(), and hands the results to three keyed models. Picks,
 * stars and menus act on the shell, while the filter, the search text and the measured widths live
 * here. A setter that alters what the lists hold stores its value, rebuilds and only then emits
 * changed, so listeners find the new rows.
 */
#include "morvane/catalogue/catalogue.h"

#include <cmath>

#include <QQmlEngine>
#include <QtQml/qqml.h>

#include "morvane-kit/settings/store.h"
#include "morvane/dashboard/house_rules.h"
#include "morvane/dashboard/own_names.h"
#include "morvane/games/registry.h"
#include "morvane/header/menus.h"
#include "morvane/shell/lists.h"
#include "morvane/shell/shell.h"
#include "morvane/stars/stars.h"
#include "morvane/texts/app_texts.h"

namespace morvane::catalogue {

namespace {

using texts::qtranslate;

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The stored settings from the root, since the path is empty. With nothing stored it refers to the
// shared NOTHING value, so callers need no null check. The reference is meant for use at once, not
// for keeping across a change of the store.
const morvane_api::json::Json& stored_settings(const shell::Shell& shell) {
    const auto& store = shell.context().globals().get<morvane_kit::settings::Store>();
    const auto* settings = store.stored(std::span<const std::string_view>{});
    return settings ? *settings : own_names::NOTHING;
}

// A type this build does not contain says so instead of giving its seats. Otherwise equal limits
// give the counted form, and limits such as 2 and 4 give the "between" form.
QString players_line(const types::GameType& type) {
    if (!shell::built_in(type.key)) return qtranslate("game_type.not_in_this_version");
    if (type.min_players == type.max_players)
        return QString::fromStdString(texts::translate_counted("new_game.players", type.min_players));
    return qtranslate("new_game.players_between",
                      {{"min", std::to_string(type.min_players)}, {"max", std::to_string(type.max_players)}});
}

// The result serves both as a translation key and as part of a chip's id, so changing a string
// here changes both. A value outside the listed cases ends up as "kind.other".
QString kind_key(types::Kind k) {
    switch (k) {
    case types::Kind::Card: return "kind.card";
    case types::Kind::Board: return "kind.board";
    case types::Kind::Tiles: return "kind.tiles";
    case types::Kind::Puzzle: return "kind.puzzle";
    case types::Kind::Dice: return "kind.dice";
    case types::Kind::Other: break;
    }
    return "kind.other";
}

}  // namespace

Facts facts(const shell::Shell& shell, const types::GameType& type) {
    Facts f;
    f.built_in = shell::built_in(type.key);
    // Only a built-in type can need an update; one that is not built in is reported as such by its
    // players line. The beta mark gives way to the update notice.
    f.needs_update = f.built_in && type.answer == types::Answer::Update;
    f.beta_shown = type.is_beta() && !f.needs_update;
    f.startable = shell.startable(type.key);
    const auto& counts = shell.session().open_counts;
    // A type without an entry keeps the default count of Facts.
    if (auto it = counts.find(type.key); it != counts.end()) f.open_count = it->second;
    f.name = shell.type_title(q(type.key));
    const auto* picked = shell.picked();
    f.picked = picked && picked->key == type.key;
    return f;
}

// A list row has the rules link when it is picked, or when the type is built in but cannot be
// started. Empty rules or a pending update rule it out in both cases.
bool row_rules(const Facts& f, const types::GameType& type) {
    return !type.rules.empty() && !f.needs_update && (f.picked || (f.built_in && !f.startable));
}

morvane_kit::dropdown::Menu type_menu(shell::Shell& shell, std::string_view key) {
    using header::menus::on;
    using morvane_kit::dropdown::Menu;
    using morvane_kit::dropdown::Row;
    const auto offers = shell.game_type_menu(key);
    // The rows' callbacks run after this function has returned, when the viewed text may be gone,
    // so each captures its own copy of the key.
    const std::string k(key);
    Menu menu = Menu{}
                    .row(Row(qtranslate("game_menu.rename")).on_choose(on(shell, [k](shell::Shell& s) { s.show_game_page(k, true); })))
                    .row(Row(qtranslate("game_menu.settings")).on_choose(on(shell, [k](shell::Shell& s) { s.show_game_page(k, false); })));
    // Each added row consumes the menu and gives it back, so the result must be assigned again
    // before the next step.
    if (offers.offers_house_rules)
        menu = std::move(menu).row(
            Row(qtranslate("house_rules.title")).on_choose(on(shell, [k](shell::Shell& s) { s.open_house_rules(k); })));
    if (offers.has_rules)
        menu = std::move(menu).row(Row(qtranslate("rules.title")).on_choose(on(shell, [k](shell::Shell& s) { s.open_rules(k); })));
    return std::move(menu).row(Row(qtranslate("info.title")).on_choose(on(shell, [k](shell::Shell& s) { s.show_info(k); })));
}

Catalogue::Catalogue(shell::Shell& shell, QObject* parent)
    : ViewModel(parent),
      shell_(&shell),
      tiles_(std::make_unique<KeyedListModel>()),
      rows_(std::make_unique<KeyedListModel>()),
      all_(std::make_unique<KeyedListModel>()),
      words_(Words::of({}, 600)) {
    // The models have no QObject parent and belong to the unique_ptrs. Without this the QML engine
    // could take one for its own when handed it and delete it a second time.
    for (auto* m : {tiles_.get(), rows_.get(), all_.get()}) QQmlEngine::setObjectOwnership(m, QQmlEngine::CppOwnership);
    // Follows the shell at once, as the header does, so the lists draw the same turn.
    connect(shell_, &shell::Shell::changed, this, [this] {
        rebuild();
        emit changed();
    });
    // The connection only reports later changes, so the lists are filled once here.
    rebuild();
}

Catalogue::~Catalogue() = default;

// Name sizes are worked out from words_ inside entry(), so new measurements mean new rows.
void Catalogue::set_words(Words words) {
    words_ = std::move(words);
    rebuild();
    emit changed();
}

void Catalogue::setTileWidth(double width) {
    // A layout can report zero before it has settled; an unchanged width would only repeat the
    // rebuild.
    if (width <= 0 || width == tile_width_) return;
    tile_width_ = width;
    rebuild();
    emit changed();
}

void Catalogue::setPageWidth(double page) {
    // Columns of at most 146 px with 12 px between, spread over the width less 20.
    const double w = std::max(page - 20, 0.0);
    // 158 is a 146 px tile plus its gap, and the added 12 makes up for the last column having
    // none. A page of 500 leaves w = 480, so 492 / 158 gives 3 columns, and (480 - 24) / 3 makes
    // each 152 px wide. Below 146 px there is one column as wide as w.
    const double columns = std::max(1.0, std::floor((w + 12) / 158));
    const double width = std::max((w - (columns - 1) * 12) / columns, std::min(w, 146.0));
    if (width <= 0 || width == all_width_) return;
    all_width_ = width;
    // The width travels in the words map and no row depends on it, so the lists need no rebuild.
    reword();
    emit changed();
}

// The values of one type for one list. The form, "cell", "row" or "tile", decides when the rules
// link shows and ends the menu id, so a type present in several lists has a different id in each.
// "reachable" is true in just the cases where pick() has something to do.
QVariantMap Catalogue::entry(const types::GameType& type, int index, const QString& form) const {
    const Facts f = facts(*shell_, type);
    const QString key = q(type.key);
    const auto& settings = stored_settings(*shell_);
    const bool starred = stars::is_starred(settings, type.key);
    return {
        {"key", key},
        {"index", index},
        {"name", f.name},
        {"nameSize", words_.size(f.name, tile_width_)},
        {"playersLine", players_line(type)},
        {"picked", f.picked},
        {"startable", f.startable},
        {"builtIn", f.built_in},
        {"needsUpdate", f.needs_update},
        {"beta", f.beta_shown},
        {"openCount", int(f.open_count)},
        {"openTip", f.open_count ? QString::fromStdString(texts::translate_counted("open.count", f.open_count)) : QString()},
        {"reachable", f.startable || f.needs_update},
        {"rulesShown", form == "row" ? row_rules(f, type)
                                     : f.built_in && !f.startable && !type.rules.empty()},
        {"starred", starred},
        {"starTip", qtranslate(starred ? "stars.remove" : "stars.add")},
        {"menuId", "game-type-menu-" + key + "-" + form},
    };
}

void Catalogue::rebuild() {
    const auto& s = shell_->session();
    // Opening the page starts it with an empty filter and search.
    if (s.browsing && !was_browsing_) {
        filter_ = {};
        query_.clear();
    }
    // Remembering the state makes the reset happen only on the step from closed to open; later
    // rebuilds with the page open keep what the user typed and chose.
    was_browsing_ = s.browsing;

    // Pictures go beside the lists: a row's values stay plain data.
    QVariantMap logos;
    // A type whose picture is absent or null gets no key in the map, so QML can tell it has none.
    for (const auto& t : shell_->all_game_types())
        if (const auto* logo = shell_->logos().get(t.logo); logo && *logo && !(*logo)->image().isNull())
            logos.insert(q(t.key), (*logo)->image());
    // Rebuilds are frequent and pictures seldom change, so the signal is sent only for a real
    // difference.
    if (logos != logos_) {
        logos_ = std::move(logos);
        emit logosChanged();
    }
    reword();

    std::vector<KeyedListModel::Item> tiles, rows;
    int i = 0;
    // Both lists are filled in one pass, so a type has the same index as a cell and as a row.
    for (const auto* t : shell_->card_game_types()) {
        tiles.push_back({q(t->key), entry(*t, i, "cell")});
        rows.push_back({q(t->key), entry(*t, i, "row")});
        ++i;
    }
    tiles_->set(std::move(tiles));
    rows_->set(std::move(rows));

    std::vector<KeyedListModel::Item> all;
    const auto& settings = stored_settings(*shell_);
    // Trimmed and lowered once for the whole loop; the text in query_ stays as typed.
    const std::string query = query_.trimmed().toLower().toStdString();
    const auto types = shell_->game_types();
    for (const auto* t : types)
        if (own_names::found(query, *t, settings) && filter_.matches(*t)) {
            // The size before the push is the position among the types found, not among all types.
            auto values = entry(*t, int(all.size()), "tile");
            // The size from entry() was fitted to tile_width_, but these tiles are laid out to
            // all_width_, so a fixed size replaces it.
            values["nameSize"] = 14;
            all.push_back({q(t->key), std::move(values)});
        }
    // The count must be read before the list is moved into the model below. The total ignores
    // search and filter, as in 3 found of 12.
    count_line_ = qtranslate("all_games.count",
                             {{"found", std::to_string(all.size())}, {"total", std::to_string(types.size())}});
    all_->set(std::move(all));
}

// The chips follow the order of seat_choices(), because toggleSeats() takes a position in that
// same list.
QVariantList Catalogue::seat_chips() const {
    QVariantList out;
    for (const auto& seats : filter::seat_choices()) {
        const QString label = QString::fromStdString(seats.label());
        out.append(QVariantMap{{"label", label},
                               {"id", "all-games-seats-" + label},
                               {"selected", std::ranges::find(filter_.seats, seats) != filter_.seats.end()}});
    }
    return out;
}

// The order is that of kind_choices(), which toggleKind() indexes. One key gives both the label
// and the id, such as "all-games-kind.card".
QVariantList Catalogue::kind_chips() const {
    QVariantList out;
    for (const auto kind : filter::kind_choices()) {
        const QString key = kind_key(kind);
        out.append(QVariantMap{{"label", qtranslate(key.toStdString())},
                               {"id", "all-games-" + key},
                               {"selected", std::ranges::find(filter_.kinds, kind) != filter_.kinds.end()}});
    }
    return out;
}

// Translates the page's fixed labels afresh on each rebuild. The comparison keeps wordsChanged
// silent unless a label or the tile width differs.
void Catalogue::reword() {
    QVariantMap words{{"title", qtranslate("all_games.open")},   {"search", qtranslate("all_games.search")},
            {"players", qtranslate("all_games.players")}, {"kind", qtranslate("all_games.kind")},
            {"clear", qtranslate("all_games.clear")},  {"back", qtranslate("all_games.back")},
            {"none", qtranslate("all_games.none")},    {"rules", qtranslate("rules.title")},
            {"beta", qtranslate("game_type.beta")},    {"needsUpdate", qtranslate("update.needs")},
            {"allWidth", all_width_}};
    if (words == words_map_) return;
    words_map_ = std::move(words);
    emit wordsChanged();
}

// A startable type is picked or unpicked; one that needs an update opens the update panel instead.
// For an unknown key, or a type that is neither, nothing happens.
void Catalogue::pick(const QString& key) {
    const std::string k = key.toStdString();
    if (shell_->startable(k))
        shell_->toggle_pick(k);
    else if (const auto* t = shell_->find_type(k); t && facts(*shell_, *t).needs_update)
        shell_->open_update_panel();
}

// Follows the same choice as pick(), but the shell is told that the pick came from the page of all
// games.
void Catalogue::pickFromAll(const QString& key) {
    const std::string k = key.toStdString();
    if (shell_->startable(k))
        shell_->pick_from_all(k);
    else if (const auto* t = shell_->find_type(k); t && facts(*shell_, *t).needs_update)
        shell_->open_update_panel();
}

void Catalogue::rules(const QString& key) { shell_->open_rules(key.toStdString()); }

void Catalogue::star(const QString& key) { shell_->toggle_star(key.toStdString()); }

// The menu is built anew at each opening, so its rows match what the type offers at that moment.
morvane_kit::dropdown::Dropdown* Catalogue::menu(const QString& key, double anchor_width) {
    return header::menus::open(type_menu(*shell_, key.toStdString()), shell_->context(), anchor_width, this);
}

void Catalogue::setQuery(const QString& text) {
    if (text == query_) return;
    query_ = text;
    rebuild();
    emit changed();
}

void Catalogue::toggleSeats(int index) {
    const auto choices = filter::seat_choices();
    // The index comes from QML, so it is checked before the cast to an unsigned type, where a
    // negative one would become huge.
    if (index < 0 || index >= int(choices.size())) return;
    filter_ = filter_.with_seats(choices[std::size_t(index)]);
    rebuild();
    emit changed();
}

void Catalogue::toggleKind(int index) {
    const auto choices = filter::kind_choices();
    if (index < 0 || index >= int(choices.size())) return;
    filter_ = filter_.with_kind(choices[std::size_t(index)]);
    rebuild();
    emit changed();
}

// The search text stays; only the seat and kind choices go.
void Catalogue::clearFilter() {
    filter_ = {};
    rebuild();
    emit changed();
}

void Catalogue::back() {
    // Cleared before the shell is told, so a rebuild set off by browse() already sees the empty
    // filter. The search text is cleared at the next opening.
    filter_ = {};
    shell_->browse(false);
}

// The static local runs the registration once, however often this is called. QML may name the type
// but cannot create one, since a Catalogue needs its shell.
void register_qml_types() {
    static const bool done = [] {
        qmlRegisterUncreatableType<Catalogue>("Morvane", 1, 0, "CatalogueModel", "made by the shell");
        return true;
    }();
    (void)done;
}

}  // namespace morvane::catalogue
