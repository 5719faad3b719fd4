/*
 * Words a game's times and start options for a dashboard row, from the values passed in and
 * without keeping state. Times go from times through stamp_in, which hands the relative style to
 * ago; ago_changes_at follows the same thresholds, so a caller can tell when that text goes stale.
 * Option values are matched against the option's choices first and then read by type, boolean or
 * number; other values give no text. third_line and detail_parts assemble finished texts and drop
 * empty ones.
 */
#include "morvane/dashboard/row.h"

#include <cstdio>
#include <ctime>

#include "morvane-kit/text/text.h"
#include "morvane/chats/chat.h"
#include "morvane/texts/app_texts.h"

namespace morvane::dashboard::row {

namespace {

std::string counted(std::string_view key, std::int64_t count) { return texts::translate_counted(key, count); }

// A JSON number as JSON writes it.
std::string number_text(const Json& value) { return value.dump(); }

// The chosen value, or the option's default when nothing was chosen.
const Json& value_of(const types::StartOption& option, const Json& chosen) {
    // Anything but an object, null included, falls through to the default. The reference returned
    // points into chosen or option, so both must outlive its use.
    if (chosen.is_object()) {
        const auto found = chosen.find(option.key);
        if (found != chosen.end()) return *found;
    }
    return option.default_value;
}

const types::StartChoice* matching(const types::StartOption& option, const Json& value) {
    for (const auto& choice : option.choices)
        if (choice.value == value) return &choice;
    return nullptr;
}

}  // namespace

// Divisions round down: 119 seconds is 1 minute and 172799 is 47 hours, while 172800 becomes 2
// days. A then later than now makes s negative and reads as just now.
std::string ago(std::int64_t then, std::int64_t now) {
    const std::int64_t s = now - then;
    if (s < 60) return texts::translate("times.just_now");
    if (s < 3600) return counted("times.minutes", s / 60);
    if (s < 172800) return counted("times.hours", s / 3600);
    return counted("times.days", s / 86400);
}

std::int64_t ago_changes_at(std::int64_t then, std::int64_t now) {
    const std::int64_t s = now - then;
    if (s < 60) return then + 60;
    // The steps and thresholds must stay equal to those in ago. With s = 150 the step is 60 and
    // the result is then + (2 + 1) * 60 = then + 180, when 2 minutes become 3. With s = 3599 it is
    // then + 3600, exactly where minutes give way to hours.
    const std::int64_t step = s < 3600 ? 60 : s < 172800 ? 3600 : 86400;
    return then + (s / step + 1) * step;
}

std::string stamp_in(std::int64_t seconds, std::int64_t now, std::string_view style) {
    // Years 0..9999 only: beyond them neither the calendar nor the clock reads sensibly.
    constexpr std::int64_t first = -62167219200;  // 0000-01-01T00:00:00Z
    constexpr std::int64_t last = 253402300799;   // 9999-12-31T23:59:59Z
    // Checked before the style, so a relative stamp is empty outside the range too.
    if (seconds < first || seconds > last) return {};
    if (style == "relative") return ago(seconds, now);
    const std::time_t at = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&at, &local) == nullptr) return {};
    char clock[16] = {};
    if (style == "clock_12") {
        const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
        char minutes[8] = {};
        std::strftime(minutes, sizeof minutes, "%M %p", &local);
        std::snprintf(clock, sizeof clock, "%d:%s", hour, minutes);
    } else {
        std::strftime(clock, sizeof clock, "%H:%M", &local);
    }
    morvane_api::json::Timestamp stamp;
    stamp.seconds = date::sys_seconds{std::chrono::seconds{seconds}};
    return chat::day_in(stamp, chat::Zone::local()) + " " + clock;
}

std::vector<std::string> times(std::int64_t created_at, std::int64_t updated_at, std::int64_t now,
                               std::string_view style) {
    std::string started = texts::translate("times.started", {{"time", stamp_in(created_at, now, style)}});
    if (updated_at > created_at)
        return {texts::translate("times.last_move", {{"time", stamp_in(updated_at, now, style)}}), std::move(started)};
    return {std::move(started)};
}

std::optional<std::string> word(const types::StartOption& option, const Json& value) {
    if (const auto* choice = matching(option, value))
        return texts::translate("row.choice", {{"label", option.label}, {"choice", choice->label}});
    // A toggle that is off yields nothing here, whereas seat_details spells it out with row.off.
    if (value.is_boolean()) return value.get<bool>() ? std::optional(option.label) : std::nullopt;
    if (value.is_number()) return option.label + " " + number_text(value);
    return std::nullopt;
}

std::string start_words(const types::GameType* type, const Json& chosen) {
    if (type == nullptr || !chosen.is_object()) return {};
    std::string out;
    for (const auto& option : type->start_options) {
        if (option.house_rule) continue;
        const auto found = chosen.find(option.key);
        if (found == chosen.end()) continue;
        // Only an option with choices is skipped at its default; a number or a switched-on toggle
        // found in chosen is worded even when it equals its default.
        if (!option.choices.empty() && *found == option.default_value) continue;
        const auto text = word(option, *found);
        if (!text) continue;
        if (!out.empty()) out += ", ";
        out += *text;
    }
    return out;
}

std::string seat_words(const types::GameType* type, const Json& chosen) {
    if (type == nullptr) return {};
    std::string out;
    const auto add = [&out](const std::string& text) {
        if (!out.empty()) out += ", ";
        out += text;
    };
    for (const auto& option : type->start_options) {
        if (option.house_rule) continue;
        const Json& value = value_of(option, chosen);
        // A matching choice wins over the value's type, so a number with a labelled choice shows
        // that label instead of its digits.
        if (const auto* choice = matching(option, value))
            add(choice->label);
        else if (value.is_boolean() && value.get<bool>())
            add(option.label);
        else if (value.is_number())
            add(option.label + " " + number_text(value));
    }
    return out;
}

std::vector<std::string> seat_details(const types::GameType* type, const Json& chosen) {
    if (type == nullptr) return {};
    std::vector<std::string> out;
    const auto line = [](const std::string& label, const std::string& choice) {
        return texts::translate("row.choice", {{"label", label}, {"choice", choice}});
    };
    for (const auto& option : type->start_options) {
        if (option.house_rule) continue;
        const Json& value = value_of(option, chosen);
        if (const auto* choice = matching(option, value))
            out.push_back(line(option.label, choice->label));
        else if (value.is_boolean())
            out.push_back(line(option.label, texts::translate(value.get<bool>() ? "row.on" : "row.off")));
        else if (value.is_number())
            out.push_back(line(option.label, number_text(value)));
    }
    // House rules come in a second pass, so they end up below the options for play whatever their
    // order in start_options.
    for (const auto& option : type->start_options) {
        if (!option.house_rule || !chosen.is_object() || !chosen.contains(option.key)) continue;
        out.push_back(line(option.label, option.description.empty() ? option.label : option.description));
    }
    return out;
}

std::string third_line(std::span<const std::string> parts) {
    std::string out;
    for (const auto& part : parts) {
        // Skipped before the separator is added, so "A", "", "B" gives two parts with a single dot
        // between them.
        if (part.empty()) continue;
        if (!out.empty()) out += " \u00b7 ";
        out += part;
    }
    return out;
}

std::vector<std::string> detail_parts(const std::string& line, std::span<const std::string> times) {
    std::vector<std::string> out;
    if (!line.empty()) out.push_back(line);
    for (const auto& time : times)
        if (!time.empty()) out.push_back(time);
    return out;
}

}  // namespace morvane::dashboard::row
