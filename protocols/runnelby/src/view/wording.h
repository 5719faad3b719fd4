#pragma once

// The table's words in the current language: texts by key, names and colours, signed
// numbers, the phrases of a scoring, the summary lines of a round or of the final
// score, and the narration of past takes.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>

#include "morvane-kit/protocol/position.h"
#include "morvane-kit/text/text.h"
#include "protocols/runnelby/src/lib/records.h"

namespace runnelby::view {

// One "runnelby." text in the current language, placeholders filled; the key itself
// when no language has it.
QString text(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {});

// The name at the seat, or "A player" when the list has none.
std::string name(const std::vector<std::string>& names, std::uint64_t seat);
// "runnelby.colour.<c>" in the current language.
std::string colour_name(std::uint64_t colour);
// "0", "+3", or "−2" with the minus sign U+2212.
std::string signed_number(std::int32_t n);

// "moss +5 (3 across, 2 down)": a line counts only from two stones.
std::string stone_part(const Scored& stone);
// The phrases of the stones in order, then `extra` when given.
std::vector<std::string> stone_parts(const std::vector<Scored>& stones, std::optional<std::string> extra = {});
// "2 full rows +4": the counted text of the key.
std::string bonus_line(std::string_view key, std::uint64_t count, std::int32_t points);

// The seats a summary speaks of: the own seat first (the viewer's, else 0), then the
// others in order; players who resigned are left out.
std::vector<std::size_t> summary_seats(const View& view, std::optional<std::size_t> viewer);
// The heading and a line per seat of the final score, else of the last scored round;
// empty when neither is there.
std::vector<std::string> scoring_lines(const View& view, const std::vector<std::string>& names,
                                       std::optional<std::size_t> viewer);

// A take as the state records it, with the round of that state.
using Recent = std::pair<Last, std::uint64_t>;

// The caption of a past position: the take its state records, or the resignation.
std::string narration(const morvane_kit::protocol::Past& past, const View& view);
// The takes the past states record, in order; states that do not read, or hold no
// take, give none.
std::vector<Recent> takes(const std::vector<morvane_kit::protocol::Past>& pasts);
// The takes that still count as new on the shown view, oldest first: those of its
// round, and in a live game not the viewer's own. The recent list is used only when it
// ends with the view's own take.
std::vector<Last> placed_since(const std::vector<Recent>& recent, bool replaying, std::optional<std::size_t> viewer,
                               const View& view);

}  // namespace runnelby::view
