#include "morvane/admin/clients.h"

#include "morvane/admin/counting.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin::clients {

std::string os_name(std::string_view code, std::string_view kind) {
    if (code == "ios") return "iOS";
    if (code == "windows") return "Windows";
    if (code == "android") return "Android";
    if (code == "macos") return "macOS";
    if (code == "linux") return "Linux";
    // A browser may keep its system to itself; an app that says nothing predates the count.
    return texts::translate(kind == "web" ? "admin.clients.os_untold" : "admin.clients.os_unknown");
}

std::string counting(const std::optional<std::string>& recorded_since) {
    return counting_clause(recorded_since, "admin.clients.counting_since", "admin.clients.not_counted_yet");
}

}  // namespace morvane::admin::clients
