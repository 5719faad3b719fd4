/*
 * Turns the shell's session into what the daily board and high scores pages show. When the shell
 * changes, a view first rebuilds its list models from the open page and then emits its own
 * changed, which makes QML read the properties again; those are worked out from the session at
 * each read, so the views cache nothing but the list items. Button handlers only pass the request
 * on to the shell. The free functions hold the rules for lines, tabs and standings and can be used
 * without a view.
 */
#include "morvane/daily/pages.h"

#include <algorithm>

#include <QQmlEngine>

#include "morvane-kit/marks/standings.h"
#include "morvane-kit/text/text.h"
#include "morvane/dashboard/daily.h"
#include "morvane/game_screen/scores.h"
#include "morvane/pictures/pictures.h"
#include "morvane/shell/lists.h"
#include "morvane/shell/shell.h"
#include "morvane/texts/app_texts.h"

namespace morvane::daily {

namespace {

using morvane_kit::ui::KeyedListModel;

QString q(const std::string& s) { return QString::fromStdString(s); }
QString signed_text(std::int64_t n) { return q(morvane_kit::standings::signed_number(n)); }

// Without a known own player no line counts as mine.
bool is_me(const std::optional<types::Player>& me, const std::string& id) { return me && me->id == id; }

std::vector<KeyedListModel::Item> items(const std::vector<Line>& lines, const morvane_kit::Context& context) {
    std::vector<KeyedListModel::Item> out;
    out.reserve(lines.size());
    for (const auto& l : lines) {
        QVariantMap v{{"rank", l.rank},   {"playerId", l.player_id}, {"name", l.name},  {"score", l.score},
                      {"games", l.games}, {"average", l.average},    {"mine", l.mine}};
        const auto picture = pictures::of(l.player_id.toStdString(), context);
        // The picture entry is left out, not set to null, when there is no image to show, so a
        // delegate has to cope with its absence.
        if (picture && !picture->image().isNull()) v.insert("picture", QVariant(picture->image()));
        out.push_back({l.key, std::move(v)});
    }
    return out;
}

}  // namespace

// The own line is added only when the loop has not met the player. With three rows of other
// players and a standing at rank 12, the keys are row:0, row:1, row:2 and you, the last with rank
// "12" and mine set. Games and average stay empty here.
std::vector<Line> daily_lines(const types::DailyBoard& board, const std::optional<types::Player>& me) {
    std::vector<Line> out;
    bool listed = false;
    for (std::size_t i = 0; i < board.rows.size(); ++i) {
        const auto& r = board.rows[i];
        const bool mine = is_me(me, r.player.id);
        listed = listed || mine;
        // The key is the position, which is unique in the list whatever ranks or players the board
        // holds.
        out.push_back({"row:" + QString::number(i), QString::number(r.rank), q(r.player.id), q(r.player.name),
                       signed_text(r.score), {}, {}, mine});
    }
    // The standing gives rank and score, while id and name come from the own player, so both must
    // be there.
    if (me && !listed && board.you)
        out.push_back({"you", QString::number(board.you->rank), q(me->id), q(me->name), signed_text(board.you->score),
                       {}, {}, true});
    return out;
}

// No own line is appended here as it is for the daily board: a player outside the rows is told
// their standing by standing_text instead.
std::vector<Line> score_lines(const types::Board& board, const std::optional<types::Player>& me) {
    std::vector<Line> out;
    for (std::size_t i = 0; i < board.rows.size(); ++i) {
        const auto& r = board.rows[i];
        out.push_back({"row:" + QString::number(i), QString::number(r.rank), q(r.player.id), q(r.player.name),
                       signed_text(r.total), QString::number(r.games), q(morvane_kit::text::decimal(r.average)),
                       is_me(me, r.player.id)});
    }
    return out;
}

bool latest_day(const shell::DailyPage& page, const std::string& today) {
    // The days are compared as text, which follows the calendar only while both have the same
    // fixed-width, year-first form. Until the board is there, this comparison alone decides.
    return (page.board && page.board->today) || !(page.day < today);
}

// A type with a single unnamed option set yields one empty label. If the type has a daily puzzle,
// that label gets a name and the daily tab is added, making two; otherwise the lone label stays
// empty and the page shows no tabs. The daily tab comes last, so the option sets keep their
// indexes.
std::vector<QString> tab_labels(const types::GameType* type, const std::vector<morvane_api::json::Json>& boards) {
    auto labels = scores::board_labels(type ? type->start_options : std::vector<types::StartOption>{}, boards);
    if (type && type->daily_puzzle) {
        if (labels.size() == 1 && labels.front().isEmpty()) labels.front() = texts::qtranslate("score.ordinary");
        labels.push_back(texts::qtranslate("daily.high_scores"));
    }
    return labels;
}

QString standing_text(const types::Board& board) {
    if (!board.you) return {};
    const auto& you = *board.you;
    // Without a rank the line tells the progress towards one: 3 games with a minimum of 10 gives
    // "3 of 10 Games" in English.
    if (!you.rank)
        return texts::qtranslate("score.progress", {{"games", std::to_string(you.games)},
                                                    {"minimum", std::to_string(board.minimum_games)}});
    // The standing is repacked as a RunningTotal so that scores::yours can word it; the rank goes
    // in front, as in "#4 · ".
    const types::RunningTotal total{board.game_type, board.options, you.total, you.games, you.average, true};
    return "#" + QString::number(*you.rank) + " · " + scores::yours(total);
}

// ---- the daily board page

DailyBoardView::DailyBoardView(shell::Shell& shell, QObject* parent)
    : morvane_kit::ViewModel(parent), shell_(&shell), rows_(std::make_unique<KeyedListModel>()) {
    // The model belongs to the unique_ptr. Stating C++ ownership keeps the QML garbage collector
    // from ever deleting it as well.
    QQmlEngine::setObjectOwnership(rows_.get(), QQmlEngine::CppOwnership);
    // The order matters: the rows are refreshed before changed goes out, so bindings that wake up
    // find rows and properties of the same state. Passing this as the context ends the connection
    // with the view.
    connect(shell_, &shell::Shell::changed, this, [this] {
        refresh();
        emit changed();
    });
}

DailyBoardView::~DailyBoardView() = default;

void DailyBoardView::refresh() {
    const auto& page = shell_->session().daily_page;
    // A closed page and a board still on its way both clear the rows, so no lines linger from what
    // was shown before.
    if (!page || !page->board) return rows_->set({});
    rows_->set(items(daily_lines(*page->board, shell_->session().own_player), shell_->context()));
}

bool DailyBoardView::open() const { return shell_->session().daily_page.has_value(); }

QString DailyBoardView::title() const {
    return texts::qtranslate("daily.title", {{"name", type_name().toStdString()}});
}

QString DailyBoardView::game_type() const {
    const auto& page = shell_->session().daily_page;
    return page ? q(page->game_type) : QString();
}

QString DailyBoardView::type_name() const { return shell_->type_title(game_type()); }

QVariant DailyBoardView::logo() const {
    const auto& page = shell_->session().daily_page;
    return page ? shell_->logo_value(page->game_type) : QVariant();
}

QString DailyBoardView::day_label() const {
    const auto& page = shell_->session().daily_page;
    return page ? q(label(page->day)) : QString();
}

QString DailyBoardView::solved() const {
    const auto& page = shell_->session().daily_page;
    if (!page || !page->board) return {};
    return q(texts::translate_counted("daily.solved", page->board->solved));
}

bool DailyBoardView::loading() const {
    const auto& page = shell_->session().daily_page;
    // An open page is loading as long as it has neither a board nor a failure; either one ends it.
    return page && !page->board && !page->failure;
}

QString DailyBoardView::failure() const {
    const auto& page = shell_->session().daily_page;
    return page && page->failure ? *page->failure : QString();
}

bool DailyBoardView::later_enabled() const {
    const auto& page = shell_->session().daily_page;
    return page && !latest_day(*page, shell_->today());
}

// An empty board is reported first, whoever is playing. Otherwise the unsolved note appears if the
// player is neither in the rows nor given an own line, and also when no own player is known.
QString DailyBoardView::note() const {
    const auto& s = shell_->session();
    if (!s.daily_page || !s.daily_page->board) return {};
    const auto& board = *s.daily_page->board;
    if (board.rows.empty()) return texts::qtranslate("daily.nobody");
    const bool listed = s.own_player && std::ranges::any_of(board.rows, [&](const types::DailyBoardRow& r) {
                            return r.player.id == s.own_player->id;
                        });
    // This mirrors the condition for the own line in daily_lines. Change the two together, or the
    // page could show the player's score and say the puzzle is unsolved.
    if (!listed && !(s.own_player && board.you)) return texts::qtranslate("daily.unsolved");
    return {};
}

// The keys are the names QML looks up, so renaming one means changing the page too.
QVariantMap DailyBoardView::words() const {
    return {{"back", texts::qtranslate("rules.back")},     {"earlier", texts::qtranslate("daily.earlier")},
            {"later", texts::qtranslate("daily.later")},   {"loading", texts::qtranslate("daily.loading")},
            {"tryAgain", texts::qtranslate("daily.try_again")},
            {"player", texts::qtranslate("score.player")}, {"score", texts::qtranslate("daily.score")}};
}

void DailyBoardView::back() { shell_->close_daily_board(); }
void DailyBoardView::earlier() { shell_->earlier_daily_board(); }
void DailyBoardView::later() { shell_->step_daily_board(1); }
void DailyBoardView::retry() { shell_->retry_daily_board(); }

// ---- the high scores page

HighScoresView::HighScoresView(shell::Shell& shell, QObject* parent)
    : morvane_kit::ViewModel(parent),
      shell_(&shell),
      tabs_(std::make_unique<KeyedListModel>()),
      rows_(std::make_unique<KeyedListModel>()) {
    QQmlEngine::setObjectOwnership(tabs_.get(), QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(rows_.get(), QQmlEngine::CppOwnership);
    connect(shell_, &shell::Shell::changed, this, [this] {
        refresh();
        emit changed();
    });
}

HighScoresView::~HighScoresView() = default;

// Tabs and rows are filled separately: while the chosen board loads, the rows are empty but the
// tabs stay, so the player can still switch.
void HighScoresView::refresh() {
    const auto& page = shell_->session().scores_page;
    if (!page) {
        tabs_->set({});
        rows_->set({});
        return;
    }
    const auto labels = tab_labels(shell_->find_type(page->game_type), page->boards);
    std::vector<KeyedListModel::Item> tabs;
    // Tabs only where there is a choice.
    if (labels.size() >= 2)
        for (std::size_t i = 0; i < labels.size(); ++i)
            tabs.push_back({"board:" + QString::number(i),
                            {{"index", int(i)}, {"label", labels[i]}, {"selected", i == page->chosen}}});
    // With two labels and chosen 1, the tabs are board:0 and board:1, the second selected. The
    // index in each item counts in the order of tab_labels, as page->chosen does.
    tabs_->set(std::move(tabs));
    rows_->set(page->board ? items(score_lines(*page->board, shell_->session().own_player), shell_->context())
                           : std::vector<KeyedListModel::Item>{});
}

bool HighScoresView::open() const { return shell_->session().scores_page.has_value(); }

QString HighScoresView::title() const {
    return texts::qtranslate("score.title", {{"name", type_name().toStdString()}});
}

QString HighScoresView::game_type() const {
    const auto& page = shell_->session().scores_page;
    return page ? q(page->game_type) : QString();
}

QString HighScoresView::type_name() const { return shell_->type_title(game_type()); }

QVariant HighScoresView::logo() const {
    const auto& page = shell_->session().scores_page;
    return page ? shell_->logo_value(page->game_type) : QVariant();
}

bool HighScoresView::loading() const {
    const auto& page = shell_->session().scores_page;
    return page && !page->board && !page->failure;
}

QString HighScoresView::failure() const {
    const auto& page = shell_->session().scores_page;
    return page && page->failure ? *page->failure : QString();
}

QString HighScoresView::empty() const {
    const auto& page = shell_->session().scores_page;
    // A board that is loading or failed must not be called empty, so the text waits for one that
    // came without rows.
    if (!page || !page->board || !page->board->rows.empty()) return {};
    return texts::qtranslate("score.empty", {{"minimum", std::to_string(page->board->minimum_games)}});
}

QString HighScoresView::standing() const {
    const auto& page = shell_->session().scores_page;
    return page && page->board ? standing_text(*page->board) : QString();
}

QVariantMap HighScoresView::words() const {
    return {{"back", texts::qtranslate("rules.back")},
            {"loading", texts::qtranslate("score.loading")},
            {"tryAgain", texts::qtranslate("daily.try_again")},
            {"player", texts::qtranslate("score.player")},
            {"total", texts::qtranslate("score.total_column")},
            {"games", texts::qtranslate("score.games")},
            {"average", texts::qtranslate("score.average")}};
}

void HighScoresView::choose(int index) {
    // A negative index would turn into a huge number in the conversion to std::size_t, so it is
    // ignored.
    if (index >= 0) shell_->show_board(std::size_t(index));
}

void HighScoresView::back() { shell_->close_scores(); }
void HighScoresView::retry() { shell_->retry_scores(); }

// The static's initializer runs once, however often this is called, so the types are registered a
// single time. Uncreatable means QML can use the types of objects it is given but gets the quoted
// message if it tries to make one. The QML names end in Model, unlike the classes.
void register_qml_types() {
    static const bool done = [] {
        qmlRegisterUncreatableType<DailyBoardView>("Morvane", 1, 0, "DailyBoardModel", "made by the shell");
        qmlRegisterUncreatableType<HighScoresView>("Morvane", 1, 0, "HighScoresModel", "made by the shell");
        return true;
    }();
    (void)done;
}

}  // namespace morvane::daily
