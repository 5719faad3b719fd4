// The board in an offscreen window driven by real mouse events: a double click on a
// playable card lays it once even though its first click lifts the card and the board
// redraws before the second, a new position is drawn in the same turn it arrives, and
// two slow clicks lift and lower a card.

#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "fixture.h"
#include "morvane-kit/tests/scene_shot.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_SjuanPlugin)

using morvane_kit::protocol::Played;
using sjuan::view::SjuanTable;

namespace {

const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Games.Sjuan\n"
    "Window {\n"
    "    id: w\n"
    "    required property SjuanTable table\n"
    "    width: 1100; height: 760; visible: true\n"
    "    SjuanBoard { id: board; x: 10; y: 10; table: w.table }\n"
    "}\n";

// Repeaters' delegates are found in the item tree, not among QObject children.
QQuickItem* find(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (auto* child : item->childItems())
        if (auto* found = find(child, name)) return found;
    return nullptr;
}

// The ids of the piles the window shows, in item-tree order.
void piles_in(QQuickItem* item, QStringList& out) {
    if (item->objectName().startsWith(QLatin1String("pile-"))) out << item->objectName();
    for (auto* child : item->childItems()) piles_in(child, out);
}

QStringList piles_drawn(QQuickWindow* window) {
    QStringList out;
    piles_in(window->contentItem(), out);
    out.sort();
    return out;
}

QStringList piles_of(const sjuan::view::Board& board) {
    QStringList out;
    for (const auto& column : board.columns)
        for (const auto& place : column.places)
            if (place.kind == sjuan::view::PlaceLook::Kind::Pile) out << place.id;
    out.sort();
    return out;
}

// A fanned card shows only its left strip: the next card covers the rest.
QPoint shown_strip_of(QQuickWindow* window, const QString& name) {
    auto* item = find(window->contentItem(), name);
    if (!item) qFatal("no %s", qPrintable(name));
    return item->mapToScene(QPointF(6, item->height() * 0.7)).toPoint();
}

// One click of a mouse at `at`, on the event clock `ts`; `second` makes it the second
// click of a double click.
void click(QQuickWindow* window, QPoint at, bool second) {
    auto& ts = QTest::lastMouseTimestamp;
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, window->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier,
                          QPointingDevice::primaryPointingDevice());
        event.setTimestamp(ts += 20);
        QCoreApplication::sendEvent(window, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    if (second) send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
}

QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args.at(0).value<Played>().value.dump());
    return out;
}

}  // namespace

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void a_double_click_lays_a_card_once() {
        fixture::Table t;
        t.shown("start");
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        auto scene = scene_shot::open(engine, SCENE, "qrc:/sjuan_window.qml", {{"table", QVariant::fromValue(t.table.get())}});
        QSignalSpy played(t.table.get(), &SjuanTable::played);
        const QPoint p = shown_strip_of(scene.window, QStringLiteral("card-1-7"));
        QTest::lastMouseTimestamp += 1000;
        // The first click lifts the card, and the board redraws before the second
        // comes, as between a real mouse's two clicks.
        click(scene.window, p, false);
        QTRY_VERIFY(t->lifted().has_value());
        QTest::qWait(30);
        click(scene.window, p, true);
        QTRY_COMPARE(sent(played), QStringList{R"({"type":"play","card":{"suit":"hearts","rank":7}})"});
        // One move per position: a second double click sends nothing.
        QTest::lastMouseTimestamp += 1000;
        click(scene.window, p, false);
        QTest::qWait(30);
        click(scene.window, p, true);
        QTest::qWait(50);
        QCOMPARE(played.size(), 1);
    }

    void a_new_position_is_drawn_at_once() {
        fixture::Table t;
        t.shown("start");
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        auto scene = scene_shot::open(engine, SCENE, "qrc:/sjuan_window.qml", {{"table", QVariant::fromValue(t.table.get())}});
        QCOMPARE(piles_drawn(scene.window), piles_of(t->board()));
        QVERIFY(t->show(fixture::position("middle")));
        QTest::qWait(50);
        QVERIFY(piles_of(t->board()) != QStringList{"pile-Hearts-7"});
        QCOMPARE(piles_drawn(scene.window), piles_of(t->board()));
    }

    void two_slow_clicks_lift_and_lower() {
        fixture::Table t;
        t.shown("start");
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        auto scene = scene_shot::open(engine, SCENE, "qrc:/sjuan_window.qml", {{"table", QVariant::fromValue(t.table.get())}});
        QSignalSpy played(t.table.get(), &SjuanTable::played);
        const QPoint p = shown_strip_of(scene.window, QStringLiteral("card-1-7"));
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, p);
        QTRY_VERIFY(t->lifted().has_value());
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, p);
        QTRY_VERIFY(!t->lifted().has_value());
        QCOMPARE(played.size(), 0);
    }
};

QTEST_MAIN(TestWindow)
#include "tst_sjuan_window.moc"
