// The board in a window: the card's shape dragged onto the croft snaps to a legal
// placement and stays there when let go, and Enter, handed to the table as the game
// screen hands keys, sends it; a click on a ringed square places the shape; a crop
// chip under the pointer explains the crop. QML test cases in tests/quick/, run
// offscreen.

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "fixture.h"
#include "morvane-kit/tests/quick_tables.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_FurrowmeadPlugin)

// A key press as the game screen passes it to the table: `keys.press(table, "enter")`.
class Keys : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE bool press(QObject* table, const QString& key) {
        auto* t = qobject_cast<morvane_kit::protocol::Table*>(table);
        return t && t->key({key.toStdString()});
    }
};

class Setup : public game_quick::Setup {
    Q_OBJECT
public:
    Setup() : game_quick::Setup(game_quick::fixtures<fixture::Table>()) {}
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        game_quick::Setup::qmlEngineAvailable(engine);
        engine->rootContext()->setContextProperty("keys", &keys_);
    }

private:
    Keys keys_;
};

QUICK_TEST_MAIN_WITH_SETUP(furrowmead_quick, Setup)
#include "tst_furrowmead_quick.moc"
