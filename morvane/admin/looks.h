#pragma once

// The admin blocks as QML reads them: each look a map of what C++ computed, drawn by
// the block of the same name (AdminChart.qml for a ChartCard, …). The AdminBlocks
// singleton answers what QML asks while it shows them.

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "morvane/admin/activity.h"
#include "morvane/admin/charts.h"
#include "morvane/admin/decisions.h"
#include "morvane/admin/shares.h"
#include "morvane/admin/sourced.h"
#include "morvane/admin/tables.h"
#include "morvane/admin/tiles.h"

class QQmlEngine;
class QJSEngine;

namespace morvane::admin {

QVariantMap look(const Plot& plot);
QVariantMap look(const ChartCard& card);
QVariantList look(std::span<const ChartCard> cards);
QVariantList look(std::span<const LegendKey> keys);
QVariantMap look(const Tile& tile);
QVariantMap look(const Stack& stack);
QVariantList look(std::span<const Tag> tags);
QVariantMap look(const Cell& cell);
QVariantMap look(const GameTypeRow& row);
// The heads' texts and their columns' widths.
QVariantMap look(std::span<const Head> heads);
QVariantMap look(const ShareRow& row);
QVariantMap look(const ShareCard& card);
QVariantMap look(const OriginRow& row);
QVariantMap look(const DecisionRow& row);
QVariantMap look(const Sourced& sourced);
QVariantMap look(const FixedCell& cell);
QVariantList look(std::span<const FixedCell> cells);
QVariantMap look(const activity::CohortRow& row);

class AdminBlocks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static AdminBlocks* create(QQmlEngine*, QJSEngine*);

    // The tip of a source note, looked up as it opens.
    Q_INVOKABLE QVariantMap source(const QString& key) const;

private:
    AdminBlocks() = default;
};

}  // namespace morvane::admin
