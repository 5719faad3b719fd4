#include "morvane-kit/ui/keyed_list_model.h"

#include <QSet>

namespace morvane_kit::ui {

void KeyedListModel::set(std::vector<Item> items) {
    const int before = count();
    QSet<QString> wanted;
    for (const auto& item : items) wanted.insert(item.key);

    // Removals first, from the back so indices stay valid.
    for (int i = count() - 1; i >= 0; --i) {
        if (wanted.contains(items_[i].key)) continue;
        beginRemoveRows({}, i, i);
        items_.erase(items_.begin() + i);
        endRemoveRows();
    }
    // Then walk the new order: move a kept item up into place, or insert a new one.
    for (int target = 0; target < static_cast<int>(items.size()); ++target) {
        auto& item = items[target];
        int found = -1;
        for (int i = target; i < count(); ++i)
            if (items_[i].key == item.key) { found = i; break; }
        if (found < 0) {
            beginInsertRows({}, target, target);
            items_.insert(items_.begin() + target, std::move(item));
            endInsertRows();
            continue;
        }
        if (found != target) {
            beginMoveRows({}, found, found, {}, target);
            auto moved = std::move(items_[found]);
            items_.erase(items_.begin() + found);
            items_.insert(items_.begin() + target, std::move(moved));
            endMoveRows();
        }
        if (items_[target].values != item.values) {
            items_[target].values = std::move(item.values);
            const auto at = index(target);
            emit dataChanged(at, at, {RowRole});
        }
    }
    if (count() != before) emit countChanged();
}

QVariantMap KeyedListModel::get(int i) const {
    if (i < 0 || i >= count()) return {};
    return items_[i].values;
}

int KeyedListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant KeyedListModel::data(const QModelIndex& at, int role) const {
    if (!at.isValid() || at.row() >= count()) return {};
    const auto& item = items_[at.row()];
    if (role == KeyRole) return item.key;
    if (role == RowRole) return item.values;
    return {};
}

QHash<int, QByteArray> KeyedListModel::roleNames() const {
    return {{KeyRole, "key"}, {RowRole, "row"}};
}

}  // namespace morvane_kit::ui
