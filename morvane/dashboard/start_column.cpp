/*
 * Works out what the start column shows and passes its clicks on to the shell. The pure functions
 * at the top decide how many cards fit, which game to continue and which rows to list; the view's
 * rebuild copies their results from the session into members and list models. A change in the
 * shell leads to a rebuild and then to the changed signal, so readers find finished values. The
 * clicks write no session state themselves: they call the shell, and the column follows when it
 * reports a change. The parts of rebuild depend on each other, so their order counts.
 */
#include "morvane/dashboard/start_column.h"

#include <algorithm>
#include <cmath>

#include <QQmlEngine>

#include "morvane-api/types/open_games_page.h"
#include "morvane/dashboard/daily.h"
#include "morvane/dashboard/house_rules.h"
#include "morvane/dashboard/row.h"
#include "morvane/dashboard/rows.h"
#include "morvane/game_screen/scores.h"
#include "morvane/groups/start.h"
#include "morvane/header/filters.h"
#include "morvane/new_game/new_game_panel.h"
#include "morvane/shell/shell.h"
#include "morvane/texts/app_texts.h"

namespace morvane::dashboard {

namespace {

using texts::qtranslate;

QString q(const std::string& s) { return QString::fromStdString(s); }
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

std::int64_t unix_seconds(const morvane_api::json::Timestamp& t) { return t.seconds.time_since_epoch().count(); }

// The order must match the values of shell::CardKind: rebuild compares the kind with the place in
// this list, and chooseKind turns the place back into a kind.
constexpr const char* KIND_KEYS[] = {"new_game.kind.all", "new_game.kind.with_others", "new_game.kind.alone"};

}  // namespace

// ---- pure parts

CardsFit list_fit(std::size_t types, int rows_fit) {
    // At least one row is assumed. When the types do not fit, the last row goes to the entry for
    // the rest: 10 types in 6 rows give 5 cards and 5 left over.
    const auto fit = static_cast<std::size_t>(std::max(rows_fit, 1));
    if (types <= fit) return {types, 0};
    return {fit - 1, types - (fit - 1)};
}

// The tiles fill the height that the list's rows would take. The last row or column has no gap
// after it, so one gap is added before dividing: (266 + 6) / 86 = 3 columns, and 5 rows give (240
// + 16 + 6) / 102 = 2 tile rows. That makes 6 places, so 10 types show 5 cards and leave 5 for the
// last tile.
CardsFit grid_fit(std::size_t types, int rows_fit) {
    constexpr int width = 266, gap = 6, pitch = 86, tile_pitch = 102, row = 48, row_gap = 4;
    const int columns = std::max(1, (width + gap) / pitch);
    const int tile_rows = std::max(1, (rows_fit * row + (rows_fit - 1) * row_gap + gap) / tile_pitch);
    const auto limit = static_cast<std::size_t>(columns * tile_rows);
    if (types <= limit) return {types, 0};
    return {limit - 1, types - (limit - 1)};
}

const types::Game* solo_game(std::span<const types::Game> games, std::string_view game_type, std::string_view me) {
    const types::Game* best = nullptr;
    for (const auto& g : games) {
        // Daily games have their own entry and are not continued from here. The test for no
        // players is needed because all_of is true for an empty list, which would make such a game
        // count as the player's own.
        if (g.game_type != game_type || g.daily_day || g.players.empty()) continue;
        if (!std::ranges::all_of(g.players, [&](const auto& p) { return p.id == me; })) continue;
        // Equal times: the later in the list wins.
        if (!best || g.updated_at >= best->updated_at) best = &g;
    }
    return best;
}

DailyState daily_state(const std::map<std::string, std::optional<std::string>>& dailies, std::string_view game_type,
                       std::span<const types::Game> games) {
    const auto it = dailies.find(std::string(game_type));
    // A type without an entry and an entry without a game id both mean that the daily is not
    // started.
    if (it == dailies.end() || !it->second) return DailyState::NotStarted;
    const auto& id = *it->second;
    // Solved is inferred: a daily was started, but its game is not in the given list.
    return std::ranges::any_of(games, [&](const auto& g) { return g.id == id; }) ? DailyState::InProgress
                                                                                 : DailyState::Solved;
}

// Up to three rows in the order of the list. They point into `open`, so the result must not
// outlive it.
OpenOfType open_of_type(std::span<const types::WaitingGame> open, const std::map<std::string, std::uint32_t>& counts,
                        std::string_view key) {
    OpenOfType out;
    for (const auto& g : open) {
        if (out.rows.size() == 3) break;
        if (g.game_type == key) out.rows.push_back(&g);
    }
    const auto it = counts.find(std::string(key));
    // The count and the list come separately and may disagree. The larger number wins, so the
    // total never falls below the rows shown: a count of 2 with 3 rows gives 3.
    out.total = std::max<std::uint32_t>(it == counts.end() ? 0 : it->second, std::uint32_t(out.rows.size()));
    return out;
}

std::vector<std::string> anyone_choices(const shell::GameTypes& types, const std::map<std::string, std::uint32_t>& counts,
                                        const std::function<bool(std::string_view)>& startable) {
    shell::GameTypes kept;
    for (const auto* t : types)
        if (t->max_players > 1 && !t->daily_puzzle && startable(t->key)) kept.push_back(t);
    const auto count = [&](const types::GameType* t) {
        const auto it = counts.find(t->key);
        return it == counts.end() ? 0u : it->second;
    };
    // The types with the most open games come first, and a type without a count stands at 0. The
    // stable sort keeps the given order among equals, so the buttons do not change places without
    // a reason.
    std::ranges::stable_sort(kept, [&](const auto* a, const auto* b) { return count(a) > count(b); });
    std::vector<std::string> out;
    for (const auto* t : kept | std::views::take(3)) out.push_back(t->key);
    return out;
}

std::string players_line(const types::GameType& type) {
    if (type.min_players == type.max_players) return texts::translate_counted("new_game.players", type.min_players);
    return texts::translate("new_game.players_between",
                            {{"min", std::to_string(type.min_players)}, {"max", std::to_string(type.max_players)}});
}

// How far to scroll down, with 16 px of air around the target. A target from 500 to 700 in a view
// from 0 to 600 gives 484 for the top and 116 for the end, so 116. One from 100 to 1000 gives 84
// and 416, so it stops at 84.
double reveal_distance(double target_top, double target_bottom, double body_top, double body_bottom) {
    // Its end comes up into view; a target taller than the view stops with its top in sight.
    const double above = (target_top - 16) - body_top;
    const double below = (target_bottom + 16) - body_bottom;
    const double d = std::min(above, below);
    // A target already in view gives a negative distance, which becomes 0: the column is never
    // scrolled back up.
    return std::isnan(d) || d < 0 ? 0 : d;
}

// ---- the view

StartColumn::StartColumn(shell::Shell& shell, QObject* parent)
    : ViewModel(parent),
      shell_(&shell),
      alone_cards_(std::make_unique<KeyedListModel>()),
      alone_dailies_(std::make_unique<KeyedListModel>()),
      open_rows_(std::make_unique<KeyedListModel>()),
      group_members_(std::make_unique<KeyedListModel>()),
      anyone_buttons_(std::make_unique<KeyedListModel>()),
      setup_(std::make_unique<new_game::NewGamePanel>(shell)) {
    // These objects have no QObject parent, and the QML engine may take over and delete such an
    // object when a method hands it out. The unique_ptrs here own them, so the engine is told to
    // leave them alone.
    for (QObject* o : std::initializer_list<QObject*>{alone_cards_.get(), alone_dailies_.get(), open_rows_.get(),
                                                      group_members_.get(), anyone_buttons_.get(), setup_.get()})
        QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
    // Followed at once, as the dashboard does, so the page draws the same turn.
    connect(shell_, &shell::Shell::changed, this, [this] {
        // The values must be ready before the signal, because bindings read them as soon as it
        // arrives.
        rebuild();
        emit changed();
    });
    // The first values are filled in here, without waiting for the shell to report a change.
    rebuild();
}

StartColumn::~StartColumn() = default;

QVariantMap StartColumn::fresh_words() {
    // Looked up anew at each rebuild, which compares the result with the words held and so notices
    // a change of language.
    return {{"title", qtranslate("new_game.title")},
            {"asList", qtranslate("new_game.as_list")},
            {"asGrid", qtranslate("new_game.as_grid")},
            {"alone", qtranslate("new_game.alone")},
            {"aloneNew", qtranslate("new_game.alone_new")},
            {"aloneContinue", qtranslate("new_game.alone_continue")},
            {"dailyBoard", qtranslate("daily.board")},
            {"take", qtranslate("open.take")},
            {"highScores", qtranslate("score.high_scores")},
            {"start", qtranslate("new_game.start")},
            {"cancel", qtranslate("groups.cancel")},
            {"blocked", qtranslate("groups.start.blocked")},
            {"rules", qtranslate("rules.title")},
            {"betaRgb", int(colour::rgb(colour::attention))}};
}

bool StartColumn::busy() const { return shell_->starting(); }

void StartColumn::rebuild() {
    const auto& s = shell_->session();
    auto& context = shell_->context();
    shown_ = s.own_player.has_value();
    list_mode_ = header::filters::start_card_list(context);
    const auto kind = header::filters::start_card_kind(context);
    QVariantList kinds;
    for (int i = 0; i < 3; ++i)
        kinds.append(QVariantMap{{"id", KIND_KEYS[i]}, {"label", qtranslate(KIND_KEYS[i])}, {"selected", int(kind) == i}});
    // The kinds and the words have signals of their own, sent only on a real difference, so an
    // ordinary change in the shell does not make QML read them again.
    if (kinds != kinds_) {
        kinds_ = std::move(kinds);
        emit kindsChanged();
    }
    if (auto words = fresh_words(); words != words_) {
        words_ = std::move(words);
        emit wordsChanged();
    }

    // The start cards: none for Alone; as many as fit, then the entry for the rest.
    cards_shown_ = kind != shell::CardKind::Alone;
    // A row count set on the column goes before the shell's own. With the cards hidden the count
    // of types is 0, so the fit leaves no rest and the text below stays empty.
    const int rows = rows_fit_ ? *rows_fit_ : shell_->dashboard_rows();
    const std::size_t count = cards_shown_ ? shell_->card_game_types().size() : 0;
    fit_ = list_mode_ ? list_fit(count, rows) : grid_fit(count, rows);
    all_games_text_ = !fit_.rest ? QString()
                      : list_mode_ ? qtranslate("all_games.open")
                                   : QStringLiteral("+%1").arg(fit_.rest);

    // rebuild_card reads cards_shown_ and list_mode_ set above, and the two lines after these
    // calls read what rebuild_picked has set.
    rebuild_alone(kind);
    rebuild_picked();
    rebuild_group();
    rebuild_anyone();
    rebuild_card();
    // A wish to reveal the pick is taken up only while its section is shown; until then it stays
    // with the session.
    reveal_pick_ = s.reveal_pick && picked_shown_;
    // Once the pick changes or goes away, reveal must stop following the old one.
    if (!picked_shown_ || picked_key_ != followed_) followed_.clear();
}

void StartColumn::rebuild_alone(shell::CardKind kind) {
    const auto& s = shell_->session();
    std::vector<KeyedListModel::Item> cards, dailies;
    // Cards for playing alone need a known player, because solo_game compares the seats with the
    // player's id.
    if (kind != shell::CardKind::WithOthers && s.own_player) {
        const std::string& me = s.own_player->id;
        for (const auto* t : shell_->card_game_types()) {
            // A type stays when either its lowest or its highest number of players is 1, and only
            // if it can be started.
            if ((t->min_players != 1 && t->max_players != 1) || !shell_->startable(t->key)) continue;
            const QString key = q(t->key);
            const QString name = shell_->type_title(key);
            const auto* solo = solo_game(s.games, t->key, me);
            // A game under way makes a card that continues it and also carries the id and name for
            // a new one. Without it the card only starts a game, and an empty gameId tells the two
            // apart.
            QVariantMap card{{"key", key}, {"name", name}, {"gameId", solo ? q(solo->id) : QString()}};
            if (solo) {
                card["elementId"] = "alone-continue-" + key;
                card["tip"] = qtranslate("new_game.alone_continue_tip", {{"name", name.toStdString()}});
                card["newId"] = "alone-new-" + key;
                card["newName"] = qtranslate("new_game.alone_new_of", {{"name", name.toStdString()}});
            } else {
                card["elementId"] = "alone-" + key;
                card["tip"] = qtranslate("new_game.alone_start", {{"name", name.toStdString()}});
            }
            cards.push_back({key, std::move(card)});
            // The type's ordinary card is already in the list, so skipping here leaves out only
            // the daily entry.
            if (!t->daily_puzzle) continue;
            const auto state = daily_state(s.dailies, t->key, s.games);
            const char* state_key = state == DailyState::NotStarted   ? "daily.state.not_started"
                                    : state == DailyState::InProgress ? "daily.state.in_progress"
                                                                      : "daily.state.solved";
            dailies.push_back({key,
                               {{"key", key},
                                {"elementId", "alone-daily-" + key},
                                {"title", qtranslate("daily.today_named", {{"name", name.toStdString()}})},
                                {"state", qtranslate(state_key)},
                                {"solved", state == DailyState::Solved}}});
        }
    }
    // Read before the next line moves the cards away.
    alone_shown_ = !cards.empty();
    alone_cards_->set(std::move(cards));
    alone_dailies_->set(std::move(dailies));
}

void StartColumn::rebuild_picked() {
    const auto& s = shell_->session();
    const auto* type = shell_->picked();
    picked_shown_ = type != nullptr && s.own_player.has_value();
    picked_key_ = picked_shown_ ? q(type->key) : QString();
    daily_shown_ = picked_shown_ && type->daily_puzzle;
    today_text_ = daily_shown_ ? q(daily::today_button(shell_->today())) : QString();

    std::vector<KeyedListModel::Item> rows;
    // The texts and flags are emptied first, since the branches below only fill them. Otherwise
    // the heading or total of the previous pick would stay.
    open_heading_.clear();
    show_all_text_.clear();
    total_text_.clear();
    high_scores_shown_ = false;
    start_enabled_ = false;
    if (picked_shown_) {
        const auto open = open_of_type(s.open_seats, s.open_counts, type->key);
        if (!open.rows.empty()) {
            open_heading_ = q(texts::translate_counted("open.count", open.total));
            // The link appears only when there are more open games than the rows listed here.
            if (open.total > open.rows.size())
                show_all_text_ = qtranslate("open.show_all", {{"total", std::to_string(open.total)}});
            const auto rules = house_rules::offered(type->start_options);
            const auto now = unix_seconds(shell_->wall_clock().now());
            for (std::size_t i = 0; i < open.rows.size(); ++i) {
                const auto& g = *open.rows[i];
                const std::string parts[] = {texts::translate_counted("open.waiting_for", g.open_seats),
                                             row::ago(unix_seconds(g.waiting_since), now)};
                // Taking a game means accepting its house rules, so they get a line of their own;
                // it stays empty when there are none.
                const std::string rules_words = house_rules::words(rules, g.house_rules);
                rows.push_back({q(g.id),
                                {{"gameId", q(g.id)},
                                 {"elementId", QStringLiteral("open-of-type-row-%1").arg(i)},
                                 {"takeId", QStringLiteral("take-open-%1").arg(i)},
                                 {"meta", q(row::third_line(parts))},
                                 {"options", q(row::seat_words(type, g.options))},
                                 {"rules", rules_words.empty()
                                               ? QString()
                                               : qtranslate("open.you_accept", {{"rules", rules_words}})}}});
            }
        }
        if (s.running_total) {
            total_text_ = scores::yours(*s.running_total);
            high_scores_shown_ = s.running_total->has_board;
        }
        start_enabled_ = true;
        if (s.group_start) {
            // The player takes a seat too, hence the 1: for a type of 2 to 4 players, between 1
            // and 3 ticked members let the game start. Without a group the button is enabled for
            // whatever type is picked.
            const auto players = s.group_start->ticked.size() + 1;
            start_enabled_ = players >= type->min_players && players <= type->max_players;
        }
    }
    // Also set when nothing is picked, which empties the list.
    open_rows_->set(std::move(rows));
}

void StartColumn::rebuild_group() {
    const auto& s = shell_->session();
    std::vector<KeyedListModel::Item> members;
    group_shown_ = s.group_start.has_value() && s.own_player.has_value();
    group_title_.clear();
    group_notice_.clear();
    if (group_shown_) {
        const auto& g = *s.group_start;
        group_title_ = qtranslate("groups.start.from", {{"name", g.title}});
        // The notice compares the group with a type's seats, so there is none until a type is
        // picked.
        if (const auto* type = shell_->picked())
            if (auto notice = groups::seats_notice(g, *type)) group_notice_ = q(*notice);
        for (const auto& [id, name] : g.members) {
            const QString key = q(id);
            members.push_back({key,
                               {{"id", key},
                                {"elementId", "seat-" + key},
                                {"name", name},
                                {"ticked", g.ticked.contains(id)},
                                {"blocked", g.locked.contains(id)}}});
        }
    }
    group_members_->set(std::move(members));
}

void StartColumn::rebuild_anyone() {
    const auto& s = shell_->session();
    std::vector<KeyedListModel::Item> buttons;
    // Not while a section is singled out, nor while the player is kept from strangers.
    if (s.own_player && !s.list_filter && !s.kept_out_of_open_seats) {
        // rebuild runs this again on a change in the shell, so the buttons follow the open counts.
        const auto keys = anyone_choices(shell_->game_types(), s.open_counts,
                                         [this](std::string_view k) { return shell_->startable(k); });
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const QString key = q(keys[i]);
            buttons.push_back({key,
                               {{"key", key},
                                {"elementId", QStringLiteral("anyone-home-%1").arg(i)},
                                {"label", qtranslate("new_game.anyone_in",
                                                     {{"game", shell_->type_title(key).toStdString()}})}}});
        }
    }
    // The heading goes with its buttons, and must be settled before they are moved into the model.
    anyone_heading_ = buttons.empty() ? QString() : qtranslate("dashboard.heading.someone_new");
    anyone_buttons_->set(std::move(buttons));
}

void StartColumn::rebuild_card() {
    const auto& s = shell_->session();
    const types::GameType* type = nullptr;
    // The raw pick, as the tiles mark it: a key hidden from the cards (by the kind, say)
    // has no card.
    if (s.picked_type && cards_shown_ && !list_mode_ && s.own_player)
        for (const auto* t : shell_->card_game_types())
            if (t->key == *s.picked_type) type = t;
    card_shown_ = type != nullptr;
    const std::string key = type ? type->key : std::string();
    // Bounds noted for another card would put this one in the wrong place, so they are dropped
    // when the card changes or closes. The comparison needs the old key and must come before
    // card_key_ is overwritten.
    if (!card_shown_ || key != card_key_) card_bounds_.reset();
    card_key_ = key;
    card_name_ = type ? shell_->type_title(q(key)) : QString();
    card_players_ = type ? q(players_line(*type)) : QString();
    card_beta_ = type && type->is_beta() ? qtranslate("game_type.beta") : QString();
    card_rules_ = type && !type->rules.empty();
}

// ---- clicks

void StartColumn::chooseList(bool list) { shell_->choose_card_list(list); }

void StartColumn::chooseKind(int index) {
    // The index comes from QML and is checked before the cast, so that only the three kinds reach
    // the shell.
    if (index < 0 || index > 2) return;
    shell_->choose_card_kind(static_cast<shell::CardKind>(index));
}

void StartColumn::browseAll() { shell_->browse(true); }

void StartColumn::continueAlone(const QString& game_id, const QString& game_type) {
    shell_->open_game(game_id.toStdString(), game_type.toStdString());
}

void StartColumn::startAlone(const QString& game_type) { shell_->start_alone(game_type.toStdString()); }

void StartColumn::openDaily(const QString& game_type) { shell_->open_daily_game(game_type.toStdString()); }

void StartColumn::openDailyBoard() {
    // The pick is read from the shell at the click, and nothing happens without one.
    if (const auto* type = shell_->picked()) shell_->open_daily_board(type->key);
}

void StartColumn::takeOpen(const QString& game_id) { shell_->take_open(game_id.toStdString()); }

void StartColumn::showAllOpen() {
    const auto* type = shell_->picked();
    if (!type) return;
    // The search starts from its defaults with only the type set, so the page opens on the open
    // games of the picked type.
    shell_->open_seats_page(types::open_seats::with_game_type(types::OpenSearch{}, type->key));
}

void StartColumn::openHighScores() { shell_->open_picked_scores(); }

void StartColumn::start() {
    // The flag from rebuild_picked is checked here as well, so a call without a pick or with the
    // wrong number of group members does nothing.
    if (start_enabled_) shell_->start_selected();
}

void StartColumn::tickMember(const QString& id) { shell_->tick_member(id.toStdString()); }

void StartColumn::cancelGroup() { shell_->cancel_group_start(); }

void StartColumn::playWithAnyone(const QString& game_type) {
    // The empty object means that no start options are chosen.
    shell_->start_with_anyone(game_type.toStdString(), morvane_api::json::Json::object());
}

void StartColumn::openCardRules() {
    if (card_shown_ && card_rules_) shell_->open_rules(card_key_);
}

void StartColumn::noteCardBounds(double x, double y, double width, double height) {
    // Bounds that arrive after the card has closed are ignored, or they would be kept for a card
    // no longer shown.
    if (card_shown_) card_bounds_ = QRectF(x, y, width, height);
}

// The first call after a pick to be revealed uses up the wish, here and in the shell, and notes
// the key as followed. Later calls for the same key still give a distance, so the column can keep
// up while the section grows. For a pick that was not to be revealed the answer is 0, and the
// column stays where it is.
double StartColumn::reveal(double top, double bottom, double body_top, double body_bottom) {
    if (reveal_pick_) {
        reveal_pick_ = false;
        shell_->take_reveal();
        followed_ = picked_key_;
    } else if (followed_.isEmpty() || followed_ != picked_key_) {
        return 0;
    }
    return reveal_distance(top, bottom, body_top, body_bottom);
}

}  // namespace morvane::dashboard
