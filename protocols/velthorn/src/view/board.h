#pragma once

// The table as one frame draws it, in pixels: the board area and what lies on it
// (tiles, the last placement's frame, marks of recent changes, rangers, open squares,
// ring posts), the drawn-tile panel with its turn options, and the bottom bar's key.
// Built from the table on every frame, so every look is tested without a window.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "protocols/velthorn/src/lib/records.h"
#include "protocols/velthorn/src/motion/motion.h"
#include "protocols/velthorn/src/settings/settings.h"

namespace velthorn::view {

inline constexpr std::uint32_t ACCENT = 0xf0a13a;
inline constexpr std::uint32_t LIGHT = 0xf4f1ea;

// One tile as a picture: its shape in a turn, in a design's colours.
struct TileLook {
    Shape shape;
    std::uint8_t turn = 0;
    settings::Palette palette{};
    bool operator==(const TileLook&) const = default;
};

// Draws the tile as a box of the moor colour edged in the tile edge colour, with its
// patches on it, into the square of `size` pixels at `at`.
void paint_tile(QPainter& painter, QPointF at, float size, const TileLook& look);

// A tile picture as a QML item: `TileView { look: row.tile }`.
class TileView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant look READ look_value WRITE set_look_value NOTIFY lookChanged)
    // Rounded corners cut the picture, as a rounded frame around it would.
    Q_PROPERTY(double radius READ radius WRITE set_radius NOTIFY lookChanged)
public:
    explicit TileView(QQuickItem* parent = nullptr);
    QVariant look_value() const;
    void set_look_value(const QVariant& value);
    double radius() const { return radius_; }
    void set_radius(double radius);
    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    std::optional<TileLook> look_;
    double radius_ = 0;
};

struct PlacedTile {
    Square at;
    double x = 0, y = 0, size = 0;
    double lift = 0;
    double opacity = 1;
    bool shadow = false;  // settling
    TileLook look;
    bool operator==(const PlacedTile&) const = default;
};

struct Highlight {
    double x = 0, y = 0, size = 0, lift = 0;
    bool rounded = false;  // painted mode: rounded corners, a softer border
    double border_opacity = 1;
    bool shadow = false;
    bool operator==(const Highlight&) const = default;
};

struct Change {
    std::size_t index = 0;
    Square at;
    double x = 0, y = 0, size = 0;
    QString by;
    bool operator==(const Change&) const = default;
};

struct RangerMark {
    motion::Spot key;
    std::size_t seat = 0;
    double x = 0, y = 0, size = 0;  // the mark box
    double lift = 0;
    double opacity = 1;
    std::optional<double> ripple;  // diameter, while posting
    double ripple_opacity = 0;
    std::optional<double> dust;  // width, once past 0.35 of the posting
    double dust_opacity = 0;
    bool operator==(const RangerMark&) const = default;
};

struct Leaving {
    std::size_t index = 0;
    std::size_t seat = 0;
    double x = 0, y = 0, size = 0, raise = 0, opacity = 1;
    bool operator==(const Leaving&) const = default;
};

// An open square's look in the placing mode.
struct OpenSquare {
    std::size_t index = 0;
    Square at;
    double x = 0, y = 0, size = 0;
    std::optional<std::uint8_t> preview;  // the turn of a tile shown in the square
    double preview_opacity = 0;
    bool preview_edged = false;  // painted mode: rounded, edged in the accent
    bool ring = false;           // painted mode: the dashed ring of an unchosen square
    std::optional<std::uint8_t> ghost;  // turns mode: a small tile in the turn
    QColor frame_fill;
    QColor frame_border;
    bool frame_dashed = false;
    bool badge = false;  // fit mode: the tile turns when laid here
    bool operator==(const OpenSquare&) const = default;
};

struct RingPost {
    std::size_t spot = 0;
    double x = 0, y = 0, size = 0;
    std::optional<std::size_t> poster;  // pending: the seat whose ranger stands there
    bool operator==(const RingPost&) const = default;
};

struct TurnOption {
    std::uint8_t turn = 0;
    std::size_t squares = 0;
    QString count;
    QString key;
    bool chosen = false;
    bool operator==(const TurnOption&) const = default;
};

struct DrawnPanel {
    bool turns_form = false;
    std::optional<TileLook> tile;  // the tile form's tile; the options take theirs from `shape`
    std::optional<Shape> shape;
    QString left;                  // "%{count} left"
    double side = 0;               // a turn option's tile
    std::vector<TurnOption> options;
    bool operator==(const DrawnPanel&) const = default;
};

struct KeyItem {
    std::size_t index = 0;
    QString label;
    QColor colour;
    bool operator==(const KeyItem&) const = default;
};

struct Board {
    float width = 0, height = 0;  // the table
    float w = 0, h = 0;           // the board area
    float zoom = 0;
    Point center;
    float mark = 0;  // ranger marks and ring posts
    bool painted = false;
    settings::Palette palette{};
    std::vector<PlacedTile> tiles;
    std::optional<Highlight> highlight;
    std::vector<Change> changes;
    std::vector<RangerMark> rangers;
    std::vector<Leaving> leaving;
    std::vector<OpenSquare> squares;
    std::vector<RingPost> rings;
    std::optional<DrawnPanel> drawn;
    std::vector<KeyItem> key;
    bool wide = false;
    bool operator==(const Board&) const = default;

    // The map point's pixel in the board area.
    QPointF to_pixels(Point p) const;
    const OpenSquare* square(std::int32_t x, std::int32_t y) const;
};

// The colours and sizes of a seat's ranger.
struct RangerLook {
    std::uint32_t disc = 0;
    std::uint32_t border = 0;
    QString symbol;
};
RangerLook ranger_look(std::size_t seat);

}  // namespace velthorn::view

Q_DECLARE_METATYPE(velthorn::view::TileLook)
