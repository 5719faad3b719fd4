#pragma once

// The operators' admin page: its state while it is open, every load it starts, the
// statistics period, the player finder and the gifts of paid time. The shell owns one
// while a signed-in operator has the page open and listens to `failed`; QML draws what
// the properties say and forwards clicks and the finder's text.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>
#include <QMetaType>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "morvane-api/client/client.h"
#include "morvane-api/types/ai_opponent_decisions.h"
#include "morvane-api/types/ai_usage_report.h"
#include "morvane-api/types/clients_and_settings_in_use.h"
#include "morvane-api/types/email_activity.h"
#include "morvane-api/types/filed_reports.h"
#include "morvane-api/types/found_players.h"
#include "morvane-api/types/game_activity.h"
#include "morvane-api/types/health_activity.h"
#include "morvane-api/types/invite_summary.h"
#include "morvane-api/types/invite_tree_records.h"
#include "morvane-api/types/money_overview.h"
#include "morvane-api/types/player_activity.h"
#include "morvane-api/types/reports.h"
#include "morvane-api/types/service_statistics.h"
#include "morvane-api/types/social_activity.h"
#include "morvane-api/types/strangers_activity.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane/admin/blocks.h"
#include "morvane/admin/tables.h"
#include "morvane/admin/tiles.h"
#include "morvane/shell/task_slot.h"

namespace morvane::admin {

// The statistics period; its key is sent and names the picker's button and texts.
enum class StatsPeriod : std::uint8_t { Week, Month, All };
inline constexpr std::array<StatsPeriod, 3> PERIODS{StatsPeriod::Week, StatsPeriod::Month, StatsPeriod::All};
std::string_view key(StatsPeriod period);
std::optional<StatsPeriod> period_of(std::string_view key);
// "in the last 7 days", for sentences about the period.
std::string phrase(StatsPeriod period);

namespace ai_usage {
enum class Period : std::uint8_t { Today, ThisMonth, All };
}

// Finished, claimed, stalled and still-going games, by the theme's mode.
std::array<std::uint32_t, 4> outcome_colours(bool dark);

// "Account made 5 March 2026" from a "created_at" text, or the text itself when it
// holds no readable date.
std::string account_made(std::string_view created_at);

// The end of a gift: `now` plus `months` calendar months at the same time of day, the
// day cut to the last of a shorter month; `now` itself when that date is out of reach.
morvane_api::json::Timestamp gift_end(morvane_api::json::Timestamp now, std::uint32_t months);

// The invitation tree's loaded parts, and the search and place the operator asked for.
struct Invites {
    std::optional<morvane_api::invites::InviteSummary> summary;
    std::optional<morvane_api::invites::InvitePlace> place;
    // The last search's answer; none while no search is shown.
    std::optional<std::vector<morvane_api::invites::InviteFound>> found;
    // The open-place or search request in flight; a new one drops the older answer.
    shell::TaskSlot task;
    std::string input;  // the search field's text
    bool all = false;   // every invited player of the place, not only the first 30
};

// A request of the page failed; the error is as the client gave it.
struct Failed {
    morvane_api::client::Error error = morvane_api::client::Error::Cancelled{};
};

// The page head as drawn: the back button, the title with its pills, the subtitle.
struct PageHead {
    std::string back_id;    // "admin-back" or "admin-report"
    std::string back_label;
    std::string back_icon;  // "chevron-left" in game mode
    std::string title;
    std::vector<Tag> tags;
    std::string subtitle;
};

class Admin : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes the admin page")
    Q_PROPERTY(QVariantMap head READ head_look NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* periods READ periods CONSTANT)
    Q_PROPERTY(bool gameMode READ game_mode NOTIFY changed)
    Q_PROPERTY(bool statsShown READ stats_shown NOTIFY changed)
    Q_PROPERTY(bool reloading READ reloading NOTIFY changed)
    Q_PROPERTY(QString statsFailure READ stats_failure_text NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts_look NOTIFY changed)
    Q_PROPERTY(QString finderText READ finder_text NOTIFY changed)
    Q_PROPERTY(QVariantMap finder READ finder_look NOTIFY changed)
    Q_PROPERTY(QVariantMap paidCard READ paid_look NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* paidRows READ paid_rows CONSTANT)
    // ---- the statistics sections
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* reportBlocks READ report_model CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* sectionBlocks READ sections_model CONSTANT)
    // ---- moderation (moderation.cpp)
    Q_PROPERTY(QVariantMap moderation READ moderation_look NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* pictureRows READ picture_rows CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* reportRows READ report_rows CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* decisionRuns READ decision_runs_model CONSTANT)
    // ---- invites (invites.cpp)
    Q_PROPERTY(QVariantMap invitesSection READ invites_look NOTIFY changed)
    Q_PROPERTY(QString inviteSearchText READ invite_search_text NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* topDirect READ top_direct CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* topTotal READ top_total CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* inviteFound READ invite_found CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* invitePath READ invite_path CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* invitedRows READ invited_rows CONSTANT)
    // ---- AI usage (ai_usage.cpp)
    Q_PROPERTY(QVariantMap aiUsage READ ai_usage_look NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* aiTabs READ ai_tabs CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* aiPlayers READ ai_players CONSTANT)
public:
    using Client = morvane_api::client::Client;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Starts every load at once: the statistics (kept, so a new period replaces it),
    // then the others, which nobody waits for.
    Admin(Client client, std::optional<std::string> game, QObject* parent = nullptr);
    ~Admin() override;

    // ---- state

    const Client& client() const { return client_; }
    const std::optional<morvane_api::stats::Stats>& stats() const { return stats_; }
    const std::optional<std::string>& game() const { return game_; }
    bool loading_stats() const { return load_task_.running(); }
    // Why the last load of the statistics, of the reported pictures or of the filed
    // reports failed, in the operator's language; none once one has come.
    const std::optional<std::string>& stats_failure() const { return stats_failure_; }
    const std::optional<std::string>& pictures_failure() const { return pictures_failure_; }
    const std::optional<std::string>& reports_failure() const { return reports_failure_; }
    const std::optional<morvane_api::types::FoundPlayer>& found() const { return found_; }
    bool finding() const { return find_task_.running(); }
    const std::optional<std::vector<morvane_api::types::ReportedPicture>>& pictures() const { return pictures_; }
    const std::optional<std::vector<morvane_api::types::FiledReport>>& reports() const { return reports_; }
    const std::optional<morvane_api::types::AIUsage>& ai_usage() const { return ai_usage_; }
    const std::optional<std::vector<morvane_api::types::AIOpponentDecision>>& decisions() const { return decisions_; }
    const std::optional<morvane_api::types::PaidOverview>& paid() const { return paid_; }
    const std::map<std::string, QImage>& images() const { return images_; }
    const Invites& invites() const { return invites_; }
    const std::optional<morvane_api::activity::PlayerActivity>& activity() const { return activity_; }
    const std::optional<morvane_api::activity::GameActivity>& game_activity() const { return game_activity_; }
    const std::optional<morvane_api::activity::StrangersActivity>& strangers() const { return strangers_; }
    const std::optional<morvane_api::activity::SocialActivity>& social() const { return social_; }
    const std::optional<morvane_api::types::SettingsInUse>& settings_use() const { return settings_use_; }
    const std::optional<morvane_api::types::ClientsInUse>& clients() const { return clients_; }
    const std::optional<morvane_api::activity::Money>& money() const { return money_; }
    const std::optional<morvane_api::activity::EmailActivity>& email() const { return email_; }
    const std::optional<morvane_api::activity::HealthActivity>& health() const { return health_; }
    bool gifting() const { return gifting_; }
    bool keeping_out() const { return keeping_out_; }
    bool judging() const { return judging_; }
    StatsPeriod period() const { return period_; }
    ai_usage::Period players_tab() const { return players_tab_; }

    // The game types the shell knows; the game mode names its game by them.
    void set_known(std::vector<Known> known);
    // The gift's end is counted from this clock's time (the system clock unless set).
    void set_clock(Clock clock) { clock_ = std::move(clock); }

    // ---- the frame

    // The statistics of `period` again, in place of a load still running.
    void load();
    // Another period reloads the statistics; the chosen one does nothing.
    void choose(StatsPeriod period);
    Q_INVOKABLE void choosePeriod(const QString& key);
    // Each failed load's "Try again".
    Q_INVOKABLE void retryStats() { load(); }
    Q_INVOKABLE void retryPictures() { load_reported(); }
    Q_INVOKABLE void retryReports() { load_filed(); }
    // A statistics section's, by its name ("activity", "money", …): its record again.
    Q_INVOKABLE void retrySection(const QString& name);
    // Why each section's record did not load, by section name; a section leaves once
    // its record has come.
    const std::map<std::string, std::string>& section_failures() const { return section_failures_; }
    // A game type of the report, shown on its own; nothing loads.
    Q_INVOKABLE void pickGame(const QString& key);
    // "admin-report": back to the whole service; nothing loads.
    Q_INVOKABLE void backToReport();
    // The shell's Back: true when it left the game mode, false when the page should close.
    bool back();
    // The game the page shows on its own: the known entry, or one named by its key.
    std::optional<Known> shown_game() const;
    PageHead head() const;
    // The statistics of the shown game type; all zero when the map has none.
    morvane_api::stats::GameTypeStats game_stats() const;

    // ---- the finder

    Q_INVOKABLE void setFinderText(const QString& text);
    const std::string& finder_text_value() const { return finder_; }
    // The trimmed text looked up, in place of a search still running; a blank one does
    // nothing.
    Q_INVOKABLE void find();
    // Enter in the finder, with or without the modifier.
    Q_INVOKABLE void finderEnter() { find(); }

    // Keeps or removes the reported picture of the player with that code, then loads
    // the reported pictures again; ignored while a judgement is on its way.
    void judge(std::string_view player_code, bool keep);
    Q_INVOKABLE void removeFoundPicture();

    // ---- moderation (moderation.cpp)

    // Keeps the player out of games with strangers for `days` (0: for good), or lets
    // them in again without days; then loads the filed reports again. Ignored while a
    // keep-out is on its way.
    void keep_out(std::string_view player_code, std::optional<std::uint32_t> days);
    // A negative `days` lets the player in again.
    Q_INVOKABLE void keepOut(const QString& code, int days);
    Q_INVOKABLE void judgePicture(const QString& code, bool keep);
    QVariantMap moderation_look() const;
    // The downloaded image of a reported picture by its path as received; none without.
    Q_INVOKABLE QVariant pictureImage(const QString& path) const;
    morvane_kit::ui::KeyedListModel* picture_rows() { return &picture_rows_; }
    morvane_kit::ui::KeyedListModel* report_rows() { return &report_rows_; }
    morvane_kit::ui::KeyedListModel* decision_runs_model() { return &decision_runs_; }

    // ---- invites (invites.cpp)

    // The place of the player with that code, in place of a search or place still
    // on its way.
    void open_invites(std::string_view player_code);
    // The trimmed search text looked up, in place of a search or place on its way; a
    // blank one clears the results and sends nothing.
    void search_invites();
    bool invites_busy() const { return invites_.task.running(); }
    Q_INVOKABLE void openInvites(const QString& code) { open_invites(code.toStdString()); }
    Q_INVOKABLE void setInviteSearch(const QString& text);
    Q_INVOKABLE void searchInvites() { search_invites(); }
    Q_INVOKABLE void showAllInvited();
    QVariantMap invites_look() const;
    QString invite_search_text() const { return QString::fromStdString(invites_.input); }
    morvane_kit::ui::KeyedListModel* top_direct() { return &top_direct_; }
    morvane_kit::ui::KeyedListModel* top_total() { return &top_total_; }
    morvane_kit::ui::KeyedListModel* invite_found() { return &invite_found_; }
    morvane_kit::ui::KeyedListModel* invite_path() { return &invite_path_; }
    morvane_kit::ui::KeyedListModel* invited_rows() { return &invited_rows_; }

    // ---- AI usage (ai_usage.cpp)

    // The players card lists the period of that label key; nothing loads.
    Q_INVOKABLE void choosePlayersTab(const QString& key);
    // A player's row: the code goes into the finder, which looks it up.
    Q_INVOKABLE void findPlayer(const QString& code);
    QVariantMap ai_usage_look() const;
    morvane_kit::ui::KeyedListModel* ai_tabs() { return &ai_tabs_; }
    morvane_kit::ui::KeyedListModel* ai_players() { return &ai_players_; }

    // ---- paid time

    void load_paid();
    // Paid time for `months` months from today; ignored while a gift is on its way.
    void give_gift(std::string_view player_code, std::uint32_t months);
    // Ends the gift of that paid-time record; ignored while a gift is on its way.
    void end_gift(std::string_view id);
    Q_INVOKABLE void giveMonth();
    Q_INVOKABLE void giveYear();
    Q_INVOKABLE void endGift(const QString& id) { end_gift(id.toStdString()); }

    // ---- what QML reads

    QVariantMap head_look() const;
    morvane_kit::ui::KeyedListModel* periods() { return &periods_; }
    bool game_mode() const { return game_.has_value(); }
    bool stats_shown() const { return stats_.has_value(); }
    bool reloading() const { return stats_ && load_task_.running(); }
    QString stats_failure_text() const { return QString::fromStdString(stats_failure_.value_or("")); }
    QVariantMap texts_look() const;
    QString finder_text() const { return QString::fromStdString(finder_); }
    QVariantMap finder_look() const;
    QVariantMap paid_look() const;
    morvane_kit::ui::KeyedListModel* paid_rows() { return &paid_rows_; }

    // ---- the statistics sections

    // The statistics area: the service report, or the shown game type's page; nothing
    // before the first statistics.
    Blocks report_blocks() const;
    // The sections under the paid-time card, whole-service mode only, in the page's
    // order; each is empty while its record is absent.
    Blocks section_blocks() const;
    QVariantList report_look() const { return look(report_blocks()); }
    QVariantList sections_look() const { return look(section_blocks()); }
    // The same blocks keyed by section and place, so a redraw keeps their delegates.
    morvane_kit::ui::KeyedListModel* report_model() { return &report_model_; }
    morvane_kit::ui::KeyedListModel* sections_model() { return &sections_model_; }

signals:
    // Subscribers connect queued: the event comes after the update that failed.
    void failed(const morvane::admin::Failed& event);
    // The whole-service head's Back: the shell closes the page.
    void backRequested();

private:
    template <class T>
    void load_into(std::optional<T>& slot, std::string path);
    // A section's record: loaded now, and again by retrySection under its name.
    template <class T>
    void load_section(std::string name, std::optional<T>& slot, std::string path);
    void load_ai_usage();
    void load_decisions();
    void load_reported();
    void load_filed();
    void load_invites();
    void fail(const morvane_api::client::Error& error);
    void gift_done(const morvane_api::client::Result<void>& result);
    void settle() override;
    // ---- moderation (moderation.cpp)
    struct PictureFetch;
    void fetch_picture(std::shared_ptr<PictureFetch> fetch);
    void settle_moderation();
    // ---- invites (invites.cpp)
    void settle_invites();
    // ---- AI usage (ai_usage.cpp)
    void settle_ai_usage();

    Client client_;
    std::optional<morvane_api::stats::Stats> stats_;
    std::optional<std::string> game_;
    shell::TaskSlot load_task_;
    std::string finder_;
    std::optional<morvane_api::types::FoundPlayer> found_;
    shell::TaskSlot find_task_;
    std::optional<std::vector<morvane_api::types::ReportedPicture>> pictures_;
    std::optional<std::vector<morvane_api::types::FiledReport>> reports_;
    std::optional<std::string> stats_failure_;
    std::optional<std::string> pictures_failure_;
    std::optional<std::string> reports_failure_;
    std::map<std::string, std::string> section_failures_;
    std::map<std::string, std::function<void()>> section_loads_;
    std::optional<morvane_api::types::AIUsage> ai_usage_;
    std::optional<std::vector<morvane_api::types::AIOpponentDecision>> decisions_;
    std::optional<morvane_api::types::PaidOverview> paid_;
    std::map<std::string, QImage> images_;
    Invites invites_;
    std::optional<morvane_api::activity::PlayerActivity> activity_;
    std::optional<morvane_api::activity::GameActivity> game_activity_;
    std::optional<morvane_api::activity::StrangersActivity> strangers_;
    std::optional<morvane_api::activity::SocialActivity> social_;
    std::optional<morvane_api::types::SettingsInUse> settings_use_;
    std::optional<morvane_api::types::ClientsInUse> clients_;
    std::optional<morvane_api::activity::Money> money_;
    std::optional<morvane_api::activity::EmailActivity> email_;
    std::optional<morvane_api::activity::HealthActivity> health_;
    bool gifting_ = false;
    bool keeping_out_ = false;
    bool judging_ = false;
    StatsPeriod period_ = StatsPeriod::Month;
    ai_usage::Period players_tab_ = ai_usage::Period::ThisMonth;

    std::vector<Known> known_;
    Clock clock_;
    morvane_kit::ui::KeyedListModel periods_;
    morvane_kit::ui::KeyedListModel paid_rows_;

    // ---- the statistics sections
    void settle_sections();
    std::vector<std::pair<std::string, Block>> keyed_sections() const;
    morvane_kit::ui::KeyedListModel report_model_;
    morvane_kit::ui::KeyedListModel sections_model_;
    // ---- moderation (moderation.cpp)
    morvane_kit::ui::KeyedListModel picture_rows_;
    morvane_kit::ui::KeyedListModel report_rows_;
    morvane_kit::ui::KeyedListModel decision_runs_;
    // ---- invites (invites.cpp)
    morvane_kit::ui::KeyedListModel top_direct_;
    morvane_kit::ui::KeyedListModel top_total_;
    morvane_kit::ui::KeyedListModel invite_found_;
    morvane_kit::ui::KeyedListModel invite_path_;
    morvane_kit::ui::KeyedListModel invited_rows_;
    // ---- AI usage (ai_usage.cpp)
    morvane_kit::ui::KeyedListModel ai_tabs_;
    morvane_kit::ui::KeyedListModel ai_players_;
};

}  // namespace morvane::admin

Q_DECLARE_METATYPE(morvane::admin::Failed)
