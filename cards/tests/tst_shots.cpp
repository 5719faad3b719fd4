// Pictures of cards written into the build tree's shots/ folder so that anyone can
// look at them: each back, a sorted hand fanned across its room, and a trick on the
// felt with the seats' labels, drawn offscreen through the QML views.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>
#include <QtQml/qqmlextensionplugin.h>

#include "cards/card.h"
#include "cards/faces.h"
#include "cards/hand.h"
#include "cards/paint.h"
#include "cards/pieces.h"
#include "cards/trick.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_CardsPlugin)

using cards::Card;
using cards::Suit;

namespace {

QString shot(const QString& name) { return QDir(MORVANE_SHOTS_DIR).filePath(name); }

// A four-seat table seen from seat 0: the viewer's sorted hand at the bottom, the
// others as labels over small face-down hands, three cards in the trick, the trump
// sign, the last trick taken and the stock.
const char* TABLE = R"(
import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane.Cards
Window {
    id: w
    required property var hand
    required property var trick
    required property var labels
    required property var sign
    required property var taken
    width: 720; height: 560; visible: true
    color: "#1F5540"
    Hand { objectName: "hand"; look: w.hand; x: (w.width - width) / 2; y: w.height - height - 12 }
    Trick { objectName: "trick"; look: w.trick; x: (w.width - width) / 2; y: 150 }
    Beside { x: 24; y: 170; count: 12; design: 1; vertical: true; cardWidth: 64
             SeatLabel { look: w.labels[1] } }
    Beside { x: (w.width - width) / 2; y: 12; count: 12; design: 1; cardWidth: 64
             SeatLabel { look: w.labels[2] } }
    Beside { x: w.width - width - 24; y: 170; count: 13; design: 1; vertical: true; cardWidth: 64
             SeatLabel { look: w.labels[3] } }
    SeatLabel { look: w.labels[0]; x: (w.width - width) / 2; y: w.height - 150 }
    TrumpSign { look: w.sign; x: 24; y: 16 }
    TakenCards { look: w.taken; x: w.width - width - 24; y: 16 }
    LeftOver { count: 1; x: 140; y: 16; CardView { picture: Cards.back(1, 40) } }
}
)";

QVariantList listed(const std::vector<cards::trick::SeatLabel>& labels) {
    QVariantList out;
    for (const auto& l : labels) out.append(QVariant::fromValue(l));
    return out;
}

}  // namespace

class TestShots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QDir().mkpath(MORVANE_SHOTS_DIR);
    }

    // Each back at a table size and at the settings' sample size, painted straight.
    void backs_data() {
        QTest::addColumn<int>("design");
        QTest::addColumn<QString>("file");
        QTest::newRow("blue") << 0 << "card-back-blue.png";
        QTest::newRow("red") << 1 << "card-back-red.png";
        QTest::newRow("green") << 2 << "card-back-green.png";
        QTest::newRow("plain") << 3 << "card-back-plain.png";
    }
    void backs() {
        QFETCH(int, design);
        QFETCH(QString, file);
        QImage image(260, 240, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0x1F5540));
        QPainter p(&image);
        cards::paint_card(p, QPointF(20, 20), cards::back(static_cast<cards::Design>(design), 140), "en");
        cards::sample(p, QRectF(180, 20, 60, 80), static_cast<std::size_t>(design));
        p.end();
        QVERIFY(image.save(shot(file)));
        // The border colour of the design runs along the card's top edge.
        const QColor edge = image.pixelColor(90, 20);
        const QColor want = QColor::fromRgb(cards::back_style(static_cast<cards::Design>(design)).border);
        QVERIFY2(std::abs(edge.red() - want.red()) < 20 && std::abs(edge.blue() - want.blue()) < 20,
                 qPrintable(edge.name()));
    }

    void a_table() {
        using namespace cards::trick;
        // Thirteen cards dealt to the viewer, arranged alternating, highest first,
        // trumps (hearts) on the right; hearts lead, so hearts may be played.
        const std::vector<Card> dealt{{Suit::Clubs, 4},  {Suit::Hearts, 12}, {Suit::Spades, 1}, {Suit::Diamonds, 10},
                                      {Suit::Hearts, 7}, {Suit::Spades, 9},  {Suit::Clubs, 13}, {Suit::Diamonds, 2},
                                      {Suit::Spades, 11}, {Suit::Hearts, 1}, {Suit::Clubs, 6},  {Suit::Diamonds, 12},
                                      {Suit::Spades, 5}};
        const auto sorted = cards::hand::arranged(dealt, cards::hand::ACE_HIGH, Suit::Hearts,
                                                  cards::hand::Way{cards::hand::Sorting::Alternating, false,
                                                                   cards::hand::TrumpPlace::Right});
        const auto lit = held(sorted, Card{Suit::Hearts, 1}, true, true,
                              [](const Card& c) { return c.suit == Suit::Hearts; });
        const HandLook hand = hand_marked(lit, Suit::Hearts, 0x1F5540, 72, 600, Card{Suit::Hearts, 12});

        const TrickEntry played[] = {
            {{Suit::Hearts, 5}, {0, 1, Side::Left}, false, 1, 1, std::nullopt},
            {{Suit::Hearts, 13}, {0, 1, Side::Top}, true, 2, 1, std::nullopt},
            {{Suit::Spades, 3}, {0, 1, Side::Right}, false, 3, 1, QString("Sorrel")},
        };
        const TrickLook trick = ring(played, 4, Suit::Hearts, 72, true);
        const std::vector<SeatLabel> labels{seat_label(0, "You", std::nullopt, true, 0xF4F1EA),
                                            seat_label(1, "Wren", QString("dealer"), false, 0xF4F1EA),
                                            winner_label(2, "Bramble", 0xF4F1EA),
                                            seat_label_stacked(3, "Sorrel", std::nullopt, false, 0xF4F1EA)};
        const std::pair<Card, std::size_t> last[] = {
            {{Suit::Clubs, 1}, 2}, {{Suit::Clubs, 10}, 3}, {{Suit::Clubs, 3}, 0}, {{Suit::Hearts, 2}, 1}};
        const Taken taken = taken_by("Bramble took the last trick", last, Suit::Hearts, 0xF4F1EA, 72);

        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine);
        component.setData(TABLE, QUrl("qrc:/table.qml"));
        std::unique_ptr<QObject> root(component.createWithInitialProperties(
            {{"hand", QVariant::fromValue(hand)},
             {"trick", QVariant::fromValue(trick)},
             {"labels", listed(labels)},
             {"sign", QVariant::fromValue(trump(Trump{Suit::Hearts}, 0xF4F1EA, Card{Suit::Hearts, 9}, 72))},
             {"taken", QVariant::fromValue(taken)}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(50);
        const QImage picture = window->grabWindow();
        QVERIFY(picture.save(shot("card-table.png")));

        auto* hand_item = root->findChild<QQuickItem*>("hand");
        QVERIFY(hand_item);
        QCOMPARE(hand_item->width(), 600.0);
        const QRectF at = hand_item->mapRectToScene(QRectF(0, 0, hand_item->width(), hand_item->height()));
        const qreal dpr = qreal(picture.width()) / window->width();
        const QRectF pixels(at.topLeft() * dpr, at.size() * dpr);
        const QImage hand_picture = picture.copy(pixels.toAlignedRect().adjusted(-8, -8, 8, 8));
        QVERIFY(hand_picture.save(shot("card-hand.png")));
        // Faces are readable: paper and red ink show in the hand, and the black cards,
        // which may not be played now, are dimmed on the felt but still dark.
        int paper = 0, red = 0, black = 0;
        for (int y = 0; y < hand_picture.height(); ++y)
            for (int x = 0; x < hand_picture.width(); ++x) {
                const QColor c = hand_picture.pixelColor(x, y);
                paper += c.red() > 240 && c.green() > 235 && c.blue() > 225;
                red += std::abs(c.red() - 0xC0) < 20 && std::abs(c.green() - 0x39) < 20 && std::abs(c.blue() - 0x2B) < 20;
                black += c.red() < 60 && c.green() < 70 && c.blue() < 60;
            }
        const int area = static_cast<int>(dpr * dpr);
        QVERIFY2(paper > 10000 * area, qPrintable(QString::number(paper)));
        QVERIFY2(red > 300 * area, qPrintable(QString::number(red)));
        QVERIFY2(black > 300 * area, qPrintable(QString::number(black)));
    }
};

QTEST_MAIN(TestShots)
#include "tst_shots.moc"
