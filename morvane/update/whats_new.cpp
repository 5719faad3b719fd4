/*
 * Picks the release notes to show and remembers, in the device settings, the version whose notes
 * were read. Notes flow from the compiled text through `own` into a list that `since` and
 * `upcoming` filter by version. `seen` supplies the lower bound for `since`, while
 * `count_current_as_seen` and `notes_read` write it; without a settings store these three do
 * nothing or give none.
 */
#include "morvane/update/whats_new.h"

#include "morvane-api/types/open_answer.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/settings/store.h"
#include "morvane/start/service.h"
#include "morvane/update/version.h"

namespace morvane::whats_new {

extern const std::string_view NOTES_EN;
extern const std::string_view NOTES_SV;
extern const std::string_view NOTES_FR;
extern const std::string_view NOTES_PT;
extern const std::string_view NOTES_IT;

using morvane_kit::settings::Store;

std::string_view notes_text(std::string_view language) {
    if (language == "sv") return NOTES_SV;
    if (language == "fr") return NOTES_FR;
    if (language == "pt") return NOTES_PT;
    if (language == "it") return NOTES_IT;
    return NOTES_EN;
}

std::vector<Release> own(std::string_view language) {
    return morvane_api::types::read_release_notes(notes_text(language));
}

std::vector<Release> since(const std::vector<Release>& releases, std::string_view app_version,
                           std::optional<std::string_view> seen) {
    std::vector<Release> out;
    if (!seen) return out;
    // With app 1.4.0 and seen 1.2.0, the list 1.5.0, 1.4.0, 1.3.0, 1.2.0 yields 1.4.0 and 1.3.0. A
    // release whose version does not parse fails the second test and is left out.
    for (const auto& release : releases)
        if (!update::newer(release.version, app_version) && update::newer(release.version, *seen))
            out.push_back(release);
    return out;
}

std::vector<Release> upcoming(const std::vector<Release>& releases, std::string_view app_version,
                              std::optional<std::string_view> offered) {
    std::vector<Release> out;
    // An offered version that does not parse sets no upper bound, because `newer` is then false
    // for each release.
    for (const auto& release : releases)
        if (update::newer(release.version, app_version) && !(offered && update::newer(release.version, *offered)))
            out.push_back(release);
    return out;
}

std::optional<std::string> seen(const morvane_kit::Context& context) {
    const auto* store = context.globals().find<Store>();
    if (!store) return std::nullopt;
    const auto* value = store->device(SEEN_KEY);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

void count_current_as_seen(morvane_kit::Context& context) {
    if (!context.globals().find<Store>()) return;
    // Tests for presence, not type: a stored number stays, although `seen` reports none for it,
    // until `notes_read` overwrites it.
    if (context.globals().get<Store>().device(SEEN_KEY)) return;
    auto store = context.globals().write<Store>();
    store->set_device(SEEN_KEY, morvane_kit::settings::Json(std::string(service::app_version)));
}

void notes_read(morvane_kit::Context& context) {
    if (!context.globals().find<Store>()) return;
    context.globals().write<Store>()->set_device(SEEN_KEY, morvane_kit::settings::Json(std::string(service::app_version)));
}

}  // namespace morvane::whats_new
