#include "morvane/admin/health.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "morvane/admin/numbers.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin::health {

namespace {

std::uint64_t added(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

ShareRow part_of(std::string name, std::uint64_t part, std::uint64_t whole, std::optional<double> share) {
    const std::string of = texts::translate("admin.health.of", {{"part", part}, {"whole", whole}});
    return share_row_written(std::move(name) + " \u00b7 " + of, share.has_value(), rate(share), share.value_or(0));
}

}  // namespace

std::string rate(std::optional<double> ratio) {
    if (!ratio) return std::string(DASH);
    const double r = *ratio;
    if (r > 0 && r < 0.0005) return "<0.1%";
    if (r >= 0.0005 && r < 0.1) {
        std::array<char, 32> buffer{};
        const int length = std::snprintf(buffer.data(), buffer.size(), "%.1f", r * 100.0);
        return std::string(buffer.data(), static_cast<std::size_t>(std::max(length, 0))) + "%";
    }
    return std::to_string(rounded(r * 100.0)) + "%";
}

ShareRow refusal_row(const morvane_api::activity::GameTypeRefusals& row, std::span<const Known> known) {
    const auto found = std::ranges::find(known, std::string_view(row.game_type), &Known::key);
    std::string name = found != known.end() ? found->name : unknown(row.game_type).name;
    return part_of(std::move(name), row.refused, added(row.refused, row.moves), morvane_api::activity::refusal_rate(row));
}

ShareRow route_row(const morvane_api::activity::RouteHealth& row) {
    const std::uint64_t errors = added(row.client_errors, row.server_errors);
    std::optional<double> share;
    if (row.requests != 0) share = static_cast<double>(errors) / static_cast<double>(row.requests);
    return part_of(row.route, errors, row.requests, share);
}

}  // namespace morvane::admin::health
