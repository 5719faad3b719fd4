#pragma once

// A list model for lists rebuilt on every redraw. Each new list is matched to the old
// one by key and turned into removals, moves, insertions and changed rows, never a
// reset, so delegates keep their focus, hover, open popups and scroll.

#include <utility>
#include <vector>

#include <QAbstractListModel>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace morvane_kit::ui {

class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filled from C++")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    struct Item {
        QString key;
        QVariantMap values;  // what the delegate reads as model.row
        bool operator==(const Item&) const = default;
    };

    enum Roles { KeyRole = Qt::UserRole + 1, RowRole };

    using QAbstractListModel::QAbstractListModel;

    // Keys must be unique within one list.
    void set(std::vector<Item> items);

    int count() const { return static_cast<int>(items_.size()); }
    const std::vector<Item>& items() const { return items_; }
    Q_INVOKABLE QVariantMap get(int index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<Item> items_;
};

}  // namespace morvane_kit::ui
