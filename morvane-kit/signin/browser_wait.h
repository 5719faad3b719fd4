#pragma once

// The interface-thread side of a browser sign-in: opening the start page and polling
// the wait on a timer. The opener is injected so that tests never start a browser.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QMetaType>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include "morvane-kit/signin/browser.h"

Q_DECLARE_METATYPE(morvane_kit::browser::Returned)

namespace morvane_kit::browser {

class Opener {
public:
    virtual ~Opener() = default;
    // Whether a browser came up is not reported.
    virtual void open(const QUrl& address) = 0;
};

// Through QDesktopServices: the desktop portal's OpenURI inside a sandbox, the
// desktop's own opener elsewhere.
class DesktopOpener final : public Opener {
public:
    void open(const QUrl& address) override;
};

// A browser sign-in under way: the verifier kept for the exchange of the code, and
// the wait for the browser.
struct Started {
    std::string verifier;
    std::unique_ptr<Waiting> waiting;
};

// The start page for a challenge and a listener's port, as the API client builds it.
using StartAddress = std::function<std::string(std::string_view challenge, std::uint16_t port)>;

// Makes the pair and the listener and opens the start page. None, with no browser
// opened, when the pair or the listener cannot be made or the address is not an
// http or https one.
std::optional<Started> start(Opener& opener, const StartAddress& address, std::string page);

// Polls a wait every `every` until the browser comes back, then drops the wait
// (closing its listener) and tells it once.
class Watch : public QObject {
    Q_OBJECT
public:
    Watch(std::unique_ptr<Waiting> waiting, std::chrono::milliseconds every, QObject* parent = nullptr);
    ~Watch() override;

    bool active() const { return waiting_ != nullptr; }
    // Gives up: the wait is dropped and nothing is told.
    void stop();

signals:
    void came_back(const morvane_kit::browser::Returned& returned);

private:
    void poll();

    std::unique_ptr<Waiting> waiting_;
    QTimer timer_;
};

}  // namespace morvane_kit::browser
