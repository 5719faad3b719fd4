#pragma once

// The table's words in the current language: texts by key, a step of the history and
// a whole turn in one line.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include <QString>

#include "morvane-kit/text/text.h"
#include "protocols/crestcount/src/view/history.h"

namespace crestcount::view {

// One "crest_count." text in the current language, placeholders filled; the key itself
// when no language has it.
QString text(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {});

// Peak numbers in decimal, ", " between them.
QString listed(const std::vector<std::uint8_t>& peaks);

// One step: the move by the named seat and the view after it.
QString caption(const std::optional<Move>& move, const View& view, std::optional<protocol::Seat> seat,
                const QString& name);

// One turn: consecutive steps of one seat, in history order.
QString summary(const std::vector<Step>& steps);

}  // namespace crestcount::view
