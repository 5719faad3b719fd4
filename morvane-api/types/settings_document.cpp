/*
 * Compares revisions for inequality only, so a fetched revision lower than the applied one counts
 * as new too.
 */
#include "morvane-api/types/settings_document.h"

namespace morvane_api::types {

bool fetched_is_new(const Settings& fetched, std::optional<std::uint64_t> last_applied) {
    return !last_applied || *last_applied != fetched.revision;
}

}  // namespace morvane_api::types
