#include "morvane/admin/email.h"

#include "morvane/admin/numbers.h"
#include "morvane-kit/text/text.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin::email {

Tile recorded(std::optional<std::uint64_t> total, std::uint64_t last_30_days, std::string label) {
    if (!total)
        return tile(texts::translate("admin.email.not_recorded"), std::move(label),
                    texts::translate("admin.email.bounces.hint"));
    return tile(count_text(*total), std::move(label),
                texts::translate_counted("admin.email.in_30_days", morvane_kit::text::widened(last_30_days)));
}

}  // namespace morvane::admin::email
