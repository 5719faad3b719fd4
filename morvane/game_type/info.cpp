/*
 * Turns release and player data into text and rows that QML can draw. The release list is the
 * widest path: each release passes its date through the date parser, and each of its changes
 * through the marker lookup and the tone names. Nothing is kept between calls, but the translated
 * parts follow the current language, so callers ask again after it changes.
 */
#include "morvane/game_type/info.h"

#include <charconv>
#include <optional>
#include <string>

#include <QVariantMap>

#include "morvane/texts/app_texts.h"

namespace morvane::game_type_info {

namespace {

// An optional "+", then decimal digits that fit 32 bits.
std::optional<std::uint32_t> number(std::string_view piece) {
    // from_chars takes no plus sign, so it is removed first.
    if (piece.starts_with('+')) piece.remove_prefix(1);
    if (piece.empty()) return std::nullopt;
    std::uint32_t value = 0;
    const auto* end = piece.data() + piece.size();
    const auto [at, error] = std::from_chars(piece.data(), end, value);
    // Both checks are needed: 4294967296 sets the error as too large, while "5th" parses as 5
    // without one and is caught only because the parse stopped before the end.
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

QString players(std::uint32_t min, std::uint32_t max) {
    if (min == max) return QString::number(min);
    return texts::qtranslate("info.players_range", {{"min", std::to_string(min)}, {"max", std::to_string(max)}});
}

QString date(std::string_view text) {
    std::vector<std::uint32_t> numbers;
    std::size_t from = 0;
    while (true) {
        const auto at = text.find('-', from);
        const auto piece = text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
        // Parsing also drops leading zeros: "2024-05-07" gives 2024, 5 and 7, so the month key
        // becomes "month.5" and the day shows as 7.
        if (auto n = number(piece)) numbers.push_back(*n);
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    if (numbers.size() != 3 || numbers[1] < 1 || numbers[1] > 12) return QString::fromUtf8(text.data(), qsizetype(text.size()));
    const std::string month = texts::translate("month." + std::to_string(numbers[1]));
    return texts::qtranslate("info.date", {{"day", std::to_string(numbers[2])},
                                           {"month", month},
                                           {"year", std::to_string(numbers[0])}});
}

QString tone_name(Tone tone) {
    switch (tone) {
    case Tone::Green: return "green";
    case Tone::Red: return "red";
    case Tone::Blue: return "blue";
    case Tone::Amber: return "amber";
    case Tone::Muted: return "muted";
    }
    // The switch has no default, so a compiler can warn when a new tone lacks a case; this return
    // covers a value outside the enum.
    return "muted";
}

Marker marker(std::string_view kind) {
    struct Known {
        std::string_view kind;
        Tone tone;
    };
    // Each kind here is also the end of a translation key, "fix" giving "info.kind.fix", so a new
    // entry needs a text under that key.
    static constexpr Known known[] = {
        {"new", Tone::Green}, {"fix", Tone::Red}, {"rules", Tone::Blue}, {"house-rule", Tone::Amber}, {"look", Tone::Muted},
    };
    for (const auto& k : known)
        if (k.kind == kind) return {texts::qtranslate("info.kind." + std::string(kind)), k.tone};
    // Never a key: an unknown kind is shown as the server wrote it.
    return {QString::fromUtf8(kind.data(), qsizetype(kind.size())), Tone::Muted};
}

QVariantList releases(const std::vector<Release>& releases) {
    QVariantList rows;
    for (std::size_t i = 0; i < releases.size(); ++i) {
        const auto& release = releases[i];
        QVariantList changes;
        for (const auto& change : release.changes) {
            const auto m = marker(change.kind);
            changes.append(QVariantMap{{"marker", m.text},
                                       {"tone", tone_name(m.tone)},
                                       {"text", QString::fromStdString(change.text)}});
        }
        // Only row 0 has "first" set, which keeps the separator off the top of the list.
        rows.append(QVariantMap{{"version", QString::fromStdString(release.version)},
                                {"date", date(release.date)},
                                {"first", i == 0},
                                {"changes", changes}});
    }
    return rows;
}

}  // namespace morvane::game_type_info
