/*
 * Finds icon bytes in the program's Qt resources and draws them for QML in a chosen colour.
 * Assets::load tries the program's own names first and passes the rest to the kit; ImageProvider
 * splits the colour from the path, loads the SVG through the same lookup and renders it. An asset
 * that is not found travels as an empty optional, not an error, until the provider turns it into a
 * transparent picture.
 */
#include "morvane/start/assets.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrlQuery>

namespace morvane::assets {

namespace {

constexpr const char* own_root = ":/qt/qml/Morvane/assets/app/";
constexpr const char* kit_root = ":/qt/qml/Morvane/Kit/";

std::optional<QByteArray> read(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// The kit's assets: its icons under "icons/".
std::expected<std::optional<QByteArray>, std::string> kit_load(std::string_view path) {
    // Two dots anywhere in the path turn it away, so it cannot climb out of the kit's folder; the
    // caller sees the same empty result as for a missing file.
    if (path.empty() || path.find("..") != std::string_view::npos) return std::optional<QByteArray>{};
    return read(QString(kit_root) + QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
}

std::expected<std::vector<std::string>, std::string> kit_list(std::string_view prefix) {
    std::vector<std::string> out;
    const QDir icons(QString(kit_root) + "icons");
    for (const QString& name : icons.entryList({"*.svg"}, QDir::Files, QDir::Name)) {
        std::string path = "icons/" + name.toStdString();
        // The prefix is held against the whole path, folder included: "icons/co" can match, "co"
        // alone never does.
        if (path.starts_with(prefix)) out.push_back(std::move(path));
    }
    return out;
}

}  // namespace

std::expected<std::optional<QByteArray>, std::string> Assets::load(std::string_view path) const {
    if (path == brand_mark) return read(QString(own_root) + "brand/apple-mark.svg");
    for (auto icon : extra_icons)
        if (path == icon) return read(QString(own_root) + QString::fromUtf8(icon.data(), static_cast<qsizetype>(icon.size())));
    return kit_load(path);
}

std::expected<std::vector<std::string>, std::string> Assets::list(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto icon : extra_icons)
        if (icon.starts_with(prefix)) out.emplace_back(icon);
    auto kit = kit_list(prefix);
    if (!kit) return std::unexpected(kit.error());
    out.insert(out.end(), kit->begin(), kit->end());
    return out;
}

ImageProvider::ImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage ImageProvider::requestImage(const QString& id, QSize* size, const QSize& requested) {
    // For "icons/copy.svg?c=%23ff0000" the mark is at 14: the 14 characters before it are the
    // path, and the rest decodes to "#ff0000". Without "c" the icon is black.
    const auto question = id.indexOf('?');
    const QString path = question < 0 ? id : id.left(question);
    const QUrlQuery query(question < 0 ? QString() : id.mid(question + 1));
    const QColor colour(query.hasQueryItem("c") ? query.queryItemValue("c", QUrl::FullyDecoded) : QString("#000000"));

    // An unset size, or one with a zero side such as 32x0, falls back to 24x24.
    QImage image(requested.isValid() && !requested.isEmpty() ? requested : QSize(24, 24), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size) *size = image.size();
    auto bytes = Assets().load(path.toStdString());
    if (!bytes || !*bytes) return image;
    QByteArray svg = **bytes;
    // The colour goes into the SVG text before it is parsed, so only the parts drawn in
    // currentColor take it; other colours stay.
    svg.replace("currentColor", colour.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

}  // namespace morvane::assets
