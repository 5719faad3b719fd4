// The game's own cards and settings: which design a stored value gives, the border's
// floor, faces, backs and the previews painted offscreen, and the declarations the
// settings view and the registry read.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "fixture.h"
#include "morvane-kit/marks/looks.h"
#include "protocols/lastcard/src/lib/protocol.h"
#include "protocols/lastcard/src/lib/texts.h"
#include "protocols/lastcard/src/settings/settings.h"

using namespace lastcard;

namespace {

QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor("#1f5540"));
    return image;
}

void save(const QImage& image, const QString& name) {
    QDir().mkpath(MORVANE_SHOTS_DIR);
    QVERIFY(image.save(QStringLiteral(MORVANE_SHOTS_DIR "/") + name));
}

}  // namespace

class LastCardDesignTest : public QObject {
    Q_OBJECT
private slots:
    void stored_design_gives_the_palette_data() {
        QTest::addColumn<QString>("stored");  // empty: nothing stored
        QTest::addColumn<uint>("back");
        QTest::newRow("nothing stored") << "" << 0x203a5au;
        QTest::newRow("onyx") << "onyx" << 0x14161du;
        QTest::newRow("gilded") << "gilded" << 0x6b1f2au;
        QTest::newRow("other case") << "Gilded" << 0x203a5au;
        QTest::newRow("unknown") << "marble" << 0x203a5au;
    }
    void stored_design_gives_the_palette() {
        QFETCH(QString, stored);
        QFETCH(uint, back);
        fixture::Table t;
        if (!stored.isEmpty()) t.set("board", stored.toStdString());
        QCOMPARE(settings::palette(t.desk.context).back_fill, back);
    }

    void sorting_follows_the_setting() {
        fixture::Table t;
        QVERIFY(!settings::by_number(t.desk.context));
        t.set("sorting", "number");
        QVERIFY(settings::by_number(t.desk.context));
    }

    void the_border_has_a_floor() {
        QCOMPARE(design::border(20), 2.0f);
        QCOMPARE(design::border(33), 2.0f);
        QCOMPARE(design::border(50), 3.0f);
    }

    void faces_and_backs_paint_in_every_design() {
        const design::Palette palettes[] = {design::CLASSIC, design::ONYX, design::GILDED};
        const char* names[] = {"classic", "onyx", "gilded"};
        const Card cards[] = {{1, Colour::orange, Kind::number, 7}, {2, Colour::teal, Kind::skip, {}},
                              {3, Colour::plum, Kind::reverse, {}}, {4, Colour::lime, Kind::draw_two, {}},
                              {5, {}, Kind::wild, {}},              {6, {}, Kind::wild_four, {}}};
        for (int d = 0; d < 3; ++d) {
            QImage image = canvas(8 + 7 * 70, 8 + 96);
            QPainter p(&image);
            for (int i = 0; i < 6; ++i) design::paint_face(p, QPointF(4 + 70 * i, 4), cards[i], palettes[d], 64);
            design::paint_back(p, QPointF(4 + 70 * 6, 4), palettes[d], 64);
            p.end();
            // The body's fill away from the disc and the indexes; the back's fill.
            QCOMPARE(image.pixelColor(4 + 6, 4 + 48).rgb() & 0xffffff, design::fill(Colour::orange));
            QCOMPARE(image.pixelColor(4 + 70 * 4 + 6, 4 + 48).rgb() & 0xffffff, palettes[d].plain_fill);
            QCOMPARE(image.pixelColor(4 + 70 * 6 + 8, 4 + 10).rgb() & 0xffffff, palettes[d].back_fill);
            QCOMPARE(image.pixelColor(4 + 70 * 6 + 32, 4 + 1).rgb() & 0xffffff, palettes[d].edge);
            save(image, QString("lastcard_cards_%1.png").arg(names[d]));
        }
    }

    // The corner indexes stand in from the inner edge of the border, the second the
    // same picture as the first: a large onyx card, whose dark edge tells the index's white
    // apart from the border.
    void the_corner_indexes_keep_their_inset() {
        const float w = 120, b = design::border(w);
        QImage image = canvas(int(w) + 8, int(1.5f * w) + 8);
        QPainter p(&image);
        design::paint_face(p, QPointF(4, 4), Card{1, Colour::orange, Kind::number, 7}, design::ONYX, w);
        p.end();
        save(image, "lastcard_card_large.png");
        // The white pixels' bounds in a box.
        const auto bounds = [&](QRect box) {
            QRect out;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.red() > 200 && c.green() > 200 && c.blue() > 200) out |= QRect(x, y, 1, 1);
                }
            return out;
        };
        const int inner = int(b + 1), reach = int(0.5f * w);
        const QRect first = bounds(QRect(4 + inner, 4 + inner, reach, reach));
        const QRect second = bounds(QRect(int(4 + w) - inner - reach, int(4 + 1.5f * w) - inner - reach, reach, reach));
        QVERIFY(first.isValid() && second.isValid());
        // Nothing nearer the inner edge than the inset, give or take a pixel of a glyph.
        QVERIFY2(first.left() >= 4 + b + 0.08f * w - 1, qPrintable(QString::number(first.left())));
        QVERIFY2(first.top() >= 4 + b + 0.048f * w - 1, qPrintable(QString::number(first.top())));
        QVERIFY2(second.right() + 1 <= 4 + w - b - 0.08f * w + 1, qPrintable(QString::number(second.right())));
        QVERIFY2(second.bottom() + 1 <= 4 + 1.5f * w - b - 0.048f * w + 1, qPrintable(QString::number(second.bottom())));
        // The same picture: as wide and as high.
        QVERIFY(qAbs(first.width() - second.width()) <= 1 && qAbs(first.height() - second.height()) <= 1);
    }

    void previews_show_each_design() {
        QImage image = canvas(3 * 72 + 8, 52);
        QPainter p(&image);
        for (std::size_t i = 0; i < 3; ++i) settings::preview(p, QRectF(4 + 72.0 * i, 4, 64, 44), i);
        p.end();
        save(image, "lastcard_previews.png");
        // The gilded back in the third tile.
        QCOMPARE(image.pixelColor(4 + 144 + 4 + 3, 4 + 8 + 4).rgb() & 0xffffff, design::GILDED.back_fill);
    }

    void the_declarations() {
        QCOMPARE(PROTOCOL.name, std::string_view("lastcard"));
        QCOMPARE(PROTOCOL.version, std::string_view("1.0.3"));
        QCOMPARE(PROTOCOL.seats, std::size_t(6));
        QCOMPARE(PROTOCOL.settings.size(), std::size_t(3));
        QCOMPARE(PROTOCOL.settings[0].choices->key, std::string_view("board"));
        QVERIFY(!PROTOCOL.settings[1].holds_value());
        QCOMPARE(PROTOCOL.settings[2].choices->key, std::string_view("sorting"));
        for (const auto key : PROTOCOL.tips) QVERIFY(text(key, "it") != key);
        for (const auto key : PROTOCOL.explanations) QVERIFY(text(key, "sv") != key);
    }
};

QTEST_MAIN(LastCardDesignTest)
#include "tst_lastcard_design.moc"
