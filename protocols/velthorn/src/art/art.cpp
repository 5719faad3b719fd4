/*
 * Finds a picture by name in a map that is decoded from the embedded table on the first call and
 * then kept.
 */
#include "protocols/velthorn/src/art/art.h"

#include <map>
#include <span>
#include <string>

namespace velthorn::art {

namespace {

struct Entry {
    std::string_view name;
    std::span<const unsigned char> bytes;
};

// The embedded pictures: none.
constexpr std::span<const Entry> EMBEDDED{};

const std::map<std::string, QImage, std::less<>>& decoded() {
    static const auto built = [] {
        std::map<std::string, QImage, std::less<>> map;
        for (const auto& entry : EMBEDDED) {
            QImage image;
            // Bytes Qt can't decode leave no entry, so that name misses like an unknown one
            // instead of yielding a null image.
            if (!image.loadFromData(entry.bytes.data(), static_cast<int>(entry.bytes.size()))) continue;
            map.insert_or_assign(std::string(entry.name), image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
        return map;
    }();
    return built;
}

}  // namespace

std::optional<QImage> picture(std::string_view name) {
    const auto& map = decoded();
    const auto it = map.find(name);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

}  // namespace velthorn::art
