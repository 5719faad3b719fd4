// The painted item: it draws what its C++ painting paints, again after each change
// and when the painting is swapped or goes, and at the device pixel ratio. The whole
// test runs on a screen scaled by 2.

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "morvane-kit/ui/painted.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using morvane_kit::ui::Painting;

namespace {

// A fill over the left part, and hairlines half a logical pixel wide and apart along
// the right part: on a screen scaled by 2 each takes one device pixel.
class Stripes : public Painting {
public:
    void paint(QPainter& painter, QSizeF size) const override {
        ++paints;
        last_size = size;
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRectF(0, 0, size.width() / 2, size.height()), fill);
        for (qreal x = size.width() / 2; x < size.width(); x += 1)
            painter.fillRect(QRectF(x, 0, 0.5, size.height()), Qt::black);
    }
    QColor fill = Qt::red;
    mutable int paints = 0;
    mutable QSizeF last_size;
};

const char* SCENE = R"(
import QtQuick
import Morvane.Kit
Window {
    property alias painting: item.painting
    width: 80; height: 40; visible: true; color: "white"
    Painted { id: item; objectName: "painted"; x: 0; y: 0; width: 40; height: 20 }
}
)";

}  // namespace

class TestUiPainted : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QDir().mkpath(MORVANE_SHOTS_DIR);
        engine_.addImportPath("qrc:/qt/qml");
    }

    void init() {
        QQmlComponent component(&engine_);
        component.setData(SCENE, QUrl("qrc:/painted.qml"));
        window_.reset(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(window_, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QCOMPARE(window_->devicePixelRatio(), 2.0);
    }
    void cleanup() { window_.reset(); }

    void it_paints_again_when_the_painting_changes() {
        Stripes stripes;
        window_->setProperty("painting", QVariant::fromValue(static_cast<QObject*>(&stripes)));
        QTRY_VERIFY(stripes.paints > 0);
        QCOMPARE(stripes.last_size, QSizeF(40, 20));  // logical pixels
        QTRY_COMPARE(shot().pixelColor(10, 10).name(), QString("#ff0000"));

        // Without a change nothing paints again.
        const int before = stripes.paints;
        window_->update();
        QTest::qWait(50);
        QCOMPARE(stripes.paints, before);

        stripes.fill = Qt::blue;
        stripes.notify();
        QTRY_VERIFY(stripes.paints > before);
        QTRY_COMPARE(shot().pixelColor(10, 10).name(), QString("#0000ff"));

        // Another painting takes over; a painting that goes leaves the item empty.
        auto other = std::make_unique<Stripes>();
        other->fill = Qt::green;
        window_->setProperty("painting", QVariant::fromValue(static_cast<QObject*>(other.get())));
        QTRY_COMPARE(shot().pixelColor(10, 10).name(), QString("#00ff00"));
        const int old_paints = stripes.paints;
        stripes.notify();  // the old one no longer draws here
        QTest::qWait(50);
        QCOMPARE(stripes.paints, old_paints);
        other.reset();
        QTRY_COMPARE(shot().pixelColor(10, 10).name(), QString("#ffffff"));
    }

    void it_is_sharp_at_twice_the_scale() {
        Stripes stripes;
        window_->setProperty("painting", QVariant::fromValue(static_cast<QObject*>(&stripes)));
        QTRY_VERIFY(stripes.paints > 0);
        QTest::qWait(20);
        const QImage picture = shot();
        QCOMPARE(picture.size(), QSize(160, 80));
        QVERIFY(picture.save(QDir(MORVANE_SHOTS_DIR).filePath("painted-scale-2.png")));
        // Hairlines from logical x 20 on: black and white device columns in turn; a
        // painting made at scale 1 and stretched would give pairs, or grey.
        for (int x = 40; x < 80; ++x) {
            const QString c = picture.pixelColor(x, 20).name();
            const QString want = x % 2 == 0 ? "#000000" : "#ffffff";
            QVERIFY2(c == want, qPrintable(QString("column %1 is %2").arg(x).arg(c)));
        }
    }

private:
    QImage shot() { return window_->grabWindow(); }

    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    TestUiPainted test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ui_painted.moc"
