#pragma once

// The live connection on the network thread: the upgrade request, and the task that
// connects, serves the connection and reconnects with back-off until it is told to
// stop (the application left, or the server signed the player out).

#include <QNetworkRequest>

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "morvane-api/client/live/live.h"

namespace morvane_api::live::native {

// The upgrade request: the live URL (ws or wss only), the declaration's headers and
// the bearer token, each header left out when its text could break the request.
std::expected<QNetworkRequest, std::string> request(std::string_view url, const std::string* token,
                                                    const declaration::Declaration& declaration);

// Moves everything into the task and starts it on the network thread.
void spawn(std::string url, std::shared_ptr<const std::string> token,
           std::shared_ptr<const declaration::Declaration> declaration, Sender<LiveEvent> events,
           Receiver<Signal> signal_receiver, Timing timing);

// The status of a refused upgrade, read from Qt's handshake error text (Qt 6.4 gives
// no other way); none when the text names no status.
std::optional<int> refused_status(std::string_view error_text);

}  // namespace morvane_api::live::native
