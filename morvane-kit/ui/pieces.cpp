#include "morvane-kit/ui/pieces.h"

#include <QQmlEngine>

#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/wording.h"

namespace morvane_kit::ui {

Pieces* Pieces::create(QQmlEngine*, QJSEngine*) {
    auto* pieces = new Pieces;
    QQmlEngine::setObjectOwnership(pieces, QQmlEngine::JavaScriptOwnership);
    return pieces;
}

QVariantMap Pieces::card(bool dark) const {
    const CardLook c = ui::card(ui::palette(dark));
    return {{"radius", c.radius}, {"borderWidth", c.border_width}, {"borderColor", c.border}, {"color", c.background}};
}

QVariantMap Pieces::pill(const QString& label, uint rgb, bool dark) const {
    const PillLook p = ui::pill(label, for_mode(rgb, dark));
    return {{"label", p.label},           {"textColor", p.text},    {"borderColor", p.border},
            {"color", p.background},      {"radius", p.radius},     {"paddingX", p.padding_x},
            {"paddingY", p.padding_y},    {"textSize", p.text_size}, {"weight", p.weight}};
}

QString Pieces::term(const QString& key) const { return ui::term(key); }

}  // namespace morvane_kit::ui
