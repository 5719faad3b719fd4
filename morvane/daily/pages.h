#pragma once

// The daily board page and the high scores page. Both sit beside the shell and own
// nothing: on every change of the shell they derive their lines from its open page,
// and their buttons call the shell's operations.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QVariantMap>

#include "morvane-api/json/value.h"
#include "morvane-api/types/daily_boards.h"
#include "morvane-api/types/game_type.h"
#include "morvane-api/types/leader_boards.h"
#include "morvane-api/types/player.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/ui/keyed_list_model.h"

namespace morvane::shell {
class Shell;
struct DailyPage;
}

namespace morvane::daily {

namespace types = morvane_api::types;

// One line of a board as the page shows it.
struct Line {
    QString key;  // stable across redraws
    QString rank;
    QString player_id;
    QString name;
    QString score;    // signed: "+5", "0", "-3"
    QString games;    // high scores only
    QString average;  // high scores only, in the language's decimal form
    bool mine = false;
    bool operator==(const Line&) const = default;
};

// The daily board's rows, then the player's own line when the rows lack them and the
// board has their standing.
std::vector<Line> daily_lines(const types::DailyBoard& board, const std::optional<types::Player>& me);
// The high-score board's rows.
std::vector<Line> score_lines(const types::Board& board, const std::optional<types::Player>& me);
// On the latest day "Next day" is off: the board says today, or the day is not before
// today.
bool latest_day(const shell::DailyPage& page, const std::string& today);
// The tab labels: one per option set, "Standard" and "Daily" for a daily type; a type
// not in the catalogue has no options and no daily.
std::vector<QString> tab_labels(const types::GameType* type, const std::vector<morvane_api::json::Json>& boards);
// The line under a high-score board for the player's standing; empty without one.
QString standing_text(const types::Board& board);

class DailyBoardView : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool open READ open NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString gameType READ game_type NOTIFY changed)
    Q_PROPERTY(QString typeName READ type_name NOTIFY changed)
    Q_PROPERTY(QVariant logo READ logo NOTIFY changed)
    Q_PROPERTY(QString dayLabel READ day_label NOTIFY changed)
    Q_PROPERTY(QString solved READ solved NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool laterEnabled READ later_enabled NOTIFY changed)
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(QVariantMap words READ words NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* rows READ rows CONSTANT)
public:
    explicit DailyBoardView(shell::Shell& shell, QObject* parent = nullptr);
    ~DailyBoardView() override;

    bool open() const;
    QString title() const;
    QString game_type() const;
    // The type as the player calls it.
    QString type_name() const;
    QVariant logo() const;
    QString day_label() const;
    // "12 solved" once the board is there; empty before.
    QString solved() const;
    bool loading() const;
    bool later_enabled() const;
    // Why the board did not come; empty while it comes or came.
    QString failure() const;
    // "Nobody has solved…" or "You have not solved…" under the rows; empty: none.
    QString note() const;
    QVariantMap words() const;
    morvane_kit::ui::KeyedListModel* rows() const { return rows_.get(); }

    Q_INVOKABLE void back();
    Q_INVOKABLE void earlier();
    Q_INVOKABLE void later();
    Q_INVOKABLE void retry();

private:
    void refresh();
    shell::Shell* shell_;
    std::unique_ptr<morvane_kit::ui::KeyedListModel> rows_;
};

class HighScoresView : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool open READ open NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString gameType READ game_type NOTIFY changed)
    Q_PROPERTY(QString typeName READ type_name NOTIFY changed)
    Q_PROPERTY(QVariant logo READ logo NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString empty READ empty NOTIFY changed)
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    Q_PROPERTY(QString standing READ standing NOTIFY changed)
    Q_PROPERTY(QVariantMap words READ words NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* tabs READ tabs CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* rows READ rows CONSTANT)
public:
    explicit HighScoresView(shell::Shell& shell, QObject* parent = nullptr);
    ~HighScoresView() override;

    bool open() const;
    QString title() const;
    QString game_type() const;
    // The type as the player calls it.
    QString type_name() const;
    QVariant logo() const;
    bool loading() const;
    // "No Player has played…" for a board without rows; empty otherwise.
    QString empty() const;
    // Why the boards or the board did not come; empty while they come or came.
    QString failure() const;
    QString standing() const;
    QVariantMap words() const;
    morvane_kit::ui::KeyedListModel* tabs() const { return tabs_.get(); }
    morvane_kit::ui::KeyedListModel* rows() const { return rows_.get(); }

    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void back();
    Q_INVOKABLE void retry();

private:
    void refresh();
    shell::Shell* shell_;
    std::unique_ptr<morvane_kit::ui::KeyedListModel> tabs_;
    std::unique_ptr<morvane_kit::ui::KeyedListModel> rows_;
};

void register_qml_types();

}  // namespace morvane::daily
