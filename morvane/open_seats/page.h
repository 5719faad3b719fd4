#pragma once

// The open-seats page's view model, and the dashboard's strip of open seats. Both sit
// beside the shell and own nothing: on every change of the shell they derive their
// texts, filter buttons and seat cards from the shell's state. The cards go through
// keyed models, so a further page adds cards without rebuilding the shown ones.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QVariantList>

#include "morvane-api/types/game_type.h"
#include "morvane-api/types/open_games_page.h"
#include "morvane-api/types/waiting_game.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/ui/dropdown.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane/header/filters.h"
#include "morvane/shell/lists.h"

namespace morvane::shell {
class Shell;
}

namespace morvane::open_seats {

namespace types = morvane_api::types;
using morvane_kit::ui::KeyedListModel;

// One filter dropdown of the page: its button and the searches its rows run.
struct Filter {
    std::string id;
    std::string label;
    bool active = false;  // its filter is set
    std::vector<header::filters::SeatChoice> choices;
};

// The page's filters for this search, left to right: game type, players, one per
// offered start option of the chosen type, language. `offered` are the types the
// page offers; a type outside them still counts as set but chooses no type.
std::vector<Filter> page_filters(const types::OpenSearch& search, const shell::GameTypes& offered,
                                 const std::function<std::string(std::string_view)>& type_name);
// Whether any filter or a name is set.
bool filtered(const types::OpenSearch& search);

// Keys for the games in order: the id, and for a game listed again the id with the
// number of its listing, so that every key is unique.
std::vector<QString> card_keys(std::span<const types::WaitingGame> games);

class SeatsPage : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool open READ open NOTIFY changed)
    Q_PROPERTY(QVariantMap words READ words NOTIFY changed)
    Q_PROPERTY(QVariantList filters READ filter_values NOTIFY changed)
    Q_PROPERTY(bool clearShown READ clear_shown NOTIFY changed)
    Q_PROPERTY(QString countLine READ count_line NOTIFY changed)
    Q_PROPERTY(QString emptyText READ empty_text NOTIFY changed)
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    Q_PROPERTY(bool moreShown READ more_shown NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* cards READ cards CONSTANT)
public:
    explicit SeatsPage(shell::Shell& shell, QObject* parent = nullptr);
    ~SeatsPage() override;

    bool open() const { return open_; }
    QVariantMap words() const;
    QVariantList filter_values() const;
    const std::vector<Filter>& filters() const { return filters_; }
    bool clear_shown() const { return clear_shown_; }
    // "12 open seats" while there are results; empty else.
    QString count_line() const { return count_line_; }
    // The message while there are no results; empty while there are.
    QString empty_text() const { return empty_text_; }
    // Why the search found nothing to show: it failed; empty while there are results
    // or none came from a search that worked.
    QString failure() const { return failure_; }
    bool more_shown() const { return more_shown_; }
    bool loading() const { return loading_; }
    // The name searched last, for a fresh name box.
    QString name() const { return name_; }
    KeyedListModel* cards() const { return cards_.get(); }

    // The filter's menu as it would open now.
    morvane_kit::dropdown::Menu menu(std::size_t index) const;
    Q_INVOKABLE morvane_kit::dropdown::Dropdown* openMenu(int index, double anchor_width);
    Q_INVOKABLE void back();
    Q_INVOKABLE void clear();
    Q_INVOKABLE void more();
    // The failed search again, from its first page.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void typed(const QString& text);
    Q_INVOKABLE void take(const QString& game_id);

    void rebuild();

signals:
    // The filters were cleared: the name box empties too.
    void cleared();

private:
    shell::Shell* shell_;
    bool open_ = false;
    std::vector<Filter> filters_;
    bool clear_shown_ = false;
    QString count_line_, empty_text_, failure_, name_;
    bool more_shown_ = false, loading_ = false;
    std::unique_ptr<KeyedListModel> cards_;
};

// The dashboard's strip: the first three open seats of others, and the button to the
// page that counts them all.
class SeatsStrip : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString seeAll READ see_all NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* cards READ cards CONSTANT)
public:
    static constexpr std::size_t shown_cards = 3;

    explicit SeatsStrip(shell::Shell& shell, QObject* parent = nullptr);
    ~SeatsStrip() override;

    bool shown() const { return shown_; }
    QString heading() const;
    QString see_all() const { return see_all_; }
    std::uint32_t total() const { return total_; }
    KeyedListModel* cards() const { return cards_.get(); }

    Q_INVOKABLE void openPage();
    Q_INVOKABLE void take(const QString& game_id);

    void rebuild();

private:
    shell::Shell* shell_;
    bool shown_ = false;
    std::uint32_t total_ = 0;
    QString see_all_;
    std::unique_ptr<KeyedListModel> cards_;
};

void register_qml_types();

}  // namespace morvane::open_seats
