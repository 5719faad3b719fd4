#pragma once

// The statistics sections of the admin page: each a function of its loaded record (and
// the known game types where it names them) returning the blocks the page stacks. A
// section draws nothing while its record is absent; those that chart days also when
// the record has none (the strangers section excepted).

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "morvane-api/types/clients_and_settings_in_use.h"
#include "morvane-api/types/email_activity.h"
#include "morvane-api/types/game_activity.h"
#include "morvane-api/types/health_activity.h"
#include "morvane-api/types/money_overview.h"
#include "morvane-api/types/player_activity.h"
#include "morvane-api/types/service_statistics.h"
#include "morvane-api/types/social_activity.h"
#include "morvane-api/types/strangers_activity.h"
#include "morvane-kit/ui/colours.h"
#include "morvane/admin/blocks.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin {

enum class StatsPeriod : std::uint8_t;

// The plot height of the sections' day charts.
inline constexpr float DAY_PLOT = 78;

// The key `counted` picks for the count, with "count" and the other values filled.
std::string counted_text(std::string_view key, std::uint64_t count, std::initializer_list<texts::Named> values = {});
// The known entry of the key, or the key itself as its name.
Known known_or_key(std::span<const Known> known, std::string_view key);

// The service report of the period: headline tiles, the two game-type tables, the
// accounts, the origins, the weekly charts and the computer and house-rule cards.
Blocks report(StatsPeriod period, const morvane_api::stats::Stats& stats, std::span<const Known> known,
              const std::array<std::uint32_t, 4>& colours, const morvane_kit::ui::Palette& palette);

// The page of one game type on its own.
Blocks game_type(StatsPeriod period, const Known& game, const morvane_api::stats::GameTypeStats& stats,
                 const std::array<std::uint32_t, 4>& colours, const morvane_kit::ui::Palette& palette);

namespace games {
Blocks section(const std::optional<morvane_api::activity::GameActivity>& record, std::span<const Known> known);
}
namespace money {
Blocks section(const std::optional<morvane_api::activity::Money>& record);
}
namespace health {
Blocks section(const std::optional<morvane_api::activity::HealthActivity>& record, std::span<const Known> known);
}
namespace email {
Blocks section(const std::optional<morvane_api::activity::EmailActivity>& record);
}
namespace settings_use {
Blocks section(const std::optional<morvane_api::types::SettingsInUse>& record, std::span<const Known> known);
}
namespace clients {
// The block of one kind of client: its title, tiles, and the system and version cards.
Blocks kind_section(const morvane_api::activity::KindInUse& kind, const std::string& counting_text);
Blocks section(const std::optional<morvane_api::types::ClientsInUse>& record);
}
namespace social {
Blocks section(const std::optional<morvane_api::activity::SocialActivity>& record);
}
namespace strangers {
Blocks section(const std::optional<morvane_api::activity::StrangersActivity>& record);
}
namespace activity {
Blocks section(const std::optional<morvane_api::activity::PlayerActivity>& record);
}

}  // namespace morvane::admin
