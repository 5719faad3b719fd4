#pragma once

// Look values: what kit helpers answer where a table's drawing wants an element.
// They are plain data that one shared QML view per kind draws, so the same data
// gives the same drawing every frame and tests read it without rendering.

#include <cstdint>
#include <optional>
#include <vector>

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace morvane_kit {

// A 24-bit RGB integer as a drawable colour with the given opacity.
inline QColor color(std::uint32_t rgb, double alpha = 1.0) {
    QColor c = QColor::fromRgb((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

struct TooltipLook {
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(double maxWidth MEMBER max_width)
    Q_PROPERTY(bool hoverable MEMBER hoverable)
public:
    QString text;
    double max_width = 0;  // 0: the framework's own size limits
    bool hoverable = false;
    bool operator==(const TooltipLook&) const = default;
};

// One entry of an element's shadow list, as CSS box shadows have them.
struct Shadow {
    Q_GADGET
    Q_PROPERTY(QColor colour MEMBER colour)
    Q_PROPERTY(float dx MEMBER dx)
    Q_PROPERTY(float dy MEMBER dy)
    Q_PROPERTY(float blur MEMBER blur)
    Q_PROPERTY(float spread MEMBER spread)
    Q_PROPERTY(bool inset MEMBER inset)
public:
    QColor colour;
    float dx = 0;
    float dy = 0;
    float blur = 0;
    float spread = 0;
    bool inset = false;
    bool operator==(const Shadow&) const = default;
};

// The seat's shape written as text, centred in whatever disc carries it.
struct Glyph {
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QColor colour MEMBER colour)
    Q_PROPERTY(double pixelSize MEMBER pixel_size)
    Q_PROPERTY(double lineHeight MEMBER line_height)
public:
    QString text;
    QColor colour;
    double pixel_size = 0;
    double line_height = 0;
    bool operator==(const Glyph&) const = default;
};

// A round mark beside a player's name or on a piece. The kind stays the same for a
// slot, so a view that switches on it keeps its items.
struct MarkLook {
    Q_GADGET
    Q_PROPERTY(QString kind READ kind_name)
    Q_PROPERTY(double size MEMBER size)
    Q_PROPERTY(double radius MEMBER radius)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(double borderWidth MEMBER border_width)
    Q_PROPERTY(morvane_kit::Glyph glyph MEMBER glyph)
public:
    enum class Kind : std::uint8_t { None, Seat, Side, Shaped };
    Kind kind = Kind::None;
    double size = 0;
    double radius = 9999;  // a circle at any size
    QColor fill;
    QColor border;
    double border_width = 0;
    Glyph glyph;  // empty text: no glyph
    bool grows = false;
    bool shrinks = false;

    QString kind_name() const;
    bool operator==(const MarkLook&) const = default;
};

}  // namespace morvane_kit

namespace morvane_kit {

// What kit helpers set on a box the table draws: its shadow list and its tooltip.
// A table's own look types may carry the same two members instead.
struct BoxLook {
    Q_GADGET
    Q_PROPERTY(QVariantList shadowList READ shadow_list)
    Q_PROPERTY(bool hasTooltip READ has_tooltip)
    Q_PROPERTY(morvane_kit::TooltipLook tooltipLook READ tooltip_look)
public:
    std::vector<Shadow> shadows;
    std::optional<TooltipLook> tooltip;

    QVariantList shadow_list() const;
    bool has_tooltip() const { return tooltip.has_value(); }
    TooltipLook tooltip_look() const { return tooltip.value_or(TooltipLook{}); }
    bool operator==(const BoxLook&) const = default;
};

}  // namespace morvane_kit
