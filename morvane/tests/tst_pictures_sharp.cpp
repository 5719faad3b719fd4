// Pictures on a screen of ratio 3: decoded sharp enough for the largest drawing, but
// no larger than the cap.

#include <QtTest>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include "morvane/pictures/image.h"
#include "morvane/tests/zero_png.h"

// The store tests put the largest drawing at 180 px a side. At ratio 3 that makes 540, so the cap
// of 512 decides: 1024 by 256 is halved to 512 by 128, and 400 square stays as it is.
class PicturesSharpTest : public QObject {
    Q_OBJECT
private slots:
    void pictures_follow_the_screen_up_to_the_cap_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("kept");
        QTest::newRow("4096 square") << zero_png(4096, 4096, 8, 6) << QSize(512, 512);
        QTest::newRow("1024 by 256") << zero_png(1024, 256, 8, 6) << QSize(512, 128);
        QTest::newRow("400 square, under the cap") << zero_png(400, 400, 8, 6) << QSize(400, 400);
    }
    void pictures_follow_the_screen_up_to_the_cap() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, kept);
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 3.0);
        QCOMPARE(morvane::ui::png(bytes)->image().size(), kept);
    }
};

int main(int argc, char** argv) {
    // Qt reads the scale factor while the application object is built, so it must be set before
    // that, hence a main of its own.
    qputenv("QT_SCALE_FACTOR", "3");
    QGuiApplication app(argc, argv);
    PicturesSharpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pictures_sharp.moc"
