#include "morvane/admin/games.h"

#include <cmath>

#include "morvane/admin/numbers.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin::games {

std::string days(std::optional<double> days) {
    if (!days) return std::string(DASH);
    return texts::translate("admin.games.days", {{"value", decimal_text(*days)}});
}

std::string hours(std::optional<double> hours) {
    if (!hours) return std::string(DASH);
    const double h = *hours;
    if (h < 1) return texts::translate("admin.games.minutes", {{"value", std::to_string(rounded(h * 60.0))}});
    if (h < 48) return texts::translate("admin.games.hours", {{"value", decimal_text(h)}});
    return texts::translate("admin.games.days", {{"value", decimal_text(h / 24.0)}});
}

}  // namespace morvane::admin::games
