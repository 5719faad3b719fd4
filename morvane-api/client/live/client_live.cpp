/*
 * Opens the live connection with this client's own base address, token and declaration.
 */
#include "morvane-api/client/client.h"

namespace morvane_api::client {

::morvane_api::live::Live Client::live(::morvane_api::live::Timing timing) const {
    return ::morvane_api::live::Live::connect(base_, token_, declaration_, std::move(timing));
}

}  // namespace morvane_api::client
