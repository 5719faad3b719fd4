/*
 * Turns the settings' star entries into an ordered list and writes single entries back to the
 * store. One reader takes a whole settings document, the other just the stored "app" part, and
 * both end in in_object, so they filter and sort alike by the stamps that set writes.
 */
#include "morvane/stars/stars.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "morvane-kit/settings/store.h"

namespace morvane::stars {

namespace settings = morvane_kit::settings;

namespace {

std::optional<std::int64_t> instant(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        // A larger value would turn negative in the cast below and sort ahead of every real time.
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(v);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

std::vector<std::string> in_object(const Json* starred) {
    if (!starred || !starred->is_object()) return {};
    std::vector<std::pair<std::int64_t, std::string>> stars;
    for (const auto& [key, value] : starred->items())
        if (auto at = instant(value)) stars.emplace_back(*at, key);
    // Pairs compare by time, then key: (5, "b"), (3, "z"), (5, "a") give z, a, b.
    std::ranges::stable_sort(stars);
    std::vector<std::string> out;
    out.reserve(stars.size());
    for (auto& [at, key] : stars) out.push_back(std::move(key));
    return out;
}

}  // namespace

std::vector<std::string> starred(const Json& settings) { return in_object(settings::at(settings, {"app", "starred"})); }

bool is_starred(const Json& settings, std::string_view game_type) {
    // Builds and sorts the whole list for one lookup, so a caller testing many types does better
    // to call starred once.
    const auto all = starred(settings);
    return std::ranges::find(all, game_type) != all.end();
}

std::vector<std::string> starred_in(const morvane_kit::Context& context) {
    const auto app = settings::stored({"app"}, context);
    if (!app || !app->is_object()) return {};
    return in_object(settings::at(*app, {"starred"}));
}

bool is_starred_in(const morvane_kit::Context& context, std::string_view game_type) {
    const auto all = starred_in(context);
    return std::ranges::find(all, game_type) != all.end();
}

std::int64_t stamp(std::chrono::system_clock::time_point now) {
    // floor also rounds down before 1970: -1.5 ms becomes -2, not -1.
    return std::chrono::floor<std::chrono::milliseconds>(now).time_since_epoch().count();
}

void set(std::string_view game_type, bool on, morvane_kit::Context& context, std::chrono::system_clock::time_point now) {
    // Unstarring passes no value; a 0 would still count as a star.
    settings::set_stored({"app", "starred", game_type}, on ? std::optional<Json>(Json(stamp(now))) : std::nullopt,
                         context);
}

}  // namespace morvane::stars
