/*
 * Opens the real main window through morvane::open_main_window, with an engine for each test, and
 * reads the result back from the engine's first root object. One test checks that size, smallest
 * size and frame are as asked and saves a picture; the other checks that a window not to be shown
 * is still created.
 */
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane/app.h"

// The plugins are linked in statically, and without these lines their QML modules would not be
// registered.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opens_with_the_given_options() {
        QQmlApplicationEngine engine;
        morvane::WindowOptions options;
        options.bounds = QRect(30, 40, 1000, 700);
        options.minimum = QSize(800, 500);
        QString error;
        QVERIFY2(morvane::open_main_window(engine, options, &error), qPrintable(error));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QVERIFY(window);
        QCOMPARE(window->title(), QString("morvane"));
        QVERIFY(window->isVisible());
        QCOMPARE(window->size(), QSize(1000, 700));
        QCOMPARE(window->minimumSize(), QSize(800, 500));
        // The desktop draws the title bar, so the frame adds none.
        auto* frame = window->contentItem()->childItems().value(0);
        // value(0) gives null, not a crash, when the window has no content.
        QVERIFY(frame);
        QCOMPARE(frame->property("drawsTitleBar").toBool(), false);
        // The picture is taken only once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QImage picture = window->grabWindow();
        QVERIFY(picture.save(QString(MORVANE_SHOTS_DIR) + "/main_window.png"));
    }

    void hidden_window_when_not_shown() {
        QQmlApplicationEngine engine;
        morvane::WindowOptions options;
        options.show = false;
        QVERIFY(morvane::open_main_window(engine, options));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QVERIFY(!window->isVisible());
        QVERIFY(!window->grabWindow().isNull());  // still drawn on request
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
