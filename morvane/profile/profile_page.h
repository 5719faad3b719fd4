#pragma once

// The profile page: the own profile (name, picture, what others see), its preview as
// others see it, or another player's profile. The host (the shell) makes one page per
// profile shown, hands it the surroundings whenever they change, and listens to its
// events; a page asks the server once, when it is made, and every answer for a page
// that is gone is dropped with it.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "morvane-api/client/client.h"
#include "morvane-api/types/profile.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/base/desktop.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane/chats/chat.h"
#include "morvane/friends/blocking.h"
#include "morvane/profile/profile.h"

namespace morvane::profile {

using morvane_api::client::Client;
template <class T>
using Result = morvane_api::client::Result<T>;

class ProfilePage : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProfilePageModel)
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(bool own READ is_own CONSTANT)
    Q_PROPERTY(QString pageId READ qpage_id CONSTANT)
    Q_PROPERTY(QVariantMap words READ words NOTIFY changed)
    Q_PROPERTY(QVariantMap mine READ mine_view NOTIFY changed)
    Q_PROPERTY(QVariantMap theirs READ theirs_view NOTIFY changed)
    Q_PROPERTY(bool hasPending READ has_pending NOTIFY changed)
    Q_PROPERTY(QUrl picturesFolder READ pictures_folder CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* tiles READ tiles CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* ownFavorites READ own_favorites CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* ownStats READ own_stats_rows CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* together READ together_rows CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* favorites READ their_favorites CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* stats READ their_stats CONSTANT)
    Q_PROPERTY(morvane::blocking::Layer* blockLayer READ block_layer CONSTANT)
public:
    struct Setup {
        // Asks for the picture file; none: the desktop portal's chooser.
        morvane_kit::FileSource* files = nullptr;
        // Shows an information toast in the window.
        std::function<void(const QString&)> inform;
        // The back button: the host leaves the page or goes back to the own profile.
        std::function<void()> back;
        // The current time; none: the system clock.
        std::function<Timestamp()> now;
        chat::Zone zone = chat::Zone::local();
    };

    // Starts the page's one load at once.
    ProfilePage(Client client, Who who, morvane_kit::Context& context, Setup setup, QObject* parent = nullptr);
    ProfilePage(Client client, Who who, morvane_kit::Context& context)
        : ProfilePage(std::move(client), std::move(who), context, Setup{}) {}
    ~ProfilePage() override;

    // ---- what the host hands in
    void set_surroundings(Surroundings surroundings);
    const Surroundings& surroundings() const { return around_; }

    // ---- state
    const Who& who() const { return who_; }
    bool is_own() const { return who_.kind == Who::Kind::Own; }
    QString qpage_id() const { return QString::fromStdString(page_id(who_)); }
    const std::optional<types::Profile>& profile() const { return profile_; }
    const std::optional<types::PlayerName>& own_name() const { return own_name_; }
    const std::optional<types::PlayerPicture>& own_picture() const { return own_picture_; }
    const std::optional<std::vector<types::PlayedStats>>& own_stats() const { return own_stats_; }
    const std::optional<std::string>& load_error() const { return load_error_; }
    const std::optional<std::string>& name_error() const { return name_error_; }
    const std::optional<std::string>& applying_picture() const { return applying_; }
    bool editing() const { return editing_; }
    bool saving() const { return saving_; }
    bool removing() const { return removing_; }
    bool reporting_picture() const { return reporting_; }
    bool picture_reported() const { return reported_; }
    bool has_pending() const { return pending_.has_value(); }
    const QString& name_text() const { return name_text_; }
    // The viewed player's id: the page's, or the own id on the preview.
    std::string viewed_id() const;
    // The name shown on the own profile: the loaded one, else the host's.
    std::string shown_name() const;
    bool online() const;
    bool blocked() const;

    QVariantMap words() const;
    // Where the fallback file dialog opens: the pictures folder, else home.
    QUrl pictures_folder() const;
    QVariantMap mine_view() const { return mine_; }
    QVariantMap theirs_view() const { return theirs_; }
    morvane_kit::ui::KeyedListModel* tiles() { return &tiles_; }
    morvane_kit::ui::KeyedListModel* own_favorites() { return &own_favorites_; }
    morvane_kit::ui::KeyedListModel* own_stats_rows() { return &own_stats_rows_; }
    morvane_kit::ui::KeyedListModel* together_rows() { return &together_; }
    morvane_kit::ui::KeyedListModel* their_favorites() { return &their_favorites_; }
    morvane_kit::ui::KeyedListModel* their_stats() { return &their_stats_; }
    blocking::Layer* block_layer() { return &block_layer_; }

    // ---- the own profile
    Q_INVOKABLE void go_back();
    // The profile that failed to load, asked for again.
    Q_INVOKABLE void retry();
    // The own statistics that failed to load, asked for again.
    Q_INVOKABLE void retryStats();
    // Why the own statistics did not load; none once they have.
    const std::optional<std::string>& stats_error() const { return stats_error_; }
    Q_INVOKABLE void open_preview();
    // Opens the name editor with the text; the editor takes it once (take_pending).
    Q_INVOKABLE void rename(const QString& text);
    Q_INVOKABLE QString take_pending();
    Q_INVOKABLE void type_name(const QString& text);
    Q_INVOKABLE void cancel_name();
    Q_INVOKABLE void save_name();
    Q_INVOKABLE void choose(const QString& source);
    Q_INVOKABLE void upload();
    // The fallback dialog's answer: a file address or a local path.
    Q_INVOKABLE void file_chosen(const QString& file);
    Q_INVOKABLE void share_favorites(bool on);
    Q_INVOKABLE void share_stats(const QString& game_type, bool on);
    Q_INVOKABLE void copy_id();

    // ---- another player's profile
    Q_INVOKABLE void open_removal();
    Q_INVOKABLE void confirm_removal();
    Q_INVOKABLE void keep_friend();
    Q_INVOKABLE void ask_block();
    Q_INVOKABLE void report_picture(const QString& player_id);

    // ---- pictures for QML
    // `redraw` only makes a binding ask again when the page changes.
    Q_INVOKABLE QVariant pictureOf(const QString& player_id, const QVariant& redraw = {}) const;
    Q_INVOKABLE QVariant logoOf(const QString& game_type, const QVariant& redraw = {}) const;

signals:
    // The page's events, each delivered after the update that raised it.
    void failed(const morvane_api::client::Error& error);
    void named(const QString& name);
    // The picture's path, and the player's id (none for the signed-in player).
    void pictured(const QString& path, const std::optional<std::string>& player_id);
    void preview();
    void unfriend(const QString& player_id);
    void block_player(const QString& player_id);
    void unblock_player(const QString& player_id);
    // No desktop chooser answered: the view opens its own file dialog.
    void fileDialogWanted(const QString& title);

private:
    struct Loaded;
    void settle() override;
    void load();
    void apply(Loaded& loaded);
    void picture_answer(Result<types::PlayerPicture> answer);
    void start_upload(const QString& path);
    template <class F>
    void later(F f);
    Timestamp now() const;
    std::string locale() const;
    void build_mine();
    void build_theirs();
    void arm_wait_timer();

    Client client_;
    Who who_;
    morvane_kit::Context* context_;
    Setup setup_;
    std::unique_ptr<morvane_kit::FileSource> own_files_;
    Surroundings around_;

    std::optional<types::Profile> profile_;
    std::optional<types::PlayerName> own_name_;
    std::optional<types::PlayerPicture> own_picture_;
    std::optional<std::vector<types::PlayedStats>> own_stats_;
    std::optional<std::string> load_error_;
    std::optional<std::string> stats_error_;
    std::optional<std::string> name_error_;
    std::optional<QString> pending_;
    std::optional<std::string> applying_;
    QString name_text_;
    bool editing_ = false;
    bool saving_ = false;
    bool removing_ = false;
    bool reporting_ = false;
    bool reported_ = false;

    QVariantMap mine_, theirs_;
    morvane_kit::ui::KeyedListModel tiles_, own_favorites_, own_stats_rows_, together_, their_favorites_, their_stats_;
    blocking::Layer block_layer_;
    QTimer wait_timer_;
};

}  // namespace morvane::profile
