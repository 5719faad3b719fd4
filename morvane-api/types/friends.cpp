/*
 * Reads in_app and stores its opposite, so true gives false; a failed read leaves not_in_app
 * untouched.
 */
#include "morvane-api/types/friends.h"

namespace morvane_api::types {

bool read_not_in_app(json::Reader& r, bool& not_in_app) {
    bool in_app = true;
    if (!r.read_bool(in_app)) return false;
    not_in_app = !in_app;
    return true;
}

}  // namespace morvane_api::types
