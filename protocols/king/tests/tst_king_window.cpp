// The King board in an offscreen window, driven by real mouse events: a double click
// on a playable card sends one play move, and a card carried onto the middle row is
// played.

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>

#include "fixture.h"
#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/text/text.h"

// References the plugins from the executable so that a static link keeps them. The scene's import
// lines need their modules registered.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_KingPlugin)

using namespace king;
using namespace king::view;
using fixture::j;
namespace protocol = morvane_kit::protocol;

namespace {

// The board sits 10 in from the top left and the window is 20 larger, which leaves an even margin
// of 10. The table is a required property, so it has to be supplied when the scene is created.
const char* SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane.Games.King\n"
    "Window {\n"
    "    id: w\n"
    "    required property KingTable table\n"
    "    width: board.width + 20; height: board.height + 20; visible: true\n"
    "    KingBoard { id: board; x: 10; y: 10; table: w.table }\n"
    "}\n";

// Searches the visual tree depth first, a parent before its children. The starting item itself is
// not tested, and matches are appended, so two calls can collect into one vector.
void walk(QQuickItem* item, const QString& name, std::vector<QQuickItem*>& out) {
    for (auto* child : item->childItems()) {
        if (child->objectName() == name) out.push_back(child);
        walk(child, name, out);
    }
}

// The first match in walk's order, or null when there is none.
QQuickItem* named(QQuickItem* root, const QString& name) {
    std::vector<QQuickItem*> out;
    walk(root, name, out);
    return out.empty() ? nullptr : out.front();
}

std::vector<QQuickItem*> hand_cards(QQuickItem* root) {
    std::vector<QQuickItem*> out;
    walk(root, QStringLiteral("handCard"), out);
    // Left to right, so that "first" and "last" mean places in the fan rather than order of
    // creation. The x values are relative to the parent, so this holds while the cards share one.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    return out;
}

// A point of the card that no later card of the fan covers.
QPoint spot(QQuickItem* card) { return card->mapToScene(QPointF(4, card->height() / 2)).toPoint(); }

}  // namespace

// Drives the real board with synthetic mouse input and checks what the table emits. The tests
// share one QML engine, but each makes its own table and window, so a move sent in one can't be
// counted in another.
class TestKingWindow : public QObject {
    Q_OBJECT
    QQmlEngine engine_;

private slots:
    void initTestCase() {
        // Must come before the first window is created, as the graphics API can't be changed
        // later. The software renderer needs no GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
        morvane_kit::text::set_language("en");
    }

    void a_double_click_plays_a_playable_card_once() {
        fixture::Table t;
        t.shown("play");
        // Attached before the scene opens, so a move sent during loading would be counted as well.
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        const auto scene = scene_shot::open(engine_, SCENE, "qrc:/king_window.qml",
                                            {{"table", QVariant::fromValue(t.table.get())}});
        // Waits for the full hand, since the cards may not all exist when the window opens. The
        // pointers are fetched only after that.
        QTRY_COMPARE(hand_cards(scene.window->contentItem()).size(), std::size_t(12));
        const auto cards = hand_cards(scene.window->contentItem());
        const auto playable = std::find_if(cards.begin(), cards.end(),
                                           [](QQuickItem* c) { return c->property("lit").toInt() == 1; });
        QVERIFY(playable != cards.end());
        // Fixed once, because the card may move after it is played. The second double click below
        // must land on the same place.
        const QPoint at = spot(*playable);
        QTest::mouseDClick(scene.window, Qt::LeftButton, {}, at);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<protocol::Played>().value,
                 j(R"({"type":"play","card":{"suit":"hearts","rank":12}})"));
        // No new position is shown after the first move, so another double click on the same spot
        // must send nothing, even after this pause.
        QTest::qWait(600);
        QTest::mouseDClick(scene.window, Qt::LeftButton, {}, at);
        // Gives a stray second signal time to arrive. Checking the count at once could pass too
        // early.
        QTest::qWait(50);
        QCOMPARE(spy.count(), 1);
    }

    void a_card_carried_onto_the_middle_row_is_played() {
        fixture::Table t;
        t.shown("play");
        QSignalSpy spy(t.table.get(), &protocol::Table::played);
        const auto scene = scene_shot::open(engine_, SCENE, "qrc:/king_window.qml",
                                            {{"table", QVariant::fromValue(t.table.get())}});
        QTRY_COMPARE(hand_cards(scene.window->contentItem()).size(), std::size_t(12));
        const auto cards = hand_cards(scene.window->contentItem());
        // The three of hearts is the last playable card in the fan.
        QQuickItem* three = nullptr;
        // There is no break, so a later lit card replaces an earlier one and the rightmost stays.
        for (auto* c : cards)
            if (c->property("lit").toInt() == 1) three = c;
        QVERIFY(three);
        auto* middle = named(scene.window->contentItem(), QStringLiteral("middle"));
        QVERIFY(middle);
        const QPoint from = spot(three);
        // The left seat's side of the row: no light there, but the drop still plays.
        const QPoint to = middle->mapToScene(QPointF(middle->width() * 0.3, middle->height() / 2)).toPoint();
        QTest::mousePress(scene.window, Qt::LeftButton, {}, from);
        // Moves in twelve small steps, so the board sees a drag and not a jump. Multiplying before
        // dividing keeps rounding from adding up: over a distance of 100 the first step is at 8
        // and the twelfth at exactly 100.
        for (int i = 1; i <= 12; ++i)
            QTest::mouseMove(scene.window, from + (to - from) * i / 12, 10);
        QTest::mouseRelease(scene.window, Qt::LeftButton, {}, to);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<protocol::Played>().value,
                 j(R"({"type":"play","card":{"suit":"hearts","rank":3}})"));
    }

    void player_names_are_drawn_as_plain_text() {
        fixture::Table t;
        auto position = fixture::position("play");
        // Changed before the position is shown. A QML Text left on its automatic format would take
        // this name for markup and try to load the image.
        position.names[2] = "<img src=\"http://example.invalid/x.png\">Cid";
        t.shown(position);
        const auto scene = scene_shot::open(engine_, SCENE, "qrc:/king_window.qml",
                                            {{"table", QVariant::fromValue(t.table.get())}});
        std::vector<QQuickItem*> texts;
        walk(scene.window->contentItem(), QStringLiteral("name"), texts);
        walk(scene.window->contentItem(), QStringLiteral("caption"), texts);
        int named = 0;
        for (auto* text : texts) {
            // Other names and captions pass by; only texts carrying the markup are checked.
            if (!text->property("text").toString().contains("<img")) continue;
            ++named;
            QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        }
        // Without this count the test would also pass if the name were drawn nowhere.
        QCOMPARE(named, 2);  // the seat's label and the last trick's caption
    }
};

// Windows and mouse events need a GUI application, unlike the wording tests.
QTEST_MAIN(TestKingWindow)
#include "tst_king_window.moc"
