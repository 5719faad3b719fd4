/*
 * Runs the interface thread's half of a browser sign-in. The challenge and port go into the start
 * address, while the verifier stays in Started beside the wait that owns the listener. A Watch
 * takes over that wait, steps it on each timer tick and reports the first outcome.
 */
#include "morvane-kit/signin/browser_wait.h"

#include <QDesktopServices>

namespace morvane_kit::browser {

void DesktopOpener::open(const QUrl& address) { QDesktopServices::openUrl(address); }

std::optional<Started> start(Opener& opener, const StartAddress& address, std::string page) {
    auto pair = pkce();
    if (!pair) return std::nullopt;
    auto listening = listen();
    if (!listening) return std::nullopt;
    const QUrl url(QString::fromStdString(address(pair->challenge, listening->port)), QUrl::StrictMode);
    // Anything else handed to the desktop's opener could start another program.
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return std::nullopt;
    Started started{std::move(pair->verifier), std::make_unique<Waiting>(std::move(listening->listener), std::move(page))};
    opener.open(url);
    return started;
}

Watch::Watch(std::unique_ptr<Waiting> waiting, std::chrono::milliseconds every, QObject* parent)
    : QObject(parent), waiting_(std::move(waiting)) {
    timer_.setInterval(every);
    connect(&timer_, &QTimer::timeout, this, &Watch::poll);
    if (waiting_) timer_.start();
}

Watch::~Watch() = default;

void Watch::stop() {
    timer_.stop();
    waiting_.reset();
}

void Watch::poll() {
    if (!waiting_) return;
    auto outcome = waiting_->step();
    if (!outcome) return;
    // The outcome is a local copy, so it survives the wait's end. Stopping first means slots find
    // active() false.
    stop();
    emit came_back(*outcome);
}

}  // namespace morvane_kit::browser
