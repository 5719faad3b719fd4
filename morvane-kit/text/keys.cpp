/*
 * Fetches the kit's wording for the hint and puts the key name, upper-cased by Qt's Unicode rules,
 * in place of its placeholder.
 */
#include "morvane-kit/text/keys.h"

#include "morvane-kit/text/text.h"

namespace morvane_kit::keys {

QString told(std::string_view key_name) {
    const QString upper = QString::fromUtf8(key_name.data(), static_cast<qsizetype>(key_name.size())).toUpper();
    const std::string wording = text::kit("keys.press");
    QString out = QString::fromStdString(wording);
    out.replace(QStringLiteral("%{key}"), upper);
    return out;
}

}  // namespace morvane_kit::keys
