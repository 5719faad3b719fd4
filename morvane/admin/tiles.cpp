/*
 * Turns raw dates, counts, game totals and type flags into text, shares and colours that the admin
 * page can draw as they are. The functions keep nothing between calls and do not call one another,
 * so their order is free. Input that cannot be shown as asked falls back to something plain: the
 * text itself, a dash, or no segment.
 */
#include "morvane/admin/tiles.h"

#include <charconv>
#include <limits>

#include "morvane/admin/numbers.h"
#include "morvane/admin/tables.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin {

namespace {

// An unsigned 32-bit decimal number, an optional leading "+" accepted.
std::optional<std::uint32_t> number(std::string_view part) {
    // std::from_chars takes no leading plus, so one is removed first; "++5" still fails.
    if (part.starts_with('+')) part.remove_prefix(1);
    if (part.empty()) return std::nullopt;
    std::uint32_t n = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), n);
    // The end check refuses trailing characters such as "12a"; the error check refuses 4294967296,
    // which does not fit 32 bits.
    if (error != std::errc{} || end != part.data() + part.size()) return std::nullopt;
    return n;
}

}  // namespace

std::string day(std::string_view text) {
    std::vector<std::uint32_t> numbers;
    std::size_t start = 0;
    while (true) {
        const auto dash = text.find('-', start);
        const auto part = text.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start);
        if (const auto n = number(part)) numbers.push_back(*n);
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    if (numbers.size() != 3 || numbers[1] < 1 || numbers[1] > 12) return std::string(text);
    // The number carries no leading zero, so 2026-05-09 looks up "month.5" and passes "9" as the
    // day.
    const std::string month = texts::translate("month." + std::to_string(numbers[1]));
    return texts::translate("admin.day", {{"day", std::to_string(numbers[2])}, {"month", month}});
}

std::string count(std::uint64_t count, bool hidden) {
    return hidden ? std::string(DASH) : std::to_string(count);
}

Tile tile(std::string value, std::string label, std::optional<std::string> note) {
    return {std::move(value), std::move(label), std::move(note)};
}

Stack stack(const morvane_api::types::GamesStarted& games, const std::array<std::uint32_t, 4>& colours,
            std::uint32_t track, float height) {
    const std::array<std::uint64_t, 4> counts = {games.finished, games.claimed, games.stalled, games.still_going};
    // The sum saturates rather than wrap, so the shares stay between 0 and 1.
    std::uint64_t total = 0;
    // Comparing with the room left, max - total, finds an overflow before the addition could cause
    // it.
    for (const auto c : counts)
        total = c > std::numeric_limits<std::uint64_t>::max() - total ? std::numeric_limits<std::uint64_t>::max()
                                                                        : total + c;
    Stack out{.segments = {}, .track = track, .height = height, .radius = height / 2};
    // Counts 3, 1, 0, 4 give shares 0.375, 0.125 and 0.5 in colours 0, 1 and 3: a skipped count
    // does not shift the colours. With all counts zero nothing is divided, so a zero total does no
    // harm.
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i] > 0)
            out.segments.push_back({static_cast<float>(counts[i]) / static_cast<float>(total), colours[i]});
    return out;
}

std::vector<Tag> tags(const Known& known, const morvane_kit::ui::Palette& palette) {
    std::vector<Tag> out;
    if (known.beta) out.push_back({texts::translate("game_type.beta"), palette.amber});
    if (known.single_player) out.push_back({texts::translate("admin.single_player"), palette.muted});
    return out;
}

}  // namespace morvane::admin
