#pragma once

// The icons and marks the program draws, found by path: the sign-in brand mark, the
// program's extra outline icons, then the UI kit's own icons.

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QColor>
#include <QQuickImageProvider>

namespace morvane::assets {

inline constexpr std::string_view brand_mark = "brand/apple-mark.svg";
inline constexpr std::array<std::string_view, 11> extra_icons = {
    "icons/message-square.svg", "icons/arrow-up-down.svg", "icons/layout-grid.svg",
    "icons/layout-list.svg",    "icons/users.svg",         "icons/user-plus.svg",
    "icons/monitor.svg",        "icons/link.svg",          "icons/minus.svg",
    "icons/copy.svg",           "icons/user.svg",
};

// The window's icon: the kit's product mark.
inline constexpr std::string_view app_icon = ":/qt/qml/Morvane/Kit/art/product-mark.svg";

class Assets {
public:
    // Exact, case-sensitive paths; anything not the program's own goes to the kit.
    std::expected<std::optional<QByteArray>, std::string> load(std::string_view path) const;
    // The program's icons under the prefix, in their order, then the kit's. The brand
    // mark is never listed.
    std::expected<std::vector<std::string>, std::string> list(std::string_view prefix) const;
};

// "image://assets/<path>?c=#rrggbb": an SVG asset with currentColor in that colour,
// drawn at the requested size.
class ImageProvider : public QQuickImageProvider {
public:
    ImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;
};

}  // namespace morvane::assets
