#include "morvane-kit/ui/keyed_list_model.h"

#include <QSet>

namespace morvane_kit::ui {

void KeyedListModel::set(std::vector<Item> items) {
    const int before = count();
    QSet<QString> wanted;
    wanted.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& item : items) wanted.insert(item.key);

    // Removals first, a run of neighbours at a time, from the back so indices stay
    // valid: clearing a long list is one removal, not one per row.
    for (int end = count() - 1; end >= 0;) {
        if (wanted.contains(items_[end].key)) {
            --end;
            continue;
        }
        int start = end;
        while (start > 0 && !wanted.contains(items_[start - 1].key)) --start;
        beginRemoveRows({}, start, end);
        items_.erase(items_.begin() + start, items_.begin() + end + 1);
        endRemoveRows();
        end = start - 1;
    }
    QSet<QString> kept;
    kept.reserve(count());
    for (const auto& item : items_) kept.insert(item.key);

    // Then walk the new order: insert each run of new items at once, or move a kept
    // item up into place.
    for (int target = 0; target < static_cast<int>(items.size());) {
        int found = target;
        if (kept.contains(items[target].key))
            while (found < count() && items_[found].key != items[target].key) ++found;
        if (!kept.contains(items[target].key) || found == count()) {
            // (A key given twice finds no second place, and is inserted as new.)
            int last = target;
            while (last + 1 < static_cast<int>(items.size()) && !kept.contains(items[last + 1].key)) ++last;
            beginInsertRows({}, target, last);
            items_.insert(items_.begin() + target, std::make_move_iterator(items.begin() + target),
                          std::make_move_iterator(items.begin() + last + 1));
            endInsertRows();
            target = last + 1;
            continue;
        }
        auto& item = items[target];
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
        ++target;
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
