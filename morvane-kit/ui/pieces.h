#pragma once

// The looks of the small shared pieces, for the QML side: cards, pills and game
// terms.

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace morvane_kit::ui {

class Pieces : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static Pieces* create(QQmlEngine*, QJSEngine*);

    // radius, borderWidth, borderColor, color, for the light or dark palette
    Q_INVOKABLE QVariantMap card(bool dark) const;
    // label, textColor, borderColor, color, radius, paddingX, paddingY, textSize, weight;
    // a palette colour in its variant for the mode
    Q_INVOKABLE QVariantMap pill(const QString& label, uint rgb, bool dark) const;
    Q_INVOKABLE QString term(const QString& key) const;
};

}  // namespace morvane_kit::ui
