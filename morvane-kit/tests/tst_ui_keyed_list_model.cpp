#include <QSignalSpy>
#include <QTest>

#include "morvane-kit/ui/keyed_list_model.h"

using morvane_kit::ui::KeyedListModel;
using Item = KeyedListModel::Item;

namespace {

std::vector<Item> items(const QStringList& lines) {
    // "a" or "a=1": key and an optional value.
    std::vector<Item> out;
    for (const auto& s : lines) {
        const auto parts = s.split('=');
        out.push_back({parts[0], {{"v", parts.value(1)}}});
    }
    return out;
}

QStringList keys(const KeyedListModel& m) {
    QStringList out;
    for (const auto& i : m.items()) out << i.key + (i.values["v"].toString().isEmpty() ? "" : "=" + i.values["v"].toString());
    return out;
}

}  // namespace

class TestUiKeyedListModel : public QObject {
    Q_OBJECT
private slots:
    void diffs_without_reset_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("changed");
        QTest::newRow("same") << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"} << 0;
        QTest::newRow("insert middle") << QStringList{"a", "c"} << QStringList{"a", "b", "c"} << 0;
        QTest::newRow("remove all") << QStringList{"a", "b"} << QStringList{} << 0;
        QTest::newRow("reverse") << QStringList{"a", "b", "c", "d"} << QStringList{"d", "c", "b", "a"} << 0;
        QTest::newRow("value change in place") << QStringList{"a=1", "b=1"} << QStringList{"a=1", "b=2"} << 1;
        QTest::newRow("mixed") << QStringList{"a", "b=1", "c", "d"} << QStringList{"e", "b=2", "a", "f"} << 1;
    }
    void diffs_without_reset() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(int, changed);
        KeyedListModel model;
        model.set(items(before));
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
        // A shadow list follows the signals, as a view's delegates would.
        QStringList shadow = keys(model);
        connect(&model, &QAbstractItemModel::rowsRemoved, this, [&](const QModelIndex&, int f, int l) {
            for (int i = l; i >= f; --i) shadow.removeAt(i);
        });
        connect(&model, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex&, int f, int) {
            shadow.insert(f, "new");
        });
        connect(&model, &QAbstractItemModel::rowsMoved, this, [&](const QModelIndex&, int f, int, const QModelIndex&, int to) {
            shadow.move(f, to > f ? to - 1 : to);
        });
        model.set(items(after));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(data.count(), changed);
        QCOMPARE(keys(model), after);
        QCOMPARE(shadow.size(), after.size());
        for (int i = 0; i < shadow.size(); ++i)
            if (shadow[i] != "new") QCOMPARE(shadow[i].section('=', 0, 0), after[i].section('=', 0, 0));
        QCOMPARE(model.rowCount(), int(after.size()));
    }

    void roles_reach_delegates() {
        KeyedListModel model;
        model.set(items({"x=7"}));
        QCOMPARE(model.data(model.index(0), KeyedListModel::KeyRole).toString(), QString("x"));
        QCOMPARE(model.data(model.index(0), KeyedListModel::RowRole).toMap()["v"].toString(), QString("7"));
        QCOMPARE(model.roleNames()[KeyedListModel::RowRole], QByteArray("row"));
    }
};

QTEST_GUILESS_MAIN(TestUiKeyedListModel)
#include "tst_ui_keyed_list_model.moc"
