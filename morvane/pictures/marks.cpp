/*
 * Makes the marks that views draw: letter tiles coloured from a seed, themed art rendered from
 * SVG, and translated texts. The Marks singleton forwards QML's calls to the free functions, so
 * both sides get the same results. Tiles are computed at each call, while art is rendered once per
 * combination and shared through a locked cache.
 */
#include "morvane/pictures/marks.h"

#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include <QPainter>
#include <QQmlEngine>
#include <QSvgRenderer>

#include "morvane-kit/ui/wording.h"
#include "morvane/pictures/picture_item.h"
#include "morvane/pictures/theme.h"
#include "morvane/pictures/theme_art.h"
#include "morvane/texts/app_texts.h"

namespace morvane::ui {

namespace {

// The first character of the text (a whole code point), upper-cased.
QString first_upper(const QString& text) {
    if (text.isEmpty()) return {};
    // A character outside the basic plane takes two QChars; the size test covers a high surrogate
    // that stands alone.
    const qsizetype length = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text.left(length).toUpper();
}

QImage render(const QByteArray& svg, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    return image;
}

struct Themed {
    std::mutex lock;
    // Keyed by figure, theme and mark, so art of an earlier theme stays and is found again when
    // that theme returns.
    std::map<std::tuple<int, int, bool>, Image> images;
};

Themed& themed() {
    static Themed cache;
    return cache;
}

}  // namespace

std::uint32_t seed_hash(std::string_view seed) {
    std::uint32_t h = 0;
    // Unsigned arithmetic wraps on overflow, and bytes count as 0 to 255 on every platform. "ab"
    // gives 97 * 31 + 98 = 3105, which makes hue 225 in letter_tile().
    for (unsigned char b : seed) h = h * 31u + b;
    return h;
}

LetterTile letter_tile(std::string_view seed, const QString& label, double size) {
    LetterTile tile;
    tile.hue = static_cast<int>(seed_hash(seed) % 360u);
    // The colour comes from the seed alone, so a new label keeps it. A blank label gives an empty
    // letter.
    tile.letter = first_upper(label.trimmed());
    tile.size = size;
    tile.radius = 0.22 * size;
    tile.background = QColor::fromHslF(tile.hue / 360.0f, 0.45f, 0.36f, 1.0f);
    tile.ink = QColor(0xF4, 0xF1, 0xEA);
    tile.font_size = size / 2;
    return tile;
}

QString avatar_letter(const QString& name) { return first_upper(name); }

int computer_icon_size(double size) { return static_cast<int>(std::lround(0.6 * size)); }
int character_art_size(double size) { return static_cast<int>(std::lround(0.92 * size)); }
float wordmark_width(float height) { return 1471.0f * height / 303.0f; }

Image art(int character, bool mark) {
    // Any character but 0 and 1 shares figure 2, which also keeps the cache small.
    const int figure = character == 0 || character == 1 ? character : 2;
    const int theme = static_cast<int>(theme::today());
    auto& cache = themed();
    // Held while rendering too, so two threads that want the same art render it once.
    std::lock_guard guard(cache.lock);
    auto& slot = cache.images[{figure, theme, mark}];
    if (!slot) {
        const int side = mark ? theme_art::MARK_SIZE : theme_art::FIGURE_SIZE;
        slot = std::make_shared<const Picture>(render(theme_art::bytes(figure, theme, mark), side));
    }
    return slot;
}

std::size_t themed_count() {
    auto& cache = themed();
    std::lock_guard guard(cache.lock);
    return cache.images.size();
}

QString text(std::string_view key) {
    return morvane_kit::ui::touched(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())),
                                    [](const QString& k) { return texts::qtranslate(k.toStdString()); });
}

Marks* Marks::create(QQmlEngine*, QJSEngine*) {
    auto* marks = new Marks;
    // The engine that asked for the singleton owns and deletes it.
    QQmlEngine::setObjectOwnership(marks, QQmlEngine::JavaScriptOwnership);
    return marks;
}

QColor Marks::tileColor(const QString& seed) const {
    const QByteArray bytes = seed.toUtf8();
    // The background depends on neither label nor size, so both are left empty.
    return letter_tile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), {}, 0).background;
}

QString Marks::tileLetter(const QString& label) const { return letter_tile({}, label, 0).letter; }

QImage Marks::art(int character, bool mark) const { return ui::art(character, mark)->image(); }

QString Marks::text(const QString& key) const { return ui::text(key.toStdString()); }

void register_qml_types() {
    static const bool done = [] {
        qmlRegisterType<PictureItem>("Morvane", 1, 0, "Picture");
        qmlRegisterSingletonType<Marks>("Morvane", 1, 0, "Marks", &Marks::create);
        return true;
    }();
    (void)done;
}

}  // namespace morvane::ui
