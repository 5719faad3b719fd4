// The board in an offscreen window driven by real mouse events: a double click on a
// hand card plays it with the lifted card of its rank, once; a double click on a
// face-down card turns it. The hand is keyed by card, so the card that moves up on the
// first click is the same item that hears the second.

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
Q_IMPORT_QML_PLUGIN(Morvane_Games_SkitgubbePlugin)

using skitgubbe::view::SkitgubbeTable;
using morvane_kit::protocol::Played;
using cards::Suit;

namespace {

const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Games.Skitgubbe\n"
    "Window {\n"
    "    id: w\n"
    "    required property SkitgubbeTable table\n"
    "    width: board.width + 20; height: board.height + 20; visible: true\n"
    "    SkitgubbeBoard { id: board; x: 10; y: 10; table: w.table }\n"
    "}\n";

// Repeaters' delegates are found in the item tree, not among QObject children.
QQuickItem* find(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (auto* child : item->childItems())
        if (auto* found = find(child, name)) return found;
    return nullptr;
}

// A fanned card shows only its left strip; a table card shows whole.
QPoint strip_of(QQuickWindow* window, const QString& name, bool whole = false) {
    auto* item = find(window->contentItem(), name);
    if (!item) qFatal("no %s", qPrintable(name));
    return item->mapToScene(QPointF(whole ? item->width() / 2 : 5, item->height() * 0.6)).toPoint();
}

QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args.at(0).value<Played>().value.dump());
    return out;
}

int index_of(const SkitgubbeTable& t, cards::Card card) {
    const auto& cards = t.board().hand.cards;
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i].card == card) return static_cast<int>(i);
    return -1;
}

}  // namespace

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void a_double_click_plays_with_the_lifted_rank_once() {
        fixture::Table t;
        t.shown("play");
        t->answer(t->on_hand({Suit::Spades, 8}, 1));
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        auto scene = scene_shot::open(engine, SCENE, "qrc:/skitgubbe_window.qml",
                                      {{"table", QVariant::fromValue(t.table.get())}});
        const int at = index_of(*t, {Suit::Diamonds, 8});
        QVERIFY(at >= 0);
        QSignalSpy played(t.table.get(), &SkitgubbeTable::played);
        const QPoint p = strip_of(scene.window, QStringLiteral("card-%1").arg(at));
        QTest::mouseDClick(scene.window, Qt::LeftButton, {}, p);
        QTRY_COMPARE(sent(played),
                     QStringList{R"({"type":"play","cards":[{"suit":"spades","rank":8},{"suit":"diamonds","rank":8}]})"});
        QTest::qWait(500);
        QTest::mouseDClick(scene.window, Qt::LeftButton, {}, p);
        QTest::qWait(50);
        QCOMPARE(played.size(), 1);
    }

    void a_double_click_turns_a_face_down_card() {
        fixture::Table t;
        t.shown("blind");
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        auto scene = scene_shot::open(engine, SCENE, "qrc:/skitgubbe_window.qml",
                                      {{"table", QVariant::fromValue(t.table.get())}});
        QSignalSpy played(t.table.get(), &SkitgubbeTable::played);
        QTest::mouseDClick(scene.window, Qt::LeftButton, {}, strip_of(scene.window, "skitgubbe-down-2", true));
        QTRY_COMPARE(sent(played), QStringList{R"({"type":"turn","slot":2})"});
    }
};

QTEST_MAIN(TestWindow)
#include "tst_skitgubbe_window.moc"
