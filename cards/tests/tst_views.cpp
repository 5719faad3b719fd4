// The Morvane.Cards views in a window offscreen: what a card's light does to the
// pointer, its border and its clicks, the felt backing of a dimmed card, the badge of a
// small hand, the count under a pile, labels that are cut or kept whole, a card in the
// air, and faces following the card letters.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <QPointer>

#include <memory>

#include "cards/card_item.h"
#include "cards/cards_qml.h"
#include "cards/motion.h"
#include "cards/pieces.h"
#include "morvane-kit/settings/apply.h"
#include "morvane-kit/text/text.h"

// When the modules are linked statically, these references make the linker keep their plugins;
// without them the two Morvane imports in Scene would not resolve.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_CardsPlugin)

using cards::Card;
using cards::Suit;

namespace {

// A window holding `body`, with the given initial properties.
struct Scene {
    QQmlEngine engine;
    // Declared after the engine so that it is destroyed first: QML objects must not outlive their
    // engine. The window pointer below points at this same object and owns nothing.
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;

    // The body lands inside the Window, so it may declare properties of the scene first and items
    // after them. Tests change those properties later through root, and bindings such as lit:
    // scene.lit carry the change on.
    Scene(const QByteArray& body, const QVariantMap& properties = {}) {
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Morvane.Kit\nimport Morvane.Cards\n"
                          "Window { id: scene; width: 480; height: 320; visible: true; color: \"#1F5540\"\n" +
                              body + "\n}",
                          QUrl("qrc:/scene.qml"));
        // The initial values are set before creation completes, so bindings start from them. Bad
        // QML gives no object: the error is printed, window stays null, and the tests stop at
        // their check of it.
        root.reset(component.createWithInitialProperties(properties));
        if (!root) qWarning() << component.errorString();
        window = qobject_cast<QQuickWindow*>(root.get());
    }
    // Searches the descendants of root by objectName, but not root itself; no match gives null.
    // The type defaults to items, so an object that may not be an item is asked for as QObject.
    template <class T = QQuickItem>
    T* find(const char* name) const {
        return root ? root->findChild<T*>(name) : nullptr;
    }
};

// Follows the visual tree, which also holds items whose QObject parent is elsewhere, and counts
// the starting item itself if it fits.
template <class T>
int count_of(QQuickItem* item) {
    int n = qobject_cast<T*>(item) ? 1 : 0;
    for (QQuickItem* child : item->childItems()) n += count_of<T>(child);
    return n;
}

// An item comes before its children, and siblings keep their order. The pointers turn null when an
// item is deleted, which lets a test see which delegates survived.
template <class T>
void collect(QQuickItem* item, std::vector<QPointer<T>>& out) {
    if (auto* t = qobject_cast<T*>(item)) out.emplace_back(t);
    for (QQuickItem* child : item->childItems()) collect(child, out);
}

}  // namespace

class TestViews : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The graphics API has to be chosen before the first window is created; the software one
        // needs no GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane_kit::text::set_language("en");
    }

    void a_cards_light_data() {
        QTest::addColumn<int>("lit");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("border");
        QTest::newRow("plain") << 0 << int(Qt::ArrowCursor) << false;
        QTest::newRow("movable") << 1 << int(Qt::PointingHandCursor) << false;
        QTest::newRow("held") << 2 << int(Qt::PointingHandCursor) << true;
        QTest::newRow("dimmed") << 4 << int(Qt::ArrowCursor) << false;
    }
    void a_cards_light() {
        QFETCH(int, lit);
        QFETCH(int, cursor);
        QFETCH(bool, border);
        Scene scene("property int lit\n"
                    "Styled { objectName: \"card\"; x: 40; y: 40; lit: scene.lit\n"
                    "  CardView { picture: Cards.face(1, 12, 80) } }",
                    {{"lit", lit}});
        QVERIFY(scene.window && QTest::qWaitForWindowExposed(scene.window));
        auto* card = scene.find("card");
        // The height follows from the width given to Cards.face: 80 * 1.4 = 112.
        QCOMPARE(card->width(), 80.0);
        QCOMPARE(card->height(), 112.0);
        QCOMPARE(scene.find<QObject>("hover")->property("cursorShape").toInt(), cursor);
        QCOMPARE(scene.find("lifted")->isVisible(), border);
        // Clicks reach the card whatever its light, with their count.
        QSignalSpy clicked(card, SIGNAL(clicked(QVariant, int)));
        // The card covers 40 to 120 across and 40 to 152 down, so this point is inside it.
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, QPoint(80, 90));
        QTRY_COMPARE(clicked.count(), 1);
        QCOMPARE(clicked.last().at(1).toInt(), 1);
        QTest::qWait(600);  // past the double-click interval
        QTest::mouseDClick(scene.window, Qt::LeftButton, {}, QPoint(80, 90));
        // Only the latest signal is looked at, so one with count 1 for the first press of the pair
        // does no harm.
        QTRY_VERIFY(!clicked.isEmpty() && clicked.last().at(1).toInt() == 2);
    }

    void a_dimmed_card_sits_on_felt() {
        Scene scene("property int lit\n"
                    "Backed { objectName: \"backed\"; lit: scene.lit; felt: \"#1C2740\"\n"
                    "  CardView { picture: Cards.face(0, 3, 50) } }",
                    {{"lit", 4}});
        QVERIFY(scene.window && QTest::qWaitForWindowExposed(scene.window));
        auto* backing = scene.find("backing");
        QVERIFY(backing->isVisible());
        QCOMPARE(backing->property("color").value<QColor>(), QColor(0x1C2740));
        QCOMPARE(backing->property("radius").toDouble(), 4.0);
        // The binding on lit updates at once, so no wait is needed before the next check.
        scene.root->setProperty("lit", 1);
        QVERIFY(!backing->isVisible());
    }

    void the_badge_of_a_small_hand() {
        Scene scene("property int count\n"
                    "Hidden { objectName: \"hidden\"; count: scene.count; cardWidth: 100 }",
                    {{"count", 0}});
        QVERIFY(scene.window && QTest::qWaitForWindowExposed(scene.window));
        auto* hidden = scene.find("hidden");
        // Hidden cards are drawn at 0.6 of cardWidth: 100 gives 60, and 60 * 1.4 gives 84. The
        // tolerance absorbs the rounding of factors that binary floating point cannot hold
        // exactly.
        QVERIFY(std::abs(hidden->width() - 60) < 1e-3);
        QVERIFY(std::abs(hidden->height() - 84) < 1e-3);
        QVERIFY(!scene.find("badge")->isVisible());
        scene.root->setProperty("count", 20);
        QVERIFY(scene.find("badge")->isVisible());
        QCOMPARE(scene.find<QObject>("badge")->findChildren<QQuickItem*>().first()->property("text").toString(), "20");
        // Of the 20 cards only 13 are drawn, so the badge has to carry the real number.
        QCOMPARE(count_of<cards::CardItem>(hidden), 13);
    }

    void the_count_under_a_pile() {
        Scene scene("property int count\n"
                    "LeftOver { count: scene.count; CardView { picture: Cards.back(2, 40) } }",
                    {{"count", 1}});
        QVERIFY(scene.window && QTest::qWaitForWindowExposed(scene.window));
        auto* left = scene.find<QObject>("left");
        QCOMPARE(left->property("text").toString(), "1 card left");
        scene.root->setProperty("count", 0);
        QCOMPARE(left->property("text").toString(), "0 cards left");
        // A language change reaches the text at the next redraw.
        morvane_kit::text::set_language("fr");
        cards::CardsQml::instance()->refresh();
        // Kept for a comparison at the very end: a failing QCOMPARE returns from the test, and by
        // then English must be back for the others. French takes the singular for 0, where English
        // takes the plural.
        const QString french = left->property("text").toString();
        morvane_kit::text::set_language("en");
        cards::CardsQml::instance()->refresh();
        QCOMPARE(french, "0 carte restante");
    }

    // Narrowed, the one-line label cuts its name; the winner's label keeps it whole.
    void labels_that_are_cut_or_kept() {
        const auto plain = cards::trick::seat_label(1, "Bramble the Magnificent", QString("dealer"), false, 0xF4F1EA);
        const auto won = cards::trick::winner_label(2, "Bramble the Magnificent", 0xF4F1EA);
        Scene scene("property var plain\nproperty var won\n"
                    "SeatLabel { objectName: \"plain\"; width: 90; look: scene.plain }\n"
                    "SeatLabel { objectName: \"won\"; y: 60; width: 90; look: scene.won }",
                    {{"plain", QVariant::fromValue(plain)}, {"won", QVariant::fromValue(won)}});
        QVERIFY(scene.window && QTest::qWaitForWindowExposed(scene.window));
        auto* cut = scene.find("plain")->findChild<QQuickItem*>("name");
        QTRY_VERIFY(cut->property("truncated").toBool());
        QVERIFY(cut->width() < 90);
        auto* whole = scene.find("won")->findChild<QQuickItem*>("name");
        // Both labels are 90 wide and hold the same name, so the difference comes from their looks
        // alone.
        QVERIFY(!whole->property("truncated").toBool());
        QVERIFY(!scene.find("plain")->findChild<QQuickItem*>("second")->isVisible());
    }

    void a_card_in_the_air() {
        // The last value of the position is false, and the back of design 1 is expected although
        // the card is the seven of clubs.
        const auto look = cards::motion::flying(Card{Suit::Clubs, 7}, {30, 40, 0.5f, false}, 1, 60);
        Scene scene("property var flight\nFlying { objectName: \"flying\"; flight: scene.flight }",
                    {{"flight", QVariant::fromValue(look)}});
        QVERIFY(scene.window && QTest::qWaitForWindowExposed(scene.window));
        auto* flying = scene.find("flying");
        QCOMPARE(flying->x(), 30.0);
        QCOMPARE(flying->y(), 40.0);
        auto* paint = flying->findChild<cards::CardItem*>();
        QCOMPARE(paint->property("narrow").toDouble(), 0.5);
        QCOMPARE(paint->property("shade").toInt(), 2);
        QCOMPARE(paint->picture(), cards::back(1, 60));
    }

    // A card played from a keyed hand removes one delegate; the others stay.
    void a_keyed_hand_keeps_its_cards() {
        using namespace cards::trick;
        // The two nines of spades are equal, so their keys need a suffix to differ.
        std::vector<std::pair<Card, Lit>> entries{{{Suit::Hearts, 2}, Lit::Movable},
                                                  {{Suit::Spades, 9}, Lit::Movable},
                                                  {{Suit::Spades, 9}, Lit::Movable}};
        morvane_kit::ui::KeyedListModel model;
        model.set(cards::keyed(hand_marked(entries, std::nullopt, 0x1F5540, 60, 300, std::nullopt)));
        QCOMPARE(model.items()[2].key, "spades-9#1");
        Scene scene("property var look\nproperty KeyedListModel keyed\n"
                    "Hand { objectName: \"hand\"; look: scene.look; keyed: scene.keyed }",
                    {{"look", QVariant::fromValue(hand_marked(entries, std::nullopt, 0x1F5540, 60, 300, std::nullopt))},
                     {"keyed", QVariant::fromValue(&model)}});
        QVERIFY(scene.window && QTest::qWaitForWindowExposed(scene.window));
        auto* hand = scene.find("hand");
        QCOMPARE(count_of<cards::CardItem>(hand), 3);
        std::vector<QPointer<cards::CardItem>> before;
        // The order of the hand is kept, and the last checks rely on it: 0 is the two of hearts, 1
        // and 2 are the nines.
        collect(hand, before);
        // Set up after the first fill, so the counts cover only the second one.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        entries.erase(entries.begin());
        // The nines must keep their keys when the two of hearts goes, so that the model drops a
        // single row; a reset would make the view build its delegates anew.
        model.set(cards::keyed(hand_marked(entries, std::nullopt, 0x1F5540, 60, 300, std::nullopt)));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(reset.count(), 0);
        // Delegates may be deleted only once the event loop runs, so the count and the first
        // pointer are polled.
        QTRY_COMPARE(count_of<cards::CardItem>(hand), 2);
        // The spades' delegates are the ones they had.
        QTRY_VERIFY(!before[0]);
        QVERIFY(before[1] && before[2]);
    }

    void faces_follow_the_card_letters() {
        Scene scene("CardView { objectName: \"card\"; picture: Cards.face(1, 11, 60) }");
        QVERIFY(scene.window && QTest::qWaitForWindowExposed(scene.window));
        auto* paint = scene.find("card")->findChild<cards::CardItem*>();
        morvane_kit::settings::set_letters("sv");
        cards::CardsQml::instance()->refresh();
        QCOMPARE(paint->property("letters").toString(), "sv");
        // The setting outlives the scene, so it is cleared before the test ends; the letters are
        // then en again, under the English set in initTestCase.
        morvane_kit::settings::set_letters(std::nullopt);
        cards::CardsQml::instance()->refresh();
        QCOMPARE(paint->property("letters").toString(), "en");
    }
};

QTEST_MAIN(TestViews)
#include "tst_views.moc"
