#include "morvane-api/client/client.h"

namespace morvane_api::client {

::morvane_api::live::Live Client::live() const {
    return ::morvane_api::live::Live::connect(base_, token_, declaration_);
}

}  // namespace morvane_api::client
