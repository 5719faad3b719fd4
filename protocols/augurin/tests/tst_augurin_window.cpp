// The board in an offscreen window driven by real mouse events: a double click on a
// playable card sends one play, and a second double click in the same position sends
// nothing; the card keeps its delegate between the two clicks of a double click.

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
Q_IMPORT_QML_PLUGIN(Morvane_Games_AugurinPlugin)

using augurin::view::AugurinTable;
using morvane_kit::protocol::Played;

namespace {

const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Games.Augurin\n"
    "Window {\n"
    "    id: w\n"
    "    required property AugurinTable table\n"
    "    width: board.width + 20; height: board.height + 20; visible: true\n"
    "    AugurinBoard { id: board; x: 10; y: 10; table: w.table }\n"
    "}\n";

// Repeaters' delegates are found in the item tree, not among QObject children.
QQuickItem* find(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (auto* child : item->childItems())
        if (auto* found = find(child, name)) return found;
    return nullptr;
}

// A fanned card shows only its left strip: the next card covers the rest.
QPoint shown_edge_of(QQuickWindow* window, const QString& name) {
    auto* item = find(window->contentItem(), name);
    if (!item) qFatal("no %s", qPrintable(name));
    return item->mapToScene(QPointF(6, item->height() * 0.6)).toPoint();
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
    void a_double_click_plays_a_card_once() {
        fixture::Table t;
        auto position = fixture::position("middle");
        position.game_id = "g-window";
        t.shown(position);
        t->key({"space"});
        t->render();
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        auto scene = scene_shot::open(engine, SCENE, "qrc:/augurin_window.qml",
                                      {{"table", QVariant::fromValue(t.table.get())}});
        int at = -1;
        const auto& cards = t->drawing().hand;
        for (std::size_t i = 0; i < cards.size() && at < 0; ++i)
            if (cards[i].lit == cards::trick::Lit::Movable) at = static_cast<int>(i);
        QVERIFY(at >= 0);
        const auto expected = augurin::write_move(augurin::Play{cards[static_cast<std::size_t>(at)].card});
        QSignalSpy played(t.table.get(), &AugurinTable::played);
        const QPoint p = shown_edge_of(scene.window, QStringLiteral("card-%1").arg(at));
        QTest::mouseDClick(scene.window, Qt::LeftButton, {}, p);
        QTRY_COMPARE(sent(played), QStringList{QString::fromStdString(expected.dump())});
        QTest::qWait(500);
        QTest::mouseDClick(scene.window, Qt::LeftButton, {}, p);
        QTest::qWait(50);
        QCOMPARE(played.size(), 1);
    }
};

QTEST_MAIN(TestWindow)
#include "tst_augurin_window.moc"
