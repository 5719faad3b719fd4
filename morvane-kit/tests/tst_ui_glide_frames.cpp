// A board's frame driver: frames are asked for while the table animates and stop once
// its glide has ended.

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "morvane-kit/motion/appear.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/base/view_model.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace morvane_kit;
using namespace std::chrono_literals;

namespace {

// A table as the boards write them: one instant per frame, read from its clock. Each
// frame moves the fake clock on by 50 ms, so a fade of 0.3 s takes six frames.
class FadingTable : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
public:
    FadingTable() : time(clock) {}

    void place(std::vector<int> discs) {
        appear.follow(std::move(discs), true, time.tick());
        notify();
    }
    Q_INVOKABLE void frame() {
        ++frames;
        clock.advance(50ms);
        time.tick();
        notify();
    }
    bool animating() const { return appear.glide().running(time.now()); }

    FakeClock clock;
    FrameTime time;
    appear::Appear<int> appear;
    int frames = 0;
};

const char* DRIVER = "import QtQuick\nimport Morvane.Kit\nItem { GlideFrames { target: table } }\n";

}  // namespace

class TestUiGlideFrames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }

    void frames_run_while_the_table_animates() {
        FadingTable table;
        table.place({1, 2});  // the first position comes without a fade
        engine_.rootContext()->setContextProperty("table", &table);
        QQmlComponent component(&engine_);
        component.setData(DRIVER, QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));

        QTest::qWait(100);
        QCOMPARE(table.frames, 0);  // at rest: no frames

        table.place({1, 2, 3});
        QTRY_VERIFY(table.frames > 0);
        QTRY_VERIFY(!table.animating());
        QVERIFY(table.appear.settled(table.time.now()));
        QCOMPARE(table.appear.opacity(3, table.time.now()), 1.0f);
        const int frames = table.frames;
        QVERIFY2(frames >= 6, qPrintable(QString::number(frames)));
        QTest::qWait(150);
        QCOMPARE(table.frames, frames);  // stopped once it came to rest
    }

private:
    QQmlEngine engine_;
};

QTEST_MAIN(TestUiGlideFrames)
#include "tst_ui_glide_frames.moc"
