// The board in a window: a click on a free card picks it, its offers replace the
// actions, and one of them plays once. QML test cases in tests/quick/, run offscreen.

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "fixture.h"
#include "morvane-kit/tests/quick_tables.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_SaltmerePlugin)

// The game screen's side of the actions: what its buttons would show, and a press.
class Actions : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE QStringList of(QObject* table) const {
        QStringList out;
        if (auto* t = qobject_cast<saltmere::view::SaltmereTable*>(table))
            for (const auto& a : t->actions()) out << QString::fromUtf8(a.name.data(), qsizetype(a.name.size())) + ":" + a.label;
        return out;
    }
    Q_INVOKABLE void act(QObject* table, const QString& id) {
        if (auto* t = qobject_cast<saltmere::view::SaltmereTable*>(table)) t->act(id.toStdString());
    }
};

class Setup : public game_quick::Setup {
    Q_OBJECT
public:
    Setup() : game_quick::Setup(game_quick::fixtures<fixture::Table>()) {}
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        game_quick::Setup::qmlEngineAvailable(engine);
        engine->rootContext()->setContextProperty("actions", &actions_);
    }

private:
    Actions actions_;
};

QUICK_TEST_MAIN_WITH_SETUP(saltmere_quick, Setup)
#include "tst_saltmere_quick.moc"
