#pragma once

// The home dashboard's view model. It sits beside the shell and owns nothing: on
// every change of the shell it derives the sections, the statistic tiles, the
// headings, the empty-state card and the welcome line from the shell's lists, and
// diffs each section into its keyed model, so a reload moves, inserts and changes
// rows without recreating the others.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <QString>
#include <QTimer>
#include <QVariantMap>

#include "morvane-kit/base/view_model.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane/dashboard/rows.h"
#include "morvane/dashboard/row_answers.h"
#include "morvane/dashboard/start_column.h"
#include "morvane/dashboard/waiting.h"

namespace morvane::shell {
class Shell;
}

namespace morvane::dashboard {

using morvane_kit::ui::KeyedListModel;

// A row as its delegate reads it.
QVariantMap values(const GameRow& row);
QVariantMap values(const OpenRow& row);
QVariantMap values(const waiting::Card& card);

// A game row as last drawn: what its values were made from, and the values.
struct ShownRow {
    GameRow row;
    QString logo, block, opponent_id, face;
    QVariantMap values;
    // The game as the row was built from it, its place in the list, whether its first
    // opponent was online, and until when its texts hold as time goes on.
    types::Game game;
    std::size_t index = 0;
    bool online = false;
    std::int64_t until = 0;
    std::uint64_t drawing = 0;  // the last drawing that showed it
    bool same_as(const ShownRow& o) const {
        return row == o.row && logo == o.logo && block == o.block && opponent_id == o.opponent_id && face == o.face;
    }
};

// What every row of a drawing is built with, as kept to tell whether it changed.
struct RowsBuiltWith {
    std::string me;
    std::vector<types::GameType> types;
    std::optional<Json> settings;
    std::string style;
    std::string language;
};

class Dashboard : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(QString welcome READ welcome NOTIFY changed)
    Q_PROPERTY(QString waitingLine READ waiting_line NOTIFY changed)
    Q_PROPERTY(QString emptyText READ empty_text NOTIFY changed)
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    Q_PROPERTY(QString finishedButton READ finished_button NOTIFY changed)
    Q_PROPERTY(QVariantMap headings READ headings NOTIFY changed)
    // The rows' own words; changes only with the language, so rows do not re-read it.
    Q_PROPERTY(QVariantMap words READ words NOTIFY wordsChanged)
    Q_PROPERTY(QVariantList requestCards READ request_cards NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* tiles READ tiles CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* turnRows READ turn_rows CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* aloneRows READ alone_rows CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* waitingRows READ waiting_rows CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* openRows READ open_rows CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* finishedRows READ finished_rows CONSTANT)
    // The new-game column beside the main one.
    Q_PROPERTY(morvane::dashboard::StartColumn* startColumn READ start_column CONSTANT)
    // The rows' request blocks and menus.
    Q_PROPERTY(morvane::dashboard::RowAnswers* answers READ answers CONSTANT)
public:
    explicit Dashboard(shell::Shell& shell, QObject* parent = nullptr);
    ~Dashboard() override;

    QString welcome() const { return welcome_; }
    QString waiting_line() const { return waiting_line_; }
    QString empty_text() const { return empty_text_; }
    // Why the lists never came, in the lists' place; empty once they have.
    QString failure() const { return failure_; }
    // The finished section's button; empty: none.
    QString finished_button() const { return finished_button_; }
    // By section name ("turn", "alone", "waiting", "open", "finished"); empty for a
    // section without rows.
    QVariantMap headings() const { return headings_; }
    QVariantMap words() const { return words_; }
    // The operators' request cards above the columns, each with the "source" of its
    // QML; empty: none.
    QVariantList request_cards() const { return request_cards_; }
    KeyedListModel* tiles() const { return tiles_.get(); }
    KeyedListModel* turn_rows() const { return turn_.get(); }
    KeyedListModel* alone_rows() const { return alone_.get(); }
    KeyedListModel* waiting_rows() const { return waiting_.get(); }
    KeyedListModel* open_rows() const { return open_.get(); }
    KeyedListModel* finished_rows() const { return finished_.get(); }
    StartColumn* start_column() const { return start_column_.get(); }
    RowAnswers* answers() const { return answers_.get(); }

    // A statistic tile: "turn", "waiting", "open" or "finished".
    Q_INVOKABLE void stat(const QString& list);
    Q_INVOKABLE void toggle_finished();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void reload();
    // A game row's click: its game opens, or the update panel for a type that needs
    // a newer app; a row that cannot be opened does nothing.
    Q_INVOKABLE void open(const QString& game_id, const QString& game_type);
    // A finished row's Replay button: the game opens on its replay.
    Q_INVOKABLE void replay(const QString& game_id, const QString& game_type);
    // A key press on the page, by the kit's key name; whether it was used.
    Q_INVOKABLE bool key(const QString& name);
    // A row's pictures: its game type's logo and a player's picture, none while they
    // are not loaded. A picture cannot ride inside a list row, so the rows ask here;
    // each row carries the picture's version ("logoKey", "faceKey"), which changes
    // when the picture does, and passes it so that only that row asks again.
    Q_INVOKABLE QVariant logoOf(const QString& game_type, const QVariant& version = {}) const;
    Q_INVOKABLE QVariant pictureOf(const QString& player_id, const QVariant& version = {}) const;

    // Derives everything again from the shell's lists (the shell's changes do this);
    // a row whose game and surroundings are as when it was built is not built again.
    // Whether anything but the lists' rows changed.
    bool rebuild();

signals:
    void wordsChanged();

private:
    shell::Shell* shell_;
    QString welcome_;
    QString waiting_line_;
    QString empty_text_;
    QString failure_;
    QString finished_button_;
    QVariantMap headings_;
    QVariantList request_cards_;
    std::unique_ptr<KeyedListModel> tiles_;
    std::unique_ptr<KeyedListModel> turn_;
    std::unique_ptr<KeyedListModel> alone_;
    std::unique_ptr<KeyedListModel> waiting_;
    std::unique_ptr<KeyedListModel> open_;
    std::unique_ptr<KeyedListModel> finished_;
    std::unique_ptr<StartColumn> start_column_;
    std::unique_ptr<RowAnswers> answers_;
    QVariantMap words_;
    // By list and game id.
    std::unordered_map<std::string, ShownRow> shown_;
    RowsBuiltWith built_with_;
    // What the game rows of the last drawing were drawn from; a drawing from the same
    // builds and compares none of them.
    struct DrawnFrom;
    std::unique_ptr<DrawnFrom> drawn_from_;
    // The first lists after a sign-in wait for the open seats drawn above them (a
    // moment at most), so that the strip does not push the rows down once they show.
    bool seats_waited_ = false;
    QTimer seats_wait_;
    std::uint64_t drawing_ = 0;
    std::optional<std::string> deleting_;  // the delete under way at the last drawing
};

void register_qml_types();

}  // namespace morvane::dashboard
