#pragma once

// The dashboard's new-game column: the heading with its list and grid switch, the
// kind filter, the play-alone block, how many start cards fit, the picked type's card
// under the grid and its blocks (daily buttons, open games, the setup, the running
// total, the start button) and the group start's seats; and the "play someone new"
// buttons of the main column. Derived from the shell on every change; every click
// goes to the shell.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QRectF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "morvane-api/types/game.h"
#include "morvane-api/types/game_type.h"
#include "morvane-api/types/waiting_game.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane/shell/lists.h"

namespace morvane::shell {
class Shell;
}
namespace morvane::new_game {
class NewGamePanel;
}

namespace morvane::dashboard {

namespace types = morvane_api::types;
using morvane_kit::ui::KeyedListModel;

// How many start cards show, and whether an "All games" entry follows them.
struct CardsFit {
    std::size_t shown = 0;
    std::size_t rest = 0;  // the types the entry stands for; 0: no entry
    bool operator==(const CardsFit&) const = default;
};
// A list shows `rows_fit` rows, or one fewer and the entry.
CardsFit list_fit(std::size_t types, int rows_fit);
// A grid of 266 px shows three tiles a row in as many tile rows as the game rows' height
// holds, or one tile fewer and the entry.
CardsFit grid_fit(std::size_t types, int rows_fit);

// The newest game of the type with the player alone in every seat, daily puzzles left
// out; among equal times the later in the list.
const types::Game* solo_game(std::span<const types::Game> games, std::string_view game_type, std::string_view me);

// Today's puzzle of a type: not begun, in progress while its game is listed, else solved.
enum class DailyState : std::uint8_t { NotStarted, InProgress, Solved };
DailyState daily_state(const std::map<std::string, std::optional<std::string>>& dailies, std::string_view game_type,
                       std::span<const types::Game> games);

// The picked type's open games: the first three of the type, and the count the heading
// gives, never below the rows.
struct OpenOfType {
    std::vector<const types::WaitingGame*> rows;
    std::uint32_t total = 0;
};
OpenOfType open_of_type(std::span<const types::WaitingGame> open, const std::map<std::string, std::uint32_t>& counts,
                        std::string_view key);

// Up to three types for more than one player, without a daily puzzle, that may be
// started, by open games (most first, ties in the given order).
std::vector<std::string> anyone_choices(const shell::GameTypes& types, const std::map<std::string, std::uint32_t>& counts,
                                        const std::function<bool(std::string_view)>& startable);

// What the grid's detail card says of the picked type: a players count when the type
// takes one number of players, else the range.
std::string players_line(const types::GameType& type);

// How far the page scrolls down so that the target's end (with 16 px below it) shows,
// never up. The end holds the start button, so a target taller than the view gives
// up its top.
double reveal_distance(double target_top, double target_bottom, double body_top, double body_bottom);

class StartColumn : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // The words and the kinds change seldom: a binding that reads one of them (a whole map
    // or list, made anew in JavaScript at each reading) follows their own signals.
    Q_PROPERTY(QVariantMap words READ words NOTIFY wordsChanged)
    Q_PROPERTY(bool listMode READ list_mode NOTIFY changed)
    Q_PROPERTY(QVariantList kinds READ kinds NOTIFY kindsChanged)
    Q_PROPERTY(bool cardsShown READ cards_shown NOTIFY changed)
    Q_PROPERTY(int cardLimit READ card_limit NOTIFY changed)
    Q_PROPERTY(QString allGamesText READ all_games_text NOTIFY changed)
    Q_PROPERTY(bool aloneShown READ alone_shown NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* aloneCards READ alone_cards CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* aloneDailies READ alone_dailies CONSTANT)
    Q_PROPERTY(bool pickedShown READ picked_shown NOTIFY changed)
    Q_PROPERTY(QString pickedKey READ picked_key NOTIFY changed)
    Q_PROPERTY(bool dailyShown READ daily_shown NOTIFY changed)
    Q_PROPERTY(QString todayText READ today_text NOTIFY changed)
    Q_PROPERTY(QString openHeading READ open_heading NOTIFY changed)
    Q_PROPERTY(QString showAllText READ show_all_text NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* openRows READ open_rows CONSTANT)
    Q_PROPERTY(QString totalText READ total_text NOTIFY changed)
    Q_PROPERTY(bool highScoresShown READ high_scores_shown NOTIFY changed)
    Q_PROPERTY(bool startEnabled READ start_enabled NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(morvane::new_game::NewGamePanel* setup READ setup CONSTANT)
    Q_PROPERTY(bool groupShown READ group_shown NOTIFY changed)
    Q_PROPERTY(QString groupTitle READ group_title NOTIFY changed)
    Q_PROPERTY(QString groupNotice READ group_notice NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* groupMembers READ group_members CONSTANT)
    Q_PROPERTY(QString anyoneHeading READ anyone_heading NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* anyoneButtons READ anyone_buttons CONSTANT)
    Q_PROPERTY(bool revealPick READ reveal_pick NOTIFY changed)
    Q_PROPERTY(bool cardShown READ card_shown NOTIFY changed)
    Q_PROPERTY(QString cardName READ card_name NOTIFY changed)
    Q_PROPERTY(QString cardPlayers READ card_players NOTIFY changed)
    Q_PROPERTY(QString cardBeta READ card_beta NOTIFY changed)
    Q_PROPERTY(bool cardRules READ card_rules NOTIFY changed)
    Q_MOC_INCLUDE("morvane/new_game/new_game_panel.h")
public:
    explicit StartColumn(shell::Shell& shell, QObject* parent = nullptr);
    ~StartColumn() override;

    bool shown() const { return shown_; }
    QVariantMap words() const { return words_; }
    bool list_mode() const { return list_mode_; }
    QVariantList kinds() const { return kinds_; }
    bool cards_shown() const { return cards_shown_; }
    int card_limit() const { return int(fit_.shown); }
    QString all_games_text() const { return all_games_text_; }
    bool alone_shown() const { return alone_shown_; }
    KeyedListModel* alone_cards() const { return alone_cards_.get(); }
    KeyedListModel* alone_dailies() const { return alone_dailies_.get(); }
    bool picked_shown() const { return picked_shown_; }
    QString picked_key() const { return picked_key_; }
    bool daily_shown() const { return daily_shown_; }
    QString today_text() const { return today_text_; }
    QString open_heading() const { return open_heading_; }
    // Empty: no "Show all".
    QString show_all_text() const { return show_all_text_; }
    KeyedListModel* open_rows() const { return open_rows_.get(); }
    // Empty: no running total.
    QString total_text() const { return total_text_; }
    bool high_scores_shown() const { return high_scores_shown_; }
    bool start_enabled() const { return start_enabled_; }
    bool busy() const;
    new_game::NewGamePanel* setup() const { return setup_.get(); }
    bool group_shown() const { return group_shown_; }
    QString group_title() const { return group_title_; }
    QString group_notice() const { return group_notice_; }
    KeyedListModel* group_members() const { return group_members_.get(); }
    // Empty: no "play someone new" section.
    QString anyone_heading() const { return anyone_heading_; }
    KeyedListModel* anyone_buttons() const { return anyone_buttons_.get(); }
    bool reveal_pick() const { return reveal_pick_; }
    // The picked type's detail card under the grid: only in grid mode, and only while
    // the picked key is among the start cards' types.
    bool card_shown() const { return card_shown_; }
    QString card_name() const { return card_name_; }
    QString card_players() const { return card_players_; }
    // Empty: no beta pill.
    QString card_beta() const { return card_beta_; }
    bool card_rules() const { return card_rules_; }
    // Where the card was last laid out, in the column's coordinates; none while it is
    // not shown or since the pick changed.
    std::optional<QRectF> card_bounds() const { return card_bounds_; }

    // The game rows that fit the window; none: as the shell's window gives it.
    void set_rows_fit(std::optional<int> rows) { rows_fit_ = rows; }

    Q_INVOKABLE void chooseList(bool list);
    Q_INVOKABLE void chooseKind(int index);
    Q_INVOKABLE void browseAll();
    Q_INVOKABLE void continueAlone(const QString& game_id, const QString& game_type);
    Q_INVOKABLE void startAlone(const QString& game_type);
    Q_INVOKABLE void openDaily(const QString& game_type);
    Q_INVOKABLE void openDailyBoard();
    Q_INVOKABLE void takeOpen(const QString& game_id);
    Q_INVOKABLE void showAllOpen();
    Q_INVOKABLE void openHighScores();
    Q_INVOKABLE void start();
    Q_INVOKABLE void tickMember(const QString& id);
    Q_INVOKABLE void cancelGroup();
    Q_INVOKABLE void playWithAnyone(const QString& game_type);
    Q_INVOKABLE void openCardRules();
    Q_INVOKABLE void noteCardBounds(double x, double y, double width, double height);
    // The picked panel's end and the page body's, in one coordinate space: the
    // distance to scroll the page by (0: none). A fresh pick's request is taken, and the
    // panel is followed while its setup and open games fill in, until the player
    // scrolls or acts (stopReveal) or the pick changes.
    Q_INVOKABLE double reveal(double top, double bottom, double body_top, double body_bottom);
    Q_INVOKABLE void stopReveal() { followed_.clear(); }

    void rebuild();

signals:
    void wordsChanged();
    void kindsChanged();

private:
    static QVariantMap fresh_words();
    void rebuild_alone(shell::CardKind kind);
    void rebuild_picked();
    void rebuild_group();
    void rebuild_anyone();
    void rebuild_card();

    shell::Shell* shell_;
    std::optional<int> rows_fit_;
    bool shown_ = false;
    bool list_mode_ = false;
    QVariantList kinds_;
    QVariantMap words_;
    bool cards_shown_ = false;
    CardsFit fit_;
    QString all_games_text_;
    bool alone_shown_ = false;
    bool picked_shown_ = false;
    QString picked_key_;
    bool daily_shown_ = false;
    QString today_text_;
    QString open_heading_;
    QString show_all_text_;
    QString total_text_;
    bool high_scores_shown_ = false;
    bool start_enabled_ = false;
    bool group_shown_ = false;
    QString group_title_;
    QString group_notice_;
    QString anyone_heading_;
    bool reveal_pick_ = false;
    QString followed_;  // the pick whose panel the page follows; empty: none
    bool card_shown_ = false;
    std::string card_key_;
    QString card_name_;
    QString card_players_;
    QString card_beta_;
    bool card_rules_ = false;
    std::optional<QRectF> card_bounds_;
    std::unique_ptr<KeyedListModel> alone_cards_;
    std::unique_ptr<KeyedListModel> alone_dailies_;
    std::unique_ptr<KeyedListModel> open_rows_;
    std::unique_ptr<KeyedListModel> group_members_;
    std::unique_ptr<KeyedListModel> anyone_buttons_;
    std::unique_ptr<new_game::NewGamePanel> setup_;
};

}  // namespace morvane::dashboard
