/*
 * Checks that a list model, given new content, gets there through row signals and not a reset.
 * Short strings such as "a=1" stand for items, and two helpers turn them into model input and
 * back, so contents compare as plain lists. The main test replays the model's signals on a second
 * list and holds both against the wanted result; the others count the signals for 20000 rows and
 * read the roles.
 */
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
        // For "a" there is no second part, and value(1) then gives an empty string instead of
        // failing as an index would.
        out.push_back({parts[0], {{"v", parts.value(1)}}});
    }
    return out;
}

QStringList keys(const KeyedListModel& m) {
    QStringList out;
    // An empty value leaves out the "=", so a list written as "a" comes back as "a" and compares
    // equal.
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
        // Here b alone keeps its key with a new value, hence one change; c and d leave, e and f
        // arrive, and a is merely in another place.
        QTest::newRow("mixed") << QStringList{"a", "b=1", "c", "d"} << QStringList{"e", "b=2", "a", "f"} << 1;
        QTest::newRow("runs in and out") << QStringList{"a", "b", "c", "d", "e", "f"}
                                         << QStringList{"x", "y", "a", "d", "z", "f", "w"} << 0;
        // A key may repeat: the second a must become a row of its own, though there is one old a
        // to match.
        QTest::newRow("a key given twice") << QStringList{"a", "b"} << QStringList{"a", "b", "a"} << 0;
    }
    void diffs_without_reset() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(int, changed);
        KeyedListModel model;
        model.set(items(before));
        // The spies start after the first fill, so they count the signals of the second set alone.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
        // A shadow list follows the signals, as a view's delegates would.
        QStringList shadow = keys(model);
        connect(&model, &QAbstractItemModel::rowsRemoved, this, [&](const QModelIndex&, int f, int l) {
            // Going from the last row to the first keeps the indexes still to be removed valid.
            for (int i = l; i >= f; --i) shadow.removeAt(i);
        });
        connect(&model, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex&, int f, int l) {
            for (int i = f; i <= l; ++i) shadow.insert(i, "new");
        });
        connect(&model, &QAbstractItemModel::rowsMoved, this, [&](const QModelIndex&, int f, int, const QModelIndex&, int to) {
            // Qt gives the destination as counted before the move. Row 0 put in front of row 3
            // arrives as to = 3, but ends at index 2 once it has left its old place.
            shadow.move(f, to > f ? to - 1 : to);
        });
        model.set(items(after));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(data.count(), changed);
        QCOMPARE(keys(model), after);
        QCOMPARE(shadow.size(), after.size());
        // Inserted rows have no known key here and are skipped. Values are cut off because the
        // shadow still holds the old ones, such as b=1 where the model now has b=2.
        for (int i = 0; i < shadow.size(); ++i)
            if (shadow[i] != "new") QCOMPARE(shadow[i].section('=', 0, 0), after[i].section('=', 0, 0));
        QCOMPARE(model.rowCount(), int(after.size()));
    }

    // A long list clears and fills in one step each, and a refresh that changes one
    // row says so for that row alone.
    void long_lists_change_in_runs() {
        QStringList many;
        for (int i = 0; i < 20000; ++i) many << QString("k%1=%2").arg(i).arg(i % 7);
        KeyedListModel model;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
        model.set(items(many));
        QCOMPARE(inserted.count(), 1);
        QStringList one = many;
        // The old value was 12345 % 7 = 4; the key stays, so the row must be updated and not
        // replaced.
        one[12345] = "k12345=changed";
        model.set(items(one));
        QCOMPARE(data.count(), 1);
        // The first argument of dataChanged is the top left index.
        QCOMPARE(data.at(0).at(0).toModelIndex().row(), 12345);
        QCOMPARE(inserted.count(), 1);
        model.set({});
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model.count(), 0);
    }

    void roles_reach_delegates() {
        KeyedListModel model;
        model.set(items({"x=7"}));
        QCOMPARE(model.data(model.index(0), KeyedListModel::KeyRole).toString(), QString("x"));
        QCOMPARE(model.data(model.index(0), KeyedListModel::RowRole).toMap()["v"].toString(), QString("7"));
        QCOMPARE(model.roleNames()[KeyedListModel::RowRole], QByteArray("row"));
    }
};

// No window is made here, so a core application is enough.
QTEST_GUILESS_MAIN(TestUiKeyedListModel)
#include "tst_ui_keyed_list_model.moc"
