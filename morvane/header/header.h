#pragma once

// The header bar's view model, and the dashboard filter row's. Both sit beside the
// shell and own nothing of its state: on every change of the shell they work out what
// shows from its fields, and their buttons call the shell.

#include <memory>

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include "morvane-kit/base/view_model.h"
#include "morvane-kit/ui/dropdown.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane/header/bar.h"
#include "morvane/header/filters.h"
#include "morvane/header/pulse.h"

namespace morvane::shell {
class Shell;
}

namespace morvane::header {

using morvane_kit::ui::KeyedListModel;

// The your-turn list shows at most this many games.
inline constexpr std::size_t WAITING_ROWS = 8;

class Header : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool home READ home NOTIFY changed)
    Q_PROPERTY(bool gameTypeShown READ game_type_shown NOTIFY changed)
    Q_PROPERTY(QString gameTypeKey READ game_type_key NOTIFY changed)
    Q_PROPERTY(QString gameTypeName READ game_type_name NOTIFY changed)
    Q_PROPERTY(QVariant gameTypeLogo READ game_type_logo NOTIFY changed)
    Q_PROPERTY(bool offlineShown READ offline_shown NOTIFY changed)
    Q_PROPERTY(bool gameItemsShown READ game_items_shown NOTIFY changed)
    Q_PROPERTY(bool updateShown READ update_shown NOTIFY changed)
    Q_PROPERTY(bool yourTurnShown READ your_turn_shown NOTIFY changed)
    Q_PROPERTY(QString yourTurnCount READ your_turn_count NOTIFY changed)
    Q_PROPERTY(bool waitingOpen READ waiting_open NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* waitingRows READ waiting_rows CONSTANT)
    Q_PROPERTY(QString waitingAll READ waiting_all NOTIFY changed)
    Q_PROPERTY(bool friendsShown READ friends_shown NOTIFY changed)
    Q_PROPERTY(QString friendsBadge READ friends_badge_text NOTIFY changed)
    Q_PROPERTY(bool accountShown READ account_shown NOTIFY changed)
    Q_PROPERTY(QString accountName READ account_name NOTIFY changed)
    Q_PROPERTY(QString accountId READ account_id NOTIFY changed)
    Q_PROPERTY(QVariant accountPicture READ account_picture NOTIFY changed)
    Q_PROPERTY(QVariantMap words READ words NOTIFY changed)
    Q_PROPERTY(morvane::header::TurnPulse* pulse READ pulse CONSTANT)
public:
    explicit Header(shell::Shell& shell, QObject* parent = nullptr);
    ~Header() override;

    // What shows, from the shell's state now.
    Facts facts() const;
    Facts facts(std::size_t waiting) const;
    const Shows& shown() const { return shows_; }

    bool home() const { return shows_.home; }
    bool game_type_shown() const { return shows_.game_type; }
    QString game_type_key() const { return type_key_; }
    QString game_type_name() const { return type_name_; }
    QVariant game_type_logo() const { return type_logo_; }
    bool offline_shown() const { return shows_.offline; }
    bool game_items_shown() const { return shows_.game_items; }
    bool update_shown() const { return shows_.update; }
    bool your_turn_shown() const { return shows_.your_turn; }
    QString your_turn_count() const { return turn_count_; }
    // Open only while the button shows.
    bool waiting_open() const;
    KeyedListModel* waiting_rows() const { return rows_.get(); }
    QString waiting_all() const { return waiting_all_; }
    bool friends_shown() const { return shows_.friends; }
    QString friends_badge_text() const { return friends_badge_; }
    bool account_shown() const { return shows_.account; }
    QString account_name() const { return account_name_; }
    QString account_id() const { return account_id_; }
    QVariant account_picture() const { return account_picture_; }
    QVariantMap words() const;
    TurnPulse* pulse() const { return pulse_.get(); }

    Q_INVOKABLE void goHome();
    Q_INVOKABLE void back();
    Q_INVOKABLE void toggleWaiting();
    Q_INVOKABLE void pressWaiting(int index);
    Q_INVOKABLE void pressAll();
    // A press outside the your-turn place.
    Q_INVOKABLE void pressedOutside();
    Q_INVOKABLE void friends();
    Q_INVOKABLE morvane_kit::dropdown::Dropdown* accountMenu(double anchor_width);
    // A narrow bar shows the update button as an arrow.
    Q_INVOKABLE void setWidth(double width);
    // A waiting row's logo, none while not loaded: a picture cannot ride inside a row,
    // its version ("logoKey") does, and the row passes it so that it asks again when
    // the logo changes.
    Q_INVOKABLE QVariant logoOf(const QString& game_type, const QVariant& version = {}) const;

private:
    // Whether anything but the waiting rows changed.
    bool rebuild();

    shell::Shell* shell_;
    std::unique_ptr<KeyedListModel> rows_;
    std::unique_ptr<TurnPulse> pulse_;
    Shows shows_;
    QString type_key_, type_name_;
    QVariant type_logo_;
    QString turn_count_;
    QString waiting_all_;
    QString friends_badge_;
    QString account_name_, account_id_;
    QVariant account_picture_;
    bool open_shown_ = false;
    QVariantMap words_shown_;
};

class FilterRow : public morvane_kit::ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString typeLabel READ type_label NOTIFY changed)
    Q_PROPERTY(bool typeActive READ type_active NOTIFY changed)
    Q_PROPERTY(bool friendShown READ friend_shown NOTIFY changed)
    Q_PROPERTY(QString friendLabel READ friend_label NOTIFY changed)
    Q_PROPERTY(bool friendActive READ friend_active NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(bool clearShown READ clear_shown NOTIFY changed)
    Q_PROPERTY(QString clearLabel READ clear_label NOTIFY changed)
public:
    explicit FilterRow(shell::Shell& shell, QObject* parent = nullptr);

    bool shown() const { return shown_; }
    QString type_label() const { return type_label_; }
    bool type_active() const { return type_active_; }
    bool friend_shown() const { return !friends_.empty(); }
    QString friend_label() const { return friend_label_; }
    bool friend_active() const { return friend_active_; }
    QString summary() const { return summary_; }
    bool clear_shown() const { return clear_shown_; }
    QString clear_label() const;
    const std::vector<filters::Option>& types() const { return types_; }
    const std::vector<filters::Option>& friends() const { return friends_; }

    // The two dropdowns' menus, as they would open now.
    morvane_kit::dropdown::Menu type_menu() const;
    morvane_kit::dropdown::Menu friend_menu() const;
    Q_INVOKABLE morvane_kit::dropdown::Dropdown* typeMenu(double anchor_width);
    Q_INVOKABLE morvane_kit::dropdown::Dropdown* friendMenu(double anchor_width);
    Q_INVOKABLE void clear();

private:
    void rebuild();

    shell::Shell* shell_;
    bool shown_ = false;
    QString type_label_, friend_label_, summary_;
    bool type_active_ = false, friend_active_ = false, clear_shown_ = false;
    std::vector<filters::Option> types_, friends_;
};

void register_qml_types();

}  // namespace morvane::header
