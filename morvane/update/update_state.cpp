/*
 * Keeps the current download step and offer, and decides when the updater is asked to download,
 * check or restart. Steps come back through reported(), while offers come from the updater's watch
 * callback, an announced release or the release feed. One timer polls the feed and another asks
 * again for a version that is not out yet. The manual flag changes how answers are read, so it has
 * to be set before a check starts.
 */
#include "morvane/update/update_state.h"

#include <utility>

#include <QPointer>

#include "morvane-api/log/log.h"
#include "morvane-kit/base/context.h"
#include "morvane/start/service.h"
#include "morvane/update/version.h"

namespace morvane::update {

namespace log = morvane_api::log;
using morvane_api::client::Result;

// The updater starts as Off and set_updater refuses null, so updater_ can be called without a
// check.
Update::Update(morvane_kit::Context& context, Feed feed, bool watches, Timing timing, QObject* parent)
    : ViewModel(parent),
      context_(&context),
      feed_(std::move(feed)),
      watches_(watches),
      timing_(timing),
      updater_(std::make_shared<Off>()) {
    recheck_.setSingleShot(true);
    connect(&recheck_, &QTimer::timeout, this, [this] {
        // Nothing stops this timer when the step changes, so the step is tested on firing: after a
        // retry that is still downloading, the old timeout does nothing.
        if (!step_.is<Download::NotYetOut>()) return;
        start_download();
        notify();
    });
    connect(&poll_, &QTimer::timeout, this, [this] { read_feed(false); });
}

Update::Feed Update::feed_of(morvane_api::client::Client client, std::string address) {
    return [client = std::move(client), address = std::move(address)] { return client.appcast(address); };
}

void Update::set_updater(std::shared_ptr<Updater> updater) {
    if (!updater) return;
    // The updater's value replaces the offer whole, so an empty one withdraws it, even an offer
    // that came from the feed.
    updater->watch([self = QPointer(this)](const std::optional<Offer>& offer, morvane_kit::Context&) {
        if (!self) return;
        self->offer_ = offer;
        self->notify();
    });
    updater_ = std::move(updater);
    quiet_passed_.reset();
}

void Update::pass_quiet(bool quiet) {
    // An empty quiet_passed_ equals neither true nor false, so the first call for an updater goes
    // through.
    if (quiet_passed_ == quiet) return;
    quiet_passed_ = quiet;
    updater_->set_quiet(quiet);
}

void Update::heard_release(const std::string& version) {
    if (offer_ && offer_->kind == Offer::Ready) return;
    if (!newer(version, service::app_version)) return;
    if (last_heard_ == version) return;
    log::write({log::Level::info, "morvane::shell", "release heard", {{"version", version}}, __FILE__});
    last_heard_ = version;
    // An offer already standing is kept: with 2.1 offered and 2.2 heard, it stays 2.1, but the
    // updater still checks in the background.
    if (!offer_ && watches_) offer_ = Offer{Offer::Available, version};
    updater_->check_in_background();
    notify();
}

// The step is set before the call, so that a report made during download() is not overwritten.
// Callers do the notify.
void Update::start_download() {
    step_ = Download::Progress{0};
    updater_->download(
        [self = QPointer(this)](const Download& step, morvane_kit::Context&) {
            if (self) self->reported(step);
        },
        *context_);
}

void Update::reported(const Download& step) {
    step_ = step;
    if (step_.is<Download::NotYetOut>()) {
        // An unset required_ counts as not required. Turning the step into Current also leaves the
        // re-check timer unstarted.
        if (manual_ && !(required_ && required_()))
            step_ = Download::Current{};
        else
            recheck_.start(timing_.recheck);
    }
    notify();
}

void Update::open_update() {
    shown_ = true;
    // Only Idle starts a download; a Failed, Ready or Current step is shown as it stands.
    if (step_.is<Download::Idle>()) start_download();
    emit opened();
    notify();
}

void Update::start_needed_download() {
    if (!updater_ || !step_.is<Download::Idle>()) return;
    start_download();
    notify();
}

void Update::take_offer() {
    if (offer_ && offer_->kind == Offer::Ready) {
        updater_->restart(*context_);
        return;
    }
    open_update();
}

void Update::retry_update() {
    start_download();
    notify();
}

void Update::check_now() {
    shown_ = true;
    manual_ = true;
    emit opened();
    // A copy that a package manager updates has no feed of its own to read.
    if (!watches_) {
        start_download();
    } else {
        // Idle is drawn as a download at 0 percent until the feed answers.
        step_ = Download::Idle{};
        read_feed(true);
    }
    notify();
}

void Update::back() {
    shown_ = false;
    // With the flag cleared, again() retries the download instead of reading the feed, and a later
    // NotYetOut waits for the re-check.
    manual_ = false;
    notify();
}

void Update::act() { updater_->restart(*context_); }

void Update::again() {
    if (manual_)
        check_now();
    else
        retry_update();
}

void Update::watch_releases() {
    // The timer first fires after a full interval, hence the direct read that follows.
    poll_.start(timing_.poll);
    read_feed(false);
}

void Update::read_feed(bool manual) {
    if (!feed_) return;
    // Two quick manual checks get 1 and 2; the answer to 1 then finds the counter at 2 and is
    // dropped. Background reads leave the counter alone.
    const std::uint64_t number = manual ? ++check_number_ : 0;
    feed_().then(this, [this, manual, number](Result<std::string> document) {
        // A failed fetch and a document without a version both end up empty here; a manual check
        // shows either as Failed.
        const auto version = document ? appcast_version(*document) : std::nullopt;
        if (!manual) {
            if (!document) {
                log::write({log::Level::info, "morvane::shell", "release check failed",
                            {{"error", document.error().text()}}, __FILE__});
                return;
            }
            // The offer is tested when the answer arrives, so one made while the feed was being
            // read is kept.
            if (!version || !newer(*version, service::app_version) || offer_) return;
            log::write({log::Level::info, "morvane::shell", "release found", {{"version", *version}}, __FILE__});
            offer_ = Offer{Offer::Available, *version};
            notify();
            return;
        }
        // A newer check drops the answer of this one.
        if (number != check_number_) return;
        if (!version) {
            step_ = Download::Failed{};
        } else if (newer(*version, service::app_version)) {
            offer_ = Offer{Offer::Available, *version};
            start_download();
        } else {
            step_ = Download::Current{};
        }
        notify();
    });
}

}  // namespace morvane::update
