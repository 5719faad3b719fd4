// The board in a window: a run dragged onto a column leaves as one move, a double
// click sends the waste's card to its foundation, a click on the stock draws, and a
// run let go where no move takes it sends nothing and goes back. QML test cases in
// tests/quick/, run offscreen.

#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>
#include <QtTest/qtestmouse.h>

#include "fixture.h"
#include "morvane-kit/tests/quick_tables.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_KlondikePlugin)

// On the steady clock, so that glides end while the cases wait.
struct Steady : fixture::Table {
    Steady() { table = std::make_unique<klondike::view::KlondikeTable>(desk.context, morvane_kit::steady_clock()); }
};

// A double click as a mouse makes it. The test library's clicks lie half a second
// apart on the event clock, so pointer handlers never count two of them as one.
class Pointer : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void doubleClick(QQuickItem* item, qreal x, qreal y) {
        QQuickWindow* window = item->window();
        const QPointF at = item->mapToScene({x, y});
        auto& ts = QTest::lastMouseTimestamp;
        ts += 1000;
        const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier,
                              QPointingDevice::primaryPointingDevice());
            event.setTimestamp(ts += 20);
            QCoreApplication::sendEvent(window, &event);
        };
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        ts += 1000;
    }
};

class Setup : public game_quick::Setup {
    Q_OBJECT
public:
    Setup() : game_quick::Setup(game_quick::fixtures<Steady>()) {}
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        game_quick::Setup::qmlEngineAvailable(engine);
        engine->rootContext()->setContextProperty("pointer", &pointer_);
    }

private:
    Pointer pointer_;
};

QUICK_TEST_MAIN_WITH_SETUP(klondike_quick, Setup)
#include "tst_klondike_quick.moc"
