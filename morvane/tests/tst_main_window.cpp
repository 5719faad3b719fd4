#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane/app.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opens_a_window() {
        QQmlApplicationEngine engine;
        QVERIFY(morvane::open_main_window(engine));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QVERIFY(window);
        QCOMPARE(window->title(), QString("Morvane"));
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
