#pragma once

// The update state the shell keeps, and the rules by which it drives its updater:
// the current offer and step, the update screen's flags, the release-feed polling
// and the re-check of a version that is not out yet.
//
// Start-up makes one per shell, installs the chosen updater with set_updater and,
// when update::watches_releases() says so, calls watch_releases().

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QTimer>

#include "morvane-api/client/call.h"
#include "morvane-api/client/client.h"
#include "morvane-api/client/error.h"
#include "morvane-kit/base/view_model.h"
#include "morvane/update/updater.h"

namespace morvane_kit {
class Context;
}

namespace morvane::update {

// The update feed on the service's update host.
inline constexpr std::string_view FEED_ADDRESS = "https://update.morvane.app/appcast.xml";

class Update : public morvane_kit::ViewModel {
    Q_OBJECT
public:
    using Feed = std::function<morvane_api::client::Call<morvane_api::client::Result<std::string>>()>;

    struct Timing {
        std::chrono::milliseconds poll = std::chrono::hours(1);
        std::chrono::milliseconds recheck = std::chrono::minutes(2);
    };

    // `feed` fetches the update feed document; `watches` is watches_releases().
    Update(morvane_kit::Context& context, Feed feed, bool watches, Timing timing, QObject* parent = nullptr);
    Update(morvane_kit::Context& context, Feed feed, bool watches, QObject* parent = nullptr)
        : Update(context, std::move(feed), watches, Timing{}, parent) {}

    // The feed at FEED_ADDRESS through the client's appcast call.
    static Feed feed_of(morvane_api::client::Client client, std::string address = std::string(FEED_ADDRESS));

    const std::optional<Offer>& offer() const { return offer_; }
    const Download& step() const { return step_; }
    const std::shared_ptr<Updater>& updater() const { return updater_; }
    bool shown() const { return shown_; }
    bool manual() const { return manual_; }

    // Whether the update is a must: the app is outdated or a game type needs it. A
    // manual check then shows "not out yet" as it is; otherwise as "current".
    void set_required(std::function<bool()> required) { required_ = std::move(required); }

    // Watches the new updater for offers, then lets go of the old one; the next
    // pass_quiet hands the setting on again.
    void set_updater(std::shared_ptr<Updater> updater);
    // Hands the quiet-download setting on when it differs from the value last handed on.
    void pass_quiet(bool quiet);
    // A version announced as released.
    void heard_release(const std::string& version);
    // Shows the update screen and starts a download unless one is under way.
    void open_update();
    // Starts a download unless one is under way or has ended; the screen stays as it
    // is. Without an updater nothing happens.
    void start_needed_download();
    // A ready offer restarts at once; an available one opens the screen.
    void take_offer();
    // Starts the download again, even when one is under way.
    void retry_update();
    // The manual check: the screen, then the feed decides.
    void check_now();
    // The update screen's three handlers.
    void back();
    void act();
    void again();
    // Reads the feed now and then every poll interval; a newer version found there is
    // offered while nothing is offered yet.
    void watch_releases();

signals:
    // The update screen was put in front by open_update, take_offer or check_now.
    void opened();

private:
    void start_download();
    void reported(const Download& step);
    void read_feed(bool manual);

    morvane_kit::Context* context_;
    Feed feed_;
    bool watches_;
    Timing timing_;
    std::function<bool()> required_;
    std::shared_ptr<Updater> updater_;
    std::optional<Offer> offer_;
    Download step_;
    bool shown_ = false;
    bool manual_ = false;
    std::optional<bool> quiet_passed_;
    std::optional<std::string> last_heard_;
    // Counts manual checks: only the newest one's feed answer is taken.
    std::uint64_t check_number_ = 0;
    QTimer poll_;
    QTimer recheck_;
};

}  // namespace morvane::update
