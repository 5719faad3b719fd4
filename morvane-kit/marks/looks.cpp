/*
 * Converts look values to forms QML can read: a kind as its name, shadows as a variant list in
 * their order.
 */
#include "morvane-kit/marks/looks.h"

namespace morvane_kit {

QString MarkLook::kind_name() const {
    switch (kind) {
    case Kind::None: return QStringLiteral("none");
    case Kind::Seat: return QStringLiteral("seat");
    case Kind::Side: return QStringLiteral("side");
    case Kind::Shaped: return QStringLiteral("shaped");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

}  // namespace morvane_kit

namespace morvane_kit {

QVariantList BoxLook::shadow_list() const {
    QVariantList list;
    for (const auto& shadow : shadows) list.append(QVariant::fromValue(shadow));
    return list;
}

}  // namespace morvane_kit
