#pragma once

// The theme every kit view reads: rem, light or dark, and the palette's colours for
// the current mode. One per process; the settings' apply step sets its mode.

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/ui/colours.h"
#include "morvane-kit/base/view_model.h"

class QQmlEngine;
class QJSEngine;

namespace morvane_kit::ui {

class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double rem READ rem CONSTANT)
    Q_PROPERTY(bool dark READ dark WRITE set_dark NOTIFY changed)
    Q_PROPERTY(QColor backdrop READ backdrop NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor page READ page NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor well READ well NOTIFY changed)
    Q_PROPERTY(QColor line READ line NOTIFY changed)
    Q_PROPERTY(QColor ink READ ink NOTIFY changed)
    Q_PROPERTY(QColor muted READ muted NOTIFY changed)
    Q_PROPERTY(QColor amber READ amber NOTIFY changed)
    Q_PROPERTY(QColor blue READ blue NOTIFY changed)
    Q_PROPERTY(QColor red READ red NOTIFY changed)
    Q_PROPERTY(QColor green READ green NOTIFY changed)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed)
    Q_PROPERTY(QColor tintDeep READ tint_deep NOTIFY changed)
public:
    static Theme* instance();
    static Theme* create(QQmlEngine*, QJSEngine*);

    double rem() const { return 16; }
    bool dark() const { return dark_; }
    void set_dark(bool on);
    // Takes the mode of the settings' theme now and after every write of it, while
    // the subscription is held.
    Subscription follow(Context& context);
    Palette palette() const { return ui::palette(dark_); }
    QColor backdrop() const { return QColor::fromRgbF(0, 0, 0, dark_ ? 0.6f : 0.35f); }
    QColor accent() const { return color(ACCENT).qcolor(); }
    QColor page() const { return c(palette().page); }
    QColor surface() const { return c(palette().surface); }
    QColor well() const { return c(palette().well); }
    QColor line() const { return c(palette().line); }
    QColor ink() const { return c(palette().ink); }
    QColor muted() const { return c(palette().muted); }
    QColor amber() const { return c(palette().amber); }
    QColor blue() const { return c(palette().blue); }
    QColor red() const { return c(palette().red); }
    QColor green() const { return c(palette().green); }
    QColor tint() const { return c(palette().tint); }
    QColor tint_deep() const { return c(palette().tint_deep); }

    // A 24-bit RGB integer as a colour, for QML.
    Q_INVOKABLE QColor rgb(uint value, double alpha = 1.0) const {
        QColor out = c(value);
        out.setAlphaF(static_cast<float>(alpha));
        return out;
    }

signals:
    void changed();

private:
    Theme() = default;  // one per process: QML reaches it through create()
    static QColor c(std::uint32_t rgb) { return QColor::fromRgb(rgb & 0xffffff); }
    bool dark_ = false;
};

}  // namespace morvane_kit::ui
