// The board in an offscreen window driven by real mouse events: a double click on a
// playable card sends one play, a double click on a dead-hand card sends it with the
// dead seat, and a second double click in the same position sends nothing.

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
Q_IMPORT_QML_PLUGIN(Morvane_Games_SuecaPlugin)

using sueca::view::SuecaTable;
using morvane_kit::protocol::Played;

namespace {

const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Games.Sueca\n"
    "Window {\n"
    "    id: w\n"
    "    required property SuecaTable table\n"
    "    width: board.width + 20; height: board.height + 20; visible: true\n"
    "    SuecaBoard { id: board; x: 10; y: 10; table: w.table }\n"
    "}\n";

// Repeaters' delegates are found in the item tree, not among QObject children.
QQuickItem* find(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (auto* child : item->childItems())
        if (auto* found = find(child, name)) return found;
    return nullptr;
}

QPoint centre_of(QQuickWindow* window, const QString& name) {
    auto* item = find(window->contentItem(), name);
    if (!item) qFatal("no %s", qPrintable(name));
    return item->mapToScene(QPointF(item->width() / 2, item->height() * 0.6)).toPoint();
}

// A fanned card shows only its left strip: the next card covers the rest and takes
// presses there itself.
QPoint shown_edge_of(QQuickWindow* window, const QString& name) {
    auto* item = find(window->contentItem(), name);
    if (!item) qFatal("no %s", qPrintable(name));
    return item->mapToScene(QPointF(4, item->height() * 0.6)).toPoint();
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
        t.shown("middle");
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        auto scene = scene_shot::open(engine, SCENE, "qrc:/sueca_window.qml", {{"table", QVariant::fromValue(t.table.get())}});
        // The first card the table lights playable.
        int at = -1;
        const auto& cards = t->drawing().hand.cards;
        for (std::size_t i = 0; i < cards.size() && at < 0; ++i)
            if (cards[i].lit == cards::trick::Lit::Movable) at = static_cast<int>(i);
        QVERIFY(at >= 0);
        const auto expected = sueca::write_move(sueca::Play{cards[static_cast<std::size_t>(at)].card, std::nullopt});
        QSignalSpy played(t.table.get(), &SuecaTable::played);
        const QPoint p = centre_of(scene.window, QStringLiteral("card-%1").arg(at));
        QTest::mouseDClick(scene.window, Qt::LeftButton, {}, p);
        QTRY_COMPARE(sent(played), QStringList{QString::fromStdString(expected.dump())});
        QTest::qWait(500);
        QTest::mouseDClick(scene.window, Qt::LeftButton, {}, p);
        QTest::qWait(50);
        QCOMPARE(played.size(), 1);
    }

    void a_double_click_plays_the_dead_hand_with_its_seat() {
        fixture::Table t;
        t.shown("three");
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        auto scene = scene_shot::open(engine, SCENE, "qrc:/sueca_window.qml", {{"table", QVariant::fromValue(t.table.get())}});
        int at = -1;
        const auto& cards = t->drawing().top.hand.cards;
        for (std::size_t i = 0; i < cards.size() && at < 0; ++i)
            if (cards[i].lit == cards::trick::Lit::Movable) at = static_cast<int>(i);
        QVERIFY(at >= 0);
        QSignalSpy played(t.table.get(), &SuecaTable::played);
        QTest::mouseDClick(scene.window, Qt::LeftButton, {}, shown_edge_of(scene.window, QStringLiteral("dead-%1").arg(at)));
        QTRY_COMPARE(sent(played),
                     QStringList{R"({"type":"play","card":{"suit":"spades","rank":12},"seat":2})"});
    }
};

QTEST_MAIN(TestWindow)
#include "tst_sueca_window.moc"
